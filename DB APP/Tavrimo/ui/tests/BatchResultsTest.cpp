// The batch dialogs: the results grid's columns, values and colours, its TAB and HTML copies byte for byte, the
// launch from a value, and the progress dialog; pictures of dialogs 144 and 145.
#include "DB APP/Tavrimo/ui/BatchResults.h"
#include "DB APP/Tavrimo/ui/Resource.h"

#include "platform/base/FileIO.h"
#include "platform/base/Process.h"
#include "platform/base/tests/TempDir.h"
#include "platform/grid/GridDefs.h"
#include "platform/grid/UGCell.h"
#include "platform/ui/Clipboard.h"
#include "platform/ui/ModalDriver.h"
#include "platform/ui/testing/UiTest.h"
#include "yq/model/Database.h"

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QMimeData>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <thread>

namespace {

namespace fs = std::filesystem;
namespace ui = platform::ui;
using namespace tavrimo;
using testing::HasSubstr;

// Checks the batch dialogs by building small result sets in memory, running the real dialog
// modally and comparing what its grid holds, copies and starts with exact expected values. Two
// helpers make criteria and table rows, and the fixture's Show runs a check inside the modal loop
// before pressing OK. Kind and criterion names go into a dialog before its results, and all
// settings are made before it is shown. The launch test observes a real child process through a
// file it writes, so it has to wait, and it depends on the order of its two runs. The progress
// dialog is driven directly, without a modal loop.
std::shared_ptr<CResults> Result(const std::string& name, double value, double reference, bool computed = true,
                                 const std::string& program = {}, std::vector<std::string> arguments = {})
{
    auto r = std::make_shared<CResults>();
    r->SetName(name);
    r->SetValue(value);
    r->SetReference(reference);
    r->SetComputed(computed);
    r->SetProgram(program);
    r->SetArguments(std::move(arguments));
    return r;
}

// The occupant, size and car are fixed defaults, so a test states only what it varies and
// overrides the rest afterwards, as the copy test does with an empty dummy size and the occupant
// "H&3". The results are moved in through the reference that GetResults returns.
std::shared_ptr<CBatchResult> Row(int test, const std::string& location, std::vector<std::shared_ptr<CResults>> results)
{
    auto row = std::make_shared<CBatchResult>();
    row->SetTestNumber(test);
    row->SetOccupantType("H3");
    row->SetDummySize("50");
    row->SetLocation(location);
    row->SetMake("TOYOTA");
    row->SetModel("COROLLA");
    row->SetYear("2004");
    row->GetResults() = std::move(results);
    return row;
}

// Keeps Qt's event queue turning for a wall-clock time, so queued work and timers can run while a
// test waits inside a dialog. Each pass handles events for at most about 20 ms, so the wait can
// overrun a little, and a plain sleep here would hold back those events.
void ProcessEventsFor(int milliseconds)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < milliseconds)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
}

class BatchResultsTest : public testing::Test {
protected:
    // Qt widgets and the clipboard need the application object, so it has to exist before a test
    // body builds its first dialog.
    void SetUp() override { ui::test::Application(); }

    // The dialog shown modally, the check run inside it, then OK.
    void Show(CBatchResults& dialog, const std::function<void(CBatchResults&, ui::CModalRun&)>& check)
    {
        // The step must be queued before DoModal, which does not return until the dialog closes. A
        // failed ASSERT in the check leaves only the check's own lambda, so OK is still pressed
        // and the test cannot hang in the modal loop.
        ui::CModalDriver driver;
        driver.Push([&](ui::CModalRun& run) {
            check(dialog, run);
            run.Press(ui::IDOK);
        });
        dialog.DoModal();
        // A step still pending would mean that the check never ran and the test had passed without
        // testing anything.
        EXPECT_EQ(driver.GetPendingCount(), 0u);
    }
};

TEST_F(BatchResultsTest, AVehicleBatchShowsIdentifyingColumnsAndColouredValues)
{
    CBatchResults dialog;
    dialog.SetDatabaseKind(yq::CDatabase::kVehicle);
    dialog.SetCriterionNames({"HIC15", "Nij", "Chest <G> & co", "Femur"});
    // The third name carries markup characters and must show unescaped in the grid. The rows
    // deliberately differ: the first has every criterion, the second has HIC15 twice and no Nij or
    // Femur, the third has only Nij and Femur. Results therefore have to find their column by
    // name, not by position.
    dialog.SetResults({
        Row(101, "01", {Result("HIC15", 80, 100), Result("Nij", 0.7999, 1), Result("Chest <G> & co", 0.5, 0),
                        Result("Femur", 3, 10, false)}),
        Row(101, "03", {Result("HIC15", 100, 100), Result("Chest <G> & co", -4, 10), Result("HIC15", 12, 1000)}),
        Row(102, "01", {Result("Nij", 0, 1), Result("Femur", 1e9, 1)}),
    });
    Show(dialog, [](CBatchResults& d, ui::CModalRun& run) {
        CBatchGrid& grid = d.GetGrid();
        // Seven identifying columns plus four criteria make 11. The sizes are asserted, not just
        // expected, because the checks below index cells by them.
        ASSERT_EQ(grid.GetNumberCols(), 11);
        ASSERT_EQ(grid.GetNumberRows(), 3);
        const char* headings[] = {"TSTNO", "OCCTYP", "DUMSIZ", "SENLOC", "MAKE", "MODEL", "YEAR",
                                  "HIC15", "Nij",    "Chest <G> & co", "Femur"};
        const int widths[] = {45, 55, 55, 55, 40, 45, 40};
        for (int col = 0; col < 11; ++col) {
            SCOPED_TRACE(col);
            EXPECT_EQ(grid.QuickGetText(col, -1), headings[col]);
            // Row -1 holds the visible headings and row -2 a flag for each column, "0" for
            // identifying and "1" for criterion columns, which must agree with IsCriterionColumn.
            EXPECT_EQ(grid.QuickGetText(col, -2), col < 7 ? "0" : "1");
            EXPECT_EQ(grid.IsCriterionColumn(col), col >= 7);
            // The width table covers just the seven identifying columns, so the guard also keeps
            // the index inside the array.
            if (col < 7) {
                EXPECT_EQ(grid.GetColWidth(col), widths[col]);
            }
        }
        EXPECT_EQ(grid.GetModel().GetRowHeight(-2), 0) << "the flag row is hidden";
        // Values with three decimals and the batch's bands; a share against a reference of 0 has no colour; a
        // criterion not computed, or one the row lacks, leaves its cell empty; a later result of a name wins.
        const struct {
            int col;
            long row;
            const char* text;
            platform::COLORREF colour;
        } cells[] = {
            {0, 0, "101", 0xFFFFFF},     {3, 1, "03", 0xFFFFFF},       {6, 2, "2004", 0xFFFFFF},
            {7, 0, "80.000", 0x00FFFF},  {8, 0, "0.800", 0x00AA00},    {9, 0, "0.500", 0xFFFFFF},
            {10, 0, "", 0xFFFFFF},       {7, 1, "12.000", 0x00AA00},   {8, 1, "", 0xFFFFFF},
            {9, 1, "-4.000", 0xFFFFFF},  {8, 2, "0.000", 0xFFFFFF},    {10, 2, "1000000000.000", 0x0000FF},
        };
        // Colours are COLORREF values with red in the low byte, so 0x00FFFF is yellow and 0x0000FF
        // red. 80 of 100 is 80 % and yellow, while 0.7999 of 1 prints as 0.800 but is 79.99 % and
        // stays green: the band comes from the unrounded value. 12 of 1000 is 1.2 % and green, 1e9
        // of 1 is red, and shares of zero or below (0 of 1, -4 of 10) stay white.
        for (const auto& c : cells) {
            SCOPED_TRACE(std::to_string(c.col) + "," + std::to_string(c.row));
            EXPECT_EQ(grid.QuickGetText(c.col, c.row), c.text);
            platform::grid::CUGCell cell;
            grid.GetCellIndirect(c.col, c.row, &cell);
            EXPECT_EQ(cell.GetBackColor(), c.colour);
        }
        EXPECT_EQ(grid.QuickGetText(7, 1), "12.000");
        ui::test::SavePicture(run.GetWindow(), "tavrimo-batch-results-144");
    });
}

TEST_F(BatchResultsTest, CopiesAsTabTextAndHtmlByteForByte)
{
    CBatchResults dialog;
    dialog.SetDatabaseKind(yq::CDatabase::kBiomechanics);
    dialog.SetCriterionNames({"HIC <15>"});
    // 90 of 100 falls in the yellow band, which gives the HTML copy one coloured cell to
    // reproduce. The empty dummy size gives an empty cell in the middle of a row, where a lost
    // separator would shift the columns after it.
    auto a = Row(201, "", {Result("HIC <15>", 90, 100)});
    a->SetDummySize("");
    // A row without results still needs its criterion cell in each copy, and the ampersand must be
    // escaped in HTML but not in TAB text.
    auto b = Row(202, "", {});
    b->SetOccupantType("H&3");
    dialog.SetResults({a, b});
    Show(dialog, [](CBatchResults& d, ui::CModalRun&) {
        CBatchGrid& grid = d.GetGrid();
        ASSERT_EQ(grid.GetNumberCols(), 4) << "three identifying columns, the criterion the fourth";
        EXPECT_EQ(CBatchResults::FirstCriterionColumn(yq::CDatabase::kBiomechanics), 3);
        EXPECT_EQ(CBatchResults::FirstCriterionColumn(yq::CDatabase::kVehicle), 7);
        // A kind that is neither of the two leaves a single identifying column, so criteria start
        // at column 1.
        EXPECT_EQ(CBatchResults::FirstCriterionColumn(16), 1);

        // Cells are joined by a tab and a space, and the empty dummy size still contributes its
        // separator. A single row ends without a newline, while the copies of all rows below end
        // each data row with one.
        EXPECT_EQ(grid.TabText(ID_BATCH_TAB_COPY_ROW, 0), "201\t H3\t \t 90.000");
        // Row -1 is accepted as a row to copy and yields the headings.
        EXPECT_EQ(grid.TabText(ID_BATCH_TAB_COPY_ROW, -1), "TSTNO\t OCCTYP\t DUMSIZ\t HIC <15>");
        EXPECT_EQ(grid.TabText(ID_BATCH_TAB_COPY_ALL, 0), "201\t H3\t \t 90.000\n202\t H&3\t 50\t \n");
        EXPECT_EQ(grid.TabText(ID_BATCH_TAB_COPY_ALL_HEADINGS, 0),
                  "TSTNO\t OCCTYP\t DUMSIZ\t HIC <15>\n201\t H3\t \t 90.000\n202\t H&3\t 50\t \n");

        // The grid's yellow 0x00FFFF has red in the low byte, whereas HTML writes red first, so it
        // must come out as #ffff00. Without the swap the cell would turn cyan.
        const std::string cellsA = "<TD ALIGN=CENTER bgcolor=\"#ffffff\" >201</TD>\r\n"
                                   "<TD ALIGN=CENTER bgcolor=\"#ffffff\" >H3</TD>\r\n"
                                   "<TD ALIGN=CENTER bgcolor=\"#ffffff\" ></TD>\r\n"
                                   "<TD ALIGN=CENTER bgcolor=\"#ffff00\" >90.000</TD>\r\n";
        const std::string cellsB = "<TD ALIGN=CENTER bgcolor=\"#ffffff\" >202</TD>\r\n"
                                   "<TD ALIGN=CENTER bgcolor=\"#ffffff\" >H&amp;3</TD>\r\n"
                                   "<TD ALIGN=CENTER bgcolor=\"#ffffff\" >50</TD>\r\n"
                                   "<TD ALIGN=CENTER bgcolor=\"#ffffff\" ></TD>\r\n";
        // The first argument picks the form: 0 one row, 1 all rows, 2 all rows below the headings.
        // The line breaks around TABLE and TR differ between the forms, so each one is compared
        // whole.
        EXPECT_EQ(grid.BuildHtml(0, 0), "<TABLE BORDER=1 WIDTH=90%><TR>\r\n" + cellsA + "</TR></TABLE>\r\n");
        EXPECT_EQ(grid.BuildHtml(1, 0),
                  "<TABLE BORDER=1 WIDTH=90%>\r\n<TR>\r\n" + cellsA + "</TR>\r\n<TR>\r\n" + cellsB + "</TR>\r\n</TABLE>\r\n");
        // The headings in the window colour, as every cell without a colour of its own.
        const std::string withHeadings = grid.BuildHtml(2, 0);
        EXPECT_EQ(withHeadings, "<TABLE BORDER=1 WIDTH=90%><TR>\r\n"
                                "<TD ALIGN=CENTER bgcolor=\"#ffffff\" >TSTNO</TD>\r\n"
                                "<TD ALIGN=CENTER bgcolor=\"#ffffff\" >OCCTYP</TD>\r\n"
                                "<TD ALIGN=CENTER bgcolor=\"#ffffff\" >DUMSIZ</TD>\r\n"
                                "<TD ALIGN=CENTER bgcolor=\"#ffffff\" >HIC &lt;15&gt;</TD>\r\n"
                                "</TR>\r\n<TR>\r\n" +
                                    cellsA + "</TR>\r\n<TR>\r\n" + cellsB + "</TR>\r\n</TABLE>\r\n");
        EXPECT_THAT(withHeadings, testing::Not(HasSubstr(">0</TD>"))) << "the hidden flags are never copied";

        std::string document = grid.BuildHtml(0, 0);
        const std::size_t fragment = document.size();
        CBatchGrid::WrapHtmlFragment(document);
        // The header gives byte offsets as eight digits and is itself 97 bytes long, which is why
        // StartHTML is 97. The one-row table here has 230 bytes, so EndHTML is 170 + 230 =
        // 00000400 and EndFragment 134 + 230 = 00000364. The five literal zeros before
        // EndFragment's number hold only while that sum has three digits. Changing any wrapper
        // text moves these constants.
        EXPECT_EQ(document.substr(0, 97), "Version:0.9\r\nStartHTML:00000097\r\nEndHTML:" +
                                              std::string(8 - std::to_string(170 + fragment).size(), '0') +
                                              std::to_string(170 + fragment) + "\r\nStartFragment:00000111\r\n" +
                                              "EndFragment:00000" + std::to_string(134 + fragment) + "\r\n");
        // StartFragment in the header must be the true position of the marker in the finished
        // text.
        EXPECT_EQ(document.find("<!--StartFragment"), 111u);
        // The tail from the end marker on is 36 bytes, the same distance as between the two end
        // offsets, 170 - 134.
        EXPECT_EQ(document.size() - document.find("<!--EndFrag"), 36u);
        // An empty table must stay empty and not become a header around nothing.
        std::string empty;
        CBatchGrid::WrapHtmlFragment(empty);
        EXPECT_TRUE(empty.empty());

        // The menu: TAB copies are plain text only, HTML copies HTML with its plain text; Clear Selection copies
        // nothing.
        grid.OnMenuCommand(0, 0, platform::grid::UG_GRID, ID_BATCH_TAB_COPY_ROW);
        EXPECT_EQ(ui::GetClipboardText(), "201\t H3\t \t 90.000");
        grid.OnMenuCommand(0, 1, platform::grid::UG_GRID, ID_BATCH_HTML_COPY_ROW);
        // The clipboard owns this object and new contents replace it, so the pointer is not kept
        // past the next copy; later checks fetch it again.
        const QMimeData* mime = QApplication::clipboard()->mimeData();
        ASSERT_NE(mime, nullptr);
        EXPECT_TRUE(mime->hasHtml());
        EXPECT_THAT(mime->html().toStdString(), HasSubstr(cellsB));
        // The plain text that goes with an HTML copy uses bare tabs and a closing newline, unlike
        // the tab-and-space form of the TAB copy.
        EXPECT_EQ(ui::GetClipboardText(), "202\tH&3\t50\t\n");
        // "HTML - Copy All + Column Headers" puts that table on the clipboard; the grid still paints its
        // headings with the button face.
        grid.OnMenuCommand(0, 1, platform::grid::UG_GRID, ID_BATCH_HTML_COPY_ALL_HEADINGS);
        EXPECT_THAT(QApplication::clipboard()->mimeData()->html().toStdString(), HasSubstr(withHeadings));
        // The copied headings are white, so the painted heading is read back to show that the copy
        // did not change the grid's own colours.
        platform::grid::CUGCell heading;
        grid.GetCellIndirect(3, -1, &heading);
        EXPECT_EQ(heading.GetBackColor(), platform::grid::kButtonFaceColour);
        // Row 1 is put on the clipboard again to give Clear Selection known contents that it must
        // leave in place.
        grid.OnMenuCommand(0, 1, platform::grid::UG_GRID, ID_BATCH_HTML_COPY_ROW);
        grid.OnMenuCommand(0, 1, platform::grid::UG_GRID, ID_BATCH_CLEAR_SELECTION);
        EXPECT_THAT(QApplication::clipboard()->mimeData()->html().toStdString(), HasSubstr(cellsB));

        // Hints: the identifying columns' texts, the criterion's name.
        std::string hint;
        EXPECT_EQ(grid.OnHint(2, 0, platform::grid::UG_GRID, &hint), 1);
        EXPECT_EQ(hint, "Dummy Size");
        EXPECT_EQ(grid.OnHint(3, 0, platform::grid::UG_GRID, &hint), 1);
        EXPECT_EQ(hint, "HIC <15>");
    });
}

TEST_F(BatchResultsTest, AValueStartsItsProgramOnlyForADatabaseBatch)
{
    platform::test::STempDir dir("tavrimo-batch-launch");
    const fs::path spawn = dir.path / "spawn folder";
    fs::create_directories(spawn);
    // ProgramPath supplies the file name the launcher will look for, so the test and the dialog
    // agree on it.
    const fs::path program = platform::ProgramPath("Jervaine.exe", spawn);
    {
        std::ofstream script(program);
        script << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"$(dirname \"$0\")/args.txt\"\n";
    }
    // The launcher can start the script only once it has execute permission.
    fs::permissions(program, fs::perms::owner_all);
    const fs::path args = spawn / "args.txt";

    // Source 2 must run first: the run with source 1 creates args.txt, and the check that the file
    // does not exist would then fail.
    for (const int source : {2, 1}) {
        SCOPED_TRACE(source);
        CBatchResults dialog;
        dialog.SetDatabaseKind(yq::CDatabase::kVehicle);
        dialog.SetCriterionNames({"HIC15", "Nij"});
        dialog.SetResults({Row(101, "01", {Result("HIC15", 1, 2, true, "Jervaine.exe", {"/a b/x.001", "/CRITICAL"}),
                                           Result("Nij", 1, 2)})});
        dialog.SetSourceKind(source);
        dialog.SetSpawnPath(spawn.string());
        Show(dialog, [](CBatchResults& d, ui::CModalRun&) {
            CBatchGrid& grid = d.GetGrid();
            // An identifying column, a criterion without a program, rows outside: nothing starts.
            grid.OnDClicked(0, 0, QRect(), QPoint(), false);
            grid.OnDClicked(8, 0, QRect(), QPoint(), false);
            // The batch has just row 0, so 1 lies past the end and -1 is the heading row. Column 7
            // does have a program, which leaves the row as the sole reason not to start.
            d.OnLaunchCriterion(7, 1);
            d.OnLaunchCriterion(7, -1);
            ProcessEventsFor(100);
            grid.OnDClicked(7, 0, QRect(), QPoint(), false);
            ProcessEventsFor(50);
        });
        // The child process runs on its own, so its file is polled for up to about two seconds
        // instead of being expected at once.
        for (int i = 0; i < 100 && source == 1 && !fs::exists(args); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        // The shell creates the file before the loop has written to it, so existing does not yet
        // mean complete. For source 2 the pause gives a wrongly started program time to show
        // itself.
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        if (source == 2) {
            EXPECT_FALSE(fs::exists(args)) << "a web batch starts nothing";
        } else {
            EXPECT_EQ(platform::ReadFileText(args), "/a b/x.001\n/CRITICAL\n") << "the arguments as a list";
        }
    }
    fs::remove(args);
    // With the program gone from the spawn folder, the start below has to fail.
    fs::remove(program);
    CBatchResults dialog;
    dialog.SetSourceKind(1);
    dialog.SetSpawnPath(spawn.string());
    ui::CModalDriver driver;
    std::string told;
    // The failure message is modal and would block StartProgram, so its answer is queued first;
    // the text is taken before OK closes it.
    driver.Push([&](ui::CModalRun& run) {
        told = run.GetText();
        run.Press(ui::IDOK);
    });
    dialog.StartProgram("Jervaine.exe", {});
    EXPECT_THAT(told, HasSubstr("Jervaine")) << "a failed start is told";
}

TEST_F(BatchResultsTest, TheProgressDialogShowsItsTextAndBar)
{
    CBatchProcess progress;
    ASSERT_TRUE(progress.Create());
    // The start text shows the first test at 0 % in a shorter form than the one Advance writes.
    progress.Start(3, 101);
    EXPECT_EQ(progress.GetProgressText(), "Test 101 - 0%");
    progress.Advance(101, 1, 3);
    progress.Advance(102, 2, 3);
    // 2 of 3 is 66.67 %, cut to 66 and not rounded, while the bar's position is the plain count 2.
    EXPECT_EQ(progress.GetProgressText(), "Test Number: 102 - 66 % Total: 3");
    EXPECT_EQ(progress.GetProgressPosition(), 2);
    CBatchProcess::PumpMessages(4);
    EXPECT_EQ(progress.GetWindowText(), "Batch Processing");
    ui::test::SavePicture(progress.GetWidget(), "tavrimo-batch-process-145");
    // No modal loop ends this dialog, so the test destroys the window itself.
    progress.DestroyWindow();
}

} // namespace
