// The test-number grammar on the tables of its rules: ranges, bounds, plain numbers, texts that are no list.
#include "DB APP/Ruvenza/query/TestRangeParser.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <numeric>

namespace {

using ruvenza::CTestRangeParser;

std::vector<int> Span(int from, int to)
{
    std::vector<int> v(std::size_t(to - from + 1));
    std::iota(v.begin(), v.end(), from);
    return v;
}

std::vector<int> Join(std::initializer_list<std::vector<int>> parts)
{
    std::vector<int> all;
    for (const auto& p : parts)
        all.insert(all.end(), p.begin(), p.end());
    return all;
}

std::vector<int> Parse(const std::vector<int>& all, std::string text)
{
    CTestRangeParser parser(all);
    parser.Parse(text);
    return parser.GetResult();
}

TEST(TestRangeParser, SelectsAmongTheTestsOneToThirty)
{
    const std::vector<int> all = Span(1, 30);
    const struct {
        const char* text;
        std::vector<int> result;
    } cases[] = {
        {"10to8", {8, 9, 10}},
        {"11,15>16<=20between22,25, 3, 7, 6, from10to20", Join({{3, 6, 7}, Span(10, 20), Span(22, 25)})},
        {"<5 >28", Join({Span(1, 4), {29, 30}})},
        {">10 >20 <30", Span(11, 29)},
        {"<=20 >=20", {20}},
        {"TO 5", Span(1, 5)},
        {"-5", Span(1, 5)},
        {"5 FROM 10", Join({{5}, Span(10, 30)})},
        {"FROM 10", {}},
        {"3 FROM 40", {3, 30}},
        {"99 100", {99, 100}},
        {"BETWEEN 10 AND 20", Span(10, 20)},
        {"between 10 and 20", Span(10, 20)},
        {"1;2,3", {1, 2, 3}},
        {"=5", {}},
        {"5A", {}},
        {"5", {}},
        {"", {}},
        {"12345678901 7", {7}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Parse(all, c.text), c.result);
    }
}

TEST(TestRangeParser, RangesAndBoundsSelectOnlyTestsThatExist)
{
    const std::vector<int> all{10, 20, 30};
    const struct {
        const char* text;
        std::vector<int> result;
    } cases[] = {
        {"1-5", {}}, {"FROM 40 TO 50", {}}, {"<10", {}}, {"<31", {10, 20, 30}}, {"<=29", {10, 20}},
        {"15 TO 25 7", {7, 20}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Parse(all, c.text), c.result);
    }
    EXPECT_EQ(Parse({}, "1 TO 5 <10 7 8"), (std::vector<int>{7, 8})) << "without tests only plain numbers are taken";
}

TEST(TestRangeParser, TheCallersTextIsLeftNormalised)
{
    const struct {
        const char* text;
        const char* normalised;
    } cases[] = {
        {"10to8", "10 TO 8"},
        {"  between 1 and 5;7 ", "FROM 1 5 7"},
        {"1--5", "1 TO 5"},
        {"<5 =>7 >=9", "< 5 >= 7 >= 9"},
        {"x<=3", "X <= 3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        std::string text = c.text;
        CTestRangeParser(Span(1, 10)).Parse(text);
        EXPECT_EQ(text, c.normalised);
    }
}

TEST(TestRangeParser, SearchesOfTheTestNumbers)
{
    const CTestRangeParser parser({10, 20, 30});
    EXPECT_EQ(parser.FirstAtOrAbove(5), 0);
    EXPECT_EQ(parser.FirstAtOrAbove(20), 1);
    EXPECT_EQ(parser.FirstAtOrAbove(31), -1);
    EXPECT_EQ(parser.LastAtOrBelow(35), 2);
    EXPECT_EQ(parser.LastAtOrBelow(20), 1);
    EXPECT_EQ(parser.LastAtOrBelow(9), -1);
    EXPECT_EQ(parser.FirstAbove(20), 2);
    EXPECT_EQ(parser.FirstAbove(30), -1);
    EXPECT_EQ(parser.LastBelow(20), 0);
    EXPECT_EQ(parser.LastBelow(10), -1);
    const CTestRangeParser none({});
    EXPECT_EQ(none.FirstAtOrAbove(1), -1);
    EXPECT_EQ(none.LastBelow(1), -1);
}

} // namespace
