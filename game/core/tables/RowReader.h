#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/EnumNames.h"
#include "engine/core/Strings.h"
#include "game/core/tables/CSVParse.h"

namespace VELMODEV {

/// Reads the cells of one row. A lenient reading answers 0, false or nothing for a cell that does not parse; a required
/// one raises a TableFault, as every reading does for a cell that is not there.
class RowReader {
public:
    RowReader(const CSVParse::DataBase& table, int id) : table(table), id(id) {}

    int Id() const { return id; }
    bool Has(const std::string& column) const { return table.Has(id, column); }

    std::string Text(const std::string& column) const;
    /// The columns <prefix>_KOR and <prefix>_ENG, with their commas and line breaks put back.
    std::vector<std::string> Translations(const std::string& prefix) const;

    int Whole(const std::string& column) const;
    int PositiveWhole(const std::string& column) const;
    float PositiveDecimal(const std::string& column) const;
    bool Flag(const std::string& column) const;
    /// A member's name or its number.
    template <class Enum>
    std::optional<Enum> Name(const std::string& column) const {
        const std::string cell = Text(column);
        if (const auto number = engine::text::Parse<int>(cell)) return static_cast<Enum>(*number);
        return engine::EnumNamed<Enum>(engine::text::Trim(cell));
    }

    int RequiredWhole(const std::string& column) const;
    float RequiredDecimal(const std::string& column) const;

    /// Adds to a map under a key that came from `column` and must be new.
    template <class Map>
    void AddOnce(Map& map, const std::string& column, typename Map::key_type key,
                 typename Map::mapped_type value) const {
        if (!map.emplace(std::move(key), std::move(value)).second) Fail(column, "is in an earlier row too");
    }
    [[noreturn]] void Fail(const std::string& column, std::string_view problem) const;

private:
    const CSVParse::DataBase& table;
    int id;
};

} // namespace VELMODEV
