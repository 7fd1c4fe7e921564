// The automatic ankle rotation: six slots by ankle and axis, the right X and Z negated, program path and command line.
#include "criteria/auto/AutoJervaine.h"
#include "criteria/auto/tests/AutoTestData.h"
#include "criteria/auto/tests/AutoTestHelpers.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using criteria::autotest::Colour;
using criteria::autotest::CVehicleTestData;
using criteria::autotest::ExpectSignalQuery;
using criteria::autotest::G6;
using criteria::autotest::Pulse;
using criteria::autotest::SChannel;
using criteria::autotest::Sum;
using testing::ElementsAre;

// An angle that rises to high and later falls to low (degrees).
std::vector<double> Angle(double high, double low)
{
    // The pulses take separate spans, 0.005 to 0.03 and 0.04 to 0.08, so they do not disturb each
    // other's height and the sum keeps high and low as its two extremes.
    return Sum(Pulse(high, 0.005, 0.03), Pulse(low, 0.04, 0.08));
}

TEST(AnkleRotationTest, BothAnklesOfATHOR)
{
    CVehicleTestData data;
    data.AddOccupant("01", "TH", "50");
    // Slot order, as the finder sorts them; the records come in another order.
    const struct {
        const char* senatt;
        const char* axis;
        double high, low;
    } channels[] = {
        {"ANKR", "ZL", 12.0, -20.0}, {"ANKL", "XL", 20.0, -33.0}, {"ANKL", "YL", 8.0, -3.0}, {"ANKL", "ZL", 5.0, -30.0},
        {"ANKR", "XL", 10.0, -4.0},  {"ANKR", "YL", 2.0, -9.0},
    };
    // Gives the slot of the channel at the same index. The first record, ANKR Z, belongs in slot
    // 5, and the next five fill slots 0 to 4. The curve numbers are then read back in slot order
    // although the records were added in another.
    const int slotOfRecord[] = {5, 0, 1, 2, 3, 4};
    int curves[6] = {};
    for (std::size_t i = 0; i < 6; ++i) {
        const auto& c = channels[i];
        curves[slotOfRecord[i]] = data.AddChannel({c.senatt, "AD", c.axis, "DEG"}, Angle(c.high, c.low));
    }

    YqAutoJervaine ankle;
    ankle.SetTestNumber(42);
    ankle.SetUdsFolder("/srv/export");
    EXPECT_TRUE(ankle.ComputeVehicleTest(data.Agent(), data.Test()));
    EXPECT_TRUE(ankle.GetMessages().empty()) << ankle.GetMessages().front();
    EXPECT_TRUE(ankle.IsReady());

    using Rotation = std::shared_ptr<YqJervaine> (YqAutoJervaine::*)() const;
    // Listed in slot order, so one index picks the rotation, its curve and its column, which is 5
    // plus the slot.
    const Rotation rotations[] = {&YqAutoJervaine::GetLeftXRotation,  &YqAutoJervaine::GetLeftYRotation,
                                  &YqAutoJervaine::GetLeftZRotation,  &YqAutoJervaine::GetRightXRotation,
                                  &YqAutoJervaine::GetRightYRotation, &YqAutoJervaine::GetRightZRotation};
    for (int slot = 0; slot < 6; ++slot) {
        SCOPED_TRACE(slot);
        yq::CNSignal s = data.Read(curves[slot]);
        // Slots 3 and 5 are the right X and right Z. Negated, the right Z pulses of 12 and -20
        // become -12 and 20, and the result is +20.
        if (slot == 3 || slot == 5) {
            ASSERT_TRUE(s.Scale(-1.0));
        }
        YqJervaine direct;
        direct.Reset();
        ASSERT_TRUE(direct.Compute(s));
        // Without this step the result is the extreme of largest magnitude, with its sign. Left Z
        // (+5, -30) would then read -30 and right Y (+2, -9) would read -9. With it they read 5
        // and 2.
        if (slot == 2 || slot == 4)
            direct.TakePeakAsResult();
        EXPECT_DOUBLE_EQ((ankle.*rotations[slot])()->GetResult(), direct.GetResult());
        EXPECT_EQ(ankle.GetColumnText(5 + slot), G6(direct.GetResult()));
        EXPECT_EQ(Colour(ankle, 5 + slot), YqBelvantis::GetLimitColour(direct.GetResult(), 35.0));
    }
    // Right X (+10, -4) is negated and reads -10; left Z (+5, -30) reports its largest value.
    EXPECT_NEAR(ankle.GetRightXRotation()->GetResult(), -10.0, 0.2);
    EXPECT_NEAR(ankle.GetLeftZRotation()->GetResult(), 5.0, 0.2);
    EXPECT_NEAR(ankle.GetRightYRotation()->GetResult(), 2.0, 0.2);
    EXPECT_NEAR(ankle.GetRightZRotation()->GetResult(), 20.0, 0.3);
    // The six results are about -33, 8, 5, -10, 2 and 20. The criterion's value is the largest
    // magnitude without its sign, here 33 from left X.
    EXPECT_DOUBLE_EQ(ankle.GetValue(), -ankle.GetLeftXRotation()->GetResult());
    // Colours compare signed values: -33 degrees colours nothing, +20 is green.
    EXPECT_EQ(Colour(ankle, 5), YqBelvantis::kWhite);
    EXPECT_EQ(Colour(ankle, 10), YqBelvantis::kGreen);
    EXPECT_EQ(Colour(ankle, 4), YqBelvantis::kWhite);
    EXPECT_EQ(ankle.GetCriticalValue(), 35.0);

    std::string files;
    for (const int curve : curves)
        files += "/srv/export/" + CVehicleTestData::SignalName(curve) + " ";
    // The files stand in slot order, not in the order of the records. Each name brings its own
    // trailing space, so the switches follow directly.
    EXPECT_EQ(ankle.GetCommandLine(0), files + "/CFC180 /CRITICAL_VALUE35");
    EXPECT_EQ(ankle.GetColumnTitle(2), "Occloc");
    EXPECT_EQ(ankle.GetColumnTitle(10), "Right Z");
    EXPECT_EQ(ankle.GetColumnCount(), 11);
    EXPECT_FALSE(ankle.IsSideImpact());
    EXPECT_FALSE(ankle.HasOptions());
}

TEST(AnkleRotationTest, OneSlotIsEnoughAndEmptySlotsStayOutOfTheCommandLine)
{
    CVehicleTestData data;
    data.AddOccupant("01", "TH", "05");
    // Not an ankle rotation: another sensor type, a foot code, no axis.
    data.AddChannel({"ANKL", "AN", "XL", "DEG"}, Angle(30.0, -5.0));
    data.AddChannel({"FOTL", "AD", "XL", "DEG"}, Angle(30.0, -5.0));
    data.AddChannel({"ANKL", "AD", "", "DEG"}, Angle(30.0, -5.0));
    // Matches the right Y slot but is marked questionable, so the first run leaves it out without
    // a message. The run at the end of this test allows it.
    data.AddChannel({"ANKR", "AD", "YL", "DEG", "QD"}, Angle(30.0, -5.0));
    // Channel status is not looked at.
    const int leftX = data.AddChannel({"ANKL", "AD", "X", "DEG", "CM", "R"}, Angle(30.0, -5.0));
    // A second match for left X. Its peak is only 3, so a result near 30 shows that the first
    // channel stayed.
    data.AddChannel({"ANKL", "AD", "XG", "DEG"}, Angle(3.0, -1.0));

    YqAutoJervaine ankle;
    ankle.SetTestNumber(42);
    EXPECT_TRUE(ankle.ComputeVehicleTest(data.Agent(), data.Test()));
    EXPECT_THAT(ankle.GetMessages(), ElementsAre("Warning Jervaine - Multiple signals found for ANKL, X axis "));
    EXPECT_TRUE(ankle.HasLeftX());
    EXPECT_FALSE(ankle.HasLeftY() || ankle.HasLeftZ() || ankle.HasRightX() || ankle.HasRightY() || ankle.HasRightZ());
    EXPECT_EQ(ankle.GetLeftXSignal()->GetFileName(), CVehicleTestData::SignalName(leftX));
    EXPECT_FALSE(ankle.GetRightYSignal());
    EXPECT_NEAR(ankle.GetLeftXRotation()->GetResult(), 30.0, 0.3);
    EXPECT_EQ(ankle.GetColumnText(5), G6(ankle.GetLeftXRotation()->GetResult()));
    // Columns 6 to 10 belong to the five slots without a channel. They stay blank instead of
    // showing a zero.
    for (int column = 6; column <= 10; ++column) {
        EXPECT_EQ(ankle.GetColumnText(column), "");
        EXPECT_EQ(Colour(ankle, column), YqBelvantis::kWhite);
    }
    EXPECT_DOUBLE_EQ(ankle.GetValue(), ankle.GetLeftXRotation()->GetResult());
    // A slot without a signal keeps the limit of 1 that a rotation has before any computation. The
    // dummy's limit of 35 is not given to it.
    EXPECT_EQ(ankle.GetRightYRotation()->GetIarv(), 1.0);
    // No UDS folder is set here, so the bare file name is passed. The empty slots leave no gaps or
    // extra spaces.
    EXPECT_EQ(ankle.GetCommandLine(0), CVehicleTestData::SignalName(leftX) + " /CFC180 /CRITICAL_VALUE35");
    EXPECT_TRUE(ankle.IsReady());

    // Questionable data when allowed.
    ankle.Reset();
    // Set after Reset and before the computation, because the channels are chosen while computing.
    ankle.SetExcludeQuestionable(false);
    EXPECT_TRUE(ankle.ComputeVehicleTest(data.Agent(), data.Test()));
    EXPECT_TRUE(ankle.HasRightY());
}

TEST(AnkleRotationTest, NoChannelOrAnUnknownDummy)
{
    CVehicleTestData none;
    none.AddOccupant("01", "TH", "50");
    none.AddChannel({"FOTR", "AD", "XL", "DEG"}, Angle(30.0, -5.0));
    YqAutoJervaine ankle;
    ankle.SetTestNumber(42);
    EXPECT_FALSE(ankle.ComputeVehicleTest(none.Agent(), none.Test()));
    // The message counts against the full six slots, although a single channel is enough for the
    // computation to succeed.
    EXPECT_THAT(ankle.GetMessages(), ElementsAre("Jervaine - Error test: 42,  found 0 signals / UDS files, need 6"));
    EXPECT_FALSE(ankle.IsReady());
    EXPECT_EQ(ankle.GetValue(), 0.0);
    // Without a signal there is no limit to pass on, and only the filter class remains.
    EXPECT_EQ(ankle.GetCommandLine(0), "/CFC180");

    // A Hybrid III has no limit: the angles are shown, nothing is coloured or passed on.
    CVehicleTestData hybrid;
    hybrid.AddOccupant("01", "H3", "50");
    hybrid.AddChannel({"ANKR", "AD", "ZL", "DEG"}, Angle(30.0, -5.0));
    ankle.Reset();
    // An unknown dummy type does not fail the computation. It leaves a message and takes away the
    // limit, and the angle is still computed.
    EXPECT_TRUE(ankle.ComputeVehicleTest(hybrid.Agent(), hybrid.Test()));
    EXPECT_THAT(ankle.GetMessages(), ElementsAre("Jervaine - Unknown Dummy type"));
    EXPECT_EQ(ankle.GetColumnText(10), G6(ankle.GetRightZRotation()->GetResult()));
    // The right Z is negated, so the pulses of 30 and -5 become -30 and 5 and the result lies near
    // -30.
    EXPECT_LT(ankle.GetRightZRotation()->GetResult(), -29.0);
    EXPECT_EQ(Colour(ankle, 10), YqBelvantis::kWhite);
    EXPECT_FALSE(ankle.HasCriticalValue());
    EXPECT_EQ(ankle.GetCommandLine(0), "V0042C1.UDS /CFC180");

    // A later test without the channel shows nothing of this one.
    EXPECT_FALSE(ankle.ComputeVehicleTest(none.Agent(), none.Test()));
    // No Reset comes before this run. The failed computation itself has to clear the results of
    // the test before it.
    EXPECT_EQ(ankle.GetRightZRotation()->GetResult(), 0.0);
    EXPECT_EQ(ankle.GetValue(), 0.0);
}

TEST(AnkleRotationTest, TheComputationsAreSharedWithTheirHolders)
{
    CVehicleTestData data;
    data.AddOccupant("01", "TH", "50");
    data.AddChannel({"ANKL", "AD", "YL", "DEG"}, Angle(30.0, -5.0));
    auto ankle = std::make_shared<YqAutoJervaine>();
    // Taken before anything is computed. The later checks read through this one pointer, so the
    // criterion must refill the same object and not replace it.
    const auto held = ankle->GetLeftYRotation();
    EXPECT_EQ(held->GetResult(), 0.0);
    EXPECT_EQ(held->GetIarv(), 1.0);
    ASSERT_TRUE(ankle->ComputeVehicleTest(data.Agent(), data.Test()));
    const double result = held->GetResult();
    EXPECT_GT(result, 29.0);
    ankle->Reset();
    // Reset clears the shared object in place, so a holder sees its result go back to zero.
    EXPECT_EQ(held->GetResult(), 0.0);
    ASSERT_TRUE(ankle->ComputeVehicleTest(data.Agent(), data.Test()));
    ankle.reset();
    // The criterion is gone by now. The holder's share keeps the rotation alive with its last
    // result and the limit of 35.
    EXPECT_DOUBLE_EQ(held->GetResult(), result);
    EXPECT_EQ(held->GetIarv(), 35.0);
}

TEST(AnkleRotationTest, ProgramPathAndQueries)
{
    YqAutoJervaine ankle;
    EXPECT_EQ(ankle.GetProgramPath(""), "oracle\\Jervaine.exe");
    // The separator follows the folder's own style, and a slash already at the end, as in the next
    // case, is not doubled.
    EXPECT_EQ(ankle.GetProgramPath("C:\\Programs"), "C:\\Programs\\oracle\\Jervaine.exe");
    EXPECT_EQ(ankle.GetProgramPath("/opt/yq/bin/"), "/opt/yq/bin/oracle/Jervaine.exe");

    // The query asks for the codes the finder takes.
    ExpectSignalQuery(ankle, 0, " and SenAtt = 'ANKL' and sentyp='AD' and axis like 'X_' ");
    ExpectSignalQuery(ankle, 2, " and SenAtt = 'ANKL' and sentyp='AD' and axis like 'Z_' ");
    ExpectSignalQuery(ankle, 4, " and SenAtt = 'ANKR' and sentyp='AD' and axis like 'Y_' ");
    // The slots run from 0 to 5. An index past the last one still gives a query, with no
    // attachment and no axis in it.
    ExpectSignalQuery(ankle, 6, " and SenAtt = '' and sentyp='AD' and axis like '' ");
}

} // namespace
