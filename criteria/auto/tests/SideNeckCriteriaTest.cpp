// The automatic side-impact neck criteria against their computations: lateral and axial moments, Q-dummy lateral force.
#include "criteria/auto/AutoNeckMoment.h"
#include "criteria/auto/AutoQNeckLateralForce.h"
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
using criteria::autotest::Samples;
using criteria::autotest::SChannel;
using criteria::autotest::Sum;
using testing::ElementsAre;

// A bending pulse of +40 N m followed by -70 N m.
std::vector<double> Moment()
{
    // The negative swing is the larger one, so a result that keeps its sign is negative, and the
    // largest and smallest values differ in size as well as in time.
    return Sum(Pulse(40.0, 0.005, 0.02), Pulse(-70.0, 0.03, 0.05));
}

// Each criterion is compared with its computation class run directly on the same channel. This
// tests channel selection, columns, colours and arguments, not the formula itself.
TEST(SideNeckCriteriaTest, MomentsAgainstTheirComputations)
{
    CVehicleTestData data(90);
    data.AddOccupant("01", "S2", "05");
    // Both channels share attachment, sensor type and units; only the axis code, XL or ZG, leads
    // each criterion to its own one.
    const int lateral = data.AddChannel({"NEKU", "LC", "XL", "NWM"}, Moment());
    const int axial = data.AddChannel({"NEKU", "LC", "ZG", "NWM"}, Pulse(60.0, 0.0, 0.04));

    YqAutoNeckLateralMoment lat;
    lat.SetTestNumber(42);
    lat.SetUdsFolder("/srv/export");
    EXPECT_TRUE(lat.ComputeVehicleTest(data.Agent(), data.Test()));
    EXPECT_TRUE(lat.GetMessages().empty()) << lat.GetMessages().front();
    yq::CNSignal s = data.Read(lateral);
    YqNeckLateralMoment direct;
    direct.Reset();
    ASSERT_TRUE(direct.Compute(s));
    // Makes sure that the negative swing decides the result, so the comparison below also covers
    // the sign. The limit itself is the positive number 67.
    ASSERT_LT(direct.GetResult(), -60.0);
    EXPECT_DOUBLE_EQ(lat.GetValue(), direct.GetResult());
    EXPECT_EQ(lat.GetCriticalValue(), 67.0);
    EXPECT_EQ(lat.GetColumnText(3), "S2");
    // The result cells start at column 5: largest, smallest, limit, then the two times. Column 10
    // is past the last of them and reads empty.
    EXPECT_THAT(ResultTexts(lat), ElementsAre(G6(direct.GetLargest()), G6(direct.GetSmallest()), "67",
                                              G6(direct.GetTimeOfLargest()), G6(direct.GetTimeOfSmallest())));
    EXPECT_EQ(lat.GetColumnText(10), "");
    // The lateral moment colours no cell even though it has a limit, unlike the axial moment
    // below.
    for (int column = 0; column < lat.GetColumnCount(); ++column)
        EXPECT_EQ(Colour(lat, column), YqBelvantis::kWhite);
    // The folder set above is put before the file name; the axial criterion below has none set and
    // passes the bare name.
    EXPECT_THAT(lat.GetCommandArguments(0), ElementsAre("/srv/export/V0042C1.UDS", "/CFC600", "/CRITICAL_VALUE67"));
    EXPECT_EQ(lat.GetProgramPath(""), "Corvell.exe");
    EXPECT_EQ(lat.GetColumnTitle(6), "Min Lateral Moemnt");
    EXPECT_EQ(lat.GetUnitsDescription(), "Newton - meters");
    EXPECT_TRUE(lat.IsSideImpact());
    EXPECT_FALSE(lat.IsFrontalImpact());

    // The axial moment colours its reference cell by the result against it.
    YqAutoNeckAxialMoment ax;
    EXPECT_TRUE(ax.ComputeVehicleTest(data.Agent(), data.Test()));
    yq::CNSignal a = data.Read(axial);
    YqNeckAxialMoment directAxial;
    directAxial.Reset();
    ASSERT_TRUE(directAxial.Compute(a));
    EXPECT_DOUBLE_EQ(ax.GetValue(), directAxial.GetResult());
    EXPECT_EQ(ax.GetColumnText(5), G6(directAxial.GetLargest()));
    EXPECT_EQ(Colour(ax, 5), YqBelvantis::kWhite);
    // The pulse of 60 is about 90 percent of the limit of 67: still below it, but close enough for
    // yellow.
    EXPECT_EQ(Colour(ax, 7), YqBelvantis::kYellow);
    EXPECT_EQ(ax.GetCommandLine(0), "V0042C2.UDS /CFC600 /CRITICAL_VALUE67");
    EXPECT_EQ(ax.GetCriterionId(), 8);

    // A later test without the channel shows nothing of this one.
    CVehicleTestData empty;
    empty.AddOccupant("01", "S2", "05");
    // There is no Reset between the two runs, so ComputeVehicleTest itself has to drop the earlier
    // value and limit when it finds no channel.
    EXPECT_FALSE(ax.ComputeVehicleTest(empty.Agent(), empty.Test()));
    EXPECT_EQ(ax.GetValue(), 0.0);
    EXPECT_FALSE(ax.HasCriticalValue());
}

TEST(SideNeckCriteriaTest, OnlyTheWholeAxisCodeAndTheUnitsOfTheCriterion)
{
    CVehicleTestData data;
    data.AddOccupant("01", "ES", "50");
    // None of these six channels may be taken by default: two have an axis code other than XL or
    // XG, one has force units, one differs in its last field, one is questionable (QD) and one
    // lies on the Y axis. The lateral force finds nothing either, as the only NWT channel is on
    // XL.
    data.AddChannel({"NEKU", "LC", "X", "NWM"}, Moment());
    data.AddChannel({"NEKU", "LC", "X - LOCAL", "NWM"}, Moment());
    data.AddChannel({"NEKU", "LC", "XL", "NWT"}, Moment());
    data.AddChannel({"NEKU", "LC", "XL", "NWM", "AM", "R"}, Moment());
    data.AddChannel({"NEKU", "LC", "XL", "NWM", "QD"}, Moment());
    data.AddChannel({"NEKU", "LC", "YL", "NWM"}, Moment());
    YqAutoNeckLateralMoment lat;
    YqAutoQNeckLateralForce force;
    lat.SetTestNumber(42);
    EXPECT_FALSE(lat.ComputeVehicleTest(data.Agent(), data.Test()));
    EXPECT_THAT(lat.GetMessages(),
                ElementsAre("Neck Lateral Moment - Error test: 42,  found 0 signals / UDS files, need 1"));
    EXPECT_FALSE(force.ComputeVehicleTest(data.Agent(), data.Test()));
    for (int column = 5; column < 10; ++column)
        EXPECT_EQ(lat.GetColumnText(column), "");

    // Questionable data when allowed; a second channel is named and the first stays.
    const int xg = data.AddChannel({"NEKU", "LC", "XG", "NWM"}, Moment());
    // With questionable data allowed, channel 5 (QD, XL) and the new channel 7 (XG) both fit. The
    // earlier one is kept, and the warning names the axis of the one passed over.
    lat.Reset();
    lat.SetExcludeQuestionable(false);
    EXPECT_TRUE(lat.ComputeVehicleTest(data.Agent(), data.Test()));
    EXPECT_EQ(lat.GetSignal(0)->GetFileName(), CVehicleTestData::SignalName(5));
    EXPECT_THAT(lat.GetMessages(),
                ElementsAre("Warning Neck Lateral Moment - Multiple signals found for NEKU, XG axis, NWM"));
    lat.Reset();
    // Excluding questionable data again removes channel 5, so channel 7 is the only match and no
    // longer a duplicate.
    lat.SetExcludeQuestionable(true);
    EXPECT_TRUE(lat.ComputeVehicleTest(data.Agent(), data.Test()));
    EXPECT_EQ(lat.GetSignal(0)->GetFileName(), CVehicleTestData::SignalName(xg));

    // The ES-2 has no lateral moment limit: nothing passed on, nothing coloured.
    EXPECT_FALSE(lat.HasCriticalValue());
    EXPECT_EQ(lat.GetColumnText(7), "");
    // Without a limit the /CRITICAL_VALUE argument is left out altogether rather than passed
    // empty.
    EXPECT_EQ(lat.GetCommandLine(0), "V0042C7.UDS /CFC600");
}

TEST(SideNeckCriteriaTest, QDummyLateralForce)
{
    CVehicleTestData data(270);
    data.AddOccupant("01", "QC", "6Y");
    // The right place and axis but moment units: the force criterion has to pass over this
    // channel, although it comes first, and take the second.
    data.AddChannel({"NEKU", "LC", "YL", "NWM"}, Pulse(900.0, 0.0, 0.03));
    const int curve = data.AddChannel({"NEKU", "LC", "YL", "NWT"}, Moment());
    data.AddChannel({"NEKU", "LC", "YG", "NWT"}, Moment());
    YqAutoQNeckLateralForce force;
    force.SetTestNumber(42);
    EXPECT_TRUE(force.ComputeVehicleTest(data.Agent(), data.Test()));
    EXPECT_TRUE(force.IsLeftSide());
    // The YG channel also fits, so it is reported as the extra one while YL, added before it,
    // stays in use.
    EXPECT_THAT(force.GetMessages(),
                ElementsAre("Warning Neck Lateral Force - Multiple signals found for NEKU, YG axis "));
    yq::CNSignal s = data.Read(curve);
    YqQNeckLateralForce direct;
    direct.Reset();
    ASSERT_TRUE(direct.Compute(s));
    EXPECT_DOUBLE_EQ(force.GetValue(), direct.GetResult());
    // No limit for the Q dummy.
    EXPECT_THAT(ResultTexts(force), ElementsAre(G6(direct.GetLargest()), G6(direct.GetTimeOfLargest()),
                                                G6(direct.GetSmallest()), G6(direct.GetTimeOfSmallest()), ""));
    EXPECT_EQ(force.GetColumnTitle(9), "IARV");
    EXPECT_EQ(force.GetCommandLine(0), "V0042C2.UDS /CFC600");
    EXPECT_EQ(force.GetUnits(), "N");

    // A dummy the computation does not know: not computed, nothing shown.
    CVehicleTestData adult;
    adult.AddOccupant("01", "H3", "50");
    // This channel matches in attachment, axis and units, so the failure below comes from the
    // dummy type and not from a missing signal.
    adult.AddChannel({"NEKU", "LC", "YL", "NWT"}, Moment());
    force.Reset();
    EXPECT_FALSE(force.ComputeVehicleTest(adult.Agent(), adult.Test()));
    EXPECT_EQ(force.GetColumnText(5), "");
}

TEST(SideNeckCriteriaTest, SideFlagsSurviveResetAndTheQueries)
{
    YqAutoNeckAxialMoment ax;
    // Automatic orientation is turned off along with the side, and both must still hold after
    // Reset.
    ax.SetAutomaticOrientation(false);
    ax.SetLeftSide(false);
    ax.SetTruncateMax(0.03);
    ax.Reset();
    EXPECT_FALSE(ax.IsLeftSide());
    EXPECT_FALSE(ax.IsAutomaticOrientation());

    YqAutoNeckLateralMoment lat;
    YqAutoQNeckLateralForce force;
    // Letting questionable data in is what adds 'QD' to the status list at the end of the force
    // query.
    force.SetExcludeQuestionable(false);
    // TSTNO is 0 because no test number was set on these criteria.
    const std::string frame = "SELECT signalName FROM VEHDB.H_INST WHERE TSTNO=0 and vehno=1 and SenLoc='01' ";
    ExpectSignalQuery(lat, 0, " and SenAtt = 'NEKU' and sentyp='LC' and yunits='NWM' and axis in ('XL', 'XG') ");
    ExpectSignalQuery(ax, 3, " and SenAtt = 'NEKU' and sentyp='LC' and yunits='NWM' and axis in ('ZL', 'ZG') ");
    EXPECT_EQ(force.GetSignalQuery(0), frame +
                                           " and SenAtt ='NEKU' and sentyp='LC' and yunits='NWT' and axis in ('YL', "
                                           "'YG')  and dastat in ('AM', 'CM', 'QD') ");
}

} // namespace
