// Reading a barrier test's channels and placing its cells.
#include "DB APP/Dremholt/model/TestInfo.h"

#include "yq/agents/DataAgent.h"
#include "yq/model/veh/Instrumentation.h"
#include "yq/signal/NSignal.h"

#include <exception>

namespace dremholt {

// Builds a second list of the channels that could be read and swaps it in at the end, keeping
// their order. The result tells whether a read failed; filter and truncation errors do not change
// it.
template <class Channel>
bool CTestInfo::ReadChannels(std::vector<std::shared_ptr<Channel>>& list, yq::CDataAgent& agent, Messages& messages,
                             bool filter)
{
    bool all = true;
    std::vector<std::shared_ptr<Channel>> kept;
    kept.reserve(list.size());
    for (const auto& channel : list) {
        // An entry without a record has no curve number to read by. It is dropped without a
        // message and does not turn the result false.
        if (!channel || !channel->m_record)
            continue;
        std::shared_ptr<yq::CNSignal> signal;
        if (!agent.LoadSignal(channel->m_record->GetCURNO(), signal)) {
            // One channel that cannot be read leaves the others to be used.
            messages.push_back("Unable to read the channel " + channel->m_record->GetSENATT() + ": " +
                               agent.GetErrorText());
            all = false;
            continue;
        }
        // Channel and local pointer share one signal, so the truncation and filtering below change
        // what the channel holds.
        channel->m_signal = signal;
        // Cutting comes first, so the filter sees only the samples that are left.
        if (m_truncateAll)
            TruncateSignal(signal);
        if (filter) {
            try {
                signal->FilterCfc(60);
            } catch (const std::exception& error) {
                messages.push_back(channel->m_record->GetSENATT() + ": " + error.what());
            }
        }
        kept.push_back(channel);
    }
    // Replaced only after the loop, which is still walking the old list until here.
    list = std::move(kept);
    return all;
}

bool CTestInfo::ReadLoadCells(yq::CDataAgent& agent, Messages& messages)
{
    return ReadChannels(m_loadCells, agent, messages, true);
}

bool CTestInfo::ReadMomentCells(yq::CDataAgent& agent, Messages& messages)
{
    // Two separate calls, because joining them with && would skip the Z-moment cells after a
    // failure among the Y-moment cells.
    const bool y = ReadChannels(m_yMomentCells, agent, messages, true);
    const bool z = ReadChannels(m_zMomentCells, agent, messages, true);
    return y && z;
}

bool CTestInfo::ReadAccelerometers(yq::CDataAgent& agent, Messages& messages)
{
    return ReadChannels(m_accelerometers, agent, messages, false);
}

void CTestInfo::TruncateSignal(const std::shared_ptr<yq::CNSignal>& signal)
{
    if (!signal) {
        m_messages.push_back("Failure to Truncate Signal");
        return;
    }
    // Each end is chosen on its own; an end without its flag stays where the signal has it.
    const double start = m_useMinTime ? m_minTime : signal->GetXMin();
    const double stop = m_useMaxTime ? m_maxTime : signal->GetXMax();
    try {
        signal->Truncate(start, stop);
    } catch (const std::exception& error) {
        m_messages.push_back(error.what());
    }
}

void CTestInfo::AssignCellPositions()
{
    if (!m_barrier)
        return;
    for (LoadCells* list : {&m_loadCells, &m_yMomentCells}) {
        for (const auto& cell : *list) {
            int row = -1;
            int column = -1;
            const std::string name = cell->m_record ? cell->m_record->GetSENATT() : std::string();
            // A failed parse may still have set one of the two, so both are reset and no cell is
            // left half placed.
            if (!m_barrier->ParseCellName(name, row, column))
                row = column = -1;
            cell->m_row = row;
            cell->m_column = column;
            // With 9 columns, row 2 and column 3 give 21. An unplaced cell gets -1 * 9 - 1 = -10,
            // which is not the -1 it started with but is still no number of a grid cell.
            cell->m_cellNumber = m_barrier->GetCellNumber(row, column);
        }
    }
}

} // namespace dremholt
