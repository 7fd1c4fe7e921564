// The Quorlex document: opening a chosen test, loading the checked channels, the plot arrays and titles, and the two specification dialogs.
#include "DB APP/Quorlex/app/QuorlexDoc.h"

#include "DB APP/Quorlex/app/Resource.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/WaitCursor.h"
#include "yq/agents/DataAgent.h"
#include "yq/model/Database.h"
#include "yq/signal/NSignal.h"
#include "platform/ui/FrameworkIds.h"
#include "yq/model/TestNumber.h"
#include "yqres/selection/DataSelection.h"
#include "yqres/specification/Specification.h"
#include "yqres/uds/UDSDialog.h"

#include <algorithm>

namespace quorlex {

namespace ui = platform::ui;

namespace {

// Biomechanics, component, vehicle and crash-avoidance tests.
constexpr int kTestTypes =
    yq::CDatabase::kBiomechanics + yq::CDatabase::kComponent + yq::CDatabase::kVehicle + yq::CDatabase::kCrashAvoidance;

} // namespace

CQuorlexDoc::CQuorlexDoc() : m_selection(std::make_shared<yqres::CDataSelection>())
{
    RegisterQuorlexResources();
    AddCommand(ui::ID_FILE_OPEN, &CQuorlexDoc::OnFileOpen);
    AddCommand(ID_UDS_SPECIFICATION, &CQuorlexDoc::OnUdsSpecification);
    AddCommand(ID_TEST_SPECIFICATION, &CQuorlexDoc::OnTestSpecification);
}

CQuorlexDoc::~CQuorlexDoc() = default;

bool CQuorlexDoc::OnNewDocument()
{
    return CDocument::OnNewDocument();
}

void CQuorlexDoc::OnFileOpen()
{
    yqres::CDataSelection& selection = *m_selection;
    selection.SetWebPreference(m_web);
    selection.SetTestTypes(kTestTypes);
    selection.WriteSetting("Settings", m_web ? "SS_WEB" : "SS_DB");
    if (selection.DoModal() == ui::IDCANCEL)
        return;
    CChosenTest chosen;
    chosen.selection = selection.GetSelection();
    chosen.agent = selection.GetDataAgent();
    const auto database = selection.GetDatabase();
    chosen.databaseCode = database ? database->GetDatabase() : kNoDatabase;
    const auto number = selection.GetTestNumber();
    chosen.testNumber = number ? number->GetTestNumber() : 0;
    chosen.login = selection.GetLogin();
    OpenChosenTest(std::move(chosen));
}

void CQuorlexDoc::OpenChosenTest(CChosenTest chosen)
{
    m_chosen = std::move(chosen);
    m_showDescriptions = m_chosen.selection == 1 || m_chosen.selection == 2;
    m_databaseCode = m_chosen.databaseCode;
    // The checked numbers, counts and texts stay until the tree's next change replaces them.
    m_curves.clear();
    m_plot.x.clear();
    m_plot.y.clear();
    UpdateAllViews(nullptr, kHintNewTest);
}

std::vector<int> CQuorlexDoc::SyncCheckedCurves()
{
    const auto checked = [&](int number) {
        return std::find(m_checkedNumbers.begin(), m_checkedNumbers.end(), number) != m_checkedNumbers.end();
    };
    std::erase_if(m_curves, [&](const auto& signal) { return !signal || !checked(signal->GetCurveNumber()); });

    std::vector<int> unread;
    std::string messages;
    const auto& agent = m_chosen.agent;
    ui::CWaitCursor wait;
    for (const int number : m_checkedNumbers) {
        if (std::any_of(m_curves.begin(), m_curves.end(),
                        [&](const auto& signal) { return signal->GetCurveNumber() == number; }))
            continue;
        auto signal = std::make_shared<yq::CNSignal>();
        if (agent && agent->SetCurveNumber(number) && agent->ReadCurve(signal)) {
            m_curves.push_back(std::move(signal));
            continue;
        }
        unread.push_back(number);
        messages += "Curve Number: " + std::to_string(number) + ": " +
                    (agent ? agent->GetErrorText() : std::string("No data source")) + "\n";
    }
    if (unread.empty())
        return unread;
    std::erase_if(m_checkedNumbers, [&](int number) {
        return std::find(unread.begin(), unread.end(), number) != unread.end();
    });
    messages.pop_back();
    ui::AfxMessageBox(messages, ui::MB_OK | ui::MB_ICONERROR);
    return unread;
}

void CQuorlexDoc::BuildPlotArrays()
{
    yqres::BuildPlotArrays(m_curves, m_plot);
}

void CQuorlexDoc::UpdateTitles()
{
    m_titles = yqres::UpdateTitles(m_curves, yqres::ECurveLabel::FileName);
}

void CQuorlexDoc::ClearCurves()
{
    m_curves.clear();
    m_plot.Clear();
    m_titles = kDefaultTitles();
}

bool CQuorlexDoc::HasTestSpecification() const
{
    const auto& agent = m_chosen.agent;
    if (!agent)
        return false;
    switch (m_databaseCode) {
    case yq::CDatabase::kBiomechanics:
        return agent->GetBioTest() != nullptr;
    case yq::CDatabase::kComponent:
        return agent->GetComTest() != nullptr;
    case yq::CDatabase::kVehicle:
        return agent->GetVehicleTest() != nullptr;
    case yq::CDatabase::kCrashAvoidance:
        return true;
    default:
        return false;
    }
}

void CQuorlexDoc::ShowUdsSpecification()
{
    yqres::CUDSDialog dialog(nullptr, 0);
    dialog.SetSignals(m_curves);
    dialog.DoModal();
}

void CQuorlexDoc::ShowTestSpecification()
{
    yqres::CSpecification dialog;
    const auto& agent = m_chosen.agent;
    switch (m_databaseCode) {
    case yq::CDatabase::kBiomechanics:
        dialog.SetDataAgent(agent);
        dialog.SetBioTest(agent ? agent->GetBioTest() : nullptr);
        break;
    case yq::CDatabase::kComponent:
        dialog.SetDataAgent(agent);
        dialog.SetComTest(agent ? agent->GetComTest() : nullptr);
        break;
    case yq::CDatabase::kVehicle:
        dialog.SetDataAgent(agent);
        dialog.SetVehicleTest(agent ? agent->GetVehicleTest() : nullptr);
        break;
    case yq::CDatabase::kCrashAvoidance:
        break;
    default:
        return;
    }
    dialog.DoModal();
}

ui::CMenu* CQuorlexDoc::GetContextMenu()
{
    if (!m_contextMenu) {
        auto menu = std::make_unique<ui::CMenu>();
        if (!menu->LoadMenu(IDR_TREE_MENU))
            return nullptr;
        m_contextMenu = std::move(menu);
    }
    return m_contextMenu->GetSubMenu(0);
}

} // namespace quorlex
