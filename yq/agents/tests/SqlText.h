// What the tests read out of a statement's text.
#pragma once

#include <string>
#include <vector>

namespace yq::test {

// The columns between "SELECT " and " FROM ", split at ", ".
inline std::vector<std::string> SelectedColumns(const std::string& statement)
{
    std::vector<std::string> columns;
    const std::size_t from = statement.find(" FROM ");
    std::size_t at = std::string("SELECT ").size();
    while (at < from) {
        std::size_t end = statement.find(", ", at);
        if (end == std::string::npos || end > from)
            end = from;
        columns.push_back(statement.substr(at, end - at));
        at = end + 2;
    }
    return columns;
}

} // namespace yq::test
