// The typed property map: kinds and conversions, per-axis values, text lists, cells and their bounds.
#include "platform/chart/PropertyMap.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace platform::chart;
using ::testing::ElementsAre;

// Each setter answers with a bool, and the table's kind for the number decides it. A refusal is
// therefore checked twice: by the false, and by reading the old value back afterwards.
TEST(PropertyMapTest, KindsFromTheTableAndConversions)
{
    CPropertyMap map;
    EXPECT_TRUE(map.SetInt(prop::CurveCount, 2));
    EXPECT_EQ(map.GetInt(prop::CurveCount), 2);
    // A text into an integer property, an integer into a text: refused, nothing changes.
    EXPECT_FALSE(map.SetText(prop::CurveCount, "x"));
    EXPECT_FALSE(map.SetInt(prop::Title, 1));
    EXPECT_EQ(map.GetInt(prop::CurveCount), 2);
    // Ints and floats into a double array convert; doubles into an int array do not.
    const std::vector<int> ints{1, 2};
    EXPECT_TRUE(map.SetInts(prop::HLinePositions, ints));
    EXPECT_THAT(map.Doubles(prop::HLinePositions), ElementsAre(1.0, 2.0));
    // 0.5 has an exact binary form, so widening it from float to double leaves the equality below
    // exact.
    const std::vector<float> floats{0.5f};
    EXPECT_TRUE(map.SetDoubles(prop::YDataFloat, floats));
    EXPECT_THAT(map.Doubles(prop::YData), ElementsAre(0.5)); // the float form fills the same array
    const std::vector<double> doubles{1.5};
    EXPECT_FALSE(map.SetDoubles(prop::LineTypes, doubles));
    const std::vector<COLORREF> colours{0x0000FF, 0xFFFFFF};
    EXPECT_TRUE(map.SetInts(prop::CurveColours, colours));
    EXPECT_THAT(map.Ints(prop::CurveColours), ElementsAre(0x0000FF, 0xFFFFFF));
    // A number the table does not know keeps the kind of its first value.
    EXPECT_TRUE(map.SetInt(9999, 4));
    EXPECT_FALSE(map.SetText(9999, "x"));
    EXPECT_EQ(map.GetInt(9999), 4);
    // CurveCount, YData and the others set above are missing from this list: it names only numbers
    // outside the table.
    EXPECT_THAT(map.KeptNumbers(), ElementsAre(9999));
}

// The setters report success although the value is not kept for reading: a caller that sets an
// exponent sees no refusal, and later reads give 0 for 3 as well as for -2.
TEST(PropertyMapTest, ExponentsReadZeroWhateverIsSet)
{
    CPropertyMap map;
    EXPECT_TRUE(map.SetInt(prop::YExponent, 3));
    EXPECT_TRUE(map.SetInt(prop::XExponent, -2));
    EXPECT_EQ(map.GetInt(prop::YExponent), 0);
    EXPECT_EQ(map.GetInt(prop::XExponent), 0);
}

// WorkingAxis is state inside the map: it picks the axis that later per-axis calls without an axis
// argument write and read. The order of the calls therefore matters, and switching back to axis 0
// must find its 4 again, not the 1 set for axis 1.
TEST(PropertyMapTest, PerAxisPropertiesFollowTheWorkingAxis)
{
    CPropertyMap map;
    const std::vector<double> top{400.0};
    map.SetInt(prop::WorkingAxis, 0);
    map.SetText(prop::YAxisLabel, "Resultant Intrusion (mm)");
    map.SetInt(prop::PlottingMethod, 4);
    map.SetInt(prop::WorkingAxis, 1);
    map.SetInt(prop::PlottingMethod, 1);
    map.SetDoubles(prop::YMax, top);
    EXPECT_EQ(map.GetInt(prop::PlottingMethod), 1);
    // Axis 1 was given no label. It reads as empty and does not fall back to the label of axis 0.
    EXPECT_EQ(map.GetText(prop::YAxisLabel), "");
    map.SetInt(prop::WorkingAxis, 0);
    EXPECT_EQ(map.GetInt(prop::PlottingMethod), 4);
    EXPECT_EQ(map.GetTextOf(prop::YAxisLabel, 0), "Resultant Intrusion (mm)");
    // The last argument names the axis, so axis 1 is reached while axis 0 is the working one. The
    // middle argument is the answer when there is no value, as the next check shows with -1 for
    // axis 0.
    EXPECT_EQ(map.First(prop::YMax, -1, 1), 400.0);
    EXPECT_EQ(map.First(prop::YMax, -1, 0), -1);
}

// The count, not the number of TABs, fixes the length of the list: "one" counted as 3 is filled up
// with two empty texts, and "a", "b", "c" counted as 2 loses "c".
TEST(PropertyMapTest, TextListsTakeTheirCount)
{
    struct Case {
        const char* name;
        const char* items;
        int count;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"TAB-ended", "Work\tKinetic\tTotal\t", 3, {"Work", "Kinetic", "Total"}},
        {"last without TAB", "left\tright", 2, {"left", "right"}},
        {"fewer than counted", "one\t", 3, {"one", "", ""}},
        {"more than counted", "a\tb\tc\t", 2, {"a", "b"}},
        {"empty", "", 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new map for each case, so that no texts of the case before can pass for this one's.
        CPropertyMap map;
        EXPECT_TRUE(map.SetTextList(prop::CurveLabels, c.items, c.count));
        EXPECT_EQ(map.Texts(prop::CurveLabels), c.expected);
    }
    CPropertyMap map;
    EXPECT_FALSE(map.SetTextList(prop::CurveLabels, "a\t", -1));
}

TEST(PropertyMapTest, ElementsRunsAndEmptying)
{
    CPropertyMap map;
    // Setting index 2 of an empty list makes it three long; the places skipped become empty texts,
    // or zeros in the number arrays below.
    EXPECT_TRUE(map.SetElement(prop::PointLabels, 2, std::string("Brake")));
    EXPECT_THAT(map.Texts(prop::PointLabels), ElementsAre("", "", "Brake"));
    EXPECT_TRUE(map.SetElement(prop::AnnotationX, 1, 2.5));
    EXPECT_TRUE(map.SetElement(prop::AnnotationTypes, 0, 16));
    EXPECT_TRUE(map.SetElement(prop::AnnotationY, 0, 3)); // an int into a double array
    EXPECT_THAT(map.Doubles(prop::AnnotationX), ElementsAre(0.0, 2.5));
    EXPECT_THAT(map.Doubles(prop::AnnotationY), ElementsAre(3.0));
    const std::vector<COLORREF> run{0x0000FF, 0xFFFFFF};
    // The run starts at index 1, so element 0, never set, reads 0.
    EXPECT_TRUE(map.SetRun(prop::CurveColours, 1, run));
    EXPECT_THAT(map.Ints(prop::CurveColours), ElementsAre(0, 0x0000FF, 0xFFFFFF));
    // Indices end at kMaxElements - 1; the limit itself is the first one refused.
    EXPECT_FALSE(map.SetElement(prop::AnnotationX, CPropertyMap::kMaxElements, 1.0));
    EXPECT_TRUE(map.Empty(prop::AnnotationX));
    EXPECT_TRUE(map.Doubles(prop::AnnotationX).empty());
}

TEST(PropertyMapTest, CellsStayInsideTheCounts)
{
    CPropertyMap map;
    double value = -1;
    EXPECT_FALSE(map.SetCell(prop::YDataFloat, 0, 0, 1.0)); // no counts yet
    map.SetInt(prop::CurveCount, 2);
    map.SetInt(prop::PointCount, 3);
    EXPECT_TRUE(map.SetCell(prop::YDataFloat, 1, 2, 0.65));
    // One cell sizes the whole array from the counts: 2 curves of 3 points make 6 values.
    EXPECT_EQ(map.Doubles(prop::YData).size(), 6u);
    EXPECT_TRUE(map.GetCell(prop::YData, 1, 2, value));
    // Equal to the last digit: 0.65 has no exact binary form, so a detour through float would show
    // here, even though the cell was set under the float number.
    EXPECT_EQ(value, 0.65);
    for (const auto& [curve, point] : {std::pair{2, 0}, {0, 3}, {-1, 0}, {0, -1}}) {
        // Gives each pair a number of its own in a failure message: 20, 3, -10 and -1.
        SCOPED_TRACE(curve * 10 + point);
        EXPECT_FALSE(map.SetCell(prop::YData, curve, point, 1.0));
        EXPECT_FALSE(map.GetCell(prop::YData, curve, point, value));
    }
    // A cell the array does not hold (the array was set shorter) is not read.
    const std::vector<double> shortX{1.0};
    // Curve 1, point 0 lies within the counts of 2 and 3, so only the array's length of 1 can
    // refuse the read.
    map.SetDoubles(prop::XData, shortX);
    EXPECT_FALSE(map.GetCell(prop::XData, 1, 0, value));
}

} // namespace
