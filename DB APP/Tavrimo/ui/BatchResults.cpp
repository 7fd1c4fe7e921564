// The batch progress dialog and the batch results dialog with its grid.
#include "DB APP/Tavrimo/ui/BatchResults.h"

#include "DB APP/Tavrimo/ui/Resource.h"

#include "DB APP/Tavrimo/evaluation/NumberTexts.h"
#include "DB APP/Tavrimo/evaluation/ShareBands.h"
#include "platform/base/Process.h"
#include "platform/grid/GridDefs.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/ProgressCtrl.h"
#include "platform/ui/Shell.h"
#include "platform/ui/WaitCursor.h"
#include "yq/model/Database.h"

#include <QCoreApplication>

#include <exception>

namespace tavrimo {

namespace grid = platform::grid;
namespace ui = platform::ui;

namespace {

// The template is built on the first call and then shared by later dialogs. Its two control ids
// are the ones Start, Advance and the getters look up.
const ui::DialogTemplate& BatchProcessTemplate()
{
    static const ui::DialogTemplate kTemplate{
        IDD_BATCH_PROCESS,
        "Batch Processing",
        {"MS Shell Dlg", 8},
        ui::DialogSize{200, 46},
        {
            {IDC_BATCH_PROGRESS, ui::ControlKind::Progress, "", ui::style::Smooth, ui::DialogRect{7, 7, 186, 14}},
            {IDC_BATCH_PROGRESS_TEXT, ui::ControlKind::Static, "0%", ui::style::Center, ui::DialogRect{7, 28, 186, 10}},
        },
    };
    return kTemplate;
}

// The thick frame lets the user resize the dialog; SetUpLayout registers how the grid and the OK
// button follow. The static control only reserves the place and id to which OnInitDialog attaches
// the grid.
const ui::DialogTemplate& BatchResultsTemplate()
{
    static const ui::DialogTemplate kTemplate{
        IDD_BATCH_RESULTS,
        "Batch Processing Results:",
        {"MS Shell Dlg", 8},
        ui::DialogSize{672, 176},
        {
            {IDC_BATCH_RESULTS_GRID, ui::ControlKind::Static, "", 0, ui::DialogRect{7, 7, 658, 141}},
            {ui::IDOK, ui::ControlKind::DefPushButton, "OK", 0, ui::DialogRect{311, 155, 50, 14}},
        },
        ui::dialog_style::ThickFrame,
    };
    return kTemplate;
}

constexpr short kHeadingAlignment = grid::UG_ALIGNRIGHT | grid::UG_ALIGNVCENTER;

struct SIdentifyingColumn {
    const char* heading;
    int width;
};
// The order is that of the values collected in FillGrid and of the hints in
// CBatchGrid::IdentifyingHint. A database kind shows the first 1, 3 or 7 entries, so a new column
// in the middle would shift the meaning of those after it.
constexpr SIdentifyingColumn kIdentifying[] = {{"TSTNO", 45},  {"OCCTYP", 55}, {"DUMSIZ", 55}, {"SENLOC", 55},
                                               {"MAKE", 40},   {"MODEL", 45},  {"YEAR", 40}};

} // namespace

// ---- progress

CBatchProcess::CBatchProcess(ui::CWnd* parent) : CDialog(BatchProcessTemplate(), parent) {}

CBatchProcess::~CBatchProcess() = default;

// Call this before the first Advance: it sets the range against which later positions are
// measured. If the bar is not found, only the text is set.
void CBatchProcess::Start(int total, int firstTestNumber)
{
    if (auto* bar = GetDlgItemAs<ui::CProgressCtrl>(IDC_BATCH_PROGRESS)) {
        bar->SetRange32(0, BatchBarUpper(total));
        bar->SetStep(1);
        bar->SetPos(0);
    }
    SetDlgItemText(IDC_BATCH_PROGRESS_TEXT, BatchStartText(firstTestNumber));
}

// The position is computed anew from done and total instead of stepping the bar, so a repeated or
// skipped call does not make it drift.
void CBatchProcess::Advance(int testNumber, int done, int total)
{
    if (auto* bar = GetDlgItemAs<ui::CProgressCtrl>(IDC_BATCH_PROGRESS))
        bar->SetPos(BatchBarPosition(done, total));
    SetDlgItemText(IDC_BATCH_PROGRESS_TEXT, BatchStepText(testNumber, done, total));
}

std::string CBatchProcess::GetProgressText() const
{
    return GetDlgItemText(IDC_BATCH_PROGRESS_TEXT);
}

int CBatchProcess::GetProgressPosition() const
{
    const auto* bar = GetDlgItemAs<ui::CProgressCtrl>(IDC_BATCH_PROGRESS);
    return bar != nullptr ? bar->GetPos() : 0;
}

// Each pass handles the events waiting at that moment, so the dialog can repaint while the caller
// keeps control. User input is included, so other handlers may run before this returns. A count of
// 0 or less does nothing.
void CBatchProcess::PumpMessages(int times)
{
    for (int i = 0; i < times; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents);
}

// ---- results

CBatchResults::CBatchResults(ui::CWnd* parent) : CResizeDlg(BatchResultsTemplate(), parent)
{
    // This ties the message posted by CBatchGrid::OnDClicked to its handler; without it a double
    // click on a criterion cell would have no effect here.
    AddMessage(WM_LAUNCH_BATCH_CRITERION, &CBatchResults::OnLaunchCriterion);
}

CBatchResults::~CBatchResults() = default;

// The result is also the number of identifying columns: 3 for test, occupant type and dummy size,
// 7 with location, make, model and year added, and 1 for the test number alone.
int CBatchResults::FirstCriterionColumn(int databaseKind)
{
    if (databaseKind == yq::CDatabase::kBiomechanics)
        return 3;
    if (databaseKind == yq::CDatabase::kVehicle)
        return 7;
    return 1;
}

bool CBatchResults::OnInitDialog()
{
    // The base class runs first because the grid is attached to one of the dialog's controls.
    CResizeDlg::OnInitDialog();
    {
        ui::CWaitCursor wait;
        m_grid.SetOwner(this);
        m_grid.AttachGrid(this, IDC_BATCH_RESULTS_GRID);
        // FillGrid appends its rows, so the grid has to be empty before it runs.
        m_grid.SetNumberRows(0);
        FillGrid();
    }
    SetUpLayout();
    return true;
}

void CBatchResults::FillGrid()
{
    const int first = FirstCriterionColumn(m_databaseKind);
    // A vehicle database with 4 criteria gives 7 + 4 = 11 columns, with the criteria in columns 7
    // to 10.
    m_grid.SetNumberCols(first + static_cast<int>(m_criterionNames.size()));
    m_grid.SetTH_NumberRows(2);
    m_grid.SetTH_Height(20);
    // Row -2 gets no height because it only carries the flags that CBatchGrid reads for launching
    // and hints.
    m_grid.SetTH_RowHeight(-2, 0);
    m_grid.SetTH_RowHeight(-1, 20);
    // The heading text is more than a label: OnLaunchCriterion compares it with the result names,
    // so a shortened or translated heading would no longer find its result.
    const auto heading = [this](int col, const std::string& flag, const std::string& text) {
        m_grid.QuickSetText(col, -2, flag);
        m_grid.QuickSetText(col, -1, text);
        m_grid.QuickSetAlignment(col, -1, kHeadingAlignment);
        m_grid.QuickSetCellTypeEx(col, -1, grid::UGCT_NORMALELLIPSIS);
    };
    // The bound of 7 keeps the index inside kIdentifying, whatever FirstCriterionColumn returns.
    for (int col = 0; col < first && col < 7; ++col) {
        heading(col, "0", kIdentifying[col].heading);
        m_grid.SetColWidth(col, kIdentifying[col].width);
    }
    for (std::size_t i = 0; i < m_criterionNames.size(); ++i)
        heading(first + static_cast<int>(i), "1", m_criterionNames[i]);

    const bool vehicle = m_databaseKind == yq::CDatabase::kVehicle;
    // Each result becomes one row in list order, so grid row n belongs to m_results[n].
    // OnLaunchCriterion depends on this; sorting the rows or leaving one out would launch the
    // wrong test.
    for (const std::shared_ptr<CBatchResult>& result : m_results) {
        m_grid.AppendRow();
        const long row = m_grid.GetNumberRows() - 1;
        std::vector<std::string> identifying{std::to_string(result->GetTestNumber()), result->GetOccupantType(),
                                             result->GetDummySize()};
        // The list holds three values unless the database is a vehicle one, which brings it to
        // seven. The loop below stops at the shorter of list and column count, so a kind with one
        // column shows just the test number.
        if (vehicle)
            identifying.insert(identifying.end(),
                               {result->GetLocation(), result->GetMake(), result->GetModel(), result->GetYear()});
        for (int col = 0; col < first && col < static_cast<int>(identifying.size()); ++col) {
            m_grid.QuickSetText(col, row, identifying[static_cast<std::size_t>(col)]);
            m_grid.QuickSetReadOnly(col, row, true);
        }
        // Results are matched to columns by name, not by position. A criterion for which this test
        // has no result leaves its cell unwritten, and a result whose name is not in the list is
        // not shown.
        for (std::size_t i = 0; i < m_criterionNames.size(); ++i) {
            const int col = first + static_cast<int>(i);
            for (const std::shared_ptr<CResults>& r : result->GetResults()) {
                if (r->GetName() != m_criterionNames[i])
                    continue;
                // A later result of the same name overwrites an earlier one; one not computed shows nothing.
                m_grid.QuickSetReadOnly(col, row, true);
                if (!r->IsComputed()) {
                    m_grid.QuickSetText(col, row, "");
                    // Text and colour are both reset because an earlier result of the same name
                    // may already have filled the cell.
                    m_grid.QuickSetBackColor(col, row, grid::kWindowColour);
                    continue;
                }
                m_grid.QuickSetText(col, row, FixedText(r->GetValue()));
                // Under the batch rule 80 of 100 turns the cell yellow and 100 of 100 red. A
                // reference of 0 or below gives no band, and the cell then keeps the window
                // colour.
                const EBand band = ClassifyShare(r->GetValue(), r->GetReference(), EBandRule::kBatch);
                m_grid.QuickSetBackColor(col, row, BandColour(band, grid::kWindowColour));
            }
        }
    }
}

void CBatchResults::SetUpLayout()
{
    AddControl(IDC_BATCH_RESULTS_GRID, 1, 1, 0, 1, kKeepOutOfErase);
    AddControl(ui::IDOK, 3, 3, 0, 2, 0);
}

ui::LRESULT CBatchResults::OnLaunchCriterion(ui::WPARAM col, ui::LPARAM row)
{
    // Only a batch read from the database names a test's UDS files of the archive.
    if (m_sourceKind != 1)
        return 0;
    // The row arrives as a plain message parameter, so it is checked before it indexes the list;
    // heading rows, which are negative, are refused too.
    if (m_results.empty() || row < 0 || row >= static_cast<ui::LPARAM>(m_results.size()))
        return 0;
    const CBatchResult& result = *m_results[static_cast<std::size_t>(row)];
    // The column number says nothing about the order of a test's own results, so the heading
    // serves as the key for the search.
    const std::string heading = m_grid.QuickGetText(static_cast<int>(col), -1);
    for (const std::shared_ptr<CResults>& r : result.GetResults()) {
        if (r->GetName() != heading)
            continue;
        if (!r->GetProgram().empty())
            StartProgram(r->GetProgram(), r->GetArguments());
        // The search ends at the first result of that name, even when it has no program and
        // nothing is started.
        break;
    }
    return 0;
}

void CBatchResults::StartProgram(const std::string& program, const std::vector<std::string>& arguments)
{
    // The path is built inside the block as well, so an exception from either step ends in the
    // message box and not in the message handler.
    try {
        ui::StartProgram(this, platform::ProgramPath(program, m_spawnPath), arguments);
    } catch (const std::exception& error) {
        ui::AfxMessageBox("Cannot start " + program + ": " + error.what(), ui::MB_OK | ui::MB_ICONEXCLAMATION);
    }
    // This runs after success and failure alike. Invalidate marks the whole dialog and
    // UpdateWindow paints it at once; a dialog without a widget is skipped.
    if (GetWidget() != nullptr) {
        Invalidate(true);
        UpdateWindow();
    }
}

} // namespace tavrimo
