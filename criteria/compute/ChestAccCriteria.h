// The chest resultant acceleration: 3 ms clip with its window, severity index and the cumulative 3 ms clip.
#pragma once

#include "criteria/compute/InjuryCriteria.h"

#include <vector>

// The result is the 3 ms clip level (G) of the chest resultant, with its
// window in the clip start and end times (ms); the IARV is 60 G after a reset.
class YqChestAccCriteria : public YqInjuryCriteria {
public:
    YqChestAccCriteria() { Reset(); }

    bool SelectReferenceValues() override;
    void Reset();

    // Filters x, y and z to class 180, truncates them and evaluates their resultant.
    bool Compute(yq::CNSignal& x, yq::CNSignal& y, yq::CNSignal& z);
    // The clip and the severity index of a resultant the caller filtered and
    // truncated; on success the clip, CSI and window go into its header.
    bool ComputeFromResultant(yq::CNSignal& resultant);
    // The highest level the resultant of the class-180 channels exceeds for
    // 3 ms in total, over the whole channels (no truncation), to a thousandth
    // of its leading decimal place; 0 for a resultant that never rises above 0.
    bool ComputeCumulativeClip(yq::CNSignal& x, yq::CNSignal& y, yq::CNSignal& z, double& clip);
    bool CheckSignal(const yq::CNSignal& signal);

    // The time (s) that straight lines between the samples spend above level,
    // summed until it reaches 3 ms.
    static double TimeAbove(const std::vector<double>& x, const std::vector<double>& y, double level);
    // The cumulative clip of samples whose largest value is peak.
    static double CumulativeClip(const std::vector<double>& x, const std::vector<double>& y, double peak);

private:
    // x, y and z to class 180 in turn, stopping at the first refusal.
    bool FilterTo180(yq::CNSignal& x, yq::CNSignal& y, yq::CNSignal& z);
};
