// The automatic side-impact shoulder deflection.
#pragma once

#include "criteria/auto/AutoSideInjuryCriteria.h"
#include "criteria/compute/ShoulderDeflection.h"

// Slot 0: the shoulder deflection SHLL or SHLR, whichever the struck side
// (DS, MM, axis YL or YG); the computation takes the side from the channel's
// attachment and warns about a peak whose sign does not fit it. Column 5
// shows the signed peak, GetValue its magnitude; nothing is coloured.
class YqAutoShoulderDeflection : public YqAutoSideInjuryCriteria {
public:
    YqAutoShoulderDeflection();

    void Reset() override;
    bool ComputeTvr() override;
    std::string GetColumnText(int column) const override;
    double GetValue() const override { return m_computation.GetResult(); }
    std::optional<double> GetReferenceValue() const override;
    bool IsReady() const override { return true; }
    std::vector<std::string> GetCommandArguments(int column) const override;

    const YqShoulderDeflection& GetComputation() const { return m_computation; }

protected:
    std::span<const YqChannelRule> GetChannelRules() const override;
    bool WriteSignalCondition(std::ostream& out, int index) const override;

private:
    YqShoulderDeflection m_computation;
    bool m_succeeded{false};
};
