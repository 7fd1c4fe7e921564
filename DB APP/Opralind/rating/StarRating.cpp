/*
 * Turns the stored HIC and chest G of occupants into injury probabilities, stars, colours and the
 * texts of the rating grid. RateOccupants rounds both values, sends them through the two
 * probability curves, CombinedProbability, StarCount and StarColour, and writes each step into a
 * row; StarsAt runs the same chain for a bare pair of numbers. CompareForSort later orders cells
 * by those finished texts. The tables in StarBands are fixed results of the same chain, so a
 * change to a formula, a rounding step or a threshold also calls for new tables. RateOccupants
 * keeps the order it is given, so a caller wanting sorted rows runs SortOccupants first.
 */
#include "DB APP/Opralind/rating/StarRating.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>

#include "platform/base/NumberText.h"

namespace opralind {

namespace {

// The cast drops the fraction towards zero and is defined only while the result fits an int.
int Truncate(double value) { return static_cast<int>(value); }

// Example: HIC 1000 gives q = 0.18094, then 180.94, 180 and finally 0.18.
double CutToThousandths(double q) { return Truncate(1000.0 * q) / 1000.0; }

// std::to_chars ignores the locale, so the decimal sign is a point on every system. It writes no
// terminating zero, hence the string is built up to result.ptr.
std::string ToChars(double value, std::chars_format format, int precision) {
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value, format, precision);
    return std::string(buffer, result.ptr);
}

// Looks at the stored values, not the rounded ones: a chest G of 0.3 rounds to 0 yet still counts
// as filled.
bool IsMissing(const yq::veh::COccupant& occupant) { return occupant.GetHIC() == 0 || occupant.GetCLIP3M() == 0.0; }

std::string OccupantNaming(const yq::veh::COccupant& occupant) {
    return "Occupant Location: " + occupant.GetLocation() + " in Vehicle Number: " + IntText(occupant.GetVEHNO());
}

// Matches on the vehicle's own test number and vehicle number, whichever test holds it. The first
// match wins, null entries are skipped, and a null result means no match.
std::shared_ptr<yq::veh::CVehicle> FindVehicle(const std::vector<std::shared_ptr<yq::CVehicleTest>>& tests,
                                               int testNumber, int vehicleNumber) {
    for (const auto& test : tests) {
        if (!test) continue;
        for (const auto& vehicle : test->GetVehicles())
            if (vehicle && vehicle->GetTestNumber() == testNumber && vehicle->GetVEHNO() == vehicleNumber) return vehicle;
    }
    return nullptr;
}

} // namespace

// A logistic curve that rises with HIC. At 813 it yields 0.102 and at 814 0.103, which is enough
// to move an occupant with chest G 0 from five stars to four.
double HeadInjuryProbability(int roundHead) {
    return CutToThousandths(1.0 / (1.0 + std::exp(5.02 - roundHead * 0.00351)));
}

double ChestInjuryProbability(int roundChest) {
    return CutToThousandths(1.0 / (1.0 + std::exp(5.55 - roundChest * 0.0693)));
}

// The chance of at least one of two independent injuries. Example: 0.18 and 0.199 give 0.34318,
// rounded to 0.34.
double CombinedProbability(double head, double chest) {
    return std::floor((chest + head - chest * head) * 100.0 + 0.5) / 100.0;
}

int StarCount(double combined) {
    int stars = 0;
    for (double threshold : {1.0, 0.451, 0.351, 0.201, 0.101})
        if (threshold > combined) ++stars;
    return stars;
}

Colour StarColour(int stars) {
    switch (stars) {
    case 5: return kGreen;
    case 4: return kBlue;
    case 3: return kYellow;
    case 2: return kRed;
    default: return kWhite;
    }
}

int RoundHalfUp(double value) { return Truncate(std::floor(value + 0.5)); }

// Knows nothing of missing values: 0 and 0 give five stars here, while RateOccupants leaves such
// an occupant unrated.
int StarsAt(int roundHead, int roundChest) {
    return StarCount(CombinedProbability(HeadInjuryProbability(roundHead), ChestInjuryProbability(roundChest)));
}

std::string IntText(int value) { return std::to_string(value); }
std::string FixedText(double value) { return ToChars(value, std::chars_format::fixed, 2); }
std::string ProbabilityText(double value) { return ToChars(value, std::chars_format::general, 6); }

// The entries are looked up by position and must stay in the order of the Column enum.
const std::array<SColumn, kColumnCount> kColumns = {{
    {"X", 10, ""},
    {"TSTNO", 30, "Test Number"},
    {"MAKE", 45, "Vehicle Make"},
    {"MODEL", 45, "Vehicle Model"},
    {"YEAR", 20, "Vehicle Year"},
    {"WEIGHT", 30, "Vehicle Weight"},
    {"OCCLOC", 30, "Occupant Location"},
    {"HIC", 20, "Head Injury Criterion"},
    {"CHEST G", 30, "Chest G"},
    {"ROUND HEAD", 40, "Round HIC"},
    {"ROUND CHEST", 40, "Round Chest G"},
    {"PROB HEAD", 40, "Probability Head"},
    {"PROB CHEST", 45, "Probability Chest G"},
    {"PROB COMBINED", 50, "Probability Head and Chest G Combined"},
    {"STARS", 20, "Star Rating"},
}};

// The sort is stable, so occupants with equal keys keep their order. Pointers are dereferenced
// unchecked and must not be null, unlike in RateOccupants.
void SortOccupants(std::vector<std::shared_ptr<yq::veh::COccupant>>& occupants) {
    std::stable_sort(occupants.begin(), occupants.end(), [](const auto& a, const auto& b) {
        if (a->GetTestNumber() != b->GetTestNumber()) return a->GetTestNumber() < b->GetTestNumber();
        if (a->GetVEHNO() != b->GetVEHNO()) return a->GetVEHNO() < b->GetVEHNO();
        // std::string compares its chars as unsigned bytes (char_traits<char>).
        return a->GetLocation() < b->GetLocation();
    });
}

SRating RateOccupants(const std::vector<std::shared_ptr<yq::veh::COccupant>>& occupants,
                      const std::vector<std::shared_ptr<yq::CVehicleTest>>& tests) {
    SRating rating;
    for (const auto& pointer : occupants) {
        if (!pointer) continue;
        const auto& occupant = *pointer;
        if (occupant.GetVEHNO() == 2) {
            rating.messages.push_back(OccupantNaming(occupant) + " has been excluded for " + " Test Number: " +
                                      IntText(occupant.GetTestNumber()));
            continue;
        }
        // A new row has empty texts, no colour and rated = false, so the tick column and the
        // columns of a vehicle not found need no code.
        SRatingRow row;
        auto& t = row.texts;
        t[kTestNumber] = IntText(occupant.GetTestNumber());
        t[kLocation] = occupant.GetLocation();
        t[kHic] = IntText(occupant.GetHIC());
        t[kChest] = FixedText(occupant.GetCLIP3M());
        if (auto vehicle = FindVehicle(tests, occupant.GetTestNumber(), occupant.GetVEHNO())) {
            t[kMake] = vehicle->GetMAKED();
            t[kModel] = vehicle->GetMODELD();
            t[kYear] = IntText(vehicle->GetYEAR());
            t[kWeight] = IntText(vehicle->GetVEHTWT());
        }
        // Rounded before the check for missing values, because an unrated row shows its rounded
        // values too.
        const int roundHead = RoundHalfUp(occupant.GetHIC());
        const int roundChest = RoundHalfUp(occupant.GetCLIP3M());
        t[kRoundHead] = IntText(roundHead);
        t[kRoundChest] = IntText(roundChest);
        if (IsMissing(occupant)) {
            // Relies on the four columns from kProbHead to kStars being consecutive in the enum.
            for (int column = kProbHead; column <= kStars; ++column) t[column] = kNotRated;
            rating.messages.push_back(OccupantNaming(occupant) + " of Test Number: " +
                                      IntText(occupant.GetTestNumber()) +
                                      " is not rated: its HIC or chest G was never filled");
        } else {
            const double head = HeadInjuryProbability(roundHead);
            const double chest = ChestInjuryProbability(roundChest);
            const double combined = CombinedProbability(head, chest);
            const int stars = StarCount(combined);
            t[kProbHead] = ProbabilityText(head);
            t[kProbChest] = ProbabilityText(chest);
            t[kProbCombined] = ProbabilityText(combined);
            t[kStars] = IntText(stars);
            row.starColour = StarColour(stars);
            row.rated = true;
        }
        rating.rows.push_back(std::move(row));
    }
    return rating;
}

namespace {

// Empty texts are settled before the direction is considered, which keeps them last when the order
// is reversed.
int CompareTexts(const std::string& a, const std::string& b, bool ascending) {
    if (a.empty() && b.empty()) return 0;
    if (a.empty()) return 1;
    if (b.empty()) return -1;
    const int order = ascending ? a.compare(b) : b.compare(a);
    return (order > 0) - (order < 0);
}

std::optional<double> CellNumber(const std::string& text) { return platform::ParseDecimal(text); }

// Compares values, not characters: 9 comes before 10, and 45.20 equals 45.2. A cell without a
// number returns before the direction is applied, so it stays first either way.
int CompareNumbers(const std::string& a, const std::string& b, bool ascending) {
    const auto x = CellNumber(a);
    const auto y = CellNumber(b);
    if (!x) return y ? -1 : 0;
    if (!y) return 1;
    const int order = (*x > *y) - (*x < *y);
    return ascending ? order : -order;
}

} // namespace

int CompareForSort(int column, const std::string& a, const std::string& b, bool ascending) {
    if (column < kTestNumber || column > kStars) return 0;
    if (column == kMake || column == kModel || column == kLocation) return CompareTexts(a, b, ascending);
    return CompareNumbers(a, b, ascending);
}

namespace {

// Gives six coarse points and then last - 29 single ones, 26 in all for 49. Each band's HIC list
// must have the same length, since the two are paired by index.
std::vector<double> BandChest(int last) {
    std::vector<double> chest{0, 5, 10, 15, 20, 25};
    for (int c = 30; c <= last; ++c) chest.push_back(c);
    return chest;
}

} // namespace

const std::array<SStarBand, 4>& StarBands() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. Example: the seventh HIC of the first band, 726, belongs to chest G 30. The negative
    // last entry marks a chest value at which no HIC from 0 upwards reaches the band.
    static const std::array<SStarBand, 4> bands = {{
        {"5 Star - 10%", kGreen, BandChest(49),
         {813, 807, 801, 791, 777, 756, 726, 718, 710, 701, 688, 675, 665, 646, 630, 614, 591, 566, 539, 501, 467,
          419, 335, 256, 90, -1000}},
        {"4 Star - 20%", kBlue, BandChest(61),
         {1040, 1038, 1035, 1029, 1022, 1013, 1000, 996, 994, 990, 984, 980, 976, 968, 964, 957, 951, 942, 933,
          924, 915, 903, 891, 878, 862, 846, 825, 804, 781, 753, 718, 675, 625, 566, 485, 335, 56, -1000}},
        {"3 Star - 35%", kYellow, BandChest(72),
         {1258, 1256, 1255, 1252, 1248, 1243, 1236, 1233, 1232, 1229, 1227, 1224, 1223, 1219, 1216, 1214, 1210,
          1206, 1202, 1196, 1192, 1187, 1181, 1176, 1169, 1162, 1155, 1146, 1138, 1127, 1117, 1106, 1092, 1079,
          1064, 1045, 1026, 1005, 980, 953, 924, 886, 843, 791, 718, 636, 485, 196, -10000}},
        {"2 Star - 45%", kRed, BandChest(78),
         {1377, 1376, 1375, 1373, 1369, 1366, 1360, 1358, 1356, 1355, 1353, 1352, 1349, 1347, 1345, 1342, 1340,
          1337, 1334, 1331, 1327, 1324, 1319, 1315, 1311, 1306, 1300, 1294, 1288, 1282, 1274, 1266, 1257, 1248,
          1238, 1227, 1215, 1203, 1188, 1173, 1158, 1138, 1118, 1095, 1069, 1042, 1007, 970, 924, 870, 797, 710,
          566, 274, -10000}},
    }};
    return bands;
}

} // namespace opralind
