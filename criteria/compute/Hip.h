// The hip criterion: the impulse of one femur's compressive phase, from the start of compression to where the force
// falls back through a threshold.
#pragma once

#include "criteria/compute/InjuryCriteria.h"

#include <memory>

namespace yq {
class CNSignal;
}

// Compute works on a copy of the femur force: bias removed (the mean of the
// first 5 % of the samples), filtered to CFC 600 and, when tension dominates
// and flipping is asked for, negated. The impulse, the time integral of the
// force over the compressive phase around its peak, is the result; the
// reference value is 137 and the peak compression is judged against 9000 N.
// The batch's truncation does not apply. The class copies member by member
// (the working signal is shared).
class YqHIP : public YqInjuryCriteria {
public:
    YqHIP() { Reset(); }

    // Hybrid III or THOR ("HY", "H3", "TH", "HT"): threshold -4050 N for the
    // 50th percentile, -2750 N for the 5th; otherwise its message and false.
    bool SelectReferenceValues() override;
    // The base's reset and every value 0; the remove-bias and flip switches stay.
    void Reset();

    // Header warnings; always true.
    bool Validate(const yq::CNSignal& signal);
    // The evaluation of one femur force; the input is not changed.
    bool Compute(const yq::CNSignal& signal);

    // The compressive phase of a signal around its first smallest sample: the
    // finish is the time of the last sample below the threshold after it, the
    // start the time of the sample before the last non-negative one before it
    // (the first sample's time where the search reaches the first sample).
    // False, outputs untouched, for a signal without samples.
    static bool ValueAtTime(const std::shared_ptr<yq::CNSignal>& signal, double threshold, double& start,
                            double& finish);
    static bool ValueAtTime(const yq::CNSignal& signal, double threshold, double& start, double& finish);

    void SetFlipInverted(bool flip) { m_flipInverted = flip; }
    bool GetFlipInverted() const { return m_flipInverted; }
    void SetRemoveBias(bool remove) { m_removeBias = remove; }
    bool GetRemoveBias() const { return m_removeBias; }

    double GetBias() const { return m_bias; }
    double GetPeakForce() const { return m_peakForce; }          // N, the smallest sample
    double GetTimeOfPeakForce() const { return m_timeOfPeak; }   // ms
    double GetLeastForce() const { return m_leastForce; }        // N, the largest sample
    double GetTimeOfLeastForce() const { return m_timeOfLeast; } // ms
    double GetPeakForceLimit() const { return m_peakForceLimit; }
    double GetReferenceValue() const { return m_referenceValue; }
    double GetImpulseThreshold() const { return m_threshold; }
    double GetIntervalStart() const { return m_intervalStart; } // s
    double GetIntervalEnd() const { return m_intervalEnd; }     // s
    double GetImpulse() const { return m_impulse; }
    bool IsInverted() const { return m_inverted; }
    const std::shared_ptr<yq::CNSignal>& GetWorkingSignal() const { return m_working; }

private:
    bool m_removeBias{true};
    double m_biasPercent{5.0};
    double m_bias{0.0};
    double m_peakForce{0.0};
    double m_timeOfPeak{0.0};
    double m_leastForce{0.0};
    double m_timeOfLeast{0.0};
    double m_peakForceLimit{0.0};
    double m_referenceValue{0.0};
    double m_threshold{0.0};
    double m_intervalStart{0.0};
    double m_intervalEnd{0.0};
    double m_impulse{0.0};
    bool m_inverted{false};
    std::shared_ptr<yq::CNSignal> m_working;
    bool m_flipInverted{false};
};
