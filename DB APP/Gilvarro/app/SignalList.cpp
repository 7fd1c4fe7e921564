// The Signal List dialog: its template, the grids' filling and their widths after a resize.
#include "DB APP/Gilvarro/app/SignalList.h"

#include "DB APP/Gilvarro/app/Resource.h"
#include "DB APP/Gilvarro/core/SignalListRows.h"
#include "platform/ui/WaitCursor.h"
#include "yq/model/Database.h"

namespace gilvarro {

namespace ui = platform::ui;

namespace {

const ui::DialogTemplate& SignalListTemplate()
{
    // Built on the first call and kept for the program's life, so the returned reference stays
    // valid. The rectangles are x, y, width and height: the list grid runs from 36 to 197, and the
    // button starts below it at 201 in a dialog 219 high.
    static const ui::DialogTemplate kTemplate{
        IDD_SIGNAL_LIST,
        "Signal List",
        {"MS Shell Dlg", 8},
        ui::DialogSize{440, 219},
        {
            {IDC_SIGNAL_TITLE_GRID, ui::ControlKind::Static, "", 0, ui::DialogRect{2, 4, 436, 26}},
            {IDC_SIGNAL_LIST_GRID, ui::ControlKind::Static, "", 0, ui::DialogRect{2, 36, 435, 161}},
            {ui::IDOK, ui::ControlKind::DefPushButton, "OK", 0, ui::DialogRect{194, 201, 50, 14}},
        },
        ui::dialog_style::ThickFrame,
    };
    return kTemplate;
}

// The row is appended first and its index is then the new count less one: in an empty grid the
// count becomes 1 and the cells go to row 0.
void SetRow(platform::grid::CUGCtrl& grid, const std::vector<std::string>& cells)
{
    grid.AppendRow();
    const long row = grid.GetNumberRows() - 1;
    for (std::size_t col = 0; col < cells.size(); ++col)
        grid.QuickSetText(static_cast<int>(col), row, cells[col]);
}

} // namespace

CSignalList::CSignalList(ui::CWnd* parent) : CResizeDlg(SignalListTemplate(), parent) {}

CSignalList::~CSignalList() = default;

// Like the other two setters, it stores the records along with the code that makes OnInitDialog
// pick them. It must run before the dialog opens, as the grids are filled once, there.
void CSignalList::SetBioSignals(Records<yq::bio::CInstrumentation> records)
{
    m_bioSignals = std::move(records);
    m_databaseCode = yq::CDatabase::kBiomechanics;
}

void CSignalList::SetComSignals(Records<yq::com::CInstrumentation> records)
{
    m_comSignals = std::move(records);
    m_databaseCode = yq::CDatabase::kComponent;
}

void CSignalList::SetVehSignals(Records<yq::veh::CInstrumentation> records)
{
    m_vehSignals = std::move(records);
    m_databaseCode = yq::CDatabase::kVehicle;
}

bool CSignalList::OnInitDialog()
{
    CResizeDlg::OnInitDialog();
    // The code must be set before AttachGrid; otherwise the title grid would be set up with the
    // columns for its default code, 2.
    m_titleGrid.SetDatabaseCode(m_databaseCode);
    m_titleGrid.AttachGrid(this, IDC_SIGNAL_TITLE_GRID);
    m_listGrid.AttachGrid(this, IDC_SIGNAL_LIST_GRID);
    AddControl(IDC_SIGNAL_TITLE_GRID, 1, 1, 0, 0, kKeepOutOfErase);
    AddControl(IDC_SIGNAL_LIST_GRID, 0, 1, 0, 1, kKeepOutOfErase);
    AddControl(ui::IDOK, 3, 3, 0, 2, 0);
    m_listGrid.SetNumberRows(0);
    ui::CWaitCursor wait;
    // Just the list that belongs to the code is shown; any other code leaves both grids without
    // rows.
    switch (m_databaseCode) {
    case yq::CDatabase::kBiomechanics: Fill(m_bioSignals); break;
    case yq::CDatabase::kComponent: Fill(m_comSignals); break;
    case yq::CDatabase::kVehicle: Fill(m_vehSignals); break;
    default: break;
    }
    return true;
}

// The first record supplies the title row, so an empty list or an empty first entry leaves both
// grids blank. Later empty entries are skipped: four records with one of these empty give one
// title row and three list rows.
template <class Record>
void CSignalList::Fill(const Records<Record>& records)
{
    if (records.empty() || !records.front())
        return;
    SetRow(m_titleGrid, SignalTitleCells(*records.front()));
    for (const std::shared_ptr<Record>& record : records)
        if (record)
            SetRow(m_listGrid, SignalListCells(*record));
    // The rows may have brought a scroll bar: stretch over what is left.
    m_listGrid.FitColumns();
}

void CSignalList::OnSize(ui::UINT type, int cx, int cy)
{
    CResizeDlg::OnSize(type, cx, cy);
    // Size messages can arrive while the dialog is still being created, before OnInitDialog has
    // attached the grids, so each grid is fitted once it has a window.
    if (m_titleGrid.HasWindow())
        m_titleGrid.FitColumns();
    if (m_listGrid.HasWindow())
        m_listGrid.FitColumns();
}

} // namespace gilvarro
