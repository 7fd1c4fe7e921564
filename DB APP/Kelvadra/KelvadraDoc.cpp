// The Kelvadra document.
#include "DB APP/Kelvadra/KelvadraDoc.h"

#include "DB APP/Kelvadra/Resource.h"

#include "platform/chart/ChartApi.h"
#include "platform/ui/FrameworkIds.h"
#include "platform/ui/WaitCursor.h"
#include "yq/model/Database.h"
#include "yq/model/TestNumber.h"
#include "yqres/selection/DataSelection.h"
#include "yqres/selection/ErrorDialog.h"
#include "yqres/specification/Specification.h"
#include "yqres/uds/UDSDialog.h"

namespace kelvadra {

namespace ui = platform::ui;

// Takes a test from selection to screen. OnFileOpen evaluates the chosen test and sends
// kHintOpened; the plot picked in reply comes back through ShowPlot, which computes it and sends
// kHintPlotComputed. The specification and message dialogs read what the selection and the last
// evaluation left behind.
CKelvadraDoc::CKelvadraDoc() : m_selection(std::make_shared<yqres::CDataSelection>())
{
    AddCommand(ui::ID_FILE_OPEN, &CKelvadraDoc::OnFileOpen);
}

CKelvadraDoc::~CKelvadraDoc() { DestroyChart(); }

// Zeroing the handle makes a second call do nothing, so the destructor, an open and the view can
// each call it without knowing who came first.
void CKelvadraDoc::DestroyChart()
{
    if (m_hChart == 0)
        return;
    platform::chart::ChartDestroy(m_hChart);
    m_hChart = 0;
}

void CKelvadraDoc::OnFileOpen()
{
    m_selection->SetTestTypes(yq::CDatabase::kVehicle + yq::CDatabase::kComponent + yq::CDatabase::kBiomechanics);
    // Cancel returns before DestroyChart and Evaluate, so the chart and results of the previous
    // test stay.
    if (m_selection->DoModal() == ui::IDCANCEL)
        return;
    DestroyChart();
    {
        // The block ends the wait cursor before the error dialog opens. A missing database or test
        // number goes to Evaluate as 0.
        ui::CWaitCursor wait;
        const auto database = m_selection->GetDatabase();
        const auto number = m_selection->GetTestNumber();
        const auto agent = m_selection->GetDataAgent();
        Evaluate(database ? database->GetDatabase() : 0, agent.get(), m_selection->GetVehicleTest(),
                 m_selection->GetBioTest(), number ? number->GetTestNumber() : 0);
    }
    ShowErrorMessages();
    UpdateAllViews(nullptr, kHintOpened);
}

void CKelvadraDoc::ShowPlot(int kind)
{
    SelectPlot(kind);
    bool computed = false;
    {
        ui::CWaitCursor wait;
        computed = ComputePlot();
    }
    if (computed)
        UpdateAllViews(nullptr, kHintPlotComputed);
}

void CKelvadraDoc::ShowErrorMessages()
{
    if (GetMessages().empty())
        return;
    yqres::CErrorDialog dialog;
    dialog.SetMessages(GetMessages());
    dialog.DoModal();
}

bool CKelvadraDoc::OnUpdateTestSpecification() const
{
    if (!m_selection->GetDataAgent())
        return false;
    // Each database kind has its own test object, and that one must be present; an unknown kind
    // answers false.
    switch (GetDatabaseKind()) {
    case yq::CDatabase::kBiomechanics:
        return m_selection->GetBioTest() != nullptr;
    case yq::CDatabase::kComponent:
        return m_selection->GetComTest() != nullptr;
    case yq::CDatabase::kVehicle:
        return m_selection->GetVehicleTest() != nullptr;
    default:
        return false;
    }
}

void CKelvadraDoc::ShowTestSpecification()
{
    if (!OnUpdateTestSpecification())
        return;
    yqres::CSpecification specification;
    specification.SetDataAgent(m_selection->GetDataAgent());
    switch (GetDatabaseKind()) {
    case yq::CDatabase::kBiomechanics:
        specification.SetBioTest(m_selection->GetBioTest());
        break;
    case yq::CDatabase::kComponent:
        specification.SetComTest(m_selection->GetComTest());
        break;
    // The check above has turned away unknown kinds, so the default can be reached by a vehicle
    // test alone.
    default:
        specification.SetVehicleTest(m_selection->GetVehicleTest());
        break;
    }
    specification.DoModal();
}

void CKelvadraDoc::ShowUdsSpecification()
{
    if (!HasSignals())
        return;
    yqres::CUDSDialog dialog;
    dialog.SetSignals(GetPlotSignals());
    dialog.DoModal();
}

} // namespace kelvadra
