// Lookups of a dummy that a criterion's reference table does not list: the answer and messages, and the IARV that
// stays as it was, after a reset and after a computation for a listed dummy.
#pragma once

#include "criteria/compute/InjuryCriteria.h"
#include "yq/signal/NSignal.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace criteria::test {

struct SDummy {
    const char* type;
    const char* size{"50"};
};

// A criterion under test: the object, its class's own reset, and its
// computation on channels whose headers name the dummy.
struct SSubject {
    std::shared_ptr<YqInjuryCriteria> criterion;
    std::function<void()> reset;
    std::function<bool(const SDummy&)> compute;
};

template <class Criterion, class Compute>
SSubject Subject(std::shared_ptr<Criterion> criterion, Compute compute)
{
    return {criterion, [criterion] { criterion->Reset(); },
            [criterion, compute](const SDummy& dummy) { return compute(*criterion, dummy); }};
}

// The channel with the dummy's codes as occupant 1.
inline yq::CNSignal WithDummy(yq::CNSignal channel, const SDummy& dummy)
{
    channel.SetOccupantType1(dummy.type);
    channel.SetOccupantSize1(dummy.size);
    return channel;
}

// A criterion of one channel, computed on a copy of it with the dummy's codes.
template <class Criterion>
SSubject OneChannelSubject(std::shared_ptr<Criterion> criterion, const yq::CNSignal& channel)
{
    return Subject(criterion, [channel](Criterion& c, const SDummy& dummy) {
        yq::CNSignal s = WithDummy(channel, dummy);
        return c.Compute(s);
    });
}

struct SUnlistedDummy {
    const char* name;
    SSubject subject;
    SDummy listed;
    double listedIarv;
    SDummy unlisted;
    // What the lookup of the unlisted dummy answers and tells.
    bool answer;
    std::vector<std::string> messages;
    double resetIarv;
};

// First the reset after a computation for the listed dummy, then that
// computation again: each time the lookup of the unlisted dummy, and a
// computation on its channels, leave the IARV that was there.
inline void ExpectUnlistedDummy(const SUnlistedDummy& c)
{
    SCOPED_TRACE(c.name);
    const SSubject& s = c.subject;
    YqInjuryCriteria& criterion = *s.criterion;
    const auto expectUnlisted = [&](double iarv) {
        criterion.ClearMessages();
        EXPECT_EQ(criterion.ComputeForDummy(c.unlisted.type, c.unlisted.size), c.answer);
        EXPECT_THAT(criterion.GetMessages(), testing::ElementsAreArray(c.messages));
        EXPECT_EQ(criterion.GetIarv(), iarv);
        s.compute(c.unlisted);
        EXPECT_EQ(criterion.GetIarv(), iarv) << "after a computation for " << c.unlisted.type;
    };
    {
        SCOPED_TRACE("after a reset");
        s.compute(c.listed);
        s.reset();
        EXPECT_EQ(criterion.GetIarv(), c.resetIarv);
        expectUnlisted(c.resetIarv);
    }
    {
        SCOPED_TRACE(std::string("after a computation for ") + c.listed.type + "/" + c.listed.size);
        s.reset();
        EXPECT_TRUE(s.compute(c.listed)) << testing::PrintToString(criterion.GetMessages());
        EXPECT_EQ(criterion.GetIarv(), c.listedIarv);
        expectUnlisted(c.listedIarv);
    }
}

} // namespace criteria::test
