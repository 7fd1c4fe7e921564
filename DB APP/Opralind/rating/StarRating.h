// The frontal star rating of vehicle occupants: injury probabilities from the
// rounded HIC and chest acceleration, their combination, the stars and their
// colours, and the rows of the rating grid for a batch of vehicle tests.
#pragma once

#include "yq/model/VehicleTest.h"
#include "yq/model/veh/Occupant.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace opralind {

// Colours as the system's colour values, 0x00BBGGRR.
using Colour = unsigned;
inline constexpr Colour kGreen = 0x00FF00;
inline constexpr Colour kBlue = 0xFF0000;
inline constexpr Colour kYellow = 0x00FFFF;
inline constexpr Colour kRed = 0x0000FF;
inline constexpr Colour kWhite = 0xFFFFFF;

// Probabilities cut (not rounded) to three decimals.
double HeadInjuryProbability(int roundHead);
double ChestInjuryProbability(int roundChest);
// PC + PH - PC x PH rounded to two decimals.
double CombinedProbability(double head, double chest);
// How many of the thresholds 1.0, 0.451, 0.351, 0.201, 0.101 lie above the
// combined probability: 5 below 0.101 down to 0 at 1.0.
int StarCount(double combined);
// The background of a star count: green, blue, yellow, red, white for 1 and 0.
Colour StarColour(int stars);
// A value rounded half up to a whole number, as the rating rounds HIC and chest G.
int RoundHalfUp(double value);

// Stars of an occupant with the given rounded values (the chart's bands).
int StarsAt(int roundHead, int roundChest);

// The number texts of the rating grid.
std::string IntText(int value);           // "%d"
std::string FixedText(double value);      // "%.2f"
std::string ProbabilityText(double value); // "%g": "0.123", "0.1", "0", "1"

inline constexpr int kColumnCount = 15;
enum Column {
    kTick = 0, kTestNumber, kMake, kModel, kYear, kWeight, kLocation, kHic, kChest, kRoundHead,
    kRoundChest, kProbHead, kProbChest, kProbCombined, kStars
};
// Heading texts, nominal widths and hints of the 15 columns.
struct SColumn {
    const char* heading;
    int width;
    const char* hint;
};
extern const std::array<SColumn, kColumnCount> kColumns;

// The text shown in the probability and star columns of an occupant that is not rated.
inline constexpr const char* kNotRated = "n/a";

struct SRatingRow {
    std::array<std::string, kColumnCount> texts;  // column 0 empty (the tick box)
    std::optional<Colour> starColour;             // the STARS cell's background, when rated
    bool rated = false;                           // false: HIC or chest G missing, no chart point
};

struct SRating {
    std::vector<SRatingRow> rows;
    std::vector<std::string> messages;
};

// Sorts occupants by test number, vehicle number and location (byte by byte).
void SortOccupants(std::vector<std::shared_ptr<yq::veh::COccupant>>& occupants);

// One row per occupant in the given order. Occupants of vehicle 2 give a
// message and no row. An occupant whose HIC or chest G was never filled (0)
// keeps its stored values, shows "n/a" as probabilities and stars, is not
// rated and is named in a message. A vehicle not found among the tests leaves
// the vehicle columns empty.
SRating RateOccupants(const std::vector<std::shared_ptr<yq::veh::COccupant>>& occupants,
                      const std::vector<std::shared_ptr<yq::CVehicleTest>>& tests);

// The grid's sort order of two cell texts of a column: negative puts a first.
// Make, model and location compare as texts, empty ones last in both
// directions; the other columns by their numbers, a cell without a number first.
int CompareForSort(int column, const std::string& a, const std::string& b, bool ascending);

// The upper HIC edges of the 5-, 4-, 3- and 2-star bands over chest G: the
// chest values 0, 5, ..., 25 and then every whole value from 30 to the last.
struct SStarBand {
    const char* legend;
    Colour colour;
    std::vector<double> chest;
    std::vector<double> hic;
};
const std::array<SStarBand, 4>& StarBands();

} // namespace opralind
