// Sivantek's command-line parameter split into its fields, and the listing of the fields.
#include "CONVERSION/Sivantek/codedb/CodeParameter.h"

namespace sivantek {

// Cuts a parameter at "|" into its fields and picks the one statement they ask for. The split
// writes only the fields it finds and leaves the others as the caller passed them, so the choice
// rests on what the struct then holds.
void SplitCodeParameter(const std::string& param, SCodeParameter& fields)
{
    if (param.find('|') == std::string::npos)
        return;
    // Keeping empty fields gives at least two parts once a "|" is present, so parts[0] and
    // parts[1] exist.
    const std::vector<std::string> parts = SplitByDelimiters(param, "|", true);
    fields.reference = parts[0];
    fields.codeTable = parts[1];
    if (parts.size() == 4) {
        fields.filterColumn = parts[2];
        fields.filterValue = parts[3];
    }
}

std::vector<std::string> SplitByDelimiters(const std::string& text, const std::string& delimiters, bool keepEmpty)
{
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = text.find_first_of(delimiters, start);
        std::string field = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (keepEmpty || !field.empty())
            fields.push_back(std::move(field));
        if (end == std::string::npos)
            return fields;
        start = end + 1;
    }
}

std::optional<CCodeStatement> ParameterListing(const SCodeParameter& fields)
{
    // Tested first because A and B may be set too; "A|B|C|" has an empty D and gets the code
    // table's listing.
    if (!fields.filterValue.empty())
        return ModelStatement(fields.codeTable, fields.filterColumn, fields.filterValue, fields.reference);
    if (!fields.reference.empty() && !fields.codeTable.empty())
        return CodeTableStatement(fields.codeTable, fields.reference);
    return std::nullopt;
}

} // namespace sivantek
