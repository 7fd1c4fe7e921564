// The database agent's whole-test loads on both back ends: tests stored by the sample writer, read back record by record.
#include "yq/agents/DataAgentOtl.h"

#include "tools/sampledb/SampleRecords.h"
#include "tools/sampledb/TestDatabaseWriter.h"
#include "yq/agents/tests/AgentDatabase.h"
#include "yq/agents/tests/RecordComparison.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using platform::db::Backend;
using yq::CDatabase;
using yq::ETableMode;
using yq::test::ESecurity;
using yq::test::ExpectSameRecord;
using yq::test::ExpectSameRecords;
using yq::test::ExpectSameRows;

// Track and media are read in both modes; their records carry the database's code.
template <class T>
void ExpectSameTest(const T& stored, const T& read, bool held)
{
    // SECURITY is compared in these four whatever the value of held, which matters only to the
    // last call of this function.
    ExpectSameRecord(stored.GetTrack(), read.GetTrack(), ESecurity::Compared, "TRACK");
    ExpectSameRows(stored.GetPhotos(), read.GetPhotos(), ESecurity::Compared, "PHOTOS");
    ExpectSameRows(stored.GetReports(), read.GetReports(), ESecurity::Compared, "REPORTS");
    ExpectSameRows(stored.GetVideos(), read.GetVideos(), ESecurity::Compared, "VIDEOS");
    // The code is taken from the aggregate that was read, not from the stored one, so the checks
    // below ask whether its records agree with the aggregate they belong to.
    const int code = read.GetDatabase()->GetDatabase();
    EXPECT_EQ(read.GetTrack()->GetDatabase().GetDatabase(), code);
    for (const auto& photo : read.GetPhotos())
        EXPECT_EQ(photo->GetDatabase().GetDatabase(), code);
    for (const auto& video : read.GetVideos())
        EXPECT_EQ(video->GetDatabase().GetDatabase(), code);
    // The holding twins have no SECURITY.
    ExpectSameRecords(stored, read, held ? ESecurity::Private : ESecurity::Compared);
}

// Adds nothing to the shared fixture. The name of its own ties the tests to the instantiation at
// the end, which supplies the back end they run on.
class DataAgentOtlLoadTest : public yq::test::CAgentDatabaseTest {};

TEST_P(DataAgentOtlLoadTest, WholeTestsComeFromTheProductionTablesOrTheirHoldingTwins)
{
    // The last argument is the number of instrumentation rows, here 5, and reappears below as the
    // expected TOTCRV.
    const yq::CVehicleTest vehicle = yq::tools::SampleVehicleTest(101, "PRODUCTION", 5);
    // The status is in lower case here and in capitals for the other held tests, so the choice of
    // the holding twins must not depend on case.
    const yq::CVehicleTest heldVehicle = yq::tools::SampleVehicleTest(102, "holding");
    const yq::CBioTest bio = yq::tools::SampleBioTest(201, "PRODUCTION");
    const yq::CBioTest heldBio = yq::tools::SampleBioTest(202, "HOLDING");
    const yq::CComTest com = yq::tools::SampleComTest(301, "PRODUCTION");
    const yq::CComTest heldCom = yq::tools::SampleComTest(302, "HOLDING");
    for (const auto* t : {&vehicle, &heldVehicle})
        yq::tools::StoreVehicleTest(m_db->Admin(), *t);
    for (const auto* t : {&bio, &heldBio})
        yq::tools::StoreBioTest(m_db->Admin(), *t);
    for (const auto* t : {&com, &heldCom})
        yq::tools::StoreComTest(m_db->Admin(), *t);
    Logon();

    // The held test comes second in each of the three loops, and the checks after them count on it
    // being the one loaded last.
    for (const auto& [stored, held] : {std::pair{&vehicle, false}, std::pair{&heldVehicle, true}}) {
        SCOPED_TRACE(stored->GetTestNumber());
        ASSERT_TRUE(m_agent.SetTestNumber(stored->GetTestNumber()));
        ASSERT_TRUE(m_agent.LoadDatabaseTest(CDatabase::kVehicle)) << m_agent.GetErrorText();
        const auto read = m_agent.GetVehicleTest();
        ExpectSameTest(*stored, *read, held);
        // TOTCRV has to equal the number of instrumentation rows stored, 5 for test 101.
        EXPECT_EQ(read->GetTOTCRV(), static_cast<int>(stored->GetInstrumentationList().size()));
        EXPECT_EQ(read->GetVehicleCount(), 2);
        EXPECT_EQ(read->GetOccupantCount(), 2);
        // The mode is kept per database: loading held test 102 switches the vehicle tables to
        // their twins and leaves the biomechanics mode at production.
        EXPECT_EQ(m_agent.GetTableMode(CDatabase::kVehicle), held ? ETableMode::Holding : ETableMode::Production);
        EXPECT_EQ(m_agent.GetTableMode(CDatabase::kBiomechanics), ETableMode::Production);

        // The caller's aggregate receives the test, sharing its records with the agent's.
        yq::CVehicleTest copy;
        // Load takes the test number as an argument, while LoadTest further down uses the one set
        // by SetTestNumber.
        ASSERT_TRUE(m_agent.Load(stored->GetTestNumber(), copy)) << m_agent.GetErrorText();
        ExpectSameTest(*stored, copy, held);
        // These are pointers, so equality means the same TEST record and not an equal copy: a
        // change made through one aggregate shows in the other. The agent is asked afresh because
        // Load may have replaced the test that read refers to.
        EXPECT_EQ(copy.GetTest(), m_agent.GetVehicleTest()->GetTest());
    }
    for (const auto& [stored, held] : {std::pair{&bio, false}, std::pair{&heldBio, true}}) {
        SCOPED_TRACE(stored->GetTestNumber());
        ASSERT_TRUE(m_agent.SetTestNumber(stored->GetTestNumber()));
        ASSERT_TRUE(m_agent.LoadDatabaseTest(CDatabase::kBiomechanics)) << m_agent.GetErrorText();
        ExpectSameTest(*stored, *m_agent.GetBioTest(), held);
        yq::CBioTest copy;
        // No database is named here; the class of the aggregate decides which one is read.
        ASSERT_TRUE(m_agent.LoadTest(copy)) << m_agent.GetErrorText();
        EXPECT_EQ(copy.GetTest(), m_agent.GetBioTest()->GetTest());
        EXPECT_EQ(copy.GetInstrumentationList(), m_agent.GetBioTest()->GetInstrumentationList());
    }
    for (const auto& [stored, held] : {std::pair{&com, false}, std::pair{&heldCom, true}}) {
        SCOPED_TRACE(stored->GetTestNumber());
        ASSERT_TRUE(m_agent.SetTestNumber(stored->GetTestNumber()));
        ASSERT_TRUE(m_agent.LoadDatabaseTest(CDatabase::kComponent)) << m_agent.GetErrorText();
        ExpectSameTest(*stored, *m_agent.GetComTest(), held);
    }
    // Each database's test stays held beside the others.
    EXPECT_EQ(m_agent.GetVehicleTest()->GetTestNumber(), 102);
    // Loading the component tests afterwards must not have dropped this test, the last one of the
    // loop before.
    EXPECT_EQ(m_agent.GetBioTest()->GetTestNumber(), 202);
}

TEST_P(DataAgentOtlLoadTest, AFailedLoadSaysWhyAndHoldsNoTest)
{
    // Test 101 is the sound one that is loaded ahead of each failing case.
    yq::tools::StoreVehicleTest(m_db->Admin(), yq::tools::SampleVehicleTest(101, "PRODUCTION"));
    yq::tools::StoreVehicleTest(m_db->Admin(), yq::tools::SampleVehicleTest(105, "HOLDING"));
    // The test is known to TRACK, but a NULL status selects neither the production tables nor
    // their twins.
    Run("INSERT INTO VEHDB.TRACK (TSTNO, STATUS) VALUES (102, NULL)");
    // TRACK has the test but TEST has no row for it, which is a failure for a biomechanics test; a
    // vehicle test in the same state still loads.
    Run("INSERT INTO BIODB.TRACK (TSTNO, STATUS) VALUES (201, 'PRODUCTION')");
    // The status points to the holding twins while the TEST row is in the production table. The
    // load must not fall back on that row, so the test counts as invalid.
    Run("INSERT INTO COMDB.TRACK (TSTNO, STATUS) VALUES (301, 'HOLDING')");
    Run("INSERT INTO COMDB.TEST (TSTNO, TITLE) VALUES (301, 'released only')");
    Run("INSERT INTO VEHDB.TRACK (TSTNO, STATUS) VALUES (104, 'PRODUCTION')");
    Run("INSERT INTO VEHDB.TEST (TSTNO) VALUES (104)");
    // The test is complete enough to reach its curves, where number 1000 is refused.
    Run("INSERT INTO VEHDB.INST (TSTNO, VEHNO, CURNO) VALUES (104, 1, 1000)");
    // The table goes after held test 105 was stored, so that its load starts normally and then
    // meets a missing table.
    Run("DROP TABLE VEHDB.H_VEH");
    Logon();

    // Number 77 has no TRACK row. The others fail one step later each time: at the status, at the
    // TEST row, at the curve number or at a missing table.
    const struct {
        int database;
        int tstno;
        const char* text; // after "Failure to load test number: n\n"
    } cases[] = {
        {CDatabase::kVehicle, 77, "Test Number: 77 is invalid."},
        {CDatabase::kVehicle, 102, "Database Status is unknown."},
        {CDatabase::kBiomechanics, 201, "Invalid Biomechanics Test"},
        {CDatabase::kComponent, 301, "Invalid Component Test"},
        {CDatabase::kVehicle, 104, "Curve Number: 1000 is out of range."},
        {CDatabase::kVehicle, 105, "H_VEH"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tstno);
        // Gives the agent a vehicle test to lose. Without it, the check that none is held after
        // the failure would prove nothing.
        ASSERT_TRUE(m_agent.SetTestNumber(101));
        ASSERT_TRUE(m_agent.LoadDatabaseTest(CDatabase::kVehicle)) << m_agent.GetErrorText();
        // An empty biomechanics test is put beside it, so that a failing vehicle load is also seen
        // to drop the test of another database.
        m_agent.SetBioTest(std::make_shared<yq::CBioTest>());
        ASSERT_TRUE(m_agent.SetTestNumber(c.tstno));
        EXPECT_FALSE(m_agent.LoadDatabaseTest(c.database));
        const std::string head = "Failure to load test number: " + std::to_string(c.tstno) + "\n";
        EXPECT_THAT(m_agent.GetErrorText(), testing::StartsWith(head));
        // The head is cut off first, so the expected text has to come from the reason and not from
        // the line with the test number.
        EXPECT_THAT(m_agent.GetErrorText().substr(head.size()), testing::HasSubstr(c.text));
        EXPECT_FALSE(m_agent.GetVehicleTest());
        EXPECT_FALSE(m_agent.GetBioTest());
        EXPECT_FALSE(m_agent.GetComTest());
    }
    // The exact texts of the record checks.
    ASSERT_TRUE(m_agent.SetTestNumber(301));
    // The loop looks for a part of the text; here the whole of it is compared, so nothing may
    // follow the reason.
    EXPECT_FALSE(m_agent.LoadDatabaseTest(CDatabase::kComponent));
    EXPECT_EQ(m_agent.GetErrorText(), "Failure to load test number: 301\nInvalid Component Test");

    // An aggregate of another class is refused before anything is read, and the held tests stay.
    struct COtherTest : yq::CVehicleTest {};
    ASSERT_TRUE(m_agent.SetTestNumber(101));
    ASSERT_TRUE(m_agent.LoadDatabaseTest(CDatabase::kVehicle));
    // The class adds no members, so its type alone causes the refusal: being derived from a
    // vehicle test is not enough to choose the vehicle database.
    COtherTest other;
    EXPECT_FALSE(m_agent.LoadTest(other));
    EXPECT_EQ(m_agent.GetErrorText(), "Failure to determine the correct database.");
    EXPECT_TRUE(m_agent.GetVehicleTest());
    // An unknown database code fails without a reason, and the text of the refusal before it must
    // be gone.
    EXPECT_FALSE(m_agent.LoadDatabaseTest(1));
    EXPECT_EQ(m_agent.GetErrorText(), "");
}

// A vehicle test without its TEST row is no failure: the other records load, so
// that the dialogs can show them, and the aggregate's message says why.
TEST_P(DataAgentOtlLoadTest, AVehicleTestWithoutTestRowLoadsItsOtherRecords)
{
    for (const auto& [tstno, status] : {std::pair{101, "PRODUCTION"}, std::pair{102, "HOLDING"}}) {
        // The second loop builds the same test again from the same arguments to compare with, so
        // the samples have to come out alike for equal arguments.
        const yq::CVehicleTest stored = yq::tools::SampleVehicleTest(tstno, status, 4);
        yq::tools::StoreVehicleTest(m_db->Admin(), stored);
    }
    // Each test loses its row in the table its status selects. The TRACK rows stay, so the load
    // still finds the status and knows which tables to read.
    Run("DELETE FROM VEHDB.TEST WHERE TSTNO = 101");
    Run("DELETE FROM VEHDB.H_TEST WHERE TSTNO = 102");
    Logon();
    for (const auto& [tstno, status] : {std::pair{101, "PRODUCTION"}, std::pair{102, "HOLDING"}}) {
        SCOPED_TRACE(tstno);
        const yq::CVehicleTest stored = yq::tools::SampleVehicleTest(tstno, status, 4);
        ASSERT_TRUE(m_agent.SetTestNumber(tstno));
        yq::CVehicleTest copy;
        ASSERT_TRUE(m_agent.LoadTest(copy)) << m_agent.GetErrorText();
        // The load succeeds with a null TEST record, so a caller has to check for it before use.
        EXPECT_EQ(copy.GetTest(), nullptr);
        // The reason is in the aggregate's own message, since the load itself returned true.
        EXPECT_THAT(copy.GetMessage(), testing::StartsWith("Failure to load test number: " + std::to_string(tstno)));
        ExpectSameRecord(stored.GetTrack(), copy.GetTrack(), ESecurity::Compared, "TRACK");
        ExpectSameRows(stored.GetPhotos(), copy.GetPhotos(), ESecurity::Compared, "PHOTOS");
        // Test 102 comes from the holding twins, which have no SECURITY column to compare.
        const ESecurity security = tstno == 102 ? ESecurity::Private : ESecurity::Compared;
        ExpectSameRows(stored.GetInstrumentationList(), copy.GetInstrumentationList(), security, "INST");
        ExpectSameRows(stored.GetVehicles(), copy.GetVehicles(), security, "VEH");
        ExpectSameRows(stored.GetOccupants(), copy.GetOccupants(), security, "OCC");
        ExpectSameRecord(stored.GetBarrier(), copy.GetBarrier(), security, "BAR");
        // Without a TEST record the aggregate has no number to give, and asking for it throws
        // instead of returning 0.
        EXPECT_THROW(copy.GetTestNumber(), std::logic_error);
    }
}

// The crash-avoidance code reads the vehicle database into a new aggregate:
// the test held before keeps its records.
TEST_P(DataAgentOtlLoadTest, TheCrashAvoidanceCodeLoadsIntoANewVehicleTest)
{
    // The two tests differ in their instrumentation rows, 4 against 2, which tells below whose
    // records an aggregate holds.
    yq::tools::StoreVehicleTest(m_db->Admin(), yq::tools::SampleVehicleTest(101, "PRODUCTION", 4));
    yq::tools::StoreVehicleTest(m_db->Admin(), yq::tools::SampleVehicleTest(102, "PRODUCTION", 2));
    Logon();
    ASSERT_TRUE(m_agent.SetTestNumber(101));
    ASSERT_TRUE(m_agent.LoadDatabaseTest(CDatabase::kVehicle));
    // This pointer keeps the first aggregate alive after the agent moves on to the next.
    const std::shared_ptr<yq::CVehicleTest> before = m_agent.GetVehicleTest();
    ASSERT_TRUE(m_agent.SetTestNumber(102));
    ASSERT_TRUE(m_agent.LoadDatabaseTest(CDatabase::kCrashAvoidance)) << m_agent.GetErrorText();
    EXPECT_NE(m_agent.GetVehicleTest(), before);
    EXPECT_EQ(m_agent.GetVehicleTest()->GetTestNumber(), 102);
    EXPECT_EQ(m_agent.GetVehicleTest()->GetInstrumentationList().size(), 2u);
    // The agent reports the vehicle database although the crash-avoidance code was asked for.
    EXPECT_EQ(m_agent.GetDatabase().GetDatabase(), CDatabase::kVehicle);
    EXPECT_EQ(before->GetTestNumber(), 101);
    // Had the second load filled the old aggregate in place, this would be 2 and the number above
    // 102.
    EXPECT_EQ(before->GetInstrumentationList().size(), 4u);
}

// Each test runs on SQLite and on PostgreSQL, with the same expectations for both.
INSTANTIATE_TEST_SUITE_P(Backends, DataAgentOtlLoadTest, testing::Values(Backend::Sqlite, Backend::Postgres),
                         [](const testing::TestParamInfo<Backend>& info) {
                             // The name is appended to the test's name, which allows a run to be
                             // limited to one back end.
                             return platform::db::BackendName(info.param);
                         });

} // namespace
