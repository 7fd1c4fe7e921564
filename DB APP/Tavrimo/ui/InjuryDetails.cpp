// The injury details dialog and its grid.
#include "DB APP/Tavrimo/ui/InjuryDetails.h"

#include "DB APP/Tavrimo/ui/Resource.h"
#include "DB APP/Tavrimo/ui/TavrimoGrid.h"

#include "criteria/auto/Belvantis.h"
#include "platform/grid/GridDefs.h"
#include "platform/ui/WaitCursor.h"

namespace tavrimo {

namespace grid = platform::grid;
namespace ui = platform::ui;

namespace {

// Shows one criterion's detail columns as rows of a two-column grid and copies them as
// tab-separated text. The caller hands over the criterion before the dialog runs, because
// OnInitDialog reads it once to fill the grid; from then on the menu works on the grid's cells.
// Hints, sorting and the focus rectangle go to static functions of CTavrimoGrid, so both grids
// behave alike there. The template is a function-local static, built on first use and shared by
// later dialogs.
const ui::DialogTemplate& InjuryDetailsTemplate()
{
    static const ui::DialogTemplate kTemplate{
        IDD_INJURY_DETAILS,
        "Injury Details",
        {"MS Shell Dlg", 8},
        ui::DialogSize{220, 200},
        {
            {IDC_INJURY_DETAILS_GRID, ui::ControlKind::Static, "", 0, ui::DialogRect{7, 7, 206, 164}},
            {ui::IDOK, ui::ControlKind::DefPushButton, "OK", 0, ui::DialogRect{85, 179, 50, 14}},
        },
    };
    return kTemplate;
}

} // namespace

void CInjuryDetailsGrid::OnSetup()
{
    m_font = AddFont("MS Sans Serif", 14, 900);
    SetDefFont(m_font);
    PrintSetOption(grid::UG_PRINT_TOPHEADING, 0);
    PrintSetOption(grid::UG_PRINT_SIDEHEADING, 0);
    PrintSetOption(grid::UG_PRINT_LEFTMARGIN, 5);
    PrintSetOption(grid::UG_PRINT_RIGHTMARGIN, 5);
    PrintSetOption(grid::UG_PRINT_TOPMARGIN, 10);
    PrintSetOption(grid::UG_PRINT_BOTTOMMARGIN, 10);
    SetUserSizingMode(2);
    SetMultiSelectMode(true);
    SetHighlightRow(true);
    EnableMenu(true);
    UseHints(true);
    SetTH_Height(25);
    // Width 0 hides the side heading, while the top heading stays visible because it carries the
    // two column titles.
    SetSH_Width(0);
    SetNumberCols(2);
    SetColWidth(0, 100);
    SetColWidth(1, 75);
    QuickSetText(0, -1, "Injury Details");
    QuickSetText(1, -1, "Injury Values");
    QuickSetAlignment(0, -1, grid::UG_ALIGNCENTER);
    QuickSetAlignment(1, -1, grid::UG_ALIGNCENTER);
    BestFit(0, 1);
}

// Reads the cells, not the criterion, so the lines follow the grid's present row order. The loop
// starts at row 0 and so leaves out the heading row -1. A row "A" with value "12" gives "A\t12\n"
// or "12\n"; a grid without rows gives an empty string.
std::string CInjuryDetailsGrid::CopyText(bool bothColumns) const
{
    std::string text;
    for (long row = 0; row < GetNumberRows(); ++row) {
        if (bothColumns)
            text += QuickGetText(0, row) + "\t";
        text += QuickGetText(1, row) + "\n";
    }
    return text;
}

void CInjuryDetailsGrid::OnDClicked(int, long, const QRect&, const QPoint&, bool) {}

int CInjuryDetailsGrid::OnMenuStart(int, long, int section)
{
    if (section == grid::UG_GRID) {
        // Emptied first, since the items would otherwise be added again each time the menu opens.
        EmptyMenu();
        AddMenuItem(ID_DETAILS_CLEAR_COPY, "Clear Copy");
        AddMenuItem(ID_DETAILS_COPY_BOTH, "Copy Both Columns");
        AddMenuItem(ID_DETAILS_COPY_VALUES, "Copy Values Only");
    }
    return 1;
}

// The item ids 1000 to 1002 also occur in the values grid's menu with other meanings, so they must
// be handled by the grid that showed the menu.
void CInjuryDetailsGrid::OnMenuCommand(int, long, int, int item)
{
    ui::CWaitCursor wait;
    switch (item) {
    case ID_DETAILS_CLEAR_COPY:
        ClearSelections();
        RedrawAll();
        break;
    case ID_DETAILS_COPY_BOTH:
    case ID_DETAILS_COPY_VALUES:
        ClearSelections();
        CopyToClipBoard(CopyText(item == ID_DETAILS_COPY_BOTH));
        break;
    default:
        break;
    }
}

int CInjuryDetailsGrid::OnHint(int col, long row, int, std::string* text)
{
    if (text != nullptr)
        *text = CTavrimoGrid::HintText(col, row);
    return 1;
}

int CInjuryDetailsGrid::OnSortEvaluate(const grid::CUGCell* cell1, const grid::CUGCell* cell2, int flags)
{
    return CTavrimoGrid::CompareCells(cell1, cell2, flags);
}

void CInjuryDetailsGrid::OnDrawFocusRect(QPainter* dc, QRect* rect)
{
    CTavrimoGrid::DrawFocus(dc, rect);
}

CInjuryDetails::CInjuryDetails(ui::CWnd* parent) : CDialog(InjuryDetailsTemplate(), parent) {}

CInjuryDetails::~CInjuryDetails() = default;

bool CInjuryDetails::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_grid.AttachGrid(this, IDC_INJURY_DETAILS_GRID);
    // Starting from no rows makes detail column i land in row i.
    m_grid.SetNumberRows(0);
    ui::CWaitCursor wait;
    if (m_criterion) {
        const YqBelvantis& c = *m_criterion;
        for (int i = 0; i < c.GetColumnCount(); ++i) {
            m_grid.AppendRow();
            // AppendRow adds at the end, so the new row's index is the count less one: 0 after the
            // first call.
            const long row = m_grid.GetNumberRows() - 1;
            m_grid.QuickSetText(0, row, c.GetColumnTitle(i));
            m_grid.QuickSetText(1, row, c.GetColumnText(i));
        }
    }
    return true;
}

} // namespace tavrimo
