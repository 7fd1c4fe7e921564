// The automatic chest criteria against their computations on the same channels: 3 ms clip, deflection, TTI and V*C.
#include "criteria/auto/AutoChestAcc.h"
#include "criteria/auto/AutoChestDisp.h"
#include "criteria/auto/AutoTTI.h"
#include "criteria/auto/AutoVc.h"
#include "criteria/auto/tests/AutoTestData.h"
#include "criteria/auto/tests/CriterionReadout.h"
#include "criteria/auto/tests/ScriptedOptionsEditor.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

using criteria::autotest::Cell;
using criteria::autotest::Colour;
using criteria::autotest::CVehicleTestData;
using criteria::autotest::ExpectSignalQuery;
using criteria::autotest::G6;
using criteria::autotest::Pulse;
using criteria::autotest::ResultTexts;
using criteria::autotest::Samples;
using testing::ElementsAre;

// A 40 G plateau from 0 to 30 ms with three humps of 50 G, 2.5 ms wide: a
// low 3 ms clip, as no hump lasts 3 ms, and a high cumulative clip.
std::vector<double> Humps()
{
    // Each hump adds a half sine, so it peaks 1.25 ms after its start at 40 + 50 = 90 G. The
    // signal is above 60 G where the sine exceeds 0.4, which is about 1.8 ms per hump and 5.5 ms
    // for the three together. That is more than 3 ms in sum but not in one piece, so the two clips
    // fall on different sides of the 60 G limit.
    return Samples(1200, [](double t) {
        if (t < 0.0 || t > 0.03)
            return 0.0;
        double g = 40.0;
        for (const double start : {0.005, 0.012, 0.019})
            if (t >= start && t <= start + 0.0025)
                g += 50.0 * std::sin(std::numbers::pi * (t - start) / 0.0025);
        return g;
    });
}

TEST(ChestCriteriaTest, ChestAccelerationIsColouredByTheCumulativeClip)
{
    CVehicleTestData data;
    data.AddOccupant("01", "H3", "50");
    // The curve numbers are kept so that the same channels can be read back below and handed to
    // the computation directly.
    const int x = data.AddChannel({"CHST", "AC", "XG", "G'S"}, Humps());
    const int y = data.AddChannel({"CHST", "AC", "YG", "G'S"}, Pulse(5.0, 0.0, 0.03));
    const int z = data.AddChannel({"CHST", "AC", "ZG", "G'S"}, Pulse(5.0, 0.0, 0.03));
    YqAutoChestAcc clip;
    clip.SetTestNumber(42);
    EXPECT_TRUE(clip.ComputeVehicleTest(data.Agent(), data.Test()));

    yq::CNSignal sx = data.Read(x), sy = data.Read(y), sz = data.Read(z);
    YqChestAccCriteria direct;
    // The automatic criterion starts its search at 0 s when no lower limit is set. The direct
    // computation needs the same start, or the two results could differ for a reason that has
    // nothing to do with the test.
    direct.SetTruncateMin(0.0);
    ASSERT_TRUE(direct.Compute(sx, sy, sz));
    double cumulative = 0.0;
    ASSERT_TRUE(direct.ComputeCumulativeClip(sx, sy, sz, cumulative));

    EXPECT_DOUBLE_EQ(clip.GetValue(), direct.GetResult());
    EXPECT_DOUBLE_EQ(clip.GetCumulativeClip(), cumulative);
    // The results stand in columns 5 to 8: the clip, its start and end time, and the cumulative
    // clip.
    EXPECT_THAT(ResultTexts(clip), ElementsAre(G6(direct.GetResult()), Cell(direct.GetClipStartTime()),
                                               Cell(direct.GetClipEndTime()), G6(cumulative)));
    EXPECT_EQ(clip.GetColumnTitle(2), "Occloc");
    EXPECT_EQ(clip.GetColumnTitle(8), "Cummulative Clip");
    // These two guard the test data. 48 is 80 % of the 60 G limit, so the clip alone would not
    // even reach yellow. With the cumulative clip at 60 or more, a red column 5 can come from
    // nothing but the cumulative clip.
    ASSERT_LT(direct.GetResult(), 48.0);
    ASSERT_GE(cumulative, 60.0);
    // The clip is under the 60 G limit, the cumulative clip over it: an exceedance.
    EXPECT_EQ(Colour(clip, 5), YqBelvantis::kRed);
    // The cumulative clip decides the colour of column 5, but its own column stays white.
    EXPECT_EQ(Colour(clip, 8), YqBelvantis::kWhite);
    EXPECT_EQ(clip.GetCommandLine(0), "V0042C1.UDS V0042C2.UDS V0042C3.UDS /CFC180 /CRITICAL_VALUE60");

    // Without a lower limit, or with a negative one, the clip starts at 0 s.
    for (const double start : {-0.005, 0.0}) {
        SCOPED_TRACE(start);
        YqAutoChestAcc limited;
        limited.SetTruncateMin(start);
        EXPECT_TRUE(limited.ComputeVehicleTest(data.Agent(), data.Test()));
        EXPECT_DOUBLE_EQ(limited.GetValue(), direct.GetResult());
    }
}

TEST(ChestCriteriaTest, ChestDeflection)
{
    CVehicleTestData data;
    data.AddOccupant("01", "H3", "50");
    const int first = data.AddChannel({"CHST", "DS", "XL", "MM"}, Pulse(-52.0, 0.0, 0.06));
    // The second channel also fits the slot, since its axis code begins with X, and causes the
    // warning. The one after it measures along Y and is left out, although its peak of 70 mm would
    // be the largest.
    data.AddChannel({"CHST", "DS", "XG", "MM"}, Pulse(-20.0, 0.0, 0.06));
    data.AddChannel({"CHST", "DS", "YL", "MM"}, Pulse(-70.0, 0.0, 0.06));
    YqAutoChestDisp deflection;
    deflection.SetTestNumber(42);
    deflection.SetUdsFolder("/srv/export");
    EXPECT_TRUE(deflection.ComputeVehicleTest(data.Agent(), data.Test()));
    EXPECT_THAT(deflection.GetMessages(),
                testing::Contains("Warning Chest Compression - Multiple signals found for CHST"));

    yq::CNSignal s = data.Read(first);
    YqChestDispCriteria direct;
    ASSERT_TRUE(direct.Compute(s));
    EXPECT_DOUBLE_EQ(deflection.GetValue(), direct.GetResult());
    // Compression is negative in the channel and positive in the result. The tolerance allows for
    // a peak that is not exactly the 52 mm of the pulse.
    EXPECT_NEAR(direct.GetResult(), 52.0, 0.5);
    EXPECT_THAT(ResultTexts(deflection),
                ElementsAre(G6(direct.GetResult()), Cell(direct.GetPeakExtension()), "V0042C1.UDS"));
    // 52 against the limit of 63 is about 0.83, past the 80 % bound and below the limit.
    EXPECT_EQ(Colour(deflection, 5), YqBelvantis::kYellow);
    EXPECT_EQ(deflection.GetCommandLine(0), "/srv/export/V0042C1.UDS /CFC600 /CRITICAL_VALUE63");

    // A THOR is refused: not computed, no limit, but the file name is there.
    CVehicleTestData thor;
    thor.AddOccupant("01", "TH", "50");
    thor.AddChannel({"CHST", "DS", "XL", "MM"}, Pulse(-48.0, 0.0, 0.06));
    YqAutoChestDisp refused;
    EXPECT_FALSE(refused.ComputeVehicleTest(thor.Agent(), thor.Test()));
    EXPECT_THAT(refused.GetMessages(), testing::Contains("Chest Compression is unsupported for Thor Family"));
    EXPECT_THAT(ResultTexts(refused), ElementsAre("", "", "V0042C1.UDS"));
    // No limit was chosen for the refused dummy, so the option for the critical value is missing,
    // while the file that was found is still listed.
    EXPECT_EQ(refused.GetCommandLine(0), "V0042C1.UDS /CFC600");
}

// Rib and spine accelerations of a side impact: primary channels, optionally redundant ones of the given length.
struct STtiData {
    // The impact angle goes to the test data, while left chooses the rib codes and the sign of the
    // pulses. The caller has to keep the two in step: 270 goes with left and 90 with right. With
    // redundantPoints at 0 no redundant channels are added.
    STtiData(int angle, bool left, int redundantPoints = 0) : data(angle)
    {
        data.AddOccupant("01", "ES", "50");
        // The lateral acceleration is positive for an impact on the left and negative for one on
        // the right.
        const double sign = left ? 1.0 : -1.0;
        const char* upper = left ? "RBLU" : "RBRU";
        const char* lower = left ? "RBLL" : "RBRL";
        curves[0] = data.AddChannel({upper, "AC", "YL", "G'S"}, Pulse(sign * 70.0, 0.01, 0.03));
        curves[1] = data.AddChannel({lower, "AC", "YL", "G'S"}, Pulse(sign * 55.0, 0.01, 0.03));
        curves[2] = data.AddChannel({"SPNL", "AC", "YL", "G'S"}, Pulse(sign * 45.0, 0.012, 0.035));
        if (redundantPoints > 0) {
            // Takes the samples by value and cuts that copy to the requested length. A length of
            // 1200 leaves the redundant channels as long as the primary ones, so they can be
            // compared sample by sample; 1000 makes them shorter.
            auto cut = [&](std::vector<double> y) {
                y.resize(static_cast<std::size_t>(redundantPoints));
                return y;
            };
            // The redundant peaks of 68, 56 and 44 G lie 1 or 2 G away from the primary 70, 55 and
            // 45 G. The two TTIs and the RMS differences are therefore distinct numbers, and a
            // mix-up of the sets would show.
            curves[3] = data.AddChannel({upper, "AC", "YL", "G'S", "AM", "R"}, cut(Pulse(sign * 68.0, 0.01, 0.03)));
            curves[4] = data.AddChannel({lower, "AC", "YL", "G'S", "AM", "R"}, cut(Pulse(sign * 56.0, 0.01, 0.03)));
            curves[5] = data.AddChannel({"SPNL", "AC", "YL", "G'S", "AM", "R"}, cut(Pulse(sign * 44.0, 0.012, 0.035)));
        }
    }
    CVehicleTestData data;
    // Curve numbers in slot order: upper rib, lower rib and spine of the primary set, then the
    // same three of the redundant set. The last three stay 0 when there is no redundant set.
    int curves[6]{};
};

TEST(ChestCriteriaTest, TtiOfPrimaryAndRedundantChannels)
{
    STtiData tti(270, true, 1200);
    // Another upper rib channel on a Y axis. It comes too late for slot 0, so its 10 G pulse must
    // not reach the result and just produces the warning.
    tti.data.AddChannel({"RBLU", "AC", "YG", "G'S"}, Pulse(10.0, 0.01, 0.03));
    YqAutoTTI criterion;
    criterion.SetTestNumber(42);
    EXPECT_TRUE(criterion.ComputeVehicleTest(tti.data.Agent(), tti.data.Test()));
    EXPECT_TRUE(criterion.IsLeftSide());
    EXPECT_THAT(criterion.GetMessages(),
                testing::Contains("Warning TTI - Multiple signals found for RBLU, Y axis, P channel status"));

    yq::CNSignal s[6];
    for (int k = 0; k < 6; ++k)
        s[k] = tti.data.Read(tti.curves[k]);
    YqThoracicTraumaIndex primary, redundant;
    // The direct computations are set up like the criterion's own, without bias removal and with a
    // mass of 0, as the results are compared to the last digits.
    for (YqThoracicTraumaIndex* c : {&primary, &redundant}) {
        c->SetBiasRemoval(false);
        c->SetMass(0.0);
    }
    ASSERT_TRUE(primary.Compute(s[0], s[1], s[2]));
    ASSERT_TRUE(redundant.Compute(s[3], s[4], s[5]));
    // The value of the criterion is the TTI of the primary set; that of the redundant set appears
    // just in its own column.
    EXPECT_DOUBLE_EQ(criterion.GetValue(), primary.GetResult());
    EXPECT_EQ(criterion.GetCriticalValue(), 85.0);
    auto peaks = [](const YqThoracicTraumaIndex& c) {
        return std::vector<std::string>{G6(c.GetUpperRibPeak()), G6(c.GetUpperRibTime()),   G6(c.GetLowerRibPeak()),
                                        G6(c.GetLowerRibTime()), G6(c.GetLowerSpinePeak()), G6(c.GetLowerSpineTime())};
    };
    // The expected row is put together in column order: the two TTIs in 5 and 6, the primary peaks
    // and times in 7 to 12, the redundant ones in 13 to 18, and the three RMS differences in 19 to
    // 21.
    std::vector<std::string> row{G6(primary.GetResult()), G6(redundant.GetResult())};
    for (const auto* c : {&primary, &redundant})
        for (const std::string& text : peaks(*c))
            row.push_back(text);
    for (const double rms : {s[0].RmsDifference(s[3]), s[1].RmsDifference(s[4]), s[2].RmsDifference(s[5])})
        row.push_back(G6(rms));
    EXPECT_EQ(ResultTexts(criterion), row);
    EXPECT_EQ(Colour(criterion, 5), YqBelvantis::GetLimitColour(primary.GetResult(), 85.0));
    EXPECT_EQ(Colour(criterion, 6), YqBelvantis::GetLimitColour(redundant.GetResult(), 85.0));
    EXPECT_EQ(criterion.GetCommandLine(0), "V0042C1.UDS V0042C2.UDS V0042C3.UDS V0042C4.UDS V0042C5.UDS V0042C6.UDS "
                                           "/CRITICAL_VALUE85");
}

TEST(ChestCriteriaTest, TtiOfOneSetOrOfSetsOfOtherLengths)
{
    // Primary channels only, struck on the right.
    STtiData right(90, false);
    YqAutoTTI criterion;
    criterion.SetTestNumber(42);
    EXPECT_TRUE(criterion.ComputeVehicleTest(right.data.Agent(), right.data.Test()));
    EXPECT_FALSE(criterion.IsLeftSide());
    EXPECT_NE(criterion.GetColumnText(5), "");
    // These are columns that need the redundant set: its TTI in 6, the first and last of its peaks
    // and times in 13 and 18, and the RMS differences from 19 on. They stay empty instead of
    // showing zeros.
    for (const int column : {6, 13, 18, 19, 20, 21})
        EXPECT_EQ(criterion.GetColumnText(column), "") << column;
    EXPECT_EQ(criterion.GetCommandLine(0), "V0042C1.UDS V0042C2.UDS V0042C3.UDS /RightSide /CRITICAL_VALUE85");
    // Slot 4 is the lower rib of the redundant set, hence chstat='R', and the code is RBRL because
    // the impact was found to be on the right.
    EXPECT_EQ(criterion.GetSignalQuery(4), "SELECT signalName FROM VEHDB.H_INST WHERE TSTNO=42 and vehno=1 and "
                                           "SenLoc='01'  and SenAtt = 'RBRL'  and sentyp='AC'  and chstat='R' and axis "
                                           "like 'Y_'  and dastat in ('AM', 'CM') ");

    // Redundant channels of another length: both TTIs, and a message in place of the RMS differences.
    STtiData shorter(270, true, 1000);
    criterion.Reset();
    criterion.SetTestNumber(42);
    EXPECT_TRUE(criterion.ComputeVehicleTest(shorter.data.Agent(), shorter.data.Test()));
    EXPECT_THAT(criterion.GetMessages(), testing::Contains("TTI - Signals have different sequence lengths"));
    // The shorter signals can still be evaluated on their own, so the redundant TTI is present.
    // Just the difference, which needs samples in pairs, is left empty.
    EXPECT_NE(criterion.GetColumnText(6), "");
    EXPECT_EQ(criterion.GetColumnText(19), "");

    // No complete set: nothing computed, no message.
    CVehicleTestData none(270);
    none.AddOccupant("01", "ES", "50");
    none.AddChannel({"RBLU", "AC", "YL", "G'S"}, Pulse(70.0, 0.01, 0.03));
    criterion.Reset();
    EXPECT_FALSE(criterion.ComputeVehicleTest(none.Agent(), none.Test()));
    // Here an incomplete set is no error worth a message, unlike the probe of the base class
    // tests, which reports how many signals it found.
    EXPECT_TRUE(criterion.GetMessages().empty());
    EXPECT_EQ(criterion.GetColumnText(5), "");
}

TEST(ChestCriteriaTest, TtiOptions)
{
    // Takes the place of the options dialog while the test runs. The change functions play the
    // part of the user, and the editor keeps the options it was shown for later checks.
    criteria::autotest::CRegisteredEditor editor;
    auto tti = std::make_shared<YqAutoTTI>();
    tti->SetAge(41.7);
    editor->changeSide = [](YqSideOptions& side) { side = {.leftSide = false, .automaticOrientation = false}; };
    editor->changeTti = [](YqTtiOptions& options) {
        options.fourDoorVehicle = false;
        options.age = 41.0;
    };
    EXPECT_TRUE(tti->ShowOptions());
    // The editor must have been shown the exact age of 41.7, not a rounded one. It recorded this
    // before the change to 41, which the criterion holds afterwards.
    EXPECT_EQ(editor->tti.age, 41.7);
    EXPECT_TRUE(editor->side.automaticOrientation);
    EXPECT_FALSE(tti->IsLeftSide());
    EXPECT_FALSE(tti->IsAutomaticOrientation());
    EXPECT_FALSE(tti->IsFourDoorVehicle());
    EXPECT_EQ(tti->GetAge(), 41.0);

    // Stands for a dialog that is cancelled. The change is still made to the options in the
    // editor, but the criterion must not take it over.
    editor->answer = false;
    editor->changeTti = [](YqTtiOptions& options) { options.cadaver = true; };
    EXPECT_FALSE(tti->ShowOptions());
    EXPECT_FALSE(tti->IsCadaver());
    // The choices must outlast Reset, as the copy made afterwards is checked for them.
    tti->Reset();
    YqAutoTTI copy;
    copy.CopySettings(tti);
    EXPECT_FALSE(copy.IsFourDoorVehicle());
    EXPECT_FALSE(copy.IsLeftSide());
}

TEST(ChestCriteriaTest, ViscousCriterionFindsTheChannelsOfItsMethod)
{
    CVehicleTestData frontal(0);
    frontal.AddOccupant("01", "H3", "50");
    const int chest = frontal.AddChannel({"CHST", "DS", "XL", "MM"}, Pulse(-45.0, 0.0, 0.06));
    const int sternum = frontal.AddChannel({"STNM", "AC", "XL", "G'S"}, Pulse(-40.0, 0.0, 0.03));
    const int spine = frontal.AddChannel({"THRX", "AC", "XL", "G'S"}, Pulse(-30.0, 0.002, 0.035));
    // The same deflection marked as redundant. It must stay out of the result, and the command
    // lines below do not list its file, V0042C4.UDS.
    frontal.AddChannel({"CHST", "DS", "XL", "MM", "AM", "R"}, Pulse(-10.0, 0.0, 0.06));

    YqAutoVc vc;
    vc.SetTestNumber(42);
    // The name of the method shows before anything is computed, unlike the value columns.
    EXPECT_EQ(vc.GetColumnText(8), "Frontal Displacement method");
    EXPECT_TRUE(vc.ComputeVehicleTest(frontal.Agent(), frontal.Test()));
    yq::CNSignal deflection = frontal.Read(chest);
    YqVcDisplacement direct;
    ASSERT_TRUE(direct.Compute(deflection));
    EXPECT_DOUBLE_EQ(vc.GetValue(), direct.GetResult());
    EXPECT_GT(vc.GetValue(), 0.0);
    // The computations choose no reference value.
    EXPECT_THAT(ResultTexts(vc),
                ElementsAre(G6(direct.GetResult()), G6(direct.GetPeakTime()), "", "Frontal Displacement method"));
    EXPECT_FALSE(vc.HasCriticalValue());
    EXPECT_EQ(Colour(vc, 5), YqBelvantis::kWhite);
    // There are seven slots, shared by the methods, but HasAllSignals looks at those the chosen
    // method needs. One filled slot is enough for the displacement method.
    EXPECT_EQ(vc.GetSignals().size(), 7u);
    EXPECT_TRUE(vc.HasAllSignals()) << "the slot of its method";
    EXPECT_EQ(vc.GetCommandLine(0), "V0042C1.UDS");

    // The method survives Reset; the two-accelerometer method takes slots 0, 2 and 4.
    vc.SetMethod(YqAutoVc::kTwoAccelerometers);
    vc.Reset();
    vc.SetTestNumber(42);
    EXPECT_EQ(vc.GetMethod(), YqAutoVc::kTwoAccelerometers);
    EXPECT_TRUE(vc.ComputeVehicleTest(frontal.Agent(), frontal.Test()));
    // The signals are read anew for this comparison. The deflection, the sternum and the spine are
    // passed in the order of slots 0, 2 and 4.
    yq::CNSignal d = frontal.Read(chest), a1 = frontal.Read(sternum), a2 = frontal.Read(spine);
    YqVc2Accelerometer twoAccelerometers;
    ASSERT_TRUE(twoAccelerometers.Compute(d, a1, a2));
    EXPECT_DOUBLE_EQ(vc.GetValue(), twoAccelerometers.GetResult());
    EXPECT_EQ(vc.GetColumnText(8), "Frontal SAE J1733 Method 2");
    EXPECT_TRUE(vc.HasAllSignals());
    EXPECT_EQ(vc.GetCommandLine(0), "V0042C1.UDS V0042C2.UDS V0042C3.UDS");
    EXPECT_EQ(vc.GetSignalQuery(1), "SELECT signalName FROM VEHDB.H_INST  WHERE TSTNO=42 and vehno=1 and SenLoc='01' "
                                    " and SenAtt in ('STNM')  and sentyp='AC'  and chstat='P' and axis like 'X_'  and "
                                    "dastat in ('AM', 'CM') ");
}

TEST(ChestCriteriaTest, ViscousCriterionOfASideImpact)
{
    CVehicleTestData side(90);
    side.AddOccupant("01", "ES", "50");
    int ribs[3];
    const char* codes[] = {"RBRU", "RBRM", "RBRL"};
    const double peaks[] = {-35.0, -42.0, -30.0};
    // The ribs differ in peak and in duration, ending at 40, 45 and 50 ms. The one with the
    // largest V*C cannot be told from its deflection alone, as the rate counts too.
    for (int k = 0; k < 3; ++k)
        ribs[k] = side.AddChannel({codes[k], "DS", "YL", "MM"}, Pulse(peaks[k], 0.005, 0.04 + 0.005 * k));
    // A rib of the other side with the largest deflection of all. On a right-side impact it must
    // be ignored; otherwise the value and the list of files would change.
    side.AddChannel({"RBLM", "DS", "YL", "MM"}, Pulse(-60.0, 0.005, 0.04));

    YqAutoVc vc;
    vc.SetTestNumber(42);
    EXPECT_TRUE(vc.ComputeVehicleTest(side.Agent(), side.Test()));
    EXPECT_FALSE(vc.IsFrontal());
    EXPECT_FALSE(vc.IsLeftSide());
    double largest = 0.0;
    for (const int curve : ribs) {
        yq::CNSignal rib = side.Read(curve);
        YqVcDisplacement direct;
        ASSERT_TRUE(direct.Compute(rib));
        // The result of a side impact is the largest V*C among the ribs, so the expected value is
        // found by computing each rib on its own.
        largest = std::max(largest, direct.GetResult());
    }
    EXPECT_DOUBLE_EQ(vc.GetValue(), largest);
    EXPECT_EQ(vc.GetColumnText(8), "Side Impact Displacement method");
    EXPECT_TRUE(vc.HasAllSignals());
    EXPECT_EQ(vc.GetCommandLine(0), "V0042C1.UDS V0042C2.UDS V0042C3.UDS");

    // The other methods do not apply to side impacts.
    vc.SetMethod(YqAutoVc::kCombination);
    vc.Reset();
    EXPECT_FALSE(vc.ComputeVehicleTest(side.Agent(), side.Test()));
    EXPECT_EQ(vc.GetColumnText(5), "");
    EXPECT_EQ(vc.GetColumnText(8), "Side Impact Combo Method");
    EXPECT_EQ(vc.CountSignals(), 0);
    // With this method the slots remain unfilled and the answer is false, even though the channels
    // for the displacement method are there in the data.
    EXPECT_FALSE(vc.HasAllSignals());
}

TEST(ChestCriteriaTest, ViscousCriterionOptions)
{
    criteria::autotest::CRegisteredEditor editor;
    auto vc = std::make_shared<YqAutoVc>();
    editor->changeSide = [](YqSideOptions& side) { side = {.leftSide = false, .automaticOrientation = false}; };
    // A method the criterion does not know is not taken.
    editor->changeVc = [](YqVcOptions& options) { options = {.frontal = false, .method = 7}; };
    // The dialog counts as accepted although method 7 is refused: the method stays as it was, and
    // the other choices are taken over.
    EXPECT_TRUE(vc->ShowOptions());
    EXPECT_EQ(vc->GetMethod(), YqAutoVc::kDisplacement);
    editor->changeVc = [](YqVcOptions& options) { options = {.frontal = false, .method = YqAutoVc::kCombination}; };
    EXPECT_TRUE(vc->ShowOptions());
    // Shows what the second dialog started from. Frontal was already false, taken from the first
    // dialog, and the method was still displacement, so refusing the unknown method did not
    // discard the rest.
    EXPECT_TRUE(editor->vc.frontal == false && editor->vc.method == YqAutoVc::kDisplacement);
    EXPECT_FALSE(vc->IsFrontal());
    EXPECT_FALSE(vc->IsLeftSide());
    EXPECT_FALSE(vc->IsAutomaticOrientation());
    EXPECT_EQ(vc->GetMethod(), YqAutoVc::kCombination);
    YqAutoVc copy;
    copy.CopySettings(vc);
    EXPECT_FALSE(copy.IsFrontal());
    EXPECT_EQ(copy.GetMethod(), YqAutoVc::kCombination);
}

TEST(ChestCriteriaTest, SignalQueries)
{
    ExpectSignalQuery(YqAutoChestAcc(), 1, " and SenAtt = 'CHST' and sentyp='AC'  and axis like 'Y_' ");
    // The deflection criterion answers number 3 with its X pattern, where the three-axis probe
    // leaves the pattern empty.
    ExpectSignalQuery(YqAutoChestDisp(), 3, " and SenAtt = 'CHST' and sentyp='DS'  and axis like 'X_' ");
}

} // namespace
