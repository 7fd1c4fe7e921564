// The statements of Sivantek's listings: the code table by reference, and the model table by a column's prefix.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sivantek {

// Every code table B is the table ZORVADB_<B>.
inline constexpr std::string_view kCodeTablePrefix = "ZORVADB_";

// A name that may stand in a statement's text: letters, digits and underscores, at least one.
bool IsPlainName(std::string_view name);

// One listing. Table and column names are checked plain names; the values
// (reference, filter value) are never part of the text: they are bound as the
// LIKE patterns of :REFERENCE ("%" A "%") and :FILTERVALUE (D "%").
struct CCodeStatement {
    std::string table;        // the code table B: ZORVADB_<B>, whose code column is B
    std::string filterColumn; // the model listing's column C; empty for the code table listing
    std::string reference;    // A
    std::string filterValue;  // D

    std::string GetTableName() const; // ZORVADB_<B>, or ZORVADB_MODEL for the model listing
    // Code, description, comment: B, B followed by "D", B followed by "_COMMENT".
    std::vector<std::string> GetColumns() const;
    std::string GetReferencePattern() const { return "%" + reference + "%"; }
    std::string GetFilterPattern() const { return filterValue + "%"; }
    // The statement as SQL with its named bind variables; the same text
    // whichever reader runs it, so messages show one statement.
    std::string GetText() const;
};

// The listing of code table B with the rows whose REFERENCE contains A.
// Throws std::invalid_argument naming B when it is no plain name.
CCodeStatement CodeTableStatement(const std::string& table, const std::string& reference);
// The listing of the model table with the columns named from B, the rows
// whose column C begins with D and whose REFERENCE contains A.
// Throws std::invalid_argument naming B or C when either is no plain name.
CCodeStatement ModelStatement(const std::string& table, const std::string& filterColumn,
                              const std::string& filterValue, const std::string& reference);

// SQL's LIKE as both readers apply it: "%" any run of characters, "_" one
// character, ASCII letters without regard to case, no escape character.
bool MatchesLike(std::string_view text, std::string_view pattern);

// One record of a listing: code, description, comment; nullopt is a null value.
using CCodeRecord = std::vector<std::optional<std::string>>;

} // namespace sivantek
