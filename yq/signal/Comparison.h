// How well a signal agrees with a reference over their common time span: the correlation of their samples.
#pragma once

#include <memory>

namespace yq {

class CNSignal;

// The errors of resampling and truncation (std::logic_error) pass through.
class CComparison {
public:
    virtual ~CComparison() = default;

    // The reference is brought to the compared signal's step and both are cut
    // to their common span (the reference in place, the compared signal on a
    // copy). The correlation is sum(w a c) / sqrt(sum(w a^2) sum(w c^2)) over
    // the N common points with trapezoid weights (1 at the ends, 2 inside);
    // 0 when there are fewer than two common points or a signal is all zero.
    void Compare(const std::shared_ptr<CNSignal>& reference, const std::shared_ptr<const CNSignal>& compared);

    double GetCorrelation() const { return m_correlation; }
    int GetN() const { return m_n; }
    double GetStartTime() const { return m_startTime; }
    double GetEndTime() const { return m_endTime; }

private:
    double m_correlation{0.0};
    int m_n{0};
    double m_startTime{0.0};
    double m_endTime{0.0};
};

} // namespace yq
