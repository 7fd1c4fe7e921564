// The INST condition language: normalisation, groups reduced from the innermost out, flat segments and terms.
#include "DB APP/Ruvenza/query/FilterCondition.h"

#include <algorithm>
#include <charconv>

namespace ruvenza {

namespace {

// Decides whether one channel record satisfies a condition such as (VEHNO=1 OR VEHNO=2) AND
// AXIS=ACC. The constructor normalises the text once; after that the caller alternates SetValues
// and Evaluate for each record, and messages pile up in the shared list. Evaluate works on a copy
// of the text, in which ReduceGroup replaces each parenthesised group, innermost first, by the
// letter T or F until a flat segment or a single letter remains. Segments are cut into terms at
// the signs, and each evaluated term compares one field of the record with a constant.
std::string Trim(const std::string& text)
{
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

bool IsWordCharacter(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
}

// The apostrophe of the unit G'S, which is no quote.
bool IsUnitApostrophe(const std::string& text, std::size_t at)
{
    return at > 0 && at + 1 < text.size() && text[at - 1] == 'G' && text[at + 1] == 'S';
}

// The value of the leading decimal digits; 0 without digits or past int's range.
int LeadingNumber(const std::string& text)
{
    std::size_t digits = 0;
    while (digits < text.size() && text[digits] >= '0' && text[digits] <= '9')
        ++digits;
    int value = 0;
    if (digits == 0 || std::from_chars(text.data(), text.data() + digits, value).ec != std::errc())
        return 0;
    return value;
}

struct CField {
    const char* name;
    int slot;
    // Letters of the databases that have the field: VEHNO with "cv" is an unknown name in database
    // b.
    const char* databases;
};

constexpr CField kFields[] = {
    {"CURNO", 2, "bcv"}, {"VEHNO", 3, "cv"},  {"SENLOC", 4, "v"},  {"SENATT", 5, "bcv"}, {"AXIS", 6, "bcv"},
    {"YUNITS", 7, "bcv"}, {"DASTAT", 8, "bcv"}, {"CHSTAT", 9, "cv"}, {"SENTYP", 10, "bcv"},
};

} // namespace

// The letter is lowered because kFields lists its databases in lower case and FieldSlot compares
// exactly.
CFilterCondition::CFilterCondition(char database, const std::string& condition)
    : m_condition(Normalize(condition)), m_database(database >= 'A' && database <= 'Z' ? char(database - 'A' + 'a') : database)
{
}

std::string CFilterCondition::Normalize(const std::string& condition)
{
    std::string out;
    bool quoted = false;
    for (std::size_t i = 0; i < condition.size(); ++i) {
        const char c = condition[i];
        if (c == '\'') {
            if (IsUnitApostrophe(condition, i)) {
                out += c;
            } else {
                quoted = !quoted;
                out += ' ';
            }
            continue;
        }
        // Looks back at the input, not at out, whose positions shift once a word has shrunk to a
        // sign. With the check behind the word, this keeps BAND and ORDER whole.
        const bool wordStart = !quoted && (i == 0 || !IsWordCharacter(condition[i - 1]));
        const auto keyword = [&](const char* word, std::size_t length) {
            return wordStart && condition.compare(i, length, word) == 0 &&
                   (i + length == condition.size() || !IsWordCharacter(condition[i + length]));
        };
        if (keyword("AND", 3)) {
            out += kAnd;
            // Skips the rest of the word; the loop's own increment takes the last step.
            i += 2;
        } else if (keyword("OR", 2)) {
            out += kOr;
            i += 1;
        } else {
            out += c;
        }
    }
    return out;
}

void CFilterCondition::SetValues(const std::vector<std::string>& values)
{
    m_values = values;
    // Pads a short record with empty fields, so that each slot in kFields is a valid index.
    m_values.resize(kSlots);
}

void CFilterCondition::Add(const std::string& message, bool unlessLast)
{
    // Compares with the last message only, so an unknown field met in record after record is
    // reported once as long as no other message comes between.
    if (unlessLast && !m_messages.empty() && m_messages.back() == message)
        return;
    m_messages.push_back(message);
}

// The result is never empty, so callers may read piece 0 unchecked. Only the text as a whole is
// trimmed, not its pieces. Dropping affects just the last piece: "A&" gives "A", while "&A" gives
// an empty piece and "A".
std::vector<std::string> CFilterCondition::Split(const std::string& text, const std::string& separators,
                                                 bool dropTrailingEmpty)
{
    const std::string trimmed = Trim(text);
    if (trimmed.find_first_of(separators) == std::string::npos)
        return {trimmed};
    std::vector<std::string> pieces;
    std::size_t from = 0;
    for (std::size_t cut; (cut = trimmed.find_first_of(separators, from)) != std::string::npos; from = cut + 1)
        pieces.push_back(trimmed.substr(from, cut - from));
    if (from < trimmed.size() || !dropTrailingEmpty)
        pieces.push_back(trimmed.substr(from));
    return pieces;
}

int CFilterCondition::FieldSlot(const std::string& name)
{
    const std::string field = Trim(name);
    for (const CField& f : kFields)
        if (field == f.name && std::string_view(f.databases).find(m_database) != std::string_view::npos)
            return f.slot;
    Add("Error: Field-name/operator incorrect: " + field, true);
    return -1;
}

int CFilterCondition::Evaluate()
{
    if (m_condition.empty()) {
        Add("Condition is empty.");
        return -1;
    }
    // The object is reused for each record, so the flag of the previous one must not linger.
    m_unclear = false;
    std::string text = m_condition;
    const std::size_t close = text.find(')');
    std::vector<std::size_t> stack;
    // Collects the '(' before the first ')'; the top of the stack is the partner of that ')'.
    for (std::size_t i = 0; i < std::min(close, text.size()); ++i)
        if (text[i] == '(')
            stack.push_back(i);
    if (stack.empty()) {
        if (close != std::string::npos) {
            Add("Error: Quote unbalance: " + text, true);
            return -1;
        }
        return EvaluateSegment(text);
    }
    if (close == std::string::npos) {
        Add("Error: Quote unbalance: " + text);
        return -1;
    }
    const int result = ReduceGroup(text, close, stack);
    // Must come before any use of result: when a later group mixes the signs, ReduceGroup returns
    // the value of the group before it, which looks like a valid answer.
    if (m_unclear) {
        Add("Error: Condition unclear: " + m_condition);
        return -1;
    }
    if (result == kWhole)
        return m_wholeResult;
    // The whole condition was one group, perhaps negated: !(AXIS=ACC) for an ECL record goes to
    // !F, then T, and result is already 1.
    if (text.size() == 1)
        return result;
    return EvaluateSegment(text);
}

// With vehicle 1 and axis ECL, (VEHNO=1)&!(AXIS=ACC) becomes T&!(AXIS=ACC), then T&T, which has no
// parentheses left and is evaluated as one segment. Positions still on the stack stay valid, since
// each replacement happens to their right.
int CFilterCondition::ReduceGroup(std::string& text, std::size_t resume, std::vector<std::size_t>& stack)
{
    int result = -1;
    while (text.size() > 1) {
        const std::size_t close = text.find(')', resume);
        // Without a further ')' an open group is unbalanced; an '(' is only pushed on the way
        // to a ')', so with none open the rest of the text is one segment.
        if (close == std::string::npos && !stack.empty()) {
            Add("Error: Quote unbalance: " + text);
            return result;
        }
        for (std::size_t i = resume; close != std::string::npos && i < close; ++i)
            if (text[i] == '(' && (stack.empty() || stack.back() < i))
                stack.push_back(i);
        if (stack.empty()) {
            m_wholeResult = EvaluateSegment(text);
            return kWhole;
        }
        std::size_t open = stack.back();
        const int group = EvaluateFlat(text.substr(open + 1, close - open - 1));
        if (group == -1)
            return result;
        text.replace(open, close - open + 1, 1, group == 1 ? 'T' : 'F');
        result = group;
        // Only a '!' directly before the parenthesis negates; it is swallowed together with the
        // group's letter.
        if (open > 0 && text[open - 1] == '!') {
            text.replace(open - 1, 2, 1, group == 1 ? 'F' : 'T');
            result = 1 - group;
            --open;
        }
        stack.pop_back();
        // Scanning resumes just behind the innermost group still open, or from the start when none
        // is.
        resume = stack.empty() ? 0 : stack.back() + 1;
    }
    return result;
}

// For text outside parentheses. ReduceGroup calls EvaluateFlat directly for its groups, and
// Evaluate reports those that are unclear.
int CFilterCondition::EvaluateSegment(const std::string& segment)
{
    const int result = EvaluateFlat(segment);
    if (result == -1)
        Add("Error: Condition unclear: " + m_condition);
    return result;
}

int CFilterCondition::EvaluateFlat(const std::string& segment)
{
    std::string signs;
    for (const char c : segment)
        if (c == kAnd || c == kOr)
            signs += c;
    const std::vector<std::string> terms = Split(segment, std::string{kAnd, kOr}, true);
    // Catches a sign at the end: "AXIS=ACC&" has one sign but also just one term, as the empty
    // last piece is dropped.
    if (terms.size() != signs.size() + 1) {
        Add("Error: Operands unbalance: " + segment);
        return -1;
    }
    // OR groups stand in parentheses; a segment that mixes both signs says nothing clear.
    if (signs.find(kAnd) != std::string::npos && signs.find(kOr) != std::string::npos) {
        m_unclear = true;
        return -1;
    }
    int value = EvaluateTerm(terms[0]);
    for (std::size_t k = 1; k < terms.size(); ++k) {
        // A 0 settles an AND chain and a 1 an OR chain. Terms skipped this way are not looked at,
        // so their errors give no message for this record.
        if (signs[k - 1] == kAnd ? value == 0 : value == 1)
            continue;
        value = EvaluateTerm(terms[k]);
    }
    return value;
}

// A term that cannot be read counts as 0 and leaves a message, so its segment still gets a value
// instead of -1. T and F are the letters left by reduced groups.
int CFilterCondition::EvaluateTerm(const std::string& term)
{
    const std::string t = Trim(term);
    if (t == "T")
        return 1;
    if (t == "F")
        return 0;
    if (t.find("CURNO") != std::string::npos)
        return EvaluateCurnoTerm(t);
    const std::vector<std::string> parts = Split(t, "=", true);
    // "SENLOC=" also ends here, because the empty piece behind the sign is dropped.
    if (parts.size() != 2) {
        Add("Error: Operand is absent or wrong: " + t);
        return 0;
    }
    const bool notEqual = t.find("!=") != std::string::npos;
    // "SENLOC!=X" is cut at '=' into "SENLOC!" and "X"; the '!' has to go before the name is
    // looked up.
    const std::string field = notEqual ? parts[0].substr(0, parts[0].size() - 1) : parts[0];
    const int slot = FieldSlot(field);
    if (slot < 0)
        return 0;
    const bool same = Trim(m_values[static_cast<std::size_t>(slot)]) == Trim(parts[1]);
    return same != notEqual ? 1 : 0;
}

int CFilterCondition::EvaluateCurnoTerm(const std::string& term)
{
    const std::string t = Trim(term);
    // Cuts at either character, so "CURNO>=5" gives "CURNO" and "=5", whose '=' is removed below.
    // "CURNO=5" has neither and is cut at '=' instead.
    std::vector<std::string> parts = Split(t, "<>", true);
    if (parts.size() != 2)
        parts = Split(t, "=", true);
    if (parts.size() != 2) {
        Add("Error: Operand is absent or wrong: " + t);
        return 0;
    }
    std::string right = parts[1];
    if (const std::size_t blank = right.rfind(' '); blank != std::string::npos)
        right = right.substr(blank + 1);
    if (right.empty() || right[0] < '0' || right[0] > '9') {
        if (right.empty() || right[0] != '=') {
            Add("Error: Operator wrong: " + t);
            return 0;
        }
        right.erase(0, 1);
    }
    const int number = LeadingNumber(right);
    // A 0 stands for an unreadable number here, so curve number 0 in a condition is refused as
    // well.
    if (number == 0) {
        Add("Error: Curno wrong: " + t);
        return 0;
    }
    // A record with a blank curve number counts as 0 and so satisfies CURNO<5.
    const int curve = LeadingNumber(Trim(m_values[2]));
    const bool eq = t.find('=') != std::string::npos;
    const bool lt = t.find('<') != std::string::npos;
    const bool gt = t.find('>') != std::string::npos;
    bool holds;
    // The order matters: "<=", ">=" and "!=" all contain '=', so they must be tested before plain
    // equality.
    if (eq && lt)
        holds = curve <= number;
    else if (eq && gt)
        holds = curve >= number;
    else if (t.find("!=") != std::string::npos)
        holds = curve != number;
    else if (eq)
        holds = curve == number;
    else if (lt)
        holds = curve < number;
    else
        holds = curve > number;
    return holds ? 1 : 0;
}

} // namespace ruvenza
