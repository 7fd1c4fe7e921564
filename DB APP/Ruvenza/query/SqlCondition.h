// A typed INST or TEST condition compiled into a WHERE fragment whose every value is a bind variable.
#pragma once

#include "platform/db/Schema.h"
#include "platform/db/Value.h"

#include <string>
#include <string_view>
#include <vector>

namespace platform::db {
class CStatement;
}

namespace ruvenza {

// A condition on the columns of one table (or its holding twin, which has the
// same columns), as the user types it:
//   condition := and { OR and }        and := factor { AND factor }
//   factor    := [NOT] ( "(" condition ")" | predicate )
//   predicate := column ( op literal | IS [NOT] NULL | [NOT] LIKE 'text'
//                       | [NOT] IN "(" literal { "," literal } ")"
//                       | [NOT] BETWEEN literal AND literal )
//   column    := [table "."] name          op := = != <> < > <= >= =< =>
//   literal   := 'text' ('' for a quote) | number | DATE 'YYYY-MM-DD'
// Keywords are whole words in any case; names are matched without regard to
// case. Compile yields a fragment whose names are the table definition's, whose
// operators are the standard ones and whose every literal is a bind variable
// typed by its column, with the values to bind in order. A chain of more than
// 16 operands is emitted in parenthesised groups, which select the same rows,
// so that both back ends run it. Anything else (functions, subqueries, other
// tables or schemas, comments, ";", a second statement, an open quote, a
// literal of another type than its column's, more than 20000 comparisons or
// values, more than 12 parentheses open with those of the groups) is refused
// with a message that names the position and what was expected.
class CSqlCondition {
public:
    explicit CSqlCondition(const platform::db::CTableDef& table);

    // True when the condition compiled (an empty or blank one compiles to an
    // empty fragment). On false the message says why and the fragment and
    // values are empty.
    bool Compile(std::string_view condition);

    const std::string& GetFragment() const { return m_fragment; }
    const std::vector<platform::db::CValue>& GetValues() const { return m_values; }
    const std::string& GetError() const { return m_error; }
    // Binds the values in order: the fragment's variables come before the
    // statement's own when the fragment stands first in it.
    void Bind(platform::db::CStatement& statement) const;

private:
    const platform::db::CTableDef& m_table;
    std::string m_fragment;
    std::vector<platform::db::CValue> m_values;
    std::string m_error;
};

} // namespace ruvenza
