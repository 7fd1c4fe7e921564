// The rating grid: setup, fill, fitting, sorting, ticks for the chart, the menu and the point lookup.
#include "DB APP/Opralind/OpralindGrid.h"

#include "DB APP/Opralind/Resource.h"
#include "platform/base/NumberText.h"
#include "platform/ui/Clipboard.h"
#include "platform/ui/WaitCursor.h"

#include <QRect>

namespace opralind {

using namespace platform::grid;

// Only the member initialisers run here; font, columns and first sort are set in OnSetup, so until
// then m_font is -1.
COpralindGrid::COpralindGrid() = default;

void COpralindGrid::OnSetup()
{
    m_font = AddFont("Arial", 11, 700);
    SetDefFont(m_font);
    SetNumberCols(kColumnCount);
    SetNumberRows(0);
    SetTH_NumberRows(1);
    SetTH_Height(20);
    SetSH_Width(0);
    SetSH_NumberCols(0);
    SetDefRowHeight(17);
    // The heading sits in row -1. The cell given to SetColDefault carries the look of the whole
    // column, which is why ShowRating writes just values and the star colour.
    for (int c = 0; c < kColumnCount; ++c) {
        QuickSetCellType(c, -1, UGCT_NORMAL);
        QuickSetText(c, -1, kColumns[c].heading);
        CUGCell column;
        column.SetBackColor(kWhite);
        column.SetAlignment(UG_ALIGNCENTER | UG_ALIGNVCENTER);
        // Only the tick column can be edited; the rating's texts are locked.
        column.SetReadOnly(c != kTick);
        if (c == kTick)
            column.SetCellType(UGCT_CHECKBOX);
        SetColDefault(c, &column);
    }
    // The nominal widths must be in place first, because FitColumns scales whatever widths the
    // columns have.
    SetColumnWidths();
    FitColumns();
    // Set before SortBy, because OnSortEvaluate reads the column from m_sortColumn.
    m_sortColumn = kTestNumber;
    m_ascending = true;
    SortBy(m_sortColumn, UG_SORT_ASCENDING);
    QuickSetCellType(m_sortColumn, -1, UGCT_ARROW);
    QuickSetCellTypeEx(m_sortColumn, -1, UGCT_SORTARROWUP);
    SetMultiSelectMode(true);
    EnableMenu(true);
    UseHints(true);
    PrintSetOption(UG_PRINT_TOPHEADING, 1);
    PrintSetOption(UG_PRINT_SIDEHEADING, 0);
    PrintSetOption(UG_PRINT_LANDSCAPE, 1);
}

void COpralindGrid::SetColumnWidths()
{
    for (int c = 0; c < kColumnCount && c < GetNumberCols(); ++c)
        SetColWidth(c, kColumns[c].width);
}

// Multiplies the current widths by one factor so that they fill the cell area. It starts from the
// current widths, not the nominal ones, so a caller that wants the nominal proportions back calls
// SetColumnWidths first.
void COpralindGrid::FitColumns()
{
    if (GetNumberCols() < kColumnCount || GetGridAreaWidth() <= 0)
        return;
    int total = 0;
    for (int c = 0; c < kColumnCount; ++c)
        total += GetColWidth(c);
    // Guards the division below.
    if (total <= 0)
        return;
    const int width = GetGridAreaWidth();
    const float factor = static_cast<float>(width) / static_cast<float>(total);
    int used = 0;
    for (int c = 0; c < kColumnCount - 1; ++c) {
        // The cast cuts fractions off: with a total of 750 and an area of 1000, a width of 50
        // becomes 66, not 66.67.
        const int fitted = static_cast<int>(static_cast<float>(GetColWidth(c)) * factor);
        SetColWidth(c, fitted);
        used += fitted;
    }
    // The last column takes the remainder, so the pixels cut off above leave no gap at the right
    // edge.
    SetColWidth(kColumnCount - 1, width - used);
}

void COpralindGrid::DeleteAllRows()
{
    while (GetNumberRows() > 0)
        DeleteRow(0);
}

void COpralindGrid::ShowRating(const SRating& rating)
{
    SetPaintMode(false);
    DeleteAllRows();
    for (const auto& rated : rating.rows) {
        AppendRow();
        // AppendRow adds at the end, so the new row is the last index.
        const long row = GetNumberRows() - 1;
        QuickSetBool(kTick, row, false);
        // texts is indexed by grid column, so its order must match kColumns; index 0 belongs to
        // the tick box and is skipped.
        for (int c = kTestNumber; c < kColumnCount; ++c)
            QuickSetText(c, row, rated.texts[c]);
        // Without a colour the cell keeps the white of the column default.
        if (rated.starColour)
            QuickSetBackColor(kStars, row, *rated.starColour);
    }
    if (!rating.rows.empty())
        FitColumns();
    RedrawAll();
    SetPaintMode(true);
}

// A tick may read back as a word beginning with T or as a number, so both forms are accepted; an
// empty or zero cell counts as not ticked.
bool COpralindGrid::IsTicked(long row) const
{
    const std::string text = QuickGetText(kTick, row);
    if (!text.empty() && (text[0] == 'T' || text[0] == 't'))
        return true;
    return QuickGetNumber(kTick, row) > 0;
}

void COpralindGrid::UpdatePlotSelection(int column)
{
    if (column == -1) {
        // The direction comes from m_allTicked, the result of the last change to all rows, not
        // from the boxes themselves; ticking single rows leaves it as it is.
        const bool tick = m_allTicked != 1;
        for (long row = 0; row < GetNumberRows(); ++row)
            QuickSetBool(kTick, row, tick);
        m_allTicked = tick ? 1 : 0;
    }
    // Calling an empty std::function would throw, and the grid may be used without a handler.
    if (m_plotSelection)
        m_plotSelection();
}

// HIC comes first and chest G second: a row with 700 and 45 gives (700, 45), which the chart later
// draws at x 45, y 700.
std::vector<std::pair<double, double>> COpralindGrid::TickedPoints() const
{
    std::vector<std::pair<double, double>> points;
    for (long row = 0; row < GetNumberRows(); ++row) {
        // A row without a rating (n/a) stands nowhere on the chart.
        if (IsTicked(row) && platform::ParseDecimal(QuickGetText(kStars, row)))
            points.emplace_back(QuickGetNumber(kRoundHead, row), QuickGetNumber(kRoundChest, row));
    }
    return points;
}

// Compares with == and no tolerance, which works because TickedPoints took the chart's values from
// these same two columns. Rounding or scaling them on the way to the chart would make the lookup
// miss. The two strings stay untouched when nothing matches.
bool COpralindGrid::FindOccupantAtPoint(double hic, double chest, std::string& testNumber,
                                         std::string& location) const
{
    for (long row = 0; row < GetNumberRows(); ++row) {
        if (QuickGetNumber(kRoundHead, row) == hic && QuickGetNumber(kRoundChest, row) == chest &&
            platform::ParseDecimal(QuickGetText(kStars, row))) {
            testNumber = QuickGetText(kTestNumber, row);
            location = QuickGetText(kLocation, row);
            return true;
        }
    }
    return false;
}

void COpralindGrid::OnLClicked(int col, long, int, const QRect&, const QPoint&, bool)
{
    // Any column but -1 skips the flip and just runs the handler.
    UpdatePlotSelection(col);
}

void COpralindGrid::OnTH_LClicked(int col, long, int updn, const QRect&, const QPoint&, bool)
{
    // Reacts to one half of the click; sorting on both press and release would reverse the order
    // twice.
    if (updn == 1)
        SortByHeading(col);
}

void COpralindGrid::OnTH_DClicked(int col, long, const QRect&, const QPoint&, bool)
{
    SortByHeading(col);
}

void COpralindGrid::SortByHeading(int col)
{
    // Leaves out the tick column and negative columns.
    if (col <= kTick || col >= GetNumberCols())
        return;
    // The arrow has to go from the old column while m_sortColumn still names it.
    QuickSetCellType(m_sortColumn, -1, UGCT_NORMAL);
    // With column 3 ascending, pressing 3 again makes it descending, while pressing 5 sorts 5
    // ascending.
    if (col == m_sortColumn) {
        m_ascending = !m_ascending;
    } else {
        m_sortColumn = col;
        m_ascending = true;
    }
    // m_sortColumn is already updated here, as the comparison during the sort depends on it.
    SortBy(col, m_ascending ? UG_SORT_ASCENDING : UG_SORT_DESCENDING);
    QuickSetCellType(col, -1, UGCT_ARROW);
    QuickSetCellTypeEx(col, -1, m_ascending ? UGCT_SORTARROWUP : UGCT_SORTARROWDOWN);
    RedrawAll();
}

int COpralindGrid::OnSortEvaluate(const CUGCell* cell1, const CUGCell* cell2, int flags)
{
    static const std::string empty;
    const std::string& a = cell1 != nullptr ? cell1->GetText() : empty;
    const std::string& b = cell2 != nullptr ? cell2->GetText() : empty;
    // The direction is handed to CompareForSort instead of negating its result here, so that
    // function decides the order for both directions. A null cell compares as empty text.
    return CompareForSort(m_sortColumn, a, b, (flags & UG_SORT_DESCENDING) == 0);
}

int COpralindGrid::OnHint(int col, long row, int, std::string* text)
{
    if (row != -1 || col < 0 || col >= kColumnCount)
        return 0;
    *text = kColumns[col].hint;
    // Returning 0 for a column without hint text means no hint is reported.
    return text->empty() ? 0 : 1;
}

platform::COLORREF COpralindGrid::OnGetDefBackColor(int)
{
    return kWhite;
}

void COpralindGrid::OnDrawFocusRect(QPainter* dc, QRect* rect)
{
    rect->adjust(0, 0, -1, -1);
    CUGCtrl::OnDrawFocusRect(dc, rect);
}

int COpralindGrid::OnMenuStart(int, long, int section)
{
    if (section != UG_GRID)
        return 0;
    // Starts from an empty menu, so entries do not pile up from one opening to the next.
    EmptyMenu();
    AddMenuItem(ID_GRID_CLEAR_SELECTION, "Clear Selection");
    AddMenuItem(ID_GRID_TAB_COPY_ROW, "TAB - Copy Row");
    AddMenuItem(ID_GRID_TAB_COPY_ALL, "TAB - Copy All");
    AddMenuItem(ID_GRID_TAB_COPY_ALL_HEADINGS, "TAB - Copy All + Column Headers");
    // Blank entries such as this one divide the groups; OnMenuCommand has no case for their ids.
    AddMenuItem(1004, "");
    AddMenuItem(ID_GRID_HTML_COPY_ROW, "HTML - Copy Row");
    AddMenuItem(ID_GRID_HTML_COPY_ALL, "HTML - Copy All");
    AddMenuItem(ID_GRID_HTML_COPY_ALL_HEADINGS, "HTML - Copy All + Column Headers");
    AddMenuItem(1008, "");
    AddMenuItem(ID_GRID_CLEAR_PLOTS, "Clear Select Plots");
    AddMenuItem(ID_GRID_SELECT_ALL_PLOTS, "Selected All Plots");
    return 1;
}

void COpralindGrid::OnMenuCommand(int, long row, int, int item)
{
    platform::ui::CWaitCursor wait;
    switch (item) {
    case ID_GRID_CLEAR_SELECTION:
        ClearSelections();
        RedrawAll();
        break;
    case ID_GRID_CLEAR_PLOTS:
        // Presetting the flag turns the flip into a fixed action: 1 makes UpdatePlotSelection(-1)
        // clear the boxes, and 0 below makes it tick them.
        m_allTicked = 1;
        UpdatePlotSelection(-1);
        RedrawAll();
        break;
    case ID_GRID_SELECT_ALL_PLOTS:
        m_allTicked = 0;
        UpdatePlotSelection(-1);
        RedrawAll();
        break;
    case ID_GRID_TAB_COPY_ROW:
        ClearSelections();
        CopyToClipBoard(TabRow(row));
        break;
    case ID_GRID_TAB_COPY_ALL:
        ClearSelections();
        CopyToClipBoard(TabAll(false));
        break;
    case ID_GRID_TAB_COPY_ALL_HEADINGS:
        ClearSelections();
        CopyToClipBoard(TabAll(true));
        break;
    case ID_GRID_HTML_COPY_ROW:
        CopyHtmlToClipboard(0, row);
        break;
    case ID_GRID_HTML_COPY_ALL:
        CopyHtmlToClipboard(1, row);
        break;
    case ID_GRID_HTML_COPY_ALL_HEADINGS:
        CopyHtmlToClipboard(2, row);
        break;
    default:
        break;
    }
}

std::string COpralindGrid::TabRow(long row) const
{
    return TabRowText(GetModel(), row, kTestNumber, kStars);
}

std::string COpralindGrid::TabAll(bool withHeadings) const
{
    return TabAllText(GetModel(), withHeadings, kTestNumber, kStars);
}

std::string COpralindGrid::HtmlFragment(int kind, long row) const
{
    // A kind other than 0 or 1 ends up as all rows with headings.
    const HtmlKind html = kind == 0 ? HtmlKind::Row : kind == 1 ? HtmlKind::All : HtmlKind::AllWithHeadings;
    // Only the star cells carry a colour; every other cell, headings included, is copied in the window colour.
    return HtmlTableFragment(GetModel(), html, kind == 0 ? row : 0, kTestNumber, kStars, HtmlHeadingColour::Window);
}

bool COpralindGrid::CopyHtmlToClipboard(int kind, long row)
{
    return platform::ui::CopyHtmlToClipboard(HtmlFragment(kind, row), this);
}

} // namespace opralind
