// Tavrimo driven as a user works it: the program started, the test selection logged on to the embedded sample
// database and its occupant chosen through the modal hook, the evaluation shown, re-evaluated from the dialog bar,
// copied, printed, a criterion's program started with an argument list, and the about box.
#include "DB APP/Tavrimo/app/MainFrm.h"
#include "DB APP/Tavrimo/app/TavrimoApp.h"
#include "DB APP/Tavrimo/evaluation/NumberTexts.h"
#include "DB APP/Tavrimo/ui/BatchResults.h"
#include "DB APP/Tavrimo/ui/Resource.h"
#include "DB APP/Tavrimo/ui/TavrimoDoc.h"
#include "DB APP/Tavrimo/ui/TavrimoHtml.h"
#include "DB APP/Tavrimo/ui/TavrimoView.h"

#include "criteria/auto/Belvantis.h"
#include "platform/base/DriveMap.h"
#include "platform/base/FileIO.h"
#include "platform/base/Process.h"
#include "platform/base/Profile.h"
#include "platform/base/tests/LastingTempDir.h"
#include "platform/base/tests/TempDir.h"
#include "platform/db/Statement.h"
#include "platform/db/tests/TestDatabase.h"
#include "platform/net/Connection.h"
#include "platform/print/DevMode.h"
#include "platform/print/tests/PrintTest.h"
#include "platform/ui/Clipboard.h"
#include "platform/ui/FrameworkIds.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/ModalDriver.h"
#include "platform/ui/testing/UiTest.h"
#include "tools/samplearchive/SampleArchive.h"
#include "tools/sampledb/SampleDatabase.h"
#include "tools/sampledb/TestDatabaseWriter.h"
#include "yq/model/Database.h"
#include "yqres/common/Resource.h"
#include "yq/agents/DataAgentOtl.h"
#include "yq/model/Directory.h"
#include "yqres/selection/BatchSelection.h"
#include "yqres/selection/DataSelection.h"
#include "yqres/selection/Markers.h"
#include "yqres/selection/Resource.h"
#include "yqres/selection/UsageTracking.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QElapsedTimer>
#include <QMainWindow>
#include <QMimeData>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <algorithm>
#include <fstream>
#include <thread>

namespace {

namespace ui = platform::ui;
namespace fs = std::filesystem;
using namespace tavrimo;
using testing::HasSubstr;
using testing::StartsWith;

// SetUpTestSuite creates the database account with it, and both the log-on dialog and the batch
// case's own agent log on with it, so the three uses must agree.
constexpr const char* kPassword = "Reader-pw1";

// Keeps the event loop turning for at least the given time, so that posted messages and repaints
// are done before a case looks at the window. The last pass may run a little over.
void ProcessEventsFor(int milliseconds)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < milliseconds)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
}

platform::test::STempDir& Home()
{
    // Profile, sample archive, working folder, spawned program and PDF all lie below this one
    // folder, which the cases share.
    return platform::test::LastingTempDir("tavrimo-home");
}

// The program as it starts: its profile in a home of its own, the test
// selection that the first posted File Open shows answered with Cancel.
CTavrimoApp& App()
{
    // The program is started once, on the first call, and never deleted, because a process can
    // hold only one Qt application. The environment is set before the constructor runs, so that
    // the profile is looked for below Home().
    static CTavrimoApp* app = [] {
        ::setenv("XDG_CONFIG_HOME", (Home().path / "config").c_str(), 1);
        ::setenv("XDG_CONFIG_DIRS", (Home().path / "etc").c_str(), 1);
        // The constructor takes argc by reference and Qt needs both arguments for as long as the
        // application lives, so they are static and outlast the lambda.
        static int argc = 1;
        static char name[] = "Tavrimo";
        static char* argv[] = {name, nullptr};
        auto* created = new CTavrimoApp(argc, argv);
        ui::CModalDriver driver;
        bool asked = false;
        const auto cancel = [&](ui::CModalRun& run) {
            // Only a run with a dialog counts as the selection; a plain message is cancelled
            // without setting the flag. The "or" keeps the flag set when a later run has no
            // dialog.
            asked = asked || run.GetDialog() != nullptr;
            run.Press(ui::IDCANCEL);
        };
        // Two answers are queued so that a message coming up beside the selection is answered as
        // well.
        driver.Push(cancel);
        driver.Push(cancel);
        EXPECT_TRUE(created->InitInstance());
        // InitInstance only posts File Open, so the selection appears once events are processed.
        // The loop ends as soon as it has been seen, or after 200 passes.
        for (int i = 0; i < 200 && !asked; ++i)
            QApplication::processEvents(QEventLoop::AllEvents, 20);
        EXPECT_TRUE(asked) << "the program opens with the test selection";
        return created;
    }();
    return *app;
}

// The cases share one program, sample archive and database, and SetUp only looks up the frame,
// view and document again. A case therefore starts with whatever test the one before it left
// loaded, and rows changed through Run stay changed; cases that need a known state begin with
// OpenVehicle101. Modal dialogs block the command that opens them, so their answers are queued
// beforehand, in the order in which the dialogs appear.
class TavrimoProgramTest : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // The program comes first: it sets the configuration folder that the files and profile
        // entries below rely on.
        App();
        const fs::path root = Home().path / "e";
        // The same list is stored in the database further down, so files and rows describe the
        // same tests.
        s_tests = new std::vector<yq::tools::SSampleTest>(yq::tools::WriteSampleArchive(root));
        std::ofstream(root / "uds" / "IamZORVAyqDriverIdentifier") << "";
        s_db = new platform::db::test::CTestDatabase(platform::db::Backend::Sqlite);
        yq::tools::CreateTestSchemas(s_db->Admin());
        s_user = new std::string(s_db->AddAccount("tavrimo", kPassword));
        // Needs both the schemas and the account, so it follows their creation.
        yq::tools::GrantTestSchemas(s_db->Admin(), *s_user);
        yq::tools::StoreSampleArchive(s_db->Admin(), *s_tests);
        // Lies below the XDG_CONFIG_HOME that App() set.
        const fs::path config = Home().path / "config" / "ZORVA Vazuderizuzuroz";
        fs::create_directories(config);
        // The service written here is the one the batch case names when its own agent logs on.
        std::ofstream(config / "services.ini") << "default = TESTDB\n"
                                               << yqres::ServiceText(*s_db->Services().Find("TESTDB"));
        // A data-entry workstation: the database source is offered.
        fs::create_directories(Home().path / "work");
        std::ofstream(Home().path / "work" / yqres::kDataEntryMarker) << "";
        s_previous = new fs::path(fs::current_path());
        // The marker is looked for in the working folder, so the process moves there;
        // TearDownTestSuite moves it back.
        fs::current_path(Home().path / "work");
        platform::CProfile& profile = App().GetProfile();
        profile.WriteProfileString("Drives", "E", root.string());
        // With user name, source and database preset, the log-on dialog needs nothing but the
        // password.
        profile.WriteProfileString("Settings", "UserName", *s_user);
        profile.WriteProfileString("Settings", "Selection", "SS_DB");
        profile.WriteProfileString("Settings", "Database", "vehdb");
    }
    static void TearDownTestSuite()
    {
        fs::current_path(*s_previous);
        delete s_previous;
        delete s_db;
        delete s_user;
        delete s_tests;
    }

    void SetUp() override
    {
        // The fatal assertions end the case here, before a null frame, view or document could be
        // used.
        m_frame = dynamic_cast<CMainFrame*>(App().m_pMainWnd);
        ASSERT_NE(m_frame, nullptr);
        m_view = dynamic_cast<CTavrimoView*>(m_frame->GetActiveView());
        ASSERT_NE(m_view, nullptr);
        m_doc = m_view->GetDocument();
        ASSERT_NE(m_doc, nullptr);
        m_internet = platform::net::IsConnected();
        // The printer defaults outlive a case. They are saved here and put back in TearDown, which
        // also runs after a failed assertion, so a redirected output does not reach the next case.
        platform::print::GetPrinterDeviceDefaults(m_printer);
    }
    void TearDown() override { platform::print::SetPrinterDeviceDefaults(m_printer); }

    static void Run(const std::string& sql)
    {
        platform::db::CStatement(s_db->Admin(), sql).Execute();
        // Committed at once, so that the program's own connection sees the change.
        s_db->Admin().Commit();
    }

    // The test selection as the user answers it: on its first showing the
    // log-on to the database, then the database and the test number, OK.
    void PushSelection(const std::string& database, int testNumber)
    {
        // The log-on comes only while the document's selection has no data agent. Queuing its
        // answers later would hand them to the wrong dialogs.
        if (!m_doc->GetDataSelection().GetDataAgent()) {
            // Without a network connection one more dialog comes before the log-on and is
            // confirmed.
            if (!m_internet)
                Driver().Push([](ui::CModalRun& run) { run.Press(ui::IDOK); });
            Driver().Push([](ui::CModalRun& run) {
                ASSERT_NE(run.GetDialog(), nullptr);
                run.GetDialog()->SetDlgItemText(yqres::IDC_PASSWORD, kPassword);
                run.Press(ui::IDOK);
            });
        }
        // The values are captured by copy, because the answer runs after this method has returned.
        Driver().Push([database, testNumber](ui::CModalRun& run) {
            ui::CDialog& dialog = *run.GetDialog();
            EXPECT_EQ(run.GetCaption(), "ZORVA Database Selection");
            auto* box = qobject_cast<QComboBox*>(dialog.GetDlgItem(yqres::IDC_DS_DATABASE)->GetWidget());
            const int index = dialog.GetDlgItemAs<ui::CComboBox>(yqres::IDC_DS_DATABASE)->FindStringExact(-1, database);
            ASSERT_GE(index, 0) << database;
            // Setting the index in code does not emit Qt's activated signal, which stands for a
            // user's choice. It is emitted by hand afterwards, when the box already holds the new
            // entry.
            box->setCurrentIndex(index);
            Q_EMIT box->activated(index);
            dialog.GetDlgItem(yqres::IDC_DS_TEST_NUMBER)->SetWindowText(std::to_string(testNumber));
            run.Press(ui::IDOK);
        });
    }
    // The occupant's entry chosen in "Select an Occupant".
    void PushOccupant(const std::string& entryStart, const std::string& picture = {})
    {
        Driver().Push([entryStart, picture](ui::CModalRun& run) {
            ASSERT_EQ(run.GetCaption(), "Select an Occupant");
            auto* list = run.GetDialog()->GetDlgItemAs<ui::CListBox>(IDC_OCCUPANT_LIST);
            // Matches the beginning of an entry. The comma that ends "Vehicle 1, Location 01,"
            // keeps a longer location such as 010 from matching.
            const int entry = list->FindString(-1, entryStart);
            ASSERT_GE(entry, 0) << entryStart;
            list->SetCurSel(entry);
            if (!picture.empty())
                ui::test::SavePicture(run.GetWindow(), picture);
            run.Press(ui::IDOK);
        });
    }
    // The error dialog that shows the evaluation's messages, when there are any.
    void PushMessages()
    {
        // The answer writes to the fixture, so it must be used or dropped while the case is still
        // alive.
        Driver().Push([this](ui::CModalRun& run) {
            m_messagesCaption = run.GetCaption();
            run.Press(ui::IDOK);
        });
    }
    bool Command(int id)
    {
        // The modal dialogs of the command run inside this call. The result is false for a
        // disabled command, which the cases use to check the enabled state.
        const bool ran = m_frame->ExecuteCommand(id);
        ProcessEventsFor(30);
        return ran;
    }
    // The innermost driver: the test's own, or the step's.
    static ui::CModalDriver& Driver() { return *ui::CModalDriver::Current(); }
    // File Open answered in a step of its own: the selection, the occupant
    // when one is named, and the messages dialog when one comes.
    void Open(const std::string& database, int testNumber, const std::string& occupant = {},
              const std::string& picture = {})
    {
        // While this driver lives it is the current one, so the Push methods queue their answers
        // in it. An answer left over goes away with it and cannot meet a later dialog.
        ui::CModalDriver step;
        PushSelection(database, testNumber);
        if (!occupant.empty())
            PushOccupant(occupant, picture);
        PushMessages();
        ASSERT_TRUE(Command(ui::ID_FILE_OPEN));
        // The messages dialog comes only when there is something to tell, so its answer may
        // remain. With an occupant three answers are queued; two left over would mean that the
        // occupant choice never came.
        EXPECT_LE(step.GetPendingCount(), 1u);
        EXPECT_TRUE(step.GetUnexpectedRuns().empty());
    }
    void OpenVehicle101()
    {
        Open("Vehicle", 101, "Vehicle 1, Location 01,");
        // A fatal assertion in a helper ends the helper alone; the calling case goes on with its
        // next line.
        ASSERT_EQ(m_doc->GetTestNumber(), 101);
    }
    ui::CComboBox* Combo(int id) { return m_frame->GetDialogBar().GetDlgItemAs<ui::CComboBox>(id); }
    std::vector<std::string> Entries(int id)
    {
        std::vector<std::string> entries;
        for (int i = 0; i < Combo(id)->GetCount(); ++i)
            entries.push_back(Combo(id)->GetLBText(i));
        return entries;
    }
    void SavePicture(const std::string& name)
    {
        // The cases drive the event loop by hand, so the idle update is run here to give buttons
        // and menus their current state in the picture.
        m_frame->OnIdleUpdateCmdUI();
        ui::test::SavePicture(m_frame->GetFrameWindow(), name);
    }

    // These are pointers so that SetUpTestSuite and TearDownTestSuite decide when the objects are
    // built and destroyed.
    static std::vector<yq::tools::SSampleTest>* s_tests;
    static platform::db::test::CTestDatabase* s_db;
    static std::string* s_user;
    static fs::path* s_previous;
    CMainFrame* m_frame{nullptr};
    CTavrimoView* m_view{nullptr};
    CTavrimoDoc* m_doc{nullptr};
    bool m_internet{true};
    platform::print::DEVMODE m_printer;
    // Serves as the current driver whenever no step of its own is open. Cases check at their end
    // that it met no dialog without a queued answer.
    ui::CModalDriver m_driver;
    std::string m_messagesCaption;
};

std::vector<yq::tools::SSampleTest>* TavrimoProgramTest::s_tests = nullptr;
platform::db::test::CTestDatabase* TavrimoProgramTest::s_db = nullptr;
std::string* TavrimoProgramTest::s_user = nullptr;
fs::path* TavrimoProgramTest::s_previous = nullptr;

// Follows one vehicle test through the whole program: selection, evaluation, pickers, a second
// evaluation, copies, print, preview and specification. The parts build on each other, so their
// order matters; the copies, for instance, are made of the occupant in location 03.
TEST_F(TavrimoProgramTest, AVehicleOccupantFromTheDatabaseIsEvaluatedShownAndEvaluatedAgainFromTheBar)
{
    EXPECT_EQ(m_frame->GetFrameWindow()->windowTitle().toStdString(), "Tavrimo");
    // Before the first test (when this case runs before the others open one): no pickers, no specification.
    if (!m_doc->HasTest()) {
        EXPECT_FALSE(Combo(IDC_VEHICLE_COMBO)->IsWindowVisible()) << "no pickers before a test";
        EXPECT_FALSE(Command(ID_TEST_SPECIFICATION));
    }

    // Picks the driver of vehicle 1 and saves a picture of the occupant dialog.
    Open("Vehicle", 101, "Vehicle 1, Location 01,", "tavrimo-program-select-occupant");
    EXPECT_EQ(m_doc->GetTestType(), yq::CDatabase::kVehicle);
    EXPECT_EQ(m_doc->GetVehicleNumber(), 1);
    EXPECT_EQ(m_doc->GetOccupantLocation(), "01");
    ASSERT_EQ(m_doc->GetCriteria().size(), 26u);
    EXPECT_TRUE(m_doc->FindCriterion("HIC15")->IsComputed());
    CTavrimoGrid& grid = m_view->GetGrid();
    // Three rows stand before the criteria: 3 + 26 = 29 rows, with the criterion of index i in row
    // i + 3.
    EXPECT_EQ(grid.GetNumberRows(), 3 + 26);
    EXPECT_EQ(grid.QuickGetText(1, 0), "Test: 101");
    EXPECT_THAT(grid.QuickGetText(11, 0), StartsWith("Occupant Location: 01,"));

    // The bar shows the pickers of the test's vehicles and locations, each once.
    EXPECT_TRUE(Combo(IDC_VEHICLE_COMBO)->IsWindowVisible());
    EXPECT_TRUE(m_frame->GetDialogBar().GetDlgItem(IDC_PROCESS)->IsWindowVisible());
    std::vector<std::string> vehicles, locations;
    for (const auto& occupant : m_doc->GetVehicleTest()->GetOccupants()) {
        vehicles.push_back(std::to_string(occupant->GetVEHNO()));
        locations.push_back(occupant->GetOCCLOC());
    }
    for (auto* list : {&vehicles, &locations}) {
        // std::unique drops only neighbouring duplicates, so the list is sorted first. The
        // comparison below also expects the combo boxes in this text order, in which 10 would come
        // before 2.
        std::sort(list->begin(), list->end());
        list->erase(std::unique(list->begin(), list->end()), list->end());
    }
    EXPECT_EQ(Entries(IDC_VEHICLE_COMBO), vehicles);
    EXPECT_EQ(Entries(IDC_OCCUPANT_COMBO), locations);
    // Choosing another occupant further down needs a second location.
    EXPECT_GE(locations.size(), 2u);
    EXPECT_EQ(Combo(IDC_OCCUPANT_COMBO)->GetLBText(Combo(IDC_OCCUPANT_COMBO)->GetCurSel()), "01");
    m_frame->GetFrameWindow()->resize(1100, 860);
    // Lets the new window size take effect before the picture is taken.
    ProcessEventsFor(100);
    SavePicture("tavrimo-main-window");

    // "Process" with the passenger chosen evaluates the passenger.
    Combo(IDC_OCCUPANT_COMBO)->SetCurSel(Combo(IDC_OCCUPANT_COMBO)->FindStringExact(-1, "03"));
    {
        // The second evaluation may or may not show messages. The driver of this block answers
        // them, and an unused answer ends with the block.
        ui::CModalDriver step;
        PushMessages();
        m_frame->GetDialogBar().GetDlgItemAs<ui::CButton>(IDC_PROCESS)->Click();
        ProcessEventsFor(30);
    }
    EXPECT_EQ(m_doc->GetOccupantLocation(), "03");
    EXPECT_THAT(grid.QuickGetText(11, 0), StartsWith("Occupant Location: 03,"));
    // Without an occupant entry nothing is evaluated, but the vehicle number is taken.
    Combo(IDC_OCCUPANT_COMBO)->SetCurSel(-1);
    // The frame finds no location and stores the vehicle number with the document's present one,
    // so 03 must survive.
    m_frame->OnProcess();
    EXPECT_EQ(m_doc->GetOccupantLocation(), "03");

    // Copies: the grid's TAB text, and the HTML tables as the clipboard's HTML.
    grid.OnMenuCommand(1, 3, platform::grid::UG_GRID, ID_GRID_COPY_TITLES_VALUES);
    EXPECT_EQ(ui::GetClipboardText(), grid.CopyText(true));
    EXPECT_THAT(grid.CopyText(true), StartsWith(m_doc->GetCriteria().front()->GetCriterionName() + "\t"));
    ASSERT_TRUE(Command(ID_COPY_DETAILS_HTML));
    // The expected text is built with the same two functions as the program's copy and then
    // compared with what the clipboard holds.
    std::string document = BuildDetailsHtml(m_doc->GetCriteria());
    WrapHtmlClipboard(document);
    const QMimeData* held = QApplication::clipboard()->mimeData();
    ASSERT_TRUE(held->hasHtml());
    // The clipboard format puts a header of 97 bytes before the HTML, as its StartHTML field says.
    // Qt hands the HTML out without that header, so the comparison starts at offset 97.
    EXPECT_EQ(held->html().toStdString(), document.substr(97));
    EXPECT_THAT(document, HasSubstr("StartHTML:00000097\r\n"));
    ASSERT_TRUE(Command(ID_COPY_VALUES_HTML));
    EXPECT_THAT(QApplication::clipboard()->mimeData()->html().toStdString(),
                HasSubstr(BuildValuesHtml(m_doc->GetCriteria())));

    // Printed to PDF.
    const fs::path pdf = Home().path / "values.pdf";
    platform::print::DEVMODE mode;
    platform::print::GetPrinterDeviceDefaults(mode);
    // Only the output is replaced; the other settings stay as the printer defaults gave them.
    mode.output = pdf;
    platform::print::SetPrinterDeviceDefaults(mode);
    // The direct print command shows no print dialog, so no answer is queued.
    ASSERT_TRUE(Command(ui::ID_FILE_PRINT_DIRECT));
    EXPECT_FALSE(platform::print::test::ReadPdfPages(pdf).empty());

    // The preview of the same pages, ended as the user closes it.
    bool previewed = false;
    m_driver.Push([&](ui::CModalRun& run) {
        previewed = true;
        ui::test::SavePicture(run.GetWindow(), "tavrimo-print-preview");
        // Ends the preview's modal run without pressing a button; the command returns only after
        // that.
        run.End();
    });
    EXPECT_TRUE(Command(ui::ID_FILE_PRINT_PREVIEW));
    EXPECT_TRUE(previewed);

    // The test specification of the loaded test; the UDS specification stays disabled.
    std::string specification;
    m_driver.Push([&](ui::CModalRun& run) {
        specification = run.GetCaption();
        run.End();
    });
    EXPECT_TRUE(Command(ID_TEST_SPECIFICATION_BUTTON));
    EXPECT_FALSE(specification.empty());
    // Checked with a vehicle test loaded, so it is the update handler that refuses the command,
    // not the lack of a document.
    EXPECT_FALSE(Command(ID_UDS_SPECIFICATION));
    EXPECT_TRUE(m_driver.GetUnexpectedRuns().empty());
}

// Starts from a vehicle test, so that hiding the pickers is a real change from visible to hidden.
// The second half alters test 201 in the database and opens it again.
TEST_F(TavrimoProgramTest, ABiomechanicsTestHidesThePickersAndADummylessOneIsNotEvaluated)
{
    OpenVehicle101();
    EXPECT_TRUE(Combo(IDC_VEHICLE_COMBO)->IsWindowVisible());
    // No occupant is named, because a biomechanics test opens without the occupant dialog.
    Open("Biomechanics", 201);
    EXPECT_EQ(m_doc->GetTestType(), yq::CDatabase::kBiomechanics);
    EXPECT_EQ(m_doc->GetCriteria().size(), 26u);
    EXPECT_EQ(m_view->GetGrid().QuickGetText(1, 0), "Test: 201");
    EXPECT_FALSE(Combo(IDC_VEHICLE_COMBO)->IsWindowVisible());
    EXPECT_FALSE(m_frame->GetDialogBar().GetDlgItem(IDC_PROCESS)->IsWindowVisible());
    SavePicture("tavrimo-main-window-sled");

    // A volunteer: told, and nothing evaluated.
    Run("UPDATE BIODB.TEST SET OCCTYP = 'HU' WHERE TSTNO = 201");
    // The agent exists by now, so this queues the selection alone; the answer to the message has
    // to be pushed after it.
    PushSelection("Biomechanics", 201);
    std::string told;
    m_driver.Push([&](ui::CModalRun& run) {
        told = run.GetText();
        run.Press(ui::IDOK);
    });
    ASSERT_TRUE(Command(ui::ID_FILE_OPEN));
    EXPECT_EQ(told, "No Dummies were used in this test");
    // The results of the first opening must be gone, not left standing beside a test that was
    // refused.
    EXPECT_TRUE(m_doc->GetCriteria().empty());
    EXPECT_EQ(m_view->GetGrid().GetNumberRows(), 0);
    // Without criteria there is nothing to copy, and the command is disabled.
    EXPECT_FALSE(Command(ID_COPY_VALUES_HTML));
    EXPECT_TRUE(m_driver.GetUnexpectedRuns().empty());
}

// Contrasts the two cancels: leaving the test selection keeps the loaded evaluation, while leaving
// the occupant choice comes after the new test was taken and empties it.
TEST_F(TavrimoProgramTest, CancelsAndATestWithoutOccupants)
{
    OpenVehicle101();
    // A copy, so that the comparison below has something independent to compare with. The elements
    // are pointers, so equality means the very same criteria and not a second evaluation with
    // equal values.
    const auto criteria = m_doc->GetCriteria();
    ASSERT_EQ(criteria.size(), 26u);
    // Cancel in the test selection changes nothing.
    m_driver.Push([](ui::CModalRun& run) { run.Press(ui::IDCANCEL); });
    ASSERT_TRUE(Command(ui::ID_FILE_OPEN));
    EXPECT_EQ(m_doc->GetCriteria(), criteria);
    EXPECT_EQ(m_view->GetGrid().GetNumberRows(), 3 + 26);
    // Cancel in the occupant choice leaves the grid and the criteria empty.
    {
        ui::CModalDriver step;
        PushSelection("Vehicle", 102);
        // Nothing is evaluated after this cancel, so no answer for a messages dialog is queued.
        step.Push([](ui::CModalRun& run) { run.Press(ui::IDCANCEL); });
        ASSERT_TRUE(Command(ui::ID_FILE_OPEN));
    }
    EXPECT_TRUE(m_doc->GetCriteria().empty());
    EXPECT_EQ(m_view->GetGrid().GetNumberRows(), 0);
    // A test without occupants is told.
    Run("DELETE FROM VEHDB.OCC WHERE TSTNO = 103");
    // The row deletion is already committed, so the program reads test 103 without occupants.
    PushSelection("Vehicle", 103);
    std::string told;
    m_driver.Push([&](ui::CModalRun& run) {
        told = run.GetText();
        run.Press(ui::IDOK);
    });
    ASSERT_TRUE(Command(ui::ID_FILE_OPEN));
    EXPECT_EQ(told, "Test Number: 103 has no occupants.");
    // The refused test leaves no criteria, and the copy is disabled with them.
    EXPECT_FALSE(Command(ID_COPY_DETAILS_HTML));
    EXPECT_TRUE(m_driver.GetUnexpectedRuns().empty());
}

// Replaces the criterion's program with a script that records its arguments, then tries the ways
// in which a start is refused: program not there, number out of range, channels not found.
TEST_F(TavrimoProgramTest, ACriterionRowStartsItsProgramWithAnArgumentList)
{
    OpenVehicle101();
    const auto& criteria = m_doc->GetCriteria();
    // Counts from 1, as OnLaunchCriterionProgram does, with 0 for not found; this also ends the
    // loop at the first match. The criterion's grid row is k + 2, so the first one is in row 3.
    std::size_t k = 0;
    for (std::size_t i = 0; i < criteria.size() && k == 0; ++i)
        if (criteria[i]->GetCriterionName() == "HIC15")
            k = i + 1;
    ASSERT_GT(k, 0u);
    // A criterion without all its signals would not be started, and the wait below would run out.
    ASSERT_TRUE(criteria[k - 1]->HasAllSignals());

    // A stand-in program that writes its arguments, one a line, beside itself, in a folder with a blank.
    const fs::path spawn = Home().path / "spawn folder";
    fs::create_directories(spawn);
    const std::string name = criteria[k - 1]->GetProgramName();
    // Asks the platform for the path, so the script has the file name under which the program
    // looks for it.
    const fs::path program = platform::ProgramPath(name, spawn);
    {
        // The block closes the file before it is started; Linux refuses to run a file that is
        // still open for writing.
        std::ofstream script(program);
        // The quoted "$@" keeps an argument with blanks in one line, and the quotes around $0 cope
        // with the blank in the folder's name.
        script << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"$(dirname \"$0\")/args.txt\"\n";
    }
    fs::permissions(program, fs::perms::owner_all);
    m_doc->SetSpawnPath(spawn.string());
    // The grid's double click on the criterion's row.
    m_view->GetGrid().OnDClicked(1, static_cast<long>(k) + 2, QRect(), QPoint(), false);
    const fs::path args = spawn / "args.txt";
    // The script runs as a process of its own. The wait is at most 150 times 20 ms, about 3
    // seconds.
    for (int i = 0; i < 150 && !fs::exists(args); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    // The shell creates args.txt before it writes the first line, so existence alone does not mean
    // that the text is complete.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    std::string expected;
    for (const std::string& a : criteria[k - 1]->GetCommandArguments(0))
        expected += a + "\n";
    EXPECT_EQ(platform::ReadFileText(args), expected);
    // The arguments must carry the real folder behind drive E, as the started program gets no
    // drive map from the script's side.
    EXPECT_THAT(expected, HasSubstr((Home().path / "e" / "uds").string()));

    // A program that is not there is told.
    fs::remove(program);
    std::string told;
    m_driver.Push([&](ui::CModalRun& run) {
        told = run.GetText();
        run.Press(ui::IDOK);
    });
    m_view->OnLaunchCriterionProgram(k, 0);
    // The message has to name the full path that was tried.
    EXPECT_THAT(told, HasSubstr(program.string()));
    // Numbers outside the list do nothing.
    m_view->OnLaunchCriterionProgram(0, 0);
    m_view->OnLaunchCriterionProgram(criteria.size() + 1, 0);

    // A criterion whose channels were not all found is not started; the user is told which.
    std::size_t missing = 0;
    for (std::size_t i = 0; i < criteria.size() && missing == 0; ++i)
        if (!criteria[i]->HasAllSignals())
            missing = i + 1;
    // Runs only when the sample data leave some criterion without a channel.
    if (missing > 0) {
        // Still holds the message about the absent program, which must not pass for the new one.
        told.clear();
        m_driver.Push([&](ui::CModalRun& run) {
            told = run.GetText();
            run.Press(ui::IDOK);
        });
        m_view->OnLaunchCriterionProgram(missing, 0);
        EXPECT_THAT(told, HasSubstr(criteria[missing - 1]->GetCriterionName()));
    }
    EXPECT_TRUE(m_driver.GetUnexpectedRuns().empty());
}

TEST_F(TavrimoProgramTest, TheAboutBoxShowsTheProgramsTitleAndVersion)
{
    std::string caption, title, version;
    // The texts are read inside the answer, because the dialog exists only while its modal run
    // lasts.
    m_driver.Push([&](ui::CModalRun& run) {
        caption = run.GetCaption();
        title = run.GetDialog()->GetDlgItemText(yqres::IDC_ABOUT_TITLE);
        version = run.GetDialog()->GetDlgItemText(yqres::IDC_ABOUT_VERSION);
        ui::test::SavePicture(run.GetWindow(), "tavrimo-about");
        run.Press(ui::IDOK);
    });
    EXPECT_TRUE(Command(ui::ID_APP_ABOUT));
    EXPECT_EQ(caption, "About: Tavrimo");
    EXPECT_EQ(title, "Tavrimo");
    EXPECT_THAT(version, HasSubstr("6"));
    EXPECT_THAT(version, testing::ContainsRegex("6.17.12.8"));
    // Tests opened by other cases must leave no entry in the recent file list.
    EXPECT_TRUE(App().GetProfile().GetProfileString("Recent File List", "File1").empty());
}

} // namespace

namespace {

// Runs a batch over three occupants while another evaluation is on screen, and checks that the two
// do not mix: the batch yields the same HIC15 for the same occupant, and document and grid keep
// what they showed. A second batch without ticks must stop at a message.
TEST_F(TavrimoProgramTest, ABatchEvaluatesTheTickedOccupantsApartFromTheOccupantShown)
{
    OpenVehicle101();
    // Copied before the batch; the pointers show later whether the document still holds the same
    // criteria objects.
    const auto shownCriteria = m_doc->GetCriteria();
    const int shownRows = m_view->GetGrid().GetNumberRows();
    const std::string shownHeading = m_view->GetGrid().QuickGetText(11, 0);
    // Formatted with FixedText, so that it can be compared as text with the cell of the batch
    // results.
    const std::string hic = m_doc->FindCriterion("HIC15")->IsComputed()
                                ? FixedText(m_doc->FindCriterion("HIC15")->GetValue())
                                : std::string();
    // An empty text would also match an empty cell and prove nothing.
    ASSERT_FALSE(hic.empty());

    // The batch's source as the user chose it before: the sample database through an agent of its own.
    platform::CDriveMap drives = platform::CDriveMap::FromProfile(App().GetProfile());
    auto agent = std::make_shared<yq::CDataAgentOtl>();
    agent->SetServiceDirectory(s_db->Services());
    agent->SetTnsName("TESTDB");
    agent->SetArchiveRoot("E:\\");
    agent->SetDriveMap(drives);
    // The log-on looks the service up by name, so directory and name are set before it.
    ASSERT_TRUE(agent->Logon(*s_user, kPassword)) << agent->GetErrorText();
    auto directory = std::make_shared<yq::CDirectory>();
    directory->SetRoot("E:\\");
    directory->SetDriveMap(drives);
    // The document owns this selection. It is filled in directly here, and the same object then
    // appears as the dialog.
    yqres::CBatchSelection& selection = m_doc->GetBatchSelection();
    selection.SetDataAgent(agent);
    selection.SetDirectory(directory);
    selection.SetSourceKind(1);

    // Filled by the answers while the command runs and checked after their driver is gone, so both
    // are declared outside the block.
    std::string messages;
    std::vector<std::vector<std::string>> cells;
    {
        // Takes three answers in the order of the dialogs: selection, messages, results. All three
        // must be used up.
        ui::CModalDriver step;
        step.Push([&](ui::CModalRun& run) {
            ui::CDialog& dialog = *run.GetDialog();
            ASSERT_EQ(&dialog, &selection);
            for (const char* test : {"101", "102"}) {
                dialog.GetDlgItem(yqres::IDC_BATCH_TEST_NUMBER)->SetWindowText(test);
                dialog.GetDlgItemAs<ui::CButton>(yqres::IDC_ADD_TEST_NUMBER)->Click();
            }
            auto& grid = selection.GetGrid();
            for (long row = 0; row < grid.GetNumberRows(); ++row) {
                const int test = std::stoi(grid.QuickGetText(1, row));
                const std::string location = grid.QuickGetText(3, row);
                // Ticks 101/01, 101/03 and 102/01 and explicitly clears the other rows, so the
                // outcome does not depend on how a row starts.
                grid.SetChecked(row, (test == 101 && (location == "01" || location == "03")) ||
                                         (test == 102 && location == "01"));
            }
            run.Press(ui::IDOK);
        });
        step.Push([&](ui::CModalRun& run) {
            EXPECT_EQ(run.GetCaption(), "Error and Warning Messages");
            messages = run.GetDialog()->GetDlgItem(yqres::IDC_ERROR_MESSAGES)->GetWindowText();
            run.Press(ui::IDOK);
        });
        step.Push([&](ui::CModalRun& run) {
            EXPECT_EQ(run.GetCaption(), "Batch Processing Results:");
            auto& results = dynamic_cast<CBatchResults&>(*run.GetDialog());
            CBatchGrid& grid = results.GetGrid();
            // Row -1 holds the headings, so cells[0] is the heading line and grid row r lands in
            // cells[r + 1]. Three occupants make 1 + 3 = 4 lines.
            for (long row = -1; row < grid.GetNumberRows(); ++row) {
                cells.emplace_back();
                for (int col = 0; col < grid.GetNumberCols(); ++col)
                    cells.back().push_back(grid.QuickGetText(col, row));
            }
            run.GetWindow()->resize(1000, 300);
            ProcessEventsFor(30);
            ui::test::SavePicture(run.GetWindow(), "tavrimo-program-batch-results");
            run.Press(ui::IDOK);
        });
        ASSERT_TRUE(Command(ID_BATCH_PROCESSING));
        EXPECT_EQ(step.GetPendingCount(), 0u);
        EXPECT_TRUE(step.GetUnexpectedRuns().empty());
    }
    ASSERT_EQ(cells.size(), 4u) << "headings and three occupants";
    // Compares the seven leading columns only; the criterion is looked up by its heading below.
    EXPECT_EQ(std::vector<std::string>(cells[0].begin(), cells[0].begin() + 7),
              (std::vector<std::string>{"TSTNO", "OCCTYP", "DUMSIZ", "SENLOC", "MAKE", "MODEL", "YEAR"}));
    EXPECT_EQ(cells[1][0], "101");
    EXPECT_EQ(cells[1][3], "01");
    EXPECT_EQ(cells[2][3], "03");
    EXPECT_EQ(cells[3][0], "102");
    // The driver's HIC15 as the interactive evaluation of the same occupant gave it.
    const auto column = std::find(cells[0].begin(), cells[0].end(), "HIC15");
    ASSERT_NE(column, cells[0].end());
    // The position of the heading is also the position of the value, and cells[1] is test 101,
    // location 01, the occupant on screen.
    EXPECT_EQ(cells[1][static_cast<std::size_t>(column - cells[0].begin())], hic);
    EXPECT_FALSE(messages.empty());

    // The document still holds the occupant shown, and the grid shows it.
    EXPECT_EQ(m_doc->GetTestNumber(), 101);
    EXPECT_EQ(m_doc->GetOccupantLocation(), "01");
    // Equal pointers mean that the batch neither replaced nor rebuilt the criteria on display.
    EXPECT_EQ(m_doc->GetCriteria(), shownCriteria);
    EXPECT_EQ(m_view->GetGrid().GetNumberRows(), shownRows);
    EXPECT_EQ(m_view->GetGrid().QuickGetText(11, 0), shownHeading);
    EXPECT_FALSE(m_doc->IsBatchRunning());
    EXPECT_TRUE(m_driver.GetUnexpectedRuns().empty());

    // The same tests with no occupant ticked: told, and nothing processed.
    {
        std::string told;
        unsigned icon = 0;
        ui::CModalDriver step;
        step.Push([&](ui::CModalRun& run) {
            ui::CDialog& dialog = *run.GetDialog();
            dialog.GetDlgItem(yqres::IDC_BATCH_TEST_NUMBER)->SetWindowText("101");
            dialog.GetDlgItemAs<ui::CButton>(yqres::IDC_ADD_TEST_NUMBER)->Click();
            auto& grid = selection.GetGrid();
            EXPECT_GT(grid.GetNumberRows(), 0);
            // Clears each row, whatever ticks the dialog shows at this second opening.
            for (long row = 0; row < grid.GetNumberRows(); ++row)
                grid.SetChecked(row, false);
            run.Press(ui::IDOK);
        });
        step.Push([&](ui::CModalRun& run) {
            told = run.GetText();
            // These bits of a message box type hold the icon; the button bits are masked out
            // before the comparison.
            icon = run.GetType() & 0xF0;
            run.Press(ui::IDOK);
        });
        ASSERT_TRUE(Command(ID_BATCH_PROCESSING));
        // Both answers used and no further dialog met: the command ended with the message.
        EXPECT_EQ(step.GetPendingCount(), 0u);
        EXPECT_TRUE(step.GetUnexpectedRuns().empty()) << "no progress, no results";
        EXPECT_EQ(told, "No occupant was selected.\nTick the rows of the occupants to compute in the batch selection.");
        EXPECT_EQ(icon, static_cast<unsigned>(ui::MB_ICONINFORMATION));
        EXPECT_EQ(m_view->GetGrid().GetNumberRows(), shownRows);
    }
}

} // namespace
