// Chart redraws users wait for, each beside the plainest drawing of the same points in the same iteration.
#include "platform/chart/ChartApi.h"
#include "platform/chart/Projection.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QWidget>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace {

namespace chart = platform::chart;
using Clock = std::chrono::steady_clock;

// The samples cover 10 s of a baseline axis of 10.1 s, about 1584 of the 1600 pixels, which makes
// some 631 points per column.
constexpr int kPoints = 1'000'000;
constexpr int kWidth = 1600;
constexpr int kHeight = 900;

double Seconds(Clock::time_point from, Clock::time_point to)
{
    return std::chrono::duration<double>(to - from).count();
}

// Needed before the first QWidget is made. QApplication keeps referring to argc and argv, so both
// are static and stay valid as long as the application does.
QApplication& Application()
{
    static int argc = 1;
    static char name[] = "ChartRedrawBench";
    static char* argv[] = {name, nullptr};
    static QApplication* app = [] {
        // The last argument 0 leaves a platform already set in the environment alone. It has to
        // come before the constructor, which reads the variable.
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
        return new QApplication(argc, argv);
    }();
    return *app;
}

// A 100 kHz crash pulse with noise: every pixel column holds about 600 samples of real spread.
struct Channel {
    std::vector<double> x, y;
    Channel() : x(kPoints), y(kPoints)
    {
        for (int i = 0; i < kPoints; ++i) {
            // Sample 10,000 is time zero: the record starts at -0.1 s and ends at 9.89999 s, in
            // steps of 10 microseconds.
            const double t = (i - 10000) * 0.00001;
            x[static_cast<std::size_t>(i)] = t;
            // The damped sine begins after time zero, while the ripple runs through the whole
            // record. One ripple period is about 9 samples, so each full column meets both its
            // extremes.
            y[static_cast<std::size_t>(i)] = (t > 0 ? 40.0 * std::sin(30.0 * t) * std::exp(-8.0 * t) : 0.0) +
                                             0.8 * std::sin(i * 0.7);
        }
    }
};

// Built on the first call, which the benchmark makes before its loop, so filling the vectors is
// not timed.
const Channel& TheChannel()
{
    static const Channel channel;
    return channel;
}

// A chart window holding the channel, as a view fills it.
struct ChartWindow {
    // Declared before wnd, which is built on its address. Members go in reverse order, so the
    // destructor body removes the chart first, then wnd goes, then the parent.
    QWidget parent;
    platform::ui::CWnd wnd{&parent};
    chart::HCHART handle{0};

    explicit ChartWindow(int type)
    {
        parent.resize(kWidth, kHeight);
        handle = chart::ChartCreate(type, 0, {0, 0, kWidth, kHeight}, &wnd, 1);
    }
    ~ChartWindow() { chart::ChartDestroy(handle); }
    // Looks the handle up on each call and dereferences the outcome, so it may be used only while
    // the chart exists.
    chart::CChart& Get() { return *chart::ChartFromHandle(handle); }
};

// The plain baseline: every point as one polyline of a QPainter on the same image size.
void DrawPolyline(QImage& image, const QPolygonF& line)
{
    QPainter painter(&image);
    painter.setPen(QPen(Qt::blue, 1));
    painter.drawPolyline(line);
}

void BM_RedrawChannel(benchmark::State& state)
{
    Application();
    const Channel& c = TheChannel();
    ChartWindow window(chart::CHART_SCIENTIFIC);
    // One curve of 1,000,000 points is announced before the arrays are handed over; the counts
    // must match the lengths of x and y.
    chart::ChartSetInt(window.handle, chart::prop::CurveCount, 1);
    chart::ChartSetInt(window.handle, chart::prop::PointCount, kPoints);
    chart::ChartSetArray(window.handle, chart::prop::XData, std::span<const double>(c.x));
    chart::ChartSetArray(window.handle, chart::prop::YData, std::span<const double>(c.y));
    chart::ChartSetText(window.handle, chart::prop::Title, "Head Acceleration X");
    chart::ChartRebuild(window.handle);

    // The same points in pixels for the baseline (mapped once, not timed).
    QPolygonF line;
    line.reserve(kPoints);
    // Sample 0 lands at x = 0 and the last at about 1584. Zero lies at mid-height, 450, and one
    // unit is 10 pixels, so a value of 40 is drawn at y = 50.
    for (int i = 0; i < kPoints; ++i)
        line << QPointF((c.x[static_cast<std::size_t>(i)] + 0.1) / 10.1 * kWidth, kHeight / 2.0 - c.y[static_cast<std::size_t>(i)] * 10);
    QImage plain(kWidth, kHeight, QImage::Format_RGB32);

    double chartSeconds = 0, plainSeconds = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        plain.fill(Qt::white);
        // The painter inside ends when the call returns, so the baseline drawing is finished
        // before t1 is taken.
        DrawPolyline(plain, line);
        const auto t1 = Clock::now();
        // The chart was rebuilt before the loop, so this times drawing alone. The image is
        // released at the end of the iteration, after t2.
        const QImage image = window.Get().RenderImage(kWidth, kHeight);
        benchmark::DoNotOptimize(image.constBits());
        const auto t2 = Clock::now();
        state.SetIterationTime(Seconds(t1, t2));
        plainSeconds += Seconds(t0, t1);
        chartSeconds += Seconds(t1, t2);
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["chart_ms"] = 1e3 * chartSeconds / n;
    state.counters["polyline_ms"] = 1e3 * plainSeconds / n;
    state.counters["x_polyline"] = chartSeconds / plainSeconds;
}
// The two seconds are counted in the reported chart time; the baseline drawing comes on top of
// them.
BENCHMARK(BM_RedrawChannel)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

// A 100 x 100 surface of 60 levels at 640 x 480: projection, depth order and level colours, beside the
// same quads (projected before the loop) filled in one colour in the order they come.
void BM_DrawSurface(benchmark::State& state)
{
    Application();
    constexpr int kSide = 100, kW = 640, kH = 480;
    std::vector<float> x, y, z;
    // Rows are appended one after another, so point (r, c) has index r * kSide + c, which the
    // lambda below relies on. At c = 50, r = 40 the exponential is 1 and the height about 1052.
    for (int r = 0; r < kSide; ++r)
        for (int c = 0; c < kSide; ++c) {
            const double dx = (c - 50) / 25.0, dz = (r - 40) / 30.0;
            x.push_back(static_cast<float>(c * 10));
            y.push_back(static_cast<float>(1000 * std::exp(-(dx * dx + dz * dz)) + 80 * std::sin(c * 0.3)));
            z.push_back(static_cast<float>(r * 10));
        }
    ChartWindow window(chart::CHART_3D);
    const chart::HCHART h = window.handle;
    chart::ChartPrepare3D(h);
    chart::ChartSetInt(h, chart::prop::PlottingMethod, 4);
    chart::ChartSetInt(h, chart::prop::ViewAngle, 135);
    chart::ChartSetInt(h, chart::prop::Elevation, 15);
    std::vector<chart::COLORREF> colours;
    // COLORREF holds red in the low byte, then green, then blue. Level 0 is (0, 120, 255) and
    // level 59 is (236, 179, 19); every part stays within 0 to 255, so none spills into its
    // neighbour.
    for (int i = 0; i < 60; ++i)
        colours.push_back(static_cast<chart::COLORREF>((i * 4) | ((255 - i * 4) << 16) | ((120 + i) << 8)));
    chart::ChartSetArray(h, chart::prop::LevelColours, std::span<const chart::COLORREF>(colours));
    // One curve per row r and one point per column c, in keeping with the order in which the
    // vectors were filled.
    chart::ChartSetInt(h, chart::prop::CurveCount, kSide);
    chart::ChartSetInt(h, chart::prop::PointCount, kSide);
    chart::ChartSetArray(h, chart::prop::XDataFloat, std::span<const float>(x));
    chart::ChartSetArray(h, chart::prop::YDataFloat, std::span<const float>(y));
    chart::ChartSetArray(h, chart::prop::ZDataFloat, std::span<const float>(z));
    chart::ChartSetText(h, chart::prop::Title, "Barrier Impulse");
    chart::ChartRebuild(h);

    // Repeats the chart's angles 135 and 15. The box holds the whole surface: x and z run from 0
    // to 990, and the heights stay between -80 and 1080.
    const chart::CProjection projection({{0, -100, 0}, {990, 1100, 990}}, 135, 15, 80, 40, kW - 130, kH - 100);
    std::vector<QPolygonF> quads;
    const auto at = [&](int r, int c) {
        const std::size_t i = static_cast<std::size_t>(r * kSide + c);
        const chart::ScreenPoint p = projection.Project({x[i], y[i], z[i]});
        return QPointF(p.x, p.y);
    };
    // Both loops stop one short because each quad needs the next row and column, which gives 99 x
    // 99 = 9801 quads. The corners go round the edge, so the outline does not cross itself.
    for (int r = 0; r + 1 < kSide; ++r)
        for (int c = 0; c + 1 < kSide; ++c)
            quads.push_back(QPolygonF{at(r, c), at(r, c + 1), at(r + 1, c + 1), at(r + 1, c)});
    QImage plain(kW, kH, QImage::Format_RGB32);

    double chartSeconds = 0, plainSeconds = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        plain.fill(Qt::white);
        {
            // The block ends the painter before t1, so its finishing work counts towards the
            // baseline.
            QPainter painter(&plain);
            painter.setPen(QPen(Qt::blue, 1));
            painter.setBrush(Qt::blue);
            for (const QPolygonF& q : quads)
                painter.drawPolygon(q);
        }
        const auto t1 = Clock::now();
        const QImage image = window.Get().RenderImage(kW, kH);
        benchmark::DoNotOptimize(image.constBits());
        const auto t2 = Clock::now();
        state.SetIterationTime(Seconds(t1, t2));
        plainSeconds += Seconds(t0, t1);
        chartSeconds += Seconds(t1, t2);
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["chart_ms"] = 1e3 * chartSeconds / n;
    state.counters["quads_ms"] = 1e3 * plainSeconds / n;
    state.counters["x_quads"] = chartSeconds / plainSeconds;
}
BENCHMARK(BM_DrawSurface)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace
