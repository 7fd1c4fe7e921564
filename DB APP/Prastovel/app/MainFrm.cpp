// Prastovel's main frame: bars, selectors, saves, chart commands and copies.
#include "DB APP/Prastovel/app/MainFrm.h"

#include "DB APP/Prastovel/app/PrastovelDoc.h"
#include "DB APP/Prastovel/app/Resource.h"
#include "DB APP/Prastovel/model/IihsChart.h"

#include "platform/base/Cp1252.h"
#include "platform/base/FileIO.h"
#include "platform/ui/Clipboard.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/FrameworkIds.h"
#include "platform/ui/Menu.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/WaitCursor.h"
#include "yq/ev5/IP5File.h"
#include "yq/model/Database.h"
#include "yqres/plot/view/ChartCommands.h"
#include "yqres/selection/DataSelection.h"
#include "yqres/selection/UsageTracking.h"
#include "yqres/specification/Specification.h"

#include <cstdlib>
#include <exception>
#include <sstream>

namespace prastovel {

using namespace platform::ui;

namespace {

// Ties the window's commands, selectors and bars to the active document, which holds the state
// they work on. The constructor binds commands to handlers and to update handlers that enable or
// grey them. After an open, the document's fill message empties the three combo boxes and refills
// them from its lists. A later choice travels the other way, from the combo's text into the
// document, and the plot or the IIHS values are made again before the views update. Saves ask for
// a file name, then build the text in memory before writing it. HideSelectors hides the controls
// listed here.
constexpr int kHiddenAtStart[] = {IDC_VEHICLE, IDC_SIDE, IDC_PLOT_TYPE, IDC_VEHICLE_LABEL, IDC_SIDE_LABEL};

// The selected entry's text, empty without a selection.
std::string SelectedText(CComboBox* combo)
{
    const int index = combo != nullptr ? combo->GetCurSel() : -1;
    return index >= 0 ? combo->GetLBText(index) : std::string();
}

// A number as the selectors give it: its leading digits, 0 when there are none.
int NumberOf(const std::string& text)
{
    return std::atoi(text.c_str());
}

// Adds the text unless an entry begins with it already.
void AddOnce(CComboBox* combo, const std::string& text)
{
    // The search goes by beginnings, from the first entry on: with "12" in the list, "1" would not
    // be added.
    if (combo->FindString(-1, text) < 0)
        combo->AddString(text);
}

} // namespace

CMainFrame::CMainFrame()
{
    // The lambda keeps the frame and looks the document up at each update, so it holds no pointer
    // to a document that is gone.
    const auto whenChart = [this](CCmdUI* cmd) {
        const CPrastovelDoc* doc = Document();
        cmd->Enable(doc != nullptr && doc->m_hChart != 0);
    };
    // OnCopyData copies the rated values and OnShowIntrusionPoints redraws for the IIHS chart
    // alone, so a drawn chart is not enough for these two.
    const auto whenIihs = [this](CCmdUI* cmd) {
        const CPrastovelDoc* doc = Document();
        cmd->Enable(doc != nullptr && doc->m_hChart != 0 && doc->m_plotType == kIihsChart);
    };
    const auto never = [](CCmdUI* cmd) { cmd->Enable(false); };

    AddMessage(WM_FILL_SELECTORS, &CMainFrame::OnFillSelectors);
    AddNotification(Notification::SelectionChanged, IDC_PLOT_TYPE, &CMainFrame::OnSelChangePlotType);
    AddNotification(Notification::SelectionChanged, IDC_VEHICLE, &CMainFrame::OnSelChangeVehicle);
    AddNotification(Notification::SelectionChanged, IDC_SIDE, &CMainFrame::OnSelChangeSide);

    AddCommand(ID_SAVE_IP5_FILE, &CMainFrame::OnSaveIp5File);
    AddUpdateCommandUI(ID_SAVE_IP5_FILE, [this](CCmdUI* cmd) {
        const CPrastovelDoc* doc = Document();
        cmd->Enable(doc != nullptr && !doc->GetIntrusions().empty());
    });
    AddCommand(ID_SAVE_DYNA_FILE, &CMainFrame::OnSaveDynaFile);
    // An open that starts on the IIHS chart leaves the document without a plot, since RebuildPlot
    // is what makes one, so the pointer is tested before CanWriteDyna is asked.
    AddUpdateCommandUI(ID_SAVE_DYNA_FILE, [this](CCmdUI* cmd) {
        const CPrastovelDoc* doc = Document();
        cmd->Enable(doc != nullptr && doc->GetPlot() && doc->GetPlot()->CanWriteDyna());
    });
    // Save and customise run with a document even where no chart is drawn, and tell that they failed.
    AddCommand(ID_SAVE_GRAPH, [this] {
        if (CPrastovelDoc* doc = Document())
            yqres::SaveChart(doc->m_hChart, yqres::NoChart::Tell);
    });
    AddUpdateCommandUI(ID_SAVE_GRAPH, whenChart);
    AddCommand(ID_PRINT_GRAPH, [this] {
        if (CPrastovelDoc* doc = Document())
            yqres::PrintChart(doc->m_hChart);
    });
    AddUpdateCommandUI(ID_PRINT_GRAPH, whenChart);
    AddCommand(ID_COPY_PLOT, [this] {
        if (CPrastovelDoc* doc = Document())
            yqres::CopyChartPicture(doc->m_hChart);
    });
    AddUpdateCommandUI(ID_COPY_PLOT, whenChart);
    AddCommand(ID_CUSTOMIZE_GRAPH, [this] {
        if (CPrastovelDoc* doc = Document())
            yqres::CustomizeChart(doc->m_hChart, yqres::NoChart::Tell);
    });
    AddUpdateCommandUI(ID_CUSTOMIZE_GRAPH, whenChart);
    AddCommand(ID_COPY_DATA, &CMainFrame::OnCopyData);
    AddUpdateCommandUI(ID_COPY_DATA, whenIihs);
    AddCommand(ID_SHOW_INTRUSION_POINTS, &CMainFrame::OnShowIntrusionPoints);
    AddUpdateCommandUI(ID_SHOW_INTRUSION_POINTS, whenIihs);
    for (const int id : {ID_TEST_SPECIFICATION, ID_TEST_SPECIFICATION_BUTTON}) {
        AddCommand(id, &CMainFrame::OnTestSpecification);
        AddUpdateCommandUI(id, [this](CCmdUI* cmd) {
            CPrastovelDoc* doc = Document();
            if (doc == nullptr) {
                cmd->Enable(false);
                return;
            }
            const yqres::CDataSelection& selection = doc->GetDataSelection();
            cmd->Enable(selection.GetDataAgent() && selection.GetDatabase() &&
                        selection.GetDatabase()->GetDatabase() == yq::CDatabase::kVehicle &&
                        selection.GetVehicleTest());
        });
    }
    for (const int id : {ID_UDS_SPECIFICATION, ID_UDS_SPECIFICATION_BUTTON, ID_ERROR_MESSAGES}) {
        AddCommand(id, [] {});
        AddUpdateCommandUI(id, never);
    }
}

CMainFrame::~CMainFrame() = default;

bool CMainFrame::PreCreateWindow(CREATESTRUCT& cs)
{
    if (!CFrameWnd::PreCreateWindow(cs))
        return false;
    cs.style = WS_OVERLAPPEDWINDOW | WS_MAXIMIZE;
    // One unusable side replaces both: 1200 by 0 becomes 1000 by 700, not 1200 by 700.
    if (cs.cx <= 0 || cs.cy <= 0) {
        cs.cx = 1000;
        cs.cy = 700;
    }
    return true;
}

// An answer of -1 makes the window's creation fail. The toolbar and the dialog bar must exist
// before the rebar takes them, and HideSelectors comes last because it needs the dialog bar's
// controls and its band.
int CMainFrame::OnCreate(CREATESTRUCT* cs)
{
    if (CFrameWnd::OnCreate(cs) == -1)
        return -1;
    if (!m_toolBar.CreateFlat(this, IDR_MAINFRAME))
        return -1;
    if (!m_dialogBar.Create(this, IDD_DIALOG_BAR, CBRS_ALIGN_TOP, AFX_IDW_DIALOGBAR))
        return -1;
    // The order of adding sets the band numbers: the toolbar is band 0 and the dialog bar band 1,
    // the number that ShowBand is given elsewhere.
    if (!m_reBar.Create(this) || !m_reBar.AddBar(&m_toolBar) || !m_reBar.AddBar(&m_dialogBar))
        return -1;
    if (!m_statusBar.CreateStandard(this))
        return -1;
    m_toolBar.SetBarStyle(m_toolBar.GetBarStyle() | CBRS_TOOLTIPS | CBRS_FLYBY);
    HideSelectors();
    return 0;
}

// Hides the controls as well as their band, so that when OnFillSelectors shows the band again, the
// vehicle and side appear only where it shows them itself.
void CMainFrame::HideSelectors()
{
    for (const int id : kHiddenAtStart)
        if (CWnd* control = m_dialogBar.GetDlgItem(id))
            control->ShowWindow(SW_HIDE);
    m_reBar.ShowBand(1, false);
}

void CMainFrame::OnClose()
{
    CFrameWnd::OnClose();
    yqres::TrackUsageOnClose(this, IsClosing(), m_usageTracked);
}

CPrastovelDoc* CMainFrame::Document()
{
    // The cast gives null both without an active document and for a document of another class, so
    // one null test covers both.
    return dynamic_cast<CPrastovelDoc*>(GetActiveDocument());
}

// Without a second side there is nothing to choose: a test with driver rows alone shows "Driver"
// greyed. Hiding leaves the enabled state as it was.
void CMainFrame::ShowSideSelector(bool show)
{
    CPrastovelDoc* doc = Document();
    if (CWnd* label = m_dialogBar.GetDlgItem(IDC_SIDE_LABEL))
        label->ShowWindow(show ? SW_SHOW : SW_HIDE);
    if (CWnd* combo = m_dialogBar.GetDlgItem(IDC_SIDE)) {
        combo->ShowWindow(show ? SW_SHOW : SW_HIDE);
        if (show)
            combo->EnableWindow(doc != nullptr && doc->m_sides.size() > 1);
    }
}

LRESULT CMainFrame::OnFillSelectors(WPARAM, LPARAM)
{
    CPrastovelDoc* doc = Document();
    auto* plotTypes = m_dialogBar.GetDlgItemAs<CComboBox>(IDC_PLOT_TYPE);
    auto* vehicles = m_dialogBar.GetDlgItemAs<CComboBox>(IDC_VEHICLE);
    auto* sides = m_dialogBar.GetDlgItemAs<CComboBox>(IDC_SIDE);
    if (doc == nullptr || plotTypes == nullptr || vehicles == nullptr || sides == nullptr)
        return 0;
    // Emptied first, because AddOnce skips texts already listed and entries of the previous test
    // would otherwise stay.
    plotTypes->ResetContent();
    vehicles->ResetContent();
    sides->ResetContent();
    if (doc->m_plotTypes.empty()) {
        // No test shown: the selectors are hidden, as before the first open.
        HideSelectors();
        return 0;
    }
    for (const auto& [key, text] : doc->m_plotTypes)
        AddOnce(plotTypes, text);
    // The combo box is sorted, so a key is not a position: "Before" has key 1, but "After", key 2,
    // stands ahead of it. The entry is therefore found by its text.
    if (const auto it = doc->m_plotTypes.find(doc->m_plotType); it != doc->m_plotTypes.end())
        plotTypes->SetCurSel(plotTypes->FindStringExact(-1, it->second));
    plotTypes->ShowWindow(SW_SHOW);
    if (!doc->m_vehicles.empty()) {
        for (const auto& [key, text] : doc->m_vehicles)
            AddOnce(vehicles, text);
        vehicles->SetCurSel(vehicles->FindStringExact(-1, std::to_string(doc->m_vehicleNumber)));
        vehicles->ShowWindow(SW_SHOW);
        m_dialogBar.GetDlgItem(IDC_VEHICLE_LABEL)->ShowWindow(SW_SHOW);
        vehicles->EnableWindow(doc->m_vehicles.size() > 1);
    } else {
        // A test without rows of vehicle 1 or 2 offers no vehicle: an empty selector would only puzzle.
        vehicles->ShowWindow(SW_HIDE);
        m_dialogBar.GetDlgItem(IDC_VEHICLE_LABEL)->ShowWindow(SW_HIDE);
    }
    if (!doc->m_sides.empty()) {
        for (const auto& [key, text] : doc->m_sides)
            AddOnce(sides, text);
        // A search by beginning: the code "D" selects "Driver" and "P" selects "Passenger".
        sides->SelectString(-1, doc->m_sideCode);
        // The comparison relies on the three polygon types having neighbouring values, 1 to 3; the
        // IIHS chart, 4, falls outside.
        ShowSideSelector(doc->m_plotType >= kBefore && doc->m_plotType <= kBoth);
    } else {
        ShowSideSelector(false);
    }
    m_reBar.ShowBand(1, true);
    return 0;
}

// Acts on the plot type and vehicle already stored in the document, so callers store them first.
// They also make sure there is a document, as it is used here without a test. With updateViews
// false, a caller that gets true updates the views itself. False means that there is nothing new
// to show, and the views are left alone.
bool CMainFrame::ApplyPlotType(bool updateViews)
{
    CPrastovelDoc* doc = Document();
    if (doc->m_plotType >= kBefore && doc->m_plotType <= kBoth) {
        ShowSideSelector(true);
        doc->RebuildPlot(doc->m_plotType);
        if (updateViews)
            doc->UpdateAllViews(nullptr);
        return true;
    }
    if (doc->m_plotType == kIihsChart) {
        ShowSideSelector(false);
        if (!doc->ComputeIihsValues()) {
            AfxMessageBox("The IIHS Chart is not available for \nVehicle Number: " +
                              std::to_string(doc->m_vehicleNumber),
                          MB_OK | MB_ICONINFORMATION);
            return false;
        }
        // IihsPointNames takes no test or vehicle, so names already there still hold. The list can
        // be empty when the test opened on a polygon plot.
        if (doc->m_pointNames.empty())
            doc->FillPointNames();
        if (updateViews)
            doc->UpdateAllViews(nullptr);
        return true;
    }
    return false;
}

void CMainFrame::OnSelChangePlotType()
{
    CPrastovelDoc* doc = Document();
    if (doc == nullptr)
        return;
    const std::string vehicle = SelectedText(m_dialogBar.GetDlgItemAs<CComboBox>(IDC_VEHICLE));
    if (vehicle.empty())
        return;
    doc->m_vehicleNumber = NumberOf(vehicle);
    const std::string type = SelectedText(m_dialogBar.GetDlgItemAs<CComboBox>(IDC_PLOT_TYPE));
    // The position in a sorted list does not give the key, so the text is looked up again: "After"
    // leads to 2.
    for (const auto& [key, text] : doc->m_plotTypes)
        if (text == type) {
            CWaitCursor wait;
            doc->m_plotType = key;
            ApplyPlotType(true);
            return;
        }
}

void CMainFrame::OnSelChangeVehicle()
{
    CPrastovelDoc* doc = Document();
    if (doc == nullptr)
        return;
    const std::string vehicle = SelectedText(m_dialogBar.GetDlgItemAs<CComboBox>(IDC_VEHICLE));
    if (vehicle.empty())
        return;
    doc->m_vehicleNumber = NumberOf(vehicle);
    if (doc->m_plotType < kBefore || doc->m_plotType > kIihsChart)
        return;
    CWaitCursor wait;
    if (ApplyPlotType(false))
        doc->UpdateAllViews(nullptr);
}

void CMainFrame::OnSelChangeSide()
{
    CPrastovelDoc* doc = Document();
    if (doc == nullptr)
        return;
    const std::string side = SelectedText(m_dialogBar.GetDlgItemAs<CComboBox>(IDC_SIDE));
    if (side.empty())
        return;
    // The first letter is the code the intrusion rows carry: "Driver" gives "D", "Passenger" gives
    // "P".
    doc->m_sideCode = side.substr(0, 1);
    if (doc->m_plotType >= kBefore && doc->m_plotType <= kBoth) {
        ShowSideSelector(true);
        doc->RebuildPlot(doc->m_plotType);
    } else if (doc->m_plotType == kIihsChart) {
        // The IIHS values are computed for a vehicle without regard to side, so nothing is
        // computed again.
        ShowSideSelector(false);
    }
    CWaitCursor wait;
    doc->UpdateAllViews(nullptr);
}

void CMainFrame::OnShowIntrusionPoints()
{
    CPrastovelDoc* doc = Document();
    CMenu* menu = GetMenu();
    if (doc == nullptr || menu == nullptr)
        return;
    const unsigned state = menu->GetMenuState(ID_SHOW_INTRUSION_POINTS);
    // This answer is no set of flags, so it must be caught before MF_CHECKED is tested in it.
    if (state == kNoMenuItem)
        return;
    // The menu's mark holds the old state; the new one is its opposite and goes to both the menu
    // and the document, which must agree.
    const bool checked = (state & MF_CHECKED) == 0;
    menu->CheckMenuItem(ID_SHOW_INTRUSION_POINTS, MF_BYCOMMAND | (checked ? MF_CHECKED : MF_UNCHECKED));
    doc->m_showIntrusionPoints = checked;
    if (doc->m_plotType == kIihsChart)
        doc->UpdateAllViews(nullptr);
}

void CMainFrame::OnCopyData()
{
    if (CPrastovelDoc* doc = Document())
        CopyTextToClipboard(IihsCopyText(doc->m_pointNames, doc->m_values), this);
}

std::filesystem::path CMainFrame::ChooseSaveFile(const std::string& extension, const std::string& filter)
{
    // A new file may be named; an existing one is asked about before it is replaced.
    CFileDialog dialog(false, extension, "*." + extension, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, filter);
    if (dialog.DoModal() != IDOK)
        return {};
    return dialog.GetPathName();
}

void CMainFrame::SaveText(const std::filesystem::path& file, const std::function<bool(std::ostream&)>& write,
                          ELineEnds lineEnds)
{
    try {
        // The whole text is made in memory first, so a writer that fails or throws leaves an
        // existing file as it was.
        std::ostringstream out;
        // Throwing here skips the writing and leads to the last handler, which adds the file's
        // path to the message.
        if (!write(out))
            throw std::runtime_error("There is nothing to write.");
        if (lineEnds == ELineEnds::CrLf)
            platform::WriteFileAtomic(file, out.str()); // as written: another CR would end each line twice
        else
            platform::WriteTextFileAtomic(file, out.str());
    } catch (const platform::CFileError& error) {
        // The file's error names the file and why; its path is the file system's UTF-8.
        AfxMessageBox(platform::Utf8ToCp1252(error.what()), MB_OK | MB_ICONEXCLAMATION);
    } catch (const std::exception& error) {
        AfxMessageBox("Cannot write " + platform::Utf8ToCp1252(file.string()) + ": " + error.what(),
                      MB_OK | MB_ICONEXCLAMATION);
    }
}

void CMainFrame::OnSaveIp5File()
{
    CPrastovelDoc* doc = Document();
    if (doc == nullptr)
        return;
    const std::filesystem::path file = ChooseSaveFile("ip5", "IP5 Files (*.ip5)|*.ip5||");
    if (file.empty())
        return;
    SaveText(file, [doc](std::ostream& out) {
        yq::CIP5File ip5;
        ip5.SetIntrusions(doc->GetIntrusions());
        ip5.WriteStream(out);
        return static_cast<bool>(out);
    }, ELineEnds::Lf);
}

void CMainFrame::OnSaveDynaFile()
{
    CPrastovelDoc* doc = Document();
    if (doc == nullptr)
        return;
    const std::filesystem::path file = ChooseSaveFile("key", "Dyna Files (*.key)|*.key||");
    if (file.empty())
        return;
    // The shared pointer keeps this plot alive for the writer, even if the document takes another.
    const std::shared_ptr<CPlot> plot = doc->GetPlot();
    const int vehicle = doc->m_vehicleNumber;
    // A missing plot answers false, which SaveText reports. The text already ends its lines with
    // CR LF and must be written unchanged.
    SaveText(
        file, [plot, vehicle](std::ostream& out) { return plot && plot->WriteDyna(out, vehicle); }, ELineEnds::CrLf);
}

void CMainFrame::OnTestSpecification()
{
    CPrastovelDoc* doc = Document();
    if (doc == nullptr)
        return;
    const yqres::CDataSelection& selection = doc->GetDataSelection();
    if (!selection.GetDatabase() || selection.GetDatabase()->GetDatabase() != yq::CDatabase::kVehicle)
        return;
    yqres::CSpecification specification;
    specification.SetDataAgent(selection.GetDataAgent());
    specification.SetVehicleTest(selection.GetVehicleTest());
    specification.DoModal();
}

} // namespace prastovel
