// The grammar of the test-number box: numbers, ranges and bounds turned into a test list.
#pragma once

#include <string>
#include <vector>

namespace ruvenza {

// Ranges and bounds select among the test numbers that exist (the list given at
// construction, ascending); single numbers are taken as typed. Nothing throws
// but for memory; a text that is no list selects nothing.
class CTestRangeParser {
public:
    // The role a number takes from the token before it.
    enum class RangeRole { Plain, Below, Above, AtOrBelow, AtOrAbove, Between, From, To };

    explicit CTestRangeParser(std::vector<int> allTestNumbers);

    // Normalises the text in place (upper case, single blanks, TO and FROM
    // spelled out, trimmed) and fills the result: ascending, each number once.
    void Parse(std::string& text);
    const std::vector<int>& GetResult() const { return m_result; }

    // The text as Parse normalises it, before trimming.
    static std::string Normalize(std::string text);

    // Indexes into the list of all test numbers; -1 where none qualifies.
    int FirstAtOrAbove(int x) const;
    int LastAtOrBelow(int x) const;
    int FirstAbove(int x) const;
    int LastBelow(int x) const;
    // Appends the test numbers of indexes a to b.
    void AddAvailableRange(int a, int b);

private:
    struct CNumber {
        int value;
        RangeRole role;
    };

    void FromRanges(std::vector<CNumber>& numbers);
    void ToRanges(std::vector<CNumber>& numbers);
    void Bounds(std::vector<CNumber>& numbers);
    void AddRangeOf(int low, int high);

    std::vector<int> m_result;
    std::vector<int> m_all;
};

} // namespace ruvenza
