// The average height of force plots: the height at which the vehicle loaded the barrier face over time and over
// its displacement, with and without the moments of the Y-moment cells.
#pragma once

#include "DB APP/Dremholt/plots/Plot.h"

#include <memory>
#include <vector>

namespace dremholt {

// Turns the moment sum (N mm) into the height of force: M / F, the lowest
// height where |F| < 1000 N, kept within [lowest, highest]. False, nothing
// changed, when the two have different numbers of samples.
bool ComputeHeightOfForce(yq::CNSignal& momentSum, const yq::CNSignal& forceSum, double lowest, double highest);

// The last index of the rising start of the signal's X values (equal
// neighbours continue it); 0 for fewer than two points or a fall at once.
void FindMonotonicEnd(const yq::CNSignal& signal, int& end);

// The force-weighted mean height of force of the placed cells over the time
// span (the AHOF) and the span's first and last time; all 0 when the force
// adds up to 0. Signal errors throw, with their texts.
double AverageHeightOfForce(CTestInfo& info, double& startTime, double& endTime);

// Height of force against time over the time span, its running
// force-weighted mean, the AHOF and its standard deviation.
class CPlotAhof : public CPlot {
public:
    bool IsLineGraph() const override { return true; }
    bool UsesTimeSpan() const override { return true; }
    bool Compute(const std::shared_ptr<CTestInfo>& testInfo, PlotSeries& series, PlotNames& names) override;
    void SetTitles() override;
    int GetMarkerPointCount() const override { return 2; }
    double GetMarkerX(int index) const override;
    double GetMarkerY(int) const override { return m_ahof; }

    double m_ahof{0.0};
    double m_variance{0.0};
    double m_stdDev{0.0};
    double m_startTime{0.0};
    double m_endTime{0.0};
};

// The height of force against the displacement of the chosen sensor and its
// force-weighted mean over the displacement.
class CPlotAhofDisp : public CPlotAhof {
public:
    bool UsesDisplacementSensor() const override { return true; }
    bool Compute(const std::shared_ptr<CTestInfo>& testInfo, PlotSeries& series, PlotNames& names) override;
    void SetTitles() override;
    double GetMarkerX(int index) const override;
    double GetMarkerY(int) const override { return m_ahofD; }

    double m_ahofD{0.0};
    double m_startDisplacement{0.0};
    double m_endDisplacement{0.0};
};

// As the AHOF, beside a height that also takes the measured Y moments (MAHOF).
class CPlotMomAhof : public CPlot {
public:
    bool IsLineGraph() const override { return true; }
    bool UsesTimeSpan() const override { return true; }
    bool Compute(const std::shared_ptr<CTestInfo>& testInfo, PlotSeries& series, PlotNames& names) override;
    void SetTitles() override;
    int GetMarkerPointCount() const override { return 2; }
    double GetMarkerX(int index) const override;
    double GetMarkerY(int) const override { return m_ahof; }

    // The cell's force split into two halves 62.5 mm apart, each corrected by
    // the moment m (N m): (F/2 - 16 m)(h + 31.25) + (F/2 + 16 m)(h - 31.25).
    // False, nothing written, when force and moment differ in samples.
    static bool ComputeCellMoment(double height, yq::CNSignal& out, const yq::CNSignal& force,
                                  const yq::CNSignal& moment);

    double m_ahof{0.0};
    double m_mahof{0.0};
    double m_variance{0.0};
    double m_stdDev{0.0};
    double m_startTime{0.0};
    double m_endTime{0.0};
};

// The moment-adjusted height against the displacement and its mean.
class CPlotMomAhofDisp : public CPlotMomAhof {
public:
    bool UsesDisplacementSensor() const override { return true; }
    bool Compute(const std::shared_ptr<CTestInfo>& testInfo, PlotSeries& series, PlotNames& names) override;
    void SetTitles() override;
    double GetMarkerX(int index) const override;
    double GetMarkerY(int) const override { return m_mahofD; }

    double m_mahofD{0.0};
    double m_startDisplacement{0.0};
    double m_endDisplacement{0.0};
};

} // namespace dremholt
