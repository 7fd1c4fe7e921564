// The viscous criterion VC(t) = scale x V(t) x D(t) / chest depth, with its three ways to the velocity V.
#pragma once

#include "criteria/compute/InjuryCriteria.h"

#include "yq/signal/NSignal.h"

#include <initializer_list>

// The result is the peak of VC(t) (m/s) at GetPeakTime (ms). The methods
// differ in how they obtain the deflection velocity; all of them combine
// their channels sample by sample and refuse channels whose points do not
// line up. Reset sets only the fields of this class: result, IARV,
// truncation and messages stay. The IARV is never chosen here.
class YqViscousCriteria : public YqInjuryCriteria {
public:
    YqViscousCriteria() { Reset(); }

    bool SelectReferenceValues() override;
    void Reset();

    // Warnings for the header; answers whether the time step is positive.
    bool CheckSignal(const yq::CNSignal& signal);

    double GetPeakTime() const { return m_peakTime; }
    // Kept for the caller; the computations do not read it.
    void SetImpactSide(bool leftSide) { m_impactSide = leftSide; }
    bool GetImpactSide() const { return m_impactSide; }
    double GetChestDepth() const { return m_chestDepth; }
    double GetScaleFactor() const { return m_scaleFactor; }
    // The class of the deflection in the displacement method (180 after a reset).
    int GetFilterClass() const { return m_filterClass; }
    void SetFilterClass(int filterClass) { m_filterClass = filterClass; }
    // V(t) in m/s and VC(t) of the last computation.
    const yq::CNSignal& GetVelocity() const { return m_velocity; }
    const yq::CNSignal& GetViscousCriterion() const { return m_viscousCriterion; }

protected:
    static constexpr const char* kCritical = "Viscous Criteria - critical error during computation";

    // The common start: every channel's check and the dummy of the deflection.
    bool CheckAll(std::initializer_list<const yq::CNSignal*> channels, const yq::CNSignal& deflection);
    // Whether the two channels have their samples at the same times.
    bool SameSamples(const yq::CNSignal& a, const yq::CNSignal& b);
    // velocity = a - b sample by sample, with the channel part of a.
    void Difference(const yq::CNSignal& a, const yq::CNSignal& b);
    // VC from the velocity and the deflection, its peak as the result.
    bool FinalStep(const yq::CNSignal& deflection);
    // Clears the outputs of the last computation.
    void Restart();

    yq::CNSignal m_velocity;

private:
    bool m_impactSide{true};
    double m_peakTime{0.0};
    double m_chestDepth{1.0};
    double m_scaleFactor{1.0};
    int m_filterClass{180};
    yq::CNSignal m_viscousCriterion;
};

// V is the derivative of the deflection, filtered to the filter class.
class YqVcDisplacement : public YqViscousCriteria {
public:
    bool Compute(yq::CNSignal& deflection);
};

// V is the difference of the integrals of two accelerations (class 1000);
// the deflection is filtered to class 600.
class YqVc2Accelerometer : public YqViscousCriteria {
public:
    bool Compute(yq::CNSignal& deflection, yq::CNSignal& acceleration1, yq::CNSignal& acceleration2);
};

// V is the integral of the difference of two accelerations, filtered to
// class 600 with the deflection; the accelerations themselves stay as they are.
class YqVcComboMethod : public YqViscousCriteria {
public:
    bool Compute(yq::CNSignal& deflection, const yq::CNSignal& acceleration1, const yq::CNSignal& acceleration2);
};
