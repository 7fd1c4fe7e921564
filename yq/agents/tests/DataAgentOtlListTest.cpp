// The database agent's test lists on both back ends: production and holding rows, each once, sorted, filtered.
#include "yq/agents/DataAgentOtl.h"

#include "tools/sampledb/SampleRecords.h"
#include "tools/sampledb/TestDatabaseWriter.h"
#include "yq/agents/tests/AgentDatabase.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using platform::db::Backend;
using yq::CDatabase;

// The test numbers of the rows, in list order.
template <class Row>
std::vector<int> Numbers(const std::vector<std::shared_ptr<Row>>& rows)
{
    std::vector<int> numbers;
    for (const auto& row : rows)
        numbers.push_back(row->GetTestNumber());
    return numbers;
}

class DataAgentOtlListTest : public yq::test::CAgentDatabaseTest {};

TEST_P(DataAgentOtlListTest, ListsHoldEveryRowOnceSortedByTestNumber)
{
    using testing::ElementsAre;
    for (const auto& [tstno, status] : {std::pair{104, "PRODUCTION"}, std::pair{103, "PRODUCTION"},
                                        std::pair{102, "holding"}, std::pair{101, "PRODUCTION"}})
        yq::tools::StoreVehicleTest(m_db->Admin(), yq::tools::SampleVehicleTest(tstno, status));
    // Test 104 also left behind in the holding twins, and the held test 105
    // in the production tables, each copy with other values.
    Run("INSERT INTO VEHDB.H_TEST (TSTNO) VALUES (104)");
    Run("INSERT INTO VEHDB.H_VEH (TSTNO, VEHNO, MAKED) VALUES (104, 3, 'HELD COPY')");
    yq::tools::StoreVehicleTest(m_db->Admin(), yq::tools::SampleVehicleTest(105, "Holding"));
    Run("INSERT INTO VEHDB.TEST (TSTNO) VALUES (105)");
    Run("INSERT INTO VEHDB.VEH (TSTNO, VEHNO, MAKED) VALUES (105, 3, 'RELEASED COPY')");
    const yq::CBioTest bio = yq::tools::SampleBioTest(202, "PRODUCTION");
    yq::tools::StoreBioTest(m_db->Admin(), bio);
    yq::tools::StoreBioTest(m_db->Admin(), yq::tools::SampleBioTest(201, "HOLDING"));
    yq::tools::StoreComTest(m_db->Admin(), yq::tools::SampleComTest(302, "PRODUCTION"));
    yq::tools::StoreComTest(m_db->Admin(), yq::tools::SampleComTest(301, "HOLDING"));
    Logon();

    ASSERT_TRUE(m_agent.LoadTestList(CDatabase::kBiomechanics)) << m_agent.GetErrorText();
    // One row per biological occupant and one per dummy; rows of one test in the order read.
    const auto& people = m_agent.GetBioTestList();
    EXPECT_THAT(Numbers(people), ElementsAre(201, 201, 202, 202));
    EXPECT_TRUE(people[2]->GetListFlag());
    EXPECT_EQ(people[2]->GetOCCAGE(), bio.GetBiologicalOccupant()->GetOCCAGE());
    EXPECT_FALSE(people[3]->GetListFlag());
    EXPECT_EQ(people[3]->GetDUMSIZ(), bio.GetDummyOccupant()->GetDUMSIZ());
    EXPECT_EQ(people[3]->GetTSTPRF(), bio.GetTest()->GetTSTPRF());

    ASSERT_TRUE(m_agent.LoadTestList(CDatabase::kComponent)) << m_agent.GetErrorText();
    EXPECT_THAT(Numbers(m_agent.GetComTestList()), ElementsAre(301, 302));

    // A repeated load lists each row once; a test in both the production
    // tables and their twins is taken from the set its TRACK status selects,
    // and its rows are those a load of the test delivers.
    for (int load = 0; load < 2; ++load) {
        ASSERT_TRUE(m_agent.LoadTestList(CDatabase::kVehicle)) << m_agent.GetErrorText();
        const auto& vehicles = m_agent.GetVehTestList();
        EXPECT_THAT(Numbers(vehicles), ElementsAre(101, 101, 102, 102, 103, 103, 104, 104, 105, 105));
        // The statement orders by test number only.
        EXPECT_THAT((std::vector{vehicles[0]->GetVEHNO(), vehicles[1]->GetVEHNO()}), testing::UnorderedElementsAre(1, 2));
        EXPECT_NE(vehicles[7]->GetMAKED(), "HELD COPY");
        EXPECT_NE(vehicles[8]->GetMAKED(), "RELEASED COPY");
    }
    for (const int tstno : {104, 105}) {
        SCOPED_TRACE(tstno);
        ASSERT_TRUE(m_agent.SetTestNumber(tstno));
        ASSERT_TRUE(m_agent.LoadDatabaseTest(CDatabase::kVehicle)) << m_agent.GetErrorText();
        std::vector<std::pair<int, std::string>> loaded;
        for (const auto& vehicle : m_agent.GetVehicleTest()->GetVehicles())
            loaded.emplace_back(vehicle->GetVEHNO(), vehicle->GetMAKED());
        std::vector<std::pair<int, std::string>> listed;
        for (const auto& row : m_agent.GetVehTestList())
            if (row->GetTestNumber() == tstno)
                listed.emplace_back(row->GetVEHNO(), row->GetMAKED());
        EXPECT_THAT(listed, testing::UnorderedElementsAreArray(loaded));
    }
    EXPECT_EQ(m_agent.GetBioTestList().size(), 4u);

    // The filter decides on every row read; a filter that admits none leaves an empty list.
    m_agent.SetVehListFilter([](const auto& row) { return row->GetVEHNO() == 2 && row->GetTestNumber() != 102; });
    ASSERT_TRUE(m_agent.LoadTestList(CDatabase::kVehicle));
    EXPECT_THAT(Numbers(m_agent.GetVehTestList()), ElementsAre(101, 103, 104, 105));
    m_agent.SetVehListFilter([](const auto&) { return false; });
    ASSERT_TRUE(m_agent.LoadTestList(CDatabase::kVehicle));
    EXPECT_TRUE(m_agent.GetVehTestList().empty());
    m_agent.SetVehListFilter({});
    ASSERT_TRUE(m_agent.LoadTestList(CDatabase::kVehicle));

    EXPECT_FALSE(m_agent.LoadTestList(CDatabase::kCrashAvoidance));
    EXPECT_EQ(m_agent.GetErrorText(), "Invalid Database: ");

    // A failing statement leaves the list as it was.
    Run("DROP TABLE VEHDB.H_VEH");
    EXPECT_FALSE(m_agent.LoadTestList(CDatabase::kVehicle));
    EXPECT_THAT(m_agent.GetErrorText(), testing::HasSubstr("vehdb.h_veh"));
    EXPECT_EQ(m_agent.GetVehTestList().size(), 10u);
    EXPECT_EQ(m_agent.GetBioTestList().size(), 4u);
    EXPECT_EQ(m_agent.GetComTestList().size(), 2u);
}

// A value of another form reads as the database interface reads it; one that cannot be read
// fails only its own row, and the list says how many it left out.
TEST_P(DataAgentOtlListTest, OneOddValueFailsOnlyItsOwnRow)
{
    if (GetParam() != Backend::Sqlite)
        GTEST_SKIP() << "PostgreSQL's columns hold only values of their own type";
    for (const int tstno : {101, 102, 103})
        yq::tools::StoreVehicleTest(m_db->Admin(), yq::tools::SampleVehicleTest(tstno, "PRODUCTION"));
    Run("UPDATE VEHDB.VEH SET VEHLEN = 4800.5 WHERE TSTNO = 101 AND VEHNO = 1");
    Run("UPDATE VEHDB.VEH SET VEHTWT = 'heavy' WHERE TSTNO = 102 AND VEHNO = 1");
    Logon();
    ASSERT_TRUE(m_agent.LoadTestList(CDatabase::kVehicle)) << m_agent.GetErrorText();
    const auto& vehicles = m_agent.GetVehTestList();
    EXPECT_THAT(Numbers(vehicles), testing::ElementsAre(101, 101, 102, 103, 103));
    EXPECT_EQ(vehicles[0]->GetVEHLEN(), 4800);
    EXPECT_EQ(m_agent.GetSkippedListRows(), 1u);

    // The loads agree with the list: the real number loads as its integer
    // part, and the unreadable value fails the load, naming its table and column.
    ASSERT_TRUE(m_agent.SetTestNumber(101));
    ASSERT_TRUE(m_agent.LoadDatabaseTest(CDatabase::kVehicle)) << m_agent.GetErrorText();
    EXPECT_EQ(m_agent.GetVehicleTest()->GetVehicle(1)->GetVEHLEN(), 4800);
    ASSERT_TRUE(m_agent.SetTestNumber(102));
    EXPECT_FALSE(m_agent.LoadDatabaseTest(CDatabase::kVehicle));
    EXPECT_THAT(m_agent.GetErrorText(),
                testing::StartsWith("Failure to load test number: 102\nTable VEHDB.VEH: Column VEHTWT"));

    Run("UPDATE VEHDB.VEH SET VEHTWT = 1500 WHERE TSTNO = 102 AND VEHNO = 1");
    ASSERT_TRUE(m_agent.LoadTestList(CDatabase::kVehicle));
    EXPECT_EQ(vehicles.size(), 6u);
    EXPECT_EQ(m_agent.GetSkippedListRows(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Backends, DataAgentOtlListTest, testing::Values(Backend::Sqlite, Backend::Postgres),
                         [](const testing::TestParamInfo<Backend>& info) {
                             return platform::db::BackendName(info.param);
                         });

} // namespace
