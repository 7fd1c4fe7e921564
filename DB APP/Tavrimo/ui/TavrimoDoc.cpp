// The Tavrimo document.
#include "DB APP/Tavrimo/ui/TavrimoDoc.h"

#include "yq/model/Database.h"
#include "yqres/selection/BatchSelection.h"
#include "yqres/selection/DataSelection.h"
#include "yqres/selection/ErrorDialog.h"
#include "yqres/specification/Specification.h"
#include "yqres/uds/UDSDialog.h"

namespace tavrimo {

// Ties the evaluation to the test selections and the dialogs that show its messages and
// specifications. The document's test type decides which test of the selection is used, here and
// in HasLoadedTest. The spawn path is read from its dialog object, which must therefore stay
// declared before m_spawnPath.
CTavrimoDoc::CTavrimoDoc()
    : m_dataSelection(std::make_shared<yqres::CDataSelection>()),
      m_batchSelection(std::make_shared<yqres::CBatchSelection>()),
      m_spawnPath(m_spawnPathDialog.GetSpawnPath())
{
}

CTavrimoDoc::~CTavrimoDoc() = default;

void CTavrimoDoc::ShowErrorMessages()
{
    if (GetMessages().empty())
        return;
    yqres::CErrorDialog dialog;
    dialog.SetMessages(GetMessages());
    dialog.DoModal();
}

void CTavrimoDoc::ShowUdsSpecification()
{
    yqres::CUDSDialog dialog(nullptr, 0);
    dialog.DoModal();
}

// Passes on the selection's agent and test as they are; HasLoadedTest tells beforehand whether
// both exist. Another test type returns before the dialog is shown.
void CTavrimoDoc::ShowTestSpecification()
{
    yqres::CSpecification specification;
    specification.SetDataAgent(m_dataSelection->GetDataAgent());
    switch (GetTestType()) {
    case yq::CDatabase::kBiomechanics:
        specification.SetBioTest(m_dataSelection->GetBioTest());
        break;
    case yq::CDatabase::kVehicle:
        specification.SetVehicleTest(m_dataSelection->GetVehicleTest());
        break;
    default:
        return;
    }
    specification.DoModal();
}

// A loaded test of the other type does not count, because the test type picks the one pointer that
// is examined.
bool CTavrimoDoc::HasLoadedTest() const
{
    if (!m_dataSelection || !m_dataSelection->GetDataAgent())
        return false;
    switch (GetTestType()) {
    case yq::CDatabase::kBiomechanics:
        return m_dataSelection->GetBioTest() != nullptr;
    case yq::CDatabase::kVehicle:
        return m_dataSelection->GetVehicleTest() != nullptr;
    default:
        return false;
    }
}

} // namespace tavrimo
