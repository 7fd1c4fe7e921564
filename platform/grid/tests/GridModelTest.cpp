// The grid model: shape, heading cells, defaults, joins that follow row and column changes, the stable sort, page layout.
#include "platform/grid/GridModel.h"
#include "platform/grid/PrintLayout.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

using namespace platform::grid;

std::vector<std::string> Column(const CGridModel& model, int col)
{
    std::vector<std::string> texts;
    for (long row = 0; row < model.GetNumberRows(); ++row)
        texts.push_back(model.GetText(col, row));
    return texts;
}

TEST(GridModelTest, RowsColumnsAndHeadingsKeepTheirCells)
{
    CGridModel model;
    model.SetNumberCols(3);
    model.SetNumberRows(2);
    model.SetTH_NumberRows(2);
    EXPECT_EQ(model.GetCell(0, 0), nullptr) << "a cell never written is missing";
    model.EditCell(0, 0)->SetText("a");
    model.EditCell(2, 1)->SetText("c");
    model.EditCell(1, -1)->SetText("Heading");
    model.EditCell(1, -2)->SetText("1");
    model.EditCell(-1, 1)->SetText("side");

    model.InsertCol(1); // columns move right, headings with them
    EXPECT_EQ(model.GetNumberCols(), 4);
    EXPECT_EQ(model.GetText(2, -1), "Heading");
    EXPECT_EQ(model.GetText(2, -2), "1");
    EXPECT_EQ(model.GetText(3, 1), "c");
    EXPECT_EQ(model.GetText(1, 0), "");

    model.InsertRow(0);
    EXPECT_EQ(model.GetText(0, 1), "a");
    EXPECT_EQ(model.GetText(-1, 2), "side");
    model.DeleteRow(0);
    model.DeleteCol(1);
    EXPECT_EQ(model.GetText(1, -1), "Heading");
    EXPECT_EQ(model.GetText(2, 1), "c");

    // Zero width hides a column but keeps its text.
    EXPECT_EQ(model.SetColWidth(0, 0), UG_SUCCESS);
    EXPECT_EQ(model.GetColWidth(0), 0);
    EXPECT_EQ(model.GetText(0, 0), "a");

    // Outside the grid nothing is read or written.
    EXPECT_EQ(model.EditCell(3, 0), nullptr);
    EXPECT_EQ(model.EditCell(0, 2), nullptr);
    EXPECT_EQ(model.EditCell(0, -3), nullptr);
    EXPECT_EQ(model.SetColWidth(7, 10), UG_ERROR);
    EXPECT_EQ(model.DeleteRow(5), UG_ERROR);
    EXPECT_EQ(model.GetText(9, 9), "");
    EXPECT_EQ(model.SetNumberCols(-1), UG_ERROR);

    // Heading heights: with two rows, row -1 takes what row -2 leaves.
    model.SetRowHeight(-2, 0);
    model.SetTH_Height(20);
    EXPECT_EQ(model.GetRowHeight(-1), 20);
    EXPECT_EQ(model.GetTH_Height(), 20);
    model.SetSH_Width(0);
    EXPECT_EQ(model.GetSH_Width(), 0);
}

TEST(GridModelTest, CellsResolveThroughTheirColumnAndTheGrid)
{
    CGridModel model;
    model.SetNumberCols(2);
    model.SetNumberRows(1);
    CUGCell column;
    column.SetBackColor(0x00AA00);
    column.SetReadOnly(true);
    model.SetColDefault(1, column);
    model.EditCell(1, 0)->SetTextColor(0x0000FF);

    const CUGCell body = model.GetCellIndirect(1, 0);
    EXPECT_EQ(body.GetBackColor(), 0x00AA00u);
    EXPECT_TRUE(body.GetReadOnly());
    EXPECT_EQ(body.GetTextColor(), 0x0000FFu);
    EXPECT_EQ(model.GetCellIndirect(0, 0).GetBackColor(), kWindowColour);
    // Headings take the heading default, not the column's.
    EXPECT_EQ(model.GetCellIndirect(1, -1).GetBackColor(), kButtonFaceColour);
}

TEST(GridModelTest, CellNumbersAndCheckStates)
{
    struct Case {
        const char* text;
        double number;
        bool checked;
    };
    const Case cases[] = {
        {"12.5 kN", 12.5, true}, {"01234", 1234, true}, {"-3", -3, false}, {"abc", 0, false},
        {"", 0, false},          {"True", 0, true},      {"t", 0, true},   {"  7", 7, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        CUGCell cell;
        cell.SetText(c.text);
        EXPECT_DOUBLE_EQ(cell.GetNumber(), c.number);
        EXPECT_EQ(cell.GetBool(), c.checked);
        EXPECT_EQ(cell.GetDataType(), UGCELLDATA_STRING);
    }
    CUGCell number;
    number.SetNumber(0.5);
    EXPECT_EQ(number.GetText(), "0.5");
    EXPECT_EQ(number.GetDataType(), UGCELLDATA_NUMBER);
    number.SetBool(true);
    EXPECT_EQ(number.GetText(), "1");
    EXPECT_EQ(number.GetDataType(), UGCELLDATA_BOOL);
}

TEST(GridModelTest, JoinsFollowInsertedAndDeletedRowsAndColumns)
{
    CGridModel model;
    model.SetNumberCols(19);
    model.SetNumberRows(4);
    EXPECT_EQ(model.JoinCells(2, 0, 10, 0), UG_SUCCESS);
    EXPECT_EQ(model.JoinCells(1, 2, 16, 3), UG_SUCCESS);
    ASSERT_NE(model.FindJoin(5, 0), nullptr);
    EXPECT_EQ(model.FindJoin(1, 0), nullptr);
    EXPECT_EQ(model.JoinCells(0, 0, 19, 0), UG_ERROR) << "past the last column";

    model.InsertRow(0);
    EXPECT_EQ(*model.FindJoin(2, 1), (CUGRange{2, 1, 10, 1}));
    model.InsertRow(4); // inside the second join: it grows
    EXPECT_EQ(*model.FindJoin(1, 3), (CUGRange{1, 3, 16, 5}));
    model.DeleteRow(1); // the first join's row goes, and the join with it
    EXPECT_EQ(model.FindJoin(3, 0), nullptr);
    EXPECT_EQ(model.GetJoins().size(), 1u);
    model.DeleteCol(0);
    EXPECT_EQ(model.GetJoins()[0], (CUGRange{0, 2, 15, 4}));

    // A join over another replaces it; joining one cell only unjoins.
    model.JoinCells(3, 2, 4, 2);
    EXPECT_EQ(model.GetJoins().size(), 1u);
    EXPECT_EQ(model.GetJoins()[0], (CUGRange{3, 2, 4, 2}));
    model.SetNumberRows(2);
    EXPECT_TRUE(model.GetJoins().empty());
}

// The comparison of a signal grid: missing cells and cells without text last in
// both directions, then descending swaps the cells; numbers by value for the
// number types, texts by bytes.
int CompareCells(const CUGCell* a, const CUGCell* b, int flags)
{
    if (a == nullptr || b == nullptr)
        return a == b ? 0 : (a == nullptr ? 1 : -1);
    if (!a->HasText() || !b->HasText())
        return a->HasText() == b->HasText() ? 0 : (a->HasText() ? -1 : 1);
    if ((flags & UG_SORT_DESCENDING) != 0)
        std::swap(a, b);
    const int type = a->GetDataType();
    if (type == UGCELLDATA_NUMBER || type == UGCELLDATA_BOOL || type == UGCELLDATA_CURRENCY) {
        const double x = a->GetNumber();
        const double y = b->GetNumber();
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    return std::strcmp(a->GetText().c_str(), b->GetText().c_str());
}

TEST(GridModelTest, SortsStablyWithTheCallersComparison)
{
    // Column 0 the sort key; column 1 tells the rows apart.
    struct Row {
        const char* key; // nullptr: missing cell; "#n": the number n
        const char* tag;
    };
    const std::vector<Row> rows = {{"10", "a"},  {"9", "b"},  {nullptr, "c"}, {"9", "d"},
                                   {"#10", "e"}, {"#9", "f"}, {"", "g"},      {"#9", "h"}};
    const auto build = [&rows] {
        CGridModel model;
        model.SetNumberCols(2);
        for (const Row& row : rows) {
            model.AppendRow();
            const long r = model.GetNumberRows() - 1;
            if (row.key != nullptr && row.key[0] == '#')
                model.EditCell(0, r)->SetNumber(std::stod(row.key + 1));
            else if (row.key != nullptr)
                model.EditCell(0, r)->SetText(row.key);
            model.EditCell(1, r)->SetText(row.tag);
        }
        return model;
    };
    struct Case {
        const char* name;
        std::vector<long> only; // the rows sorted
        int flags;
        std::vector<std::string> order;
    };
    // Texts sort by bytes (10 before 9), numbers by value, equal keys keep their
    // order, empty texts and missing cells go last either way.
    const Case cases[] = {
        {"texts ascending", {0, 1, 2, 3, 6}, UG_SORT_ASCENDING, {"a", "b", "d", "g", "c"}},
        {"texts descending", {0, 1, 2, 3, 6}, UG_SORT_DESCENDING, {"b", "d", "a", "g", "c"}},
        {"numbers ascending", {4, 5, 7, 2}, UG_SORT_ASCENDING, {"f", "h", "e", "c"}},
        {"numbers descending", {4, 5, 7, 2}, UG_SORT_DESCENDING, {"e", "f", "h", "c"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CGridModel all = build();
        CGridModel model;
        model.SetNumberCols(2);
        for (const long r : c.only) {
            model.AppendRow();
            if (const CUGCell* key = all.GetCell(0, r))
                model.SetCell(0, model.GetNumberRows() - 1, *key);
            model.SetCell(1, model.GetNumberRows() - 1, *all.GetCell(1, r));
        }
        EXPECT_EQ(model.SortBy(0, c.flags, CompareCells), UG_SUCCESS);
        EXPECT_EQ(Column(model, 1), c.order);
    }

    // A comparison that calls everything equal changes nothing.
    CGridModel model = build();
    model.SortBy(0, UG_SORT_ASCENDING, [](const CUGCell*, const CUGCell*, int) { return 0; });
    EXPECT_EQ(Column(model, 1), (std::vector<std::string>{"a", "b", "c", "d", "e", "f", "g", "h"}));
    // One that contradicts itself still ends, with every row kept.
    model.SortBy(0, UG_SORT_ASCENDING, [](const CUGCell*, const CUGCell*, int) { return 1; });
    EXPECT_EQ(model.GetNumberRows(), 8);
}

TEST(GridModelTest, RowsCarryTheirHeightAndOneRowJoinsWhenSorted)
{
    CGridModel model;
    model.SetNumberCols(3);
    model.SetNumberRows(3);
    const char* keys[] = {"c", "a", "b"};
    for (long r = 0; r < 3; ++r)
        model.EditCell(0, r)->SetText(keys[r]);
    model.SetRowHeight(0, 40);
    model.JoinCells(1, 0, 2, 0);
    model.SortBy(0, UG_SORT_ASCENDING, CompareCells);
    EXPECT_EQ(Column(model, 0), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(model.GetRowHeight(2), 40);
    ASSERT_NE(model.FindJoin(1, 2), nullptr);
    EXPECT_EQ(model.FindJoin(1, 0), nullptr);
}

TEST(GridModelTest, PagesGoDownThenAcrossAndLeaveOutHiddenColumns)
{
    CGridModel model;
    model.SetNumberCols(6);
    model.SetNumberRows(10);
    model.SetDefRowHeight(20);
    for (int col = 0; col < 6; ++col)
        model.SetColWidth(col, 100);
    model.SetColWidth(0, 0);
    model.SetTH_Height(20);

    CPrintArea area{250.0, 120.0, true, false};
    // Columns 1-2, 3-4, 5 across; 100 pixels under the heading hold five rows.
    const auto pages = LayoutPrintPages(model, 0, 0, 5, 9, area);
    ASSERT_EQ(pages.size(), 6u);
    EXPECT_EQ(pages[0].cols, (std::vector<int>{1, 2}));
    EXPECT_EQ(pages[0].rows, (std::vector<long>{0, 1, 2, 3, 4}));
    EXPECT_EQ(pages[1].rows.front(), 5);
    EXPECT_EQ(pages[2].cols, (std::vector<int>{3, 4}));
    EXPECT_EQ(pages[5].cols, (std::vector<int>{5}));

    // Without the heading six rows fit; a range without rows still prints its headings.
    area.topHeading = false;
    EXPECT_EQ(LayoutPrintPages(model, 1, 0, 2, 9, area).size(), 2u);
    EXPECT_EQ(LayoutPrintPages(model, 1, 0, 2, -1, area).size(), 1u);
    EXPECT_TRUE(LayoutPrintPages(model, 0, 0, 0, 9, area).empty()) << "only a hidden column";
    // A column wider than the page has a page of its own.
    model.SetColWidth(3, 900);
    EXPECT_EQ(LayoutPrintPages(model, 1, 0, 5, 4, area).size(), 3u);
}

TEST(GridModelTest, EveryBandOfColumnsBeginsWithTheRowsHeadingsWhereTheyFit)
{
    CGridModel model;
    model.SetNumberCols(7);
    model.SetNumberRows(3);
    for (int col = 0; col < 7; ++col)
        model.SetColWidth(col, 100);
    model.SetColWidth(0, 0);
    CPrintArea area{300.0, 500.0, false, false};
    area.repeatCols = 1;
    const struct {
        const char* name;
        std::vector<int> widths; // printed widths by column; empty: the grid's
        std::vector<std::vector<int>> bands;
    } cases[] = {
        {"the grid's widths", {}, {{1, 2, 3}, {1, 4, 5}, {1, 6}}},
        {"printed widths", {0, 50, 100, 100, 240, 100, 90}, {{1, 2, 3}, {1, 4}, {1, 5, 6}}},
        {"no room for the heading beside a wide column", {0, 150, 100, 200, 100, 100, 100},
         {{1, 2}, {3, 4}, {1, 5}, {1, 6}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        area.colWidths = c.widths;
        std::vector<std::vector<int>> bands;
        for (const auto& page : LayoutPrintPages(model, 0, 0, 6, 2, area))
            bands.push_back(page.cols);
        EXPECT_EQ(bands, c.bands);
    }
    // Two heading columns repeat as a pair; a heading column that begins a band itself is not doubled.
    area.repeatCols = 2;
    const auto bandsOf = [&](std::vector<int> widths) {
        area.colWidths = std::move(widths);
        std::vector<std::vector<int>> bands;
        for (const auto& page : LayoutPrintPages(model, 0, 0, 6, 2, area))
            bands.push_back(page.cols);
        return bands;
    };
    EXPECT_EQ(bandsOf({0, 100, 100, 100, 100, 100, 100}),
              (std::vector<std::vector<int>>{{1, 2, 3}, {1, 2, 4}, {1, 2, 5}, {1, 2, 6}}));
    EXPECT_EQ(bandsOf({0, 200, 150, 100, 100, 100, 100}),
              (std::vector<std::vector<int>>{{1}, {2, 3}, {4, 5, 6}}));
}

} // namespace
