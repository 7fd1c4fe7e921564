// The acetabulum force and the iliac wing force of side-impact dummies: the peak of one pelvis load cell each.
#pragma once

#include "criteria/compute/InjuryCriteria.h"

// The struck side's acetabulum load cell (PVAL left, PVAR right, which the
// channel's attachment sets): filtered in place to CFC 600, cut at time zero
// and truncated; the maximum on the left, the minimum on the right. The
// result is the peak's magnitude, the peak keeps its sign. "S2", "SF" 4000 N;
// "WS" no limit (IARV 0).
class YqAcetabulumForce : public YqInjuryCriteria {
public:
    YqAcetabulumForce() { Reset(); }

    bool SelectReferenceValues() override;
    // The base's reset, peak and time 0, the left side.
    void Reset();

    // Header warnings, and the side from the attachment; always true.
    bool Validate(const yq::CNSignal& signal);
    // An unknown dummy stops it before any change to the signal.
    bool Compute(yq::CNSignal& signal);

    void SetLeftSide(bool left) { m_leftSide = left; }
    bool IsLeftSide() const { return m_leftSide; }
    double GetPeakForce() const { return m_peakForce; }
    double GetTimeOfPeak() const { return m_timeOfPeak; } // ms

private:
    bool m_leftSide{true};
    double m_peakForce{0.0};
    double m_timeOfPeak{0.0};
};

// The iliac load cell (PVIL): filtered in place to CFC 600 and truncated (no
// cut at time zero); the maximum or, for the right side, the minimum is the
// result with its sign. "S2", "SF" 4000 N; any other dummy no limit (IARV 0).
class YqIlliacWingForce : public YqInjuryCriteria {
public:
    YqIlliacWingForce() { Reset(); }

    bool SelectReferenceValues() override;
    // The base's reset, IARV 0, time 0, the maximum.
    void Reset();

    // False at once for a channel without a constant time step; header warnings otherwise.
    bool Validate(const yq::CNSignal& signal);
    bool Compute(yq::CNSignal& signal);

    void SetUseMaximum(bool maximum) { m_useMaximum = maximum; }
    bool GetUseMaximum() const { return m_useMaximum; }
    double GetTimeOfPeak() const { return m_timeOfPeak; } // ms

private:
    double m_timeOfPeak{0.0};
    bool m_useMaximum{true};
};
