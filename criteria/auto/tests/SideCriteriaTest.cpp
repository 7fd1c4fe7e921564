// The side-impact base: the struck side from the impact angle or fixed, its rows, its options dialog and its copy.
#include "criteria/auto/tests/AutoTestData.h"
#include "criteria/auto/tests/ProbeCriteria.h"
#include "criteria/auto/tests/ScriptedOptionsEditor.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using criteria::autotest::CBioTestData;
using criteria::autotest::CSideProbe;
using criteria::autotest::CVehicleTestData;
using criteria::autotest::Pulse;

TEST(SideCriteriaTest, TheStruckSideFollowsTheImpactAngle)
{
    // The angles sit on both edges of the right-hand range: 60 is still left and 61 right, 119 is
    // still right and 120 left. 0 and 270 lie well outside it and give left.
    struct {
        int angle;
        bool left;
    } const cases[] = {{0, true}, {60, true}, {61, false}, {90, false}, {119, false}, {120, true}, {270, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.angle);
        CVehicleTestData data(c.angle);
        data.AddOccupant("01", "ES", "50");
        // Both ribs get the same pulse, so the samples cannot tell them apart; the file name
        // checked below shows which channel was taken.
        const int left = data.AddChannel({"RBLU", "AC", "YL", "G'S"}, Pulse(30.0, 0.0, 0.02));
        const int right = data.AddChannel({"RBRU", "AC", "YL", "G'S"}, Pulse(30.0, 0.0, 0.02));
        CSideProbe probe;
        EXPECT_TRUE(probe.ComputeVehicleTest(data.Agent(), data.Test()));
        EXPECT_EQ(probe.IsLeftSide(), c.left);
        EXPECT_EQ(probe.GetSignal(0)->GetFileName(), CVehicleTestData::SignalName(c.left ? left : right));
        EXPECT_TRUE(probe.GetMessages().empty());
    }
}

TEST(SideCriteriaTest, ABiomechanicsTestIsOrientedByItsImpactAngle)
{
    // 90 degrees means a right-side impact here as in the vehicle tests, so the second channel
    // must be chosen although the left one was added first.
    CBioTestData data("ES", "50", 90);
    data.AddChannel({"RBLU", "AC", "YL", "G'S"}, Pulse(30.0, 0.0, 0.02));
    const int right = data.AddChannel({"RBRU", "AC", "YL", "G'S"}, Pulse(30.0, 0.0, 0.02));
    CSideProbe probe;
    EXPECT_TRUE(probe.ComputeBioTest(data.Agent(), data.Test()));
    EXPECT_FALSE(probe.IsLeftSide());
    EXPECT_EQ(probe.GetSignal(0)->GetFileName(), "B0007C" + std::to_string(right) + ".UDS");
}

TEST(SideCriteriaTest, AFixedSideStays)
{
    // At 90 degrees automatic orientation would pick the right side, but only a left rib exists.
    // The computation can therefore succeed only if the fixed side is respected.
    CVehicleTestData data(90);
    data.AddOccupant("01", "ES", "50");
    const int left = data.AddChannel({"RBLU", "AC", "YL", "G'S"}, Pulse(30.0, 0.0, 0.02));
    CSideProbe probe;
    probe.SetAutomaticOrientation(false);
    probe.SetLeftSide(true);
    // Reset comes after the two setters to show that it clears neither the side nor the
    // orientation flag.
    probe.Reset();
    EXPECT_TRUE(probe.ComputeVehicleTest(data.Agent(), data.Test()));
    EXPECT_TRUE(probe.IsLeftSide());
    EXPECT_EQ(probe.GetSignal(0)->GetFileName(), CVehicleTestData::SignalName(left));
    EXPECT_TRUE(probe.IsSideImpact());
    EXPECT_FALSE(probe.IsFrontalImpact());
    EXPECT_TRUE(probe.HasOptions());

    // A test without its test record cannot orient: a message, the side kept.
    auto bare = std::make_shared<yq::CVehicleTest>();
    probe.SetAutomaticOrientation(true);
    // Starting from the right side makes the check meaningful: a missing angle read as 0 would
    // turn the probe to the left.
    probe.SetLeftSide(false);
    probe.Reset();
    probe.ComputeVehicleTest(data.Agent(), bare.get());
    EXPECT_THAT(probe.GetMessages(), testing::Contains("Invalid Vehicle Test"));
    EXPECT_FALSE(probe.IsLeftSide());
}

TEST(SideCriteriaTest, OptionsThroughTheRegisteredEditorAndCopy)
{
    // Held by shared_ptr because CopySettings below takes the source criterion in that form.
    auto probe = std::make_shared<CSideProbe>();
    // Without an editor nothing is shown and nothing changes.
    EXPECT_FALSE(probe->ShowOptions());
    EXPECT_TRUE(probe->IsAutomaticOrientation());

    criteria::autotest::CRegisteredEditor editor;
    editor->changeSide = [](YqSideOptions& side) { side = {.leftSide = false, .automaticOrientation = false}; };
    EXPECT_TRUE(probe->ShowOptions());
    // The scripted editor stores the options before applying the change, so it still holds true
    // here although the edit turned the flag off.
    EXPECT_TRUE(editor->side.automaticOrientation) << "the editor is shown the criterion's options";
    EXPECT_FALSE(probe->IsAutomaticOrientation());
    EXPECT_FALSE(probe->IsLeftSide());

    // A Cancel keeps them, whatever the editor did to its copy.
    editor->answer = false;
    // Both flags are the opposite of what the criterion now holds, so a cancelled edit that leaked
    // through would show in either check.
    editor->changeSide = [](YqSideOptions& side) { side = {.leftSide = true, .automaticOrientation = true}; };
    EXPECT_FALSE(probe->ShowOptions());
    // One accepted and one cancelled dialog; the call made before the editor was registered is not
    // counted.
    EXPECT_EQ(editor->shown, 2);
    EXPECT_FALSE(probe->IsLeftSide());
    EXPECT_FALSE(probe->IsAutomaticOrientation());

    // A new probe starts with automatic orientation on, as checked at the top of the test, so the
    // false below can only come from the copied settings.
    CSideProbe copy;
    copy.CopySettings(probe);
    EXPECT_FALSE(copy.IsAutomaticOrientation());
    EXPECT_FALSE(copy.IsLeftSide());
}

} // namespace
