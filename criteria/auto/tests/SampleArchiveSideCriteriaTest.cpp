// The automatic side-impact and ankle criteria on the sample archive's tests, loaded through the file agent.
#include "criteria/auto/AutoJervaine.h"
#include "criteria/auto/AutoNeckMoment.h"
#include "criteria/auto/AutoRibDeflection.h"
#include "criteria/auto/AutoShoulderDeflection.h"
#include "criteria/auto/AutoThorChest.h"
#include "criteria/auto/AutoWsRibeye.h"
#include "criteria/auto/AutoWsShoulderForce.h"
#include "criteria/auto/tests/ArchiveTestData.h"
#include "criteria/auto/tests/AutoTestData.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

using criteria::autotest::Colour;

class SampleArchiveSideCriteriaTest : public criteria::autotest::CArchiveTest {
protected:
    // The criterion of the occupant at the location of the vehicle test, computed
    // from the test's EV5 Extension file and UDS files; answers the computed flag.
    bool Compute(YqBelvantis& criterion, int testNumber, const char* location)
    {
        Load(testNumber);
        return m_written && CArchiveTest::Compute(criterion, location);
    }
};

// Test 102 is struck on the left: the ES-2 driver and the SID-IIs behind it.
TEST_F(SampleArchiveSideCriteriaTest, LeftSideImpact)
{
    YqAutoRibDeflection ribs;
    ASSERT_TRUE(Compute(ribs, 102, "01")) << testing::PrintToString(ribs.GetMessages());
    EXPECT_TRUE(ribs.IsLeftSide());
    EXPECT_THAT(ribs.GetMessages(), testing::IsEmpty());
    EXPECT_EQ(ribs.GetOccupantType(), "E2");
    EXPECT_NEAR(ribs.GetValue(), 31.0, 1.5);
    EXPECT_EQ(ribs.GetCriticalValue(), 44.0);
    EXPECT_EQ(Colour(ribs, 5), YqBelvantis::kGreen);
    const auto arguments = ribs.GetCommandArguments(0);
    ASSERT_EQ(arguments.size(), 5u);
    EXPECT_THAT(arguments[0], testing::HasSubstr("v00102"));
    EXPECT_EQ(arguments[3], "/CFC180");

    YqAutoRibDeflectionRate rate;
    ASSERT_TRUE(Compute(rate, 102, "01")) << testing::PrintToString(rate.GetMessages());
    EXPECT_GT(rate.GetValue(), 0.5);
    EXPECT_FALSE(rate.HasCriticalValue());

    // The SID-IIs: its ribs at CFC 600 against the 2011 and the Tomorrow limits.
    YqAutoRibDeflection rear2011, rearTomorrow;
    rear2011.SetTomorrowVersion(false);
    rearTomorrow.SetTomorrowVersion(true);
    ASSERT_TRUE(Compute(rear2011, 102, "04"));
    ASSERT_TRUE(Compute(rearTomorrow, 102, "04"));
    EXPECT_NEAR(rear2011.GetValue(), 28.0, 1.5);
    EXPECT_EQ(rear2011.GetCriticalValue(), 38.0);
    EXPECT_EQ(rearTomorrow.GetCriticalValue(), 31.0);
    EXPECT_EQ(Colour(rearTomorrow, 5), YqBelvantis::kYellow);
    EXPECT_EQ(rear2011.GetCommandArguments(0)[3], "/CFC600");

    YqAutoShoulderDeflection shoulder;
    ASSERT_TRUE(Compute(shoulder, 102, "04")) << testing::PrintToString(shoulder.GetMessages());
    EXPECT_THAT(shoulder.GetMessages(), testing::IsEmpty());
    EXPECT_NEAR(shoulder.GetValue(), 22.0, 1.5);
    EXPECT_EQ(shoulder.GetCriticalValue(), 60.0);

    YqAutoNeckLateralMoment lateral;
    YqAutoNeckAxialMoment axial;
    ASSERT_TRUE(Compute(lateral, 102, "04"));
    ASSERT_TRUE(Compute(axial, 102, "04"));
    EXPECT_NEAR(lateral.GetValue(), 27.0, 2.0);
    EXPECT_EQ(lateral.GetCriticalValue(), 67.0);
    EXPECT_EQ(Colour(axial, 7), YqBelvantis::kGreen);
    // The ES-2's neck moments have no limit.
    ASSERT_TRUE(Compute(lateral, 102, "01"));
    EXPECT_NEAR(lateral.GetValue(), 38.0, 2.0);
    EXPECT_FALSE(lateral.HasCriticalValue());
}

// Test 103 is struck on the right: the WorldSID in front, the SID-IIs behind it.
TEST_F(SampleArchiveSideCriteriaTest, RightSideImpact)
{
    YqAutoRibDeflection ribs;
    ASSERT_TRUE(Compute(ribs, 103, "03")) << testing::PrintToString(ribs.GetMessages());
    EXPECT_FALSE(ribs.IsLeftSide());
    EXPECT_EQ(ribs.GetSignal(0)->GetSensorAttachment(), "RIB - RIGHT UPPER");
    EXPECT_NEAR(ribs.GetValue(), 33.0, 1.5);
    EXPECT_EQ(ribs.GetCriticalValue(), 56.0);

    YqAutoRibDeflection rear;
    ASSERT_TRUE(Compute(rear, 103, "06"));
    EXPECT_FALSE(rear.IsLeftSide());
    EXPECT_NEAR(rear.GetValue(), 28.0, 1.5);

    YqAutoShoulderDeflection shoulder;
    ASSERT_TRUE(Compute(shoulder, 103, "06"));
    EXPECT_LT(shoulder.GetComputation().GetPeak(), -20.0);
    EXPECT_NEAR(shoulder.GetValue(), 22.0, 1.5);

    YqAutoWsShoulderForce force;
    ASSERT_TRUE(Compute(force, 103, "03"));
    EXPECT_THAT(force.GetMessages(), testing::IsEmpty());
    EXPECT_NEAR(force.GetValue(), 1450.0, 60.0);
    EXPECT_EQ(force.GetCriticalValue(), 3000.0);
    EXPECT_EQ(Colour(force, 5), YqBelvantis::kGreen);

    // The rib-eye channels of the right side, computed data ("CM") as the other criteria take it; the
    // right side's deflections read negative, and their peak is the largest compression.
    YqAutoWSThoraxRibeye thorax;
    YqAutoWsAbdomenRibeye abdomen;
    ASSERT_TRUE(Compute(thorax, 103, "03")) << testing::PrintToString(thorax.GetMessages());
    ASSERT_TRUE(Compute(abdomen, 103, "03")) << testing::PrintToString(abdomen.GetMessages());
    EXPECT_EQ(thorax.GetRibs().size(), 9u);
    EXPECT_EQ(thorax.GetSignal(8)->GetSensorAttachment(), "RIB - RIGHT LOWER FRONT");
    EXPECT_EQ(abdomen.GetRibs().size(), 6u);
    EXPECT_THAT(thorax.GetMessages(), testing::IsEmpty());
    EXPECT_NEAR(thorax.GetValue(), 33.0, 5.0);
    EXPECT_NEAR(abdomen.GetValue(), 31.0, 5.0);
}

// The ankle tests: both THORs of 104 with both ankles, limit 35 degrees; the
// Hybrid III of 105 with the left ankle only, its Y channel in radians.
TEST_F(SampleArchiveSideCriteriaTest, AnkleRotationsOfTheAnkleTests)
{
    const struct {
        int test;
        const char* location;
        double leftY, rightY; // the planned dorsiflexion peaks, degrees
    } cases[] = {{104, "01", 24.0, 38.0}, {104, "03", 24.0 * 0.9, 38.0 * 0.9}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.test) + " " + c.location);
        YqAutoJervaine ankle;
        ASSERT_TRUE(Compute(ankle, c.test, c.location));
        EXPECT_TRUE(ankle.HasLeftX() && ankle.HasLeftY() && ankle.HasLeftZ() && ankle.HasRightX() &&
                    ankle.HasRightY() && ankle.HasRightZ());
        EXPECT_EQ(ankle.GetRightYRotation()->GetIarv(), 35.0);
        EXPECT_NEAR(ankle.GetLeftYRotation()->GetMaximum(), c.leftY, 0.6);
        EXPECT_NEAR(ankle.GetRightYRotation()->GetResult(), c.rightY, 0.6);
        EXPECT_EQ(ankle.GetRightYSignal()->GetSensorLocation(), c.location);
    }

    YqAutoJervaine ankle;
    ASSERT_TRUE(Compute(ankle, 105, "01"));
    EXPECT_TRUE(ankle.HasLeftX() && ankle.HasLeftY() && ankle.HasLeftZ());
    EXPECT_FALSE(ankle.HasRightX() || ankle.HasRightY() || ankle.HasRightZ());
    EXPECT_EQ(ankle.GetRightXRotation()->GetResult(), 0.0);
    // The radians channel read afresh, filtered as the criterion does and scaled by hand.
    std::vector<yq::CNSignal> channels = Channels(ankle);
    yq::CNSignal& radians = channels[YqAutoJervaine::kLeftY];
    EXPECT_EQ(radians.GetYUnits(), "RADIANS");
    ASSERT_TRUE(radians.FilterCfc(180));
    double largest = radians.GetYData().front();
    for (const double y : radians.GetYData())
        largest = std::max(largest, y);
    EXPECT_NEAR(largest, 0.42, 0.01);
    EXPECT_NEAR(ankle.GetLeftYRotation()->GetMaximum(), largest * 57.29577951308232, 1e-6);
    EXPECT_EQ(ankle.GetLeftXSignal()->GetYUnits(), "DEGREES");
}

// The archive's other tests have no THOR, Q dummy or ankle rotation channels: those criteria find nothing.
TEST_F(SampleArchiveSideCriteriaTest, FrontalTestWithoutTheirChannels)
{
    YqAutoJervaine ankle;
    EXPECT_FALSE(Compute(ankle, 101, "01"));
    EXPECT_THAT(ankle.GetMessages(),
                testing::ElementsAre("Jervaine - Error test: 101,  found 0 signals / UDS files, need 6"));
    YqAutoThorAcetabulum acetabulum;
    EXPECT_FALSE(Compute(acetabulum, 101, "01"));
}

} // namespace
