// Ruvenza's List INST of 500 vehicle tests of 200 channels each from the embedded database into the list, beside one
// SELECT of the same rows read into strings.
#include "DB APP/Ruvenza/ChildFrame.h"
#include "DB APP/Ruvenza/MainFrame.h"
#include "DB APP/Ruvenza/Resource.h"
#include "DB APP/Ruvenza/RuvenzaApp.h"
#include "DB APP/Ruvenza/RuvenzaView.h"
#include "platform/base/StringWarnings.h"
#include "platform/base/tests/TempDir.h"
#include "platform/db/Statement.h"
#include "platform/db/tests/TestDatabase.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/ListCtrl.h"
#include "platform/ui/ModalDriver.h"
#include "tools/sampledb/SampleDatabase.h"
#include "yqres/selection/UsageTracking.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

namespace ui = platform::ui;
using Clock = std::chrono::steady_clock;

// Times the program's own list command, driven through its real windows, against a bare SELECT of
// the same 100,000 rows. Run() does the costly set-up once: it fills a SQLite database, writes the
// service configuration, logs the application on through scripted dialogs and prepares the dialog
// bar. ListInst() then alternates the SELECT and a click on the list button, both within the
// running application. Failures thrown in set-up or in the loop are reported as the benchmark's
// error.
constexpr int kTests = 500;
constexpr int kChannels = 200;
// Used both to create the account and to fill in the log-on dialog, so the two agree.
constexpr const char* kPassword = "Bench-pw1";

double Seconds(Clock::time_point from, Clock::time_point to)
{
    return std::chrono::duration<double>(to - from).count();
}

// The database, the program logged on to it through its WIN entry, and its first child window; made once.
struct SRun {
    platform::test::STempDir home{"yq-ruvenza-bench"};
    std::unique_ptr<platform::db::test::CTestDatabase> db;
    ruvenza::CRuvenzaApp* app{nullptr};
    ruvenza::CRuvenzaView* view{nullptr};
};

SRun& Run()
{
    // Held by a pointer that is not deleted, so no destructor of the application or the database
    // runs at exit. If the set-up throws, the pointer stays uninitialized and the next call starts
    // the set-up again.
    static SRun* run = [] {
        auto* r = new SRun;
        ::setenv("XDG_CONFIG_HOME", (r->home.path / "config").c_str(), 1);
        const std::filesystem::path config = r->home.path / "config" / "ZORVA Vazuderizuzuroz";
        std::filesystem::create_directories(config);
        r->db = std::make_unique<platform::db::test::CTestDatabase>(platform::db::Backend::Sqlite);
        platform::db::CConnection& admin = r->db->Admin();
        yq::tools::CreateTestSchemas(admin);
        const std::string user = r->db->AddAccount("bench", kPassword);
        yq::tools::GrantTestSchemas(admin, user);
        // Both statements are prepared once and bound anew for each row, which spares parsing the
        // SQL 100,000 times.
        platform::db::CStatement test(admin, "INSERT INTO VEHDB.TEST (TSTNO, TITLE) VALUES (:A<int>, 'bench')");
        platform::db::CStatement channel(
            admin, "INSERT INTO VEHDB.INST (TSTNO, CURNO, VEHNO, SENLOC, SENATT, AXIS, YUNITS, DASTAT, CHSTAT, SENTYP, "
                   "INSCOM, SIGNALNAME) VALUES (:A<int>, :B<int>, 1, '01', 'SEAT', 'XG', 'G', 'OK', 'OK', 'AC', "
                   "'a comment of the channel', :C<varchar_long>)");
        for (int n = 1; n <= kTests; ++n) {
            // The test's row goes in before the channels that carry its number.
            test.Bind(n).Execute();
            for (int c = 1; c <= kChannels; ++c) {
                YQ_STRING_RESTRICT_BEGIN
                channel.Bind(n).Bind(c).Bind("V" + std::to_string(100000 + n) + std::to_string(1000 + c) + ".UDS").Execute();
                YQ_STRING_RESTRICT_END
            }
        }
        // Makes the rows visible to the application, which reads them through its own connection.
        admin.Commit();
        platform::db::CService service = *r->db->Services().Find("TESTDB");
        // The entry is a copy under another name, written to the configuration folder before the
        // application is created.
        service.name = "KWVDB.zorva.example";
        std::ofstream(config / "services.ini") << yqres::ServiceText(service);

        // Qt keeps referring to argc and argv for as long as the application object lives, so they
        // are static and not locals of this lambda.
        static int argc = 1;
        static char name[] = "Ruvenza";
        static char* argv[] = {name, nullptr};
        r->app = new ruvenza::CRuvenzaApp(argc, argv);
        // The answers are queued before InitInstance(), which does not return until its modal
        // dialogs are closed. The first dialog is just confirmed; the second is the log-on and
        // gets its three fields filled in.
        ui::CModalDriver driver;
        driver.Push([](ui::CModalRun& m) { m.Press(ui::IDOK); });
        driver.Push([&user](ui::CModalRun& m) {
            m.GetDialog()->SetDlgItemText(ruvenza::IDC_USERNAME, user);
            m.GetDialog()->SetDlgItemText(ruvenza::IDC_PASSWORD, kPassword);
            m.GetDialog()->GetDlgItem(ruvenza::IDC_DATABASE)->SetWindowText("KWV");
            m.Press(ui::IDOK);
        });
        if (!r->app->InitInstance())
            throw std::runtime_error("the log-on failed");
        // Lets events queued during start-up be handled before the active view is asked for.
        QApplication::processEvents();
        r->view = dynamic_cast<ruvenza::CRuvenzaView*>(r->app->GetActiveView());
        if (r->view == nullptr)
            throw std::runtime_error("no view");
        // All 500 tests are searched: the range dialog is not offered.
        r->view->RangeDialogThreshold = kTests + 1;
        ui::CDialogBar& bar = r->view->GetChildFrame()->DialogBar;
        // The selection index counts from zero, so this picks the third entry.
        bar.GetDlgItemAs<ui::CComboBox>(ruvenza::IDC_DBNAME)->SetCurSel(2);
        bar.GetDlgItem(ruvenza::IDC_TESTNUMBERS)->SetWindowText("1-" + std::to_string(kTests));
        // The run lives until the process ends (Qt is not torn down); its folders go at exit.
        static const std::vector<std::filesystem::path> folders{r->home.path, r->db->Folder()};
        // atexit takes a plain function, so the lambda captures nothing and reads the static list.
        // That list is built before the handler is registered and is therefore destroyed only
        // after the handler has run. The error code keeps a failed removal from throwing during
        // exit.
        std::atexit([] {
            std::error_code ignored;
            for (const auto& folder : folders)
                std::filesystem::remove_all(folder, ignored);
        });
        return r;
    }();
    return *run;
}

void ListInst(benchmark::State& state)
{
    try {
        SRun& r = Run();
        ui::CDialogBar& bar = r.view->GetChildFrame()->DialogBar;
        double select = 0, list = 0;
        for (auto _ : state) {
            const auto t0 = Clock::now();
            {
                // The inner block ends the statement and frees the strings before t1, so their
                // clean-up counts as part of the SELECT and the statement is gone before the list
                // is filled.
                platform::db::CStatement statement(
                    r.app->GetMainFrame()->Connection,
                    "SELECT TSTNO, CURNO, VEHNO, SENLOC, SENATT, AXIS, YUNITS, DASTAT, CHSTAT, SENTYP, INSCOM, SIGNALNAME, "
                    "ISO_MME_NAME FROM VEHDB.INST WHERE TSTNO BETWEEN 1 AND :N<int> ORDER BY TSTNO, CURNO");
                statement.Bind(kTests);
                std::vector<std::string> cells;
                // Reads the 13 columns of each row, 1.3 million strings in all. A column without a
                // value, such as ISO_MME_NAME, which the set-up does not fill, becomes an empty
                // string.
                while (statement.Fetch())
                    for (int c = 0; c < 13; ++c)
                        cells.push_back(statement.GetText(c).value_or(std::string()));
                benchmark::DoNotOptimize(cells.data());
            }
            const auto t1 = Clock::now();
            bar.GetDlgItemAs<ui::CButton>(ruvenza::IDC_LIST_INST)->Click();
            const auto t2 = Clock::now();
            // The count is checked right after the click, outside the timed span: 500 tests of 200
            // channels must give 100,000 items.
            if (r.view->GetListCtrl().GetItemCount() != kTests * kChannels)
                state.SkipWithError("the list lost rows");
            select += Seconds(t0, t1);
            list += Seconds(t1, t2);
            state.SetIterationTime(Seconds(t1, t2));
        }
        state.counters["select_ms"] = 1000.0 * select / static_cast<double>(state.iterations());
        state.counters["x_select"] = list / select;
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
    }
}

// The iteration count is fixed at three, so the library does not repeat this long run to reach a
// minimum time.
BENCHMARK(ListInst)->Name("ListInst/500Tests/200Channels")->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
