// The skull fracture correlate: the mean head acceleration over the HIC window and the probability of skull fracture.
#pragma once

#include "criteria/compute/HicCriteria.h"

// SFC = (HIC / (t2 - t1))^0.4, t2 - t1 in seconds, from an embedded HIC
// computation over the criterion's window; the probability of fracture is
// g / (g + 1) with g = (SFC / critical SFC)^5.29. A computation that fails
// leaves the SFC and the probability 0; the embedded computation's messages
// move to this criterion's list.
class YqSkullFractureCorrelate : public YqInjuryCriteria {
public:
    // Hybrid III, THOR and SID-IIs 50th only: IARV 120 g, critical SFC 166 g,
    // and the embedded computation's HIC references for the same dummy.
    bool SelectReferenceValues() override;

    // The base's reset, probability and critical SFC 0, window 15 ms, and the embedded HIC's reset.
    void Reset();

    // Filters the three head accelerations in place to CFC 1000 and evaluates their resultant.
    bool Compute(yq::CNSignal& x, yq::CNSignal& y, yq::CNSignal& z);
    bool ComputeResultant(yq::CNSignal& resultant);
    // The HIC window (ms) for the SFC; false, and the window kept, unless above 0.
    bool SetWindow(double windowMs);

    double GetWindow() const { return m_window; }
    double GetProbability() const { return m_probability; }
    double GetCriticalSfc() const { return m_criticalSfc; }
    // HIC, t1 and t2 (ms) of the window the SFC was taken over.
    const YqHicCriteria& GetHic() const { return m_hic; }

private:
    YqHicCriteria m_hic;
    double m_window{15.0};
    double m_probability{0.0};
    double m_criticalSfc{0.0};
};
