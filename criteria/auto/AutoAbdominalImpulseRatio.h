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

protected:
    bool Run() override;

private:
    bool m_dummyAccepted{false};
};
