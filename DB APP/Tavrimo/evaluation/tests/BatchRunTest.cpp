// The batch run on the sample database: each row against an interactive evaluation of the same occupant, entries
// not found, failing, passed over and repeated, the columns in order of first appearance, progress texts and bar.
#include "DB APP/Tavrimo/evaluation/BatchRun.h"
#include "DB APP/Tavrimo/evaluation/TavrimoEvaluation.h"

#include "criteria/auto/Belvantis.h"
#include "platform/base/DriveMap.h"
#include "platform/base/tests/TempDir.h"
#include "platform/db/tests/TestDatabase.h"
#include "tools/samplearchive/SampleArchive.h"
#include "tools/sampledb/SampleDatabase.h"
#include "tools/sampledb/TestDatabaseWriter.h"
#include "yq/agents/DataAgentOtl.h"
#include "yq/model/BioTest.h"
#include "yq/model/Database.h"
#include "yq/model/Directory.h"
#include "yq/model/VehicleTest.h"
#include "yq/model/veh/Test.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

namespace {

using namespace tavrimo;
using testing::ElementsAre;
using testing::HasSubstr;
using yq::CDatabase;

// Runs CBatchRun over a sample archive stored in a temporary SQLite database and checks its rows,
// messages, column names and progress. The suite builds the archive folder, the database, one
// logged-on agent and the drive map once, and the fixture's tests share them through static
// pointers. A test loads its tests with Load, hands them to RunVehicle or RunBio, and compares
// rows with ExpectAsInteractive, which evaluates the same occupant through CTavrimoEvaluation.
// Load and ExpectAsInteractive both change the number and the loaded test of the shared agent, so
// code after them must not count on what it held before. The progress texts and the bar are tested
// without the fixture.
class BatchRunTest : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        s_dir = new platform::test::STempDir("tavrimo-batch");
        // The list returned here describes the tests written to the folder; StoreSampleArchive
        // needs it further down to fill the database with the same tests.
        const auto tests = yq::tools::WriteSampleArchive(s_dir->path);
        s_db = new platform::db::test::CTestDatabase(platform::db::Backend::Sqlite);
        // The schemas come first: the grants to the reader's account and the stored tests both
        // refer to them.
        yq::tools::CreateTestSchemas(s_db->Admin());
        const std::string user = s_db->AddAccount("tavrimo", "Reader-pw1");
        yq::tools::GrantTestSchemas(s_db->Admin(), user);
        yq::tools::StoreSampleArchive(s_db->Admin(), tests);
        // A pointer to a shared_ptr, so that the agent is released in TearDownTestSuite, while the
        // database still exists, and not at program exit.
        s_agent = new std::shared_ptr<yq::CDataAgentOtl>(std::make_shared<yq::CDataAgentOtl>());
        yq::CDataAgentOtl& agent = **s_agent;
        agent.SetServiceDirectory(s_db->Services());
        agent.SetTnsName("TESTDB");
        // A failed logon leaves the function here with s_drives still null; the delete in the
        // teardown accepts that.
        ASSERT_TRUE(agent.Logon(user, "Reader-pw1")) << agent.GetErrorText();
        s_drives = new platform::CDriveMap;
        // Drive R: stands for the temporary folder, so that archive paths beginning with "R:\"
        // lead to the sample files on any platform.
        s_drives->SetFolder('R', s_dir->path);
        agent.SetArchiveRoot("R:\\");
        agent.SetDriveMap(*s_drives);
    }
    static void TearDownTestSuite()
    {
        // The agent goes first because it is logged on to the database deleted next; the folder
        // that holds the sample files goes last.
        delete s_agent;
        delete s_db;
        delete s_drives;
        delete s_dir;
    }

    // The test as the batch selection loads it: through the agent, kept apart from the agent's holder.
    template <class Test>
    static std::shared_ptr<Test> Load(int database, int testNumber)
    {
        // LoadDatabaseTest is given only the kind of database, so the number must be set on the
        // agent before it. The checks are EXPECT because ASSERT returns without a value, which a
        // function returning a pointer does not allow.
        yq::CDataAgentOtl& agent = **s_agent;
        EXPECT_TRUE(agent.SetTestNumber(testNumber));
        EXPECT_TRUE(agent.LoadDatabaseTest(database)) << agent.GetErrorText();
        // The two branches return different pointer types. With a plain if both would have to
        // convert to the return type, and neither instantiation would compile. The caller must
        // pair Test with the matching database constant.
        if constexpr (std::is_same_v<Test, yq::CVehicleTest>)
            return agent.GetVehicleTest();
        else
            return agent.GetBioTest();
    }

    static yq::CDirectory Archive()
    {
        yq::CDirectory archive;
        archive.SetRoot("R:\\");
        archive.SetDriveMap(*s_drives);
        return archive;
    }

    // The row's values against the same occupant evaluated as the view evaluates it.
    static void ExpectAsInteractive(const CBatchResult& row, int database, int vehicle, const std::string& location)
    {
        // The helper is called for several rows, so the number and the location are added to each
        // failure to tell which row it was.
        SCOPED_TRACE(std::to_string(row.GetTestNumber()) + " " + location);
        CTavrimoEvaluation interactive;
        yq::CDataAgentOtl& agent = **s_agent;
        // OpenTest takes whatever the agent has loaded, and earlier Load calls may have left
        // another test there, so the row's own test is loaded again. ASSERT leaves only this
        // helper; the calling test goes on.
        ASSERT_TRUE(agent.SetTestNumber(row.GetTestNumber()));
        ASSERT_TRUE(agent.LoadDatabaseTest(database));
        interactive.OpenTest(*s_agent, database, row.GetTestNumber());
        // A biomechanics test gets its occupant from OpenTest, so vehicle is unused for it and
        // location serves only the trace.
        if (database == CDatabase::kVehicle)
            interactive.SetOccupant(vehicle, location);
        interactive.Evaluate();
        // Fatal on purpose: the loop below uses one index for both lists.
        ASSERT_EQ(row.GetResults().size(), interactive.GetCriteria().size());
        int computed = 0;
        for (std::size_t i = 0; i < row.GetResults().size(); ++i) {
            const CResults& r = *row.GetResults()[i];
            const YqBelvantis& c = *interactive.GetCriteria()[i];
            SCOPED_TRACE(c.GetCriterionName());
            EXPECT_EQ(r.GetName(), c.GetCriterionName());
            EXPECT_EQ(r.IsComputed(), c.IsComputed());
            EXPECT_DOUBLE_EQ(r.GetValue(), c.GetValue());
            EXPECT_DOUBLE_EQ(r.GetReference(), c.GetCriticalValue());
            // A criterion with all its channels carries its program and the test's UDS files as arguments.
            if (c.HasAllSignals()) {
                EXPECT_EQ(r.GetProgram(), c.GetProgramName());
                // Fatal, because front() on an empty list is undefined.
                ASSERT_FALSE(r.GetArguments().empty());
                EXPECT_TRUE(std::filesystem::exists(r.GetArguments().front())) << r.GetArguments().front();
            } else {
                EXPECT_TRUE(r.GetProgram().empty());
                EXPECT_TRUE(r.GetArguments().empty());
            }
            computed += r.IsComputed() ? 1 : 0;
        }
        // Two lists in which nothing was computed would also agree, so at least five computed
        // criteria are asked for to give the comparison weight.
        EXPECT_GE(computed, 5);
    }

    // Null until SetUpTestSuite has run; shared by the fixture's tests and owned here, released by
    // the deletes in TearDownTestSuite.
    static platform::test::STempDir* s_dir;
    static platform::db::test::CTestDatabase* s_db;
    static std::shared_ptr<yq::CDataAgentOtl>* s_agent;
    static platform::CDriveMap* s_drives;
};

platform::test::STempDir* BatchRunTest::s_dir = nullptr;
platform::db::test::CTestDatabase* BatchRunTest::s_db = nullptr;
std::shared_ptr<yq::CDataAgentOtl>* BatchRunTest::s_agent = nullptr;
platform::CDriveMap* BatchRunTest::s_drives = nullptr;

TEST_F(BatchRunTest, VehicleEntriesFoundMissingFailingAndRepeated)
{
    const auto t101 = Load<yq::CVehicleTest>(CDatabase::kVehicle, 101);
    const auto t102 = Load<yq::CVehicleTest>(CDatabase::kVehicle, 102);
    // A second test of number 101 loaded later, without occupants: the first one is used.
    auto later101 = std::make_shared<yq::CVehicleTest>();
    auto record = std::make_shared<yq::veh::CTest>();
    record->SetTestNumber(101);
    later101->SetTest(record);

    // The run gets the questionable-data option from this document but evaluates in an object of
    // its own, which GetEvaluation returns; the last checks of this test depend on that
    // separation.
    CTavrimoEvaluation document;
    document.SetIncludeQuestionable(true);
    CBatchRun run(document, *s_agent, Archive());
    std::vector<std::string> progress;
    run.SetProgress([&](const SBatchEntry& entry, int done, int total) {
        progress.push_back(BatchStepText(entry.testNumber, done, total));
    });
    // Six entries give four rows. Number 555 is in none of the tests handed over and 102 fails at
    // seat 09, so the rows are 101/01, 101/03, 102/01 and 101/01 again, in the order of the
    // entries and with the repeat kept.
    const std::vector<SBatchEntry> entries{
        {101, 1, "01"}, {101, 1, "03"}, {555, 1, "01"}, {102, 1, "09"}, {102, 1, "01"}, {101, 1, "01"},
    };
    // Two tests carry number 101 here. If the lookup took the second one, its entries would find
    // no occupant and the first two rows would be missing.
    run.RunVehicle(entries, {t101, later101, t102});

    ASSERT_EQ(run.GetResults().size(), 4u);
    const auto& rows = run.GetResults();
    EXPECT_EQ(rows[0]->GetLocation(), "01");
    EXPECT_EQ(rows[1]->GetLocation(), "03");
    EXPECT_EQ(rows[2]->GetTestNumber(), 102);
    EXPECT_EQ(rows[3]->GetLocation(), "01");
    EXPECT_EQ(rows[0]->GetDummySize(), "50");
    EXPECT_EQ(rows[1]->GetDummySize(), "05") << "each entry of the same test with its own occupant";
    EXPECT_FALSE(rows[0]->GetMake().empty());
    EXPECT_FALSE(rows[0]->GetYear().empty());
    // A year of zero turned into text is not empty, so "0" has to be ruled out separately.
    EXPECT_NE(rows[0]->GetYear(), "0");
    // The run keeps the user's questionable-data option; the interactive evaluation below has it off, so compare
    // on a run without it for the values.
    CTavrimoEvaluation plain;
    CBatchRun plainRun(plain, *s_agent, Archive());
    plainRun.RunVehicle({{101, 1, "01"}, {101, 1, "03"}, {102, 1, "01"}}, {t101, t102});
    ASSERT_EQ(plainRun.GetResults().size(), 3u);
    ExpectAsInteractive(*plainRun.GetResults()[0], CDatabase::kVehicle, 1, "01");
    ExpectAsInteractive(*plainRun.GetResults()[1], CDatabase::kVehicle, 1, "03");
    ExpectAsInteractive(*plainRun.GetResults()[2], CDatabase::kVehicle, 1, "01");

    const auto& messages = run.GetMessages();
    EXPECT_THAT(messages, testing::Contains("Vehicle Test Number: 555 was not found!"));
    const auto failed = std::find(messages.begin(), messages.end(), "Unable to process Test Number: 102");
    // Both ends are checked before the iterator is moved and read: the message must exist and must
    // not be the last one.
    ASSERT_NE(failed, messages.end());
    ASSERT_NE(failed + 1, messages.end());
    EXPECT_FALSE((failed + 1)->empty()) << "the reason follows";

    // Every entry advances the progress, also those not found or failing.
    EXPECT_THAT(progress, ElementsAre("Test Number: 101 - 16 % Total: 6", "Test Number: 101 - 33 % Total: 6",
                                      "Test Number: 555 - 50 % Total: 6", "Test Number: 102 - 66 % Total: 6",
                                      "Test Number: 102 - 83 % Total: 6", "Test Number: 101 - 100 % Total: 6"));

    // Columns in order of first appearance: the driver's criteria, then those only the side test's dummy has.
    const auto& names = run.GetCriterionNames();
    const auto& first = rows[0]->GetResults();
    ASSERT_GE(names.size(), first.size());
    // The first row finds no columns yet, so its criteria must form the beginning of the list,
    // name by name.
    for (std::size_t i = 0; i < first.size(); ++i)
        EXPECT_EQ(names[i], first[i]->GetName());
    EXPECT_GT(names.size(), first.size()) << "the side dummy brings criteria of its own";
    // Criteria shared by several rows must still give one column, so each name is counted over the
    // whole list.
    for (std::size_t i = 0; i < names.size(); ++i)
        EXPECT_EQ(std::count(names.begin(), names.end(), names[i]), 1) << names[i];
    // The document given is left as it was.
    EXPECT_FALSE(document.HasTest());
    EXPECT_TRUE(document.GetCriteria().empty());
    // The run's own evaluation stays at the last entry, which is 101 again and not 102.
    EXPECT_EQ(run.GetEvaluation().GetTestNumber(), 101);
}

TEST_F(BatchRunTest, BiomechanicsEntriesAndThosePassedOver)
{
    const auto t201 = Load<yq::CBioTest>(CDatabase::kBiomechanics, 201);
    // The dummy is taken from a copy, because t201 still needs its own for the first run and for
    // the expected type and size.
    auto withoutDummy = std::make_shared<yq::CBioTest>(*t201);
    withoutDummy->SetDummyOccupant(nullptr);
    CTavrimoEvaluation document;
    CBatchRun run(document, *s_agent, Archive());
    int steps = 0;
    // Called once per entry with done counting from 1, also for the two entries that give no row;
    // steps therefore ends at 4 while the results hold 2.
    run.SetProgress([&](const SBatchEntry&, int done, int total) {
        ++steps;
        EXPECT_EQ(done, steps);
        EXPECT_EQ(total, 4);
    });
    run.RunBio({{201, 1, "01"}, {201, 1, "03"}, {202, 1, "01"}, {201, 1, "01"}}, {t201});
    ASSERT_EQ(run.GetResults().size(), 2u);
    EXPECT_EQ(steps, 4);
    const CBatchResult& row = *run.GetResults()[0];
    EXPECT_EQ(row.GetTestNumber(), 201);
    EXPECT_EQ(row.GetOccupantType(), t201->GetOCCTYP());
    EXPECT_EQ(row.GetDummySize(), t201->GetDummySize());
    // The entry named location "01", yet a biomechanics row leaves location, make and year empty.
    EXPECT_TRUE(row.GetLocation().empty() && row.GetMake().empty() && row.GetYear().empty());
    ExpectAsInteractive(row, CDatabase::kBiomechanics, 1, "01");
    EXPECT_THAT(run.GetMessages(), testing::Contains("Biomanchics Test Number: 202 was not found!"));
    EXPECT_THAT(run.GetMessages(),
                testing::Contains("Biomechanics Test Number: 201 has no dummy at location 03; it is passed over."));

    // A new run, so that ElementsAre can demand this one message and no other.
    CBatchRun noDummy(document, *s_agent, Archive());
    noDummy.RunBio({{201, 1, "01"}}, {withoutDummy});
    EXPECT_TRUE(noDummy.GetResults().empty());
    EXPECT_THAT(noDummy.GetMessages(),
                ElementsAre("Biomechanics Test Number: 201 has no dummy occupant record; it is passed over."));
}

TEST(BatchProgress, TextsAndTheBarPastSixteenBits)
{
    EXPECT_EQ(BatchStartText(101), "Test 101 - 0%");
    // The text reaches 100 only at the end: 99999 of 100000 is 99.999 and shows 99. The last case
    // needs wide arithmetic, as 2000000000 times 100 does not fit 32 bits.
    const struct {
        int done, total;
        const char* text;
    } steps[] = {{1, 3, "Test Number: 7 - 33 % Total: 3"},
                 {2, 3, "Test Number: 7 - 66 % Total: 3"},
                 {3, 3, "Test Number: 7 - 100 % Total: 3"},
                 {99999, 100000, "Test Number: 7 - 99 % Total: 100000"},
                 {2000000000, 2000000000, "Test Number: 7 - 100 % Total: 2000000000"}};
    for (const auto& s : steps)
        EXPECT_EQ(BatchStepText(7, s.done, s.total), s.text);
    // Up to 65535 the bar counts the entries themselves; beyond that its upper end stays at 65535
    // and the position is scaled. 100000 of 200000 gives 65535 / 2 = 32767.5, cut to 32767, and a
    // finished run always lands on the upper end.
    EXPECT_EQ(BatchBarUpper(3), 3);
    EXPECT_EQ(BatchBarPosition(2, 3), 2);
    EXPECT_EQ(BatchBarUpper(65535), 65535);
    EXPECT_EQ(BatchBarUpper(200000), 65535);
    EXPECT_EQ(BatchBarPosition(100000, 200000), 32767);
    EXPECT_EQ(BatchBarPosition(200000, 200000), 65535);
    EXPECT_EQ(BatchBarPosition(2000000000, 2000000000), 65535);
}

} // namespace
