// The words each engine reserves: they cannot stand as column names without quotes.
#include "platform/db/SqlText.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace platform::db {

namespace {

// PostgreSQL's reserved keywords, those that may only be function or type names,
// and those that may be column names but not function or type names.
constexpr std::array<std::string_view, 151> kPostgres = {
    "ALL", "ANALYSE", "ANALYZE", "AND", "ANY", "ARRAY", "AS", "ASC", "ASYMMETRIC", "AUTHORIZATION",
    "BETWEEN", "BIGINT", "BINARY", "BIT", "BOOLEAN", "BOTH", "CASE", "CAST", "CHAR", "CHARACTER",
    "CHECK", "COALESCE", "COLLATE", "COLLATION", "COLUMN", "CONCURRENTLY", "CONSTRAINT", "CREATE",
    "CROSS", "CURRENT_CATALOG", "CURRENT_DATE", "CURRENT_ROLE", "CURRENT_SCHEMA", "CURRENT_TIME",
    "CURRENT_TIMESTAMP", "CURRENT_USER", "DEC", "DECIMAL", "DEFAULT", "DEFERRABLE", "DESC", "DISTINCT",
    "DO", "ELSE", "END", "EXCEPT", "EXISTS", "EXTRACT", "FALSE", "FETCH", "FLOAT", "FOR", "FOREIGN",
    "FREEZE", "FROM", "FULL", "GRANT", "GREATEST", "GROUP", "GROUPING", "HAVING", "ILIKE", "IN",
    "INITIALLY", "INNER", "INOUT", "INT", "INTEGER", "INTERSECT", "INTERVAL", "INTO", "IS", "ISNULL",
    "JOIN", "LATERAL", "LEADING", "LEAST", "LEFT", "LIKE", "LIMIT", "LOCALTIME", "LOCALTIMESTAMP",
    "NATIONAL", "NATURAL", "NCHAR", "NONE", "NORMALIZE", "NOT", "NOTNULL", "NULL", "NULLIF", "NUMERIC",
    "OFFSET", "ON", "ONLY", "OR", "ORDER", "OUT", "OUTER", "OVERLAPS", "OVERLAY", "PLACING", "POSITION",
    "PRECISION", "PRIMARY", "REAL", "REFERENCES", "RETURNING", "RIGHT", "ROW", "SELECT", "SESSION_USER",
    "SETOF", "SIMILAR", "SMALLINT", "SOME", "SUBSTRING", "SYMMETRIC", "TABLE", "TABLESAMPLE", "THEN",
    "TIME", "TIMESTAMP", "TO", "TRAILING", "TREAT", "TRIM", "TRUE", "UNION", "UNIQUE", "USER", "USING",
    "VALUES", "VARCHAR", "VARIADIC", "VERBOSE", "WHEN", "WHERE", "WINDOW", "WITH", "XMLATTRIBUTES",
    "XMLCONCAT", "XMLELEMENT", "XMLEXISTS", "XMLFOREST", "XMLNAMESPACES", "XMLPARSE", "XMLPI",
    "XMLROOT", "XMLSERIALIZE", "XMLTABLE"};

// SQLite's keywords that do not fall back to names.
constexpr std::array<std::string_view, 70> kSqlite = {
    "ADD", "ALL", "ALTER", "AND", "AS", "AUTOINCREMENT", "BETWEEN", "CASE", "CHECK", "COLLATE", "COMMIT",
    "CONSTRAINT", "CREATE", "CROSS", "DEFAULT", "DEFERRABLE", "DELETE", "DISTINCT", "DROP", "ELSE",
    "ESCAPE", "EXCEPT", "EXISTS", "FILTER", "FOREIGN", "FROM", "FULL", "GROUP", "HAVING", "IN", "INDEX",
    "INDEXED", "INNER", "INSERT", "INTERSECT", "INTO", "IS", "ISNULL", "JOIN", "LEFT", "LIMIT", "NATURAL",
    "NOT", "NOTHING", "NOTNULL", "NULL", "ON", "OR", "ORDER", "OUTER", "OVER", "PRIMARY", "REFERENCES",
    "RETURNING", "RIGHT", "ROLLBACK", "SELECT", "SET", "TABLE", "THEN", "TO", "TRANSACTION", "UNION",
    "UNIQUE", "UPDATE", "USING", "VALUES", "WHEN", "WHERE", "WINDOW"};

// Tells whether the word is in the table by halving the sorted range, so both tables have to stay
// in ascending byte order; a word out of place can be missed without any error. N is part of the
// array's type: when a keyword is added, its count must grow with it, and a count set too high
// leaves empty entries at the end that break the order.
template <std::size_t N>
bool Contains(const std::array<std::string_view, N>& words, std::string_view word)
{
    return std::binary_search(words.begin(), words.end(), word);
}

} // namespace

// Folds the word to capitals and looks it up in the dialect's table. The answer depends on the
// engine: "offset" is reserved for Postgres and not for SQLite.
bool IsReservedWord(Dialect dialect, std::string_view word)
{
    // The longest entry of either table is CURRENT_TIMESTAMP with 17 characters, so a longer word
    // than 20 cannot match and is spared the copy. An entry of more than 20 characters would need
    // a higher limit here.
    if (word.size() > 20)
        return false;
    // The tables hold capitals and the search compares bytes, so "Offset" has to become "OFFSET"
    // first.
    const std::string upper = ToUpperAscii(word);
    return dialect == Dialect::Postgres ? Contains(kPostgres, upper) : Contains(kSqlite, upper);
}

} // namespace platform::db
