// The automatic WorldSID criteria: thorax and abdomen rib-eye deflections of either struck side, the shoulder force.
#include "criteria/auto/AutoWsRibeye.h"
#include "criteria/auto/AutoWsShoulderForce.h"
#include "criteria/auto/tests/AutoTestData.h"
#include "criteria/auto/tests/AutoTestHelpers.h"
#include "criteria/auto/tests/CriterionReadout.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using criteria::autotest::Colour;
using criteria::autotest::CVehicleTestData;
using criteria::autotest::ExpectSignalQuery;
using criteria::autotest::G6;
using criteria::autotest::Pulse;
using criteria::autotest::ResultTexts;
using criteria::autotest::SChannel;
using criteria::autotest::Sum;
using testing::ElementsAre;

// A slot number splits into rib and point: slot / 3 picks the rib and slot % 3 the point. Slot 4
// is M and MI, giving RBLMMI on the left and RBRMMI on the right; slot 8 is L and FR.
constexpr const char* kRibs[] = {"U", "M", "L"};
constexpr const char* kPoints[] = {"RE", "MI", "FR"};

// The nine thorax rib-eyes of one side ("L" or "R"), deflecting by 20 + 2 x slot
// mm (negative on the right), from the given slot on; answers the curves.
std::vector<int> AddThorax(CVehicleTestData& data, const char* side, int firstSlot = 0, SChannel codes = {})
{
    // The codes argument is a copy used as a template: attachment, type and unit are overwritten
    // for each slot, while the axis and status fields given by the caller stay. The peaks run from
    // 20 mm at slot 0 to 36 mm at slot 8, so the last point is the largest.
    std::vector<int> curves;
    for (int slot = firstSlot; slot < 9; ++slot) {
        codes.senatt = std::string("RB") + side + kRibs[slot / 3] + kPoints[slot % 3];
        codes.sentyp = "RE";
        codes.yunits = "MM";
        const double peak = (20.0 + 2.0 * slot) * (side[0] == 'L' ? 1.0 : -1.0);
        curves.push_back(data.AddChannel(codes, Pulse(peak, 0.005, 0.035)));
    }
    return curves;
}

TEST(WorldSidCriteriaTest, ThoraxOfALeftSideImpact)
{
    // The argument sets the impact direction: with 0 the left ribs are evaluated, with 90 in the
    // next test the right ones.
    CVehicleTestData data(0);
    data.AddOccupant("01", "WS", "50");
    // The unstruck side goes in first and takes curves 1 to 9. A search that ignored the side
    // would put one of these into slot 0, which the file name check below would catch.
    AddThorax(data, "R");
    const auto left = AddThorax(data, "L");
    YqAutoWSThoraxRibeye thorax;
    thorax.SetTestNumber(42);
    EXPECT_TRUE(thorax.ComputeVehicleTest(data.Agent(), data.Test()));
    EXPECT_TRUE(thorax.GetMessages().empty()) << thorax.GetMessages().front();
    ASSERT_EQ(thorax.GetRibs().size(), 9u);
    EXPECT_EQ(thorax.GetSignal(0)->GetFileName(), CVehicleTestData::SignalName(left[0]));

    // Slot 8 has the highest peak, so computing this one curve directly must give the value of the
    // whole criterion.
    yq::CNSignal lowest = data.Read(left[8]);
    YqWsThoraxRibeye direct;
    ASSERT_TRUE(direct.Compute(lowest));
    EXPECT_DOUBLE_EQ(thorax.GetValue(), direct.GetResult());
    EXPECT_NEAR(thorax.GetValue(), 36.0, 0.1);
    EXPECT_EQ(thorax.GetPeakIndex(), 8);
    EXPECT_EQ(thorax.GetCriticalValue(), 50.0);
    EXPECT_EQ(thorax.GetColumnText(5), G6(direct.GetResult()));
    EXPECT_EQ(thorax.GetColumnText(6), "50");
    EXPECT_EQ(thorax.GetColumnText(7), G6(direct.GetTimeOfResult()));
    // A rib's peak is the largest of its three points: 20, 22 and 24 give 24 for the upper rib,
    // and 26, 28 and 30 give 30 for the middle one.
    EXPECT_NEAR(thorax.GetRibPeak(0), 24.0, 0.1);
    EXPECT_NEAR(thorax.GetRibPeak(1), 30.0, 0.1);
    EXPECT_EQ(thorax.GetColumnText(10), G6(direct.GetResult()));
    EXPECT_EQ(Colour(thorax, 5), YqBelvantis::kGreen);
    const auto arguments = thorax.GetCommandArguments(0);
    // Nine file names and the critical value.
    ASSERT_EQ(arguments.size(), 10u);
    EXPECT_EQ(arguments.back(), "/CRITICAL_VALUE50");
    EXPECT_EQ(thorax.GetColumnTitle(10), "Peak Lower Rib");
}

TEST(WorldSidCriteriaTest, ThoraxOfARightSideImpact)
{
    CVehicleTestData data(90);
    data.AddOccupant("01", "WS", "50");
    AddThorax(data, "L");
    const auto right = AddThorax(data, "R");
    YqAutoWSThoraxRibeye thorax;
    EXPECT_TRUE(thorax.ComputeVehicleTest(data.Agent(), data.Test()));
    EXPECT_FALSE(thorax.IsLeftSide());
    EXPECT_EQ(thorax.GetSignal(4)->GetFileName(), CVehicleTestData::SignalName(right[4]));

    // The right ribs compress the other way: their smallest readings are the deflections.
    yq::CNSignal lowest = data.Read(right[8]);
    YqWsThoraxRibeye direct;
    // The direct computation has to be told the side before it runs; it then answers a negative
    // deflection, while the criterion reports the magnitude.
    direct.SetLeftSide(false);
    ASSERT_TRUE(direct.Compute(lowest));
    // Makes sure the direct result really is the negative peak of about -36, so the sign change in
    // the next check is not tested on a value near zero.
    ASSERT_LT(direct.GetResult(), -35.0);
    EXPECT_DOUBLE_EQ(thorax.GetValue(), -direct.GetResult());
    EXPECT_EQ(thorax.GetPeakIndex(), 8);
    EXPECT_EQ(thorax.GetColumnText(5), G6(-direct.GetResult()));
    EXPECT_NEAR(thorax.GetRibPeak(0), 24.0, 0.1);
    EXPECT_EQ(Colour(thorax, 5), YqBelvantis::kGreen);
    EXPECT_EQ(thorax.GetCriticalValue(), 50.0);
    ExpectSignalQuery(thorax, 4, " and SenAtt = 'RBRMMI'  and sentyp ='RE' and YUNITS = 'MM' ");

    // The struck side the user chose stays across Reset.
    thorax.SetAutomaticOrientation(false);
    thorax.Reset();
    EXPECT_FALSE(thorax.IsLeftSide());
    EXPECT_TRUE(thorax.GetRibs().empty());
    EXPECT_EQ(thorax.GetPeakIndex(), -1);
}

TEST(WorldSidCriteriaTest, TheLowerRibAloneAndTheStatusesTaken)
{
    CVehicleTestData data(0);
    data.AddOccupant("01", "WS", "50");
    // Data status as the other criteria take it, any channel status.
    AddThorax(data, "L", 6, {"", "", "", "", "CM", "R"});
    // An upper rib point with the questionable status: left out by default, although its 60 mm
    // would be the largest reading.
    data.AddChannel({"RBLURE", "RE", "", "MM", "QD"}, Pulse(60.0, 0.005, 0.035));
    // A second curve for slot 6. It only causes the warning; the lower rib's peak stays at 36, so
    // the first curve is the one in use.
    data.AddChannel({"RBLLRE", "RE", "YL", "MM"}, Pulse(60.0, 0.005, 0.035));
    YqAutoWSThoraxRibeye thorax;
    thorax.SetTestNumber(42);
    EXPECT_TRUE(thorax.ComputeVehicleTest(data.Agent(), data.Test()));
    // Missing ribs are reported as an error text, but the computation still succeeds with the
    // three that were found.
    EXPECT_THAT(thorax.GetMessages(),
                ElementsAre("Warning Thorax Ribeye - Multiple signals found for RBLLRE",
                            "Thorax Ribeye - Error test: 42,  found 3 signals / UDS files, need 9"));
    EXPECT_EQ(thorax.GetRibs().size(), 3u);
    // The list holds only the ribs found, so the position in the list is not the slot: the first
    // entry here is slot 6.
    EXPECT_EQ(thorax.GetRibs().front().GetRibIndex(), 6);
    EXPECT_NEAR(thorax.GetRibPeak(2), 36.0, 0.1);
    EXPECT_EQ(thorax.GetColumnText(8), "");
    EXPECT_EQ(thorax.GetColumnText(9), "");
    EXPECT_NE(thorax.GetColumnText(10), "");
    EXPECT_EQ(thorax.GetCommandArguments(0).size(), 4u);

    thorax.Reset();
    // With questionable data let in, the fourth curve joins the list. The peak index is 3 because
    // it is a position in the list, which follows the channel order, and not the slot, which would
    // be 0. At 60 against a limit of 50 the colour turns red.
    thorax.SetExcludeQuestionable(false);
    EXPECT_TRUE(thorax.ComputeVehicleTest(data.Agent(), data.Test()));
    EXPECT_EQ(thorax.GetRibs().size(), 4u);
    EXPECT_NEAR(thorax.GetValue(), 60.0, 0.1);
    EXPECT_EQ(thorax.GetPeakIndex(), 3);
    EXPECT_EQ(Colour(thorax, 5), YqBelvantis::kRed);
}

TEST(WorldSidCriteriaTest, NoRibDeflectsOrTheFirstOfTwoEqualPeaks)
{
    CVehicleTestData data(0);
    data.AddOccupant("01", "WS", "50");
    // Both points move away from the compression direction of the left side. The run succeeds, but
    // no peak exists: the value is 0, the index -1, the result columns are blank and no limit is
    // set, so the command line names only the files.
    for (const char* code : {"RBUAMI", "RBLAFR"})
        data.AddChannel({code, "RE", "YL", "MM"}, Pulse(-15.0, 0.005, 0.035));
    YqAutoWsAbdomenRibeye abdomen;
    EXPECT_TRUE(abdomen.ComputeVehicleTest(data.Agent(), data.Test()));
    EXPECT_EQ(abdomen.GetValue(), 0.0);
    EXPECT_EQ(abdomen.GetPeakIndex(), -1);
    for (int column = 5; column <= 9; ++column)
        EXPECT_EQ(abdomen.GetColumnText(column), "");
    EXPECT_EQ(Colour(abdomen, 5), YqBelvantis::kWhite);
    EXPECT_FALSE(abdomen.HasCriticalValue());
    EXPECT_EQ(abdomen.GetCommandLine(0), "V0042C1.UDS V0042C2.UDS");

    // The lower rib's point is added before the upper rib's with the same 30 mm peak. The tie goes
    // to the first in channel order: list position 2, which is slot 3, and not the upper rib's
    // slot 0.
    const int lower = data.AddChannel({"RBLARE", "RE", "YL", "MM"}, Pulse(30.0, 0.005, 0.035));
    data.AddChannel({"RBUARE", "RE", "YL", "MM"}, Pulse(30.0, 0.005, 0.035));
    abdomen.Reset();
    EXPECT_TRUE(abdomen.ComputeVehicleTest(data.Agent(), data.Test()));
    EXPECT_EQ(abdomen.GetPeakIndex(), 2);
    EXPECT_EQ(abdomen.GetRibs()[2].GetRibIndex(), 3);
    EXPECT_EQ(abdomen.GetSignal(3)->GetFileName(), CVehicleTestData::SignalName(lower));
    EXPECT_EQ(abdomen.GetCriticalValue(), 47.0);
    // Columns 8 and 9 hold the peaks of the two ribs, which are equal here.
    EXPECT_EQ(abdomen.GetColumnText(8), abdomen.GetColumnText(9));

    ExpectSignalQuery(abdomen, 4, " and SenAtt = 'RBLAMI'  and sentyp ='RE' and YUNITS = 'MM' ");
    // Two ribs with three points fill slots 0 to 5, so slot 6 has no attachment code to ask for.
    ExpectSignalQuery(abdomen, 6, " and SenAtt = ''  and sentyp ='RE' and YUNITS = 'MM' ");
    // A new thorax criterion starts on the left side, so slot 4 asks for the left middle point.
    YqAutoWSThoraxRibeye thorax;
    EXPECT_NE(thorax.GetSignalQuery(4).find("'RBLMMI'"), std::string::npos);
}

TEST(WorldSidCriteriaTest, ShoulderForce)
{
    CVehicleTestData data(90);
    data.AddOccupant("01", "WS", "50");
    // The shoulder's X force must be passed over; its 4000 N peak would otherwise exceed the Y
    // force.
    data.AddChannel({"SHLL", "LC", "XL", "NWT"}, Pulse(-4000.0, 0.005, 0.035));
    // Compression of 2500 N first and tension of 2800 N later, without overlap. Tension being
    // larger brings the inversion warning, yet the result remains the compressive peak.
    const auto force = Sum(Pulse(-2500.0, 0.005, 0.02), Pulse(2800.0, 0.03, 0.05));
    const int curve = data.AddChannel({"SHLL", "LC", "YL", "NWT"}, force);
    // The same force curve again, so the values cannot tell which channel was used. The file name
    // in the command line does: the SHLL curve added earlier is kept and this one brings the
    // warning, even with the right side struck.
    data.AddChannel({"SHLR", "LC", "YG", "NWT"}, force);
    YqAutoWsShoulderForce shoulder;
    EXPECT_TRUE(shoulder.ComputeVehicleTest(data.Agent(), data.Test()));
    EXPECT_FALSE(shoulder.IsLeftSide());
    EXPECT_THAT(shoulder.GetMessages(),
                ElementsAre("Warning WS Shoulder Peak Force - Multiple signals found for SHLR - Y axis",
                            "WS ShoulderForce - Potential signal inversion, Peak Tensile > Peak Compressive"));
    yq::CNSignal s = data.Read(curve);
    YqWsShoulderForce direct;
    ASSERT_TRUE(direct.Compute(s));
    EXPECT_DOUBLE_EQ(shoulder.GetValue(), direct.GetResult());
    EXPECT_NEAR(shoulder.GetValue(), 2500.0, 10.0);
    EXPECT_THAT(ResultTexts(shoulder), ElementsAre(G6(direct.GetResult()), G6(direct.GetTimeOfPeak()), "3000"));
    EXPECT_EQ(Colour(shoulder, 5), YqBelvantis::kYellow);
    EXPECT_EQ(shoulder.GetCommandLine(0), CVehicleTestData::SignalName(curve) + " /CFC600 /CRITICAL_VALUE3000");
    ExpectSignalQuery(shoulder, 0, " and SenAtt = 'SHLR'  and axis like 'Y_' ");

    // Another dummy: computed against the limit of the reset, 6000 N.
    CVehicleTestData es2(90);
    es2.AddOccupant("01", "ES", "50");
    es2.AddChannel({"SHLR", "LC", "YL", "NWT"}, Pulse(-2500.0, 0.005, 0.02));
    // The last run left the limit at 3000 N; the reset brings back 6000 N, which an unlisted dummy
    // then keeps.
    shoulder.Reset();
    EXPECT_TRUE(shoulder.ComputeVehicleTest(es2.Agent(), es2.Test()));
    EXPECT_THAT(shoulder.GetMessages(), ElementsAre("WS ShoulderForce - Unknown/NonApplicable Dummy Type"));
    EXPECT_NEAR(shoulder.GetValue(), 2500.0, 10.0);
    EXPECT_EQ(shoulder.GetCriticalValue(), 6000.0);
    EXPECT_EQ(ResultTexts(shoulder).back(), "6000");
    EXPECT_EQ(Colour(shoulder, 5), YqBelvantis::GetLimitColour(shoulder.GetValue(), 6000.0));
    EXPECT_EQ(shoulder.GetCommandLine(0), "V0042C1.UDS /CFC600 /CRITICAL_VALUE6000");

    // No channel: not computed.
    CVehicleTestData none;
    none.AddOccupant("01", "WS", "50");
    shoulder.Reset();
    EXPECT_FALSE(shoulder.ComputeVehicleTest(none.Agent(), none.Test()));
}

} // namespace
