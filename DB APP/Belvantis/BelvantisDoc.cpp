// The Belvantis document: opening a batch, building and computing one result per occupant, messages, margins.
#include "DB APP/Belvantis/BelvantisDoc.h"

#include "DB APP/Belvantis/BelvantisCatalogue.h"
#include "DB APP/Belvantis/ChooseInjuryType.h"
#include "DB APP/Belvantis/Resource.h"
#include "DB APP/Belvantis/SharedDialogs.h"
#include "criteria/auto/AutoHip.h"
#include "criteria/auto/Belvantis.h"
#include "platform/ui/FrameworkIds.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/ProgressWnd.h"
#include "platform/ui/WinApp.h"
#include "yq/agents/DataAgent.h"
#include "yq/model/BioTest.h"
#include "yq/model/Database.h"
#include "yq/model/TestNumber.h"
#include "yq/model/VehicleTest.h"
#include "yqres/common/PageMarginSetup.h"
#include "yqres/selection/ErrorDialog.h"

#include <exception>

namespace belvantis {

using namespace platform::ui;

namespace {

// The test number of a loaded test, 0 for one without its test record.
template <class Test>
int TestNumberOf(const Test& test)
{
    // GetTestNumber can throw for a test without its record; turning that into 0 keeps one such
    // test from ending the search through the others.
    try {
        return test.GetTestNumber();
    } catch (const std::exception&) {
        return 0;
    }
}

// Linear search that returns the first match. Null entries are skipped, and nullptr tells
// BuildResults and ComputeAll to pass over the occupant.
template <class Test>
std::shared_ptr<Test> FindTest(const std::vector<std::shared_ptr<Test>>& tests, int testNumber)
{
    for (const auto& test : tests)
        if (test && TestNumberOf(*test) == testNumber)
            return test;
    return nullptr;
}

std::string OccupantText(int vehicleNumber, const std::string& location)
{
    return "Vehicle: " + std::to_string(vehicleNumber) + " Occupant Location: " + location;
}

} // namespace

CBelvantisDoc::CBelvantisDoc()
    : m_batchSelection(std::make_shared<yqres::CBatchSelection>()), m_catalogue(BuildCatalogue())
{
    m_spawnPath = m_spawnPathDialog.GetSpawnPath();
    AddCommand(ID_FILE_OPEN, &CBelvantisDoc::OnFileOpen);
    AddCommand(ID_FILE_PAGE_MARGIN_SETUP, &CBelvantisDoc::OnPageMarginSetup);
    for (const int id : {ID_VIEW_TEST_SPECIFICATION, ID_TOOL_TEST_SPECIFICATION}) {
        AddCommand(id, &CBelvantisDoc::ShowTestSpecification);
        AddUpdateCommandUI(id, [this](CCmdUI* ui) { ui->Enable(CanShowTestSpecification()); });
    }
    for (const int id : {ID_VIEW_UDS_SPECIFICATION, ID_TOOL_UDS_SPECIFICATION}) {
        AddCommand(id, [] {});
        AddUpdateCommandUI(id, [this](CCmdUI* ui) { ui->Enable(CanShowUdsSpecification()); });
    }
    // Open is greyed out while a batch is computed, and OnFileOpen tests the same flag again,
    // because the progress window lets commands in during the loop.
    AddUpdateCommandUI(ID_FILE_OPEN, [this](CCmdUI* ui) { ui->Enable(!m_computing); });
}

CBelvantisDoc::~CBelvantisDoc() = default;

// Brings the members back to the values their initialisers give, so a document used again starts
// like a new one. The spawn path, the catalogue and m_computing are left as they are.
void CBelvantisDoc::DeleteContents()
{
    m_acceptQuestionable = false;
    m_maxTimeOn = false;
    m_minTimeOn = false;
    m_maxTime = 0.0;
    m_minTime = 0.0;
    m_hipAsked = false;
    m_hipFlip = false;
    m_leftMargin = 25;
    m_rightMargin = 0;
    m_topMargin = 12;
    m_bottomMargin = 0;
    m_testType = 2;
    m_udsChannels.clear();
    m_selected.clear();
    m_results.clear();
    m_messages.clear();
    m_outOfPosition = false;
    m_criterionChosen = false;
    m_criterionId = 0;
}

// Gathers the input in two dialogs and then runs the whole rebuild. Cancelling either dialog
// returns before the results or messages are touched, but a criterion chosen in the first is kept,
// so the next Open goes straight to the batch.
void CBelvantisDoc::OnFileOpen()
{
    if (m_computing)
        return;
    if (!m_criterionChosen) {
        CChooseInjuryType choose;
        choose.SetCriteria(m_catalogue);
        if (choose.DoModal() != IDOK)
            return;
        m_criterionId = choose.GetCriterionId();
        m_criterionChosen = true;
    }
    m_batchSelection->SetDatabaseMask(260);
    if (m_batchSelection->DoModal() != IDOK)
        return;
    m_messages.clear();
    const auto database = m_batchSelection->GetDatabase();
    m_testType = database ? database->GetDatabase() : 0;
    const auto& selected = m_batchSelection->GetSelectedTests();
    if (selected.empty()) {
        // The previous batch and its results stay.
        AfxMessageBox(yqres::kNoOccupantSelected, MB_OK | MB_ICONINFORMATION);
        return;
    }
    m_selected.assign(selected.begin(), selected.end());
    if (CWnd* main = AfxGetMainWnd())
        main->PostMessage(WM_FILL_CRITERIA_LIST, 0, 0);
    // A new batch asks the flip question again; Recompute leaves both flags alone and so reuses
    // the answer.
    m_hipAsked = false;
    m_hipFlip = false;
    BuildAndCompute();
}

void CBelvantisDoc::Recompute()
{
    if (m_computing)
        return;
    m_messages.clear();
    BuildAndCompute();
}

// Both callers clear the messages beforehand, since this method clears only the results. The views
// are refreshed before the messages are shown because that dialog is modal and would otherwise
// stand over the old rows.
void CBelvantisDoc::BuildAndCompute()
{
    m_results.clear();
    BuildResults();
    ComputeResults();
    RefreshViews();
    ShowErrorMessages();
}

void CBelvantisDoc::ShowErrorMessages()
{
    if (m_messages.empty())
        return;
    yqres::CErrorDialog dialog;
    dialog.SetMessages(m_messages);
    dialog.DoModal();
}

void CBelvantisDoc::RefreshViews()
{
    UpdateAllViews(nullptr, kResultsHint, nullptr);
}

bool CBelvantisDoc::CanShowTestSpecification() const
{
    if (!m_batchSelection || !m_batchSelection->GetDataAgent())
        return false;
    if (m_testType == yq::CDatabase::kVehicle)
        return !m_batchSelection->GetVehicleOccupants().empty();
    if (m_testType == yq::CDatabase::kBiomechanics)
        return !m_batchSelection->GetBioOccupants().empty();
    return false;
}

void CBelvantisDoc::ShowTestSpecification()
{
    if (m_testType != yq::CDatabase::kVehicle && m_testType != yq::CDatabase::kBiomechanics)
        return;
    ShowTestSpecificationDialog(m_batchSelection->GetDataAgent(), m_testType, m_batchSelection->GetVehicleOccupants(),
                                m_batchSelection->GetBioOccupants());
}

void CBelvantisDoc::OnPageMarginSetup()
{
    yqres::CPageMarginSetup setup;
    if (setup.DoModal() == IDOK)
        setup.GetMarginsMm(m_leftMargin, m_rightMargin, m_topMargin, m_bottomMargin);
}

// Makes the hip criterion itself because its flip setting comes from the user; the other ids go
// through NewCriterion, which returns empty for an unknown id, so the result can be null.
std::shared_ptr<YqBelvantis> CBelvantisDoc::CreateCriterion()
{
    if (m_criterionId != kHipCriterionId)
        return NewCriterion(m_criterionId, m_outOfPosition);
    auto hip = std::make_shared<YqAutoHip>();
    // The first answered question sets m_hipAsked, and later objects take the stored answer. With
    // three occupants and an answer at the first, the second and third are set from m_hipFlip
    // without a dialog. If AskFlipInverted returns false, nothing is stored and the next object
    // asks again.
    if (m_hipAsked) {
        hip->SetFlipInverted(m_hipFlip);
    } else if (hip->AskFlipInverted()) {
        m_hipFlip = hip->GetFlipInverted();
        m_hipAsked = true;
    }
    return hip;
}

// Turns m_selected into m_results, one fresh criterion per occupant whose test is among the loaded
// ones. It appends and does not clear, so the callers empty m_results first. Nothing is computed
// here; the results get only their identity: test number, vehicle number and location.
void CBelvantisDoc::BuildResults()
{
    m_outOfPosition = false;
    const bool vehicle = m_testType == yq::CDatabase::kVehicle;
    if (!vehicle && m_testType != yq::CDatabase::kBiomechanics)
        return;
    const auto vehicleTests = m_batchSelection->GetVehicleOccupants();
    const auto bioTests = m_batchSelection->GetBioOccupants();
    if (vehicle ? vehicleTests.empty() : bioTests.empty())
        return;
    for (const auto& occupant : m_selected) {
        // The try sits inside the loop, so an occupant that fails leaves two message lines and the
        // rest are still built.
        try {
            const int number = occupant->GetTestNumber();
            if (vehicle) {
                const auto test = FindTest(vehicleTests, number);
                if (!test)
                    continue;
                // Must be set before CreateCriterion, which passes it to NewCriterion. The search
                // includes the trailing blank: "OOP DRIVER" matches, "OOP" at the very end of a
                // title does not.
                m_outOfPosition = test->GetTITLE().find("OOP ") != std::string::npos;
            } else if (!FindTest(bioTests, number)) {
                continue;
            }
            std::shared_ptr<YqBelvantis> result = CreateCriterion();
            if (!result)
                continue;
            result->Reset();
            result->SetTestNumber(number);
            result->SetVehicleNumber(occupant->GetVehicleNumber());
            result->SetOccupantLocation(occupant->GetOccupantLocation());
            m_results.push_back(std::move(result));
        } catch (const std::exception& error) {
            m_messages.emplace_back("Error: Selection Injury");
            m_messages.emplace_back(error.what());
        } catch (...) {
            m_messages.emplace_back("Error: Selection Injury");
            m_messages.push_back(OccupantText(occupant->GetVehicleNumber(), occupant->GetOccupantLocation()));
        }
    }
}

// Wraps ComputeAll with the computing flag and hands it the loaded tests of the batch's type, with
// an empty list for the other type.
void CBelvantisDoc::ComputeResults()
{
    const bool vehicle = m_testType == yq::CDatabase::kVehicle;
    if (!vehicle && m_testType != yq::CDatabase::kBiomechanics)
        return;
    m_computing = true;
    try {
        ComputeAll(vehicle ? m_batchSelection->GetVehicleOccupants() : yqres::CBatchSelection::VehicleTests{},
                   vehicle ? yqres::CBatchSelection::BioTests{} : m_batchSelection->GetBioOccupants());
    } catch (...) {
        // Without this reset an exception would leave the flag set, and Open and Recompute would
        // be refused from then on.
        m_computing = false;
        throw;
    }
    m_computing = false;
}

// Computes the results one after another on one shared agent. Each round points the agent at its
// test, applies the options, computes and collects the messages; a failure is turned into message
// lines and the loop goes on.
void CBelvantisDoc::ComputeAll(const std::vector<std::shared_ptr<yq::CVehicleTest>>& vehicleTests,
                               const std::vector<std::shared_ptr<yq::CBioTest>>& bioTests)
{
    const bool vehicle = m_testType == yq::CDatabase::kVehicle;
    CProgressWnd progress(AfxGetMainWnd(), "Progress", true);
    if (vehicle ? vehicleTests.empty() : bioTests.empty())
        return;
    progress.SetRange(0, static_cast<int>(m_results.size()), 1);
    progress.SetText("Test Number: ");
    const std::shared_ptr<yq::CDataAgent> agent = m_batchSelection->GetDataAgent();
    // The list is not replaced meanwhile (rebuilding commands are refused), but
    // the loop walks a copy of the pointers all the same.
    const Results results = m_results;
    for (const auto& result : results) {
        const int number = result->GetTestNumber();
        const auto vehicleTest = vehicle ? FindTest(vehicleTests, number) : nullptr;
        const auto bioTest = vehicle ? nullptr : FindTest(bioTests, number);
        if (!vehicleTest && !bioTest)
            continue;
        try {
            yq::CTestNumber padded;
            padded.SetTestNumber(number);
            progress.SetText("Test Number: " + padded.GetTestNumberPadded() + "\nVehicle Number: " +
                             std::to_string(result->GetVehicleNumber()) + " and Occupant Location: " +
                             result->GetOccupantLocation());
            if (!agent)
                throw std::logic_error("No data source was chosen");
            // The agent is shared by the batch, so number and test are set before each
            // computation; otherwise it would still point at the previous result's test.
            agent->SetTestNumber(number);
            if (vehicle)
                agent->SetVehicleTest(vehicleTest);
            else
                agent->SetBioTest(bioTest);
            // Options are passed on only when switched on; otherwise the criterion keeps the
            // settings it was created with or was given by CopySettings.
            if (m_maxTimeOn)
                result->SetTruncateMax(m_maxTime);
            if (m_minTimeOn)
                result->SetTruncateMin(m_minTime);
            if (m_acceptQuestionable)
                result->SetExcludeQuestionable(false);
            if (vehicle)
                result->ComputeVehicleTest(agent.get(), vehicleTest.get());
            else
                result->ComputeBioTest(agent.get(), bioTest.get());
            progress.StepIt();
            // Pumping events lets the Cancel click arrive, but it also lets other commands in,
            // which is why m_computing is set around this loop.
            progress.PeekAndPump(true);
            // The occupant just computed keeps its messages also when the user stops here.
            const auto& messages = result->GetMessages();
            m_messages.insert(m_messages.end(), messages.begin(), messages.end());
            // Cancelling ends the loop only: results not yet reached stay in the list uncomputed
            // and still get their rows.
            if (progress.Cancelled()) {
                AfxMessageBox("Progress Cancelled", MB_OK);
                break;
            }
        } catch (const std::exception& error) {
            m_messages.emplace_back("Error: ComputeInjury Method");
            m_messages.emplace_back(error.what());
        } catch (...) {
            m_messages.emplace_back("Error: ComputeInjury Method");
            m_messages.push_back(OccupantText(result->GetVehicleNumber(), result->GetOccupantLocation()));
        }
    }
}

} // namespace belvantis
