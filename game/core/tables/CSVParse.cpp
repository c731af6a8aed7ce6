#include "game/core/tables/CSVParse.h"

#include <fmt/core.h>

#include "engine/core/Strings.h"

namespace VELMODEV::CSVParse {
namespace {

std::vector<std::string> CellsOf(const std::string& line) {
    return engine::text::Split(engine::text::Trim(engine::text::Replace(line, "\r", " ")), ",");
}

} // namespace

void DataBase::Load(std::string_view content) {
    std::vector<std::string> lines = engine::text::Split(content, "\n");
    lines.pop_back();
    if (lines.empty()) throw TableFault("line 1: there is no header");

    const std::vector<std::string> header = CellsOf(lines.front());
    for (std::size_t line = 1; line < lines.size(); ++line) {
        const std::vector<std::string> cells = CellsOf(lines[line]);
        const std::optional<int> id = engine::text::Parse<int>(cells.front());
        if (!id) throw TableFault(fmt::format("line {}, column 1: \"{}\" is no row id", line + 1, cells.front()));
        if (cells.size() > header.size()) {
            throw TableFault(fmt::format("row {}, column {}: the header has no such column", *id, header.size() + 1));
        }
        auto& row = _dataList[*id];
        for (std::size_t i = 1; i < cells.size(); ++i) {
            if (!row.emplace(header[i], cells[i]).second) {
                throw TableFault(fmt::format("row {}, column {}: the cell is given twice", *id, header[i]));
            }
        }
    }
}

std::optional<std::string> DataBase::Get(int id, const std::string& column) const {
    if (!_dataList.contains(id)) return std::nullopt;
    if (!Has(id, column)) throw TableFault(fmt::format("row {}, column {}: the cell is missing", id, column));
    return _dataList.at(id).at(column);
}

bool DataBase::Has(int id, const std::string& column) const {
    const auto row = _dataList.find(id);
    return row != _dataList.end() && row->second.contains(column);
}

} // namespace VELMODEV::CSVParse
