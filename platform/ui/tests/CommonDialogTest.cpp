// The common windows driven as the user drives them: file open and save with filters and flags, the folder chooser with its hooks, print and print setup to a PDF file.
#include "platform/base/TempFile.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/FolderDialog.h"
#include "platform/ui/ModalDriver.h"
#include "platform/ui/PrintDialog.h"
#include "platform/ui/SpinButtonCtrl.h"
#include "platform/ui/testing/UiTest.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QPrinter>
#include <QToolButton>
#include <QTreeView>

#include <fstream>
#include <unistd.h>

namespace {

using namespace platform::ui;
namespace fs = std::filesystem;
using testing::ElementsAre;

// Checks file filters on their own, then the file, folder and print windows through simulated
// input. The window tests work in a temporary folder that the fixture builds afresh for each of
// them. A test queues its steps on the modal driver before DoModal, and a step that opens a
// further window must first queue the answer to that one. Results are read from the dialog object
// after DoModal returns, and the print tests also put back the shared printer settings they
// change.
TEST(FileFilter, PairsOfNamesAndPatterns)
{
    // Names and patterns alternate between bars, and the empty pair made by the closing "||"
    // yields no entry.
    EXPECT_EQ(ParseFileFilter("Text (*.txt)|*.txt|All (*.*)|*.*||"),
              (std::vector<SFileFilter>{{"Text (*.txt)", {"*.txt"}}, {"All (*.*)", {"*.*"}}}));
    EXPECT_EQ(ParseFileFilter("ASCI Files (*.001)|*.001|All Files (*.*)|*.*||").front().patterns,
              std::vector<std::string>{"*.001"});
    // A semicolon separates patterns and the blank after it is dropped. "Lost" has a name but no
    // pattern, so it is left out.
    EXPECT_EQ(ParseFileFilter("Channels|*.dat; *.uds|Lost|"), (std::vector<SFileFilter>{{"Channels", {"*.dat", "*.uds"}}}));
    EXPECT_TRUE(ParseFileFilter("").empty());
    EXPECT_TRUE(ParseFileFilter("||A|*.a").empty()); // the empty pair ends the filter

    // The less obvious cases: "*.*" also matches a name without a dot, "?" stands for exactly one
    // character, and case is ignored. For "abcabd" with "*abd" the matcher has to try again: "ab"
    // at the start is followed by "c", so the star must grow to take in "abc".
    const struct {
        const char* name;
        const char* pattern;
        bool matches;
    } cases[] = {
        {"report.TXT", "*.txt", true}, {"report.txt.bak", "*.txt", false}, {"README", "*.*", true},
        {"a1.uds", "a?.uds", true},    {"a12.uds", "a?.uds", false},       {"x.dat", "*", true},
        {"abcabd", "*abd", true},      {"", "*", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " ~ " + c.pattern);
        EXPECT_EQ(MatchesFilePattern(c.name, {c.pattern}), c.matches);
    }
}

class CommonDialogTest : public testing::Test {
protected:
    void SetUp() override
    {
        test::Application();
        // The process id keeps test programs running at the same time out of each other's folders.
        // remove_all then clears what an earlier run with the same id may have left.
        m_folder = platform::PrivateTempFolder() / ("CommonDialogTest-" + std::to_string(::getpid()));
        fs::remove_all(m_folder);
        fs::create_directories(m_folder / "sub" / "deeper");
        fs::create_directories(m_folder / "Zeta");
        // The names serve the listing checks: B.TXT shows that case is ignored in both filter and
        // order, c.dat drops out of a text filter, and .hidden.txt must not show up in the lists.
        for (const char* name : {"a.txt", "B.TXT", "c.dat", ".hidden.txt", "sub/inner.txt"})
            std::ofstream(m_folder / name) << "data";
    }
    // Runs after a failed ASSERT as well, so the folder does not stay behind.
    void TearDown() override { fs::remove_all(m_folder); }

    std::vector<std::string> Listed(CFileDialog& dlg) const
    {
        // Rows are read from top to bottom, so comparing the result checks the order on screen as
        // well as the contents.
        auto* list = dlg.GetDlgItemAs<CListCtrl>(IDC_FILE_LIST);
        std::vector<std::string> names;
        for (int row = 0; row < list->GetItemCount(); ++row)
            names.push_back(list->GetItemText(row, 0));
        return names;
    }
    // Answers the next message box with the button and keeps its text.
    void Answer(int button, std::string& text)
    {
        // Call this before the press that opens the box: that press returns only once the box is
        // answered, and the tests read the text right after it. The button is copied, but text is
        // held by reference and must outlive the box.
        m_driver.Push([button, &text](CModalRun& box) {
            text = box.GetText();
            box.Press(button);
        });
    }

    fs::path m_folder;
    CModalDriver m_driver;
};

TEST_F(CommonDialogTest, OpenListsTheFilterAndRefusesWhatIsNotThere)
{
    CFileDialog dlg(true, {}, {}, OFN_FILEMUSTEXIST | OFN_HIDEREADONLY, "Text (*.txt)|*.txt|All (*.*)|*.*||");
    dlg.m_ofn.lpstrInitialDir = m_folder;
    dlg.m_ofn.lpstrTitle = "Open Channel";
    std::string message;
    m_driver.Push([&](CModalRun& run) {
        EXPECT_EQ(run.GetCaption(), "Open Channel");
        EXPECT_EQ(dlg.GetCurrentFolder(), m_folder);
        EXPECT_THAT(Listed(dlg), ElementsAre("sub", "Zeta", "a.txt", "B.TXT")); // folders first, case ignored
        test::SavePicture(run.GetWindow(), "FileOpen");
        auto* types = dlg.GetDlgItemAs<CComboBox>(IDC_FILE_TYPE);
        EXPECT_EQ(types->GetCount(), 2);
        // A key press goes the user's way, through the combo box's own handling, where a selection
        // set by the program might not refill the list.
        QTest::keyClick(types->GetWidget(), Qt::Key_Down); // the user's choice refills the list
        EXPECT_THAT(Listed(dlg), ElementsAre("sub", "Zeta", "a.txt", "B.TXT", "c.dat"));

        Answer(IDOK, message);
        // A bare name is looked up in the current folder. With OFN_FILEMUSTEXIST a missing file
        // brings the message and leaves the window open.
        dlg.SetDlgItemText(IDC_FILE_NAME, "missing.txt");
        run.Press(IDOK);
        EXPECT_EQ(message, "missing.txt\nFile not found.\nCheck the file name and try again.");
        EXPECT_TRUE(run.IsRunning());

        dlg.SetDlgItemText(IDC_FILE_NAME, "*.dat"); // a pattern lists what matches it
        run.Press(IDOK);
        EXPECT_THAT(Listed(dlg), ElementsAre("sub", "Zeta", "c.dat"));
        dlg.SetDlgItemText(IDC_FILE_NAME, "sub"); // a folder opens
        run.Press(IDOK);
        EXPECT_EQ(dlg.GetCurrentFolder(), m_folder / "sub");
        EXPECT_THAT(Listed(dlg), ElementsAre("deeper")); // the typed pattern holds until a type is chosen
        // Going up changes the folder only; the typed "*.dat" gives way when the Up key below
        // selects the first type again.
        dlg.GetDlgItemAs<CButton>(IDC_FILE_UP)->Click();
        EXPECT_EQ(dlg.GetCurrentFolder(), m_folder);
        QTest::keyClick(types->GetWidget(), Qt::Key_Up);
        EXPECT_THAT(Listed(dlg), ElementsAre("sub", "Zeta", "a.txt", "B.TXT"));

        // A double click on a file chooses it.
        auto* list = dlg.GetDlgItemAs<CListCtrl>(IDC_FILE_LIST);
        CRect row;
        // Row 3 is B.TXT, after sub, Zeta and a.txt.
        list->GetItemRect(3, &row, LVIR_LABEL);
        auto* view = static_cast<QTreeView*>(list->GetWidget());
        // The rectangle is relative to the whole view, while the mouse event needs coordinates of
        // its viewport, hence mapFrom. The double click also closes the window with IDOK, so no
        // press follows.
        QTest::mouseDClick(view->viewport(), Qt::LeftButton, Qt::NoModifier,
                           view->viewport()->mapFrom(view, QPoint(row.CenterPoint().x, row.CenterPoint().y)));
    });
    ASSERT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.GetPathName(), m_folder / "B.TXT");
    EXPECT_EQ(dlg.GetFileName(), "B.TXT");
    // The extension comes without its dot and in the file's own case, and the title is the name
    // without it.
    EXPECT_EQ(dlg.GetFileExt(), "TXT");
    EXPECT_EQ(dlg.GetFileTitle(), "B");
    EXPECT_EQ(dlg.GetFolderPath(), m_folder);
    // Filter indexes count from 1, so the first entry of the combo box is 1.
    EXPECT_EQ(dlg.m_ofn.nFilterIndex, 1);
}

TEST_F(CommonDialogTest, SaveAddsTheExtensionAndAsksBeforeReplacing)
{
    // The given path is split: its folder becomes the one shown and "report" fills the name field.
    // "txt" is the extension for names typed without one.
    CFileDialog dlg(false, "txt", (m_folder / "report").string(), OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY,
                    "ASCI Files (*.txt)|*.txt|All Files (*.*)|*.*||");
    // Counted from 1, so the combo box must show entry 1, its second.
    dlg.m_ofn.nFilterIndex = 2;
    std::string message;
    m_driver.Push([&](CModalRun& run) {
        EXPECT_EQ(run.GetCaption(), "Save As");
        EXPECT_EQ(dlg.GetDlgItemText(IDC_FILE_NAME), "report");
        EXPECT_EQ(dlg.GetDlgItemAs<CComboBox>(IDC_FILE_TYPE)->GetCurSel(), 1);
        test::SavePicture(run.GetWindow(), "FileSave");
        // The default extension turns "a" into a.txt, which the fixture has created, so the
        // question comes. Answering No returns to the window with nothing chosen.
        dlg.SetDlgItemText(IDC_FILE_NAME, "a");
        Answer(IDNO, message);
        run.Press(IDOK);
        EXPECT_EQ(message, "a.txt already exists.\nDo you want to replace it?");
        EXPECT_TRUE(run.IsRunning());
        // A new file may be missing when saving, but its folder may not, so this gets the path
        // message and not the question about replacing.
        dlg.SetDlgItemText(IDC_FILE_NAME, "nowhere/x.txt");
        Answer(IDOK, message);
        run.Press(IDOK);
        EXPECT_EQ(message, "nowhere/x.txt\nPath does not exist.\nCheck the path and try again.");
        dlg.SetDlgItemText(IDC_FILE_NAME, "a");
        Answer(IDYES, message);
        run.Press(IDOK);
    });
    ASSERT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.GetPathName(), m_folder / "a.txt");
    EXPECT_EQ(dlg.m_ofn.nFilterIndex, 2);

    // Without the prompt a file that exists is taken as it is.
    CFileDialog quiet(false, {}, (m_folder / "c.dat").string(), OFN_HIDEREADONLY);
    // No answer is queued for a message box, since without OFN_OVERWRITEPROMPT none should open
    // although c.dat exists.
    m_driver.Push([](CModalRun& run) { run.Press(IDOK); });
    ASSERT_EQ(quiet.DoModal(), IDOK);
    EXPECT_EQ(quiet.GetPathName(), m_folder / "c.dat");
}

TEST_F(CommonDialogTest, OpenSeveralFiles)
{
    // With no filter every visible entry is listed: sub, Zeta, a.txt, B.TXT, c.dat as rows 0 to 4.
    CFileDialog dlg(true, {}, {}, OFN_ALLOWMULTISELECT | OFN_FILEMUSTEXIST | OFN_HIDEREADONLY);
    dlg.m_ofn.lpstrInitialDir = m_folder;
    m_driver.Push([&](CModalRun& run) {
        auto* list = dlg.GetDlgItemAs<CListCtrl>(IDC_FILE_LIST);
        auto* view = static_cast<QTreeView*>(list->GetWidget());
        // Clicks the middle of a row's label, with the same change from view to viewport
        // coordinates as for the double click above.
        const auto click = [&](int item, Qt::KeyboardModifiers keys) {
            CRect row;
            list->GetItemRect(item, &row, LVIR_LABEL);
            QTest::mouseClick(view->viewport(), Qt::LeftButton, keys,
                              view->viewport()->mapFrom(view, QPoint(row.CenterPoint().x, row.CenterPoint().y)));
        };
        click(4, Qt::NoModifier); // c.dat
        click(2, Qt::ControlModifier); // a.txt
        // The names stand in list order, not in the order of the clicks, each in quotes so that
        // blanks within a name stay unambiguous. GetPathNames keeps that order.
        EXPECT_EQ(dlg.GetDlgItemText(IDC_FILE_NAME), "\"a.txt\" \"c.dat\"");
        run.Press(IDOK);
    });
    ASSERT_EQ(dlg.DoModal(), IDOK);
    EXPECT_THAT(dlg.GetPathNames(), ElementsAre(m_folder / "a.txt", m_folder / "c.dat"));
}

// A chooser that opens on a folder and shows the folder selected in its status line, as the system's callers use it.
class CDestinationDlg : public CFolderDialog {
public:
    // BIF_STATUSTEXT gives the status line that both hooks write to. No edit box is asked for, and
    // the test checks that it stays hidden.
    CDestinationDlg(fs::path start) : CFolderDialog("Select a Folder", BIF_RETURNONLYFSDIRS | BIF_STATUSTEXT | BIF_NEWDIALOGSTYLE), m_start(std::move(start)) {}
    std::vector<fs::path> m_seen;

protected:
    // Runs once the window's controls exist and before the driver's steps, so the first check
    // already finds the start folder selected.
    void OnInitialized() override
    {
        SetSelection(m_start);
        SetStatusText(m_start.string());
    }
    // Called when the selection moves, by keyboard too; m_seen keeps the folders in the order they
    // were reported.
    void OnSelChanged(const fs::path& folder) override
    {
        m_seen.push_back(folder);
        SetStatusText(folder.string());
    }

private:
    fs::path m_start;
};

TEST_F(CommonDialogTest, FolderChooserOpensOnAFolderAndFollowsTheSelection)
{
    CDestinationDlg dlg(m_folder / "sub" / "deeper");
    // The tree begins at the test folder, which contains the start folder.
    dlg.SetRoot(m_folder);
    m_driver.Push([&](CModalRun& run) {
        EXPECT_EQ(dlg.GetDlgItemText(IDC_FOLDER_TITLE), "Select a Folder");
        EXPECT_EQ(dlg.GetFolderPath(), m_folder / "sub" / "deeper");
        EXPECT_EQ(dlg.GetDlgItemText(IDC_FOLDER_STATUS), (m_folder / "sub" / "deeper").string());
        EXPECT_FALSE(dlg.GetDlgItem(IDC_FOLDER_EDIT)->IsWindowVisible());
        test::SavePicture(run.GetWindow(), "FolderChooser");
        // The user moves up to "sub" with the keyboard.
        auto* tree = dlg.GetDlgItemAs<CTreeCtrl>(IDC_FOLDER_TREE);
        tree->SetFocus();
        // "deeper" is the first entry under "sub", so one row up is its parent.
        QTest::keyClick(tree->GetWidget(), Qt::Key_Up);
        EXPECT_EQ(dlg.GetFolderPath(), m_folder / "sub");
        EXPECT_EQ(dlg.GetDlgItemText(IDC_FOLDER_STATUS), (m_folder / "sub").string());
        // The folder is made on disk at once, inside the selected one, and becomes the selection;
        // it does not wait for OK.
        dlg.GetDlgItemAs<CButton>(IDC_FOLDER_NEW)->Click();
        EXPECT_EQ(dlg.GetFolderPath(), m_folder / "sub" / "New Folder");
        EXPECT_TRUE(fs::is_directory(m_folder / "sub" / "New Folder"));
        run.Press(IDOK);
    });
    ASSERT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.GetFolderPath(), m_folder / "sub" / "New Folder");
    EXPECT_EQ(dlg.GetDisplayName(), "New Folder");
    // Contains, not an exact list, because selections made by the program may be reported as well.
    EXPECT_THAT(dlg.m_seen, testing::Contains(m_folder / "sub"));

    m_driver.Push([](CModalRun& run) { run.Press(IDCANCEL); });
    // The same object is run again: cancelling must clear the path left from the run before.
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_TRUE(dlg.GetFolderPath().empty());
}

TEST_F(CommonDialogTest, PrintToAPdfFileWithRangeCopiesAndSetup)
{
    // ASSERT, because the steps below count on the PDF entry being the only printer listed.
    ASSERT_TRUE(GetPrinterNames().empty()) << "this test expects a machine without printers";
    // The default settings are shared by the whole program and outlive each window, so this copy
    // is put back at the end for the tests that follow.
    CPrinterSettings start = GetDefaultPrinterSettings();
    EXPECT_TRUE(start.PrintsToPdf());
    EXPECT_EQ(start.pdfFile.filename(), "UiTest.pdf");

    // Print setup: A4, landscape, a PDF file chosen through "...".
    CPrintDialog setup(true);
    m_driver.Push([&](CModalRun& run) {
        EXPECT_EQ(run.GetCaption(), "Print Setup");
        auto* printers = setup.GetDlgItemAs<CComboBox>(IDC_PRINT_PRINTER);
        EXPECT_EQ(printers->GetCount(), 1);
        EXPECT_EQ(printers->GetLBText(0), kPrintToPdfFile);
        setup.GetDlgItemAs<CComboBox>(IDC_PRINT_PAPER)->SelectString(-1, "A4");
        setup.GetDlgItemAs<CButton>(IDC_PRINT_LANDSCAPE)->Click();
        // Queued from within a running step, as the click on "..." below opens the file window on
        // top and returns only when it is closed.
        m_driver.Push([&](CModalRun& files) {
            files.GetDialog()->SetDlgItemText(IDC_FILE_NAME, (m_folder / "setup").string());
            files.Press(IDOK);
        });
        setup.GetDlgItemAs<CButton>(IDC_PRINT_BROWSE)->Click();
        // The name was typed as "setup"; the file window added the extension.
        EXPECT_EQ(setup.GetDlgItemText(IDC_PRINT_PDFFILE), (m_folder / "setup.pdf").string());
        test::SavePicture(run.GetWindow(), "PrintSetup");
        run.Press(IDOK);
    });
    ASSERT_EQ(setup.DoModal(), IDOK);
    // OK in the setup window stores its choices as the program's defaults, and the print window
    // below starts from them.
    EXPECT_EQ(GetDefaultPrinterSettings().paper, EPaperSize::A4);
    EXPECT_TRUE(GetDefaultPrinterSettings().landscape);

    // The print window starts from what setup chose; pages 2 to 3, two copies.
    CPrintDialog print(false, PD_ALLPAGES | PD_USEDEVMODECOPIES | PD_NOSELECTION);
    // These limits are what the typed pages are checked against, and they supply the numbers in
    // the message.
    print.m_pd.nMinPage = 1;
    print.m_pd.nMaxPage = 5;
    std::string message;
    m_driver.Push([&](CModalRun& run) {
        EXPECT_EQ(print.GetDlgItemText(IDC_PRINT_PDFFILE), (m_folder / "setup.pdf").string());
        EXPECT_FALSE(print.GetDlgItem(IDC_PRINT_SELECTION)->IsWindowEnabled());
        test::Type(print.GetDlgItem(IDC_PRINT_TO), "9"); // typing a page chooses the page range
        EXPECT_EQ(print.GetCheckedRadioButton(IDC_PRINT_ALL, IDC_PRINT_PAGES), IDC_PRINT_PAGES);
        print.SetDlgItemText(IDC_PRINT_FROM, "2");
        // The range is now 2 to 9, and 9 lies above the maximum of 5, so OK is refused until the
        // last page is changed to 3.
        Answer(IDOK, message);
        run.Press(IDOK);
        EXPECT_EQ(message, "This value is not within the page range.\nEnter a number between 1 and 5.");
        print.SetDlgItemText(IDC_PRINT_TO, "3");
        auto* spin = print.GetDlgItemAs<CSpinButtonCtrl>(IDC_PRINT_COPIES_SPIN);
        QToolButton* up = nullptr;
        // The arrow is picked by its type, since the order of findChildren does not tell up from
        // down.
        for (QToolButton* arrow : spin->GetWidget()->findChildren<QToolButton*>()) {
            if (arrow->arrowType() == Qt::UpArrow)
                up = arrow;
        }
        ASSERT_NE(up, nullptr);
        QTest::mouseClick(up, Qt::LeftButton);
        // The count starts at 1, so a single click makes it 2.
        EXPECT_EQ(print.GetDlgItemText(IDC_PRINT_COPIES), "2");
        test::SavePicture(run.GetWindow(), "Print");
        run.Press(IDOK);
    });
    ASSERT_EQ(print.DoModal(), IDOK);
    EXPECT_TRUE(print.PrintRange());
    EXPECT_EQ(print.GetFromPage(), 2);
    EXPECT_EQ(print.GetToPage(), 3);
    EXPECT_EQ(print.GetCopies(), 2);
    EXPECT_EQ(print.GetDeviceName(), kPrintToPdfFile);
    // When printing to a file, the port name is the path of the PDF.
    EXPECT_EQ(print.GetPortName(), (m_folder / "setup.pdf").string());
    // The caller owns the printer. The checks below confirm that each choice reaches Qt's object:
    // file, orientation, paper, copies and pages.
    const std::unique_ptr<QPrinter> printer = print.CreatePrinter();
    EXPECT_EQ(printer->outputFormat(), QPrinter::PdfFormat);
    EXPECT_EQ(printer->outputFileName().toStdString(), (m_folder / "setup.pdf").string());
    EXPECT_EQ(printer->pageLayout().orientation(), QPageLayout::Landscape);
    EXPECT_EQ(printer->pageLayout().pageSize().id(), QPageSize::A4);
    EXPECT_EQ(printer->copyCount(), 2);
    EXPECT_EQ(printer->printRange(), QPrinter::PageRange);
    EXPECT_EQ(printer->fromPage(), 2);
    EXPECT_EQ(printer->toPage(), 3);
    SetDefaultPrinterSettings(start);
}

// The application's File Open and Print Setup, as a program's command table sends them there.
TEST_F(CommonDialogTest, ApplicationOpenAndPrintSetup)
{
    CWinApp& app = test::Application();
    std::vector<std::string> types;
    m_driver.Push([&](CModalRun& run) {
        // No title is set here, so the window shows its default caption, as "Save As" does above.
        EXPECT_EQ(run.GetCaption(), "Open");
        // OnFileOpen makes its own dialog, so the test reaches it through the run. The texts are
        // copied into types because that dialog cannot be relied on after the call returns.
        auto* combo = run.GetDialog()->GetDlgItemAs<CComboBox>(IDC_FILE_TYPE);
        for (int i = 0; i < combo->GetCount(); ++i)
            types.push_back(combo->GetLBText(i));
        run.Press(IDCANCEL);
    });
    app.OnFileOpen();
    EXPECT_EQ(types, std::vector<std::string>{"All Files (*.*)"}); // the test program has no templates

    const CPrinterSettings start = GetDefaultPrinterSettings();
    m_driver.Push([&](CModalRun& run) {
        EXPECT_EQ(run.GetCaption(), "Print Setup");
        run.GetDialog()->GetDlgItemAs<CButton>(IDC_PRINT_LANDSCAPE)->Click();
        run.Press(IDOK);
    });
    app.OnFilePrintSetup();
    EXPECT_TRUE(GetDefaultPrinterSettings().landscape);
    // Landscape was stored as the shared default, so the settings from before are put back.
    SetDefaultPrinterSettings(start);
    EXPECT_TRUE(m_driver.GetUnexpectedRuns().empty());
}

} // namespace
