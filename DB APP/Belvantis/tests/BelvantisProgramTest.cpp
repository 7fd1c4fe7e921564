// Belvantis driven as a user works it: the program started, its dialogs answered through the modal hook, batches of
// the sample archive computed, the grid copied, saved, sorted and printed, a row's criterion program started.
#include "DB APP/Belvantis/BelvantisApp.h"
#include "DB APP/Belvantis/BelvantisDoc.h"
#include "DB APP/Belvantis/BelvantisView.h"
#include "DB APP/Belvantis/MainFrm.h"
#include "DB APP/Belvantis/Resource.h"
#include "criteria/auto/AutoHip.h"
#include "criteria/auto/Belvantis.h"
#include "criteria/dialogs/Resource.h"
#include "platform/base/FileIO.h"
#include "platform/base/TempFile.h"
#include "platform/base/tests/LastingTempDir.h"
#include "platform/base/tests/TempDir.h"
#include "platform/db/Admin.h"
#include "platform/db/Connection.h"
#include "platform/db/ServiceDirectory.h"
#include "platform/print/DevMode.h"
#include "platform/net/Connection.h"
#include "platform/print/tests/PrintTest.h"
#include "platform/print/tests/PrintedView.h"
#include "platform/ui/Clipboard.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/ModalDriver.h"
#include "platform/ui/WindowPicture.h"
#include "platform/ui/testing/MenuChoice.h"
#include "tools/samplearchive/SampleArchive.h"
#include "tools/sampledb/SampleDatabase.h"
#include "tools/sampledb/TestDatabaseWriter.h"
#include "yq/agents/DataAgentOtl.h"
#include "yq/model/Directory.h"
#include "yq/signal/NSignal.h"
#include "yq/signal/UDSFile.h"
#include "yq/model/zorvadb/Codes.h"
#include "yqres/selection/Resource.h"
#include "yqres/selection/SourceSelection.h"
#include "yqres/specification/Specification.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QElapsedTimer>
#include <QMimeData>
#include <QRect>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <map>
#include <set>
#include <thread>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace ui = platform::ui;
namespace fs = std::filesystem;
using namespace belvantis;
using testing::HasSubstr;
using testing::StartsWith;

fs::path PictureFolder()
{
    const char* folder = std::getenv("YQ_PICTURE_DIR");
    return folder != nullptr && *folder != '\0' ? fs::path(folder) : fs::temp_directory_path() / "yq-pictures";
}

void SavePicture(const QWidget* window, const std::string& name)
{
    if (auto* frame = dynamic_cast<CMainFrame*>(CBelvantisApp::Get()->m_pMainWnd))
        frame->OnIdleUpdateCmdUI();
    fs::create_directories(PictureFolder());
    ui::SaveWindowPicture(window, PictureFolder() / (name + ".png"));
}

void ProcessEventsFor(int milliseconds)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < milliseconds)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
}

// The program as it starts: its profile in a folder of its own, the first
// posted File Open answered with Cancel in "Choose an Injury Type".
CBelvantisApp& App()
{
    static platform::test::STempDir* home = &platform::test::LastingTempDir("belvantis-home");
    static CBelvantisApp* app = [] {
        ::setenv("XDG_CONFIG_HOME", (home->path / "config").c_str(), 1);
        ::setenv("XDG_CONFIG_DIRS", (home->path / "etc").c_str(), 1);
        static int argc = 1;
        static char name[] = "Belvantis";
        static char* argv[] = {name, nullptr};
        auto* created = new CBelvantisApp(argc, argv);
        ui::CModalDriver driver;
        bool asked = false;
        driver.Push([&](ui::CModalRun& run) {
            asked = run.GetCaption() == "Choose an Injury Type";
            run.Press(ui::IDCANCEL);
        });
        EXPECT_TRUE(created->InitInstance());
        for (int i = 0; i < 200 && !asked; ++i)
            QApplication::processEvents(QEventLoop::AllEvents, 20);
        EXPECT_TRUE(asked) << "the program opens with the criterion choice";
        return created;
    }();
    return *app;
}

std::shared_ptr<yq::zorvadb::CCodes> Code(const char* code, const char* description)
{
    auto row = std::make_shared<yq::zorvadb::CCodes>();
    row->SetCode(code);
    row->SetDescription(description);
    row->SetReference("VEHDB BIODB");
    return row;
}

// The sample archive and the embedded database that holds it with a reader's
// account, made once for this test program: its tests run as processes of
// their own, so the first one builds them in a folder beside the program
// (under a lock, which those started with it wait for, and under another name
// until they are complete) and the later ones only read them. A rebuilt
// program makes them afresh.
struct SSharedData {
    fs::path folder;
    platform::db::CServiceDirectory services;
    std::string user{"belvantis"};
    std::string password{"Reader-pw1"};
};

platform::db::CServiceDirectory ServicesOf(const fs::path& folder)
{
    platform::db::CServiceDirectory services;
    services.AddText("[TESTDB]\nbackend = sqlite\nlocation = db\n", folder, "test services");
    return services;
}

void BuildSharedData(const fs::path& folder, const SSharedData& data)
{
    const auto tests = yq::tools::WriteSampleArchive(folder / "archive");
    platform::db::CreateEmbeddedDatabase(folder / "db", "YQADMIN", "admin-Pw1");
    platform::db::CConnection admin;
    if (!admin.Logon("YQADMIN", "admin-Pw1", "TESTDB", ServicesOf(folder)).HasSession())
        throw std::runtime_error("cannot log on to the new database");
    yq::tools::CreateTestSchemas(admin);
    platform::db::CreateAccount(admin, data.user, data.password);
    platform::db::AllowReading(admin, data.user);
    yq::tools::GrantTestSchemas(admin, data.user);
    yq::tools::StoreSampleArchive(admin, tests);
    yq::tools::StoreCodes(admin, "OCCLOC",
                          {Code("01", "LEFT FRONT SEAT"), Code("03", "RIGHT FRONT SEAT"), Code("04", "LEFT REAR SEAT"),
                           Code("06", "RIGHT REAR SEAT")});
    admin.Commit();
    admin.Logoff();
    std::ofstream(folder / "ready") << "";
}

const SSharedData& SharedData()
{
    static const SSharedData* data = [] {
        auto* d = new SSharedData;
        const fs::path program = fs::read_symlink("/proc/self/exe");
        const std::string stem = program.filename().string() + "-data-";
        const std::string build = std::to_string(fs::last_write_time(program).time_since_epoch().count()) + "-" +
                                  std::to_string(fs::file_size(program));
        d->folder = program.parent_path() / (stem + build);
        const int lock = ::open((program.parent_path() / (program.filename().string() + "-data.lock")).c_str(),
                                O_CREAT | O_RDWR | O_CLOEXEC, 0600);
        if (lock >= 0)
            ::flock(lock, LOCK_EX);
        if (!fs::exists(d->folder / "ready")) {
            // The data of earlier builds, and what a test that stopped half-way left, go first.
            for (const auto& entry : fs::directory_iterator(program.parent_path()))
                if (entry.path().filename().string().starts_with(stem))
                    fs::remove_all(entry.path());
            const fs::path made = program.parent_path() / (stem + build + ".new");
            BuildSharedData(made, *d);
            fs::rename(made, d->folder);
        }
        if (lock >= 0)
            ::close(lock);
        d->services = ServicesOf(d->folder);
        return d;
    }();
    return *data;
}

class BelvantisProgramTest : public testing::Test {
protected:
    void SetUp() override
    {
        m_app = &App();
        // Each test starts from a new document, as the program does: no criterion chosen yet, no batch, no results.
        ASSERT_NO_FATAL_FAILURE(NewDocument());
        platform::print::GetPrinterDeviceDefaults(m_printer);
        platform::print::SetPrintFolder(m_dir.path);
    }
    // File New: the frame, view and document of the new document, its batch selection on the source.
    void NewDocument()
    {
        m_app->OnFileNew();
        m_frame = dynamic_cast<CMainFrame*>(m_app->m_pMainWnd);
        ASSERT_NE(m_frame, nullptr);
        m_view = dynamic_cast<CBelvantisView*>(m_frame->GetActiveView());
        ASSERT_NE(m_view, nullptr);
        m_doc = m_view->GetDocument();
        ASSERT_NE(m_doc, nullptr);
        SetUpSource();
    }
    // The source as the user chose it in an earlier open: the batch selection goes straight to its tests.
    void SetUpSource()
    {
        const SSharedData& data = SharedData();
        m_drives.SetFolder('Q', data.folder / "archive");
        auto agent = std::make_shared<yq::CDataAgentOtl>();
        agent->SetServiceDirectory(data.services);
        agent->SetTnsName("TESTDB");
        agent->SetArchiveRoot("Q:\\");
        agent->SetDriveMap(m_drives);
        ASSERT_TRUE(agent->Logon(data.user, data.password)) << agent->GetErrorText();
        auto directory = std::make_shared<yq::CDirectory>();
        directory->SetRoot("Q:\\");
        directory->SetDriveMap(m_drives);
        yqres::CBatchSelection& selection = m_doc->GetBatchSelection();
        selection.SetDataAgent(agent);
        selection.SetDirectory(directory);
        selection.SetSourceKind(1);
    }
    void TearDown() override
    {
        platform::print::SetPrinterDeviceDefaults(m_printer);
        platform::print::SetPrintFolder({});
    }

    // The criterion choice as the user makes it: the name clicked in the list, then OK.
    ui::CModalDriver::Hook Choose(const std::string& name, const std::string& picture = {})
    {
        return [name, picture](ui::CModalRun& run) {
            ASSERT_EQ(run.GetCaption(), "Choose an Injury Type");
            auto* list = run.GetDialog()->GetDlgItemAs<ui::CListBox>(IDC_INJURY_LIST);
            ASSERT_NE(list, nullptr);
            run.Press(ui::IDOK); // nothing chosen: the dialog stays
            EXPECT_TRUE(run.IsRunning());
            const int index = list->FindStringExact(-1, name);
            ASSERT_GE(index, 0) << name;
            list->SetCurSel(index);
            if (!picture.empty())
                SavePicture(run.GetWindow(), picture);
            run.Press(ui::IDOK);
        };
    }
    // The batch selection: the tests added, the rows named (test, location) ticked, OK.
    ui::CModalDriver::Hook Batch(std::vector<std::string> tests, std::vector<std::pair<std::string, std::string>> rows,
                                 bool allRows = false)
    {
        return [this, tests, rows, allRows](ui::CModalRun& run) {
            ui::CDialog& dialog = *run.GetDialog();
            ASSERT_EQ(&dialog, &m_doc->GetBatchSelection());
            for (const std::string& test : tests) {
                dialog.GetDlgItem(yqres::IDC_BATCH_TEST_NUMBER)->SetWindowText(test);
                dialog.GetDlgItemAs<ui::CButton>(yqres::IDC_ADD_TEST_NUMBER)->Click();
            }
            auto& grid = m_doc->GetBatchSelection().GetGrid();
            for (long row = 0; row < grid.GetNumberRows(); ++row) {
                bool wanted = allRows;
                for (const auto& [test, location] : rows)
                    wanted = wanted || (grid.QuickGetText(1, row) == test && grid.QuickGetText(3, row) == location);
                grid.SetChecked(row, wanted);
            }
            run.Press(ui::IDOK);
        };
    }
    // The error dialog after a batch, when it comes: its text kept, OK.
    ui::CModalDriver::Hook Errors()
    {
        return [this](ui::CModalRun& run) {
            m_errorCaption = run.GetCaption();
            run.Press(ui::IDOK);
        };
    }
    // Runs the command with these dialogs answered in turn, then the error
    // dialog when one comes; a hook left over goes with its driver.
    bool Run(int command, std::vector<ui::CModalDriver::Hook> hooks)
    {
        ui::CModalDriver step;
        for (auto& hook : hooks)
            step.Push(std::move(hook));
        step.Push(Errors());
        const bool ran = m_frame->ExecuteCommand(command);
        ProcessEventsFor(50);
        return ran;
    }
    std::vector<std::string> Column(int col)
    {
        std::vector<std::string> texts;
        for (long row = 0; row < m_view->GetGrid().GetNumberRows(); ++row)
            texts.push_back(m_view->GetGrid().QuickGetText(col, row));
        return texts;
    }
    // A criterion program in the document's spawn folder that writes its arguments, one a line, beside itself.
    fs::path SpawnArgumentWriter()
    {
        const fs::path spawn = m_dir.path / "spawn";
        fs::create_directories(spawn);
        const fs::path program = spawn / "Jurnak";
        {
            std::ofstream script(program);
            script << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"$(dirname \"$0\")/args.txt\"\n";
        }
        fs::permissions(program, fs::perms::owner_all);
        m_doc->m_spawnPath = spawn.string();
        return program;
    }
    // What that program wrote, once it has.
    static std::string WrittenArguments(const fs::path& program)
    {
        const fs::path args = program.parent_path() / "args.txt";
        for (int i = 0; i < 100 && !fs::exists(args); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        return platform::ReadFileText(args);
    }
    void PrintTo(const fs::path& pdf)
    {
        platform::print::DEVMODE mode;
        platform::print::GetPrinterDeviceDefaults(mode);
        mode.output = pdf;
        platform::print::SetPrinterDeviceDefaults(mode);
    }

    CBelvantisApp* m_app{nullptr};
    CMainFrame* m_frame{nullptr};
    CBelvantisView* m_view{nullptr};
    CBelvantisDoc* m_doc{nullptr};
    platform::CDriveMap m_drives;
    platform::test::STempDir m_dir{"belvantis"};
    platform::print::DEVMODE m_printer;
    ui::CModalDriver m_driver;
    std::string m_errorCaption;
};

TEST_F(BelvantisProgramTest, AFrontalBatchIsComputedShownCopiedSavedSortedAndPrinted)
{
    auto* combo = m_frame->GetCriteriaBar().GetDlgItemAs<ui::CComboBox>(IDC_CRITERIA_COMBO);
    ASSERT_NE(combo, nullptr);
    EXPECT_FALSE(combo->IsWindowVisible()) << "no combo before the first batch";
    EXPECT_FALSE(m_frame->ExecuteCommand(ID_VIEW_FILE_INFORMATION)) << "disabled without results";
    EXPECT_FALSE(m_frame->ExecuteCommand(ID_VIEW_UDS_SPECIFICATION));

    EXPECT_TRUE(Run(ui::ID_FILE_OPEN, {Choose("Head Injury Criteria", "choose-injury-type-129"), Batch({"101"}, {{"101", "01"}, {"101", "03"}})}));
    EXPECT_EQ(m_doc->GetCriterionId(), 1);
    ASSERT_EQ(m_doc->GetResults().size(), 2u);
    for (const auto& result : m_doc->GetResults())
        EXPECT_TRUE(result->IsComputed()) << result->GetOccupantLocation();
    CBelvantisGrid& grid = m_view->GetGrid();
    ASSERT_EQ(grid.GetNumberRows(), 2);
    EXPECT_EQ(Column(0), (std::vector<std::string>{"101", "101"}));
    EXPECT_EQ(Column(2), (std::vector<std::string>{"01", "03"}));
    EXPECT_TRUE(combo->IsWindowVisible());
    EXPECT_EQ(combo->GetCount(), 34);
    EXPECT_EQ(combo->GetLBText(combo->GetCurSel()), "Head Injury Criteria");
    EXPECT_EQ(combo->GetLBText(0), "3ms Clip");
    m_frame->GetFrameWindow()->resize(1100, 420);
    ProcessEventsFor(100);
    SavePicture(m_frame->GetFrameWindow(), "belvantis-main-hic");

    // Copy: the TAB text with headings and the HTML table, both on the clipboard.
    const std::string tab = m_view->TabAllWithHeadings();
    EXPECT_THAT(tab, StartsWith("Test #\t Vehicle #\t "));
    EXPECT_EQ(std::count(tab.begin(), tab.end(), '\n'), 3);
    EXPECT_TRUE(m_frame->ExecuteCommand(ui::ID_EDIT_COPY));
    EXPECT_EQ(ui::GetClipboardText(), tab);
    const std::string html = m_view->HtmlAllWithHeadings();
    EXPECT_THAT(html, StartsWith("<TABLE BORDER=1 WIDTH=90%><TR>\r\n<TD ALIGN=CENTER bgcolor=\""));
    EXPECT_THAT(html, testing::EndsWith("</TR>\r\n</TABLE>\r\n"));
    const std::string envelope = ui::HtmlFormatDocument(html);
    EXPECT_THAT(envelope, HasSubstr("StartHTML:00000097\r\n"));
    EXPECT_THAT(envelope, HasSubstr("EndHTML:" + std::string(8 - std::to_string(170 + html.size()).size(), '0') +
                                    std::to_string(170 + html.size())));
    // The row copy ends its one row and the table directly.
    EXPECT_THAT(grid.HtmlRow(0), testing::EndsWith("</TR></TABLE>\r\n"));
    // "HTML - Copy All + Column Headers": the headings in the heading background, the cells in their own colours.
    grid.OnMenuCommand(0, 0, platform::grid::UG_GRID, ID_GRID_HTML_COPY_ALL_HEADINGS);
    const std::string copied = QApplication::clipboard()->mimeData()->html().toStdString();
    EXPECT_THAT(copied, HasSubstr("<TABLE BORDER=1 WIDTH=90%><TR>\r\n<TD ALIGN=CENTER bgcolor=\"#f0f0f0\" >Test #</TD>\r\n"
                                  "<TD ALIGN=CENTER bgcolor=\"#f0f0f0\" >Vehicle #</TD>\r\n"));
    EXPECT_THAT(copied, HasSubstr("</TR>\r\n<TR>\r\n<TD ALIGN=CENTER bgcolor=\"#ffffff\" >"));

    // Saved files: text rows end with CR LF; the HTML keeps its own bytes.
    const fs::path text = m_view->SaveResults(m_dir.path / "hic", ESaveKind::Text);
    EXPECT_EQ(text, m_dir.path / "hic.txt");
    std::string expected;
    for (const char c : tab)
        expected += c == '\n' ? std::string("\r\n") : std::string(1, c);
    EXPECT_EQ(platform::ReadFileText(text), expected);
    const fs::path page = m_view->SaveResults(m_dir.path / "hic.txt", ESaveKind::Html);
    EXPECT_EQ(page, m_dir.path / "hic.txt.html");
    EXPECT_EQ(platform::ReadFileText(page), html);
    EXPECT_THROW(m_view->SaveResults(m_dir.path / "missing" / "x", ESaveKind::Text), platform::CFileError);

    // Sorting by the location heading, then reversed: each row keeps its result.
    grid.OnTH_LClicked(2, -1, 1, QRect(), QPoint(), false);
    EXPECT_EQ(Column(2), (std::vector<std::string>{"01", "03"}));
    grid.OnTH_LClicked(2, -1, 1, QRect(), QPoint(), false);
    EXPECT_EQ(Column(2), (std::vector<std::string>{"03", "01"}));
    EXPECT_EQ(grid.GetRowResult(0)->GetOccupantLocation(), "03");
    EXPECT_FALSE(grid.IsSortAscending());

    // Printed to PDF across the paper (Print Setup was not confirmed); the columns keep their layout widths.
    PrintTo(m_dir.path / "hic.pdf");
    EXPECT_TRUE(m_frame->ExecuteCommand(ui::ID_FILE_PRINT_DIRECT));
    const auto pages = platform::print::test::ReadPdfPages(m_dir.path / "hic.pdf");
    ASSERT_FALSE(pages.empty());
    for (const auto& p : pages)
        EXPECT_GT(p.width, p.height);
    EXPECT_EQ(grid.GetColWidth(0), 45);

    // File information: one column per signal slot, a file name or NONE.
    EXPECT_TRUE(m_frame->ExecuteCommand(ID_VIEW_FILE_INFORMATION));
    EXPECT_EQ(grid.GetNumberCols(), 1 + m_doc->GetResults().front()->GetSignalCount());
    EXPECT_EQ(grid.QuickGetText(1, -1), "File Name: 1");
    SavePicture(m_frame->GetFrameWindow(), "belvantis-file-information");
    EXPECT_TRUE(m_frame->ExecuteCommand(ID_VIEW_INJURY_INFORMATION));
    EXPECT_EQ(grid.QuickGetText(0, -1), "Test #");
    EXPECT_TRUE(m_driver.GetUnexpectedRuns().empty());
}

// Each occupant of a batch of two tests is computed from its own test's
// channels: the same values as in a batch of that test alone, though the agent
// last loaded the other test.
// The ticked items chosen as the user chooses them, by the mouse and by the keys, twice in a row: the document
// takes the questionable channels or leaves them, the bars of the View menu show and hide, each tick following.
TEST_F(BelvantisProgramTest, TheTicksOfTheMenusFollowTheUsersChoices)
{
    ui::test::ExpectTicksFollowTheChoices(
        *m_frame, {{"Questionable Option", ID_EDIT_QUESTIONABLE_OPTION, [&] { return m_doc->m_acceptQuestionable; }},
                   {"Toolbar", ui::ID_VIEW_TOOLBAR, [&] { return ui::test::BarShown(*m_frame, ui::ID_VIEW_TOOLBAR); }},
                   {"Status Bar", ui::ID_VIEW_STATUS_BAR,
                    [&] { return ui::test::BarShown(*m_frame, ui::ID_VIEW_STATUS_BAR); }}});
}

TEST_F(BelvantisProgramTest, EachTestOfABatchIsComputedFromItsOwnChannels)
{
    // The criterion is chosen at the first open only; later opens go to the batch selection.
    bool first = true;
    const auto values = [&](std::vector<std::string> tests, std::vector<std::pair<std::string, std::string>> rows) {
        std::vector<ui::CModalDriver::Hook> hooks;
        if (std::exchange(first, false))
            hooks.push_back(Choose("Head Injury Criteria"));
        hooks.push_back(Batch(tests, rows));
        EXPECT_TRUE(Run(ui::ID_FILE_OPEN, std::move(hooks)));
        std::map<std::string, double> byTest;
        for (const auto& result : m_doc->GetResults()) {
            EXPECT_TRUE(result->IsComputed()) << result->GetTestNumber();
            byTest[std::to_string(result->GetTestNumber())] = result->GetValue();
        }
        return byTest;
    };
    const auto alone101 = values({"101"}, {{"101", "01"}});
    const auto alone102 = values({"102"}, {{"102", "01"}});
    const auto both = values({"101", "102"}, {{"101", "01"}, {"102", "01"}});
    ASSERT_EQ(both.size(), 2u);
    EXPECT_EQ(both.at("101"), alone101.at("101"));
    EXPECT_EQ(both.at("102"), alone102.at("102"));
    EXPECT_NE(both.at("101"), both.at("102"));
}

TEST_F(BelvantisProgramTest, ARowStartsItsOwnOccupantsProgramWithAnArgumentList)
{
    Run(ui::ID_FILE_OPEN, {Choose("Head Injury Criteria"), Batch({"101"}, {{"101", "01"}, {"101", "03"}})});
    ASSERT_EQ(m_doc->GetResults().size(), 2u);
    const auto second = m_doc->GetResults()[1];
    ASSERT_TRUE(second->HasAllSignals());

    const fs::path program = SpawnArgumentWriter();
    m_view->GetGrid().OnDClicked(3, 1, QRect(), QPoint(), false); // the second occupant's row
    ProcessEventsFor(50);
    std::string expected;
    for (const std::string& a : second->GetCommandArguments(0))
        expected += a + "\n";
    EXPECT_EQ(WrittenArguments(program), expected);
    EXPECT_THAT(expected, HasSubstr(second->GetSignal(0)->GetFileName()));

    // A program that is not there is told.
    fs::remove(program);
    std::string told;
    m_driver.Push([&](ui::CModalRun& run) {
        told = run.GetText();
        run.Press(ui::IDOK);
    });
    m_view->OnRunCriterionProgram(0, 1);
    EXPECT_THAT(told, StartsWith("Cannot start "));
    EXPECT_THAT(told, HasSubstr(program.string()));
    // An empty spawn path does nothing.
    m_doc->m_spawnPath.clear();
    m_view->OnRunCriterionProgram(0, 1);
    EXPECT_TRUE(m_driver.GetUnexpectedRuns().empty());
}

// The printed results of criteria with many columns, for the frontal and side tests of the archive: every heading
// and value whole, each row's cells beside its test number.
TEST_F(BelvantisProgramTest, PrintedResultsShowEveryValueWholeBesideItsTest)
{
    const struct {
        const char* criterion;
        std::vector<std::string> tests;
    } cases[] = {
        {"Head Injury Criteria", {"101", "104"}},
        {"Nij", {"101", "104"}},
        {"Rib Deflection", {"102", "103"}},
    };
    bool first = true;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.criterion);
        if (!std::exchange(first, false)) {
            ASSERT_NO_FATAL_FAILURE(NewDocument());
        }
        Run(ui::ID_FILE_OPEN, {Choose(c.criterion), Batch(c.tests, {}, true)});
        ASSERT_FALSE(m_doc->GetResults().empty());
        const auto& grid = m_view->GetGrid();
        const auto pages = platform::print::test::PrintedTexts(*m_view, true);
        ASSERT_FALSE(pages.empty());
        EXPECT_THAT(platform::print::test::ShortenedTexts(pages), testing::IsEmpty());
        std::vector<std::string> missing;
        for (int col = 0; col < grid.GetNumberCols(); ++col)
            for (long row = -1; row < grid.GetNumberRows(); ++row) {
                std::string text = grid.QuickGetText(col, row);
                // A heading broken over two lines is drawn a line at a time.
                text = text.substr(0, text.find('\n'));
                if (!text.empty() && grid.GetColWidth(col) > 0 && platform::print::test::CountPrinted(pages, text) == 0)
                    missing.push_back(text);
            }
        EXPECT_THAT(missing, testing::IsEmpty());
        // Every page across begins with the rows' test numbers.
        const std::vector<std::string> tests = Column(0);
        for (std::size_t p = 0; p < pages.size(); ++p)
            for (const std::string& test : c.tests) {
                const auto rows = std::count(tests.begin(), tests.end(), test);
                EXPECT_GE(platform::print::test::CountPrinted({pages[p]}, test), static_cast<std::size_t>(rows))
                    << "page " << p + 1 << ", test " << test;
            }
        platform::print::test::SavePrintedPages(*m_view, std::string("belvantis-printed-") + c.criterion, true, 150, 2);
    }
}

// A row whose test's UDS folder cannot be named starts nothing and says why.
TEST_F(BelvantisProgramTest, ARowWhoseUdsFolderCannotBeNamedIsTold)
{
    Run(ui::ID_FILE_OPEN, {Choose("Head Injury Criteria"), Batch({"101"}, {{"101", "01"}})});
    ASSERT_EQ(m_doc->GetResults().size(), 1u);
    const auto result = m_doc->GetResults()[0];
    ASSERT_TRUE(result->HasAllSignals());
    const fs::path program = SpawnArgumentWriter();
    yqres::CBatchSelection& selection = m_doc->GetBatchSelection();
    const auto directory = selection.GetDirectory();
    const struct {
        const char* name;
        std::function<void()> make;
        std::string told;
    } cases[] = {
        {"an archive root on a drive without a folder", [&] { directory->SetRoot("Z:\\"); },
         "The archive drive Z: has no folder in the [Drives] settings."},
        {"no archive folder", [&] { selection.SetDirectory(nullptr); },
         "the UDS folder of Test Number: 101 is not known."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.make();
        std::string told;
        unsigned icon = 0;
        m_driver.Push([&](ui::CModalRun& run) {
            told = run.GetText();
            icon = run.GetType() & 0xF0;
            run.Press(ui::IDOK);
        });
        m_view->OnRunCriterionProgram(0, 0);
        EXPECT_EQ(told, "Cannot start " + result->GetProgramName() + ": " + c.told);
        EXPECT_EQ(icon, static_cast<unsigned>(ui::MB_ICONEXCLAMATION));
        ProcessEventsFor(50);
        EXPECT_FALSE(fs::exists(program.parent_path() / "args.txt")) << "no program started";
    }
    EXPECT_TRUE(m_driver.GetUnexpectedRuns().empty());
}

// A batch closed with no occupant ticked is told, and the results of the batch before stay.
TEST_F(BelvantisProgramTest, ABatchWithoutATickedOccupantIsTold)
{
    std::vector<std::string> told;
    const auto message = [&told](ui::CModalRun& run) {
        told.push_back(run.GetText());
        EXPECT_EQ(run.GetType() & 0xF0, static_cast<unsigned>(ui::MB_ICONINFORMATION));
        run.Press(ui::IDOK);
    };
    const std::string expected = "No occupant was selected.\nTick the rows of the occupants to compute in the batch "
                                 "selection.";
    Run(ui::ID_FILE_OPEN, {Choose("Head Injury Criteria"), Batch({"101"}, {}), message});
    EXPECT_EQ(told, std::vector<std::string>{expected});
    EXPECT_TRUE(m_doc->GetResults().empty());

    Run(ui::ID_FILE_OPEN, {Batch({"101"}, {{"101", "01"}})});
    ASSERT_EQ(m_doc->GetResults().size(), 1u);
    const auto kept = m_doc->GetResults();
    Run(ui::ID_FILE_OPEN, {Batch({"101"}, {}), message});
    EXPECT_EQ(told, (std::vector<std::string>{expected, expected}));
    EXPECT_EQ(m_doc->GetResults(), kept);
    EXPECT_EQ(m_view->GetGrid().GetNumberRows(), 1);
}

// With the web source the program gets a folder made for its run in the user's private temporary
// folder, open to the user alone, that holds the row's channels under the names it is given.
TEST_F(BelvantisProgramTest, WithTheWebSourceTheProgramReadsTheChannelsFromAPrivateFolder)
{
    Run(ui::ID_FILE_OPEN, {Choose("Head Injury Criteria"), Batch({"101"}, {{"101", "01"}})});
    ASSERT_EQ(m_doc->GetResults().size(), 1u);
    const auto result = m_doc->GetResults()[0];
    ASSERT_TRUE(result->HasAllSignals());
    m_doc->GetBatchSelection().SetSourceKind(2);

    const fs::path program = SpawnArgumentWriter();
    const auto folders = [] {
        std::vector<fs::path> found;
        for (const auto& entry : fs::directory_iterator(platform::PrivateTempFolder()))
            if (entry.path().filename().string().starts_with("criterion-"))
                found.push_back(entry.path());
        return found;
    };
    const std::vector<fs::path> before = folders();
    m_view->OnRunCriterionProgram(0, 0);
    const std::string text = WrittenArguments(program);
    const fs::path first = text.substr(0, text.find('\n'));
    const fs::path folder = first.parent_path();
    EXPECT_EQ(folder.parent_path(), platform::PrivateTempFolder());
    EXPECT_THAT(folder.filename().string(), StartsWith("criterion-"));
    struct stat info {};
    ASSERT_EQ(::stat(folder.c_str(), &info), 0) << folder;
    EXPECT_TRUE(S_ISDIR(info.st_mode));
    EXPECT_EQ(info.st_mode & 07777, 0700u);
    EXPECT_EQ(info.st_uid, ::getuid());
    EXPECT_EQ(folders().size(), before.size() + 1);

    std::string expected;
    std::set<std::string> names;
    for (const std::string& a : result->GetCommandArguments(0))
        expected += a + "\n";
    EXPECT_EQ(text, expected);
    for (std::size_t slot = 0; slot < result->GetSignals().size(); ++slot) {
        const auto signal = result->GetSignal(slot);
        SCOPED_TRACE(signal->GetFileName());
        names.insert(signal->GetFileName());
        yq::CUDSFile file;
        file.Read((folder / signal->GetFileName()).string());
        yq::CNSignal read;
        read.SetFromUDSFile(file);
        EXPECT_EQ(read.GetYCount(), signal->GetYCount());
    }
    std::set<std::string> inFolder;
    for (const auto& entry : fs::directory_iterator(folder))
        inFolder.insert(entry.path().filename().string());
    EXPECT_EQ(inFolder, names) << "the channels and nothing else";

    // A program that cannot be started takes its folder with it.
    fs::remove(program);
    m_driver.Push([](ui::CModalRun& run) { run.Press(ui::IDOK); });
    m_view->OnRunCriterionProgram(0, 0);
    EXPECT_EQ(folders().size(), before.size() + 1);
    // The view of the tests' program lives as long as they run.
    fs::remove_all(folder);
}

TEST_F(BelvantisProgramTest, ASideBatchWithOptionsTheComboAndCancelledOpens)
{
    Run(ui::ID_FILE_OPEN, {Choose("TTI"), Batch({"102"}, {{"102", "01"}, {"102", "04"}})});
    ASSERT_EQ(m_doc->GetResults().size(), 2u);
    EXPECT_EQ(m_doc->GetCriterionId(), 15);
    const auto before = m_doc->GetResults();

    // Injury options: the side dialog shown; cancelled, it still rebuilds and computes every result.
    std::string caption;
    EXPECT_TRUE(Run(ID_EDIT_INJURY_OPTIONS, {[&](ui::CModalRun& run) {
        caption = run.GetCaption();
        SavePicture(run.GetWindow(), "belvantis-tti-options");
        run.Press(ui::IDCANCEL);
    }}));
    EXPECT_FALSE(caption.empty());
    ASSERT_EQ(m_doc->GetResults().size(), 2u);
    EXPECT_NE(m_doc->GetResults()[0], before[0]);
    EXPECT_EQ(m_doc->GetResults()[1]->GetOccupantLocation(), "04");

    // The combo recomputes the same batch for another criterion.
    auto* combo = m_frame->GetCriteriaBar().GetDlgItemAs<ui::CComboBox>(IDC_CRITERIA_COMBO);
    auto* box = qobject_cast<QComboBox*>(combo->GetWidget());
    const int index = combo->FindStringExact(-1, "Abdomen Deflection");
    ASSERT_GE(index, 0);
    {
        ui::CModalDriver step;
        step.Push(Errors());
        box->setCurrentIndex(index);
        Q_EMIT box->activated(index);
        ProcessEventsFor(50);
    }
    EXPECT_EQ(m_doc->GetCriterionId(), 24);
    ASSERT_EQ(m_doc->GetResults().size(), 2u);
    EXPECT_EQ(m_doc->GetResults()[0]->GetCriterionId(), 24);
    SavePicture(m_frame->GetFrameWindow(), "belvantis-main-side");

    // A second open goes straight to the batch; Cancel there keeps the results.
    const auto results = m_doc->GetResults();
    m_driver.Push([](ui::CModalRun& run) {
        EXPECT_EQ(run.GetCaption().find("Choose"), std::string::npos);
        run.Press(ui::IDCANCEL);
    });
    m_frame->ExecuteCommand(ui::ID_FILE_OPEN);
    EXPECT_EQ(m_doc->GetResults(), results);
    // An empty selection keeps them too.
    Run(ui::ID_FILE_OPEN, {Batch({}, {})});
    EXPECT_EQ(m_doc->GetResults(), results);
}

TEST_F(BelvantisProgramTest, HipAndCombinedThoracicIndexBatchesWithTheirHeadings)
{
    // The flip question comes with the first hip result; closed with Escape it
    // comes again for the next, and the answer confirmed there holds for the batch.
    int asked = 0;
    const auto flip = [&asked](bool confirm) {
        return [&asked, confirm](ui::CModalRun& run) {
            ++asked;
            ASSERT_EQ(run.GetCaption(), "Flip Curve");
            if (!confirm) {
                run.End();
                return;
            }
            SavePicture(run.GetWindow(), "belvantis-flip-curve-307");
            run.GetDialog()->CheckDlgButton(IDC_FLIP_CURVE, 1);
            run.Press(ui::IDOK);
        };
    };
    Run(ui::ID_FILE_OPEN, {Choose("Hip Injury Criteria"), Batch({"101"}, {{"101", "01"}, {"101", "03"}}),
                           flip(false), flip(true)});
    EXPECT_EQ(asked, 2);
    ASSERT_EQ(m_doc->GetResults().size(), 2u);
    const auto hip = [this](std::size_t i) { return dynamic_cast<YqAutoHip*>(m_doc->GetResults().at(i).get()); };
    ASSERT_NE(hip(0), nullptr);
    EXPECT_FALSE(hip(0)->GetFlipInverted());
    EXPECT_TRUE(hip(1)->GetFlipInverted());
    CBelvantisGrid& grid = m_view->GetGrid();
    EXPECT_EQ(grid.GetTH_Height(), 34);
    const std::string title = m_doc->GetResults()[0]->GetColumnTitle(5);
    EXPECT_EQ(grid.QuickGetText(5, -1), BreakTitle(title));
    EXPECT_EQ(grid.QuickGetText(4, -1), m_doc->GetResults()[0]->GetColumnTitle(4));
    SavePicture(m_frame->GetFrameWindow(), "belvantis-main-hip");

    auto* combo = m_frame->GetCriteriaBar().GetDlgItemAs<ui::CComboBox>(IDC_CRITERIA_COMBO);
    auto* box = qobject_cast<QComboBox*>(combo->GetWidget());
    const auto choose = [&](const std::string& name) {
        ui::CModalDriver step;
        step.Push(Errors());
        const int index = combo->FindStringExact(-1, name);
        ASSERT_GE(index, 0) << name;
        box->setCurrentIndex(index);
        Q_EMIT box->activated(index);
        ProcessEventsFor(50);
    };
    choose("Combined Thoracic Index");
    ASSERT_EQ(m_doc->GetResults().size(), 2u);
    EXPECT_EQ(m_doc->GetResults()[0]->GetCriterionId(), 14);
    EXPECT_EQ(grid.GetTH_Height(), 20);
    EXPECT_TRUE(m_doc->GetResults()[0]->IsComputed());

    // Back to the hip criterion: the batch's answer stands, nobody is asked.
    choose("Hip Injury Criteria");
    EXPECT_EQ(asked, 2);
    ASSERT_EQ(m_doc->GetResults().size(), 2u);
    EXPECT_TRUE(hip(0)->GetFlipInverted());
    EXPECT_TRUE(hip(1)->GetFlipInverted());
    EXPECT_TRUE(m_driver.GetUnexpectedRuns().empty());
}

TEST_F(BelvantisProgramTest, TheTestSpecificationShowsTheBatchsLoadedTests)
{
    EXPECT_FALSE(m_frame->ExecuteCommand(ID_VIEW_TEST_SPECIFICATION)) << "no tests loaded yet";
    Run(ui::ID_FILE_OPEN, {Choose("Head Injury Criteria"), Batch({"101", "102"}, {{"101", "01"}})});
    ASSERT_EQ(m_doc->GetResults().size(), 1u);
    for (const int command : {ID_VIEW_TEST_SPECIFICATION, ID_TOOL_TEST_SPECIFICATION}) {
        std::string caption;
        std::size_t tests = 0;
        m_driver.Push([&](ui::CModalRun& run) {
            caption = run.GetCaption();
            auto* specification = dynamic_cast<yqres::CSpecification*>(run.GetDialog());
            ASSERT_NE(specification, nullptr);
            tests = specification->GetTestCount();
            EXPECT_EQ(specification->GetTestNumber(), 101);
            EXPECT_GT(specification->GetGrid().GetNumberRows(), 1);
            if (command == ID_VIEW_TEST_SPECIFICATION)
                SavePicture(run.GetWindow(), "belvantis-test-specification");
            run.Press(ui::IDOK);
        });
        EXPECT_TRUE(m_frame->ExecuteCommand(command));
        EXPECT_EQ(caption, "Vehicle Test Specification");
        EXPECT_EQ(tests, 2u) << "every vehicle test the batch loaded";
    }
    EXPECT_TRUE(m_driver.GetUnexpectedRuns().empty());
}

TEST_F(BelvantisProgramTest, WithoutASourceTheBatchAsksForOneInTheSourceSelection)
{
    m_doc->GetBatchSelection().SetDataAgent(nullptr);
    m_doc->GetBatchSelection().SetSourceKind(0);
    bool offered = false;
    std::vector<ui::CModalDriver::Hook> hooks{Choose("Head Injury Criteria")};
    if (!platform::net::IsConnected()) // the source selection's warning of a machine without network
        hooks.push_back([](ui::CModalRun& run) { run.Press(ui::IDOK); });
    hooks.push_back([&offered](ui::CModalRun& run) {
        offered = dynamic_cast<yqres::CSourceSelection*>(run.GetDialog()) != nullptr;
        SavePicture(run.GetWindow(), "belvantis-source-selection");
        run.Press(ui::IDCANCEL);
    });
    Run(ui::ID_FILE_OPEN, std::move(hooks));
    EXPECT_TRUE(offered);
    EXPECT_TRUE(m_doc->GetResults().empty()) << "a cancelled source selection ends the open";
    EXPECT_EQ(m_doc->GetBatchSelection().GetDataAgent(), nullptr);
    EXPECT_TRUE(m_driver.GetUnexpectedRuns().empty());
}

TEST_F(BelvantisProgramTest, PageMarginsOfTheDocumentStartAtTheirDefaultsAndTakeTheDialogs)
{
    EXPECT_EQ(std::vector<int>({m_doc->m_leftMargin, m_doc->m_rightMargin, m_doc->m_topMargin, m_doc->m_bottomMargin}),
              std::vector<int>({25, 0, 12, 0}));
    m_driver.Push([](ui::CModalRun& run) {
        EXPECT_EQ(run.GetCaption(), " Page Margin Change");
        run.Press(ui::IDOK);
    });
    EXPECT_TRUE(m_frame->ExecuteCommand(ID_FILE_PAGE_MARGIN_SETUP));
    EXPECT_EQ(std::vector<int>({m_doc->m_leftMargin, m_doc->m_rightMargin, m_doc->m_topMargin, m_doc->m_bottomMargin}),
              std::vector<int>({25, 0, 13, 0}));
}

} // namespace
