// The channel records of a batch grouped into signal kinds by their descriptors, with a count per kind.
#pragma once

#include "DB APP/Gilvarro/core/SignalDescriptor.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace gilvarro {

template <class Record>
using Records = std::vector<std::shared_ptr<Record>>;

// channels: every record of the batch, sorted stably by descriptor, so equal
// descriptors keep the order of the tests in the batch. kinds: the first
// record of each run of equal descriptors. counts: the length of each run, in
// kind order (several records of one test with the same descriptor count each).
template <class Record>
struct SSignalKinds {
    Records<Record> channels;
    Records<Record> kinds;
    std::vector<int> counts;
};

// Groups the records (empty pointers are left out). The counts come from the
// sorted runs in one pass.
template <class Record>
SSignalKinds<Record> GroupSignalKinds(Records<Record> records)
{
    SSignalKinds<Record> result;
    std::erase(records, nullptr);
    std::stable_sort(records.begin(), records.end(),
                     [](const auto& a, const auto& b) { return CompareSignals(*a, *b) < 0; });
    for (const std::shared_ptr<Record>& record : records) {
        if (result.kinds.empty() || CompareSignals(*result.kinds.back(), *record) != 0) {
            result.kinds.push_back(record);
            result.counts.push_back(0);
        }
        ++result.counts.back();
    }
    result.channels = std::move(records);
    return result;
}

// The channels of the sorted list whose descriptor equals the entry's, in list order.
template <class Record>
std::pair<typename Records<Record>::const_iterator, typename Records<Record>::const_iterator>
ChannelsOfKind(const Records<Record>& channels, const Record& entry)
{
    return std::equal_range(channels.begin(), channels.end(), entry, [](const auto& a, const auto& b) {
        if constexpr (std::is_same_v<std::remove_cvref_t<decltype(a)>, Record>)
            return CompareSignals(a, *b) < 0;
        else
            return CompareSignals(*a, b) < 0;
    });
}

} // namespace gilvarro
