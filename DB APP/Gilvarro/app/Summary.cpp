// The Summary dialog: its template, the rows of the tests and the widths after a resize.
#include "DB APP/Gilvarro/app/Summary.h"

#include "DB APP/Gilvarro/app/Resource.h"
#include "DB APP/Gilvarro/core/SignalListRows.h"
#include "platform/ui/WaitCursor.h"
#include "yq/model/Database.h"

namespace gilvarro {

namespace ui = platform::ui;

namespace {

// Shows the tests handed over before the dialog opens, one grid row per row that SummaryRows
// computes from them. A setter stores the tests together with their database code, and
// OnInitDialog picks the matching vector by that code, so the setter has to run before the dialog
// is shown. The column widths are fitted once the rows are in and again on each size change after
// the grid has its window.
const ui::DialogTemplate& SummaryTemplate()
{
    static const ui::DialogTemplate kTemplate{
        IDD_SUMMARY,
        "Summary",
        {"MS Shell Dlg", 8},
        ui::DialogSize{440, 176},
        {
            {IDC_SUMMARY_GRID, ui::ControlKind::Static, "", 0, ui::DialogRect{2, 2, 436, 154}},
            {ui::IDOK, ui::ControlKind::DefPushButton, "OK", 0, ui::DialogRect{194, 160, 50, 14}},
        },
        ui::dialog_style::ThickFrame,
    };
    return kTemplate;
}

} // namespace

CSummary::CSummary(ui::CWnd* parent) : CResizeDlg(SummaryTemplate(), parent) {}

CSummary::~CSummary() = default;

void CSummary::SetBioTests(std::vector<std::shared_ptr<yq::CBioTest>> tests)
{
    // The code set with the vector decides which of the three vectors OnInitDialog reads. After
    // calls to two different setters the later one counts; the earlier vector stays stored but
    // unread.
    m_bioTests = std::move(tests);
    m_databaseCode = yq::CDatabase::kBiomechanics;
}

void CSummary::SetComTests(std::vector<std::shared_ptr<yq::CComTest>> tests)
{
    m_comTests = std::move(tests);
    m_databaseCode = yq::CDatabase::kComponent;
}

void CSummary::SetVehTests(std::vector<std::shared_ptr<yq::CVehicleTest>> tests)
{
    m_vehTests = std::move(tests);
    m_databaseCode = yq::CDatabase::kVehicle;
}

bool CSummary::OnInitDialog()
{
    CResizeDlg::OnInitDialog();
    m_grid.AttachGrid(this, IDC_SUMMARY_GRID);
    AddControl(IDC_SUMMARY_GRID, 1, 1, 0, 1, kKeepOutOfErase);
    AddControl(ui::IDOK, 3, 3, 0, 2, 0);
    m_grid.SetNumberRows(0);
    ui::CWaitCursor wait;
    switch (m_databaseCode) {
    case yq::CDatabase::kBiomechanics: FillRows(m_bioTests); break;
    case yq::CDatabase::kComponent: FillRows(m_comTests); break;
    case yq::CDatabase::kVehicle: FillRows(m_vehTests); break;
    default: break;
    }
    return true;
}

template <class Test>
void CSummary::FillRows(const std::vector<std::shared_ptr<Test>>& tests)
{
    for (const SSummaryRow& row : SummaryRows(tests)) {
        m_grid.AppendRow();
        // The row just appended is the last one, and rows count from 0: after the first AppendRow
        // the count is 1 and the index 0.
        const long index = m_grid.GetNumberRows() - 1;
        const std::vector<std::string> cells = row.Cells();
        for (std::size_t col = 0; col < cells.size(); ++col)
            m_grid.QuickSetText(static_cast<int>(col), index, cells[col]);
    }
    m_grid.FitColumns();
}

void CSummary::OnSize(ui::UINT type, int cx, int cy)
{
    CResizeDlg::OnSize(type, cx, cy);
    // A size change that comes before OnInitDialog has attached the grid finds no window to fit
    // the columns to.
    if (m_grid.HasWindow())
        m_grid.FitColumns();
}

} // namespace gilvarro
