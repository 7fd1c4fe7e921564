// Hostrel's frame, document and view on the sample tests through the file and the database agents: the report shown and saved, Cancel, print and preview, the command states.
#include "DB APP/Hostrel/app/tests/HostrelFixture.h"

#include "DB APP/Hostrel/app/HostrelApp.h"
#include "DB APP/Hostrel/app/HostrelDoc.h"
#include "DB APP/Hostrel/app/HostrelView.h"
#include "DB APP/Hostrel/app/MainFrm.h"
#include "DB APP/Hostrel/app/Resource.h"

#include "platform/base/AsciiText.h"
#include "platform/base/FileIO.h"
#include "platform/base/Profile.h"
#include "platform/base/tests/Mounts.h"
#include "platform/base/tests/WorkingFolder.h"
#include "platform/db/tests/TestDatabase.h"
#include "platform/net/Connection.h"
#include "platform/print/DevMode.h"
#include "platform/print/PreviewView.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/ControlBars.h"
#include "platform/ui/DocTemplate.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/ModalDriver.h"
#include "platform/ui/PrintDialog.h"
#include "platform/ui/testing/UiTest.h"
#include "tools/sampledb/SampleDatabase.h"
#include "tools/sampledb/TestDatabaseWriter.h"
#include "yq/agents/DataAgentFile.h"
#include "yq/agents/DataAgentOtl.h"
#include "yq/model/VehicleTest.h"
#include "yqres/selection/DataSelection.h"
#include "yqres/selection/Markers.h"
#include "yqres/selection/Resource.h"
#include "yqres/selection/UsageTracking.h"

#include <gmock/gmock.h>

#include <QApplication>
#include <QClipboard>
#include <QFontInfo>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

#include <fstream>

namespace {

namespace fs = std::filesystem;
using platform::test::CWorkingFolder;
namespace ui = platform::ui;
namespace pp = platform::print;
using hostrel::CHostrelDoc;
using hostrel::CHostrelView;
using hostrel::CMainFrame;
using testing::ElementsAre;
using testing::ElementsAreArray;

// The document keeps a report as a list of texts. They are joined here with no separator, so line
// breaks between sections must already be in the texts, and an empty list gives an empty string.
std::string Joined(const std::vector<std::string>& texts)
{
    std::string joined;
    for (const std::string& text : texts)
        joined += text;
    return joined;
}

// Puts a carriage return before each line feed: "a\nb" becomes "a\r\nb". The text passed must have
// bare line feeds, since "\r\n" would turn into "\r\r\n".
std::string WithCrLf(const std::string& text)
{
    std::string lines;
    for (const char c : text) {
        if (c == '\n')
            lines += '\r';
        lines += c;
    }
    return lines;
}

// The program's template in the test's application, its home and working
// folder, and the application's printer writing PDF files into the home.
class HostrelFrameTest {
protected:
    // Opens an empty document through the template and keeps its frame and view for the test.
    // Everything that may write goes below m_home first: configuration, working folder and printed
    // files. A failed ASSERT returns from this helper only, so the SetUp that called it runs on.
    void SetUpFrame()
    {
        ::setenv("XDG_CONFIG_HOME", (m_home.path / "config").c_str(), 1);
        ::setenv("XDG_CONFIG_DIRS", (m_home.path / "etc").c_str(), 1);
        ui::test::Application();
        hostrel::AddHostrelResources();
        hostrel::test::SampleTests();
        // The folder has to exist before it can become the working folder on the next line.
        fs::create_directories(m_home.path / "work");
        m_working = std::make_unique<CWorkingFolder>(m_home.path / "work");
        // Asked once per test. Without a connection File Open first shows one more window, and the
        // helpers that queue answers read this flag to add one for it.
        m_internet = platform::net::IsConnected();
        pp::GetPrinterDeviceDefaults(m_defaults);
        // The changes go into a copy, so that m_defaults still holds the settings TearDownFrame
        // puts back.
        pp::DEVMODE mode = m_defaults;
        mode.output.clear();
        mode.format = pp::EPrintFormat::Pdf;
        pp::SetPrinterDeviceDefaults(mode);
        pp::SetPrintFolder(m_home.path);
        m_template = std::make_unique<ui::CSingleDocTemplate>(hostrel::IDR_MAINFRAME, ui::RuntimeClass<CHostrelDoc>(),
                                                              ui::RuntimeClass<CMainFrame>(),
                                                              ui::RuntimeClass<CHostrelView>());
        m_doc = dynamic_cast<CHostrelDoc*>(m_template->OpenDocumentFile({}));
        ASSERT_NE(m_doc, nullptr);
        m_frame = dynamic_cast<CMainFrame*>(m_doc->GetFrames().front());
        ASSERT_NE(m_frame, nullptr);
        m_view = dynamic_cast<CHostrelView*>(m_doc->GetViews().front());
        ASSERT_NE(m_view, nullptr);
        // Lets Qt handle the events that opening the window has queued before a test looks at it.
        QApplication::processEvents();
    }
    // Undoes SetUpFrame's process-wide settings, which would otherwise reach the next test in the
    // same program. The document, frame and view pointers are not cleared here, so they must not
    // be used after this call.
    void TearDownFrame()
    {
        m_template.reset();
        // The application outlives the test, so it must not keep a pointer to this test's frame.
        ui::test::Application().m_pMainWnd = nullptr;
        pp::SetPrinterDeviceDefaults(m_defaults);
        pp::SetPrintFolder({});
        m_working.reset();
    }

    static platform::CProfile& Profile() { return ui::test::Application().GetProfile(); }

    // Asks for a command's state by sending an update through the frame, as a menu or button
    // would. When nothing sets the state, m_enabled stays without a value and the command counts
    // as disabled.
    bool Enabled(int id)
    {
        ui::CCmdUI state(id);
        ui::CCmdTarget::DoUpdate(*m_frame, state);
        return state.m_enabled.value_or(false);
    }
    // Reads the control and not the document, so that a test can tell what is displayed from what
    // is stored.
    std::string Shown() { return m_view->GetRichEditCtrl().GetWindowText(); }
    // The report of the sample test: its number of texts, the texts joined as
    // expected, shown trimmed. A report that differs is left in the home for a look.
    void ExpectReport(int testNumber, std::size_t texts)
    {
        // The number of texts is checked apart from the joined text, because the same characters
        // divided differently would join to the same string.
        const std::string expected = hostrel::test::ExpectedReport(testNumber);
        const std::string actual = Joined(m_doc->GetReportTexts());
        EXPECT_EQ(m_doc->GetReportTexts().size(), texts);
        EXPECT_EQ(actual, expected);
        if (actual != expected)
            platform::WriteFileAtomic(m_home.path / ("report-" + std::to_string(testNumber) + ".txt"), actual);
        // The next line takes front(), which is undefined for an empty list, so the check has to
        // end here in that case.
        ASSERT_FALSE(m_doc->GetReportTexts().empty());
        EXPECT_EQ(m_doc->GetHeaderText(), m_doc->GetReportTexts().front());
        // Shown trimmed: the line breaks ending the last text are not displayed.
        EXPECT_EQ(Shown(), std::string(platform::TrimSpace(expected)));
    }

    // Declared first, so it is constructed before the other members and destroyed after them; the
    // working folder lies inside it.
    platform::test::STempDir m_home{"hostrel"};
    std::unique_ptr<CWorkingFolder> m_working;
    // The printer settings found at the start, restored by TearDownFrame.
    pp::DEVMODE m_defaults;
    bool m_internet{true};
    std::unique_ptr<ui::CSingleDocTemplate> m_template;
    // This and the next two pointers are borrowed: the fixture deletes none of them.
    CHostrelDoc* m_doc{nullptr};
    CMainFrame* m_frame{nullptr};
    CHostrelView* m_view{nullptr};
    // Answers for modal windows, queued before the command that opens them, because ExecuteCommand
    // comes back only after those windows have closed. A test then checks that no answer is left
    // over and that no window came without one.
    ui::CModalDriver m_driver;
};

// Runs the frame with the file source. Each test gets a frame, a home and an answer queue of its
// own, so no report is carried from one test to the next.
class HostrelTest : public testing::Test, protected HostrelFrameTest {
protected:
    void SetUp() override
    {
        SetUpFrame();
        // Written after SetUpFrame, which has moved the configuration into the temporary home, and
        // before the first File Open.
        Profile().WriteProfileString("Settings", "Selection", "SS_FILE");
        Profile().WriteProfileString("Settings", "Database", "vehdb");
    }
    void TearDown() override { TearDownFrame(); }

    // The source selection of the next File Open takes the sample test's folder.
    void PushFiles(int testNumber)
    {
        // Answers are used in the order they were pushed, so this one must stand ahead of the
        // source selection's.
        if (!m_internet)
            m_driver.Push([](ui::CModalRun& run) { run.Press(ui::IDOK); }); // no connection to the web service
        const fs::path folder = hostrel::test::SampleTest(testNumber).evdataFolder;
        // The folder is captured by value because the answer runs inside a later ExecuteCommand,
        // when this function has already returned.
        m_driver.Push([folder](ui::CModalRun& run) {
            ui::CDialog* source = run.GetDialog();
            ASSERT_NE(source, nullptr);
            // Makes sure that the answer has reached the source selection and not some other
            // window that came first.
            ASSERT_EQ(source->GetTemplate().id, yqres::IDD_SOURCE_SELECTION);
            source->GetDlgItemAs<ui::CButton>(yqres::IDC_FILE_SOURCE)->Click();
            source->SetDlgItemText(yqres::IDC_FOLDER, folder.string());
            run.Press(ui::IDOK);
        });
    }
    // One whole File Open. No pending answer means that every expected window appeared; no
    // unexpected run means that no further one did.
    void Open(int testNumber)
    {
        PushFiles(testNumber);
        ASSERT_TRUE(m_frame->ExecuteCommand(ui::ID_FILE_OPEN));
        EXPECT_EQ(m_driver.GetPendingCount(), 0u);
        EXPECT_TRUE(m_driver.GetUnexpectedRuns().empty());
    }
    // Saves through the file window under the name, with the filter of that index; the name proposed is kept.
    void Save(const fs::path& file, int filter, std::string* proposed = nullptr)
    {
        // The pointer is captured, not the string, so the caller's string has to live until the
        // command below has run. It does, as the window closes before this function returns.
        m_driver.Push([file, filter, proposed](ui::CModalRun& run) {
            ui::CDialog* dialog = run.GetDialog();
            ASSERT_NE(dialog, nullptr);
            // Read before the field is overwritten below, otherwise the test would get back its
            // own name.
            if (proposed != nullptr)
                *proposed = dialog->GetDlgItemText(ui::IDC_FILE_NAME);
            // The filter counts from 0. It is chosen before the name is entered, so the name in
            // the field at OK is the test's own.
            dialog->GetDlgItemAs<ui::CComboBox>(ui::IDC_FILE_TYPE)->SetCurSel(filter);
            dialog->SetDlgItemText(ui::IDC_FILE_NAME, file.string());
            run.Press(ui::IDOK);
        });
        EXPECT_TRUE(m_frame->ExecuteCommand(ui::ID_FILE_SAVE));
        EXPECT_EQ(m_driver.GetPendingCount(), 0u);
    }
};

// With no report loaded, opening is the one command of those checked here that is enabled.
TEST_F(HostrelTest, TheMainWindowBeforeAnyTest)
{
    EXPECT_EQ(ui::test::Application().m_pMainWnd, m_frame);
    auto* toolbar = dynamic_cast<ui::CToolBar*>(m_frame->GetControlBar(ui::AFX_IDW_TOOLBAR));
    ASSERT_NE(toolbar, nullptr);
    auto* status = dynamic_cast<ui::CStatusBar*>(m_frame->GetControlBar(ui::AFX_IDW_STATUS_BAR));
    ASSERT_NE(status, nullptr);
    EXPECT_EQ(status->GetCount(), 4);
    EXPECT_TRUE(Enabled(ui::ID_FILE_OPEN));
    // The specification commands have separate ids for menu and button, and each id is asked,
    // since one could be enabled without the other.
    for (const int id : {ui::ID_FILE_SAVE, hostrel::ID_UDS_SPECIFICATION, hostrel::ID_UDS_SPECIFICATION_BUTTON,
                         hostrel::ID_TEST_SPECIFICATION, hostrel::ID_TEST_SPECIFICATION_BUTTON})
        EXPECT_FALSE(Enabled(id)) << id;
    auto* edit = qobject_cast<QTextEdit*>(m_view->GetRichEditCtrl().GetWidget());
    ASSERT_NE(edit, nullptr);
    EXPECT_TRUE(edit->isReadOnly());
    EXPECT_EQ(m_view->GetMargins(), ui::CRect(720, 720, 720, 720));
    // Closing never asks to save.
    EXPECT_TRUE(m_doc->SaveModified());
    // No event loop is idling in a test, so the update of the bars is called by hand to have the
    // picture show the current states.
    m_frame->OnIdleUpdateCmdUI();
    ui::test::SavePicture(m_frame->GetFrameWindow(), "Hostrel-main-window-empty");
}

// All five tests go through the same document one after another, so a text left from the report
// before would show up as a difference in the next ExpectReport.
TEST_F(HostrelTest, TheReportsOfTheSampleTestsThroughTheFileAgent)
{
    Open(101);
    // The cast succeeds only for the file agent, which proves where the data came from; the
    // reports alone would look the same from the database.
    EXPECT_TRUE(std::dynamic_pointer_cast<yq::CDataAgentFile>(m_doc->GetDataAgent()));
    ExpectReport(101, 3);
    EXPECT_TRUE(Enabled(ui::ID_FILE_SAVE));
    EXPECT_TRUE(Enabled(hostrel::ID_TEST_SPECIFICATION));
    EXPECT_FALSE(Enabled(hostrel::ID_UDS_SPECIFICATION));

    Open(502);
    ExpectReport(502, 4);

    // A load-cell barrier test: the instrumentation checks count its cells.
    Open(401);
    ExpectReport(401, 4);

    // THOR occupants: no Hybrid III or EuroSID channel rule applies to them, and without a chest
    // displacement channel the report has no chest displacement section.
    Open(104);
    ExpectReport(104, 2);

    Open(501);
    ExpectReport(501, 4);
    EXPECT_TRUE(Enabled(ui::ID_FILE_SAVE));
    EXPECT_FALSE(Enabled(hostrel::ID_UDS_SPECIFICATION_BUTTON));
    // Monospaced, 10 points, the caret at the start.
    auto* edit = qobject_cast<QTextEdit*>(m_view->GetRichEditCtrl().GetWidget());
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->textCursor().position(), 0);
    QTextCursor first(edit->document());
    // A cursor reports the format of the character before it, so position 1 stands for the first
    // character of the report.
    first.setPosition(1);
    const QFont font = first.charFormat().font();
    // QFontInfo describes the font really in use, not the one asked for, so a substituted
    // proportional font would fail here.
    EXPECT_TRUE(QFontInfo(font).fixedPitch()) << QFontInfo(font).family().toStdString();
    EXPECT_EQ(QFontInfo(font).pointSize(), 10);
    m_frame->OnIdleUpdateCmdUI();
    QApplication::processEvents();
    ui::test::SavePicture(m_frame->GetFrameWindow(), "Hostrel-main-window-501");

    // Copy and Select All of the view.
    ASSERT_TRUE(m_frame->ExecuteCommand(ui::ID_EDIT_SELECT_ALL));
    ASSERT_TRUE(m_frame->ExecuteCommand(ui::ID_EDIT_COPY));
    // The first 35 characters end exactly with the five digits of the test number: 30 up to the
    // blank after the colon, then "00501". The rest of the text was compared by ExpectReport.
    EXPECT_EQ(QApplication::clipboard()->text().toStdString().substr(0, 35), "Hostrel - Verify Test Number: 00501");
}

// The saved bytes are compared with the full expected report. The view drops the line breaks at
// the end, so a save taken from the displayed text would be shorter and fail.
TEST_F(HostrelTest, SaveWritesTheTextsUntrimmedWithCrLfWhateverTheFilter)
{
    Open(501);
    std::string proposed;
    Save(m_home.path / "report.doc", 0, &proposed);
    EXPECT_EQ(proposed, "vehicle_00501");
    // Another extension and another filter, yet the same bytes are expected as for the first file.
    Save(m_home.path / "report.txt", 1);
    const std::string bytes = WithCrLf(hostrel::test::ExpectedReport(501));
    EXPECT_EQ(platform::ReadFileText(m_home.path / "report.doc"), bytes);
    EXPECT_EQ(platform::ReadFileText(m_home.path / "report.txt"), bytes);
    // A name without its extension gets ".doc".
    Save(m_home.path / "plain", 2);
    EXPECT_EQ(platform::ReadFileText(m_home.path / "plain.doc"), bytes);

    // A file that cannot be made (its name is longer than a folder takes) is told, with a warning, and nothing is written.
    const fs::path tooLong = m_home.path / (std::string(252, 'r') + ".doc");
    std::string told;
    unsigned icon = 0;
    // These answers capture by reference, which holds because the command that runs them ends
    // before the locals go out of scope.
    m_driver.Push([&](ui::CModalRun& run) {
        run.GetDialog()->SetDlgItemText(ui::IDC_FILE_NAME, tooLong.string());
        run.Press(ui::IDOK);
    });
    // The second window is the warning. It is queued after the file window's answer because it
    // appears once that one has closed.
    m_driver.Push([&](ui::CModalRun& run) {
        told = run.GetText();
        // The mask 0xF0 keeps the icon bits of the message box type and drops those for the
        // buttons, so the icon can be compared alone.
        icon = run.GetType() & 0xF0;
        run.Press(ui::IDOK);
    });
    EXPECT_TRUE(m_frame->ExecuteCommand(ui::ID_FILE_SAVE));
    EXPECT_EQ(m_driver.GetPendingCount(), 0u);
    EXPECT_EQ(told, "Failure to open: " + tooLong.string() + "\nCannot write \"" + tooLong.string() +
                        "\": File name too long");
    EXPECT_EQ(icon, ui::MB_ICONWARNING);
    // With an error code exists() answers false for a name the system refuses; the overload
    // without one would throw.
    std::error_code none;
    EXPECT_FALSE(fs::exists(tooLong, none));

    // A name typed in the program's code page is told as typed: here a folder stands where the file goes.
    fs::create_directories(m_home.path / "r\xc3\xa9sum\xc3\xa9.doc");
    // The folder just made has the UTF-8 name, with two bytes C3 A9 for the accented letter, while
    // the field gets the single byte E9. Both name the same entry only if the typed name is
    // converted on the way to the disk.
    m_driver.Push([&](ui::CModalRun& run) {
        run.GetDialog()->SetDlgItemText(ui::IDC_FILE_NAME, (m_home.path / "r\xe9sum\xe9").string());
        run.Press(ui::IDOK);
    });
    // Something already has that name, so a question about replacing it comes first. Yes is needed
    // to get as far as the write that fails.
    m_driver.Push([](ui::CModalRun& replace) { replace.Press(ui::IDYES); });
    m_driver.Push([&](ui::CModalRun& run) {
        told = run.GetText();
        run.Press(ui::IDOK);
    });
    EXPECT_TRUE(m_frame->ExecuteCommand(ui::ID_FILE_SAVE));
    EXPECT_EQ(m_driver.GetPendingCount(), 0u);
    // The expected message has the byte E9 and not the UTF-8 form, and it includes the ".doc" that
    // was added to the typed name.
    const std::string typed = (m_home.path / "r\xe9sum\xe9.doc").string();
    EXPECT_EQ(told, "Failure to write: " + typed + "\nCannot replace \"" + typed + "\": Is a directory");
}

TEST_F(HostrelTest, ACancelledSelectionKeepsTheShownReportButDisablesSave)
{
    // A report has to be loaded first, otherwise there would be nothing for Cancel to keep.
    Open(501);
    const std::string shown = Shown();
    if (!m_internet)
        m_driver.Push([](ui::CModalRun& run) { run.Press(ui::IDOK); });
    m_driver.Push([](ui::CModalRun& run) { run.Press(ui::IDCANCEL); });
    ASSERT_TRUE(m_frame->ExecuteCommand(ui::ID_FILE_OPEN));
    // After Cancel the document has no texts while the control still shows the old ones. Save
    // therefore has to be disabled, as the document holds nothing to write.
    EXPECT_TRUE(m_doc->GetReportTexts().empty());
    EXPECT_EQ(Shown(), shown);
    EXPECT_FALSE(Enabled(ui::ID_FILE_SAVE));
    // The test and its agent stay for the test specification.
    EXPECT_TRUE(Enabled(hostrel::ID_TEST_SPECIFICATION));
    EXPECT_EQ(m_doc->GetTest()->GetTestNumber(), 501);
}

// Both commands open a modal window, so each answer is queued before its command.
TEST_F(HostrelTest, PrintAndPreviewTheReport)
{
    Open(501);
    const fs::path pdf = m_home.path / "report.pdf";
    m_driver.Push([pdf](ui::CModalRun& run) {
        run.GetDialog()->SetDlgItemText(ui::IDC_PRINT_PDFFILE, pdf.string());
        run.Press(ui::IDOK);
    });
    EXPECT_TRUE(m_frame->ExecuteCommand(ui::ID_FILE_PRINT));
    // Must hold before the file is read below. The next check then looks at the five bytes "%PDF-"
    // that start a PDF file.
    ASSERT_TRUE(fs::exists(pdf));
    EXPECT_EQ(platform::ReadFileText(pdf).substr(0, 5), "%PDF-");
    // Counts the answer's runs, because the expectations inside it would go unnoticed if the
    // preview never opened.
    int previews = 0;
    m_driver.Push([&](ui::CModalRun& run) {
        ++previews;
        EXPECT_EQ(run.GetCaption(), "Print Preview");
        ui::test::SavePicture(run.GetWindow(), "Hostrel-preview-501");
        run.Press(pp::AFX_ID_PREVIEW_CLOSE);
    });
    EXPECT_TRUE(m_frame->ExecuteCommand(ui::ID_FILE_PRINT_PREVIEW));
    EXPECT_EQ(previews, 1);
    EXPECT_TRUE(m_driver.GetUnexpectedRuns().empty());
}

TEST(HostrelViewTest, DefaultNamesAndTheDisplayedText)
{
    struct SCase {
        int number;
        const char* reference;
        const char* name;
    };
    // The number comes first, filled up to five digits: 123 gives "00123" although a reference is
    // set. With no number the reference is used, and with neither the bare word stays.
    for (const SCase& c : {SCase{123, "ABC", "vehicle_00123"}, SCase{0, "ABC", "vehicle_ABC"}, SCase{0, "", "vehicle"}}) {
        yq::CVehicleTest test;
        test.SetTest(std::make_shared<yq::veh::CTest>());
        test.SetTSTREF(c.reference);
        // For 0 the setter is not called, so the case covers a test whose number was never given.
        if (c.number != 0)
            test.SetTestNumber(c.number);
        EXPECT_EQ(hostrel::DefaultReportName(test), c.name);
    }
    // Here not even a CTest has been set, and the name still has to come out.
    EXPECT_EQ(hostrel::DefaultReportName(yq::CVehicleTest()), "vehicle");
    // The texts are joined first and trimmed once. The blank line and the two spaces before
    // "Section" stay because they lie inside the joined text; trimming each text would lose them.
    EXPECT_EQ(hostrel::DisplayedReport({"\n \tHostrel\n\n", "  Section\n\n", "\n"}), "Hostrel\n\n  Section");
    EXPECT_EQ(hostrel::DisplayedReport({}), "");

    // A failed write leaves the target as it was and says so.
    platform::test::STempDir home("hostrel-write");
    platform::WriteFileAtomic(home.path / "old.txt", "old");
    fs::create_directories(home.path / "folder.txt");
    // Run twice: this check proves that the call throws, and the one below reads the message.
    // Without this line a call that did not throw would pass the second part unnoticed.
    EXPECT_THROW(hostrel::WriteReport(home.path / "folder.txt", {"text\n"}), std::runtime_error);
    try {
        hostrel::WriteReport(home.path / "folder.txt", {"text\n"});
    } catch (const std::runtime_error& error) {
        // rfind with position 0 can match only at the very start, so this means "begins with". The
        // reason after the file name is left open.
        EXPECT_EQ(std::string(error.what()).rfind("Failure to write: " + (home.path / "folder.txt").string(), 0), 0u)
            << error.what();
    }
    // An existing file is replaced as a whole: "old" is gone, and all three line feeds have their
    // carriage return.
    hostrel::WriteReport(home.path / "old.txt", {"a\n", "b\n\n"});
    EXPECT_EQ(platform::ReadFileText(home.path / "old.txt"), "a\r\nb\r\n\r\n");
}

// What a save of the report into the file tells the user; empty when it was written.
std::string ToldOfReport(const fs::path& file)
{
    // Classes derived from runtime_error, such as the file system's own error, are turned into
    // text as well; any other exception goes on to the test.
    try {
        hostrel::WriteReport(file, {"Hostrel\n", "report\n"});
    } catch (const std::runtime_error& error) {
        return error.what();
    }
    return {};
}

// The text of a report that is not written: the step's text and the file, and after a line feed the same file and why.
std::string NotWritten(const char* step, const fs::path& file, const char* write, const char* why)
{
    // For the step "Failure to open: " and the reason "Not a directory" this gives the step and
    // the path, a line feed, then: Cannot write "path": Not a directory.
    return std::string(step) + file.string() + "\n" + write + " \"" + file.string() + "\": " + why;
}

// The first line of each message tells the step that failed. A missing or wrong parent fails at
// opening, while a folder in the file's place fails only when it is to be replaced.
TEST(HostrelViewTest, AReportThatCannotBeWrittenIsToldWithItsFileAndWhy)
{
    platform::test::STempDir home("hostrel-unwritten");
    platform::WriteFileAtomic(home.path / "plain", "a file");
    fs::create_directories(home.path / "folder.doc");
    const fs::path none = home.path / "none" / "report.doc";
    const fs::path belowFile = home.path / "plain" / "report.doc";
    const fs::path folder = home.path / "folder.doc";
    const struct {
        const char* name;
        fs::path file;
        std::string told;
    } cases[] = {
        {"a folder that is not there", none,
         NotWritten("Failure to open: ", none, "Cannot write", "No such file or directory")},
        {"a file in the folder's place", belowFile,
         NotWritten("Failure to open: ", belowFile, "Cannot write", "Not a directory")},
        {"a folder in the file's place", folder,
         NotWritten("Failure to write: ", folder, "Cannot replace", "Is a directory")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ToldOfReport(c.file), c.told);
    }
    // Nothing may have been put into the folder that stood in the way.
    EXPECT_TRUE(fs::is_empty(folder));
    // Two entries are left, "plain" and "folder.doc". A third would be a temporary file left
    // behind or the missing folder created on the way.
    EXPECT_EQ(std::distance(fs::directory_iterator(home.path), fs::directory_iterator()), 2);
}

// A disk that takes nothing (read-only), no more bytes or no new file, mounted by root in a mount namespace of the
// test's own.
TEST(HostrelViewTest, ADiskThatTakesNoReportIsToldWithTheFileAndWhy)
{
    using platform::test::CRefusingDisk;
    // An empty reason means that such disks can be mounted. GTEST_SKIP returns from the test, so
    // nothing below runs otherwise.
    if (const std::string why = platform::test::NoRefusingDisk(); !why.empty())
        GTEST_SKIP() << why;
    platform::test::STempDir home("hostrel-disk");
    const fs::path disk = home.path / "disk";
    const fs::path file = disk / "report.doc";
    for (const auto& c : platform::test::kRefusingDisks) {
        SCOPED_TRACE(c.name);
        // Made anew in each pass on the same folder and destroyed before the next pass; it needs a
        // name to last until the checks below are done.
        const CRefusingDisk refusing(disk, c.shape);
        // A full disk takes the temporary file, but not its bytes.
        const char* step = c.shape == CRefusingDisk::EShape::Full ? "Failure to write: " : "Failure to open: ";
        EXPECT_EQ(ToldOfReport(file), NotWritten(step, file, "Cannot write", CRefusingDisk::Cause(c.shape)));
        // Checked while the disk is still in place, since the path lies on it.
        EXPECT_FALSE(fs::exists(file));
    }
}

// The sample tests stored in the database of one back end, read through the
// source selection's log-on and the test selection, give the same reports.
class HostrelDatabaseTest : public testing::TestWithParam<platform::db::Backend>, protected HostrelFrameTest {
protected:
    // Shared by the account made in SetUp and by the log-on answer in Open, which have to agree.
    static constexpr const char* kPassword = "Hostrel-pw1";

    void SetUp() override
    {
        // Asked before anything is set up. The skip leaves SetUp at once, with m_doc still null,
        // and TearDown relies on that.
        if (const std::string why = platform::db::test::CTestDatabase::Unavailable(GetParam()); !why.empty())
            GTEST_SKIP() << why;
        SetUpFrame();
        m_db = std::make_unique<platform::db::test::CTestDatabase>(GetParam());
        // Schemas come first, then the data stored in them, then the account, and last the grants,
        // which need both the account and the schemas.
        yq::tools::CreateTestSchemas(m_db->Admin());
        std::vector<yq::tools::SSampleTest> tests;
        // Only these four are stored, so a test of this class cannot open 401.
        for (const int number : {101, 104, 501, 502})
            tests.push_back(hostrel::test::SampleTest(number));
        yq::tools::StoreSampleArchive(m_db->Admin(), tests);
        m_user = m_db->AddAccount("hostrel", kPassword);
        yq::tools::GrantTestSchemas(m_db->Admin(), m_user);
        const fs::path config = m_home.path / "config" / "ZORVA Vazuderizuzuroz";
        fs::create_directories(config);
        // The stream is a temporary, closed at the end of the statement, so the whole file is on
        // the disk before anything reads it. Its folder lies under the configuration home that
        // SetUpFrame has set.
        std::ofstream(config / "services.ini") << "default = TESTDB\n"
                                               << yqres::ServiceText(*m_db->Services().Find("TESTDB"));
        std::ofstream(m_home.path / "work" / yqres::kDataEntryMarker) << "";
        // Drive E is the sample archive, whose UDS folder the agent reads the channels from.
        const fs::path archive = hostrel::test::SampleTest(101).udsFolder.parent_path().parent_path().parent_path()
                                     .parent_path().parent_path();
        // The archive is taken as five levels above the UDS folder of test 101. If the depth of
        // the sample folders changes, the count of steps has to change too, or drive E points
        // elsewhere.
        std::ofstream(archive / "uds" / "IamZORVAyqDriverIdentifier") << "";
        Profile().WriteProfileString("Drives", "E", archive.string());
        // The name comes from AddAccount's result and not from the name asked for, as the two may
        // differ.
        Profile().WriteProfileString("Settings", "UserName", m_user);
        Profile().WriteProfileString("Settings", "Selection", "SS_DB");
        Profile().WriteProfileString("Settings", "Database", "vehdb");
    }
    void TearDown() override
    {
        // TearDown also runs after a skip, when there is no frame and no saved printer settings to
        // put back.
        if (m_doc != nullptr)
            TearDownFrame();
    }

    // The first File Open logs on; every one chooses the test number.
    void Open(int testNumber, bool logon)
    {
        // Only the first File Open of a frame asks for the password. Passing true later would
        // leave answers unused and fail the pending count.
        if (logon) {
            if (!m_internet)
                m_driver.Push([](ui::CModalRun& run) { run.Press(ui::IDOK); });
            m_driver.Push([](ui::CModalRun& run) {
                run.GetDialog()->SetDlgItemText(yqres::IDC_PASSWORD, kPassword);
                run.Press(ui::IDOK);
            });
        }
        m_driver.Push([testNumber](ui::CModalRun& run) {
            ASSERT_EQ(run.GetDialog()->GetTemplate().id, yqres::IDD_DATA_SELECTION);
            run.GetDialog()->GetDlgItem(yqres::IDC_DS_TEST_NUMBER)->SetWindowText(std::to_string(testNumber));
            run.Press(ui::IDOK);
        });
        ASSERT_TRUE(m_frame->ExecuteCommand(ui::ID_FILE_OPEN));
        EXPECT_EQ(m_driver.GetPendingCount(), 0u);
        EXPECT_THAT(m_driver.GetUnexpectedRuns(), testing::IsEmpty());
    }

    // Destroyed after TearDown has run, so the database is still there while the frame and its
    // template are taken down.
    std::unique_ptr<platform::db::test::CTestDatabase> m_db;
    std::string m_user;
};

// The numbers of texts are the same as through the file agent, and both are compared with the same
// expected reports.
TEST_P(HostrelDatabaseTest, TheReportsOfTheSampleTestsThroughTheDatabaseAgent)
{
    Open(501, true);
    EXPECT_TRUE(std::dynamic_pointer_cast<yq::CDataAgentOtl>(m_doc->GetDataAgent()));
    ExpectReport(501, 4);
    Open(502, false);
    ExpectReport(502, 4);
    Open(101, false);
    ExpectReport(101, 3);
    Open(104, false);
    ExpectReport(104, 2);
}

// The last argument names each run after its back end. Googletest accepts only letters, digits and
// underscores in such names, and they must differ.
INSTANTIATE_TEST_SUITE_P(Backends, HostrelDatabaseTest,
                         testing::Values(platform::db::Backend::Sqlite, platform::db::Backend::Postgres),
                         [](const auto& info) { return std::string(platform::db::BackendName(info.param)); });

} // namespace
