// The Tavrimo document.
#include "DB APP/Tavrimo/ui/TavrimoDoc.h"

#include "yqres/selection/ErrorDialog.h"
#include "yqres/uds/UDSDialog.h"

namespace tavrimo {

CTavrimoDoc::CTavrimoDoc() : m_spawnPath(m_spawnPathDialog.GetSpawnPath()) {}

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

bool CTavrimoDoc::HasLoadedTest() const
{
    return GetDataAgent() != nullptr && HasTest();
}

} // namespace tavrimo
