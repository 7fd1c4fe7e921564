// The Lumbrisk document: Open through the batch dialog, the load-cell curves of its vehicle tests, their rows.
#include "DB APP/Lumbrisk/LumbriskDoc.h"

#include "DB APP/Lumbrisk/Resource.h"
#include "platform/ui/FrameworkIds.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/WaitCursor.h"
#include "yq/agents/DataAgent.h"
#include "yq/model/Database.h"
#include "yq/signal/NSignal.h"
#include "yqres/selection/BatchTestNumbers.h"
#include "yqres/specification/Specification.h"
#include "yqres/uds/UDSDialog.h"

namespace lumbrisk {

using namespace platform::ui;
using yq::CDatabase;

namespace {
constexpr const char* kVehicleTestsOnly =
    "Lumbrisk evaluates the load-cell curves of vehicle tests only: the tests of this batch are not read.";
}

// The dialog object lives as long as the document: after DoModal its database, agent and test
// lists are still read by loading, by the empty-list text and by the specification dialog.
CLumbriskDoc::CLumbriskDoc() : m_batch(std::make_shared<yqres::CBatchTestNumbers>())
{
    AddCommand(ID_FILE_OPEN, &CLumbriskDoc::OnOpen);
    // The view and tool ids share one handler and one enabling rule, so both entry points stay in
    // step.
    for (const int id : {ID_VIEW_TEST_SPECIFICATION, ID_TOOL_TEST_SPECIFICATION}) {
        AddCommand(id, &CLumbriskDoc::ShowTestSpecification);
        AddUpdateCommandUI(id, [this](CCmdUI* ui) { ui->Enable(CanShowTestSpecification()); });
    }
    for (const int id : {ID_VIEW_UDS_SPECIFICATION, ID_TOOL_UDS_SPECIFICATION}) {
        AddCommand(id, &CLumbriskDoc::ShowUdsSpecification);
        AddUpdateCommandUI(id, [this](CCmdUI* ui) { ui->Enable(HasResults()); });
    }
    // The document keeps no message list.
    AddCommand(ID_VIEW_ERROR_MESSAGES, [] {});
    AddUpdateCommandUI(ID_VIEW_ERROR_MESSAGES, [](CCmdUI* ui) { ui->Enable(false); });
}

CLumbriskDoc::~CLumbriskDoc() = default;

void CLumbriskDoc::OnOpen()
{
    m_batch->SetTestTypes(local_app::kLumbriskTestTypes);
    // Leaving before ResetResults is what makes Cancel keep the earlier curves, rows and views.
    if (m_batch->DoModal() == IDCANCEL)
        return;
    ResetResults();
    // Without a database the kind stays at the value ResetResults has just set.
    if (const auto& database = m_batch->GetDatabase())
        m_databaseKind = database->GetDatabase();
    {
        // The inner block ends the wait cursor before any message box. The order inside it
        // matters: EvaluateCurves reads the curves that LoadLoadCellCurves stores.
        CWaitCursor wait;
        BuildColumnTitles();
        LoadLoadCellCurves();
        EvaluateCurves();
    }
    const bool vehicle = m_databaseKind == CDatabase::kVehicle;
    // The reason is stored before the views are told, because the list view reads it while
    // handling the hint.
    if (m_rows.empty())
        m_noRowsText = vehicle ? local_app::NoLoadCellText(m_batch->GetChosenNumbers(), m_batch->GetVehicleTests())
                               : kVehicleTestsOnly;
    UpdateAllViews(nullptr, local_app::kEvaluationHint, nullptr);
    // The message comes after the update, so the views no longer show the previous batch while it
    // is open.
    if (!vehicle)
        AfxMessageBox(kVehicleTestsOnly, MB_OK | MB_ICONINFORMATION);
}

void CLumbriskDoc::ResetResults()
{
    m_curves.clear();
    m_titles.clear();
    m_rows.clear();
    m_noRowsText.clear();
    // The same value as the member's initialiser, so a reset document matches a new one.
    m_databaseKind = 2;
}

void CLumbriskDoc::BuildColumnTitles()
{
    // Titles are appended, not replaced: without a preceding ResetResults each heading would
    // appear twice. The same holds for the curves and rows below.
    for (std::string& title : local_app::ColumnTitles())
        m_titles.push_back(std::move(title));
}

void CLumbriskDoc::LoadLoadCellCurves()
{
    // The dialog keeps the vehicle tests of an earlier batch when another database is chosen.
    const auto& agent = m_batch->GetDataAgent();
    // Leaving here keeps the curves empty, so HasResults is false and the commands that need
    // curves are disabled.
    if (!agent || m_databaseKind != CDatabase::kVehicle || m_batch->GetVehicleTests().empty())
        return;
    local_app::CurveList curves = local_app::LoadLoadCellCurves(*agent, m_batch->GetVehicleTests());
    m_curves.insert(m_curves.end(), curves.begin(), curves.end());
}

void CLumbriskDoc::EvaluateCurves()
{
    for (local_app::CData& row : local_app::EvaluateCurves(m_curves))
        m_rows.push_back(std::move(row));
}

bool CLumbriskDoc::CanShowTestSpecification() const
{
    // Both the enabling of the commands and the handler use this test: an agent must exist and the
    // list belonging to the current database kind must hold a test.
    if (!m_batch || !m_batch->GetDataAgent())
        return false;
    switch (m_databaseKind) {
    case CDatabase::kBiomechanics:
        return !m_batch->GetBioTests().empty();
    case CDatabase::kComponent:
        return !m_batch->GetComTests().empty();
    case CDatabase::kVehicle:
        return !m_batch->GetVehicleTests().empty();
    default:
        return false;
    }
}

void CLumbriskDoc::ShowTestSpecification()
{
    // Checked again because the method is public and can be called without the command's enabling.
    if (!CanShowTestSpecification())
        return;
    yqres::CSpecification dialog;
    dialog.SetDataAgent(m_batch->GetDataAgent());
    // The last branch can only mean vehicle tests, since the check above refuses every other kind.
    if (m_databaseKind == CDatabase::kBiomechanics)
        dialog.SetBioTestList(m_batch->GetBioTests());
    else if (m_databaseKind == CDatabase::kComponent)
        dialog.SetComTestList(m_batch->GetComTests());
    else
        dialog.SetVehicleTestList(m_batch->GetVehicleTests());
    dialog.DoModal();
}

void CLumbriskDoc::ShowUdsSpecification()
{
    // This depends on curves, not rows: curves that gave no row can still be inspected.
    if (!HasResults())
        return;
    yqres::CUDSDialog dialog;
    dialog.SetSignals(m_curves);
    dialog.DoModal();
}

} // namespace lumbrisk
