// The crash-avoidance database access on both back ends: log-on texts, the TRACK check and repair, the TCADB readers, the archive folder.
#include "yq/tca/TcaDbAccess.h"

#include "yq/tca/TcaData.h"

#include "platform/base/DriveMap.h"
#include "platform/base/tests/Environment.h"
#include "platform/base/tests/TempDir.h"
#include "platform/db/Admin.h"
#include "platform/db/DbError.h"
#include "platform/db/Statement.h"
#include "platform/db/tests/TestDatabase.h"
#include "tools/sampledb/SampleDatabase.h"
#include "tools/sampledb/SampleTcaTest.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

namespace {

namespace fs = std::filesystem;
using namespace yq;
using platform::db::Backend;
using platform::db::CStatement;
using platform::db::test::CTestDatabase;
using testing::ElementsAre;
using testing::HasSubstr;

// Covers the helpers that need no database: folder names, field splitting, sorting and the message
// texts.
TEST(TcaDbAccessTexts, FoldersNumbersAndFieldLists)
{
    // The folder has three levels: the number rounded down to ten thousands, then to hundreds,
    // then itself, so 56789 gives t50000, t56700, t56789. Numbers 0 and 100000 don't fit the five
    // digits and give empty texts instead of a wrong folder.
    const struct {
        int number;
        const char* padded;
        const char* folder;
    } numbers[] = {{7, "00007", "Q:\\uds\\tcadb\\t00000\\t00000\\t00007"},
                   {1234, "01234", "Q:\\uds\\tcadb\\t00000\\t01200\\t01234"},
                   {56789, "56789", "Q:\\uds\\tcadb\\t50000\\t56700\\t56789"},
                   {0, "", ""},
                   {100000, "", ""}};
    for (const auto& c : numbers) {
        SCOPED_TRACE(c.number);
        EXPECT_EQ(PadTestNumber(c.number), c.padded);
        EXPECT_EQ(BuildTcaUdsFolder('Q', c.number, "uds", 't'), c.folder);
    }
    EXPECT_EQ(DatabaseFolderName('V'), "vehdb");
    EXPECT_EQ(DatabaseFolderName('x'), "");
    // The flag drops the empty field behind a closing separator. An empty field in the middle is
    // kept, as the third call shows, or the fields after it would shift.
    EXPECT_THAT(SplitFields("a|b|", '|', true), ElementsAre("a", "b"));
    EXPECT_THAT(SplitFields("a|b|", '|', false), ElementsAre("a", "b", ""));
    EXPECT_THAT(SplitFields("a||b", '|', true), ElementsAre("a", "", "b"));
    // An empty text still gives one field, even with the flag set.
    EXPECT_THAT(SplitFields("", '|', true), ElementsAre(""));
    std::vector<std::string> types{"TTC", "RADAR", "TTC", "Radar"};
    SortUnique(types);
    // Sorting and comparing respect case, so RADAR and Radar both stay, capitals first, and only
    // the repeated TTC is removed.
    EXPECT_THAT(types, ElementsAre("RADAR", "Radar", "TTC"));

    const CTcaServiceNames names{"KWV.PROD.EXAMPLE", "KWVT.TEST.EXAMPLE"};
    // The server's text is trimmed and used when it says something; if it is blank, a standard
    // sentence replaces it. Codes 12560, 28001 and 28002 add advice behind the server's text, and
    // for 12560 that includes both configured service names.
    const struct {
        int code;
        const char* server;
        const char* text;
    } logons[] = {
        {1017, "  \n", "Login fails: please check your username/password."},
        {1017, " invalid username/password ", "invalid username/password"},
        {12560, "unreachable", "unreachable\n\rDatabase name incorrect. \n\rPlease select an apropriate one from the "
                               "combo-box's dropdown list:\n\rKWV -- KWV.PROD.EXAMPLE\n\rKWV -- KWVT.TEST.EXAMPLE\n\rNote: "
                               "Use username and passsword consisting with the database."},
        {28001, "expired. ", "expired. The password has expired. Please call the DBA."},
        {28002, "expiring. ", "expiring. The password will expire within days."},
        {3113, "", "Login fails: please check your username/password/database-tns."},
    };
    for (const auto& c : logons)
        EXPECT_EQ(COtlConn::LogonText(c.code, c.server, names), c.text) << c.code;

    const std::string help = TcaDriveSearchMessage("\\\\files1\\UDS");
    EXPECT_THAT(help, testing::StartsWith("Fails to find the dirve accommodting TDM files.\n\r\n\rTry to map a drive with "
                                          "'\\\\files1\\UDS' in the way below:\n\r1. Open \x93My Computer\x94."));
    // The literal is split behind \x93 because F is a hexadecimal digit: written in one piece, the
    // escape would swallow it.
    EXPECT_THAT(help, HasSubstr("\n\r4. In the \x93" "Folder:\x94 enter path: '\\\\files1\\UDS' into edit-box.\n\r5."));
    EXPECT_THAT(help, testing::EndsWith("\n\r\n\rAfter above mapping fails again even if your computer has been restarted, "
                                        "the server is down.\n\rPlease call the server administrator or related staff, and "
                                        "wait for it up.\n\rThen try to run the appliaction or try mapping again."));
}

// Builds three drives as plain folders and shows the search before and after the marker appears.
TEST(TcaDbAccessTexts, TheHighestDriveHoldingTheMarkerFileIsChosen)
{
    const platform::test::STempDir root("tca-drives");
    platform::CDriveMap drives;
    for (const char letter : {'D', 'Q', 'Z'}) {
        fs::create_directories(root.path / std::string(1, letter) / "uds");
        drives.SetFolder(letter, root.path / std::string(1, letter));
    }
    // All three drives have the uds folder but none has the marker yet, and the character 0 stands
    // for no drive found.
    EXPECT_EQ(FindTcaUdsDrive(kTcaUdsDriveMarker, drives), '0');
    std::ofstream(root.path / "D" / "uds" / "IamZORVAyqDriverIdentifier") << "";
    std::ofstream(root.path / "Q" / "uds" / "IamZORVAyqDriverIdentifier") << "";
    fs::create_directories(root.path / "Z" / "uds" / "IamZORVAyqDriverIdentifier"); // a folder is no marker
    // D and Q both hold the marker file, and the higher letter wins. Z is higher still but has
    // only a folder of that name.
    EXPECT_EQ(FindTcaUdsDrive(kTcaUdsDriveMarker, drives), 'Q');
}

// Gives each test a fresh database with the schemas and one account that may read them. The tests
// take the back end as a parameter, so each is run on both.
class TcaDbAccessTest : public testing::TestWithParam<Backend> {
protected:
    static constexpr const char* kPassword = "Reader-pw1";

    void SetUp() override
    {
        // A back end that can't be used on this machine skips the test instead of failing it.
        if (const std::string why = CTestDatabase::Unavailable(GetParam()); !why.empty())
            GTEST_SKIP() << why;
        m_db = std::make_unique<CTestDatabase>(GetParam());
        // The schemas have to exist before rights on them can be granted to the account.
        tools::CreateTestSchemas(m_db->Admin());
        // The returned name is the one to log on with, so the tests use m_user and not the text
        // passed here.
        m_user = m_db->AddAccount("tcareader", kPassword);
        tools::GrantTestSchemas(m_db->Admin(), m_user);
    }

    // Commits at once, because the code under test reads through a connection of its own and
    // wouldn't see pending changes.
    void Run(const std::string& sql)
    {
        CStatement(m_db->Admin(), sql).Execute();
        m_db->Admin().Commit();
    }

    // Reads through the owner's connection, apart from the object under test. A missing row gives
    // (none), so it can be told from a row whose status is null, which gives an empty text.
    std::string Status(int number)
    {
        CStatement st(m_db->Admin(), "SELECT STATUS FROM TCADB.TRACK WHERE TSTNO=:TSTNO<int>");
        st.Bind(number);
        return st.Fetch() ? st.ReadText().value_or("") : "(none)";
    }

    // Logs on with the fixture's account; only the service name varies between the tests.
    bool Logon(COtlConn& connection, const std::string& service = "TESTDB")
    {
        return connection.Logon(m_user, kPassword, service, m_names, &m_db->Services());
    }

    std::unique_ptr<CTestDatabase> m_db;
    std::string m_user;
    // The first name is what the alias KWV is replaced with in these tests; the second leads
    // nowhere.
    CTcaServiceNames m_names{"TESTDB", "NOWHERE"};
};

TEST_P(TcaDbAccessTest, LogonKeepsItsSessionAndTellsWhyItWasRefused)
{
    COtlConn refused;
    // A refused logon must leave the object unconnected and with a message, and the same object
    // can then be tried again.
    EXPECT_FALSE(refused.Logon(m_user, "wrong", "TESTDB", m_names, &m_db->Services()));
    EXPECT_FALSE(refused.IsConnected());
    EXPECT_FALSE(refused.GetMessage().empty());
    EXPECT_FALSE(Logon(refused, "kwv")); // only the upper-case alias is replaced
    EXPECT_THAT(refused.GetMessage(), HasSubstr("Database name incorrect."));

    COtlConn connection;
    // The alias works because it is replaced with TESTDB before the services are searched.
    ASSERT_TRUE(Logon(connection, "KWV")) << connection.GetMessage();
    EXPECT_TRUE(connection.IsConnected());
    EXPECT_EQ(connection.GetMessage(), "");
    // A connected object answers at once, whatever it is given.
    EXPECT_TRUE(connection.Logon("nobody", "", "NOWHERE", m_names, &m_db->Services()));

    // The three values stay apart: a password with the old separators logs on.
    const std::string odd = m_db->AddAccount("tcaodd", "Pw|a/b@c-1");
    tools::GrantTestSchemas(m_db->Admin(), odd);
    {
        // The inner block ends this connection before the first one is used again below.
        COtlConn other;
        ASSERT_TRUE(other.Logon(odd, "Pw|a/b@c-1", "TESTDB", m_names, &m_db->Services())) << other.GetMessage();
    }
    // Another connection's end leaves this one working.
    CTcaDbAccess access(connection, 't', 1, "");
    // Test 1 has no row in TRACK, which gives an empty status and is not an error.
    EXPECT_EQ(access.CheckTrackStatus(), "");
    EXPECT_THAT(access.GetErrors(), testing::IsEmpty());
}

TEST_P(TcaDbAccessTest, TheTrackStatusChoosesTheTables)
{
    yq::CTcaData sample;
    tools::FillTcaSampleTest(sample);
    // The sample goes to the holding tables, with a TRACK row that agrees.
    tools::StoreTcaTest(m_db->Admin(), sample, "HOLDING");
    Run("INSERT INTO TCADB.TRACK (TSTNO, STATUS) VALUES (11, 'WORKING')");
    Run("INSERT INTO TCADB.TRACK (TSTNO, STATUS) VALUES (12, 'production')");
    Run("INSERT INTO TCADB.TRACK (TSTNO, STATUS) VALUES (13, 'HOLDING')");
    Run("INSERT INTO TCADB.TRACK (TSTNO, STATUS) VALUES (14, 'PRODUCTION')");
    // Only test 14 gets a record in the released table, so its PRODUCTION status is backed by
    // data.
    Run("INSERT INTO TCADB.TEST (TSTNO, TITLE) VALUES (14, 'released')");
    COtlConn connection;
    ASSERT_TRUE(Logon(connection)) << connection.GetMessage();
    // WORKING, the lower-case production and a missing row all give an empty status. Test 13 has
    // no record in either table, so nothing contradicts its HOLDING and it is returned as it
    // stands.
    const struct {
        int number;
        const char* status;
    } cases[] = {{1234, "HOLDING"}, {11, ""}, {12, ""}, {13, "HOLDING"}, {14, "PRODUCTION"}, {99, ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.number);
        CTcaDbAccess access(connection, 't', c.number, "");
        EXPECT_EQ(access.CheckTrackStatus(), c.status);
        EXPECT_THAT(access.GetErrors(), testing::IsEmpty());
    }
    EXPECT_EQ(Status(13), "HOLDING"); // in neither table: nothing written

    // The holding test's records come from the holding tables, the descriptions too.
    CTcaDbAccess access(connection, 't', 1234, "");
    // The prefix follows from the status and is kept by the object: the HasRows and Load calls
    // below read the H_ tables without being told again.
    EXPECT_EQ(access.SetTablePrefix(access.CheckTrackStatus()), "H_");
    // Here the prefix is passed explicitly, and an empty one means the released tables, where test
    // 1234 has no record.
    EXPECT_FALSE(access.CountRows(ETcaTable::Test, 1234, ""));
    EXPECT_TRUE(access.HasRows(ETcaTable::Test));
    EXPECT_FALSE(access.HasRows(ETcaTable::Rollover));
    yq::CTcaData loaded;
    access.LoadRecords(loaded);
    // Runs on the records loaded just before and supplies the long texts, such as TSTTYPD and
    // MAKED, checked below.
    access.LoadDescriptions(loaded);
    EXPECT_THAT(access.GetErrors(), testing::IsEmpty());
    ASSERT_NE(loaded.GetTestInfo(), nullptr);
    const CTcaTestInfo& test = *loaded.GetTestInfo();
    EXPECT_EQ(test.TITLE, sample.GetTestInfo()->TITLE);
    // Dates arrive as month/day/year without leading zeros.
    EXPECT_EQ(test.TSTDAT, "5/17/2022");
    // 21.5 is exact in binary, so comparing for equality is sound.
    EXPECT_EQ(test.TEMP, 21.5);
    EXPECT_EQ(test.TOTCRV, 4);
    EXPECT_EQ(test.TSTTYPD, "Forward Collision Warning");
    ASSERT_EQ(loaded.GetVehicles().size(), 2u);
    EXPECT_EQ(loaded.GetVehicles()[1].MAKED, "KOVANT");
    EXPECT_EQ(loaded.GetVehicles()[0].YEAR, 2022);
    ASSERT_EQ(loaded.GetInsts().size(), 4u);
    // Compares each channel with the stored sample in the same place, so the order of the channels
    // is tested as well.
    for (std::size_t i = 0; i < 4; ++i) {
        const CTcaInstInfo& want = sample.GetInsts()[i];
        const CTcaInstInfo& got = loaded.GetInsts()[i];
        EXPECT_EQ(got.CURNO, want.CURNO);
        EXPECT_EQ(got.SIGNALNAME, want.SIGNALNAME);
        EXPECT_EQ(got.CHANTYPD, want.CHANTYPD);
        EXPECT_EQ(got.YUNITSD, want.YUNITSD);
        EXPECT_EQ(got.SUBTYPD, want.SUBTYPD);
        EXPECT_EQ(got.CALDAT, "3/2/2022");
        EXPECT_EQ(got.DELT, 10000);
        EXPECT_EQ(got.NLP, 499);
        EXPECT_TRUE(got.Samples.empty()); // the samples come from the channel file
    }
    EXPECT_TRUE(loaded.GetAmbers().empty());

    // Wrong kinds and prefixes read nothing and say so.
    EXPECT_THAT(access.LoadTable(loaded, 'x'), ElementsAre("SELECT TCADB table incorrect!"));
    // The returned list holds two entries because the errors add up in the object: this one and
    // that of the call before.
    EXPECT_THAT(access.LoadDescriptionTable(loaded, 'a'), testing::SizeIs(2));
    // Table names can't be bound as parameters, so a prefix that isn't one of the known ones has
    // to be refused before it gets into a statement. The call answers false and records the third
    // error.
    EXPECT_FALSE(access.CountRows(ETcaTable::Test, 1234, "TEST; DROP TABLE TCADB.TRACK; --"));
    EXPECT_EQ(access.GetErrors().size(), 3u);
    // The refused calls left the records loaded before as they were.
    EXPECT_EQ(loaded.GetInsts().size(), 4u);
}

// The sample test opens on a session logged on under libpq's session variables, its dates read as dates.
TEST_P(TcaDbAccessTest, TheSampleTestOpensWhateverSessionSettingsTheEnvironmentAsksFor)
{
    yq::CTcaData sample;
    tools::FillTcaSampleTest(sample);
    tools::StoreTcaTest(m_db->Admin(), sample);
    // Must be set up before the logon, since libpq reads these variables when it connects, and it
    // stays in force until the test ends. With DMY the server would write the day first, which
    // would show as 17 before 5 in the date below.
    const platform::test::CEnvironment environment(
        {{"PGDATESTYLE", "SQL,DMY"}, {"PGTZ", "Pacific/Chatham"}, {"PGGEQO", "off"}});
    COtlConn connection;
    ASSERT_TRUE(Logon(connection)) << connection.GetMessage();
    CTcaDbAccess access(connection, 't', 1234, "");
    // The sample was stored without a status argument this time, and the empty prefix shows that
    // the released tables are read.
    EXPECT_EQ(access.SetTablePrefix(access.CheckTrackStatus()), "");
    yq::CTcaData loaded;
    access.LoadRecords(loaded);
    EXPECT_THAT(access.GetErrors(), testing::IsEmpty());
    ASSERT_NE(loaded.GetTestInfo(), nullptr);
    EXPECT_EQ(loaded.GetTestInfo()->TSTDAT, "5/17/2022");
    ASSERT_EQ(loaded.GetInsts().size(), 4u);
    for (const CTcaInstInfo& channel : loaded.GetInsts())
        EXPECT_EQ(channel.CALDAT, "3/2/2022");
}

TEST_P(TcaDbAccessTest, AReaderCannotSetAWrongTrackStatusRightAndIsTold)
{
    // The test depends on an account that may read but not write, which only the server back end
    // provides.
    if (GetParam() == Backend::Sqlite)
        GTEST_SKIP() << "the embedded database lets its accounts write (the owner's repair is tested below)";
    yq::CTcaData sample;
    tools::FillTcaSampleTest(sample);
    tools::StoreTcaTest(m_db->Admin(), sample, "HOLDING");
    // Makes TRACK disagree with the data: it says PRODUCTION while the records are in the holding
    // tables.
    Run("UPDATE TCADB.TRACK SET STATUS = 'PRODUCTION' WHERE TSTNO = 1234");
    COtlConn reader;
    ASSERT_TRUE(Logon(reader));
    CTcaDbAccess refused(reader, 't', 1234, "");
    // The check finds the disagreement and tries to correct the row, which this account may not
    // do. An empty status is returned instead of one that was never stored, and the reason goes to
    // the errors.
    EXPECT_EQ(refused.CheckTrackStatus(), "");
    ASSERT_EQ(refused.GetErrors().size(), 1u);
    EXPECT_THAT(refused.GetLastError(), testing::StartsWith("ORA: "));
    // The message contains the statement that failed, so the user can see what was attempted.
    EXPECT_THAT(refused.GetLastError(), HasSubstr("UPDATE TCADB.TRACK SET STATUS"));
    // Read through the owner's connection: the refused update left the row unchanged.
    EXPECT_EQ(Status(1234), "PRODUCTION");
}

// Uses the back end's name as the suffix of each test, so a failure shows which database it came
// from.
INSTANTIATE_TEST_SUITE_P(Backends, TcaDbAccessTest, testing::Values(Backend::Sqlite, Backend::Postgres),
                         [](const testing::TestParamInfo<Backend>& info) { return platform::db::BackendName(info.param); });

// The embedded database's own account owns its tables: the repair is committed; a session's uncommitted work is not.
TEST(TcaDbAccessOwner, TheRepairIsCommittedAndNothingElseAtTheEnd)
{
    const platform::test::STempDir folder("tca-owner");
    tools::CreateEmbeddedTestDatabase(folder.path / "db", "owner", "Owner-pw1");
    platform::db::CServiceDirectory services;
    // The location db is relative; the folder passed along is where the database was created
    // above.
    services.AddText("[OWNDB]\nbackend = sqlite\nlocation = db\n", folder.path, "owner services");
    yq::CTcaData sample;
    tools::FillTcaSampleTest(sample);
    {
        // Lives only in this block, so the setup is committed and its session closed before the
        // code under test connects.
        platform::db::CConnection admin;
        ASSERT_TRUE(admin.Logon("owner", "Owner-pw1", "OWNDB", services).HasSession());
        tools::StoreTcaTest(admin, sample, "HOLDING");
        CStatement(admin, "UPDATE TCADB.TRACK SET STATUS = 'PRODUCTION' WHERE TSTNO = 1234").Execute();
        admin.Commit();
    }
    // Opens a new connection for each look, so it sees only what has been committed.
    const auto status = [&] {
        platform::db::CConnection look;
        look.Logon("owner", "Owner-pw1", "OWNDB", services);
        CStatement st(look, "SELECT STATUS FROM TCADB.TRACK WHERE TSTNO=:TSTNO<int>");
        st.Bind(1234);
        return st.Fetch() ? st.ReadText().value_or("") : std::string("(none)");
    };
    {
        COtlConn connection;
        ASSERT_TRUE(connection.Logon("owner", "Owner-pw1", "OWNDB", {}, &services)) << connection.GetMessage();
        CTcaDbAccess access(connection, 't', 1234, "");
        // TRACK said PRODUCTION, the records are in the holding tables, and the corrected status
        // is what comes back.
        EXPECT_EQ(access.CheckTrackStatus(), "HOLDING");
        EXPECT_THAT(access.GetErrors(), testing::IsEmpty());
        // Checked while the repairing connection is still open, which shows that the repair was
        // committed at once and not when the session ended.
        EXPECT_EQ(status(), "HOLDING");
        // Work left uncommitted rolls back when the connection ends.
        CStatement(connection.GetConnection(), "UPDATE TCADB.TRACK SET STATUS = 'WORKING' WHERE TSTNO = 1234").Execute();
    }
    // The connection has ended with WORKING still uncommitted, so the repaired status must be the
    // one left.
    EXPECT_EQ(status(), "HOLDING");
}

} // namespace
