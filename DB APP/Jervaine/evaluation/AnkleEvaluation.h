// Jervaine's evaluation of one occupant without windows: the loaded test, its vehicles and occupants, the ankle criterion and its results.
#pragma once

#include "criteria/auto/AutoJervaine.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace yq {
class CBioTest;
class CDataAgent;
class CNSignal;
class CVehicleTest;
} // namespace yq

namespace jervaine {

// A plot the user can choose: its name and its kind.
class CPlotType {
public:
    CPlotType() = default;
    CPlotType(std::string name, int kind) : m_name(std::move(name)), m_kind(kind) {}
    virtual ~CPlotType() = default;
    CPlotType(const CPlotType&) = default;
    CPlotType& operator=(const CPlotType&) = default;

    const std::string& GetName() const { return m_name; }
    int GetKind() const { return m_kind; }

private:
    std::string m_name;
    int m_kind{0};
};

enum EPlotKind {
    kNoPlot = 0,
    kLeftTimeHistory = 1,
    kRightTimeHistory = 2,
    kLeftYZ = 3,
    kRightYZ = 4,
    kLeftRight = 5,
};

// The slots of the criterion: left X, Y, Z, right X, Y, Z.
using ESlot = decltype(YqAutoJervaine::kLeftX);

// The messages are the texts of the system's message boxes; the caller shows
// them. The evaluation holds, after each successful Evaluate, the criterion's
// six computations and the signals it found (processed in place by the
// criterion: filtered, right X and Z negated, radians in degrees); a slot
// without a channel holds no signal. After a failure it holds no criterion.
class CAnkleEvaluation {
public:
    CAnkleEvaluation();
    virtual ~CAnkleEvaluation();

    // The test the user chose (database 4 or 256) with its agent: the lists of
    // vehicle numbers and occupant locations, the first of each as the current
    // ones. The message lists, the lists and the present signals are cleared
    // first. Answers the message when the test has no dummy occupant, no
    // vehicle or no occupant (the criterion is then dropped); empty otherwise.
    std::string TakeTest(int database, std::shared_ptr<yq::CDataAgent> agent,
                         std::shared_ptr<yq::CVehicleTest> vehicleTest, std::shared_ptr<yq::CBioTest> bioTest);
    // Evaluates the current vehicle and occupant; a new criterion when there is
    // none. Answers the message of a failure ("Error Proccessing Vehicle Test"
    // and the criterion's messages, one per line), empty on success.
    std::string Evaluate();
    void DropCriterion() { m_criterion.reset(); }

    bool HasCriterion() const { return m_criterion != nullptr; }
    YqAutoJervaine* GetCriterion() const { return m_criterion.get(); }
    int GetDatabase() const { return m_database; }
    const std::shared_ptr<yq::CDataAgent>& GetAgent() const { return m_agent; }
    const std::shared_ptr<yq::CVehicleTest>& GetVehicleTest() const { return m_vehicleTest; }
    const std::shared_ptr<yq::CBioTest>& GetBioTest() const { return m_bioTest; }

    int GetVehicleNumber() const { return m_vehicleNumber; }
    void SetVehicleNumber(int number) { m_vehicleNumber = number; }
    const std::string& GetOccupantLocation() const { return m_occupantLocation; }
    void SetOccupantLocation(const std::string& location) { m_occupantLocation = location; }
    const std::vector<int>& GetVehicleNumbers() const { return m_vehicleNumbers; }
    const std::vector<std::string>& GetOccupantLocations() const { return m_occupantLocations; }
    const std::vector<std::string>& GetMessages() const { return m_messages; }

    // The last evaluation's computation of a slot (empty before the first) and its signal (empty without a channel).
    const std::shared_ptr<YqJervaine>& GetRotation(int slot) const { return m_rotations.at(slot); }
    const std::shared_ptr<yq::CNSignal>& GetSignal(int slot) const { return m_signals.at(slot); }
    bool HasRotations() const { return m_rotations[0] != nullptr; }
    // Right X, Y, Z, then left X, Y, Z.
    const std::vector<std::shared_ptr<yq::CNSignal>>& GetPresentSignals() const { return m_presentSignals; }

    bool GetShow(int slot) const { return m_show.at(slot); }
    void SetShow(int slot, bool show) { m_show.at(slot) = show; }
    int GetPlotKind() const { return m_plotKind; }
    void SetPlotKind(int kind) { m_plotKind = kind; }
    const std::vector<CPlotType>& GetPlotTypes() const { return m_plotTypes; }

    // " Test Number: 101 (ZR-23-101)", or "Reference Number: ..." for a test without number.
    std::string GetTestText() const;
    // "Occupant Location: LEFT FRONT SEAT - Vehicle Number: 1".
    std::string GetOccupantText() const;
    // The values of the results dialog's test group: test number, reference, occupant location, type and size.
    struct SOccupantFields {
        int testNumber{0};
        std::string reference, location, type, size;
    };
    SOccupantFields GetOccupantFields() const;

private:
    std::unique_ptr<YqAutoJervaine> m_criterion;
    int m_database{0};
    std::shared_ptr<yq::CDataAgent> m_agent;
    std::shared_ptr<yq::CVehicleTest> m_vehicleTest;
    std::shared_ptr<yq::CBioTest> m_bioTest;
    int m_vehicleNumber{0};
    std::string m_occupantLocation;
    std::vector<std::string> m_messages;
    std::vector<int> m_vehicleNumbers;
    std::vector<std::string> m_occupantLocations;
    std::array<std::shared_ptr<YqJervaine>, YqAutoJervaine::kSlots> m_rotations;
    std::array<std::shared_ptr<yq::CNSignal>, YqAutoJervaine::kSlots> m_signals;
    std::vector<std::shared_ptr<yq::CNSignal>> m_presentSignals;
    std::array<bool, YqAutoJervaine::kSlots> m_show{true, true, true, true, true, true};
    int m_plotKind{kNoPlot};
    std::vector<CPlotType> m_plotTypes;
};

} // namespace jervaine
