// Channel choice by SENATT, AXIS, YUNITS and DASTAT, and reading a barrier test of the sample archive.
#include "DB APP/Farzenko/model/TestInfo.h"

#include "platform/base/tests/TempDir.h"
#include "tools/samplearchive/SampleArchive.h"
#include "yq/agents/DataAgentFile.h"
#include "yq/model/VehicleTest.h"
#include "yq/model/veh/Test.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

namespace {

using namespace farzenko;
using testing::ElementsAre;

// Units default to "NWT", so load cell records need only a name, an axis and a status; the
// accelerometer records below pass their own units.
std::shared_ptr<yq::veh::CInstrumentation> Record(const std::string& senatt, const std::string& axis,
                                                   const std::string& status, const std::string& units = "NWT")
{
    auto record = std::make_shared<yq::veh::CInstrumentation>();
    record->SetSENATT(senatt);
    record->SetAXIS(axis);
    record->SetDASTAT(status);
    record->SetYUNITS(units);
    return record;
}

// Passes one list of records through both collectors. Each record varies the name, axis, status or
// units, so a wrongly kept or dropped channel shows up by name.
TEST(FarzenkoChannels, LoadCellsAndAccelerometersAreChosenWithTheirMessages)
{
    yq::CVehicleTest test;
    test.SetTest(std::make_shared<yq::veh::CTest>());
    test.GetTest()->SetTestNumber(77);
    for (const auto& record :
         {Record("LCA1", "XG", "CM"), Record("LCA2", "Z", "MN"), Record("LCA3", "XL", "QD"),
          Record("LCA4", "NA", "MN"), Record("LCA5", "XG", "NO"), Record("LCA6", "XG", "XX"),
          Record("STRL", "XG", "AM", "G'S"), Record("STLL", "XG", "AM", "G'S"), Record("VECG", "XG", "CM", "G'S"),
          Record("VECG", "YG", "CM", "G'S"), Record("FLRS", "XG", "QD", "G'S"), Record("BPRS", "XG", "AM", "M/S"),
          Record("SEAT1", "XG", "AM", "G'S")})
        test.AddInstrumentation(record);
    // Questionable cell LCA3 depends on the flag: with false it is kept and reported, with true it
    // is dropped and reported in other words.
    for (const bool skip : {false, true}) {
        CTestInfo info;
        Messages messages;
        CollectLoadCells(test, skip, info, messages);
        std::vector<std::string> names;
        for (const auto& cell : info.m_LoadCells)
            names.push_back(cell->m_Channel->GetSENATT());
        if (skip) {
            EXPECT_THAT(names, ElementsAre("LCA1"));
            // ElementsAre fixes the whole list and its order, so this also checks that LCA2 (axis
            // Z) and LCA6 (status XX) are passed over without a message.
            EXPECT_THAT(messages, ElementsAre("Ignoring Questionable data channel for LCA3",
                                              "Meaningless Data for channel LCA4", "No Data Available for channel LCA5"));
        } else {
            EXPECT_THAT(names, ElementsAre("LCA1", "LCA3"));
            EXPECT_EQ(messages.front(), "Questionable data channel for LCA3");
        }
    }
    CTestInfo info;
    CollectAccelerometers(test, info);
    std::vector<std::string> names;
    for (const auto& accelerometer : info.m_Accelerometers) {
        names.push_back(accelerometer->m_Channel->GetSENATT() + accelerometer->m_Channel->GetAXIS());
        EXPECT_EQ(accelerometer->m_TestNumber, 77);
        EXPECT_TRUE(accelerometer->m_Selected);
    }
    // VECG appears once although it is recorded on XG and YG, so the axis decides there. The exact
    // match also keeps out FLRS with status QD and BPRS in M/S.
    EXPECT_THAT(names, ElementsAre("STRLXG", "VECGXG"));
}

// Loads the first sample test through the file agent before each test. Members are destroyed in
// reverse order, so m_dir goes last, after the agent that was pointed at folders written there.
class FarzenkoTestInfo : public testing::Test {
protected:
    // The folders and the test number are set before the load that depends on them. A failed
    // ASSERT here keeps the test body from running, so the bodies can use m_vehicleTest without
    // checking the load again.
    void SetUp() override
    {
        m_tests = yq::tools::WriteBarrierTests(m_dir.path);
        const yq::tools::SSampleTest& test = m_tests.front(); // 401: 4 x 9, performer CAL
        ASSERT_TRUE(m_agent.SetInputFolder(test.evdataFolder.string(), yq::CDataAgentFile::kEv5ExtensionType));
        ASSERT_TRUE(m_agent.SetOutputFolder(test.udsFolder.string(), yq::CDataAgentFile::kUdsType));
        ASSERT_TRUE(m_agent.SetTestNumber(test.testNumber));
        ASSERT_TRUE(m_agent.LoadDatabaseTest(test.database)) << m_agent.GetErrorText();
        m_vehicleTest = m_agent.GetVehicleTest();
    }

    platform::test::STempDir m_dir;
    std::vector<yq::tools::SSampleTest> m_tests;
    yq::CDataAgentFile m_agent;
    std::shared_ptr<yq::CVehicleTest> m_vehicleTest;
};

// Follows the working order: collect the channels, read their curves, determine the layout, place
// the cells, then sum the forces.
TEST_F(FarzenkoTestInfo, AFourByNineTestIsChosenReadPlacedAndSummed)
{
    CTestInfo info;
    info.m_Test = m_vehicleTest->GetTest();
    info.m_Barrier = std::make_shared<CBarrier>(m_vehicleTest->GetBarrier());
    Messages messages;
    CollectLoadCells(*m_vehicleTest, false, info, messages);
    CollectAccelerometers(*m_vehicleTest, info);
    // 4 rows of 9 columns give 36 cells. This is an ASSERT because front() is used on the list
    // further down.
    ASSERT_EQ(info.m_LoadCells.size(), 36u);
    std::vector<std::string> accelerometers;
    for (const auto& accelerometer : info.m_Accelerometers)
        accelerometers.push_back(accelerometer->m_Channel->GetSENATT());
    EXPECT_THAT(accelerometers, testing::IsSupersetOf({"VECG", "STRR"}));
    EXPECT_TRUE(info.ReadLoadCells(m_agent, messages)) << testing::PrintToString(messages);
    EXPECT_TRUE(info.ReadAccelerometers(m_agent, messages));
    ASSERT_TRUE(info.m_Barrier->DetermineLayout(info.m_Test->GetTSTPRF(), info.m_LoadCells));
    EXPECT_EQ(info.m_Barrier->m_LayoutKind, CBarrier::kDefault);
    EXPECT_TRUE(info.AssignLoadCellPositions());
    for (const auto& cell : info.m_LoadCells) {
        EXPECT_GE(cell->m_CellIndex, 0) << cell->m_Channel->GetSENATT();
        // Goes back from row and column to the name, so a cell put in another cell's place fails
        // even when its index is valid.
        EXPECT_EQ(info.m_Barrier->CellName(cell->m_Row, cell->m_Column), cell->m_Channel->GetSENATT());
    }
    ASSERT_TRUE(info.m_Barrier->SumForces(info.m_LoadCells));
    EXPECT_EQ(info.m_Barrier->m_TotalForce->GetYCount(), info.m_LoadCells.front()->m_Signal->GetYCount());
    // The same list went through collecting and both reads, so one check covers the messages of
    // all three.
    EXPECT_TRUE(messages.empty()) << testing::PrintToString(messages);
}

TEST_F(FarzenkoTestInfo, AnUnreadableCurveIsReportedOnceAndTheOthersRead)
{
    CTestInfo info;
    Messages messages;
    CollectLoadCells(*m_vehicleTest, false, info, messages);
    ASSERT_EQ(info.m_LoadCells.size(), 36u);
    // Takes the second cell rather than the last, so the read has to carry on past the failure to
    // reach the others.
    const int missing = info.m_LoadCells[1]->m_Channel->GetCURNO();
    const yq::tools::SSampleTest& test = m_tests.front();
    // Curve numbers count from 1 and the channel list from 0: curve 5 is channels[4].
    std::filesystem::remove(test.udsFolder / test.channels[static_cast<std::size_t>(missing - 1)].udsFile);
    EXPECT_FALSE(info.ReadLoadCells(m_agent, messages));
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_THAT(messages[0], testing::EndsWith(" - Loading curno " + std::to_string(missing)));
    // The cell that failed leaves the list, 36 becoming 35, which is why each cell still listed
    // must have a signal.
    EXPECT_EQ(info.m_LoadCells.size(), 35u);
    for (const auto& cell : info.m_LoadCells)
        EXPECT_TRUE(cell->m_Signal);
}

} // namespace
