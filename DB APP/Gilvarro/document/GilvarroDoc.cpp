// Gilvarro's document: File Open through the batch dialog, the loads of a kind's signals and the test specification.
#include "DB APP/Gilvarro/document/GilvarroDoc.h"

#include "platform/ui/FrameworkIds.h"
#include "platform/ui/WinDefs.h"
#include "yq/agents/DataAgent.h"
#include "yq/model/Database.h"
#include "yqres/selection/BatchTestNumbers.h"
#include "yqres/selection/ErrorDialog.h"
#include "yqres/specification/Specification.h"

namespace gilvarro {

namespace ui = platform::ui;
using yq::CDatabase;

// The document keeps one batch dialog for its whole life, because later commands read the chosen
// tests and the data agent back from it.
CGilvarroDoc::CGilvarroDoc() : m_batchDialog(std::make_shared<yqres::CBatchTestNumbers>())
{
    AddCommand(ui::ID_FILE_OPEN, &CGilvarroDoc::OnFileOpen);
}

CGilvarroDoc::~CGilvarroDoc() = default;

// Hands the dialog's database and its three test lists to the batch. The views are notified only
// after the batch has opened; a cancelled dialog or a failed Open returns before that.
void CGilvarroDoc::OnFileOpen()
{
    m_batchDialog->SetTestTypes(kTestTypes);
    if (m_batchDialog->DoModal() == ui::IDCANCEL)
        return;
    if (!m_batch.Open(m_batchDialog->GetDatabase()->GetDatabase(), m_batchDialog->GetBioTests(),
                      m_batchDialog->GetComTests(), m_batchDialog->GetVehicleTests()))
        return;
    UpdateAllViews(nullptr, kHintBatchOpened, nullptr);
}

// Needs a data agent and at least one test in the list that belongs to the batch's database. Tests
// in the other two lists do not count, and an unknown database code gives false.
bool CGilvarroDoc::CanShowTestSpecification() const
{
    if (!m_batchDialog->GetDataAgent())
        return false;
    switch (m_batch.GetDatabaseCode()) {
    case CDatabase::kBiomechanics: return !m_batchDialog->GetBioTests().empty();
    case CDatabase::kComponent: return !m_batchDialog->GetComTests().empty();
    case CDatabase::kVehicle: return !m_batchDialog->GetVehicleTests().empty();
    default: return false;
    }
}

void CGilvarroDoc::OnUpdateTestSpecification(ui::CCmdUI* pCmdUI)
{
    pCmdUI->Enable(CanShowTestSpecification());
}

void CGilvarroDoc::OnTestSpecification()
{
    const int code = m_batch.GetDatabaseCode();
    // Leaving here for any other code lets the final else below stand for the vehicle database.
    if (code != CDatabase::kBiomechanics && code != CDatabase::kComponent && code != CDatabase::kVehicle)
        return;
    yqres::CSpecification dialog;
    dialog.SetDataAgent(m_batchDialog->GetDataAgent());
    if (code == CDatabase::kBiomechanics)
        dialog.SetBioTest(m_batchDialog->GetBioTests());
    else if (code == CDatabase::kComponent)
        dialog.SetComTest(m_batchDialog->GetComTests());
    else
        dialog.SetVehicleTest(m_batchDialog->GetVehicleTests());
    dialog.DoModal();
}

// The batch receives a plain pointer, so ownership of the agent does not pass to it. Messages are
// shown after the load because they are read from the batch.
void CGilvarroDoc::LoadBioSignals()
{
    m_batch.LoadBioSignals(m_batchDialog->GetDataAgent().get());
    ShowLoadMessages();
}

void CGilvarroDoc::LoadComSignals()
{
    m_batch.LoadComSignals(m_batchDialog->GetDataAgent().get());
    ShowLoadMessages();
}

void CGilvarroDoc::LoadVehSignals()
{
    m_batch.LoadVehSignals(m_batchDialog->GetDataAgent().get());
    ShowLoadMessages();
}

// Shared end of the three loads: the batch's messages appear together in one modal dialog, and a
// load without messages opens none.
void CGilvarroDoc::ShowLoadMessages()
{
    if (m_batch.GetLoadMessages().empty())
        return;
    yqres::CErrorDialog dialog;
    dialog.SetMessages(m_batch.GetLoadMessages());
    dialog.DoModal();
}

} // namespace gilvarro
