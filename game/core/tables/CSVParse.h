#pragma once

#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace VELMODEV {

/// A design table is missing or breaks its rules. The message says where.
struct TableFault : std::runtime_error {
    using runtime_error::runtime_error;
};

namespace CSVParse {

/// A table of texts with a header line, whose first column holds row ids. There is no quoting, and cells keep their
/// blanks. A last line that lacks its line feed is not read.
class DataBase {
public:
    /// Raises a TableFault when there is no header, or a row has no id, too many cells or a cell twice.
    void Load(std::string_view content);
    /// Nothing when there is no such row; a TableFault when the row lacks the column.
    std::optional<std::string> Get(int id, const std::string& column) const;
    bool Has(int id, const std::string& column) const;
    int Count() const { return static_cast<int>(_dataList.size()); }

private:
    std::map<int, std::map<std::string, std::string>> _dataList;
};

} // namespace CSVParse
} // namespace VELMODEV
