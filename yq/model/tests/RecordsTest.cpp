// The record classes: defaults, column lists, accessors, owned parts and copies.
#include "yq/model/Instrumentation.h"
#include "yq/model/Track.h"
#include "yq/model/veh/Barrier.h"
#include "yq/model/veh/Instrumentation.h"
#include "yq/model/bio/Instrumentation.h"
#include "yq/model/com/Instrumentation.h"
#include "yq/model/veh/Intrusion.h"
#include "yq/model/veh/Occupant.h"
#include "yq/model/veh/Restraint.h"
#include "yq/model/veh/Test.h"
#include "yq/model/veh/Vehicle.h"

#include "yq/model/tests/ColumnChecks.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace {

using yq::ColumnValue;
using yq::test::ExpectDefaults;
using yq::test::ExpectRoundTrip;
using testing::StrEq;
using testing::ThrowsMessage;

// Checks the record classes through their column lists and their named accessors, which must reach
// the same stored values. The early tests fix defaults, column order and round trips; the later
// ones cover type checks, range checks, the database a record belongs to, and what a copy or an
// assignment carries over. Test number, curve number, security and database are objects inside a
// record, so a column such as CURNO or SECURITY passes through their rules instead of setting a
// plain field.
const ColumnValue kPrivate = std::string("PRIVATE");

// Each block names its class in the trace, because the same helper runs for all of them and a
// failure would not tell which record it came from.
TEST(RecordsTest, NewRecordsHoldTheirDefaults)
{
    using S = std::string;
    {
        SCOPED_TRACE("veh::CTest");
        ExpectDefaults<yq::veh::CTest>({{"VERNO", S("V5")},
                                        {"TSTPRF", S("OTH")},
                                        {"TSTTYP", S("DEV")},
                                        {"TSTCFN", S("VTB")},
                                        {"TKSURF", S("UNK")},
                                        {"TKCOND", S("UNK")},
                                        {"RECTYP", S("DDA")},
                                        {"LINK", S("UMB")},
                                        {"MEASUR", S("MET")},
                                        {"SECURITY", kPrivate}});
        // The vehicle and occupant counts are not columns, so they are checked apart from the
        // list: a new test has none of either.
        const yq::veh::CTest test;
        EXPECT_EQ(test.GetVehicleCount(), 0);
        EXPECT_EQ(test.GetOccupantCount(), 0);
    }
    {
        SCOPED_TRACE("veh::CVehicle");
        ExpectDefaults<yq::veh::CVehicle>({{"VEHNO", 1},
                                           {"MAKE", S("32")},
                                           {"MODEL", S("99")},
                                           {"BODY", S("UN")},
                                           {"MODIND", S("P")},
                                           {"BMPENG", S("UN")},
                                           {"SILENG", S("UN")},
                                           {"APLENG", S("UN")},
                                           {"SECURITY", kPrivate}});
    }
    {
        SCOPED_TRACE("veh::COccupant");
        ExpectDefaults<yq::veh::COccupant>({{"VEHNO", 1},
                                            {"OCCLOC", S("01")},
                                            {"OCCTYP", S("H3")},
                                            {"OCCSEX", S("M")},
                                            {"MTHCAL", S("H3")},
                                            {"DUMSIZ", S("50")},
                                            {"SEPOSN", S("CN")},
                                            {"SECURITY", kPrivate}});
    }
    {
        SCOPED_TRACE("veh::CRestraint");
        ExpectDefaults<yq::veh::CRestraint>({{"VEHNO", 1},
                                             {"OCCLOC", S("01")},
                                             {"RSTNO", 1},
                                             {"RSTTYP", S("3PT")},
                                             {"RSTMNT", S("BP")},
                                             {"DEPLOY", S("NA")},
                                             {"SECURITY", kPrivate}});
    }
    {
        SCOPED_TRACE("veh::CBarrier");
        ExpectDefaults<yq::veh::CBarrier>({{"BARRIG", S("R")}, {"BARSHP", S("FLB")}, {"SECURITY", kPrivate}});
    }
    {
        SCOPED_TRACE("veh::CInstrumentation");
        ExpectDefaults<yq::veh::CInstrumentation>({{"SENLOC", S("01")},
                                                   {"SENTYP", S("AC")},
                                                   {"SENATT", S("HDCG")},
                                                   {"AXIS", S("XL")},
                                                   {"XUNITS", S("SEC")},
                                                   {"YUNITS", S("G'S")},
                                                   {"DELT", 0.0001},
                                                   {"DASTAT", S("AM")},
                                                   {"CHSTAT", S("P")},
                                                   {"SECURITY", kPrivate}});
        // The curve number starts unset, which shows as "000"; the setter itself would refuse 0.
        EXPECT_EQ(yq::veh::CInstrumentation().GetCurveNumberPadded(), "000");
    }
    {
        SCOPED_TRACE("veh::CIntrusion");
        ExpectDefaults<yq::veh::CIntrusion>({{"SECURITY", kPrivate}});
    }
    {
        // The base class is expected to start with just the security text. The sensor, axis and
        // unit defaults listed above belong to the vehicle channel.
        SCOPED_TRACE("CInstrumentation");
        ExpectDefaults<yq::CInstrumentation>({{"SECURITY", kPrivate}});
    }
    {
        SCOPED_TRACE("CTrack");
        ExpectDefaults<yq::CTrack>({});
    }
}

// A column wired to its neighbour's getter or setter would pass the default checks when both start
// empty, so values are also written and read back through the lists.
TEST(RecordsTest, EveryColumnKeepsItsOwnValue)
{
    ExpectRoundTrip<yq::veh::CTest, yq::veh::CVehicle, yq::veh::COccupant, yq::veh::CRestraint, yq::veh::CBarrier,
                    yq::veh::CInstrumentation, yq::veh::CIntrusion, yq::CInstrumentation, yq::CTrack>();
}

// Order is part of the contract, since lists are also read by position. Adding, removing or moving
// a column means changing these sizes, strings and indexes together with the record.
TEST(RecordsTest, ColumnListsFollowTheTableRows)
{
    EXPECT_EQ(yq::veh::CTest::Columns().size(), 31u);
    EXPECT_EQ(yq::veh::CVehicle::Columns().size(), 94u);
    EXPECT_EQ(yq::veh::COccupant::Columns().size(), 58u);
    EXPECT_EQ(yq::veh::CRestraint::Columns().size(), 13u);
    EXPECT_EQ(yq::veh::CBarrier::Columns().size(), 9u);
    EXPECT_EQ(yq::veh::CInstrumentation::Columns().size(), 41u);
    EXPECT_EQ(yq::veh::CIntrusion::Columns().size(), 15u);
    EXPECT_EQ(yq::CTrack::Columns().size(), 21u);
    EXPECT_EQ(yq::test::Codes<yq::veh::CInstrumentation>(),
              "TSTNO VEHNO CURNO SENTYP SENTYPD SENLOC SENLOCD SENATT SENATTD AXIS AXISD XUNITS XUNITSD "
              "YUNITS YUNITSD PREFIL PREMAX PREMIN INSMAN CALDAT INSRAT CHLMAX INIVEL NFP NLP DELT DASTAT "
              "DASTATD SCFCTR CHSTAT CHSTATD INSCOM XTYPE YTYPE SIGNALNAME SIGCREDATE SIGREVDATE "
              "SCALEHISTORY BIAS BIASHISTORY SECURITY");
    EXPECT_EQ(yq::test::Codes<yq::veh::CTest>(),
              "TSTNO VERNO TITLE TSTOBJ TSTDAT TSTPRF TSTPRFD CONNO TSTREF TSTTYP TSTTYPD TSTCFN TSTCFND "
              "TKSURF TKSURFD TKCOND TKCONDD TEMP RECTYP RECTYPD LINK LINKD CLSSPD IMPANG OFFSET IMPPNT "
              "MEASUR MEASURD TOTCRV TSTCOM SECURITY");
    // Positions count from 0, so OCCSEX is the eighth column. The picks further down lie deep in
    // the 94 vehicle columns, where one missing or swapped entry before them would shift the
    // result.
    EXPECT_EQ(yq::veh::COccupant::Columns()[7].GetCode(), "OCCSEX");
    EXPECT_EQ(yq::veh::CVehicle::Columns()[29].GetCode(), "BX1");
    EXPECT_EQ(yq::veh::CVehicle::Columns()[64].GetCode(), "DPD6");
    EXPECT_EQ(yq::veh::CVehicle::Columns()[89].GetCode(), "AX21");
    EXPECT_EQ(yq::veh::CVehicle::Columns()[0].GetDescription(), "Test Number");
    // The description contains the single byte 0x92. Saving that text as UTF-8 would change it and
    // break this comparison.
    EXPECT_EQ(yq::GetColumn<yq::veh::COccupant>("PELVG").GetDescription(), "Pelvic G\x92s");
}

TEST(RecordsTest, ColumnsReachTheNamedAccessors)
{
    yq::veh::COccupant occupant;
    // Written through the column, the value must be visible through both the descriptive and the
    // column-named getter. SetSex below tests the opposite direction.
    yq::GetColumn<yq::veh::COccupant>("OCCLOC").SetText(occupant, "02");
    yq::GetColumn<yq::veh::COccupant>("OCCCOM").SetText(occupant, "belted");
    EXPECT_EQ(occupant.GetLocation(), "02");
    EXPECT_EQ(occupant.GetOCCLOC(), "02");
    EXPECT_EQ(occupant.GetComment(), "belted");
    occupant.SetSex("F");
    EXPECT_EQ(yq::GetColumn<yq::veh::COccupant>("OCCSEX").GetText(occupant), "F");

    yq::veh::CInstrumentation channel;
    // The column feeds the curve number object, so its padded text follows at once: 12 reads as
    // "012".
    yq::GetColumn<yq::veh::CInstrumentation>("CURNO").SetInt(channel, 12);
    // The text goes through the security rules and changes the level to 1, not just a stored
    // string.
    yq::GetColumn<yq::veh::CInstrumentation>("SECURITY").SetText(channel, "PUBLIC");
    EXPECT_EQ(channel.GetCURNO(), 12);
    EXPECT_EQ(channel.GetCurveNumber(), 12);
    EXPECT_EQ(channel.GetCurveNumberPadded(), "012");
    EXPECT_EQ(channel.GetSecurity().GetLevel(), 1);
    // Negative values must survive, and GetNumber delivers them as a real number.
    channel.SetPREFIL(-1);
    EXPECT_EQ(yq::GetColumn<yq::veh::CInstrumentation>("PREFIL").GetNumber(channel), -1.0);

    yq::veh::CTest test;
    // The padded text shows that the column calls the test number's setter and does not merely
    // store 42.
    yq::GetColumn<yq::veh::CTest>("TSTNO").SetInt(test, 42);
    EXPECT_EQ(test.GetTestNumberPadded(), "00042");
}

// Conversion is allowed in one direction: an int may fill a real column, but neither a text nor a
// real number may fill an int column, even when the text reads "3".
TEST(RecordsTest, TypedColumnAccessRefusesOtherTypes)
{
    const auto& vehno = yq::GetColumn<yq::veh::CVehicle>("VEHNO");
    const auto& vehspd = yq::GetColumn<yq::veh::CVehicle>("VEHSPD");
    yq::veh::CVehicle vehicle;
    EXPECT_EQ(vehno.GetType(), yq::EColumnType::Int);
    EXPECT_THAT([&] { vehno.GetText(vehicle); },
                ThrowsMessage<std::invalid_argument>(StrEq("Column VEHNO holds int values, not text values.")));
    // Set checks the type held by the value, so nothing is parsed or rounded on the way in.
    EXPECT_THROW(vehno.Set(vehicle, ColumnValue(std::string("3"))), std::invalid_argument);
    EXPECT_THROW(vehno.Set(vehicle, ColumnValue(3.5)), std::invalid_argument);
    vehspd.Set(vehicle, ColumnValue(48));  // readers that deliver an int for a real column
    EXPECT_EQ(vehicle.GetVEHSPD(), 48.0);
    // Codes are matched with their letter case. FindColumn reports a miss with a null pointer,
    // GetColumn with an exception, so use the former where a column may be absent.
    EXPECT_EQ(yq::FindColumn<yq::veh::CVehicle>("vehno"), nullptr);
    EXPECT_THAT([] { yq::GetColumn<yq::veh::CVehicle>("XYZ"); },
                ThrowsMessage<std::invalid_argument>(StrEq("No column XYZ in this record.")));
}

TEST(RecordsTest, OnlyTestAndCurveNumbersAreValidated)
{
    yq::veh::CInstrumentation channel;
    // A valid number is set first so that the refused 0 can be seen to leave 7 in place.
    channel.SetCURNO(7);
    EXPECT_THAT([&] { channel.SetCURNO(0); },
                ThrowsMessage<std::out_of_range>(StrEq("Curve Number: 0 is out of range.")));
    EXPECT_EQ(channel.GetCURNO(), 7);
    // The range rule also holds for writes through a column, so a reader that loads a row with
    // test number 0 gets an exception.
    EXPECT_THROW(yq::GetColumn<yq::veh::CInstrumentation>("TSTNO").SetInt(channel, 0), std::out_of_range);

    // Other fields take what they are given: an empty text replaces the default "AC".
    channel.SetSENTYP("");
    EXPECT_EQ(channel.GetSENTYP(), "");
    // This is 31 December 1999: months count from 0, years from 1900, and the day of the year from
    // 0, hence 364.
    std::tm date{};
    date.tm_mday = 31;
    date.tm_mon = 11;
    date.tm_year = 99;
    date.tm_hour = 5;
    date.tm_yday = 364;
    channel.SetCALDAT(date);
    EXPECT_TRUE(yq::test::SameDate(channel.GetCALDAT(), date));
    // An all-zero date has day 0 and is no calendar date, yet it is stored as it is and replaces
    // the earlier one.
    channel.SetCALDAT(std::tm{});
    EXPECT_TRUE(yq::test::SameDate(channel.GetCALDAT(), std::tm{}));
}

TEST(RecordsTest, DatabasesOfTheRecords)
{
    EXPECT_EQ(yq::veh::CVehicle().GetDatabase().GetDatabase(), 256);
    EXPECT_EQ(yq::veh::CInstrumentation().GetDatabase().GetDatabase(), 256);
    // The occupant base class is checked too, since its database and vehicle number 1 do not
    // depend on the derived vehicle record.
    EXPECT_EQ(yq::COccupant().GetDatabase().GetDatabase(), 256);
    EXPECT_EQ(yq::COccupant().GetVEHNO(), 1);
    yq::CTrack track;
    EXPECT_EQ(track.GetDatabase().GetDatabase(), 256);
    // Code 16 comes first so that the ignored 12 leaves something other than the default. A media
    // record's SetDatabase would fall back to 256 here.
    track.SetDatabaseCode(16);
    track.SetDatabaseCode(12);
    EXPECT_EQ(track.GetDatabase().GetDatabase(), 16);
}

// A copied record owns its own security, database and curve number: making the
// copy public or renumbering its channel leaves the source as it was.
TEST(RecordsTest, CopiesDoNotShareTheirParts)
{
    yq::veh::CVehicle vehicle;
    vehicle.SetMAKE("12");
    yq::veh::CVehicle assigned;
    // Assignment to an existing object and copy construction are separate paths, so the vehicle
    // takes the first and the test below the second.
    assigned = vehicle;
    assigned.SetSECURITY("PUBLIC");
    EXPECT_EQ(assigned.GetMAKE(), "12");
    EXPECT_EQ(assigned.GetSECURITY(), "PUBLIC");
    EXPECT_EQ(vehicle.GetSECURITY(), "PRIVATE");

    yq::veh::CTest test;
    test.SetSECURITY("PUBLIC");
    yq::veh::CTest copied(test);
    copied.SetSECURITY("PRIVATE");
    // Both levels are read after the copy has changed. With a shared security object the source
    // would have dropped to 2 as well.
    EXPECT_EQ(test.GetSecurity().GetLevel(), 1);
    EXPECT_EQ(copied.GetSecurity().GetLevel(), 2);

    yq::veh::CInstrumentation channel;
    channel.SetCURNO(3);
    yq::veh::CInstrumentation working = channel;
    working.SetCURNO(4);
    working.SetAXIS("ZL");
    // The number lives in an object of its own and the axis is a plain text; changing either in
    // the copy must leave 3 and XL in the source.
    EXPECT_EQ(channel.GetCURNO(), 3);
    EXPECT_EQ(channel.GetAXIS(), "XL");

    yq::CTrack track;
    yq::CTrack trackCopy = track;
    // The copy moves to code 4 while the source has to stay at 256.
    trackCopy.SetDatabaseCode(4);
    EXPECT_EQ(track.GetDatabase().GetDatabase(), 256);
}

// A channel record assigned from a shared one takes every column of it but the
// two signal dates, which stay its own; the base assigns the base's columns.
template <class R>
void ExpectSharedAssignment()
{
    // The trace carries the implementation's type name, which tells the four instantiations apart.
    SCOPED_TRACE(typeid(R).name());
    const auto columns = R::Columns();
    auto source = std::make_shared<R>();
    R target;
    // Source and target get different samples for each column, i and i + 40, so a column that was
    // not assigned can be recognised afterwards.
    for (int i = 0; i < static_cast<int>(columns.size()); ++i) {
        const std::string code(columns[i].GetCode());
        columns[i].Set(*source, yq::test::SampleOf(columns[i].GetType(), code, i));
        columns[i].Set(target, yq::test::SampleOf(columns[i].GetType(), code, i + 40));
    }
    // The assignment takes the shared pointer itself and must return the target, not a temporary.
    R& result = (target = source);
    EXPECT_EQ(&result, &target);
    for (int i = 0; i < static_cast<int>(columns.size()); ++i) {
        const std::string code(columns[i].GetCode());
        // In the vehicle channel YTYPE is column 33 and must now hold sample 33, while SIGCREDATE
        // at 35 keeps the target's sample 75. A new column is expected to be copied unless its
        // code is added here.
        const bool kept = code == "SIGCREDATE" || code == "SIGREVDATE";
        EXPECT_TRUE(yq::test::SameValue(columns[i].Get(target),
                                        yq::test::SampleOf(columns[i].GetType(), code, kept ? i + 40 : i)))
            << code;
    }
    // The state is saved before the empty pointer is assigned, because the target itself could no
    // longer show a change.
    const R before = target;
    target = std::shared_ptr<R>();
    EXPECT_EQ(target.GetSENATT(), before.GetSENATT()) << "an empty pointer changes nothing";
}

// The base and the three database-specific channels are run separately, since each must accept a
// shared record of its own type and follow the same date rule.
TEST(RecordsTest, ChannelRecordsAssignedFromASharedRecordKeepTheirSignalDates)
{
    ExpectSharedAssignment<yq::CInstrumentation>();
    ExpectSharedAssignment<yq::veh::CInstrumentation>();
    ExpectSharedAssignment<yq::bio::CInstrumentation>();
    ExpectSharedAssignment<yq::com::CInstrumentation>();
}

} // namespace
