// The automatic combined thoracic index: the chest deflection and the three chest accelerations of a frontal dummy.
#pragma once

#include "criteria/auto/AutoComputedCriteria.h"
#include "criteria/compute/CtiCriteria.h"

// Slot 0 the chest deflection ("CHST", "DS", X axis), slots 1 to 3 the chest
// accelerations ("CHST", "AC", X, Y, Z); any units, the first channel of each
// (a second one is a warning). The CTI is judged against 1.0, the deflection
// and the acceleration against their critical values.
class YqAutoCti : public YqAutoComputedCriteria<YqBelvantis, YqCtiCriteria> {
public:
    YqAutoCti();

    // 1.0 once computed.
    std::optional<double> GetReferenceValue() const override;
    // The four files and "/XYZ".
    std::vector<std::string> GetCommandArguments(int column) const override;
    const YqCtiCriteria& GetComputation() const { return m_computation; }

protected:
    bool Run() override;
    bool WriteSignalCondition(std::ostream& out, int index) const override;
};
