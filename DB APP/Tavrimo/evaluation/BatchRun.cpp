// The batch run: each entry's test found among the loaded ones, evaluated, and kept as a result row.
#include "DB APP/Tavrimo/evaluation/BatchRun.h"

#include "DB APP/Tavrimo/evaluation/LaunchCommand.h"
#include "DB APP/Tavrimo/evaluation/TavrimoEvaluation.h"

#include "criteria/auto/Belvantis.h"
#include "yq/agents/DataAgent.h"
#include "yq/model/BioTest.h"
#include "yq/model/Database.h"
#include "yq/model/Directory.h"
#include "yq/model/VehicleTest.h"
#include "yq/model/bio/DummyOccupant.h"
#include "yq/model/veh/Occupant.h"
#include "yq/model/veh/Vehicle.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

namespace tavrimo {

namespace {

// The first test of that number; a test without its test record has none.
template <class Test>
std::shared_ptr<Test> FindTest(const std::vector<std::shared_ptr<Test>>& tests, int testNumber)
{
    // The try sits inside the loop, so a test whose number cannot be read is passed over and the
    // search goes on to the next one. Null pointers are skipped as well, and nullptr comes back
    // when nothing matches.
    for (const auto& test : tests) {
        try {
            if (test && test->GetTestNumber() == testNumber)
                return test;
        } catch (const std::exception&) {
        }
    }
    return nullptr;
}

// Returns a reference to one of its arguments and copies nothing, so the result must be used while
// both strings still live. The calls below pass it straight on within the same expression.
const std::string& DescriptionOr(const std::string& description, const std::string& code)
{
    return description.empty() ? code : description;
}

} // namespace

std::string BatchStartText(int testNumber)
{
    return "Test " + std::to_string(testNumber) + " - 0%";
}

std::string BatchStepText(int testNumber, int done, int total)
{
    // The product is widened before multiplying, because done * 100 would overflow an int from
    // 21474837 entries on. Division cuts off the fraction, so 2 of 3 gives 66, and a total of zero
    // gives 0 instead of dividing by it.
    const long long percent = total > 0 ? static_cast<long long>(done) * 100 / total : 0;
    return "Test Number: " + std::to_string(testNumber) + " - " + std::to_string(percent) +
           " % Total: " + std::to_string(total);
}

int BatchBarUpper(int total)
{
    // A negative total gives an empty bar. A total above the limit is cut to it, and
    // BatchBarPosition then scales its positions to match.
    return std::clamp(total, 0, kBatchBarLimit);
}

int BatchBarPosition(int done, int total)
{
    // Up to the limit, one entry is one unit of the bar and no scaling is needed.
    if (total <= kBatchBarLimit)
        return done;
    // Scaled so that done equal to total lands exactly on kBatchBarLimit, the upper end
    // BatchBarUpper gives for such a total; half the entries land on half the limit, rounded down.
    // The product is formed in long long so that it cannot overflow an int.
    return static_cast<int>(static_cast<long long>(done) * kBatchBarLimit / total);
}

// The settings are copied into an evaluation and a directory of the run's own, so opening tests
// here leaves the caller's objects alone. The agent is shared instead: the runs set its test
// number and test as they go. A null agent is accepted here and reported for each test found.
CBatchRun::CBatchRun(const CTavrimoEvaluation& options, std::shared_ptr<yq::CDataAgent> agent,
                     const yq::CDirectory& archive)
    : m_evaluation(std::make_unique<CTavrimoEvaluation>()),
      m_agent(std::move(agent)),
      m_archive(std::make_unique<yq::CDirectory>())
{
    m_evaluation->SetIncludeQuestionable(options.GetIncludeQuestionable());
    m_evaluation->SetOutOfPosition(options.GetOutOfPosition());
    m_evaluation->SetTruncateMax(options.IsTruncateMaxOn(), options.GetTruncateMaxTime());
    m_evaluation->SetTruncateMin(options.IsTruncateMinOn(), options.GetTruncateMinTime());
    m_archive->SetMode(archive.GetMode());
    m_archive->SetRoot(archive.GetRoot());
    m_archive->SetDriveMap(archive.GetDriveMap());
}

CBatchRun::~CBatchRun() = default;

void CBatchRun::Step(const SBatchEntry& entry, int total)
{
    // Counted before the callback, so the callback's number includes the entry just finished.
    ++m_done;
    if (m_progress)
        m_progress(entry, m_done, total);
}

void CBatchRun::Failed(int testNumber, const std::string& what)
{
    // Two messages in a fixed order: the test first, then the reason.
    m_messages.push_back("Unable to process Test Number: " + std::to_string(testNumber));
    m_messages.push_back(what);
}

// Reads the criteria held by m_evaluation, so BuildCriteria and ComputeInjuries must have run for
// this same test first.
void CBatchRun::AddCriterionResults(CBatchResult& row, int testType, int testNumber)
{
    for (const std::shared_ptr<YqBelvantis>& criterion : m_evaluation->GetCriteria()) {
        auto result = std::make_shared<CResults>();
        result->SetName(criterion->GetCriterionName());
        result->SetValue(criterion->GetValue());
        result->SetReference(criterion->GetCriticalValue());
        result->SetComputed(criterion->IsComputed());
        // Only a criterion with all its signals gets a program to launch; the others still give a
        // result with name, value and reference. Both setters follow BuildLaunchCommand, so if it
        // throws, neither program nor arguments are set.
        if (criterion->HasAllSignals()) {
            try {
                SLaunchCommand command = BuildLaunchCommand(*criterion, *m_archive, testType, testNumber);
                result->SetProgram(command.program);
                result->SetArguments(std::move(command.arguments));
            } catch (const std::exception&) {
                // No folder of UDS files can be named for the test: the value stays, without a program.
            }
        }
        row.GetResults().push_back(std::move(result));
        // Collects the names over all rows, each once, in the order first met: rows with A, B and
        // then B, C give A, B, C.
        if (std::find(m_criterionNames.begin(), m_criterionNames.end(), criterion->GetCriterionName()) ==
            m_criterionNames.end())
            m_criterionNames.push_back(criterion->GetCriterionName());
    }
}

void CBatchRun::RunVehicle(const std::vector<SBatchEntry>& entries,
                           const std::vector<std::shared_ptr<yq::CVehicleTest>>& tests)
{
    const int total = static_cast<int>(entries.size());
    for (const SBatchEntry& entry : entries) {
        const int n = entry.testNumber;
        const std::shared_ptr<yq::CVehicleTest> test = FindTest(tests, n);
        if (!test) {
            m_messages.push_back("Vehicle Test Number: " + std::to_string(n) + " was not found!");
            // The continue below skips the Step at the end of the loop, so this entry has to be
            // counted here.
            Step(entry, total);
            continue;
        }
        // Caught per entry, so one failing test leaves its messages and the batch goes on.
        try {
            if (!m_agent)
                throw std::logic_error("No data source was chosen");
            const auto occupant = test->GetOccupant(entry.vehicleNumber, entry.location);
            // The agent must hold this test before OpenTest receives it; the occupant is then
            // chosen, its criteria built, and only then are the injuries computed.
            m_agent->SetTestNumber(n);
            m_agent->SetVehicleTest(test);
            m_evaluation->OpenTest(m_agent, yq::CDatabase::kVehicle, n);
            m_evaluation->SetOccupant(entry.vehicleNumber, entry.location);
            m_evaluation->BuildCriteria(occupant->GetOCCTYP(), occupant->GetDUMSIZ());
            m_evaluation->ComputeInjuries();

            // The row joins m_results only once it is filled, so an exception on the way leaves no
            // half-made row.
            auto row = std::make_shared<CBatchResult>();
            row->SetTestNumber(n);
            row->SetLocation(entry.location);
            const auto vehicle = test->GetVehicle(entry.vehicleNumber);
            row->SetMake(DescriptionOr(vehicle->GetMAKED(), vehicle->GetMAKE()));
            row->SetModel(DescriptionOr(vehicle->GetMODELD(), vehicle->GetMODEL()));
            row->SetYear(std::to_string(vehicle->GetYEAR()));
            row->SetOccupantType(occupant->GetOCCTYP());
            row->SetDummySize(occupant->GetDUMSIZ());
            AddCriterionResults(*row, yq::CDatabase::kVehicle, n);
            m_results.push_back(std::move(row));
            // Reached only on success; after an exception, the messages from Failed stand alone.
            const auto& messages = m_evaluation->GetMessages();
            m_messages.insert(m_messages.end(), messages.begin(), messages.end());
        } catch (const std::exception& error) {
            Failed(n, error.what());
        }
        Step(entry, total);
    }
}

void CBatchRun::RunBio(const std::vector<SBatchEntry>& entries,
                       const std::vector<std::shared_ptr<yq::CBioTest>>& tests)
{
    const int total = static_cast<int>(entries.size());
    for (const SBatchEntry& entry : entries) {
        const int n = entry.testNumber;
        const std::shared_ptr<yq::CBioTest> test = FindTest(tests, n);
        if (!test) {
            m_messages.push_back("Biomanchics Test Number: " + std::to_string(n) + " was not found!");
            Step(entry, total);
            continue;
        }
        try {
            // Checked before the dummy, so without an agent every test found is reported as
            // failed, even one that would be passed over.
            if (!m_agent)
                throw std::logic_error("No data source was chosen");
            const auto dummy = test->GetDummyOccupant();
            // A missing dummy or another location is no failure: the entry gets one message and no
            // row, and still counts as a step. The vehicle number of the entry plays no part here.
            if (!dummy) {
                m_messages.push_back("Biomechanics Test Number: " + std::to_string(n) +
                                     " has no dummy occupant record; it is passed over.");
            } else if (dummy->GetDOCCLOC() != entry.location) {
                m_messages.push_back("Biomechanics Test Number: " + std::to_string(n) + " has no dummy at location " +
                                     entry.location + "; it is passed over.");
            } else {
                m_agent->SetTestNumber(n);
                m_agent->SetBioTest(test);
                m_evaluation->OpenTest(m_agent, yq::CDatabase::kBiomechanics, n);
                m_evaluation->BuildCriteria(test->GetOCCTYP(), dummy->GetDUMSIZ());
                m_evaluation->ComputeInjuries();

                auto row = std::make_shared<CBatchResult>();
                row->SetTestNumber(n);
                row->SetOccupantType(test->GetOCCTYP());
                row->SetDummySize(test->GetDummySize());
                AddCriterionResults(*row, yq::CDatabase::kBiomechanics, n);
                m_results.push_back(std::move(row));
                const auto& messages = m_evaluation->GetMessages();
                m_messages.insert(m_messages.end(), messages.begin(), messages.end());
            }
        } catch (const std::exception& error) {
            Failed(n, error.what());
        }
        Step(entry, total);
    }
}

} // namespace tavrimo
