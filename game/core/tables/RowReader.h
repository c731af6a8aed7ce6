#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/EnumNames.h"
#include "engine/core/Strings.h"
#include "game/core/tables/CSVParse.h"

namespace VELMODEV {

/// Reads the cells of one row. Every number cell is read the same way: it must hold a number of the field's type, from
/// the lowest value the field takes up (0 unless said otherwise), or the row raises a TableFault. A blank cell is no
/// number, since what it would stand for prices, levels or caps something that a save is held to. So does every
/// reading of a cell that is not there, a row that stops short of its header's columns too.
class RowReader {
public:
    RowReader(const CSVParse::DataBase& table, int id) : table(table), id(id) {}

    int Id() const { return id; }
    /// Whether the table has the column at all; every row must then hold a cell for it.
    bool HasColumn(const std::string& column) const { return table.HasColumn(column); }

    std::string Text(const std::string& column) const;
    /// The columns <prefix>_KOR and <prefix>_ENG, with their commas and line breaks put back.
    std::vector<std::string> Translations(const std::string& prefix) const;

    int Whole(const std::string& column, int lowest = 0) const;
    float Decimal(const std::string& column) const;
    /// "True" or "False" in any letter case; anything else is false.
    bool Flag(const std::string& column) const;
    /// A member's name, or the number of a member.
    template <class Enum>
    std::optional<Enum> Name(const std::string& column) const {
        const std::string cell = Text(column);
        for (const auto& member : engine::EnumeratorsOf<Enum>()) {
            if (member.name == engine::text::Trim(cell) ||
                engine::text::Parse<int>(cell) == engine::IntOf(member.value))
                return member.value;
        }
        return std::nullopt;
    }

    /// Adds to a map under a key that came from `column` and must be new.
    template <class Map>
    void AddOnce(Map& map, const std::string& column, typename Map::key_type key,
                 typename Map::mapped_type value) const {
        if (!map.emplace(std::move(key), std::move(value)).second) Fail(column, "is in an earlier row too");
    }
    /// Raises a TableFault that shows the cell and says where it is.
    [[noreturn]] void Fail(const std::string& column, std::string_view problem) const;

private:
    template <class Number>
    Number NumberIn(const std::string& column, Number lowest) const;

    const CSVParse::DataBase& table;
    int id;
};

} // namespace VELMODEV
