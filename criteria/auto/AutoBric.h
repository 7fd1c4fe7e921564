// The automatic brain rotational injury criterion: BrIC of an occupant's head angular velocities.
#pragma once

#include "criteria/auto/Belvantis.h"
#include "criteria/compute/Bric.h"

#include <array>
#include <optional>

// Slots 0, 1, 2: head angular velocities X, Y, Z (HDCG, data status AM
// only, the first per axis). The results are copied from a successful run;
// computed stays true when the run fails.
class YqAutoBric : public YqBelvantis {
public:
    YqAutoBric();

    void Reset() override;
    bool ComputeTvr() override;
    double GetValue() const override { return m_bric; }
    std::optional<double> GetReferenceValue() const override { return m_reference; }
    bool IsReady() const override { return true; }
    std::vector<std::string> GetCommandArguments(int column) const override;

    double GetTimeWx() const { return m_axes[0].time; }
    double GetTimeWy() const { return m_axes[1].time; }
    double GetTimeWz() const { return m_axes[2].time; }
    double GetMaxWx() const { return m_axes[0].peak; }
    double GetMaxWy() const { return m_axes[1].peak; }
    double GetMaxWz() const { return m_axes[2].peak; }
    double GetCriticalWx() const { return m_axes[0].critical; }
    double GetCriticalWy() const { return m_axes[1].critical; }
    double GetCriticalWz() const { return m_axes[2].critical; }

protected:
    std::span<const YqChannelRule> GetChannelRules() const override;
    bool WriteSignalCondition(std::ostream& out, int index) const override;

private:
    struct SAxis {
        double time{0.0};
        double peak{0.0};
        double critical{0.0};
    };

    YqBric m_computation;
    double m_bric{0.0};
    std::optional<double> m_reference;
    std::array<SAxis, 3> m_axes{};
};
