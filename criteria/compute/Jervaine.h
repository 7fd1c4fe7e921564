// The ankle rotation criterion: the peak rotation of one ankle angle channel, in degrees, against the dummy's limit.
#pragma once

#include "criteria/compute/InjuryCriteria.h"

// Compute filters the angle in place to CFC 180, truncates it and, for a
// channel in radians, scales it to degrees, its Y units then "DEG" (from
// "RAD") or "DEGREES". The result is the larger-magnitude peak with its sign;
// TakePeakAsResult makes it the maximum.
class YqJervaine : public YqInjuryCriteria {
public:
    // 35 degrees for a THOR of size 05 or 50; another dummy: its message,
    // IARV 0 and false (the angle is still evaluated).
    bool SelectReferenceValues() override;
    // The base's reset, the scale factor 1.0 and the peaks 0.
    void Reset();

    bool Compute(yq::CNSignal& angle);
    // Warnings on the header, and the scale factor for radians; false only
    // for a time step not above 0.
    bool Validate(const yq::CNSignal& angle);
    void TakePeakAsResult() { SetResult(m_maximum); }

    double GetScaleFactor() const { return m_scaleFactor; }
    double GetMinimum() const { return m_minimum; } // degrees
    double GetMaximum() const { return m_maximum; }
    double GetTimeOfMinimum() const { return m_timeOfMinimum; } // ms
    double GetTimeOfMaximum() const { return m_timeOfMaximum; }

private:
    double m_scaleFactor{1.0};
    double m_minimum{0.0};
    double m_maximum{0.0};
    double m_timeOfMinimum{0.0};
    double m_timeOfMaximum{0.0};
};
