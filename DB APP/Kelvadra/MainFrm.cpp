// Kelvadra's main frame.
#include "DB APP/Kelvadra/MainFrm.h"

#include "DB APP/Kelvadra/KelvadraDoc.h"
#include "DB APP/Kelvadra/Resource.h"

#include "platform/chart/ChartApi.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/FrameworkIds.h"
#include "platform/ui/View.h"
#include "yq/signal/File.h"
#include "yq/signal/NSignal.h"
#include "yqres/common/SpawnPath.h"
#include "yqres/export/CurveExport.h"
#include "yqres/plot/view/ChartCommands.h"
#include "yqres/selection/ErrorDialog.h"
#include "yqres/selection/UsageTracking.h"

namespace kelvadra {

namespace chart = platform::chart;
using namespace platform::ui;

// Connects the menu, toolbar and plot list to the active document and its chart. Commands get
// their handler and their enabling rule in the constructor, and both look the document up at each
// call. The plot list works by posted messages: the view asks for a refill after an open, the
// frame fills the list and posts the selected kind back, and the view has it computed. The export
// commands build their file names with the two functions that come first.
std::string AsciiFileName(const std::string& fileName)
{
    if (fileName.empty())
        return {};
    // ".uds" is removed before the dot is replaced, or its own dot could be the one changed.
    // "b07.003.uds" becomes "b07.003", then "b07_003", and is returned as "b07_003.txt". Just the
    // first remaining dot is replaced: "a.b.c" gives "a_b.c.txt".
    std::string name = fileName;
    if (const std::size_t uds = name.find(".uds"); uds != std::string::npos)
        name.erase(uds, 4);
    if (const std::size_t dot = name.find('.'); dot != std::string::npos)
        name[dot] = '_';
    return name + ".txt";
}

// Starts from a shared set of rules and replaces the three that concern file names. A UDS file
// keeps the signal's own name; an ASCII file gets the changed one.
yqres::CCurveExport KelvadraExport()
{
    yqres::CCurveExportRules rules = yqres::QuorlexExportRules();
    rules.asciiName = [](const yq::CNSignal& signal) { return AsciiFileName(signal.GetFileName()); };
    rules.udsName = [](const yq::CNSignal& signal) { return signal.GetFileName(); };
    rules.checkName = [](const std::string& name) { yq::CFile().SetFileName(name); };
    return yqres::CCurveExport(std::move(rules));
}

CMainFrame::CMainFrame() : m_spawnPathDialog(std::make_unique<yqres::CSpawnPath>())
{
    m_spawnPath = m_spawnPathDialog->GetSpawnPath();
    AddMessage(WM_FILL_PLOT_TYPES, &CMainFrame::OnFillPlotTypes);
    AddNotification(Notification::SelectionChanged, IDC_PLOT_TYPE, &CMainFrame::OnPlotTypeChange);
    // Ties a command to its handler and to the rule that it is enabled while a chart exists.
    // HasChart runs at each update, so the state follows opens and plot changes.
    const auto chartCommand = [this](int id, void (CMainFrame::*handler)()) {
        AddCommand(id, handler);
        AddUpdateCommandUI(id, [this](CCmdUI* cmd) { cmd->Enable(HasChart()); });
    };
    chartCommand(ID_SAVE_ASCII, &CMainFrame::OnSaveAscii);
    chartCommand(ID_SAVE_GRAPH, &CMainFrame::OnSaveGraph);
    chartCommand(ID_SAVE_UDS, &CMainFrame::OnSaveUds);
    chartCommand(ID_PRINT_GRAPH, &CMainFrame::OnPrintGraph);
    chartCommand(ID_COPY_PLOT, &CMainFrame::OnCopyPlot);
    chartCommand(ID_COPY_DATA, &CMainFrame::OnCopyData);
    chartCommand(ID_CUSTOMIZE_GRAPH, &CMainFrame::OnCustomizeGraph);
    AddCommand(ID_PATH_OPTIONS, &CMainFrame::OnPathOptions);
    AddUpdateCommandUI(ID_PATH_OPTIONS, [this](CCmdUI* cmd) { cmd->Enable(Document() != nullptr); });
    // The menu item and the toolbar button have different ids, so both need the handler and the
    // enabling rule.
    for (const int id : {ID_UDS_SPECIFICATION, ID_UDS_SPECIFICATION_BUTTON}) {
        AddCommand(id, &CMainFrame::OnUdsSpecification);
        AddUpdateCommandUI(id, [this](CCmdUI* cmd) {
            const CKelvadraDoc* doc = Document();
            cmd->Enable(doc != nullptr && doc->HasSignals());
        });
    }
    for (const int id : {ID_TEST_SPECIFICATION, ID_TEST_SPECIFICATION_BUTTON}) {
        AddCommand(id, &CMainFrame::OnTestSpecification);
        AddUpdateCommandUI(id, [this](CCmdUI* cmd) {
            const CKelvadraDoc* doc = Document();
            cmd->Enable(doc != nullptr && doc->OnUpdateTestSpecification());
        });
    }
    AddCommand(ID_ERROR_MESSAGES, &CMainFrame::OnErrorMessages);
    AddUpdateCommandUI(ID_ERROR_MESSAGES, [this](CCmdUI* cmd) {
        const CKelvadraDoc* doc = Document();
        cmd->Enable(doc != nullptr && !doc->GetMessages().empty());
    });
}

CMainFrame::~CMainFrame() = default;

bool CMainFrame::PreCreateWindow(CREATESTRUCT& cs)
{
    if (!CFrameWnd::PreCreateWindow(cs))
        return false;
    // Without this style the framework doesn't add the document's name to the caption, so the
    // title set at start-up stays.
    cs.style &= ~FWS_ADDTOTITLE;
    // One unset size replaces both. CW_USEDEFAULT is negative as an int and so also leads to 1000
    // by 700.
    if (cs.cx <= 0 || cs.cy <= 0) {
        cs.cx = 1000;
        cs.cy = 700;
    }
    return true;
}

// Any -1 stops the creation of the window. The toolbar and the plot bar must exist before the
// rebar can take them in.
int CMainFrame::OnCreate(CREATESTRUCT* cs)
{
    if (CFrameWnd::OnCreate(cs) == -1)
        return -1;
    if (!m_toolBar.CreateFlat(this, IDR_MAINFRAME))
        return -1;
    if (!m_plotTypeBar.Create(this, IDD_PLOT_TYPE_BAR, CBRS_ALIGN_TOP, AFX_IDW_DIALOGBAR))
        return -1;
    if (!m_reBar.Create(this) || !m_reBar.AddBar(&m_toolBar) || !m_reBar.AddBar(&m_plotTypeBar))
        return -1;
    if (!m_statusBar.CreateStandard(this))
        return -1;
    m_toolBar.SetBarStyle(m_toolBar.GetBarStyle() | CBRS_TOOLTIPS | CBRS_FLYBY);
    return 0;
}

void CMainFrame::OnClose()
{
    CFrameWnd::OnClose();
    // IsClosing is read after the base class has handled the close, so it reflects the outcome.
    yqres::TrackUsageOnClose(this, IsClosing(), m_usageTracked);
}

// Null when there is no active document or it is of another class, which is why the handlers test
// the result.
CKelvadraDoc* CMainFrame::Document() { return dynamic_cast<CKelvadraDoc*>(GetActiveDocument()); }

bool CMainFrame::HasChart()
{
    const CKelvadraDoc* doc = Document();
    return doc != nullptr && chart::IsChart(doc->m_hChart);
}

LRESULT CMainFrame::OnFillPlotTypes(WPARAM kind, LPARAM)
{
    CKelvadraDoc* doc = Document();
    auto* plots = m_plotTypeBar.GetDlgItemAs<CComboBox>(IDC_PLOT_TYPE);
    if (doc == nullptr || plots == nullptr)
        return 0;
    plots->ResetContent();
    for (const CPlotChoice& choice : doc->GetPlotChoices()) {
        const int entry = plots->AddString(choice.GetText());
        // The kind is stored with the entry at the index AddString returned, so a kind need not
        // match its position in the list.
        plots->SetItemData(entry, static_cast<DWORD_PTR>(choice.GetKind()));
    }
    // The first entry is the fallback, and -1 stands for an empty list. With the kinds 3, 7 and 9,
    // a request for 7 selects entry 1 and a request for 5 selects entry 0.
    int selected = plots->GetCount() > 0 ? 0 : -1;
    for (int i = 0; i < plots->GetCount(); ++i)
        if (plots->GetItemData(i) == static_cast<DWORD_PTR>(kind))
            selected = i;
    if (selected >= 0) {
        plots->SetCurSel(selected);
        // Windows sends no selection change for SetCurSel, so the choice has to be posted here.
        PostSelectedKind();
    }
    return 0;
}

// Serves both the refill and a choice by the user. With nothing selected no message goes out.
void CMainFrame::PostSelectedKind()
{
    auto* plots = m_plotTypeBar.GetDlgItemAs<CComboBox>(IDC_PLOT_TYPE);
    if (plots == nullptr || plots->GetCurSel() < 0)
        return;
    if (CView* view = GetActiveView())
        view->PostMessage(WM_PLOT_SELECTED, static_cast<WPARAM>(plots->GetItemData(plots->GetCurSel())), 0);
}

void CMainFrame::OnPlotTypeChange() { PostSelectedKind(); }

// Exports the plotted signals, as the UDS and data commands do, and checks for a chart itself
// besides the enabling rule.
void CMainFrame::OnSaveAscii()
{
    if (CKelvadraDoc* doc = Document(); doc != nullptr && HasChart())
        KelvadraExport().SaveAsciiWithDialog(this, doc->GetPlotSignals());
}

void CMainFrame::OnSaveUds()
{
    if (CKelvadraDoc* doc = Document(); doc != nullptr && HasChart())
        KelvadraExport().SaveUdsWithDialog(this, doc->GetPlotSignals());
}

// Works on the chart handle rather than the signals, as printing, copying the plot and customizing
// do.
void CMainFrame::OnSaveGraph()
{
    if (CKelvadraDoc* doc = Document())
        yqres::SaveChart(doc->m_hChart);
}

void CMainFrame::OnPrintGraph()
{
    if (CKelvadraDoc* doc = Document())
        yqres::PrintChart(doc->m_hChart);
}

void CMainFrame::OnCopyPlot()
{
    if (CKelvadraDoc* doc = Document())
        yqres::CopyChartPicture(doc->m_hChart);
}

void CMainFrame::OnCopyData()
{
    if (CKelvadraDoc* doc = Document(); doc != nullptr && HasChart())
        KelvadraExport().CopyData(this, doc->GetPlotSignals());
}

void CMainFrame::OnCustomizeGraph()
{
    if (CKelvadraDoc* doc = Document())
        yqres::CustomizeChart(doc->m_hChart);
}

// The dialog object lives as long as the frame. After a cancel m_spawnPath keeps its earlier
// value.
void CMainFrame::OnPathOptions()
{
    if (Document() != nullptr && m_spawnPathDialog->DoModal() != IDCANCEL)
        m_spawnPath = m_spawnPathDialog->GetSpawnPath();
}

// The document checks for signals itself and shows nothing without them.
void CMainFrame::OnUdsSpecification()
{
    if (CKelvadraDoc* doc = Document())
        doc->ShowUdsSpecification();
}

void CMainFrame::OnTestSpecification()
{
    if (CKelvadraDoc* doc = Document())
        doc->ShowTestSpecification();
}

void CMainFrame::OnErrorMessages()
{
    if (CKelvadraDoc* doc = Document())
        doc->ShowErrorMessages();
}

} // namespace kelvadra
