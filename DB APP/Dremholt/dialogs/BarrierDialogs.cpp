// The barrier layout dialogs (IDD_BARRIER_LAYOUT, IDD_BARRIER_PREVIEW, IDD_SELECT_LOAD_CELLS).
#include "DB APP/Dremholt/dialogs/BarrierDialogs.h"

#include "DB APP/Dremholt/dialogs/DialogTemplates.h"
#include "DB APP/Dremholt/dialogs/Resource.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/ListCtrl.h"
#include "yq/barrier/CellColours.h"

#include <algorithm>
#include <cstdio>

namespace dremholt {

using namespace platform::ui;

namespace {

// One centred column of 50 pixels per barrier column, with grid lines.
void AddColumns(CListCtrl& list, int columns)
{
    // The grid-line bit is ORed into the style already set, so other extended styles of the
    // control survive.
    list.SetExtendedStyle(list.GetExtendedStyle() | LVS_EX_GRIDLINES);
    // Columns go in at indices 0 to columns - 1, so a list column index equals the barrier column;
    // the draw and click handlers of both grids rely on this.
    for (int c = 0; c < columns; ++c)
        list.InsertColumn(c, "", LVCFMT_CENTER, 50);
}

} // namespace

// ---- CBarrierLayout

CBarrierLayout::CBarrierLayout(CWnd* parent) : CDialog(DremholtDialogTemplate(IDD_BARRIER_LAYOUT), parent)
{
    SetHandler(Notification::Clicked, IDC_PREVIEW, [this] { OnPreview(); });
}

// A radio value is the position of the chosen button in its group, counted from 0 in template
// order. "Numbers" stands first for both rows and columns, but the two flags have opposite senses:
// rowsAreLetters true gives 1, columnsAreDigits true gives 0. RadiosToFlags has to stay the exact
// inverse.
void CBarrierLayout::FlagsToRadios()
{
    m_rowsAs = m_values.rowsAreLetters ? 1 : 0;
    m_columnsAs = m_values.columnsAreDigits ? 0 : 1;
    m_countRows = m_values.rowsFromTop ? 0 : 1;
    m_countColumns = m_values.columnsFromLeft ? 0 : 1;
    m_namingMethod = m_values.sixCharacterNames ? 0 : 1;
}

void CBarrierLayout::RadiosToFlags()
{
    m_values.rowsAreLetters = m_rowsAs == 1;
    m_values.columnsAreDigits = m_columnsAs == 0;
    m_values.rowsFromTop = m_countRows == 0;
    m_values.columnsFromLeft = m_countColumns == 0;
    // Derived from two groups, since no radio of its own exists: counting from the top and from
    // the right gives false.
    m_values.topAndLeft = m_countRows == 0 && m_countColumns == 0;
    m_values.sixCharacterNames = m_namingMethod == 0;
}

bool CBarrierLayout::OnInitDialog()
{
    // The radio members need the flags' values before the base class initialises the dialog; their
    // in-class defaults would be used otherwise.
    FlagsToRadios();
    CDialog::OnInitDialog();
    // Six-character names are numbers: how rows and columns are named matters only for four characters.
    const bool four = m_namingMethod == 1;
    for (const int id : {IDC_ROWS_NUMBERS, IDC_ROWS_LETTERS, IDC_COLUMNS_NUMBERS, IDC_COLUMNS_LETTERS})
        GetDlgItem(id)->EnableWindow(four);
    return true;
}

// The same list serves both directions. Numbers go straight into m_values, while the radios go
// through the int members and need FlagsToRadios or RadiosToFlags around the exchange. DDX_Radio
// takes the id of a group's first button.
void CBarrierLayout::DoDataExchange(CDataExchange* pDX)
{
    DDX_Radio(pDX, IDC_ROWS_NUMBERS, m_rowsAs);
    DDX_Radio(pDX, IDC_COLUMNS_NUMBERS, m_columnsAs);
    DDX_Radio(pDX, IDC_COUNT_ROWS_TOP, m_countRows);
    DDX_Radio(pDX, IDC_COUNT_COLUMNS_LEFT, m_countColumns);
    DDX_Text(pDX, IDC_ROWS, m_values.rows);
    DDX_Text(pDX, IDC_COLUMNS, m_values.columns);
    DDX_Text(pDX, IDC_HEIGHT_ABOVE_GROUND, m_values.heightAboveGround);
    DDX_Text(pDX, IDC_CELL_WIDTH, m_values.cellWidth);
    DDX_Text(pDX, IDC_CELL_HEIGHT, m_values.cellHeight);
    DDX_Radio(pDX, IDC_SIX_CHARACTER, m_namingMethod);
}

void CBarrierLayout::OnOK()
{
    // When the exchange fails the dialog stays open and the flags in m_values keep their former
    // state.
    if (!UpdateData(true))
        return;
    RadiosToFlags();
    EndDialog(IDOK);
}

// Takes the entered values as OnOK does but leaves the dialog open. m_values may therefore have
// changed even if the user cancels afterwards, so callers must read it on IDOK alone.
void CBarrierLayout::OnPreview()
{
    if (!UpdateData(true))
        return;
    RadiosToFlags();
    // The preview writes the layout into its barrier, so it gets a fresh one and the barrier being
    // edited stays untouched. Without test information, cells are drawn plain unless selected.
    CBarrierPreviewDlg preview(std::make_shared<CBarrier>(), nullptr, this);
    // This has to come after construction, which fills m_layout from the new barrier, and before
    // DoModal, which applies it.
    preview.m_layout = m_values;
    preview.DoModal();
}

// ---- CBarrierPreviewDlg

CBarrierPreviewDlg::CBarrierPreviewDlg(std::shared_ptr<CBarrier> barrier, std::shared_ptr<CTestInfo> testInfo,
                                       CWnd* parent)
    : CDialog(DremholtDialogTemplate(IDD_BARRIER_PREVIEW), parent), m_barrier(std::move(barrier)),
      m_testInfo(std::move(testInfo))
{
    // The member is tested because the parameter was emptied by the move in the initialiser list.
    if (m_barrier)
        m_layout = m_barrier->GetLayoutValues();
    // The list holds no label text; it asks here when it draws, with item as the row and subItem
    // as the column.
    SetNotifyHandler(Notification::GetDispInfo, IDC_LAYOUT_LIST, [this](CNotification& n) {
        n.text = m_barrier->FormatCellName(n.item, n.subItem);
        n.result = 0;
    });
    // Item data holds the number of the row's first cell, so adding the column gives the cell: 18
    // in a row's item data and column 3 make cell 21. This needs consecutive numbers along a row.
    SetNotifyHandler(Notification::CustomDraw, IDC_LAYOUT_LIST, [this](CNotification& n) {
        n.backColor = CellColour(n.subItem + static_cast<int>(n.itemData));
    });
    SetNotifyHandler(Notification::Clicked, IDC_LAYOUT_LIST, [this](CNotification& n) { OnClick(n); });
}

COLORREF CBarrierPreviewDlg::CellColour(int cellNumber) const
{
    // This test must come first: m_selectedCell is also -1 while nothing is selected, and a cell
    // numbered -1 would otherwise get the selection colour.
    if (cellNumber == -1)
        return yq::barrier::kPlainCell;
    if (cellNumber == m_selectedCell)
        return yq::barrier::kSelectedCell;
    if (!m_testInfo)
        return yq::barrier::kPlainCell;
    const auto& cells = m_testInfo->m_loadCells;
    const auto cell = FindLoadCell(cells.begin(), cells.end(), cellNumber);
    if (cell == cells.end())
        return yq::barrier::kCellWithoutChannel;
    return yq::barrier::StatusColour((*cell)->m_record ? (*cell)->m_record->GetDASTAT() : std::string());
}

bool CBarrierPreviewDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_selectedCell = -1;
    // The layout is applied before anything is read back, because the row and column counts and
    // the cell numbers below come from the barrier.
    m_barrier->ApplyPreviewLayout(m_layout);
    auto* list = GetDlgItemAs<CListCtrl>(IDC_LAYOUT_LIST);
    AddColumns(*list, m_barrier->GetColumnCount());
    for (int r = 0; r < m_barrier->GetRowCount(); ++r) {
        // Inserting the item creates column 0, so the inner loop starts at 1.
        list->InsertItem(r, LPSTR_TEXTCALLBACK);
        for (int c = 1; c < m_barrier->GetColumnCount(); ++c)
            list->SetItemText(r, c, LPSTR_TEXTCALLBACK);
        list->SetItemData(r, static_cast<DWORD_PTR>(m_barrier->GetCellNumber(r, 0)));
    }
    for (int c = 0; c < m_barrier->GetColumnCount(); ++c)
        list->SetColumnWidth(c, LVSCW_AUTOSIZE_USEHEADER);

    // Window rectangles come in screen coordinates and must be converted before they are compared
    // with the client area. With a client right edge of 500 and a list right edge of 490, the
    // right margin is 10.
    CRect client = GetClientRect();
    CRect listRect;
    list->GetWindowRect(&listRect);
    ScreenToClient(&listRect);
    CRect ok;
    GetDlgItem(IDOK)->GetWindowRect(&ok);
    ScreenToClient(&ok);
    m_marginLeft = listRect.left;
    m_marginTop = listRect.top;
    m_marginRight = client.right - listRect.right;
    m_marginBottom = client.bottom - listRect.bottom;
    return true;
}

void CBarrierPreviewDlg::OnSize(UINT type, int cx, int cy)
{
    CDialog::OnSize(type, cx, cy);
    CWnd* list = GetDlgItem(IDC_LAYOUT_LIST);
    CWnd* ok = GetDlgItem(IDOK);
    // A size message can come before the controls exist or before OnInitDialog has measured the
    // margins; a bottom margin of 0 marks the latter.
    if (list == nullptr || ok == nullptr || m_marginBottom == 0)
        return;
    CRect button;
    ok->GetWindowRect(&button);
    // A client width of 600 with margins of 10 on both sides leaves 580. The floor of 10 keeps the
    // size positive in a very small window.
    const int width = std::max(cx - m_marginLeft - m_marginRight, 10);
    const int height = std::max(cy - m_marginTop - m_marginBottom, 10);
    list->MoveWindow(m_marginLeft, m_marginTop, width, height);
    // Centres the button in the strip below the list: a strip of 50 and a button 20 high leave 15
    // above it.
    const int gap = (m_marginBottom - button.Height()) / 2;
    ok->MoveWindow((cx - button.Width()) / 2, m_marginTop + height + gap, button.Width(), button.Height());
}

void CBarrierPreviewDlg::OnClick(CNotification& n)
{
    const int row = n.item;
    const int column = std::max(n.subItem, 0);
    // A click outside the rows keeps the caption and the selection as they are.
    if (row < 0 || row >= m_barrier->GetRowCount())
        return;
    char caption[128];
    std::snprintf(caption, sizeof caption, "Loadcell (%d, %d) is at (%.1f mm, %.1f mm)", row, column,
                  m_barrier->GetRowHeight(row), m_barrier->GetColumnOffset(column));
    SetWindowText(caption);
    // The number is of the same kind as the one the draw handler computes, so the repaint below
    // colours the clicked cell.
    m_selectedCell = m_barrier->GetCellNumber(row, column);
    GetDlgItem(IDC_LAYOUT_LIST)->Invalidate();
}

// ---- CSelectLoadCellsDlg

CSelectLoadCellsDlg::CSelectLoadCellsDlg(std::shared_ptr<CBarrier> barrier, CWnd* parent)
    : CDialog(DremholtDialogTemplate(IDD_SELECT_LOAD_CELLS), parent), m_barrier(std::move(barrier))
{
    SetNotifyHandler(Notification::CustomDraw, IDC_CELL_LIST, [this](CNotification& n) {
        const int cell = static_cast<int>(n.itemData) + n.subItem;
        n.backColor = std::find(m_cells.begin(), m_cells.end(), cell) != m_cells.end() ? RGB(0, 192, 0) : 0xFFFFFF;
    });
    SetNotifyHandler(Notification::Clicked, IDC_CELL_LIST, [this](CNotification& n) { OnClick(n); });
}

bool CSelectLoadCellsDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_rows = m_barrier->GetRowCount();
    m_columns = m_barrier->GetColumnCount();
    // A working copy: clicks change m_cells, and the barrier's own list is written in OnOK.
    m_cells = m_barrier->GetSelectedCells();
    auto* list = GetDlgItemAs<CListCtrl>(IDC_CELL_LIST);
    // Drawing is off while the grid fills, to avoid repainting for every cell, and must be
    // switched on again before returning.
    list->SetRedraw(false);
    AddColumns(*list, m_columns);
    for (int r = 0; r < m_rows; ++r) {
        list->InsertItem(r, m_barrier->FormatCellName(r, 0));
        list->SetItemData(r, static_cast<DWORD_PTR>(m_barrier->GetCellNumber(r, 0)));
        for (int c = 1; c < m_columns; ++c)
            list->SetItemText(r, c, m_barrier->FormatCellName(r, c));
    }
    list->SetRedraw(true);
    return true;
}

void CSelectLoadCellsDlg::OnClick(CNotification& n)
{
    if (n.item < 0 || n.subItem < 0)
        return;
    // Row 2, column 3 of a grid with 9 columns is cell 21. The draw handler looks up item data
    // plus column in the same list, so both numberings have to agree.
    const int cell = n.item * m_columns + n.subItem;
    // A second click undoes the first. New cells are appended, so m_cells follows the order of the
    // clicks and is not sorted.
    const auto found = std::find(m_cells.begin(), m_cells.end(), cell);
    if (found != m_cells.end())
        m_cells.erase(found);
    else
        m_cells.push_back(cell);
    GetDlgItem(IDC_CELL_LIST)->Invalidate();
}

void CSelectLoadCellsDlg::OnOK()
{
    m_barrier->GetSelectedCells() = m_cells;
    EndDialog(IDOK);
}

// ---- the callers of the layout dialog

void RegisterBarrierLayoutEditor()
{
    CBarrier::SetLayoutEditor([](CBarrier& barrier) {
        CBarrierLayout dialog;
        // The dialog edits a copy of the values; leaving without OK returns false before the
        // barrier is touched.
        dialog.m_values = barrier.GetLayoutValues();
        if (dialog.DoModal() != IDOK)
            return false;
        barrier.ApplyEditedLayout(dialog.m_values);
        return true;
    });
}

bool EditBarrierLayout(CBarrier& barrier, CWnd* parent)
{
    CBarrierLayout dialog(parent);
    dialog.m_values = barrier.GetLayoutValues();
    if (dialog.DoModal() != IDOK)
        return false;
    barrier.ApplyUserLayout(dialog.m_values);
    return true;
}

} // namespace dremholt
