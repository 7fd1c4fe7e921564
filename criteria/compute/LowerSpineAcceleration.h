// The lower spine criteria of side-impact dummies: the 3 ms clip of the lateral acceleration and the peak of the resultant.
#pragma once

#include "criteria/compute/InjuryCriteria.h"

// The lateral criterion filters its channel in place to CFC 180, cuts it at
// time zero, truncates it and, for a right-side impact, inverts it before the
// clip, so the struck side's pulse is positive. The result is the clip level's
// magnitude; the time of peak is the middle of the clip window (ms).
class YqLowerSpineAcceleration : public YqInjuryCriteria {
public:
    // By occupant type; another type: its message, IARV 0 and false.
    bool SelectReferenceValues() override;
    // The base's reset, the impact side left, peak and time 0.
    void Reset();

    // Header warnings never stop it; an unknown dummy does.
    bool Compute(yq::CNSignal& acceleration);

    // True for a left-side impact, false for a right-side one.
    void SetImpactSide(bool left) { m_impactSide = left; }
    bool GetImpactSide() const { return m_impactSide; }
    double GetPeak() const { return m_peak; } // the signed clip level, G
    double GetTimeOfPeak() const { return m_timeOfPeak; } // ms

private:
    bool m_impactSide{true};
    double m_peak{0.0};
    double m_timeOfPeak{0.0};
};

// The resultant of x, y and z, filtered in place to CFC 180, is built in a
// temporary signal; its peak after the cut at time zero and the truncation
// is the result. The rating version (the future values) survives a reset.
class YqResultantLowerSpineAcc : public YqInjuryCriteria {
public:
    // By occupant type and rating version; another type: its message, IARV 0 and false.
    bool SelectReferenceValues() override;
    // The base's reset, peak and time 0; the rating version stays.
    void Reset();

    bool Compute(yq::CNSignal& x, yq::CNSignal& y, yq::CNSignal& z);
    // Header warnings never stop it; an unknown dummy does.
    bool ComputeFromResultant(yq::CNSignal& resultant);

    void SetTomorrowVersion(bool tomorrow) { m_tomorrowVersion = tomorrow; }
    bool GetTomorrowVersion() const { return m_tomorrowVersion; }
    double GetPeak() const { return m_peak; } // G
    double GetTimeOfPeak() const { return m_timeOfPeak; } // ms

private:
    double m_peak{0.0};
    double m_timeOfPeak{0.0};
    bool m_tomorrowVersion{false};
};
