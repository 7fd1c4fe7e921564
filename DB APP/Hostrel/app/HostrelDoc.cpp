// Hostrel's document: File Open through the test selection, the verification report, the test specification.
#include "DB APP/Hostrel/app/HostrelDoc.h"

#include "DB APP/Hostrel/app/Resource.h"
#include "DB APP/Hostrel/rules/Verification.h"

#include "platform/ui/FrameworkIds.h"
#include "platform/ui/WaitCursor.h"
#include "yq/agents/DataAgent.h"
#include "yq/model/Database.h"
#include "yq/model/VehicleTest.h"
#include "yq/signal/NSignal.h"
#include "yqres/selection/DataSelection.h"
#include "yqres/specification/Specification.h"

namespace hostrel {

using namespace platform::ui;

// One selection object lives as long as the document; each File Open shows it again, and the
// specification command reads the agent and test from it.
CHostrelDoc::CHostrelDoc() : m_selection(std::make_shared<yqres::CDataSelection>())
{
    AddCommand(ID_FILE_OPEN, &CHostrelDoc::OnFileOpen);
}

CHostrelDoc::~CHostrelDoc() = default;

void CHostrelDoc::OnFileOpen()
{
    // Cleared before the dialog, so after Cancel the view's OnUpdateFileSave finds no texts and
    // disables Save.
    m_reportTexts.clear();
    m_selection->SetTestTypes(yq::CDatabase::kVehicle);
    if (m_selection->DoModal() == IDCANCEL)
        return;
    CWaitCursor wait;
    m_agent = m_selection->GetDataAgent();
    m_test = m_selection->GetVehicleTest();
    if (!m_test)
        return;
    CVerification verification(m_test, m_agent);
    m_reportTexts = verification.Run();
    // Run has to return at least one text, the header first, because front() on an empty list is
    // undefined.
    m_headerText = m_reportTexts.front();
    UpdateAllViews(nullptr, HINT_REPORT_BUILT);
}

bool CHostrelDoc::OnUpdateTestSpecification() const
{
    return m_selection && m_selection->GetDataAgent() && m_selection->GetVehicleTest();
}

// Relies on OnUpdateTestSpecification to keep the command disabled until the selection has both an
// agent and a test.
void CHostrelDoc::OnTestSpecification()
{
    yqres::CSpecification specification;
    specification.SetDataAgent(m_selection->GetDataAgent());
    specification.SetVehicleTest(m_selection->GetVehicleTest());
    specification.DoModal();
}

} // namespace hostrel
