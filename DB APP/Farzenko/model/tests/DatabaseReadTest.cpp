// The barrier tests of the sample archive stored in a database on both back
// ends and read through the database agent as the program opens a test.
#include "DB APP/Farzenko/model/TestInfo.h"

#include "platform/base/tests/TempDir.h"
#include "tools/samplearchive/SampleArchive.h"
#include "tools/sampledb/TestDatabaseWriter.h"
#include "yq/agents/tests/AgentDatabase.h"
#include "yq/agents/tests/ArchiveAgents.h"
#include "yq/model/VehicleTest.h"
#include "yq/model/veh/Test.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using namespace farzenko;
using platform::db::Backend;
using yq::tools::SSampleTest;

// Runs the opening of a test against a real database instead of hand-made records. The fixture
// writes the sample barrier tests to a temporary folder once, and SetUp stores them in the
// database of the current back end. Open then follows the order the record needs: load the test,
// collect the channels, read their signals, determine the layout, and with a layout place the
// cells and sum the force. The tests compare that record with one read from files and check what
// happens when the layout must come from the user.
class FarzenkoDatabaseRead : public yq::test::CAgentDatabaseTest {
protected:
    static void SetUpTestSuite()
    {
        // Written once for the suite, as the files are the same for both back ends; the database
        // content is stored anew in each SetUp.
        s_dir = new platform::test::STempDir;
        s_tests = new std::vector<SSampleTest>(yq::tools::WriteBarrierTests(s_dir->path));
    }
    static void TearDownTestSuite()
    {
        delete s_tests;
        delete s_dir;
    }

    void SetUp() override
    {
        CAgentDatabaseTest::SetUp();
        // A skip in the base class does not end this function, so it must return itself before it
        // uses the database.
        if (IsSkipped())
            return;
        yq::tools::StoreSampleArchive(m_db->Admin(), *s_tests);
        // Archive paths begin with drive Q, which is mapped to the temporary folder, so the agent
        // finds the signal files on a machine without such a drive.
        m_drives.SetFolder('Q', s_dir->path);
        m_agent.SetArchiveRoot("Q:\\");
        m_agent.SetDriveMap(m_drives);
        Logon();
    }

    // The editor is static, so one left behind would answer for the next test, even when this one
    // stopped early at a failed assertion.
    void TearDown() override { CBarrier::SetLayoutEditor(nullptr); }

    // The record of the test as the program fills it on opening, up to the total force.
    CTestInfo Open(const SSampleTest& test, Messages& messages, bool& layout)
    {
        // Uses EXPECT and not ASSERT, because a fatal assertion cannot return from a function with
        // a result.
        EXPECT_TRUE(m_agent.SetTestNumber(test.testNumber));
        EXPECT_TRUE(m_agent.LoadDatabaseTest(test.database)) << m_agent.GetErrorText();
        const auto vehicleTest = m_agent.GetVehicleTest();
        CTestInfo info;
        info.m_Test = vehicleTest->GetTest();
        info.m_Barrier = std::make_shared<CBarrier>(vehicleTest->GetBarrier());
        // False keeps questionable channels and adds a warning, so a test that expects no messages
        // also shows that the sample has none of them.
        CollectLoadCells(*vehicleTest, false, info, messages);
        CollectAccelerometers(*vehicleTest, info);
        EXPECT_TRUE(info.ReadLoadCells(m_agent, messages)) << testing::PrintToString(messages);
        EXPECT_TRUE(info.ReadAccelerometers(m_agent, messages)) << testing::PrintToString(messages);
        // Comes after the channels are collected, because the name of a load cell can decide
        // between the layouts of one performer.
        layout = info.m_Barrier->DetermineLayout(info.m_Test->GetTSTPRF(), info.m_LoadCells);
        // Without a layout the names have no rows and columns to go to, so the record is returned
        // without positions and without a total force.
        if (layout) {
            info.AssignLoadCellPositions();
            EXPECT_TRUE(info.m_Barrier->SumForces(info.m_LoadCells, &messages));
        }
        return info;
    }

    static platform::test::STempDir* s_dir;
    static std::vector<SSampleTest>* s_tests;
    platform::CDriveMap m_drives;
};

platform::test::STempDir* FarzenkoDatabaseRead::s_dir = nullptr;
std::vector<SSampleTest>* FarzenkoDatabaseRead::s_tests = nullptr;

TEST_P(FarzenkoDatabaseRead, TheFourByNineTestGivesTheForceItsFilesGive)
{
    const SSampleTest& test = s_tests->front(); // 401
    Messages messages;
    bool layout = false;
    CTestInfo info = Open(test, messages, layout);
    ASSERT_TRUE(layout);
    EXPECT_TRUE(messages.empty()) << testing::PrintToString(messages);
    EXPECT_EQ(info.m_Barrier->m_LayoutKind, CBarrier::kDefault);
    // 4 rows x 9 columns; a channel lost in selection or reading would show here.
    ASSERT_EQ(info.m_LoadCells.size(), 36u);
    for (const auto& cell : info.m_LoadCells)
        EXPECT_EQ(info.m_Barrier->CellName(cell->m_Row, cell->m_Column), cell->m_Channel->GetSENATT());
    std::vector<std::string> accelerometers;
    for (const auto& accelerometer : info.m_Accelerometers)
        accelerometers.push_back(accelerometer->m_Channel->GetSENATT());
    // Asks only that these two were selected; the sample may hold more accelerometers.
    EXPECT_THAT(accelerometers, testing::IsSupersetOf({"VECG", "STRR"}));

    // The same channels from the test's files sum to the same force.
    const auto files = yq::test::ArchiveFileAgent(test, yq::CDataAgentFile::kEv5ExtensionType);
    CTestInfo fromFiles;
    fromFiles.m_Barrier = std::make_shared<CBarrier>(files->GetVehicleTest()->GetBarrier());
    CollectLoadCells(*files->GetVehicleTest(), false, fromFiles, messages);
    ASSERT_TRUE(fromFiles.ReadLoadCells(*files, messages));
    // No layout is determined for this record, since the sum adds the signals as listed and does
    // not use positions.
    ASSERT_TRUE(fromFiles.m_Barrier->SumForces(fromFiles.m_LoadCells));
    // Compared exactly, without a tolerance: both ways must read the same samples and add them in
    // the same order.
    EXPECT_EQ(info.m_Barrier->m_TotalForce->GetYData(), fromFiles.m_Barrier->m_TotalForce->GetYData());
    EXPECT_EQ(info.m_Barrier->m_TotalForce->GetDEL(), fromFiles.m_Barrier->m_TotalForce->GetDEL());
}

TEST_P(FarzenkoDatabaseRead, AnUnknownPerformersLayoutIsAskedOfTheUser)
{
    const SSampleTest& test = s_tests->back(); // 403: 3 x 6, no layout of its own
    int asked = 0;
    CBarrier::SetLayoutEditor([&](CBarrier&) {
        ++asked;
        return false;
    });
    Messages messages;
    // Starts as true, so the false expected below must have been set by Open.
    bool layout = true;
    Open(test, messages, layout);
    EXPECT_FALSE(layout);
    // A refusal is final for that opening: the user is not asked a second time.
    EXPECT_EQ(asked, 1);

    CBarrier::SetLayoutEditor([](CBarrier& barrier) {
        barrier.m_Rows = 3;
        barrier.m_Columns = 6;
        return true;
    });
    // The test is opened again into a new record, so nothing of the refused layout carries over.
    CTestInfo info = Open(test, messages, layout);
    ASSERT_TRUE(layout);
    EXPECT_EQ(info.m_Barrier->m_LayoutKind, CBarrier::kUser);
    EXPECT_EQ(info.m_Barrier->m_Rows, 3);
    EXPECT_FALSE(info.m_LoadCells.empty());
}

// Runs the tests once per back end and puts the back end's name into the test name, so a failure
// shows which database it came from.
INSTANTIATE_TEST_SUITE_P(Backends, FarzenkoDatabaseRead, testing::Values(Backend::Sqlite, Backend::Postgres),
                         [](const testing::TestParamInfo<Backend>& info) {
                             return platform::db::BackendName(info.param);
                         });

} // namespace
