// The vehicle's motion plots: acceleration, velocity and displacement of the plotted accelerometers, the latter two
// beside the "Momentum" curve worked out from the barrier's total force and the vehicle's mass.
#pragma once

#include "DB APP/Dremholt/plots/Plot.h"

#include <memory>

namespace dremholt {

// The velocity that the barrier's impulse leaves the vehicle: CLSSPD at time
// zero, falling by 3.6 / VEHTWT times the integral of the total force (the
// sign chosen so that it falls whichever way the force is recorded). Empty,
// with a message in the test information, when the vehicle has no test
// weight. Signal errors throw std::exception with their text.
std::shared_ptr<yq::CNSignal> MomentumVelocity(CTestInfo& info);

// Each plotted accelerometer filtered to class 60; a channel the filter
// refuses is left out with "Unable to Filter Accelerometer <CURNO>".
class CPlotAcceleration : public CPlot {
public:
    bool IsLineGraph() const override { return true; }
    bool UsesAccelerometerSelection() const override { return true; }
    bool Compute(const std::shared_ptr<CTestInfo>& testInfo, PlotSeries& series, PlotNames& names) override;
    void SetTitles() override;
};

// Each plotted accelerometer integrated to km/h, rated against the momentum
// velocity over the stored time span (found and stored when none is).
class CPlotVelocity : public CPlot {
public:
    bool IsLineGraph() const override { return true; }
    bool UsesAccelerometerSelection() const override { return true; }
    bool UsesTimeSpan() const override { return true; }
    bool Compute(const std::shared_ptr<CTestInfo>& testInfo, PlotSeries& series, PlotNames& names) override;
    void SetTitles() override;
};

// The momentum velocity and each plotted accelerometer integrated to millimetres.
class CPlotDisplacement : public CPlot {
public:
    bool IsLineGraph() const override { return true; }
    bool UsesAccelerometerSelection() const override { return true; }
    bool Compute(const std::shared_ptr<CTestInfo>& testInfo, PlotSeries& series, PlotNames& names) override;
    void SetTitles() override;
};

} // namespace dremholt
