// Morvatch's document: File Open, the plot's computation and the document's commands.
#include "DB APP/Morvatch/MorvatchDoc.h"

#include "platform/ui/FrameWnd.h"
#include "platform/ui/FrameworkIds.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/WaitCursor.h"
#include "platform/ui/WinApp.h"
#include "yq/model/Database.h"
#include "yqres/selection/DataSelection.h"
#include "yqres/selection/ErrorDialog.h"
#include "yqres/specification/Specification.h"
#include "yqres/uds/UDSDialog.h"

namespace morvatch {

using namespace platform::ui;

// The selection lives as long as the document, because HasComponentData and ShowTestSpecification
// still read the data agent and the test from it long after File Open has ended.
CMorvatchDoc::CMorvatchDoc() : m_selection(std::make_unique<yqres::CDataSelection>())
{
    AddCommand(ID_FILE_OPEN, &CMorvatchDoc::OnFileOpen);
}

CMorvatchDoc::~CMorvatchDoc()
{
    // The view sets the handle to 0 whenever it drops the chart, so only a chart still held at the
    // end is destroyed here.
    if (m_hChart != 0)
        platform::chart::ChartDestroy(m_hChart);
}

void CMorvatchDoc::SetStatus(const std::string& text) const
{
    // The cast gives null when there is no main window or it is no frame; the text is then
    // dropped.
    if (auto* frame = dynamic_cast<CFrameWnd*>(AfxGetMainWnd()))
        frame->SetMessageText(text);
}

void CMorvatchDoc::OnFileOpen()
{
    m_selection->SetTestTypes(kTestTypes);
    // Cancel returns before anything is read, so the test, plot and chart in use stay.
    if (m_selection->DoModal() == IDCANCEL)
        return;
    OpenSelectedTest();
}

void CMorvatchDoc::OpenSelectedTest()
{
    const auto database = m_selection->GetDatabase();
    // A selection without a database keeps the former number, which HasComponentData compares with
    // kComponent.
    m_database = database ? database->GetDatabase() : m_database;
    const auto test = m_selection->GetComTest();
    if (!test) {
        AfxMessageBox("Failure to retrieve the component test.", MB_OK | MB_ICONERROR);
        return;
    }
    {
        // The inner block ends the wait cursor before the views are told and the modal error
        // dialog can open.
        CWaitCursor wait;
        m_roof.Open(m_selection->GetDataAgent(), test, [this](const std::string& text) { SetStatus(text); });
    }
    UpdateAllViews(nullptr, kHintOpened);
    ShowErrorMessages();
}

void CMorvatchDoc::SelectPlot(int kind)
{
    // Only makes the plot current; FillPlotData computes it, which lets the view set the bands
    // between the two steps.
    m_roof.SelectPlot(kind);
}

void CMorvatchDoc::FillPlotData()
{
    if (!m_roof.GetPlot())
        return;
    bool computed = false;
    {
        CWaitCursor wait;
        SetStatus("Filling Plot Data");
        computed = m_roof.FillPlotData();
        if (computed)
            SetStatus("Ready");
    }
    // A plot that computes nothing keeps the former chart: no view is told.
    if (computed)
        UpdateAllViews(nullptr, kHintComputed);
    ShowErrorMessages();
}

void CMorvatchDoc::ShowErrorMessages()
{
    if (m_roof.GetMessages().empty())
        return;
    yqres::CErrorDialog dialog;
    dialog.SetMessages(m_roof.GetMessages());
    dialog.DoModal();
}

bool CMorvatchDoc::HasComponentData() const
{
    return m_selection->GetDataAgent() && m_database == yq::CDatabase::kComponent && m_selection->GetComTest();
}

void CMorvatchDoc::ShowTestSpecification()
{
    if (!HasComponentData())
        return;
    yqres::CSpecification specification;
    specification.SetDataAgent(m_selection->GetDataAgent());
    specification.SetComTest(m_selection->GetComTest());
    specification.DoModal();
}

void CMorvatchDoc::ShowUdsSpecification()
{
    if (!HasCurves())
        return;
    yqres::CUDSDialog dialog;
    dialog.SetSignals(GetPlottedSeries());
    dialog.DoModal();
}

} // namespace morvatch
