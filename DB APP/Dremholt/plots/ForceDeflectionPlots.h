// The plots of barrier force against the vehicle's displacement: the force-deflection curve, the initial stiffness
// fitted to it, and the energy balance over time.
#pragma once

#include "DB APP/Dremholt/plots/Plot.h"

#include <vector>

namespace dremholt {

class CAccelerometer;

// The first accelerometer whose curve number is the chosen displacement sensor; nullptr for none.
const CAccelerometer* FindDisplacementSensor(const CTestInfo& info);

// The straight line fitted to the start of a force-deflection curve.
struct SStiffnessFit {
    bool found{false};
    double slope{0.0};       // N/mm
    double intercept{0.0};   // N at zero displacement
    double correlation{0.0}; // |r| of the chosen window
    double start{0.0};       // mm
    double end{0.0};
};

// The window search: for each start s below starts, the window of window
// points from s, grown one point at a time while its end k stays below n - k;
// every window whose |r| exceeds the threshold is a candidate and the one of
// the longest displacement range wins (the first of equal ranges). Windows
// that do not fit in the curve are not tried; windowsTried says how many were.
SStiffnessFit FitInitialStiffness(const std::vector<double>& x, const std::vector<double>& y, int starts, int window,
                                  double threshold, int* windowsTried = nullptr);

// The total force with the displacement of the chosen sensor as its X.
class CPlotForceDeflection : public CPlot {
public:
    bool IsLineGraph() const override { return true; }
    bool UsesDisplacementSensor() const override { return true; }
    bool Compute(const std::shared_ptr<CTestInfo>& testInfo, PlotSeries& series, PlotNames& names) override;
    void SetTitles() override;
};

// The force-deflection curve with the line fitted to its start: the curve
// from time zero, mirrored when its energy is negative, up to where the
// displacement stops rising, on a 1 mm grid. No fit (a curve too short for a
// window, or no window straight enough) is told, clears the fit and draws no
// marker line.
class CPlotInitialStiffness : public CPlotForceDeflection {
public:
    bool Compute(const std::shared_ptr<CTestInfo>& testInfo, PlotSeries& series, PlotNames& names) override;
    void SetTitles() override;
    int GetMarkerPointCount() const override { return m_fit.found ? 2 : 0; }
    double GetMarkerX(int index) const override;
    double GetMarkerY(int index) const override;

    const SStiffnessFit& GetFit() const { return m_fit; }
    double GetSign() const { return m_sign; }

    int m_startCount{200};
    int m_windowLength{150};
    int m_curveNumber{0};
    double m_threshold{0.95};

private:
    SStiffnessFit m_fit;
    double m_sign{1.0};
};

// Work of the barrier force over the displacement, the vehicle's kinetic
// energy and, when both align, their sum.
class CPlotEnergy : public CPlot {
public:
    bool IsLineGraph() const override { return true; }
    bool UsesDisplacementSensor() const override { return true; }
    bool Compute(const std::shared_ptr<CTestInfo>& testInfo, PlotSeries& series, PlotNames& names) override;
    void SetTitles() override;
};

} // namespace dremholt
