// The sample archive's tests from the database on both back ends against the same tests from their files.
#include "yq/agents/DataAgentOtl.h"

#include "platform/base/tests/TempDir.h"
#include "tools/sampledb/TestDatabaseWriter.h"
#include "yq/agents/tests/AgentDatabase.h"
#include "yq/agents/tests/ArchiveAgents.h"

#include <gtest/gtest.h>

namespace {

using platform::db::Backend;
using yq::CDatabase;
using yq::tools::SSampleTest;

class DataAgentOtlArchiveTest : public yq::test::CAgentDatabaseTest {
protected:
    static void SetUpTestSuite()
    {
        s_dir = new platform::test::STempDir;
        s_tests = new std::vector<SSampleTest>(yq::tools::WriteSampleArchive(s_dir->path));
    }
    static void TearDownTestSuite()
    {
        delete s_tests;
        delete s_dir;
    }

    void SetUp() override
    {
        CAgentDatabaseTest::SetUp();
        if (IsSkipped())
            return;
        yq::tools::StoreSampleArchive(m_db->Admin(), *s_tests);
        m_drives.SetFolder('Q', s_dir->path);
        m_agent.SetArchiveRoot("Q:\\");
        m_agent.SetDriveMap(m_drives);
        Logon();
    }

    static platform::test::STempDir* s_dir;
    static std::vector<SSampleTest>* s_tests;
    platform::CDriveMap m_drives;
};

platform::test::STempDir* DataAgentOtlArchiveTest::s_dir = nullptr;
std::vector<SSampleTest>* DataAgentOtlArchiveTest::s_tests = nullptr;

TEST_P(DataAgentOtlArchiveTest, TestsAndCurvesAreTheSameAsFromTheirFiles)
{
    ASSERT_FALSE(s_tests->empty());
    for (const SSampleTest& test : *s_tests) {
        SCOPED_TRACE(test.testNumber);
        // The Extension file carries every column but the intrusions, which only
        // the IP5 file holds, with their points but not their texts: those the
        // database gives are the records the archive was written from.
        const auto files = yq::test::ArchiveFileAgent(test, yq::CDataAgentFile::kEv5ExtensionType);
        if (test.database == CDatabase::kVehicle) {
            ASSERT_TRUE(files->GetVehicleTest());
            files->GetVehicleTest()->SetIntrusions(static_cast<const yq::CVehicleTest&>(*test.records).GetIntrusions());
        }
        ASSERT_TRUE(m_agent.SetTestNumber(test.testNumber));
        ASSERT_TRUE(m_agent.LoadDatabaseTest(test.database)) << m_agent.GetErrorText();
        yq::test::ExpectSameTest(test, *files, m_agent);
        yq::test::ExpectSameCurves(test, *files, m_agent);
    }
}

INSTANTIATE_TEST_SUITE_P(Backends, DataAgentOtlArchiveTest, testing::Values(Backend::Sqlite, Backend::Postgres),
                         [](const testing::TestParamInfo<Backend>& info) {
                             return platform::db::BackendName(info.param);
                         });

} // namespace
