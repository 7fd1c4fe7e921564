// The evaluation of one occupant: occupant type, criteria from the catalogue, computation, messages and notes.
#include "DB APP/Tavrimo/evaluation/TavrimoEvaluation.h"

#include "DB APP/Tavrimo/evaluation/CriteriaCatalogue.h"
#include "DB APP/Tavrimo/evaluation/NumberTexts.h"

#include "criteria/auto/Belvantis.h"
#include "yq/agents/DataAgent.h"
#include "yq/model/BioTest.h"
#include "yq/model/Database.h"
#include "yq/model/VehicleTest.h"
#include "yq/model/bio/DummyOccupant.h"
#include "yq/model/veh/Occupant.h"

#include <exception>
#include <utility>

namespace tavrimo {

CTavrimoEvaluation::CTavrimoEvaluation() = default;
CTavrimoEvaluation::~CTavrimoEvaluation() = default;

// Drops everything held for the previous test before loading, so no criterion or occupant is
// carried over. With a null agent the type and number are still stored, but HasTest answers false.
void CTavrimoEvaluation::OpenTest(std::shared_ptr<yq::CDataAgent> agent, int testType, int testNumber)
{
    m_criteria.clear();
    m_messages.clear();
    m_dataAgent = std::move(agent);
    m_testType = testType;
    m_testNumber = testNumber;
    m_vehicleTest.reset();
    m_bioTest.reset();
    // Stands for no vehicle chosen yet: a vehicle test needs SetOccupant before Evaluate, while a
    // biomechanics test fills in its occupant below.
    m_vehicleNumber = -1;
    m_occupantLocation.clear();
    if (!m_dataAgent)
        return;
    if (testType == yq::CDatabase::kBiomechanics) {
        m_bioTest = m_dataAgent->GetBioTest();
        m_vehicleNumber = 1;
        if (m_bioTest)
            if (const auto dummy = m_bioTest->GetDummyOccupant())
                m_occupantLocation = dummy->GetDOCCLOC();
    } else if (testType == yq::CDatabase::kVehicle) {
        m_vehicleTest = m_dataAgent->GetVehicleTest();
    }
}

// Just stores the choice; call it after OpenTest, which resets both values, and before Evaluate,
// which looks the occupant up by them.
void CTavrimoEvaluation::SetOccupant(int vehicleNumber, const std::string& location)
{
    m_vehicleNumber = vehicleNumber;
    m_occupantLocation = location;
}

bool CTavrimoEvaluation::HasTest() const
{
    return (m_testType == yq::CDatabase::kVehicle && m_vehicleTest) ||
           (m_testType == yq::CDatabase::kBiomechanics && m_bioTest);
}

// CatalogueCriteria has no branch for these three codes, so such an occupant gets an empty list of
// criteria.
bool CTavrimoEvaluation::IsNoDummyType(const std::string& occupantType)
{
    return occupantType == "AN" || occupantType == "CD" || occupantType == "HU";
}

// The flag is cleared before anything can fail, so an occupant that cannot be read does not
// inherit the out-of-position state of the one before.
bool CTavrimoEvaluation::GetOccupantTypeAndSize(std::string& occupantType, std::string& dummySize)
{
    m_testOutOfPosition = false;
    if (!HasTest())
        return false;
    if (m_testType == yq::CDatabase::kBiomechanics)
        return GetBioOccupant(occupantType, dummySize);
    return GetVehicleOccupant(occupantType, dummySize);
}

bool CTavrimoEvaluation::GetBioOccupant(std::string& occupantType, std::string& dummySize)
{
    try {
        const bool lrd = m_bioTest->GetTSTCFN() == "LRD";
        occupantType = m_bioTest->GetOCCTYP();
        // Without a dummy record dummySize keeps what the caller passed in, an empty text in
        // Evaluate, and the lookup still succeeds.
        if (const auto dummy = m_bioTest->GetDummyOccupant())
            dummySize = dummy->GetDUMSIZ();
        // Set last, after every read that may throw, so a failure leaves the flag false.
        m_testOutOfPosition = lrd;
        return true;
    } catch (const std::exception& e) {
        m_messages.emplace_back(e.what());
        return false;
    }
}

bool CTavrimoEvaluation::GetVehicleOccupant(std::string& occupantType, std::string& dummySize)
{
    try {
        const auto occupant = m_vehicleTest->GetOccupant(m_vehicleNumber, m_occupantLocation);
        const std::string& configuration = m_vehicleTest->GetTSTCFN();
        const std::string& title = m_vehicleTest->GetTITLE();
        occupantType = occupant->GetOCCTYP();
        dummySize = occupant->GetDUMSIZ();
        // Either sign is enough: the configuration is exactly "LRD", or the title contains "OOP "
        // with its trailing space.
        m_testOutOfPosition = configuration == "LRD" || title.find("OOP ") != std::string::npos;
        return true;
    } catch (const std::exception& e) {
        m_messages.emplace_back(e.what());
        return false;
    }
}

// Uses the user's choice, m_outOfPosition; Evaluate calls the other overload with the flag derived
// from the test.
void CTavrimoEvaluation::BuildCriteria(const std::string& occupantType, const std::string& dummySize)
{
    BuildCriteria(occupantType, dummySize, m_outOfPosition);
}

void CTavrimoEvaluation::BuildCriteria(const std::string& occupantType, const std::string& dummySize,
                                       bool outOfPosition)
{
    m_criteria.clear();
    m_criteria = CatalogueCriteria(occupantType, dummySize, outOfPosition);
}

// Runs the criteria in catalogue order with the current settings. Messages gathered earlier are
// discarded, so anything to be kept has to be added after this call.
void CTavrimoEvaluation::ComputeInjuries()
{
    m_messages.clear();
    for (const std::shared_ptr<YqBelvantis>& criterion : m_criteria) {
        // The try is inside the loop: a criterion that throws is reported and the next ones are
        // still computed.
        try {
            criterion->Reset();
            criterion->SetTestNumber(m_testNumber);
            criterion->SetVehicleNumber(m_vehicleNumber);
            criterion->SetOccupantLocation(m_occupantLocation);
            if (m_truncateMaxOn)
                criterion->SetTruncateMax(m_truncateMaxTime);
            if (m_truncateMinOn)
                criterion->SetTruncateMin(m_truncateMinTime);
            // Passed on only to switch the exclusion off; otherwise the criterion's own setting
            // stands.
            if (m_includeQuestionable)
                criterion->SetExcludeQuestionable(false);
            if (m_testType == yq::CDatabase::kVehicle && m_vehicleTest)
                criterion->ComputeVehicleTest(m_dataAgent.get(), m_vehicleTest.get());
            else if (m_testType == yq::CDatabase::kBiomechanics && m_bioTest)
                criterion->ComputeBioTest(m_dataAgent.get(), m_bioTest.get());
        } catch (const std::exception& e) {
            m_messages.emplace_back("Error: ComputeInjury Method");
            m_messages.emplace_back(e.what());
        } catch (...) {
            // An exception of another type carries no text to show, so the criterion's name is
            // reported instead.
            m_messages.emplace_back("Error: ComputeInjury Method");
            m_messages.push_back("Injury Computed: " + criterion->GetCriterionName());
        }
        // Outside the try, so what a criterion noted before it threw is collected too.
        for (const std::string& message : criterion->GetMessages())
            m_messages.push_back(message);
    }
}

// Reads the occupant, builds its criteria with the test's own out-of-position flag and computes
// them. If the occupant cannot be read, no criteria are built or computed, and the reason is in
// the messages.
void CTavrimoEvaluation::Evaluate()
{
    m_notes.clear();
    std::string occupantType;
    std::string dummySize;
    if (GetOccupantTypeAndSize(occupantType, dummySize)) {
        BuildCriteria(occupantType, dummySize, m_testOutOfPosition);
        ComputeInjuries();
    }
    // Added after ComputeInjuries, which would otherwise clear it. A missing record does not stop
    // the evaluation, since the occupant type comes from the test itself.
    if (m_testType == yq::CDatabase::kBiomechanics && m_bioTest && !m_bioTest->GetDummyOccupant())
        m_messages.push_back("Test Number: " + std::to_string(m_testNumber) +
                             " has no dummy occupant record; its size and location are left empty.");
    if (m_dataAgent) {
        const std::string error = m_dataAgent->GetErrorText();
        if (!error.empty())
            m_messages.push_back(error);
    }
    // One note covers both limits, and one that is off shows as 0: a maximum of 0.2 alone gives
    // "Truncate Max: 0.2 Min: 0".
    if (m_truncateMaxOn || m_truncateMinOn)
        m_notes.push_back("Truncate Max: " + ShareText(m_truncateMaxTime) + " Min: " + ShareText(m_truncateMinTime));
    if (m_includeQuestionable)
        m_notes.emplace_back("Questionable Data was enabled.");
}

// Needs the exact name; if two criteria share it, the earlier in catalogue order is returned, and
// null if there is none.
std::shared_ptr<YqBelvantis> CTavrimoEvaluation::FindCriterion(const std::string& name) const
{
    for (const std::shared_ptr<YqBelvantis>& criterion : m_criteria)
        if (criterion->GetCriterionName() == name)
            return criterion;
    return nullptr;
}

// Switching off also sets the time to 0, so the note in Evaluate cannot show an old limit.
void CTavrimoEvaluation::SetTruncateMax(bool on, double time)
{
    m_truncateMaxOn = on;
    m_truncateMaxTime = on ? time : 0.0;
}

void CTavrimoEvaluation::SetTruncateMin(bool on, double time)
{
    m_truncateMinOn = on;
    m_truncateMinTime = on ? time : 0.0;
}

} // namespace tavrimo
