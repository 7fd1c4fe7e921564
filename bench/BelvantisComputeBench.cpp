// Belvantis computing the head injury criterion for a batch of 100 occupants (50 frontal tests, driver and front
// passenger each) under its progress window, beside loading the same channels through the same agent alone.
#include "DB APP/Belvantis/BelvantisDoc.h"
#include "DB APP/Belvantis/Resource.h"
#include "criteria/auto/Belvantis.h"
#include "platform/db/tests/TestDatabase.h"
#include "platform/ui/Wnd.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/ModalDriver.h"
#include "platform/ui/testing/UiTest.h"
#include "tools/samplearchive/SampleArchive.h"
#include "tools/sampledb/SampleDatabase.h"
#include "tools/sampledb/TestDatabaseWriter.h"
#include "yq/agents/DataAgentOtl.h"
#include "yq/model/Directory.h"
#include "yq/model/VehicleTest.h"
#include "yq/model/zorvadb/Codes.h"
#include "yq/signal/NSignal.h"
#include "yqres/selection/Resource.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

namespace ui = platform::ui;
using Clock = std::chrono::steady_clock;

// Batch expects 2 * kTests results, so 50 tests must give 100. The registered benchmark name
// spells out that 100 as text and has to change together with this value.
constexpr int kTests = 50;      // two occupants each
constexpr int kChannels = 1;    // per test: as few as the tool writes, the dummies' and the vehicle's
// Compared with the document's criterion after the dialogs have run, so that a wrong choice in the
// criterion list stops the setup instead of timing another criterion.
constexpr int kHic = 1;         // the head injury criterion's id
constexpr const char* kPassword = "Bench-pw1";

double Seconds(Clock::time_point from, Clock::time_point to)
{
    return std::chrono::duration<double>(to - from).count();
}

// Builds the row in memory only; StoreCodes writes it to the database. Batch makes the two seat
// codes, 01 and 03, that its row selection later looks for.
std::shared_ptr<yq::zorvadb::CCodes> Code(const char* code, const char* description)
{
    auto row = std::make_shared<yq::zorvadb::CCodes>();
    row->SetCode(code);
    row->SetDescription(description);
    row->SetReference("VEHDB BIODB");
    return row;
}

// The database with the 50 tests, the agent logged on to it, and a document whose batch holds every occupant,
// chosen as a user chooses them (criterion, tests typed, rows checked); made once.
struct SBatch {
    // The channel files lie in this database's folder and the agent is logged on to it, so it must
    // live as long as the agent and the document are used.
    std::unique_ptr<platform::db::test::CTestDatabase> db;
    std::vector<yq::tools::SSampleTest> tests;
    // Shared with the document's batch selection, so the separately timed loading and the
    // document's own work use one logon.
    std::shared_ptr<yq::CDataAgentOtl> agent;
    std::unique_ptr<belvantis::CBelvantisDoc> doc;
    // The curve numbers of each test by UDS file name.
    std::map<int, std::map<std::string, int>> curves;
};

// The initialiser of the static runs on the first call, and later calls return the same object. If
// it throws, the static stays unset and the next call starts the setup again. The object is held
// by a plain pointer, so its members are not destroyed among the statics at exit.
SBatch& Batch()
{
    static SBatch* batch = [] {
        auto* b = new SBatch;
        ui::test::Application();
        belvantis::AddBelvantisResources();
        b->db = std::make_unique<platform::db::test::CTestDatabase>(platform::db::Backend::Sqlite);
        platform::db::CConnection& admin = b->db->Admin();
        yq::tools::CreateTestSchemas(admin);
        const std::string user = b->db->AddAccount("bench", kPassword);
        yq::tools::GrantTestSchemas(admin, user);
        const std::filesystem::path archive = b->db->Folder() / "archive";
        // The numbers 1 to kTests written here are the ones typed into the batch dialog further
        // down; both loops must cover the same range.
        for (int n = 1; n <= kTests; ++n)
            b->tests.push_back(yq::tools::WriteFrontalTest(archive, n, kChannels));
        yq::tools::StoreSampleArchive(admin, b->tests);
        yq::tools::StoreCodes(admin, "OCCLOC", {Code("01", "LEFT FRONT SEAT"), Code("03", "RIGHT FRONT SEAT")});
        // The agent reads through a logon of its own, which would not see rows that the admin
        // connection has not committed.
        admin.Commit();
        // Keyed by test first, so the same file name in two tests leads to two separate curve
        // numbers.
        for (const auto& test : b->tests)
            for (const auto& channel : test.channels)
                b->curves[test.testNumber][channel.udsFile] = channel.curveNumber;

        // Drive Q stands for the archive folder. The agent and the directory get the same map and
        // root, so a path on Q leads both to the same files.
        platform::CDriveMap drives;
        drives.SetFolder('Q', archive);
        b->agent = std::make_shared<yq::CDataAgentOtl>();
        b->agent->SetServiceDirectory(b->db->Services());
        b->agent->SetTnsName("TESTDB");
        b->agent->SetArchiveRoot("Q:\\");
        b->agent->SetDriveMap(drives);
        // A refused logon is only a return value; as an exception it ends the setup and reaches
        // the catch in ComputeResults, which reports the agent's text.
        if (!b->agent->Logon(user, kPassword))
            throw std::runtime_error(b->agent->GetErrorText());
        auto directory = std::make_shared<yq::CDirectory>();
        directory->SetRoot("Q:\\");
        directory->SetDriveMap(drives);

        b->doc = std::make_unique<belvantis::CBelvantisDoc>();
        yqres::CBatchSelection& selection = b->doc->GetBatchSelection();
        selection.SetDataAgent(b->agent);
        selection.SetDirectory(directory);
        selection.SetSourceKind(1);
        ui::CModalDriver driver;
        // The dialogs run inside OnFileOpen, which returns only after they close, so their
        // handlers are queued beforehand in the order the dialogs come: criterion, tests,
        // messages.
        driver.Push([](ui::CModalRun& run) {
            auto* list = run.GetDialog()->GetDlgItemAs<ui::CListBox>(belvantis::IDC_INJURY_LIST);
            list->SetCurSel(list->FindStringExact(-1, "Head Injury Criteria"));
            run.Press(ui::IDOK);
        });
        // Capturing selection by reference is enough, because the handler runs during OnFileOpen
        // below, while the document that owns the selection exists.
        driver.Push([&selection](ui::CModalRun& run) {
            ui::CDialog& dialog = *run.GetDialog();
            for (int n = 1; n <= kTests; ++n) {
                dialog.GetDlgItem(yqres::IDC_BATCH_TEST_NUMBER)->SetWindowText(std::to_string(n));
                dialog.GetDlgItemAs<ui::CButton>(yqres::IDC_ADD_TEST_NUMBER)->Click();
            }
            auto& grid = selection.GetGrid();
            // Column 3 is compared with the two seat codes. The outcome is passed to SetChecked
            // for each row, so a row with another code is explicitly unchecked. Two matching rows
            // per test give the 100 occupants.
            for (long row = 0; row < grid.GetNumberRows(); ++row)
                grid.SetChecked(row, grid.QuickGetText(3, row) == "01" || grid.QuickGetText(3, row) == "03");
            run.Press(ui::IDOK);
        });
        // This handler may stay queued when no message appears, so a pending count of 1 is no
        // error in itself and is only quoted in the text below.
        driver.Push([](ui::CModalRun& run) { run.Press(ui::IDOK); }); // the messages, if any
        b->doc->OnFileOpen();
        // A step missed in the dialogs shows up here, for example as 98 results instead of 100
        // when one test was not added.
        if (b->doc->GetCriterionId() != kHic || b->doc->GetResults().size() != 2 * kTests)
            throw std::runtime_error("the batch holds " + std::to_string(b->doc->GetResults().size()) +
                                     " results of criterion " + std::to_string(b->doc->GetCriterionId()) + ", " +
                                     std::to_string(selection.GetVehicleOccupants().size()) + " tests loaded, " +
                                     std::to_string(driver.GetPendingCount()) + " dialogs not come");
        // An occupant without a computed result could make the timed computation look cheaper than
        // a full batch.
        for (const auto& result : b->doc->GetResults())
            if (!result->IsComputed())
                throw std::runtime_error("an occupant was not computed");
        return b;
    }();
    return *batch;
}

// The results built and computed as the document does for every rebuild, against loading each occupant's
// channels (those its result reads) through the same agent.
void ComputeResults(benchmark::State& state)
{
    try {
        SBatch& b = Batch();
        belvantis::CBelvantisDoc& doc = *b.doc;
        // The curves each result read, as the first computation loaded them.
        std::vector<std::pair<std::shared_ptr<YqBelvantis>, std::vector<int>>> occupants;
        // Empty signal slots are skipped. For the others the file name is looked up in the test's
        // curves, where at() throws for an unknown name, so a curve cannot silently drop out of
        // the load.
        for (const auto& result : doc.GetResults()) {
            std::vector<int> curves;
            for (std::size_t slot = 0; slot < static_cast<std::size_t>(result->GetSignalCount()); ++slot)
                if (const auto signal = result->GetSignal(slot))
                    curves.push_back(b.curves[result->GetTestNumber()].at(
                        std::filesystem::path(signal->GetFileName()).filename().string()));
            // The shared pointer keeps this result alive when the loop clears the document's list;
            // the load part asks it for its test number in every iteration.
            occupants.emplace_back(result, std::move(curves));
        }
        const auto& vehicleTests = doc.GetBatchSelection().GetVehicleOccupants();
        double load = 0, compute = 0;
        for (auto _ : state) {
            const auto t0 = Clock::now();
            for (const auto& [result, curves] : occupants) {
                // The agent must be switched to the occupant's test before its curves are loaded.
                // This search counts towards the load time, as does loading for both occupants of
                // a test separately.
                for (const auto& test : vehicleTests)
                    if (test->GetTestNumber() == result->GetTestNumber())
                        b.agent->SetVehicleTest(test);
                b.agent->SetTestNumber(result->GetTestNumber());
                for (const int curve : curves) {
                    yq::CNSignal signal;
                    if (!b.agent->LoadCurveSignal(curve, &signal))
                        state.SkipWithError(b.agent->GetErrorText().c_str());
                    benchmark::DoNotOptimize(signal.GetYData().data());
                }
            }
            const auto t1 = Clock::now();
            // Emptying both lists lies inside the timed span, and the size check below then sees
            // the results of this build alone.
            doc.GetResults().clear();
            doc.GetMessages().clear();
            doc.BuildResults();
            doc.ComputeResults();
            const auto t2 = Clock::now();
            if (doc.GetResults().size() != occupants.size())
                state.SkipWithError("the batch lost occupants");
            load += Seconds(t0, t1);
            compute += Seconds(t1, t2);
            // Only the rebuild is reported as the benchmark's time; loading appears solely in the
            // counters.
            state.SetIterationTime(Seconds(t1, t2));
        }
        state.counters["load_ms"] = 1000.0 * load / static_cast<double>(state.iterations());
        // A ratio of the two sums: 3 s of computing against 2 s of loading gives 1.5, whatever the
        // number of iterations.
        state.counters["x_load"] = compute / load;
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
    }
}

BENCHMARK(ComputeResults)->Name("ComputeResults/HIC/100Occupants")->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
