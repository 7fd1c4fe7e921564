// A batch evaluation in Tavrimo: every chosen occupant evaluated in turn, one result row per occupant.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace yq {
class CBioTest;
class CDataAgent;
class CDirectory;
class CVehicleTest;
} // namespace yq

namespace tavrimo {

class CTavrimoEvaluation;

// One criterion's result in a batch row: its name (the heading of its column),
// value and reference, and, when the criterion found all its channels, the
// program that shows it with its arguments (one entry per argument). A
// criterion that could not be computed has no value to show (IsComputed).
class CResults {
public:
    void SetName(const std::string& name) { m_name = name; }
    const std::string& GetName() const { return m_name; }
    void SetValue(double value) { m_value = value; }
    double GetValue() const { return m_value; }
    void SetReference(double reference) { m_reference = reference; }
    double GetReference() const { return m_reference; }
    void SetComputed(bool computed) { m_computed = computed; }
    bool IsComputed() const { return m_computed; }
    void SetProgram(const std::string& program) { m_program = program; }
    const std::string& GetProgram() const { return m_program; }
    void SetArguments(std::vector<std::string> arguments) { m_arguments = std::move(arguments); }
    const std::vector<std::string>& GetArguments() const { return m_arguments; }

private:
    std::string m_name;
    double m_value{0.0};
    double m_reference{0.0};
    bool m_computed{true};
    std::string m_program;
    std::vector<std::string> m_arguments;
};

// One row of a batch: one occupant of one test. Location, make, model and
// year are those of a vehicle test's occupant; a biomechanics row leaves them empty.
class CBatchResult {
public:
    using Results = std::vector<std::shared_ptr<CResults>>;

    void SetTestNumber(int testNumber) { m_testNumber = testNumber; }
    int GetTestNumber() const { return m_testNumber; }
    void SetOccupantType(const std::string& type) { m_occupantType = type; }
    const std::string& GetOccupantType() const { return m_occupantType; }
    void SetDummySize(const std::string& size) { m_dummySize = size; }
    const std::string& GetDummySize() const { return m_dummySize; }
    void SetLocation(const std::string& location) { m_location = location; }
    const std::string& GetLocation() const { return m_location; }
    void SetMake(const std::string& make) { m_make = make; }
    const std::string& GetMake() const { return m_make; }
    void SetModel(const std::string& model) { m_model = model; }
    const std::string& GetModel() const { return m_model; }
    void SetYear(const std::string& year) { m_year = year; }
    const std::string& GetYear() const { return m_year; }
    Results& GetResults() { return m_results; }
    const Results& GetResults() const { return m_results; }

private:
    Results m_results;
    int m_testNumber{0};
    std::string m_occupantType;
    std::string m_dummySize;
    std::string m_location;
    std::string m_make;
    std::string m_model;
    std::string m_year;
};

// A ticked entry of the batch selection: a test and, for a vehicle test, the occupant's vehicle and location.
struct SBatchEntry {
    int testNumber{0};
    int vehicleNumber{0};
    std::string location;
};

// "Test %d - 0%" before the first entry, "Test Number: %d - %d % Total: %d" after each.
std::string BatchStartText(int testNumber);
std::string BatchStepText(int testNumber, int done, int total);
// The progress bar's range message carries 16 bits: past 65535 entries the bar
// runs from 0 to 65535 and each entry moves it by its share.
inline constexpr int kBatchBarLimit = 65535;
int BatchBarUpper(int total);
int BatchBarPosition(int done, int total);

// One batch run on its own evaluation state: the options (questionable data,
// truncation, the user's out-of-position choice) are copied from the
// evaluation given, which the run never changes. Each entry is evaluated with
// the batch's agent (its test number and loaded test set for the entry);
// the progress callback hears of every entry, found, failed or passed over.
class CBatchRun {
public:
    using Progress = std::function<void(const SBatchEntry& entry, int done, int total)>;
    using Results = std::vector<std::shared_ptr<CBatchResult>>;

    CBatchRun(const CTavrimoEvaluation& options, std::shared_ptr<yq::CDataAgent> agent,
              const yq::CDirectory& archive);
    ~CBatchRun();
    CBatchRun(const CBatchRun&) = delete;
    CBatchRun& operator=(const CBatchRun&) = delete;

    void SetProgress(Progress progress) { m_progress = std::move(progress); }

    // For each entry in order, the first loaded test of its number.
    void RunVehicle(const std::vector<SBatchEntry>& entries,
                    const std::vector<std::shared_ptr<yq::CVehicleTest>>& tests);
    void RunBio(const std::vector<SBatchEntry>& entries, const std::vector<std::shared_ptr<yq::CBioTest>>& tests);

    const Results& GetResults() const { return m_results; }
    // The distinct criterion names in the order they were first met: the result columns.
    const std::vector<std::string>& GetCriterionNames() const { return m_criterionNames; }
    const std::vector<std::string>& GetMessages() const { return m_messages; }
    // The run's own evaluation, holding the last occupant evaluated.
    const CTavrimoEvaluation& GetEvaluation() const { return *m_evaluation; }

private:
    void Step(const SBatchEntry& entry, int total);
    void Failed(int testNumber, const std::string& what);
    // The evaluation's criteria into the row, with their programs; the names into the columns.
    void AddCriterionResults(CBatchResult& row, int testType, int testNumber);

    std::unique_ptr<CTavrimoEvaluation> m_evaluation;
    std::shared_ptr<yq::CDataAgent> m_agent;
    std::unique_ptr<yq::CDirectory> m_archive;
    Progress m_progress;
    Results m_results;
    std::vector<std::string> m_criterionNames;
    std::vector<std::string> m_messages;
    int m_done{0};
};

} // namespace tavrimo
