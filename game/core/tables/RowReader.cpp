#include "game/core/tables/RowReader.h"

#include <algorithm>
#include <cctype>

#include <fmt/core.h>

#include "game/core/text/LanguageManager.h"

using namespace engine;

namespace VELMODEV {

std::string RowReader::Text(const std::string& column) const {
    const auto cell = table.Get(id, column);
    if (!cell) throw TableFault(fmt::format("row {}, column {}: the row is missing; ids run 0, 1, 2, ...", id, column));
    return *cell;
}

std::vector<std::string> RowReader::Translations(const std::string& prefix) const {
    std::vector<std::string> texts;
    for (const auto& language : EnumeratorsOf<Language>()) {
        texts.push_back(LanguageManager::ColorAndCommaReplace(Text(prefix + std::string(language.name))));
    }
    return texts;
}

int RowReader::Whole(const std::string& column) const { return text::Parse<int>(Text(column)).value_or(0); }

int RowReader::PositiveWhole(const std::string& column) const { return std::max(Whole(column), 0); }

float RowReader::PositiveDecimal(const std::string& column) const {
    return std::max(text::Parse<float>(Text(column)).value_or(0), 0.0f);
}

bool RowReader::Flag(const std::string& column) const { return text::Parse<bool>(Text(column)).value_or(false); }

int RowReader::RequiredWhole(const std::string& column) const {
    const auto number = text::Parse<int>(Text(column));
    if (!number) Fail(column, "is no whole number");
    return *number;
}

float RowReader::RequiredDecimal(const std::string& column) const {
    const auto number = text::Parse<float>(Text(column));
    if (!number) Fail(column, "is no number");
    return *number;
}

void RowReader::Fail(const std::string& column, std::string_view problem) const {
    throw TableFault(fmt::format("row {}, column {}: \"{}\" {}", id, column, Text(column), problem));
}

} // namespace VELMODEV
