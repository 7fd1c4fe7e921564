// The Q dummy's lateral channels: chest deflection (magnitude) and upper spine acceleration (signed).
#pragma once

#include "criteria/compute/InjuryCriteria.h"

// Both keep the largest and smallest value of the filtered, truncated
// channel with their times (ms); the result is the largest value unless the
// smallest is larger in magnitude.
class YqQChestDeflection : public YqInjuryCriteria {
public:
    YqQChestDeflection() { Reset(); }

    bool SelectReferenceValues() override;
    void Reset();

    // Filters to class 600; the result is a magnitude (mm).
    bool Compute(yq::CNSignal& deflection);
    // Warnings for the header; answers whether the time step is positive.
    bool CheckSignal(const yq::CNSignal& signal);

    double GetTimeOfResult() const { return m_timeOfResult; }
    double GetTimeOfMinimum() const { return m_timeOfMinimum; }
    double GetTimeOfMaximum() const { return m_timeOfMaximum; }
    double GetMinimum() const { return m_minimum; }
    double GetMaximum() const { return m_maximum; }

private:
    double m_timeOfResult{0.0};
    double m_timeOfMinimum{0.0};
    double m_timeOfMaximum{0.0};
    double m_minimum{0.0};
    double m_maximum{0.0};
};

class YqQUpperSpineLateralAcc : public YqInjuryCriteria {
public:
    YqQUpperSpineLateralAcc() { Reset(); }

    bool SelectReferenceValues() override;
    void Reset();

    // Filters to class 180; the result keeps its sign (G).
    bool Compute(yq::CNSignal& acceleration);
    bool CheckSignal(const yq::CNSignal& signal);

    double GetMaximum() const { return m_maximum; }
    double GetMinimum() const { return m_minimum; }
    double GetTimeOfResult() const { return m_timeOfResult; }
    double GetTimeOfMinimum() const { return m_timeOfMinimum; }
    double GetTimeOfMaximum() const { return m_timeOfMaximum; }

private:
    double m_maximum{0.0};
    double m_minimum{0.0};
    double m_timeOfResult{0.0};
    double m_timeOfMinimum{0.0};
    double m_timeOfMaximum{0.0};
};
