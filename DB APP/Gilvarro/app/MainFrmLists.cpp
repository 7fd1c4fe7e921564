// The main frame's Summary and Signal List commands.
#include "DB APP/Gilvarro/app/MainFrm.h"

#include "DB APP/Gilvarro/app/Resource.h"
#include "DB APP/Gilvarro/app/SignalList.h"
#include "DB APP/Gilvarro/app/Summary.h"
#include "DB APP/Gilvarro/core/SignalListRows.h"
#include "DB APP/Gilvarro/document/GilvarroDoc.h"
#include "platform/ui/WaitCursor.h"
#include "yq/model/Database.h"

namespace gilvarro {

using namespace platform::ui;

namespace {

// Whether the batch holds tests (selection false) or chosen kinds (true) of its database.
bool HasEntries(const CGilvarroBatch& batch, bool selection)
{
    // The database code picks which pair of lists is looked at, so entries left under another
    // database do not count. An unknown code reports no entries, which greys both commands.
    switch (batch.GetDatabaseCode()) {
    case yq::CDatabase::kBiomechanics:
        return selection ? !batch.GetBioSelection().empty() : !batch.GetBioTests().empty();
    case yq::CDatabase::kComponent:
        return selection ? !batch.GetComSelection().empty() : !batch.GetComTests().empty();
    case yq::CDatabase::kVehicle:
        return selection ? !batch.GetVehSelection().empty() : !batch.GetVehicleTests().empty();
    default: return false;
    }
}

} // namespace

// Each command is registered together with a handler that sets its enabling; both fetch the
// document anew, as it may have changed or gone since the last call.
void CMainFrame::AddListCommands()
{
    AddCommand(ID_VIEW_SUMMARY, &CMainFrame::OnSummary);
    AddUpdateCommandUI(ID_VIEW_SUMMARY, [this](CCmdUI* pCmdUI) {
        const CGilvarroDoc* doc = ActiveDocument();
        // Summary goes by the tests and Signal List by the chosen kinds: a batch with three tests
        // and no chosen kind enables the first and greys the second.
        pCmdUI->Enable(doc != nullptr && HasEntries(doc->GetBatch(), false));
    });
    AddCommand(ID_VIEW_SIGNAL_LIST, &CMainFrame::OnSignalList);
    AddUpdateCommandUI(ID_VIEW_SIGNAL_LIST, [this](CCmdUI* pCmdUI) {
        const CGilvarroDoc* doc = ActiveDocument();
        pCmdUI->Enable(doc != nullptr && HasEntries(doc->GetBatch(), true));
    });
}

void CMainFrame::OnSummary()
{
    const CGilvarroDoc* doc = ActiveDocument();
    if (doc == nullptr)
        return;
    const CGilvarroBatch& batch = doc->GetBatch();
    // The tests are handed over before DoModal, and an unknown code returns before any dialog is
    // shown.
    CSummary dialog;
    switch (batch.GetDatabaseCode()) {
    case yq::CDatabase::kBiomechanics: dialog.SetBioTests(batch.GetBioTests()); break;
    case yq::CDatabase::kComponent: dialog.SetComTests(batch.GetComTests()); break;
    case yq::CDatabase::kVehicle: dialog.SetVehTests(batch.GetVehicleTests()); break;
    default: return;
    }
    dialog.DoModal();
}

void CMainFrame::OnSignalList()
{
    const CGilvarroDoc* doc = ActiveDocument();
    // The enabling test is repeated here, so a run that does not come through the enabled menu
    // item opens no empty list.
    if (doc == nullptr || !HasEntries(doc->GetBatch(), true))
        return;
    const CGilvarroBatch& batch = doc->GetBatch();
    CSignalList dialog;
    {
        // The inner block ends the wait cursor before DoModal; without it the hourglass would last
        // while the user reads the dialog.
        CWaitCursor wait;
        switch (batch.GetDatabaseCode()) {
        case yq::CDatabase::kBiomechanics:
            // The setter stores the records and the database code, and CSignalList reads both
            // while it opens, so this must precede DoModal.
            dialog.SetBioSignals(SignalListRecords(batch.GetBioSelection(), batch.GetBioChannels()));
            break;
        case yq::CDatabase::kComponent:
            dialog.SetComSignals(SignalListRecords(batch.GetComSelection(), batch.GetComChannels()));
            break;
        case yq::CDatabase::kVehicle:
            dialog.SetVehSignals(SignalListRecords(batch.GetVehSelection(), batch.GetVehChannels()));
            break;
        default: return;
        }
    }
    dialog.DoModal();
}

} // namespace gilvarro
