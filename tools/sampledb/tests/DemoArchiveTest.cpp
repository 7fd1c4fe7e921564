// The demo archive stored by MakeSampleDatabase: every test the archive tool writes is in the database and opens there.
#include "tools/sampledb/DemoArchive.h"

#include "platform/base/tests/TempDir.h"
#include "platform/db/Statement.h"
#include "yq/agents/DataAgentFile.h"
#include "tools/sampledb/SampleTcaTest.h"
#include "yq/agents/tests/AgentDatabase.h"
#include "yq/model/BioTest.h"
#include "yq/model/ComTest.h"
#include "yq/model/Database.h"
#include "yq/model/VehicleTest.h"
#include "yq/signal/UDSFile.h"
#include "yq/tca/TcaData.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <set>

namespace {

using platform::db::Backend;
using yq::CDatabase;
using yq::tools::SSampleTest;

// The archive is written once (a thousand files) for both back ends.
class DemoArchiveTest : public yq::test::CAgentDatabaseTest {
protected:
    static void SetUpTestSuite()
    {
        s_archive = new platform::test::STempDir("demoarchive");
        s_tca = new yq::CTcaData;
        s_tests = new std::vector<SSampleTest>(yq::tools::WriteDemoArchive(s_archive->path, *s_tca));
    }
    static void TearDownTestSuite()
    {
        delete s_tests;
        delete s_tca;
        delete s_archive;
    }

    static platform::test::STempDir* s_archive;
    static yq::CTcaData* s_tca;
    static std::vector<SSampleTest>* s_tests;
};

platform::test::STempDir* DemoArchiveTest::s_archive = nullptr;
yq::CTcaData* DemoArchiveTest::s_tca = nullptr;
std::vector<SSampleTest>* DemoArchiveTest::s_tests = nullptr;

// The test numbers of each schema's production TEST table.
std::map<std::string, std::set<int>> StoredTests(platform::db::CConnection& connection)
{
    std::map<std::string, std::set<int>> stored;
    for (const char* schema : {"VEHDB", "BIODB", "COMDB", "TCADB"}) {
        platform::db::CStatement st(connection, std::string("SELECT TSTNO FROM ") + schema + ".TEST");
        st.Execute();
        while (st.Fetch())
            stored[schema].insert(st.GetInt(0).value_or(0));
    }
    return stored;
}

TEST_P(DemoArchiveTest, EveryTestOfTheArchiveIsInTheDatabaseAndOpensThere)
{
    const std::vector<SSampleTest>& tests = *s_tests;
    yq::tools::StoreDemoArchive(m_db->Admin(), tests, *s_tca);

    std::map<std::string, std::set<int>> written;
    for (const SSampleTest& test : tests) {
        CDatabase database;
        database.SetByCode(test.database);
        written[database.GetSchema()].insert(test.testNumber);
    }
    written["TCADB"].insert(yq::tools::kTcaSampleTestNumber);
    EXPECT_EQ(StoredTests(m_db->Admin()), written);
    // The roof strength test, which the database lacked once.
    EXPECT_TRUE(written["COMDB"].contains(302));

    platform::CDriveMap drives;
    drives.SetFolder('Q', s_archive->path);
    m_agent.SetArchiveRoot("Q:\\");
    m_agent.SetDriveMap(drives);
    Logon();
    for (const SSampleTest& test : tests) {
        SCOPED_TRACE(test.testNumber);
        ASSERT_TRUE(m_agent.SetTestNumber(test.testNumber));
        ASSERT_TRUE(m_agent.LoadDatabaseTest(test.database)) << m_agent.GetErrorText();
        ASSERT_FALSE(test.channels.empty());
        for (const yq::tools::SSampleChannel& channel : {test.channels.front(), test.channels.back()}) {
            yq::CUDSFile file;
            ASSERT_TRUE(m_agent.SetCurveNumber(channel.curveNumber) && m_agent.LoadCurve(file))
                << channel.curveNumber << ": " << m_agent.GetErrorText();
            EXPECT_EQ(m_agent.GetPointCount(), channel.y.size());
        }
    }
}

// The TOTCRV of each schema's production TEST rows by test number.
std::map<std::string, std::map<int, int>> StoredCurveCounts(platform::db::CConnection& connection)
{
    std::map<std::string, std::map<int, int>> stored;
    for (const char* schema : {"VEHDB", "BIODB", "COMDB", "TCADB"}) {
        platform::db::CStatement st(connection, std::string("SELECT TSTNO, TOTCRV FROM ") + schema + ".TEST");
        st.Execute();
        while (st.Fetch())
            stored[schema][st.GetInt(0).value_or(0)] = st.GetInt(1).value_or(-1);
    }
    return stored;
}

// The TOTCRV of the test record that the file agent reads from the test's EV5 file (type 5) or EV5 Extension file.
int FileCurveCount(const SSampleTest& test, int fileType)
{
    yq::CDataAgentFile agent;
    EXPECT_TRUE(agent.SetInputFolder(test.evdataFolder.string(), fileType));
    EXPECT_TRUE(agent.SetTestNumber(test.testNumber));
    if (!agent.LoadDatabaseTest(test.database)) {
        ADD_FAILURE() << agent.GetErrorText();
        return -1;
    }
    switch (test.database) {
    case CDatabase::kBiomechanics:
        return agent.GetBioTest()->GetTest()->GetTOTCRV();
    case CDatabase::kComponent:
        return agent.GetComTest()->GetTest()->GetTOTCRV();
    default:
        return agent.GetVehicleTest()->GetTest()->GetTOTCRV();
    }
}

// Every test counts its curves: TOTCRV is the number of its channels in its
// EV5 and EV5 Extension files and in the database, for the reports that show it.
TEST_P(DemoArchiveTest, EveryTestCountsItsCurves)
{
    const std::vector<SSampleTest>& tests = *s_tests;
    yq::tools::StoreDemoArchive(m_db->Admin(), tests, *s_tca);
    std::map<std::string, std::map<int, int>> expected;
    for (const SSampleTest& test : tests) {
        SCOPED_TRACE(test.testNumber);
        const int channels = static_cast<int>(test.channels.size());
        CDatabase database;
        database.SetByCode(test.database);
        expected[database.GetSchema()][test.testNumber] = channels;
        EXPECT_EQ(FileCurveCount(test, 5), channels);
        EXPECT_EQ(FileCurveCount(test, yq::CDataAgentFile::kEv5ExtensionType), channels);
    }
    expected["TCADB"][yq::tools::kTcaSampleTestNumber] = static_cast<int>(s_tca->GetInsts().size());
    EXPECT_EQ(StoredCurveCounts(m_db->Admin()), expected);
}

INSTANTIATE_TEST_SUITE_P(Backends, DemoArchiveTest, testing::Values(Backend::Sqlite, Backend::Postgres),
                         [](const testing::TestParamInfo<Backend>& info) {
                             return platform::db::BackendName(info.param);
                         });

} // namespace
