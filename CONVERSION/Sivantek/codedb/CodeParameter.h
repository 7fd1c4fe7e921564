// Sivantek's command-line parameter: its fields A to D, split at "|", and the listing they ask for.
#pragma once

#include "CONVERSION/Sivantek/codedb/CodeStatement.h"

#include <optional>
#include <string>
#include <vector>

namespace sivantek {

// A: the reference filter; B: the code table (also its code column); C: a column of the model table; D: the
// value C must begin with.
struct SCodeParameter {
    std::string reference;
    std::string codeTable;
    std::string filterColumn;
    std::string filterValue;
};

// Without "|" nothing is set. Otherwise A and B are the first two fields; C and D are set only from exactly
// four fields.
void SplitCodeParameter(const std::string& param, SCodeParameter& fields);

// The text split at every delimiter character. With keepEmpty every field counts, empty ones too ("|A|"
// gives "", "A", ""); without, empty fields are dropped.
std::vector<std::string> SplitByDelimiters(const std::string& text, const std::string& delimiters, bool keepEmpty);

// The listing the fields ask for: the model table's when D is given, the code table's when A and B are,
// none otherwise. Throws std::invalid_argument naming a table or column that is no plain name.
std::optional<CCodeStatement> ParameterListing(const SCodeParameter& fields);

} // namespace sivantek
