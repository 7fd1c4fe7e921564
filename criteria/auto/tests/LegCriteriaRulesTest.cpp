// The automatic criteria of the legs side by side: titles, second channels for a slot, signal queries and unknown
// dummies.
#include "criteria/auto/AutoFemurForce.h"
#include "criteria/auto/AutoKneeDisp.h"
#include "criteria/auto/AutoTibiaForce.h"
#include "criteria/auto/AutoTibiaIndex.h"
#include "criteria/auto/AutoTibiaMoment.h"
#include "criteria/auto/tests/AutoTestData.h"
#include "criteria/auto/tests/CriterionReadout.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

using namespace criteria::autotest;
using testing::Contains;
using testing::ElementsAreArray;

using FMake = std::function<std::shared_ptr<YqBelvantis>()>;

// Wraps a class in a function so that the tables below can hold different criteria in one column.
// Each call builds a new default-constructed criterion, so no signals or messages carry over from
// case to case.
template <class C>
FMake Make()
{
    return [] { return std::make_shared<C>(); };
}

// The signal count follows from the positions covered. Tibia index needs three channels at each of
// four positions, so 12, and its RL variant 3; tibia moment needs two axes at four positions, so
// 8, and 4 for one leg. Nothing is computed here, so names and titles must be right from
// construction.
TEST(LegCriteriaRulesTest, NamesAndTitles)
{
    struct {
        FMake make;
        const char* name;
        int signals;
        std::vector<std::string> titles;
    } const cases[] = {
        {Make<YqAutoKneeDisp>(), "Knee Displacement", 2, {"Left Disp", "Right Disp", "Critical Disp"}},
        {Make<YqAutoKneeRight>(), "Right Knee Displacement", 1, {"Right Disp", "Critical Disp", "File Name"}},
        {Make<YqAutoFemurForce>(), "Femur Force", 2,
         {"Left Femur", "Right Femur", "Critical Force", "Time Left Force", "Time Right Force"}},
        {Make<YqAutoFemurLeft>(), "Femur Left", 1, {"Left Femur", "Critical Force", "Time Left Force", "File Name"}},
        {Make<YqAutoTibiaForce>(), "Tibia Force", 4,
         {"Left Upper", "Right Upper", "Critical Upper", "Left Lower", "Right Lower", "Critical Lower"}},
        {Make<YqAutoTibiaForceLeft>(), "Left Tibia Force", 2,
         {"Left Upper", "Critical Upper", "Left Lower", "Critical Lower"}},
        {Make<YqAutoTibiaMoment>(), "Tibia Moment", 8,
         {"Peak Moment", "Left Upper", "Left Lower", "Right Upper", "Right Lower", "LU Time", "LL Time", "RU Time",
          "RL Time"}},
        {Make<YqAutoTibiaMomentRight>(), "Right Tibia Moment", 4,
         {"Peak Moment", "Right Upper", "Right Lower", "RU Time", "RL Time"}},
        {Make<YqAutoTibiaIndex>(), "Tibia Index", 12,
         {"Left Upper", "Left Lower", "Right Upper", "Right Lower", "LU Time", "LL Time", "RU Time", "RL Time",
          "Critical Force", "Critical Moment"}},
        {Make<YqAutoTibiaIndexRL>(), "Tibia Index RL", 3,
         {"Right Lower", "RL Time", "Critical Force", "Critical Moment"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto criterion = c.make();
        EXPECT_EQ(criterion->GetCriterionName(), c.name);
        EXPECT_EQ(criterion->GetSignalCount(), c.signals);
        EXPECT_EQ(criterion->GetColumnTitle(2), "Senloc");
        // The match covers number and order, so an extra or missing result column fails as well as
        // a wrong title.
        EXPECT_THAT(ResultTitles(*criterion), ElementsAreArray(c.titles));
        EXPECT_TRUE(criterion->IsFrontalImpact());
        EXPECT_FALSE(criterion->IsSideImpact());
        // A criterion reports ready without a test number, folder or signals having been set.
        EXPECT_TRUE(criterion->IsReady());
    }
}

// The same channel is stored twice and the assigned file tells which one was kept. The left tibia
// moment covers one leg, yet it keeps the first channel with a warning like the both-legs classes.
TEST(LegCriteriaRulesTest, ASecondChannelForASlot)
{
    // Both-legs classes keep the first channel with a warning; one-leg classes take the last one silently.
    struct {
        const char* name;
        FMake make;
        SChannel channel;
        // The slot counts within the criterion's own signals, so one attachment has different
        // slots: TBRL is 3 for both tibias and 1 for the right tibia alone.
        int slot;
        // Also decides which channel is expected: with a text the first is kept and the text must
        // appear among the messages, with null the last is kept and no message may mention
        // "Multiple".
        const char* warning;
    } const cases[] = {
        {"knee", Make<YqAutoKneeDisp>(), {"KNER", "DS", "XL", "MM"}, 1,
         "Warning Knee Displacement - Multiple signals found for KNER, X axis"},
        {"right knee", Make<YqAutoKneeRight>(), {"KNER", "DS", "XL", "MM"}, 0, nullptr},
        {"femur", Make<YqAutoFemurForce>(), {"FMRL", "LC", "ZL", "NWT"}, 0,
         "Warning Femur Force - Multiple signals found for FMRL, Z axis, 2"},
        {"left femur", Make<YqAutoFemurLeft>(), {"FMRL", "LC", "ZL", "NWT"}, 0, nullptr},
        {"tibia force", Make<YqAutoTibiaForce>(), {"TBRL", "LC", "ZG", "NWT"}, 3,
         "Warning Tibia Force - Multiple signals found for TBRL, Z axis "},
        {"right tibia force", Make<YqAutoTibiaForceRight>(), {"TBRL", "LC", "ZG", "NWT"}, 1, nullptr},
        {"tibia moment", Make<YqAutoTibiaMoment>(), {"TBRU", "LC", "YL", "NWM"}, 5,
         "Warning Tibia Moment - Multiple signals found for TBRU, Y axis, NWM"},
        {"left tibia moment", Make<YqAutoTibiaMomentLeft>(), {"TBLL", "LC", "XL", "NWM"}, 2,
         "Warning Left Tibia Moment - Multiple signals found for TBLL, X axis, NWM"},
        {"tibia index", Make<YqAutoTibiaIndex>(), {"ANKR", "LC", "ZL", "NWT"}, 11,
         "Warning Tibia Index - Multiple signals found for ANKR, Z axis, NWT"},
        {"tibia index RU", Make<YqAutoTibiaIndexRU>(), {"TIBR", "LC", "XL", "NWM"}, 0, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CVehicleTestData data;
        data.AddOccupant("01", "H3", "50");
        const int first = data.AddChannel(c.channel, Pulse(-100.0, 0.0, 0.03));
        // Both pulses are identical, so only the file name can distinguish the channels.
        const int second = data.AddChannel(c.channel, Pulse(-100.0, 0.0, 0.03));
        const auto criterion = c.make();
        // The returned flag is left unchecked, because several cases fill one slot of many and the
        // computation then lacks signals. The slot is assigned either way, which is what matters
        // here.
        criterion->ComputeVehicleTest(data.Agent(), data.Test());
        // Fatal, because the signal is dereferenced on the next line.
        ASSERT_TRUE(criterion->HasSignal(static_cast<std::size_t>(c.slot)));
        EXPECT_EQ(criterion->GetSignal(static_cast<std::size_t>(c.slot))->GetFileName(),
                  CVehicleTestData::SignalName(c.warning ? first : second));
        if (c.warning)
            EXPECT_THAT(criterion->GetMessages(), Contains(c.warning));
        else
            EXPECT_THAT(criterion->GetMessages(), testing::Not(Contains(testing::HasSubstr("Multiple"))));
    }
}

TEST(LegCriteriaRulesTest, SignalQueries)
{
    struct {
        FMake make;
        // Slots run position by position, axes within a position. For the tibia index, 4 is the
        // second channel of the second position, lower left Y, and 8 the third of the third, upper
        // right Z. Past the last slot the both-legs classes and the right tibia force give an
        // empty attachment, while the left knee at 4 and the RU index at 7 keep theirs. The axis
        // past the end is X for the moment and index classes, as 9 and 12 show.
        int index;
        const char* condition;
    } const cases[] = {
        {Make<YqAutoKneeDisp>(), 1, " and SenAtt = 'KNER'  and YUNITS='MM'  and axis like 'X_' "},
        {Make<YqAutoKneeDisp>(), 2, " and SenAtt = ''  and YUNITS='MM'  and axis like 'X_' "},
        {Make<YqAutoKneeLeft>(), 4, " and SenAtt = 'KNEL'  and YUNITS='MM'  and axis like 'X_' "},
        {Make<YqAutoFemurForce>(), 0, " and SenAtt = 'FMRL'  and sentyp='LC'  and axis like 'Z_' "},
        {Make<YqAutoFemurRight>(), 1, " and SenAtt = 'FMRR'  and sentyp='LC'  and axis like 'Z_' "},
        {Make<YqAutoTibiaForce>(), 2, " and SenAtt = 'TBLL'  and YUNITS='NWT'  and axis like 'Z_' "},
        {Make<YqAutoTibiaForceRight>(), 1, " and SenAtt = 'TBRL'  and YUNITS='NWT'  and axis like 'Z_' "},
        {Make<YqAutoTibiaForceRight>(), 2, " and SenAtt = ''  and YUNITS='NWT'  and axis like 'Z_' "},
        {Make<YqAutoTibiaMoment>(), 5, " and SenAtt = 'TBRU'  and YUNITS='NWM'  and axis like 'Y_' "},
        {Make<YqAutoTibiaMoment>(), 9, " and SenAtt = ''  and YUNITS='NWM'  and axis like 'X_' "},
        {Make<YqAutoTibiaMomentLeft>(), 2, " and SenAtt = 'TBLL'  and YUNITS='NWM'  and axis like 'X_' "},
        {Make<YqAutoTibiaIndex>(), 4, " and SenAtt in ('TBLL', 'ANKL')  and YUNITS='NWM'  and axis like 'Y_' "},
        {Make<YqAutoTibiaIndex>(), 8, " and SenAtt in ('TBRU', 'TIBR')  and YUNITS='NWT'  and axis like 'Z_' "},
        {Make<YqAutoTibiaIndex>(), 12, " and SenAtt in ()  and YUNITS='NWM'  and axis like 'X_' "},
        {Make<YqAutoTibiaIndexLL>(), 2, " and SenAtt in ('TBLL', 'ANKL')  and YUNITS='NWT'  and axis like 'Z_' "},
        {Make<YqAutoTibiaIndexRU>(), 7, " and SenAtt in ('TBRU', 'TIBR')  and YUNITS='NWM'  and axis like 'X_' "},
    };
    for (const auto& c : cases) {
        ExpectSignalQuery(*c.make(), c.index, c.condition);
    }
}

// Each case supplies usable channels, so the failure comes from the dummy and not from missing
// signals. The tibia force case fills two of its four slots, one upper left and one lower right.
TEST(LegCriteriaRulesTest, AnUnknownDummyIsNotComputed)
{
    // The computations find the peaks but know no limit for the dummy: nothing is shown as computed.
    struct {
        FMake make;
        const char* type;
        const char* size;
        std::vector<SChannel> channels;
        // The texts come from the computation shared by a family, so the right femur reports as
        // "Femur Force" without naming a side.
        const char* message;
    } const cases[] = {
        {Make<YqAutoFemurRight>(), "H3", "3C", {{"FMRR", "LC", "ZL", "NWT"}}, "Femur Force - Unknown Dummy size"},
        {Make<YqAutoTibiaForce>(), "S2", "50", {{"TBLU", "LC", "ZL", "NWT"}, {"TBRL", "LC", "ZL", "NWT"}},
         "Tibia Upper Force - Unknown Dummy size or type"},
        {Make<YqAutoTibiaMomentRight>(), "H3", "50", {{"TBRU", "LC", "XL", "NWM"}, {"TBRU", "LC", "YL", "NWM"}},
         "Tibia Moment - Unknown Occupant Type "},
        {Make<YqAutoTibiaIndexRU>(), "TH", "95",
         {{"TBRU", "LC", "XL", "NWM"}, {"TBRU", "LC", "YL", "NWM"}, {"TBRU", "LC", "ZL", "NWT"}},
         "Tibia Index - Unknown Occupant Type and/or Size"},
    };
    for (const auto& c : cases) {
        const auto criterion = c.make();
        SCOPED_TRACE(criterion->GetCriterionName());
        CVehicleTestData data;
        data.AddOccupant("01", c.type, c.size);
        for (const SChannel& channel : c.channels)
            data.AddChannel(channel, Pulse(-500.0, 0.0, 0.03));
        criterion->SetUdsFolder("/srv");
        EXPECT_FALSE(criterion->ComputeVehicleTest(data.Agent(), data.Test()));
        EXPECT_THAT(criterion->GetMessages(), Contains(c.message));
        // The peaks of 500 must not leak out: the value stays 0, and no limit reaches the getter
        // or the command line.
        EXPECT_EQ(criterion->GetValue(), 0.0);
        EXPECT_FALSE(criterion->HasCriticalValue());
        EXPECT_EQ(criterion->GetCommandLine(0).find("CRITICAL"), std::string::npos);
        // A file name column may still be filled, as the signal was assigned; each other result
        // text must be empty.
        for (const std::string& text : ResultTexts(*criterion))
            EXPECT_TRUE(text.empty() || text.ends_with(".UDS")) << text;
    }
}

// The counterpart of the test above: here a missing limit still counts as computed, so the peak is
// shown while colour, critical value and command line switch are left out.
TEST(LegCriteriaRulesTest, ADummyOfAnotherSizeIsComputedWithoutALimit)
{
    // The knee of any size and the femur of a THOR: the peak, in an uncoloured cell.
    struct {
        FMake make;
        const char* type;
        const char* size;
        std::vector<SChannel> channels;
        // Compared as a whole list. The knee computation reports once per leg, so the both-legs
        // case expects the same text twice; the femur cases expect silence.
        std::vector<std::string> messages;
    } const cases[] = {
        {Make<YqAutoKneeRight>(), "H3", "3C", {{"KNER", "DS", "XL", "MM"}}, {"knee Displacement - Unknown Dummy size"}},
        {Make<YqAutoKneeDisp>(), "H3", "3C", {{"KNEL", "DS", "XL", "MM"}, {"KNER", "DS", "XL", "MM"}},
         {"knee Displacement - Unknown Dummy size", "knee Displacement - Unknown Dummy size"}},
        {Make<YqAutoFemurRight>(), "TH", "95", {{"FMRR", "LC", "ZL", "NWT"}}, {}},
        {Make<YqAutoFemurForce>(), "TK", "10", {{"FMRL", "LC", "ZL", "NWT"}, {"FMRR", "LC", "ZL", "NWT"}}, {}},
    };
    for (const auto& c : cases) {
        const auto criterion = c.make();
        SCOPED_TRACE(criterion->GetCriterionName());
        CVehicleTestData data;
        data.AddOccupant("01", c.type, c.size);
        // Each leg gets the same pulse, so in the both-legs cases the left leg's column 5 equals
        // the overall value.
        for (const SChannel& channel : c.channels)
            data.AddChannel(channel, Pulse(-500.0, 0.0, 0.03));
        criterion->SetUdsFolder("/srv");
        EXPECT_TRUE(criterion->ComputeVehicleTest(data.Agent(), data.Test()));
        EXPECT_EQ(criterion->GetMessages(), c.messages);
        // The pulse of -500 is reported as a magnitude of about 500, so the sign is dropped here,
        // unlike the BrIC peaks.
        EXPECT_NEAR(criterion->GetValue(), 500.0, 0.01);
        EXPECT_EQ(criterion->GetColumnText(5), G6(criterion->GetValue()));
        EXPECT_FALSE(criterion->HasCriticalValue());
        EXPECT_EQ(criterion->GetCommandLine(0).find("CRITICAL"), std::string::npos);
        // Starts at the first result column and includes times, limits and file names, so a colour
        // set on a neighbouring cell is caught too.
        for (int column = 5; column < criterion->GetColumnCount(); ++column)
            EXPECT_EQ(Colour(*criterion, column), kWhite) << column;
    }
}

} // namespace
