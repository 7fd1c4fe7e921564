// The abdominal impulse ratio of a 10-year-old child dummy: lumbar shear impulse over total iliac impulse in the first
// 120 ms, which tells belt submarining.
#pragma once

#include "criteria/compute/InjuryCriteria.h"

#include <memory>

namespace yq {
class CNSignal;
}

// The six signals, in this order: lumbar shear force (LUMB, X, N), lumbar
// moment (LUMB, Y, N-m) and the pelvis load cells PVLL, PVLU, PVRL, PVRU
// (X, N). Compute works on them in place: bias removed when asked for (the
// moment keeps its own) and filtered to CFC 1000. The ratio is
// |lumbar impulse / total iliac impulse| over 0 to 0.12 s, kept at its
// earlier value while the iliac impulse is within 1 of zero; its reference is 2.0.
// The batch's truncation does not apply.
class YqAbdominalImpulseRatio : public YqInjuryCriteria {
public:
    enum ESignal { kLumbarShear, kLumbarMoment, kPvll, kPvlu, kPvrl, kPvru, kSignalCount };

    // Bias removal on; the values 0 and no working signals.
    YqAbdominalImpulseRatio() = default;

    // Hybrid III 10-year-old ("HY", "H3" or "CH", size "10"): IARV 2.0 and
    // the references 125, 2500, -600 and -200; otherwise its message and false.
    bool SelectReferenceValues() override;
    // The base's reset, every value and reference 0, bias removal off and no
    // working signals, so that no curve of an earlier test is shown.
    void Reset();

    // X type and X units warnings; always true.
    bool Validate(const yq::CNSignal& signal);
    // Whether the dummy was accepted (warnings and failures are messages).
    bool Compute(yq::CNSignal& lumbarShear, yq::CNSignal& lumbarMoment, yq::CNSignal& pvll, yq::CNSignal& pvlu,
                 yq::CNSignal& pvrl, yq::CNSignal& pvru);

    void SetRemoveBias(bool remove) { m_removeBias = remove; }
    bool GetRemoveBias() const { return m_removeBias; }

    double GetRatio() const { return m_ratio; }
    double GetLumbarMomentMin() const { return m_lumbarMomentMin; } // N-m
    double GetTimeOfLumbarMomentMin() const { return m_timeOfLumbarMomentMin; }
    double GetLumbarShearMax() const { return m_lumbarShearMax; } // N
    double GetTimeOfLumbarShearMax() const { return m_timeOfLumbarShearMax; }
    double GetTotalIliacMin() const { return m_totalIliacMin; }
    double GetTimeOfTotalIliacMin() const { return m_timeOfTotalIliacMin; }
    // PVLU + PVRU
    double GetPvluPvruMin() const { return m_pvluPvruMin; }
    double GetTimeOfPvluPvruMin() const { return m_timeOfPvluPvruMin; }
    // PVLL + PVRL
    double GetPvllPvrlMin() const { return m_pvllPvrlMin; }
    double GetTimeOfPvllPvrlMin() const { return m_timeOfPvllPvrlMin; }
    double GetLumbarImpulse() const { return m_lumbarImpulse; }
    double GetIliacImpulse() const { return m_iliacImpulse; }
    double GetLumbarMomentReference() const { return m_lumbarMomentReference; } // 125
    double GetLumbarShearReference() const { return m_lumbarShearReference; }   // 2500
    double GetThirdReference() const { return m_thirdReference; }               // -600
    double GetFourthReference() const { return m_fourthReference; }             // -200

    // The working signals of the last computation: the two sums, and the
    // lumbar shear and the total iliac force each cut to 0 to 0.12 s and integrated.
    const std::shared_ptr<yq::CNSignal>& GetPvluPvruSum() const { return m_pvluPvru; }
    const std::shared_ptr<yq::CNSignal>& GetPvllPvrlSum() const { return m_pvllPvrl; }
    const std::shared_ptr<yq::CNSignal>& GetLumbarImpulseCurve() const { return m_lumbarImpulseCurve; }
    const std::shared_ptr<yq::CNSignal>& GetIliacImpulseCurve() const { return m_iliacImpulseCurve; }

    static constexpr double kWindowEnd = 0.12; // s

private:
    // A copy of the signal cut to the window and integrated; answers its last sample.
    static double Impulse(yq::CNSignal& signal);

    bool m_removeBias{true};
    double m_ratio{0.0};
    double m_lumbarMomentMin{0.0};
    double m_timeOfLumbarMomentMin{0.0};
    double m_lumbarShearMax{0.0};
    double m_timeOfLumbarShearMax{0.0};
    double m_totalIliacMin{0.0};
    double m_timeOfTotalIliacMin{0.0};
    double m_pvluPvruMin{0.0};
    double m_timeOfPvluPvruMin{0.0};
    double m_pvllPvrlMin{0.0};
    double m_timeOfPvllPvrlMin{0.0};
    double m_lumbarImpulse{0.0};
    double m_iliacImpulse{0.0};
    double m_lumbarMomentReference{0.0};
    double m_lumbarShearReference{0.0};
    double m_thirdReference{0.0};
    double m_fourthReference{0.0};
    std::shared_ptr<yq::CNSignal> m_pvluPvru;
    std::shared_ptr<yq::CNSignal> m_pvllPvrl;
    std::shared_ptr<yq::CNSignal> m_lumbarImpulseCurve;
    std::shared_ptr<yq::CNSignal> m_iliacImpulseCurve;
};
