// The abdomen deflection rate of side-impact dummies: the fastest compression of the two abdominal ribs, in m/s.
#pragma once

#include "criteria/compute/InjuryCriteria.h"

// Compute works on the two rib deflections (mm, Y axis) in place: each is
// filtered to CFC 180, differentiated and scaled to m/s, cut at time zero and
// truncated. A rib's rate is its extreme of larger magnitude (the minimum on
// a tie), with its sign; the result is the larger magnitude of the two.
// "S2", "SF" 8.2 m/s; "BS", "WS" no limit (IARV 0); another dummy fails and
// keeps the IARV as it was (1.0 after the reset).
class YqAbdomenDeflectionRate : public YqInjuryCriteria {
public:
    YqAbdomenDeflectionRate() { Reset(); }

    bool SelectReferenceValues() override;
    // The base's reset, the rates and times 0, the side flag true.
    void Reset();

    // Warnings for the attachment and units; false for an axis other than Y.
    bool Validate(const yq::CNSignal& signal);
    // A failed check or an unknown dummy stops it before any change to the signals.
    bool Compute(yq::CNSignal& upperRib, yq::CNSignal& lowerRib);

    // The struck side; the evaluation does not depend on it.
    void SetLeftSide(bool left) { m_leftSide = left; }
    bool IsLeftSide() const { return m_leftSide; }
    double GetUpperRate() const { return m_upperRate; }
    double GetTimeOfUpperRate() const { return m_timeOfUpperRate; } // ms
    double GetLowerRate() const { return m_lowerRate; }
    double GetTimeOfLowerRate() const { return m_timeOfLowerRate; } // ms

private:
    // The extreme of larger magnitude (the minimum on a tie).
    static bool Rate(const yq::CNSignal& rate, double& value, double& time);

    bool m_leftSide{true};
    double m_upperRate{0.0};
    double m_timeOfUpperRate{0.0};
    double m_lowerRate{0.0};
    double m_timeOfLowerRate{0.0};
};
