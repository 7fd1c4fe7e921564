// Chart redraws users wait for, each beside the plainest drawing of the same points in the same iteration.
#include "platform/chart/ChartApi.h"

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

constexpr int kPoints = 1'000'000;
constexpr int kWidth = 1600;
constexpr int kHeight = 900;

double Seconds(Clock::time_point from, Clock::time_point to)
{
    return std::chrono::duration<double>(to - from).count();
}

QApplication& Application()
{
    static int argc = 1;
    static char name[] = "ChartRedrawBench";
    static char* argv[] = {name, nullptr};
    static QApplication* app = [] {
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
            const double t = (i - 10000) * 0.00001;
            x[static_cast<std::size_t>(i)] = t;
            y[static_cast<std::size_t>(i)] = (t > 0 ? 40.0 * std::sin(30.0 * t) * std::exp(-8.0 * t) : 0.0) +
                                             0.8 * std::sin(i * 0.7);
        }
    }
};

const Channel& TheChannel()
{
    static const Channel channel;
    return channel;
}

// A chart window holding the channel, as a view fills it.
struct ChartWindow {
    QWidget parent;
    platform::ui::CWnd wnd{&parent};
    chart::HCHART handle{0};

    explicit ChartWindow(int type)
    {
        parent.resize(kWidth, kHeight);
        handle = chart::ChartCreate(type, 0, {0, 0, kWidth, kHeight}, &wnd, 1);
    }
    ~ChartWindow() { chart::ChartDestroy(handle); }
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
    chart::ChartSetInt(window.handle, chart::prop::CurveCount, 1);
    chart::ChartSetInt(window.handle, chart::prop::PointCount, kPoints);
    chart::ChartSetArray(window.handle, chart::prop::XData, std::span<const double>(c.x));
    chart::ChartSetArray(window.handle, chart::prop::YData, std::span<const double>(c.y));
    chart::ChartSetText(window.handle, chart::prop::Title, "Head Acceleration X");
    chart::ChartRebuild(window.handle);

    // The same points in pixels for the baseline (mapped once, not timed).
    QPolygonF line;
    line.reserve(kPoints);
    for (int i = 0; i < kPoints; ++i)
        line << QPointF((c.x[static_cast<std::size_t>(i)] + 0.1) / 10.1 * kWidth, kHeight / 2.0 - c.y[static_cast<std::size_t>(i)] * 10);
    QImage plain(kWidth, kHeight, QImage::Format_RGB32);

    double chartSeconds = 0, plainSeconds = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        plain.fill(Qt::white);
        DrawPolyline(plain, line);
        const auto t1 = Clock::now();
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
BENCHMARK(BM_RedrawChannel)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace
