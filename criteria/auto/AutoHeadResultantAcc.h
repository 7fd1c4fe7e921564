// The automatic head resultant acceleration: the peak of an occupant's resultant head acceleration and its time.
#pragma once

#include "criteria/auto/Belvantis.h"
#include "criteria/compute/HeadResultantAcceleration.h"

// Slots 0, 1, 2: head accelerations X, Y, Z (HDCG or HD90, the first per
// axis). The results are read from the computation; computed stays true when
// it fails. The computation knows no limit (IARV 0), so none is passed on.
class YqAutoHeadResultantAcc : public YqBelvantis {
public:
    YqAutoHeadResultantAcc();

    void Reset() override;
    bool ComputeTvr() override;
    double GetValue() const override { return m_succeeded ? m_computation.GetResult() : 0.0; }
    std::optional<double> GetReferenceValue() const override;
    bool IsReady() const override { return true; }
    bool IsSideImpact() const override { return true; }
    std::vector<std::string> GetCommandArguments(int column) const override;

protected:
    std::span<const YqChannelRule> GetChannelRules() const override;
    bool WriteSignalCondition(std::ostream& out, int index) const override;

private:
    YqHeadResultantAcceleration m_computation;
    bool m_succeeded{false};
};
