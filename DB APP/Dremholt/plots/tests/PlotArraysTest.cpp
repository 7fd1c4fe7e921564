// The chart arrays of line graphs and of grids over the barrier face, and the Copy Data and marker texts.
#include "DB APP/Dremholt/plots/PlotArrays.h"

#include "DB APP/Dremholt/model/Barrier.h"
#include "DB APP/Dremholt/plots/ForcePlots.h"
#include "DB APP/Dremholt/plots/tests/PlotFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace dremholt;
using dremholt::test::Force;
using testing::ElementsAre;

// A plot of one chart kind with a marker line, as the 3-D and fitted plots are.
class CGridPlot : public CPlot {
public:
    // Exactly one of the four chart queries is true for each kind, so a test picks the branch of
    // the copying code by the constructor argument alone.
    enum Kind { Line, Bar, Contour, Surface };
    explicit CGridPlot(Kind kind) : m_kind(kind) {}
    bool IsLineGraph() const override { return m_kind == Line; }
    bool IsBar3D() const override { return m_kind == Bar; }
    bool IsContour() const override { return m_kind == Contour; }
    bool IsSurface() const override { return m_kind == Surface; }
    int GetMarkerPointCount() const override { return 2; }
    double GetMarkerX(int i) const override { return i == 0 ? 0.01 : 0.02; }
    // One positive and one negative height check that the marker text keeps the sign.
    double GetMarkerY(int i) const override { return i == 0 ? 1.5 : -2.25; }
    Kind m_kind;
};

// One series over a 2 x 3 face: X lateral, Y height, Z the value of cell r, c.
std::shared_ptr<yq::CNSignal> Field()
{
    auto signal = std::make_shared<yq::CNSignal>();
    signal->SetXYData({-1, 0, 1, -1, 0, 1}, {2, 2, 2, 1, 1, 1});
    // The tens digit tells the row and the units digit the column, so a swapped order shows at
    // once: 21 is the second row, middle column.
    signal->GetZData() = {10, 11, 12, 20, 21, 22};
    return signal;
}

TEST(DremholtPlotArrays, LineGraphRowsArePaddedWithTheNullValue)
{
    // The second series starts at point -1, one sample before time zero, so the two rows differ in
    // both length and start time.
    const PlotSeries series = {Force({1, 2, 3}), Force({10, 20, 30, 40, 50}, -1)};
    CPlotRowForce plot;
    CDremholtArrays arrays;
    ASSERT_TRUE(CopyPlotArrays(&plot, 5, series, {"Row 2", "Row 1"}, nullptr, arrays));
    EXPECT_EQ(arrays.SeriesCount(), 2);
    EXPECT_EQ(arrays.PointCount(), 5);
    // The padding is 2 to the power -52, tiny but not zero. A real 0.0, such as the first time
    // value here, is therefore still written as data.
    const double pad = std::ldexp(1.0, -52);
    // Each row is as long as the longest series, five points, so the three-point series gets two
    // pads and the second one starts at flat index 5.
    EXPECT_THAT(arrays.xy.y, ElementsAre(1, 2, 3, pad, pad, 10, 20, 30, 40, 50));
    EXPECT_DOUBLE_EQ(arrays.xy.x[5], -0.001);
    EXPECT_EQ(arrays.xy.x[3], pad);
    EXPECT_TRUE(arrays.z.empty());

    // Copy Data: a short series leaves its cells empty instead of writing the padding as points.
    EXPECT_EQ(CopyDataText(plot, arrays), "0.000000\t1.000000\t-0.001000\t10.000000\r\n"
                                          "0.001000\t2.000000\t0.000000\t20.000000\r\n"
                                          "0.002000\t3.000000\t0.001000\t30.000000\r\n"
                                          "\t\t0.002000\t40.000000\r\n"
                                          "\t\t0.003000\t50.000000\r\n");
}

TEST(DremholtPlotArrays, NoPlotOrKindZeroCopiesNothingAndNoSeriesFails)
{
    CPlotTotalForce plot;
    CDremholtArrays arrays;
    // The arrays are filled first, so that the next check proves the old contents are dropped.
    CopyPlotArrays(&plot, 1, {Force({1, 2})}, {"Total Force"}, nullptr, arrays);
    // A null plot counts as success with empty arrays, whereas a real plot without series, further
    // down, returns false.
    EXPECT_TRUE(CopyPlotArrays(nullptr, 1, {Force({1})}, {}, nullptr, arrays));
    EXPECT_EQ(arrays.SeriesCount(), 0);
    EXPECT_TRUE(CopyPlotArrays(&plot, 0, {Force({1})}, {}, nullptr, arrays));
    EXPECT_EQ(arrays.PointCount(), 0);
    EXPECT_FALSE(CopyPlotArrays(&plot, 1, {}, {}, nullptr, arrays));
    EXPECT_EQ(arrays.SeriesCount(), 0);
}

TEST(DremholtPlotArrays, ContourAndSurfaceAreReadAsTheBarriersGrid)
{
    CBarrier barrier;
    barrier.SetGrid(2, 3);
    for (const auto kind : {CGridPlot::Contour, CGridPlot::Surface}) {
        SCOPED_TRACE(kind);
        CGridPlot plot(kind);
        CDremholtArrays arrays;
        ASSERT_TRUE(CopyPlotArrays(&plot, kind == CGridPlot::Contour ? 11 : 15, {Field()}, {}, &barrier, arrays));
        // The grid's rows become the series and its columns the points, although the field arrives
        // as one series of six values.
        EXPECT_EQ(arrays.SeriesCount(), 2);
        EXPECT_EQ(arrays.PointCount(), 3);
        EXPECT_THAT(arrays.z, ElementsAre(10, 11, 12, 20, 21, 22));
        const std::string text = CopyDataText(plot, arrays);
        // A contour line is written as X, Y, Z and a surface line as Z, X, Y. The first line is 30
        // characters long in both cases, its line end included.
        if (kind == CGridPlot::Contour)
            EXPECT_EQ(text.substr(0, 30), "-1.000000\t2.000000\t10.000000\r\n");
        else
            EXPECT_EQ(text.substr(0, 30), "10.000000\t-1.000000\t2.000000\r\n");
        EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 6);
    }
}

TEST(DremholtPlotArrays, BarsOfKinds29And30HaveOneRowPerLegendText)
{
    CBarrier barrier; // 4 x 9, not used by these kinds
    CGridPlot plot(CGridPlot::Bar);
    CDremholtArrays arrays;
    const PlotSeries series = {Force({1, 2, 3, 4, 5, 6})};
    // Six values shared by two legend texts make two rows of three; with three texts the same
    // values make three rows of two.
    ASSERT_TRUE(CopyPlotArrays(&plot, 29, series, {"a", "b"}, &barrier, arrays));
    EXPECT_EQ(arrays.SeriesCount(), 2);
    EXPECT_EQ(arrays.PointCount(), 3);
    ASSERT_TRUE(CopyPlotArrays(&plot, 30, series, {"a", "b", "c"}, &barrier, arrays));
    EXPECT_EQ(arrays.SeriesCount(), 3);
    EXPECT_EQ(arrays.PointCount(), 2);
    // Without legend texts there is no row count to divide the values by, so the copy fails.
    EXPECT_FALSE(CopyPlotArrays(&plot, 29, series, {}, &barrier, arrays));
    // Other bar kinds take the barrier's grid; the arrays cover it whole.
    ASSERT_TRUE(CopyPlotArrays(&plot, 9, series, {}, &barrier, arrays));
    EXPECT_EQ(arrays.SeriesCount(), 4);
    EXPECT_EQ(arrays.PointCount(), 9);
    // The series holds six values but the 4 x 9 grid needs 36, so the arrays must be filled up to
    // the whole grid for the chart to read.
    EXPECT_GE(arrays.xy.y.size(), 36u);
    EXPECT_EQ(arrays.xy.y[5], 6.0);
}

TEST(DremholtPlotArrays, MarkerPointsAsTabbedLines)
{
    EXPECT_EQ(MarkerText(CGridPlot(CGridPlot::Line)), "0.010000\t1.500000\r\n0.020000\t-2.250000\r\n");
    // A plot without marker points gives an empty text, not an empty line.
    EXPECT_EQ(MarkerText(CPlotTotalForce()), "");
}

} // namespace
