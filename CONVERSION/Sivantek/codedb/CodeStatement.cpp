// The statements of Sivantek's listings and the LIKE match of the readers.
#include "CONVERSION/Sivantek/codedb/CodeStatement.h"

#include <stdexcept>

namespace sivantek {

// Builds the SELECT of a listing and matches texts against LIKE patterns. Both builders check the
// names before they make a statement, because GetText joins them into the SQL as they are, while
// values appear there only as bind variables. An empty filter column marks the code table listing;
// the table name and the WHERE clause both turn on it.
bool IsPlainName(std::string_view name)
{
    if (name.empty())
        return false;
    for (const char c : name) {
        const bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
        if (!letter && !(c >= '0' && c <= '9') && c != '_')
            return false;
    }
    return true;
}

namespace {

void CheckName(const std::string& name, const char* what)
{
    if (!IsPlainName(name))
        throw std::invalid_argument(std::string("The ") + what + " \"" + name +
                                    "\" is no plain name of letters, digits and underscores: it is not listed.");
}

char Upper(char c)
{
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

} // namespace

std::string CCodeStatement::GetTableName() const
{
    return std::string(kCodeTablePrefix) + (filterColumn.empty() ? table : "MODEL");
}

std::vector<std::string> CCodeStatement::GetColumns() const
{
    return {table, table + "D", table + "_COMMENT"};
}

std::string CCodeStatement::GetText() const
{
    std::string text = "SELECT " + table + ", " + table + "D, " + table + "_COMMENT FROM " + GetTableName() + " WHERE ";
    if (!filterColumn.empty())
        text += filterColumn + " LIKE :FILTERVALUE AND ";
    return text + "REFERENCE LIKE :REFERENCE ORDER BY " + table;
}

CCodeStatement CodeTableStatement(const std::string& table, const std::string& reference)
{
    CheckName(table, "code table");
    return CCodeStatement{table, {}, reference, {}};
}

CCodeStatement ModelStatement(const std::string& table, const std::string& filterColumn,
                              const std::string& filterValue, const std::string& reference)
{
    CheckName(table, "code table");
    CheckName(filterColumn, "filter column");
    return CCodeStatement{table, filterColumn, reference, filterValue};
}

bool MatchesLike(std::string_view text, std::string_view pattern)
{
    // Greedy match with one back-track point for the last "%": linear enough for code texts.
    std::size_t t = 0, p = 0;
    std::size_t starP = std::string_view::npos, starT = 0;
    while (t < text.size()) {
        // Tested before the literal comparison, or a "%" in the text would use up the pattern's
        // "%" as a plain character.
        if (p < pattern.size() && pattern[p] == '%') {
            starP = p++;
            starT = t;
        } else if (p < pattern.size() && (pattern[p] == '_' || Upper(pattern[p]) == Upper(text[t]))) {
            ++p;
            ++t;
        } else if (starP != std::string_view::npos) {
            // The last "%" takes one more character and the rest is tried again: for "aab" against
            // "%ab", "b" fails at the second "a", so matching restarts there and succeeds.
            p = starP + 1;
            t = ++starT;
        } else {
            return false;
        }
    }
    // Left-over "%" match an empty run, so the "%%" of an empty reference accepts even an empty
    // text.
    while (p < pattern.size() && pattern[p] == '%')
        ++p;
    return p == pattern.size();
}

} // namespace sivantek
