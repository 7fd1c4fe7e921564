// The automatic WorldSID shoulder force: the peak compressive force of the shoulder load cell.
#pragma once

#include "criteria/auto/AutoSideInjuryCriteria.h"
#include "criteria/compute/WsRibeye.h"

// Slot 0: the shoulder load cell SHLL or SHLR, whichever the struck side (LC,
// first letter of AXIS Y, any units). The result is the magnitude of the
// smallest force after CFC 600; 3000 N for a WorldSID. The criterion counts
// as computed whenever its slot is filled.
class YqAutoWsShoulderForce : public YqAutoSideInjuryCriteria {
public:
    YqAutoWsShoulderForce();

    void Reset() override;
    bool ComputeTvr() override;
    void GetColumnColour(int column, COLORREF& colour) const override;
    std::string GetColumnText(int column) const override;
    double GetValue() const override { return m_computation.GetResult(); }
    std::optional<double> GetReferenceValue() const override;
    bool IsReady() const override { return true; }
    std::vector<std::string> GetCommandArguments(int column) const override;

    const YqWsShoulderForce& GetComputation() const { return m_computation; }

protected:
    std::span<const YqChannelRule> GetChannelRules() const override;
    bool WriteSignalCondition(std::ostream& out, int index) const override;

private:
    YqWsShoulderForce m_computation;
    bool m_succeeded{false};
};
