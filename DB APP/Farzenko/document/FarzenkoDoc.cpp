// Farzenko's document: File Open, reading the test, the plot list, computing the current plot and the document's commands.
#include "DB APP/Farzenko/document/FarzenkoDoc.h"

#include "DB APP/Farzenko/dialogs/BarrierDialogs.h"
#include "DB APP/Farzenko/document/Resource.h"
#include "platform/base/Profile.h"
#include "platform/ui/FrameWnd.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/WaitCursor.h"
#include "platform/ui/WinApp.h"
#include "yq/agents/DataAgent.h"
#include "yq/model/Database.h"
#include "yq/model/VehicleTest.h"
#include "yq/model/veh/Test.h"
#include "yq/model/veh/Vehicle.h"
#include "yq/signal/NSignal.h"
#include "yqres/selection/DataSelection.h"
#include "yqres/selection/ErrorDialog.h"
#include "yqres/specification/Specification.h"
#include "yqres/uds/UDSDialog.h"

#include <QApplication>

#include <exception>
#include <sstream>

namespace farzenko {

using namespace platform::ui;

// Turns a selected test into a record that can be plotted, and the chosen plot into curves, chart
// arrays and titles. An opening clears the old state, collects the channels, reads their data,
// determines the barrier layout, sums the forces, computes the stiffness and lists the plots; the
// order matters because later steps use what earlier ones put into the shared m_TestInfo. After
// that CreatePlot selects a plot and ComputePlot fills it, and the views are notified after an
// opening and after a successful computation. Problems are mostly gathered as messages, so an
// opening can carry on past them.
CFarzenkoDoc::CFarzenkoDoc() : m_DataSelection(std::make_unique<yqres::CDataSelection>())
{
    if (CWinApp* app = AfxGetApp())
        m_SkipQdData = app->GetProfile().GetProfileInt("Settings", "SkipQdData", 0) != 0;
    AddCommand(ID_FILE_OPEN, &CFarzenkoDoc::OnFileOpen);
    AddCommand(ID_BARRIER_LAYOUT, &CFarzenkoDoc::OnBarrierLayout);
    AddCommand(ID_OPTIONS, &CFarzenkoDoc::OnOptions);
}

CFarzenkoDoc::~CFarzenkoDoc()
{
    if (m_hChart != 0)
        platform::chart::ChartDestroy(m_hChart);
}

void CFarzenkoDoc::SetStatus(const std::string& text) const
{
    // With no main window, or one that is not a CFrameWnd, the cast gives null and the text is
    // dropped.
    if (auto* frame = dynamic_cast<CFrameWnd*>(AfxGetMainWnd()))
        frame->SetMessageText(text);
}

Messages CFarzenkoDoc::GetMessages() const
{
    Messages all = m_Messages;
    if (m_TestInfo)
        all.insert(all.end(), m_TestInfo->m_Messages.begin(), m_TestInfo->m_Messages.end());
    return all;
}

bool CFarzenkoDoc::HasMessages() const
{
    return !m_Messages.empty() || (m_TestInfo && !m_TestInfo->m_Messages.empty());
}

void CFarzenkoDoc::OnFileOpen()
{
    // Cancelling the selection keeps the open test as it is, because the reset happens only in
    // OpenSelectedTest.
    m_DataSelection->SetTestTypes(kTestTypes);
    if (m_DataSelection->DoModal() == IDCANCEL)
        return;
    OpenSelectedTest();
}

// Leaves m_TestInfo and m_VehicleTest alone; OpenSelectedTest replaces both right afterwards.
void CFarzenkoDoc::ResetTest()
{
    m_Messages.clear();
    m_Database = 2;
    m_Series.clear();
    m_Legends.clear();
    m_Arrays.Clear();
    if (m_hChart != 0) {
        platform::chart::ChartDestroy(m_hChart);
        // Zeroed so that neither the destructor nor a later reset destroys the same chart twice.
        m_hChart = 0;
    }
    m_PlotIndex = 0;
    // The previous test's plot and list would compute and offer its plots on the new record.
    m_Plot.reset();
    m_PlotChoices.clear();
}

void CFarzenkoDoc::OpenSelectedTest()
{
    ResetTest();
    const auto database = m_DataSelection->GetDatabase();
    m_Database = database ? database->GetDatabase() : 2;
    CWaitCursor wait;
    // Created before anything is checked, so an opening that stops early still replaces the
    // previous test's record.
    m_TestInfo = std::make_shared<CTestInfo>();
    // Only a loaded vehicle test is read: the agent may still hold one of an earlier opening.
    m_VehicleTest = m_Database == yq::CDatabase::kVehicle ? m_DataSelection->GetVehicleTest() : nullptr;
    if (m_VehicleTest)
        m_TestInfo->m_Test = m_VehicleTest->GetTest();
    if (!m_VehicleTest || m_VehicleTest->GetVehicles().empty()) {
        m_Messages.push_back("No Vehicle Information");
    } else {
        m_TestInfo->m_Vehicle = m_VehicleTest->GetVehicles().front();
        if (!m_VehicleTest->GetBarrier()) {
            AfxMessageBox("Test Number: " + std::to_string(m_VehicleTest->GetTestNumber()) +
                              " has no barrier information.",
                          MB_OK | MB_ICONINFORMATION);
        } else {
            m_TestInfo->m_Barrier = std::make_shared<CBarrier>(m_VehicleTest->GetBarrier());
            CollectLoadCells(*m_VehicleTest, m_SkipQdData, *m_TestInfo, m_Messages);
            CollectAccelerometers(*m_VehicleTest, *m_TestInfo);
            const bool laidOut = ReadTestData();
            SetVehicleDescription(*m_TestInfo);
            // When the layout failed, the status line keeps the critical error that ReadTestData
            // put there.
            if (laidOut)
                SetStatus("Ready");
        }
    }
    ShowMessages();
    UpdateAllViews(nullptr, kHintOpened);
}

bool CFarzenkoDoc::ReadTestData()
{
    CTestInfo& info = *m_TestInfo;
    const auto agent = m_DataSelection->GetDataAgent();
    // Returns true because false is reserved for a layout that was not determined. The plot list
    // stays empty.
    if (!agent) {
        m_Messages.push_back("No data source: the channels cannot be read");
        return true;
    }
    SetStatus("Reading Loadcell Data");
    info.ReadLoadCells(*agent, m_Messages);
    SetStatus("Reading Accelerometer Data");
    info.ReadAccelerometers(*agent, m_Messages);
    // Without load cells the layout, the sum and the stiffness are skipped, but the plot list is
    // still built.
    if (!info.m_LoadCells.empty()) {
        SetStatus("Setting Barrier Layout");
        if (!info.m_Barrier->DetermineLayout(info.m_Test ? info.m_Test->GetTSTPRF() : std::string(),
                                             info.m_LoadCells)) {
            SetStatus("Critical Error - Unable to Determine Barrier Layout");
            QApplication::beep();
            return false;
        }
        info.AssignLoadCellPositions();
        if (!info.m_Barrier->SumForces(info.m_LoadCells, &m_Messages)) {
            m_Messages.push_back("Critical Error - Unable to sum Force Data");
            // Load cells that can't be summed are dropped, so the steps after this find none in
            // the record.
            info.m_LoadCells.clear();
        }
        if (!info.m_Accelerometers.empty()) {
            const auto& first = info.m_Accelerometers.front();
            // The first accelerometer is the initial choice; -1 marks one without a channel.
            info.m_DisplacementCurve = first->m_Channel ? first->m_Channel->GetCURNO() : -1;
            ComputeStiffness();
        }
    }
    // Sets only the index. No plot object exists until CreatePlot is called, since ResetTest
    // dropped the old one.
    m_PlotIndex = BuildPlotChoices(info, m_PlotChoices);
    return true;
}

bool CFarzenkoDoc::ComputeStiffness()
{
    if (!m_TestInfo)
        return false;
    // The namespace is needed: a bare name would find the member function itself.
    return farzenko::ComputeStiffness(*m_TestInfo, m_Messages);
}

void CFarzenkoDoc::CreatePlot(int id)
{
    m_Plot = farzenko::CreatePlot(id);
    // An id without a plot leaves a null plot and index 0, so a following ComputePlot does
    // nothing.
    m_PlotIndex = m_Plot ? id : 0;
}

void CFarzenkoDoc::ComputePlot()
{
    if (!m_Plot || !m_TestInfo)
        return;
    m_Series.clear();
    m_Legends.clear();
    // Titles of an earlier run are removed, so the empty subtitle test below tells whether this
    // computation set its own.
    m_Plot->SetTitle({});
    m_Plot->SetSubtitle({});
    CWaitCursor wait;
    if (!m_Plot->Compute(m_TestInfo, m_Series, m_Legends))
        return;
    BuildPlotArrays();
    // Builds a subtitle of the form "Test", number, year, make and model, and only where the plot
    // gave none. If the vehicle can't be obtained, the error becomes a message and the plot goes
    // on without it.
    if (m_Database == yq::CDatabase::kVehicle && m_Plot->GetSubtitle().empty() && m_VehicleTest) {
        try {
            const auto vehicle = m_VehicleTest->GetVehicle(1);
            std::ostringstream subtitle;
            subtitle << "Test " << m_VehicleTest->GetTestNumber() << " " << vehicle->GetYEAR() << " "
                     << vehicle->GetMAKED() << " " << vehicle->GetMODELD();
            m_Plot->SetSubtitle(subtitle.str());
        } catch (const std::exception& error) {
            m_Messages.push_back(error.what());
        }
    }
    // Defaults are filled in after the plot and the subtitle step had their turn, and before
    // SetTitles uses the result.
    SetDefaultTitles();
    m_Plot->SetTitles();
    UpdateAllViews(nullptr, kHintComputed);
}

void CFarzenkoDoc::BuildPlotArrays()
{
    yqres::BuildPlotArrays(m_Series, m_Arrays);
}

void CFarzenkoDoc::SetDefaultTitles()
{
    if (m_Plot)
        farzenko::SetDefaultTitles(*m_Plot, m_Series, m_TestInfo ? m_TestInfo->m_TimeShift : 0.0);
}

// Shows only the document's own messages; those held by the record are added by GetMessages.
void CFarzenkoDoc::ShowMessages()
{
    if (m_Messages.empty())
        return;
    yqres::CErrorDialog dialog;
    dialog.SetMessages(m_Messages);
    dialog.DoModal();
}

void CFarzenkoDoc::OnBarrierLayout()
{
    if (!m_TestInfo || !m_TestInfo->m_Barrier)
        return;
    const CBarrier& barrier = *m_TestInfo->m_Barrier;
    CBarrierPreviewDlg dialog(m_TestInfo->m_Barrier, m_TestInfo);
    // The values are copied into the dialog and not read back, so the barrier keeps its layout.
    dialog.m_Rows = barrier.m_Rows;
    dialog.m_Columns = barrier.m_Columns;
    dialog.m_RowsFromTop = barrier.m_RowsFromTop;
    dialog.m_RowLetters = barrier.m_RowLetters;
    dialog.m_ColumnNumbers = barrier.m_ColumnNumbers;
    dialog.m_SixDigitNames = barrier.m_SixDigitNames;
    dialog.DoModal();
}

void CFarzenkoDoc::OnOptions()
{
    COptionsDlg dialog;
    // The check box has the opposite sense of the member: ticked means m_SkipQdData is false. The
    // open test keeps the load cells it has collected; the choice counts from the next opening.
    dialog.m_IncludeQuestionable = !m_SkipQdData;
    if (dialog.DoModal() == IDOK)
        m_SkipQdData = !dialog.m_IncludeQuestionable;
}

void CFarzenkoDoc::OnUdsSpecification()
{
    yqres::CUDSDialog dialog;
    dialog.SetSignals(m_Series);
    dialog.DoModal();
}

bool CFarzenkoDoc::OnUpdateTestSpecification() const
{
    // Needs both a data agent and a loaded test of the current database's kind.
    if (!m_DataSelection->GetDataAgent())
        return false;
    switch (m_Database) {
    case yq::CDatabase::kBiomechanics:
        return static_cast<bool>(m_DataSelection->GetBioTest());
    case yq::CDatabase::kComponent:
        return static_cast<bool>(m_DataSelection->GetComTest());
    case yq::CDatabase::kVehicle:
        return static_cast<bool>(m_DataSelection->GetVehicleTest());
    default:
        return false;
    }
}

void CFarzenkoDoc::OnTestSpecification()
{
    if (!OnUpdateTestSpecification())
        return;
    yqres::CSpecification specification;
    specification.SetDataAgent(m_DataSelection->GetDataAgent());
    switch (m_Database) {
    case yq::CDatabase::kBiomechanics:
        specification.SetBioTest(m_DataSelection->GetBioTest());
        break;
    case yq::CDatabase::kComponent:
        specification.SetComTest(m_DataSelection->GetComTest());
        break;
    // Only the vehicle database gets here, since the check above has already turned away unknown
    // values.
    default:
        specification.SetVehicleTest(m_DataSelection->GetVehicleTest());
        break;
    }
    specification.DoModal();
}

} // namespace farzenko
