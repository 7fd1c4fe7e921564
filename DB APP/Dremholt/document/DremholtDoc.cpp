// Dremholt's document: Open, filling the current plot, the options and the copies.
#include "DB APP/Dremholt/document/DremholtDoc.h"

#include "DB APP/Dremholt/dialogs/BarrierDialogs.h"
#include "DB APP/Dremholt/dialogs/DremholtDialogs.h"
#include "DB APP/Dremholt/document/Resource.h"
#include "platform/base/Profile.h"
#include "platform/ui/Clipboard.h"
#include "platform/ui/FrameWnd.h"
#include "platform/ui/FrameworkIds.h"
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
#include "yqres/specification/Specification.h"
#include "yqres/uds/UDSDialog.h"

#include <QApplication>

#include <cstdio>

namespace dremholt {

using namespace platform::ui;

namespace {

// Takes a chosen vehicle test from the selection dialog to the arrays the chart draws.
// OpenSelectedTest replaces the test information, loads the channels and builds the catalogue;
// CreatePlot then sets the current plot, and FillPlot computes its series, copies them into the
// arrays and notifies the views. These steps depend on that order, since a plot reads the lists of
// the current test information. Messages collect in the document and in the test information until
// ShowMessages shows and empties both lists. The options live partly in the document and partly in
// the test information, so each Open has to carry the latter over.
constexpr int kVehicleDatabase = 256;

} // namespace

// The test information is created here and is only ever replaced by another new object, so the
// other methods use m_testInfo without testing it for null.
CDremholtDoc::CDremholtDoc()
    : m_dataSelection(std::make_unique<yqres::CDataSelection>()), m_testInfo(std::make_shared<CTestInfo>())
{
    // Without an application object there is no profile, and the initial values of the members
    // stand. They equal the defaults passed here.
    if (CWinApp* app = AfxGetApp()) {
        const platform::CProfile& profile = app->GetProfile();
        m_lineStyle = profile.GetProfileInt("Settings", "LineStyle", 3);
        m_backgroundStyle = profile.GetProfileInt("Settings", "BackgroundStyle", 0);
        m_skipQdData = profile.GetProfileInt("Settings", "SkipQdData", 0) != 0;
    }
    AddCommand(ID_FILE_OPEN, &CDremholtDoc::OnOpenTest);
    AddCommand(ID_OPTIONS, &CDremholtDoc::OnOptions);
    AddCommand(ID_COPY_DATA, &CDremholtDoc::OnCopyData);
    // The same condition is tested again in OnCopyData, which is public and can be called without
    // the menu state having been updated.
    AddUpdateCommandUI(ID_COPY_DATA, [this](CCmdUI* pCmdUI) { pCmdUI->Enable(m_plot && m_plot->CanCopyData() == 1); });
    AddCommand(ID_COPY_MARKERS, &CDremholtDoc::OnCopyMarkers);
    AddCommand(ID_BARRIER_LAYOUT, &CDremholtDoc::OnBarrierLayout);
    AddUpdateCommandUI(ID_BARRIER_LAYOUT, [this](CCmdUI* pCmdUI) { pCmdUI->Enable(CanShowBarrierLayout()); });
}

// Defined here because the header only declares CDataSelection, and the unique_ptr needs the
// complete type to delete it.
CDremholtDoc::~CDremholtDoc() = default;

void CDremholtDoc::SetStatus(const std::string& text) const
{
    // The cast gives null when there is no main window or it is not a frame, and the text is then
    // dropped.
    if (auto* frame = dynamic_cast<CFrameWnd*>(AfxGetMainWnd()))
        frame->SetMessageText(text);
}

void CDremholtDoc::OnOpenTest()
{
    m_dataSelection->SetTestTypes(kVehicleDatabase);
    if (m_dataSelection->DoModal() == IDCANCEL)
        return;
    OpenSelectedTest({m_dataSelection->GetDataAgent(), m_dataSelection->GetDatabase(),
                      m_dataSelection->GetVehicleTest()});
}

void CDremholtDoc::OpenSelectedTest(const SSelectedTest& selected)
{
    m_agent = selected.agent;
    m_database = selected.database;
    if (!selected.test) {
        AfxMessageBox("Invalid Test", MB_OK | MB_ICONERROR);
        return;
    }
    m_vehicleTest = selected.test;
    const auto record = m_vehicleTest->GetTest();
    if (!record) {
        AfxMessageBox("Invalid Test", MB_OK | MB_ICONERROR);
        return;
    }
    CWaitCursor wait;
    // A new object, so nothing of the old test's lists survives. Only the user's truncation
    // settings are copied across, as they apply to whichever test is open.
    auto info = std::make_shared<CTestInfo>();
    info->m_truncateAll = m_testInfo->m_truncateAll;
    info->m_useMinTime = m_testInfo->m_useMinTime;
    info->m_useMaxTime = m_testInfo->m_useMaxTime;
    info->m_minTime = m_testInfo->m_minTime;
    info->m_maxTime = m_testInfo->m_maxTime;
    m_testInfo = info;
    // The old test's plots and catalogue would read the new test's lists.
    m_catalogue.clear();
    m_plot.reset();
    m_currentKind = 0;
    m_plotSeries.clear();
    m_legends.clear();
    // Lets the views drop the old catalogue before the load begins. The second notification below
    // brings in the new one.
    UpdateAllViews(nullptr, kHintCatalogue);
    info->m_test = record;

    const auto status = [this](const std::string& text) { SetStatus(text); };
    const OpenOutcome outcome =
        m_agent ? LoadBarrierTest(*m_agent, *m_vehicleTest, m_skipQdData, *info, m_messages, status)
                : OpenOutcome::NoBarrier;
    // NoBarrier is also the outcome when there is no agent, so the record itself is asked before
    // the user is told that the test has no barrier.
    if (outcome == OpenOutcome::NoBarrier && !m_vehicleTest->GetBarrier())
        AfxMessageBox("Test Number: " + std::to_string(m_vehicleTest->GetTestNumber()) +
                          " has no barrier information.",
                      MB_OK | MB_ICONINFORMATION);
    // The load ended without a layout. The catalogue stays empty, and the beep is the only signal
    // given at this point.
    if (outcome == OpenOutcome::NoLayout)
        QApplication::beep();
    if (outcome == OpenOutcome::Loaded)
        BuildPlotCatalogue(*info, m_catalogue, m_currentKind);
    UpdateAllViews(nullptr, kHintCatalogue);
    // Comes last, so the views already show the new state when the modal message dialog opens.
    ShowMessages();
}

// Keeps plot and kind in step: an unknown kind leaves no plot and kind 0, and FillPlot then
// returns at once.
bool CDremholtDoc::CreatePlot(int kind)
{
    // The qualification is needed, as the plain name would find this member function and not the
    // factory.
    m_plot = dremholt::CreatePlot(kind);
    m_currentKind = m_plot ? kind : 0;
    return static_cast<bool>(m_plot);
}

void CDremholtDoc::FillPlot(bool rerun)
{
    // Returns before the truncation flag is cleared, so a request made while there was no plot
    // still applies to the first fill of the next one.
    if (!m_plot)
        return;
    m_plotSeries.clear();
    m_legends.clear();
    SetStatus("Filling Plot Data");
    if (!rerun) {
        // A missing test or vehicle gives 0 for the numbers and empty names, so the subtitle can
        // be built in every case.
        const auto& vehicle = m_testInfo->m_vehicle;
        const int testNumber = m_testInfo->m_test ? m_testInfo->m_test->GetTestNumber() : 0;
        m_plot->m_subtitle = "Test " + std::to_string(testNumber) + ", " +
                             std::to_string(vehicle ? vehicle->GetYEAR() : 0) + " " +
                             (vehicle ? vehicle->GetMAKED() : std::string()) + " " +
                             (vehicle ? vehicle->GetMODELD() : std::string());
    }
    {
        CWaitCursor wait;
        // When Compute returns false, the arrays keep their previous contents and the views are
        // not notified.
        if (m_plot->Compute(m_testInfo, m_plotSeries, m_legends)) {
            if (m_truncateNextFill) {
                // Copies: a series may be one of the test's own signals, which other plots and the animation index.
                for (auto& series : m_plotSeries) {
                    if (!series)
                        continue;
                    // Replaces the pointer in the plot's list, so the cut is made in the copy and
                    // the shared signal keeps its full length.
                    series = std::make_shared<yq::CNSignal>(*series);
                    m_testInfo->TruncateSignal(series);
                }
            }
            SetStatus("Copying Data");
            // Has to follow the truncation, since the chart draws from these arrays and not from
            // the series.
            CopyPlotArrays();
            if (!rerun)
                m_plot->SetTitles();
            UpdateAllViews(nullptr, kHintArrays);
        }
    }
    // Cleared whether or not Compute succeeded, so one request affects one fill.
    m_truncateNextFill = false;
    SetStatus("Ready");
    if (!rerun)
        ShowMessages();
}

bool CDremholtDoc::CopyPlotArrays()
{
    return dremholt::CopyPlotArrays(m_plot.get(), m_currentKind, m_plotSeries, m_legends,
                                    m_testInfo->m_barrier.get(), m_arrays);
}

void CDremholtDoc::ShowMessages()
{
    if (m_messages.empty() && m_testInfo->m_messages.empty()) {
        SetStatus("Ready");
        return;
    }
    CErrorDlg dialog;
    for (const Messages* list : {&m_messages, &m_testInfo->m_messages})
        for (const std::string& message : *list)
            dialog.m_text += message + "\r\n";
    // The text is already in the dialog. Emptying both lists before DoModal means that a
    // ShowMessages call made while the dialog is open finds nothing to repeat.
    m_messages.clear();
    m_testInfo->m_messages.clear();
    dialog.DoModal();
    QApplication::beep();
    SetStatus("Ready, There were errors processing this test!");
}

void CDremholtDoc::OnOptions()
{
    COptionsDlg dialog;
    dialog.m_lineStyle = m_lineStyle;
    // The dialog asks whether to evaluate questionable data while the document stores whether to
    // skip it, so the value is inverted here and again on OK. It is used when a test is loaded, so
    // a change takes effect at the next Open.
    dialog.m_evaluateQuestionable = !m_skipQdData;
    dialog.m_truncateAll = m_testInfo->m_truncateAll;
    dialog.m_useMinTime = m_testInfo->m_useMinTime;
    dialog.m_useMaxTime = m_testInfo->m_useMaxTime;
    dialog.m_minTime = m_testInfo->m_minTime;
    dialog.m_maxTime = m_testInfo->m_maxTime;
    if (dialog.DoModal() == IDOK) {
        m_lineStyle = dialog.m_lineStyle;
        m_skipQdData = !dialog.m_evaluateQuestionable;
        m_testInfo->m_truncateAll = dialog.m_truncateAll;
        m_testInfo->m_useMinTime = dialog.m_useMinTime;
        m_testInfo->m_useMaxTime = dialog.m_useMaxTime;
        m_testInfo->m_minTime = dialog.m_minTime;
        m_testInfo->m_maxTime = dialog.m_maxTime;
    }
    if (!m_testInfo->m_truncateAll)
        return;
    // Must be set before FillPlot, which reads the flag and clears it at the end.
    m_truncateNextFill = true;
    FillPlot(false);
}

void CDremholtDoc::OnCopyData()
{
    if (!m_plot || m_plot->CanCopyData() != 1)
        return;
    CopyTextToClipboard(CopyDataText(*m_plot, m_arrays));
}

void CDremholtDoc::OnCopyMarkers()
{
    // The constructor registers no update handler for this command, so this test is what keeps an
    // empty marker list from replacing the clipboard's contents.
    if (!m_plot || m_plot->GetMarkerPointCount() < 1)
        return;
    CopyTextToClipboard(MarkerText(*m_plot));
}

void CDremholtDoc::ShowUdsDialog()
{
    yqres::CUDSDialog dialog;
    dialog.SetSignals(m_plotSeries);
    dialog.DoModal();
}

bool CDremholtDoc::CanShowTestSpecification() const
{
    // The pointer tests come before the call through m_database, and a database other than the
    // vehicle one is turned down even with a test loaded.
    return m_agent && m_database && m_database->GetDatabase() == kVehicleDatabase && m_vehicleTest;
}

void CDremholtDoc::OnUpdateTestSpecification(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(CanShowTestSpecification());
}

void CDremholtDoc::OnTestSpecification()
{
    if (!CanShowTestSpecification())
        return;
    yqres::CSpecification dialog;
    dialog.SetDataAgent(m_agent);
    dialog.SetVehicleTest(m_vehicleTest);
    dialog.DoModal();
}

bool CDremholtDoc::CanShowBarrierLayout() const
{
    // The first condition guarantees that m_vehicleTest is set before it is asked for its barrier.
    return CanShowTestSpecification() && m_vehicleTest->GetBarrier();
}

void CDremholtDoc::OnBarrierLayout()
{
    // Two different barriers are tested: the record of the test, and the CBarrier in the test
    // information, which can still be empty when the record exists.
    if (!CanShowBarrierLayout() || !m_testInfo->m_barrier)
        return;
    CBarrierPreviewDlg dialog(m_testInfo->m_barrier, m_testInfo);
    // The layout values must be in the dialog before DoModal, which returns only when it has
    // closed.
    dialog.m_layout = m_testInfo->m_barrier->GetLayoutValues();
    dialog.DoModal();
}

} // namespace dremholt
