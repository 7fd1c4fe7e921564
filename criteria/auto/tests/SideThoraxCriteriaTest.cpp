// The automatic side-impact thorax criteria: ribs and rates by struck side, shoulder, and the Q-dummy chest and spine.
#include "criteria/auto/AutoQChestDeflection.h"
#include "criteria/auto/AutoRibDeflection.h"
#include "criteria/auto/AutoShoulderDeflection.h"
#include "criteria/auto/tests/AutoTestData.h"
#include "criteria/auto/tests/AutoTestHelpers.h"
#include "criteria/auto/tests/CriterionReadout.h"
#include "criteria/auto/tests/ScriptedOptionsEditor.h"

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
using testing::ElementsAre;

// Both sides' ribs of an occupant; the left ones deflect by 30, 36 and 25 mm,
// the right ones by 40, 20 and 28 mm (negative on the right).
struct SRibs {
    // AddChannel hands back a number by which the test later reads the channel or asks for its
    // file name. Left and right ribs are added in turn, so the left ones are channels 1, 3 and 5
    // and the right ones 2, 4 and 6. Changing this order changes the file names that the command
    // lines must show.
    SRibs(int impactAngle, const char* type) : data(impactAngle)
    {
        data.AddOccupant("01", type, "50");
        const char* left[] = {"RBLU", "RBLM", "RBLL"};
        const char* right[] = {"RBRU", "RBRM", "RBRL"};
        // The two sides have different largest peaks, 36 mm at the left middle rib and 40 mm at
        // the right upper one, so the value alone tells which side a criterion has read.
        const double leftPeaks[] = {30.0, 36.0, 25.0}, rightPeaks[] = {-40.0, -20.0, -28.0};
        for (int rib = 0; rib < 3; ++rib) {
            // "Y" alone is a Y axis: only the first letter counts.
            leftCurves[rib] =
                data.AddChannel({left[rib], "DS", rib == 1 ? "Y" : "YL", "MM"}, Pulse(leftPeaks[rib], 0.005, 0.035));
            rightCurves[rib] = data.AddChannel({right[rib], "DS", "YL", "MM"}, Pulse(rightPeaks[rib], 0.005, 0.035));
        }
    }
    CVehicleTestData data;
    // Channel numbers in the order upper, middle, lower, the order in which the ribs are passed to
    // the computations and listed on the command line.
    int leftCurves[3]{};
    int rightCurves[3]{};
};

// Runs a criterion as test 42 on the given ribs. The last argument is the return value expected of
// ComputeVehicleTest, so a failing case passes false and can still look at the messages
// afterwards.
template <class C>
void Compute(C& criterion, SRibs& ribs, bool computed = true)
{
    criterion.SetTestNumber(42);
    EXPECT_EQ(criterion.ComputeVehicleTest(ribs.data.Agent(), ribs.data.Test()), computed);
}

// An impact angle of 270 must select the left ribs without any option being set. The result row is
// compared with a direct run of YqRibDeflection on the same three channels.
TEST(SideThoraxCriteriaTest, RibDeflectionOfALeftSideImpact)
{
    SRibs ribs(270, "ES");
    // A second channel for the upper left rib, added after the first. The first one must stay in
    // use: the value is expected near 36 mm, not 90, and the duplicate leads to nothing but a
    // warning.
    ribs.data.AddChannel({"RBLU", "DS", "YG", "MM"}, Pulse(90.0, 0.005, 0.035));
    YqAutoRibDeflection rib;
    Compute(rib, ribs);
    EXPECT_TRUE(rib.IsLeftSide());
    EXPECT_THAT(rib.GetMessages(), ElementsAre("Warning Rib Deflection - Multiple signals found for RBLU, Y axis "));

    // The direct computation gets signals of its own, read from the channels the criterion should
    // have chosen.
    yq::CNSignal u = ribs.data.Read(ribs.leftCurves[0]), m = ribs.data.Read(ribs.leftCurves[1]),
                 l = ribs.data.Read(ribs.leftCurves[2]);
    YqRibDeflection direct;
    ASSERT_TRUE(direct.Compute(u, m, l));
    EXPECT_DOUBLE_EQ(rib.GetValue(), direct.GetResult());
    EXPECT_NEAR(rib.GetValue(), 36.0, 0.5);
    EXPECT_EQ(rib.GetCriticalValue(), 44.0);
    // The cells follow from column 5: result, limit, then peak and time of each rib from upper to
    // lower. That makes eight cells, so the last is column 12, the time of the lower rib checked
    // further down.
    std::vector<std::string> row{G6(direct.GetResult()), "44"};
    for (int r = 0; r < 3; ++r) {
        row.push_back(G6(direct.GetPeak(r)));
        row.push_back(G6(direct.GetTime(r)));
    }
    EXPECT_EQ(ResultTexts(rib), row);
    // 36 mm of 44 mm is about 82 percent of the limit, which shows yellow. The limit's own cell
    // stays white.
    EXPECT_EQ(Colour(rib, 5), YqBelvantis::kYellow);
    EXPECT_EQ(Colour(rib, 6), YqBelvantis::kWhite);
    std::string files;
    for (const int curve : ribs.leftCurves)
        files += CVehicleTestData::SignalName(curve) + " ";
    EXPECT_EQ(rib.GetCommandLine(0), files + "/CFC180 /CRITICAL_VALUE44");
    EXPECT_EQ(rib.GetColumnTitle(12), "Time low Rib");
    EXPECT_EQ(rib.GetProgramPath(""), "Corvell.exe");
}

// An angle of 90 selects the right ribs. Their deflections are negative, so the direct computation
// must be told the side before it runs, and the rate keeps its negative sign in the row.
TEST(SideThoraxCriteriaTest, RibRatesOfARightSideImpact)
{
    SRibs ribs(90, "ES");
    YqAutoRibDeflectionRate rate;
    Compute(rate, ribs);
    EXPECT_FALSE(rate.IsLeftSide());
    // The streamed text is evaluated when the expectation fails, so front() is not called on an
    // empty list in a passing run.
    EXPECT_TRUE(rate.GetMessages().empty()) << rate.GetMessages().front();
    EXPECT_EQ(rate.GetSignal(0)->GetFileName(), CVehicleTestData::SignalName(ribs.rightCurves[0]));

    yq::CNSignal u = ribs.data.Read(ribs.rightCurves[0]), m = ribs.data.Read(ribs.rightCurves[1]),
                 l = ribs.data.Read(ribs.rightCurves[2]);
    YqRibDeflectionRate direct;
    direct.SetLeftSide(false);
    ASSERT_TRUE(direct.Compute(u, m, l));
    EXPECT_DOUBLE_EQ(rate.GetValue(), direct.GetResult());
    EXPECT_LT(direct.GetRate(0), 0.0);
    // The second cell is blank because this dummy has no limit for the rate. Three pairs of rate
    // and time follow, then three of extension and time: 14 cells in columns 5 to 18, which fits
    // the column count of 19.
    std::vector<std::string> row{G6(direct.GetResult()), ""};
    for (int r = 0; r < 3; ++r) {
        row.push_back(G6(direct.GetRate(r)));
        row.push_back(G6(direct.GetRateTime(r)));
    }
    for (int r = 0; r < 3; ++r) {
        row.push_back(G6(direct.GetExtension(r)));
        row.push_back(G6(direct.GetExtensionTime(r)));
    }
    EXPECT_EQ(ResultTexts(rate), row);
    // The ES-2 rate has no limit: nothing coloured, none passed on.
    EXPECT_FALSE(rate.HasCriticalValue());
    EXPECT_EQ(rate.GetColumnText(6), "");
    EXPECT_EQ(Colour(rate, 5), YqBelvantis::kWhite);
    // The filter class is the last argument, which shows that no /CRITICAL_VALUE follows it.
    EXPECT_EQ(rate.GetCommandArguments(0).back(), "/CFC180");
    EXPECT_EQ(rate.GetProgramName(), "");
    EXPECT_EQ(rate.GetColumnCount(), 19);

    // A missing rib: the signal-count error and nothing computed.
    CVehicleTestData two(90);
    two.AddOccupant("01", "ES", "50");
    two.AddChannel({"RBRU", "DS", "YL", "MM"}, Pulse(-40.0, 0.005, 0.035));
    two.AddChannel({"RBRL", "DS", "YL", "MM"}, Pulse(-40.0, 0.005, 0.035));
    // The middle rib is there but measures along X, so it does not fill the Y slot and two of
    // three signals are found.
    two.AddChannel({"RBRM", "DS", "XL", "MM"}, Pulse(-40.0, 0.005, 0.035));
    // Reset clears the earlier results and also the test number, which is why the error below
    // names test 0 and not 42.
    rate.Reset();
    EXPECT_FALSE(rate.ComputeVehicleTest(two.Agent(), two.Test()));
    EXPECT_THAT(rate.GetMessages(),
                ElementsAre("Rib Deflection Rate - Error test: 0,  found 2 signals / UDS files, need 3"));
    EXPECT_EQ(rate.GetColumnText(5), "");
}

// One dummy type has several limits: 38 mm by default and for 2011, 31 mm for the tomorrow version
// and 34 mm out of position. The name carries the version once one has been set.
TEST(SideThoraxCriteriaTest, SidIIsVersionsAndOutOfPosition)
{
    SRibs ribs(0, "S2");
    // With no version chosen the name has no suffix, yet the limit is the same as that of the 2011
    // version.
    YqAutoRibDeflection unset;
    Compute(unset, ribs);
    EXPECT_EQ(unset.GetCriterionName(), "Rib Deflection");
    EXPECT_FALSE(unset.IsTomorrowVersion());
    EXPECT_EQ(unset.GetCriticalValue(), 38.0);
    // The SID-IIs ribs are filtered at CFC 600, and the command line says so.
    EXPECT_EQ(unset.GetCommandArguments(0)[3], "/CFC600");

    YqAutoRibDeflection tomorrow;
    tomorrow.SetTomorrowVersion(true);
    Compute(tomorrow, ribs);
    EXPECT_EQ(tomorrow.GetCriterionName(), "Rib Deflection (Tomorrow)");
    EXPECT_EQ(tomorrow.GetCriticalValue(), 31.0);
    // Either side would be red here, since the largest peaks of 36 and 40 mm both exceed 31 mm.
    EXPECT_EQ(Colour(tomorrow, 5), YqBelvantis::kRed);
    tomorrow.SetTomorrowVersion(false);
    // The version is set before Reset and must survive it, as the 2011 name and limit after the
    // next run show.
    tomorrow.Reset();
    Compute(tomorrow, ribs);
    EXPECT_EQ(tomorrow.GetCriterionName(), "Rib Deflection (2011)");
    EXPECT_EQ(tomorrow.GetCriticalValue(), 38.0);

    // Out of position takes precedence over the version: the tomorrow version is set as well, but
    // the limit is 34 and not 31. The flag given to the constructor also outlives Reset.
    YqAutoRibDeflection oop(true);
    oop.SetTomorrowVersion(true);
    oop.Reset();
    EXPECT_TRUE(oop.IsOutOfPosition());
    Compute(oop, ribs);
    EXPECT_EQ(oop.GetCriticalValue(), 34.0);
    YqAutoRibDeflectionRate oopRate(true);
    Compute(oopRate, ribs);
    EXPECT_EQ(oopRate.GetCriticalValue(), 8.2);
    // GetOptionFlag follows the out-of-position setting, so it must read false once that is
    // switched off.
    oopRate.SetOutOfPosition(false);
    EXPECT_FALSE(oopRate.GetOptionFlag());

    // A dummy without rib references: the computation's message, not computed.
    SRibs hybrid(0, "H3");
    YqAutoRibDeflection other;
    Compute(other, hybrid, false);
    EXPECT_THAT(other.GetMessages(), testing::Contains("Rib Deflection - Unknown/NonApplicable Dummy Type"));
    EXPECT_FALSE(other.HasCriticalValue());
}

// A side chosen in the options dialog must hold against both Reset and the impact angle.
TEST(SideThoraxCriteriaTest, ResetKeepsTheChosenSide)
{
    criteria::autotest::CRegisteredEditor editor;
    // The scripted editor answers in place of a dialog. Turning automatic orientation off matters
    // as much as the side, for otherwise the angle would decide.
    editor->changeSide = [](YqSideOptions& side) { side = {.leftSide = false, .automaticOrientation = false}; };
    YqAutoRibDeflection rib;
    ASSERT_TRUE(rib.ShowOptions());
    rib.Reset();
    EXPECT_FALSE(rib.IsLeftSide());
    EXPECT_FALSE(rib.IsAutomaticOrientation());

    // An angle of 270 would give the left side under automatic orientation. The right ribs must be
    // used all the same, so the value is near 40 mm and not 36.
    SRibs ribs(270, "ES");
    Compute(rib, ribs);
    EXPECT_FALSE(rib.IsLeftSide());
    EXPECT_EQ(rib.GetSignal(2)->GetFileName(), CVehicleTestData::SignalName(ribs.rightCurves[2]));
    EXPECT_NEAR(rib.GetValue(), 40.0, 0.5);
    // The start shared by the queries, with the test number from Compute and the vehicle and seat
    // position of the occupant.
    const std::string frame = "SELECT signalName FROM VEHDB.H_INST WHERE TSTNO=42 and vehno=1 and SenLoc='01' ";
    EXPECT_EQ(rib.GetSignalQuery(1),
              frame + " and SenAtt = 'RBRM'  and sentyp ='DS' and axis like 'Y_'  and dastat in ('AM', 'CM') ");
    rib.SetLeftSide(true);
    // The ribs have indices 0 to 2. Index 3 lies past them and gives a query with an empty sensor
    // name rather than a failure.
    EXPECT_EQ(rib.GetSignalQuery(3),
              frame + " and SenAtt = ''  and sentyp ='DS' and axis like 'Y_'  and dastat in ('AM', 'CM') ");
}

// Both Q-dummy criteria run on one set of channels. The chest shows a positive value and has a
// limit, while the spine keeps its sign and has none.
TEST(SideThoraxCriteriaTest, QDummyChestAndUpperSpine)
{
    CVehicleTestData data;
    data.AddOccupant("01", "QS", "6Y");
    // Unlike the ribs, the chest does not accept a bare "Y": the axis must be YL or YG. This
    // channel is skipped although it comes first, and taking it would give 40 mm instead of 20.
    data.AddChannel({"CHST", "DS", "Y", "MM"}, Pulse(-40.0, 0.005, 0.035));
    const int chest = data.AddChannel({"CHST", "DS", "YL", "MM"}, Pulse(-20.0, 0.005, 0.035));
    // This one does match and comes after the YL channel, so it leads to the warning but is not
    // used.
    data.AddChannel({"CHST", "DS", "YG", "MM"}, Pulse(-40.0, 0.005, 0.035));
    const int spine = data.AddChannel({"SPNU", "AC", "YG", "G'S"}, Pulse(-50.0, 0.005, 0.035));

    YqAutoQChestDeflection q;
    q.SetTestNumber(42);
    EXPECT_TRUE(q.ComputeVehicleTest(data.Agent(), data.Test()));
    EXPECT_THAT(q.GetMessages(),
                ElementsAre("Warning Lateral Chest Deflection - Multiple signals found for CHST, YG axis "));
    yq::CNSignal c = data.Read(chest);
    YqQChestDeflection direct;
    ASSERT_TRUE(direct.Compute(c));
    EXPECT_DOUBLE_EQ(q.GetValue(), direct.GetResult());
    EXPECT_NEAR(q.GetValue(), 20.0, 0.5);
    EXPECT_THAT(ResultTexts(q), ElementsAre(G6(direct.GetResult()), G6(direct.GetTimeOfResult()), "23"));
    // 20 mm of 23 mm is about 87 percent of the limit, hence yellow.
    EXPECT_EQ(Colour(q, 5), YqBelvantis::kYellow);
    EXPECT_EQ(q.GetCommandLine(0), CVehicleTestData::SignalName(chest) + " /CFC600 /CRITICAL_VALUE23");

    // The upper spine has no limit: nothing coloured, none passed on.
    YqAutoQUpperSpineLateralAcc acc;
    EXPECT_TRUE(acc.ComputeVehicleTest(data.Agent(), data.Test()));
    yq::CNSignal s = data.Read(spine);
    YqQUpperSpineLateralAcc directAcc;
    ASSERT_TRUE(directAcc.Compute(s));
    EXPECT_DOUBLE_EQ(acc.GetValue(), directAcc.GetResult());
    // The negative peak is kept as it is, where the chest criterion turned -20 mm into 20.
    EXPECT_LT(acc.GetValue(), -49.0);
    EXPECT_EQ(acc.GetColumnText(7), "");
    EXPECT_EQ(Colour(acc, 5), YqBelvantis::kWhite);
    EXPECT_EQ(acc.GetCommandLine(0), CVehicleTestData::SignalName(spine) + " /CFC180");
    EXPECT_EQ(acc.GetCriterionId(), 54);
    EXPECT_EQ(acc.GetUnits(), "G's");

    // Another dummy: not computed, and no message names it.
    CVehicleTestData adult;
    adult.AddOccupant("01", "ES", "50");
    adult.AddChannel({"CHST", "DS", "YL", "MM"}, Pulse(-20.0, 0.005, 0.035));
    q.Reset();
    EXPECT_FALSE(q.ComputeVehicleTest(adult.Agent(), adult.Test()));
    EXPECT_TRUE(q.GetMessages().empty());
    EXPECT_EQ(q.GetColumnText(5), "");

    // The unit G'S contains a quote, which has to be doubled inside an SQL string literal.
    ExpectSignalQuery(acc, 0, " and SenAtt ='SPNU' and sentyp='AC' and yunits='G''S' and axis in ('YL', 'YG') ");
    ExpectSignalQuery(q, 0, " and SenAtt ='CHST' and sentyp='DS' and yunits='MM' and axis in ('YL', 'YG') ");
}

// The shoulder channel may belong to the side that was not struck. The criterion still takes it,
// and reports no message.
TEST(SideThoraxCriteriaTest, ShoulderOfEitherSide)
{
    CVehicleTestData data(90);
    data.AddOccupant("01", "S2", "05");
    // A left shoulder in a right side impact, with a positive deflection of 50 mm.
    const int left = data.AddChannel({"SHLL", "DS", "YL", "MM"}, Pulse(50.0, 0.005, 0.035));
    YqAutoShoulderDeflection shoulder;
    shoulder.SetTestNumber(42);
    EXPECT_TRUE(shoulder.ComputeVehicleTest(data.Agent(), data.Test()));
    EXPECT_FALSE(shoulder.IsLeftSide());
    EXPECT_TRUE(shoulder.GetMessages().empty()) << shoulder.GetMessages().front();
    yq::CNSignal s = data.Read(left);
    YqShoulderDeflection direct;
    direct.SetLeftSide(false);
    ASSERT_TRUE(direct.Compute(s));
    EXPECT_DOUBLE_EQ(shoulder.GetValue(), direct.GetResult());
    EXPECT_THAT(ResultTexts(shoulder), ElementsAre(G6(direct.GetPeak()), G6(direct.GetTimeOfPeak()), "60"));
    EXPECT_EQ(Colour(shoulder, 5), YqBelvantis::kWhite);
    EXPECT_EQ(shoulder.GetCommandLine(0), CVehicleTestData::SignalName(left) + " /CFC600 /CRITICAL_VALUE60");
    // The query asks for the struck side's shoulder.
    EXPECT_NE(shoulder.GetSignalQuery(0).find(" and SenAtt ='SHLR' and sentyp='DS'"), std::string::npos);

    // A right shoulder on a left side impact: the computation judges the sign by the channel's own side.
    CVehicleTestData wrong(0);
    wrong.AddOccupant("01", "S2", "05");
    wrong.AddChannel({"SHLR", "DS", "YG", "MM"}, Pulse(-50.0, 0.005, 0.035));
    shoulder.Reset();
    EXPECT_TRUE(shoulder.ComputeVehicleTest(wrong.Agent(), wrong.Test()));
    EXPECT_TRUE(shoulder.IsLeftSide());
    EXPECT_TRUE(shoulder.GetMessages().empty()) << shoulder.GetMessages().front();
    // The computation keeps the signed peak, about -50 mm, while the criterion's value is its
    // size, about 50 mm.
    EXPECT_LT(shoulder.GetComputation().GetPeak(), -49.0);
    EXPECT_GT(shoulder.GetValue(), 49.0);
}

} // namespace
