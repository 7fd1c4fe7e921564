// The brain rotational injury criterion: the peak head angular velocities against their critical values.
#pragma once

#include "criteria/compute/InjuryCriteria.h"

#include <array>

// BrIC = sqrt((wx / wxc)^2 + (wy / wyc)^2 + (wz / wzc)^2), each w the signed
// peak of greater magnitude of the angular velocity about that axis after
// CFC 60, in rad/s ("DEGREES/SEC" channels are converted in place). The
// channels are neither checked nor truncated.
class YqBric : public YqInjuryCriteria {
public:
    enum Axis { kX, kY, kZ };

    // IARV 1.05, 0.85 or 0.87 for the dummies the criterion applies to.
    bool SelectReferenceValues() override;
    // The base's reset, peaks and times 0, critical velocities 66.25, 56.45 and 42.87 rad/s.
    void Reset();

    bool Compute(yq::CNSignal& x, yq::CNSignal& y, yq::CNSignal& z);

    double GetTimeOfPeak(Axis axis) const { return m_axes.at(axis).time; } // ms when X is in seconds
    double GetPeak(Axis axis) const { return m_axes.at(axis).peak; }       // rad/s, signed
    double GetCriticalVelocity(Axis axis) const { return m_axes.at(axis).critical; }

private:
    struct SAxis {
        double time{0.0};
        double peak{0.0};
        double critical{0.0};
    };
    void SetCriticalVelocities();

    std::array<SAxis, 3> m_axes{{{0.0, 0.0, 66.25}, {0.0, 0.0, 56.45}, {0.0, 0.0, 42.87}}};
};
