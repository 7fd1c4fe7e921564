// Opening a test in Prastovel, the selectors' lists, the IIHS values and the polygon plots.
#include "DB APP/Prastovel/app/PrastovelDoc.h"

#include "DB APP/Prastovel/app/Resource.h"
#include "DB APP/Prastovel/model/IihsPoints.h"
#include "DB APP/Prastovel/model/IntrusionValues.h"

#include "platform/base/StringWarnings.h"
#include "platform/ui/FrameWnd.h"
#include "platform/ui/FrameworkIds.h"
#include "platform/ui/Menu.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/WinApp.h"
#include "yq/agents/DataAgentFile.h"
#include "yq/model/Database.h"
#include "yq/signal/File.h"
#include "yqres/selection/DataSelection.h"

namespace prastovel {

namespace ui = platform::ui;

// Takes a chosen test into the document and prepares what the selectors and views show. OnFileOpen
// resets the choices, runs the selection dialog and checks the rows in stages, with RefuseOpen as
// the way out when a check fails. It then fills sides and vehicles before it computes the IIHS
// values or builds a polygon plot, since both need the vehicle chosen there. The plot types come
// last because they depend on whether the IIHS values were available. The frame later changes the
// same public fields when the user picks another entry.
CPrastovelDoc::CPrastovelDoc() : m_dataSelection(std::make_shared<yqres::CDataSelection>())
{
    AddCommand(ui::ID_FILE_OPEN, &CPrastovelDoc::OnFileOpen);
}

CPrastovelDoc::~CPrastovelDoc() = default;

// The main window's menu outlives a test, so the mark is taken off there as well as in the
// document's flag.
void CPrastovelDoc::ClearShowIntrusionPointsCheck()
{
    auto* frame = dynamic_cast<ui::CFrameWnd*>(ui::AfxGetMainWnd());
    if (frame == nullptr)
        return;
    if (ui::CMenu* menu = frame->GetMenu())
        if (menu->GetMenuState(ID_SHOW_INTRUSION_POINTS) != ui::kNoMenuItem)
            menu->CheckMenuItem(ID_SHOW_INTRUSION_POINTS, ui::MF_BYCOMMAND | ui::MF_UNCHECKED);
}

void CPrastovelDoc::OnFileOpen()
{
    m_vehicleNumber = 0;
    m_sideCode.clear();
    m_plotType = kNoPlot;
    m_showIntrusionPoints = false;
    ClearShowIntrusionPointsCheck();
    m_dataSelection->SetTestTypes(yq::CDatabase::kVehicle);
    m_dataSelection->RequireIntrusionData();
    if (m_dataSelection->DoModal() == ui::IDCANCEL)
        return;
    m_test = m_dataSelection->GetVehicleTest();
    // The previous test's plot goes with it: nothing may show or save it for another test.
    m_plot.reset();
    if (!m_test) {
        m_intrusions.clear();
        RefuseOpen("No valid Vehicle data.");
        return;
    }
    m_intrusions = m_test->GetIntrusions();
    if (m_intrusions.empty()) {
        RefuseOpen("No valid Intrusion data for Test Number: " + PaddedTestNumber());
        return;
    }
    // Rows may exist and yet hold no usable coordinate, so this is checked apart from the empty
    // list.
    if (!AnyRowHoldsValues(m_intrusions)) {
        RefuseOpen(NoValuesMessage());
        return;
    }
    FillSides();
    FillVehicles();
    if (ComputeIihsValues()) {
        FillPointNames();
        m_plotType = kIihsChart;
    } else {
        // RebuildPlot takes its type as an argument and reads the vehicle and side from the
        // document, both set above.
        RebuildPlot(kBefore);
        m_plotType = kBefore;
    }
    FillPlotTypes();
    // Posted, so the frame fills its selectors only once control is back in the message loop, when
    // the document is complete.
    if (ui::CWnd* main = ui::AfxGetMainWnd())
        main->PostMessage(WM_FILL_SELECTORS, 0, 0);
    UpdateAllViews(nullptr);
}

void CPrastovelDoc::RefuseOpen(const std::string& message)
{
    // The document holds the new test (or none) now: what the previous open showed, its selectors and its chart,
    // would be taken for this test's, so they go before the user is told.
    m_sides.clear();
    m_vehicles.clear();
    m_plotTypes.clear();
    m_pointNames.clear();
    m_values.clear();
    m_iihsAvailable = false;
    // Sent, not posted: with the plot types now empty, the frame hides its selectors before the
    // message box opens.
    if (ui::CWnd* main = ui::AfxGetMainWnd())
        main->SendMessage(WM_FILL_SELECTORS, 0, 0);
    UpdateAllViews(nullptr);
    ui::AfxMessageBox(message, ui::MB_OK | ui::MB_ICONERROR);
}

std::string CPrastovelDoc::PaddedTestNumber() const
{
    try {
        return m_test ? m_test->GetTestNumberPadded() : std::string();
    } catch (const std::exception&) {
        return {}; // a test without its test record has no number to show
    }
}

std::string CPrastovelDoc::NoValuesMessage() const
{
    // An agent of another kind, or none at all, gives null here and leads to the message with the
    // test number.
    const auto* files = dynamic_cast<const yq::CDataAgentFile*>(m_dataSelection->GetDataAgent().get());
    if (files != nullptr) {
        if (const auto ip5 = files->GetIntrusionLocator(); ip5 && !ip5->GetFileName().empty())
            return "No intrusion values in the IP5 file: " + ip5->GetShownPath() +
                   "\n(every coordinate in it is 0, -1 or 2147483647)";
    }
    return "No intrusion values for Test Number: " + PaddedTestNumber() +
           "\n(every coordinate of its intrusion rows is 0, -1 or 2147483647)";
}

void CPrastovelDoc::FillSides()
{
    YQ_STRING_RESTRICT_BEGIN
    m_sides.clear();
    // The first matching row settles it. Rows "P", "D", "P" list both sides and choose "D", as the
    // driver is sought first.
    for (const auto& row : m_intrusions)
        if (row->GetIPLOC() == "D") {
            m_sides[1] = "Driver";
            m_sideCode = "D";
            break;
        }
    for (const auto& row : m_intrusions)
        if (row->GetIPLOC() == "P") {
            m_sides[2] = "Passenger";
            if (m_sideCode.empty())
                m_sideCode = "P";
            break;
        }
    YQ_STRING_RESTRICT_END
}

void CPrastovelDoc::FillVehicles()
{
    m_vehicles.clear();
    const auto hasVehicle = [this](int vehicle) {
        for (const auto& row : m_intrusions)
            if (row->GetVEHNO() == vehicle)
                return true;
        return false;
    };
    YQ_STRING_RESTRICT_BEGIN
    if (hasVehicle(1)) {
        m_vehicles[1] = "1";
        m_vehicleNumber = 1;
    }
    if (hasVehicle(2)) {
        m_vehicles[2] = "2";
        // Relies on OnFileOpen having set the number to 0: rows of vehicle 2 alone give 2, rows of
        // both leave 1.
        if (m_vehicleNumber == 0)
            m_vehicleNumber = 2;
    }
    YQ_STRING_RESTRICT_END
}

void CPrastovelDoc::FillPlotTypes()
{
    m_plotTypes = {{kBefore, "Before"}, {kAfter, "After"}, {kBoth, "Both"}};
    if (m_iihsAvailable)
        m_plotTypes[kIihsChart] = "IIHS Bar Chart";
}

void CPrastovelDoc::FillPointNames()
{
    m_pointNames = IihsPointNames();
}

bool CPrastovelDoc::ComputeIihsValues()
{
    // The qualified name calls the free function; the bare name would mean this method.
    m_iihsAvailable = prastovel::ComputeIihsValues(m_intrusions, m_vehicleNumber, m_values);
    return m_iihsAvailable;
}

void CPrastovelDoc::RebuildPlot(int plotType)
{
    std::shared_ptr<CPlot> plot;
    switch (plotType) {
    case kBefore:
        plot = std::make_shared<CPlotPolygonBefore>();
        break;
    case kAfter:
        plot = std::make_shared<CPlotPolygonAfter>();
        break;
    case kBoth:
        plot = std::make_shared<CPlotPolygonBoth>();
        break;
    default:
        return;
    }
    m_plot = plot;
    // The three setters come before Build, so that the plot is built for this vehicle, side and
    // test.
    plot->SetVehicleNumber(m_vehicleNumber);
    plot->SetSide(m_sideCode);
    plot->SetTest(m_test);
    plot->Build();
}

} // namespace prastovel
