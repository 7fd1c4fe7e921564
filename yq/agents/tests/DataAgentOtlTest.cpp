// The database agent on both back ends: log-on and its texts, the TRACK status check, table modes and one-row loaders.
#include "yq/agents/DataAgentOtl.h"

#include "yq/model/Directory.h"
#include "yq/signal/Data.h"
#include "yq/signal/UDSFile.h"

#include "platform/base/tests/TempDir.h"
#include "platform/db/Statement.h"
#include "platform/db/tests/TestDatabase.h"
#include "yq/agents/tests/AgentDatabase.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using namespace platform::db;
using platform::db::test::CTestDatabase;
using testing::HasSubstr;
using testing::StartsWith;
using testing::ThrowsMessage;
using yq::CDataAgentOtl;
using yq::ETableMode;

// Both text builders are called on the class itself, so no agent, session or database is needed.
// LogonErrorText prefers the driver's message and turns to a fixed text for the code when that
// message is empty or only spaces. Leading spaces are cut, but a trailing space and a leading tab
// stay, as the last two rows show.
TEST(DataAgentOtlTexts, LogonAndDatabaseErrorTexts)
{
    const struct {
        int code;
        const char* message;
        const char* text;
    } cases[] = {
        {kPasswordExpiring, "", "ORA-28002: The password will expire within days."},
        {kPasswordExpired, "   ", "ORA-28001: The password has expired. Please call the DBA."},
        {kBadCredentials, "", "ORA-01017: Login fails: please check your username/password."},
        {kServiceUnreachable, "", "ORA-12560: TNS incorrect"},
        {kLogonDenied, "", "Login fails: please check your username/password/database-tns."},
        {kBadCredentials, "  ORA-01017: invalid username/password ", "ORA-01017: invalid username/password "},
        {kBadCredentials, "\ttab", "\ttab"},
    };
    // The message is printed in quotes on failure, so that rows differing only in blanks can be
    // told apart.
    for (const auto& c : cases)
        EXPECT_EQ(CDataAgentOtl::LogonErrorText(c.code, c.message), c.text) << c.code << " \"" << c.message << '"';

    // Message, statement and column details are joined by newlines. An empty part is dropped
    // together with its newline, so no blank line appears when the statement is missing.
    EXPECT_EQ(CDataAgentOtl::OtlErrorText(CDbError(kTableMissing, "no table", "SELECT 1 FROM X", "Column: A")),
              "no table\nSELECT 1 FROM X\nColumn: A");
    EXPECT_EQ(CDataAgentOtl::OtlErrorText(CDbError(kTableMissing, "no table", "", "Column: A")), "no table\nColumn: A");
    EXPECT_EQ(CDataAgentOtl::OtlErrorText(CDbError(kTableMissing, "no table")), "no table");
}

// Curves come from the archive's UDS files; the held test's records name and check them.
TEST(DataAgentOtlCurves, ReadTheChannelsUdsFileAndCheckItsPoints)
{
    platform::test::STempDir archive;
    platform::CDriveMap drives;
    drives.SetFolder('R', archive.path);
    yq::CDirectory directory;
    directory.SetRoot("R:\\");
    directory.SetDriveMap(drives);
    directory.SetDatabase(yq::CDatabase::kVehicle);
    directory.SetTestNumber(101);
    // The folder depends on the root, database and test number, so these are set before the path
    // is asked for.
    const std::filesystem::path folder = directory.GetUdsPath();
    std::filesystem::create_directories(folder);
    // First point 0 and last point points - 1 make the header agree with the samples: 4 points
    // give 0 to 3. The constant 1.5 is the value looked for after loading.
    const auto write = [&](const std::string& name, int points) {
        yq::CUDSFile uds;
        uds.SetNFP(0);
        uds.SetNLP(points - 1);
        uds.SetFileForm("Y");
        uds.SetSamples(std::vector<double>(static_cast<std::size_t>(points), 0.0),
                       std::vector<double>(static_cast<std::size_t>(points), 1.5));
        uds.Write((folder / name).string());
    };
    write("v00101_001ACG.uds", 4);
    // The upper-case name must still be found for curve 2, whose record stores a different,
    // lower-case name.
    write("V00101_002XYZ.UDS", 3);
    write("v00101_008ACG.uds", 4);
    // It carries curve number 3, yet curve 3 of test 101 must stay unfound: the search has to
    // match the test number as well as the curve.
    write("v00102_003ACG.uds", 3); // another test's channel in the same folder

    auto test = std::make_shared<yq::CVehicleTest>();
    auto record = std::make_shared<yq::veh::CTest>();
    record->SetTestNumber(101);
    test->SetTest(record);
    // DASTAT is compared with case: "No" is read, "NO" is refused. Point counts are compared, not
    // the bounds: curve 2 says 1 to 3, which is 3 points and fits a file written as 0 to 2, while
    // curve 6 says 0 to 4, which is 5 points against 4 in the file.
    const struct {
        int curve;
        const char* signalName;
        const char* dastat;
        int nfp, nlp;
        const char* error; // nullptr: read
        const char* fileName;
    } cases[] = {
        {1, "v00101_001ACG.uds", "No", 0, 3, nullptr, "v00101_001ACG.uds"},
        {2, "v00101_002OLD.uds", "OK", 1, 3, nullptr, "V00101_002XYZ.UDS"},
        {3, "v00101_003OLD.uds", "OK", 0, 2, "A UDS file was not found for Curve Number: 3", nullptr},
        {4, "", "OK", 0, 3, "Curve Number: 004 has empty signal name.", nullptr},
        {5, "v00101_001ACG.uds", "NO", 0, 3, "Curve Number: 005 has DASTAT = 'NO'.", nullptr},
        {6, "v00101_001ACG.uds", "OK", 0, 4,
         "Number of points 4 in signal file 'v00101_001ACG.uds' does not match ( NLP - NFP + 1 ) = 5 for Curve Number: 006",
         nullptr},
        // A stored name with a folder part is not used as a path: the curve number finds the file.
        {7, "../v00101_001ACG.uds", "OK", 0, 3, "A UDS file was not found for Curve Number: 7", nullptr},
        {8, "old\\v00101_001ACG.uds", "OK", 0, 3, nullptr, "v00101_008ACG.uds"},
    };
    for (const auto& c : cases) {
        auto channel = std::make_shared<yq::veh::CInstrumentation>();
        channel->SetTestNumber(101);
        channel->SetCURNO(c.curve);
        channel->SetSIGNALNAME(c.signalName);
        channel->SetDASTAT(c.dastat);
        channel->SetNFP(c.nfp);
        channel->SetNLP(c.nlp);
        // SENATT comes back as the signal label of the loaded file.
        channel->SetSENATT("HEAD");
        test->AddInstrumentation(channel);
    }

    CDataAgentOtl agent;
    agent.SetArchiveRoot("R:\\");
    agent.SetDriveMap(drives);
    yq::CUDSFile none;
    // With no test held the load fails before any file is looked for.
    EXPECT_FALSE(agent.LoadCurve(none));
    EXPECT_EQ(agent.GetErrorText(), "Invalid Vehicle Test");
    agent.SetVehicleTest(test);
    ASSERT_TRUE(agent.SetTestNumber(101));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.curve);
        ASSERT_TRUE(agent.SetCurveNumber(c.curve));
        yq::CUDSFile file;
        const bool read = agent.LoadCurve(file);
        // The agent's error text is added to the failure message, so an unexpected refusal
        // explains itself.
        EXPECT_EQ(read, c.error == nullptr) << agent.GetErrorText();
        if (c.error) {
            EXPECT_THAT(agent.GetErrorText(), HasSubstr(c.error));
            continue;
        }
        EXPECT_EQ(file.GetFileName(), c.fileName);
        EXPECT_EQ(file.GetPath(), directory.GetUdsFolder());
        EXPECT_EQ(file.GetSignalLabel(), "HEAD");
        // The expected count comes from the record's bounds: curve 2 gives 3 - 1 + 1 = 3.
        EXPECT_EQ(agent.GetPointCount(), static_cast<std::uint64_t>(c.nlp - c.nfp + 1));
        EXPECT_EQ(file.GetPointsRef().at(0)->GetY(), 1.5);
    }
    ASSERT_TRUE(agent.SetCurveNumber(9));
    // The temporary channel lives until the end of this full expression, long enough for the call
    // to use the reference.
    EXPECT_FALSE(agent.ReadSignal(9, *std::make_shared<yq::CData>()));
    EXPECT_THAT(agent.GetErrorText(), HasSubstr("Curve Number: 9 could not be found"));
    // The held test and curve 9 stay as they were, but the folder follows the agent's test number,
    // and none was created for 102. The folder error appears instead of the missing-curve error,
    // so the folder is checked first.
    ASSERT_TRUE(agent.SetTestNumber(102));
    EXPECT_FALSE(agent.LoadCurve(none));
    EXPECT_THAT(agent.GetErrorText(), StartsWith("Invalid Directory: R:\\uds\\vehdb\\"));
}

class DataAgentOtlTest : public yq::test::CAgentDatabaseTest {
protected:
    // The statement runs in the administrator's session, not the agent's, so tests commit before
    // the agent reads the rows.
    void Insert(const std::string& sql) { CStatement(m_db->Admin(), sql).Execute(); }
};

TEST_P(DataAgentOtlTest, LogonAnswersWhetherASessionExists)
{
    // Expiry times are taken relative to the present: one hour ago is expired, while 30 hours
    // ahead falls within the warning period and still opens a session.
    const auto now = std::chrono::system_clock::now();
    const std::string old = m_db->AddAccount("old", "Old-pw1", now - std::chrono::hours(1));
    const std::string soon = m_db->AddAccount("soon", "Soon-pw1", now + std::chrono::hours(30));
    // One agent runs through the rows in order, and the last row depends on the one before it: a
    // clean log-on does not clear the earlier warning text.
    const struct {
        const char* name;
        std::string user;
        const char* password;
        const char* service;
        bool session;
        const char* text;
    } cases[] = {
        {"bad password", m_user, "reader-pw1", "TESTDB", false, "ORA-01017: "},
        {"unknown service", m_user, "Reader-pw1", "NOSUCH", false, "ORA-12560: "},
        {"unreachable service", m_user, "Reader-pw1", "NOWHERE", false, "ORA-12560: "},
        {"expired", old, "Old-pw1", "TESTDB", false, "ORA-28001: "},
        {"expiring soon", soon, "Soon-pw1", "TESTDB", true, "ORA-28002: "},
        {"good", m_user, "Reader-pw1", "TESTDB", true, "ORA-28002: "}, // the text of the call before stays
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        m_agent.SetTnsName(c.service);
        EXPECT_EQ(m_agent.Logon(c.user, c.password), c.session);
        EXPECT_EQ(m_agent.IsConnected(), c.session);
        EXPECT_THAT(m_agent.GetErrorText(), StartsWith(c.text));
        // The password must not leak into a text that may be shown or logged.
        EXPECT_THAT(m_agent.GetErrorText(), testing::Not(HasSubstr(c.password)));
    }
    // Unlike the text, the result code belongs to the latest log-on, so it is 0 here although the
    // old warning remains.
    EXPECT_EQ(m_agent.GetLogonResult().GetCode(), 0);
}

TEST_P(DataAgentOtlTest, TrackStatusIsReadAndChoosesTheTables)
{
    // Lower case still counts as holding and gives state 1, but the trailing blank in the next row
    // does not match and gives state 2.
    Insert("INSERT INTO VEHDB.TRACK (TSTNO, STATUS) VALUES (10, 'holding')");
    Insert("INSERT INTO VEHDB.TRACK (TSTNO, STATUS) VALUES (11, 'HOLDING ')");
    Insert("INSERT INTO VEHDB.TRACK (TSTNO, STATUS) VALUES (12, NULL)");
    // Test 10 has different titles in the two tables, so the loaded title reveals which one was
    // read. Its barrier row exists in the holding table alone.
    Insert("INSERT INTO VEHDB.TEST (TSTNO, TITLE) VALUES (10, 'released')");
    Insert("INSERT INTO VEHDB.H_TEST (TSTNO, TITLE) VALUES (10, 'held')");
    Insert("INSERT INTO VEHDB.H_BAR (TSTNO, BARANG) VALUES (10, 30)");
    Insert("INSERT INTO BIODB.TRACK (TSTNO, STATUS) VALUES (10, 'PRODUCTION')");
    m_db->Admin().Commit();
    ASSERT_TRUE(m_agent.Logon(m_user, "Reader-pw1"));

    // Holding a vehicle test selects the vehicle database, whose TRACK table the check then reads.
    m_agent.SetVehicleTest(std::make_shared<yq::CVehicleTest>());
    const struct {
        int tstno;
        int state;
        const char* error;
    } cases[] = {{10, 1, nullptr}, {11, 2, nullptr}, {12, 2, "Database Status is unknown."},
                 {77, 2, "Test Number: 77 is invalid."}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tstno);
        ASSERT_TRUE(m_agent.SetTestNumber(c.tstno));
        if (c.error)
            EXPECT_THAT([&] { m_agent.CheckTrackStatus(); }, ThrowsMessage<std::logic_error>(c.error));
        else
            m_agent.CheckTrackStatus();
        // The state is checked after a throw too: a NULL status and a missing row both leave it at
        // 2.
        EXPECT_EQ(m_agent.GetTrackState(), c.state);
    }

    // The track state of test 10 sends the vehicle loaders to the holding twins;
    // the other databases' modes stay.
    ASSERT_TRUE(m_agent.SetTestNumber(10));
    // The loop ended on test 77, so the status of test 10 has to be read again before
    // UseTrackState turns it into a table mode.
    m_agent.CheckTrackStatus();
    m_agent.UseTrackState();
    EXPECT_EQ(m_agent.GetTableMode(yq::CDatabase::kVehicle), ETableMode::Holding);
    EXPECT_EQ(m_agent.GetTableMode(yq::CDatabase::kBiomechanics), ETableMode::Production);
    m_agent.LoadVehTrack();
    m_agent.LoadVehTestRecord();
    m_agent.LoadVehBarrier();
    const auto test = m_agent.GetVehicleTest();
    EXPECT_EQ(test->GetTrack()->GetSTATUS(), "holding");
    EXPECT_EQ(test->GetTITLE(), "held");
    ASSERT_TRUE(test->GetBarrier());
    EXPECT_EQ(test->GetBarrier()->GetBARANG(), 30);

    // Handing over a biomechanics test switches the current database. The same number 10 is now
    // looked up in BIODB.TRACK, where it is in production, hence state 2.
    m_agent.SetBioTest(std::make_shared<yq::CBioTest>());
    m_agent.CheckTrackStatus();
    EXPECT_EQ(m_agent.GetTrackState(), 2);
    // The track loaders throw when no test of their kind is held, whereas LoadCurve returns false
    // and sets the error text.
    EXPECT_THAT([&] { m_agent.LoadComTrack(); }, ThrowsMessage<std::logic_error>("Invalid Component Test"));

    // Nothing was written: the rows are as they were.
    CStatement status(m_db->Admin(), "SELECT STATUS FROM VEHDB.TRACK WHERE TSTNO=:TSTNO<int>");
    status.Bind(10);
    ASSERT_TRUE(status.Fetch());
    EXPECT_EQ(status.ReadText(), "holding");
}

// Two agents keep their own table modes, and the end of one leaves the other connected.
TEST_P(DataAgentOtlTest, AgentsKeepTheirOwnState)
{
    // Test 5 is marked as holding and has a row in both tables, so an agent's table mode decides
    // which title it gets.
    Insert("INSERT INTO BIODB.TRACK (TSTNO, STATUS) VALUES (5, 'HOLDING')");
    Insert("INSERT INTO BIODB.TEST (TSTNO, TITLE) VALUES (5, 'released')");
    Insert("INSERT INTO BIODB.H_TEST (TSTNO, TITLE) VALUES (5, 'held')");
    m_db->Admin().Commit();
    ASSERT_TRUE(m_agent.Logon(m_user, "Reader-pw1"));
    m_agent.SetBioTest(std::make_shared<yq::CBioTest>());
    ASSERT_TRUE(m_agent.SetTestNumber(5));
    {
        // The inner scope ends this agent, and its session with it, before the first agent is used
        // again.
        CDataAgentOtl other;
        // This agent is not set up by the fixture, so it needs the service directory itself before
        // TESTDB can be resolved.
        other.SetServiceDirectory(m_db->Services());
        other.SetTnsName("TESTDB");
        ASSERT_TRUE(other.Logon(m_user, "Reader-pw1"));
        other.SetBioTest(std::make_shared<yq::CBioTest>());
        ASSERT_TRUE(other.SetTestNumber(5));
        other.CheckTrackStatus();
        other.UseTrackState();
        other.LoadBioTestRecord();
        EXPECT_EQ(other.GetBioTest()->GetTITLE(), "held");
    }
    EXPECT_EQ(m_agent.GetTableMode(yq::CDatabase::kBiomechanics), ETableMode::Production);
    // This agent never applied a track state, so it reads the production table although the other
    // one was sent to the holding table. The load also shows that its session still works.
    m_agent.LoadBioTestRecord();
    EXPECT_EQ(m_agent.GetBioTest()->GetTITLE(), "released");
    EXPECT_TRUE(m_agent.IsConnected());
}

// Each TEST_P above runs once per back end, and the back end's name becomes the suffix of the test
// name. GoogleTest requires such names to be unique and free of blanks and punctuation.
INSTANTIATE_TEST_SUITE_P(Backends, DataAgentOtlTest, testing::Values(Backend::Sqlite, Backend::Postgres),
                         [](const testing::TestParamInfo<Backend>& info) { return BackendName(info.param); });

} // namespace
