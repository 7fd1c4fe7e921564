// The side-impact upper-neck load criteria: one load-cell channel, its largest and smallest value with their times.
#pragma once

#include "criteria/auto/AutoSideInjuryCriteria.h"

#include <array>

// What one upper-neck load criterion reads of its computation, column by
// column, and which column it colours.
struct YqUpperNeckLoad {
    enum class EValue { kLargest, kSmallest, kTimeOfLargest, kTimeOfSmallest, kReference };

    const YqChannelRule* rule;
    // The query's condition after the frame, up to the data-status clause.
    const char* condition;
    // The values of columns 5 to 9.
    std::array<EValue, 5> columns;
    // The column coloured against the reference value; -1: none.
    int colouredColumn;
};

// Slot 0 holds the first channel that fits the row. The computation filters
// it in place to CFC 600 and cuts it at time zero; computed takes its answer.
// The Q dummies and most side dummies have no limit, so none is passed on.
template <class Computation>
class YqAutoUpperNeckLoad : public YqAutoSideInjuryCriteria {
public:
    void Reset() override;
    bool ComputeTvr() override;
    void GetColumnColour(int column, COLORREF& colour) const override;
    std::string GetColumnText(int column) const override;
    double GetValue() const override { return m_computation.GetResult(); }
    std::optional<double> GetReferenceValue() const override;
    bool IsReady() const override { return true; }
    std::vector<std::string> GetCommandArguments(int column) const override;

    const Computation& GetComputation() const { return m_computation; }

protected:
    YqAutoUpperNeckLoad(int criterionId, const YqUpperNeckLoad& load);

    std::span<const YqChannelRule> GetChannelRules() const override { return {m_load->rule, 1}; }
    bool WriteSignalCondition(std::ostream& out, int index) const override;

private:
    const YqUpperNeckLoad* m_load;
    Computation m_computation;
    bool m_succeeded{false};
};
