// Schema definitions: column lists in their short written form and the engines' CREATE TABLE texts.
#include "platform/db/Schema.h"

#include <algorithm>
#include <stdexcept>

namespace platform::db {

namespace {

// The result is a view into the caller's text, not a copy, so it must not outlive that text. Text
// made only of blanks gives an empty view, which is how the column list code recognises an empty
// entry.
std::string_view Trim(std::string_view s)
{
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\n' || s.front() == '\r'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\n' || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}

// Runs of blanks count as one separator, so no empty word comes out. Every word is put in lower
// case, which makes types and attributes case-insensitive; ParseColumn turns the column name back
// to upper case.
std::vector<std::string> Words(std::string_view s)
{
    std::vector<std::string> words;
    std::size_t i = 0;
    while (i < s.size()) {
        while (i < s.size() && (s[i] == ' ' || s[i] == '\t' || s[i] == '\n' || s[i] == '\r'))
            ++i;
        const std::size_t from = i;
        while (i < s.size() && s[i] != ' ' && s[i] != '\t' && s[i] != '\n' && s[i] != '\r')
            ++i;
        if (i > from)
            words.push_back(ToLowerAscii(s.substr(from, i - from)));
    }
    return words;
}

// The word order is fixed: name, type, then attributes. Each error quotes the trimmed entry as it
// was written, not the lower-cased words.
CColumnDef ParseColumn(std::string_view part)
{
    const std::vector<std::string> words = Words(part);
    const std::string shown(Trim(part));
    if (words.size() < 2)
        throw std::invalid_argument("Column \"" + shown + "\" needs a name and a type");
    CColumnDef c;
    c.name = ToUpperAscii(words[0]);
    if (!IsPlainName(c.name))
        throw std::invalid_argument("Column \"" + shown + "\" has an invalid name");
    const std::string& type = words[1];
    if (type == "int") {
        c.type = ColumnType::Integer;
    } else if (type == "real") {
        c.type = ColumnType::Real;
    } else if (type == "date") {
        c.type = ColumnType::Date;
    } else if (type == "text") {
        // The size test ensures at least one character between the brackets, so "text()" ends up
        // as an unknown type. A length written with blanks, "text( 10 )", does too, because Words
        // has already split it.
        c.type = ColumnType::Text;
    } else if (type.size() > 6 && type.compare(0, 5, "text(") == 0 && type.back() == ')') {
        c.type = ColumnType::Text;
        try {
            std::size_t used = 0;
            // For "text(10)", 8 characters long, this reads the 2 characters from position 5. stoi
            // stops quietly at the first non-digit, so "10x" would pass as 10 without the
            // comparison of used. The throw below, like stoi's own exceptions, lands in the catch,
            // which names the column.
            c.length = std::stoi(type.substr(5, type.size() - 6), &used);
            if (used != type.size() - 6 || c.length < 1)
                throw std::invalid_argument("length");
        } catch (const std::exception&) {
            throw std::invalid_argument("Column \"" + shown + "\" has an invalid length");
        }
    } else {
        throw std::invalid_argument("Column \"" + shown + "\" has an unknown type");
    }
    // Attributes may come in any order. "not null" takes two words, hence the extra step of i; a
    // "not" without "null" after it is refused as unknown.
    for (std::size_t i = 2; i < words.size(); ++i) {
        if (words[i] == "key")
            c.key = true;
        else if (words[i] == "not" && i + 1 < words.size() && words[i + 1] == "null")
            c.notNull = true, ++i;
        else
            throw std::invalid_argument("Column \"" + shown + "\" has an unknown attribute \"" + words[i] + "\"");
    }
    return c;
}

// Only Postgres gets the text length; the other dialect writes plain TEXT whatever the length is.
std::string TypeText(Dialect dialect, const CColumnDef& c)
{
    const bool pg = dialect == Dialect::Postgres;
    switch (c.type) {
    case ColumnType::Integer:
        // Not "INTEGER": a key of that exact type would become SQLite's row id.
        return pg ? "integer" : "INT";
    case ColumnType::Real:
        return pg ? "double precision" : "REAL";
    case ColumnType::Date:
        return pg ? "timestamp(0)" : "TEXT";
    case ColumnType::Text:
        break;
    }
    if (pg)
        return c.length > 0 ? "varchar(" + std::to_string(c.length) + ")" : "text";
    return "TEXT";
}

} // namespace

// A blank list gives no columns rather than an error; CreateTableText later refuses such a table.
std::vector<CColumnDef> ParseColumns(std::string_view spec)
{
    std::vector<CColumnDef> columns;
    if (Trim(spec).empty())
        return columns;
    std::size_t from = 0;
    // The "<=" lets a trailing comma be noticed: in "A int," from becomes 6, equal to the size,
    // and the empty rest is refused. After the last entry from is size + 1, which ends the loop.
    while (from <= spec.size()) {
        std::size_t comma = spec.find(',', from);
        if (comma == std::string_view::npos)
            comma = spec.size();
        const std::string_view part = spec.substr(from, comma - from);
        if (Trim(part).empty())
            throw std::invalid_argument("Column list \"" + std::string(spec) + "\" has an empty entry");
        columns.push_back(ParseColumn(part));
        from = comma + 1;
    }
    return columns;
}

CProcedureNames CheckProcedure(const CProcedureDef& procedure)
{
    CProcedureNames names;
    const std::string& n = procedure.name;
    // Splits at the dots and keeps empty parts, so "A..B" gives three parts. An empty name still
    // gives one empty part, so the checking loop below runs at least once.
    for (std::size_t from = 0; from <= n.size();) {
        const std::size_t dot = std::min(n.find('.', from), n.size());
        names.nameParts.push_back(n.substr(from, dot - from));
        from = dot + 1;
    }
    for (const std::string& part : names.nameParts)
        if (names.nameParts.size() > 3 || !IsPlainName(part))
            throw std::invalid_argument("\"" + n + "\" is not a valid procedure name");
    for (const auto& parameter : procedure.parameters) {
        if (!IsPlainName(parameter.first))
            throw std::invalid_argument("\"" + parameter.first + "\" is not a valid parameter name");
        names.parameters.push_back(parameter.first);
    }
    return names;
}

CTableDef WithPrefix(const CTableDef& table, std::string_view prefix)
{
    // Works on a copy, so the given table keeps its name. The new name is not checked here but in
    // CreateTableText.
    CTableDef out = table;
    out.name = std::string(prefix) + table.name;
    return out;
}

std::string CreateTableText(Dialect dialect, const std::string& schema, const CTableDef& table)
{
    if (!IsPlainName(schema))
        throw std::invalid_argument("Invalid schema name \"" + schema + "\"");
    if (!IsPlainName(table.name))
        throw std::invalid_argument("Invalid table name \"" + table.name + "\"");
    if (table.columns.empty())
        throw std::invalid_argument("Table " + schema + "." + table.name + " has no columns");
    std::string sql = "CREATE TABLE " + QuoteIdentifier(dialect, schema) + "." + QuoteIdentifier(dialect, table.name) + " (";
    // Collects the key columns in table order, so that a key over several columns becomes one
    // PRIMARY KEY clause after the last column.
    std::string key;
    for (std::size_t i = 0; i < table.columns.size(); ++i) {
        const CColumnDef& c = table.columns[i];
        if (!IsPlainName(c.name))
            throw std::invalid_argument("Invalid column name \"" + c.name + "\" in table " + table.name);
        sql += (i ? ", " : "") + QuoteColumnName(dialect, c.name) + " " + TypeText(dialect, c);
        // Key columns get NOT NULL explicitly because SQLite otherwise accepts nulls in a primary
        // key that is not its row id.
        if (c.notNull || c.key)
            sql += " NOT NULL";
        if (c.key)
            key += (key.empty() ? "" : ", ") + QuoteColumnName(dialect, c.name);
    }
    if (!key.empty())
        sql += ", PRIMARY KEY (" + key + ")";
    return sql + ")";
}

} // namespace platform::db
