/*
 * Reads comma-separated text into rows keyed by id and then by column name. Load comes first: in
 * one pass it fills the header, the cells and the line number of each id, and it stops with a
 * TableFault at the first broken rule. Lookups then tell a missing row, which is an ordinary
 * answer, from a missing cell, which is a fault. Where and Column use the kept line numbers and
 * header to word the messages.
 */
#include "game/core/tables/CSVParse.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/core/Strings.h"

namespace VELMODEV::CSVParse {
namespace {

std::vector<std::string> CellsOf(const std::string& line) {
    // The carriage return of a Windows line ending becomes a blank, which the trim removes. Only
    // the ends of the whole line are trimmed, not each cell.
    return engine::text::Split(engine::text::Trim(engine::text::Replace(line, "\r", " ")), ",");
}

} // namespace

std::string Quoted(std::string_view cell) {
    constexpr unsigned char kFirstPrintable = 0x20;
    constexpr unsigned char kDelete = 0x7f;
    std::string quoted = "\"";
    for (const char c : cell) {
        // Where char is signed, the bytes of non-ASCII text would be negative and be escaped as
        // control characters. As unsigned values they pass through unchanged, while a tab becomes
        // \x09.
        const auto byte = static_cast<unsigned char>(c);
        if (byte < kFirstPrintable || byte == kDelete) {
            quoted += fmt::format("\\x{:02x}", byte);
        } else {
            quoted += c;
        }
    }
    return quoted + '"';
}

void DataBase::Load(std::string_view content) {
    std::vector<std::string> lines = engine::text::Split(content, "\n");
    // The piece after the last line feed is empty in a properly ended file. For "Id,Cost" and
    // "1,50" without a final line feed it is "1,50", and the number kept is 2.
    if (!engine::text::Trim(engine::text::Replace(lines.back(), "\r", " ")).empty())
        _unendedLine = static_cast<int>(lines.size());
    lines.pop_back();
    if (lines.empty()) throw TableFault("line 1: there is no header line");

    _header = CellsOf(lines.front());
    for (std::size_t line = 1; line < lines.size(); ++line) {
        const int number = static_cast<int>(line) + 1;
        const std::vector<std::string> cells = CellsOf(lines[line]);
        const std::optional<int> id = engine::text::Parse<int>(cells.front());
        if (!id) throw TableFault(fmt::format("line {}, column 1: {} is not a row id", number, Quoted(cells.front())));
        if (const auto [earlier, isNew] = _lineOf.try_emplace(*id, number); !isNew) {
            throw TableFault(
                fmt::format("line {}, column 1: row id {} is on line {} too", number, *id, earlier->second));
        }
        // This guards the header lookups in the loop below. A row with too few cells is accepted,
        // and Get reports the gap when the cell is asked for.
        if (cells.size() > _header.size()) {
            throw TableFault(fmt::format("line {}, column {}: the header has only {} columns", number,
                                         _header.size() + 1, _header.size()));
        }
        // The row is created even when it holds nothing but its id, so Count and Get know it.
        auto& row = _dataList[*id];
        for (std::size_t i = 1; i < cells.size(); ++i) {
            // The emplace fails only when two columns share a name. With the header "Id,Cost,Cost"
            // it fails at i = 2, and the message says that column 3 is column 2 too. The search
            // skips the id column, which is not stored as a cell.
            if (row.emplace(_header[i], cells[i]).second) continue;
            const auto first = std::find(_header.begin() + 1, _header.end(), _header[i]);
            throw TableFault(fmt::format("line 1, column {}: {} is column {} too", i + 1, Quoted(_header[i]),
                                         first - _header.begin() + 1));
        }
    }
}

std::optional<std::string> DataBase::Get(int id, const std::string& column) const {
    if (!_dataList.contains(id)) return std::nullopt;
    if (!Has(id, column)) {
        // Tells a name the header lacks from a row that is too short to reach the column.
        if (!HasColumn(column)) throw TableFault(fmt::format("line 1: the header has no column {}", Quoted(column)));
        throw TableFault(fmt::format("{}: the cell is missing", Where(id, column)));
    }
    return _dataList.at(id).at(column);
}

bool DataBase::Has(int id, const std::string& column) const {
    const auto row = _dataList.find(id);
    return row != _dataList.end() && row->second.contains(column);
}

bool DataBase::HasColumn(std::string_view column) const { return std::ranges::find(_header, column) != _header.end(); }

std::string DataBase::Where(int id, std::string_view column) const {
    const auto line = _lineOf.find(id);
    // An id that was not loaded has no line, so the id itself is named.
    std::string where = line == _lineOf.end() ? fmt::format("row id {}", id) : fmt::format("line {}", line->second);
    return column.empty() ? where : fmt::format("{}, {}", where, Column(column));
}

std::string DataBase::Column(std::string_view column) const {
    const auto at = std::ranges::find(_header, column);
    if (at == _header.end()) return fmt::format("column {}", Quoted(column));
    return fmt::format("column {} ({})", at - _header.begin() + 1, column);
}

} // namespace VELMODEV::CSVParse
