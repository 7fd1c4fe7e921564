// Opening a batch, loading the chosen kinds' channels through the agent, and the chart's arrays and texts.
#include "DB APP/Gilvarro/core/GilvarroBatch.h"

#include "yq/agents/DataAgent.h"
#include "yq/model/BioTest.h"
#include "yq/model/ComTest.h"
#include "yq/model/Database.h"
#include "yq/model/VehicleTest.h"
#include "yq/signal/NSignal.h"

#include <unordered_map>

namespace gilvarro {

using yq::CDatabase;

namespace {

// Every channel record of the tests, test by test in list order.
template <class Test, class Record>
Records<Record> ChannelRecords(const std::vector<std::shared_ptr<Test>>& tests)
{
    Records<Record> records;
    for (const std::shared_ptr<Test>& test : tests)
        if (test)
            records.insert(records.end(), test->GetInstrumentationList().begin(), test->GetInstrumentationList().end());
    return records;
}

// Replaces the lists of one kind of test by those of the new batch. The selection is cleared
// because its entries were chosen among the kinds of the batch before. The counts go to one member
// that all three databases share, so they belong to the batch opened last.
template <class Test, class Record>
void Regroup(const std::vector<std::shared_ptr<Test>>& source, std::vector<std::shared_ptr<Test>>& tests,
             Records<Record>& channels, Records<Record>& kinds, Records<Record>& selection, std::vector<int>& counts)
{
    tests = source;
    SSignalKinds<Record> grouped = GroupSignalKinds(ChannelRecords<Test, Record>(tests));
    channels = std::move(grouped.channels);
    kinds = std::move(grouped.kinds);
    counts = std::move(grouped.counts);
    selection.clear();
}

} // namespace

// Only the lists of the given database are replaced; those of the other two keep their contents.
// An unknown code answers false after storing the code, with the signals, messages and arrays as
// they were.
bool CGilvarroBatch::Open(int databaseCode, const BioTests& bioTests, const ComTests& comTests,
                          const VehicleTests& vehicleTests)
{
    m_databaseCode = databaseCode;
    switch (databaseCode) {
    case CDatabase::kBiomechanics:
        Regroup(bioTests, m_bioTests, m_bioChannels, m_bioKinds, m_bioSelection, m_kindCounts);
        break;
    case CDatabase::kComponent:
        Regroup(comTests, m_comTests, m_comChannels, m_comKinds, m_comSelection, m_kindCounts);
        break;
    case CDatabase::kVehicle:
        Regroup(vehicleTests, m_vehicleTests, m_vehChannels, m_vehKinds, m_vehSelection, m_kindCounts);
        break;
    default: return false;
    }
    // Signals, messages and arrays still come from the batch before, so they are emptied until the
    // chosen kinds are loaded.
    m_signals.clear();
    m_loadMessages.clear();
    m_plotArrays.Clear();
    return true;
}

template <class Test, class Record>
void CGilvarroBatch::LoadSignals(yq::CDataAgent* agent, const std::vector<std::shared_ptr<Test>>& tests,
                                 const Records<Record>& channels, const Records<Record>& selection)
{
    // Each load starts afresh and does not add to the last one; without an agent both lists simply
    // stay empty.
    m_signals.clear();
    m_loadMessages.clear();
    if (agent == nullptr)
        return;
    std::unordered_map<int, std::shared_ptr<Test>> testOf;
    for (const std::shared_ptr<Test>& test : tests)
        try {
            if (test)
                testOf.emplace(test->GetTestNumber(), test); // the first test of a number serves
        } catch (const std::exception&) {
            // an aggregate without its test record has no number: no channel finds it
        }
    for (const std::shared_ptr<Record>& entry : selection) {
        if (!entry)
            continue;
        // A kind is a run of neighbouring records in the channel list, so this depends on the
        // order in which the grouping left the channels.
        const auto [first, last] = ChannelsOfKind(channels, *entry);
        for (auto it = first; it != last; ++it) {
            const Record& channel = **it;
            const auto test = testOf.find(channel.GetTestNumber());
            // A channel whose test is not in the batch is passed over without a message.
            if (test == testOf.end())
                continue;
            // Each step is checked: a refused curve number would otherwise read
            // the previous channel's curve again under this record.
            std::shared_ptr<yq::CNSignal> signal;
            if (agent->SetTest(test->second) && agent->SetTestNumber(channel.GetTestNumber()) &&
                agent->SetCurveNumber(channel.GetCURNO()) && agent->MakeSignal(signal)) {
                m_signals.push_back(std::move(signal));
                continue;
            }
            // A failure costs only this channel: the reason is noted and the loop goes on, so
            // there can be fewer signals than channels. The agent's text is fetched at once,
            // before the next channel uses the agent again.
            m_loadMessages.push_back("Test: " + std::to_string(channel.GetTestNumber()) +
                                     " - Curve Number: " + std::to_string(channel.GetCURNO()) + " - " +
                                     agent->GetErrorText());
        }
    }
}

// This and the two loads below differ only in the database whose tests, channels and selection
// they pass on; all of them fill the same signal and message lists.
void CGilvarroBatch::LoadBioSignals(yq::CDataAgent* agent)
{
    LoadSignals(agent, m_bioTests, m_bioChannels, m_bioSelection);
}

void CGilvarroBatch::LoadComSignals(yq::CDataAgent* agent)
{
    LoadSignals(agent, m_comTests, m_comChannels, m_comSelection);
}

void CGilvarroBatch::LoadVehSignals(yq::CDataAgent* agent)
{
    LoadSignals(agent, m_vehicleTests, m_vehChannels, m_vehSelection);
}

// The arrays are built from the signals as they are now, so this has to run again after the list
// or its values have changed.
void CGilvarroBatch::BuildPlotArrays()
{
    yqres::BuildPlotArrays(m_signals, m_plotArrays);
}

// Like the arrays, the titles follow the signals only when this is called, so it belongs after
// each change of the list.
void CGilvarroBatch::UpdateTitles()
{
    m_titles = yqres::UpdateTitles(m_signals, yqres::ECurveLabel::FileNameOrSignalLabel);
}

} // namespace gilvarro
