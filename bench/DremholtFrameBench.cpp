// One animation frame of Dremholt's force contour on a generated 14 x 40 barrier test: the plot computed for the
// next frame, copied into the chart arrays and the contour chart refilled and drawn, beside copying the same
// samples alone, and as a share of the 75 ms timer interval.
#include "DB APP/Dremholt/model/ChannelSort.h"
#include "DB APP/Dremholt/plots/GridPlots.h"
#include "DB APP/Dremholt/plots/PlotArrays.h"
#include "platform/base/tests/TempDir.h"
#include "platform/chart/ChartApi.h"
#include "platform/chart/ChartProperties.h"
#include "tools/samplearchive/SampleArchive.h"
#include "yq/agents/DataAgentFile.h"
#include "yq/model/VehicleTest.h"
#include "yq/signal/NSignal.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QWidget>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <span>
#include <stdexcept>
#include <vector>

namespace {

namespace chart = platform::chart;
namespace prop = platform::chart::prop;
using Clock = std::chrono::steady_clock;

// Frame() needs a running QApplication and an opened barrier test, and gets them from
// Application() and OpenedTest(), which build theirs on the first call and hand the same one back
// later. Each pass then times two stretches: reading one sample per cell, and the full way from
// stepping the animation to a rendered picture. The animation position lives in the shared test,
// so it carries on from pass to pass and from one call of Frame() to the next. The constant only
// turns the mean frame time into a share; the counter's name spells out 75 separately and has to
// change with it.
constexpr double kTimerMs = 75.0;

double Seconds(Clock::time_point from, Clock::time_point to)
{
    return std::chrono::duration<double>(to - from).count();
}

QApplication& Application()
{
    // QApplication keeps references to argc and argv for as long as it lives, so these must be
    // static. The application itself is never deleted, which keeps Qt's teardown out of static
    // destruction.
    static int argc = 1;
    static char name[] = "DremholtFrameBench";
    static char* argv[] = {name, nullptr};
    static QApplication* app = [] {
        // The 0 leaves a platform already set in the environment in force; offscreen is only the
        // default, so that no display is needed.
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
        return new QApplication(argc, argv);
    }();
    return *app;
}

// The test opened once as Dremholt opens it, in a folder of the run's own.
std::shared_ptr<dremholt::CTestInfo> OpenedTest()
{
    // Constructed before info and therefore destroyed after it, so the folder outlasts the opened
    // test.
    static const platform::test::STempDir folder("dremholtframebench");
    static const auto info = [] {
        const auto test = yq::tools::WriteGridBarrierTest(folder.path, 902, 14, 40, "MIR");
        yq::CDataAgentFile agent;
        agent.SetInputFolder(test.evdataFolder.string(), yq::CDataAgentFile::kEv5ExtensionType);
        agent.SetOutputFolder(test.udsFolder.string(), yq::CDataAgentFile::kUdsType);
        agent.SetTestNumber(test.testNumber);
        // A throw here or below leaves the static uninitialized, so a later call would start again
        // from writing the test.
        if (!agent.LoadDatabaseTest(test.database))
            throw std::runtime_error(agent.GetErrorText());
        auto opened = std::make_shared<dremholt::CTestInfo>();
        opened->m_test = agent.GetVehicleTest()->GetTest();
        dremholt::Messages messages;
        if (dremholt::LoadBarrierTest(agent, *agent.GetVehicleTest(), false, *opened, messages, {}) !=
            dremholt::OpenOutcome::Loaded)
            throw std::runtime_error("The barrier test did not open.");
        return opened;
    }();
    return info;
}

void Frame(benchmark::State& state)
{
    Application();
    const auto info = OpenedTest();
    QWidget parent;
    parent.resize(1000, 700);
    platform::ui::CWnd wnd{&parent};
    const chart::HCHART contour = chart::ChartCreate(chart::CHART_SCIENTIFIC, 0, {0, 0, 1000, 700}, &wnd, 2);
    chart::ChartSetInt(contour, prop::PlottingMethod, chart::METHOD_CONTOUR);
    dremholt::CPlotContourForce plot;
    dremholt::CDremholtArrays arrays;
    std::vector<float> x, y, z;
    std::vector<double> copied;
    double plain = 0, frame = 0;
    for (auto _ : state) {
        // The baseline: the frame's sample of every cell copied out.
        const auto t0 = Clock::now();
        copied.clear();
        // Taken before Next(), so the baseline reads the sample at the position the previous frame
        // left.
        const auto k = static_cast<std::size_t>(info->m_animate.m_currentIndex);
        // A cell whose signal is shorter than the position gives 0.0, so the copy holds one value
        // per cell whatever the lengths.
        for (const auto& cell : info->m_loadCells)
            copied.push_back(k < cell->m_signal->GetYData().size() ? cell->m_signal->GetYData()[k] : 0.0);
        benchmark::DoNotOptimize(copied.data());
        const auto t1 = Clock::now();
        info->m_animate.Next();
        dremholt::PlotSeries series;
        dremholt::PlotNames names;
        plot.Compute(info, series, names);
        dremholt::CopyPlotArrays(&plot, dremholt::plotkind::kContourForce, series, names, info->m_barrier.get(),
                                 arrays);
        // The arrays are used as one run, series after series: 3 series of 5 points would take the
        // first 15 elements. Both counts are widened before multiplying, so the product is not
        // formed in int.
        const std::size_t n = static_cast<std::size_t>(arrays.SeriesCount()) * static_cast<std::size_t>(arrays.PointCount());
        // The three vectors live outside the loop, so after the first pass these copies normally
        // reuse their memory.
        x.assign(arrays.xy.x.begin(), arrays.xy.x.begin() + static_cast<std::ptrdiff_t>(n));
        y.assign(arrays.xy.y.begin(), arrays.xy.y.begin() + static_cast<std::ptrdiff_t>(n));
        z.assign(arrays.z.begin(), arrays.z.begin() + static_cast<std::ptrdiff_t>(n));
        // The counts must agree with the spans below, whose length n is the product of these two.
        chart::ChartSetInt(contour, prop::CurveCount, arrays.SeriesCount());
        chart::ChartSetInt(contour, prop::PointCount, arrays.PointCount());
        chart::ChartSetArray(contour, prop::XDataFloat, std::span<const float>(x));
        chart::ChartSetArray(contour, prop::YDataFloat, std::span<const float>(y));
        chart::ChartSetArray(contour, prop::ZDataFloat, std::span<const float>(z));
        chart::ChartRefresh(contour);
        const QImage picture = chart::ChartFromHandle(contour)->RenderImage(1000, 700);
        benchmark::DoNotOptimize(picture.constBits());
        const auto t2 = Clock::now();
        // The picture and the series are released at the end of the pass, after t2, so freeing
        // them is not counted.
        plain += Seconds(t0, t1);
        frame += Seconds(t1, t2);
        state.SetIterationTime(Seconds(t1, t2));
    }
    // The chart goes before wnd and parent, which are destroyed only on return.
    chart::ChartDestroy(contour);
    const double iterations = static_cast<double>(state.iterations());
    state.counters["cells"] = static_cast<double>(info->m_loadCells.size());
    state.counters["copy_us"] = 1e6 * plain / iterations;
    // A run too short for the clock to measure the copies would divide by zero, hence the test.
    state.counters["x_copy"] = plain > 0 ? frame / plain : 0.0;
    // A fraction, not a percentage: 0.3 s over 20 passes is 15 ms a frame, which gives 0.2.
    state.counters["share_of_75ms"] = 1000.0 * frame / iterations / kTimerMs;
}
BENCHMARK(Frame)->Name("DremholtFrame/14x40")->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
