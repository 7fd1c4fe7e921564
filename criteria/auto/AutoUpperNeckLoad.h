// The side-impact upper-neck load criteria: one load-cell channel, its largest and smallest value with their times.
#pragma once

#include "criteria/auto/AutoSideChannel.h"

#include <array>

// What one upper-neck load criterion finds and shows, column by column.
struct YqUpperNeckLoad {
    enum class EValue { kLargest, kSmallest, kTimeOfLargest, kTimeOfSmallest, kReference };
    struct SColumn {
        const char* title;
        EValue value;
        // Coloured by the result against the reference.
        bool coloured{false};
    };

    YqSideChannel channel;
    // Columns 5 to 9.
    std::array<SColumn, 5> columns;
};

// The computation filters the channel in place to CFC 600 and cuts it at
// time zero; computed takes its answer. The Q dummies and most side dummies
// have no limit, so none is passed on.
template <class Computation>
class YqAutoUpperNeckLoad : public YqAutoSideChannel<Computation> {
protected:
    YqAutoUpperNeckLoad(int criterionId, const YqUpperNeckLoad& load);
};
