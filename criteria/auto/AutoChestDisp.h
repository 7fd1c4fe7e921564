// The automatic chest deflection criterion: the peak chest compression of an occupant.
#pragma once

#include "criteria/auto/Belvantis.h"
#include "criteria/compute/ChestDispCriteria.h"

#include <optional>

// Slot 0: the chest deflection (CHST, DS, axis X; the first stays). computed
// is the computation's result.
class YqAutoChestDisp : public YqBelvantis {
public:
    YqAutoChestDisp();

    void Reset() override;
    bool ComputeTvr() override;
    // Column 7, the file name, also before the computation.
    double GetValue() const override { return IsComputed() ? m_computation.GetResult() : 0.0; }
    std::optional<double> GetReferenceValue() const override;
    bool IsReady() const override { return true; }
    std::vector<std::string> GetCommandArguments(int column) const override;

protected:
    std::span<const YqChannelRule> GetChannelRules() const override;
    bool WriteSignalCondition(std::ostream& out, int index) const override;

private:
    YqChestDispCriteria m_computation;
};
