// The automatic abdominal impulse ratio of a 10-year-old child dummy, and the six files it gives Kelvadra.
#pragma once

#include "criteria/auto/AutoComputedCriteria.h"
#include "criteria/compute/AbdominalImpulseRatio.h"

// Slots in the computation's order: "LUMB" X "NWT", "LUMB" Y "NWM", then
// "PVLL", "PVLU", "PVRL", "PVRU" X "NWT"; any sensor type, the last channel
// of each. A row with all six channels is computed; a dummy other than the
// 10-year-old shows in the messages and leaves the reference unknown. Reset
// turns bias removal off, so the channels are evaluated as recorded.
// The ratio is coloured against its reference, the lumbar moment minimum by
// its magnitude against 125 N-m. Kelvadra, in the spawn folder, gets the six files.
class YqAutoAbdominalImpulseRatio : public YqAutoComputedCriteria<YqBelvantis, YqAbdominalImpulseRatio> {
public:
    YqAutoAbdominalImpulseRatio();

    void Reset() override;
    std::optional<double> GetReferenceValue() const override;
    // The six files, no options.
    std::vector<std::string> GetCommandArguments(int column) const override;

    // The computation, for the programs that chart its values and working signals.
    const YqAbdominalImpulseRatio& GetComputation() const { return m_computation; }
    bool IsDummyAccepted() const { return m_dummyAccepted; }

    // The channels by slot: empty when the channel was not found; a new empty
    // signal while no evaluation filled the slot list.
    std::shared_ptr<yq::CNSignal> GetLumbarShearSignal() const { return SlotSignal(0); }
    std::shared_ptr<yq::CNSignal> GetLumbarMomentSignal() const { return SlotSignal(1); }
    std::shared_ptr<yq::CNSignal> GetPVLLSignal() const { return SlotSignal(2); }
    std::shared_ptr<yq::CNSignal> GetPVLUSignal() const { return SlotSignal(3); }
    std::shared_ptr<yq::CNSignal> GetPVRLSignal() const { return SlotSignal(4); }
    std::shared_ptr<yq::CNSignal> GetPVRUSignal() const { return SlotSignal(5); }
    // The working signals of the last computation (empty without one):
    // PVLL + PVRL, PVLU + PVRU and the two impulse curves over 0 to 0.12 s.
    std::shared_ptr<yq::CNSignal> GetUpperIliacForce() const { return m_computation.GetPvllPvrlSum(); }
    std::shared_ptr<yq::CNSignal> GetLowerIliacForce() const { return m_computation.GetPvluPvruSum(); }
    std::shared_ptr<yq::CNSignal> GetLumbarImpulseCurve() const { return m_computation.GetLumbarImpulseCurve(); }
    std::shared_ptr<yq::CNSignal> GetIliacImpulseCurve() const { return m_computation.GetIliacImpulseCurve(); }
    double GetLumbarImpulse() const { return m_computation.GetLumbarImpulse(); }
    double GetIliacImpulse() const { return m_computation.GetIliacImpulse(); }
    double GetAbdominalImpulseRatio() const { return m_computation.GetRatio(); }
    double GetMaxLumbarShear() const { return m_computation.GetLumbarShearMax(); }
    double GetMinLumbarMoment() const { return m_computation.GetLumbarMomentMin(); }
    // The ratio's reference as the computation holds it: 2.0 for the
    // accepted dummy, 1.0 otherwise (GetCriticalValue is 0 while it is unknown).
    double GetRatioReference() const { return m_computation.GetIarv(); }
    // 125 N-m and 2500 N for the accepted dummy, 0 otherwise.
    double GetLumbarMomentReference() const { return m_computation.GetLumbarMomentReference(); }
    double GetLumbarShearReference() const { return m_computation.GetLumbarShearReference(); }

protected:
    bool Run() override;

private:
    std::shared_ptr<yq::CNSignal> SlotSignal(std::size_t slot) const;

    bool m_dummyAccepted{false};
};
