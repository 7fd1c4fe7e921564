// The Belvantis results grid: setup, refill, headings, sorting, hints, the pop-up menu and its copies.
#include "DB APP/Belvantis/BelvantisGrid.h"

#include "DB APP/Belvantis/Resource.h"
#include "criteria/auto/Belvantis.h"
#include "platform/grid/GridCopy.h"
#include "platform/ui/Clipboard.h"
#include "platform/ui/WaitCursor.h"

#include <QRect>

namespace belvantis {

using namespace platform::grid;

namespace {

// The copies show the headings in the heading background they are painted with.
constexpr HtmlHeadingColour kHtmlHeadings = HtmlHeadingColour::Painted;

// Headings of these two types are taller and may be broken over two lines; SetUpColumns reads this
// for the height, the cell type and the title text. Id 32 is kHipCriterionId.
bool HasWrappedHeadings(int criterionId)
{
    return criterionId == 26 || criterionId == 32;
}

} // namespace

// Keeps the candidate with the smallest distance to the middle. "Left Femur Load" has 15
// characters and middle 7; the blanks at 4 and 10 are both 3 away, so the first stays and the
// title breaks after "Left".
std::string BreakTitle(const std::string& title)
{
    const std::size_t middle = title.size() / 2;
    std::size_t best = std::string::npos;
    std::size_t bestDistance = 0;
    for (std::size_t i = 0; i < title.size(); ++i) {
        if (title[i] != ' ' && title[i] != '-')
            continue;
        const std::size_t distance = i > middle ? i - middle : middle - i;
        if (best == std::string::npos || distance < bestDistance) {
            best = i;
            bestDistance = distance;
        }
    }
    if (best == std::string::npos)
        return title;
    std::string broken = title;
    if (broken[best] == ' ')
        broken[best] = '\n';
    else
        broken.insert(best + 1, 1, '\n');
    return broken;
}

CBelvantisGrid::CBelvantisGrid() = default;
CBelvantisGrid::~CBelvantisGrid() = default;

void CBelvantisGrid::OnSetup()
{
    m_font = AddFont("Arial", 14, 400);
    SetDefFont(m_font);
    PrintSetOption(UG_PRINT_TOPHEADING, 1);
    PrintSetOption(UG_PRINT_SIDEHEADING, 0);
    EnableMenu(true);
    SetNumberCols(0);
    SetNumberRows(0);
    SetTH_Height(20);
    SetSH_Width(0);
    SetSH_NumberCols(0);
    SetDefRowHeight(18);
    SetVScrollMode(1);
    m_arrowIndex = UGCT_ARROW;
    SetHighlightRow(true);
    UseHints(true);
    SetDefaultPrintOptions();
}

void CBelvantisGrid::SetDefaultPrintOptions()
{
    SetPrintMargins(25, 0, 12, 0);
}

void CBelvantisGrid::SetPrintMargins(int left, int right, int top, int bottom)
{
    PrintSetOption(UG_PRINT_TOPHEADING, 1);
    PrintSetOption(UG_PRINT_LEFTMARGIN, left);
    PrintSetOption(UG_PRINT_TOPMARGIN, top);
    PrintSetOption(UG_PRINT_RIGHTMARGIN, right);
    PrintSetOption(UG_PRINT_BOTTOMMARGIN, bottom);
}

void CBelvantisGrid::DeleteAllRows()
{
    while (GetNumberRows() > 0)
        DeleteRow(0);
}

void CBelvantisGrid::DeleteAllColumns()
{
    while (GetNumberCols() > 0)
        DeleteCol(0);
}

// The grid shares ownership of the results, so its rows stay valid while the document clears or
// rebuilds its own list; the new rows appear only with the next call.
void CBelvantisGrid::ShowResults(int criterionId, std::vector<std::shared_ptr<YqBelvantis>> results)
{
    m_criterionId = criterionId;
    m_results = std::move(results);
    Refill();
}

// Rebuilds columns and rows from m_results in list order, which also undoes an earlier sort.
// Painting is off from the first deletion to the end, so each return path has to switch it on
// again.
void CBelvantisGrid::Refill()
{
    SetPaintMode(false);
    DeleteAllRows();
    DeleteAllColumns();
    if (m_results.empty()) {
        SetPaintMode(true);
        return;
    }
    // The first result decides the columns for the whole grid. This relies on the list holding one
    // criterion type, as the document builds it.
    const YqBelvantis& first = *m_results.front();
    SetUpColumns(first);
    const int columns = first.GetColumnCount();
    for (std::size_t index = 0; index < m_results.size(); ++index) {
        const YqBelvantis& result = *m_results[index];
        AppendRow();
        const long row = GetNumberRows() - 1;
        for (int c = 0; c < columns; ++c) {
            // White is set beforehand and stands if GetColumnColour leaves the colour alone.
            COLORREF colour = YqBelvantis::kWhite;
            result.GetColumnColour(c, colour);
            CUGCell cell;
            cell.SetText(result.GetColumnText(c));
            cell.SetBackColor(colour);
            cell.SetFont(m_font);
            cell.SetReadOnly(true);
            // The parameter travels with the cell when rows are sorted. If result 2 is sorted to
            // the top, row 0 still holds index 2 and GetRowResult(0) returns m_results[2].
            if (c == 0)
                cell.SetParam(static_cast<long>(index));
            SetCell(c, row, &cell);
        }
    }
    FitColumnsToWidth(columns);
    RedrawAll();
    SetPaintMode(true);
}

// Sets the headings back to one row, since the view's file information uses two, then gives that
// row, -1, a height of 34 for wrapped titles or 20 otherwise. The view also calls this after
// printing, so it sets up headings, widths and column defaults but writes no result rows.
void CBelvantisGrid::SetUpColumns(const YqBelvantis& first)
{
    const bool wrapped = HasWrappedHeadings(m_criterionId);
    SetTH_NumberRows(1);
    SetTH_Height(wrapped ? 34 : 20);
    SetTH_RowHeight(-1, wrapped ? 34 : 20);
    const int columns = first.GetColumnCount();
    SetNumberCols(columns);
    for (int c = 0; c < columns; ++c) {
        std::string title = first.GetColumnTitle(c);
        if (wrapped) {
            QuickSetCellType(c, -1, UGCT_NORMAL);
            if (c >= YqBelvantis::kFirstResultColumn) {
                QuickSetCellTypeEx(c, -1, UGCT_NORMALMULTILINE);
                title = BreakTitle(title);
            } else {
                QuickSetCellTypeEx(c, -1, UGCT_NORMALSINGLELINE);
            }
        } else {
            QuickSetCellType(c, -1, UGCT_NORMAL);
        }
        QuickSetText(c, -1, title);
        CUGCell column;
        column.SetBackColor(YqBelvantis::kWhite);
        column.SetAlignment(UG_ALIGNCENTER);
        column.SetReadOnly(true);
        SetColDefault(c, &column);
    }
    CColumnLayout(m_criterionId, *this);
}

// With widths 60, 80 and 100 the sum is 240, so an area of 500 calls FitToWindow, while an area of
// 200 leaves the widths as they are and the grid wider than its window.
void CBelvantisGrid::FitColumnsToWidth(int columnCount)
{
    int sum = 0;
    for (int c = 0; c < columnCount && c < GetNumberCols(); ++c)
        sum += GetColWidth(c);
    if (columnCount > 0 && sum < GetGridAreaWidth())
        FitToWindow(0, columnCount - 1);
}

// Goes from the parameter in the row's column 0 to the list and checks each step. A row without a
// parameter, such as one of the view's file information, gives nullptr, as does an index outside
// m_results.
std::shared_ptr<YqBelvantis> CBelvantisGrid::GetRowResult(long row) const
{
    CUGCell cell;
    if (row < 0 || row >= GetNumberRows() || GetCell(0, row, &cell) != UG_SUCCESS || !cell.IsPropertySet(CUGCell::kParam))
        return nullptr;
    const long index = cell.GetParam();
    if (index < 0 || index >= static_cast<long>(m_results.size()))
        return nullptr;
    return m_results[static_cast<std::size_t>(index)];
}

void CBelvantisGrid::OnSetFocus(int)
{
    RedrawAll();
}

void CBelvantisGrid::OnDClicked(int col, long row, const QRect&, const QPoint&, bool)
{
    if (col < 0 || row < 0)
        return;
    if (m_owner != nullptr)
        m_owner->PostMessage(WM_RUN_CRITERION_PROGRAM, static_cast<platform::ui::WPARAM>(col),
                            static_cast<platform::ui::LPARAM>(row));
}

void CBelvantisGrid::OnTH_LClicked(int col, long, int updn, const QRect&, const QPoint&, bool)
{
    // Other values of updn are ignored, so one click changes the order once and not again for a
    // further notification.
    if (updn == 1)
        SortByHeading(col);
}

void CBelvantisGrid::OnTH_DClicked(int col, long, const QRect&, const QPoint&, bool)
{
    SortByHeading(col);
}

// A click on the current sort column flips the direction, another column starts ascending. With
// column 2 sorted ascending, a click on 2 gives descending, and a click on 4 then sorts 4
// ascending. The old column's heading is set back to normal first, so its arrow does not stay
// behind.
void CBelvantisGrid::SortByHeading(int col)
{
    if (col < 0 || col >= GetNumberCols())
        return;
    QuickSetCellType(m_sortColumn, -1, UGCT_NORMAL);
    if (col == m_sortColumn) {
        m_sortAscending = m_sortAscending != 0 ? 0 : 1;
    } else {
        m_sortColumn = col;
        m_sortAscending = 1;
    }
    SortBy(col, m_sortAscending != 0 ? UG_SORT_ASCENDING : UG_SORT_DESCENDING);
    QuickSetCellType(col, -1, m_arrowIndex);
    QuickSetCellTypeEx(col, -1, m_sortAscending != 0 ? UGCT_SORTARROWUP : UGCT_SORTARROWDOWN);
    RedrawAll();
}

// Descending order swaps the cells and uses the same comparison. Texts are compared character by
// character, so "10" comes before "9" in ascending order. A null cell counts as empty text and
// sorts first.
int CBelvantisGrid::OnSortEvaluate(const CUGCell* cell1, const CUGCell* cell2, int flags)
{
    if ((flags & UG_SORT_DESCENDING) != 0)
        std::swap(cell1, cell2);
    static const std::string empty;
    const std::string& a = cell1 != nullptr ? cell1->GetText() : empty;
    const std::string& b = cell2 != nullptr ? cell2->GetText() : empty;
    return a.compare(b);
}

// Gives the column's heading as the hint, so a title cut off by a narrow column can still be read;
// a column without heading text returns 0 for no hint.
int CBelvantisGrid::OnHint(int col, long, int, std::string* text)
{
    *text = QuickGetText(col, -1);
    return text->empty() ? 0 : 1;
}

COLORREF CBelvantisGrid::OnGetDefBackColor(int)
{
    return 0xFFFFFF;
}

void CBelvantisGrid::OnDrawFocusRect(QPainter* dc, QRect* rect)
{
    rect->adjust(0, 0, -1, -1);
    CUGCtrl::OnDrawFocusRect(dc, rect);
}

int CBelvantisGrid::OnMenuStart(int, long, int section)
{
    // The menu is emptied first, since the items would otherwise be added again at each opening.
    if (section == UG_GRID) {
        EmptyMenu();
        AddMenuItem(ID_GRID_CLEAR_SELECTION, "Clear Selection");
        AddMenuItem(ID_GRID_TAB_COPY_ROW, "TAB - Copy Row");
        AddMenuItem(ID_GRID_TAB_COPY_ALL, "TAB - Copy All");
        AddMenuItem(ID_GRID_TAB_COPY_ALL_HEADINGS, "TAB - Copy All + Column Headers");
        AddMenuItem(1004, "");
        AddMenuItem(ID_GRID_HTML_COPY_ROW, "HTML - Copy Row");
        AddMenuItem(ID_GRID_HTML_COPY_ALL, "HTML - Copy All");
        AddMenuItem(ID_GRID_HTML_COPY_ALL_HEADINGS, "HTML - Copy All + Column Headers");
    }
    return 1;
}

void CBelvantisGrid::OnMenuCommand(int col, long row, int, int item)
{
    platform::ui::CWaitCursor wait;
    switch (item) {
    case ID_GRID_CLEAR_SELECTION:
        ClearSelections();
        RedrawAll();
        break;
    case ID_GRID_TAB_COPY_ROW:
        ClearSelections();
        CopyToClipBoard(TabRow(row));
        break;
    case ID_GRID_TAB_COPY_ALL:
        ClearSelections();
        CopyToClipBoard(TabAll());
        break;
    case ID_GRID_TAB_COPY_ALL_HEADINGS:
        ClearSelections();
        CopyToClipBoard(TabAllWithHeadings());
        break;
    case ID_GRID_HTML_COPY_ROW:
        CopyHtmlToClipboard(0, col, row);
        break;
    case ID_GRID_HTML_COPY_ALL:
        CopyHtmlToClipboard(1, col, row);
        break;
    case ID_GRID_HTML_COPY_ALL_HEADINGS:
        CopyHtmlToClipboard(2, col, row);
        break;
    default:
        break;
    }
}

std::string CBelvantisGrid::TabRow(long row) const
{
    return TabRowText(GetModel(), row, 0, GetNumberCols() - 1);
}

std::string CBelvantisGrid::TabAll() const
{
    return TabAllText(GetModel(), false, 0, GetNumberCols() - 1);
}

std::string CBelvantisGrid::TabAllWithHeadings() const
{
    return TabAllText(GetModel(), true, 0, GetNumberCols() - 1);
}

std::string CBelvantisGrid::HtmlRow(long row) const
{
    return HtmlTableFragment(GetModel(), HtmlKind::Row, row, 0, GetNumberCols() - 1, kHtmlHeadings);
}

std::string CBelvantisGrid::HtmlAll() const
{
    return HtmlTableFragment(GetModel(), HtmlKind::All, 0, 0, GetNumberCols() - 1, kHtmlHeadings);
}

std::string CBelvantisGrid::HtmlAllWithHeadings() const
{
    return HtmlTableFragment(GetModel(), HtmlKind::AllWithHeadings, 0, 0, GetNumberCols() - 1, kHtmlHeadings);
}

bool CBelvantisGrid::CopyHtmlToClipboard(int form, int, long row)
{
    // A form other than 0 or 1 gives the table with headings.
    const std::string fragment = form == 0 ? HtmlRow(row) : form == 1 ? HtmlAll() : HtmlAllWithHeadings();
    // The qualified name is needed: unqualified, the call would find this member function.
    return platform::ui::CopyHtmlToClipboard(fragment, this);
}

} // namespace belvantis
