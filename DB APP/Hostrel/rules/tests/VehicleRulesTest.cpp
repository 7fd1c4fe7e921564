// VIN check digit, model year and character findings against VINs worked by hand; the pretest and post-test measurement findings.
#include "DB APP/Hostrel/rules/VehicleRules.h"

#include "DB APP/Hostrel/rules/tests/Records.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

using namespace hostrel;
using hostrel::test::Record;

std::shared_ptr<yq::veh::CVehicle> WithVin(const std::string& vin, int year = 0)
{
    return Record<yq::veh::CVehicle>({{"VIN", vin}, {"YEAR", year}});
}

// Gives the findings on one VIN as text. VerifyVin is expected to return true even when it writes
// findings, and the null record tested further down gets false, so the return value does not say
// whether the VIN is right.
std::string Vin(const std::string& vin, int year = 0)
{
    std::ostringstream out;
    EXPECT_TRUE(VerifyVin(WithVin(vin, year), out));
    return out.str();
}

TEST(VinTest, TransliterationAndWeightsOfTheStandard)
{
    // 49 CFR 565: A-H 1-8, J-N 1-5, P 7, R 9, S-Z 2-9; digits their value.
    const std::string letters = "ABCDEFGHJKLMNPRSTUVWXYZ";
    // Runs parallel to the letters above, which leave out I, O and Q. P and R stand alone because
    // of the gaps, and S starts again at 2, not 1; an entry added to one list needs its partner in
    // the other.
    const int values[] = {1, 2, 3, 4, 5, 6, 7, 8, 1, 2, 3, 4, 5, 7, 9, 2, 3, 4, 5, 6, 7, 8, 9};
    for (std::size_t i = 0; i < letters.size(); ++i)
        EXPECT_EQ(VinCharacterValue(letters[i]), values[i]) << letters[i];
    for (char d = '0'; d <= '9'; ++d)
        EXPECT_EQ(VinCharacterValue(d), d - '0');
    // Refused characters count 0.
    for (const char c : {'I', 'O', 'Q', 'a', 'x', '-', ' '})
        EXPECT_EQ(VinCharacterValue(c), 0) << c;
    // Indexed from 0: the ninth character, index 8, is the check digit itself and weighs 0, so it
    // never changes the sum it is compared with.
    const int weights[] = {8, 7, 6, 5, 4, 3, 2, 10, 0, 9, 8, 7, 6, 5, 4, 3, 2};
    for (int i = 0; i < 17; ++i)
        EXPECT_EQ(VinPositionWeight(i), weights[i]);
    // Positions outside 0 to 16 must weigh 0, on both sides of the table.
    EXPECT_EQ(VinPositionWeight(17), 0);
    EXPECT_EQ(VinPositionWeight(-1), 0);
}

TEST(VinTest, CheckDigitAndModelYearOfVinsWorkedByHand)
{
    struct SCase {
        const char* vin;
        bool valid;
        int year;
    };
    const SCase cases[] = {
        // 1x8 4x7 8x6 7x5 4x4 4x3 9x2 1x10 | 2x9 7x8 0 4x6 2x5 7x4 8x3 8x2 = 351; 351 mod 11 = 10: X. K is 1989.
        {"1M8GDM9AXKP042788", true, 1989},
        {"1M8GDM9A1KP042788", false, 1989},
        // Ones: the weights sum to 89, 89 mod 11 = 1. The tenth character A is 1980.
        {"111111111A1111111", true, 1980},
        {"11111111111111111", true, 2001},
        // G (7 x 5 = 35) counted 0: 316 mod 11 = 8.
        {"1M8-DM9A8KP042788", true, 1989},
        // A lower-case x never matches the check digit X.
        {"1M8GDM9AxKP042788", false, 1989},
        {"1M8GDM9AX", false, 0},
        // A lower-case k counts 0: 333 mod 11 = 3.
        {"1M8GDM9AXkP042788", false, 0},
        {"", false, 0},
    };
    // The two functions are checked apart: a wrong check digit does not blank the model year, as
    // 1M8GDM9A1KP042788 is invalid and still gives 1989. The year comes from the tenth character,
    // so the nine-character VIN gives 0.
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.vin);
        EXPECT_EQ(IsVinCheckDigitValid(WithVin(c.vin)), c.valid);
        EXPECT_EQ(GetVinModelYear(WithVin(c.vin)), c.year);
    }
    EXPECT_FALSE(IsVinCheckDigitValid(nullptr));
    EXPECT_EQ(GetVinModelYear(nullptr), 0);
    // The cycle's letters and digits in year order, none of I, O, Q, U, Z, 0.
    const std::string codes = "ABCDEFGHJKLMNPRSTVWXY123456789";
    // Ten characters are enough for the year, so nine ones and the code make the VIN. The 30 codes
    // run from A for 1980 to 9 for 2009; Y, at index 20, is 2000.
    for (std::size_t i = 0; i < codes.size(); ++i)
        EXPECT_EQ(GetVinModelYear(WithVin(std::string("111111111") + codes[i])), 1980 + static_cast<int>(i));
    for (const char c : {'I', 'O', 'Q', 'U', 'Z', '0', 'a'})
        EXPECT_EQ(GetVinModelYear(WithVin(std::string("111111111") + c)), 0) << c;
}

TEST(VinTest, Findings)
{
    struct SCase {
        const char* name;
        std::string vin;
        int year;
        std::string lines;
    };
    const std::string bad = "Checked VIN: ";
    const std::string checksum = "VIN does not have a valid checksum, please correct!\n";
    // A year matches directly or 30 years later: K is 1989 or 2019, and 2020 is refused. Positions
    // count from 0. A refused character counts 0, which can break the checksum as well: Q in place
    // of 7 takes 7 x 4 = 28 from 351, and 323 mod 11 = 4 is not X. A wrong length is reported
    // without checksum or character lines. A trailing blank does not count towards the length, so
    // 16 characters and a blank are 16, but the VIN is echoed with it.
    const SCase cases[] = {
        {"valid, year of the record", "1M8GDM9AXKP042788", 1989, ""},
        {"valid, year of the next cycle", "1M8GDM9AXKP042788", 2019, ""},
        {"valid, other year", "1M8GDM9AXKP042788", 2020,
         bad + "1M8GDM9AXKP042788\n VIN model year: 1989 does not match vehicle record year: 2020\n"},
        {"A matches 1980", "111111111A1111111", 1980, ""},
        {"A matches 2010", "111111111A1111111", 2010, ""},
        {"A does not match 1990", "111111111A1111111", 1990,
         bad + "111111111A1111111\n VIN model year: 1980 does not match vehicle record year: 1990\n"},
        {"wrong check digit only", "1M8GDM9A1KP042788", 1989, bad + "1M8GDM9A1KP042788\n" + checksum},
        {"lower-case o", "1M8oDM9AXKP042788", 1989,
         bad + "1M8oDM9AXKP042788\n" + checksum + "VIN contains an lowercase letter: o, position: 3\n"},
        {"upper-case O", "1M8ODM9AXKP042788", 1989,
         bad + "1M8ODM9AXKP042788\n" + checksum + "VIN contains an invalid letter: O, position: 3\n"},
        {"hyphen", "1M8-DM9AXKP042788", 1989,
         bad + "1M8-DM9AXKP042788\n" + checksum + "VIN contains an invalid character: -, position: 3\n"},
        {"several", "1M8GDM9AXKPi42Q88", 1989,
         bad + "1M8GDM9AXKPi42Q88\n" + checksum + "VIN contains an lowercase letter: i, position: 11\n" +
             "VIN contains an invalid letter: Q, position: 14\n"},
        {"16 and a blank", "1M8GDM9AXKP04278 ", 1989,
         bad + "1M8GDM9AXKP04278 \nInvalid VIN Length: 16  A correct VIN Length is 17\n"},
        {"18", "1M8GDM9AXKP0427888", 1989,
         bad + "1M8GDM9AXKP0427888\nInvalid VIN Length: 18  A correct VIN Length is 17\n"},
        {"blanks only", "   \t ", 0, ""},
        {"empty", "", 0, ""},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Vin(c.vin, c.year), c.lines);
    }
    std::ostringstream out;
    EXPECT_FALSE(VerifyVin(nullptr, out));
    EXPECT_EQ(out.str(), "");
}

TEST(MeasurementTest, PretestRangeFindings)
{
    // One heading covers the findings of a record and is absent without them. 9999 lies in the
    // printed range yet is reported as questionable.
    const std::string heading =
        "\nValid - Pretest Vehicle Measurement Data\nValid Range: 0 to 9999 measurement in millimeters.\n";
    struct SCase {
        const char* column;
        int value;
        std::string lines;
    };
    // The limits are tried from both sides: 9998 and 0 are silent, 9999 is questionable, 10000 and
    // the negative values are invalid. The two kinds of line differ in punctuation too, with a
    // colon after the column code only in the invalid one.
    const SCase cases[] = {
        {"BX1", 9999, heading + "Questionable: Total Length of Vehicle at Centerline (BX1) = 9999\n"},
        {"BX1", 10000, heading + "Invalid: Total Length of Vehicle at Centerline (BX1): = 10000\n"},
        {"BX1", -1, heading + "Invalid: Total Length of Vehicle at Centerline (BX1): = -1\n"},
        {"BX4", 9999, heading + "Questionable: Rear Surface of Vehicle to Upper Leading Edge of Right Door (BX4) = 9999\n"},
        {"BX21", -40, heading + "Invalid: Length of Engine Block (BX21): = -40\n"},
        {"BX7", 9998, ""},
        {"BX7", 0, ""},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(std::string(c.column) + " " + std::to_string(c.value));
        std::ostringstream out;
        VerifyPretestMeasurements(Record<yq::veh::CVehicle>({{c.column, c.value}}), out);
        EXPECT_EQ(out.str(), c.lines);
    }
    std::ostringstream both;
    VerifyPretestMeasurements(Record<yq::veh::CVehicle>({{"BX2", 9999}, {"BX17", 12000}}), both);
    EXPECT_EQ(both.str(), heading + "Questionable: Rear Surface of Vehicle to Front of Engine (BX2) = 9999\n" +
                              "Invalid: Center of Steering Column to A Post (BX17): = 12000\n");
    std::ostringstream none;
    VerifyPretestMeasurements(nullptr, none);
    EXPECT_EQ(none.str(), "");
}

TEST(MeasurementTest, PosttestBeyondPretestFindings)
{
    const std::string heading = "\nVerify - Post-test Vehicle Measurement Data - \n"
                                "Has questionable test measurement position(s) with the (AX series).\n";
    std::ostringstream out;
    // Only a post-test value above its pretest value is a finding: 4501 against 4500 and 1201
    // against 1200 are written, while the equal pair BX6 and AX6 and the shorter AX7 are not.
    VerifyPosttestMeasurements(
        Record<yq::veh::CVehicle>({{"BX1", 4500}, {"AX1", 4501}, {"BX5", 1200}, {"AX5", 1201}, {"BX6", 1200},
                                   {"AX6", 1200}, {"BX7", 1200}, {"AX7", 1100}}),
        out);
    EXPECT_EQ(out.str(), heading + "Total Length of Vehicle at Centerline\n"
                                   "Before X-Axis (BX1) 4500 and After X-Axis (AX1) 4501\n"
                                   "Rear Surface of Vehicle to Upper Leading Edge of Left Door\n"
                                   "Before X-Axis (BX5) 1200 and After X-Axis (AX5) 1201\n");
    // Both rules share this stream to show that a record with no measurements set gives no line
    // and no heading from either.
    std::ostringstream zero;
    VerifyPosttestMeasurements(Record<yq::veh::CVehicle>({}), zero);
    VerifyPretestMeasurements(Record<yq::veh::CVehicle>({}), zero);
    EXPECT_EQ(zero.str(), "");
}

} // namespace
