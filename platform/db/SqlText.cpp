// Statement texts: typed bind variables, their numbering, and the engine's form of the text.
#include "platform/db/SqlText.h"

#include "platform/db/DbError.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace platform::db {

namespace {

// Cuts a statement once into tokens that cover its text without gaps, and answers later questions
// from those tokens. Parse runs from the constructor and from the assignment, checks the bind
// variables and settles whether the statement is a query; Translate then walks the tokens and
// rewrites bind variables and column-like keywords for the engine, while GetCall matches them
// against the form of a procedure call. The tokens are views into the object's own text, so the
// text must not change without a new parse. Letter case is handled for ASCII alone, whatever the
// locale.
bool IsNameStart(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
}

// Digits, "$" and "#" count from the second character on, so "A#1" is one word while "1A" starts
// as a number.
bool IsNameChar(char c)
{
    return IsNameStart(c) || (c >= '0' && c <= '9') || c == '$' || c == '#';
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool IsSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

// Folds ASCII letters and compares other bytes as they are. The sizes are compared first because
// std::equal reads as many characters of b as a has.
bool EqualsNoCase(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return (x >= 'a' && x <= 'z' ? x - 32 : x) == (y >= 'a' && y <= 'z' ? y - 32 : y);
           });
}

bool IsOneOf(std::string_view word, std::initializer_list<std::string_view> words)
{
    return std::any_of(words.begin(), words.end(), [&](std::string_view w) { return EqualsNoCase(word, w); });
}

// Keywords that are values where they stand, not column names.
bool IsValueKeyword(std::string_view word)
{
    return IsOneOf(word, {"NULL", "TRUE", "FALSE", "DEFAULT", "ALL", "DISTINCT", "USER", "SESSION_USER",
                          "CURRENT_USER", "CURRENT_ROLE", "CURRENT_DATE", "CURRENT_TIME", "CURRENT_TIMESTAMP",
                          "CURRENT_CATALOG", "CURRENT_SCHEMA", "LOCALTIME", "LOCALTIMESTAMP"});
}

// Turns the parts of a bind variable, already cut out by Parse, into a CPlaceholder. whole runs
// from the colon to the closing bracket; statement serves the error alone.
CPlaceholder ParsePlaceholder(std::string_view whole, std::string_view name, std::string_view type,
                              std::string_view statement)
{
    CPlaceholder p;
    p.text = std::string(whole);
    p.name = std::string(name);
    std::string t;
    // Blanks are dropped and capitals lowered before the comparison, so "CHAR [ 31 ]" is read as
    // "char[31]".
    for (char c : type)
        if (!IsSpace(c))
            t += (c >= 'A' && c <= 'Z') ? char(c + 32) : c;
    if (t == "int" || t == "short" || t == "unsigned") {
        p.type = BindType::Integer;
    } else if (t == "long" || t == "bigint") {
        p.type = BindType::Integer;
        p.wide = true;
    } else if (t == "double" || t == "float") {
        p.type = BindType::Real;
    } else if (t == "varchar_long") {
        p.type = BindType::Text;
    } else if (t == "timestamp") {
        // The shortest form with a length, "char[1]", has seven characters; "char[]" has six and
        // falls through to the unknown type.
        p.type = BindType::Date;
    } else if (t.size() > 6 && t.compare(0, 5, "char[") == 0 && t.back() == ']') {
        p.type = BindType::Text;
        std::size_t n = 0;
        const char* first = t.data() + 5;
        const char* last = t.data() + t.size() - 1;
        // from_chars stops at the first character that is no digit and reports a number too large
        // for n. Requiring the end to be the bracket refuses "char[12x]".
        const auto [end, ec] = std::from_chars(first, last, n);
        if (ec != std::errc() || end != last || n < 2)
            throw CDbError(kInvalidStatement, "Bind variable " + p.text + " has an invalid length",
                           std::string(statement), p.text);
        // "char[31]" gives 30. A length of 1 was refused above because it would give 0, which
        // stands for no limit.
        p.maxLength = n - 1;
    } else {
        throw CDbError(kInvalidStatement, "Bind variable " + p.text + " has an unknown type",
                       std::string(statement), p.text);
    }
    return p;
}

} // namespace

std::string ToUpperAscii(std::string_view text)
{
    std::string out(text);
    for (char& c : out)
        if (c >= 'a' && c <= 'z')
            c = char(c - 32);
    return out;
}

std::string ToLowerAscii(std::string_view text)
{
    std::string out(text);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z')
            c = char(c + 32);
    return out;
}

// An underscore may start a word in a statement but not a name here: "A_1" passes, "_A" does not.
// Dots and slashes are refused as well, which the embedded back end relies on when it turns a
// schema name into a file name.
bool IsPlainName(std::string_view name)
{
    if (name.empty() || name.size() > 63 || !IsNameStart(name[0]) || name[0] == '_')
        return false;
    return std::all_of(name.begin(), name.end(), IsNameChar);
}

// Doubles each quote inside the name, so that it cannot end the identifier early: a"b becomes
// "a""b".
std::string QuoteIdentifier(Dialect dialect, std::string_view name)
{
    const std::string folded = dialect == Dialect::Postgres ? ToLowerAscii(name) : std::string(name);
    std::string out = "\"";
    for (char c : folded) {
        if (c == '"')
            out += '"';
        out += c;
    }
    return out + '"';
}

bool IsSystemColumnName(Dialect dialect, std::string_view name)
{
    return dialect == Dialect::Postgres &&
           IsOneOf(name, {"OID", "TABLEOID", "XMIN", "CMIN", "XMAX", "CMAX", "CTID"});
}

// The SQLite form is borrowed for a system column's name because it does not fold: for Postgres
// "cmax" becomes "CMAX" in quotes, where the usual path would lower it to the system column's own
// name.
std::string QuoteColumnName(Dialect dialect, std::string_view name)
{
    return IsSystemColumnName(dialect, name) ? QuoteIdentifier(Dialect::Sqlite, ToUpperAscii(name))
                                             : QuoteIdentifier(dialect, name);
}

CSqlText::CSqlText(std::string_view text) : m_text(text)
{
    // Parses the member and not the argument, since the tokens keep pointing into the text after
    // the constructor returns.
    Parse();
}

// Copies the text and parses it anew, because the other object's tokens point into the other
// object's text. Parse appends to the vectors, so they are emptied first.
CSqlText& CSqlText::operator=(const CSqlText& other)
{
    if (this != &other) {
        m_text = other.m_text;
        m_tokens.clear();
        m_placeholders.clear();
        m_isQuery = false;
        Parse();
    }
    return *this;
}

// Reads the text from left to right. Each branch moves i past one token and then adds it, so the
// token texts joined together give the statement back unchanged; Translate depends on this.
void CSqlText::Parse()
{
    const std::string_view s = m_text;
    std::size_t i = 0;
    // Takes the token from its start up to the present i, so it has to be called after i has moved
    // past the token.
    auto add = [&](Kind kind, std::size_t from, int placeholder = -1) {
        m_tokens.push_back({kind, s.substr(from, i - from), placeholder});
    };
    while (i < s.size()) {
        const std::size_t from = i;
        const char c = s[i];
        if (c == '\'' || c == '"') {
            // A doubled quote stands for itself; an unclosed one runs to the end
            // and is left for the engine to refuse.
            ++i;
            while (i < s.size()) {
                if (s[i] == c) {
                    if (i + 1 < s.size() && s[i + 1] == c) {
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                ++i;
            }
            add(c == '\'' ? Kind::String : Kind::Quoted, from);
        } else if (c == '-' && i + 1 < s.size() && s[i + 1] == '-') {
            // The line break stays outside the comment and becomes part of the following blanks.
            while (i < s.size() && s[i] != '\n')
                ++i;
            add(Kind::Comment, from);
        } else if (c == '/' && i + 1 < s.size() && s[i + 1] == '*') {
            const std::size_t end = s.find("*/", i + 2);
            i = end == std::string_view::npos ? s.size() : end + 2;
            add(Kind::Comment, from);
        } else if (IsSpace(c)) {
            while (i < s.size() && IsSpace(s[i]))
                ++i;
            add(Kind::Space, from);
        } else if (IsNameStart(c)) {
            while (i < s.size() && IsNameChar(s[i]))
                ++i;
            add(Kind::Word, from);
        } else if (IsDigit(c)) {
            // Takes letters and dots along, so "1.5" and "1e5" are one token each and the "e5"
            // does not pass for a word.
            while (i < s.size() && (IsNameChar(s[i]) || s[i] == '.'))
                ++i;
            add(Kind::Other, from);
        } else if (c == ':' && i + 1 < s.size() && IsNameStart(s[i + 1]) && (i == 0 || s[i - 1] != ':')) {
            // In "X::int" neither colon gets here: the first is followed by a colon, the second
            // preceded by one. Both become punctuation.
            ++i;
            while (i < s.size() && IsNameChar(s[i]))
                ++i;
            const std::string_view name = s.substr(from + 1, i - from - 1);
            if (i >= s.size() || s[i] != '<')
                throw CDbError(kInvalidStatement, "Bind variable :" + std::string(name) + " has no type",
                               m_text, ":" + std::string(name));
            const std::size_t close = s.find('>', i);
            if (close == std::string_view::npos)
                throw CDbError(kInvalidStatement, "Bind variable :" + std::string(name) + " has an unclosed type",
                               m_text, ":" + std::string(name));
            const std::string_view type = s.substr(i + 1, close - i - 1);
            i = close + 1;
            // The placeholder is stored before its token is added, because the token carries its
            // index: the first bind variable gets 0, the second 1.
            m_placeholders.push_back(ParsePlaceholder(s.substr(from, i - from), name, type, m_text));
            add(Kind::Placeholder, from, int(m_placeholders.size() - 1));
        } else if (static_cast<unsigned char>(c) < 0x80) {
            ++i;
            add(Kind::Punct, from);
        } else {
            // Keeps a run of bytes above ASCII together, so a character of several UTF-8 bytes is
            // not split. The casts matter where char is signed and such bytes are negative.
            while (i < s.size() && static_cast<unsigned char>(s[i]) >= 0x80)
                ++i;
            add(Kind::Other, from);
        }
    }
    // The first token that is no blank, comment or opening parenthesis decides, so "(SELECT 1)" is
    // a query too. A text without such a token is none.
    for (const CToken& t : m_tokens) {
        if (t.kind == Kind::Space || t.kind == Kind::Comment || (t.kind == Kind::Punct && t.text == "("))
            continue;
        m_isQuery = t.kind == Kind::Word && IsOneOf(t.text, {"SELECT", "WITH"});
        break;
    }
}

// Judges from the neighbouring tokens, without a grammar, whether a word is used as a column. In
// "SELECT A, OFFSET, B" the commas on both sides make OFFSET a column; in "LIMIT 5 OFFSET 10" it
// follows a number and stays a keyword.
bool CSqlText::StandsAsColumn(std::size_t token) const
{
    // Finds the nearest token in the given direction that is neither blank nor comment, or null. A
    // step of -1 works on the unsigned index by wrapping round, so the loop has to stop by itself
    // at index 0.
    auto significant = [&](std::size_t i, int step) -> const CToken* {
        for (std::size_t j = i + step; j < m_tokens.size(); j += step) {
            if (m_tokens[j].kind != Kind::Space && m_tokens[j].kind != Kind::Comment)
                return &m_tokens[j];
            if (j == 0)
                break;
        }
        return nullptr;
    };
    const CToken* before = token == 0 ? nullptr : significant(token, -1);
    const CToken* after = significant(token, 1);
    // After a dot the word names a column whatever follows it, even one that is otherwise a value,
    // such as T.USER.
    if (before && before->kind == Kind::Punct && before->text == ".")
        return true;
    if (IsValueKeyword(m_tokens[token].text))
        return false;
    const bool beforeFits =
        before && ((before->kind == Kind::Punct && (before->text == "," || before->text == "(")) ||
                   (before->kind == Kind::Word &&
                    IsOneOf(before->text, {"SELECT", "BY", "WHERE", "AND", "OR", "ON", "DISTINCT"})));
    // Punctuation tokens hold one character, so "!" stands for the start of "!=" and "<" also
    // covers "<=". The end of the statement fits as well.
    const bool afterFits =
        !after ||
        (after->kind == Kind::Punct && IsOneOf(after->text, {",", ")", "=", "<", ">", "!", ";"})) ||
        (after->kind == Kind::Word && IsOneOf(after->text, {"FROM", "AND", "OR", "ORDER", "GROUP", "ASC", "DESC"}));
    return beforeFits && afterFits;
}

// Rebuilds the statement token by token; what needs no change is copied as written, with its
// comments and literals. The type of a bind variable is dropped: ":TSTNO<int>" at the first place
// becomes "?1" or "$1".
std::string CSqlText::Translate(Dialect dialect, const std::vector<std::string>* parameterNames) const
{
    std::string out;
    out.reserve(m_text.size() + 16);
    for (std::size_t i = 0; i < m_tokens.size(); ++i) {
        const CToken& t = m_tokens[i];
        if (t.kind == Kind::Placeholder) {
            // Tokens count bind variables from 0, the engines count from 1.
            std::size_t number = std::size_t(t.placeholder) + 1;
            if (parameterNames) {
                const std::string& name = m_placeholders[std::size_t(t.placeholder)].name;
                // Here the number is the parameter's position and no longer the occurrence: with
                // the parameters A and B each ":b<int>" becomes number 2, however often it stands
                // in the text.
                const auto it = std::find_if(parameterNames->begin(), parameterNames->end(),
                                             [&](const std::string& p) { return EqualsNoCase(p, name); });
                if (it == parameterNames->end())
                    throw CDbError(kIllegalVariable, "Bind variable :" + name + " names no parameter", m_text,
                                   m_placeholders[std::size_t(t.placeholder)].text);
                number = std::size_t(it - parameterNames->begin()) + 1;
            }
            out += dialect == Dialect::Postgres ? '$' : '?';
            out += std::to_string(number);
        } else if (t.kind == Kind::Word && IsSystemColumnName(dialect, t.text) && StandsAsColumn(i)) {
            // These names are not in the keyword table, so they need a test of their own, and they
            // are quoted in capitals where keywords are folded.
            out += QuoteColumnName(dialect, t.text);
        } else if (t.kind == Kind::Word && IsReservedWord(dialect, t.text) && StandsAsColumn(i)) {
            out += QuoteIdentifier(dialect, t.text);
        } else {
            out += t.text;
        }
    }
    return out;
}

// Answers nothing for a statement that does not begin with CALL, and throws for one that does but
// is written in another form. The arguments are checked here and not returned; their order is that
// of GetPlaceholders.
std::optional<CSqlText::CCall> CSqlText::GetCall() const
{
    std::vector<const CToken*> sig;
    for (const CToken& t : m_tokens)
        if (t.kind != Kind::Space && t.kind != Kind::Comment)
            sig.push_back(&t);
    if (sig.empty() || sig[0]->kind != Kind::Word || !EqualsNoCase(sig[0]->text, "CALL"))
        return std::nullopt;
    const auto refuse = [&]() {
        return CDbError(kInvalidStatement,
                        "A procedure call is written CALL name(...) with bind variables as its arguments", m_text);
    };
    CCall call;
    std::size_t i = 1;
    // Words and dots take turns: "S.P(" gives the parts S and P, while "S.(" is refused because no
    // word follows the dot.
    while (true) {
        if (i >= sig.size() || sig[i]->kind != Kind::Word)
            throw refuse();
        call.nameParts.emplace_back(sig[i]->text);
        ++i;
        if (i < sig.size() && sig[i]->kind == Kind::Punct && sig[i]->text == ".") {
            ++i;
            continue;
        }
        break;
    }
    if (call.nameParts.size() > 3 || i >= sig.size() || sig[i]->text != "(")
        throw refuse();
    ++i;
    // Flips with each token between an argument and a comma. After ":A<int>, :B<int>" it is false
    // with two arguments counted.
    bool expectArgument = true;
    std::size_t arguments = 0;
    for (; i < sig.size() && sig[i]->text != ")"; ++i) {
        if (expectArgument != (sig[i]->kind == Kind::Placeholder))
            throw refuse();
        if (!expectArgument && sig[i]->text != ",")
            throw refuse();
        arguments += expectArgument ? 1 : 0;
        expectArgument = !expectArgument;
    }
    // A flag still set means a trailing comma if there were arguments, which is refused, or an
    // empty list "()", which is allowed.
    if (i >= sig.size() || (expectArgument && arguments > 0))
        throw refuse();
    ++i;
    // One semicolon may close the call; a token after it is refused.
    if (i < sig.size() && sig[i]->text == ";")
        ++i;
    if (i != sig.size())
        throw refuse();
    return call;
}

} // namespace platform::db
