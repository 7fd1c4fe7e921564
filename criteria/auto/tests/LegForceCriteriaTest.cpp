// The automatic knee, femur and tibia force criteria against their computations on the same channels.
#include "criteria/auto/AutoFemurForce.h"
#include "criteria/auto/AutoKneeDisp.h"
#include "criteria/auto/AutoTibiaForce.h"
#include "criteria/auto/tests/AutoTestData.h"
#include "criteria/auto/tests/CriterionReadout.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using namespace criteria::autotest;
using testing::ElementsAre;
using testing::IsEmpty;

// The computation run directly on the channel of the curve.
template <class C>
C Direct(CVehicleTestData& data, int curve)
{
    // The computation is reset first because the tests compare what a fresh run yields. EXPECT is
    // used because ASSERT cannot stand in a function that returns a value; a failed computation is
    // therefore reported, and its object still goes back to the caller.
    C computation;
    computation.Reset();
    yq::CNSignal signal = data.Read(curve);
    EXPECT_TRUE(computation.Compute(signal));
    return computation;
}

TEST(LegForceCriteriaTest, BothKnees)
{
    CVehicleTestData data;
    data.AddOccupant("01", "H3", "50");
    // The order of the AddChannel calls fixes the file names: the first curve is V0042C1.UDS, the
    // fourth V0042C4.UDS. The expected command lines below depend on it, so a channel inserted
    // here shifts them.
    const int left = data.AddChannel({"KNEL", "DS", "XL", "MM"}, Pulse(-10.0, 0.0, 0.03));
    // This channel and the next each miss one condition, the first by its Y axis, the second by
    // its CM units. Their pulses of -30 are larger than the real ones, so taking either by mistake
    // would change the result as well as the file name.
    data.AddChannel({"KNER", "DS", "YL", "MM"}, Pulse(-30.0, 0.0, 0.03));
    data.AddChannel({"KNER", "DS", "XL", "CM"}, Pulse(-30.0, 0.0, 0.03));
    const int right = data.AddChannel({"KNER", "DS", "XL", "MM"}, Pulse(-13.0, 0.0, 0.03));
    YqAutoKneeDisp knee;
    ComputeVehicle(knee, data);
    EXPECT_THAT(knee.GetMessages(), IsEmpty());

    const auto l = Direct<YqKneeDisplacement>(data, left);
    const auto r = Direct<YqKneeDisplacement>(data, right);
    // The columns are left knee, right knee and limit. Nominally 10 of 15 mm is about 67 percent
    // and green, while 13 of 15 mm is about 87 percent and yellow.
    EXPECT_THAT(ResultTexts(knee), ElementsAre(G6(l.GetResult()), G6(r.GetResult()), "15"));
    EXPECT_THAT(ResultColours(knee), ElementsAre(kGreen, kYellow, kWhite));
    // The headline is the larger of the two displacements, here the right knee's.
    EXPECT_DOUBLE_EQ(knee.GetValue(), r.GetResult());
    EXPECT_EQ(knee.GetCriticalValue(), 15.0);
    // The files come in the order left, right; curves 2 and 3 are absent because they were not
    // selected.
    EXPECT_EQ(knee.GetCommandLine(0), "/srv/uds/V0042C1.UDS /srv/uds/V0042C4.UDS /CFC180 /CRITICAL_VALUE15");
    EXPECT_EQ(knee.GetUnits(), "mm");
    EXPECT_FALSE(knee.IsSideImpact());
    EXPECT_FALSE(knee.HasOptions());

    // A missing knee is reported; the other is still computed. The limit
    // column is the left knee's, so it stays empty; the command line still
    // carries the right knee's limit.
    CVehicleTestData one;
    one.AddOccupant("01", "H3", "50");
    one.AddChannel({"KNER", "DS", "XL", "MM"}, Pulse(-13.0, 0.0, 0.03));
    // The same criterion object is used again, so it must be reset; the empty left column below
    // then also shows that nothing of the first vehicle is left behind.
    knee.Reset();
    ComputeVehicle(knee, one);
    EXPECT_THAT(knee.GetMessages(),
                ElementsAre("Knee Displacement - Error test: 42,  found 1 signals / UDS files, need 2"));
    // The expected right value can be reused from the first vehicle because the pulse is the same.
    EXPECT_THAT(ResultTexts(knee), ElementsAre("", G6(r.GetResult()), ""));
    // The numbering starts again at C1 because this is a new data set, so the right knee is now
    // the first file.
    EXPECT_EQ(knee.GetCommandLine(0), "/srv/uds/V0042C1.UDS /CFC180 /CRITICAL_VALUE15");
}

TEST(LegForceCriteriaTest, OneKneeShowsItsFile)
{
    CVehicleTestData data;
    // The size 05 brings a limit of 12 mm, where the size 50 of the test above has 15.
    data.AddOccupant("01", "H3", "05");
    data.AddChannel({"KNEL", "DS", "XL", "MM"}, Pulse(-10.0, 0.0, 0.03));
    // Axis XG is accepted just like XL, as the file name V0042C2.UDS in the results confirms.
    const int right = data.AddChannel({"KNER", "DS", "XG", "MM"}, Pulse(-5.0, 0.0, 0.03));
    YqAutoKneeRight knee;
    // The file column must be readable before anything has been computed, when there is no signal
    // to name.
    EXPECT_EQ(knee.GetColumnText(7), "");
    ComputeVehicle(knee, data);
    const auto r = Direct<YqKneeDisplacement>(data, right);
    EXPECT_THAT(ResultTexts(knee), ElementsAre(G6(r.GetResult()), "12", "V0042C2.UDS"));
    EXPECT_THAT(ResultColours(knee), ElementsAre(kGreen, kWhite, kWhite));
    EXPECT_EQ(knee.GetCriticalValue(), 12.0);
    EXPECT_EQ(knee.GetCommandLine(0), "/srv/uds/V0042C2.UDS /CFC180 /CRITICAL_VALUE12");

    // On the same two channels the left criterion has to pick the other file, so the side decides
    // and not the position in the data.
    YqAutoKneeLeft left;
    ComputeVehicle(left, data);
    EXPECT_EQ(left.GetColumnText(7), "V0042C1.UDS");
    EXPECT_EQ(left.GetCriterionName(), "Left Knee Displacement");
}

TEST(LegForceCriteriaTest, FemursAndTheirTimes)
{
    CVehicleTestData data;
    data.AddOccupant("01", "H3", "50");
    const int left = data.AddChannel({"FMRL", "LC", "ZL", "NWT"}, Pulse(-6000.0, 0.0, 0.03));
    // The decoy has the height of the real right femur pulse but is in LBF and starts 5 ms
    // earlier. A wrong choice would therefore show in the time of the peak and in the file name,
    // not in the size of the raw pulse.
    data.AddChannel({"FMRR", "LC", "ZL", "LBF"}, Pulse(-9000.0, 0.0, 0.03));
    const int right = data.AddChannel({"FMRR", "LC", "ZG", "NWT"}, Pulse(-9000.0, 0.005, 0.035));
    YqAutoFemurForce femur;
    ComputeVehicle(femur, data);
    EXPECT_THAT(femur.GetMessages(), IsEmpty());
    const auto l = Direct<YqFemurForce>(data, left);
    const auto r = Direct<YqFemurForce>(data, right);
    // The two forces and the limit come first, then the two times. Nominally 6000 of 10008 is 60
    // percent and green, and 9000 of 10008 is 90 percent and yellow.
    EXPECT_THAT(ResultTexts(femur), ElementsAre(G6(l.GetResult()), G6(r.GetResult()), "10008", G6(l.GetTimeOfPeak()),
                                                G6(r.GetTimeOfPeak())));
    EXPECT_THAT(ResultColours(femur), ElementsAre(kGreen, kYellow, kWhite, kWhite, kWhite));
    EXPECT_DOUBLE_EQ(femur.GetValue(), r.GetResult());
    EXPECT_EQ(femur.GetCommandLine(0), "/srv/uds/V0042C1.UDS /srv/uds/V0042C3.UDS /CFC600 /CRITICAL_VALUE10008");

    // Without the left femur nothing is reported; the limit column is the
    // left femur's, which has none, not a reset value or the right one's.
    CVehicleTestData one;
    one.AddOccupant("01", "H3", "50");
    one.AddChannel({"FMRR", "LC", "ZG", "NWT"}, Pulse(-9000.0, 0.005, 0.035));
    femur.Reset();
    ComputeVehicle(femur, one);
    EXPECT_THAT(femur.GetMessages(), IsEmpty());
    // The first, third and fourth columns belong to the left femur and stay empty; the right femur
    // keeps its own places and does not move up.
    EXPECT_THAT(ResultTexts(femur), ElementsAre("", G6(r.GetResult()), "", "", G6(r.GetTimeOfPeak())));

    YqAutoFemurRight right1;
    ComputeVehicle(right1, data);
    // A single femur has its own limit next to its force, so the limit is shown here although the
    // left femur's column does not exist.
    EXPECT_THAT(ResultTexts(right1), ElementsAre(G6(r.GetResult()), "10008", G6(r.GetTimeOfPeak()), "V0042C3.UDS"));
    EXPECT_EQ(right1.GetCriterionName(), "Femur Right");
}

TEST(LegForceCriteriaTest, TibiaForcesWithTheLimitOfEachLoadCell)
{
    CVehicleTestData data;
    data.AddOccupant("01", "TH", "50");
    // An acceleration channel at the same place and in the same units: only the sensor type AC
    // tells it from the load cell. Its 9000 would lie far over the limit of 5577 if it were taken.
    data.AddChannel({"TBRU", "AC", "ZL", "NWT"}, Pulse(-9000.0, 0.0, 0.03));
    const int ru = data.AddChannel({"TBRU", "LC", "ZL", "NWT"}, Pulse(-3000.0, 0.0, 0.03));
    YqAutoTibiaForce force;
    ComputeVehicle(force, data);
    const auto direct = Direct<YqTibiaUpperForce>(data, ru);
    EXPECT_EQ(direct.GetIarv(), 5577.0);
    // Only the right upper cell: the limit columns are the left cells', which
    // have no channel, so none is shown.
    EXPECT_THAT(ResultTexts(force), ElementsAre("", G6(direct.GetResult()), "", "", "", ""));
    EXPECT_THAT(ResultColours(force), ElementsAre(kWhite, kGreen, kWhite, kWhite, kWhite, kWhite));
    // The command line takes its limit from the cell that was computed, even though the limit
    // columns are empty.
    EXPECT_EQ(force.GetCommandLine(0), "/srv/uds/V0042C2.UDS /CFC600 /CRITICAL_VALUE5577");

    // The left upper cell is added after the right one and so becomes V0042C3.UDS. This separates
    // the order of the curves from the order of the slots.
    const int lu = data.AddChannel({"TBLU", "LC", "ZL", "NWT"}, Pulse(-2000.0, 0.0, 0.03));
    const int rl = data.AddChannel({"TBRL", "LC", "ZL", "NWT"}, Pulse(-5000.0, 0.0, 0.03));
    force.Reset();
    ComputeVehicle(force, data);
    const auto lower = Direct<YqTibiaLowerForce>(data, rl);
    EXPECT_EQ(lower.GetIarv(), 5861.0);
    // The columns are left upper, right upper and upper limit, then the same three for the lower
    // cells. The upper limit appears now that the left upper cell has a channel; the left lower
    // cell is still absent, so the last column stays empty.
    EXPECT_THAT(ResultTexts(force),
                ElementsAre(G6(Direct<YqTibiaUpperForce>(data, lu).GetResult()), G6(direct.GetResult()), "5577", "",
                            G6(lower.GetResult()), ""));
    EXPECT_THAT(ResultColours(force), ElementsAre(kGreen, kGreen, kWhite, kWhite, kYellow, kWhite));
    // The right lower cell gives both headline and limit: nominally it reaches 5000 of 5861, about
    // 85 percent, against 3000 of 5577, about 54 percent, for the right upper cell.
    EXPECT_DOUBLE_EQ(force.GetValue(), lower.GetResult());
    EXPECT_EQ(force.GetCriticalValue(), 5861.0);
    // The files follow the slots, left upper, right upper, right lower, and not the curve numbers,
    // hence C3 before C2.
    EXPECT_EQ(force.GetCommandLine(0),
              "/srv/uds/V0042C3.UDS /srv/uds/V0042C2.UDS /srv/uds/V0042C4.UDS /CFC600 /CRITICAL_VALUE5861");

    YqAutoTibiaForceRight right;
    ComputeVehicle(right, data);
    // With one leg each force is followed by its own limit, so both limits are visible; the
    // command line still carries just the one of the lower cell.
    EXPECT_THAT(ResultTexts(right), ElementsAre(G6(direct.GetResult()), "5577", G6(lower.GetResult()), "5861"));
    EXPECT_EQ(right.GetCommandLine(0), "/srv/uds/V0042C2.UDS /srv/uds/V0042C4.UDS /CFC600 /CRITICAL_VALUE5861");
    EXPECT_TRUE(right.HasAnySignal());

    YqAutoTibiaForceLeft left;
    CVehicleTestData none;
    none.AddOccupant("01", "TH", "50");
    ComputeVehicle(left, none, false);
    EXPECT_FALSE(left.HasAnySignal());
    // The count of 2 stands for the upper and the lower cell of the one leg.
    EXPECT_THAT(left.GetMessages(),
                ElementsAre("Left Tibia Force - Error test: 42,  found 0 signals / UDS files, need 2"));
}

} // namespace
