// Database identities, test numbers, curve numbers and security levels.
#include "yq/model/CurveNumber.h"
#include "yq/model/Database.h"
#include "yq/model/Security.h"
#include "yq/model/TestNumber.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace {

using testing::ThrowsMessage;

// Checks the small value classes that records are built on: database identity, test number, curve
// number and security level. They differ in how they treat bad input, and that is the main thing
// pinned down here: numbers out of range and unknown database names throw and leave the old value,
// unknown database codes are ignored, and an unknown security text means PRIVATE. Tables pair each
// input with its expected texts, and objects are first given another value where a kept or changed
// state has to show.
struct DatabaseCase {
    const char* value;
    const char* name;
    const char* schema;
    const char* title;
    const char* letter;
    const char* shortName;
    int index;
    int code;
};

// The first letter picks the database in either case, so "Vehicle", "VEHDB" and "vehdb" give the
// same identity. The index runs from 1 to 4 and is separate from the code, which is 4 for the
// database with index 2.
const DatabaseCase kDatabaseCases[] = {
    {"vehdb", "vehdb", "VEHDB", "Vehicle Database", "v", "veh", 1, 256},
    {"VEHDB", "vehdb", "VEHDB", "Vehicle Database", "v", "veh", 1, 256},
    {"Vehicle", "vehdb", "VEHDB", "Vehicle Database", "v", "veh", 1, 256},
    {"b", "biodb", "BIODB", "Biomechanics Database", "b", "bio", 2, 4},
    {"Component", "comdb", "COMDB", "Component Database", "c", "com", 3, 16},
    {"tcadb", "tcadb", "TCADB", "Collision Warning", "t", "tca", 4, 65536},
    {"T", "tcadb", "TCADB", "Collision Warning", "t", "tca", 4, 65536},
};

// Compares all seven properties, since one selection has to switch them together.
void ExpectDatabase(const yq::CDatabase& db, const DatabaseCase& c)
{
    EXPECT_EQ(db.GetName(), c.name);
    EXPECT_EQ(db.GetSchema(), c.schema);
    EXPECT_EQ(db.GetTitle(), c.title);
    EXPECT_EQ(db.GetLetter(), c.letter);
    EXPECT_EQ(db.GetShortName(), c.shortName);
    EXPECT_EQ(db.GetIndex(), c.index);
    EXPECT_EQ(db.GetDatabase(), c.code);
}

TEST(DatabaseTest, NewObjectIsVehicleAndSetSelectsByFirstLetter)
{
    ExpectDatabase(yq::CDatabase(), kDatabaseCases[0]);
    for (const auto& c : kDatabaseCases) {
        SCOPED_TRACE(c.value);
        yq::CDatabase db;
        // A new object is already the vehicle database, so it is moved to code 4 first. Otherwise
        // the vehicle rows would pass even if Set did nothing.
        db.SetByCode(4);
        db.Set(c.value);
        ExpectDatabase(db, c);
    }
}

TEST(DatabaseTest, SetRefusesEmptyAndUnknownValuesAndKeepsTheDatabase)
{
    yq::CDatabase db;
    db.Set("comdb");
    EXPECT_THAT([&] { db.Set(""); },
                ThrowsMessage<std::invalid_argument>(testing::StrEq("Database value is empty.")));
    EXPECT_THAT([&] { db.Set("Xyz"); },
                ThrowsMessage<std::invalid_argument>(testing::StrEq("Value: Xyz is not a valid database.")));
    // Both refusals must leave 16 from "comdb", not the 256 of a new object.
    EXPECT_EQ(db.GetDatabase(), 16);
}

TEST(DatabaseTest, SetByCodeSelectsKnownCodesAndIgnoresOthers)
{
    const struct {
        int code;
        // Codes are compared whole, not as bit sets: 12 is 4 + 8 and 65812 is the sum of all four
        // known codes, yet both are ignored.
        int expected;
    } cases[] = {{4, 4}, {16, 16}, {256, 256}, {65536, 65536}, {8, 16}, {0, 16}, {12, 16}, {65812, 16}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        yq::CDatabase db;
        // The start value 16 differs from the default 256, so an ignored code can be told from a
        // reset.
        db.SetByCode(16);
        db.SetByCode(c.code);
        EXPECT_EQ(db.GetDatabase(), c.expected);
    }
}

TEST(DatabaseTest, CopiesAreIndependent)
{
    yq::CDatabase a;
    yq::CDatabase b = a;
    b.Set("bio");
    EXPECT_EQ(a.GetName(), "vehdb");
    EXPECT_EQ(b.GetName(), "biodb");
}

// One number with its plain text, its text padded to five digits, and four texts rounded down to a
// power of ten, padded likewise.
struct TestNumberCase {
    int n;
    const char* text;
    const char* padded;
    const char* tens;
    const char* hundreds;
    const char* thousands;
    const char* tenThousands;
};

TEST(TestNumberTest, SetBuildsAllSixTexts)
{
    // Rounding cuts digits and never rounds up: 4567 gives 04560, 04500, 04000 and 00000, and 99
    // gives 00090 for tens. The values 9, 10, 99, 10000 and 99999 sit at the edges where a digit
    // appears or the range ends.
    const TestNumberCase cases[] = {
        {1, "1", "00001", "00000", "00000", "00000", "00000"},
        {7, "7", "00007", "00000", "00000", "00000", "00000"},
        {9, "9", "00009", "00000", "00000", "00000", "00000"},
        {10, "10", "00010", "00010", "00000", "00000", "00000"},
        {42, "42", "00042", "00040", "00000", "00000", "00000"},
        {99, "99", "00099", "00090", "00000", "00000", "00000"},
        {123, "123", "00123", "00120", "00100", "00000", "00000"},
        {4567, "4567", "04567", "04560", "04500", "04000", "00000"},
        {10000, "10000", "10000", "10000", "10000", "10000", "10000"},
        {12345, "12345", "12345", "12340", "12300", "12000", "10000"},
        {99999, "99999", "99999", "99990", "99900", "99000", "90000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.n);
        yq::CTestNumber t;
        t.SetTestNumber(c.n);
        EXPECT_EQ(t.GetTestNumber(), c.n);
        EXPECT_EQ(t.GetTestNumberText(), c.text);
        EXPECT_EQ(t.GetTestNumberPadded(), c.padded);
        EXPECT_EQ(t.GetTestNumberTens(), c.tens);
        EXPECT_EQ(t.GetTestNumberHundreds(), c.hundreds);
        EXPECT_EQ(t.GetTestNumberThousands(), c.thousands);
        EXPECT_EQ(t.GetTestNumberTenThousands(), c.tenThousands);
        // The copy is asked for its last text to show that the derived texts travel with the
        // number.
        const yq::CTestNumber copy = t;
        EXPECT_EQ(copy.GetTestNumberTenThousands(), c.tenThousands);
    }
}

TEST(TestNumberTest, OutOfRangeIsRefusedAndKeepsThePreviousNumber)
{
    // Zero means that no number has been set. It has empty texts and cannot be passed to the
    // setter.
    yq::CTestNumber fresh;
    EXPECT_EQ(fresh.GetTestNumber(), 0);
    EXPECT_EQ(fresh.GetTestNumberText(), "");
    EXPECT_EQ(fresh.GetTestNumberPadded(), "");

    const struct {
        int n;
        const char* message;
    } cases[] = {
        {0, "Test Number: 0 is out of range.  Range 1 to 99999"},
        {-1, "Test Number: -1 is out of range.  Range 1 to 99999"},
        {100000, "Test Number: 100000 is out of range.  Range 1 to 99999"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.n);
        yq::CTestNumber t;
        // The range is checked before anything changes: after the throw the number and its derived
        // texts still belong together, for example 4567 with 04567 and 04500.
        t.SetTestNumber(4567);
        EXPECT_THAT([&] { t.SetTestNumber(c.n); }, ThrowsMessage<std::out_of_range>(testing::StrEq(c.message)));
        EXPECT_EQ(t.GetTestNumber(), 4567);
        EXPECT_EQ(t.GetTestNumberText(), "4567");
        EXPECT_EQ(t.GetTestNumberPadded(), "04567");
        EXPECT_EQ(t.GetTestNumberHundreds(), "04500");
    }
}

TEST(CurveNumberTest, RangeAndTexts)
{
    // Unlike a new test number, an unset curve number has texts, "0" and "000".
    yq::CCurveNumber fresh;
    EXPECT_EQ(fresh.GetCurveNumber(), 0);
    EXPECT_EQ(fresh.GetCurveNumberText(), "0");
    EXPECT_EQ(fresh.GetCurveNumberPadded(), "000");

    const struct {
        int n;
        const char* text;
        const char* padded;
    } good[] = {{1, "1", "001"}, {5, "5", "005"}, {42, "42", "042"}, {123, "123", "123"}, {999, "999", "999"}};
    for (const auto& c : good) {
        SCOPED_TRACE(c.n);
        yq::CCurveNumber curve;
        curve.SetCurveNumber(c.n);
        EXPECT_EQ(curve.GetCurveNumber(), c.n);
        EXPECT_EQ(curve.GetCurveNumberText(), c.text);
        EXPECT_EQ(curve.GetCurveNumberPadded(), c.padded);
    }
    // Zero is refused although a new object holds it, and 1000 is the first value too wide for
    // three digits. The earlier 12 survives with its padded text.
    for (int n : {0, 1000, -5}) {
        SCOPED_TRACE(n);
        yq::CCurveNumber curve;
        curve.SetCurveNumber(12);
        EXPECT_THAT([&] { curve.SetCurveNumber(n); },
                    ThrowsMessage<std::out_of_range>(
                        testing::StrEq("Curve Number: " + std::to_string(n) + " is out of range.")));
        EXPECT_EQ(curve.GetCurveNumber(), 12);
        EXPECT_EQ(curve.GetCurveNumberPadded(), "012");
    }
}

// Set does not throw here: whatever is not exactly PUBLIC, including other letter case or a
// trailing blank, gives level 2.
TEST(SecurityTest, OnlyTheExactTextPublicIsPublic)
{
    const yq::CSecurity fresh;
    EXPECT_EQ(fresh.GetLevel(), 2);
    EXPECT_EQ(fresh.GetText(), "PRIVATE");

    const struct {
        const char* value;
        int level;
        const char* text;
    } cases[] = {{"PUBLIC", 1, "PUBLIC"},   {"PUBLIC ", 2, "PRIVATE"}, {"Public", 2, "PRIVATE"},
                 {"public", 2, "PRIVATE"}, {"", 2, "PRIVATE"},         {"PRIVATE", 2, "PRIVATE"},
                 {"secret", 2, "PRIVATE"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        yq::CSecurity security;
        // A new object is private already, so each value is applied to a public one to show that
        // it lowers the level.
        security.Set("PUBLIC");
        security.Set(c.value);
        EXPECT_EQ(security.GetLevel(), c.level);
        EXPECT_EQ(security.GetText(), c.text);
    }
}

} // namespace
