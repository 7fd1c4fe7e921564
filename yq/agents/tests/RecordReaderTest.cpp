// The record readers and one-row loaders on both back ends: nulls, dates, security by table mode, database codes.
#include "yq/agents/RecordLoaders.h"
#include "yq/agents/RecordReader.h"
#include "yq/agents/SqlBiodb.h"
#include "yq/agents/SqlVehdb.h"
#include "yq/agents/SqlZorvadb.h"
#include "yq/agents/TestDatabaseSchema.h"
#include "yq/model/BioTest.h"
#include "yq/model/ComTest.h"
#include "yq/model/VehicleTest.h"
#include "yq/model/bio/Selection.h"
#include "yq/model/com/Selection.h"
#include "yq/model/veh/Selection.h"
#include "yq/model/zorvadb/Codes.h"

#include "platform/base/tests/Environment.h"
#include "platform/db/tests/TestDatabase.h"
#include "yq/model/tests/ColumnChecks.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace platform::db;
using platform::db::test::CTestDatabase;
using platform::db::test::Date;
using testing::HasSubstr;
using testing::ThrowsMessage;
using yq::ETableMode;
using yq::test::ExpectColumns;

// The table a load error names: the word after the first FROM, not a column that holds the word.
TEST(TableOfStatement, IsTheNameAfterTheFirstFrom)
{
    // The cases fix the rules of the search: FROM counts in either case but only as a whole word,
    // so neither FROMX nor v.fromdate ends it. Blanks and line breaks before the name are skipped,
    // a comma ends the name, and its own case is kept. Without a FROM, or with nothing after it,
    // the result is empty.
    const struct {
        const char* statement;
        const char* table;
    } cases[] = {
        {"SELECT TSTNO, VEHNO FROM VEHDB.VEH WHERE TSTNO = :TSTNO<int>", "VEHDB.VEH"},
        {"SELECT t.tstno, v.fromdate from vehdb.h_test t, vehdb.h_veh v ", "vehdb.h_test"},
        {"SELECT FROMX FROM\n  BIODB.GAGE", "BIODB.GAGE"},
        {"SELECT 1", ""},
        {"SELECT 1 FROM ", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.statement);
        EXPECT_EQ(yq::TableOfStatement(c.statement), c.table);
    }
}

TEST(ConvertDateTime, ChecksTheRealCalendar)
{
    // Years run from 1900 to 9999, with both ends tested from each side. The leap days follow the
    // Gregorian rule: 2000 divides by 400 and has a 29 February, while 1900 and 2100 divide only
    // by 100 and have none. Month 0, month 13 and day 0 are refused rather than carried over into
    // a neighbouring month or year.
    const struct {
        std::tm in;
        bool valid;
    } cases[] = {
        {Date(2004, 2, 29, 13, 45, 7), true}, {Date(2000, 2, 29), true},   {Date(1900, 2, 29), false},
        {Date(2003, 2, 29), false},           {Date(2100, 2, 29), false},  {Date(1998, 4, 31), false},
        {Date(1998, 4, 30), true},            {Date(1998, 12, 31), true},  {Date(1900, 1, 1), true},
        {Date(1899, 12, 31), false},          {Date(1998, 13, 1), false},  {Date(1998, 1, 0), false},
        {Date(9999, 12, 31), true},           {Date(10000, 1, 1), false},  {Date(1998, 0, 10), false},
    };
    for (const auto& c : cases) {
        // A std::tm counts years from 1900 and months from 0, so both are shifted back to make the
        // trace readable.
        SCOPED_TRACE(std::to_string(c.in.tm_year + 1900) + "-" + std::to_string(c.in.tm_mon + 1) + "-" +
                     std::to_string(c.in.tm_mday));
        std::tm in = c.in;
        // The weekday, day of the year and summer-time flag are filled with values that need not
        // agree with the date; the verdict must rest on the calendar fields alone.
        in.tm_wday = 3;
        in.tm_yday = 77;
        in.tm_isdst = 1;
        std::tm out;
        // The output starts with a year of its own, so a refused date passes only if the function
        // resets it: an untouched 55 would differ from the zeroed std::tm expected below.
        out.tm_year = 55;
        EXPECT_EQ(yq::ConvertDateTime(in, out), c.valid);
        EXPECT_TRUE(yq::test::SameDate(out, c.valid ? c.in : std::tm{}));
    }
}

// Each test of this fixture runs once for each back end, on a database made for that one test, so
// rows with the same test number in different tests do not meet.
class RecordReaderTest : public testing::TestWithParam<Backend> {
protected:
    void SetUp() override
    {
        // A skip in SetUp returns at once and keeps the test body from running, so m_db stays null
        // only where nothing uses it.
        if (const std::string why = CTestDatabase::Unavailable(GetParam()); !why.empty())
            GTEST_SKIP() << why;
        m_db = std::make_unique<CTestDatabase>(GetParam());
        // The tables are created through the administrator's connection, which exists only once
        // m_db has been made.
        for (const CSchemaDef& schema : yq::TestDatabaseSchemas())
            CreateSchema(Admin(), schema);
    }

    CConnection& Admin() { return m_db->Admin(); }
    bool IsSqlite() const { return GetParam() == Backend::Sqlite; }

    // Values are bound between preparing and executing, which is why the caller passes a function
    // and not the values. Statements with literal values leave it out.
    void Run(const std::string& sql, const std::function<void(CStatement&)>& bind = nullptr)
    {
        CStatement st(Admin(), sql);
        if (bind)
            bind(st);
        st.Execute();
    }

    // This fits statements whose one parameter is the test number. The rows are turned into
    // records before the statement goes out of scope.
    template <class R>
    std::vector<std::shared_ptr<R>> Read(const std::string& sql, int testNumber)
    {
        CStatement st(Admin(), sql);
        st.Bind(testNumber);
        return yq::ReadAll<R>(st);
    }

    std::unique_ptr<CTestDatabase> m_db;
};

TEST_P(RecordReaderTest, NullsAreTheRecordsEmptyValues)
{
    // Only key columns are given, so the other columns of these rows are null unless the schema
    // has a default for them.
    Run("INSERT INTO VEHDB.TEST (TSTNO) VALUES (4711)");
    Run("INSERT INTO VEHDB.INST (TSTNO, CURNO) VALUES (4711, 5)");
    Run("INSERT INTO BIODB.GAGE (TSTNO, BANDNO, GAGENO) VALUES (4711, 1, 2)");

    // No coded default of a new record ("V5", "OTH") stands in for a missing value.
    const auto tests = Read<yq::veh::CTest>(yq::SQL_VEHDB_TEST, 4711);
    // ASSERT stops the test here, because the next lines index the first row.
    ASSERT_EQ(tests.size(), 1u);
    ExpectColumns(*tests[0], {{"TSTNO", 4711}, {"SECURITY", std::string("PRIVATE")}});
    // The row was stored without a SECURITY, and the record answers with the restrictive side,
    // both as text and as level.
    EXPECT_EQ(tests[0]->GetSecurity().GetLevel(), yq::CSecurity::kPrivate);

    const auto channels = Read<yq::veh::CInstrumentation>(yq::SQL_VEHDB_INST, 4711);
    ASSERT_EQ(channels.size(), 1u);
    ExpectColumns(*channels[0], {{"TSTNO", 4711}, {"CURNO", 5}, {"SECURITY", std::string("PRIVATE")}});

    // A gauge without a curve keeps the unset curve number.
    const auto gauges = Read<yq::bio::CChestBandGauge>(yq::SQL_BIODB_GAGE, 4711);
    ASSERT_EQ(gauges.size(), 1u);
    ExpectColumns(*gauges[0], {{"TSTNO", 4711}, {"BANDNO", 1}, {"GAGENO", 2}, {"SECURITY", std::string("PRIVATE")}});
}

TEST_P(RecordReaderTest, DatesOutsideTheCalendarAreUnset)
{
    // The three date columns take one case each: a real leap day with a time, the last day before
    // the calendar's lower bound of 1900, and a null.
    const std::string insert = "INSERT INTO VEHDB.INST (TSTNO, CURNO, CALDAT, SIGCREDATE, SIGREVDATE) "
                               "VALUES (:TSTNO<int>, :CURNO<int>, :A<timestamp>, :B<timestamp>, :C<timestamp>)";
    // Values are bound in the order of the placeholders: test number, curve number, then the three
    // dates.
    Run(insert, [](CStatement& s) { s.Bind(1).Bind(1).Bind(Date(2004, 2, 29, 13, 45, 7)).Bind(Date(1899, 12, 31)).BindNull(); });
    if (IsSqlite()) {
        // The embedded database keeps dates as texts, which may name days that do not exist.
        Run("INSERT INTO VEHDB.INST (TSTNO, CURNO, CALDAT, SIGCREDATE, SIGREVDATE) "
            "VALUES (1, 2, '2004-02-30', '1900-02-29 10:00:00', '1998-04-31')");
    }
    const auto channels = Read<yq::veh::CInstrumentation>(yq::SQL_VEHDB_INST, 1);
    // The second row was inserted for the embedded database only, so the expected count depends on
    // the back end.
    ASSERT_EQ(channels.size(), IsSqlite() ? 2u : 1u);
    EXPECT_TRUE(yq::test::SameDate(channels[0]->GetCALDAT(), Date(2004, 2, 29, 13, 45, 7)));
    // A date out of range and a null end up alike, as a zeroed std::tm; the record does not tell
    // them apart.
    EXPECT_TRUE(yq::test::SameDate(channels[0]->GetSIGCREDATE(), std::tm{}));
    EXPECT_TRUE(yq::test::SameDate(channels[0]->GetSIGREVDATE(), std::tm{}));
    if (IsSqlite()) {
        // Row 2 holds 30 February, 29 February 1900 and 31 April: well-formed texts that name no
        // real day. They give the unset date, whereas a text that is not in date form raises an
        // error, as the next test shows.
        for (const std::tm& date : {channels[1]->GetCALDAT(), channels[1]->GetSIGCREDATE(), channels[1]->GetSIGREVDATE()})
            EXPECT_TRUE(yq::test::SameDate(date, std::tm{}));
    }
}

// A value that is no date at all (a text the embedded database keeps, or a server's date in another
// style) is an error that names its column, never the unset date.
TEST_P(RecordReaderTest, AValueThatIsNoDateIsAnErrorNamingItsColumn)
{
    Run("INSERT INTO VEHDB.INST (TSTNO, CURNO) VALUES (1, 1)");
    // The text is a literal given the column name CALDAT, so both back ends deliver it, even one
    // whose date columns would refuse to store it. The message counts columns from 1, which makes
    // CALDAT column 3.
    CStatement st(Admin(), "SELECT TSTNO, CURNO, '17/05/2022 00:00:00' AS CALDAT FROM VEHDB.INST WHERE TSTNO=:TSTNO<int>");
    st.Bind(1);
    EXPECT_THAT([&] { yq::ReadAll<yq::veh::CInstrumentation>(st); },
                ThrowsMessage<CDbError>(HasSubstr("Value \"17/05/2022 00:00:00\" of CALDAT (column 3) is not a date")));
}

// libpq sends PGDATESTYLE, PGTZ and PGGEQO to the server: a session logged on under them reads the dates
// that the others read.
TEST_P(RecordReaderTest, DatesReadTheSameWhateverTheEnvironmentHolds)
{
    Run("INSERT INTO VEHDB.TRACK (TSTNO, STATUS, QCDATE, DATALOADDATE) "
        "VALUES (12, 'PRODUCTION', '2022-05-17 00:00:00', '2011-06-30 13:45:07')");
    const std::string user = m_db->AddAccount("dates", "Dates-pw1", std::nullopt, {"VEHDB"});
    // The variables must be in place before the logon, as libpq reads them when it connects. The
    // administrator's connection is already open and would not show their effect, hence the second
    // account and connection. Under "SQL, DMY" a server would write 17 May 2022 as 17/05/2022, the
    // form that the reader refuses in the test above.
    const platform::test::CEnvironment environment(
        {{"PGDATESTYLE", "SQL, DMY"}, {"PGTZ", "Pacific/Chatham"}, {"PGGEQO", "off"}});
    CConnection connection;
    m_db->Logon(connection, user, "Dates-pw1");
    yq::CVehicleTest vehicle;
    yq::LoadVehTrack(connection, 12, vehicle);
    ASSERT_TRUE(vehicle.GetTrack());
    EXPECT_TRUE(yq::test::SameDate(vehicle.GetTrack()->GetQCDATE(), Date(2022, 5, 17)));
    EXPECT_TRUE(yq::test::SameDate(vehicle.GetTrack()->GetDATALOADDATE(), Date(2011, 6, 30, 13, 45, 7)));
}

TEST_P(RecordReaderTest, SecurityIsReadWhereTheStatementSelectsIt)
{
    // Both twins hold the same row marked PUBLIC, so a difference in the level read can come only
    // from the statements.
    for (const char* table : {"VEHDB.TEST", "VEHDB.H_TEST"})
        Run(std::string("INSERT INTO ") + table + " (TSTNO, TITLE, SECURITY) VALUES (7, 'x', 'PUBLIC')");
    Run("INSERT INTO VEHDB.INTRUSION (TSTNO, VEHNO, IPNO, SECURITY) VALUES (7, 1, 3, 'PUBLIC')");
    // The lower case is deliberate: only the level shows whether the text was recognised, and
    // "public" is expected to leave the barrier private.
    Run("INSERT INTO VEHDB.BAR (TSTNO, SECURITY) VALUES (7, 'public')");

    // at(0) throws when no row was read, so a missing row fails the test instead of reading past
    // the end.
    EXPECT_EQ(Read<yq::veh::CTest>(yq::SQL_VEHDB_TEST, 7).at(0)->GetSecurity().GetLevel(), yq::CSecurity::kPublic);
    // The holding twin's statement has no SECURITY: the record keeps level 2.
    const auto held = Read<yq::veh::CTest>(yq::SQL_VEHDB_H_TEST, 7);
    EXPECT_EQ(held.at(0)->GetTITLE(), "x");
    EXPECT_EQ(held.at(0)->GetSecurity().GetLevel(), yq::CSecurity::kPrivate);
    EXPECT_EQ(Read<yq::veh::CIntrusion>(yq::SQL_VEHDB_INTRUSION, 7).at(0)->GetSECURITY(), "PUBLIC");
    EXPECT_EQ(Read<yq::veh::CBarrier>(yq::SQL_VEHDB_BAR, 7).at(0)->GetSecurity().GetLevel(), yq::CSecurity::kPrivate);
}

TEST_P(RecordReaderTest, OneRowLoadersHandOverWhatTheyFind)
{
    // The status is in lower case, so the mode worked out from it further down also shows that
    // case does not matter.
    for (const char* schema : {"VEHDB", "BIODB", "COMDB"})
        Run(std::string("INSERT INTO ") + schema + ".TRACK (TSTNO, STATUS, QCDATE) VALUES (12, 'holding', '2011-06-30 00:00:00')");
    // The two twins carry different titles, so the title alone tells which table a loader read.
    Run("INSERT INTO VEHDB.H_TEST (TSTNO, TITLE) VALUES (12, 'held')");
    Run("INSERT INTO VEHDB.TEST (TSTNO, TITLE) VALUES (12, 'released')");
    Run("INSERT INTO BIODB.H_TEST (TSTNO, TITLE) VALUES (12, 'held')");
    Run("INSERT INTO BIODB.H_DOCC (TSTNO, HIC, T1) VALUES (12, 745, 0.0215)");
    Run("INSERT INTO COMDB.H_TEST (TSTNO, TITLE) VALUES (12, 'held')");

    yq::CVehicleTest vehicle;
    yq::LoadVehTrack(Admin(), 12, vehicle);
    ASSERT_TRUE(vehicle.GetTrack());
    EXPECT_EQ(vehicle.GetTrack()->GetDatabase().GetDatabase(), yq::CDatabase::kVehicle);
    EXPECT_TRUE(yq::test::SameDate(vehicle.GetTrack()->GetQCDATE(), Date(2011, 6, 30)));
    // The track comes first because its status decides the mode, and the mode decides which twin
    // the other loaders read.
    const ETableMode mode = yq::TableModeOfStatus(vehicle.GetTrack()->GetSTATUS());
    EXPECT_EQ(mode, ETableMode::Holding);
    yq::LoadVehTestRecord(Admin(), 12, mode, vehicle);
    EXPECT_EQ(vehicle.GetTITLE(), "held");
    // Loading again into the same object replaces the record: "held" gives way to "released".
    yq::LoadVehTestRecord(Admin(), 12, ETableMode::Production, vehicle);
    EXPECT_EQ(vehicle.GetTITLE(), "released");
    // No barrier row was inserted. The loader then leaves the pointer null and does not throw, so
    // callers must test it before use.
    yq::LoadVehBarrier(Admin(), 12, mode, vehicle);
    EXPECT_FALSE(vehicle.GetBarrier());

    yq::CBioTest bio;
    yq::LoadBioTrack(Admin(), 12, bio);
    EXPECT_EQ(bio.GetTrack()->GetDatabase().GetDatabase(), yq::CDatabase::kBiomechanics);
    // Of the three occupant tables only H_DOCC has a row, so the other two records must stay null
    // while the dummy's is set.
    yq::LoadBioTestRecord(Admin(), 12, ETableMode::Holding, bio);
    yq::LoadBioAnthropometric(Admin(), 12, ETableMode::Holding, bio);
    yq::LoadBioBiologicalOccupant(Admin(), 12, ETableMode::Holding, bio);
    yq::LoadBioDummyOccupant(Admin(), 12, ETableMode::Holding, bio);
    EXPECT_EQ(bio.GetTITLE(), "held");
    EXPECT_FALSE(bio.GetAnthropometric());
    EXPECT_FALSE(bio.GetBiologicalOccupant());
    ASSERT_TRUE(bio.GetDummyOccupant());
    EXPECT_EQ(bio.GetDummyOccupant()->GetHIC(), 745);
    // The value is compared exactly, so 0.0215 must come back as the same double after being
    // stored and read.
    EXPECT_EQ(bio.GetDummyOccupant()->GetT1(), 0.0215);

    yq::CComTest com;
    yq::LoadComTrack(Admin(), 12, com);
    EXPECT_EQ(com.GetTrack()->GetDatabase().GetDatabase(), yq::CDatabase::kComponent);
    yq::LoadComTestRecord(Admin(), 12, ETableMode::Holding, com);
    EXPECT_EQ(com.GetTITLE(), "held");
    yq::CComTest none;
    // Test 13 has no row, so even the main record stays null.
    yq::LoadComTestRecord(Admin(), 13, ETableMode::Holding, none);
    EXPECT_FALSE(none.GetTest());

    // Case is ignored but blanks are not: "HOLDING " with a blank at its end counts as production,
    // as does an empty status. Whatever is not exactly the word falls to the production tables.
    const struct {
        const char* status;
        ETableMode mode;
    } statuses[] = {{"HOLDING", ETableMode::Holding},     {"Holding", ETableMode::Holding},
                    {"HOLDING ", ETableMode::Production}, {"PRODUCTION", ETableMode::Production},
                    {"", ETableMode::Production}};
    for (const auto& s : statuses)
        EXPECT_EQ(yq::TableModeOfStatus(s.status), s.mode) << '"' << s.status << '"';
}

TEST_P(RecordReaderTest, RowsThatDoNotFitTheirRecordsFail)
{
    // The database accepts these numbers and the records refuse them, which is why
    // std::out_of_range is expected and not the database layer's CDbError.
    Run("INSERT INTO VEHDB.TEST (TSTNO) VALUES (100000)");
    Run("INSERT INTO VEHDB.INST (TSTNO, CURNO, NFP) VALUES (9, 1000, 0)");
    EXPECT_THROW(Read<yq::veh::CTest>(yq::SQL_VEHDB_TEST, 100000), std::out_of_range);
    EXPECT_THROW(Read<yq::veh::CInstrumentation>(yq::SQL_VEHDB_INST, 9), std::out_of_range);
    if (IsSqlite()) {
        // The embedded database's columns take values of any type. A real number in an
        // integer column reads as its integer part, as the database interface reads it;
        // a text that is no number fails, naming its column.
        Run("INSERT INTO VEHDB.INST (TSTNO, CURNO, NFP, NLP) VALUES (8, 1, 2.5, -3.9)");
        const auto odd = Read<yq::veh::CInstrumentation>(yq::SQL_VEHDB_INST, 8);
        ASSERT_EQ(odd.size(), 1u);
        // The fraction is cut off toward zero: 2.5 gives 2, and -3.9 gives -3, where rounding down
        // would give -4.
        EXPECT_EQ(odd[0]->GetNFP(), 2);
        EXPECT_EQ(odd[0]->GetNLP(), -3);
        Run("INSERT INTO VEHDB.INST (TSTNO, CURNO, NLP) VALUES (7, 1, 'many')");
        // 1e12 is a number, but far above the 2147483647 that a 32-bit integer holds, so it must
        // fail as an overflow and not as a wrong type.
        Run("INSERT INTO VEHDB.INST (TSTNO, CURNO, NLP) VALUES (6, 1, 1e12)");
        const struct {
            int tstno;
            int code;
        } refused[] = {{7, kInconsistentTypes}, {6, kIntegerOverflow}};
        for (const auto& r : refused) {
            SCOPED_TRACE(r.tstno);
            // The exception is caught by hand because its code and its text are both checked,
            // which EXPECT_THROW cannot do.
            try {
                Read<yq::veh::CInstrumentation>(yq::SQL_VEHDB_INST, r.tstno);
                ADD_FAILURE() << "NLP read as an integer";
            } catch (const CDbError& e) {
                EXPECT_EQ(e.GetCode(), r.code);
                // The column may be named in the variable or in the message, so the two are joined
                // before the search.
                EXPECT_THAT(e.GetVariable() + e.GetMessage(), HasSubstr("NLP"));
            }
        }
        // In a list, such a row alone is left out and counted.
        CStatement all(Admin(), "SELECT TSTNO, CURNO, NLP FROM VEHDB.INST WHERE TSTNO < 9 ORDER BY TSTNO");
        std::size_t skipped = 0;
        const auto readable = yq::ReadAllReadable<yq::veh::CInstrumentation>(all, skipped);
        ASSERT_EQ(readable.size(), 1u);
        EXPECT_EQ(readable[0]->GetNLP(), -3);
        EXPECT_EQ(skipped, 2u);
    }
    // Here the statement belongs to another record class. That is a mistake in the program and not
    // in the data, hence std::logic_error.
    EXPECT_THAT([&] { Read<yq::veh::CBarrier>(yq::SQL_VEHDB_TEST, 100000); },
                ThrowsMessage<std::logic_error>(HasSubstr("Column VERNO of the statement")));
}

TEST_P(RecordReaderTest, CodeAndListRowsGoToTheirFields)
{
    // Code 02 is inserted before 01, yet 01 is expected first: the order must come from the
    // statement and not from the insertion.
    Run("INSERT INTO ZORVADB.OCCLOC (OCCLOC, OCCLOCD, REFERENCE, OCCLOC_COMMENT) VALUES ('02', 'Right front', 'VEHDB', NULL)");
    Run("INSERT INTO ZORVADB.OCCLOC (OCCLOC, OCCLOCD, REFERENCE) VALUES ('01', 'Left front', 'VEHDB BIODB')");
    // The doubled quote is SQL's way to write one quote inside a text, so the code stored is G'S.
    Run("INSERT INTO ZORVADB.UNITS (UNITS, UNITSD, REFERENCE, UNITS_COMMENT, MEASUR, MEASUREMENT_TYPE) "
        "VALUES ('G''S', 'Gravities', 'VEHDB', 'c', 'MET', 'ACCELERATION')");
    CStatement occloc(Admin(), yq::SQL_ZORVADB_OCCLOC);
    const auto codes = yq::ReadCodes(occloc);
    ASSERT_EQ(codes.size(), 2u);
    ExpectColumns(*codes[0], {{"Code", std::string("01")}, {"Description", std::string("Left front")},
                              {"Reference", std::string("VEHDB BIODB")}});
    EXPECT_EQ(codes[1]->GetCode(), "02");
    CStatement units(Admin(), yq::SqlCodeTable("UNITS", true));
    const auto unit = yq::ReadCodes(units);
    ASSERT_EQ(unit.size(), 1u);
    // The two columns that only this kind of code table has arrive as Extra1 (MEASUR) and Extra2
    // (MEASUREMENT_TYPE).
    ExpectColumns(*unit[0], {{"Code", std::string("G'S")}, {"Description", std::string("Gravities")},
                             {"Reference", std::string("VEHDB")}, {"Comment", std::string("c")},
                             {"Extra1", std::string("MET")}, {"Extra2", std::string("ACCELERATION")}});

    // Test 3 gets both a biological occupant and a dummy, with different sexes, so a row taken
    // from the wrong table would show as F in place of M.
    Run("INSERT INTO BIODB.TEST (TSTNO, TSTPRF, CLSSPD, IMPANG, OCCTYP) VALUES (3, 'TRC', 48.5, 15, 'HU')");
    Run("INSERT INTO BIODB.BOCC (TSTNO, BOCCSEX, BOCCSEXD, OCCAGE, OCCWT) VALUES (3, 'F', 'Female', 61, 70)");
    Run("INSERT INTO BIODB.DOCC (TSTNO, DOCCSEX, DOCCSEXD, DUMSIZ, DUMSIZD) VALUES (3, 'M', 'Male', '50', 'Fiftieth')");
    // This is the part of the select list that both queries share. It ends in a comma, so each
    // query must add columns of its own.
    const std::string list = "SELECT t.tstno, t.tstprf, t.tstprfd, t.tstref, t.clsspd, t.impang, t.occtyp, t.occtypd, "
                             "t.tstcfn, t.tstcfnd, ";
    CStatement biological(Admin(), list + "b.boccsex, b.boccsexd, b.occage, b.occwt FROM biodb.test t, biodb.bocc b  "
                                          "WHERE t.tstno = b.tstno ORDER BY t.tstno");
    std::size_t skipped = 0;
    const auto people = yq::ReadBioSelections(biological, true, skipped);
    ASSERT_EQ(people.size(), 1u);
    EXPECT_TRUE(people[0]->GetListFlag());
    ExpectColumns(*people[0], {{"TSTNO", 3}, {"TSTPRF", std::string("TRC")}, {"CLSSPD", 48.5}, {"IMPANG", 15.0},
                               {"OCCTYP", std::string("HU")}, {"BOCCSEX", std::string("F")},
                               {"BOCCSEXD", std::string("Female")}, {"OCCAGE", 61}, {"OCCWT", 70}});
    CStatement dummies(Admin(), list + "d.doccsex, d.doccsexd, d.dumsiz, d.dumsizd FROM biodb.test t, biodb.docc d "
                                       "WHERE t.tstno = d.tstno ORDER BY t.tstno");
    // With the flag false, the same position of the row is read as the dummy's: DOCCSEX and
    // DOCCSEXD land in the fields BOCCSEX and BOCCSEXD, and the last two columns go to DUMSIZ and
    // DUMSIZD instead of age and weight.
    const auto dummy = yq::ReadBioSelections(dummies, false, skipped);
    EXPECT_EQ(skipped, 0u);
    ASSERT_EQ(dummy.size(), 1u);
    EXPECT_FALSE(dummy[0]->GetListFlag());
    ExpectColumns(*dummy[0], {{"TSTNO", 3}, {"TSTPRF", std::string("TRC")}, {"CLSSPD", 48.5}, {"IMPANG", 15.0},
                              {"OCCTYP", std::string("HU")}, {"BOCCSEX", std::string("M")},
                              {"BOCCSEXD", std::string("Male")}, {"DUMSIZ", std::string("50")},
                              {"DUMSIZD", std::string("Fiftieth")}});

    Run("INSERT INTO VEHDB.TEST (TSTNO, TSTTYP, IMPANG, CLSSPD) VALUES (5, 'NCA', 90, 56.3)");
    Run("INSERT INTO VEHDB.VEH (TSTNO, VEHNO, YEAR, MAKED, VEHTWT, WHLBAS) VALUES (5, 2, 2004, 'Saab', 1602, 2675)");
    CStatement vehicles(Admin(), "SELECT v.tstno, t.tsttyp, t.tsttypd,t.impang, t.tstcfn, t.clsspd, v.vehno, v.year, "
                                 "v.maked, v.modeld, v.body, v.vin, v.vehtwt, v.curbwt, v.vehlen, v.vehwid, v.whlbas "
                                 "FROM vehdb.test t, vehdb.veh v WHERE t.tstno = v.tstno ORDER BY t.tstno");
    const auto vehicleRows = yq::ReadAll<yq::veh::CSelection>(vehicles);
    ASSERT_EQ(vehicleRows.size(), 1u);
    // The expected values carry the type of the field: IMPANG is an integer here but a real number
    // in the biomechanics list, and VEHTWT is real although 1602 was inserted.
    ExpectColumns(*vehicleRows[0], {{"TSTNO", 5}, {"TSTTYP", std::string("NCA")}, {"IMPANG", 90}, {"CLSSPD", 56.3},
                                    {"VEHNO", 2}, {"YEAR", 2004}, {"MAKED", std::string("Saab")}, {"VEHTWT", 1602.0},
                                    {"WHLBAS", 2675}});
    // COMDB.TEST has no rows here; an empty result is an empty list and not an error.
    CStatement components(Admin(), "SELECT TSTNO, TSTPRF, TSTPRFD, TSTTYP, TSTTYPD, TSTREF FROM COMDB.TEST ORDER BY TSTNO");
    EXPECT_TRUE(yq::ReadAll<yq::com::CSelection>(components).empty());
}

// The back end's name becomes the end of each test's name, so a failure or a skip shows which
// database it concerns.
INSTANTIATE_TEST_SUITE_P(Backends, RecordReaderTest, testing::Values(Backend::Sqlite, Backend::Postgres),
                         [](const testing::TestParamInfo<Backend>& info) { return BackendName(info.param); });

} // namespace
