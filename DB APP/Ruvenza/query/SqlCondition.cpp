// The condition grammar in Boost.Spirit X3: the fragment and its values are made while parsing,
// long chains regrouped as they end, and checks of names, types and sizes stop the parse with the
// position they concern.
#include "DB APP/Ruvenza/query/SqlCondition.h"

#include "platform/db/SqlText.h"
#include "platform/db/Statement.h"

#include <boost/spirit/home/x3.hpp>

#include <charconv>
#include <stdexcept>

namespace ruvenza {

namespace {

namespace x3 = boost::spirit::x3;
namespace db = platform::db;
using Iterator = std::string_view::const_iterator;

// A refusal at a position of the condition (counted from 1).
struct CRefusal {
    std::size_t position;
    std::string message;
};

// Both engines parse these many open parentheses in any shape the grammar emits (SQLite's parser
// stack holds about 15 levels of "a OR b AND NOT ("); the groups of long chains count too.
constexpr int kMaxDepth = 12;
// A chain of more operands than this is emitted as parenthesised groups of at most this many, so
// that no engine meets one flat chain as deep as it is long (SQLite refuses expressions deeper
// than 1000); the groups add a level for every factor of 16 in the chain's length.
constexpr std::size_t kFlatChain = 16;
// Comparisons and values of one condition: within the bind variables of both engines (SQLite's
// default build 32766, PostgreSQL 65535), and a statement SQLite prepares within seconds.
constexpr std::size_t kMaxTerms = 20000;

// A chain of operands joined by one keyword (the ORs of a condition, the ANDs of a conjunction), as
// emitted so far.
struct CChain {
    std::size_t start;                                      // its first operand in the fragment
    Iterator at;                                            // and in the condition
    int depth;                                              // the parentheses typed around it
    std::vector<std::pair<std::size_t, std::size_t>> joins; // each keyword in the fragment
};

// What the parse builds.
struct CState {
    const db::CTableDef* table{nullptr};
    Iterator begin;
    Iterator end;
    std::string out;
    std::vector<db::CValue> values;
    const db::CColumnDef* column{nullptr};
    std::vector<CChain> chains;
    std::size_t comparisons{0};
    int depth{0};

    void Emit(std::string_view token)
    {
        if (!out.empty() && out.back() != '(' && token != ")" && token != ",")
            out += ' ';
        out += token;
    }
    // Counted from 1, past the blanks before the text that is meant.
    std::size_t Position(Iterator at) const
    {
        while (at != end && (*at == ' ' || *at == '\t' || *at == '\r' || *at == '\n'))
            ++at;
        return std::size_t(at - begin) + 1;
    }
};

struct state_tag;

template <class Context>
CState& State(const Context& ctx)
{
    return x3::get<state_tag>(ctx).get();
}

bool EqualsNoCase(std::string_view a, std::string_view b)
{
    return db::ToUpperAscii(a) == db::ToUpperAscii(b);
}

// Keyword actions: the canonical word into the fragment.
template <const char* Word>
struct CEmitWord {
    template <class Context>
    void operator()(const Context& ctx) const
    {
        State(ctx).Emit(Word);
    }
};

constexpr char kAndWord[] = "AND", kOrWord[] = "OR", kNotWord[] = "NOT", kLikeWord[] = "LIKE", kInWord[] = "IN",
               kBetweenWord[] = "BETWEEN", kIsWord[] = "IS", kNullWord[] = "NULL", kCommaWord[] = ",";

const auto onOpen = [](auto& ctx) {
    CState& s = State(ctx);
    s.Emit("(");
    ++s.depth;
};

const auto onClose = [](auto& ctx) {
    CState& s = State(ctx);
    s.Emit(")");
    --s.depth;
};

const auto onChainStart = [](auto& ctx) {
    CState& s = State(ctx);
    s.chains.push_back({s.out.size(), x3::_where(ctx).begin(), s.depth, {}});
};

// The chain's keyword, and where it stands in the fragment.
template <const char* Word>
struct CJoin {
    template <class Context>
    void operator()(const Context& ctx) const
    {
        CState& s = State(ctx);
        const std::size_t at = s.out.size();
        s.Emit(Word);
        s.chains.back().joins.emplace_back(at, s.out.size());
    }
};

// The operands first to last joined by the word, in groups of at most kFlatChain: AND and OR
// are associative, so the groups mean what the flat chain means.
std::string Grouped(const std::vector<std::string>& operands, std::size_t first, std::size_t last, const char* word)
{
    std::size_t size = 1;
    while (size * kFlatChain < last - first)
        size *= kFlatChain;
    std::string text;
    for (std::size_t i = first; i < last; i += size) {
        const std::size_t end = std::min(i + size, last);
        if (!text.empty()) {
            text += ' ';
            text += word;
            text += ' ';
        }
        if (end - i == 1) {
            text += operands[i];
        } else {
            text += '(';
            text += Grouped(operands, i, end, word);
            text += ')';
        }
    }
    return text;
}

// The most parentheses open at once in a fragment (which holds no quoted text).
int Nesting(std::string_view fragment)
{
    int depth = 0, most = 0;
    for (const char c : fragment) {
        if (c == '(')
            most = std::max(most, ++depth);
        else if (c == ')')
            --depth;
    }
    return most;
}

// A long chain, ended, becomes its groups.
template <const char* Word>
struct CChainEnd {
    template <class Context>
    void operator()(const Context& ctx) const
    {
        CState& s = State(ctx);
        const CChain chain = std::move(s.chains.back());
        s.chains.pop_back();
        if (chain.joins.size() < kFlatChain)
            return;
        std::vector<std::string> operands;
        std::size_t from = chain.start;
        const auto operand = [&](std::size_t to) {
            const std::size_t first = s.out[from] == ' ' ? from + 1 : from;
            operands.push_back(s.out.substr(first, to - first));
        };
        for (const auto& [keyword, after] : chain.joins) {
            operand(keyword);
            from = after;
        }
        operand(s.out.size());
        const std::string grouped = Grouped(operands, 0, operands.size(), Word);
        if (chain.depth + Nesting(grouped) > kMaxDepth)
            throw CRefusal{s.Position(chain.at), "more than " + std::to_string(kMaxDepth) +
                                                     " parentheses are open with the groups of the " +
                                                     std::to_string(operands.size()) + " terms from here"};
        s.out.resize(s.out[chain.start] == ' ' ? chain.start + 1 : chain.start);
        s.out += grouped;
    }
};

const auto kWordChar = x3::alnum | x3::char_("_$#");
auto Keyword(const char* word)
{
    return x3::lexeme[x3::no_case[x3::lit(word)] >> !kWordChar];
}

const auto onColumn = [](auto& ctx) {
    CState& s = State(ctx);
    const auto range = x3::_attr(ctx);
    const std::string text(range.begin(), range.end());
    const std::size_t position = s.Position(range.begin());
    std::string name = text;
    if (const std::size_t dot = text.find('.'); dot != std::string::npos) {
        const std::string table = text.substr(0, dot);
        const std::string own = s.table->name.rfind("H_", 0) == 0 ? s.table->name.substr(2) : s.table->name;
        if (!EqualsNoCase(table, own) && !EqualsNoCase(table, "H_" + own))
            throw CRefusal{position, table + " is not the table of this condition, " + own};
        name = text.substr(dot + 1);
    }
    if (++s.comparisons > kMaxTerms)
        throw CRefusal{position, "more than " + std::to_string(kMaxTerms) + " comparisons; a condition holds at most " +
                                     std::to_string(kMaxTerms)};
    for (const db::CColumnDef& column : s.table->columns) {
        if (EqualsNoCase(column.name, name)) {
            s.column = &column;
            s.Emit(column.name);
            return;
        }
    }
    throw CRefusal{position, name + " is no column of " + s.table->name};
};

// The text of a quoted literal's range, its quotes off and each doubled quote single.
std::string Unquoted(const boost::iterator_range<Iterator>& range)
{
    std::string text;
    for (Iterator i = range.begin() + 1; i + 1 < range.end(); ++i) {
        text += *i;
        if (*i == '\'' && i + 1 < range.end() - 1 && *(i + 1) == '\'')
            ++i;
    }
    return text;
}

const char* TypeName(db::ColumnType type)
{
    switch (type) {
    case db::ColumnType::Integer:
        return "whole numbers";
    case db::ColumnType::Real:
        return "numbers";
    case db::ColumnType::Date:
        return "dates, written DATE 'YYYY-MM-DD'";
    case db::ColumnType::Text:
        break;
    }
    return "texts, written in quotes";
}

// The bind variable of the next value, typed by the column.
void EmitValue(CState& s, Iterator at, db::CValue value, const char* type)
{
    if (s.values.size() == kMaxTerms)
        throw CRefusal{s.Position(at), "more than " + std::to_string(kMaxTerms) + " values; a condition holds at most " +
                                           std::to_string(kMaxTerms)};
    s.values.push_back(std::move(value));
    s.Emit(":C" + std::to_string(s.values.size()) + "<" + type + ">");
}

[[noreturn]] void RefuseType(const CState& s, Iterator at)
{
    throw CRefusal{s.Position(at), "column " + s.column->name + " holds " + TypeName(s.column->type)};
}

const auto onText = [](auto& ctx) {
    CState& s = State(ctx);
    if (s.column->type != db::ColumnType::Text)
        RefuseType(s, x3::_attr(ctx).begin());
    EmitValue(s, x3::_attr(ctx).begin(), Unquoted(x3::_attr(ctx)), "varchar_long");
};

const auto onNumber = [](auto& ctx) {
    CState& s = State(ctx);
    const auto range = x3::_attr(ctx);
    const std::string text(range.begin(), range.end());
    const char* first = text.data() + (text[0] == '+' ? 1 : 0);
    const char* last = text.data() + text.size();
    if (s.column->type == db::ColumnType::Integer) {
        std::int64_t value = 0;
        const auto [end, ec] = std::from_chars(first, last, value);
        if (ec != std::errc() || end != last)
            RefuseType(s, range.begin());
        EmitValue(s, range.begin(), value, "long");
    } else if (s.column->type == db::ColumnType::Real) {
        double value = 0;
        const auto [end, ec] = std::from_chars(first, last, value);
        if (ec != std::errc() || end != last)
            throw CRefusal{s.Position(range.begin()), text + " is no number that can be stored"};
        EmitValue(s, range.begin(), value, "double");
    } else {
        RefuseType(s, range.begin());
    }
};

const auto onDate = [](auto& ctx) {
    CState& s = State(ctx);
    const Iterator at = x3::_attr(ctx).begin();
    if (s.column->type != db::ColumnType::Date)
        RefuseType(s, at);
    const std::string text = Unquoted(x3::_attr(ctx));
    std::tm date{};
    int year = 0, month = 0, day = 0;
    const bool shaped = text.size() == 10 && text[4] == '-' && text[7] == '-' &&
                        std::from_chars(text.data(), text.data() + 4, year).ptr == text.data() + 4 &&
                        std::from_chars(text.data() + 5, text.data() + 7, month).ptr == text.data() + 7 &&
                        std::from_chars(text.data() + 8, text.data() + 10, day).ptr == text.data() + 10;
    static constexpr int kDays[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    if (!shaped || year < 1 || month < 1 || month > 12 || day < 1 || day > kDays[month - 1] ||
        (month == 2 && day == 29 && !leap))
        throw CRefusal{s.Position(at), "'" + text + "' is no date YYYY-MM-DD"};
    date.tm_year = year - 1900;
    date.tm_mon = month - 1;
    date.tm_mday = day;
    EmitValue(s, at, date, "timestamp");
};

const auto onLikePattern = [](auto& ctx) {
    CState& s = State(ctx);
    if (s.column->type != db::ColumnType::Text)
        throw CRefusal{s.Position(x3::_attr(ctx).begin()), "LIKE compares texts; column " + s.column->name + " holds " +
                                                                TypeName(s.column->type)};
    EmitValue(s, x3::_attr(ctx).begin(), Unquoted(x3::_attr(ctx)), "varchar_long");
};

const auto onOperator = [](auto& ctx) { State(ctx).Emit(x3::_attr(ctx)); };

struct COperators : x3::symbols<std::string> {
    COperators()
    {
        add("=", "=")("!=", "<>")("<>", "<>")("<", "<")(">", ">")("<=", "<=")(">=", ">=")("=<", "<=")("=>", ">=");
    }
} const kOperators;

// Every part that an expectation asks for is a rule, so that a refusal names it.
using CRange = boost::iterator_range<Iterator>;
x3::rule<class condition_r> const condition = "a condition";
x3::rule<class conjunction_r> const conjunction = "a condition";
x3::rule<class factor_r> const factor = "a condition";
x3::rule<class predicate_r> const predicate = "a comparison";
x3::rule<class column_r> const column = "a column name";
x3::rule<class name_r> const name = "a column name";
x3::rule<class quoted_r, CRange> const quoted = "a text in quotes";
x3::rule<class closing_quote_r> const closingQuote = "a closing quote";
x3::rule<class date_r> const dateText = "a date in quotes, 'YYYY-MM-DD'";
x3::rule<class pattern_r> const pattern = "a text in quotes";
x3::rule<class number_r, CRange> const number = "a number";
x3::rule<class literal_r> const literal = "a value ('text', a number or DATE 'YYYY-MM-DD')";
x3::rule<class values_r> const values = "a list of values";
x3::rule<class comparison_r> const comparison = "a comparison operator, IS, LIKE, IN or BETWEEN";
x3::rule<class open_r> const opening = "'('";
x3::rule<class close_r> const closing = "')'";
x3::rule<class null_r> const null = "NULL";
x3::rule<class between_and_r> const betweenAnd = "AND";
x3::rule<class end_r> const end = "AND, OR or the end of the condition";

const auto name_def = x3::lexeme[(x3::alpha | x3::char_('_')) >> *kWordChar];
const auto column_def = x3::raw[x3::lexeme[name >> -('.' >> name)]][onColumn];
const auto closingQuote_def = x3::lit('\'');
const auto quoted_def = x3::raw[x3::lexeme['\'' > *(x3::lit("''") | ~x3::char_('\'')) > closingQuote]];
const auto dateText_def = quoted[onDate];
const auto pattern_def = quoted[onLikePattern];
const auto number_def = x3::raw[x3::lexeme[-x3::char_("+-") >>
                                            ((+x3::digit >> -('.' >> *x3::digit)) | ('.' >> +x3::digit)) >>
                                            -(x3::no_case['e'] >> -x3::char_("+-") >> +x3::digit) >> !kWordChar]];
const auto literal_def = (Keyword("DATE") > dateText) | quoted[onText] | number[onNumber];
const auto values_def = literal % x3::lit(',')[CEmitWord<kCommaWord>{}];
const auto opening_def = x3::lit('(')[onOpen];
const auto closing_def = x3::lit(')')[onClose];
const auto null_def = Keyword("NULL")[CEmitWord<kNullWord>{}];
const auto betweenAnd_def = Keyword("AND")[CEmitWord<kAndWord>{}];
const auto negatable = (Keyword("LIKE")[CEmitWord<kLikeWord>{}] > pattern) |
                       (Keyword("IN")[CEmitWord<kInWord>{}] > opening > values > closing) |
                       (Keyword("BETWEEN")[CEmitWord<kBetweenWord>{}] > literal > betweenAnd > literal);
const auto comparison_def = (kOperators[onOperator] > literal) |
                            (Keyword("IS")[CEmitWord<kIsWord>{}] > -Keyword("NOT")[CEmitWord<kNotWord>{}] > null) |
                            (-Keyword("NOT")[CEmitWord<kNotWord>{}] >> negatable);
const auto predicate_def = column > comparison;
const auto factor_def = -Keyword("NOT")[CEmitWord<kNotWord>{}] >> ((opening > condition > closing) | predicate);
const auto conjunction_def = x3::eps[onChainStart] >> factor >> *(Keyword("AND")[CJoin<kAndWord>{}] > factor) >>
                             x3::eps[CChainEnd<kAndWord>{}];
const auto condition_def = x3::eps[onChainStart] >> conjunction >> *(Keyword("OR")[CJoin<kOrWord>{}] > conjunction) >>
                           x3::eps[CChainEnd<kOrWord>{}];
const auto end_def = x3::eoi;

BOOST_SPIRIT_DEFINE(condition, conjunction, factor, predicate, column, name, quoted, closingQuote, dateText, pattern,
                    number, literal, values, comparison, opening, closing, null, betweenAnd, end)

// The position (from 1) of the parenthesis that nests past the limit, outside quotes; 0 for none.
// Checked before the parse, which descends once per parenthesis.
std::size_t TooDeep(std::string_view text)
{
    int depth = 0;
    bool quoted = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\'')
            quoted = !quoted;
        else if (!quoted && text[i] == '(' && ++depth > kMaxDepth)
            return i + 1;
        else if (!quoted && text[i] == ')')
            --depth;
    }
    return 0;
}

} // namespace

CSqlCondition::CSqlCondition(const platform::db::CTableDef& table) : m_table(table) {}

bool CSqlCondition::Compile(std::string_view text)
{
    m_fragment.clear();
    m_values.clear();
    m_error.clear();
    if (text.find_first_not_of(" \t\r\n") == std::string_view::npos)
        return true;
    if (const std::size_t at = TooDeep(text)) {
        m_error = "Position " + std::to_string(at) + ": more than " + std::to_string(kMaxDepth) +
                  " parentheses are open";
        return false;
    }
    CState state;
    state.table = &m_table;
    state.begin = text.begin();
    state.end = text.end();
    Iterator first = text.begin();
    const auto parser = x3::with<state_tag>(std::ref(state))[condition > end];
    try {
        if (!x3::phrase_parse(first, text.end(), parser, x3::space))
            throw CRefusal{state.Position(first), "expected a condition"};
    } catch (const x3::expectation_failure<Iterator>& e) {
        const std::size_t position = state.Position(e.where());
        const Iterator where = text.begin() + std::ptrdiff_t(position - 1);
        const std::string found(where, where + std::min<std::ptrdiff_t>(12, text.end() - where));
        m_error = "Position " + std::to_string(position) + ": expected " + e.which() +
                  (where == text.end() ? " at the end" : ", found \"" + found + "\"");
        return false;
    } catch (const CRefusal& r) {
        m_error = "Position " + std::to_string(r.position) + ": " + r.message;
        return false;
    }
    m_fragment = std::move(state.out);
    m_values = std::move(state.values);
    return true;
}

void CSqlCondition::Bind(platform::db::CStatement& statement) const
{
    for (const platform::db::CValue& value : m_values) {
        if (const auto* i = std::get_if<std::int64_t>(&value))
            statement.Bind(*i);
        else if (const auto* d = std::get_if<double>(&value))
            statement.Bind(*d);
        else if (const auto* s = std::get_if<std::string>(&value))
            statement.Bind(*s);
        else if (const auto* t = std::get_if<std::tm>(&value))
            statement.Bind(*t);
        else
            statement.BindNull();
    }
}

} // namespace ruvenza
