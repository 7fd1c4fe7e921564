// The Jervaine document.
#include "DB APP/Jervaine/ui/JervaineDoc.h"

#include "DB APP/Jervaine/ui/Resource.h"

#include "platform/ui/FrameworkIds.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/WaitCursor.h"
#include "platform/ui/WinApp.h"
#include "platform/ui/Wnd.h"
#include "yq/model/Database.h"
#include "yqres/selection/DataSelection.h"
#include "yqres/selection/ErrorDialog.h"
#include "yqres/specification/Specification.h"
#include "yqres/uds/UDSDialog.h"

#include <optional>

namespace jervaine {

namespace ui = platform::ui;

// Takes a test from the selection dialog, has the evaluation base class work on it, and tells the
// views and the main frame what to show. OnFileOpen leads into EvaluateAndUpdate, and there only a
// successful evaluation goes on to ShowMessages. The plot kind is shared with the view, so it is
// set before UpdateAllViews sends the matching hint. The specification handlers read the same
// selection object later and choose by its database code.
CJervaineDoc::CJervaineDoc() : m_selection(std::make_shared<yqres::CDataSelection>())
{
    AddCommand(ui::ID_FILE_OPEN, &CJervaineDoc::OnFileOpen);
}

CJervaineDoc::~CJervaineDoc() = default;

void CJervaineDoc::OnFileOpen()
{
    m_selection->SetTestTypes(yq::CDatabase::kVehicle + yq::CDatabase::kBiomechanics);
    if (m_selection->DoModal() == ui::IDCANCEL)
        return;
    // Held in an optional so that the wait cursor can be ended early, before a message box or
    // dialog opens.
    std::optional<ui::CWaitCursor> wait(std::in_place);
    // Hint 0 makes the view drop its chart even though the document still holds the previous plot
    // kind.
    UpdateAllViews(nullptr, kNoPlot);
    const auto database = m_selection->GetDatabase();
    const int code = database ? database->GetDatabase() : 0;
    const std::string refused = TakeTest(code, m_selection->GetDataAgent(), m_selection->GetVehicleTest(),
                                         m_selection->GetBioTest());
    if (!refused.empty()) {
        wait.reset();
        ui::AfxMessageBox(refused, ui::MB_OK | ui::MB_ICONERROR);
        return;
    }
    // Posted, so this handler does not wait for the refill; a successful evaluation posts a second
    // one with kLeftRight.
    if (ui::CWnd* main = ui::AfxGetMainWnd())
        main->PostMessage(WM_REFILL_SELECTION_BAR, kNoPlot, 0);
    wait.reset();
    if (EvaluateAndUpdate())
        ShowMessages();
}

bool CJervaineDoc::EvaluateAndUpdate()
{
    // Declared outside the block so that the text outlives the wait cursor, which must be gone
    // before the message box.
    std::string failure;
    {
        ui::CWaitCursor wait;
        failure = Evaluate();
    }
    if (!failure.empty()) {
        ui::AfxMessageBox(failure, ui::MB_OK | ui::MB_ICONERROR);
        DropCriterion();
        SetPlotKind(kNoPlot);
        UpdateAllViews(nullptr, kNoPlot);
        return false;
    }
    SetPlotKind(kLeftRight);
    UpdateAllViews(nullptr, kLeftRight);
    if (ui::CWnd* main = ui::AfxGetMainWnd())
        main->PostMessage(WM_REFILL_SELECTION_BAR, kLeftRight, 0);
    return true;
}

void CJervaineDoc::ShowMessages()
{
    if (GetMessages().empty())
        return;
    yqres::CErrorDialog dialog;
    dialog.SetMessages(GetMessages());
    dialog.DoModal();
}

void CJervaineDoc::OnTestSpecification()
{
    yqres::CSpecification specification;
    const auto database = m_selection->GetDatabase();
    // Without a database the code is 0, which falls to default and opens nothing.
    switch (database ? database->GetDatabase() : 0) {
    case yq::CDatabase::kBiomechanics:
        specification.SetDataAgent(m_selection->GetDataAgent());
        specification.SetBioTest(m_selection->GetBioTest());
        break;
    case yq::CDatabase::kVehicle:
        specification.SetDataAgent(m_selection->GetDataAgent());
        specification.SetVehicleTest(m_selection->GetVehicleTest());
        break;
    default:
        return;
    }
    specification.DoModal();
}

bool CJervaineDoc::OnUpdateTestSpecification() const
{
    // Mirrors the cases of OnTestSpecification, and also asks for the data agent and the test it
    // would hand over.
    if (!m_selection->GetDataAgent())
        return false;
    const auto database = m_selection->GetDatabase();
    switch (database ? database->GetDatabase() : 0) {
    case yq::CDatabase::kBiomechanics:
        return m_selection->GetBioTest() != nullptr;
    case yq::CDatabase::kVehicle:
        return m_selection->GetVehicleTest() != nullptr;
    default:
        return false;
    }
}

void CJervaineDoc::ShowUdsSpecification()
{
    yqres::CUDSDialog dialog;
    dialog.SetSignals(GetPresentSignals());
    dialog.DoModal();
}

} // namespace jervaine
