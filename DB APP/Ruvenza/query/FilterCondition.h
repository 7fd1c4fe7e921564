// The INST condition language of the web entry: field comparisons joined by AND and OR, grouped and negated.
#pragma once

#include <string>
#include <vector>

namespace ruvenza {

// One condition, evaluated against one channel record at a time. Errors are
// messages appended to the list, which grows over all records of a listing;
// nothing throws but for memory.
class CFilterCondition {
public:
    static constexpr char kAnd = '&';
    static constexpr char kOr = '|';
    static constexpr std::size_t kSlots = 12;

    // The database letter ('b', 'c' or 'v') and the condition, trimmed and
    // upper-cased by the caller; the text is normalised at once.
    CFilterCondition(char database, const std::string& condition);

    // The fields of the next channel record (slot 2 CURNO, 3 VEHNO, 4 SENLOC,
    // 5 SENATT, 6 AXIS, 7 YUNITS, 8 DASTAT, 9 CHSTAT, 10 SENTYP).
    void SetValues(const std::vector<std::string>& values);
    // 1 true, 0 false, -1 the condition cannot be evaluated.
    int Evaluate();

    const std::string& GetCondition() const { return m_condition; }
    const std::vector<std::string>& GetMessages() const { return m_messages; }

    // The text cut at every separator; see the language's rules for empty pieces.
    static std::vector<std::string> Split(const std::string& text, const std::string& separators, bool dropTrailingEmpty);
    // The slot of the field name in this database, or -1 (with its message).
    int FieldSlot(const std::string& name);

    // AND and OR as whole words outside quotes become the signs, and quotes
    // blanks (but the apostrophe of G'S).
    static std::string Normalize(const std::string& condition);

private:
    int ReduceGroup(std::string& text, std::size_t resume, std::vector<std::size_t>& stack);
    int EvaluateSegment(const std::string& segment);
    int EvaluateFlat(const std::string& segment);
    int EvaluateTerm(const std::string& term);
    int EvaluateCurnoTerm(const std::string& term);
    void Add(const std::string& message, bool unlessLast = false);

    std::string m_condition;
    char m_database;
    std::vector<std::string> m_values = std::vector<std::string>(kSlots);
    std::vector<std::string> m_messages;
    // Set by a segment that mixes AND and OR outside parentheses.
    bool m_unclear{false};
    // ReduceGroup's answer when it evaluated the rest of the text as one segment,
    // whose value is then m_wholeResult.
    static constexpr int kWhole = 2;
    int m_wholeResult{0};
};

} // namespace ruvenza
