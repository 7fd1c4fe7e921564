// Test-list lines as the web service writes them, built from a row through its column list, and texts of a line repeated.
#pragma once

#include "yq/model/Column.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace yq::test {

// The row's columns in list order joined by "|", leaving out the column leftOut.
template <class Row>
std::string ListLine(const Row& row, std::string_view leftOut = {})
{
    std::string line;
    bool first = true;
    for (const auto& column : Row::Columns()) {
        if (column.GetCode() == leftOut)
            continue;
        if (!first)
            line += '|';
        first = false;
        const ColumnValue value = column.Get(row);
        if (value.index() == 0)
            line += std::get<0>(value);
        else if (value.index() == 1)
            line += std::to_string(std::get<1>(value));
        else if (value.index() == 2)
            line += std::to_string(std::get<2>(value));
    }
    return line;
}

// The text that many times over.
inline std::string Repeated(std::string_view text, std::size_t times)
{
    std::string out;
    out.reserve(text.size() * times);
    for (std::size_t n = 0; n < times; ++n)
        out += text;
    return out;
}

} // namespace yq::test
