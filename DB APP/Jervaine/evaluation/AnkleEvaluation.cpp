// Jervaine's evaluation of one occupant.
#include "DB APP/Jervaine/evaluation/AnkleEvaluation.h"

#include "yq/agents/DataAgent.h"
#include "yq/model/BioTest.h"
#include "yq/model/Database.h"
#include "yq/model/VehicleTest.h"
#include "yq/model/bio/DummyOccupant.h"
#include "yq/model/veh/Occupant.h"
#include "yq/model/veh/Vehicle.h"
#include "yq/signal/NSignal.h"

#include <exception>

namespace jervaine {

// The table pairs each text with its plot kind, so that the text shown and the kind drawn are kept
// in one place. A criterion exists from the start; after it has been dropped, Evaluate() makes the
// next one.
CAnkleEvaluation::CAnkleEvaluation()
    : m_criterion(std::make_unique<YqAutoJervaine>()),
      m_plotTypes{{"No Plot", kNoPlot},
                  {"Left Ankle - Time History", kLeftTimeHistory},
                  {"Right Ankle - Time History", kRightTimeHistory},
                  {"Left Ankle - Y-Z Plot", kLeftYZ},
                  {"Right Ankle - Y-Z Plot", kRightYZ},
                  {"Left - Right Ankle Plot", kLeftRight}}
{
}

CAnkleEvaluation::~CAnkleEvaluation() = default;

// Stores the test and selects its first vehicle and occupant, but computes nothing: Evaluate() has
// to follow. Returns an empty text on success, otherwise the reason, after dropping the criterion.
// The selection is set only at the very end, so a refused test does not choose a new one.
std::string CAnkleEvaluation::TakeTest(int database, std::shared_ptr<yq::CDataAgent> agent,
                                       std::shared_ptr<yq::CVehicleTest> vehicleTest,
                                       std::shared_ptr<yq::CBioTest> bioTest)
{
    m_messages.clear();
    m_vehicleNumbers.clear();
    m_occupantLocations.clear();
    m_presentSignals.clear();
    // Nothing of an earlier test stays: its results and signals go with it.
    m_rotations = {};
    m_signals = {};
    m_database = database;
    m_agent = std::move(agent);
    // At most one of the two tests is kept, the one that fits the database. The text methods below
    // choose their source by which pointer is set.
    m_vehicleTest = database == yq::CDatabase::kVehicle ? std::move(vehicleTest) : nullptr;
    m_bioTest = database == yq::CDatabase::kBiomechanics ? std::move(bioTest) : nullptr;
    if (database == yq::CDatabase::kBiomechanics) {
        const auto dummy = m_bioTest ? m_bioTest->GetDummyOccupant() : nullptr;
        if (!dummy || dummy->GetDOCCLOC().empty()) {
            DropCriterion();
            return "There are no dummy occupants";
        }
        // A biomechanics test lists no vehicles here, so the number 1 stands in and the selection
        // works as it does for a vehicle test.
        m_vehicleNumbers.push_back(1);
        m_occupantLocations.push_back(dummy->GetDOCCLOC());
    } else if (database == yq::CDatabase::kVehicle && m_vehicleTest) {
        for (const auto& vehicle : m_vehicleTest->GetVehicles())
            m_vehicleNumbers.push_back(vehicle->GetVEHNO());
        // Takes the locations of the occupants in all vehicles, repetitions included: 03, 01, 03
        // stays three entries here.
        for (const auto& occupant : m_vehicleTest->GetOccupants())
            m_occupantLocations.push_back(occupant->GetOCCLOC());
        // Vehicles are checked before occupants, so a test that has neither is reported as having
        // no vehicles.
        if (m_vehicleNumbers.empty()) {
            DropCriterion();
            return "There are no vehicles";
        }
        if (m_occupantLocations.empty()) {
            DropCriterion();
            return "There are no occupants";
        }
    } else {
        DropCriterion();
        return "There are no vehicles";
    }
    m_vehicleNumber = m_vehicleNumbers.front();
    m_occupantLocation = m_occupantLocations.front();
    return {};
}

// Evaluates the selected vehicle and occupant and returns an empty text on success, or else the
// text to show the user. It may be called again after a new selection without taking the test
// again.
std::string CAnkleEvaluation::Evaluate()
{
    if (m_database != yq::CDatabase::kVehicle && m_database != yq::CDatabase::kBiomechanics)
        return "Error Proccessing Vehicle Test\n";
    const bool bio = m_database == yq::CDatabase::kBiomechanics;
    // DropCriterion() may have left none. Making a new one here lets an evaluation succeed after
    // an earlier failure.
    if (!m_criterion)
        m_criterion = std::make_unique<YqAutoJervaine>();
    m_criterion->Reset();
    // The criterion's messages name the test.
    try {
        m_criterion->SetTestNumber(bio ? m_bioTest->GetTestNumber() : m_vehicleTest->GetTestNumber());
    } catch (const std::exception&) {
        // A test without its record: the criterion reports what it misses.
    }
    m_criterion->SetVehicleNumber(m_vehicleNumber);
    m_criterion->SetOccupantLocation(m_occupantLocation);
    const bool computed = bio ? m_criterion->ComputeBioTest(m_agent.get(), m_bioTest.get())
                              : m_criterion->ComputeVehicleTest(m_agent.get(), m_vehicleTest.get());
    if (!computed) {
        std::string text = bio ? "Error Proccessing Biomechanics Test\n" : "Error Proccessing Vehicle Test\n";
        // The heading stays on its own line and each message of the criterion follows on a line of
        // its own, so the user sees every reason at once.
        for (const std::string& message : m_criterion->GetMessages())
            text += message + "\n";
        return text;
    }
    try {
        const YqAutoJervaine& c = *m_criterion;
        // Filled by position: left X, Y, Z, then right X, Y, Z. The signals below are stored by
        // slot number instead.
        m_rotations = {c.GetLeftXRotation(), c.GetLeftYRotation(), c.GetLeftZRotation(),
                       c.GetRightXRotation(), c.GetRightYRotation(), c.GetRightZRotation()};
        m_signals = {};
        m_presentSignals.clear();
        // The right foot comes first, which sets the order of m_presentSignals. A slot without a
        // signal stays empty in m_signals and is left out of the present ones: a test with the
        // left foot alone gives three entries.
        for (const int slot : {YqAutoJervaine::kRightX, YqAutoJervaine::kRightY, YqAutoJervaine::kRightZ,
                               YqAutoJervaine::kLeftX, YqAutoJervaine::kLeftY, YqAutoJervaine::kLeftZ}) {
            if (!c.HasSignal(slot))
                continue;
            m_signals[slot] = c.GetSignal(slot);
            m_presentSignals.push_back(m_signals[slot]);
        }
    } catch (const std::exception&) {
        return "Error retrieving Signal Data!";
    }
    return {};
}

// Number 104 with reference ZR-23-104 gives " Test Number: 104 (ZR-23-104)", with a leading blank.
// Without a number above 0 the reference stands alone, and with neither the text is empty.
std::string CAnkleEvaluation::GetTestText() const
{
    int number = 0;
    std::string reference;
    try {
        if (m_bioTest) {
            number = m_bioTest->GetTestNumber();
            reference = m_bioTest->GetTSTREF();
        } else if (m_vehicleTest) {
            number = m_vehicleTest->GetTestNumber();
            reference = m_vehicleTest->GetTSTREF();
        }
    } catch (const std::exception&) {
        // A test without its record has neither.
    }
    if (number < 1)
        return reference.empty() ? std::string() : "Reference Number: " + reference;
    std::string text = " Test Number: " + std::to_string(number);
    if (!reference.empty())
        text += " (" + reference + ")";
    return text;
}

// Prefers the description of the location and falls back to its code when the description is
// empty. If the lookup throws, the selected code is used, so there is a usable line in each case,
// such as "Occupant Location: 03 - Vehicle Number: 1".
std::string CAnkleEvaluation::GetOccupantText() const
{
    std::string location = m_occupantLocation;
    try {
        if (m_bioTest) {
            if (const auto dummy = m_bioTest->GetDummyOccupant())
                location = dummy->GetDOCCLOCD().empty() ? dummy->GetDOCCLOC() : dummy->GetDOCCLOCD();
        } else if (m_vehicleTest) {
            const auto occupant = m_vehicleTest->GetOccupant(m_vehicleNumber, m_occupantLocation);
            location = occupant->GetOCCLOCD().empty() ? occupant->GetOCCLOC() : occupant->GetOCCLOCD();
        }
    } catch (const std::exception&) {
        location = m_occupantLocation;
    }
    return "Occupant Location: " + location + " - Vehicle Number: " + std::to_string(m_vehicleNumber);
}

// Fills the fields one after another, so those set before an exception keep their values and the
// rest keep their defaults.
CAnkleEvaluation::SOccupantFields CAnkleEvaluation::GetOccupantFields() const
{
    SOccupantFields fields;
    const auto either = [](const std::string& description, const std::string& code) {
        return description.empty() ? code : description;
    };
    try {
        if (m_bioTest) {
            fields.testNumber = m_bioTest->GetTestNumber();
            fields.reference = m_bioTest->GetTSTREF();
            fields.type = either(m_bioTest->GetOCCTYPD(), m_bioTest->GetOCCTYP());
            if (const auto dummy = m_bioTest->GetDummyOccupant()) {
                fields.location = either(dummy->GetDOCCLOCD(), dummy->GetDOCCLOC());
                fields.size = either(dummy->GetDUMSIZD(), dummy->GetDUMSIZ());
            }
        } else if (m_vehicleTest) {
            fields.testNumber = m_vehicleTest->GetTestNumber();
            fields.reference = m_vehicleTest->GetTSTREF();
            // Set before the lookup on purpose of order: if GetOccupant() throws, the code is
            // already in place, and if it succeeds the next lines replace it with the description
            // where there is one.
            fields.location = m_occupantLocation;
            const auto occupant = m_vehicleTest->GetOccupant(m_vehicleNumber, m_occupantLocation);
            fields.location = either(occupant->GetOCCLOCD(), occupant->GetOCCLOC());
            fields.type = either(occupant->GetOCCTYPD(), occupant->GetOCCTYP());
            fields.size = either(occupant->GetDUMSIZD(), occupant->GetDUMSIZ());
        }
    } catch (const std::exception&) {
        // The occupant's lookup failed: its location code stands, type and size stay empty.
    }
    return fields;
}

} // namespace jervaine
