// The automatic lower spine and abdomen criteria against their computations on the same channels.
#include "criteria/auto/AutoAbdominalPC.h"
#include "criteria/auto/AutoLowerSpineAcc.h"
#include "criteria/auto/AutoResultantPeak.h"
#include "criteria/auto/tests/AutoTestData.h"
#include "criteria/auto/tests/CriterionReadout.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using namespace criteria::autotest;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

// Runs both struck sides with mirrored signs. Three other channels of the same sensor peak at 90
// g, so using the wrong one would change the peak, the file name and the value.
TEST(SpineAbdomenCriteriaTest, LowerSpineAccelerationOnTheStruckSide)
{
    for (const bool left : {true, false}) {
        SCOPED_TRACE(left ? "left" : "right");
        CVehicleTestData data(left ? kLeftImpact : kRightImpact);
        data.AddOccupant("01", "E2", "50");
        // The order of these four channels is the test. The redundant one and the one with a bare
        // "Y" are passed over, the YG channel comes third and is taken, and the YL channel after
        // it causes the warning.
        data.AddChannel({"SPNL", "AC", "YL", "G'S", "AM", "R"}, Pulse(90.0, 0.0, 0.03));
        data.AddChannel({"SPNL", "AC", "Y", "G'S"}, Pulse(90.0, 0.0, 0.03));
        const int spine = data.AddChannel({"SPNL", "AC", "YG", "G'S"}, Pulse(left ? 70.0 : -70.0, 0.0, 0.03));
        data.AddChannel({"SPNL", "AC", "YL", "G'S"}, Pulse(90.0, 0.0, 0.03));
        YqAutoLowerSpineAcc spineAcc;
        ComputeVehicle(spineAcc, data);
        EXPECT_THAT(spineAcc.GetMessages(),
                    ElementsAre("Warning Lower Spine Acceleration - Multiple signals found for SPNL"));

        YqLowerSpineAcceleration direct;
        direct.Reset();
        // The direct computation has no vehicle to derive the side from, so it is told, and must
        // be before Compute.
        direct.SetImpactSide(left);
        yq::CNSignal s = data.Read(spine);
        ASSERT_TRUE(direct.Compute(s));
        // The middle of the clip window is in milliseconds, as every other time.
        EXPECT_GT(direct.GetTimeOfPeak(), 5.0);
        EXPECT_LT(direct.GetTimeOfPeak(), 25.0);
        EXPECT_THAT(ResultTexts(spineAcc), ElementsAre(G6(direct.GetPeak()), G6(direct.GetTimeOfPeak()), "82"));
        // Here the colour sits on the reference cell, not on the peak. About 70 of 82 g is 85
        // percent, which shows yellow.
        EXPECT_THAT(ResultColours(spineAcc), ElementsAre(kWhite, kWhite, kYellow));
        EXPECT_DOUBLE_EQ(spineAcc.GetValue(), direct.GetResult());
        // The file names number the channels from 1 in the order they were added, so C3 is the YG
        // channel.
        EXPECT_EQ(spineAcc.GetCommandLine(0), "/srv/uds/V0042C3.UDS /CFC180 /CRITICAL_VALUE82");
    }

    // A redundant channel is never taken, even alone; the failed run keeps nothing of the earlier one.
    CVehicleTestData good(kLeftImpact), redundant(kLeftImpact);
    good.AddOccupant("01", "E2", "50");
    good.AddChannel({"SPNL", "AC", "YL", "G'S"}, Pulse(70.0, 0.0, 0.03));
    redundant.AddOccupant("01", "E2", "50");
    redundant.AddChannel({"SPNL", "AC", "YL", "G'S", "AM", "R"}, Pulse(90.0, 0.0, 0.03));
    // One criterion object serves both runs, which is what lets results of the first leak into the
    // second if they were not cleared.
    YqAutoLowerSpineAcc spineAcc;
    ComputeVehicle(spineAcc, good);
    ASSERT_GT(spineAcc.GetValue(), 0.0);
    ComputeVehicle(spineAcc, redundant, false);
    EXPECT_THAT(spineAcc.GetMessages(),
                ElementsAre("Lower Spine Acceleration - Error test: 42,  found 0 signals / UDS files, need 1"));
    // After the failed run the value is back at 0 and there is no limit, so the row cannot pass
    // for a computed one.
    EXPECT_EQ(spineAcc.GetValue(), 0.0);
    EXPECT_FALSE(spineAcc.HasCriticalValue());
}

// The lower spine acceleration whose computation throws after it has run.
class CThrowingSpineAcc : public YqAutoLowerSpineAcc {
public:
    // The flag picks the kind of exception: one derived from std::exception, which carries a text,
    // or a plain int, which has none.
    explicit CThrowingSpineAcc(bool withText) : m_withText(withText) {}

protected:
    bool Run() override
    {
        // The real computation runs first so that results exist when the exception comes. Throwing
        // before it would not show whether they are discarded.
        YqAutoLowerSpineAcc::Run();
        if (m_withText)
            throw std::runtime_error("Signal has no points");
        throw 42;
    }

private:
    bool m_withText;
};

// An exception thrown in Run must not leave ComputeVehicleTest. It becomes a message after the
// criterion's name, with the exception's own text where it has one and a general text otherwise,
// and the run counts as not computed.
TEST(SpineAbdomenCriteriaTest, AnExceptionOfTheComputationIsTheRowsError)
{
    CVehicleTestData data(kLeftImpact);
    data.AddOccupant("01", "E2", "50");
    data.AddChannel({"SPNL", "AC", "YL", "G'S"}, Pulse(70.0, 0.0, 0.03));
    for (const bool withText : {true, false}) {
        SCOPED_TRACE(withText ? "a standard exception" : "another exception");
        CThrowingSpineAcc spineAcc(withText);
        ComputeVehicle(spineAcc, data, false);
        EXPECT_THAT(spineAcc.GetMessages(),
                    ElementsAre(withText ? "Lower Spine Acceleration - Signal has no points"
                                         : "Lower Spine Acceleration - Unexpected Error"));
        // Nothing of the broken run shows.
        EXPECT_THAT(ResultTexts(spineAcc), ElementsAre("", "", ""));
        EXPECT_EQ(spineAcc.GetValue(), 0.0);
        EXPECT_FALSE(spineAcc.HasCriticalValue());
    }
}

// The same three channels are judged by two limits. The peaks of 40, 50 and 10 g coincide, so the
// resultant is about sqrt(1600 + 2500 + 100) = 64.8 g.
TEST(SpineAbdomenCriteriaTest, LowerSpineResultantInBothVersions)
{
    CVehicleTestData data;
    data.AddOccupant("01", "S2", "50");
    const int x = data.AddChannel({"SPNL", "AC", "XL", "G'S"}, Pulse(40.0, 0.0, 0.03));
    data.AddChannel({"SPNL", "AC", "YL", "G'S"}, Pulse(50.0, 0.0, 0.03));
    data.AddChannel({"SPNL", "AC", "ZL", "G'S"}, Pulse(10.0, 0.0, 0.03));
    // A second Z channel, added last. It causes the warning for the Z axis, while the ZL channel
    // before it stays in use as C3.
    data.AddChannel({"SPNL", "AC", "ZG", "G'S"}, Pulse(10.0, 0.0, 0.03));
    YqAutoLowerSpineResultant resultant;
    EXPECT_EQ(resultant.GetCriterionName(), "Lower Spine Resultant");
    // 64.8 g is about 98 percent of 66 and shows yellow, but about 79 percent of 82 and shows
    // green. Changing a pulse above may move a case into another colour.
    struct {
        bool tomorrow;
        const char* name;
        const char* reference;
        COLORREF colour;
    } const versions[] = {{true, "Lower Spine Resultant (Tomorrow)", "66", kYellow},
                          {false, "Lower Spine Resultant (2011)", "82", kGreen}};
    for (const auto& v : versions) {
        SCOPED_TRACE(v.name);
        resultant.SetVersion(v.tomorrow);
        // Reset comes after the version is set, and the next line checks that it leaves the
        // version alone.
        resultant.Reset();
        EXPECT_EQ(resultant.GetVersion(), v.tomorrow);
        ComputeVehicle(resultant, data);
        EXPECT_THAT(resultant.GetMessages(),
                    ElementsAre(std::string("Warning ") + v.name + " - Multiple signals found for SPNL, Z axis"));
        YqResultantLowerSpineAcc direct;
        direct.Reset();
        direct.SetTomorrowVersion(v.tomorrow);
        // Channel numbers are consecutive, so Y and Z are x + 1 and x + 2. Adding a channel
        // between the three would break this.
        yq::CNSignal sx = data.Read(x), sy = data.Read(x + 1), sz = data.Read(x + 2);
        ASSERT_TRUE(direct.Compute(sx, sy, sz));
        EXPECT_THAT(ResultTexts(resultant), ElementsAre(G6(direct.GetPeak()), G6(direct.GetTimeOfPeak()), v.reference));
        EXPECT_THAT(ResultColours(resultant), ElementsAre(kWhite, kWhite, v.colour));
        EXPECT_EQ(resultant.GetCommandLine(0), std::string("/srv/uds/V0042C1.UDS /srv/uds/V0042C2.UDS "
                                                           "/srv/uds/V0042C3.UDS /CFC180 /CRITICAL_VALUE") +
                                                   v.reference);
    }
    EXPECT_TRUE(resultant.IsSideImpact());
    EXPECT_TRUE(resultant.IsFrontalImpact());
    EXPECT_FALSE(resultant.HasOptions());
}

// Three load cells are found by sensor name and axis on either struck side. The sign turns all the
// forces round, as a blow from the right loads the cells in the negative direction.
TEST(SpineAbdomenCriteriaTest, AbdominalForceOfThreeLoadCells)
{
    for (const bool left : {true, false}) {
        SCOPED_TRACE(left ? "left" : "right");
        const double sign = left ? 1.0 : -1.0;
        CVehicleTestData data(left ? kLeftImpact : kRightImpact);
        data.AddOccupant("01", "E2", "50");
        // This YG channel has the sensor name of the second cell and comes first, but it is
        // neither used nor reported. The command line below starts at C2.
        data.AddChannel({"ABD2", "LC", "YG", "NWT"}, Pulse(sign * 900.0, 0.0, 0.03));
        // A redundant channel is accepted here, unlike in the lower spine criterion.
        const int a = data.AddChannel({"ESAF", "LC", "YL", "NWT", "AM", "R"}, Pulse(sign * 800.0, 0.0, 0.03));
        // The cells differ in both peak and timing, so two cells in the wrong order would show in
        // the row.
        const int b = data.AddChannel({"ABD2", "LC", "YL", "NWT"}, Pulse(sign * 600.0, 0.002, 0.03));
        const int c = data.AddChannel({"ESAR", "LC", "YL", "NWT"}, Pulse(sign * 500.0, 0.004, 0.03));
        // ABD1 and ESAF fill the same slot, that of the first cell. ESAF was added earlier and is
        // kept, so ABD1 is the name in the warning.
        data.AddChannel({"ABD1", "LC", "YL", "NWT"}, Pulse(sign * 900.0, 0.0, 0.03));
        YqAutoAbdominalPC apc;
        ComputeVehicle(apc, data);
        EXPECT_THAT(apc.GetMessages(),
                    ElementsAre("Warning Abdominal Force (APC) - Multiple signals found for ABD1"));

        YqAbdominalPC direct;
        direct.Reset();
        direct.SetLeftSide(left);
        yq::CNSignal sa = data.Read(a), sb = data.Read(b), sc = data.Read(c);
        ASSERT_TRUE(direct.Compute(sa, sb, sc));
        std::vector<std::string> expected = {G6(direct.GetResult()), "2400"};
        // The expected cell peaks come from the signals that were handed to Compute, not from
        // fresh reads. A left impact looks for the maximum and a right one for the minimum, and
        // the sign is checked so that a peak from the wrong direction is noticed.
        for (const yq::CNSignal* cell : {&sa, &sb, &sc}) {
            double peak = 0.0, time = 0.0;
            ASSERT_TRUE(left ? cell->GetYMaxPoint(peak, time) : cell->GetYMinPoint(peak, time));
            EXPECT_EQ(peak > 0.0, left);
            expected.push_back(G6(peak));
            expected.push_back(G6(time));
        }
        EXPECT_THAT(ResultTexts(apc), testing::ElementsAreArray(expected));
        EXPECT_EQ(apc.GetCommandLine(0), "/srv/uds/V0042C2.UDS /srv/uds/V0042C3.UDS /srv/uds/V0042C4.UDS /CFC600 "
                                         "/CRITICAL_VALUE2400");
        EXPECT_EQ(apc.GetProgramPath(""), "corvell.exe");
    }
}

// The limit depends on both dummy and version, and the filter class on the dummy: CFC 600 for S2
// and CFC 180 for WS.
TEST(SpineAbdomenCriteriaTest, AbdomenDeflectionOfBothRibs)
{
    struct {
        const char* type;
        bool tomorrow;
        const char* reference;
        const char* filter;
    } const cases[] = {{"S2", true, "36", "/CFC600"}, {"S2", false, "45", "/CFC600"}, {"WS", false, "53", "/CFC180"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.type << " " << c.tomorrow);
        CVehicleTestData data(kRightImpact);
        data.AddOccupant("01", c.type, "50");
        const int upper = data.AddChannel({"RBUA", "DS", "YL", "MM"}, Pulse(-30.0, 0.0, 0.03));
        // The redundant lower rib comes before the normal one and is skipped without a warning.
        // The lower rib is therefore C3, and its peak is -20 mm rather than -50.
        data.AddChannel({"RBLA", "DS", "YL", "MM", "AM", "R"}, Pulse(-50.0, 0.0, 0.03));
        const int lower = data.AddChannel({"RBLA", "DS", "YL", "MM"}, Pulse(-20.0, 0.0, 0.03));
        YqAutoAbdomenDeflection deflection;
        deflection.SetVersion(c.tomorrow);
        deflection.Reset();
        ComputeVehicle(deflection, data);
        EXPECT_THAT(deflection.GetMessages(), IsEmpty());

        YqAbdomenDeflection direct;
        direct.Reset();
        direct.SetVersion(c.tomorrow);
        yq::CNSignal u = data.Read(upper), l = data.Read(lower);
        ASSERT_TRUE(direct.Compute(u, l));
        // The second cell is the mean of the two peaks, about (-30 - 20) / 2 = -25 mm. The row has
        // no cell for the limit, so that is checked on its own below.
        EXPECT_THAT(ResultTexts(deflection),
                    ElementsAre(G6(direct.GetResult()), G6((direct.GetUpperPeak() + direct.GetLowerPeak()) / 2),
                                G6(direct.GetUpperPeak()), G6(direct.GetLowerPeak()), G6(direct.GetUpperTime()),
                                G6(direct.GetLowerTime())));
        EXPECT_EQ(deflection.GetCriticalValue(), std::stod(c.reference));
        // The program filters as the computation did.
        EXPECT_EQ(deflection.GetCommandLine(0), std::string("/srv/uds/V0042C1.UDS /srv/uds/V0042C3.UDS ") + c.filter +
                                                    " /CRITICAL_VALUE" + c.reference);
    }
    EXPECT_EQ(YqAutoAbdomenDeflection().GetCriterionName(), "Abdomen Deflection");

    // A dummy the computation does not know is not computed.
    CVehicleTestData unknown;
    unknown.AddOccupant("01", "ES", "50");
    unknown.AddChannel({"RBUA", "DS", "YL", "MM"}, Pulse(-30.0, 0.0, 0.03));
    unknown.AddChannel({"RBLA", "DS", "YL", "MM"}, Pulse(-20.0, 0.0, 0.03));
    YqAutoAbdomenDeflection deflection;
    ComputeVehicle(deflection, unknown, false);
    EXPECT_THAT(deflection.GetMessages(), Contains("Abdomen Deflection - Unknown or Not Applicable Dummy Type"));
    // The row has six cells, so six empty ones mean that it is wholly blank.
    EXPECT_THAT(ResultTexts(deflection), Contains("").Times(6));
    EXPECT_FALSE(deflection.HasCriticalValue());
}

} // namespace
