// Jervaine's evaluation: the test's lists and their messages, both ankles or one, a second test after a first.
#include "DB APP/Jervaine/evaluation/AnkleEvaluation.h"
#include "DB APP/Jervaine/evaluation/tests/AnkleTestData.h"

#include "yq/model/BioTest.h"
#include "yq/model/Database.h"
#include "yq/model/VehicleTest.h"
#include "yq/model/bio/DummyOccupant.h"
#include "yq/model/bio/Test.h"
#include "yq/model/veh/Occupant.h"
#include "yq/model/veh/Test.h"
#include "yq/model/veh/Vehicle.h"
#include "yq/signal/NSignal.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using namespace jervaine;
using jervaine::test::OpenAndEvaluate;
using testing::ElementsAre;
using S = YqAutoJervaine;

// Builds test 7 in memory, with no agent or database. Each occupant is a vehicle number and a
// location code; they are added in the given order, duplicates included, and may name a vehicle
// that is not in the list.
std::shared_ptr<yq::CVehicleTest> VehicleTest(std::vector<int> vehicles, std::vector<std::pair<int, std::string>> occupants)
{
    auto test = std::make_shared<yq::CVehicleTest>();
    test->SetTest(std::make_shared<yq::veh::CTest>());
    test->SetTestNumber(7);
    for (const int v : vehicles) {
        auto vehicle = std::make_shared<yq::veh::CVehicle>();
        vehicle->SetVEHNO(v);
        test->AddVehicle(vehicle);
    }
    for (const auto& [v, location] : occupants) {
        auto occupant = std::make_shared<yq::veh::COccupant>();
        occupant->SetVEHNO(v);
        occupant->SetOCCLOC(location);
        test->AddOccupant(occupant);
    }
    return test;
}

TEST(AnkleEvaluationTest, PlotTypesAndTheStateAtConstruction)
{
    CAnkleEvaluation e;
    const char* names[] = {"No Plot",
                           "Left Ankle - Time History",
                           "Right Ankle - Time History",
                           "Left Ankle - Y-Z Plot",
                           "Right Ankle - Y-Z Plot",
                           "Left - Right Ankle Plot"};
    ASSERT_EQ(e.GetPlotTypes().size(), 6u);
    // The position in the list equals the kind, so an index into the list can serve as the plot
    // kind.
    for (int kind = 0; kind < 6; ++kind) {
        EXPECT_EQ(e.GetPlotTypes()[kind].GetName(), names[kind]);
        EXPECT_EQ(e.GetPlotTypes()[kind].GetKind(), kind);
    }
    // The criterion exists from construction while the computations come with Evaluate, so the two
    // states have to be asked separately.
    EXPECT_TRUE(e.HasCriterion());
    EXPECT_FALSE(e.HasRotations());
    EXPECT_EQ(e.GetPlotKind(), kNoPlot);
    for (int slot = 0; slot < S::kSlots; ++slot)
        EXPECT_TRUE(e.GetShow(slot));
}

// Covers both databases. A biomechanics test is refused with the same message whether it has no
// dummy at all or a dummy whose location was not set.
TEST(AnkleEvaluationTest, TestsWithoutOccupantsAreRefusedWithTheirMessage)
{
    auto bio = std::make_shared<yq::CBioTest>();
    bio->SetTest(std::make_shared<yq::bio::CTest>());
    auto emptyDummy = std::make_shared<yq::CBioTest>();
    emptyDummy->SetTest(std::make_shared<yq::bio::CTest>());
    emptyDummy->SetDummyOccupant(std::make_shared<yq::bio::CDummyOccupant>());
    const struct {
        int database;
        std::shared_ptr<yq::CVehicleTest> vehicle;
        std::shared_ptr<yq::CBioTest> bio;
        const char* message;
    } cases[] = {
        {yq::CDatabase::kBiomechanics, nullptr, bio, "There are no dummy occupants"},
        {yq::CDatabase::kBiomechanics, nullptr, emptyDummy, "There are no dummy occupants"},
        {yq::CDatabase::kVehicle, VehicleTest({}, {{1, "01"}}), nullptr, "There are no vehicles"},
        {yq::CDatabase::kVehicle, VehicleTest({1}, {}), nullptr, "There are no occupants"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        // A new evaluation for each case, because it starts with a criterion. Were one shared, the
        // first refusal would already have dropped it, and the check for the later cases would
        // prove nothing.
        CAnkleEvaluation e;
        EXPECT_EQ(e.TakeTest(c.database, nullptr, c.vehicle, c.bio), c.message);
        EXPECT_FALSE(e.HasCriterion());
    }

    // A biomechanics test offers vehicle 1 and its dummy's location.
    auto sled = std::make_shared<yq::CBioTest>();
    // The accepted counterpart of the refused cases: the same kind of test, now with a dummy that
    // has a location. No vehicle test is passed, so the vehicle number 1 comes from TakeTest.
    sled->SetTest(std::make_shared<yq::bio::CTest>());
    auto dummy = std::make_shared<yq::bio::CDummyOccupant>();
    dummy->SetDOCCLOC("01");
    sled->SetDummyOccupant(dummy);
    CAnkleEvaluation e;
    EXPECT_EQ(e.TakeTest(yq::CDatabase::kBiomechanics, nullptr, nullptr, sled), "");
    EXPECT_THAT(e.GetVehicleNumbers(), ElementsAre(1));
    EXPECT_THAT(e.GetOccupantLocations(), ElementsAre("01"));
}

TEST(AnkleEvaluationTest, TheFirstVehicleAndTheFirstOccupantAreCurrentEvenOfAnotherVehicle)
{
    CAnkleEvaluation e;
    // The first vehicle is 1, but the first occupant belongs to vehicle 2, and 03 is given twice.
    // The two lists are filled independently: locations are neither filtered by vehicle nor sorted
    // nor made unique.
    ASSERT_EQ(e.TakeTest(yq::CDatabase::kVehicle, nullptr, VehicleTest({1, 2}, {{2, "03"}, {1, "01"}, {2, "03"}}),
                         nullptr),
              "");
    EXPECT_THAT(e.GetVehicleNumbers(), ElementsAre(1, 2));
    EXPECT_THAT(e.GetOccupantLocations(), ElementsAre("03", "01", "03"));
    // Vehicle 1 and location 03 are each the first of their list, though no occupant matches the
    // pair. TakeTest still succeeds.
    EXPECT_EQ(e.GetVehicleNumber(), 1);
    EXPECT_EQ(e.GetOccupantLocation(), "03");
    // Vehicle 1 has no occupant at 03: the occupant text falls back on the location code.
    EXPECT_EQ(e.GetOccupantText(), "Occupant Location: 03 - Vehicle Number: 1");
}

TEST(AnkleEvaluationTest, BothAnklesOfATHOR)
{
    CAnkleEvaluation e;
    // The helper takes the test number and answers the message of the failing step, so an empty
    // text means that the evaluation has run.
    ASSERT_EQ(OpenAndEvaluate(e, 104), "");
    EXPECT_THAT(e.GetOccupantLocations(), ElementsAre("01", "03"));
    ASSERT_TRUE(e.HasRotations());
    for (int slot = 0; slot < S::kSlots; ++slot) {
        SCOPED_TRACE(slot);
        ASSERT_NE(e.GetSignal(slot), nullptr);
        EXPECT_EQ(e.GetRotation(slot)->GetIarv(), 35.0);
        // The document's computations are the criterion's own.
        EXPECT_EQ(e.GetSignal(slot), e.GetCriterion()->GetSignal(slot));
    }
    // Compares pointers, not values: the evaluation and the criterion share one computation
    // object.
    EXPECT_EQ(e.GetRotation(S::kRightY), e.GetCriterion()->GetRightYRotation());
    // Present signals: right X, Y, Z, then left.
    ASSERT_EQ(e.GetPresentSignals().size(), 6u);
    EXPECT_EQ(e.GetPresentSignals()[0], e.GetSignal(S::kRightX));
    EXPECT_EQ(e.GetPresentSignals()[3], e.GetSignal(S::kLeftX));
    // The leading blank belongs to the text; EmptyPlotText strips it, while the plot titles keep
    // it.
    EXPECT_EQ(e.GetTestText(), " Test Number: 104 (ZR-23-104)");
    // Here an occupant matches vehicle and location, so the text shows the seat's description in
    // place of the code.
    EXPECT_EQ(e.GetOccupantText(), "Occupant Location: LEFT FRONT SEAT - Vehicle Number: 1");
    const auto fields = e.GetOccupantFields();
    EXPECT_EQ(fields.testNumber, 104);
    EXPECT_EQ(fields.location, "LEFT FRONT SEAT");
    EXPECT_EQ(fields.type, "THOR");
    EXPECT_EQ(fields.size, "50TH PERCENTILE MALE");
}

TEST(AnkleEvaluationTest, OneFootOnlyAndASecondTestLeavesNothingOfTheFirst)
{
    CAnkleEvaluation e;
    ASSERT_EQ(OpenAndEvaluate(e, 104), "");
    // Copies the shared pointer, so the object of the first evaluation can be compared with that
    // of the second.
    const auto first = e.GetRotation(S::kRightY);
    ASSERT_EQ(OpenAndEvaluate(e, 105), "");
    EXPECT_EQ(e.GetPresentSignals().size(), 3u);
    for (const int slot : {S::kRightX, S::kRightY, S::kRightZ}) {
        SCOPED_TRACE(slot);
        EXPECT_EQ(e.GetSignal(slot), nullptr);
        // A slot without a signal still has a computation, which is why it can be dereferenced. It
        // holds the reset values, with a limit of 1 instead of the 35 of test 104.
        const YqJervaine& r = *e.GetRotation(slot);
        EXPECT_EQ(r.GetResult(), 0.0);
        EXPECT_EQ(r.GetMaximum(), 0.0);
        EXPECT_EQ(r.GetMinimum(), 0.0);
        EXPECT_EQ(r.GetIarv(), 1.0);
    }
    // The computations are shared with the criterion: the reset of the second evaluation reached the first's.
    EXPECT_EQ(first, e.GetRotation(S::kRightY));
    // The Y channel in radians reads in degrees.
    EXPECT_NEAR(e.GetRotation(S::kLeftY)->GetMaximum(), 0.42 * 57.29577951308232, 0.6);
    EXPECT_NE(e.GetSignal(S::kLeftY), nullptr);
}

TEST(AnkleEvaluationTest, AnOccupantWithoutAnkleChannelsFailsWithTheCriterionsMessages)
{
    CAnkleEvaluation e;
    ASSERT_EQ(OpenAndEvaluate(e, 104), "");
    // The setter stores the location without checking it against the list, so an unknown one is
    // noticed in Evaluate.
    e.SetOccupantLocation("07");
    // The heading and the criterion's two messages each end with a line break, the last one too.
    EXPECT_EQ(e.Evaluate(), "Error Proccessing Vehicle Test\n"
                            "Vehicle Number: 1 and Occupant Location: 07 could not be found in the Occupant object.\n"
                            "Jervaine - Error test: 104,  found 0 signals / UDS files, need 6\n");
    EXPECT_TRUE(e.HasCriterion()) << "the caller drops it";
    // A failed Evaluate leaves its criterion in place. Dropping it makes the next Evaluate create
    // a new one, so nothing of the failed run is carried over.
    e.DropCriterion();
    // Another occupant evaluates with a new criterion.
    e.SetOccupantLocation("03");
    EXPECT_EQ(e.Evaluate(), "");
    EXPECT_TRUE(e.HasCriterion());
    // The size differs from the 50TH PERCENTILE MALE at the first location of the same test, which
    // shows that the fields follow the current location.
    EXPECT_EQ(e.GetOccupantFields().size, "5TH PERCENTILE FEMALE");
}

} // namespace
