// The occupant's evaluation: the sample archive through the file and the database agent against the criteria run
// directly, the out-of-position decision, missing occupants and dummy records, messages and notes.
#include "DB APP/Tavrimo/evaluation/CriteriaCatalogue.h"
#include "DB APP/Tavrimo/evaluation/LaunchCommand.h"
#include "DB APP/Tavrimo/evaluation/TavrimoEvaluation.h"

#include "criteria/auto/AutoNij.h"
#include "criteria/auto/Belvantis.h"
#include "platform/base/DriveMap.h"
#include "platform/base/tests/TempDir.h"
#include "platform/db/tests/TestDatabase.h"
#include "tools/samplearchive/SampleArchive.h"
#include "tools/sampledb/SampleDatabase.h"
#include "tools/sampledb/TestDatabaseWriter.h"
#include "yq/agents/DataAgentFile.h"
#include "yq/agents/DataAgentOtl.h"
#include "yq/model/BioTest.h"
#include "yq/model/Database.h"
#include "yq/model/Directory.h"
#include "yq/model/VehicleTest.h"
#include "yq/model/bio/Test.h"
#include "yq/model/veh/Occupant.h"
#include "yq/model/veh/Test.h"
#include "yq/model/veh/Vehicle.h"
#include "yq/signal/NSignal.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using testing::ElementsAre;
using tavrimo::CTavrimoEvaluation;
using yq::CDatabase;

// Runs CTavrimoEvaluation from OpenTest and SetOccupant through Evaluate and checks criteria,
// messages, notes and launch commands. The archive tests share sample files written once for the
// suite; FileAgent loads one of them afresh at each call, and the results are compared with
// criteria computed directly or through a database agent. The tests after them need no files:
// SmallVehicleTest builds a test in memory, and CProbe takes the place of a criterion to record
// what ComputeInjuries passes to it and to fail on demand. The order of calls matters throughout:
// the test is opened first, as that empties criteria and messages, then the occupant is set, then
// the evaluation runs.
class EvaluationArchiveTest : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        s_dir = new platform::test::STempDir("tavrimo-eval");
        // The list is kept because it holds the folders of each written test, which Written hands
        // out and the database test stores again.
        s_tests = new std::vector<yq::tools::SSampleTest>(yq::tools::WriteSampleArchive(s_dir->path));
    }
    static void TearDownTestSuite()
    {
        delete s_tests;
        delete s_dir;
    }

    static const yq::tools::SSampleTest& Written(int database, int testNumber)
    {
        for (const auto& t : *s_tests)
            if (t.database == database && t.testNumber == testNumber)
                return t;
        // The function returns a reference and has nothing to refer to here; the exception fails
        // the calling test with a reason.
        throw std::logic_error("no such sample test");
    }

    // The test loaded by the file agent from its EV5 Extension and UDS files.
    static std::shared_ptr<yq::CDataAgent> FileAgent(int database, int testNumber)
    {
        const yq::tools::SSampleTest& t = Written(database, testNumber);
        auto agent = std::make_shared<yq::CDataAgentFile>();
        // Folders and number are set before the load, which receives only the kind of database.
        // The checks are EXPECT, as ASSERT cannot be used in a function that returns a value.
        EXPECT_TRUE(agent->SetInputFolder(t.evdataFolder.string(), yq::CDataAgentFile::kEv5ExtensionType));
        EXPECT_TRUE(agent->SetOutputFolder(t.udsFolder.string(), yq::CDataAgentFile::kUdsType));
        EXPECT_TRUE(agent->SetTestNumber(testNumber));
        EXPECT_TRUE(agent->LoadDatabaseTest(database)) << agent->GetErrorText();
        return agent;
    }

    // HIC 15 of the driver of test 101, evaluated from the file agent.
    static std::shared_ptr<YqBelvantis> DriverHic15()
    {
        CTavrimoEvaluation evaluation;
        evaluation.OpenTest(FileAgent(CDatabase::kVehicle, 101), CDatabase::kVehicle, 101);
        evaluation.SetOccupant(1, "01");
        evaluation.Evaluate();
        // The evaluation ends with this function and the returned pointer keeps the criterion
        // alive. It is null when no HIC15 was built, so callers test it and HasAllSignals first.
        return evaluation.FindCriterion("HIC15");
    }

    // The same criteria made and computed one by one, as a program without the document would.
    static void ExpectTheSameAsDirectly(const CTavrimoEvaluation& evaluation, const std::string& type,
                                        const std::string& size)
    {
        // Built with the out-of-position flag off, so the helper suits only tests whose own
        // decision is false; otherwise the reference values could differ.
        const auto direct = tavrimo::CatalogueCriteria(type, size, false);
        ASSERT_EQ(direct.size(), evaluation.GetCriteria().size());
        for (std::size_t i = 0; i < direct.size(); ++i) {
            YqBelvantis& c = *direct[i];
            // Reset goes before the setters, so that it cannot undo the number, vehicle and
            // location they give.
            c.Reset();
            c.SetTestNumber(evaluation.GetTestNumber());
            c.SetVehicleNumber(evaluation.GetVehicleNumber());
            c.SetOccupantLocation(evaluation.GetOccupantLocation());
            if (evaluation.GetTestType() == CDatabase::kVehicle)
                c.ComputeVehicleTest(evaluation.GetDataAgent().get(), evaluation.GetVehicleTest().get());
            else
                c.ComputeBioTest(evaluation.GetDataAgent().get(), evaluation.GetBioTest().get());
            const YqBelvantis& e = *evaluation.GetCriteria()[i];
            SCOPED_TRACE(e.GetCriterionName());
            EXPECT_EQ(e.GetCriterionName(), c.GetCriterionName());
            EXPECT_EQ(e.IsComputed(), c.IsComputed());
            // Compared exactly, without a tolerance: the same class works on the same loaded test
            // both times, so any difference means that the document passed something else.
            EXPECT_EQ(e.GetValue(), c.GetValue());
            EXPECT_EQ(e.GetCriticalValue(), c.GetCriticalValue());
        }
    }

    static int ComputedCount(const CTavrimoEvaluation& evaluation)
    {
        int n = 0;
        for (const auto& c : evaluation.GetCriteria())
            n += c->IsComputed() ? 1 : 0;
        return n;
    }

    static platform::test::STempDir* s_dir;
    static std::vector<yq::tools::SSampleTest>* s_tests;
};

platform::test::STempDir* EvaluationArchiveTest::s_dir = nullptr;
std::vector<yq::tools::SSampleTest>* EvaluationArchiveTest::s_tests = nullptr;

TEST_F(EvaluationArchiveTest, VehicleOccupantsThroughTheFileAgent)
{
    // The counts are those of the catalogue for H3: 26 with size "50" and 25 with "05". A wrong
    // size read from the occupant record would therefore already show in the number of criteria.
    const struct {
        const char* location;
        const char* size;
        std::size_t count;
    } seats[] = {{"01", "50", 26}, {"03", "05", 25}};
    for (const auto& seat : seats) {
        SCOPED_TRACE(seat.location);
        CTavrimoEvaluation evaluation;
        evaluation.OpenTest(FileAgent(CDatabase::kVehicle, 101), CDatabase::kVehicle, 101);
        evaluation.SetOccupant(1, seat.location);
        evaluation.Evaluate();
        ASSERT_EQ(evaluation.GetCriteria().size(), seat.count);
        // ExpectTheSameAsDirectly below depends on this, since it builds its criteria with the
        // flag off.
        EXPECT_FALSE(evaluation.IsTestOutOfPosition());
        EXPECT_GE(ComputedCount(evaluation), 20) << testing::PrintToString(evaluation.GetMessages());
        const auto hic = evaluation.FindCriterion("HIC15");
        ASSERT_NE(hic, nullptr);
        EXPECT_TRUE(hic->IsComputed());
        EXPECT_GT(hic->GetValue(), 0.0);
        EXPECT_GT(hic->GetCriticalValue(), 0.0);
        // Neither a truncation nor the questionable-data option was set, and notes are written
        // only for those.
        EXPECT_TRUE(evaluation.GetNotes().empty());
        ExpectTheSameAsDirectly(evaluation, "H3", seat.size);
    }
}

TEST_F(EvaluationArchiveTest, SledDummyThroughTheFileAgent)
{
    CTavrimoEvaluation evaluation;
    evaluation.OpenTest(FileAgent(CDatabase::kBiomechanics, 201), CDatabase::kBiomechanics, 201);
    // SetOccupant is not called: OpenTest alone has to seat the dummy at vehicle 1 and the
    // location of its record.
    EXPECT_EQ(evaluation.GetVehicleNumber(), 1);
    EXPECT_EQ(evaluation.GetOccupantLocation(), "01");
    std::string type, size;
    // Called directly to see type and size; Evaluate types the occupant again by itself and needs
    // no earlier call.
    ASSERT_TRUE(evaluation.GetOccupantTypeAndSize(type, size));
    EXPECT_EQ(type, "H3");
    EXPECT_EQ(size, "50");
    evaluation.Evaluate();
    ASSERT_EQ(evaluation.GetCriteria().size(), 26u);
    EXPECT_TRUE(evaluation.FindCriterion("HIC15")->IsComputed());
    EXPECT_GE(ComputedCount(evaluation), 10) << testing::PrintToString(evaluation.GetMessages());
    ExpectTheSameAsDirectly(evaluation, "H3", "50");
}

TEST_F(EvaluationArchiveTest, TheDatabaseAgentGivesTheFileAgentsValues)
{
    // A database of its own for this one test, as the others work from files. Schemas, account,
    // grants and data must be in place before the agent logs on.
    platform::db::test::CTestDatabase db(platform::db::Backend::Sqlite);
    yq::tools::CreateTestSchemas(db.Admin());
    const std::string user = db.AddAccount("tavrimo", "Reader-pw1");
    yq::tools::GrantTestSchemas(db.Admin(), user);
    yq::tools::StoreSampleArchive(db.Admin(), *s_tests);
    auto agent = std::make_shared<yq::CDataAgentOtl>();
    agent->SetServiceDirectory(db.Services());
    agent->SetTnsName("TESTDB");
    ASSERT_TRUE(agent->Logon(user, "Reader-pw1")) << agent->GetErrorText();
    platform::CDriveMap drives;
    // The sample archive lies in the suite's temporary folder; mapped as drive R:, it is what the
    // database agent's archive root "R:\" leads to.
    drives.SetFolder('R', s_dir->path);
    agent->SetArchiveRoot("R:\\");
    agent->SetDriveMap(drives);

    const struct {
        int database, test;
        const char* location;
    } cases[] = {{CDatabase::kVehicle, 101, "01"}, {CDatabase::kBiomechanics, 201, "01"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.test);
        // One agent serves both cases, so number and test are loaded anew for each and must be in
        // place before OpenTest takes the test from it.
        ASSERT_TRUE(agent->SetTestNumber(c.test));
        ASSERT_TRUE(agent->LoadDatabaseTest(c.database)) << agent->GetErrorText();
        CTavrimoEvaluation fromDatabase;
        fromDatabase.OpenTest(agent, c.database, c.test);
        // For the biomechanics case this repeats vehicle 1 and "01", the seat OpenTest has already
        // chosen, so one loop serves both kinds.
        fromDatabase.SetOccupant(1, c.location);
        fromDatabase.Evaluate();
        CTavrimoEvaluation fromFiles;
        fromFiles.OpenTest(FileAgent(c.database, c.test), c.database, c.test);
        fromFiles.SetOccupant(1, c.location);
        fromFiles.Evaluate();
        ASSERT_EQ(fromDatabase.GetCriteria().size(), 26u);
        ASSERT_EQ(fromDatabase.GetCriteria().size(), fromFiles.GetCriteria().size());
        // Criteria left uncomputed on both sides would agree as well; at least ten computed ones
        // are asked for before the comparison counts.
        EXPECT_GE(ComputedCount(fromDatabase), 10) << testing::PrintToString(fromDatabase.GetMessages());
        for (std::size_t i = 0; i < fromFiles.GetCriteria().size(); ++i) {
            const YqBelvantis& d = *fromDatabase.GetCriteria()[i];
            const YqBelvantis& f = *fromFiles.GetCriteria()[i];
            SCOPED_TRACE(f.GetCriterionName());
            EXPECT_EQ(d.IsComputed(), f.IsComputed());
            // Values from the two sources are allowed the few last-bit steps of EXPECT_DOUBLE_EQ,
            // unlike the exact comparison in ExpectTheSameAsDirectly.
            EXPECT_DOUBLE_EQ(d.GetValue(), f.GetValue());
            EXPECT_DOUBLE_EQ(d.GetCriticalValue(), f.GetCriticalValue());
        }
    }
}

// A small vehicle test of one occupant (vehicle 1, "01", a Hybrid III 50th) held by an agent.
std::shared_ptr<yq::CDataAgent> SmallVehicleTest(const std::string& configuration, const std::string& title)
{
    // No signal is added, so this test serves for checks on occupants, criteria lists, options and
    // notes, not on computed values. Vehicle 1 and location "01" are what SetOccupant must name to
    // find the occupant.
    auto test = std::make_shared<yq::CVehicleTest>();
    auto record = std::make_shared<yq::veh::CTest>();
    record->SetTestNumber(7);
    record->SetTSTCFN(configuration);
    record->SetTITLE(title);
    test->SetTest(record);
    auto occupant = std::make_shared<yq::veh::COccupant>();
    occupant->SetTestNumber(7);
    occupant->SetVEHNO(1);
    occupant->SetOCCLOC("01");
    occupant->SetOCCTYP("H3");
    occupant->SetDUMSIZ("50");
    test->AddOccupant(occupant);
    // The agent loads nothing here; it only holds the test, because OpenTest takes its test from
    // an agent.
    auto agent = std::make_shared<yq::CDataAgentFile>();
    agent->SetVehicleTest(test);
    return agent;
}

bool NijFlagged(const CTavrimoEvaluation& evaluation)
{
    // The cast of a null pointer gives null again, so a list without Nij answers false, the same
    // as a Nij without the flag.
    const auto nij = std::dynamic_pointer_cast<YqAutoNij>(evaluation.FindCriterion("Nij"));
    return nij && nij->IsOutOfPosition();
}

TEST_F(EvaluationArchiveTest, ALaunchCommandNamesTheTestsUdsFilesOfThisMachineAsSeparateArguments)
{
    const auto hic = DriverHic15();
    ASSERT_TRUE(hic && hic->HasAllSignals());

    platform::CDriveMap drives;
    drives.SetFolder('R', s_dir->path);
    yq::CDirectory archive;
    archive.SetRoot("R:\\");
    archive.SetDriveMap(drives);
    // Kept for the check further down that building a command does not move the caller's directory
    // to another test.
    const std::string before = archive.GetPath();
    const tavrimo::SLaunchCommand command =
        tavrimo::BuildLaunchCommand(*hic, archive, CDatabase::kVehicle, 101);
    EXPECT_EQ(command.program, hic->GetProgramName());
    // Read from the criterion after the command was built: BuildLaunchCommand leaves the UDS
    // folder set on it, and the arguments contain that folder.
    EXPECT_EQ(command.arguments, hic->GetCommandArguments(0));
    ASSERT_FALSE(command.arguments.empty());
    // The first argument is a UDS file of the test's own folder, a path of this machine that exists.
    const std::filesystem::path first(command.arguments.front());
    // The path must lead to the folder the archive was written to, which shows that the drive
    // letter was replaced by the mapped folder.
    EXPECT_EQ(first.parent_path(), Written(CDatabase::kVehicle, 101).udsFolder);
    EXPECT_TRUE(std::filesystem::exists(first)) << first;
    EXPECT_EQ(archive.GetPath(), before) << "the archive's directory is left as it was";

    // A test number the archive cannot name, or a drive without a folder, is an error and changes nothing.
    EXPECT_THROW(tavrimo::BuildLaunchCommand(*hic, archive, CDatabase::kVehicle, 0), std::out_of_range);
    // No drive map is set, so Z: has no folder on this machine.
    yq::CDirectory unmapped;
    unmapped.SetRoot("Z:\\");
    EXPECT_THROW(tavrimo::BuildLaunchCommand(*hic, unmapped, CDatabase::kVehicle, 101), std::logic_error);
    // Still the folder from the successful build; the two failed ones must not leave a half-set
    // folder behind.
    EXPECT_EQ(hic->GetUdsFolder(), first.parent_path().string() + "/");
}

TEST_F(EvaluationArchiveTest, ALaunchCommandHandsNoFileThatALinkLeadsOutOfTheDriveFrom)
{
    // The same command is asked for twice: once with the first file linked to a place outside the
    // drive, which must be refused, and once with the link back inside, which must work.
    const auto hic = DriverHic15();
    ASSERT_TRUE(hic && hic->HasAllSignals());

    // Drive T holds the test's UDS folder, whose files are links to copies in the drive's folder store; the
    // first becomes a link to the archive's own file, outside the drive.
    const platform::test::STempDir drive("tavrimo-drive");
    platform::CDriveMap drives;
    drives.SetFolder('T', drive.path);
    yq::CDirectory archive;
    archive.SetRoot("T:\\");
    archive.SetDriveMap(drives);
    // GetUdsPath depends on the kind of database and the number, so both are set before the folder
    // is asked for and created.
    archive.SetDatabase(CDatabase::kVehicle);
    archive.SetTestNumber(101);
    const std::filesystem::path folder = archive.GetUdsPath();
    std::filesystem::create_directories(folder);
    std::filesystem::create_directories(drive.path / "store");
    for (const auto& signal : hic->GetSignals()) {
        const std::string& name = signal->GetFileName();
        // copy_file with skip_existing answers false when the copy is already there. Two signals
        // that name the same file therefore make one link; a second create_symlink of the same
        // name would throw.
        if (std::filesystem::copy_file(Written(CDatabase::kVehicle, 101).udsFolder / name, drive.path / "store" / name,
                                       std::filesystem::copy_options::skip_existing))
            std::filesystem::create_symlink(drive.path / "store" / name, folder / name);
    }
    const std::string first = hic->GetSignals().front()->GetFileName();
    // The old link must go before a new one can take its name. remove deletes the link and not its
    // target, so the copy in store remains for the second half.
    std::filesystem::remove(folder / first);
    std::filesystem::create_symlink(Written(CDatabase::kVehicle, 101).udsFolder / first, folder / first);
    // A recognisable value set beforehand, so that the check after the exception shows whether the
    // failed build left the criterion's folder alone.
    hic->SetUdsFolder("/before/");
    EXPECT_THAT([&] { tavrimo::BuildLaunchCommand(*hic, archive, CDatabase::kVehicle, 101); },
                testing::ThrowsMessage<std::logic_error>(testing::HasSubstr("leads out of the folder of the archive drive T:")));
    EXPECT_EQ(hic->GetUdsFolder(), "/before/");

    std::filesystem::remove(folder / first);
    // Still a link, but to a file within the drive. That this passes shows the refusal depends on
    // where a link leads and not on its being one.
    std::filesystem::create_symlink(drive.path / "store" / first, folder / first);
    const tavrimo::SLaunchCommand command = tavrimo::BuildLaunchCommand(*hic, archive, CDatabase::kVehicle, 101);
    ASSERT_FALSE(command.arguments.empty());
    // The argument names the link in the UDS folder, not the file in store to which it resolves.
    EXPECT_EQ(command.arguments.front(), (folder / first).string());
}

TEST(Evaluation, OutOfPositionIsDecidedPerTestAndLeavesTheUsersOption)
{
    // The configuration must be exactly "LRD": "LRDX", "LR" and "lrd" do not count. The title must
    // hold "OOP " with its blank, in capitals, at any position, so "A TEST OOP AT SEAT" counts and
    // "A TEST OOP" does not.
    const struct {
        const char* configuration;
        const char* title;
        bool outOfPosition;
    } cases[] = {
        {"LRD", "FRONTAL", true},
        {"VTB", "OOP TEST", true},
        {"VTB", "A TEST OOP AT SEAT", true},
        {"VTB", "A TEST OOP", false}, // no blank after it
        {"LRDX", "", false},
        {"LR", "", false},
        {"lrd", "", false},
        {"VTB", "oop test", false},
    };
    for (const auto& c : cases) {
        // Each case runs with the user's option off and on, because the test's decision must come
        // out the same either way; eight cases give sixteen evaluations.
        for (const bool option : {false, true}) {
            SCOPED_TRACE(std::string(c.configuration) + " / " + c.title + (option ? " with the option" : ""));
            CTavrimoEvaluation evaluation;
            evaluation.SetOutOfPosition(option);
            evaluation.OpenTest(SmallVehicleTest(c.configuration, c.title), CDatabase::kVehicle, 7);
            evaluation.SetOccupant(1, "01");
            evaluation.Evaluate();
            EXPECT_EQ(evaluation.IsTestOutOfPosition(), c.outOfPosition);
            EXPECT_EQ(NijFlagged(evaluation), c.outOfPosition) << "the interactive evaluation follows the test";
            EXPECT_EQ(evaluation.GetOutOfPosition(), option) << "the user's option is not written over";
            // A batch that follows builds with the user's option.
            evaluation.BuildCriteria("H3", "50");
            EXPECT_EQ(NijFlagged(evaluation), option);
        }
    }
}

TEST(Evaluation, AnOccupantThatCannotBeFoundEndsBeforeAnyCriterionIsBuilt)
{
    CTavrimoEvaluation evaluation;
    evaluation.OpenTest(SmallVehicleTest("VTB", ""), CDatabase::kVehicle, 7);
    // Six criteria are put in place beforehand, so that it can be seen whether a failed evaluation
    // leaves the list alone or empties it.
    evaluation.BuildCriteria("QC", "");
    // The test holds only vehicle 1 at "01", so this occupant does not exist.
    evaluation.SetOccupant(2, "03");
    std::string type = "keep", size = "keep";
    EXPECT_FALSE(evaluation.GetOccupantTypeAndSize(type, size));
    EXPECT_EQ(type, "keep");
    // The call above has already added its message; without clearing, front() could be that one
    // and would say nothing about Evaluate.
    evaluation.GetMessages().clear();
    evaluation.Evaluate();
    EXPECT_EQ(evaluation.GetCriteria().size(), 6u) << "the list keeps what it held";
    ASSERT_FALSE(evaluation.GetMessages().empty());
    EXPECT_EQ(evaluation.GetMessages().front(),
              "Vehicle Number: 2 and Occupant Location: 03 could not be found in the Occupant object.");

    CTavrimoEvaluation none;
    EXPECT_FALSE(none.GetOccupantTypeAndSize(type, size)) << "no test";
    // The agent holds a vehicle test only. Opened as a biomechanics test it leaves the document
    // without a test, although the agent is not empty.
    none.OpenTest(SmallVehicleTest("VTB", ""), CDatabase::kBiomechanics, 7);
    EXPECT_FALSE(none.GetOccupantTypeAndSize(type, size)) << "no test of the document's type";
    none.Evaluate();
    EXPECT_TRUE(none.GetCriteria().empty());
}

TEST(Evaluation, ABiomechanicsTestWithoutADummyRecordIsToldAndKeepsEmptyTexts)
{
    // The record gives type and configuration, but no dummy occupant is added. The type can still
    // be told, while size and location have no source.
    auto test = std::make_shared<yq::CBioTest>();
    auto record = std::make_shared<yq::bio::CTest>();
    record->SetTestNumber(9);
    record->SetOCCTYP("H3");
    record->SetTSTCFN("LRD");
    test->SetTest(record);
    auto agent = std::make_shared<yq::CDataAgentFile>();
    agent->SetBioTest(test);

    CTavrimoEvaluation evaluation;
    evaluation.OpenTest(agent, CDatabase::kBiomechanics, 9);
    EXPECT_EQ(evaluation.GetOccupantLocation(), "");
    // Both texts start empty, and the size is left as it was without a dummy record, so the empty
    // size expected below is the caller's own value.
    std::string type, size;
    ASSERT_TRUE(evaluation.GetOccupantTypeAndSize(type, size));
    EXPECT_EQ(type, "H3");
    EXPECT_EQ(size, "");
    EXPECT_TRUE(evaluation.IsTestOutOfPosition());
    evaluation.Evaluate();
    // H3 with an empty size gives 25 criteria, one fewer than with "50".
    EXPECT_EQ(evaluation.GetCriteria().size(), 25u);
    EXPECT_THAT(evaluation.GetMessages(),
                testing::Contains("Test Number: 9 has no dummy occupant record; its size and location are left empty."));

    // A test record missing altogether is a message, not a crash.
    agent->SetBioTest(std::make_shared<yq::CBioTest>());
    // The document took its test at the earlier OpenTest, so a test newly set on the agent reaches
    // it only when opened again. Opening also empties the messages, which is why ElementsAre can
    // demand a single one below.
    evaluation.OpenTest(agent, CDatabase::kBiomechanics, 9);
    EXPECT_FALSE(evaluation.GetOccupantTypeAndSize(type, size));
    EXPECT_THAT(evaluation.GetMessages(), ElementsAre("Invalid Biomechanics Test"));
}

// A criterion that notes what it was told and fails as it is asked to.
class CProbe : public YqBelvantis {
public:
    // Two ways to fail, because a standard exception brings a text for the messages and any other
    // thrown value does not.
    enum class EFail { kNone, kStandard, kOther };
    CProbe(const char* name, EFail fail) : YqBelvantis(900), m_fail(fail) { SetCriterionName(name); }

    bool ComputeVehicleTest(yq::CDataAgent*, yq::CVehicleTest*) override
    {
        // Read at the moment of the call, so the fields show what the evaluation had set before
        // computing and not what it may change later.
        maxSet = IsTruncateMaxSet();
        minSet = IsTruncateMinSet();
        max = GetTruncateMax();
        min = GetTruncateMin();
        exclude = GetExcludeQuestionable();
        location = GetOccupantLocation();
        vehicle = GetVehicleNumber();
        test = GetTestNumber();
        // Added before the throw, so that a failing criterion also has a message of its own to be
        // gathered.
        AddMessage(GetCriterionName() + " - own message");
        if (m_fail == EFail::kStandard)
            throw std::runtime_error("channel table broken");
        // An int is no std::exception, so only a handler that catches everything keeps it from
        // leaving ComputeInjuries.
        if (m_fail == EFail::kOther)
            throw 42;
        return true;
    }

    // The starting values differ from what the tests expect after the first run: exclude is false
    // here and must become true, min is -1 and must become 0.01. A probe that was never computed
    // would fail the checks.
    bool maxSet{false}, minSet{false}, exclude{false};
    double max{-1}, min{-1};
    std::string location;
    int vehicle{0}, test{0};

private:
    EFail m_fail;
};

TEST(Evaluation, ComputeInjuriesPassesTheOptionsAndGathersEveryMessage)
{
    CTavrimoEvaluation evaluation;
    evaluation.OpenTest(SmallVehicleTest("VTB", ""), CDatabase::kVehicle, 7);
    evaluation.SetOccupant(1, "01");
    auto first = std::make_shared<CProbe>("First", CProbe::EFail::kStandard);
    auto second = std::make_shared<CProbe>("Second", CProbe::EFail::kOther);
    auto third = std::make_shared<CProbe>("Third", CProbe::EFail::kNone);
    // The list is filled by hand and ComputeInjuries called directly; Evaluate would replace the
    // probes with the catalogue's criteria.
    evaluation.GetCriteria() = {first, second, third};
    // This text must be gone afterwards, as the messages are cleared before the first criterion is
    // computed.
    evaluation.GetMessages() = {"stale"};

    evaluation.SetTruncateMin(true, 0.01);
    evaluation.ComputeInjuries();
    // For each criterion the failure comes first and its own message after it. A standard
    // exception is reported with its text, any other with the criterion's name. Neither failure
    // stops the run, since Third is still computed.
    EXPECT_THAT(evaluation.GetMessages(),
                ElementsAre("Error: ComputeInjury Method", "channel table broken", "First - own message",
                            "Error: ComputeInjury Method", "Injury Computed: Second", "Second - own message",
                            "Third - own message"));
    EXPECT_FALSE(third->maxSet);
    EXPECT_TRUE(third->minSet);
    EXPECT_DOUBLE_EQ(third->min, 0.01);
    EXPECT_TRUE(third->exclude) << "questionable data left to the criterion's default";
    EXPECT_EQ(third->location, "01");
    EXPECT_EQ(third->vehicle, 1);
    EXPECT_EQ(third->test, 7);

    evaluation.SetTruncateMax(true, 0.2);
    evaluation.SetTruncateMin(false, 0.05);
    evaluation.SetIncludeQuestionable(true);
    // The same probes are computed again, so every option must be passed anew: the lower bound set
    // in the first run has to be switched off on them.
    evaluation.ComputeInjuries();
    EXPECT_TRUE(third->maxSet);
    EXPECT_FALSE(third->minSet);
    EXPECT_DOUBLE_EQ(third->max, 0.2);
    EXPECT_FALSE(third->exclude);
    EXPECT_EQ(evaluation.GetTruncateMinTime(), 0.0) << "a bound that is off keeps 0";
}

TEST(Evaluation, NotesOfTruncationAndQuestionableData)
{
    // One note covers both bounds and is written when either is on; the bound that is off shows 0.
    // Times are written with six significant digits, so 0.1234567 becomes 0.123457.
    const struct {
        bool maxOn;
        double max;
        bool minOn;
        double min;
        bool questionable;
        std::vector<std::string> notes;
    } cases[] = {
        {false, 0, false, 0, false, {}},
        {true, 0.2, false, 0, false, {"Truncate Max: 0.2 Min: 0"}},
        {false, 0, true, 0.015, true, {"Truncate Max: 0 Min: 0.015", "Questionable Data was enabled."}},
        {true, 0.1234567, true, 0.01, false, {"Truncate Max: 0.123457 Min: 0.01"}},
    };
    for (const auto& c : cases) {
        CTavrimoEvaluation evaluation;
        evaluation.OpenTest(SmallVehicleTest("VTB", ""), CDatabase::kVehicle, 7);
        evaluation.SetOccupant(1, "01");
        evaluation.SetTruncateMax(c.maxOn, c.max);
        evaluation.SetTruncateMin(c.minOn, c.min);
        evaluation.SetIncludeQuestionable(c.questionable);
        // An old note that must disappear, also in the first case, where no new one is written.
        evaluation.GetNotes() = {"old"};
        evaluation.Evaluate();
        // Whole lists are compared, so the truncation note must come before the one on
        // questionable data.
        EXPECT_EQ(evaluation.GetNotes(), c.notes);
    }
    EXPECT_TRUE(CTavrimoEvaluation::IsNoDummyType("AN"));
    EXPECT_TRUE(CTavrimoEvaluation::IsNoDummyType("CD"));
    EXPECT_TRUE(CTavrimoEvaluation::IsNoDummyType("HU"));
    // Only the three codes count; another text of two letters or an empty type is still treated as
    // a dummy.
    EXPECT_FALSE(CTavrimoEvaluation::IsNoDummyType("CN"));
    EXPECT_FALSE(CTavrimoEvaluation::IsNoDummyType(""));
}

} // namespace
