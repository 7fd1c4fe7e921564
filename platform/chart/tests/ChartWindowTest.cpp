// Chart windows offscreen: the programs' call sequences by handle, pictures, files, printing to PDF, the clipboard, the cursor.
#include "platform/base/tests/Mounts.h"
#include "platform/base/tests/TempDir.h"
#include "platform/chart/ChartApi.h"
#include "platform/chart/CustomizeDialog.h"
#include "platform/chart/Qcp.h"
#include "platform/chart/Reduction.h"
#include "platform/print/DevMode.h"
#include "platform/print/tests/RecordingDC.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/ModalDriver.h"
#include "platform/ui/PrintDialog.h"
#include "platform/ui/testing/UiTest.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QWheelEvent>
#include <QWidget>
#include <QLayout>

#include <cmath>
#include <filesystem>
#include <map>
#include <numbers>
#include <optional>
#include <vector>

namespace {

using namespace platform::chart;
namespace ui = platform::ui;
using ::testing::HasSubstr;

// The second curve of FillLineChart carries this value where it has no sample. As a double it
// differs from 0.0, so a real zero, such as the first sample of a curve, is another value than the
// null.
constexpr double kNull = 2.220446049250313e-16;

// A parent window that hears the chart's command notifications.
class CNotifiedWnd : public ui::CWnd {
public:
    using CWnd::CWnd;
    // Empty until a test sets it. A handler that captures a test's locals by reference has to be
    // taken off before the test body ends, because the fixture's m_parent outlives those locals.
    std::function<void(ui::WPARAM, ui::LPARAM)> m_onCommand;

protected:
    // Answers true whether or not a handler is set and does not pass the command to the base
    // class. The handler runs inside the call, so it may use the chart API while the chart is
    // still notifying, as the cursor test does.
    bool OnCommand(ui::WPARAM wParam, ui::LPARAM lParam) override
    {
        // Calling an empty std::function throws, so a command that comes while no test is
        // listening has to stop here.
        if (m_onCommand)
            m_onCommand(wParam, lParam);
        return true;
    }
};

// Holds one chart at a time in m_chart, under a real window that m_parent wraps. Make replaces the
// chart, the two Fill methods build on Make, and TearDown destroys what is left. A CChart pointer
// is therefore good only until the next Make or Fill call, after which it must be fetched again
// from m_chart.
class ChartWindowTest : public ::testing::Test {
protected:
    // The application object has to exist before the fixture is constructed, because m_window is a
    // QWidget member and Qt needs the application first. SetUp would be too late, since it runs
    // after the members are made.
    static void SetUpTestSuite() { ui::test::Application(); }
    void SetUp() override
    {
        // The same size as the rectangle in Make, so a chart fills its parent. The save tests
        // expect pictures of 900 by 520 for this reason.
        m_window.resize(900, 520);
        m_window.show();
    }
    void TearDown() override
    {
        // Also runs when a fatal assertion leaves the test body early. m_chart may be 0 or a
        // handle already dead by then; ChartDestroy takes both, as the first test shows.
        ChartDestroy(m_chart);
    }

    HCHART Make(int type, unsigned style = 0, int id = 1)
    {
        // The old chart goes before the new one is made, so the handle a test kept from an earlier
        // Make is dead from here on.
        ChartDestroy(m_chart);
        m_chart = ChartCreate(type, style, ChartRect{0, 0, 900, 520}, &m_parent, id);
        return m_chart;
    }

    // The start set and a line chart of three curves as the views fill it: a
    // time history with a gap, a red limit line, a marker pair and text markers.
    void FillLineChart()
    {
        // Make gives a new chart, so nothing set on an earlier one carries over into this fill.
        const HCHART h = Make(CHART_SCIENTIFIC);
        for (const auto& [p, v] : {std::pair{3610, 1}, {3045, 1}, {3282, 3}, {3254, 0}, {3022, 0}, {3281, 0}, {3200, 1},
                                   {2621, 1}, {3640, 0}, {3401, 0}, {3416, 0}, {3642, 0}, {2928, 1}, {3290, 1},
                                   {3223, 1}, {3208, 1}, {2620, 3}})
            ChartSetInt(h, p, v);
        const double null[] = {kNull};
        ChartSetArray(h, prop::NullY, null);
        ChartSetArray(h, prop::NullX, null);
        // The two counts fix how long the data arrays must be: 3 curves of 400 points need 1200
        // values in x and 1200 in y. Changing one of them without the loops makes ChartRefresh
        // refuse the data.
        const int curves = 3, points = 400;
        std::vector<double> x, y;
        for (int c = 0; c < curves; ++c)
            for (int i = 0; i < points; ++i) {
                // Values are stored curve by curve, so point i of curve c is at index c * 400 + i.
                // Time runs from 0 to 0.1995, and x is repeated for each curve.
                const double t = i * 0.0005;
                x.push_back(t);
                // Half a sine wave over 0.2 s, damped by the exponential. The amplitudes are 40,
                // 30 and 20; damping brings the highest peak, that of curve 0, down to about 28,
                // so the limit line at 35 stays clear of the curves.
                const double pulse = std::sin(std::numbers::pi * t / 0.2) * (40 - 10 * c) * std::exp(-t * (4 + c));
                // Both bounds are exclusive: samples 151 to 189 of the second curve are null, 39
                // points from 0.0755 s to 0.0945 s. Its x values stay real, so the gap is in y
                // alone.
                y.push_back(c == 1 && i > 150 && i < 190 ? kNull : pulse);
            }
        ChartSetInt(h, prop::CurveCount, curves);
        ChartSetInt(h, prop::PointCount, points);
        ChartSetInt(h, 3104, 3);
        ChartSetInt(h, 3016, 1);
        ChartSetArray(h, prop::XData, std::span<const double>(x));
        ChartSetInt(h, 3017, 1);
        ChartSetArray(h, prop::YData, std::span<const double>(y));
        ChartSetText(h, prop::YAxisLabel, "Acceleration (G's)");
        ChartSetText(h, prop::XAxisLabel, "Time (seconds)");
        ChartSetText(h, prop::Title, "Left Ankle:  Test Number: 1234");
        ChartSetText(h, prop::Subtitle, "Occupant Location: Driver - Vehicle Number: 1");
        // Three names, each closed by a tab, the last one too; the count passed matches
        // CurveCount.
        ChartSetTextList(h, prop::CurveLabels, "Eversion (X-Axis)\tDorsiflexion (Y-Axis)\tInternal Rotation (Z-Axis)\t", 3);
        // A COLORREF keeps red in its lowest byte, so these are red, green and blue in that order.
        // LineChartWithLinesAndMarkers searches the picture for the same three as QColor(255, 0,
        // 0), (0, 160, 0) and (0, 0, 255).
        const COLORREF colours[] = {0x0000FF, 0x00A000, 0xFF0000};
        ChartSetArray(h, prop::CurveColours, std::span<const COLORREF>(colours));
        const int types[] = {0, 5, 1};
        ChartSetArray(h, prop::LineTypes, std::span<const int>(types));
        // The three line arrays are parallel: entry 0 is the red line at 35, entry 1 the black one
        // at -20. A line added to one array needs its entry in the other two.
        const double lines[] = {35.0, -20.0};
        const int lineTypes[] = {1, 5};
        const COLORREF lineColours[] = {0x0000FF, 0};
        ChartSetArray(h, prop::HLinePositions, std::span<const double>(lines));
        ChartSetArray(h, prop::HLineTypes, std::span<const int>(lineTypes));
        ChartSetArray(h, prop::HLineColours, std::span<const COLORREF>(lineColours));
        ChartSetInt(h, prop::AnnotationTextSize, 90);
        // Parallel arrays again, one entry per annotation. Entries 0 and 1 share the y of -10 and
        // make up the one segment of the model; entries 2 and 3 are its two markers.
        // LineChartWithLinesAndMarkers counts both kinds, so a change here changes its numbers.
        const double mx[] = {0.02, 0.08, 0.05, 0.15}, my[] = {-10.0, -10.0, 25.0, 5.0};
        const int mt[] = {39, 45, 16, 16};
        const COLORREF mc[] = {0x0000FF, 0x0000FF, 0x0000FF, 0x800080};
        ChartSetArray(h, prop::AnnotationX, std::span<const double>(mx));
        ChartSetArray(h, prop::AnnotationY, std::span<const double>(my));
        ChartSetArray(h, prop::AnnotationTypes, std::span<const int>(mt));
        ChartSetArray(h, prop::AnnotationColours, std::span<const COLORREF>(mc));
        // Texts are set by index for the two markers alone; the pair at 0 and 1 gets none, so the
        // indexes have to follow the order of the arrays above.
        ChartSetElement(h, prop::AnnotationTexts, 2, std::string("|lMax: (0.1, 25.0)"));
        ChartSetElement(h, prop::AnnotationTexts, 3, std::string("Finish"));
        ChartSetInt(h, prop::YExponent, 0);
        ChartSetInt(h, prop::XExponent, 0);
        ChartRefresh(h);
        ChartRebuild(h);
    }

    // The IIHS intrusion chart: stacked rating bands, the values on an axis over them, texts.
    void FillBarChart(bool values)
    {
        // With values false the chart has just the four rating texts; with true it gets seven
        // more, one for each named point. A second call in the same test destroys the chart of the
        // first.
        const HCHART h = Make(CHART_GRAPH, CHART_STYLE_VISIBLE, 1001);
        for (const auto& [p, v] : {std::pair{2155, 1}, {3305, 0}, {2435, 2}, {3022, 1}, {2666, 0}, {3100, 3}})
            ChartSetInt(h, p, v);
        ChartSetText(h, prop::Title, "Test Number: 01234 Intrusion Chart");
        ChartSetText(h, prop::Subtitle, "2005 Marvel Quintet");
        ChartSetText(h, prop::XAxisLabel, "");
        ChartSetInt(h, prop::CurveCount, 5);
        ChartSetInt(h, prop::PointCount, 9);
        // Curves 0 to 3, the bands, belong to axis 0 and curve 4, the intrusion, to axis 1. The
        // two axes are then laid over each other as one group of 2, so that the bars stand in
        // front of the bands.
        ChartSetElement(h, prop::CurvesPerAxis, 0, 4);
        ChartSetElement(h, prop::CurvesPerAxis, 1, 1);
        ChartSetElement(h, prop::OverlappingAxes, 0, 2);
        // Both axes take the same 0 to 400 range. With different ranges a bar of 260 would no
        // longer end at the height where the bands show 260.
        const double top = 400.0, zero = 0.0;
        // WorkingAxis chooses the axis that the per-axis settings after it apply to, so the order
        // matters: the plotting method and range up to the next switch are for the bands, those
        // after it for the intrusion bars.
        ChartSetInt(h, prop::WorkingAxis, 0);
        ChartSetInt(h, prop::PlottingMethod, 4);
        ChartSetText(h, prop::YAxisLabel, "Resultant Intrusion (mm)");
        ChartSetInt(h, prop::YRangeMode, 3);
        ChartSetArray(h, prop::YMin, std::span<const double>(&zero, 1));
        ChartSetArray(h, prop::YMax, std::span<const double>(&top, 1));
        ChartSetInt(h, prop::WorkingAxis, 1);
        ChartSetInt(h, prop::PlottingMethod, 1);
        ChartSetInt(h, 3027, 5);
        ChartSetInt(h, prop::YRangeMode, 3);
        ChartSetArray(h, prop::YMin, std::span<const double>(&zero, 1));
        ChartSetArray(h, prop::YMax, std::span<const double>(&top, 1));
        // Back to the first axis, so that a per-axis setting made later does not land on the
        // intrusion axis.
        ChartSetInt(h, prop::WorkingAxis, 0);
        // One colour per curve, red in the lowest byte: green, yellow, orange and red for the
        // bands from the bottom up, then blue for the bars. BarChartOfStackedBandsAndValues counts
        // the green, the red and the blue as QColor(0, 170, 0), (230, 0, 0) and (0, 0, 255).
        const COLORREF colours[] = {0x00AA00, 0x00FFFF, 0x0066FF, 0x0000E6, 0xFF0000};
        for (int s = 0; s < 5; ++s)
            ChartSetElement(h, prop::CurveColours, s, colours[s]);
        // Names and intrusion values share their index. The first and last points have no name and
        // no intrusion, but get bands like the rest, so the bands run on past the outermost bars.
        const char* names[] = {"", "Footrest", "Left Toe", "Center Toe", "Right Toe", "Brake", "Left IP", "Right IP", ""};
        const double intrusion[] = {0, 120, 180, 260, 330, 90, 40, 170, 0};
        for (int i = 0; i < 9; ++i) {
            ChartSetElement(h, prop::PointLabels, i, std::string(names[i]));
            const bool leg = i <= 5;
            // Bands are heights to be stacked, not limits. For points 0 to 5 they add up to limits
            // of 150, 225, 300 and 400; for the others to 50, 100, 150 and 250. The fifth value is
            // the bar itself and is not part of the stack.
            const double bands[] = {leg ? 150.0 : 50.0, leg ? 75.0 : 50.0, leg ? 75.0 : 50.0, 100.0, intrusion[i]};
            for (int s = 0; s < 5; ++s)
                ChartSetCell(h, prop::YData, s, i, bands[s]);
        }
        ChartSetInt(h, 3017, 1);
        ChartSetInt(h, 3016, 1);
        for (const auto& [p, v] : {std::pair{3290, 1}, {3223, 1}, {3242, 90}, {3208, 1}, {2623, 1}})
            ChartSetInt(h, p, v);
        struct Text {
            double x, y;
            COLORREF colour;
            std::string text;
        };
        // The heights put each rating text 25 below the top of its band as stacked for the leg
        // points: 125 under 150, 200 under 225, 275 under 300 and 375 under 400. If the bands
        // change, these have to move with them.
        std::vector<Text> texts{{1.25, 125, 0, "|lGOOD"}, {1.25, 200, 0, "|lACCEPTABLE"}, {1.25, 275, 0, "|lMARGINAL"},
                                {1.25, 375, 0xFFFFFF, "|lPOOR"}};
        // A value stands 10 above its bar, at x = i + 1, so Footrest, index 1, is at x 2. It is
        // white where the bar reaches the red band and black elsewhere: 330 at Right Toe passes
        // 299 and 170 at Right IP passes 149, while 260 at Center Toe stays black.
        if (values)
            for (int i = 1; i <= 7; ++i)
                texts.push_back({i + 1.0, intrusion[i] + 10, intrusion[i] > (i <= 5 ? 299 : 149) ? 0xFFFFFFu : 0u,
                                 std::to_string(static_cast<int>(intrusion[i]))});
        // The four rating texts go with the bands on axis 0, the values with the bars on axis 1.
        // There are at least four texts, so begin() + 4 is valid, and without values the fill
        // covers nothing.
        std::vector<int> axes(texts.size(), 0);
        std::fill(axes.begin() + 4, axes.end(), 1);
        ChartSetArray(h, prop::AnnotationAxis, std::span<const int>(axes));
        for (std::size_t k = 0; k < texts.size(); ++k) {
            const int i = static_cast<int>(k);
            ChartSetElement(h, prop::AnnotationX, i, texts[k].x);
            ChartSetElement(h, prop::AnnotationY, i, texts[k].y);
            ChartSetElement(h, prop::AnnotationTypes, i, 0);
            ChartSetElement(h, prop::AnnotationColours, i, texts[k].colour);
            ChartSetElement(h, prop::AnnotationTexts, i, texts[k].text);
        }
        ChartRebuild(h);
    }

    std::filesystem::path TempFolder() const { return m_temp.path; }

    // The order of the members matters: m_parent takes the address of m_window and so has to come
    // after it, and as members are destroyed in reverse, the wrapper goes before the window. The
    // folder goes last.
    platform::test::STempDir m_temp{"chart"};
    QWidget m_window;
    CNotifiedWnd m_parent{&m_window};
    HCHART m_chart{0};
};


// Compares the sum of the three channel differences with the tolerance. The default of 40 takes
// (230, 0, 0) as pure red, being 25 away, but leaves out most blends of a thin line with its
// background. A null image has no pixels and gives 0, which is why callers check isNull first.
int CountColour(const QImage& image, QColor colour, int tolerance = 40)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (std::abs(c.red() - colour.red()) + std::abs(c.green() - colour.green()) + std::abs(c.blue() - colour.blue()) <= tolerance)
                ++n;
        }
    return n;
}

TEST_F(ChartWindowTest, CreateAnswersHandlesAndRefusesWhatItCannotMake)
{
    const HCHART first = Make(CHART_SCIENTIFIC);
    EXPECT_NE(first, 0u);
    EXPECT_TRUE(IsChart(first));
    ASSERT_NE(ChartFromHandle(first), nullptr);
    EXPECT_EQ(ChartFromHandle(first)->GetWidget()->parentWidget(), &m_window);
    EXPECT_EQ(ChartFromHandle(first)->GetDlgCtrlID(), 1);
    // Three refusals, all answered with handle 0: a type that cannot be made, no parent, and a
    // parent object that has no window behind it.
    EXPECT_EQ(ChartCreate(305, 0, {}, &m_parent, 1), 0u);
    EXPECT_EQ(ChartCreate(CHART_SCIENTIFIC, 0, {}, nullptr, 1), 0u);
    ui::CWnd noWindow;
    EXPECT_EQ(ChartCreate(CHART_SCIENTIFIC, 0, {}, &noWindow, 1), 0u);
    // A destroyed chart's handle does nothing and answers 0.
    const HCHART second = Make(CHART_GRAPH);
    EXPECT_FALSE(IsChart(first));
    // Each call has its own answer for a dead handle. ChartGetInt gives 0, which a live chart can
    // also give, so IsChart is the way to tell them apart; ChartCustomize gives -1, because 0
    // already means cancelled.
    EXPECT_FALSE(ChartSetInt(first, prop::CurveCount, 1));
    EXPECT_EQ(ChartGetInt(first, prop::CurveCount), 0);
    EXPECT_EQ(ChartCustomize(first), -1);
    EXPECT_EQ(ChartSave(first), 0);
    ChartDestroy(first);
    ChartDestroy(0);
    EXPECT_TRUE(IsChart(second));
    // A parent that goes takes its charts with it.
    {
        QWidget other;
        ui::CWnd otherWnd(&other);
        const HCHART owned = ChartCreate(CHART_SCIENTIFIC, 0, {0, 0, 100, 100}, &otherWnd, 2);
        EXPECT_TRUE(IsChart(owned));
        // Kept in the fixture because owned goes out of scope with the block. The second chart is
        // no longer in m_chart after this; it goes with its parent window when the fixture does.
        m_chart = owned;
    }
    EXPECT_FALSE(IsChart(m_chart));
}

TEST_F(ChartWindowTest, LayoutMessageFitsTheParentsClientArea)
{
    // Made directly and not by Make, so that it starts at 100 by 80 and the layout message has
    // something to change.
    const HCHART h = ChartCreate(CHART_SCIENTIFIC, 0, ChartRect{0, 0, 100, 80}, &m_parent, 1);
    m_chart = h;
    m_window.resize(640, 400);
    ChartSetInt(h, prop::LayoutWidthUnits, 100);
    ChartSetInt(h, prop::LayoutHeightUnits, 100);
    const int all[] = {0, 0, 100, 100};
    ChartSetArray(h, prop::LayoutRect, std::span<const int>(all));
    ChartSendMessage(h, WM_CHART_LAYOUT);
    EXPECT_EQ(ChartFromHandle(h)->GetWidget()->geometry(), QRect(0, 0, 640, 400));
    // The four numbers are edges (left, top, right, bottom) in the units set above, not a position
    // and size. In a client area of 640 by 400 and units of 100 by 100, left 50 is pixel 320,
    // right 100 is 640 and bottom 50 is 200, which gives 320 by 200 at (320, 0).
    const int half[] = {50, 0, 100, 50};
    ChartSetArray(h, prop::LayoutRect, std::span<const int>(half));
    ChartFromHandle(h)->SendMessage(WM_CHART_LAYOUT); // as a view sends it to the chart window
    EXPECT_EQ(ChartFromHandle(h)->GetWidget()->geometry(), QRect(320, 0, 320, 200));
}

TEST_F(ChartWindowTest, LineChartWithLinesAndMarkers)
{
    FillLineChart();
    CChart* chart = ChartFromHandle(m_chart);
    ASSERT_NE(chart, nullptr);
    EXPECT_EQ(chart->GetModel().series.size(), 3u);
    EXPECT_EQ(chart->GetModel().segments.size(), 1u);
    EXPECT_EQ(chart->GetModel().markers.size(), 2u);
    EXPECT_EQ(ChartGetInt(m_chart, prop::YExponent), 0);
    // The colours are counted in the file read back, so the test covers what was saved and not
    // just the model.
    const auto png = ui::test::SavePicture(chart->GetWidget(), "chart-lines");
    const QImage picture(QString::fromStdString(png.string()));
    ASSERT_FALSE(picture.isNull());
    // The three curve colours and the red limit line are drawn.
    EXPECT_GT(CountColour(picture, QColor(255, 0, 0)), 300);
    EXPECT_GT(CountColour(picture, QColor(0, 160, 0)), 100);
    EXPECT_GT(CountColour(picture, QColor(0, 0, 255)), 40); // thin and dashed
}

TEST_F(ChartWindowTest, BarChartOfStackedBandsAndValues)
{
    FillBarChart(true);
    CChart* chart = ChartFromHandle(m_chart);
    ASSERT_NE(chart, nullptr);
    const auto png = ui::test::SavePicture(chart->GetWidget(), "chart-bars");
    const QImage picture(QString::fromStdString(png.string()));
    ASSERT_FALSE(picture.isNull());
    EXPECT_GT(CountColour(picture, QColor(0, 170, 0)), 5000);  // GOOD band
    EXPECT_GT(CountColour(picture, QColor(230, 0, 0)), 5000);  // POOR band
    EXPECT_GT(CountColour(picture, QColor(0, 0, 255)), 2000);  // the intrusion bars over them
    FillBarChart(false);
    // Fetched anew from the handle: the second fill destroyed the chart that the local pointer
    // refers to. Four markers are the rating texts alone.
    EXPECT_EQ(ChartFromHandle(m_chart)->GetModel().markers.size(), 4u);
}

// Two stacked plot areas of a left and a right curve each, all four starting and finishing at one point, as the
// left and right ankle plot draws them.
TEST_F(ChartWindowTest, StackedAreasHaveLegendsOfTheirOwnAndTheTextsOfAPointStandApart)
{
    const HCHART h = Make(CHART_SCIENTIFIC);
    const int curves = 4, points = 60;
    std::vector<double> x, y;
    for (int c = 0; c < curves; ++c)
        for (int i = 0; i < points; ++i) {
            // Rises from 0 to about 1 and falls back to 0, so each curve runs out along a parabola
            // and returns on it, starting and finishing at the origin. Curve 0 reaches nearly (4,
            // 6), curve 1 nearly (8, -5).
            const double t = std::sin(std::numbers::pi * i / (points - 1));
            x.push_back((c + 1) * 4.0 * t);
            y.push_back((c % 2 == 0 ? 6.0 : -5.0) * t * t);
        }
    ChartSetInt(h, prop::CurveCount, curves);
    ChartSetInt(h, prop::PointCount, points);
    ChartSetArray(h, prop::XData, std::span<const double>(x));
    ChartSetArray(h, prop::YData, std::span<const double>(y));
    // Two curves on each axis, and no OverlappingAxes as in FillBarChart, so the axes get plot
    // areas of their own, one above the other.
    const int perAxis[] = {2, 2};
    ChartSetArray(h, prop::CurvesPerAxis, std::span<const int>(perAxis));
    ChartSetTextList(h, prop::CurveLabels, "left\tright\tleft\tright\t", curves);
    const COLORREF colours[] = {0x0000C6, 0xC6C600, 0x008080, 0x00C600};
    ChartSetArray(h, prop::CurveColours, std::span<const COLORREF>(colours));
    ChartSetInt(h, prop::AnnotationTextSize, 70);
    std::vector<int> axes;
    for (int m = 0; m < 8; ++m) {
        // The second curve of an area finishes a pixel or two from the first, its text the same.
        const bool near = m % 4 == 3;
        ChartSetElement(h, prop::AnnotationX, m, near ? 0.03 : 0.0);
        ChartSetElement(h, prop::AnnotationY, m, near ? -0.02 : 0.0);
        ChartSetElement(h, prop::AnnotationTypes, m, 16);
        ChartSetElement(h, prop::AnnotationColours, m, COLORREF{0x0000FF});
        ChartSetElement(h, prop::AnnotationTexts, m, std::string(m % 2 == 0 ? "Start: (0.0, 0.0)" : "Finish: (0.0, 0.0)"));
        axes.push_back(m < 4 ? 0 : 1);
    }
    ChartSetArray(h, prop::AnnotationAxis, std::span<const int>(axes));
    ChartRebuild(h);
    CChart* chart = ChartFromHandle(h);
    ASSERT_NE(chart, nullptr);
    auto* plot = chart->GetWidget()->findChild<QCustomPlot*>();
    ASSERT_NE(plot, nullptr);

    // Each area's names in a legend of its own, directly under it.
    std::vector<std::vector<std::string>> legends;
    QCPAxisRect* above = nullptr;
    // Goes down the rows and remembers the last plot area passed, so a legend is checked against
    // the area right above it. qobject_cast gives null for an element of another kind, or for
    // none, and such rows are passed over.
    for (int row = 0; row < plot->plotLayout()->rowCount(); ++row) {
        QCPLayoutElement* element = plot->plotLayout()->element(row, 0);
        if (auto* rect = qobject_cast<QCPAxisRect*>(element))
            above = rect;
        if (auto* legend = qobject_cast<QCPLegend*>(element)) {
            legends.emplace_back();
            for (int i = 0; i < legend->itemCount(); ++i) {
                auto* item = qobject_cast<QCPPlottableLegendItem*>(legend->item(i));
                ASSERT_NE(item, nullptr);
                EXPECT_EQ(item->plottable()->keyAxis()->axisRect(), above) << "a name under its own area";
                legends.back().push_back(item->plottable()->name().toStdString());
            }
        }
    }
    EXPECT_EQ(legends, (std::vector<std::vector<std::string>>{{"left", "right"}, {"left", "right"}}));

    // The texts of the point once in each area, on lines apart.
    platform::print::test::CTextRecorder page(900, 520, 96);
    {
        // The painter lives in a block of its own so that it has finished on the page before the
        // recorded texts are read.
        QCPPainter painter(&page);
        plot->toPainter(&painter, 900, 520);
    }
    std::map<std::string, std::vector<QRectF>> boxes;
    for (const auto& text : page.Pages().front())
        if (text.text.ends_with(": (0.0, 0.0)"))
            boxes[text.text].push_back(text.box);
    ASSERT_EQ(boxes["Start: (0.0, 0.0)"].size(), 2u);
    ASSERT_EQ(boxes["Finish: (0.0, 0.0)"].size(), 2u);
    for (int area = 0; area < 2; ++area) {
        const QRectF start = boxes["Start: (0.0, 0.0)"][static_cast<std::size_t>(area)];
        const QRectF finish = boxes["Finish: (0.0, 0.0)"][static_cast<std::size_t>(area)];
        // The larger of the two possible gaps, so it does not matter which text is on top. With
        // one at 100 to 112 and the other at 114 to 126 the gaps are -26 and 2, giving 2; where
        // the boxes overlap in height both are negative.
        const double between = std::max(start.top() - finish.bottom(), finish.top() - start.bottom());
        EXPECT_GE(between, 1.0) << "area " << area << ": the glyphs of the two texts keep apart";
    }
    ui::test::SavePicture(chart->GetWidget(), "chart-stacked-areas");
}

TEST_F(ChartWindowTest, PointTextsTooWideForTheirShareGoOnTwoLines)
{
    FillBarChart(true);
    const char* names[] = {"", "Left FootRest", "Left Toepan", "Center Toepan", "Right Toepan", "Brake Pedal", "Left IP",
                           "Right IP", ""};
    for (int i = 0; i < 9; ++i)
        ChartSetElement(m_chart, prop::PointLabels, i, std::string(names[i]));
    ChartRebuild(m_chart);
    CChart* chart = ChartFromHandle(m_chart);
    ASSERT_NE(chart, nullptr);
    auto* plot = chart->GetWidget()->findChild<QCustomPlot*>();
    // findChild looks at descendants and not at the widget itself, so the case where the chart's
    // own widget is the plot is tried separately.
    if (plot == nullptr)
        plot = qobject_cast<QCustomPlot*>(chart->GetWidget());
    ASSERT_NE(plot, nullptr);
    // Reads the labels the axis holds at the moment of the call. They depend on the width last
    // drawn, so it has to be called after SaveImage.
    const auto labels = [&] {
        QStringList texts;
        for (const QString& text : plot->axisRect()->axis(QCPAxis::atBottom)->tickVectorLabels())
            if (!text.isEmpty())
                texts << text;
        return texts;
    };
    chart->SaveImage(ui::test::PictureFolder() / "chart-bars-800.png", 800, 560);
    // About 78 pixels a point: the texts that need more break, the others stay.
    EXPECT_EQ(labels(), QStringList({"Left\nFootRest", "Left Toepan", "Center\nToepan", "Right\nToepan", "Brake Pedal",
                                     "Left IP", "Right IP"}));
    // The same chart drawn wider after the narrow picture: the breaks must be gone again, so they
    // have to be worked out from the original texts at each drawing and not kept in them.
    chart->SaveImage(ui::test::PictureFolder() / "chart-bars-1400.png", 1400, 560);
    EXPECT_EQ(labels(), QStringList({"Left FootRest", "Left Toepan", "Center Toepan", "Right Toepan", "Brake Pedal",
                                     "Left IP", "Right IP"}));
}

TEST_F(ChartWindowTest, ShortArraysAreRefusedNotRead)
{
    const HCHART h = Make(CHART_SCIENTIFIC);
    ChartSetInt(h, prop::CurveCount, 2);
    ChartSetInt(h, prop::PointCount, 1000);
    // Ten values where 2 curves of 1000 points need 2000. The shortage is reported by
    // ChartRefresh, which answers false and leaves the text in the model's error.
    const std::vector<double> few(10, 1.0);
    ChartSetArray(h, prop::XData, std::span<const double>(few));
    ChartSetArray(h, prop::YData, std::span<const double>(few));
    EXPECT_FALSE(ChartRefresh(h));
    EXPECT_THAT(ChartFromHandle(h)->GetModel().error, HasSubstr("2 curves of 1000 points need 2000"));
    // Curve 2 is just past the end, as two curves have indexes 0 and 1. The read of curve 1, point
    // 999 below is within the counts, but at index 1999 it lies beyond the ten values stored, so
    // it is refused too.
    EXPECT_FALSE(ChartSetCell(h, prop::YData, 2, 0, 1.0));
    double value = 0;
    EXPECT_FALSE(ChartGetCell(h, prop::YData, 1, 999, value));
}

TEST_F(ChartWindowTest, SaveExportAndPrintToPdfReadBack)
{
    FillLineChart();
    CChart* chart = ChartFromHandle(m_chart);
    const auto dir = TempFolder();
    for (const char* name : {"chart.png", "chart.bmp", "chart.jpg"}) {
        SCOPED_TRACE(name);
        // The size asked for differs from the 900 by 520 of the window, so the picture has to be
        // drawn for its own size and not copied from the screen.
        chart->SaveImage(dir / name, 800, 400);
        const QImage back(QString::fromStdString((dir / name).string()));
        EXPECT_EQ(back.size(), QSize(800, 400));
    }
    EXPECT_TRUE(ChartExportBitmap(m_chart, 640, 480, dir / "frame000.bmp"));
    QFile bmp(QString::fromStdString((dir / "frame000.bmp").string()));
    ASSERT_TRUE(bmp.open(QIODevice::ReadOnly));
    // BM is the signature that opens a Windows bitmap. It is checked in the raw bytes because
    // QImage can recognise a format by its content, whatever the extension says.
    EXPECT_TRUE(bmp.read(2) == "BM");
    EXPECT_EQ(QImage(QString::fromStdString((dir / "frame000.bmp").string())).size(), QSize(640, 480));
    // A frame that cannot be written says why, naming its file.
    std::filesystem::create_directories(dir / "taken.bmp");
    // Two failures with different wording: the first cannot open a file at all, the second finds a
    // folder under the final name and fails on replacing it.
    const struct {
        const char* name;
        std::filesystem::path file;
        std::string failure;
    } unwritten[] = {
        {"no such folder", dir / "no-such-folder" / "x.bmp",
         "Cannot write \"" + (dir / "no-such-folder" / "x.bmp").string() + "\": No such file or directory"},
        {"a folder in its place", dir / "taken.bmp",
         "Cannot replace \"" + (dir / "taken.bmp").string() + "\": Is a directory"},
    };
    for (const auto& c : unwritten) {
        SCOPED_TRACE(c.name);
        std::string failure;
        EXPECT_FALSE(ChartExportBitmap(m_chart, 640, 480, c.file, &failure));
        EXPECT_EQ(failure, c.failure);
        EXPECT_FALSE(ChartExportBitmap(m_chart, 640, 480, c.file)) << "without a place for the failure";
    }
    // The chart object reports a failed picture by throwing, while the functions by handle turn it
    // into an answer of false or 0 and an optional text.
    EXPECT_THROW(chart->SaveImage(dir / "no-such-folder" / "x.png", 10, 10), std::runtime_error);

    chart->WritePdf(dir / "chart.pdf");
    QFile pdf(QString::fromStdString((dir / "chart.pdf").string()));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    const QByteArray bytes = pdf.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF"));
    EXPECT_GT(bytes.size(), 2000);
    // No partial file may stay beside the finished one.
    EXPECT_FALSE(std::filesystem::exists(dir / "chart.pdf.part"));
}

// A disk that takes nothing (read-only), no more bytes or no new file, mounted by root in a mount namespace of the
// test's own: a saved picture and an exported frame each say why, naming the file, and leave nothing.
TEST_F(ChartWindowTest, APictureOnADiskThatTakesNoFileIsToldWithTheFileAndWhy)
{
    using platform::test::CRefusingDisk;
    // Mounting needs rights the test machine may not give; the test is then skipped with the
    // reason and does not fail.
    if (const std::string why = platform::test::NoRefusingDisk(); !why.empty())
        GTEST_SKIP() << why;
    FillLineChart();
    const std::filesystem::path disk = TempFolder() / "disk";
    const std::filesystem::path graph = disk / "graph.png";
    const std::filesystem::path frame = disk / "frame000.bmp";
    // Stands in for the file window and answers the same path each time. It refers to locals of
    // this test, so the dialogs have to be put back before the test ends.
    SetChartDialogs({[&](ui::CWnd*, const std::string&, const std::vector<std::string>&, const std::string&) {
                         return std::optional<std::filesystem::path>(graph);
                     },
                     nullptr});
    for (const auto& c : platform::test::kRefusingDisks) {
        SCOPED_TRACE(c.name);
        // Mounted for one round of the loop and taken away by its destructor. The checks that no
        // file exists run while the disk is still there.
        const CRefusingDisk refusing(disk, c.shape);
        const std::string why = CRefusingDisk::Cause(c.shape);
        std::string failure;
        EXPECT_EQ(ChartSave(m_chart, &failure), 0);
        EXPECT_EQ(failure, "Cannot write \"" + graph.string() + "\": " + why);
        // Emptied so that the text of the failed save cannot pass for that of the export.
        failure.clear();
        EXPECT_FALSE(ChartExportBitmap(m_chart, 640, 480, frame, &failure));
        EXPECT_EQ(failure, "Cannot write \"" + frame.string() + "\": " + why);
        EXPECT_FALSE(std::filesystem::exists(graph));
        EXPECT_FALSE(std::filesystem::exists(frame));
    }
    SetChartDialogs({});
}

TEST_F(ChartWindowTest, SaveAndPrintCommandsAskTheirDialogs)
{
    FillLineChart();
    const auto dir = TempFolder();
    // The chooser reads this at each call, so changing it between calls changes the next answer.
    // An empty optional is the user's cancel.
    std::optional<std::filesystem::path> answer = dir / "graph.jpg";
    std::string asked;
    std::size_t filters = 0;
    const auto chooser = [&](ui::CWnd*, const std::string& title, const std::vector<std::string>& entries, const std::string&) {
        asked = title;
        filters = entries.size();
        return answer;
    };
    SetChartDialogs({chooser, nullptr});
    // ChartSave has three answers: 1 for saved, IDCANCEL when the user gave up, and 0 when the
    // file could not be written. A caller that tests for non-zero would take a cancel for a
    // success.
    EXPECT_EQ(ChartSave(m_chart), 1);
    EXPECT_EQ(asked, "Save Graph");
    EXPECT_EQ(filters, 3u);
    EXPECT_EQ(QImage(QString::fromStdString((dir / "graph.jpg").string())).size(), QSize(900, 520));
    answer.reset();
    EXPECT_EQ(ChartSave(m_chart), ui::IDCANCEL); // cancelled: no failure
    answer = dir / "no-such-folder" / "graph.png";
    EXPECT_EQ(ChartSave(m_chart), 0); // cannot be written
    std::string failure;
    EXPECT_EQ(ChartSave(m_chart, &failure), 0);
    EXPECT_EQ(failure, "Cannot write \"" + answer->string() + "\": No such file or directory");

    // Printing: the print dialog may change the printer's settings; the suite's printer writes a PDF file.
    bool print = true;
    // Gets the settings by reference and changes them in place; the answer says whether to print.
    // Both are read from locals at the call, so print can be turned off later without setting the
    // dialogs again.
    const auto dialog = [&](ui::CWnd*, platform::print::DEVMODE& settings) {
        settings.output = dir / "printed.pdf";
        return print;
    };
    SetChartDialogs({chooser, dialog});
    EXPECT_TRUE(ChartPrint(m_chart));
    QFile printed(QString::fromStdString((dir / "printed.pdf").string()));
    ASSERT_TRUE(printed.open(QIODevice::ReadOnly));
    EXPECT_TRUE(printed.readAll().startsWith("%PDF"));
    print = false;
    // Removed so that the check after the cancelled print cannot find the file of the print before
    // it.
    std::filesystem::remove(dir / "printed.pdf");
    EXPECT_FALSE(ChartPrint(m_chart));
    EXPECT_FALSE(std::filesystem::exists(dir / "printed.pdf"));
    // A dialog that asks nothing prints with the application's printer: a file named after the title in the print folder.
    SetChartDialogs({chooser, [](ui::CWnd*, platform::print::DEVMODE&) { return true; }});
    // The folder does not exist yet and is made by printing, unlike the folder of a file named in
    // the settings. The title gives the file name with its colons replaced: "Left Ankle:" becomes
    // "Left Ankle_", and the double space stays.
    platform::print::SetPrintFolder(dir / "prints");
    EXPECT_TRUE(ChartPrint(m_chart));
    EXPECT_TRUE(std::filesystem::exists(dir / "prints" / "Left Ankle_  Test Number_ 1234.pdf"));
    // A file the settings name goes nowhere else: its folder must exist.
    SetChartDialogs({chooser, [&](ui::CWnd*, platform::print::DEVMODE& settings) {
                         settings.output = dir / "no-such-folder" / "x.pdf";
                         return true;
                     }});
    EXPECT_FALSE(ChartPrint(m_chart));
    // A system printer that is not there prints nothing and says so by its answer.
    SetChartDialogs({chooser, [](ui::CWnd*, platform::print::DEVMODE& settings) {
                         settings.format = platform::print::EPrintFormat::Printer;
                         settings.dmDeviceName = "No Such Printer";
                         return true;
                     }});
    EXPECT_FALSE(ChartPrint(m_chart));
    SetChartDialogs({});
}

TEST_F(ChartWindowTest, SaveAndPrintUseTheLayersFileAndPrintWindowsByDefault)
{
    FillLineChart();
    const auto dir = TempFolder();
    // Kept and put back at the end, so that a printer chosen in the print window does not become
    // the default for the tests that follow.
    const ui::CPrinterSettings start = ui::GetDefaultPrinterSettings();
    ui::CModalDriver driver;

    // Save: the file window with the three picture types; a name without an extension is saved as PNG.
    driver.Push([&](ui::CModalRun& run) {
        EXPECT_EQ(run.GetCaption(), "Save Graph");
        auto* types = run.GetDialog()->GetDlgItemAs<ui::CComboBox>(ui::IDC_FILE_TYPE);
        ASSERT_EQ(types->GetCount(), 3);
        EXPECT_EQ(types->GetLBText(1), "Windows Bitmap (*.bmp)");
        run.GetDialog()->SetDlgItemText(ui::IDC_FILE_NAME, (dir / "graph").string());
        run.Press(ui::IDOK);
    });
    EXPECT_EQ(ChartSave(m_chart), 1);
    QFile png(QString::fromStdString((dir / "graph.png").string()));
    ASSERT_TRUE(png.open(QIODevice::ReadOnly));
    // The first four bytes of a PNG file. The hex escape ends before the P, which is not a hex
    // digit, so the literal is the byte 0x89 followed by three letters.
    EXPECT_TRUE(png.read(4) == "\x89PNG");
    EXPECT_EQ(QImage(QString::fromStdString((dir / "graph.png").string())).size(), QSize(900, 520));

    // Cancel answers IDCANCEL and writes nothing.
    driver.Push([&](ui::CModalRun& run) {
        run.GetDialog()->SetDlgItemText(ui::IDC_FILE_NAME, (dir / "cancelled.png").string());
        run.Press(ui::IDCANCEL);
    });
    EXPECT_EQ(ChartSave(m_chart), ui::IDCANCEL);
    EXPECT_FALSE(std::filesystem::exists(dir / "cancelled.png"));

    // Print: the print window with the PDF file as the printer; one landscape Letter page.
    driver.Push([&](ui::CModalRun& run) {
        EXPECT_EQ(run.GetCaption(), "Print");
        // Starting from -1 makes the search begin at the first entry. The file name below has no
        // extension, and the file is then looked for as printed.pdf.
        run.GetDialog()->GetDlgItemAs<ui::CComboBox>(ui::IDC_PRINT_PRINTER)->SelectString(-1, ui::kPrintToPdfFile);
        run.GetDialog()->SetDlgItemText(ui::IDC_PRINT_PDFFILE, (dir / "printed").string());
        run.Press(ui::IDOK);
    });
    EXPECT_TRUE(ChartPrint(m_chart));
    QFile pdf(QString::fromStdString((dir / "printed.pdf").string()));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    const QByteArray bytes = pdf.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF"));
    // Letter is 8.5 by 11 inches, at 72 points an inch 612 by 792; landscape puts the 792 first.
    EXPECT_TRUE(bytes.contains("/MediaBox [0 0 792.000000 612.000000]")) << "landscape Letter";
    EXPECT_FALSE(std::filesystem::exists(dir / "printed.pdf.part"));

    // Cancelling the print window prints nothing.
    std::filesystem::remove(dir / "printed.pdf");
    driver.Push([](ui::CModalRun& run) { run.Press(ui::IDCANCEL); });
    EXPECT_FALSE(ChartPrint(m_chart));
    EXPECT_FALSE(std::filesystem::exists(dir / "printed.pdf"));
    // No window came up that the test had not queued a handler for, such as a message box with an
    // error.
    EXPECT_TRUE(driver.GetUnexpectedRuns().empty());
    ui::SetDefaultPrinterSettings(start);
}

TEST_F(ChartWindowTest, CopyPictureReachesTheClipboardAtItsAspect)
{
    FillBarChart(false);
    // Emptied first, so the image read back can only come from the copy below.
    QGuiApplication::clipboard()->clear();
    EXPECT_TRUE(ChartCopyPicture(m_chart, 10000, 5000));
    const QImage copied = QGuiApplication::clipboard()->image();
    ASSERT_FALSE(copied.isNull());
    // Checks the proportion alone: 10000 by 5000 has to arrive twice as wide as high, whatever its
    // size in pixels. A width of 0 has no proportion and is refused below.
    EXPECT_EQ(copied.width(), 2 * copied.height());
    EXPECT_GT(CountColour(copied, QColor(0, 170, 0)), 1000);
    EXPECT_FALSE(ChartCopyPicture(m_chart, 0, 5000));
}

TEST_F(ChartWindowTest, CursorTakesTheNearestPointAndNotifies)
{
    const HCHART h = Make(CHART_SCIENTIFIC);
    ChartSetInt(h, prop::CurveCount, 2);
    ChartSetInt(h, prop::PointCount, 3);
    // Three points for each of two curves, one curve after the other. Curve 0 peaks at (1, 10) and
    // curve 1 is flat at 5, so at x 1 the two points are well apart in height.
    const double x[] = {0, 1, 2, 0, 1, 2}, y[] = {0, 10, 0, 5, 5, 5};
    ChartSetArray(h, prop::XData, x);
    ChartSetArray(h, prop::YData, y);
    ChartSetInt(h, 2617, 3);
    ChartSetInt(h, prop::CursorNotify, 1);
    ChartRebuild(h);
    CChart* chart = ChartFromHandle(h);
    int notified = 0;
    // The command packs the notification code into the high word of wParam and the control id into
    // the low word, with the chart's handle in lParam. The id is 1 because Make defaults to it.
    m_parent.m_onCommand = [&](ui::WPARAM wParam, ui::LPARAM lParam) {
        EXPECT_EQ(wParam >> 16, static_cast<ui::WPARAM>(CHART_NOTIFY_CURSOR));
        EXPECT_EQ(wParam & 0xFFFF, 1u); // the chart's control id
        EXPECT_EQ(static_cast<HCHART>(lParam), h);
        ++notified;
        // As the rating chart does: read the point and label it.
        double px = 0, py = 0;
        EXPECT_TRUE(ChartGetCell(h, prop::XData, ChartGetInt(h, prop::CursorCurve), ChartGetInt(h, prop::CursorPoint), px));
        EXPECT_TRUE(ChartGetCell(h, prop::YData, ChartGetInt(h, prop::CursorCurve), ChartGetInt(h, prop::CursorPoint), py));
        ChartSetElement(h, prop::AnnotationX, 0, px);
        ChartSetElement(h, prop::AnnotationY, 0, py);
        ChartSetElement(h, prop::AnnotationTypes, 0, 0);
        ChartSetElement(h, prop::AnnotationTexts, 0, std::string("|l Test Number: 1234"));
        // Rebuilds the chart from inside its own notification, so PlaceCursor has to cope with a
        // model that changes before the call to the parent returns.
        ChartRebuild(h);
    };
    // The top of curve 0 lies at x 1, y 10: the middle of the plot, near its top.
    const QImage before = chart->RenderImage(900, 520);
    QWidget* window = chart->GetWidget();
    window->resize(900, 520);
    int found = 0;
    // Tries the middle column from the top down in steps of 4 pixels until a position is taken.
    // The first one taken lies near the upper edge of the plot, closer to the peak at y 10 than to
    // curve 1 at y 5. If none is taken, found stays 0.
    for (int py = 0; py < 520 && found == 0; py += 4)
        if (chart->PlaceCursor(450, py))
            found = py;
    ASSERT_GT(found, 0);
    EXPECT_EQ(ChartGetInt(h, prop::CursorCurve), 0);
    EXPECT_EQ(ChartGetInt(h, prop::CursorPoint), 1);
    // One notification after a whole series of tries: the positions that were refused did not
    // reach the parent.
    EXPECT_EQ(notified, 1);
    EXPECT_EQ(chart->GetModel().markers.size(), 1u);
    EXPECT_FALSE(chart->PlaceCursor(5, 5)); // outside the plot area
    // Without 2622 the parent hears nothing.
    ChartSetInt(h, prop::CursorNotify, 0);
    EXPECT_TRUE(chart->PlaceCursor(450, found));
    EXPECT_EQ(notified, 1);
    // Taken off because the handler refers to locals of this test, while m_parent lives on until
    // the fixture is destroyed.
    m_parent.m_onCommand = nullptr;
    ui::test::SavePicture(window, "chart-cursor");
    (void)before;
}

TEST_F(ChartWindowTest, ZoomByRectangleAndWheelRecomputesTheReductionAndDoubleClickGoesHome)
{
    const HCHART h = Make(CHART_SCIENTIFIC);
    const int n = 100000;
    std::vector<double> x(n), y(n);
    for (int i = 0; i < n; ++i)
        x[static_cast<std::size_t>(i)] = i, y[static_cast<std::size_t>(i)] = std::sin(i * 0.05) * 10;
    ChartSetInt(h, prop::CurveCount, 1);
    ChartSetInt(h, prop::PointCount, n);
    ChartSetArray(h, prop::XData, std::span<const double>(x));
    ChartSetArray(h, prop::YData, std::span<const double>(y));
    ChartRebuild(h);
    CChart* chart = ChartFromHandle(h);
    // Mouse and wheel events go to the plot inside the chart's widget, not to the widget around
    // it.
    QWidget* plot = chart->GetWidget()->layout()->itemAt(0)->widget();
    // Draws at once, so that the visible range and the count of drawn points are those of this
    // state when read. The same is needed after each zoom below.
    plot->repaint();
    const auto home = chart->GetVisibleXRange();
    EXPECT_EQ(home, std::make_pair(0.0, n - 1.0));
    const std::size_t homeDrawn = chart->GetDrawnPointCounts().at(0);
    // At most four points for each of the 900 columns, 3600 out of 100,000.
    EXPECT_LT(homeDrawn, 4u * 900);
    // Drag a rectangle over the middle fifth of the plot.
    QTest::mousePress(plot, Qt::LeftButton, Qt::NoModifier, QPoint(400, 200));
    QTest::mouseMove(plot, QPoint(480, 300));
    QTest::mouseRelease(plot, Qt::LeftButton, Qt::NoModifier, QPoint(500, 300));
    plot->repaint();
    const auto zoomed = chart->GetVisibleXRange();
    // The drag covers 100 of at most 900 pixels, so at least some 11,000 samples stay in view.
    // That is still above the limit of 3600, so the zoomed curve must be reduced as well.
    EXPECT_GT(zoomed.first, home.first + n * 0.2);
    EXPECT_LT(zoomed.second, home.second - n * 0.2);
    // Fewer samples per column now: the curve is drawn from the zoomed range alone, about as many points.
    EXPECT_LT(chart->GetDrawnPointCounts().at(0), 4u * 900);
    EXPECT_GT(chart->GetDrawnPointCounts().at(0), 100u);
    // The wheel zooms further; a double click goes home.
    QWheelEvent wheel(QPointF(450, 200), plot->mapToGlobal(QPointF(450, 200)), QPoint(), QPoint(0, 120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    // An angle of 120 is one notch of an ordinary wheel, turned forward. sendEvent delivers it
    // before returning, so the repaint already shows the new range.
    QCoreApplication::sendEvent(plot, &wheel);
    plot->repaint();
    EXPECT_LT(chart->GetVisibleXRange().second - chart->GetVisibleXRange().first, zoomed.second - zoomed.first);
    QTest::mouseDClick(plot, Qt::LeftButton, Qt::NoModifier, QPoint(450, 200));
    plot->repaint();
    EXPECT_EQ(chart->GetVisibleXRange(), home);
    EXPECT_EQ(chart->GetDrawnPointCounts().at(0), homeDrawn);
}

TEST_F(ChartWindowTest, ReducedAndFullDrawingAgreeInEachColumn)
{
    // A noisy channel of 200,000 points drawn over 400 columns, each point at the centre of its pixel.
    const int columns = 400, rows = 300, n = 200000;
    std::vector<double> x(n), y(n);
    unsigned seed = 7;
    for (int i = 0; i < n; ++i) {
        // A fixed seed gives the same noise in every run, and unsigned arithmetic wraps without
        // harm. The upper bits are used because the low bits of such a generator repeat quickly.
        seed = seed * 1103515245u + 12345u;
        x[static_cast<std::size_t>(i)] = i;
        // The noise runs from -20 to 20 on a sine of 100, with a single high sample every 50,000.
        // At 100,000 the sine is near -99 and the sample near 41, far above its neighbours: a
        // reduction that lost it would show a different top in that column.
        y[static_cast<std::size_t>(i)] = std::sin(i * 0.0003) * 100 + static_cast<int>((seed >> 16) % 41) - 20 +
                                         (i % 50000 == 0 ? 140 : 0);
        // Samples 120,001 to 120,999 are missing. A column covers 500 samples, so column 241,
        // samples 120,500 to 120,999, has no value at all and has to stay empty in both drawings.
        if (i > 120000 && i < 121000)
            y[static_cast<std::size_t>(i)] = std::nan("");
    }
    const auto draw = [&](const ReducedCurve& c) {
        QImage image(columns, rows, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        // Width 0 is Qt's pen of one pixel at any scale. Without antialiasing each pixel is either
        // black or white, so the comparison below needs no tolerance.
        painter.setPen(QPen(Qt::black, 0, Qt::SolidLine, Qt::FlatCap));
        QPolygonF line;
        // Ends the line at a gap. A lone point makes no line and is dropped, but the list is
        // cleared in either case, or the next stretch would be joined across the gap.
        const auto flush = [&] {
            if (line.size() > 1)
                painter.drawPolyline(line);
            line.clear();
        };
        for (std::size_t i = 0; i < c.x.size(); ++i) {
            if (std::isnan(c.y[i])) {
                flush();
                continue;
            }
            // The last sample falls on column 400 exactly, 199,999 * 400 / 199,999, which is one
            // too far; the limit puts it in column 399.
            const double column = std::min(std::floor(c.x[i] * columns / (n - 1)), columns - 1.0);
            line << QPointF(column, std::floor(rows / 2.0 - c.y[i])); // whole pixels: no rounding differences
        }
        flush();
        return image;
    };
    const ReducedCurve reduced = ReduceByColumn(x, y, 0.0, n - 1.0, columns);
    EXPECT_LT(reduced.x.size(), static_cast<std::size_t>(columns) * 4 + 8);
    const QImage full = draw({x, y});
    const QImage fewer = draw(reduced);
    for (int c = 0; c < columns; ++c) {
        // The highest and lowest drawn row of the column in each picture, -1 where it is blank.
        // Only these extremes are compared, not the pixels between them.
        int topFull = -1, bottomFull = -1, topFewer = -1, bottomFewer = -1;
        for (int r = 0; r < rows; ++r) {
            if (full.pixelColor(c, r) != Qt::white) {
                if (topFull < 0)
                    topFull = r;
                bottomFull = r;
            }
            if (fewer.pixelColor(c, r) != Qt::white) {
                if (topFewer < 0)
                    topFewer = r;
                bottomFewer = r;
            }
        }
        ASSERT_EQ(topFull, topFewer) << "column " << c;
        ASSERT_EQ(bottomFull, bottomFewer) << "column " << c;
    }
}

TEST_F(ChartWindowTest, CustomiseChangesTitlesRangesAndColours)
{
    FillLineChart();
    ui::CModalDriver driver;
    driver.Push([](ui::CModalRun& run) {
        ui::CDialog* dialog = run.GetDialog();
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->GetDlgItemText(IDC_CHART_TITLE), "Left Ankle:  Test Number: 1234");
        EXPECT_FALSE(dialog->GetDlgItem(IDC_CHART_YMIN)->IsWindowEnabled());
        ui::test::SavePicture(run.GetWindow(), "chart-customize");
        dialog->SetDlgItemText(IDC_CHART_TITLE, "Ankle rotation");
        // Takes the automatic range off, so that the -50 and 50 entered next are used. Until then
        // the field for the start is disabled, as checked above.
        dialog->GetDlgItemAs<ui::CButton>(IDC_CHART_YAUTO)->Click();
        dialog->SetDlgItemText(IDC_CHART_YMIN, "-50");
        dialog->SetDlgItemText(IDC_CHART_YMAX, "50");
        // Chooses the second of the two background buttons, the one after white. The model then
        // holds 0 as the graph's background, which is black.
        dialog->CheckRadioButton(IDC_CHART_WHITE, IDC_CHART_WHITE + 1, IDC_CHART_WHITE + 1);
        dialog->CheckDlgButton(IDC_CHART_LEGEND, 0);
        run.Press(ui::IDOK);
    });
    EXPECT_EQ(ChartCustomize(m_chart), 1);
    const ChartModel& model = ChartFromHandle(m_chart)->GetModel();
    EXPECT_EQ(model.title, "Ankle rotation");
    EXPECT_EQ(model.axes.at(0).range.min, -50.0);
    EXPECT_EQ(model.axes.at(0).range.max, 50.0);
    EXPECT_EQ(model.graphBack, 0u);
    EXPECT_TRUE(ChartFromHandle(m_chart)->Options().hideLegend);
    ui::test::SavePicture(ChartFromHandle(m_chart)->GetWidget(), "chart-customized");
    // Cancel changes nothing; a range that ends below its start is refused with a message.
    driver.Push([](ui::CModalRun& run) {
        run.GetDialog()->SetDlgItemText(IDC_CHART_TITLE, "not taken");
        run.Press(ui::IDCANCEL);
    });
    EXPECT_EQ(ChartCustomize(m_chart), 0);
    EXPECT_EQ(ChartFromHandle(m_chart)->GetModel().title, "Ankle rotation");
    // Two handlers for two nested windows. Pressing OK with an end of -60 below the start of -50
    // opens the message box, which the second handler closes; then the first goes on, finds the
    // dialog still open and cancels it. Both must be queued before ChartCustomize is called.
    driver.Push([](ui::CModalRun& run) {
        run.GetDialog()->SetDlgItemText(IDC_CHART_YMAX, "-60");
        run.Press(ui::IDOK);
        EXPECT_TRUE(run.IsRunning());
        run.Press(ui::IDCANCEL);
    });
    driver.Push([](ui::CModalRun& run) {
        EXPECT_EQ(run.GetText(), "The end of a range must be above its start.");
        run.Press(ui::IDOK);
    });
    EXPECT_EQ(ChartCustomize(m_chart), 0);
    EXPECT_TRUE(driver.GetUnexpectedRuns().empty());
}

} // namespace
