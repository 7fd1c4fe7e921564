// A grid printed as a user reads it: every text whole, the columns as wide as their texts, fitted to the page's
// width, and a grid too wide for a page going over pages across with its rows' first column on each.
#include "platform/grid/UGCtrl.h"
#include "platform/print/PrinterDC.h"
#include "platform/print/tests/PrintTest.h"
#include "platform/print/tests/RecordingDC.h"
#include "platform/ui/testing/UiTest.h"
#include "platform/base/tests/TempDir.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QWidget>

#include <map>
#include <set>

namespace {

using namespace platform::grid;
namespace print = platform::print;
namespace ui = platform::ui;

// One heading row, a font and the print options the results grids set.
class CPrintedGrid : public CUGCtrl {
protected:
    void OnSetup() override
    {
        SetDefFont(AddFont("Arial", 14, 400));
        SetTH_Height(20);
        SetSH_Width(0);
        PrintSetOption(UG_PRINT_TOPHEADING, 1);
        PrintSetOption(UG_PRINT_SIDEHEADING, 0);
    }
};

struct Shape {
    const char* name;
    int cols;
    long rows;
    int width; // of every column, screen pixels
    const char* picture;
    std::size_t bands; // pages across; 0: more than one
    bool fullSize;     // printed at the screen's size, not smaller
};

// The texts of the columns: headings and values wider than the columns, a hidden column 1, and in row 2 a
// joined cell over columns 3 to 5 with a text wider than the three.
void Fill(CPrintedGrid& grid, const Shape& shape)
{
    grid.SetNumberCols(shape.cols);
    grid.SetNumberRows(shape.rows);
    for (int col = 0; col < shape.cols; ++col) {
        grid.SetColWidth(col, col == 1 ? 0 : shape.width);
        grid.QuickSetText(col, -1, col == 0 ? "TSTNO" : "Impulse " + std::to_string(col * 5) + "%");
        for (long row = 0; row < shape.rows; ++row)
            grid.QuickSetText(col, row, col == 0   ? "Test " + std::to_string(4000 + row)
                                        : col == 1 ? "hidden"
                                                   : "-130.12" + std::to_string(row * 100 + col));
    }
    if (shape.cols > 5) {
        grid.JoinCells(3, 2, 5, 2);
        grid.QuickSetText(3, 2, "Size: 50TH PERCENTILE MALE, Occupant Location: DRIVER POSITION");
    }
}

class GridPrintTest : public testing::Test {
protected:
    void SetUp() override { m_parent.resize(900, 500); }

    bool m_application{(ui::test::Application(), true)};
    QWidget m_parent;
};

TEST_F(GridPrintTest, EveryTextIsPrintedWholeBesideItsRowsFirstColumn)
{
    const Shape shapes[] = {
        // Columns narrower than their texts, on one page across.
        {"narrow columns", 8, 12, 40, "grid-print-narrow", 1, true},
        // Columns stretched over a wide window: they give up what their texts do not need, the last beside the
        // first.
        {"a wide window's columns", 9, 30, 160, "grid-print-fitted", 1, true},
        // Fourteen columns whose texts need more than the page: printed smaller.
        {"fourteen columns", 14, 30, 40, "grid-print-smaller", 1, false},
        // Too wide for a page even at the smallest print.
        {"forty columns", 40, 70, 90, "grid-print-wide", 0, false},
    };
    double fullHeight = 0.0; // of a heading's glyphs at the screen's size
    for (const Shape& shape : shapes) {
        SCOPED_TRACE(shape.name);
        CPrintedGrid grid;
        ASSERT_EQ(grid.CreateGrid(&m_parent, 234322, QRect(0, 0, 900, 500)), UG_SUCCESS);
        Fill(grid, shape);
        print::test::CRecordingDC dc;
        const int pages = grid.PrintInit(&dc, 0, 0, shape.cols - 1, shape.rows - 1);
        ASSERT_GT(pages, 0);
        ASSERT_GT(dc.StartDoc("Grid"), 0);
        for (int page = 1; page <= pages; ++page) {
            dc.StartPage();
            EXPECT_EQ(grid.PrintPage(&dc, page), UG_SUCCESS);
            dc.EndPage();
        }
        ASSERT_GT(dc.EndDoc(), 0);
        ASSERT_EQ(static_cast<int>(dc.Pages().size()), pages);

        // Nothing cut, and every text of a shown column printed.
        std::multiset<std::string> drawn;
        std::set<std::string> cut, missing;
        for (const auto& page : dc.Pages())
            for (const auto& text : page) {
                drawn.insert(text.text);
                if (text.Shortened())
                    cut.insert(text.text);
            }
        for (int col = 0; col < shape.cols; ++col)
            for (long row = -1; row < shape.rows; ++row) {
                const CUGRange* join = grid.GetModel().FindJoin(col, row);
                if (col == 1 || (join != nullptr && (join->startCol != col || join->startRow != row)))
                    continue;
                if (drawn.count(grid.QuickGetText(col, row)) == 0)
                    missing.insert(grid.QuickGetText(col, row));
            }
        EXPECT_THAT(cut, testing::IsEmpty());
        EXPECT_THAT(missing, testing::IsEmpty());
        EXPECT_EQ(drawn.count("hidden"), 0u) << "a hidden column is not printed";
        double height = 0.0;
        for (const auto& text : dc.Pages().front())
            if (text.text == "TSTNO")
                height = text.box.height();
        if (fullHeight == 0.0)
            fullHeight = height;
        if (shape.fullSize) {
            EXPECT_NEAR(height, fullHeight, 0.5);
        } else {
            EXPECT_LT(height, fullHeight * 0.95);
            EXPECT_GT(height, fullHeight * 0.55);
        }

        // Pages across: on every page each cell stands on its row's height, and each row's first column is there.
        std::set<double> bandsSeen;
        for (const auto& page : dc.Pages()) {
            std::map<std::string, double> rowHeight;
            for (const auto& text : page)
                if (text.text.starts_with("Test "))
                    rowHeight[text.text.substr(5)] = text.box.center().y();
            std::size_t values = 0;
            for (const auto& text : page)
                if (text.text.starts_with("-130.12")) {
                    ++values;
                    const int number = std::stoi(text.text.substr(7));
                    const auto first = rowHeight.find(std::to_string(4000 + number / 100));
                    ASSERT_NE(first, rowHeight.end()) << text.text << ": its row's first column";
                    EXPECT_NEAR(text.box.center().y(), first->second, 1.0) << text.text;
                }
            EXPECT_GT(values, 0u);
            double left = 1e9;
            for (const auto& text : page)
                if (text.text.starts_with("-130.12"))
                    left = std::min(left, static_cast<double>(std::stoi(text.text.substr(7)) % 100));
            bandsSeen.insert(left);
        }
        if (shape.bands != 0) {
            EXPECT_EQ(bandsSeen.size(), shape.bands);
        } else {
            EXPECT_GT(bandsSeen.size(), 1u);
        }

        // Pictures of the first pages, as a printer of 200 pixels an inch draws them.
        const platform::test::STempDir dir("yq-grid-print");
        print::DEVMODE mode = print::test::CRecordingDC::Landscape();
        mode.format = print::EPrintFormat::Png;
        mode.dmPrintQuality = 200;
        mode.output = dir.path / "grid.png";
        print::CPrinterDC png(mode);
        const int pngPages = grid.PrintInit(&png, 0, 0, shape.cols - 1, shape.rows - 1);
        ASSERT_GT(png.StartDoc("Grid"), 0);
        for (int page = 1; page <= std::min(pngPages, 2); ++page) {
            png.StartPage();
            grid.PrintPage(&png, page);
            png.EndPage();
        }
        ASSERT_GT(png.EndDoc(), 0);
        print::test::SavePagePictures(png.GetOutputFiles(), shape.picture, png.GetOutputFiles().size());
    }
}

TEST_F(GridPrintTest, ColumnsWidenToTheirTextsAndJoinsToTheirs)
{
    CPrintedGrid grid;
    ASSERT_EQ(grid.CreateGrid(&m_parent, 234322, QRect(0, 0, 900, 500)), UG_SUCCESS);
    const Shape shape{"narrow", 8, 4, 40, nullptr, 1, true};
    Fill(grid, shape);
    grid.SetColWidth(7, 400);
    const QFontMetrics metrics(grid.GetCellFont(grid.GetModel().GetCellIndirect(0, 0)));
    const auto advance = [&](const std::string& text) { return metrics.horizontalAdvance(QString::fromStdString(text)); };

    const std::vector<int> widths = grid.GetTextWidths(0, 6, 0, shape.rows - 1, true);
    ASSERT_EQ(widths.size(), 8u);
    EXPECT_GE(widths[0], advance("Test 4003"));
    EXPECT_EQ(widths[1], 0) << "hidden";
    EXPECT_GE(widths[2], advance("Impulse 10%"));
    EXPECT_GE(widths[3] + widths[4] + widths[5],
              advance("Size: 50TH PERCENTILE MALE, Occupant Location: DRIVER POSITION"))
        << "the join's text over its columns";
    EXPECT_GT(widths[5], widths[4]) << "what the join lacks goes to its last column";
    EXPECT_EQ(widths[7], 400) << "outside the range";
    // Without the headings only the rows count; a wide column keeps its width.
    EXPECT_LT(grid.GetTextWidths(2, 2, 0, shape.rows - 1, false)[2], widths[2] + 1);
    EXPECT_EQ(grid.GetTextWidths(7, 7, 0, shape.rows - 1, true)[7], 400);

    ASSERT_EQ(grid.WidenToTexts(0, 6), UG_SUCCESS);
    for (int col = 0; col < 7; ++col)
        EXPECT_EQ(grid.GetColWidth(col), widths[static_cast<std::size_t>(col)]) << col;
    EXPECT_EQ(grid.WidenToTexts(8, 9), UG_ERROR);
}

// The sort arrow is the screen's, for the next click: a grid sorted by a column prints that column's heading as any
// other, so that its page is the page of the grid unsorted, both directions of the arrow; the screen keeps the arrow.
TEST_F(GridPrintTest, ASortedColumnsHeadingIsPrintedWithoutTheScreensArrow)
{
    const platform::test::STempDir dir("yq-grid-print-arrow");
    const auto page = [&](long arrow, const std::string& name) {
        CPrintedGrid grid;
        EXPECT_EQ(grid.CreateGrid(&m_parent, 234323, QRect(0, 0, 900, 300)), UG_SUCCESS);
        Fill(grid, {"sorted", 4, 3, 120, nullptr, 1, true});
        if (arrow != 0) {
            grid.QuickSetCellType(0, -1, UGCT_ARROW);
            grid.QuickSetCellTypeEx(0, -1, arrow);
        }
        print::DEVMODE mode = print::test::CRecordingDC::Landscape();
        mode.format = print::EPrintFormat::Png;
        mode.dmPrintQuality = 200;
        mode.output = dir.path / (name + ".png");
        print::CPrinterDC png(mode);
        EXPECT_EQ(grid.PrintInit(&png, 0, 0, 3, 2), 1);
        EXPECT_GT(png.StartDoc("Grid"), 0);
        png.StartPage();
        grid.PrintPage(&png, 1);
        png.EndPage();
        EXPECT_GT(png.EndDoc(), 0);
        print::test::SavePagePictures(png.GetOutputFiles(), name, 1);
        const QImage printed(QString::fromStdString(png.GetOutputFiles().front().string()));
        // On the screen the heading has its arrow at the right.
        QImage screen(120, 20, QImage::Format_RGB32);
        screen.fill(Qt::white);
        QPainter painter(&screen);
        grid.DrawCell(&painter, QRect(0, 0, 120, 20), 0, -1, false, false, false);
        painter.end();
        return std::make_pair(printed, screen);
    };
    const auto [unsorted, plainHeading] = page(0, "grid-print-unsorted");
    ASSERT_FALSE(unsorted.isNull());
    for (const long arrow : {UGCT_SORTARROWUP, UGCT_SORTARROWDOWN}) {
        SCOPED_TRACE(arrow);
        const auto [sorted, arrowHeading] = page(arrow, arrow == UGCT_SORTARROWUP ? "grid-print-sorted-up" : "grid-print-sorted-down");
        EXPECT_TRUE(sorted == unsorted) << "the printed page differs from the unsorted grid's";
        EXPECT_FALSE(arrowHeading == plainHeading) << "the screen's heading has lost its arrow";
        EXPECT_FALSE(print::test::FindInk(arrowHeading, QRect(100, 0, 20, 20)).Empty()) << "no arrow at the right";
    }
}

} // namespace
