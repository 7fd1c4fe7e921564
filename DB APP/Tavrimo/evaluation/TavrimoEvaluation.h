// The evaluation of one occupant in Tavrimo: the loaded test, the occupant, the options, the criteria, messages and notes.
#pragma once

#include <memory>
#include <string>
#include <vector>

class YqBelvantis;

namespace yq {
class CBioTest;
class CDataAgent;
class CVehicleTest;
} // namespace yq

namespace tavrimo {

// What the Tavrimo document evaluates, without windows. The test comes in
// through OpenTest (the seam the test selection feeds) and, for a vehicle
// test, SetOccupant; Evaluate then runs the interactive pipeline
// (GetOccupantTypeAndSize, BuildCriteria, ComputeInjuries, messages and
// notes); a batch calls BuildCriteria and ComputeInjuries per occupant.
// Nothing here throws: failures become messages.
class CTavrimoEvaluation {
public:
    CTavrimoEvaluation();
    virtual ~CTavrimoEvaluation();
    CTavrimoEvaluation(const CTavrimoEvaluation&) = delete;
    CTavrimoEvaluation& operator=(const CTavrimoEvaluation&) = delete;

    // The test chosen by the user: the agent that loaded it, its database code
    // (4 biomechanics, 256 vehicle; any other means no test) and its number.
    // The agent's loaded test of that kind becomes the document's; criteria
    // and messages are emptied. A biomechanics test seats its dummy at vehicle
    // 1 and the dummy occupant's location (empty without that record).
    void OpenTest(std::shared_ptr<yq::CDataAgent> agent, int testType, int testNumber);
    // The occupant of a vehicle test chosen by the user.
    void SetOccupant(int vehicleNumber, const std::string& location);

    // Occupant type and dummy size of the occupant from the loaded test, and
    // whether the test asks for out-of-position references (configuration
    // "LRD", or a vehicle test's title holding "OOP "), kept apart from the
    // user's option (IsTestOutOfPosition). A biomechanics test without a
    // dummy occupant record leaves the size as it was. False, the arguments
    // untouched, without a loaded test of the test type; an occupant that
    // cannot be found adds its message and answers false.
    bool GetOccupantTypeAndSize(std::string& occupantType, std::string& dummySize);
    // Replaces the criteria with the catalogue's for the dummy, the marked ones
    // given the user's out-of-position option (or the flag given).
    void BuildCriteria(const std::string& occupantType, const std::string& dummySize);
    void BuildCriteria(const std::string& occupantType, const std::string& dummySize, bool outOfPosition);
    // Computes every criterion in order on the loaded test with the occupant,
    // the truncation and the questionable-data option; the messages are
    // cleared first and then hold every criterion's messages and failures.
    void ComputeInjuries();
    // The interactive evaluation: the notes cleared; the occupant typed and,
    // when that succeeds, the criteria built with the test's out-of-position
    // decision and computed; the agent's error text and a missing dummy
    // record added to the messages; the truncation and questionable-data notes written.
    void Evaluate();

    // "AN", "CD" and "HU": a biomechanics test of an animal, a cadaver or a volunteer, with no dummy to evaluate.
    static bool IsNoDummyType(const std::string& occupantType);
    // Whether a loaded test of the test type is held.
    bool HasTest() const;

    // ---- state
    int GetTestType() const { return m_testType; }
    int GetTestNumber() const { return m_testNumber; }
    int GetVehicleNumber() const { return m_vehicleNumber; }
    const std::string& GetOccupantLocation() const { return m_occupantLocation; }
    const std::shared_ptr<yq::CDataAgent>& GetDataAgent() const { return m_dataAgent; }
    const std::shared_ptr<yq::CVehicleTest>& GetVehicleTest() const { return m_vehicleTest; }
    const std::shared_ptr<yq::CBioTest>& GetBioTest() const { return m_bioTest; }
    std::vector<std::shared_ptr<YqBelvantis>>& GetCriteria() { return m_criteria; }
    const std::vector<std::shared_ptr<YqBelvantis>>& GetCriteria() const { return m_criteria; }
    std::vector<std::string>& GetMessages() { return m_messages; }
    const std::vector<std::string>& GetMessages() const { return m_messages; }
    std::vector<std::string>& GetNotes() { return m_notes; }
    const std::vector<std::string>& GetNotes() const { return m_notes; }
    // The first criterion of that name, nullptr when none.
    std::shared_ptr<YqBelvantis> FindCriterion(const std::string& name) const;

    // ---- options ("Include Questionable Data", "Use Low Risk Deployment Injury Criteria", truncation)
    bool GetIncludeQuestionable() const { return m_includeQuestionable; }
    void SetIncludeQuestionable(bool include) { m_includeQuestionable = include; }
    bool GetOutOfPosition() const { return m_outOfPosition; }
    void SetOutOfPosition(bool outOfPosition) { m_outOfPosition = outOfPosition; }
    // The decision of the last GetOccupantTypeAndSize.
    bool IsTestOutOfPosition() const { return m_testOutOfPosition; }
    // A bound that is off keeps the time 0.
    void SetTruncateMax(bool on, double time);
    void SetTruncateMin(bool on, double time);
    bool IsTruncateMaxOn() const { return m_truncateMaxOn; }
    bool IsTruncateMinOn() const { return m_truncateMinOn; }
    double GetTruncateMaxTime() const { return m_truncateMaxTime; }
    double GetTruncateMinTime() const { return m_truncateMinTime; }

private:
    bool GetVehicleOccupant(std::string& occupantType, std::string& dummySize);
    bool GetBioOccupant(std::string& occupantType, std::string& dummySize);

    int m_testType{0};
    std::vector<std::string> m_messages;
    std::vector<std::string> m_notes;
    std::vector<std::shared_ptr<YqBelvantis>> m_criteria;
    std::shared_ptr<yq::CDataAgent> m_dataAgent;
    std::shared_ptr<yq::CVehicleTest> m_vehicleTest;
    std::shared_ptr<yq::CBioTest> m_bioTest;
    int m_testNumber{0};
    int m_vehicleNumber{-1};
    std::string m_occupantLocation;
    bool m_includeQuestionable{false};
    bool m_truncateMaxOn{false};
    bool m_truncateMinOn{false};
    bool m_outOfPosition{false};
    bool m_testOutOfPosition{false};
    double m_truncateMaxTime{0.0};
    double m_truncateMinTime{0.0};
};

} // namespace tavrimo
