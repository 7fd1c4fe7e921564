/*
 * Checks the star rating from single formulas up to whole batches. OracleStars repeats the
 * calculation independently and serves as the reference for two exhaustive tests, one over StarsAt
 * and one over the band tables. Occupant and VehicleTest build the small data sets from which the
 * batch tests derive rows and messages. The remaining tests compare sorting and cell comparison
 * with results written out by hand.
 */
#include "DB APP/Opralind/rating/StarRating.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace opralind;

namespace {

// The rating formulas written out once more, apart from the code under test.
int OracleStars(int hic, int chest) {
    // The arithmetic takes the same steps as the rating code, so both sides can be compared
    // exactly, without a tolerance.
    const double qh = 1.0 / (1.0 + std::exp(5.02 - 0.00351 * hic));
    const double qc = 1.0 / (1.0 + std::exp(5.55 - 0.0693 * chest));
    const double ph = std::trunc(qh * 1000.0) / 1000.0;
    const double pc = std::trunc(qc * 1000.0) / 1000.0;
    const double p = std::floor((pc + ph - pc * ph) * 100.0 + 0.5) / 100.0;
    // Walks up the limits and stops at the first one above p, whereas StarCount counts the
    // thresholds above it; a slip in one method would show against the other.
    if (p < 0.101) return 5;
    if (p < 0.201) return 4;
    if (p < 0.351) return 3;
    if (p < 0.451) return 2;
    return p < 1.0 ? 1 : 0;
}

// Sets the five values that RateOccupants reads; a HIC or chest of 0 stands for one never filled.
std::shared_ptr<yq::veh::COccupant> Occupant(int test, int vehicle, const std::string& location, int hic,
                                             double chest) {
    auto occupant = std::make_shared<yq::veh::COccupant>();
    occupant->SetTestNumber(test);
    occupant->SetVEHNO(vehicle);
    occupant->SetLocation(location);
    occupant->SetHIC(hic);
    occupant->SetCLIP3M(chest);
    return occupant;
}

// Numbers the vehicles from 1 and derives their data from the arguments, so an expected row can be
// told in advance: vehicle 1 of test 101 is MAKE101, MODEL1, 1991, 1501.
std::shared_ptr<yq::CVehicleTest> VehicleTest(int test, int vehicles) {
    auto vehicleTest = std::make_shared<yq::CVehicleTest>();
    for (int number = 1; number <= vehicles; ++number) {
        auto vehicle = std::make_shared<yq::veh::CVehicle>();
        vehicle->SetTestNumber(test);
        vehicle->SetVEHNO(number);
        vehicle->SetMAKED("MAKE" + std::to_string(test));
        vehicle->SetMODELD("MODEL" + std::to_string(number));
        vehicle->SetYEAR(1990 + number);
        vehicle->SetVEHTWT(1500 + number);
        vehicleTest->GetVehicles().push_back(vehicle);
    }
    return vehicleTest;
}

} // namespace

// Probabilities, stars and colours worked out by hand from the formulas for
// the edges of the bands; chest values as stored, rounded half up.
TEST(StarRating, ProbabilitiesStarsAndColoursOfTheBandEdges) {
    // The pair 813 and 814 straddles the edge between five and four stars, while 44.49 and 44.5
    // straddle a rounding step that changes the probability but not the stars. The last case has a
    // combined value that rounds up to 1 and so gets no star.
    struct Case {
        int hic;
        double chest;
        const char *head, *chestText, *combined;
        int stars;
        Colour colour;
    } cases[] = {
        {0, 0.0, "0.006", "0.003", "0.01", 5, kGreen},
        {532, 0.0, "0.04", "0.003", "0.04", 5, kGreen},
        {813, 0.0, "0.102", "0.003", "0.1", 5, kGreen},
        {814, 0.0, "0.103", "0.003", "0.11", 4, kBlue},
        {532, 44.49, "0.04", "0.075", "0.11", 4, kBlue},
        {532, 44.5, "0.04", "0.08", "0.12", 4, kBlue},
        {0, 60.0, "0.006", "0.199", "0.2", 4, kBlue},
        {1000, 60.0, "0.18", "0.199", "0.34", 3, kYellow},
        {0, 90.0, "0.006", "0.665", "0.67", 1, kWhite},
        {2500, 90.0, "0.977", "0.665", "0.99", 1, kWhite},
        {3000, 120.0, "0.995", "0.94", "1", 0, kWhite},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.hic << " " << c.chest);
        const int rh = RoundHalfUp(c.hic), rc = RoundHalfUp(c.chest);
        const double ph = HeadInjuryProbability(rh), pc = ChestInjuryProbability(rc);
        const double p = CombinedProbability(ph, pc);
        // Comparing the printed texts covers the number format as well and avoids exact comparison
        // of doubles.
        EXPECT_EQ(ProbabilityText(ph), c.head);
        EXPECT_EQ(ProbabilityText(pc), c.chestText);
        EXPECT_EQ(ProbabilityText(p), c.combined);
        EXPECT_EQ(StarCount(p), c.stars);
        EXPECT_EQ(StarColour(StarCount(p)), c.colour);
    }
    EXPECT_EQ(RoundHalfUp(44.49), 44);
    EXPECT_EQ(RoundHalfUp(44.5), 45);
    // No case above ends with two stars, so their colour is checked separately.
    EXPECT_EQ(StarColour(2), kRed);
}

// Covers 3001 x 151 pairs. An assertion is raised only on a mismatch, and FAIL leaves the test at
// the first one, naming the pair.
TEST(StarRating, EveryWholeHicAndChestGivesTheStarsOfTheFormulas) {
    for (int hic = 0; hic <= 3000; ++hic)
        for (int chest = 0; chest <= 150; ++chest)
            if (StarsAt(hic, chest) != OracleStars(hic, chest)) FAIL() << hic << " " << chest;
}

// The band tables are the largest whole HIC with at least 5, 4, 3, 2 stars at
// each chest value; at the last chest value none reaches the band.
TEST(StarRating, BandTablesAreTheLargestHicOfEachBand) {
    // One entry per band, from five stars down to two. The point counts follow from the last chest
    // value: 49 gives 6 + 20 = 26.
    const int last[] = {49, 61, 72, 78};
    const int below[] = {-1000, -1000, -10000, -10000};
    const size_t points[] = {26, 38, 49, 55};
    for (int band = 0; band < 4; ++band) {
        SCOPED_TRACE(band);
        const auto& table = StarBands()[band];
        // The sizes are asserted first because the loop below indexes both lists with the same i.
        ASSERT_EQ(table.chest.size(), points[band]);
        ASSERT_EQ(table.hic.size(), points[band]);
        EXPECT_EQ(table.chest.back(), last[band]);
        for (size_t i = 0; i < table.chest.size(); ++i) {
            const int chest = static_cast<int>(table.chest[i]);
            int largest = below[band];
            // Later hits overwrite earlier ones, so the largest HIC remains, or the negative
            // preset if none qualifies. Better ratings count too, which makes each value the upper
            // edge of its band. The limit of 3000 lies well above the largest table entry, 1377.
            for (int hic = 0; hic <= 3000; ++hic)
                if (OracleStars(hic, chest) >= 5 - band) largest = hic;
            EXPECT_EQ(table.hic[i], largest) << chest;
        }
    }
    EXPECT_STREQ(StarBands()[0].legend, "5 Star - 10%");
    EXPECT_EQ(StarBands()[3].colour, kRed);
}

// Five occupants give four rows, because the one in vehicle 2 is dropped; from there on a row's
// index is one less than its occupant's. Test 103 is left out of the tests on purpose to reach the
// case of an unknown vehicle.
TEST(StarRating, RowsOfABatch) {
    std::vector<std::shared_ptr<yq::veh::COccupant>> occupants = {
        Occupant(101, 1, "01", 1000, 60.0),  Occupant(101, 1, "01", 814, 0.5),
        Occupant(101, 2, "01", 500, 30.0),   Occupant(102, 1, "02", 0, 45.0),
        Occupant(103, 1, "01", 700, 40.0),
    };
    auto rating = RateOccupants(occupants, {VehicleTest(101, 2), VehicleTest(102, 1)});
    ASSERT_EQ(rating.rows.size(), 4u);

    using Texts = std::array<std::string, kColumnCount>;
    EXPECT_EQ(rating.rows[0].texts, (Texts{"", "101", "MAKE101", "MODEL1", "1991", "1501", "01", "1000", "60.00",
                                           "1000", "60", "0.18", "0.199", "0.34", "3"}));
    EXPECT_EQ(rating.rows[0].starColour, kYellow);
    EXPECT_TRUE(rating.rows[0].rated);
    // Equal keys each get their own row; half a g rounds up.
    EXPECT_EQ(rating.rows[1].texts[kRoundChest], "1");
    // HIC 814 gives 0.103 and chest G 1 gives 0.004; combined that is 0.1066, rounded to 0.11,
    // just past the limit for five stars.
    EXPECT_EQ(rating.rows[1].texts[kStars], "4");
    // HIC never filled: the stored values stay, nothing is rated.
    EXPECT_EQ(rating.rows[2].texts, (Texts{"", "102", "MAKE102", "MODEL1", "1991", "1501", "02", "0", "45.00", "0",
                                           "45", "n/a", "n/a", "n/a", "n/a"}));
    EXPECT_FALSE(rating.rows[2].rated);
    EXPECT_FALSE(rating.rows[2].starColour);
    // The vehicle is not among the tests: its columns stay empty.
    for (int column : {kMake, kModel, kYear, kWeight}) EXPECT_EQ(rating.rows[3].texts[column], "");
    // The rating does not depend on the vehicle data: 0.071 and 0.058 combine to 0.12, hence four
    // stars.
    EXPECT_EQ(rating.rows[3].texts[kStars], "4");

    // Messages follow the order of the occupants, so the exclusion comes before the unfilled HIC.
    ASSERT_EQ(rating.messages.size(), 2u);
    EXPECT_EQ(rating.messages[0],
              "Occupant Location: 01 in Vehicle Number: 2 has been excluded for  Test Number: 101");
    EXPECT_EQ(rating.messages[1], "Occupant Location: 02 in Vehicle Number: 1 of Test Number: 102 is not rated: "
                                  "its HIC or chest G was never filled");
}

TEST(StarRating, EmptyBatchAndVehicleTwoOnly) {
    EXPECT_TRUE(RateOccupants({}, {}).rows.empty());
    // Vehicle 2 does exist in this test, so the missing rows come from the exclusion and not from
    // a failed lookup. Each excluded occupant leaves its own message.
    auto rating = RateOccupants({Occupant(5, 2, "01", 1, 1.0), Occupant(5, 2, "02", 1, 1.0)}, {VehicleTest(5, 2)});
    EXPECT_TRUE(rating.rows.empty());
    EXPECT_EQ(rating.messages.size(), 2u);
}

// The byte E9 has to come after the letter b, which holds only if bytes compare as unsigned; as a
// signed char it would be negative and come first. A text that is the start of another, such as 0
// and 01, goes before it.
TEST(StarRating, OccupantsSortByTestVehicleAndLocationBytes) {
    std::vector<std::shared_ptr<yq::veh::COccupant>> occupants = {
        Occupant(102, 1, "01", 1, 1), Occupant(101, 2, "01", 1, 1), Occupant(101, 1, "\xE9", 1, 1),
        Occupant(101, 1, "b", 1, 1),  Occupant(101, 1, "0", 1, 1),  Occupant(101, 1, "01", 1, 1)};
    SortOccupants(occupants);
    std::vector<std::string> keys;
    for (const auto& o : occupants)
        keys.push_back(std::to_string(o->GetTestNumber()) + "/" + std::to_string(o->GetVEHNO()) + "/" +
                       o->GetLocation());
    EXPECT_EQ(keys, (std::vector<std::string>{"101/1/0", "101/1/01", "101/1/b", "101/1/\xE9", "101/2/01",
                                              "102/1/01"}));
}

// Each pair is compared in both directions. The expected sign flips when both cells hold a value
// and stays when one is empty or has no number. Results must be exactly -1, 0 or 1, and the tick
// column and column 15, just past the last, compare as equal.
TEST(StarRating, SortComparison) {
    struct Case {
        int column;
        const char *a, *b;
        int ascending, descending;
    } cases[] = {
        {kMake, "A", "B", -1, 1},       {kMake, "", "B", 1, 1},        {kMake, "B", "", -1, -1},
        {kLocation, "", "", 0, 0},      {kModel, "b", "a", 1, -1},     {kTestNumber, "9", "10", -1, 1},
        {kChest, "45.20", "45.2", 0, 0}, {kYear, "", "1991", -1, -1},  {kYear, "1991", "", 1, 1},
        {kStars, "n/a", "3", -1, -1},   {kProbHead, "0.5", "0.25", 1, -1}, {kTick, "1", "0", 0, 0},
        {15, "1", "0", 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.column << " '" << c.a << "' '" << c.b << "'");
        EXPECT_EQ(CompareForSort(c.column, c.a, c.b, true), c.ascending);
        EXPECT_EQ(CompareForSort(c.column, c.a, c.b, false), c.descending);
    }
}
