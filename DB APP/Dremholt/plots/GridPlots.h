// The barrier face charts: one value per load cell laid over the grid of the face (the force at the animation's
// instant, the impulse or the peak force) as 3-D bars, contours or surfaces.
#pragma once

#include "DB APP/Dremholt/plots/Plot.h"

#include <vector>

namespace dremholt {

// Bar and contour charts walk the rows bottom row first, surfaces top row
// first; columns always rise. Each Compute appends one grid signal (rows x
// columns points: X the column offset, and the value and the row height as Y
// and Z, or Z and Y for a contour) and one "%.0f" row height per row.

class CPlotBarForce : public CPlot {
public:
    bool IsBar3D() const override { return true; }
    bool HasAnimation() const override { return true; }
    int CanCopyData() const override { return 0; }
    bool Compute(const std::shared_ptr<CTestInfo>& testInfo, PlotSeries& series, PlotNames& names) override;
    void SetTitles() override;
};

class CPlotBarImpulse : public CPlot {
public:
    bool IsBar3D() const override { return true; }
    int CanCopyData() const override { return 0; }
    bool Compute(const std::shared_ptr<CTestInfo>& testInfo, PlotSeries& series, PlotNames& names) override;
    void SetTitles() override;
};

class CPlotBarPeakForce : public CPlot {
public:
    bool IsBar3D() const override { return true; }
    int CanCopyData() const override { return 0; }
    bool Compute(const std::shared_ptr<CTestInfo>& testInfo, PlotSeries& series, PlotNames& names) override;
    void SetTitles() override;
};

// The force at the instant over the cells, with the cell edges of its first
// run as lines; the value range is 0 to the test's largest force magnitude.
class CPlotContourForce : public CPlot {
public:
    bool IsContour() const override { return true; }
    bool HasAnimation() const override { return true; }
    int CanCopyData() const override { return 0; }
    bool Compute(const std::shared_ptr<CTestInfo>& testInfo, PlotSeries& series, PlotNames& names) override;
    void SetTitles() override;
    int GetHorizontalLineCount() const override { return static_cast<int>(m_rowEdges.size()); }
    double GetHorizontalLine(int index) const override;
    int GetVerticalLineCount() const override { return static_cast<int>(m_columnEdges.size()); }
    double GetVerticalLine(int index) const override;
    double GetZMin() const override { return m_low; }
    double GetZMax() const override { return m_high; }

    double m_low{0.0};
    double m_high{0.0};
    std::vector<double> m_rowEdges;    // heights (mm)
    std::vector<double> m_columnEdges; // offsets (mm)
};

// The contour charts with the average height of force as their first
// horizontal line (red), the cell edges after it.
class CPlotContourImpulse : public CPlot {
public:
    bool IsContour() const override { return true; }
    bool UsesTimeSpan() const override { return true; }
    int CanCopyData() const override { return 0; }
    // False, with the message, when the average-height line fails; the grid signal is appended then too.
    bool Compute(const std::shared_ptr<CTestInfo>& testInfo, PlotSeries& series, PlotNames& names) override;
    void SetTitles() override;
    int GetHorizontalLineCount() const override { return static_cast<int>(m_rowEdges.size()) + 1; }
    double GetHorizontalLine(int index) const override;
    int GetVerticalLineCount() const override { return static_cast<int>(m_columnEdges.size()); }
    double GetVerticalLine(int index) const override;
    double GetZMin() const override { return m_minValue; }
    double GetZMax() const override { return m_maxValue; }

    double m_ahof{0.0};      // mm
    double m_startTime{0.0}; // s
    double m_endTime{0.0};
    double m_minValue{0.0};
    double m_maxValue{0.0};
    std::vector<double> m_rowEdges;
    std::vector<double> m_columnEdges;
};

class CPlotCountourPeak : public CPlot {
public:
    bool IsContour() const override { return true; }
    int CanCopyData() const override { return 0; }
    bool Compute(const std::shared_ptr<CTestInfo>& testInfo, PlotSeries& series, PlotNames& names) override;
    void SetTitles() override;
    int GetHorizontalLineCount() const override { return static_cast<int>(m_rowEdges.size()) + 1; }
    double GetHorizontalLine(int index) const override;
    int GetVerticalLineCount() const override { return static_cast<int>(m_columnEdges.size()); }
    double GetVerticalLine(int index) const override;
    double GetZMin() const override { return m_minValue; }
    double GetZMax() const override { return m_maxValue; }

    double m_minValue{0.0};
    double m_maxValue{0.0};
    double m_ahof{0.0};
    double m_startTime{0.0};
    double m_endTime{0.0};
    std::vector<double> m_rowEdges;
    std::vector<double> m_columnEdges;
};

class CPlotSurfaceForce : public CPlot {
public:
    bool IsSurface() const override { return true; }
    bool HasAnimation() const override { return true; }
    bool Compute(const std::shared_ptr<CTestInfo>& testInfo, PlotSeries& series, PlotNames& names) override;
    void SetTitles() override;
    double GetZMin() const override { return m_low; }
    double GetZMax() const override { return m_high; }

    double m_low{0.0};
    double m_high{0.0};
};

class CPlotSurfaceImpulse : public CPlot {
public:
    bool IsSurface() const override { return true; }
    bool Compute(const std::shared_ptr<CTestInfo>& testInfo, PlotSeries& series, PlotNames& names) override;
    void SetTitles() override;
};

class CPlotSurfacePeakForce : public CPlot {
public:
    bool IsSurface() const override { return true; }
    bool Compute(const std::shared_ptr<CTestInfo>& testInfo, PlotSeries& series, PlotNames& names) override;
    void SetTitles() override;
};

} // namespace dremholt
