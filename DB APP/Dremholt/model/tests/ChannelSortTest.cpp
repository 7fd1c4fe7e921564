// Sorting a test's channels by name, units, axis and status, and opening the sample barrier tests through both agents.
#include "DB APP/Dremholt/model/ChannelSort.h"

#include "platform/base/tests/TempDir.h"
#include "tools/samplearchive/SampleArchive.h"
#include "tools/sampledb/TestDatabaseWriter.h"
#include "yq/agents/DataAgentFile.h"
#include "yq/agents/tests/AgentDatabase.h"
#include "yq/model/VehicleTest.h"
#include "yq/model/veh/Barrier.h"
#include "yq/model/veh/Instrumentation.h"
#include "yq/model/veh/Test.h"
#include "yq/model/veh/Vehicle.h"
#include "yq/signal/NSignal.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace dremholt;
using testing::ElementsAre;
using testing::IsEmpty;

// Checks how a test's channels become load cells, moment cells and accelerometers, and how
// LoadBarrierTest turns a loaded test into a finished CTestInfo. The sorting tests build their
// records in memory with TestOf and compare what lands in the lists. The opening tests write
// sample tests to a temporary folder, load one through an agent and pass the agent and the loaded
// test to LoadBarrierTest, which reads the signals, sets the layout and sums the forces. One
// fixture reads from files and the other from a database, and both share the helpers of
// OpenBarrierTest.
struct SChannel {
    const char* senatt;
    const char* units;
    const char* axis;
    const char* status;
};

// Curve numbers follow the order of the table from 1, so a channel can be told apart even when its
// name occurs twice.
yq::CVehicleTest TestOf(const std::vector<SChannel>& channels)
{
    yq::CVehicleTest test;
    test.SetTest(std::make_shared<yq::veh::CTest>());
    test.SetTestNumber(77);
    int curve = 1;
    for (const SChannel& c : channels) {
        auto record = std::make_shared<yq::veh::CInstrumentation>();
        record->SetCURNO(curve++);
        record->SetSENATT(c.senatt);
        record->SetYUNITS(c.units);
        record->SetAXIS(c.axis);
        record->SetDASTAT(c.status);
        test.AddInstrumentation(record);
    }
    return test;
}

std::vector<std::string> Names(const LoadCells& cells)
{
    std::vector<std::string> names;
    for (const auto& cell : cells)
        names.push_back(cell->m_record->GetSENATT());
    return names;
}

TEST(ChannelSort, ForceAndMomentCellsByUnitsAxisAndStatus)
{
    // A force cell needs NWT units with an X axis or NA, and a moment cell needs NWM units with a
    // Y or Z axis. LCA7 with status XX, LCB3 and LCB5 drop out without a message. The lower-case
    // name and the empty one are left out as well.
    const yq::CVehicleTest test = TestOf({
        {"LCA1", "NWT", "XL", "AM"}, {"LCA2", "NWT", "XG", "SC"}, {"LCA3", "NWT", "NA", "CM"},
        {"LCA4", "NWT", "XL", "QD"}, {"LCA5", "NWT", "XL", "MN"}, {"LCA6", "NWT", "XL", "NO"},
        {"LCA7", "NWT", "XL", "XX"}, {"LCA8", "NWM", "XL", "AM"}, // moment units on a force axis: nothing
        {"LCA9", "NWT", "YL", "AM"},                             // force units on a moment axis: nothing
        {"lcB1", "NWT", "XL", "AM"},                             // prefix compared case as stored
        {"LCB2", "NWM", "YL", "AM"}, {"LCB3", "NWM", "YG", "CM"}, {"LCB4", "NWM", "ZG", "AM"},
        {"LCB5", "NWM", "ZL", "QD"}, {"", "NWT", "XL", "AM"},
    });
    // The flag touches only the questionable channel LCA4: it is kept or dropped, and its message
    // is worded to match. The other lists and messages are the same in both passes.
    for (const bool skip : {false, true}) {
        SCOPED_TRACE(skip);
        // A fresh result for each pass, so the lists hold what this pass sorted.
        CTestInfo info;
        Messages messages;
        SortBarrierChannels(test, skip, info, messages);
        if (skip) {
            EXPECT_THAT(Names(info.m_loadCells), ElementsAre("LCA1", "LCA2", "LCA3"));
            EXPECT_EQ(messages.front(), "Ignoring Questionable data channel for LCA4");
        } else {
            EXPECT_THAT(Names(info.m_loadCells), ElementsAre("LCA1", "LCA2", "LCA3", "LCA4"));
            EXPECT_EQ(messages.front(), "Questionable data channel for LCA4");
        }
        // Messages come in channel order, so the one for LCA4 is first and the rest can be
        // compared from the second on.
        EXPECT_THAT(std::vector<std::string>(messages.begin() + 1, messages.end()),
                    ElementsAre("Meaningless Data for channel LCA5", "No Data Available for channel LCA6"));
        EXPECT_THAT(Names(info.m_yMomentCells), ElementsAre("LCB2"));
        EXPECT_THAT(Names(info.m_zMomentCells), ElementsAre("LCB4"));
    }
}

TEST(ChannelSort, VehicleAccelerometersByNameUnitsAxisAndStatus)
{
    // Curve 2 differs from curve 1 only in its Y axis and is left out. Curves 4, 10 and 13 have
    // the units, axis and status of accepted channels, so it is their names that exclude them.
    // DSxx passes with a plain X as its axis.
    const yq::CVehicleTest test = TestOf({
        {"VECG", "G'S", "XG", "AM"}, {"VECG", "G'S", "YG", "AM"}, {"STRR", "G'S", "XL", "CM"},
        {"STLR", "G'S", "XL", "AM"}, {"FLRS", "G'S", "XL", "AM"}, {"DSxx", "G'S", "X", "AM"},
        {"BPAA", "G'S", "XG", "QD"}, {"SEAT", "MPS", "XG", "AM"}, {"FRBB", "G'S", "XG", "AM"},
        {"FRB", "G'S", "XG", "AM"},  {"REDK", "G'S", "XG", "AM"}, {"BAFF", "G'S", "XG", "AM"},
        {"ENGN", "G'S", "XG", "AM"}, {"SEA1", "G'S", "", "AM"},
    });
    CTestInfo info;
    FindAccelerometers(test, info);
    std::vector<int> curves;
    for (const auto& a : info.m_accelerometers) {
        curves.push_back(a->m_record->GetCURNO());
        EXPECT_EQ(a->m_testNumber, 77);
        EXPECT_EQ(a->m_plotted, 1);
    }
    // Compared by curve number, as VECG occurs twice and its name would not show which of the two
    // was taken.
    EXPECT_THAT(curves, ElementsAre(1, 3, 5, 6, 9, 11, 12));
}

// Opening the sample barrier tests as the document does, through an agent.
class OpenBarrierTest {
protected:
    static yq::tools::SSampleTest Find(const std::vector<yq::tools::SSampleTest>& tests, int number)
    {
        for (const auto& t : tests)
            if (t.testNumber == number)
                return t;
        // ASSERT macros cannot be used in a function that returns a value, so the failure is
        // recorded and an empty sample goes back to the caller.
        ADD_FAILURE() << "no test " << number;
        return {};
    }

    // The total worked out here, sample by sample, from the cells' own signals.
    static void ExpectTotalIsTheCellSum(const CTestInfo& info)
    {
        // This leaves only the helper when it fails; the calling test goes on.
        ASSERT_TRUE(info.m_barrier->GetTotalForce());
        const auto& total = info.m_barrier->GetTotalForce()->GetYData();
        // The first sample, one a third of the way in and the last stand for the whole curve. The
        // total must have at least one sample.
        for (std::size_t k : {std::size_t{0}, total.size() / 3, total.size() - 1}) {
            double sum = 0.0;
            for (const auto& cell : info.m_loadCells)
                sum += cell->m_signal->GetYData()[k];
            // The tolerance grows with the sum: about 0.001 for a sum of 1000, and 0.000001 near
            // zero, where a purely relative limit would shrink to nothing.
            EXPECT_NEAR(total[k], sum, 1e-6 * (1.0 + std::abs(sum)));
        }
    }
};

class OpenBarrierTestFiles : public OpenBarrierTest, public testing::Test {
protected:
    // Runs once before the first test of the suite, so the tests share one set of files and must
    // not change them on disk.
    static void SetUpTestSuite()
    {
        s_dir = new platform::test::STempDir();
        s_tests = new std::vector<yq::tools::SSampleTest>(yq::tools::WriteBarrierTests(s_dir->path));
    }
    static void TearDownTestSuite()
    {
        delete s_tests;
        delete s_dir;
    }

    // Loads a sample by number: the agent gets its folders and the test number before it reads the
    // database record. Failures are recorded without stopping, so a caller has to check the
    // pointer it gets.
    std::shared_ptr<yq::CVehicleTest> Load(int number)
    {
        const auto test = Find(*s_tests, number);
        EXPECT_TRUE(m_agent.SetInputFolder(test.evdataFolder.string(), yq::CDataAgentFile::kEv5ExtensionType));
        EXPECT_TRUE(m_agent.SetOutputFolder(test.udsFolder.string(), yq::CDataAgentFile::kUdsType));
        EXPECT_TRUE(m_agent.SetTestNumber(test.testNumber));
        EXPECT_TRUE(m_agent.LoadDatabaseTest(test.database)) << m_agent.GetErrorText();
        return m_agent.GetVehicleTest();
    }

    static platform::test::STempDir* s_dir;
    static std::vector<yq::tools::SSampleTest>* s_tests;
    // GoogleTest makes a new fixture object for each test, so no agent state passes from one test
    // to the next, but several loads within a test share this agent.
    yq::CDataAgentFile m_agent;
};

// Static members need a definition outside the class; they stay null until SetUpTestSuite fills
// them.
platform::test::STempDir* OpenBarrierTestFiles::s_dir = nullptr;
std::vector<yq::tools::SSampleTest>* OpenBarrierTestFiles::s_tests = nullptr;

TEST_F(OpenBarrierTestFiles, TheFourByNineTestIsSortedReadLaidOutAndSummed)
{
    const auto test = Load(401);
    ASSERT_TRUE(test);
    CTestInfo info;
    info.m_test = test->GetTest();
    Messages messages;
    std::vector<std::string> statuses;
    EXPECT_EQ(LoadBarrierTest(m_agent, *test, false, info, messages,
                              [&](const std::string& s) { statuses.push_back(s); }),
              OpenOutcome::Loaded);
    EXPECT_THAT(messages, IsEmpty());
    // The status texts fix the order of the work: the layout comes last because it needs the
    // sorted cells.
    EXPECT_THAT(statuses, ElementsAre("Reading Loadcell Data", "Reading Moment Data", "Reading Accelerometer Data",
                                      "Setting Barrier Layout"));
    EXPECT_EQ(info.m_loadCells.size(), 36u);
    EXPECT_EQ(info.m_yMomentCells.size(), 36u);
    EXPECT_EQ(info.m_accelerometers.size(), 2u); // VECG and STRR; STLR and ENGN are no places of the vehicle
    EXPECT_EQ(info.m_barrier->GetRowCount(), 4);
    EXPECT_EQ(info.m_barrier->GetColumnCount(), 9);
    // Cells are numbered row by row over nine columns, so row 2, column 3 is cell 21.
    for (const auto& cell : info.m_loadCells)
        EXPECT_EQ(cell->m_cellNumber, cell->m_row * 9 + cell->m_column);
    ExpectTotalIsTheCellSum(info);
    // Frames exist only after a completed open; the cancelled layout further down leaves the count
    // at 0.
    EXPECT_GT(info.m_animate.m_frameCount, 0);

    // The vehicle texts come from the first accelerometer's header into Dremholt's own copy.
    const auto& header = *info.m_accelerometers.front()->m_signal;
    EXPECT_EQ(info.m_vehicle->GetMAKED(), header.GetMake1());
    EXPECT_EQ(info.m_vehicle->GetMODELD(), header.GetModel1());
    // Compares the pointers: the result must hold a separate vehicle object, or the header texts
    // would overwrite the record of the test.
    EXPECT_NE(info.m_vehicle, test->GetVehicles().front());
}

TEST_F(OpenBarrierTestFiles, TheVehicleRecordOfTheTestKeepsItsOwnTexts)
{
    const auto test = Load(402);
    ASSERT_TRUE(test);
    // Marks the stored record before the open, so that writing the header's make into it would
    // show.
    test->GetVehicles().front()->SetMAKED("AS STORED");
    CTestInfo info;
    info.m_test = test->GetTest();
    Messages messages;
    // An empty status callback is allowed.
    ASSERT_EQ(LoadBarrierTest(m_agent, *test, false, info, messages, {}), OpenOutcome::Loaded);
    ASSERT_FALSE(info.m_accelerometers.empty());
    EXPECT_EQ(test->GetVehicles().front()->GetMAKED(), "AS STORED");
    EXPECT_EQ(info.m_vehicle->GetMAKED(), info.m_accelerometers.front()->m_signal->GetMake1());
}

TEST_F(OpenBarrierTestFiles, AnOpenStopsWithoutVehicleOrBarrierAndWithoutLayout)
{
    {
        auto test = Load(401);
        test->SetVehicles({});
        CTestInfo info;
        Messages messages;
        // The missing vehicle is noticed before the channels are sorted, which is why the cell
        // list is still empty.
        EXPECT_EQ(LoadBarrierTest(m_agent, *test, false, info, messages, {}), OpenOutcome::NoVehicle);
        EXPECT_THAT(messages, ElementsAre("No Vehicle Information"));
        EXPECT_TRUE(info.m_loadCells.empty());
    }
    {
        auto test = Load(401);
        // Built by hand with test, vehicles and channels, so that the barrier is the one thing
        // absent.
        yq::CVehicleTest withoutBarrier;
        withoutBarrier.SetTest(test->GetTest());
        withoutBarrier.SetVehicles(test->GetVehicles());
        withoutBarrier.SetInstrumentation(test->GetInstrumentationList());
        CTestInfo info;
        Messages messages;
        EXPECT_EQ(LoadBarrierTest(m_agent, withoutBarrier, false, info, messages, {}), OpenOutcome::NoBarrier);
        EXPECT_TRUE(info.m_loadCells.empty());
        EXPECT_TRUE(info.m_accelerometers.empty());
    }
    {
        // 403's performer has no rule: the user is asked, and cancels.
        auto test = Load(403);
        // The editor is static and outlives this block, so it is set back to null once the open
        // has returned.
        CBarrier::SetLayoutEditor([](CBarrier&) { return false; });
        CTestInfo info;
        info.m_test = test->GetTest();
        Messages messages;
        std::vector<std::string> statuses;
        EXPECT_EQ(LoadBarrierTest(m_agent, *test, false, info, messages,
                                  [&](const std::string& s) { statuses.push_back(s); }),
                  OpenOutcome::NoLayout);
        CBarrier::SetLayoutEditor(nullptr);
        EXPECT_EQ(statuses.back(), "Critical Error - Unable to Determine Barrier Layout");
        // Sorting comes before the layout, so the cells are there after the failure, but none has
        // a place yet and the cell number is still -1.
        EXPECT_FALSE(info.m_loadCells.empty());
        EXPECT_EQ(info.m_loadCells.front()->m_cellNumber, -1);
        EXPECT_EQ(info.m_animate.m_frameCount, 0);
    }
}

class OpenBarrierTestDatabase : public OpenBarrierTest, public yq::test::CAgentDatabaseTest {
protected:
    void SetUp() override
    {
        // The base class has to go first because it prepares the database and may skip the test. A
        // skip there only ends the base's SetUp, hence the check that follows.
        CAgentDatabaseTest::SetUp();
        if (IsSkipped())
            return;
        m_tests = yq::tools::WriteBarrierTests(m_dir.path);
        yq::tools::StoreSampleArchive(m_db->Admin(), m_tests);
        // The archive root below names drive Q, and this map leads it to the temporary folder with
        // the sample files. Root and map are both set before the logon.
        m_drives.SetFolder('Q', m_dir.path);
        m_agent.SetArchiveRoot("Q:\\");
        m_agent.SetDriveMap(m_drives);
        Logon();
    }

    platform::test::STempDir m_dir;
    std::vector<yq::tools::SSampleTest> m_tests;
    platform::CDriveMap m_drives;
};

TEST_P(OpenBarrierTestDatabase, TheSixCharacterTestIsLaidOutByItsPerformer)
{
    const auto sample = Find(m_tests, 402);
    ASSERT_TRUE(m_agent.SetTestNumber(sample.testNumber));
    ASSERT_TRUE(m_agent.LoadDatabaseTest(sample.database)) << m_agent.GetErrorText();
    const auto test = m_agent.GetVehicleTest();
    CTestInfo info;
    info.m_test = test->GetTest();
    Messages messages;
    // Questionable channels are skipped here, and the empty message list shows that the sample has
    // none.
    ASSERT_EQ(LoadBarrierTest(m_agent, *test, true, info, messages, {}), OpenOutcome::Loaded);
    EXPECT_THAT(messages, IsEmpty());
    EXPECT_EQ(info.m_barrier->GetLayoutKind(), CBarrier::kTrc);
    EXPECT_EQ(info.m_loadCells.size(), 32u);
    ExpectTotalIsTheCellSum(info);
}

// Runs each test of the database fixture once for SQLite and once for PostgreSQL.
INSTANTIATE_TEST_SUITE_P(Backends, OpenBarrierTestDatabase,
                         testing::Values(platform::db::Backend::Sqlite, platform::db::Backend::Postgres),
                         [](const testing::TestParamInfo<platform::db::Backend>& info) {
                             // The name becomes part of the test's name, so it must be unique and
                             // made of letters, digits or underscores.
                             return platform::db::BackendName(info.param);
                         });

} // namespace
