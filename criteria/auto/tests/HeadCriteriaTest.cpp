// The automatic head criteria against their computations on the same channels: HIC, BrIC, SFC and head resultant.
#include "criteria/auto/AutoBric.h"
#include "criteria/auto/AutoHeadResultantAcc.h"
#include "criteria/auto/AutoHic.h"
#include "criteria/auto/AutoSkullFractureCorrelate.h"
#include "criteria/auto/tests/AutoTestData.h"
#include "criteria/auto/tests/CriterionReadout.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using criteria::autotest::Cell;
using criteria::autotest::Colour;
using criteria::autotest::ResultTexts;
using criteria::autotest::CVehicleTestData;
using criteria::autotest::ExpectSignalQuery;
using criteria::autotest::G6;
using criteria::autotest::Pulse;
using criteria::autotest::SChannel;
using testing::ElementsAre;

// A Hybrid III of the given size at 01 with head accelerations X, Y, Z of the given attachment.
struct SHead {
    // Each test builds its own SHead, so channels added in one cannot reach another. The defaults
    // describe the 50 size H3 dummy with HDCG channels; other arguments change the dummy while the
    // pulses stay the same, so a changed limit or message comes from the dummy alone.
    explicit SHead(const std::string& size = "50", const char* senatt = "HDCG", const char* type = "H3")
    {
        data.AddOccupant("01", type, size);
        // Channels are numbered in the order they are added, so X, Y and Z become V0042C1.UDS,
        // V0042C2.UDS and V0042C3.UDS. The expected command lines below rely on this order.
        x = data.AddChannel({senatt, "AC", "XG", "G'S"}, Pulse(80.0, 0.0, 0.03));
        y = data.AddChannel({senatt, "AC", "YG", "G'S"}, Pulse(20.0, 0.002, 0.025));
        z = data.AddChannel({senatt, "AC", "ZG", "G'S"}, Pulse(40.0, 0.0, 0.03));
    }
    CVehicleTestData data;
    // Channel numbers as returned by AddChannel; passing one to data.Read gives the signal again
    // for the direct computation.
    int x{0}, y{0}, z{0};
};

// Anything that influences the result, such as truncation bounds, has to be set on the criterion
// before this call. It expects success, so tests of a failing computation call ComputeVehicleTest
// themselves. The folder becomes the prefix of the file names in the command line, and the number
// appears in column 0.
template <class C>
void Compute(C& criterion, SHead& head)
{
    criterion.SetTestNumber(42);
    criterion.SetUdsFolder("/srv/export");
    EXPECT_TRUE(criterion.ComputeVehicleTest(head.data.Agent(), head.data.Test()));
}

// Runs the criterion on the stored channels and then feeds the same channels, read back by number,
// to YqHicCriteria. Agreement shows that the criterion picked the right signals and passed them on
// in the right order.
TEST(HeadCriteriaTest, HicAgainstItsComputation)
{
    SHead head;
    YqAutoHic hic;
    Compute(hic, head);
    // The streamed text is evaluated only when the expectation fails, so front() is not called on
    // an empty list.
    EXPECT_TRUE(hic.GetMessages().empty()) << hic.GetMessages().front();

    yq::CNSignal x = head.data.Read(head.x), y = head.data.Read(head.y), z = head.data.Read(head.z);
    YqHicCriteria direct;
    direct.Reset();
    ASSERT_TRUE(direct.ComputeHic36(x, y, z));
    // One object serves the three computations, and GetResult, GetT1 and GetT2 speak for the
    // latest one. The 36 ms figures must therefore be copied before ComputeHic15 runs.
    const double hic36 = direct.GetResult(), t1 = direct.GetT1(), t2 = direct.GetT2();
    ASSERT_TRUE(direct.ComputeHic15(x, y, z));
    const double hic15 = direct.GetResult();
    ASSERT_TRUE(direct.ComputeHicUnwindowed(x, y, z));
    const double unwindowed = direct.GetResult();

    EXPECT_DOUBLE_EQ(hic.GetHic36(), hic36);
    EXPECT_DOUBLE_EQ(hic.GetHic36T1(), t1);
    EXPECT_DOUBLE_EQ(hic.GetHic36T2(), t2);
    EXPECT_DOUBLE_EQ(hic.GetHic15(), hic15);
    EXPECT_DOUBLE_EQ(hic.GetUnwindowedHic(), unwindowed);
    // The general getters stand for the 15 ms HIC here: the value, the limit of 700 and T1 come
    // from that window, while the 36 ms HIC has its own limit getter.
    EXPECT_DOUBLE_EQ(hic.GetValue(), hic15);
    EXPECT_EQ(hic.GetCriticalValue(), 700.0);
    EXPECT_EQ(hic.GetHic36Iarv(), 1000.0);
    EXPECT_EQ(hic.GetT1(), hic.GetHic15T1());

    EXPECT_EQ(hic.GetColumnText(0), "42");
    EXPECT_EQ(hic.GetColumnText(3), "H3");
    // Nine result columns in groups of three, each a value followed by its t1 and t2: 15 ms in
    // columns 5 to 7, 36 ms in 8 to 10 and unwindowed in 11 to 13.
    EXPECT_THAT(ResultTexts(hic),
                ElementsAre(G6(hic15), G6(hic.GetHic15T1()), G6(hic.GetHic15T2()), G6(hic36), G6(t1), G6(t2),
                            G6(unwindowed), G6(hic.GetUnwindowedT1()), G6(hic.GetUnwindowedT2())));
    // Column 14 is one past the last column, and asking for it gives an empty text.
    EXPECT_EQ(hic.GetColumnText(14), "");

    // 15 ms against 700, 36 ms and the unwindowed HIC against 1000.
    ASSERT_GT(hic15, 700.0);
    // These ranges are preconditions of the colours expected below: above the limit is red,
    // between 800 and the limit of 1000 is yellow. If the pulses are changed so that a value
    // leaves its range, the test stops here and does not report a wrong colour.
    ASSERT_GT(hic36, 800.0);
    ASSERT_LT(hic36, 1000.0);
    ASSERT_LT(unwindowed, 1000.0);
    EXPECT_EQ(Colour(hic, 5), YqBelvantis::kRed);
    // Only the value cells are judged against a limit; column 6 holds t1 and stays white beside a
    // red column 5.
    EXPECT_EQ(Colour(hic, 6), YqBelvantis::kWhite);
    EXPECT_EQ(Colour(hic, 8), YqBelvantis::kYellow);
    EXPECT_EQ(Colour(hic, 11), YqBelvantis::kYellow);

    // The files come in axis order X, Y, Z, followed by the switches. The limit passed on is that
    // of GetCriticalValue, so 700 and not the 1000 of the 36 ms window.
    EXPECT_EQ(hic.GetCommandLine(0),
              "/srv/export/V0042C1.UDS /srv/export/V0042C2.UDS /srv/export/V0042C3.UDS /CFC1000 /CRITICAL_VALUE700");
    // With an empty folder the program name stands alone, without a leading separator.
    EXPECT_EQ(hic.GetProgramPath(""), "Jurnak.exe");
    EXPECT_TRUE(hic.IsSideImpact());
    EXPECT_TRUE(hic.IsFrontalImpact());
    EXPECT_TRUE(hic.IsReady());
}

// The single-window classes share the getters of the full HIC, but value, limit and T2 follow
// their own window. On the same head one is red against 700 and the other yellow against 1000.
TEST(HeadCriteriaTest, Hic15AndHic36ShowTheirWindow)
{
    SHead head;
    YqAutoHic15 hic15;
    YqAutoHic36 hic36;
    Compute(hic15, head);
    Compute(hic36, head);
    EXPECT_EQ(hic15.GetCriterionName(), "HIC15");
    EXPECT_EQ(hic36.GetCriterionName(), "HIC36");
    // Five leading columns plus value, t1 and t2 make 8, so 7 is the last valid column and column
    // 8 below reads as empty.
    EXPECT_EQ(hic36.GetColumnCount(), 8);
    EXPECT_EQ(hic36.GetColumnTitle(5), "36 ms HIC");
    EXPECT_EQ(hic15.GetColumnTitle(7), "t2 15");

    EXPECT_EQ(hic36.GetValue(), hic36.GetHic36());
    EXPECT_EQ(hic36.GetCriticalValue(), 1000.0);
    EXPECT_EQ(hic36.GetT2(), hic36.GetHic36T2());
    EXPECT_EQ(hic36.GetColumnText(5), G6(hic36.GetHic36()));
    EXPECT_EQ(hic36.GetColumnText(7), G6(hic36.GetHic36T2()));
    EXPECT_EQ(hic36.GetColumnText(8), "");
    EXPECT_EQ(Colour(hic36, 5), YqBelvantis::kYellow);
    EXPECT_THAT(hic36.GetCommandArguments(0), testing::Contains("/CRITICAL_VALUE1000"));

    EXPECT_EQ(hic15.GetValue(), hic15.GetHic15());
    EXPECT_EQ(hic15.GetColumnText(5), G6(hic15.GetHic15()));
    EXPECT_EQ(Colour(hic15, 5), YqBelvantis::kRed);
    EXPECT_THAT(hic15.GetCommandArguments(0), testing::Contains("/CRITICAL_VALUE700"));
}

// Both criteria run on the same small dummy, so the constructor flag alone accounts for the limit:
// 779 with it, 700 without it.
TEST(HeadCriteriaTest, TheOutOfPositionFlagReachesTheComputation)
{
    SHead head("05");
    YqAutoHic15 oop(true);
    Compute(oop, head);
    EXPECT_TRUE(oop.GetOptionFlag());
    EXPECT_EQ(oop.GetCriticalValue(), 779.0);
    YqAutoHic15 inPosition(false);
    Compute(inPosition, head);
    EXPECT_EQ(inPosition.GetCriticalValue(), 700.0);
}

// A second set of head channels under another attachment makes each axis ambiguous. The files in
// the command line show which set was used: numbers 1 to 3 are the HDCG channels from SHead, 4 to
// 6 the HD90 channels added here.
TEST(HeadCriteriaTest, TheFirstHeadChannelPerAxisOrForSfcTheLast)
{
    SHead head;
    for (const char* axis : {"XL", "YL", "ZL"})
        head.data.AddChannel({"HD90", "AC", axis, "G'S"}, Pulse(10.0, 0.0, 0.03));
    const char* const firstFiles[] = {"/srv/export/V0042C1.UDS", "/srv/export/V0042C2.UDS", "/srv/export/V0042C3.UDS"};
    const char* const lastFiles[] = {"/srv/export/V0042C4.UDS", "/srv/export/V0042C5.UDS", "/srv/export/V0042C6.UDS"};

    YqAutoHic hic;
    Compute(hic, head);
    // The warning names the attachment of the channel that was turned away, HD90, and not the one
    // that was kept.
    EXPECT_THAT(hic.GetMessages(),
                ElementsAre("Warning Head Injury Criteria - Multiple signals found for HD90, X axis",
                            "Warning Head Injury Criteria - Multiple signals found for HD90, Y axis",
                            "Warning Head Injury Criteria - Multiple signals found for HD90, Z axis"));
    // A superset match, because the command line also carries switches besides the three files.
    EXPECT_THAT(hic.GetCommandArguments(0), testing::IsSupersetOf(firstFiles));

    YqAutoHeadResultantAcc resultant;
    Compute(resultant, head);
    EXPECT_THAT(resultant.GetMessages(),
                testing::Contains("Warning Head Resultant Acceleration - Multiple signals found for HD90, Z axis"));
    EXPECT_THAT(resultant.GetCommandArguments(0), testing::IsSupersetOf(firstFiles));

    YqAutoSkullFractureCorrelate sfc;
    Compute(sfc, head);
    // Other messages are allowed here; only a warning about multiple signals would fail, since the
    // last channel replaces the earlier one silently.
    for (const std::string& m : sfc.GetMessages())
        EXPECT_EQ(m.find("Multiple"), std::string::npos) << m;
    EXPECT_THAT(sfc.GetCommandArguments(0), testing::IsSupersetOf(lastFiles));
}

TEST(HeadCriteriaTest, AMissingAxisIsCountedAndNothingShown)
{
    CVehicleTestData data;
    data.AddOccupant("01", "H3", "50");
    data.AddChannel({"HDCG", "AC", "XG", "G'S"}, Pulse(80.0, 0.0, 0.03));
    data.AddChannel({"HDCG", "AC", "YG", "G'S"}, Pulse(80.0, 0.0, 0.03));
    // This channel fits by attachment and axis, but the R in its last field keeps it from being
    // counted. That leaves 2 of the 3 signals needed.
    data.AddChannel({"HDCG", "AC", "ZG", "G'S", "AM", "R"}, Pulse(80.0, 0.0, 0.03));
    YqAutoHic hic;
    hic.SetTestNumber(42);
    EXPECT_FALSE(hic.ComputeVehicleTest(data.Agent(), data.Test()));
    EXPECT_THAT(hic.GetMessages(),
                ElementsAre("Head Injury Criteria - Error test: 42,  found 2 signals / UDS files, need 3"));
    // After a failed computation the result columns exist but are empty and white, so no partial
    // figure appears.
    for (int column = 5; column < hic.GetColumnCount(); ++column) {
        EXPECT_EQ(hic.GetColumnText(column), "");
        EXPECT_EQ(Colour(hic, column), YqBelvantis::kWhite);
    }
    EXPECT_FALSE(hic.HasCriticalValue());
}

// Two ways of having no limit. For size 77 the computation succeeds formally, but leaves a HIC of
// 0, empty cells and a message. For the TH and P5 dummies real values are shown without a message.
// In both cases the critical value is absent, and so is its switch in the command line.
TEST(HeadCriteriaTest, AnUnknownDummyHasNoLimit)
{
    SHead head("77");
    YqAutoHic hic;
    Compute(hic, head);
    EXPECT_TRUE(hic.IsComputed());
    EXPECT_THAT(hic.GetMessages(), testing::Contains("Hic - Unknown/NonApplicable Dummy Type"));
    EXPECT_EQ(hic.GetHic15(), 0.0);
    EXPECT_EQ(hic.GetColumnText(5), "");
    EXPECT_FALSE(hic.HasCriticalValue());
    EXPECT_EQ(hic.GetCriticalValue(), 0.0);
    EXPECT_EQ(hic.GetHic15Iarv(), 0.0);
    EXPECT_EQ(hic.GetCommandLine(0).find("CRITICAL"), std::string::npos);

    // THOR and pedestrian dummies of other sizes: the values in uncoloured cells.
    for (const char* type : {"TH", "P5"}) {
        SCOPED_TRACE(type);
        // The pulses are those of the first test, where the 15 ms HIC was red, so white cells here
        // come from the absent limit and not from low values.
        SHead other("95", "HDCG", type);
        YqAutoHic thor;
        Compute(thor, other);
        EXPECT_THAT(thor.GetMessages(), testing::IsEmpty());
        EXPECT_GT(thor.GetHic15(), 0.0);
        EXPECT_EQ(thor.GetColumnText(5), G6(thor.GetHic15()));
        EXPECT_NE(thor.GetColumnText(8), "");
        for (const int column : {5, 8, 11})
            EXPECT_EQ(Colour(thor, column), YqBelvantis::kWhite);
        EXPECT_FALSE(thor.HasCriticalValue());
        EXPECT_EQ(thor.GetCommandLine(0).find("CRITICAL"), std::string::npos);
    }
}

TEST(HeadCriteriaTest, TruncationReachesTheComputation)
{
    SHead head;
    YqAutoHic hic;
    // The bounds are in seconds while the window times are in milliseconds: 0.012 here corresponds
    // to the 12.0 checked at the end.
    hic.SetTruncateMin(0.0);
    hic.SetTruncateMax(0.012);
    Compute(hic, head);
    yq::CNSignal x = head.data.Read(head.x), y = head.data.Read(head.y), z = head.data.Read(head.z);
    YqHicCriteria direct;
    direct.Reset();
    direct.SetTruncateMin(0.0);
    direct.SetTruncateMax(0.012);
    ASSERT_TRUE(direct.ComputeHic36(x, y, z));
    EXPECT_DOUBLE_EQ(hic.GetHic36(), direct.GetResult());
    // Comparing the two results would also succeed if both sides ignored the bounds. This check
    // shows that the window really ends by 12 ms; the small allowance absorbs rounding.
    EXPECT_LE(hic.GetHic36T2(), 12.0 + 1e-9);
}

TEST(HeadCriteriaTest, BricOfMeasuredAngularVelocities)
{
    CVehicleTestData data;
    data.AddOccupant("01", "H3", "05");
    const int x = data.AddChannel({"HDCG", "AV", "XL", "DEGREES/SEC"}, Pulse(1500.0, 0.0, 0.04));
    // A negative pulse on Y, so that the test can tell a signed peak from a magnitude.
    const int y = data.AddChannel({"HDCG", "AV", "YL", "DEGREES/SEC"}, Pulse(-2500.0, 0.005, 0.05));
    // A channel of data status CM is never used for BrIC, even with questionable data allowed.
    data.AddChannel({"HDCG", "AV", "ZL", "DEGREES/SEC", "CM"}, Pulse(900.0, 0.0, 0.04));
    YqAutoBric bric;
    bric.SetExcludeQuestionable(false);
    bric.SetTestNumber(42);
    // X and Y are found and the CM channel is not counted for Z, which gives 2 of 3.
    EXPECT_FALSE(bric.ComputeVehicleTest(data.Agent(), data.Test()));
    EXPECT_THAT(bric.GetMessages(), ElementsAre("BrIC - Error test: 42,  found 2 signals / UDS files, need 3"));

    // The CM channel already took number 3, so the usable Z channel gets number 4. That is why the
    // command line lists C1, C2 and C4.
    const int z = data.AddChannel({"HDCG", "AV", "ZL", "DEGREES/SEC"}, Pulse(900.0, 0.0, 0.04));
    // The same object is used again, so the failed run is cleared first.
    bric.Reset();
    EXPECT_TRUE(bric.ComputeVehicleTest(data.Agent(), data.Test()));
    yq::CNSignal sx = data.Read(x), sy = data.Read(y), sz = data.Read(z);
    YqBric direct;
    direct.Reset();
    ASSERT_TRUE(direct.Compute(sx, sy, sz));
    EXPECT_DOUBLE_EQ(bric.GetValue(), direct.GetResult());
    EXPECT_DOUBLE_EQ(bric.GetMaxWy(), direct.GetPeak(YqBric::kY));
    // The peak keeps its sign: the pulse of -2500 must give a negative figure, not its magnitude.
    EXPECT_LT(bric.GetMaxWy(), 0.0);
    EXPECT_EQ(bric.GetCriticalValue(), 1.05);
    EXPECT_EQ(bric.GetColumnText(5), G6(direct.GetResult()));
    EXPECT_EQ(bric.GetColumnText(9), G6(direct.GetPeak(YqBric::kY)));
    EXPECT_EQ(bric.GetColumnText(10), "56.45");
    EXPECT_EQ(bric.GetColumnText(11), G6(direct.GetTimeOfPeak(YqBric::kY)));
    // No folder was set on this criterion, so the file names stand without a path.
    EXPECT_EQ(bric.GetCommandLine(0), "V0042C1.UDS V0042C2.UDS V0042C4.UDS /CFC600 /CRITICAL_VALUE1.05");

    // A dummy outside the criterion: computed, but nothing to show and no limit.
    CVehicleTestData other;
    other.AddOccupant("01", "H3", "50");
    for (const char* axis : {"XL", "YL", "ZL"})
        other.AddChannel({"HDCG", "AV", axis, "DEGREES/SEC"}, Pulse(1500.0, 0.0, 0.04));
    bric.Reset();
    // Success is expected although the dummy has no limit. The message, the empty white cell and
    // the absent critical value switch mark the case.
    EXPECT_TRUE(bric.ComputeVehicleTest(other.Agent(), other.Test()));
    EXPECT_THAT(bric.GetMessages(), ElementsAre("BRIC - Unknown/NonApplicable Dummy Type"));
    EXPECT_EQ(bric.GetColumnText(5), "");
    EXPECT_EQ(Colour(bric, 5), YqBelvantis::kWhite);
    EXPECT_FALSE(bric.HasCriticalValue());
    EXPECT_EQ(bric.GetCommandLine(0), "V0042C1.UDS V0042C2.UDS V0042C3.UDS /CFC600");
}

// The direct computation must be given the 36 ms window explicitly to match what the criterion
// uses.
TEST(HeadCriteriaTest, SkullFractureCorrelateOverA36msWindow)
{
    SHead head;
    YqAutoSkullFractureCorrelate sfc;
    Compute(sfc, head);
    EXPECT_TRUE(sfc.GetMessages().empty()) << sfc.GetMessages().front();
    yq::CNSignal x = head.data.Read(head.x), y = head.data.Read(head.y), z = head.data.Read(head.z);
    YqSkullFractureCorrelate direct;
    direct.Reset();
    ASSERT_TRUE(direct.SetWindow(36.0));
    ASSERT_TRUE(direct.Compute(x, y, z));

    EXPECT_DOUBLE_EQ(sfc.GetValue(), direct.GetResult());
    // A window longer than 15 ms proves that the 36 ms setting had an effect; with a 15 ms limit
    // the difference could not exceed 15.
    EXPECT_GT(direct.GetHic().GetT2() - direct.GetHic().GetT1(), 15.0);
    // In order: the correlate, its limit, the probability, then the HIC behind it with its window
    // length, t1 and t2.
    EXPECT_THAT(ResultTexts(sfc), ElementsAre(G6(direct.GetResult()), "120", G6(direct.GetProbability()),
                                              G6(direct.GetHic().GetResult()), "36", G6(direct.GetHic().GetT1()),
                                              G6(direct.GetHic().GetT2())));
    // The expected colour is worked out from the computed value, so this line holds for whatever
    // value the pulses produce.
    EXPECT_EQ(Colour(sfc, 5), YqBelvantis::GetLimitColour(direct.GetResult(), 120.0));
    EXPECT_EQ(sfc.GetCommandLine(0), "/srv/export/V0042C1.UDS /srv/export/V0042C2.UDS /srv/export/V0042C3.UDS /SFC "
                                     "/CFC1000 /CRITICAL_VALUE120");

    // A dummy the correlate does not apply to: not computed, no limit.
    SHead child("6C");
    YqAutoSkullFractureCorrelate childSfc;
    // Unlike HIC and BrIC, which return true for a dummy they do not cover, this criterion returns
    // false. The shared Compute helper expects true and cannot be used here.
    EXPECT_FALSE(childSfc.ComputeVehicleTest(child.data.Agent(), child.data.Test()));
    EXPECT_THAT(childSfc.GetMessages(), ElementsAre("SFC - Unknown/NonApplicable Dummy Type"));
    EXPECT_FALSE(childSfc.HasCriticalValue());
    EXPECT_EQ(childSfc.GetColumnText(6), "");
    // The signals are still assigned, so the files are listed. Neither number nor folder was set
    // on this object: the V0042 names come from the test data, and the path is left out.
    EXPECT_EQ(childSfc.GetCommandLine(0), "V0042C1.UDS V0042C2.UDS V0042C3.UDS /SFC /CFC1000");
}

TEST(HeadCriteriaTest, HeadResultantHasNoLimit)
{
    SHead head;
    YqAutoHeadResultantAcc resultant;
    Compute(resultant, head);
    yq::CNSignal x = head.data.Read(head.x), y = head.data.Read(head.y), z = head.data.Read(head.z);
    YqHeadResultantAcceleration direct;
    direct.Reset();
    ASSERT_TRUE(direct.Compute(x, y, z));
    EXPECT_DOUBLE_EQ(resultant.GetValue(), direct.GetResult());
    // The third result column exists but stays empty, as there is no limit to put there.
    EXPECT_THAT(ResultTexts(resultant), ElementsAre(G6(direct.GetResult()), G6(direct.GetTimeOfPeak()), ""));
    EXPECT_EQ(Colour(resultant, 5), YqBelvantis::kWhite);
    EXPECT_FALSE(resultant.HasCriticalValue());
    EXPECT_EQ(resultant.GetCommandLine(0),
              "/srv/export/V0042C1.UDS /srv/export/V0042C2.UDS /srv/export/V0042C3.UDS /CFC1000");
    EXPECT_EQ(resultant.GetUnits(), "G'S");
}

// The index selects the axis: 0 is X, 1 is Y and 2 is Z. BrIC differs in asking for AV channels of
// HDCG alone, and SFC also excludes channels with chstat R in the query itself.
TEST(HeadCriteriaTest, SignalQueries)
{
    ExpectSignalQuery(YqAutoHic(), 0, " and SenAtt in ('HDCG', 'HD90') and sentyp='AC'  and axis like 'X_' ");
    ExpectSignalQuery(YqAutoHeadResultantAcc(), 2,
                      " and SenAtt in ('HDCG', 'HD90') and sentyp='AC'  and axis like 'Z_' ");
    ExpectSignalQuery(YqAutoBric(), 1, " and SenAtt ='HDCG' and sentyp='AV'  and axis like 'Y_' ");
    ExpectSignalQuery(YqAutoSkullFractureCorrelate(), 2,
                      " and SenAtt in ('HDCG', 'HD90') and sentyp='AC' AND chstat!='R'  and axis like 'Z_' ");
}

} // namespace
