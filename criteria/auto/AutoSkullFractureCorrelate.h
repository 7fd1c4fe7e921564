// The automatic skull fracture correlate: SFC and the probability of skull fracture from an occupant's head
// accelerations.
#pragma once

#include "criteria/auto/Belvantis.h"
#include "criteria/compute/SkullFractureCorrelate.h"

// Slots 0, 1, 2: head accelerations X, Y, Z (HDCG or HD90); the last channel
// per axis is used, without a warning. The SFC is taken over a 36 ms HIC
// window. The results are read from the computation; computed is its result.
class YqAutoSkullFractureCorrelate : public YqBelvantis {
public:
    YqAutoSkullFractureCorrelate();

    void Reset() override;
    bool ComputeTvr() override;
    double GetValue() const override { return IsComputed() ? m_computation.GetResult() : 0.0; }
    std::optional<double> GetReferenceValue() const override;
    bool IsReady() const override { return true; }
    std::vector<std::string> GetCommandArguments(int column) const override;

    // The HIC window of the SFC, ms.
    double GetWindow() const { return m_window; }

protected:
    std::span<const YqChannelRule> GetChannelRules() const override;
    bool WriteSignalCondition(std::ostream& out, int index) const override;

private:
    YqSkullFractureCorrelate m_computation;
    double m_window{36.0};
};
