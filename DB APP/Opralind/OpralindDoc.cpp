// The Opralind document: File Open through the batch dialog, the reset, the messages, the test specification and
// the page margins.
#include "DB APP/Opralind/OpralindDoc.h"

#include "DB APP/Opralind/Resource.h"
#include "DB APP/Opralind/rating/StarRating.h"
#include "platform/chart/ChartApi.h"
#include "platform/ui/FrameworkIds.h"
#include "platform/ui/Resources.h"
#include "yq/model/Database.h"
#include "yq/model/VehicleTest.h"
#include "yqres/common/PageMarginSetup.h"
#include "yqres/selection/BatchTestNumbers.h"
#include "yqres/selection/ErrorDialog.h"
#include "yqres/specification/Specification.h"

namespace opralind {

using namespace platform::ui;

// The dialog lives as long as the document and not just for one File Open, because HasTests and
// ShowTestSpecification later read its data agent and test numbers.
COpralindDoc::COpralindDoc() : m_batchDialog(std::make_shared<yqres::CBatchTestNumbers>())
{
    AddOpralindResources();
    AddCommand(ID_FILE_OPEN, &COpralindDoc::OnFileOpen);
    AddCommand(ID_FILE_PAGE_MARGIN_SETUP, &COpralindDoc::OnPageMarginSetup);
}

COpralindDoc::~COpralindDoc() = default;

void COpralindDoc::OnFileOpen()
{
    m_batchDialog->SetTestTypes(yq::CDatabase::kVehicle);
    // Cancel returns before the reset, so the batch already shown stays as it is.
    if (m_batchDialog->DoModal() != IDOK)
        return;
    ResetBatch();
    // Without a database the code keeps the value that ResetBatch has just set, so the reset must
    // come first.
    if (const auto database = m_batchDialog->GetDatabase())
        m_databaseCode = database->GetDatabase();
    m_tests = m_batchDialog->GetTestNumbers();
    // The occupants of all tests go into one flat list; empty tests and empty occupants are passed
    // over.
    for (const auto& test : m_tests)
        if (test)
            for (const auto& occupant : test->GetOccupants())
                if (occupant)
                    m_occupants.push_back(occupant);
    // The list is sorted before the views are told, as they may read it during the update. The
    // messages come last because their dialog is modal and holds up whatever follows.
    SortOccupants(m_occupants);
    UpdateAllViews(nullptr, HINT_BATCH_LOADED, nullptr);
    ShowErrorMessages();
}

void COpralindDoc::ResetBatch()
{
    m_messages.clear();
    m_tests.clear();
    m_occupants.clear();
    m_plotPoints.clear();
    DestroyChart();
    m_databaseCode = 2;
}

void COpralindDoc::DestroyChart()
{
    platform::chart::ChartDestroy(m_chart);
    // Clearing the handle keeps a second call from passing on a chart already destroyed and lets
    // the frame disable its graph commands.
    m_chart = 0;
}

bool COpralindDoc::HasTests() const
{
    // The dialog pointer and its agent are tested first, so the calls on the dialog are reached
    // only when it exists.
    return m_batchDialog && m_batchDialog->GetDataAgent() && m_databaseCode == yq::CDatabase::kVehicle &&
           !m_batchDialog->GetTestNumbers().empty();
}

void COpralindDoc::ShowTestSpecification()
{
    if (m_databaseCode != yq::CDatabase::kVehicle)
        return;
    yqres::CSpecification specification;
    specification.SetDataAgent(m_batchDialog->GetDataAgent());
    specification.SetVehicleTests(m_batchDialog->GetTestNumbers());
    specification.DoModal();
}

void COpralindDoc::ShowErrorMessages()
{
    // OnFileOpen calls this after each load, so an empty list must pass without a dialog.
    if (m_messages.empty())
        return;
    yqres::CErrorDialog dialog;
    dialog.SetMessages(m_messages);
    dialog.DoModal();
}

void COpralindDoc::OnPageMarginSetup()
{
    yqres::CPageMarginSetup setup(
        *CResources::Get().FindDialog(IDD_PAGE_MARGIN_SETUP),
        {IDC_MARGIN_LEFT, IDC_MARGIN_RIGHT, IDC_MARGIN_TOP, IDC_MARGIN_BOTTOM, IDC_MARGIN_UNIT, IDC_MARGIN_DEFAULT,
         IDC_MARGIN_ZERO});
    // Defaults apply only while the flag is set. OK clears it below; Cancel leaves both flag and
    // margins alone.
    if (m_marginDefaults)
        setup.SetCmDefaults();
    if (setup.DoModal() != IDOK)
        return;
    // Margins are in millimetres, in the order left, right, top, bottom, which GetPageMargins
    // relies on.
    setup.GetMarginsMm(m_margins[0], m_margins[1], m_margins[2], m_margins[3]);
    m_marginDefaults = false;
}

void COpralindDoc::GetPageMargins(int& left, int& right, int& top, int& bottom) const
{
    left = m_margins[0];
    right = m_margins[1];
    top = m_margins[2];
    bottom = m_margins[3];
}

} // namespace opralind
