// The list of the named statements of the test and code-table schemas, for code that walks them all.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace yq {

// One statement with its name, and its holding twin where it has one.
struct SSqlStatement {
    std::string_view name;
    const std::string* text;
    std::string_view holdingName;      // empty where there is no twin
    const std::string* holding{nullptr};
};

// The statements of VEHDB, BIODB, COMDB and ZORVADB, schema by schema (the
// code-table statements of SqlCodeTable and the crash-avoidance statements,
// which are built per call, are not listed).
std::span<const SSqlStatement> SqlCatalogue();

} // namespace yq
