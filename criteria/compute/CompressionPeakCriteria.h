// The peak axial compression of one lower-extremity channel: the checks and computation the femur, knee and tibia criteria share.
#pragma once

#include "criteria/compute/AxisChecks.h"
#include "criteria/compute/InjuryCriteria.h"

namespace criteria {

// What one of the criteria calls its checks, integral and filter.
struct SCompressionPeakTexts {
    const char* timePrefix; // of the time-axis warnings
    SAxisChecks checks;
    const char* integralName;
    int cfc;
    const char* criticalError;
};

} // namespace criteria

// Compute checks the header (warnings; false only for a time step not above
// 0), looks up the reference of the channel's dummy (false for an unknown
// one, the peak still taken), warns when the integral of the unfiltered
// channel ends above 0, filters the channel in place to the criterion's
// class, truncates it, and reports its smallest sample as a positive
// compression.
class YqCompressionPeakCriteria : public YqInjuryCriteria {
public:
    // The base's reset and the time of peak 0.
    void Reset();

    bool Compute(yq::CNSignal& channel);
    // Warnings on the header; false only for a time step not above 0.
    bool Validate(const yq::CNSignal& channel);

    double GetTimeOfPeak() const { return m_timeOfPeak; } // ms

protected:
    explicit YqCompressionPeakCriteria(const criteria::SCompressionPeakTexts& texts) : m_texts(&texts) {}

private:
    const criteria::SCompressionPeakTexts* m_texts{nullptr};
    double m_timeOfPeak{0.0};
};
