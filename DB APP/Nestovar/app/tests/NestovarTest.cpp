// Nestovar's frame, document and view on the sample archive through the file source: the preview of each kind, printed page ranges, added comments, the specification commands, usage tracking at close.
#include "DB APP/Nestovar/app/tests/NestovarFixture.h"

#include "DB APP/Nestovar/app/MainFrm.h"
#include "DB APP/Nestovar/app/NestovarApp.h"
#include "DB APP/Nestovar/app/NestovarDoc.h"
#include "DB APP/Nestovar/app/NestovarView.h"
#include "DB APP/Nestovar/app/Resource.h"

#include "platform/base/tests/WorkingFolder.h"
#include "platform/print/DevMode.h"
#include "platform/print/PreviewView.h"
#include "platform/ui/ControlBars.h"
#include "platform/ui/DocTemplate.h"
#include "platform/ui/PrintDialog.h"
#include "yq/model/Database.h"
#include "yqres/selection/DataSelection.h"
#include "yqres/selection/Markers.h"
#include "yqres/specification/Resource.h"

#include <gmock/gmock.h>

#include <QApplication>
#include <QImage>

#include <fstream>

namespace {

namespace fs = std::filesystem;
using platform::test::CWorkingFolder;
namespace ui = platform::ui;
namespace pp = platform::print;
using nestovar::CMainFrame;
using nestovar::CNestovarDoc;
using nestovar::CNestovarView;
using nestovar::test::SampleFolder;

// The program's template in the test's application, local files as the
// source, and the application's printer writing PNG pages into the home.
class NestovarTest : public testing::Test {
protected:
    // The order matters. The configuration variables point into the test's own home before the
    // application and its profile are used, and the work folder exists before it becomes the
    // current one. The profile and the printer are set before the document opens, so the frame
    // finds them ready. The asserts stop the setup when the document or the frame is of another
    // class, because every test uses both pointers.
    void SetUp() override
    {
        ::setenv("XDG_CONFIG_HOME", (m_home.path / "config").c_str(), 1);
        ::setenv("XDG_CONFIG_DIRS", (m_home.path / "etc").c_str(), 1);
        ui::test::Application();
        nestovar::AddNestovarResources();
        nestovar::test::SampleArchive();
        fs::create_directories(m_home.path / "work");
        m_working = std::make_unique<CWorkingFolder>(m_home.path / "work");
        Profile().WriteProfileString("Settings", "Selection", "SS_FILE");
        m_internet = platform::net::IsConnected();
        pp::GetPrinterDeviceDefaults(m_defaults);
        // Starts from a copy of the defaults, so that only output, format and quality differ and
        // m_defaults stays as read for TearDown to put back.
        pp::DEVMODE mode = m_defaults;
        mode.output.clear();
        mode.format = pp::EPrintFormat::Png;
        mode.dmPrintQuality = 60;
        pp::SetPrinterDeviceDefaults(mode);
        pp::SetPrintFolder(m_home.path);
        m_template = std::make_unique<ui::CSingleDocTemplate>(nestovar::IDR_MAINFRAME, ui::RuntimeClass<CNestovarDoc>(),
                                                              ui::RuntimeClass<CMainFrame>(),
                                                              ui::RuntimeClass<CNestovarView>());
        // An empty path opens a new, empty document together with its frame and view; no test is
        // chosen yet.
        m_doc = dynamic_cast<CNestovarDoc*>(m_template->OpenDocumentFile({}));
        ASSERT_NE(m_doc, nullptr);
        m_frame = dynamic_cast<CMainFrame*>(m_doc->GetFrames().front());
        ASSERT_NE(m_frame, nullptr);
        QApplication::processEvents();
    }
    // Undoes what SetUp changed outside the fixture: the main window pointer, the printer defaults
    // and the print folder would otherwise carry over into the next test. The working folder is
    // given up here, while m_home still exists.
    void TearDown() override
    {
        m_template.reset();
        ui::test::Application().m_pMainWnd = nullptr;
        pp::SetPrinterDeviceDefaults(m_defaults);
        pp::SetPrintFolder({});
        m_working.reset();
    }

    static platform::CProfile& Profile() { return ui::test::Application().GetProfile(); }

    // The source selection of the next File Open takes the sample test's folder of that database.
    void PushFiles(int testNumber, int database)
    {
        // The profile names the database kind that the selection starts with, so the handler below
        // needs only to choose the file source and type the folder.
        Profile().WriteProfileString("Settings", "Database", nestovar::test::DatabaseName(database));
        // Offline, a message box comes before the source selection, so its answer has to be queued
        // first.
        if (!m_internet)
            m_driver.Push([](ui::CModalRun& run) { run.Press(ui::IDOK); }); // no connection to the web service
        const fs::path folder = SampleFolder(testNumber);
        // The folder is captured by value because the handler runs during a later File Open, when
        // this function has already returned and its locals are gone.
        m_driver.Push([folder](ui::CModalRun& run) {
            ui::CDialog* source = run.GetDialog();
            ASSERT_NE(source, nullptr);
            ASSERT_EQ(source->GetTemplate().id, yqres::IDD_SOURCE_SELECTION);
            source->GetDlgItemAs<ui::CButton>(yqres::IDC_FILE_SOURCE)->Click();
            source->SetDlgItemText(yqres::IDC_FOLDER, folder.string());
            run.Press(ui::IDOK);
        });
    }
    // Opens the sample test; the preview that opens by itself is pictured and closed.
    void Open(int testNumber, int database, const std::string& picture = {})
    {
        // Answers are queued in the order the windows appear: the offline message if there is one,
        // the source selection, then the preview.
        PushFiles(testNumber, database);
        m_previews = 0;
        m_driver.Push([this, picture](ui::CModalRun& run) {
            ++m_previews;
            EXPECT_EQ(run.GetCaption(), "Print Preview");
            if (!picture.empty())
                ui::test::SavePicture(run.GetWindow(), picture);
            run.Press(pp::AFX_ID_PREVIEW_CLOSE);
        });
        // The command returns only when the modal windows it opened have ended, so the results can
        // be checked at once. No pending answer means that every expected window appeared; no
        // unexpected run means that no other one did. A failed assert leaves only this helper, and
        // the calling test goes on.
        ASSERT_TRUE(m_frame->ExecuteCommand(ui::ID_FILE_OPEN));
        EXPECT_EQ(m_driver.GetPendingCount(), 0u);
        EXPECT_TRUE(m_driver.GetUnexpectedRuns().empty());
        EXPECT_EQ(m_previews, 1) << "the preview opens by itself";
    }
    // Prints through the print window, all pages or from..to, as PNG pages "<name>-<n>.png".
    std::vector<QImage> Print(const std::string& name, int from = 0, int to = 0)
    {
        // The name given to the print window is a pattern: "bio.png" yields "bio-1.png",
        // "bio-2.png" and so on.
        const fs::path file = m_home.path / (name + ".png");
        m_driver.Push([file, from, to](ui::CModalRun& run) {
            ui::CDialog* dialog = run.GetDialog();
            ASSERT_NE(dialog, nullptr);
            dialog->SetDlgItemText(ui::IDC_PRINT_PDFFILE, file.string());
            // With from at its default of 0 the window's own choice of pages is left alone, which
            // prints the whole report.
            if (from > 0) {
                dialog->CheckRadioButton(ui::IDC_PRINT_ALL, ui::IDC_PRINT_PAGES, ui::IDC_PRINT_PAGES);
                dialog->SetDlgItemText(ui::IDC_PRINT_FROM, std::to_string(from));
                dialog->SetDlgItemText(ui::IDC_PRINT_TO, std::to_string(to));
            }
            run.Press(ui::IDOK);
        });
        EXPECT_TRUE(m_frame->ExecuteCommand(ui::ID_FILE_PRINT));
        std::vector<QImage> pages;
        // Files are numbered from 1 whatever range was printed: pages 3 to 5 arrive as -1, -2 and
        // -3. The loop ends at the first missing number, so each print in a test needs a name of
        // its own; pages left by a longer print under the same name would be counted as well.
        for (int n = 1; fs::exists(m_home.path / (name + "-" + std::to_string(n) + ".png")); ++n)
            pages.emplace_back(QString::fromStdString((m_home.path / (name + "-" + std::to_string(n) + ".png")).string()));
        return pages;
    }
    // Asks the frame for the command's state by the same update route that menus and buttons use.
    // A command whose state nobody sets counts as disabled.
    bool Enabled(int id)
    {
        ui::CCmdUI state(id);
        ui::CCmdTarget::DoUpdate(*m_frame, state);
        return state.m_enabled.value_or(false);
    }

    // Declared first and therefore destroyed last, after the members that work inside this folder.
    platform::test::STempDir m_home{"nestovar"};
    std::unique_ptr<CWorkingFolder> m_working;
    pp::DEVMODE m_defaults;
    // Read once in SetUp; it decides whether File Open is expected to show the offline message
    // first.
    bool m_internet{true};
    std::unique_ptr<ui::CSingleDocTemplate> m_template;
    CNestovarDoc* m_doc{nullptr};
    CMainFrame* m_frame{nullptr};
    int m_previews{0};
    ui::CModalDriver m_driver;
};

TEST_F(NestovarTest, TheMainWindowsMenuToolbarAndCommandStatesBeforeAnyTest)
{
    EXPECT_EQ(ui::test::Application().m_pMainWnd, m_frame);
    auto* toolbar = dynamic_cast<ui::CToolBar*>(m_frame->GetControlBar(ui::AFX_IDW_TOOLBAR));
    ASSERT_NE(toolbar, nullptr);
    std::vector<int> buttons;
    for (int i = 0; i < toolbar->GetCount(); ++i)
        buttons.push_back(toolbar->GetItemID(i));
    // The zeros are the separators between the button groups.
    EXPECT_THAT(buttons, testing::ElementsAre(ui::ID_FILE_OPEN, 0, ui::ID_FILE_PRINT, ui::ID_HELP_FINDER, 0,
                                              nestovar::ID_UDS_SPECIFICATION_BUTTON,
                                              nestovar::ID_TEST_SPECIFICATION_BUTTON));
    auto* status = dynamic_cast<ui::CStatusBar*>(m_frame->GetControlBar(ui::AFX_IDW_STATUS_BAR));
    ASSERT_NE(status, nullptr);
    EXPECT_EQ(status->GetCount(), 4);
    EXPECT_TRUE(Enabled(ui::ID_FILE_OPEN));
    for (const int id : {nestovar::ID_UDS_SPECIFICATION, nestovar::ID_UDS_SPECIFICATION_BUTTON,
                         nestovar::ID_TEST_SPECIFICATION, nestovar::ID_TEST_SPECIFICATION_BUTTON})
        EXPECT_FALSE(Enabled(id)) << id;
    // A disabled command is refused as well as greyed: executing it reports false.
    EXPECT_FALSE(m_frame->ExecuteCommand(nestovar::ID_TEST_SPECIFICATION));
    m_frame->OnIdleUpdateCmdUI();
    ui::test::SavePicture(m_frame->GetFrameWindow(), "Nestovar-main-window");

    // Before any test: no pages, and the preview shows nothing.
    EXPECT_EQ(m_doc->GetPageCount(), 0);
    // The pending count is not checked afterwards, so this answer only serves a preview window if
    // one opens.
    m_driver.Push([](ui::CModalRun& run) { run.Press(pp::AFX_ID_PREVIEW_CLOSE); });
    m_frame->ExecuteCommand(ui::ID_FILE_PRINT_PREVIEW);
    EXPECT_TRUE(m_driver.GetUnexpectedRuns().empty());
}

// Covers Cancel twice: on an empty document, which must stay without pages and database, and on a
// loaded one, which must keep its report.
TEST_F(NestovarTest, ACancelledSelectionLeavesTheDocumentAsItWas)
{
    m_driver.Push([](ui::CModalRun& run) { run.Press(ui::IDCANCEL); });
    if (!m_internet)
        m_driver.Push([](ui::CModalRun& run) { run.Press(ui::IDOK); });
    ASSERT_TRUE(m_frame->ExecuteCommand(ui::ID_FILE_OPEN));
    EXPECT_EQ(m_doc->GetPageCount(), 0);
    EXPECT_FALSE(m_doc->GetDatabase());

    Open(301, yq::CDatabase::kComponent);
    const int pages = m_doc->GetPageCount();
    ASSERT_GT(pages, 2);
    // Another database chosen, then cancelled: the component report stays the one printed.
    Profile().WriteProfileString("Settings", "Database", "vehdb");
    if (!m_internet)
        m_driver.Push([](ui::CModalRun& run) { run.Press(ui::IDOK); });
    m_driver.Push([](ui::CModalRun& run) { run.Press(ui::IDCANCEL); });
    ASSERT_TRUE(m_frame->ExecuteCommand(ui::ID_FILE_OPEN));
    // After the Cancel the two sources differ: the selection already stands on the vehicle
    // database, while the document's database comes from its report run and is still the component
    // one. Code that needs the database of the printed report must ask the document, not the
    // selection.
    EXPECT_EQ(m_doc->GetDataSelection().GetDatabase()->GetDatabase(), yq::CDatabase::kVehicle);
    EXPECT_EQ(m_doc->GetDatabase()->GetDatabase(), yq::CDatabase::kComponent);
    EXPECT_EQ(m_doc->GetPageCount(), pages);
    EXPECT_TRUE(m_doc->HasTest());
}

// Opens the three kinds one after another in the same document, so that each report also has to
// replace the one before it, and the enabled commands have to follow the kind.
TEST_F(NestovarTest, EachKindIsPreviewedAtOnceAndAChosenRangePrintsThosePages)
{
    Open(201, yq::CDatabase::kBiomechanics, "Nestovar-preview-biomechanics");
    const int bioPages = m_doc->GetPageCount();
    EXPECT_GE(bioPages, 5);
    EXPECT_TRUE(Enabled(nestovar::ID_ADD_COMMENTS));
    EXPECT_TRUE(Enabled(nestovar::ID_TEST_SPECIFICATION));
    EXPECT_FALSE(Enabled(nestovar::ID_UDS_SPECIFICATION));
    // One image per page shows that the page count given to the print loop and the pages really
    // printed agree.
    EXPECT_EQ(Print("bio").size(), static_cast<std::size_t>(bioPages));

    Open(101, yq::CDatabase::kVehicle, "Nestovar-preview-vehicle");
    EXPECT_GT(m_doc->GetPageCount(), 2);
    EXPECT_FALSE(Enabled(nestovar::ID_ADD_COMMENTS));

    // From a vehicle test to a component test: the component report prints.
    Open(301, yq::CDatabase::kComponent, "Nestovar-preview-component");
    const int pages = m_doc->GetPageCount();
    // At least five pages are needed, since the range below asks for page 5 and the loop reads up
    // to all[4].
    ASSERT_GE(pages, 5);
    const std::vector<QImage> all = Print("component");
    ASSERT_EQ(all.size(), static_cast<std::size_t>(pages));
    const std::vector<QImage> range = Print("component-range", 3, 5);
    ASSERT_EQ(range.size(), 3u);
    // Page 3 of the report is range[0] and all[2], page 5 is range[2] and all[4]. Equal images
    // mean that a page printed in a range keeps its number within the whole report and is not
    // counted anew from 1.
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(range[i] == all[2 + i]) << "page " << 3 + i << " with its own footer";
    // Two neighbouring pages must differ, or the comparison above would also pass with the wrong
    // pages.
    EXPECT_FALSE(all[2] == all[3]);
    EXPECT_TRUE(m_driver.GetUnexpectedRuns().empty());
}

TEST_F(NestovarTest, AddedCommentsRebuildTheBiomechanicsReportAndPreviewIt)
{
    Open(201, yq::CDatabase::kBiomechanics);
    const int pages = m_doc->GetPageCount();
    // Kept to tell an untouched report from a rebuilt one: equal after Cancel, different after OK.
    const auto before = m_doc->GetReportRun().GetBioReport();
    // Cancel changes nothing.
    m_driver.Push([](ui::CModalRun& run) { run.Press(ui::IDCANCEL); });
    ASSERT_TRUE(m_frame->ExecuteCommand(nestovar::ID_ADD_COMMENTS));
    EXPECT_EQ(m_doc->GetReportRun().GetBioReport(), before);

    m_driver.Push([](ui::CModalRun& run) {
        EXPECT_EQ(run.GetDialog()->GetTemplate().id, nestovar::IDD_COMMENTS);
        run.GetDialog()->SetDlgItemText(nestovar::IDC_COMMENTS, "FILM 3 LOST.\nSEE LAB NOTES.");
        run.Press(ui::IDOK);
    });
    m_previews = 0;
    // The second answer is for the preview, which follows the comments dialog within the same
    // command.
    m_driver.Push([this](ui::CModalRun& run) {
        ++m_previews;
        run.Press(pp::AFX_ID_PREVIEW_NEXT);
        ui::test::SavePicture(run.GetWindow(), "Nestovar-preview-with-comments");
        run.Press(pp::AFX_ID_PREVIEW_CLOSE);
    });
    ASSERT_TRUE(m_frame->ExecuteCommand(nestovar::ID_ADD_COMMENTS));
    EXPECT_EQ(m_previews, 1);
    EXPECT_NE(m_doc->GetReportRun().GetBioReport(), before);
    // The comments add exactly one page to the report, and the printed output below must grow with
    // it.
    EXPECT_EQ(m_doc->GetPageCount(), pages + 1);
    EXPECT_EQ(m_doc->GetReportRun().GetComments(), "FILM 3 LOST.\r\nSEE LAB NOTES.");
    EXPECT_EQ(Print("comments").size(), static_cast<std::size_t>(pages + 1));
    EXPECT_TRUE(m_driver.GetUnexpectedRuns().empty());
}

TEST_F(NestovarTest, TestSpecificationShowsTheLoadedTest)
{
    Open(301, yq::CDatabase::kComponent);
    ASSERT_TRUE(Enabled(nestovar::ID_TEST_SPECIFICATION_BUTTON));
    // Counts the dialog's appearances, because the checks inside the handler would be skipped
    // silently if it never opened.
    int shown = 0;
    m_driver.Push([&](ui::CModalRun& run) {
        ++shown;
        EXPECT_EQ(run.GetDialog()->GetTemplate().id, yqres::IDD_SPECIFICATION);
        ui::test::SavePicture(run.GetWindow(), "Nestovar-test-specification");
        run.End();
    });
    ASSERT_TRUE(m_frame->ExecuteCommand(nestovar::ID_TEST_SPECIFICATION_BUTTON));
    EXPECT_EQ(shown, 1);
    EXPECT_FALSE(m_frame->ExecuteCommand(nestovar::ID_UDS_SPECIFICATION_BUTTON)) << "never enabled";
    EXPECT_THAT(m_driver.GetUnexpectedRuns(), testing::IsEmpty());
}

// Closes one frame without the marker file and one with it. The marker is looked for in the
// current folder, which the fixture has set to the home's work folder.
TEST_F(NestovarTest, UsageIsTrackedWhenTheFrameClosesOnADataEntryWorkstation)
{
    EXPECT_TRUE(yqres::IsDataEntryMarkerMissing());
    m_frame->SendMessage(ui::WM_CLOSE);
    // The frame object is still there after WM_CLOSE, so its tracking flag can be read.
    EXPECT_FALSE(m_frame->WasUsageTracked());

    // A second program window on a data-entry workstation.
    std::ofstream(m_home.path / "work" / yqres::kDataEntryMarker) << "";
    // The first frame has already been closed, so the second case needs a template, document and
    // frame of its own.
    ui::CSingleDocTemplate other(nestovar::IDR_MAINFRAME, ui::RuntimeClass<CNestovarDoc>(),
                                 ui::RuntimeClass<CMainFrame>(), ui::RuntimeClass<CNestovarView>());
    ui::CDocument* document = other.OpenDocumentFile({});
    ASSERT_NE(document, nullptr);
    auto* frame = dynamic_cast<CMainFrame*>(document->GetFrames().front());
    ASSERT_NE(frame, nullptr);
    frame->SendMessage(ui::WM_CLOSE);
    EXPECT_TRUE(frame->WasUsageTracked());
}

} // namespace
