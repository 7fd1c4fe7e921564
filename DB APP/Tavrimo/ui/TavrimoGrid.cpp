// The values grid: set-up, popup menu, copies, the launch message, hints and sorting.
#include "DB APP/Tavrimo/ui/TavrimoGrid.h"

#include "DB APP/Tavrimo/ui/InjuryDetails.h"
#include "DB APP/Tavrimo/ui/Resource.h"

#include "DB APP/Tavrimo/evaluation/TavrimoEvaluation.h"
#include "platform/grid/GridDefs.h"
#include "platform/ui/View.h"
#include "platform/ui/WaitCursor.h"
#include "platform/ui/WinApp.h"

#include <QPainter>
#include <QRect>

#include <cstring>

namespace tavrimo {

namespace grid = platform::grid;
namespace ui = platform::ui;

// Sets up the values grid and turns clicks and menu commands into launches, detail dialogs and
// clipboard text. Column 0 has no width and serves as a marker: "0" there means that the row holds
// no criterion, which IsCriterionRow checks for double clicks, menus and copies. The bar cell type
// is a member registered by address, and it is added again only if its index no longer leads to
// it. Hint text, cell comparison and focus drawing are static so that the details grid can use
// them too.
void CTavrimoGrid::OnSetup()
{
    m_defaultFont = AddFont("MS Sans Serif", 14, 900);
    SetDefFont(m_defaultFont);
    m_cellFont = AddFont("Arial", 14, 500);
    PrintSetOption(grid::UG_PRINT_TOPHEADING, 0);
    PrintSetOption(grid::UG_PRINT_SIDEHEADING, 0);
    PrintSetOption(grid::UG_PRINT_LEFTMARGIN, 5);
    PrintSetOption(grid::UG_PRINT_RIGHTMARGIN, 5);
    PrintSetOption(grid::UG_PRINT_TOPMARGIN, 10);
    PrintSetOption(grid::UG_PRINT_BOTTOMMARGIN, 10);
    SetSH_Width(0);
    SetTH_Height(0);
    SetNumberCols(kColumns);
    SetDoubleBufferMode(true);
    SetUserSizingMode(2);
    EnableJoins(true);
    SetColumnWidths();
    if (m_progressIndex < 0 || GetCellType(m_progressIndex) != &m_progress)
        m_progressIndex = AddCellType(&m_progress);
    SetMultiSelectMode(true);
    EnableMenu(true);
    UseHints(true);
}

void CTavrimoGrid::SetColumnWidths()
{
    // This loop also covers the value column, so the individual widths must be set after it to
    // take effect.
    for (int col = kFirstBarColumn; col <= kValueColumn; ++col)
        SetColWidth(col, 25);
    SetColWidth(0, 0);
    SetColWidth(kNameColumn, 150);
    SetColWidth(kValueColumn, 90);
    SetColWidth(kReferenceColumn, 90);
}

// The range check comes first, so a heading row such as -1 is refused without reading a cell. Any
// marker other than "0", even an empty one, counts as a criterion.
bool CTavrimoGrid::IsCriterionRow(long row) const
{
    return row >= 0 && row < GetNumberRows() && QuickGetText(0, row) != "0";
}

// Prefers the application's active view and falls back to the grid's parent; with neither, nothing
// is sent. The message carries a 1-based criterion number, so row 3 sends 1. SendMessage returns
// after the target has handled it.
void CTavrimoGrid::SendLaunch(long row)
{
    ui::CWnd* target = nullptr;
    if (ui::CWinApp* app = ui::CWinApp::Get())
        target = app->GetActiveView();
    if (target == nullptr && HasWindow())
        target = GetParent();
    if (target != nullptr)
        target->SendMessage(WM_LAUNCH_CRITERION_PROGRAM, static_cast<ui::WPARAM>(row - 2), 0);
}

void CTavrimoGrid::OnDClicked(int, long row, const QRect&, const QPoint&, bool)
{
    if (IsCriterionRow(row))
        SendLaunch(row);
}

int CTavrimoGrid::OnMenuStart(int, long row, int section)
{
    if (section != grid::UG_GRID)
        return 1;
    EmptyMenu();
    // Details and launch both need a criterion, so they are offered on criterion rows alone.
    if (IsCriterionRow(row)) {
        AddMenuItem(ID_GRID_INJURY_DETAILS, "Injury Details");
        AddMenuItem(ID_GRID_LAUNCH_APPLICATION, "Lauch Appliction");
        AddMenuItem(ID_GRID_SEPARATOR, "");
        AddMenuItem(ID_GRID_CLEAR_COPY, "Clear Copy");
        AddMenuItem(ID_GRID_COPY_TITLES_VALUES, "Copy Titles & Values");
        AddMenuItem(ID_GRID_COPY_VALUES, "Copy Values");
    } else {
        AddMenuItem(ID_GRID_CLEAR_COPY, "Clear Copy");
        AddMenuItem(ID_GRID_COPY_TITLES_VALUES, "Copy All Data");
        AddMenuItem(ID_GRID_COPY_VALUES, "Copy Titles & Values");
    }
    return 1;
}

// Skips the rows marked "0", whatever is selected. A row "A" with value 5 and reference 10 gives
// "A\t5\t10\n" with titles and "5\t10\n" without.
std::string CTavrimoGrid::CopyText(bool withTitles) const
{
    std::string text;
    for (long row = 0; row < GetNumberRows(); ++row) {
        if (!IsCriterionRow(row))
            continue;
        if (withTitles)
            text += QuickGetText(kNameColumn, row) + "\t";
        text += QuickGetText(kValueColumn, row) + "\t" + QuickGetText(kReferenceColumn, row) + "\n";
    }
    return text;
}

void CTavrimoGrid::OnMenuCommand(int, long row, int, int item)
{
    ui::CWaitCursor wait;
    switch (item) {
    case ID_GRID_INJURY_DETAILS: {
        CInjuryDetails details(this);
        if (m_evaluation != nullptr)
            details.SetCriterion(m_evaluation->FindCriterion(QuickGetText(kNameColumn, row)));
        details.DoModal();
        break;
    }
    case ID_GRID_LAUNCH_APPLICATION:
        SendLaunch(row);
        break;
    case ID_GRID_CLEAR_COPY:
        ClearSelections();
        RedrawAll();
        break;
    case ID_GRID_COPY_TITLES_VALUES:
    case ID_GRID_COPY_VALUES:
        ClearSelections();
        CopyToClipBoard(CopyText(item == ID_GRID_COPY_TITLES_VALUES));
        break;
    default:
        break;
    }
}

std::string CTavrimoGrid::HintText(int col, long row)
{
    return "Col:" + std::to_string(col) + " Row:" + std::to_string(row);
}

int CTavrimoGrid::OnHint(int col, long row, int, std::string* text)
{
    if (text != nullptr)
        *text = HintText(col, row);
    return 1;
}

// Returns -1, 0 or 1 for the order of two cells. Missing cells are dealt with before the swap, so
// they sort last in both directions. Empty texts are dealt with after it, so they come last
// ascending and first descending.
int CTavrimoGrid::CompareCells(const grid::CUGCell* cell1, const grid::CUGCell* cell2, int flags)
{
    if (cell1 == nullptr && cell2 == nullptr)
        return 0;
    if (cell1 == nullptr)
        return 1;
    if (cell2 == nullptr)
        return -1;
    // Swapping the cells reverses the order: 3 against 5 gives -1 ascending, but 5 against 3 gives
    // 1 descending.
    if ((flags & grid::UG_SORT_DESCENDING) != 0)
        std::swap(cell1, cell2);
    // The type of the first cell after the swap decides for both, so the second is read as a
    // number even if its own type differs.
    switch (cell1->GetDataType()) {
    case grid::UGCELLDATA_STRING:
        if (cell1->GetText().empty() && cell2->GetText().empty())
            return 0;
        break;
    case grid::UGCELLDATA_NUMBER:
    case grid::UGCELLDATA_BOOL:
    case grid::UGCELLDATA_CURRENCY: {
        const double a = cell1->GetNumber();
        const double b = cell2->GetNumber();
        return a < b ? -1 : (b < a ? 1 : 0);
    }
    default:
        break;
    }
    if (cell1->GetText().empty())
        return cell2->GetText().empty() ? 0 : 1;
    if (cell2->GetText().empty())
        return -1;
    // Compares bytes, so "10" sorts before "9" and "Z" before "a". Only the sign of strcmp is
    // defined, hence the reduction to -1, 0 or 1.
    const int order = std::strcmp(cell1->GetText().c_str(), cell2->GetText().c_str());
    return order < 0 ? -1 : (order > 0 ? 1 : 0);
}

int CTavrimoGrid::OnSortEvaluate(const grid::CUGCell* cell1, const grid::CUGCell* cell2, int flags)
{
    return CompareCells(cell1, cell2, flags);
}

// Shrinks the caller's rectangle itself by one pixel at the right and bottom, so the caller sees
// the smaller size afterwards.
void CTavrimoGrid::DrawFocus(QPainter* dc, QRect* rect)
{
    rect->adjust(0, 0, -1, -1);
    QPen pen(Qt::black);
    pen.setStyle(Qt::DotLine);
    // Saving and restoring keeps the dotted pen and the empty brush from affecting what is painted
    // next.
    dc->save();
    dc->setPen(pen);
    dc->setBrush(Qt::NoBrush);
    // Qt draws an outline one pixel wider and higher than the rectangle it is given. A cell of 100
    // by 20 becomes 99 by 19 above and is passed as 98 by 18 here, so the outline fills 99 by 19.
    dc->drawRect(rect->adjusted(0, 0, -1, -1));
    dc->restore();
}

void CTavrimoGrid::OnDrawFocusRect(QPainter* dc, QRect* rect)
{
    DrawFocus(dc, rect);
}

} // namespace tavrimo
