// Farzenko's barrier dialogs (IDD_BARRIER_LAYOUT, IDD_BARRIER_PREVIEW, IDD_SELECT_ACCELEROMETERS, IDD_AHOF_DISPLACEMENT).
#include "DB APP/Farzenko/dialogs/BarrierDialogs.h"

#include "DB APP/Farzenko/dialogs/DialogTemplates.h"
#include "DB APP/Farzenko/dialogs/Resource.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/ListCtrl.h"
#include "platform/ui/MessageBox.h"
#include "yq/barrier/CellColours.h"

#include <algorithm>
#include <cstdio>

namespace farzenko {

using namespace platform::ui;

// ---- CBarrierLayout

CBarrierLayout::CBarrierLayout(CWnd* parent) : CDialog(FarzenkoDialogTemplate(IDD_BARRIER_LAYOUT), parent)
{
    SetHandler(Notification::Clicked, IDC_PREVIEW, [this] { OnPreview(); });
}

// Takes the grid, the sizes and the naming flags into the dialog's own members, so editing does
// not touch the barrier. The radio numbers are not set here; OnInitDialog derives them from the
// flags.
void CBarrierLayout::SetFrom(const CBarrier& barrier)
{
    m_Rows = barrier.m_Rows;
    m_Columns = barrier.m_Columns;
    m_GroundHeight = barrier.m_GroundHeight;
    m_CellHeight = barrier.m_CellHeight;
    m_CellWidth = barrier.m_CellWidth;
    m_RowsFromTop = barrier.m_RowsFromTop;
    m_RowLetters = barrier.m_RowLetters;
    m_ColumnNumbers = barrier.m_ColumnNumbers;
    m_SixDigitNames = barrier.m_SixDigitNames;
}

// To be called after the dialog ended with IDOK: the flags follow the radio buttons only once OnOK
// has converted them.
void CBarrierLayout::CopyTo(CBarrier& barrier) const
{
    barrier.m_Rows = m_Rows;
    barrier.m_Columns = m_Columns;
    barrier.m_GroundHeight = m_GroundHeight;
    barrier.m_CellHeight = m_CellHeight;
    barrier.m_CellWidth = m_CellWidth;
    barrier.m_RowsFromTop = m_RowsFromTop;
    barrier.m_RowLetters = m_RowLetters;
    barrier.m_ColumnNumbers = m_ColumnNumbers;
    barrier.m_SixDigitNames = m_SixDigitNames;
}

bool CBarrierLayout::OnInitDialog()
{
    // The radio numbers must be ready before the base class call below, which moves the members
    // into the controls. The groups do not all run the same way: letters for rows give 1, while
    // numbers for columns give 0.
    m_RowIdentification = m_RowLetters ? 1 : 0;
    m_ColumnIdentification = m_ColumnNumbers ? 0 : 1;
    m_RowCounting = m_RowsFromTop ? 0 : 1;
    m_NamingMethod = m_SixDigitNames ? 0 : 1;
    CDialog::OnInitDialog();
    // Six-character names are numbers: how rows and columns are named matters only for four characters.
    const bool four = m_NamingMethod == 1;
    for (const int id : {IDC_ROWS_NUMBERS, IDC_ROWS_LETTERS, IDC_COLUMNS_NUMBERS, IDC_COLUMNS_LETTERS})
        GetDlgItem(id)->EnableWindow(four);
    return true;
}

// Runs in both directions, filling the controls or reading them. DDX_Radio is given the first
// button of a group and exchanges the position of the checked one, so 0 stands for the button
// named here.
void CBarrierLayout::DoDataExchange(CDataExchange* pDX)
{
    DDX_Radio(pDX, IDC_ROWS_NUMBERS, m_RowIdentification);
    DDX_Radio(pDX, IDC_COLUMNS_NUMBERS, m_ColumnIdentification);
    DDX_Radio(pDX, IDC_COUNT_ROWS_TOP, m_RowCounting);
    DDX_Text(pDX, IDC_ROWS, m_Rows);
    DDX_Text(pDX, IDC_COLUMNS, m_Columns);
    DDX_Text(pDX, IDC_HEIGHT_ABOVE_GROUND, m_GroundHeight);
    DDX_Text(pDX, IDC_CELL_WIDTH, m_CellWidth);
    DDX_Text(pDX, IDC_CELL_HEIGHT, m_CellHeight);
    DDX_Radio(pDX, IDC_SIX_CHARACTER, m_NamingMethod);
}

// The reverse of the conversion in OnInitDialog; the two must be changed together. For example,
// m_RowCounting 0 sets m_RowsFromTop, and m_RowIdentification 0 clears m_RowLetters.
void CBarrierLayout::RadiosToFlags()
{
    m_RowLetters = m_RowIdentification == 1;
    m_ColumnNumbers = m_ColumnIdentification == 0;
    m_RowsFromTop = m_RowCounting == 0;
    m_SixDigitNames = m_NamingMethod == 0;
}

void CBarrierLayout::OnOK()
{
    // An entry that cannot be read as a number keeps the dialog open.
    if (!UpdateData(true))
        return;
    // Done before closing, so that CopyTo finds flags that match the buttons.
    RadiosToFlags();
    EndDialog(IDOK);
}

// Reads the controls as OnOK does but leaves the dialog open. The preview works on a separate
// barrier, so cancelling afterwards still changes nothing for the caller.
void CBarrierLayout::OnPreview()
{
    if (!UpdateData(true))
        return;
    RadiosToFlags();
    // A model of its own: the defaults, the user's layout kind and what was entered.
    auto barrier = std::make_shared<CBarrier>();
    barrier->m_LayoutKind = CBarrier::kUser;
    CBarrierPreviewDlg preview(barrier, nullptr, this);
    // Set after construction, because the constructor fills these members from the barrier; the
    // preview's OnInitDialog then writes them back into it.
    preview.m_Rows = m_Rows;
    preview.m_Columns = m_Columns;
    preview.m_RowsFromTop = m_RowsFromTop;
    preview.m_RowLetters = m_RowLetters;
    preview.m_ColumnNumbers = m_ColumnNumbers;
    preview.m_SixDigitNames = m_SixDigitNames;
    preview.DoModal();
}

// ---- CBarrierPreviewDlg

CBarrierPreviewDlg::CBarrierPreviewDlg(std::shared_ptr<CBarrier> barrier, std::shared_ptr<CTestInfo> testInfo,
                                       CWnd* parent)
    : CDialog(FarzenkoDialogTemplate(IDD_BARRIER_PREVIEW), parent), m_Barrier(std::move(barrier)),
      m_TestInfo(std::move(testInfo))
{
    // A missing barrier is replaced by a default one, so the other methods can use m_Barrier
    // without a check.
    if (!m_Barrier)
        m_Barrier = std::make_shared<CBarrier>();
    m_Rows = m_Barrier->m_Rows;
    m_Columns = m_Barrier->m_Columns;
    m_RowsFromTop = m_Barrier->m_RowsFromTop;
    m_RowLetters = m_Barrier->m_RowLetters;
    m_ColumnNumbers = m_Barrier->m_ColumnNumbers;
    m_SixDigitNames = m_Barrier->m_SixDigitNames;
    // The list asks for a cell's text when it needs it, because its items are inserted as text
    // callbacks. Names are cut to six characters.
    SetNotifyHandler(Notification::GetDispInfo, IDC_LAYOUT_LIST, [this](CNotification& n) {
        n.text = m_Barrier->CellName(n.item, n.subItem).substr(0, 6);
        n.result = 0;
    });
    SetNotifyHandler(Notification::CustomDraw, IDC_LAYOUT_LIST, [this](CNotification& n) {
        // The item data holds the index of the row's first cell, so adding the column gives the
        // cell: with 18 in the item data, column 3 is cell 21. This needs the indices to run on
        // without gaps along a row.
        n.backColor = CellColour(static_cast<int>(n.itemData) + n.subItem);
    });
    SetNotifyHandler(Notification::Clicked, IDC_LAYOUT_LIST, [this](CNotification& n) { OnClick(n); });
}

COLORREF CBarrierPreviewDlg::CellColour(int cellIndex) const
{
    // The selection is tested first, so it shows over any status colour and also without a test
    // record.
    if (cellIndex == m_SelectedCell && m_SelectedCell >= 0)
        return yq::barrier::kSelectedCell;
    if (!m_TestInfo)
        return yq::barrier::kPlainCell;
    const auto& cells = m_TestInfo->m_LoadCells;
    const auto cell = std::find_if(cells.begin(), cells.end(),
                                   [&](const auto& c) { return c && c->m_CellIndex == cellIndex; });
    if (cell == cells.end())
        return yq::barrier::kCellWithoutChannel;
    // A load cell without a channel is coloured as one with an empty status.
    return yq::barrier::StatusColour((*cell)->m_Channel ? (*cell)->m_Channel->GetDASTAT() : std::string());
}

bool CBarrierPreviewDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_SelectedCell = -1;
    // The barrier gets the grid and flags before the list is filled, since the cell indices and
    // names below come from it.
    m_Barrier->m_Rows = m_Rows;
    m_Barrier->m_Columns = m_Columns;
    m_Barrier->m_RowsFromTop = m_RowsFromTop;
    m_Barrier->m_RowLetters = m_RowLetters;
    m_Barrier->m_ColumnNumbers = m_ColumnNumbers;
    m_Barrier->m_SixDigitNames = m_SixDigitNames;

    auto* list = GetDlgItemAs<CListCtrl>(IDC_LAYOUT_LIST);
    CRect client = GetClientRect();
    CRect listRect;
    list->GetWindowRect(&listRect);
    ScreenToClient(&listRect);
    CRect ok;
    GetDlgItem(IDOK)->GetWindowRect(&ok);
    // The margins are measured once from the opening layout, and OnSize keeps them. A client width
    // of 400 with a list of 380 gives 10 on each side.
    m_SideMargin = (client.Width() - listRect.Width()) / 2;
    m_TopMargin = listRect.top;
    // All the height that the list does not take, the top margin included: 300 less 220 gives 80,
    // so at a height of 500 the list becomes 420 high.
    m_BottomMargin = client.Height() - listRect.Height();
    m_ButtonOffset = static_cast<int>(1.2 * ok.Height());

    list->SetExtendedStyle(list->GetExtendedStyle() | LVS_EX_GRIDLINES);
    for (int c = 0; c < m_Barrier->m_Columns; ++c)
        list->InsertColumn(c, "", LVCFMT_CENTER, 50);
    for (int r = 0; r < m_Barrier->m_Rows; ++r) {
        // Inserting the item covers column 0, so the inner loop starts at 1.
        list->InsertItem(r, LPSTR_TEXTCALLBACK);
        for (int c = 1; c < m_Barrier->m_Columns; ++c)
            list->SetItemText(r, c, LPSTR_TEXTCALLBACK);
        list->SetItemData(r, static_cast<DWORD_PTR>(m_Barrier->CellIndex(r, 0)));
    }
    // The columns are sized to their names last, when the rows are there to measure.
    for (int c = 0; c < m_Barrier->m_Columns; ++c)
        list->SetColumnWidth(c, LVSCW_AUTOSIZE);
    return true;
}

void CBarrierPreviewDlg::OnSize(UINT type, int cx, int cy)
{
    CDialog::OnSize(type, cx, cy);
    CWnd* list = GetDlgItem(IDC_LAYOUT_LIST);
    CWnd* ok = GetDlgItem(IDOK);
    // A size message can arrive before the controls exist or the margins are measured; a bottom
    // margin of zero marks the latter.
    if (list == nullptr || ok == nullptr || m_BottomMargin == 0)
        return;
    CRect button;
    ok->GetWindowRect(&button);
    // The lower limit of 10 keeps the list from getting a zero or negative size in a very small
    // window.
    list->MoveWindow(m_SideMargin, m_TopMargin, std::max(cx - 2 * m_SideMargin, 10),
                     std::max(cy - m_BottomMargin, 10));
    ok->MoveWindow((cx - button.Width()) / 2, cy - m_ButtonOffset - button.Height() / 4, button.Width(),
                   button.Height());
}

void CBarrierPreviewDlg::OnClick(CNotification& n)
{
    int row = n.item;
    int column = n.subItem;
    // When the notification names no row but has a position, the cell is looked up from that
    // position.
    if (row < 0 && n.point.x >= 0) {
        LVHITTESTINFO hit;
        hit.pt = n.point;
        row = GetDlgItemAs<CListCtrl>(IDC_LAYOUT_LIST)->SubItemHitTest(&hit);
        column = hit.iSubItem;
    }
    // A click outside the grid leaves the caption and the selection as they are.
    if (row < 0 || row >= m_Barrier->m_Rows)
        return;
    column = std::max(column, 0);
    char caption[128];
    std::snprintf(caption, sizeof caption, "Loadcell (%d, %d) is at (%.1f mm, %.1f mm)", row, column,
                  m_Barrier->RowHeight(row), m_Barrier->ColumnPosition(column));
    SetWindowText(caption);
    m_SelectedCell = m_Barrier->CellIndex(row, column);
    // Redrawing makes the list ask CellColour again, which moves the highlight from the old cell
    // to the new one.
    GetDlgItem(IDC_LAYOUT_LIST)->Invalidate();
}

// ---- CSelectAccDlg

CSelectAccDlg::CSelectAccDlg(Accelerometers accelerometers, CWnd* parent)
    : CDialog(FarzenkoDialogTemplate(IDD_SELECT_ACCELEROMETERS), parent), m_Accelerometers(std::move(accelerometers))
{
    SetHandler(Notification::Clicked, IDC_SELECT_ALL, [this] { OnSelectAll(); });
}

bool CSelectAccDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    auto* list = GetDlgItemAs<CListBox>(IDC_ACCELEROMETER_LIST);
    list->ResetContent();
    for (const auto& accelerometer : m_Accelerometers) {
        // Entries without a channel have no name or curve number to show and are left out of the
        // list.
        if (!accelerometer || !accelerometer->m_Channel)
            continue;
        const int curve = accelerometer->m_Channel->GetCURNO();
        // The returned index is used for the data and the selection, because a sorted list may not
        // put the new item last.
        const int index = list->AddString(accelerometer->m_Channel->GetSENATT() + " - #" + std::to_string(curve));
        list->SetItemData(index, static_cast<DWORD_PTR>(curve));
        list->SetSel(index, accelerometer->m_Selected);
    }
    return true;
}

void CSelectAccDlg::OnSelectAll()
{
    auto* list = GetDlgItemAs<CListBox>(IDC_ACCELEROMETER_LIST);
    // An empty list would otherwise give the range 0 to -1.
    if (list->GetCount() > 0)
        list->SelItemRange(true, 0, list->GetCount() - 1);
}

void CSelectAccDlg::OnOK()
{
    // All marks are cleared first, including those of accelerometers that were not listed, so that
    // the loop below leaves just the chosen ones marked.
    for (const auto& accelerometer : m_Accelerometers)
        if (accelerometer)
            accelerometer->m_Selected = false;
    const auto* list = GetDlgItemAs<CListBox>(IDC_ACCELEROMETER_LIST);
    for (const int index : list->GetSelItems()) {
        const int curve = static_cast<int>(list->GetItemData(index));
        // The search goes on after a match, so accelerometers that share a curve number are marked
        // together.
        for (const auto& accelerometer : m_Accelerometers)
            if (accelerometer && accelerometer->m_Channel && accelerometer->m_Channel->GetCURNO() == curve)
                accelerometer->m_Selected = true;
    }
    EndDialog(IDOK);
}

// ---- CAhofDispDlg

CAhofDispDlg::CAhofDispDlg(CWnd* parent) : CDialog(FarzenkoDialogTemplate(IDD_AHOF_DISPLACEMENT), parent)
{
}

void CAhofDispDlg::DoDataExchange(CDataExchange* pDX)
{
    DDX_Text(pDX, IDC_START_DISTANCE, m_StartDistance);
    DDX_Text(pDX, IDC_END_DISTANCE, m_EndDistance);
}

void CAhofDispDlg::OnOK()
{
    if (!UpdateData(true))
        return;
    // Written as a negation so that a value that is not a number is refused too. Equal ends, such
    // as 50 and 50, are also refused.
    if (!(m_StartDistance < m_EndDistance)) {
        AfxMessageBox("Improper range for computing AHOF values");
        return;
    }
    EndDialog(IDOK);
}

COptionsDlg::COptionsDlg(CWnd* parent) : CDialog(FarzenkoDialogTemplate(IDD_OPTIONS), parent)
{
}

void COptionsDlg::DoDataExchange(CDataExchange* pDX)
{
    DDX_Check(pDX, IDC_INCLUDE_QUESTIONABLE, m_IncludeQuestionable);
}

// ---- the layout editor of the barrier model

void RegisterBarrierLayoutEditor()
{
    // The barrier is changed only after OK. On Cancel the function returns false and the barrier
    // keeps its old values, since the dialog edited copies.
    CBarrier::SetLayoutEditor([](CBarrier& barrier) {
        CBarrierLayout dialog;
        dialog.SetFrom(barrier);
        if (dialog.DoModal() != IDOK)
            return false;
        dialog.CopyTo(barrier);
        return true;
    });
}

} // namespace farzenko
