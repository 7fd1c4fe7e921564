// The automatic chest acceleration criterion: the 3 ms clip of the chest resultant and the cumulative clip.
#pragma once

#include "criteria/auto/Belvantis.h"
#include "criteria/compute/ChestAccCriteria.h"

#include <optional>

// Slots 0, 1, 2: chest accelerations X, Y, Z (CHST, the first per axis).
// The computation always starts at 0 s at the latest: without a lower limit
// it gets 0, and a negative one becomes 0 until the next Reset. The
// cumulative clip is computed only after a successful clip. computed stays
// true when they fail. Column 5 shows the clip but is coloured by the
// cumulative clip, which the chest rule limits: a clip under the limit with a
// cumulative clip over it is an exceedance.
class YqAutoChestAcc : public YqBelvantis {
public:
    YqAutoChestAcc();

    void Reset() override;
    bool ComputeTvr() override;
    // The 3 ms clip (G).
    double GetValue() const override;
    std::optional<double> GetReferenceValue() const override;
    bool IsReady() const override { return true; }
    std::vector<std::string> GetCommandArguments(int column) const override;

    double GetCumulativeClip() const { return m_cumulativeClip; }

protected:
    std::span<const YqChannelRule> GetChannelRules() const override;
    bool WriteSignalCondition(std::ostream& out, int index) const override;

private:
    YqChestAccCriteria m_computation;
    double m_cumulativeClip{0.0};
    bool m_succeeded{false};
};
