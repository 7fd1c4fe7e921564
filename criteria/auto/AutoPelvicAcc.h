// The automatic pelvis criteria of one channel each: the lateral pelvis acceleration (primary and redundant) and the
// pubic symphysis force.
#pragma once

#include "criteria/auto/AutoComputedCriteria.h"
#include "criteria/auto/AutoSideInjuryCriteria.h"
#include "criteria/compute/PelvicAcc.h"
#include "criteria/compute/PubicSymphysis.h"

// Slot 0: the primary pelvis accelerometer ("PVCN", "AC", channel status
// beginning with P), slot 1: the redundant one (status beginning with R),
// each on a Y axis, the first of each; each has its own computation on the
// struck side. Computed when a computation that ran succeeded; the value is
// the primary's, or the redundant's when the primary has none.
class YqAutoPelvicAcc : public YqAutoSideInjuryCriteria {
public:
    YqAutoPelvicAcc();

    void Reset() override;
    bool ComputeTvr() override;
    double GetValue() const override;
    std::optional<double> GetReferenceValue() const override;
    bool IsReady() const override { return true; }
    // The files and the known reference.
    std::vector<std::string> GetCommandArguments(int column) const override;

protected:
    std::span<const YqChannelRule> GetChannelRules() const override;
    bool WriteSignalCondition(std::ostream& out, int index) const override;

private:
    // The computation whose value the criterion gives; nullptr when none succeeded.
    const YqPelvicAcc* GetValueComputation() const;
    std::optional<double> GetReference(int slot) const;

    YqPelvicAcc m_computations[2];
    bool m_succeeded[2]{false, false};
};

// Slot 0: the pubic symphysis load cell ("PVPS", "LC", a Y axis), the first
// one. The file name column shows the channel whenever it is loaded.
class YqAutoPubicSymphysis : public YqAutoComputedCriteria<YqAutoSideInjuryCriteria, YqPubicSymphysis> {
public:
    YqAutoPubicSymphysis();

protected:
    bool Run() override { return m_computation.Compute(*GetSignal(0)); }
    bool WriteSignalCondition(std::ostream& out, int index) const override;
};
