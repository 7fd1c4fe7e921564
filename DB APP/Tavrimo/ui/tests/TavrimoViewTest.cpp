// The view's values grid filled from evaluations of the sample archive, its pictures, and the injury details dialog.
#include "DB APP/Tavrimo/ui/InjuryDetails.h"
#include "DB APP/Tavrimo/ui/Resource.h"
#include "DB APP/Tavrimo/ui/TavrimoDoc.h"
#include "DB APP/Tavrimo/ui/TavrimoView.h"

#include "criteria/auto/Belvantis.h"
#include "platform/base/tests/TempDir.h"
#include "platform/grid/UGCell.h"
#include "platform/grid/UGMenu.h"
#include "platform/print/tests/PrintedView.h"
#include "platform/ui/DocTemplate.h"
#include "platform/ui/FrameWnd.h"
#include "platform/ui/ModalDriver.h"
#include "platform/ui/Resources.h"
#include "platform/ui/testing/UiTest.h"
#include "tools/samplearchive/SampleArchive.h"
#include "yq/agents/DataAgentFile.h"
#include "yq/model/Database.h"
#include "yq/model/VehicleTest.h"
#include "yq/model/veh/Test.h"
#include "yq/model/veh/Vehicle.h"

#include <QApplication>
#include <QClipboard>
#include <QMainWindow>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

namespace ui = platform::ui;
using tavrimo::CTavrimoDoc;
using tavrimo::CTavrimoGrid;
using tavrimo::CTavrimoView;
using yq::CDatabase;

// Runs each test against a real document, view and frame made by a document template, with the
// test data taken from a sample archive written once for the suite. Evaluate is the usual route:
// FileAgent loads a sample test, the document opens and evaluates it, and the view refills its
// grid, which the tests then read through Text and Grid. The document, view and frame are made
// anew for each test, while the archive is shared by the whole suite.
class TavrimoViewTest : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // The directory comes first because the archive is written to its path. The list then
        // keeps the folders that FileAgent hands to an agent. Both are static since this set-up
        // runs once, before the first fixture object exists.
        s_dir = new platform::test::STempDir("tavrimo-view");
        s_tests = new std::vector<yq::tools::SSampleTest>(yq::tools::WriteSampleArchive(s_dir->path));
    }
    static void TearDownTestSuite()
    {
        // The list goes before the directory, the reverse of the order in which they were made.
        delete s_tests;
        delete s_dir;
    }

    void SetUp() override
    {
        // Qt needs its application object before the first widget is made, and the template below
        // makes a frame and a view.
        ui::test::Application();
        constexpr int IDR_TAVRIMO = 128;
        // The fields of the string are separated by newlines, and empty ones keep their place, so
        // no newline may be dropped. The string is stored under the same id that the template is
        // built with.
        ui::CResources::Get().AddString(IDR_TAVRIMO, "Tavrimo\n\nTavrimo\n\n\nTavrimo.Document\nTavrimo.Document");
        m_template = std::make_unique<ui::CSingleDocTemplate>(IDR_TAVRIMO, ui::RuntimeClass<CTavrimoDoc>(),
                                                              ui::RuntimeClass<ui::CFrameWnd>(),
                                                              ui::RuntimeClass<CTavrimoView>());
        ui::CDocument* document = m_template->OpenDocumentFile({});
        // A fatal failure in SetUp keeps the test body from running, so the tests may use the
        // document and the view without checking them again.
        ASSERT_NE(document, nullptr);
        m_doc = dynamic_cast<CTavrimoDoc*>(document);
        ASSERT_NE(m_doc, nullptr);
        m_view = dynamic_cast<CTavrimoView*>(document->GetViews().front());
        ASSERT_NE(m_view, nullptr);
        m_frame = document->GetFrames().front()->GetFrameWindow();
        // A fixed size keeps the saved pictures from depending on the window size the platform
        // would choose.
        m_frame->resize(760, 820);
    }
    void TearDown() override
    {
        // The fixture owns only the template. The document, view and frame pointers are borrowed
        // and must not be used after this reset.
        m_template.reset();
        // The application object can outlive a test, so its main window is cleared here and cannot
        // lead the next test to this one's frame.
        if (ui::CWinApp::Get() != nullptr)
            ui::CWinApp::Get()->m_pMainWnd = nullptr;
    }

    // Looks the test up by database and number together and loads it through a fresh agent.
    // Without a match it records a failure and returns null; the failure does not end the test, so
    // the caller goes on with the null agent.
    static std::shared_ptr<yq::CDataAgent> FileAgent(int database, int testNumber)
    {
        for (const auto& t : *s_tests) {
            if (t.database != database || t.testNumber != testNumber)
                continue;
            auto agent = std::make_shared<yq::CDataAgentFile>();
            // The folders and the test number are set before the load that relies on them. EXPECT
            // is used because gtest's ASSERT macros compile only in functions that return void.
            EXPECT_TRUE(agent->SetInputFolder(t.evdataFolder.string(), yq::CDataAgentFile::kEv5ExtensionType));
            EXPECT_TRUE(agent->SetOutputFolder(t.udsFolder.string(), yq::CDataAgentFile::kUdsType));
            EXPECT_TRUE(agent->SetTestNumber(testNumber));
            EXPECT_TRUE(agent->LoadDatabaseTest(database)) << agent->GetErrorText();
            return agent;
        }
        ADD_FAILURE() << "no sample test " << testNumber;
        return nullptr;
    }

    // Takes a sample test from the archive into the grid. The occupant is chosen after the test is
    // opened and before it is evaluated, and the refresh comes last so that the grid shows the new
    // results.
    void Evaluate(int database, int testNumber, const std::string& location)
    {
        m_doc->OpenTest(FileAgent(database, testNumber), database, testNumber);
        // Only vehicle tests have an occupant to choose, and it is looked for in vehicle 1. For a
        // sled test the location is ignored, so callers pass an empty one.
        if (database == CDatabase::kVehicle)
            m_doc->SetOccupant(1, location);
        m_doc->Evaluate();
        m_view->RefreshGrid();
    }

    const CTavrimoGrid& Grid() const { return m_view->GetGrid(); }
    // The texts of shown cells (a joined cell over its columns) that are wider than the cell gives room for.
    std::vector<std::string> CutTexts() const
    {
        std::vector<std::string> cut;
        const auto& model = Grid().GetModel();
        for (long row = 0; row < Grid().GetNumberRows(); ++row)
            for (int col = 0; col < Grid().GetNumberCols(); ++col) {
                // A joined range is measured once, at its top left cell. The other cells it covers
                // are skipped, or their texts would be held against a single column's width.
                const platform::grid::CUGRange* join = model.FindJoin(col, row);
                if (join != nullptr && (join->startCol != col || join->startRow != row))
                    continue;
                // The width is summed over the joined columns, or is that of the one column. A sum
                // of 0 means the cell is hidden, and it is left out below.
                int width = 0;
                for (int c = col; c <= (join != nullptr ? join->endCol : col); ++c)
                    width += Grid().GetColWidth(c);
                const platform::grid::CUGCell cell = model.GetCellIndirect(col, row);
                // The qualified call takes CUGCtrl's own GetCellFont, whatever the derived grid
                // declares under that name.
                const QFontMetrics metrics(Grid().platform::grid::CUGCtrl::GetCellFont(cell));
                // Five pixels are kept free: in a cell 150 wide a text of 145 still fits, while
                // one of 146 counts as cut. Progress cells are left out, since their text is the
                // number behind the bar.
                const std::string text = Grid().QuickGetText(col, row);
                // The cell's border and the margins beside the text.
                if (width > 0 && cell.GetCellType() != Grid().GetProgressIndex() &&
                    metrics.horizontalAdvance(QString::fromStdString(text)) + 5 > width)
                    cut.push_back(text);
            }
        return cut;
    }
    // The column comes first, then the row, as in the grid's own calls.
    std::string Text(int col, long row) const { return Grid().QuickGetText(col, row); }

    static platform::test::STempDir* s_dir;
    static std::vector<yq::tools::SSampleTest>* s_tests;
    std::unique_ptr<ui::CSingleDocTemplate> m_template;
    CTavrimoDoc* m_doc{nullptr};
    CTavrimoView* m_view{nullptr};
    QMainWindow* m_frame{nullptr};
};

platform::test::STempDir* TavrimoViewTest::s_dir = nullptr;
std::vector<yq::tools::SSampleTest>* TavrimoViewTest::s_tests = nullptr;

TEST_F(TavrimoViewTest, VehicleOccupantWithHeadingsBarsValuesAndNotes)
{
    // The bound is set before the evaluation because it accounts for the note in the last row. The
    // sled test below sets none and has no such row.
    m_doc->SetTruncateMax(true, 0.2);
    Evaluate(CDatabase::kVehicle, 101, "01");
    const std::size_t n = m_doc->GetCriteria().size();
    // Later indexes rest on this count: rows 0 to 2 are headings, rows 3 to 28 hold the 26
    // criteria and row 29 holds the note. ASSERT stops the test before a wrong count spoils them.
    ASSERT_EQ(n, 26u);
    ASSERT_EQ(Grid().GetNumberRows(), static_cast<long>(3 + n + 1));

    EXPECT_EQ(Text(1, 0), "Test: 101");
    EXPECT_EQ(Text(2, 0), "Vehicle: 1");
    EXPECT_EQ(Text(11, 0), "Occupant Location: 01, Type: H3, Size: 50");
    const auto vehicle = m_doc->GetVehicleTest()->GetVehicle(1);
    // The heading prefers MAKED and falls back to MAKE where MAKED is empty.
    EXPECT_EQ(Text(1, 1), "Make: " + (vehicle->GetMAKED().empty() ? vehicle->GetMAKE() : vehicle->GetMAKED()));
    EXPECT_THAT(Text(2, 1), testing::StartsWith("Model: "));
    EXPECT_EQ(Text(11, 1), "Year: " + std::to_string(vehicle->GetYEAR()));
    EXPECT_EQ(Text(1, 2), "MEASURED QUANTITY");
    EXPECT_EQ(Text(17, 2), "TVR");
    EXPECT_EQ(Text(18, 2), "IARV");
    for (long row = 0; row < 3; ++row) {
        // Column 0 tells the kinds of row apart: "0" in headings and in the note row, "1" in the
        // rows of criteria.
        EXPECT_EQ(Text(0, row), "0");
        EXPECT_EQ(Grid().GetRowHeight(row), 20);
    }

    for (std::size_t i = 0; i < n; ++i) {
        const YqBelvantis& c = *m_doc->GetCriteria()[i];
        const long row = static_cast<long>(i) + 3;
        SCOPED_TRACE(c.GetCriterionName());
        EXPECT_EQ(Text(0, row), "1");
        EXPECT_EQ(Grid().GetRowHeight(row), 25);
        EXPECT_EQ(Text(1, row), c.GetCriterionName());
        platform::grid::CUGCell bar;
        Grid().GetCell(2, row, &bar);
        EXPECT_EQ(bar.GetCellType(), Grid().GetProgressIndex());
        // Addresses are compared, so the view must give back the document's own criterion and not
        // an equal copy.
        EXPECT_EQ(m_view->GetCriterionOfRow(row).get(), &c);
        // A criterion that was not computed keeps its row, name and bar cell, but its share, value
        // and reference stay empty, so that it cannot be taken for a result of 0.
        if (!c.IsComputed()) {
            EXPECT_EQ(Text(2, row), "") << "no share";
            EXPECT_EQ(Text(17, row), "") << "no value";
            EXPECT_EQ(Text(18, row), "");
            continue;
        }
        char value[64];
        std::snprintf(value, sizeof value, "%.3f", c.GetValue());
        EXPECT_EQ(Text(17, row), value);
        std::snprintf(value, sizeof value, "%.3f %s", c.GetCriticalValue(), c.GetUnits().c_str());
        EXPECT_EQ(Text(18, row), value);
        // A critical value of 0 would make the share a division by zero, so the cell shows 0
        // instead.
        if (c.GetCriticalValue() == 0.0) {
            EXPECT_EQ(Text(2, row), "0");
        } else {
            // The share is a percentage with up to six significant digits and no trailing zeros:
            // 512 against 1000 gives "51.2".
            std::snprintf(value, sizeof value, "%g", c.GetValue() / c.GetCriticalValue() * 100.0);
            EXPECT_EQ(Text(2, row), value);
        }
    }
    EXPECT_EQ(Text(0, 29), "0");
    EXPECT_EQ(Text(1, 29), "Truncate Max: 0.2 Min: 0");
    // Headings and notes belong to no criterion, so the rows on both sides of the criteria, 2 and
    // 29, give null.
    EXPECT_EQ(m_view->GetCriterionOfRow(29), nullptr);
    EXPECT_EQ(m_view->GetCriterionOfRow(2), nullptr);

    m_frame->show();
    // The sizes are compared only after the window is exposed and its pending events are handled,
    // since the layout may not be settled before that.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_frame));
    QApplication::processEvents();
    EXPECT_EQ(Grid().GetWidget()->size(), m_view->GetWidget()->size()) << "the grid covers the view";
    ui::test::SavePicture(m_frame, "tavrimo-values-grid");
}

TEST_F(TavrimoViewTest, SledDummyHeadingsAndTheTestLine)
{
    Evaluate(CDatabase::kBiomechanics, 201, "");
    EXPECT_EQ(Text(1, 0), "Test: 201");
    EXPECT_EQ(Text(2, 0), "Type: HYBRID III");
    EXPECT_EQ(Text(11, 0), "Occupant Location: DRIVER POSITION");
    EXPECT_EQ(Text(1, 1), "Size: 50TH PERCENTILE MALE");
    EXPECT_EQ(Text(2, 1), "");
    EXPECT_EQ(Text(11, 1), "Test Reference: ZR-23-B201");
    // Three headings and 26 criteria, with no row for a note.
    EXPECT_EQ(Grid().GetNumberRows(), 3 + 26);
    // Every text whole on the screen and on paper; the names' column as set where its texts fit it.
    EXPECT_THAT(CutTexts(), testing::IsEmpty());
    EXPECT_GT(Grid().GetColWidth(CTavrimoGrid::kNameColumn), 150);
    const auto pages = platform::print::test::PrintedTexts(*m_view);
    EXPECT_THAT(platform::print::test::ShortenedTexts(pages), testing::IsEmpty());
    // Exactly one copy over the printed pages: the text is neither lost nor repeated.
    EXPECT_EQ(platform::print::test::CountPrinted(pages, "Size: 50TH PERCENTILE MALE"), 1u);
    platform::print::test::SavePrintedPages(*m_view, "tavrimo-printed-sled");
    m_frame->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_frame));
    QApplication::processEvents();
    ui::test::SavePicture(m_frame, "tavrimo-values-grid-sled");
    ui::test::SaveScreenSizePictures(m_frame, "tavrimo-values-grid-sled", [] { QApplication::processEvents(); });
    // A vehicle test's shorter texts: the names' column as set.
    Evaluate(CDatabase::kVehicle, 101, "01");
    EXPECT_THAT(CutTexts(), testing::IsEmpty());
    // The sled test had widened this column, so 150 shows that a refresh also takes the extra
    // width back.
    EXPECT_EQ(Grid().GetColWidth(CTavrimoGrid::kNameColumn), 150);
    // Fills the grid with criteria again, so the three rows expected below also show that opening
    // a test without data removes the old ones.
    Evaluate(CDatabase::kBiomechanics, 201, "");

    // The cases lie on both sides of each limit: 2 and 99999 are shown as numbers, while 0, 1 and
    // 100000 become "NA".
    const struct {
        int test;
        const char* line;
    } lines[] = {{0, "Test: NA"}, {1, "Test: NA"}, {2, "Test: 2"}, {99999, "Test: 99999"}, {100000, "Test: NA"}};
    for (const auto& c : lines) {
        m_doc->OpenTest(nullptr, 0, c.test);
        m_view->RefreshGrid();
        EXPECT_EQ(Text(1, 0), c.line);
        EXPECT_EQ(Grid().GetNumberRows(), 3) << "no criteria, no notes";
    }
}

TEST_F(TavrimoViewTest, MissingVehicleAndOccupantRecordsBecomeMessages)
{
    // The test is built in memory with a test record but no vehicles or occupants, so both lookups
    // must fail.
    auto test = std::make_shared<yq::CVehicleTest>();
    auto record = std::make_shared<yq::veh::CTest>();
    record->SetTestNumber(12);
    test->SetTest(record);
    auto agent = std::make_shared<yq::CDataAgentFile>();
    agent->SetVehicleTest(test);
    m_doc->OpenTest(agent, CDatabase::kVehicle, 12);
    m_doc->SetOccupant(2, "03");
    m_view->RefreshGrid();
    EXPECT_EQ(Text(2, 0), "Vehicle: 2");
    EXPECT_EQ(Text(1, 1), "");
    EXPECT_EQ(Text(11, 0), "");
    // ElementsAre wants exactly these two messages in this order, the vehicle's first. They appear
    // without a call to Evaluate.
    EXPECT_THAT(m_doc->GetMessages(),
                testing::ElementsAre("Error: Vehicle Number: 2 could not be found in the Vehicle object.",
                                     "Error: Vehicle Number: 2 and Occupant Location: 03 could not be found in the "
                                     "Occupant object."));
}

TEST_F(TavrimoViewTest, InjuryDetailsOfACriterionFromTheGridsMenu)
{
    Evaluate(CDatabase::kVehicle, 101, "01");
    // The dialog is opened further down from row 3, the first criterion, so the comparisons hold
    // only while HIC15 is the first one.
    const auto hic = m_doc->FindCriterion("HIC15");
    ASSERT_NE(hic, nullptr);
    ASSERT_GT(hic->GetColumnCount(), 5);

    ui::CModalDriver driver;
    // The handler is queued before the command, because the command returns only once the dialog
    // has closed.
    driver.Push([&](ui::CModalRun& run) {
        auto* details = dynamic_cast<tavrimo::CInjuryDetails*>(run.GetDialog());
        ASSERT_NE(details, nullptr);
        EXPECT_EQ(run.GetCaption(), "Injury Details");
        tavrimo::CInjuryDetailsGrid& grid = details->GetGrid();
        ASSERT_EQ(grid.GetNumberRows(), hic->GetColumnCount());
        // Row -1 is the heading above the grid's first row.
        EXPECT_EQ(grid.QuickGetText(0, -1), "Injury Details");
        EXPECT_EQ(grid.QuickGetText(1, -1), "Injury Values");
        std::string both, values;
        for (int i = 0; i < hic->GetColumnCount(); ++i) {
            EXPECT_EQ(grid.QuickGetText(0, i), hic->GetColumnTitle(i));
            EXPECT_EQ(grid.QuickGetText(1, i), hic->GetColumnText(i));
            both += hic->GetColumnTitle(i) + "\t" + hic->GetColumnText(i) + "\n";
            values += hic->GetColumnText(i) + "\n";
        }
        // The menu's items are read only after this call, which fills the menu and returns 1 to
        // let it open.
        EXPECT_EQ(grid.OnMenuStart(0, 0, platform::grid::UG_GRID), 1);
        ASSERT_EQ(grid.GetPopupMenu()->GetItems().size(), 3u);
        EXPECT_EQ(grid.GetPopupMenu()->GetItems()[1].text, "Copy Both Columns");
        grid.OnMenuCommand(0, 0, platform::grid::UG_GRID, tavrimo::ID_DETAILS_COPY_BOTH);
        EXPECT_EQ(QApplication::clipboard()->text().toStdString(), both);
        grid.OnMenuCommand(0, 0, platform::grid::UG_GRID, tavrimo::ID_DETAILS_COPY_VALUES);
        EXPECT_EQ(QApplication::clipboard()->text().toStdString(), values);
        ui::test::SavePicture(run.GetWindow(), "tavrimo-injury-details");
        run.Press(ui::IDOK);
    });
    // "Injury Details" of the first criterion's row.
    const_cast<CTavrimoGrid&>(Grid()).OnMenuCommand(1, 3, platform::grid::UG_GRID, tavrimo::ID_GRID_INJURY_DETAILS);
    // Nothing left in the queue proves that the dialog opened and its handler ran.
    EXPECT_EQ(driver.GetPendingCount(), 0u);

    // A heading row names no criterion: the grid is empty under its headings.
    driver.Push([&](ui::CModalRun& run) {
        auto* details = dynamic_cast<tavrimo::CInjuryDetails*>(run.GetDialog());
        ASSERT_NE(details, nullptr);
        EXPECT_EQ(details->GetGrid().GetNumberRows(), 0);
        run.Press(ui::IDOK);
    });
    const_cast<CTavrimoGrid&>(Grid()).OnMenuCommand(1, 1, platform::grid::UG_GRID, tavrimo::ID_GRID_INJURY_DETAILS);
    EXPECT_TRUE(driver.GetUnexpectedRuns().empty());
}

TEST_F(TavrimoViewTest, ErrorMessagesDialogOnlyWithMessages)
{
    ui::CModalDriver driver;
    // The list is emptied first, so that the call below is certain to meet no messages.
    m_doc->GetMessages().clear();
    m_doc->ShowErrorMessages();
    // No handler is queued at this point, so a dialog that opened would be listed as an unexpected
    // run.
    EXPECT_THAT(driver.GetUnexpectedRuns(), testing::IsEmpty()) << "no dialog without messages";
    m_doc->GetMessages() = {"HIC15 - Error test: 101,  found 0 signals / UDS files, need 3"};
    driver.Push([](ui::CModalRun& run) {
        EXPECT_EQ(run.GetCaption(), "Error and Warning Messages");
        run.Press(ui::IDOK);
    });
    m_doc->ShowErrorMessages();
    driver.Push([](ui::CModalRun& run) {
        EXPECT_THAT(run.GetCaption(), testing::StartsWith("UDS File Specification"));
        ui::test::SavePicture(run.GetWindow(), "tavrimo-uds-specification");
        // This run is ended directly, without pressing a button.
        run.End();
    });
    m_doc->ShowUdsSpecification();
    EXPECT_EQ(driver.GetPendingCount(), 0u);
    EXPECT_THAT(driver.GetUnexpectedRuns(), testing::IsEmpty());
    EXPECT_FALSE(m_doc->HasLoadedTest());
}

} // namespace
