// Jervaine's plot contents, limit lines, marker texts, Copy Data and the results line, on the sample archive's ankle
// tests.
#include "DB APP/Jervaine/evaluation/AnklePlots.h"
#include "DB APP/Jervaine/evaluation/tests/AnkleTestData.h"

#include "yq/model/VehicleTest.h"
#include "yq/signal/File.h"
#include "yq/model/veh/Test.h"
#include "yq/signal/NSignal.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <sstream>

namespace {

using namespace jervaine;
using jervaine::test::OpenAndEvaluate;
using testing::ElementsAre;
using testing::StartsWith;
using S = YqAutoJervaine;

// Splits at '\n' and drops it. A text that ends in '\n' gives no extra empty line, so the row
// counts below need no correction, and an empty text gives no lines at all.
std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// Splits at each TAB and keeps empty cells, the one after a closing TAB included: "a\tb\t" gives
// "a", "b" and "". The results line tests therefore take off the last cell before they count.
std::vector<std::string> Cells(const std::string& line)
{
    std::vector<std::string> cells;
    std::size_t start = 0;
    for (std::size_t tab; (tab = line.find('\t', start)) != std::string::npos; start = tab + 1)
        cells.push_back(line.substr(start, tab - start));
    cells.push_back(line.substr(start));
    return cells;
}

std::string G6(double value)
{
    std::ostringstream out;
    out << value;
    return out.str();
}

class AnklePlotsTest : public testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so the show flags, units and samples a test
    // changes do not reach the next one. A message from the evaluation fails the assertion here,
    // and the test body is then not run.
    void SetUp() override { ASSERT_EQ(OpenAndEvaluate(m_thor, 104), ""); }
    CAnkleEvaluation m_thor;
};

TEST_F(AnklePlotsTest, TimeHistoriesByShowFlags)
{
    const auto plot = BuildPlot(m_thor, kLeftTimeHistory);
    ASSERT_TRUE(plot);
    ASSERT_EQ(plot->curves.size(), 3u);
    // A reference into the evaluation, not a copy. The left X signal is left unchanged throughout,
    // so it can still serve as the measure for the mixed plot at the end.
    const yq::CNSignal& leftX = *m_thor.GetSignal(S::kLeftX);
    EXPECT_EQ(plot->curves[0].x, leftX.GetXData());
    EXPECT_EQ(plot->curves[0].y, leftX.GetYData());
    EXPECT_EQ(plot->curves[2].y, m_thor.GetSignal(S::kLeftZ)->GetYData());
    const char* labels[] = {"Eversion (X-Axis)", "Dorsiflexion (Y-Axis)", "Internal Rotation (Z-Axis)"};
    const Colour colours[] = {0x0000FF, 0x00A000, 0xFF0000};
    // Curves, labels and limit lines share the order X, Y, Z, so one index compares a curve with
    // the limit line that must have its colour.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(plot->curves[i].label, labels[i]);
        EXPECT_EQ(plot->curves[i].colour, colours[i]);
        EXPECT_EQ(plot->horizontal[i].position, 35.0);
        EXPECT_EQ(plot->horizontal[i].type, 5);
        EXPECT_EQ(plot->horizontal[i].colour, colours[i]);
    }
    EXPECT_TRUE(plot->curveLabels);
    EXPECT_EQ(plot->title, "Left Ankle:  Test Number: 104 (ZR-23-104)");
    EXPECT_EQ(plot->subtitle, "Occupant Location: LEFT FRONT SEAT - Vehicle Number: 1");
    ASSERT_EQ(plot->axes.size(), 1u);
    EXPECT_EQ(plot->axes[0].xLabel, leftX.GetXUnits());
    EXPECT_EQ(plot->axes[0].yLabel, "DEGREES");
    EXPECT_TRUE(plot->markers.empty());

    // One shown axis: no curve labels, the title starts with its label.
    m_thor.SetShow(S::kRightX, false);
    m_thor.SetShow(S::kRightZ, false);
    const auto one = BuildPlot(m_thor, kRightTimeHistory);
    ASSERT_TRUE(one);
    ASSERT_EQ(one->curves.size(), 1u);
    EXPECT_FALSE(one->curveLabels);
    EXPECT_EQ(one->title, "Dorsiflexion (Y-Axis) - Right Ankle:  Test Number: 104 (ZR-23-104)");
    EXPECT_EQ(one->curves[0].colour, 0x00A000u);
    // No shown axis: nothing to draw.
    m_thor.SetShow(S::kRightY, false);
    EXPECT_FALSE(BuildPlot(m_thor, kRightTimeHistory));

    // Curves of different units and lengths: each keeps its own samples.
    m_thor.GetSignal(S::kLeftY)->SetXUnits("MSEC");
    m_thor.GetSignal(S::kLeftY)->SetYUnits("RADIANS");
    auto& shortZ = m_thor.GetSignal(S::kLeftZ)->GetYData();
    // Only the Y data is cut to 1000 samples, while the signal's X data keeps its length. The
    // curve must cut its times to match, so its last time is the one at index 999.
    shortZ.resize(1000);
    const auto mixed = BuildPlot(m_thor, kLeftTimeHistory);
    ASSERT_TRUE(mixed);
    EXPECT_EQ(mixed->axes[0].xLabel, "X Axis Units Different Values");
    EXPECT_EQ(mixed->axes[0].yLabel, "Y Axis Units Different Values");
    EXPECT_EQ(mixed->curves[0].y.size(), leftX.GetYData().size());
    EXPECT_EQ(mixed->curves[2].y.size(), 1000u);
    EXPECT_EQ(mixed->curves[2].x.size(), 1000u);
    EXPECT_EQ(mixed->curves[2].x.back(), leftX.GetXData()[999]);
}

// Test 105 measures the left ankle's Y axis in radians and its X and Z axes in degrees. The evaluation turns the Y
// channel into degrees, so the time history has one unit, and its Y axis is labelled with it: as the UDS files name
// it, or as the records give it for channels read from point files.
TEST(AnklePlotUnitsTest, AChannelTurnedIntoDegreesIsLabelledWithTheOthersUnit)
{
    const auto& tests = jervaine::test::AnkleTests();
    const auto sample = std::find_if(tests.begin(), tests.end(), [](const auto& t) { return t.testNumber == 105; });
    ASSERT_NE(sample, tests.end());
    // Both sources take the test records from the same input folder. Only the folder and file type
    // of the channels differ, so a failure in one of them points at how that kind of file states
    // its unit.
    const struct {
        const char* name;
        std::filesystem::path folder;
        int type;
    } sources[] = {{"UDS files", sample->udsFolder, yq::CDataAgentFile::kUdsType},
                   {"point files", sample->evdataFolder, yq::CFile::kEv5Type}};
    for (const auto& source : sources) {
        SCOPED_TRACE(source.name);
        auto agent = std::make_shared<yq::CDataAgentFile>();
        ASSERT_TRUE(agent->SetInputFolder(sample->evdataFolder.string(), yq::CDataAgentFile::kEv5ExtensionType));
        ASSERT_TRUE(agent->SetOutputFolder(source.folder.string(), source.type));
        ASSERT_TRUE(agent->SetTestNumber(105));
        ASSERT_TRUE(agent->LoadDatabaseTest(yq::CDatabase::kVehicle)) << agent->GetErrorText();
        CAnkleEvaluation e;
        ASSERT_EQ(e.TakeTest(yq::CDatabase::kVehicle, agent, agent->GetVehicleTest(), nullptr), "");
        // The location comes after TakeTest and before Evaluate, the same order OpenAndEvaluate
        // keeps.
        e.SetOccupantLocation("01");
        ASSERT_EQ(e.Evaluate(), "");
        // The X channel is in degrees from the start, so its unit text is the measure for the
        // converted Y channel. The texts must be equal letter for letter, not merely both mean
        // degrees, because the plot has one label for all three curves.
        const std::string degrees = e.GetSignal(S::kLeftX)->GetYUnits();
        EXPECT_TRUE(YqInjuryCriteria::IsDegrees(degrees)) << degrees;
        EXPECT_EQ(e.GetSignal(S::kLeftY)->GetYUnits(), degrees);
        const auto plot = BuildPlot(e, kLeftTimeHistory);
        ASSERT_TRUE(plot);
        ASSERT_EQ(plot->curves.size(), 3u);
        EXPECT_EQ(plot->axes[0].yLabel, degrees);
    }
}

TEST_F(AnklePlotsTest, CrossPlotsWithTheirLimitsAndMarkers)
{
    const auto plot = BuildPlot(m_thor, kLeftRight);
    ASSERT_TRUE(plot);
    EXPECT_EQ(plot->title, "Left and Right Jervaine");
    EXPECT_EQ(plot->subtitle, " Test Number: 104 (ZR-23-104)  Occupant Location: 01 - Vehicle Number: 1");
    ASSERT_EQ(plot->axes.size(), 2u);
    EXPECT_EQ(plot->axes[0].yLabel, "Internal Rotation (Z Axis)");
    EXPECT_EQ(plot->axes[1].yLabel, "Dorsiflexion (Y Axis)");
    EXPECT_EQ(plot->axes[1].xLabel, "Eversion (X Axis)");
    // Every pair has X across. Z goes up on axis 0 and Y goes up on axis 1, with the left foot
    // before the right on each axis.
    const struct {
        int x, y, axis;
        Colour colour;
        const char* label;
    } curves[] = {{S::kLeftX, S::kLeftZ, 0, 0x0000C6, "left"},
                  {S::kRightX, S::kRightZ, 0, 0xC6C600, "right"},
                  {S::kLeftX, S::kLeftY, 1, 0x008080, "left"},
                  {S::kRightX, S::kRightY, 1, 0x00C600, "right"}};
    ASSERT_EQ(plot->curves.size(), 4u);
    // Three markers for each of the four curves: start, maximum and end.
    ASSERT_EQ(plot->markers.size(), 12u);
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        const auto& c = curves[k];
        const auto& curve = plot->curves[k];
        EXPECT_EQ(curve.x, m_thor.GetSignal(c.x)->GetYData());
        EXPECT_EQ(curve.y, m_thor.GetSignal(c.y)->GetYData());
        EXPECT_EQ(curve.axis, c.axis);
        EXPECT_EQ(curve.colour, c.colour);
        EXPECT_EQ(curve.label, c.label);
        // The markers lie in groups of three in curve order, so the curve with k = 2 has markers
        // 6, 7 and 8.
        const SMarker* m = &plot->markers[3 * k];
        EXPECT_EQ(m[0].x, curve.x.front());
        EXPECT_EQ(m[0].y, curve.y.front());
        EXPECT_EQ(m[0].text, MarkerText("Start", curve.x.front(), curve.y.front()));
        // This marker joins the maximum of one rotation with the maximum of the other. The two can
        // occur at different times, so the point need not lie on the curve and cannot be looked up
        // among its samples.
        EXPECT_EQ(m[1].x, m_thor.GetRotation(c.x)->GetMaximum());
        EXPECT_EQ(m[1].y, m_thor.GetRotation(c.y)->GetMaximum());
        EXPECT_THAT(m[1].text, StartsWith("Max: ("));
        EXPECT_EQ(m[2].x, curve.x.back());
        EXPECT_EQ(m[2].y, curve.y.back());
        EXPECT_EQ(m[2].axis, c.axis);
    }
    // The sample loops start and end at rest: no marker reads a signed zero.
    for (const SMarker& m : plot->markers) {
        EXPECT_EQ(m.text.find("(-0.0,"), std::string::npos) << m.text;
        EXPECT_EQ(m.text.find(" -0.0)"), std::string::npos) << m.text;
    }
    // One decimal is kept, and a value that rounds to zero loses its sign: -0.04 reads 0.0, but
    // -0.06 reads -0.1. -2.55 reads -2.5 because the nearest double lies slightly closer to zero
    // than -2.55.
    const struct {
        double x, y;
        const char* text;
    } texts[] = {{1.04, -2.55, "Start: (1.0, -2.5)"}, {-0.04, 12.0, "Start: (0.0, 12.0)"},
                 {-0.0, -0.0, "Start: (0.0, 0.0)"},   {0.049, -0.049, "Start: (0.0, 0.0)"},
                 {-0.06, -35.0, "Start: (-0.1, -35.0)"}};
    for (const auto& t : texts)
        EXPECT_EQ(MarkerText("Start", t.x, t.y), t.text);
    // The limits come in pairs with the negative one first: the horizontal pair starts at -35 and
    // the vertical pair ends at 35.
    ASSERT_EQ(plot->horizontal.size(), 2u);
    EXPECT_EQ(plot->horizontal[0].position, -35.0);
    EXPECT_EQ(plot->horizontal[1].type, 1);
    EXPECT_EQ(plot->vertical[1].position, 35.0);
    EXPECT_EQ(plot->vertical[1].colour, 0x0000FFu);

    // The Y-Z plot puts Y across, and its limits are vertical lines only, so they bound Y and
    // leave Z without a line.
    const auto yz = BuildPlot(m_thor, kRightYZ);
    ASSERT_TRUE(yz);
    EXPECT_EQ(yz->title, "Right Ankle: Z-Y Plot Test Number: 104 (ZR-23-104)");
    ASSERT_EQ(yz->curves.size(), 1u);
    EXPECT_EQ(yz->curves[0].colour, 0x0000C6u);
    EXPECT_EQ(yz->axes[0].xLabel, "Dorsiflexion (Y Axis)");
    EXPECT_EQ(yz->markers.size(), 3u);
    EXPECT_TRUE(yz->horizontal.empty());
    EXPECT_EQ(yz->vertical.size(), 2u);

    // The left foot alone: its two curves; the right foot's plots have nothing to draw.
    CAnkleEvaluation hybrid;
    // Test 105 has channels for the left ankle only.
    ASSERT_EQ(OpenAndEvaluate(hybrid, 105), "");
    const auto left = BuildPlot(hybrid, kLeftRight);
    ASSERT_TRUE(left);
    ASSERT_EQ(left->curves.size(), 2u);
    // Pairs without channels are left out and hold no place. The left X-Y curve, at index 2 with
    // both feet, moves up to index 1 here and keeps axis 1.
    EXPECT_EQ(left->curves[1].axis, 1);
    EXPECT_EQ(left->markers.size(), 6u);
    EXPECT_TRUE(BuildPlot(hybrid, kLeftYZ));
    EXPECT_FALSE(BuildPlot(hybrid, kRightYZ));
    EXPECT_FALSE(BuildPlot(hybrid, kRightTimeHistory));
    EXPECT_FALSE(BuildPlot(hybrid, kNoPlot));
    // The left foot's plot drew a few lines above. Once the criterion is dropped, the same call
    // must give no plot.
    hybrid.DropCriterion();
    EXPECT_FALSE(BuildPlot(hybrid, kLeftRight));
}

// A plot with nothing to draw says why: its name, what the channels lack for it, and the test and occupant; a
// plot with a curve, "No Plot" and a dropped criterion say nothing.
TEST_F(AnklePlotsTest, APlotWithNothingToDrawSaysWhy)
{
    using Change = std::function<void(CAnkleEvaluation&)>;
    // Returns a change that sets the flags on both feet, so that a case can use it for either
    // foot's plot. It relies on the Y and Z slots following directly after the X slot of each
    // foot.
    const auto show = [](bool x, bool y, bool z) {
        return [x, y, z](CAnkleEvaluation& e) {
            for (const int first : {S::kLeftX, S::kRightX}) {
                e.SetShow(first, x);
                e.SetShow(first + 1, y);
                e.SetShow(first + 2, z);
            }
        };
    };
    // A channel without samples counts as none.
    const auto clear = [](std::initializer_list<int> slots) {
        // The slots are copied into a vector because the array behind an initializer_list ends
        // with the call, while the returned change runs later, inside the loop.
        return [slots = std::vector<int>(slots)](CAnkleEvaluation& e) {
            for (const int slot : slots)
                *e.GetSignal(slot) = yq::CNSignal();
        };
    };
    // Runs a first and then b on the same evaluation.
    const auto both = [](Change a, Change b) { return [a, b](CAnkleEvaluation& e) { a(e), b(e); }; };
    const Change none = [](CAnkleEvaluation&) {};
    // Where several reasons hold, the cases fix which one is told: with no axis checked, the text
    // asks for a check even on the foot that has no channels. The wording also changes with the
    // number of channels, "There is no" for one and "There are no" for more.
    const struct {
        const char* name;
        Change change;
        int kind;
        std::string why; // empty: the plot draws
    } cases[] = {
        {"the right foot's time history", none, kRightTimeHistory, "There are no right ankle channels."},
        {"the right foot's Y-Z plot", none, kRightYZ, "There are no right ankle Y and Z channels."},
        {"the left foot's plots draw", none, kLeftTimeHistory, ""},
        {"no axis checked", show(false, false, false), kLeftTimeHistory,
         "No axis is checked: check X, Y or Z to show its curve."},
        {"no axis checked, on the foot without channels", show(false, false, false), kRightTimeHistory,
         "No axis is checked: check X, Y or Z to show its curve."},
        {"the checked axis has no channel", both(show(false, false, true), clear({S::kLeftZ})), kLeftTimeHistory,
         "There is no left ankle Z channel of the checked axis."},
        {"one checked axis of three has its channel", both(show(true, true, true), clear({S::kLeftX, S::kLeftY})),
         kLeftTimeHistory, ""},
        {"the checked axes have no channels", both(show(true, true, false), clear({S::kLeftX, S::kLeftY})),
         kLeftTimeHistory, "There are no left ankle X and Y channels of the checked axes."},
        {"a Y-Z plot without Z", clear({S::kLeftZ}), kLeftYZ, "There is no left ankle Z channel."},
        {"a left and right plot without an X channel", clear({S::kLeftX}), kLeftRight,
         "There is no ankle with an X channel and a Y or Z channel to plot against each other."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new evaluation for each case, since the changes stay in the one they are applied to.
        CAnkleEvaluation hybrid;
        ASSERT_EQ(OpenAndEvaluate(hybrid, 105), ""); // the left ankle only
        c.change(hybrid);
        // A plot and a reason exclude each other: BuildPlot gives a plot exactly when the case has
        // no text.
        EXPECT_EQ(BuildPlot(hybrid, c.kind).has_value(), c.why.empty());
        const std::string text = EmptyPlotText(hybrid, c.kind);
        // The text has three lines: the plot's name, the reason, and the test with the occupant.
        // The name is looked up with the kind as index, so the kind constants must keep the order
        // of GetPlotTypes.
        if (c.why.empty())
            EXPECT_EQ(text, "");
        else
            EXPECT_EQ(text, hybrid.GetPlotTypes()[static_cast<std::size_t>(c.kind)].GetName() + "\n" + c.why +
                                "\nTest Number: 105 (ZR-23-105) - Occupant Location: LEFT FRONT SEAT - Vehicle Number: 1");
    }
    CAnkleEvaluation hybrid;
    ASSERT_EQ(OpenAndEvaluate(hybrid, 105), "");
    EXPECT_EQ(EmptyPlotText(hybrid, kNoPlot), "") << "\"No Plot\" is what the user chose";
    hybrid.DropCriterion();
    EXPECT_EQ(EmptyPlotText(hybrid, kRightTimeHistory), "") << "a failed evaluation was told in its box";
}

// How far a colour (0x00BBGGRR) stands out from white: the ratio of their relative luminances (each plus 0.05).
double ContrastOnWhite(Colour colour)
{
    // Undoes the sRGB curve for one channel, giving light in linear measure from 0 to 1. Near
    // black the curve is a straight line, hence the two branches.
    const auto linear = [](unsigned channel) {
        const double c = channel / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    // Red is the lowest byte of the colour and blue the third, so the weights for red, green and
    // blue go with shifts of 0, 8 and 16.
    const double luminance = 0.2126 * linear(colour & 0xFF) + 0.7152 * linear((colour >> 8) & 0xFF) +
                             0.0722 * linear((colour >> 16) & 0xFF);
    // White has luminance 1, so the upper term is 1 + 0.05. The green 0x00A000 has a luminance of
    // about 0.25 and gives about 1.05 / 0.30 = 3.5, while black would give 21.
    return 1.05 / (luminance + 0.05);
}

TEST_F(AnklePlotsTest, EveryCurveAndLineStandsOutOnTheWhiteChart)
{
    // Twice the luminance of white or more: the full green (1.4) and the yellow of 198 (1.8) read as light smears.
    for (const int kind : {kLeftTimeHistory, kRightTimeHistory, kLeftYZ, kRightYZ, kLeftRight}) {
        SCOPED_TRACE(kind);
        const auto plot = BuildPlot(m_thor, kind);
        ASSERT_TRUE(plot);
        for (const SCurve& curve : plot->curves)
            EXPECT_GE(ContrastOnWhite(curve.colour), 2.0) << std::hex << curve.colour;
        for (const auto& line : plot->horizontal)
            EXPECT_GE(ContrastOnWhite(line.colour), 2.0) << std::hex << line.colour;
    }
}

TEST_F(AnklePlotsTest, TimeHistoriesHaveNoLimitLineForAnAxisWithoutALimit)
{
    // Dummies the limits do not list are computed with a limit of 0.
    const struct {
        const char* name;
        int test;
        const std::vector<yq::tools::SSampleTest>& tests;
        const char *type, *size;
        bool bothFeet;
    } cases[] = {{"Hybrid III, one foot", 105, jervaine::test::AnkleTests(), "H3", "50", false},
                 {"Hybrid III, both feet", 104, jervaine::test::AnkleTestsOf("H3", "50"), "H3", "50", true},
                 {"THOR 95th, one foot", 105, jervaine::test::AnkleTestsOf("TH", "95"), "TH", "95", false},
                 {"THOR 95th, both feet", 104, jervaine::test::AnkleTestsOf("TH", "95"), "TH", "95", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CAnkleEvaluation e;
        ASSERT_EQ(OpenAndEvaluate(e, c.test, "01", c.tests), "");
        // Shows first that the changed dummy reached the computation, since the missing lines
        // below mean something only for that dummy.
        EXPECT_EQ(e.GetRotation(S::kLeftZ)->GetOccupantType(), c.type);
        EXPECT_EQ(e.GetRotation(S::kLeftZ)->GetDummySize(), c.size);
        for (const int kind : {kLeftTimeHistory, kRightTimeHistory}) {
            SCOPED_TRACE(kind);
            const auto plot = BuildPlot(e, kind);
            // With one foot the right time history has no curves, so there is no plot on which to
            // look for lines.
            if (kind == kRightTimeHistory && !c.bothFeet) {
                EXPECT_FALSE(plot);
                continue;
            }
            ASSERT_TRUE(plot);
            EXPECT_EQ(plot->curves.size(), 3u);
            EXPECT_TRUE(plot->horizontal.empty());
        }
        // A slot with a signal was computed for an unlisted dummy and has the limit 0, while a
        // slot without one reads 1. The time history must take 0 as "no limit" and not draw a line
        // at zero degrees.
        for (int slot = 0; slot < S::kSlots; ++slot)
            EXPECT_EQ(e.GetRotation(slot)->GetIarv(), e.GetSignal(slot) ? 0.0 : 1.0) << slot;
        // The cross plots keep their fixed 35-degree lines.
        const auto cross = BuildPlot(e, kLeftRight);
        ASSERT_TRUE(cross);
        EXPECT_EQ(cross->horizontal.size(), 2u);
        EXPECT_EQ(cross->vertical.size(), 2u);
    }

    // The limit is not copied: Copy Data and the results line of a dummy without limits are those of the THOR.
    CAnkleEvaluation hybrid;
    // Only the recorded dummy differs from the fixture's test, the channel samples are the same,
    // so the copied texts must match character for character.
    ASSERT_EQ(OpenAndEvaluate(hybrid, 104, "01", jervaine::test::AnkleTestsOf("H3", "50")), "");
    for (const int kind : {kLeftTimeHistory, kRightTimeHistory, kLeftYZ, kRightYZ, kLeftRight})
        EXPECT_EQ(PlotDataText(hybrid, kind), PlotDataText(m_thor, kind)) << kind;
    // The same fields go into both calls, so a difference could come only from the values of the
    // evaluations.
    const SResultsLine fields{"104", "ZR-23-104", 1, "01", "H3", "50"};
    EXPECT_EQ(ResultsCopyText(fields, hybrid, true), ResultsCopyText(fields, m_thor, true));

    // One axis without a limit loses its line; the other axes keep theirs in their colours.
    m_thor.GetRotation(S::kLeftY)->ComputeForDummy("H3", "50");
    const auto mixed = BuildPlot(m_thor, kLeftTimeHistory);
    ASSERT_TRUE(mixed);
    EXPECT_EQ(mixed->curves.size(), 3u);
    ASSERT_EQ(mixed->horizontal.size(), 2u);
    EXPECT_EQ(mixed->horizontal[0].position, 35.0);
    EXPECT_EQ(mixed->horizontal[0].colour, 0x0000FFu);
    EXPECT_EQ(mixed->horizontal[1].position, 35.0);
    EXPECT_EQ(mixed->horizontal[1].colour, 0xFF0000u);
}

TEST_F(AnklePlotsTest, TestTexts)
{
    // The evaluation's own test record is edited below, and the text must follow each change
    // without another Evaluate.
    auto test = m_thor.GetVehicleTest();
    const struct {
        int number;
        const char* reference;
        // The text starts with a space, and an empty reference drops the parentheses along with
        // it.
        const char* text;
    } cases[] = {{104, "ZR-23-104", " Test Number: 104 (ZR-23-104)"},
                 {99999, "", " Test Number: 99999"},
                 {1, "R 7", " Test Number: 1 (R 7)"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        test->GetTest()->SetTestNumber(c.number);
        test->GetTest()->SetTSTREF(c.reference);
        EXPECT_EQ(m_thor.GetTestText(), c.text);
    }
    // Test records hold numbers from 1 on; a test without its record has no text.
    const auto plot = BuildPlot(m_thor, kLeftTimeHistory);
    EXPECT_EQ(plot->title, "Left Ankle:  Test Number: 1 (R 7)");
    // Last on purpose, as the steps above need the record.
    test->SetTest(nullptr);
    EXPECT_EQ(m_thor.GetTestText(), "");
}

TEST_F(AnklePlotsTest, CopyDataByKind)
{
    // Right X gives the row count for all kinds, the left foot's included, because the channels
    // compared here have equal lengths in this test.
    const std::size_t samples = m_thor.GetSignal(S::kRightX)->GetYData().size();
    // The first heading names a foot above the first column of its group and leaves the other
    // cells empty: time and three axes make four columns, so three TABs. The left and right plot
    // copies six columns without time and puts the right foot first, although its curves start
    // with the left.
    const struct {
        int kind;
        const char* first;
        std::string second;
        std::vector<int> columns;
        bool time;
    } cases[] = {
        {kLeftTimeHistory, "Left Ankle\t\t\t",
         m_thor.GetSignal(S::kLeftX)->GetXUnits() + "\tEversion (X-Axis)\tDorsiflexion (Y-Axis)\tInternal Rotation (Z-Axis)",
         {S::kLeftX, S::kLeftY, S::kLeftZ}, true},
        {kRightTimeHistory, "Right Ankle\t\t\t",
         m_thor.GetSignal(S::kRightX)->GetXUnits() + "\tEversion (X-Axis)\tDorsiflexion (Y-Axis)\tInternal Rotation (Z-Axis)",
         {S::kRightX, S::kRightY, S::kRightZ}, true},
        {kLeftYZ, "Left Ankle\t", "Dorsiflexion (Y-Axis)\tInternal Rotation (Z-Axis)", {S::kLeftY, S::kLeftZ}, false},
        {kRightYZ, "Right Ankle\t", "Dorsiflexion (Y-Axis)\tInternal Rotation (Z-Axis)", {S::kRightY, S::kRightZ},
         false},
        {kLeftRight, "Right Ankle\t\t\tLeft Ankle\t\t",
         "Eversion (X-Axis)\tDorsiflexion (Y-Axis)\tInternal Rotation (Z-Axis)\tEversion (X-Axis)\tDorsiflexion "
         "(Y-Axis)\tInternal Rotation (Z-Axis)",
         {S::kRightX, S::kRightY, S::kRightZ, S::kLeftX, S::kLeftY, S::kLeftZ}, false},
    };
    // The show flags do not matter.
    m_thor.SetShow(S::kLeftY, false);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        const std::string text = PlotDataText(m_thor, c.kind);
        EXPECT_EQ(text.back(), '\n');
        const auto lines = Lines(text);
        // Two heading lines and one line per sample.
        ASSERT_EQ(lines.size(), 2 + samples);
        EXPECT_EQ(lines[0], c.first);
        EXPECT_EQ(lines[1], c.second);
        // A row well inside the data. With two heading lines before it, it is found at
        // lines[1236].
        const std::size_t row = 1234;
        std::vector<std::string> expected;
        if (c.time)
            expected.push_back(G6(m_thor.GetSignal(c.columns[0])->GetXData()[row]));
        for (const int slot : c.columns)
            expected.push_back(G6(m_thor.GetSignal(slot)->GetYData()[row]));
        EXPECT_EQ(Cells(lines[2 + row]), expected);
    }
    EXPECT_EQ(PlotDataText(m_thor, kNoPlot), "");

    // A missing or shorter signal leaves its cells empty.
    CAnkleEvaluation hybrid;
    ASSERT_EQ(OpenAndEvaluate(hybrid, 105), "");
    // Left Z keeps samples 0 to 9 only, while the other left channels keep their full length.
    hybrid.GetSignal(S::kLeftZ)->GetYData().resize(10);
    // The row count comes from the first column, which is right X for this kind. Without it only
    // the two headings remain, even though the left foot has samples.
    const auto lines = Lines(PlotDataText(hybrid, kLeftRight));
    EXPECT_EQ(lines.size(), 2u) << "the rows run over right X, which is missing";
    const auto left = Lines(PlotDataText(hybrid, kLeftTimeHistory));
    ASSERT_GT(left.size(), 20u);
    // The cells are time, X, Y and Z, so index 3 is Z. Row 9 holds its last sample. Row 10 still
    // has the cell, but empty, so the columns stay aligned.
    EXPECT_EQ(Cells(left[2 + 9]).size(), 4u);
    EXPECT_NE(Cells(left[2 + 9])[3], "");
    EXPECT_EQ(Cells(left[2 + 10])[3], "");
}

TEST_F(AnklePlotsTest, ResultsLineOf26Or52Fields)
{
    const SResultsLine fields{"104", "ZR-23-104", 1, "LEFT FRONT SEAT", "THOR", "50TH PERCENTILE MALE"};
    const std::string values = ResultsCopyText(fields, m_thor, false);
    // Each field is followed by a TAB, the last one too, and there is no line break.
    EXPECT_EQ(values.back(), '\t');
    EXPECT_EQ(values.find('\n'), std::string::npos);
    auto cells = Cells(values);
    cells.pop_back(); // after the last TAB
    // Six fields about the test and occupant, then ten peaks with a value and a time each: 6 + 10
    // * 2 = 26.
    ASSERT_EQ(cells.size(), 26u);
    EXPECT_THAT(std::vector<std::string>(cells.begin(), cells.begin() + 6),
                ElementsAre("104", "ZR-23-104", "1", "LEFT FRONT SEAT", "THOR", "50TH PERCENTILE MALE"));
    // Peak n, counted from 0, has its value at 6 + 2n and its time in the next cell. The right Y
    // maximum is peak 4, so cells 14 and 15, and the right Z minimum is peak 9, so cells 24 and
    // 25.
    const YqJervaine& rightY = *m_thor.GetRotation(S::kRightY);
    EXPECT_EQ(cells[14], ToFixedString(rightY.GetMaximum()));
    EXPECT_EQ(cells[15], G6(rightY.GetTimeOfMaximum()));
    const YqJervaine& rightZ = *m_thor.GetRotation(S::kRightZ);
    EXPECT_EQ(cells[24], ToFixedString(rightZ.GetMinimum()));
    EXPECT_EQ(cells[25], G6(rightZ.GetTimeOfMinimum()));
    // Three decimals, rounded. Unlike the marker texts, a small negative value keeps its sign when
    // it rounds to zero.
    EXPECT_EQ(ToFixedString(12.34567), "12.346");
    EXPECT_EQ(ToFixedString(-0.0004), "-0.000");

    // With labels, the 26 names come first and the 26 values follow on the same line, so the test
    // number moves from cell 0 to cell 26.
    auto labelled = Cells(ResultsCopyText(fields, m_thor, true));
    labelled.pop_back();
    ASSERT_EQ(labelled.size(), 52u);
    EXPECT_EQ(labelled[0], "TSTNO");
    EXPECT_EQ(labelled[5], "DUMSIZE");
    EXPECT_EQ(labelled[25], "MIN-RZT");
    EXPECT_EQ(labelled[26], "104");

    // A foot without channels copies zeros.
    CAnkleEvaluation hybrid;
    ASSERT_EQ(OpenAndEvaluate(hybrid, 105), "");
    // Cells 12 and 13 are the value and time of peak 3, a right foot peak. The value keeps its
    // three decimals, while the time is a plain "0".
    auto zeros = Cells(ResultsCopyText(fields, hybrid, false));
    EXPECT_EQ(zeros[12], "0.000");
    EXPECT_EQ(zeros[13], "0");
}

} // namespace
