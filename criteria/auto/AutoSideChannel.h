// The side-impact criteria of one channel and one computation: the run, reference, colour, command line and query.
#pragma once

#include "criteria/auto/AutoSideInjuryCriteria.h"

// What one such criterion finds and passes on.
struct YqSideChannel {
    const YqChannelRule* rule;
    // The query's condition after the frame, up to the data-status clause;
    // the right side's when it asks for another channel than the left's.
    const char* condition;
    const char* rightCondition{nullptr};
    // The filter option of the command line: the class the computation applies.
    const char* filterOption{"/CFC600"};
    // true: computed whenever the slot is filled; false: as the computation answers.
    bool computedWhenFilled{false};
};

// Slot 0 holds the first channel that fits the row; the computation gets the
// truncation limits and, when it takes one, the struck side. A class's table
// of columns is made of Result, Time and Reference columns, or its own. A
// reference is known when the computation chose one. An exception
// from the computation becomes the criterion's error and leaves it not computed.
template <class Computation>
class YqAutoSideChannel : public YqAutoSideInjuryCriteria {
public:
    void Reset() override;
    bool ComputeTvr() override;
    double GetValue() const override { return m_computation.GetResult(); }
    std::optional<double> GetReferenceValue() const override;
    bool IsReady() const override { return true; }
    std::vector<std::string> GetCommandArguments(int column) const override;

    const Computation& GetComputation() const { return m_computation; }

    // Columns: the result, coloured against the reference when asked; the
    // time of the result; the reference, coloured by the result when asked.
    static YqResultColumn<YqAutoSideChannel> Result(const char* title, bool coloured);
    static YqResultColumn<YqAutoSideChannel> Time(const char* title);
    static YqResultColumn<YqAutoSideChannel> Reference(const char* title, bool coloured);
    // The result against the known reference.
    static std::optional<YqColouring> ResultColouring(const YqAutoSideChannel& c);

protected:
    YqAutoSideChannel(int criterionId, const YqSideChannel& channel);

    std::span<const YqChannelRule> GetChannelRules() const override { return {m_channel->rule, 1}; }
    bool WriteSignalCondition(std::ostream& out, int index) const override;

    Computation m_computation;

private:
    const YqSideChannel* m_channel;
    bool m_succeeded{false};
};
