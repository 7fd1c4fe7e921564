// The criteria only Belvantis carries, on the sample archive's tests loaded through the file agent, against their
// computations run directly on the same channels.
#include "criteria/auto/AutoAbdomenDeflectionRate.h"
#include "criteria/auto/AutoAbdominalImpulseRatio.h"
#include "criteria/auto/AutoAcetabulumForce.h"
#include "criteria/auto/AutoCti.h"
#include "criteria/auto/AutoHip.h"
#include "criteria/auto/tests/ArchiveTestData.h"
#include "criteria/auto/tests/AutoTestData.h"
#include "criteria/auto/tests/ScriptedOptionsEditor.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using criteria::autotest::Cell;
using criteria::autotest::Colour;
using testing::ElementsAre;
using testing::IsEmpty;

// Each test runs a criterion through the agent, reads the channels of its slots again and feeds
// them to the plain computation class. Equal results show that the criterion picked the right
// channels, in the right order, and passed its results on to columns, colours and command
// arguments. The limits are written out as numbers here, so a changed limit has to be changed in
// these tests too.
class BelvantisOwnCriteriaTest : public criteria::autotest::CArchiveTest {
protected:
    // Hides the fixture's Compute, hence the qualified call inside. Every call loads the test
    // again with a new agent, so Channels and UdsPath afterwards work on the test loaded last.
    bool Compute(YqBelvantis& criterion, int testNumber, const char* location)
    {
        Load(testNumber);
        // An ASSERT in Load leaves only Load, not this method. When no vehicle test has the
        // number, m_written stays null, and the check stops the fixture's Compute from
        // dereferencing it.
        return m_written && CArchiveTest::Compute(criterion, location);
    }
};

// Test 101's rear seat: the 10-year-old child with its lumbar and iliac load cells.
TEST_F(BelvantisOwnCriteriaTest, AbdominalImpulseRatioOfTheChild)
{
    YqAutoAbdominalImpulseRatio air;
    ASSERT_TRUE(Compute(air, 101, "04")) << testing::PrintToString(air.GetMessages());
    EXPECT_THAT(air.GetMessages(), IsEmpty());
    EXPECT_EQ(air.GetColumnCount(), 19);
    EXPECT_EQ(air.GetColumnTitle(5), "Abdominal Impulse Ration");
    EXPECT_EQ(air.GetDummySize(), "10");

    // Has to follow Compute, because the file names in the criterion's slots decide which curves
    // are read. The result keeps the slot order, so s[0] to s[5] can go straight into the direct
    // computation.
    std::vector<yq::CNSignal> s = Channels(air);
    YqAbdominalImpulseRatio direct;
    direct.Reset();
    ASSERT_TRUE(direct.Compute(s[0], s[1], s[2], s[3], s[4], s[5]));
    // Without a lower bound the comparisons below would also hold if both sides were 0, where Cell
    // gives an empty text.
    EXPECT_GT(direct.GetRatio(), 0.1);
    EXPECT_DOUBLE_EQ(air.GetValue(), direct.GetRatio());
    EXPECT_EQ(air.GetColumnText(5), Cell(direct.GetRatio()));
    EXPECT_EQ(air.GetColumnText(6), "2");
    EXPECT_EQ(air.GetColumnText(11), Cell(direct.GetLumbarMomentMin()));
    EXPECT_EQ(Colour(air, 5), YqBelvantis::GetLimitColour(direct.GetRatio(), 2.0));
    // The negative lumbar moment is coloured by its magnitude.
    EXPECT_LT(direct.GetLumbarMomentMin(), -40.0);
    EXPECT_EQ(Colour(air, 11), YqBelvantis::GetLimitColour(-direct.GetLumbarMomentMin(), 125.0));
    // Rules out that the equality above holds merely because both colours are white.
    EXPECT_NE(Colour(air, 11), YqBelvantis::kWhite);

    const auto arguments = air.GetCommandArguments(0);
    // ASSERT rather than EXPECT, since the loop below indexes six arguments.
    ASSERT_EQ(arguments.size(), 6u);
    for (std::size_t i = 0; i < 6; ++i)
        EXPECT_EQ(arguments[i], UdsPath(air, i));
    EXPECT_EQ(air.GetProgramPath("/opt/zorva/bin"), "/opt/zorva/bin/Kelvadra.exe");

    // The adult driver has no lumbar load cells: five of six missing.
    YqAutoAbdominalImpulseRatio adult;
    EXPECT_FALSE(Compute(adult, 101, "01"));
    EXPECT_THAT(adult.GetMessages(),
                ElementsAre("Abdominal Impulse Ratio - Error test: 101,  found 0 signals / UDS files, need 6"));
}

TEST_F(BelvantisOwnCriteriaTest, HipOfTheFrontalDriver)
{
    YqAutoHip hip;
    ASSERT_TRUE(Compute(hip, 101, "01")) << testing::PrintToString(hip.GetMessages());
    EXPECT_EQ(hip.GetColumnCount(), 19);
    std::vector<yq::CNSignal> s = Channels(hip);
    for (std::size_t femur = 0; femur < 2; ++femur) {
        SCOPED_TRACE(femur);
        YqHIP direct;
        // The result of this call is not tested; the check for an impulse below 0 makes sure that
        // something was computed.
        direct.Compute(s[femur]);
        EXPECT_DOUBLE_EQ(hip.GetFemur(femur).GetImpulse(), direct.GetImpulse());
        EXPECT_LT(direct.GetImpulse(), 0.0);
        // The impulses stand in columns 5 and 7 and the peak forces four columns further on, so
        // femur 0 uses 5 and 9, femur 1 uses 7 and 11.
        const int column = femur == 0 ? 5 : 7;
        EXPECT_EQ(hip.GetColumnText(column), Cell(direct.GetImpulse()));
        // Compressive impulses are coloured by their magnitude.
        EXPECT_EQ(Colour(hip, column), YqBelvantis::GetLimitColour(-direct.GetImpulse(), 137.0));
        EXPECT_EQ(Colour(hip, column + 4), YqBelvantis::GetLimitColour(-direct.GetPeakForce(), 9000.0));
        EXPECT_NE(Colour(hip, column + 4), YqBelvantis::kWhite);
    }
    // MatchesRegex has to match the whole text, so both times need exactly one decimal: "12.3 -
    // 45.6 ms" passes, "12 - 45.6 ms" does not.
    EXPECT_THAT(hip.GetColumnText(6), testing::MatchesRegex("[0-9]+\\.[0-9] - [0-9]+\\.[0-9] ms"));
    EXPECT_THAT(hip.GetCommandArguments(0), ElementsAre(UdsPath(hip, 0), UdsPath(hip, 1), "/CFC600",
                                                        "/CRITICAL_VALUE137"));

    // The child has no femur channels; the interval reads 0.0 - 0.0 ms.
    YqAutoHip child;
    EXPECT_FALSE(Compute(child, 101, "04"));
    EXPECT_THAT(child.GetMessages(),
                ElementsAre("Hip Injury Criteria - Error test: 101,  found 0 signals / UDS files, need 2"));
    EXPECT_EQ(child.GetColumnText(6), "0.0 - 0.0 ms");
    // An impulse of 0 leaves its cell blank, while the interval beside it is still written out
    // with zeros.
    EXPECT_EQ(child.GetColumnText(5), "");
}

TEST_F(BelvantisOwnCriteriaTest, CombinedThoracicIndexOfTheFrontalDriver)
{
    YqAutoCti cti;
    ASSERT_TRUE(Compute(cti, 101, "01")) << testing::PrintToString(cti.GetMessages());
    std::vector<yq::CNSignal> s = Channels(cti);
    YqCtiCriteria direct;
    ASSERT_TRUE(direct.Compute(s[0], s[1], s[2], s[3]));
    EXPECT_DOUBLE_EQ(cti.GetValue(), direct.GetResult());
    // Column 7 shows the limit against which the deflection in column 6 is coloured; the limit's
    // own cell stays white, as checked below.
    EXPECT_EQ(cti.GetColumnText(7), "103");
    EXPECT_EQ(cti.GetColumnText(9), "90");
    EXPECT_EQ(Colour(cti, 5), YqBelvantis::GetLimitColour(direct.GetResult(), 1.0));
    EXPECT_EQ(Colour(cti, 6), YqBelvantis::GetLimitColour(direct.GetDeflection(), 103.0));
    EXPECT_EQ(Colour(cti, 7), YqBelvantis::kWhite);
    EXPECT_THAT(cti.GetCommandArguments(0),
                ElementsAre(UdsPath(cti, 0), UdsPath(cti, 1), UdsPath(cti, 2), UdsPath(cti, 3), "/XYZ"));
}

// Test 102 strikes the left side: the SID-IIs in the rear.
TEST_F(BelvantisOwnCriteriaTest, SidePelvisAndAbdomenOfTheSidIIs)
{
    YqAutoAcetabulumForce acetabulum;
    ASSERT_TRUE(Compute(acetabulum, 102, "04")) << testing::PrintToString(acetabulum.GetMessages());
    // The side comes out of the computation on the loaded test, not from a call here; it selects
    // the sensor attachment that slot 0 must carry.
    EXPECT_TRUE(acetabulum.IsLeftSide());
    EXPECT_EQ(acetabulum.GetSignal(0)->GetSensorAttachment(), "PELVIS ACETABULUM LEFT");
    std::vector<yq::CNSignal> s = Channels(acetabulum);
    YqAcetabulumForce directAcetabulum;
    ASSERT_TRUE(directAcetabulum.Compute(s[0]));
    EXPECT_DOUBLE_EQ(acetabulum.GetValue(), directAcetabulum.GetResult());
    EXPECT_EQ(Colour(acetabulum, 7), YqBelvantis::GetLimitColour(directAcetabulum.GetResult(), 4000.0));
    EXPECT_THAT(acetabulum.GetCommandArguments(0),
                ElementsAre(UdsPath(acetabulum, 0), "/CFC600", "/CRITICAL_VALUE4000"));

    YqAutoIlliacWingForce iliac;
    ASSERT_TRUE(Compute(iliac, 102, "04")) << testing::PrintToString(iliac.GetMessages());
    // Read again for each criterion: s still holds the acetabulum channel, and slot 0 of this
    // criterion names its own file.
    s = Channels(iliac);
    YqIlliacWingForce directIliac;
    ASSERT_TRUE(directIliac.Compute(s[0]));
    EXPECT_DOUBLE_EQ(iliac.GetValue(), directIliac.GetResult());

    YqAutoAbdomenDeflectionRate rate;
    ASSERT_TRUE(Compute(rate, 102, "04")) << testing::PrintToString(rate.GetMessages());
    s = Channels(rate);
    YqAbdomenDeflectionRate directRate;
    ASSERT_TRUE(directRate.Compute(s[0], s[1]));
    EXPECT_DOUBLE_EQ(rate.GetValue(), directRate.GetResult());
    // The column holds the mean of the two rates: 3 and 5 would give "4".
    EXPECT_EQ(rate.GetColumnText(6), Cell((directRate.GetUpperRate() + directRate.GetLowerRate()) / 2));
    EXPECT_THAT(rate.GetCommandArguments(0),
                ElementsAre(UdsPath(rate, 0), UdsPath(rate, 1), "/CFC180", "/CRITICAL_VALUE8.2"));
    // No program belongs to this criterion, so the path is empty even though a folder is given,
    // and yet it has command arguments.
    EXPECT_EQ(rate.GetProgramPath("/opt/zorva/bin"), "");
}

// Test 103 strikes the right side: the SID-IIs' right acetabulum peaks negative;
// the WorldSID has no limit for the rate, so no critical value is passed.
TEST_F(BelvantisOwnCriteriaTest, RightSideAndNoLimit)
{
    YqAutoAcetabulumForce acetabulum;
    ASSERT_TRUE(Compute(acetabulum, 103, "06")) << testing::PrintToString(acetabulum.GetMessages());
    EXPECT_FALSE(acetabulum.IsLeftSide());
    EXPECT_EQ(acetabulum.GetSignal(0)->GetSensorAttachment(), "PELVIS ACETABULUM RIGHT");
    EXPECT_GT(acetabulum.GetValue(), 500.0);
    // The value is positive, but the column shows the peak with its sign: a value of 812.5 reads
    // "-812.5".
    EXPECT_EQ(acetabulum.GetColumnText(5), Cell(-acetabulum.GetValue()));

    YqAutoIlliacWingForce iliac;
    ASSERT_TRUE(Compute(iliac, 103, "06"));
    // Unlike the acetabulum force, this value keeps its negative sign, so it is negated for the
    // colour: -650 is coloured as 650 against 4000.
    EXPECT_LT(iliac.GetValue(), -500.0);
    EXPECT_EQ(Colour(iliac, 5), YqBelvantis::GetLimitColour(-iliac.GetValue(), 4000.0));
    EXPECT_NE(Colour(iliac, 5), YqBelvantis::kWhite);

    YqAutoAbdomenDeflectionRate rate;
    ASSERT_TRUE(Compute(rate, 103, "03"));
    // Shows that the white cell below does not come from a rate of 0.
    EXPECT_GT(rate.GetValue(), 0.1);
    EXPECT_EQ(Colour(rate, 5), YqBelvantis::kWhite);
    EXPECT_THAT(rate.GetCommandArguments(0), ElementsAre(UdsPath(rate, 0), UdsPath(rate, 1), "/CFC180"));
}

// The queries are built from the criterion's settings alone, so no test is loaded. The full
// comparison includes the doubled spaces, so a change of spacing in a clause fails here.
TEST_F(BelvantisOwnCriteriaTest, SignalQueries)
{
    YqAutoAcetabulumForce acetabulum;
    acetabulum.SetLeftSide(false);
    acetabulum.SetTestNumber(7);
    EXPECT_EQ(acetabulum.GetSignalQuery(0),
              "SELECT signalName FROM VEHDB.H_INST WHERE TSTNO=7 and vehno=1 and SenLoc='01'  and SenAtt ='PVAR' and "
              "sentyp='LC' and yunits='NWT' and axis in ('YL', 'YG')  and dastat in ('AM', 'CM') ");
    YqAutoCti cti;
    cti.SetTestNumber(7);
    // In SQL the underscore stands for exactly one character, so the pattern takes ZG or ZL but
    // not a bare Z.
    EXPECT_THAT(cti.GetSignalQuery(3), testing::HasSubstr(" and SenAtt = 'CHST' and sentyp='AC'  and axis like 'Z_' "));
    YqAutoHip hip;
    EXPECT_EQ(hip.GetSignalQuery(0), "");
}

// One femur makes a row, valued by its impulse; the reference is the left
// femur's: 137 after its run, 1.0 (and no critical value for the filter
// program) when only the right femur was there.
TEST(HipOfOneFemur, TheReferenceIsTheLeftFemurs)
{
    // Each case gives the femur's attachment code, the slot it must fill, the reference expected
    // after the run and the options that follow the file name.
    const struct {
        const char* senatt;
        std::size_t slot;
        double criticalValue;
        std::vector<std::string> options;
    } cases[] = {
        {"FMRL", 0, 137.0, {"/CFC600", "/CRITICAL_VALUE137"}},
        {"FMRR", 1, 1.0, {"/CFC600"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.senatt);
        criteria::autotest::CVehicleTestData data;
        data.AddOccupant("01", "H3", "50");
        // A half-sine of -6000 N over 40 ms has an area of -6000 x 0.04 x 2/pi, about -153 N s,
        // which leaves ample room to the bound of -50 below.
        const int curve = data.AddChannel({c.senatt, "LC", "ZL", "NWT"}, criteria::autotest::Pulse(-6000.0, 0.0, 0.04));
        YqAutoHip hip;
        hip.SetTestNumber(42);
        // The samples come from memory; the folder serves here as the prefix of the file argument
        // expected below.
        hip.SetUdsFolder("/srv/export");
        // One femur of two is enough for success, although HasAllSignals is false afterwards; with
        // none the computation fails, as for the child above. The location is left at its default
        // 01, where the occupant and the channel were added.
        ASSERT_TRUE(hip.ComputeVehicleTest(data.Agent(), data.Test())) << testing::PrintToString(hip.GetMessages());
        EXPECT_TRUE(hip.IsFemurComputed(c.slot));
        EXPECT_FALSE(hip.IsFemurComputed(1 - c.slot));
        EXPECT_LT(hip.GetValue(), -50.0);
        EXPECT_DOUBLE_EQ(hip.GetValue(), hip.GetFemur(c.slot).GetImpulse());
        EXPECT_EQ(hip.GetColumnText(c.slot == 0 ? 7 : 5), "") << "the other femur's impulse";
        EXPECT_EQ(hip.GetCriticalValue(), c.criticalValue);
        EXPECT_FALSE(hip.HasAllSignals());
        // The absent femur leaves no placeholder: the only curve has number 1, so the list starts
        // with /srv/export/V0042C1.UDS and the options follow at once.
        std::vector<std::string> arguments{"/srv/export/" + criteria::autotest::CVehicleTestData::SignalName(curve)};
        arguments.insert(arguments.end(), c.options.begin(), c.options.end());
        EXPECT_EQ(hip.GetCommandArguments(0), arguments);
    }
}

// The batch's flip question goes to the registered editor, from the current
// switch; only a confirmation sets it, and without an editor nothing is asked.
TEST(HipFlipQuestion, AConfirmationSetsBothFemursAndAnythingElseLeavesThem)
{
    YqAutoHip hip;
    // Has to come before the editor is registered below, as it checks the answer when there is
    // none.
    EXPECT_FALSE(hip.AskFlipInverted());
    EXPECT_FALSE(hip.GetFlipInverted());

    criteria::autotest::CRegisteredEditor editor;
    editor->changeHip = [](YqHipOptions& options) { options.flipInverted = true; };
    EXPECT_TRUE(hip.AskFlipInverted());
    // The editor keeps the options as they were handed to it, before changeHip altered them; false
    // here and true in the second round show that the question starts from the current switch.
    EXPECT_FALSE(editor->hip.flipInverted);
    EXPECT_TRUE(hip.GetFemur(0).GetFlipInverted());
    EXPECT_TRUE(hip.GetFemur(1).GetFlipInverted());
    // The switch must outlive Reset, which the fixture's Compute, for one, calls before each
    // computation; otherwise the confirmed answer would be lost before it was used.
    hip.Reset();
    EXPECT_TRUE(hip.GetFlipInverted());

    editor->answer = false;
    // The editor changes the options and then declines, so the test can tell a dropped change from
    // one that was never made.
    editor->changeHip = [](YqHipOptions& options) { options.flipInverted = false; };
    EXPECT_FALSE(hip.AskFlipInverted());
    EXPECT_TRUE(editor->hip.flipInverted);
    EXPECT_TRUE(hip.GetFlipInverted());
    EXPECT_EQ(editor->shown, 2);
}

} // namespace
