// The kinematic and force plots: the accelerometers, velocity and displacement
// from the barrier force beside those of the accelerometers, the total force,
// and the force against displacement with the Kw400 line.
#pragma once

#include "DB APP/Farzenko/model/Stiffness.h"
#include "DB APP/Farzenko/plots/Plot.h"

namespace farzenko {

// The selected accelerometers filtered to CFC 60 and shifted in time.
class CPlotAcceleration : public CPlot {
public:
    void SetTitles() override;
    bool IsStandardPlot() const override { return true; }
    bool ShowsAccelerometerSelection() const override { return true; }
    bool Compute(const std::shared_ptr<CTestInfo>& testInfo, PlotSeries& series, PlotLegends& legends) override;
};

// "Force Estimate" (closing speed plus the integrated force over the test
// weight) and each selected accelerometer integrated, its legend the
// correlation with the estimate in percent. Leaves the force region in the
// record's region indices.
class CPlotVelocity : public CPlot {
public:
    void SetTitles() override;
    bool IsStandardPlot() const override { return true; }
    bool ShowsAccelerometerSelection() const override { return true; }
    bool Compute(const std::shared_ptr<CTestInfo>& testInfo, PlotSeries& series, PlotLegends& legends) override;
};

// "LC Estimate" integrated once more, and each selected accelerometer integrated twice.
class CPlotDisplacement : public CPlot {
public:
    void SetTitles() override;
    bool IsStandardPlot() const override { return true; }
    bool ShowsAccelerometerSelection() const override { return true; }
    bool Compute(const std::shared_ptr<CTestInfo>& testInfo, PlotSeries& series, PlotLegends& legends) override;
};

class CPlotTotalForce : public CPlot {
public:
    void SetTitles() override;
    bool IsStandardPlot() const override { return true; }
    bool ShowsTimeShift() const override { return true; }
    bool Compute(const std::shared_ptr<CTestInfo>& testInfo, PlotSeries& series, PlotLegends& legends) override;
};

// The barrier force against the displacement sensor's displacement; the
// segments are the Kw400 line from the fit start and the average force.
class CPlotForceDeflection : public CPlot {
public:
    void SetTitles() override;
    bool IsStandardPlot() const override { return true; }
    bool ShowsDisplacementSensor() const override { return true; }
    bool Compute(const std::shared_ptr<CTestInfo>& testInfo, PlotSeries& series, PlotLegends& legends) override;
    int GetAnnotationCount() const override { return 4; }
    double GetAnnotationX(int i) const override;
    double GetAnnotationY(int i) const override;

    CStiffnessFit m_Stiffness;
    double m_Kw400{0.0};
};

} // namespace farzenko
