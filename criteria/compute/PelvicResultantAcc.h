// The pelvis resultant acceleration and the sacro-iliac resultant force: the peak of a resultant against the dummy's limit.
#pragma once

#include "criteria/compute/InjuryCriteria.h"

namespace criteria {
struct SResultantPeakTexts;
}

// Compute filters x, y and z in place (pelvis CFC 1000, sacro-iliac CFC 600)
// and evaluates their resultant, built in a temporary signal: its peak after
// the cut at time zero and the truncation is the result. Wrong units or an
// unknown dummy (message, IARV 0) make the answer false after the peak is
// taken; the other header checks only warn. The two criteria differ only in
// their texts, class and limits.
class YqResultantPeakCriteria : public YqInjuryCriteria {
public:
    // The base's reset, peak and time 0.
    void Reset();

    bool Compute(yq::CNSignal& x, yq::CNSignal& y, yq::CNSignal& z);
    bool ComputeFromResultant(yq::CNSignal& resultant);

    double GetPeak() const { return m_peak; }
    double GetTimeOfPeak() const { return m_timeOfPeak; } // ms

protected:
    explicit YqResultantPeakCriteria(const criteria::SResultantPeakTexts& texts) : m_texts(&texts) {}
    // A known dummy's limit, or the unknown-dummy message, IARV 0 and false.
    bool SetLimit(bool known, double limit);

private:
    const criteria::SResultantPeakTexts* m_texts{nullptr};
    double m_peak{0.0};
    double m_timeOfPeak{0.0};
};

// G; "S2", "SF", "E2", "ER", "ES", "BS" have no limit (0), "WS" 77.
class YqPelvicResultantAcc : public YqResultantPeakCriteria {
public:
    YqPelvicResultantAcc();
    bool SelectReferenceValues() override;
};

// N; "WS" 3560.
class YqSacroIlliacForce : public YqResultantPeakCriteria {
public:
    YqSacroIlliacForce();
    bool SelectReferenceValues() override;
};
