// The keyword file of a toe-pan plot, line by line.
#include "DB APP/Prastovel/model/DynaKeywordFile.h"
#include "DB APP/Prastovel/model/Plot.h"
#include "DB APP/Prastovel/model/tests/Fixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

namespace {

using prastovel::IntrusionList;
using prastovel::test::Row;

// Points 1, 2, 5 and 6 of vehicle 1's driver side make one element; the other
// rows must not reach the file, but for point 21, which is no grid point.
IntrusionList FourPoints()
{
    // The marker cases pick rows by their index here, so the order matters: 0, 2, 4 and 5 are the
    // corners and 6 is point 21. Row 1 has the wrong side and row 3 the wrong vehicle. Row 7
    // repeats point 2 and must lose to row 2, which comes first.
    return {
        Row(1, 1, "D", {1234.567, -350.25, 400}, {1224.567, -350.25, 400}),
        Row(1, 1, "P", {1111, 350, 400}, {1101, 350, 400}),
        Row(1, 2, "D", {1230, -300, 0.00001}, {1220, -300, 0.00001}),
        Row(2, 5, "D", {999, 999, 999}, {989, 999, 999}),
        Row(1, 5, "D", {1300.5, -350, 412}, {1290.5, -350, 412}),
        Row(1, 6, "D", {1301, -300, 410.125}, {1291, -300, 410.125}),
        Row(1, 21, "D", {900, -120.5, 650}, {890, -120.5, 650}),
        Row(1, 2, "D", {1, 1, 1}, {2, 2, 2}),
    };
}

// Splits at CR LF pairs. A lone LF stays inside its line, so it shows up as a difference when the
// lines are compared.
std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find("\r\n", start);
        EXPECT_NE(end, std::string::npos) << "a line without CR LF";
        // Leaving the loop is needed here: npos + 2 wraps round to 1, and the search would start
        // again without end.
        if (end == std::string::npos)
            break;
        lines.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

// The plot is set up for vehicle 1, while vehno goes to WriteDyna alone, so a test can ask for a
// number other than the plot's. The result of Build is not checked, because a marked corner can
// leave no triangle and the file must still be written.
template <class Plot>
std::string Written(const IntrusionList& rows, int vehno)
{
    Plot plot;
    plot.SetVehicleNumber(1);
    plot.SetSide("D");
    // A test number other than 0 makes BuildTitles put year, make and model in the title, which
    // the expected third line contains.
    plot.SetTest(prastovel::test::Test(4321, rows));
    plot.Build();
    std::ostringstream out;
    EXPECT_TRUE(plot.WriteDyna(out, vehno));
    return out.str();
}

// 2 + 73 + 5 characters, so the word ends in column 80.
const std::string kTitleLine = "$#" + std::string(73, ' ') + "TITLE";

// The cards that follow the elements, the same in the before and the after file. They are compared
// character by character, so the right-aligned fields of ten columns matter as much as the
// numbers.
const std::vector<std::string> kCards{
    "*MAT_ELASTIC_TITLE",
    kTitleLine,
    "MATL1_PreTest",
    "$#     MID        RO         E        PR        DA        DB",
    "         1   2.5E-09    76000.       0.3        0.        0.",
    "*PART",
    "PreTest",
    "$#     PID     SECID       MID     EOSID      HGID      GRAV    ADPOPT      TMID",
    "         1         1         1         0         0         0         0         0",
    "*SECTION_SHELL_TITLE",
    kTitleLine,
    "SectPreTest",
    "$#   SECID    ELFORM      SHRF       NIP     PROPT   QR/IRID     ICOMP",
    "         1         2        1.        3.        0.        0.         0",
    "$#      T1        T2        T3        T4               MAREA",
    "      1.28      1.28      1.28      1.28                  0.",
};

// Pins the whole file, order included. Coordinates come out with six significant digits, so
// 1234.567 reads 1234.57 and 0.00001 reads 1e-05. Point 21 is a node although no element uses it.
// Of the twelve grid elements just the first has all its corners here, and its line holds the
// element number, the part number 1 and the corners 1, 5, 6, 2.
TEST(DynaKeywordFileTest, BeforeFileOfFourPoints)
{
    std::vector<std::string> expected{
        "*KEYWORD",
        "*TITLE",
        "Toepan Measurements: 2005 FORD TAURUS",
        "*NODE",
        "1\t1234.57\t-350.25\t400",
        "2\t1230\t-300\t1e-05",
        "5\t1300.5\t-350\t412",
        "6\t1301\t-300\t410.125",
        "21\t900\t-120.5\t650",
        "*ELEMENT_SHELL",
        "\t1\t1\t1\t5\t6\t2",
    };
    expected.insert(expected.end(), kCards.begin(), kCards.end());
    EXPECT_EQ(Lines(Written<prastovel::CPlotPolygonBefore>(FourPoints(), 1)), expected);
}

TEST(DynaKeywordFileTest, BeforeAndAfterDifferInTheNodeLinesOnly)
{
    const auto before = Lines(Written<prastovel::CPlotPolygonBefore>(FourPoints(), 1));
    const auto after = Lines(Written<prastovel::CPlotPolygonAfter>(FourPoints(), 1));
    // An assertion that stops the test, since the loop indexes both lists by the length of the
    // first.
    ASSERT_EQ(before.size(), after.size());
    for (std::size_t i = 0; i < before.size(); ++i) {
        // Indexes 0 to 3 are the keyword, title and node header lines, so the five nodes are at 4
        // to 8. Each of them moved by 10 in X, so each node line has to differ.
        if (i >= 4 && i <= 8)
            EXPECT_NE(before[i], after[i]) << i;
        else
            EXPECT_EQ(before[i], after[i]) << i;
    }
    EXPECT_EQ(after[4], "1\t1224.57\t-350.25\t400");
}

// A point whose first row has a marker (2147483647, -1, not a finite number, 0 as a NULL column reads) in a
// coordinate of the file's surface is no node, and the elements that have it as a corner are not written: the mesh
// has no node thousands of kilometres away. The other surface's file keeps it.
TEST(DynaKeywordFileTest, AMarkedPointIsNoNodeAndItsElementsAreLeftOut)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    using Set = void (yq::veh::CIntrusion::*)(double);
    const std::string element = "\t1\t1\t1\t5\t6\t2";
    // Each case puts one marker into one coordinate of one row through a pointer to the setter,
    // and lists what both files should then contain. The file of the surface that holds the marker
    // loses that node, and the element too if the point is a corner; the other file stays
    // complete.
    const struct {
        const char* name;
        std::size_t row; // in FourPoints
        Set set;
        double marker;
        std::vector<std::string> before, after; // the node and element lines
    } cases[] = {
        {"a corner's Y before the test the largest int", 4, &yq::veh::CIntrusion::SetBIY, 2147483647.0,
         {"1\t1234.57\t-350.25\t400", "2\t1230\t-300\t1e-05", "6\t1301\t-300\t410.125", "21\t900\t-120.5\t650"},
         {"1\t1224.57\t-350.25\t400", "2\t1220\t-300\t1e-05", "5\t1290.5\t-350\t412", "6\t1291\t-300\t410.125",
          "21\t890\t-120.5\t650", element}},
        {"a corner's X after the test -1", 5, &yq::veh::CIntrusion::SetAIX, -1,
         {"1\t1234.57\t-350.25\t400", "2\t1230\t-300\t1e-05", "5\t1300.5\t-350\t412", "6\t1301\t-300\t410.125",
          "21\t900\t-120.5\t650", element},
         {"1\t1224.57\t-350.25\t400", "2\t1220\t-300\t1e-05", "5\t1290.5\t-350\t412", "21\t890\t-120.5\t650"}},
        {"the first row of a corner not a number before the test; its second row is no node either", 2,
         &yq::veh::CIntrusion::SetBIZ, nan,
         {"1\t1234.57\t-350.25\t400", "5\t1300.5\t-350\t412", "6\t1301\t-300\t410.125", "21\t900\t-120.5\t650"},
         {"1\t1224.57\t-350.25\t400", "2\t1220\t-300\t1e-05", "5\t1290.5\t-350\t412", "6\t1291\t-300\t410.125",
          "21\t890\t-120.5\t650", element}},
        {"the brake pedal's Z after the test 0, as a NULL reads", 6, &yq::veh::CIntrusion::SetAIZ, 0,
         {"1\t1234.57\t-350.25\t400", "2\t1230\t-300\t1e-05", "5\t1300.5\t-350\t412", "6\t1301\t-300\t410.125",
          "21\t900\t-120.5\t650", element},
         {"1\t1224.57\t-350.25\t400", "2\t1220\t-300\t1e-05", "5\t1290.5\t-350\t412", "6\t1291\t-300\t410.125",
          element}},
        {"a corner's X before the test infinite", 0, &yq::veh::CIntrusion::SetBIX, inf,
         {"2\t1230\t-300\t1e-05", "5\t1300.5\t-350\t412", "6\t1301\t-300\t410.125", "21\t900\t-120.5\t650"},
         {"1\t1224.57\t-350.25\t400", "2\t1220\t-300\t1e-05", "5\t1290.5\t-350\t412", "6\t1291\t-300\t410.125",
          "21\t890\t-120.5\t650", element}},
    };
    // The lines between "*NODE" and "*MAT_ELASTIC_TITLE" but "*ELEMENT_SHELL".
    const auto nodesAndElements = [](const std::vector<std::string>& lines) {
        std::vector<std::string> between;
        auto line = std::find(lines.begin(), lines.end(), "*NODE");
        EXPECT_NE(line, lines.end());
        // The first step moves past the "*NODE" line itself. The header of the elements is
        // dropped, so nodes and elements form one list to compare with the case.
        for (++line; line != lines.end() && *line != "*MAT_ELASTIC_TITLE"; ++line)
            if (*line != "*ELEMENT_SHELL")
                between.push_back(*line);
        return between;
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // FourPoints makes new row objects on each call, so a marker set for one case does not
        // carry over to the next.
        IntrusionList rows = FourPoints();
        ((*rows[c.row]).*c.set)(c.marker);
        EXPECT_EQ(nodesAndElements(Lines(Written<prastovel::CPlotPolygonBefore>(rows, 1))), c.before);
        EXPECT_EQ(nodesAndElements(Lines(Written<prastovel::CPlotPolygonAfter>(rows, 1))), c.after);
    }
}

// Covers the two ends of the grid's numbering, a file without any rows, and the plots that write
// no keyword file.
TEST(DynaKeywordFileTest, TheFullGridAndTheFilesThatCannotBeWritten)
{
    IntrusionList grid;
    // All coordinates differ from 0 and -1, so the twenty points count as measured and none of the
    // twelve elements is left out.
    for (int ipno = 1; ipno <= 20; ++ipno)
        grid.push_back(Row(1, ipno, "D", {1000.0 + ipno, 10.0 * ipno, 5}, {990.0 + ipno, 10.0 * ipno, 5}));
    const auto lines = Lines(Written<prastovel::CPlotPolygonAfter>(grid, 1));
    const auto shell = std::find(lines.begin(), lines.end(), "*ELEMENT_SHELL") - lines.begin();
    EXPECT_EQ(shell, 4 + 20); // four lines before the twenty nodes
    EXPECT_EQ(lines[shell + 1], "\t1\t1\t1\t5\t6\t2");
    // The twelfth element starts at point 4 * 3 + 3 = 15, and its number follows its place in
    // GridElements.
    EXPECT_EQ(lines[shell + 12], "\t12\t1\t15\t19\t20\t16");
    EXPECT_EQ(lines[shell + 13], "*MAT_ELASTIC_TITLE");

    // Vehicle number 0, after a cancelled open: no node, no element.
    const auto none = Lines(Written<prastovel::CPlotPolygonBefore>(grid, 0));
    // The three headers stand directly below one another: an empty selection still gives the
    // keywords and the cards.
    EXPECT_EQ(none[3], "*NODE");
    EXPECT_EQ(none[4], "*ELEMENT_SHELL");
    EXPECT_EQ(none[5], "*MAT_ELASTIC_TITLE");

    // Neither class overrides WriteDyna, so the base version returns false and must leave the
    // stream empty. No test or build is needed for that.
    std::ostringstream out;
    prastovel::CPlotPolygonBoth both;
    EXPECT_FALSE(both.WriteDyna(out, 1));
    prastovel::CPlot base;
    EXPECT_FALSE(base.WriteDyna(out, 1));
    EXPECT_EQ(out.str(), "");
}

} // namespace
