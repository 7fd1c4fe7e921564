// The test-number grammar: normalisation, tokens with their roles, and the four stages of evaluation.
#include "DB APP/Ruvenza/query/TestRangeParser.h"

#include <algorithm>
#include <charconv>

namespace ruvenza {

namespace {

// Turns the text of a test-number list into an ascending list of numbers without repeats. Parse
// normalises the text so that blanks separate numbers, words and operators, then gives each number
// a role from the token just before it. FromRanges, ToRanges and Bounds, in that order, take the
// numbers they use out of one shared vector and append tests to m_result; what is still Plain
// afterwards is added as typed. Ranges and bounds are resolved by binary search in m_all, which
// must therefore be ascending. The stages append in no overall order and may overlap, so Parse
// sorts last.
void ReplaceAll(std::string& text, const std::string& from, const std::string& to)
{
    // Stepping over the inserted text is what ends the loop for FROM, whose replacement contains
    // FROM again. The searched text must not be empty, as it would be found at every position.
    for (std::size_t at = 0; (at = text.find(from, at)) != std::string::npos; at += to.size())
        text.replace(at, from.size(), to);
}

void UpperCase(std::string& text)
{
    for (char& c : text)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
}

bool IsOperator(char c) { return c == '=' || c == '<' || c == '>'; }

// A token of decimal digits whose value an int holds.
bool NumberOf(const std::string& token, int& value)
{
    // The digits are checked first because from_chars would also accept a leading minus sign.
    if (token.empty() || !std::all_of(token.begin(), token.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return false;
    // A number too large for an int fails here and is then passed over like a word.
    const auto [end, ec] = std::from_chars(token.data(), token.data() + token.size(), value);
    return ec == std::errc() && end == token.data() + token.size();
}

// Looks at one token only. BETWEEN 3 AND 7 is normalised to FROM 3 7, so the 7 is Plain and
// FromRanges has to pair it by position.
CTestRangeParser::RangeRole RoleAfter(const std::string* before)
{
    using R = CTestRangeParser::RangeRole;
    if (!before)
        return R::Plain;
    const std::string& t = *before;
    if (t == "<")
        return R::Below;
    if (t == ">")
        return R::Above;
    if (t == "<=" || t == "=<")
        return R::AtOrBelow;
    if (t == ">=" || t == "=>")
        return R::AtOrAbove;
    if (t == "BETWEEN")
        return R::Between;
    if (t == "FROM")
        return R::From;
    if (t == "TO" || t == "-" || t == "--")
        return R::To;
    return R::Plain;
}

bool IsUpper(CTestRangeParser::RangeRole r)
{
    return r == CTestRangeParser::RangeRole::Below || r == CTestRangeParser::RangeRole::AtOrBelow;
}

bool IsLower(CTestRangeParser::RangeRole r)
{
    return r == CTestRangeParser::RangeRole::Above || r == CTestRangeParser::RangeRole::AtOrAbove;
}

} // namespace

CTestRangeParser::CTestRangeParser(std::vector<int> allTestNumbers) : m_all(std::move(allTestNumbers)) {}

std::string CTestRangeParser::Normalize(std::string text)
{
    std::replace(text.begin(), text.end(), ';', ' ');
    std::replace(text.begin(), text.end(), ',', ' ');
    UpperCase(text);
    // Keywords are replaced wherever their letters stand, with or without blanks around them: 3TO7
    // becomes 3 TO 7.
    ReplaceAll(text, "AND", " ");
    ReplaceAll(text, "BETWEEN", " FROM ");
    ReplaceAll(text, "TO", " -- ");
    // The double dash goes before the single one, so that 3--7 gets one TO and not two.
    ReplaceAll(text, "--", " TO ");
    ReplaceAll(text, "-", " TO ");
    ReplaceAll(text, "FROM", " FROM ");
    // The loop below stops at index 1, so a leading < or > gets its blank here.
    if (!text.empty() && (text[0] == '<' || text[0] == '>'))
        text.insert(1, 1, ' ');
    // From the second-to-last character down to the second one.
    for (std::size_t i = text.size() >= 2 ? text.size() - 2 : 0; i >= 1 && i + 1 < text.size(); --i) {
        if (!IsOperator(text[i]))
            continue;
        // Walking backwards, an insertion moves only characters already visited. The blank after
        // the operator goes in first, since the one before it shifts the operator away from i.
        if (text[i + 1] != ' ')
            text.insert(i + 1, 1, ' ');
        if (text[i - 1] != ' ')
            text.insert(i, 1, ' ');
    }
    std::string single;
    for (const char c : text)
        if (c != ' ' || single.empty() || single.back() != ' ')
            single += c;
    if (!single.empty() && single.back() == ' ')
        single.pop_back();
    // Rejoins the two-character operators that the spacing has split: ">=5" became "> = 5" and
    // ends as ">= 5". The reversed spellings come out in standard form, "=<" as "<=".
    for (std::size_t i = 0; i + 2 < single.size(); ++i) {
        if (single[i + 1] != ' ')
            continue;
        const char a = single[i], b = single[i + 2];
        const char* merged = a == '=' && b == '<' ? "<=" : a == '=' && b == '>' ? ">=" : a == '<' && b == '=' ? "<="
                             : a == '>' && b == '=' ? ">=" : nullptr;
        if (merged)
            single.replace(i, 3, merged);
    }
    UpperCase(single);
    return single;
}

void CTestRangeParser::Parse(std::string& text)
{
    m_result.clear();
    text = Normalize(text);
    const std::size_t first = text.find_first_not_of(" \t\r\n\f\v");
    const std::size_t last = text.find_last_not_of(" \t\r\n\f\v");
    text = first == std::string::npos ? std::string() : text.substr(first, last - first + 1);

    std::vector<std::string> tokens;
    // The bound includes the size, so an empty text still gives one empty token; after the last
    // token from is one past the size.
    for (std::size_t from = 0; from <= text.size();) {
        const std::size_t blank = std::min(text.find(' ', from), text.size());
        tokens.push_back(text.substr(from, blank - from));
        from = blank + 1;
    }
    if (tokens.size() == 1)
        return;
    std::vector<CNumber> numbers;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        int value = 0;
        if (NumberOf(tokens[i], value))
            numbers.push_back({value, RoleAfter(i == 0 ? nullptr : &tokens[i - 1])});
    }
    if (numbers.empty())
        return;
    // Traced for "3-7, 12": the text becomes "3 TO 7 12" with roles Plain, To, Plain. ToRanges
    // removes 3 and 7 as a pair, so only 12 reaches the loop for single numbers.
    FromRanges(numbers);
    ToRanges(numbers);
    Bounds(numbers);
    for (const CNumber& n : numbers)
        if (n.role == RangeRole::Plain)
            m_result.push_back(n.value);
    std::sort(m_result.begin(), m_result.end());
    // unique drops only neighbouring repeats, hence the sort before it.
    m_result.erase(std::unique(m_result.begin(), m_result.end()), m_result.end());
}

// With the list 10, 20, 30 and x = 20, this gives index 1, LastAtOrBelow 1, FirstAbove 2 and
// LastBelow 0.
int CTestRangeParser::FirstAtOrAbove(int x) const
{
    const auto it = std::lower_bound(m_all.begin(), m_all.end(), x);
    return it == m_all.end() ? -1 : static_cast<int>(it - m_all.begin());
}

int CTestRangeParser::LastAtOrBelow(int x) const
{
    // upper_bound points just past the last entry not above x, so the answer is one step back; at
    // the beginning there is none.
    const auto it = std::upper_bound(m_all.begin(), m_all.end(), x);
    return it == m_all.begin() ? -1 : static_cast<int>(it - m_all.begin()) - 1;
}

int CTestRangeParser::FirstAbove(int x) const
{
    const auto it = std::upper_bound(m_all.begin(), m_all.end(), x);
    return it == m_all.end() ? -1 : static_cast<int>(it - m_all.begin());
}

int CTestRangeParser::LastBelow(int x) const
{
    const auto it = std::lower_bound(m_all.begin(), m_all.end(), x);
    return it == m_all.begin() ? -1 : static_cast<int>(it - m_all.begin()) - 1;
}

void CTestRangeParser::AddAvailableRange(int a, int b)
{
    // An a of -1 would be raised to 0 and select from the start, so callers test for -1 first.
    // With a above b nothing is added.
    for (int i = std::max(a, 0); i <= b && i < static_cast<int>(m_all.size()); ++i)
        m_result.push_back(m_all[static_cast<std::size_t>(i)]);
}

void CTestRangeParser::AddRangeOf(int low, int high)
{
    // Ends may come in either order: 7 TO 3 selects the same as 3 TO 7.
    if (low > high)
        std::swap(low, high);
    const int a = FirstAtOrAbove(low);
    const int b = LastAtOrBelow(high);
    if (a != -1 && b != -1)
        AddAvailableRange(a, b);
}

void CTestRangeParser::FromRanges(std::vector<CNumber>& numbers)
{
    if (numbers.size() < 2)
        return;
    for (;;) {
        const auto from = std::find_if(numbers.begin(), numbers.end(), [](const CNumber& n) {
            return n.role == RangeRole::From || n.role == RangeRole::Between;
        });
        if (from == numbers.end())
            return;
        const std::size_t at = static_cast<std::size_t>(from - numbers.begin());
        const int low = numbers[at].value;
        int high = m_all.empty() ? low : m_all.back();
        if (at + 1 < numbers.size()) {
            // The next number is the upper end whatever its role, which covers both FROM 3 TO 7
            // and FROM 3 7. It is erased before the one at index at, so that index stays valid.
            high = numbers[at + 1].value;
            numbers.erase(numbers.begin() + static_cast<std::ptrdiff_t>(at) + 1);
        }
        numbers.erase(numbers.begin() + static_cast<std::ptrdiff_t>(at));
        AddRangeOf(low, high);
    }
}

void CTestRangeParser::ToRanges(std::vector<CNumber>& numbers)
{
    for (;;) {
        const auto to = std::find_if(numbers.begin(), numbers.end(), [](const CNumber& n) { return n.role == RangeRole::To; });
        if (to == numbers.end())
            return;
        const std::size_t at = static_cast<std::size_t>(to - numbers.begin());
        const int high = numbers[at].value;
        // With no number before it the range starts at 0, so TO 7 means 0 to 7.
        const int low = at == 0 ? 0 : numbers[at - 1].value;
        numbers.erase(numbers.begin() + static_cast<std::ptrdiff_t>(at));
        if (at > 0)
            numbers.erase(numbers.begin() + static_cast<std::ptrdiff_t>(at) - 1);
        AddRangeOf(low, high);
    }
}

void CTestRangeParser::Bounds(std::vector<CNumber>& numbers)
{
    std::vector<CNumber> upper, lower, rest;
    for (const CNumber& n : numbers)
        (IsUpper(n.role) ? upper : IsLower(n.role) ? lower : rest).push_back(n);
    // Bounds leave the caller's vector here, whether or not they select a test.
    numbers = rest;
    const auto byValue = [](const CNumber& a, const CNumber& b) { return a.value < b.value; };
    std::stable_sort(upper.begin(), upper.end(), byValue);
    std::stable_sort(lower.begin(), lower.end(), byValue);

    std::vector<CNumber> merged = upper;
    if (merged.empty()) {
        merged = lower;
    } else {
        // Places each lower bound by value among the upper ones. On a tie with the smallest it
        // goes in front, so >= 5 <= 5 still forms the range 5 to 5.
        for (const CNumber& l : lower) {
            if (l.value <= merged.front().value) {
                merged.insert(merged.begin(), l);
            } else if (l.value >= merged.back().value) {
                merged.push_back(l);
            } else {
                for (std::size_t i = 0; i + 1 < merged.size(); ++i) {
                    if (merged[i].value <= l.value && merged[i + 1].value >= l.value) {
                        merged.insert(merged.begin() + static_cast<std::ptrdiff_t>(i) + 1, l);
                        break;
                    }
                }
            }
        }
    }
    if (merged.empty())
        return;

    // The ends: a lower bound after an upper one, the last upper bound of each run.
    std::vector<CNumber> taken;
    // Each run of like bounds shrinks to its widest one, so taken alternates between lower and
    // upper: > 2 > 5 < 7 leaves > 2 and < 7.
    for (std::size_t i = 0; i < merged.size();) {
        if (IsUpper(merged[i].role)) {
            while (i + 1 < merged.size() && IsUpper(merged[i + 1].role))
                ++i;
            taken.push_back(merged[i++]);
        } else {
            taken.push_back(merged[i++]);
            while (i < merged.size() && IsLower(merged[i].role))
                ++i;
        }
    }
    std::size_t i = 0;
    // A leading upper bound has no partner and opens at 0; the pairs then start at index 1.
    if (IsUpper(taken.front().role)) {
        const CNumber& u = taken.front();
        const int lo = FirstAtOrAbove(0);
        const int hi = u.role == RangeRole::Below ? LastBelow(u.value) : LastAtOrBelow(u.value);
        if (lo != -1 && hi != -1)
            AddAvailableRange(lo, hi);
        i = 1;
    }
    // Pairs a lower bound with the upper one after it. For > 5 < 8 on the list 3, 5, 8, lo is 2
    // and hi is 1, so nothing is added.
    for (; i < taken.size(); i += 2) {
        const CNumber& l = taken[i];
        const int lo = l.role == RangeRole::Above ? FirstAbove(l.value) : FirstAtOrAbove(l.value);
        int hi = -1;
        if (i + 1 < taken.size()) {
            const CNumber& u = taken[i + 1];
            hi = u.role == RangeRole::Below ? LastBelow(u.value) : LastAtOrBelow(u.value);
        } else if (!m_all.empty()) {
            // A last lower bound without a partner runs to the end of the list.
            hi = LastAtOrBelow(m_all.back());
        }
        if (lo != -1 && hi != -1)
            AddAvailableRange(lo, hi);
    }
}

} // namespace ruvenza
