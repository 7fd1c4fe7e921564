// Quorlex's main frame: layout, bars, command enabling, the signal operations, saves, copies, chart commands and injury programs.
#include "DB APP/Quorlex/app/MainFrm.h"

#include "DB APP/Quorlex/app/PlotView.h"
#include "DB APP/Quorlex/app/QuorlexDoc.h"
#include "DB APP/Quorlex/app/QuorlexView.h"
#include "DB APP/Quorlex/app/Resource.h"

#include "platform/base/Process.h"
#include "platform/base/TempFile.h"
#include "platform/chart/ChartApi.h"
#include "platform/ui/DocTemplate.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Shell.h"
#include "platform/ui/WaitCursor.h"
#include "platform/ui/WinApp.h"
#include "yq/agents/DataAgentFile.h"
#include "yq/signal/File.h"
#include "yq/signal/NSignal.h"
#include "yqres/common/SignalDialogs.h"
#include "yqres/common/SignalOperations.h"
#include "yqres/common/SpawnPath.h"
#include "yqres/export/CurveExport.h"
#include "yqres/plot/view/ChartCommands.h"
#include "yqres/selection/UsageTracking.h"

#include <boost/algorithm/string/predicate.hpp>

namespace quorlex {

namespace chart = platform::chart;
namespace fs = std::filesystem;
using namespace platform::ui;

namespace {

// One row per injury command: the program to start, which Prepare method builds its argument list,
// and for which number of curves the command is enabled.
struct SInjuryProgram {
    int id;
    const char* file;
    enum EArgument { Channel, Xyz, XyzOrChannel } argument;
    bool (*enabled)(int n);
};

// Whether the channels of the open test come from point files (a text file per channel, which the injury
// programs do not read: they take UDS-1992 files).
bool ReadFromPointFiles(const CQuorlexDoc& doc)
{
    // The cast yields null when the agent is of another kind, so such a test counts as not read
    // from point files.
    const auto* files = dynamic_cast<const yq::CDataAgentFile*>(doc.GetDataAgent().get());
    return files != nullptr && files->GetCurveLocator().GetExtensionMode() != yq::CDataAgentFile::kUdsType;
}

// The count each lambda accepts must agree with the Prepare method chosen by the argument kind:
// Channel needs one curve, Xyz three. With two curves no row is enabled. OnInjury finds its row by
// id, so ids must be unique.
const SInjuryProgram kInjuryPrograms[] = {
    {ID_INJURY_NECK208, "Wexmoor.exe", SInjuryProgram::Channel, [](int n) { return n == 1; }},
    {ID_INJURY_CLIP3MS, "Duvessa.exe", SInjuryProgram::XyzOrChannel, [](int n) { return n == 1 || n == 3; }},
    {ID_INJURY_HIC, "Jurnak.exe", SInjuryProgram::XyzOrChannel, [](int n) { return n == 1 || n == 3; }},
    {ID_INJURY_NIJ, "Kastrel.exe", SInjuryProgram::Xyz, [](int n) { return n == 3; }},
    {ID_INJURY_TIBIA, "Norvell.exe", SInjuryProgram::Xyz, [](int n) { return n == 3; }},
    {ID_INJURY_VC, "Ostrand.exe", SInjuryProgram::Channel, [](int n) { return n == 1; }},
};

// The operations that need no dialog, by command.
struct SPlainOperation {
    int id;
    void (*apply)(yq::CNSignal&);
};

// Each row becomes a handler that runs through ApplyToAll. The enabling rule comes from
// kSignalCommands, so a new row needs its id there too.
const SPlainOperation kPlainOperations[] = {
    {ID_BIAS_AUTO, [](yq::CNSignal& s) { s.RemoveBias(); }},
    {ID_BIAS_TAIL_PERCENT, [](yq::CNSignal& s) { s.BiasTailPercentDefault(); }},
    {ID_FILTER_CFC60, [](yq::CNSignal& s) { s.FilterCfc(60); }},
    {ID_FILTER_CFC180, [](yq::CNSignal& s) { s.FilterCfc(180); }},
    {ID_FILTER_CFC600, [](yq::CNSignal& s) { s.FilterCfc(600); }},
    {ID_FILTER_CFC1000, [](yq::CNSignal& s) { s.FilterCfc(1000); }},
    {ID_INTEGRATE, [](yq::CNSignal& s) { s.Integrate(); }},
    {ID_DERIVATIVE, [](yq::CNSignal& s) { s.Derivative(); }},
    {ID_FIR100, [](yq::CNSignal& s) { s.Fir100(true); }},
};

constexpr int kChartCommands[] = {ID_SAVE_ASCII, ID_SAVE_GRAPH, ID_SAVE_UDS, ID_PRINT_GRAPH,
                                  ID_COPY_PLOT,  ID_COPY_DATA,  ID_CUSTOMIZE_GRAPH};
// ID_RESULTANT is left out because it also depends on the number of curves; the constructor gives
// it a rule of its own.
constexpr int kSignalCommands[] = {ID_ADD_CONSTANT_X, ID_ADD_CONSTANT_Y, ID_BIAS_AUTO,     ID_BIAS_TAIL_PERCENT,
                                   ID_FILTER,         ID_FILTER_CFC60,   ID_FILTER_CFC180, ID_FILTER_CFC600,
                                   ID_FILTER_CFC1000, ID_INTEGRATE,      ID_DERIVATIVE,    ID_FIR100,
                                   ID_RESAMPLE,       ID_SCALE_X,        ID_SCALE_Y,       ID_TRUNCATE,
                                   ID_AVERAGE,        ID_SUM,            ID_RELOAD};

} // namespace

CMainFrame::CMainFrame() : m_spawnPathDlg(std::make_unique<yqres::CSpawnPath>())
{
    // Read here and not in the initializer list: m_spawnPath is declared before m_spawnPathDlg, so
    // at its own initialization the dialog would not exist yet.
    m_spawnPath = m_spawnPathDlg->GetSpawnPath();

    for (const int id : kChartCommands)
        AddUpdateCommandUI(id, [this](CCmdUI* pCmdUI) { pCmdUI->Enable(ChartExists()); });
    AddCommand(ID_SAVE_ASCII, &CMainFrame::OnSaveAscii);
    AddCommand(ID_SAVE_UDS, &CMainFrame::OnSaveUds);
    AddCommand(ID_COPY_DATA, &CMainFrame::OnCopyData);
    AddCommand(ID_SAVE_GRAPH, &CMainFrame::OnSaveGraph);
    AddCommand(ID_PRINT_GRAPH, &CMainFrame::OnPrintGraph);
    AddCommand(ID_COPY_PLOT, &CMainFrame::OnCopyPlot);
    AddCommand(ID_CUSTOMIZE_GRAPH, &CMainFrame::OnCustomizeGraph);

    for (const int id : kSignalCommands)
        AddUpdateCommandUI(id, [this](CCmdUI* pCmdUI) { pCmdUI->Enable(HasSignals()); });
    AddUpdateCommandUI(ID_RESULTANT, [this](CCmdUI* pCmdUI) {
        pCmdUI->Enable(HasSignals() && (CurveCount() == 2 || CurveCount() == 3));
    });
    // The function pointer is copied into the handler, so nothing refers to the loop variable once
    // the constructor has returned.
    for (const auto& operation : kPlainOperations)
        AddCommand(operation.id, [this, apply = operation.apply] { ApplyToAll(apply); });
    // The first number is the operation code that OnConstant switches on, the second the value the
    // dialog opens with. The presets change nothing if accepted: adding 0.0 or scaling by 1.0.
    AddCommand(ID_ADD_CONSTANT_X, [this] { OnConstant(2, 0.0); });
    AddCommand(ID_ADD_CONSTANT_Y, [this] { OnConstant(1, 0.0); });
    AddCommand(ID_SCALE_X, [this] { OnConstant(4, 1.0); });
    AddCommand(ID_SCALE_Y, [this] { OnConstant(3, 1.0); });
    AddCommand(ID_FILTER, &CMainFrame::OnFilterDialog);
    AddCommand(ID_RESAMPLE, &CMainFrame::OnResample);
    AddCommand(ID_TRUNCATE, &CMainFrame::OnTruncate);
    AddCommand(ID_AVERAGE, [this] { OnAverageOrSum(true); });
    AddCommand(ID_SUM, [this] { OnAverageOrSum(false); });
    AddCommand(ID_RESULTANT, &CMainFrame::OnResultant);
    AddCommand(ID_RELOAD, &CMainFrame::OnReload);

    AddCommand(ID_VIEW_DESCRIPTION, &CMainFrame::OnViewDescription);
    AddUpdateCommandUI(ID_VIEW_DESCRIPTION, &CMainFrame::OnUpdateViewDescription);
    AddCommand(ID_OPTIONS, &CMainFrame::OnOptions);
    AddUpdateCommandUI(ID_OPTIONS, [this](CCmdUI* pCmdUI) { pCmdUI->Enable(ActiveDocument() != nullptr); });

    // Two command ids share one handler and one enabling rule. Without a document the update
    // handler leaves the item as it is.
    for (const int id : {ID_VIEW_UDS_SPECIFICATION, ID_UDS_SPECIFICATION_BUTTON}) {
        AddCommand(id, [this] {
            if (CQuorlexDoc* doc = ActiveDocument())
                doc->ShowUdsSpecification();
        });
        AddUpdateCommandUI(id, [this](CCmdUI* pCmdUI) {
            if (CQuorlexDoc* doc = ActiveDocument())
                pCmdUI->Enable(doc->HasCurves());
        });
    }
    for (const int id : {ID_VIEW_TEST_SPECIFICATION, ID_TEST_SPECIFICATION_BUTTON}) {
        AddCommand(id, [this] {
            if (CQuorlexDoc* doc = ActiveDocument())
                doc->ShowTestSpecification();
        });
        AddUpdateCommandUI(id, [this](CCmdUI* pCmdUI) {
            if (CQuorlexDoc* doc = ActiveDocument())
                pCmdUI->Enable(doc->HasTestSpecification());
        });
    }

    for (const auto& program : kInjuryPrograms) {
        AddCommand(program.id, [this, id = program.id] { OnInjury(id); });
        // The curve count is taken anew at each update, so checking a channel or replacing three
        // curves by their resultant changes which programs are offered.
        AddUpdateCommandUI(program.id, [this, enabled = program.enabled](CCmdUI* pCmdUI) {
            pCmdUI->Enable(ChartExists() && enabled(CurveCount()));
        });
    }
    AddCommand(ID_INJURY_TTC, &CMainFrame::OnInjuryTtc);
    // This command depends on the document's instrument count and not on a chart or curves, so it
    // can be enabled while the signal commands are not.
    AddUpdateCommandUI(ID_INJURY_TTC, [this](CCmdUI* pCmdUI) {
        CQuorlexDoc* doc = ActiveDocument();
        pCmdUI->Enable(doc != nullptr && doc->m_tcaInstrumentCount > 1);
    });
}

CMainFrame::~CMainFrame() = default;

bool CMainFrame::PreCreateWindow(CREATESTRUCT& cs)
{
    // Overlapped and maximised; the caption is the program's title alone.
    cs.style = WS_OVERLAPPEDWINDOW | WS_MAXIMIZE;
    // The style has to be in place before the base class sees the structure. It was assigned, not
    // combined, so earlier style bits are gone.
    return CFrameWnd::PreCreateWindow(cs);
}

// Builds the bars in order of dependence: the toolbar must exist and be loaded before the rebar
// can take it in. The first step that fails ends the work with -1.
int CMainFrame::OnCreate(CREATESTRUCT* cs)
{
    if (CFrameWnd::OnCreate(cs) == -1)
        return -1;
    if (!m_wndToolBar.CreateEx(this) || !m_wndToolBar.LoadToolBar(IDR_MAINFRAME))
        return -1;
    if (!m_wndReBar.Create(this) || !m_wndReBar.AddBar(&m_wndToolBar))
        return -1;
    if (!m_wndStatusBar.CreateStandard(this))
        return -1;
    m_wndToolBar.SetBarStyle(m_wndToolBar.GetBarStyle() | CBRS_TOOLTIPS | CBRS_FLYBY);
    return 0;
}

bool CMainFrame::OnCreateClient(CREATESTRUCT*, CCreateContext* context)
{
    const CRect client = GetClientRect();
    // Integer division: a client width of 1000 gives 333 for the tree and 666 for the chart.
    const int third = client.Width() / 3;
    if (m_wndSplitter.CreateStatic(this, 1, 2) &&
        m_wndSplitter.CreateView(0, 0, RuntimeClass<CQuorlexView>(), {third, client.Height()}, context) &&
        m_wndSplitter.CreateView(0, 1, RuntimeClass<CPlotView>(), {2 * third, client.Height()}, context)) {
        // Both pointers stay null when a pane could not be created or has another type, which is
        // why OnReload tests m_pTreeView before using it.
        m_pTreeView = dynamic_cast<CQuorlexView*>(m_wndSplitter.GetPane(0, 0));
        m_pPlotView = dynamic_cast<CPlotView*>(m_wndSplitter.GetPane(0, 1));
        if (m_pTreeView != nullptr)
            SetActiveView(m_pTreeView, true);
    }
    return true;
}

void CMainFrame::OnClose()
{
    CFrameWnd::OnClose();
    // IsClosing() is asked after the base handler has run, so the tracking is told the state that
    // handler left behind.
    yqres::TrackUsageOnClose(this, IsClosing(), m_usageTracked);
}

CQuorlexDoc* CMainFrame::ActiveDocument()
{
    // Gives null both when no document is active and when the active one is of another type;
    // callers have to test for it.
    return dynamic_cast<CQuorlexDoc*>(GetActiveDocument());
}

bool CMainFrame::ChartExists()
{
    const CQuorlexDoc* doc = ActiveDocument();
    // A nonzero handle is not enough: the chart library must also still recognise it as a chart.
    return doc != nullptr && doc->m_hChart != 0 && chart::IsChart(doc->m_hChart);
}

bool CMainFrame::HasSignals()
{
    // ChartExists() has already ruled out a null document, so the second call can be dereferenced.
    // Swapping the two tests would lose that protection.
    return ChartExists() && ActiveDocument()->HasCurves();
}

int CMainFrame::CurveCount()
{
    const CQuorlexDoc* doc = ActiveDocument();
    return doc != nullptr ? static_cast<int>(doc->m_curves.size()) : 0;
}

// ---- signal operations

void CMainFrame::Refresh(CQuorlexDoc& doc)
{
    // The arrays and titles must be rebuilt before the views are told: on kHintCurves the plot
    // view makes a new chart and loads it from m_plot and m_titles. The other way round it would
    // draw the previous state.
    doc.BuildPlotArrays();
    doc.UpdateTitles();
    doc.UpdateAllViews(nullptr, kHintCurves);
}

void CMainFrame::ApplyToAll(const Operation& operation)
{
    // Common path of the operations that change each signal by itself. The document is looked up
    // again here, so a caller may come straight from a command handler or from a dialog.
    CQuorlexDoc* doc = ActiveDocument();
    if (doc == nullptr || !doc->HasCurves())
        return;
    // The chart is rebuilt when the helper reports success; otherwise the plot arrays and the
    // drawn chart stay as they were.
    if (yqres::ApplyToEverySignal(doc->m_curves, operation))
        Refresh(*doc);
}

// Asks for one number and applies it to every curve. Codes: 1 adds to Y, 2 adds to X, 3 scales Y,
// and 4, through the default branch, scales X.
void CMainFrame::OnConstant(int operation, double preset)
{
    CQuorlexDoc* doc = ActiveDocument();
    if (doc == nullptr)
        return;
    yqres::CConstantScaleDlg dialog;
    if (doc->HasCurves()) {
        dialog.SetOperation(operation);
        dialog.SetValue(preset);
    }
    // Leaving here on cancel keeps the curves and the chart untouched, since nothing has been
    // applied yet.
    if (dialog.DoModal() == IDCANCEL)
        return;
    // The value is read once and captured by copy, so every signal gets the same number whatever
    // becomes of the dialog.
    const double value = dialog.GetValue();
    switch (operation) {
    case 1: ApplyToAll([value](yq::CNSignal& s) { s.AddConstantY(value); }); break;
    case 2: ApplyToAll([value](yq::CNSignal& s) { s.AddConstantX(value); }); break;
    case 3: ApplyToAll([value](yq::CNSignal& s) { s.ScaleY(value); }); break;
    default: ApplyToAll([value](yq::CNSignal& s) { s.ScaleX(value); }); break;
    }
}

void CMainFrame::OnFilterDialog()
{
    // The helper is given the current curves and returns the operation to run; ApplyToAll then
    // changes them and refreshes. The document is tested first because its curve list is read
    // before ApplyToAll makes its own test.
    if (CQuorlexDoc* doc = ActiveDocument())
        ApplyToAll(yqres::AskFilterOperation(doc->m_curves));
}

void CMainFrame::OnResample()
{
    if (CQuorlexDoc* doc = ActiveDocument())
        ApplyToAll(yqres::AskResampleOperation(doc->m_curves));
}

void CMainFrame::OnTruncate()
{
    if (CQuorlexDoc* doc = ActiveDocument())
        ApplyToAll(yqres::AskTruncateOperation(doc->m_curves));
}

void CMainFrame::OnAverageOrSum(bool average)
{
    CQuorlexDoc* doc = ActiveDocument();
    if (doc == nullptr || !doc->HasCurves())
        return;
    // Unlike ApplyToAll, these helpers work on the list itself, so they get the curve list and not
    // a function per signal. The chart is refreshed when they report success.
    if (average ? yqres::ReplaceByAverage(doc->m_curves) : yqres::ReplaceBySum(doc->m_curves))
        Refresh(*doc);
}

void CMainFrame::OnResultant()
{
    CQuorlexDoc* doc = ActiveDocument();
    if (doc == nullptr)
        return;
    CWaitCursor wait;
    auto& curves = doc->m_curves;
    if (curves.size() == 2 || curves.size() == 3) {
        // The result is computed into a separate signal, so an exception leaves the curves as they
        // were: the message is shown and the method returns before anything is replaced.
        yq::CNSignal result;
        try {
            if (curves.size() == 2)
                result.Resultant2(*curves[0], *curves[1]);
            else
                result.Resultant3(*curves[0], *curves[1], *curves[2]);
        } catch (const std::exception& error) {
            AfxMessageBox(error.what(), MB_OK | MB_ICONERROR);
            return;
        }
        *curves[0] = std::move(result);
        // The first curve now holds the resultant and the others are dropped. Three curves become
        // one, so ID_RESULTANT is disabled at the next update, while the single channel programs
        // become available.
        curves.resize(1);
    }
    // This also runs when the count was neither two nor three; the chart is then redrawn from
    // unchanged curves.
    Refresh(*doc);
}

// Throws away the curves in memory, with the operations applied to them, and has the document
// fetch the checked channels again.
void CMainFrame::OnReload()
{
    CQuorlexDoc* doc = ActiveDocument();
    if (doc == nullptr)
        return;
    CWaitCursor wait;
    doc->m_curves.clear();
    // The numbers returned are channels that could not be read. Their check marks are removed in
    // the tree so that it agrees with the curves shown.
    const std::vector<int> unread = doc->SyncCheckedCurves();
    if (m_pTreeView != nullptr && !unread.empty())
        m_pTreeView->UncheckChannels(unread);
    // With no curve left there is nothing to plot: the checked numbers are cleared too, and the
    // plot view answers kHintNoCurves by destroying its chart. Returning here keeps Refresh from
    // building a chart out of an empty list.
    if (!doc->HasCurves()) {
        doc->m_checkedNumbers.clear();
        doc->ClearCurves();
        doc->UpdateAllViews(nullptr, kHintNoCurves);
        return;
    }
    Refresh(*doc);
}

// ---- saves, copies and the chart's commands

void CMainFrame::OnSaveAscii()
{
    // The document's current curves are passed on, so operations applied to them are part of what
    // is saved.
    if (CQuorlexDoc* doc = ActiveDocument())
        yqres::CCurveExport().SaveAsciiWithDialog(this, doc->m_curves);
}

void CMainFrame::OnSaveUds()
{
    if (CQuorlexDoc* doc = ActiveDocument())
        yqres::CCurveExport().SaveUdsWithDialog(this, doc->m_curves);
}

void CMainFrame::OnCopyData()
{
    if (CQuorlexDoc* doc = ActiveDocument())
        yqres::CCurveExport().CopyData(this, doc->m_curves);
}

void CMainFrame::OnSaveGraph()
{
    // The test also guarantees that ActiveDocument() is not null on the next line. The three chart
    // commands below rely on it in the same way.
    if (ChartExists())
        yqres::SaveChart(ActiveDocument()->m_hChart);
}

void CMainFrame::OnPrintGraph()
{
    if (ChartExists())
        yqres::PrintChart(ActiveDocument()->m_hChart);
}

void CMainFrame::OnCopyPlot()
{
    if (ChartExists())
        yqres::CopyChartPicture(ActiveDocument()->m_hChart);
}

void CMainFrame::OnCustomizeGraph()
{
    if (ChartExists())
        yqres::CustomizeChart(ActiveDocument()->m_hChart);
}

// ---- codes or descriptions, options

void CMainFrame::OnViewDescription()
{
    CQuorlexDoc* doc = ActiveDocument();
    CMenu* menu = GetMenu();
    // A missing menu item is ruled out before its state is tested for MF_CHECKED, since the value
    // that reports it is not a set of flags.
    if (doc == nullptr || menu == nullptr || menu->GetMenuState(ID_VIEW_DESCRIPTION) == kNoMenuItem)
        return;
    // The menu's check mark is taken as the old state, and the mark and the document's flag are
    // both set to its opposite: checked before means unchecked and m_showDescriptions false after.
    const bool checked = (menu->GetMenuState(ID_VIEW_DESCRIPTION) & MF_CHECKED) != 0;
    menu->CheckMenuItem(ID_VIEW_DESCRIPTION, checked ? MF_UNCHECKED : MF_CHECKED);
    doc->m_showDescriptions = !checked;
    // The plot view has no branch for this hint and destroys its chart, so switching between codes
    // and descriptions also removes the plot.
    doc->UpdateAllViews(nullptr, kHintNewTest);
}

void CMainFrame::OnUpdateViewDescription(CCmdUI* pCmdUI)
{
    CQuorlexDoc* doc = ActiveDocument();
    CMenu* menu = GetMenu();
    if (doc == nullptr || menu == nullptr || menu->GetMenuState(ID_VIEW_DESCRIPTION) == kNoMenuItem)
        return;
    // While descriptions are shown the item stays enabled whatever the selection, so that they can
    // be switched off again. Otherwise it takes selection 1 or 2 to enable it.
    if (doc->m_showDescriptions) {
        pCmdUI->SetCheck(1);
        pCmdUI->Enable(true);
    } else if (doc->GetSelection() == 1 || doc->GetSelection() == 2) {
        pCmdUI->Enable(true);
    } else {
        pCmdUI->SetCheck(0);
        pCmdUI->Enable(false);
    }
}

void CMainFrame::OnOptions()
{
    // The path is copied when the dialog is accepted and is used by the next RunProgram call;
    // cancelling keeps the former folder.
    if (m_spawnPathDlg->DoModal() != IDCANCEL)
        m_spawnPath = m_spawnPathDlg->GetSpawnPath();
}

// ---- injury programs

fs::path CMainFrame::MakeTempUdsFileName()
{
    // The frame owns the temporary file object, so it is not destroyed when this method returns,
    // and a program started later can still open the path. Holding pointers lets the list grow
    // without moving the objects.
    m_tempFiles.push_back(std::make_unique<platform::CTempFile>(platform::PrivateTempFolder() / "UDS"));
    return m_tempFiles.back()->GetPath();
}

bool CMainFrame::ChannelFile(const yq::CNSignal& signal, std::string& path, bool& temporary, std::string& error)
{
    const CQuorlexDoc* doc = ActiveDocument();
    // The samples in memory must be written out when they differ from the file, when the selection
    // is 2, or when the source is a point file, which the injury programs cannot read.
    temporary = signal.IsModified() || (doc != nullptr && (doc->GetSelection() == 2 || ReadFromPointFiles(*doc)));
    if (!temporary) {
        // The channel's own file as a path of this machine; where that names no file, its samples go as a temporary one.
        CWinApp* app = AfxGetApp();
        const auto own = yq::CFile::LocalPathOf(signal.GetPath(), signal.GetFileName(),
                                                app != nullptr ? platform::CDriveMap::FromProfile(app->GetProfile())
                                                               : platform::CDriveMap{});
        // The overload with an error code does not throw: a path that cannot be examined counts as
        // no file, and the method goes on to write a temporary one.
        std::error_code ignored;
        if (own && fs::is_regular_file(*own, ignored)) {
            path = own->string();
            return true;
        }
        // The caller's flag has to tell what really happened, because PrepareChannelArgument
        // announces the file when it is set.
        temporary = true;
    }
    // A failure to create or write the file is turned into false with its text in error; the
    // caller shows the message, so none appears here.
    try {
        const fs::path file = MakeTempUdsFileName();
        signal.SaveAsUDS(file.string());
        path = file.string();
        return true;
    } catch (const std::exception& e) {
        error = e.what();
        return false;
    }
}

bool CMainFrame::PrepareChannelArgument(std::vector<std::string>& arguments)
{
    CQuorlexDoc* doc = ActiveDocument();
    // Returns false without a message. PrepareXyzOrChannelArgument depends on that when it tries
    // one form after the other.
    if (doc == nullptr || !ChartExists() || doc->m_curves.size() != 1)
        return false;
    std::string path;
    std::string error;
    bool temporary = false;
    if (!ChannelFile(*doc->m_curves.front(), path, temporary, error)) {
        AfxMessageBox("Failure to Created Temporary File.\n" + error, MB_OK | MB_ICONERROR);
        return false;
    }
    // Replaces whatever the list held, whereas PrepareXyzArgument appends to it.
    arguments = {path};
    if (temporary)
        SetMessageText("Created Temporary File: " + path);
    return true;
}

bool CMainFrame::PrepareXyzArgument(std::vector<std::string>& arguments)
{
    CQuorlexDoc* doc = ActiveDocument();
    if (doc == nullptr || !ChartExists() || doc->m_curves.size() != 3)
        return false;
    // Paths are gathered in a local list and handed over once all three axes have succeeded. If Z
    // is missing, the paths of X and Y never reach the caller's arguments.
    std::vector<std::string> paths;
    std::string shown;
    // The axis loop fixes the order of the arguments: curves listed as Z, X, Y still give the
    // paths of X, Y, Z. Case is ignored, and of two curves with the same axis the first one is
    // taken.
    for (const char* axis : {"X", "Y", "Z"}) {
        const auto found = std::find_if(doc->m_curves.begin(), doc->m_curves.end(), [&](const auto& curve) {
            return boost::algorithm::iequals(curve->GetAxis(), axis);
        });
        if (found == doc->m_curves.end()) {
            AfxMessageBox(std::string("Failure to find an ") + axis + " Axis file.", MB_OK | MB_ICONERROR);
            return false;
        }
        std::string path;
        std::string error;
        bool temporary = false;
        if (!ChannelFile(**found, path, temporary, error)) {
            AfxMessageBox("Failure to create a temporary File.\n" + error, MB_OK | MB_ICONERROR);
            return false;
        }
        paths.push_back(path);
        // A blank goes before each path except the first, so three paths read as "a b c" in the
        // status bar.
        shown += (shown.empty() ? "" : " ") + path;
    }
    arguments.insert(arguments.end(), paths.begin(), paths.end());
    SetMessageText("Created Temporary Files: " + shown);
    return true;
}

bool CMainFrame::PrepareXyzOrChannelArgument(std::vector<std::string>& arguments)
{
    // The two forms need three curves and one curve, so they cannot both get past their count
    // test. If an axis is missing among three curves, its message is shown and the second attempt
    // returns false silently.
    return PrepareXyzArgument(arguments) || PrepareChannelArgument(arguments);
}

bool CMainFrame::RunProgram(const std::string& programFile, const std::vector<std::string>& arguments)
{
    fs::path program;
    try {
        // The program is looked up by name with the folder from the options. An exception from the
        // lookup is shown, and nothing is started.
        program = platform::ProgramPath(programFile, m_spawnPath);
    } catch (const std::exception& error) {
        AfxMessageBox(error.what(), MB_OK | MB_ICONERROR);
        return false;
    }
    return StartProgram(this, program, arguments);
}

void CMainFrame::OnInjury(int id)
{
    if (ActiveDocument() == nullptr)
        return;
    const auto program = std::find_if(std::begin(kInjuryPrograms), std::end(kInjuryPrograms),
                                      [id](const SInjuryProgram& p) { return p.id == id; });
    // An id that is not in the table ends here, before the row is dereferenced.
    if (program == std::end(kInjuryPrograms))
        return;
    CWaitCursor wait;
    std::vector<std::string> arguments;
    bool ready = false;
    // The row's argument kind selects the method that fills the list. Unless it reports success,
    // no program is started; a reason worth telling has been shown by then.
    switch (program->argument) {
    case SInjuryProgram::Channel: ready = PrepareChannelArgument(arguments); break;
    case SInjuryProgram::Xyz: ready = PrepareXyzArgument(arguments); break;
    case SInjuryProgram::XyzOrChannel: ready = PrepareXyzOrChannelArgument(arguments); break;
    }
    if (ready)
        RunProgram(program->file, arguments);
}

void CMainFrame::OnInjuryTtc()
{
    CQuorlexDoc* doc = ActiveDocument();
    // Repeats the enabling rule, so the handler also holds when it is reached without a prior
    // update of the menu item.
    if (doc == nullptr || doc->m_tcaInstrumentCount <= 1)
        return;
    CWaitCursor wait;
    // Only the spawn folder's program is started: a missing one is told, never looked for elsewhere.
    RunProgram("Mirevo.exe", {doc->m_tcaFilePath});
}

} // namespace quorlex
