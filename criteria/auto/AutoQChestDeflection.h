// The automatic lateral channels of the Q-series child dummies: chest deflection and upper spine acceleration.
#pragma once

#include "criteria/auto/AutoSideInjuryCriteria.h"
#include "criteria/compute/QChestDeflection.h"

// What one Q-dummy lateral criterion finds and passes on.
struct YqQLateralChannel {
    const YqChannelRule* rule;
    // The query's condition after the frame, up to the data-status clause.
    const char* condition;
    // The filter option of the command line: the class the computation applies.
    const char* filterOption;
};

// Slot 0: the channel of the row; columns the result, its time and the
// reference value. Another dummy than "QC" or "QS" is not computed.
template <class Computation>
class YqAutoQLateral : public YqAutoSideInjuryCriteria {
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
    explicit YqAutoQLateral(const YqQLateralChannel& channel);

    std::span<const YqChannelRule> GetChannelRules() const override { return {m_channel->rule, 1}; }
    bool WriteSignalCondition(std::ostream& out, int index) const override;

private:
    const YqQLateralChannel* m_channel;
    Computation m_computation;
    bool m_succeeded{false};
};

// Slot 0: the chest deflection CHST (DS, MM, axis YL or YG); the result is a
// magnitude (mm) against 23 mm.
class YqAutoQChestDeflection : public YqAutoQLateral<YqQChestDeflection> {
public:
    YqAutoQChestDeflection();
};

// Slot 0: the upper spine acceleration SPNU (AC, G'S, axis YL or YG); the
// result keeps its sign (G). The Q dummies have no limit for it.
class YqAutoQUpperSpineLateralAcc : public YqAutoQLateral<YqQUpperSpineLateralAcc> {
public:
    YqAutoQUpperSpineLateralAcc();
};
