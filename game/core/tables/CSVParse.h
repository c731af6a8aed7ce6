#pragma once

#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace VELMODEV {

/// A design table is missing or breaks its rules. The message says where.
struct TableFault : std::runtime_error {
    using runtime_error::runtime_error;
};

namespace CSVParse {

/// The cell in double quotes, with line breaks, NUL bytes and other control characters written out as \xNN, so that
/// a message shows all of it.
std::string Quoted(std::string_view cell);

/// A table of texts with a header line, whose first column holds row ids. There is no quoting, and cells keep their
/// blanks. A last line that lacks its line feed is not read.
class DataBase {
public:
    /// Raises a TableFault when there is no header, or a row has no id, an id used before or too many cells.
    void Load(std::string_view content);
    /// Nothing when there is no such row; a TableFault when the row lacks the column.
    std::optional<std::string> Get(int id, const std::string& column) const;
    bool Has(int id, const std::string& column) const;
    /// Whether the header names the column.
    bool HasColumn(std::string_view column) const;
    int Count() const { return static_cast<int>(_dataList.size()); }

    /// Where a cell is, as "line 4, column 3 (Cost)": lines are counted as in the file, the header being line 1, and
    /// columns from 1, the id being column 1. Without a column it is the line alone.
    std::string Where(int id, std::string_view column = {}) const;
    /// A column as "column 3 (Cost)", or by its name alone when the header lacks it.
    std::string Column(std::string_view column) const;
    /// The number of the file's last line when it lacked its line feed and held more than blanks, so that a row was
    /// left out; otherwise 0.
    int UnendedLine() const { return _unendedLine; }

private:
    std::map<int, std::map<std::string, std::string>> _dataList;
    std::vector<std::string> _header;
    std::map<int, int> _lineOf;
    int _unendedLine = 0;
};

} // namespace CSVParse
} // namespace VELMODEV
