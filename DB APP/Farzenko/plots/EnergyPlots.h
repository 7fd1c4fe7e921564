// The energy, work and height-of-force plots: energy balance, work against
// displacement, and the average height (AHOF, AHOF(d)) and centre (ACOF(d)) of
// the barrier force.
#pragma once

#include "DB APP/Farzenko/plots/Plot.h"

#include <vector>

namespace farzenko {

// "Work" done on the barrier, the vehicle's "Kinetic" energy and their "Total" over time.
class CPlotEnergy : public CPlot {
public:
    void SetTitles() override;
    bool IsStandardPlot() const override { return true; }
    bool ShowsDisplacementSensor() const override { return true; }
    bool Compute(const std::shared_ptr<CTestInfo>& testInfo, PlotSeries& series, PlotLegends& legends) override;
};

// The work against the displacement over the displacement region.
class CPlotEnergyDisplacement : public CPlot {
public:
    void SetTitles() override;
    bool ShowsDisplacementSensor() const override { return true; }
    bool ShowsDisplacementRegion() const override { return true; }
    bool Compute(const std::shared_ptr<CTestInfo>& testInfo, PlotSeries& series, PlotLegends& legends) override;
    int GetAnnotationCount() const override { return 2; }
    double GetAnnotationX(int i) const override;
    double GetAnnotationY(int) const override { return m_Work; }

    double m_Work{0.0}; // J
    double m_StartDisplacement{0.0};
    double m_EndDisplacement{0.0};
};

// The force-weighted height of the placed load cells over time, its
// convergence and the average over the region.
class CPlotAhof : public CPlot {
public:
    void SetTitles() override;
    bool IsStandardPlot() const override { return true; }
    bool ShowsDisplacementRegion() const override { return true; }
    bool Compute(const std::shared_ptr<CTestInfo>& testInfo, PlotSeries& series, PlotLegends& legends) override;
    int GetAnnotationCount() const override { return 2; }
    double GetAnnotationX(int i) const override;
    double GetAnnotationY(int) const override { return m_Ahof; }

    // Every moment sample over the force (the lowest height where |F| is below
    // 1000 N), kept within the lowest and highest row; with different lengths
    // the moments stay.
    static void ComputeHeights(const std::vector<double>& force, std::vector<double>& moment, double lowest,
                               double highest);

    double m_Ahof{0.0};     // mm
    double m_Variance{0.0}; // mm^2
    double m_StdDev{0.0};   // mm
    double m_StartTime{0.0};
    double m_EndTime{0.0};
};

// The height of force against the displacement and its work-weighted mean AHOF(d).
class CPlotAhofDisp : public CPlotAhof {
public:
    void SetTitles() override;
    bool ShowsDisplacementSensor() const override { return true; }
    bool Compute(const std::shared_ptr<CTestInfo>& testInfo, PlotSeries& series, PlotLegends& legends) override;
    double GetAnnotationX(int i) const override;
    double GetAnnotationY(int) const override { return m_Value; }

    // The last index of the leading non-decreasing run (0: it falls at once).
    static int FindMonotonicRun(const std::vector<double>& x);

    double m_Value{0.0};
    double m_StartDisplacement{0.0};
    double m_EndDisplacement{0.0};
};

// The height of force against the displacement and its displacement-weighted mean ACOF(d).
class CPlotAcof : public CPlotAhof {
public:
    void SetTitles() override;
    bool ShowsDisplacementSensor() const override { return true; }
    bool Compute(const std::shared_ptr<CTestInfo>& testInfo, PlotSeries& series, PlotLegends& legends) override;
    double GetAnnotationX(int i) const override;
    double GetAnnotationY(int) const override { return m_Value; }

    double m_Value{0.0};
    double m_StartDisplacement{0.0};
    double m_EndDisplacement{0.0};
};

// The sums of the work and energy plots, on plain arrays.
// Energy balance: from index `zero` on, sum |F_i + F_(i-1)| (d_i - d_(i-1)) 0.0005 (J from N and mm).
std::vector<double> WorkCurve(const std::vector<double>& force, const std::vector<double>& displacement, int zero);
// Kinetic energy 0.5 m (v / 3.6)^2 in J of a speed in km/h and a mass in kg.
double KineticEnergy(double speedKph, double massKg);

// ACOF(d): sum(R_i + R_(i-1)) / 2 dx / sum dx over x (0 for no travel).
double DisplacementWeightedMean(const std::vector<double>& x, const std::vector<double>& values);

} // namespace farzenko
