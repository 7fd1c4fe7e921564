// The Tavrimo view and the filling of its values grid.
#include "DB APP/Tavrimo/ui/TavrimoView.h"

#include "DB APP/Tavrimo/ui/BatchResults.h"
#include "DB APP/Tavrimo/ui/InjuryDetails.h"
#include "DB APP/Tavrimo/ui/OptionDialogs.h"
#include "DB APP/Tavrimo/ui/Resource.h"
#include "DB APP/Tavrimo/ui/TavrimoDoc.h"
#include "DB APP/Tavrimo/ui/TavrimoHtml.h"

#include "DB APP/Tavrimo/evaluation/BatchRun.h"
#include "DB APP/Tavrimo/evaluation/LaunchCommand.h"
#include "DB APP/Tavrimo/evaluation/NumberTexts.h"
#include "criteria/auto/Belvantis.h"
#include "platform/base/DriveMap.h"
#include "platform/base/Process.h"
#include "platform/grid/GridDefs.h"
#include "platform/print/DC.h"
#include "platform/print/PreviewView.h"
#include "platform/print/ViewPrinting.h"
#include "platform/ui/Clipboard.h"
#include "platform/ui/FrameworkIds.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/PrintInfo.h"
#include "platform/ui/Shell.h"
#include "platform/ui/WaitCursor.h"
#include "platform/ui/WinApp.h"
#include "yq/model/BioTest.h"
#include "yq/model/Database.h"
#include "yq/model/Directory.h"
#include "yq/model/TestNumber.h"
#include "yq/model/VehicleTest.h"
#include "yqres/common/SignalDialogs.h"
#include "yqres/selection/BatchSelection.h"
#include "yqres/selection/DataSelection.h"
#include "yqres/selection/ErrorDialog.h"
#include "yq/model/bio/DummyOccupant.h"
#include "yq/model/veh/Occupant.h"
#include "yq/model/veh/Vehicle.h"

#include <QRect>

#include <algorithm>
#include <exception>

namespace tavrimo {

namespace grid = platform::grid;
namespace ui = platform::ui;

namespace {

constexpr short kLeft = grid::UG_ALIGNVCENTER; // 32: left, centred vertically
constexpr short kCentred = grid::UG_ALIGNCENTER | grid::UG_ALIGNVCENTER;                 // 36

// The archive as the selection found it, its drive folders from the program's [Drives] settings.
yq::CDirectory ArchiveDirectory(const std::shared_ptr<yq::CDirectory>& selected)
{
    yq::CDirectory archive;
    if (selected) {
        archive.SetMode(selected->GetMode());
        archive.SetRoot(selected->GetRoot());
        archive.SetDriveMap(selected->GetDriveMap());
    }
    // Set last, so the map from the profile replaces the one copied from the selection. The
    // selection's map stays only when there is no application object.
    if (ui::CWinApp* app = ui::AfxGetApp())
        archive.SetDriveMap(platform::CDriveMap::FromProfile(app->GetProfile()));
    return archive;
}

// The description when there is one, else the code.
std::string DescriptionOr(const std::string& description, const std::string& code)
{
    return description.empty() ? code : description;
}

} // namespace

// Ties each command to its handler and to the test that greys it. whenCriteria needs a document
// with at least one criterion; whenIdle needs a document with no batch running. The lambdas
// capture this, so the tests read the view's state at the time they are asked.
CTavrimoView::CTavrimoView()
{
    const auto whenCriteria = [this](ui::CCmdUI* cmd) { cmd->Enable(HasCriteria()); };
    const auto whenIdle = [this](ui::CCmdUI* cmd) { cmd->Enable(IsIdle()); };
    AddCommand(ui::ID_FILE_OPEN, &CTavrimoView::OnFileOpen);
    AddUpdateCommandUI(ui::ID_FILE_OPEN, whenIdle);
    AddCommand(ID_BATCH_PROCESSING, &CTavrimoView::OnBatchProcessing);
    AddUpdateCommandUI(ID_BATCH_PROCESSING, whenIdle);
    AddCommand(ID_COPY_VALUES_HTML, &CTavrimoView::OnCopyValuesHtml);
    AddUpdateCommandUI(ID_COPY_VALUES_HTML, whenCriteria);
    AddCommand(ID_COPY_DETAILS_HTML, &CTavrimoView::OnCopyDetailsHtml);
    AddUpdateCommandUI(ID_COPY_DETAILS_HTML, whenCriteria);
    AddCommand(ID_OPTIONS, &CTavrimoView::OnOptions);
    AddUpdateCommandUI(ID_OPTIONS, whenIdle);
    AddCommand(ID_PATH_OPTION, &CTavrimoView::OnPathOption);
    AddUpdateCommandUI(ID_PATH_OPTION, whenIdle);
    AddCommand(ID_TRUNCATE_OPTIONS, &CTavrimoView::OnTruncateOptions);
    AddUpdateCommandUI(ID_TRUNCATE_OPTIONS, whenIdle);
    AddCommand(ID_INJURY_SELECTION, &CTavrimoView::OnInjurySelection);
    AddUpdateCommandUI(ID_INJURY_SELECTION, [](ui::CCmdUI* cmd) { cmd->Enable(false); });
    AddCommand(ID_INJURY_DETAILS, &CTavrimoView::OnInjuryDetails);
    // The row test is needed as well as the criteria, because the current row may be a heading or
    // a note, which has no criterion to show.
    AddUpdateCommandUI(ID_INJURY_DETAILS,
                       [this](ui::CCmdUI* cmd) { cmd->Enable(HasCriteria() && IsCriterionRowCurrent()); });
    AddCommand(ID_ERROR_MESSAGES, &CTavrimoView::OnErrorMessages);
    AddUpdateCommandUI(ID_ERROR_MESSAGES, [this](ui::CCmdUI* cmd) {
        cmd->Enable(GetDocument() != nullptr && !GetDocument()->GetMessages().empty());
    });
    AddCommand(ui::ID_FILE_PRINT, [this] { platform::print::OnFilePrint(*this); });
    AddCommand(ui::ID_FILE_PRINT_DIRECT, [this] { platform::print::OnFilePrint(*this, true); });
    AddCommand(ui::ID_FILE_PRINT_PREVIEW, [this] { platform::print::OnFilePrintPreview(*this); });
    // The grid sends this message with a criterion's number counted from 1, not with a row number.
    AddMessage(WM_LAUNCH_CRITERION_PROGRAM, &CTavrimoView::OnLaunchCriterionProgram);
}

CTavrimoView::~CTavrimoView() = default;

// The cast gives null when there is no document or it is of another class. Code that uses the
// result without a test relies on a caller having made it.
CTavrimoDoc* CTavrimoView::GetDocument() const
{
    return dynamic_cast<CTavrimoDoc*>(CView::GetDocument());
}

QWidget* CTavrimoView::CreateViewWidget(QWidget* parent)
{
    QWidget* widget = CView::CreateViewWidget(parent);
    // The grid starts with an empty rectangle; OnSize gives it the view's whole area.
    m_grid.CreateGrid(widget, IDC_VALUES_GRID, QRect());
    return widget;
}

void CTavrimoView::OnSize(platform::ui::UINT type, int cx, int cy)
{
    CView::OnSize(type, cx, cy);
    // A size message can arrive before CreateViewWidget has made the grid, and then there is
    // nothing to move.
    if (!m_grid.HasWindow())
        return;
    // Painting is off during the move, so the grid is drawn once at its new size by RedrawAll and
    // not in between.
    m_grid.SetPaintMode(false);
    m_grid.MoveWindow(0, 0, cx, cy, true);
    m_grid.SetPaintMode(true);
    m_grid.RedrawAll();
}

// A true result also proves that the document is not null, which the copy handlers rely on.
bool CTavrimoView::HasCriteria() const
{
    const CTavrimoDoc* doc = GetDocument();
    return doc != nullptr && !doc->GetCriteria().empty();
}

bool CTavrimoView::IsIdle() const
{
    const CTavrimoDoc* doc = GetDocument();
    return doc != nullptr && !doc->IsBatchRunning();
}

bool CTavrimoView::IsCriterionRowCurrent() const
{
    const long row = m_grid.GetCurrentRow();
    // The range is tested before the cell is read, since an empty grid has no current row to look
    // up. The "1" is the marker that AddCriterionRows puts into the hidden column.
    return row >= 0 && row < m_grid.GetNumberRows() && m_grid.QuickGetText(0, row) == "1";
}

// ---- open and evaluate

void CTavrimoView::OnFileOpen()
{
    CTavrimoDoc* doc = GetDocument();
    // The batch run pumps messages, so a command can arrive in the middle of it; this keeps the
    // document from changing under the run.
    if (doc == nullptr || doc->IsBatchRunning())
        return;
    yqres::CDataSelection& selection = doc->GetDataSelection();
    selection.SetTestTypes(yq::CDatabase::kVehicle + yq::CDatabase::kBiomechanics);
    // Cancel leaves the old evaluation on screen. Past this point it is dropped, even if a later
    // step returns early.
    if (selection.DoModal() == ui::IDCANCEL)
        return;
    ui::CWaitCursor wait;
    m_grid.SetPaintMode(false);
    ClearGrid();
    m_grid.SetPaintMode(true);
    // The list is emptied together with the grid rows, because GetCriterionOfRow finds a criterion
    // by its row number alone.
    doc->GetCriteria().clear();
    doc->GetMessages().clear();

    const auto database = selection.GetDatabase();
    // Without a database the type is 0, which matches neither branch below, so no occupant is
    // asked for and the evaluation follows directly.
    const int testType = database ? database->GetDatabase() : 0;
    int testNumber = selection.GetTestNumber() ? selection.GetTestNumber()->GetTestNumber() : 0;
    // A test chosen as a folder of local files has no number typed: it is the loaded test's own.
    try {
        if (testNumber == 0 && testType == yq::CDatabase::kVehicle && selection.GetVehicleTest())
            testNumber = selection.GetVehicleTest()->GetTestNumber();
        else if (testNumber == 0 && testType == yq::CDatabase::kBiomechanics && selection.GetBioTest())
            testNumber = selection.GetBioTest()->GetTestNumber();
    } catch (const std::exception&) {
        // A test without its test record keeps the number 0; the evaluation says what is missing.
    }
    // Opened before the checks below, so the document already holds the new test when one of them
    // returns, while the grid stays empty.
    doc->OpenTest(selection.GetDataAgent(), testType, testNumber);

    if (testType == yq::CDatabase::kBiomechanics) {
        const auto test = selection.GetBioTest();
        // A missing test is let through here; only a loaded one can be turned down for having no
        // dummy.
        if (test && CTavrimoDoc::IsNoDummyType(test->GetOCCTYP())) {
            ui::AfxMessageBox("No Dummies were used in this test", ui::MB_OK);
            return;
        }
    } else if (testType == yq::CDatabase::kVehicle) {
        const auto test = selection.GetVehicleTest();
        if (!test || test->GetOccupants().empty()) {
            ui::AfxMessageBox("Test Number: " + std::to_string(testNumber) + " has no occupants.",
                              ui::MB_OK | ui::MB_ICONINFORMATION);
            return;
        }
        CSelectOccupantDlg occupants(test->GetOccupants());
        if (occupants.DoModal() == ui::IDCANCEL)
            return;
        // A vehicle test can hold several occupants, so the evaluation needs this pair of vehicle
        // number and location to know which one is meant.
        doc->SetOccupant(occupants.m_vehicleNumber, occupants.m_location);
    }
    if (ui::CWnd* main = ui::AfxGetMainWnd())
        main->PostMessage(WM_FILL_PICKERS, 0, 0);
    EvaluateTest();
}

void CTavrimoView::EvaluateTest()
{
    CTavrimoDoc* doc = GetDocument();
    if (doc == nullptr || doc->IsBatchRunning())
        return;
    {
        // The block ends the wait cursor before the messages are shown, where the user may have to
        // answer a dialog.
        ui::CWaitCursor wait;
        doc->Evaluate();
    }
    doc->ShowErrorMessages();
    // Runs after the messages were shown, so an error that the heading rows add to the list is
    // seen through the Error Messages command.
    RefreshGrid();
}

// ---- batch processing

void CTavrimoView::OnBatchProcessing()
{
    CTavrimoDoc* doc = GetDocument();
    if (doc == nullptr || doc->IsBatchRunning())
        return;
    yqres::CBatchSelection& selection = doc->GetBatchSelection();
    selection.SetDatabaseMask(yq::CDatabase::kVehicle + yq::CDatabase::kBiomechanics);
    if (selection.DoModal() == ui::IDCANCEL)
        return;
    ui::CWaitCursor wait;
    const auto database = selection.GetDatabase();
    const int testType = database ? database->GetDatabase() : 0;
    const bool vehicle = testType == yq::CDatabase::kVehicle;
    // A selection of neither kind ends here without a message, since the run below knows only
    // these two.
    if (!vehicle && testType != yq::CDatabase::kBiomechanics)
        return;
    std::vector<SBatchEntry> entries;
    // Each entry keeps the test number, vehicle number and occupant location, so one test can
    // appear several times with different occupants.
    for (const auto& selected : selection.GetSelectedTests())
        entries.push_back({selected->GetTestNumber(), selected->GetVehicleNumber(), selected->GetOccupantLocation()});
    if (entries.empty()) {
        ui::AfxMessageBox(yqres::kNoOccupantSelected, ui::MB_OK | ui::MB_ICONINFORMATION);
        return;
    }
    // Entries alone are not enough: the run also needs the test objects of the chosen kind.
    if (vehicle ? selection.GetVehicleTests().empty() : selection.GetBioTests().empty())
        return;

    // The run works on its own evaluation and the batch's agent: the document's
    // occupant and the grid stay as the user last saw them.
    CBatchRun run(*doc, selection.GetDataAgent(), ArchiveDirectory(selection.GetDirectory()));
    {
        // Sets the flag for the length of this block and clears it in the destructor, so an
        // exception from the run cannot leave the commands disabled. The block closes before the
        // result dialogs open, by which time the document counts as idle again.
        struct SRunning {
            CTavrimoDoc& doc;
            explicit SRunning(CTavrimoDoc& d) : doc(d) { doc.SetBatchRunning(true); }
            ~SRunning() { doc.SetBatchRunning(false); }
        } running(*doc);
        CBatchProcess progress;
        progress.Create();
        // front() is valid because an empty list has returned above.
        progress.Start(static_cast<int>(entries.size()), entries.front().testNumber);
        CBatchProcess::PumpMessages(4);
        // The callback holds a reference to progress, but run keeps it beyond this block, where
        // progress is gone. The run must therefore not be started again after the block. Each call
        // pumps messages so that the window can repaint between tests.
        run.SetProgress([&progress](const SBatchEntry& entry, int done, int total) {
            progress.Advance(entry.testNumber, done, total);
            CBatchProcess::PumpMessages(12);
        });
        if (vehicle)
            run.RunVehicle(entries, selection.GetVehicleTests());
        else
            run.RunBio(entries, selection.GetBioTests());
        progress.ShowWindow(ui::SW_HIDE);
        progress.DestroyWindow();
    }
    // Messages and results are tested separately, because a run may fail for some entries and
    // still have results for others. The messages come first.
    if (!run.GetMessages().empty()) {
        yqres::CErrorDialog errors;
        errors.SetMessages(run.GetMessages());
        errors.DoModal();
    }
    if (!run.GetResults().empty()) {
        CBatchResults results;
        results.SetDatabaseKind(testType);
        results.SetCriterionNames(run.GetCriterionNames());
        results.SetResults(run.GetResults());
        results.SetSourceKind(selection.GetSourceKind());
        // The results dialog gets the document's program folder, the same one that LaunchProgram
        // uses. All its data has to be in place before DoModal.
        results.SetSpawnPath(doc->GetSpawnPath());
        results.DoModal();
    }
}

// ---- options

void CTavrimoView::OnOptions()
{
    CTavrimoDoc* doc = GetDocument();
    if (doc == nullptr || doc->IsBatchRunning())
        return;
    COptions options;
    options.m_includeQuestionable = doc->GetIncludeQuestionable();
    options.m_outOfPosition = doc->GetOutOfPosition();
    if (options.DoModal() == ui::IDCANCEL)
        return;
    // The dialog works on its own copies, so Cancel changes nothing. Nothing here evaluates again:
    // the grid keeps its values until the next evaluation.
    doc->SetIncludeQuestionable(options.m_includeQuestionable);
    doc->SetOutOfPosition(options.m_outOfPosition);
}

void CTavrimoView::OnTruncateOptions()
{
    CTavrimoDoc* doc = GetDocument();
    if (doc == nullptr || doc->IsBatchRunning())
        return;
    yqres::CTruncateDlg dialog;
    dialog.SetMaxTime(doc->GetTruncateMaxTime(), doc->IsTruncateMaxOn());
    dialog.SetMinTime(doc->GetTruncateMinTime(), doc->IsTruncateMinOn());
    if (dialog.DoModal() == ui::IDCANCEL)
        return;
    // A limit that is switched off is stored with the time 0.0, so its old time is not kept. With
    // the maximum on at 0.2 the call gets true and 0.2; with it off, false and 0.0.
    doc->SetTruncateMax(dialog.IsMaxEnabled(), dialog.IsMaxEnabled() ? dialog.GetMaxTime() : 0.0);
    doc->SetTruncateMin(dialog.IsMinEnabled(), dialog.IsMinEnabled() ? dialog.GetMinTime() : 0.0);
}

void CTavrimoView::OnPathOption()
{
    CTavrimoDoc* doc = GetDocument();
    if (doc == nullptr || doc->IsBatchRunning())
        return;
    // The dialog object belongs to the document and outlives this call; its path is taken over
    // only when it was not cancelled.
    if (doc->GetSpawnPathDialog().DoModal() != ui::IDCANCEL)
        doc->SetSpawnPath(doc->GetSpawnPathDialog().GetSpawnPath());
}

void CTavrimoView::OnInjurySelection()
{
    CInjurySelection selection;
    selection.DoModal();
}

void CTavrimoView::OnInjuryDetails()
{
    CInjuryDetails details;
    // GetCriterionOfRow gives null for heading and note rows; the command's update test keeps it
    // greyed for those.
    details.SetCriterion(GetCriterionOfRow(m_grid.GetCurrentRow()));
    details.DoModal();
}

void CTavrimoView::OnErrorMessages()
{
    if (CTavrimoDoc* doc = GetDocument())
        doc->ShowErrorMessages();
}

// ---- HTML copies

void CTavrimoView::CopyHtml(const std::string& table)
{
    // The table is built without line breaks, so its closing one is added here for both copy
    // commands.
    ui::CopyHtmlToClipboard(table + "\r\n", this);
}

void CTavrimoView::OnCopyValuesHtml()
{
    if (HasCriteria())
        CopyHtml(BuildValuesHtml(GetDocument()->GetCriteria()));
}

void CTavrimoView::OnCopyDetailsHtml()
{
    if (HasCriteria())
        CopyHtml(BuildDetailsHtml(GetDocument()->GetCriteria()));
}

// ---- criterion programs

ui::LRESULT CTavrimoView::OnLaunchCriterionProgram(ui::WPARAM k, ui::LPARAM)
{
    CTavrimoDoc* doc = GetDocument();
    if (doc == nullptr || doc->GetDataSelection().GetSelection() != 1)
        return 0;
    const auto& criteria = doc->GetCriteria();
    // k counts from 1: the first criterion is in row 3, the grid sends 3 - 2 = 1, and criteria[0]
    // is used. With five criteria 1 to 5 pass, while 0 and 6 are ignored. WPARAM is unsigned, so a
    // negative number arrives as a huge one and fails the upper bound.
    if (k < 1 || k > criteria.size())
        return 0;
    YqBelvantis& criterion = *criteria[k - 1];
    if (!criterion.HasAllSignals()) {
        ui::AfxMessageBox("The program of " + criterion.GetCriterionName() +
                              " is not started: not all of its channels were found.",
                          ui::MB_OK | ui::MB_ICONINFORMATION);
        return 0;
    }
    SLaunchCommand command;
    // Building the command is caught apart from starting the program, so the user learns which
    // criterion it failed for, and LaunchProgram is not reached with an empty command.
    try {
        const yq::CDirectory archive = ArchiveDirectory(doc->GetDataSelection().GetDirectory());
        command = BuildLaunchCommand(criterion, archive, doc->GetTestType(), doc->GetTestNumber());
    } catch (const std::exception& error) {
        ui::AfxMessageBox("Cannot start the program of " + criterion.GetCriterionName() + ": " + error.what(),
                          ui::MB_OK | ui::MB_ICONEXCLAMATION);
        return 0;
    }
    LaunchProgram(command.program, command.arguments);
    return 0;
}

void CTavrimoView::LaunchProgram(const std::string& program, const std::vector<std::string>& arguments)
{
    const CTavrimoDoc* doc = GetDocument();
    try {
        // Finding the path and starting the program share one try block, so a failure of either
        // gives the same kind of message with the program's name.
        const auto path = platform::ProgramPath(program, doc != nullptr ? doc->GetSpawnPath() : std::string());
        ui::StartProgram(this, path, arguments);
    } catch (const std::exception& error) {
        ui::AfxMessageBox("Cannot start " + program + ": " + error.what(), ui::MB_OK | ui::MB_ICONEXCLAMATION);
    }
    // Reached after a failed start too, so the view is repainted in both cases.
    Invalidate(true);
    UpdateWindow();
}

// ---- printing

void CTavrimoView::OnDraw(ui::CDC* pDC)
{
    // Both tests are needed: m_printing holds for the whole job, in which the screen may also ask
    // to be painted, and IsPrinting tells the two targets apart.
    if (m_printing && pDC->IsPrinting()) {
        m_grid.PrintPage(pDC, m_printPage);
        return;
    }
    ui::CRect area;
    pDC->GetClipBox(&area);
    // On screen the grid draws itself as a window of its own; only the view's background is filled
    // here, in white.
    pDC->FillSolidRect(area, 0xFFFFFF);
}

bool CTavrimoView::OnPreparePrinting(ui::CPrintInfo* pInfo)
{
    return DoPreparePrinting(pInfo);
}

void CTavrimoView::OnBeginPrinting(ui::CDC* pDC, ui::CPrintInfo* pInfo)
{
    // The range is given by its last column and row, hence the - 1: with 19 columns it runs from 0
    // to 18.
    const int pages = m_grid.PrintInit(pDC, 0, 0, m_grid.GetNumberCols() - 1, m_grid.GetNumberRows() - 1);
    // At least one page is reported even when the grid counts none, which also keeps a negative
    // count out of the unsigned cast.
    pInfo->SetMaxPage(static_cast<unsigned>(std::max(pages, 1)));
    m_printing = true;
}

void CTavrimoView::OnPrint(ui::CDC* pDC, ui::CPrintInfo* pInfo)
{
    // The page has to be stored before the base class is called, because that call leads to
    // OnDraw, which prints m_printPage.
    m_printPage = static_cast<int>(pInfo->m_nCurPage);
    CView::OnPrint(pDC, pInfo);
}

void CTavrimoView::OnEndPrinting(ui::CDC*, ui::CPrintInfo*)
{
    m_printing = false;
}

// Rebuilds the whole grid from the document. The order of the steps fixes the layout: three
// heading rows, then the criteria from row 3, then the notes. GetCriterionOfRow and the launch
// message both count on it.
void CTavrimoView::RefreshGrid()
{
    platform::ui::CWaitCursor wait;
    if (CTavrimoDoc* doc = GetDocument())
        m_grid.SetEvaluation(doc);
    m_grid.SetPaintMode(false);
    ClearGrid();
    FillValuesGrid();
    AddCriterionRows();
    AddNoteRows();
    // The set widths where they hold the texts; a column whose text is longer (a dummy size such as "50TH
    // PERCENTILE MALE", a long criterion name) is widened to it rather than cut.
    m_grid.SetColumnWidths();
    // Has to follow both the filling and SetColumnWidths: it needs the texts to measure, and the
    // set widths would undo it.
    m_grid.WidenToTexts(CTavrimoGrid::kNameColumn, CTavrimoGrid::kReferenceColumn);
    m_grid.SetPaintMode(true);
    m_grid.RedrawAll();
}

// Deletes the top row until none is left. Callers turn painting off first, so that the rows do not
// vanish one by one on screen.
void CTavrimoView::ClearGrid()
{
    while (m_grid.GetNumberRows() > 0)
        m_grid.DeleteRow(0);
}

// Adds a row at the end and returns its index, which is the new row count less one. The marker in
// hidden column 0 decides how the row is treated later: "1" for a criterion, "0" for headings and
// notes.
long CTavrimoView::AppendRow(int height, const char* marker)
{
    m_grid.AppendRow();
    const long row = m_grid.GetNumberRows() - 1;
    m_grid.SetRowHeight(row, height);
    m_grid.QuickSetText(0, row, marker);
    return row;
}

// Serves more than the headings: the names, values, references and notes are set through it too,
// for the same left alignment and font.
void CTavrimoView::SetHeading(int col, long row, const std::string& text)
{
    m_grid.QuickSetText(col, row, text);
    m_grid.QuickSetAlignment(col, row, kLeft);
    m_grid.QuickSetFont(col, row, m_grid.GetCellFont());
}

void CTavrimoView::FillValuesGrid()
{
    // Exactly three rows, since the criterion rows are taken to start at row 3 wherever a row is
    // turned into a criterion.
    for (int i = 0; i < 3; ++i)
        AppendRow(20, "0");
    // The first two rows become three cells each: column 1, columns 2 to 10 and columns 11 to 18.
    // The texts go into the first column of a joined range, which is why the headings use 1, 2 and
    // 11.
    for (long row = 0; row < 2; ++row) {
        m_grid.JoinCells(2, row, 10, row);
        m_grid.JoinCells(11, row, 18, row);
    }
    m_grid.JoinCells(1, 2, 16, 2);
    m_grid.QuickSetText(1, 2, "MEASURED QUANTITY");
    m_grid.QuickSetAlignment(1, 2, kLeft);
    m_grid.QuickSetText(CTavrimoGrid::kValueColumn, 2, "TVR");
    m_grid.QuickSetAlignment(CTavrimoGrid::kValueColumn, 2, kCentred);
    m_grid.QuickSetText(CTavrimoGrid::kReferenceColumn, 2, "IARV");
    m_grid.QuickSetAlignment(CTavrimoGrid::kReferenceColumn, 2, kCentred);

    const CTavrimoDoc* doc = GetDocument();
    const int n = doc != nullptr ? doc->GetTestNumber() : 0;
    // Numbers from 2 to 99999 are shown: 2 gives "Test: 2", while 1 and 100000 give "Test: NA".
    SetHeading(1, 0, n >= 2 && n <= 99999 ? "Test: " + std::to_string(n) : std::string("Test: NA"));
    if (doc == nullptr)
        return;
    if (doc->GetTestType() == yq::CDatabase::kBiomechanics && doc->GetBioTest())
        FillBioHeading();
    else if (doc->GetTestType() == yq::CDatabase::kVehicle && doc->GetVehicleTest())
        FillVehicleHeading();
}

// Call only after FillValuesGrid has found the document and its biomechanics test, as both are
// dereferenced untested.
void CTavrimoView::FillBioHeading()
{
    CTavrimoDoc& doc = *GetDocument();
    const yq::CBioTest& test = *doc.GetBioTest();
    // Without a dummy occupant record its cells show empty codes (the evaluation says why).
    const std::shared_ptr<yq::bio::CDummyOccupant> dummy = test.GetDummyOccupant();
    try {
        SetHeading(2, 0, "Type: " + DescriptionOr(test.GetOCCTYPD(), test.GetOCCTYP()));
        SetHeading(1, 1, "Size: " + (dummy ? DescriptionOr(dummy->GetDUMSIZD(), dummy->GetDUMSIZ()) : std::string()));
        SetHeading(2, 1, "");
        SetHeading(11, 1, "Test Reference: " + test.GetTSTREF());
        SetHeading(11, 0,
                   "Occupant Location: " + (dummy ? DescriptionOr(dummy->GetDOCCLOCD(), dummy->GetDOCCLOC())
                                                  : std::string()));
    } catch (const std::exception& e) {
        // Cells filled before the error keep their texts, the ones after it stay blank, and the
        // reason goes to the messages.
        doc.GetMessages().push_back(std::string("Error: ") + e.what());
    }
}

void CTavrimoView::FillVehicleHeading()
{
    CTavrimoDoc& doc = *GetDocument();
    const yq::CVehicleTest& test = *doc.GetVehicleTest();
    try {
        // Set before the vehicle is looked up, so the number still shows when the record cannot be
        // read.
        SetHeading(2, 0, "Vehicle: " + std::to_string(doc.GetVehicleNumber()));
        const auto vehicle = test.GetVehicle(doc.GetVehicleNumber());
        SetHeading(1, 1, "Make: " + DescriptionOr(vehicle->GetMAKED(), vehicle->GetMAKE()));
        SetHeading(2, 1, "Model: " + DescriptionOr(vehicle->GetMODELD(), vehicle->GetMODEL()));
        SetHeading(11, 1, "Year: " + std::to_string(vehicle->GetYEAR()));
    } catch (const std::exception& e) {
        doc.GetMessages().push_back(std::string("Error: ") + e.what());
    }
    // A try block of its own, so that a vehicle that cannot be read does not also cost the
    // occupant's heading, and each failure adds its own message.
    try {
        const auto occupant = test.GetOccupant(doc.GetVehicleNumber(), doc.GetOccupantLocation());
        SetHeading(11, 0,
                   "Occupant Location: " + occupant->GetOCCLOC() + ", Type: " + occupant->GetOCCTYP() +
                       ", Size: " + occupant->GetDUMSIZ());
    } catch (const std::exception& e) {
        doc.GetMessages().push_back(std::string("Error: ") + e.what());
    }
}

void CTavrimoView::AddCriterionRows()
{
    const CTavrimoDoc* doc = GetDocument();
    if (doc == nullptr)
        return;
    // Every criterion gets a row, computed or not, so the i-th one in the list, counted from 0,
    // stands in row 3 + i.
    for (const std::shared_ptr<YqBelvantis>& c : doc->GetCriteria()) {
        const long row = AppendRow(25, "1");
        m_grid.JoinCells(CTavrimoGrid::kFirstBarColumn, row, CTavrimoGrid::kLastBarColumn, row);
        m_grid.QuickSetAlignment(CTavrimoGrid::kFirstBarColumn, row, kCentred);
        m_grid.QuickSetCellType(CTavrimoGrid::kFirstBarColumn, row, m_grid.GetProgressIndex());
        m_grid.QuickSetFont(CTavrimoGrid::kFirstBarColumn, row, m_grid.GetDefaultFont());
        SetHeading(CTavrimoGrid::kNameColumn, row, c->GetCriterionName());
        // A criterion that was not computed has no value to show: no share, bar, value or reference.
        if (!c->IsComputed()) {
            SetHeading(CTavrimoGrid::kValueColumn, row, "");
            SetHeading(CTavrimoGrid::kReferenceColumn, row, "");
            continue;
        }
        const double value = c->GetValue();
        const double reference = c->GetCriticalValue();
        // A reference of 0 gives a share of 0 in place of a division by zero. Otherwise it is a
        // percentage: a value of 450 against a reference of 1000 gives 45.
        const double share = reference == 0.0 ? 0.0 : value / reference * 100.0;
        m_grid.QuickSetText(CTavrimoGrid::kFirstBarColumn, row, ShareText(share));
        SetHeading(CTavrimoGrid::kValueColumn, row, FixedText(value));
        // The units go in as they are; only the HTML copy has to escape them.
        SetHeading(CTavrimoGrid::kReferenceColumn, row, FixedText(reference) + " " + c->GetUnits());
    }
}

// Notes come after the criteria, so their number does not move any criterion row. The "0" marker
// keeps them from being taken for one.
void CTavrimoView::AddNoteRows()
{
    const CTavrimoDoc* doc = GetDocument();
    if (doc == nullptr)
        return;
    for (const std::string& note : doc->GetNotes()) {
        const long row = AppendRow(20, "0");
        m_grid.JoinCells(1, row, 18, row);
        SetHeading(1, row, note);
    }
}

std::shared_ptr<YqBelvantis> CTavrimoView::GetCriterionOfRow(long row) const
{
    const CTavrimoDoc* doc = GetDocument();
    if (doc == nullptr || !m_grid.IsCriterionRow(row))
        return nullptr;
    // Takes off the three heading rows: row 5 gives index 2, the third criterion. The range test
    // covers a list that no longer matches the rows.
    const long index = row - 3;
    const auto& criteria = doc->GetCriteria();
    if (index < 0 || index >= static_cast<long>(criteria.size()))
        return nullptr;
    // The caller gets a shared pointer, so the criterion stays alive while a dialog shows it, even
    // if the document's list is cleared.
    return criteria[static_cast<std::size_t>(index)];
}

} // namespace tavrimo
