// The rating grid through real clicks: rows and colours, sorting by pressed headings, ticks for the chart, the menu's
// tick commands, the point lookup, and printing without the tick column.
#include "DB APP/Opralind/OpralindGrid.h"
#include "DB APP/Opralind/Resource.h"

#include "platform/base/tests/TempDir.h"
#include "platform/print/tests/PrintTest.h"
#include "platform/ui/Clipboard.h"
#include "platform/ui/testing/UiTest.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QMimeData>
#include <QTableView>
#include <QTest>
#include <QWidget>

namespace {

using namespace opralind;
using namespace platform::grid;
namespace ui = platform::ui;
using testing::ElementsAre;

// Drives the rating grid with simulated mouse events and menu commands, then reads back its texts,
// colours, chart points, PDF pages and clipboard contents. Each test starts from the same six
// occupants, which the fixture sorts, rates and shows in a visible window. Helpers turn a column
// or cell into a mouse position, and the grid's selection handler copies the ticked points into
// the fixture after a click or a tick command. Rows are addressed by display position, so after a
// sort the same row number can mean another occupant.
std::shared_ptr<yq::veh::COccupant> Occupant(int test, int vehicle, const std::string& location, int hic,
                                             double chest)
{
    auto occupant = std::make_shared<yq::veh::COccupant>();
    occupant->SetTestNumber(test);
    occupant->SetVEHNO(vehicle);
    occupant->SetLocation(location);
    occupant->SetHIC(hic);
    occupant->SetCLIP3M(chest);
    return occupant;
}

// The vehicle always has number 1, the number the fixture's occupants carry. The make may be
// empty, which gives the sorting test blank texts.
std::shared_ptr<yq::CVehicleTest> VehicleTest(int test, const std::string& make)
{
    auto vehicleTest = std::make_shared<yq::CVehicleTest>();
    auto vehicle = std::make_shared<yq::veh::CVehicle>();
    vehicle->SetTestNumber(test);
    vehicle->SetVEHNO(1);
    vehicle->SetMAKED(make);
    vehicle->SetMODELD("SEDAN");
    vehicle->SetYEAR(1995);
    vehicle->SetVEHTWT(1450);
    vehicleTest->GetVehicles().push_back(vehicle);
    return vehicleTest;
}

class OpralindGridTest : public testing::Test {
protected:
    void SetUp() override
    {
        m_parent.resize(1100, 300);
        // The comma runs both steps on each call: the ticks are copied, then the call is counted.
        // The count therefore grows even when the ticks stay the same.
        m_grid.SetPlotSelectionHandler([this] { m_points = m_grid.TickedPoints(), ++m_collections; });
        ASSERT_EQ(m_grid.CreateGrid(&m_parent, IDC_RATING_GRID, QRect(0, 0, 1100, 300)), UG_SUCCESS);
        m_parent.show();
        // The helpers take positions from the laid-out headings and cells, so the window has to be
        // on screen before the first click.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_parent));
        // The values cover the cases the tests need: HIC 0 has no rating, 814 with 10.0 and 814
        // with 10.2 meet at one chart point, and test 104 gets no vehicle record below.
        std::vector<std::shared_ptr<yq::veh::COccupant>> occupants = {
            Occupant(101, 1, "01", 1000, 60.0), Occupant(101, 1, "02", 814, 10.0), Occupant(102, 1, "01", 700, 40.0),
            Occupant(102, 1, "02", 0, 45.0), Occupant(103, 1, "01", 2500, 90.0), Occupant(104, 1, "03", 814, 10.2)};
        SortOccupants(occupants);
        m_grid.ShowRating(
            RateOccupants(occupants, {VehicleTest(101, "FORD"), VehicleTest(102, ""), VehicleTest(103, "AUDI")}));
    }

    // Reads from the top displayed row down, so the result shows the current sort order. The
    // heading, row -1, is left out.
    std::vector<std::string> Column(int col) const
    {
        std::vector<std::string> texts;
        for (long row = 0; row < m_grid.GetNumberRows(); ++row)
            texts.push_back(m_grid.QuickGetText(col, row));
        return texts;
    }

    QHeaderView* Heading() const { return static_cast<QTableView*>(m_grid.GetWidget())->horizontalHeader(); }
    // The middle of the heading in viewport coordinates, worked out at each call from the current
    // widths: a section at 100 that is 60 wide gives x = 130.
    QPoint HeadingPoint(int col) const
    {
        return {Heading()->sectionViewportPosition(col) + Heading()->sectionSize(col) / 2, Heading()->height() / 2};
    }
    // Press and release are separate helpers so that a test can look at the grid between the two
    // events.
    void PressHeading(int col) const
    {
        QTest::mousePress(Heading()->viewport(), Qt::LeftButton, Qt::NoModifier, HeadingPoint(col));
    }
    void ReleaseHeading(int col) const
    {
        QTest::mouseRelease(Heading()->viewport(), Qt::LeftButton, Qt::NoModifier, HeadingPoint(col));
    }
    void ClickCell(int col, long row) const
    {
        QTest::mouseClick(m_grid.GetCellArea(), Qt::LeftButton, Qt::NoModifier, m_grid.GetCellRect(col, row).center());
    }

    // Members are initialised in declaration order, so this one must stay above the widget and the
    // grid: Qt needs its application object before a widget is constructed. The comma expression
    // only turns the call into a value for the bool.
    bool m_application{(ui::test::Application(), true)};
    QWidget m_parent;
    COpralindGrid m_grid;
    // HIC first, chest G second.
    std::vector<std::pair<double, double>> m_points;
    int m_collections{0};
};

TEST_F(OpralindGridTest, RowsHeadingsColoursAndFittedWidths)
{
    ASSERT_EQ(m_grid.GetNumberCols(), 15);
    EXPECT_EQ(m_grid.QuickGetText(13, -1), "PROB COMBINED");
    EXPECT_THAT(Column(1), ElementsAre("101", "101", "102", "102", "103", "104"));
    EXPECT_THAT(Column(14), ElementsAre("3", "4", "4", "n/a", "1", "4"));
    CUGCell cell;
    // The column comes before the row, here STARS in the first row.
    m_grid.GetCell(14, 0, &cell);
    EXPECT_EQ(cell.GetBackColor(), kYellow);
    m_grid.GetCell(14, 1, &cell);
    EXPECT_EQ(cell.GetBackColor(), kBlue);
    m_grid.GetCell(14, 3, &cell);
    EXPECT_EQ(cell.GetBackColor(), kWhite) << "not rated: no star colour";
    // The vehicle of test 104 is not in the batch.
    EXPECT_EQ(m_grid.QuickGetText(2, 5), "");
    // A missing vehicle leaves the year blank too, not 0.
    EXPECT_EQ(m_grid.QuickGetText(4, 5), "");
    // The widths keep the nominal proportions and fill the cell area exactly.
    int total = 0;
    for (int c = 0; c < 15; ++c)
        total += m_grid.GetColWidth(c);
    EXPECT_EQ(total, m_grid.GetGridAreaWidth());
    // The nominal ratio is 5 to 1; the tolerance leaves room for widths in whole pixels.
    EXPECT_NEAR(m_grid.GetColWidth(13) * 1.0 / m_grid.GetColWidth(0), 5.0, 0.3);
    std::string hint;
    EXPECT_EQ(m_grid.OnHint(13, -1, 0, &hint), 1);
    EXPECT_EQ(hint, "Probability Head and Chest G Combined");
    ui::test::SavePicture(&m_parent, "opralind-grid");
}

TEST_F(OpralindGridTest, HeadingPressesSortAndMarkTheColumn)
{
    // On the press, not the release; first press ascending, second descending, another heading ascending.
    PressHeading(7);
    // Ordered as numbers: as texts, "1000" would come before "700".
    EXPECT_THAT(Column(7), ElementsAre("0", "700", "814", "814", "1000", "2500"));
    ReleaseHeading(7);
    EXPECT_THAT(Column(7), ElementsAre("0", "700", "814", "814", "1000", "2500"));
    EXPECT_EQ(m_grid.GetModel().GetCellIndirect(7, -1).GetCellType(), UGCT_ARROW);
    // TSTNO carried the sort at the start, so its heading must lose the mark when HIC takes over.
    EXPECT_EQ(m_grid.GetModel().GetCellIndirect(1, -1).GetCellType(), UGCT_NORMAL);
    PressHeading(7);
    ReleaseHeading(7);
    EXPECT_THAT(Column(7), ElementsAre("2500", "1000", "814", "814", "700", "0"));
    EXPECT_EQ(m_grid.GetModel().GetCellIndirect(7, -1).GetCellTypeEx(), UGCT_SORTARROWDOWN);
    // Text columns put empty texts last in both directions.
    PressHeading(2);
    ReleaseHeading(2);
    // Three makes are blank: two rows of test 102, whose make is empty, and the one of test 104,
    // which has no vehicle.
    EXPECT_THAT(Column(2), ElementsAre("AUDI", "FORD", "FORD", "", "", ""));
    EXPECT_TRUE(m_grid.IsSortAscending());
    PressHeading(2);
    EXPECT_THAT(Column(2), ElementsAre("FORD", "FORD", "AUDI", "", "", ""));
    // The tick column does not sort.
    PressHeading(0);
    EXPECT_EQ(m_grid.GetSortColumn(), 2);
    ui::test::SavePicture(&m_parent, "opralind-grid-sorted");
}

TEST_F(OpralindGridTest, TicksGiveTheChartPointsOnEveryClick)
{
    ClickCell(0, 1);
    // Both mouse events collect, but only one may change the tick: a toggle on each would leave
    // the row unticked and the points empty.
    EXPECT_EQ(m_collections, 2) << "press and release";
    EXPECT_THAT(m_points, ElementsAre(std::pair(814.0, 10.0)));
    // A click elsewhere collects the same ticks again.
    ClickCell(5, 4);
    EXPECT_THAT(m_points, ElementsAre(std::pair(814.0, 10.0)));
    // The row without a rating gives no point.
    ClickCell(0, 3);
    EXPECT_THAT(m_points, ElementsAre(std::pair(814.0, 10.0)));

    // The same command runs twice to show that it sets ticks and does not toggle them. Five of the
    // six rows give a point, as the one with HIC 0 has no rating.
    for (int item : {ID_GRID_SELECT_ALL_PLOTS, ID_GRID_SELECT_ALL_PLOTS}) {
        m_grid.OnMenuCommand(3, 0, UG_GRID, item);
        EXPECT_EQ(m_points.size(), 5u);
    }
    m_grid.OnMenuCommand(3, 0, UG_GRID, ID_GRID_CLEAR_PLOTS);
    EXPECT_TRUE(m_points.empty());
    m_grid.OnMenuCommand(3, 0, UG_GRID, ID_GRID_CLEAR_PLOTS);
    EXPECT_TRUE(m_points.empty());

    // Two rows at one point: the first in display order answers.
    std::string test, location;
    // The ticks have just been cleared, so the lookup works on the rows shown, ticked or not.
    EXPECT_TRUE(m_grid.FindOccupantAtPoint(814, 10, test, location));
    EXPECT_EQ(test + "/" + location, "101/02");
    PressHeading(1); // the grid starts sorted by TSTNO ascending: now descending
    // Test 104 now stands above test 101. Its chest G of 10.2 still answers to 10, so the match is
    // on the rounded value.
    EXPECT_TRUE(m_grid.FindOccupantAtPoint(814, 10, test, location));
    EXPECT_EQ(test + "/" + location, "104/03");
    test.clear();
    // Emptied beforehand, because the previous lookup left 104 in the string.
    EXPECT_FALSE(m_grid.FindOccupantAtPoint(815, 10, test, location));
    EXPECT_EQ(test, "");
}

TEST_F(OpralindGridTest, MenuOverCellsOnlyAndPrintedInLandscapeWithoutTicks)
{
    EXPECT_EQ(m_grid.OnMenuStart(0, -1, 0), 0);
    ASSERT_EQ(m_grid.OnMenuStart(1, 0, UG_GRID), 1);

    const platform::test::STempDir dir("yq-opralind-print");
    const auto pdf = dir.path / "grid.pdf";
    // The range runs from column 1, row 0 to column 14 and the last row, which leaves out the tick
    // column 0.
    const int pages = m_grid.PrintToPdf(pdf, 1, 0, 14, m_grid.GetNumberRows() - 1);
    EXPECT_GE(pages, 1);
    const auto read = platform::print::test::ReadPdfPages(pdf);
    ASSERT_EQ(static_cast<int>(read.size()), pages);
    for (const auto& page : read)
        EXPECT_GT(page.width, page.height);
}

TEST_F(OpralindGridTest, CopiesAsTabTextAndHtmlWithTheStarColours)
{
    // Fields are parted by a tab and a blank, and the first has no blank before it. Chest G
    // appears twice, as 10.00 and rounded as 10.
    const std::string row1 = "101\t FORD\t SEDAN\t 1995\t 1450\t 02\t 814\t 10.00\t 814\t 10\t 0.103\t 0.007\t 0.11\t 4";
    m_grid.OnMenuCommand(3, 1, UG_GRID, ID_GRID_TAB_COPY_ROW);
    EXPECT_EQ(ui::GetClipboardText(), row1);
    m_grid.OnMenuCommand(3, 1, UG_GRID, ID_GRID_TAB_COPY_ALL);
    const std::string all = ui::GetClipboardText();
    // Six rows give six line ends, so the last row has one too, unlike the copy of a single row
    // above.
    EXPECT_EQ(std::count(all.begin(), all.end(), '\n'), 6);
    EXPECT_EQ(all.substr(all.find('\n') + 1, row1.size() + 1), row1 + "\n");
    m_grid.OnMenuCommand(3, 1, UG_GRID, ID_GRID_TAB_COPY_ALL_HEADINGS);
    const std::string headed = ui::GetClipboardText();
    EXPECT_EQ(headed.substr(0, headed.find('\n')),
              "TSTNO\t MAKE\t MODEL\t YEAR\t WEIGHT\t OCCLOC\t HIC\t CHEST G\t ROUND HEAD\t ROUND CHEST\t PROB HEAD\t "
              "PROB CHEST\t PROB COMBINED\t STARS");

    // The row's table: each cell centred in its colour, the STARS cell blue for 4 stars.
    const std::string html = m_grid.HtmlFragment(0, 1);
    // A search from the end limited to position 0 succeeds only when the text starts with the
    // pattern.
    EXPECT_EQ(html.rfind("<TABLE BORDER=1 WIDTH=90%><TR>\r\n<TD ALIGN=CENTER bgcolor=\"#ffffff\" >101</TD>\r\n", 0), 0u);
    EXPECT_NE(html.find("<TD ALIGN=CENTER bgcolor=\"#0000ff\" >4</TD>\r\n</TR></TABLE>\r\n"), std::string::npos);
    const std::string table = m_grid.HtmlFragment(1, 0);
    // Each pattern runs from the colour to the cell's text, so both must belong to the same cell.
    // One star is white, just as n/a is.
    for (const char* colour : {"#ffff00\" >3<", "#0000ff\" >4<", "#ffffff\" >1<", "#ffffff\" >n/a<"})
        EXPECT_NE(table.find(colour), std::string::npos) << colour;
    EXPECT_EQ(m_grid.HtmlFragment(2, 0).find(">X<"), std::string::npos) << "no tick column";

    // Item 1007: the headings in the window colour, as every other cell without a colour of its own,
    // though the grid paints them with the button face.
    m_grid.OnMenuCommand(3, 1, UG_GRID, ID_GRID_HTML_COPY_ALL_HEADINGS);
    const std::string withHeadings = QApplication::clipboard()->mimeData()->html().toStdString();
    EXPECT_NE(withHeadings.find("<TABLE BORDER=1 WIDTH=90%><TR>\r\n<TD ALIGN=CENTER bgcolor=\"#ffffff\" >TSTNO</TD>\r\n"
                                "<TD ALIGN=CENTER bgcolor=\"#ffffff\" >MAKE</TD>\r\n"),
              std::string::npos)
        << withHeadings;
    EXPECT_NE(withHeadings.find("<TD ALIGN=CENTER bgcolor=\"#ffffff\" >STARS</TD>\r\n</TR>\r\n"), std::string::npos);
    EXPECT_EQ(withHeadings.find("#f0f0f0"), std::string::npos);
    CUGCell heading;
    // The grid's own heading keeps the button face, so the white in the HTML comes from the export
    // alone.
    m_grid.GetCellIndirect(kStars, -1, &heading);
    EXPECT_EQ(heading.GetBackColor(), kButtonFaceColour);

    // A location with & and < reaches the HTML escaped, and the clipboard holds the document's HTML.
    m_grid.QuickSetText(kLocation, 0, "A&<B");
    ASSERT_TRUE(m_grid.CopyHtmlToClipboard(0, 0));
    const QString copied = QApplication::clipboard()->mimeData()->html();
    EXPECT_TRUE(copied.contains("A&amp;&lt;B")) << copied.toStdString();
    // The HTML read back through Qt starts at the markup, without the Version and offset lines
    // checked below.
    EXPECT_TRUE(copied.startsWith("<html><body>"));

    // An empty grid: a 38-byte table in a 208-byte document.
    m_grid.ShowRating({});
    const std::string empty = m_grid.HtmlFragment(1, 0);
    EXPECT_EQ(empty, "<TABLE BORDER=1 WIDTH=90%>\r\n</TABLE>\r\n");
    const std::string document = ui::HtmlFormatDocument(empty);
    EXPECT_EQ(document.size(), 208u);
    // The header is 97 bytes long, which is why StartHTML is 97, and EndHTML equals the whole size
    // of 208. Offsets are padded to eight digits, so their values don't change the header's
    // length. The fragment spans 172 - 111 = 61 bytes, 23 more than the 38-byte table.
    EXPECT_EQ(document.substr(0, 97), "Version:0.9\r\nStartHTML:00000097\r\nEndHTML:00000208\r\n"
                                      "StartFragment:00000111\r\nEndFragment:00000172\r\n");
}

} // namespace
