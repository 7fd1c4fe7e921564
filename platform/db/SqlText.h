// A statement text with typed bind variables (":TSTNO<int>") and its translation
// into the placeholders and identifier quoting of an engine.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::db {

enum class Dialect { Sqlite, Postgres };

// The kind of value a bind variable takes.
enum class BindType { Integer, Real, Text, Date };

// One bind variable as written: ":NAME<type>". Types: int, short, long, unsigned,
// bigint (integers); double, float (reals); char[N] (text of at most N-1 bytes),
// varchar_long (text); timestamp (date and time).
struct CPlaceholder {
    std::string text;      // ":TSTNO<int>"
    std::string name;      // "TSTNO"
    BindType type{BindType::Integer};
    bool wide{false};      // a 64-bit integer (long, bigint)
    std::size_t maxLength{0}; // char[N]: N-1; 0 for no limit
};

// A parsed statement. The bind variables are numbered in the order in which they
// stand in the text, each occurrence on its own. Colons inside quotes and comments
// and the "::" casts are not bind variables. The constructor throws CDbError
// (kInvalidStatement) for a bind variable without a type or with an unknown one.
class CSqlText {
public:
    explicit CSqlText(std::string_view text);
    // A copy parses its own text, so that its tokens point into it (a moved
    // string may leave its characters where they were).
    CSqlText(const CSqlText& other) : m_text(other.m_text) { Parse(); }
    CSqlText& operator=(const CSqlText& other);

    const std::string& GetText() const { return m_text; }
    const std::vector<CPlaceholder>& GetPlaceholders() const { return m_placeholders; }

    // A statement that only reads (its first word is SELECT or WITH).
    bool IsQuery() const { return m_isQuery; }

    // The text for the engine: bind variables become "?1".. or "$1"..; a word
    // that the engine reserves but that stands where a column name stands (such
    // as OFFSET between two commas) is quoted. With parameterNames given, a bind
    // variable takes the number of the parameter of its name instead (procedure
    // bodies); an unknown name is an error.
    std::string Translate(Dialect dialect, const std::vector<std::string>* parameterNames = nullptr) const;

    // "CALL name(:A<..>, :B<..>)": the procedure name as written (one to three
    // dotted parts) and the arguments, which must all be bind variables.
    struct CCall {
        std::vector<std::string> nameParts;
    };
    std::optional<CCall> GetCall() const;

    // The statement as the parser reads it: words, quoted names, text
    // literals, comments, blanks, bind variables, single punctuation
    // characters, and other runs (numbers, bytes above ASCII). The texts point
    // into this object's own copy of the statement.
    enum class Kind { Word, Quoted, String, Comment, Space, Placeholder, Punct, Other };
    struct CToken {
        Kind kind;
        std::string_view text;
        int placeholder{-1};
    };
    const std::vector<CToken>& GetTokens() const { return m_tokens; }

private:
    std::string m_text;
    std::vector<CToken> m_tokens;
    std::vector<CPlaceholder> m_placeholders;
    bool m_isQuery{false};

    void Parse();
    bool StandsAsColumn(std::size_t token) const;
};

// True for a word that the engine reserves (compared without regard to case).
bool IsReservedWord(Dialect dialect, std::string_view word);

// The name as a quoted identifier of the engine (PostgreSQL folds it to lower
// case first, as it does with names written without quotes).
std::string QuoteIdentifier(Dialect dialect, std::string_view name);

// True for a name that the engine gives a system column of every table
// (PostgreSQL's oid, tableoid, xmin, cmin, xmax, cmax, ctid), in any case.
bool IsSystemColumnName(Dialect dialect, std::string_view name);

// A column name as a quoted identifier. A table's own column named like a
// system column keeps its capitals ("CMAX"), so that it is another name than
// the system column's; Translate quotes such a word where it stands as a
// column, so statements reach the table's column.
std::string QuoteColumnName(Dialect dialect, std::string_view name);

// Names of schemas, tables, columns and accounts: a letter, then letters, digits,
// "_", "$" or "#"; at most 63 characters.
bool IsPlainName(std::string_view name);

std::string ToUpperAscii(std::string_view text);
std::string ToLowerAscii(std::string_view text);

} // namespace platform::db
