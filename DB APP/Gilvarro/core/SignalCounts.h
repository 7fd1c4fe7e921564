// How the tests of a batch relate by their signals: the common, shared and unique counts of the summary.
#pragma once

#include "DB APP/Gilvarro/core/SignalKinds.h"
#include "yq/model/BioTest.h"
#include "yq/model/ComTest.h"
#include "yq/model/VehicleTest.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace gilvarro {

// The records sorted stably by descriptor (empty pointers left out).
template <class Record>
Records<Record> SortedByDescriptor(Records<Record> records)
{
    std::erase(records, nullptr);
    std::stable_sort(records.begin(), records.end(),
                     [](const auto& a, const auto& b) { return CompareSignals(*a, *b) < 0; });
    return records;
}

// Both lists sorted by descriptor. The records of a that find a partner of
// equal descriptor in b, each record of b a partner once (a multiset
// intersection: x twice in a and once in b gives one x).
template <class Record>
Records<Record> Intersection(const Records<Record>& a, const Records<Record>& b)
{
    Records<Record> result;
    auto i = a.begin();
    auto j = b.begin();
    while (i != a.end() && j != b.end()) {
        const int order = CompareSignals(**i, **j);
        if (order < 0) {
            ++i;
        } else if (order > 0) {
            ++j;
        } else {
            result.push_back(*i);
            ++i;
            ++j;
        }
    }
    return result;
}

// Both lists sorted by descriptor. The records of a left without a partner in
// b (a multiset difference: x twice in a and once in b gives one x).
template <class Record>
Records<Record> Difference(const Records<Record>& a, const Records<Record>& b)
{
    Records<Record> result;
    auto i = a.begin();
    auto j = b.begin();
    while (i != a.end()) {
        const int order = j == b.end() ? -1 : CompareSignals(**i, **j);
        if (order < 0) {
            result.push_back(*i);
            ++i;
        } else if (order > 0) {
            ++j;
        } else {
            ++i;
            ++j;
        }
    }
    return result;
}

// The number of different descriptors among the records.
template <class Record>
int DistinctCount(Records<Record> records)
{
    records = SortedByDescriptor(std::move(records));
    const auto end = std::unique(records.begin(), records.end(),
                                 [](const auto& a, const auto& b) { return CompareSignals(*a, *b) == 0; });
    return static_cast<int>(end - records.begin());
}

namespace detail {

// The number of the test's record; 0 without one.
template <class Test>
int TestNumberOf(const Test& test)
{
    return test.GetTest() ? test.GetTestNumber() : 0;
}

template <class Test>
auto SortedInstrumentation(const Test& test)
{
    return SortedByDescriptor(test.GetInstrumentationList());
}

template <class Test>
std::vector<std::shared_ptr<Test>> PresentTests(std::vector<std::shared_ptr<Test>> tests)
{
    std::erase(tests, nullptr);
    return tests;
}

// Gathers op(L(test), L(other)) over every other test (another test number)
// and answers the distinct count; a lone test answers its number of records.
template <class Test, class Op>
int CountAgainstOthers(const std::vector<std::shared_ptr<Test>>& list, const Test& test, Op op)
{
    const auto tests = PresentTests(list);
    if (tests.size() == 1)
        return static_cast<int>(tests.front()->GetInstrumentationList().size());
    const int number = TestNumberOf(test);
    const auto mine = SortedInstrumentation(test);
    std::remove_cvref_t<decltype(mine)> gathered;
    for (const auto& other : tests) {
        if (TestNumberOf(*other) == number)
            continue;
        const auto part = op(mine, SortedInstrumentation(*other));
        gathered.insert(gathered.end(), part.begin(), part.end());
    }
    return DistinctCount(std::move(gathered));
}

} // namespace detail

// The common count of a batch: the first test's intersection with each other
// test in turn, the smallest one kept (an empty one gives way to the next),
// counted by distinct descriptors. Later tests are not compared with each
// other. No test: 0; one test: its number of records.
template <class Test>
int CountCommonSignals(const std::vector<std::shared_ptr<Test>>& list)
{
    const auto tests = detail::PresentTests(list);
    if (tests.empty())
        return 0;
    if (tests.size() == 1)
        return static_cast<int>(tests.front()->GetInstrumentationList().size());
    const Test& first = *tests.front();
    const int number = detail::TestNumberOf(first);
    const auto mine = detail::SortedInstrumentation(first);
    std::remove_cvref_t<decltype(mine)> best;
    bool any = false;
    for (const auto& other : tests) {
        if (detail::TestNumberOf(*other) == number)
            continue;
        auto common = Intersection(mine, detail::SortedInstrumentation(*other));
        if (!any || best.empty() || common.size() < best.size())
            best = std::move(common);
        any = true;
    }
    return DistinctCount(std::move(best));
}

// The shared count of a test: its descriptors found in at least one other test.
template <class Test>
int CountSharedSignals(const std::vector<std::shared_ptr<Test>>& tests, const Test& test)
{
    return detail::CountAgainstOthers(tests, test, [](const auto& a, const auto& b) { return Intersection(a, b); });
}

// The unique count of a test: its descriptors missing from at least one other
// test (with two tests: those only it has, or has more often).
template <class Test>
int CountUniqueSignals(const std::vector<std::shared_ptr<Test>>& tests, const Test& test)
{
    return detail::CountAgainstOthers(tests, test, [](const auto& a, const auto& b) { return Difference(a, b); });
}

inline int CountCommonBioSignals(const std::vector<std::shared_ptr<yq::CBioTest>>& tests)
{
    return CountCommonSignals(tests);
}
inline int CountSharedBioSignals(const std::vector<std::shared_ptr<yq::CBioTest>>& tests, const yq::CBioTest& test)
{
    return CountSharedSignals(tests, test);
}
inline int CountUniqueBioSignals(const std::vector<std::shared_ptr<yq::CBioTest>>& tests, const yq::CBioTest& test)
{
    return CountUniqueSignals(tests, test);
}
inline int CountCommonComSignals(const std::vector<std::shared_ptr<yq::CComTest>>& tests)
{
    return CountCommonSignals(tests);
}
inline int CountSharedComSignals(const std::vector<std::shared_ptr<yq::CComTest>>& tests, const yq::CComTest& test)
{
    return CountSharedSignals(tests, test);
}
inline int CountUniqueComSignals(const std::vector<std::shared_ptr<yq::CComTest>>& tests, const yq::CComTest& test)
{
    return CountUniqueSignals(tests, test);
}
inline int CountCommonVehSignals(const std::vector<std::shared_ptr<yq::CVehicleTest>>& tests)
{
    return CountCommonSignals(tests);
}
inline int CountSharedVehSignals(const std::vector<std::shared_ptr<yq::CVehicleTest>>& tests,
                                 const yq::CVehicleTest& test)
{
    return CountSharedSignals(tests, test);
}
inline int CountUniqueVehSignals(const std::vector<std::shared_ptr<yq::CVehicleTest>>& tests,
                                 const yq::CVehicleTest& test)
{
    return CountUniqueSignals(tests, test);
}

} // namespace gilvarro
