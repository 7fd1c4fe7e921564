// The rows of the signal list and of the summary as texts: which records and tests they show and what their cells hold.
#pragma once

#include "DB APP/Gilvarro/core/SignalCounts.h"

#include <string>
#include <vector>

namespace gilvarro {

// For each selection entry in turn, the channels (sorted by descriptor) of its
// descriptor, in batch order, each as a new record assigned from the channel
// (every column but the two signal dates), so the list is the caller's own.
template <class Record>
Records<Record> SignalListRecords(const Records<Record>& selection, const Records<Record>& channels)
{
    Records<Record> list;
    for (const std::shared_ptr<Record>& entry : selection) {
        if (!entry)
            continue;
        const auto [first, last] = ChannelsOfKind(channels, *entry);
        for (auto it = first; it != last; ++it) {
            auto copy = std::make_shared<Record>();
            *copy = *it;
            list.push_back(std::move(copy));
        }
    }
    return list;
}

// The 14 cells of a channel's row: TSTNO (5 digits), CURNO, NFP, NLP, DELT
// (its value, %g), PREFIL, PREMAX and PREMIN (1 decimal), INSRAT, CHLMAX,
// INIVEL (1 decimal), SIGNALNAME, INSCOM, INSMAN.
std::vector<std::string> SignalListCells(const yq::CInstrumentation& record);

// The 21 cells of the descriptor row: VEHNO, CMPNO, CNFNO, SENLOC, SENLOCD,
// then SENTYP, SENTYPD, SENATT, SENATTD, AXIS, AXISD, XUNITS, XUNITSD, XTYPE,
// YUNITS, YUNITSD, YTYPE, DASTAT, DASTATD, CHSTAT, CHSTATD; the columns a
// database lacks stay empty.
std::vector<std::string> SignalTitleCells(const yq::bio::CInstrumentation& record);
std::vector<std::string> SignalTitleCells(const yq::com::CInstrumentation& record);
std::vector<std::string> SignalTitleCells(const yq::veh::CInstrumentation& record);

// One row of the summary.
struct SSummaryRow {
    std::string test; // the test number in 5 digits, its TSTREF when the number is 0
    int total{0};
    int am{0};    // DASTAT exactly "AM"
    int other{0}; // any other DASTAT, empty included
    int unique{0};
    int common{0};
    int shared{0};

    // The 7 cells in column order.
    std::vector<std::string> Cells() const;
};

// The rows of the tests in list order (empty pointers left out); the common
// count is computed once.
template <class Test>
std::vector<SSummaryRow> SummaryRows(const std::vector<std::shared_ptr<Test>>& list)
{
    const auto tests = detail::PresentTests(list);
    const int common = CountCommonSignals(tests);
    std::vector<SSummaryRow> rows;
    for (const auto& test : tests) {
        SSummaryRow row;
        if (!test->GetTest())
            row.test.clear();
        else if (test->GetTestNumber() == 0)
            row.test = test->GetTSTREF();
        else
            row.test = test->GetTestNumberPadded();
        for (const auto& record : test->GetInstrumentationList()) {
            ++row.total;
            if (record && record->GetDASTAT() == "AM")
                ++row.am;
            else
                ++row.other;
        }
        row.unique = CountUniqueSignals(tests, *test);
        row.common = common;
        row.shared = CountSharedSignals(tests, *test);
        rows.push_back(std::move(row));
    }
    return rows;
}

} // namespace gilvarro
