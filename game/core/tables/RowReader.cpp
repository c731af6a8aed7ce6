/*
 * Turns the cells of one row into typed values, and a cell it must refuse into a TableFault. The
 * readers here get their cell through Text, which raises the fault for an absent row, and Whole
 * and Decimal share the checks of NumberIn.
 */
#include "game/core/tables/RowReader.h"

#include <cmath>
#include <limits>

#include <fmt/core.h>

#include "game/core/text/LanguageManager.h"

using namespace engine;

namespace VELMODEV {

std::string RowReader::Text(const std::string& column) const {
    const auto cell = table.Get(id, column);
    if (!cell)
        throw TableFault(fmt::format("there is no row with id {}; the ids must run 0, 1, 2, ... without gaps", id));
    return *cell;
}

std::vector<std::string> RowReader::Translations(const std::string& prefix) const {
    std::vector<std::string> texts;
    for (const auto& language : EnumeratorsOf<Language>()) {
        // The language names begin with an underscore, so "Name" and "_KOR" make "Name_KOR".
        texts.push_back(LanguageManager::ColorAndCommaReplace(Text(prefix + std::string(language.name))));
    }
    return texts;
}

template <class Number>
Number RowReader::NumberIn(const std::string& column, Number lowest) const {
    const std::string cell = Text(column);
    const std::string range =
        std::is_integral_v<Number>
            ? fmt::format("a whole number from {} to {}", lowest, std::numeric_limits<Number>::max())
            : fmt::format("a number from {} up, with a point before any decimals", lowest);
    if (text::Trim(cell).empty()) Fail(column, "is empty, and the cell must hold " + range);
    const std::optional<Number> number = text::Parse<Number>(cell);
    // isfinite turns away infinity and NaN, should the parser accept them. With a lowest of 0, "0"
    // passes and "-1" fails.
    if (number && std::isfinite(static_cast<double>(*number)) && *number >= lowest) return *number;
    Fail(column, "is not " + range);
}

int RowReader::Whole(const std::string& column, int lowest) const { return NumberIn(column, lowest); }

float RowReader::Decimal(const std::string& column) const { return NumberIn(column, 0.0f); }

// Text still raises a fault for an absent cell; only an unreadable one becomes false.
bool RowReader::Flag(const std::string& column) const { return text::Parse<bool>(Text(column)).value_or(false); }

void RowReader::Fail(const std::string& column, std::string_view problem) const {
    // Text is read again to quote the cell.
    throw TableFault(fmt::format("{}: {} {}", table.Where(id, column), CSVParse::Quoted(Text(column)), problem));
}

} // namespace VELMODEV
