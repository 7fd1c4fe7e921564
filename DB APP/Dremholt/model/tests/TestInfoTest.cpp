// A barrier test of the sample archive read through the file agent: cells, moments and accelerometers, places, sum and failures.
#include "DB APP/Dremholt/model/TestInfo.h"

#include "platform/base/tests/TempDir.h"
#include "tools/samplearchive/SampleArchive.h"
#include "yq/agents/DataAgentFile.h"
#include "yq/model/VehicleTest.h"
#include "yq/model/veh/Test.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <vector>

namespace {

namespace fs = std::filesystem;
using dremholt::CTestInfo;
using testing::HasSubstr;

// Writes the sample barrier tests to a temporary folder once for the whole suite and checks how
// CTestInfo reads, places, sums and truncates their channels. Load opens one sample with a fresh
// file agent and builds a CTestInfo that holds records but no signals yet. The tests then call the
// Read methods with that same agent, determine the barrier layout, assign the cell positions and
// sum the forces, in that order. The files on disk are shared between the tests, so a test that
// moves one has to put it back.
class TestInfoTest : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // The folder has to exist first, because the sample tests are written into its path.
        s_dir = new platform::test::STempDir();
        s_tests = new std::vector<yq::tools::SSampleTest>(yq::tools::WriteBarrierTests(s_dir->path));
    }
    static void TearDownTestSuite()
    {
        delete s_tests;
        delete s_dir;
    }

    // The test loaded by the file agent, its channels sorted as the program sorts barrier channels.
    CTestInfo Load(int index)
    {
        const yq::tools::SSampleTest& test = (*s_tests)[static_cast<std::size_t>(index)];
        // The agent is kept in a member because the tests hand it to the Read methods after Load
        // has returned; a second Load in one test would replace it.
        m_agent = std::make_unique<yq::CDataAgentFile>();
        EXPECT_TRUE(m_agent->SetInputFolder(test.evdataFolder.string(), yq::CDataAgentFile::kEv5ExtensionType));
        EXPECT_TRUE(m_agent->SetOutputFolder(test.udsFolder.string(), yq::CDataAgentFile::kUdsType));
        EXPECT_TRUE(m_agent->SetTestNumber(test.testNumber));
        EXPECT_TRUE(m_agent->LoadDatabaseTest(test.database)) << m_agent->GetErrorText();
        const auto vehicleTest = m_agent->GetVehicleTest();
        CTestInfo info;
        info.m_test = vehicleTest->GetTest();
        info.m_barrier = std::make_shared<dremholt::CBarrier>(vehicleTest->GetBarrier());
        for (const auto& record : vehicleTest->GetInstrumentationList()) {
            const std::string& senatt = record->GetSENATT();
            // A name that starts with LC marks a barrier cell. Its unit then decides the list: NWT
            // goes to the force cells and any other unit to the Y-moment cells.
            if (senatt.rfind("LC", 0) == 0) {
                auto cell = std::make_shared<dremholt::CLoadCell>();
                cell->m_record = record;
                (record->GetYUNITS() == "NWT" ? info.m_loadCells : info.m_yMomentCells).push_back(cell);
            } else if (record->GetYUNITS() == "G'S" && record->GetAXIS()[0] == 'X' && senatt != "ENGN") {
                // Only X-axis channels in G'S reach this point, and the one named ENGN is left
                // out.
                auto accelerometer = std::make_shared<dremholt::CAccelerometer>();
                accelerometer->m_record = record;
                info.m_accelerometers.push_back(accelerometer);
            }
        }
        return info;
    }

    static platform::test::STempDir* s_dir;
    static std::vector<yq::tools::SSampleTest>* s_tests;
    std::unique_ptr<yq::CDataAgentFile> m_agent;
};

platform::test::STempDir* TestInfoTest::s_dir = nullptr;
std::vector<yq::tools::SSampleTest>* TestInfoTest::s_tests = nullptr;

TEST_F(TestInfoTest, AFourByNineBarrierIsReadPlacedAndSummed)
{
    CTestInfo info = Load(0);
    // Four rows of nine give 36 cells, each with a force and a moment channel.
    ASSERT_EQ(info.m_loadCells.size(), 36u);
    ASSERT_EQ(info.m_yMomentCells.size(), 36u);
    ASSERT_EQ(info.m_accelerometers.size(), 3u);
    dremholt::Messages messages;
    EXPECT_TRUE(info.ReadLoadCells(*m_agent, messages));
    EXPECT_TRUE(info.ReadMomentCells(*m_agent, messages));
    EXPECT_TRUE(info.ReadAccelerometers(*m_agent, messages));
    EXPECT_TRUE(messages.empty());
    for (const auto& cell : info.m_loadCells)
        EXPECT_EQ(cell->m_signal->GetFilterClass(), 60);
    // The force cells above come back at filter class 60 while the accelerometers must not, so the
    // filtering has to stay limited to the cells.
    EXPECT_NE(info.m_accelerometers[0]->m_signal->GetFilterClass(), 60);

    ASSERT_TRUE(info.m_barrier->DetermineLayout(info.m_test->GetTSTPRF(), info.m_loadCells, info.m_yMomentCells));
    EXPECT_EQ(info.m_barrier->GetLayoutKind(), dremholt::CBarrier::kDefault);
    info.AssignCellPositions();
    // Cell numbers run from 0 to 35 here, so looking up both ends checks the numbering in the
    // force list and in the moment list.
    const auto top = dremholt::FindLoadCell(info.m_loadCells.begin(), info.m_loadCells.end(), 0);
    ASSERT_NE(top, info.m_loadCells.end());
    EXPECT_EQ((*top)->m_record->GetSENATT(), "LCD1");
    const auto last = dremholt::FindLoadCell(info.m_yMomentCells.begin(), info.m_yMomentCells.end(), 35);
    ASSERT_NE(last, info.m_yMomentCells.end());
    EXPECT_EQ((*last)->m_record->GetSENATT(), "LCA9");

    ASSERT_TRUE(info.m_barrier->SumForces(info.m_loadCells));
    const auto& total = info.m_barrier->GetTotalForce()->GetYData();
    double sum = 0.0;
    for (const auto& cell : info.m_loadCells)
        sum += cell->m_signal->GetYData()[500];
    EXPECT_NEAR(total[500], sum, 1e-6);
    // A total of zeros could match a sum of zeros above, so the peak must also show a real load.
    EXPECT_GT(info.m_barrier->GetTotalForce()->GetYMax(), 10000.0);

    info.m_animate.Setup(info);
    EXPECT_EQ(info.m_animate.m_zeroIndex, 100);
    EXPECT_LT(info.m_animate.m_stopIndex, 100 + 1200);
    EXPECT_LE(info.m_animate.m_frameCount, 50);

    // The lookup goes by curve number and must return the position in the list; an unknown number
    // such as 999 gives the end iterator.
    const auto accelerometer =
        dremholt::FindAccelerometer(info.m_accelerometers.begin(), info.m_accelerometers.end(),
                                    info.m_accelerometers[1]->m_record->GetCURNO());
    EXPECT_EQ(accelerometer, info.m_accelerometers.begin() + 1);
    EXPECT_EQ(dremholt::FindAccelerometer(info.m_accelerometers.begin(), info.m_accelerometers.end(), 999),
              info.m_accelerometers.end());
}

TEST_F(TestInfoTest, SixCharacterNamesOfAKnownPerformer)
{
    CTestInfo info = Load(1);
    dremholt::Messages messages;
    ASSERT_TRUE(info.ReadLoadCells(*m_agent, messages));
    ASSERT_TRUE(info.m_barrier->DetermineLayout(info.m_test->GetTSTPRF(), info.m_loadCells, info.m_yMomentCells));
    EXPECT_EQ(info.m_barrier->GetLayoutKind(), dremholt::CBarrier::kTrc);
    EXPECT_EQ(info.m_barrier->GetRowCount(), 4);
    EXPECT_EQ(info.m_barrier->GetColumnCount(), 8);
    info.AssignCellPositions();
    for (const auto& cell : info.m_loadCells) {
        EXPECT_GE(cell->m_row, 0) << cell->m_record->GetSENATT();
        // Turning the row and column back into a name must give the sensor's own name, which
        // proves the placement in both directions.
        EXPECT_EQ(info.m_barrier->FormatCellName(cell->m_row, cell->m_column), cell->m_record->GetSENATT());
    }
}

TEST_F(TestInfoTest, AnUnreadableChannelIsReportedAndSkipped)
{
    CTestInfo info = Load(2);
    const auto& missing = info.m_loadCells[4];
    // The name is copied before the read, because the read drops the failing cell from the list
    // and the reference into slot 4 no longer stands for it.
    const std::string senatt = missing->m_record->GetSENATT();
    const yq::tools::SSampleTest& test = (*s_tests)[2];
    // Curve numbers count from 1 and the channels from 0, so curve 5 is channels[4].
    const fs::path file = test.udsFolder / test.channels[static_cast<std::size_t>(missing->m_record->GetCURNO() - 1)].udsFile;
    const fs::path aside = file.string() + ".aside";
    fs::rename(file, aside);
    dremholt::Messages messages;
    const bool read = info.ReadLoadCells(*m_agent, messages);
    // The file goes back before the checks, since a failed ASSERT leaves the test at once and
    // later tests share the archive.
    fs::rename(aside, file);
    EXPECT_FALSE(read);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_THAT(messages[0], HasSubstr(senatt));
    EXPECT_EQ(info.m_loadCells.size(), 17u);
    for (const auto& cell : info.m_loadCells)
        EXPECT_TRUE(cell->m_signal);
    // The remaining 17 cells must still add up without the lost one.
    EXPECT_TRUE(info.m_barrier->SumForces(info.m_loadCells));
}

TEST_F(TestInfoTest, TruncationWhenAsked)
{
    CTestInfo info = Load(1);
    info.m_truncateAll = true;
    info.m_useMaxTime = true;
    info.m_maxTime = 0.1;
    dremholt::Messages messages;
    ASSERT_TRUE(info.ReadAccelerometers(*m_agent, messages));
    // Without a minimum time the channel keeps its own first time.
    const auto& signal = info.m_accelerometers[0]->m_signal;
    // The first sample is number -100 at -0.01 s, which is a step of 0.0001 s.
    EXPECT_NEAR(signal->GetXMin(), -0.01, 1e-9);
    EXPECT_LT(signal->GetXMax(), 0.1);
    EXPECT_EQ(signal->GetNFP(), -100);

    info.TruncateSignal(nullptr);
    info.m_useMinTime = true;
    // The minimum of 0.2 s now lies after the maximum of 0.1 s, which must be refused with a
    // message. Both refusals land in info.m_messages, not in the local list.
    info.m_minTime = 0.2;
    info.TruncateSignal(signal);
    ASSERT_EQ(info.m_messages.size(), 2u);
    EXPECT_EQ(info.m_messages[0], "Failure to Truncate Signal");
    EXPECT_THAT(info.m_messages[1], HasSubstr("Stop time"));
}

} // namespace
