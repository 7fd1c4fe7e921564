// A grid of 10,000 rows and 15 columns filled with redraw off and its first screen painted, against copying the same
// texts into a vector of strings.
#include "platform/grid/UGCtrl.h"
#include "platform/ui/WinApp.h"

#include <benchmark/benchmark.h>

#include <QImage>
#include <QWidget>

#include <chrono>
#include <string>
#include <vector>

namespace {

// Texts() prepares the 150,000 cell texts once, row by row, and FillAndPaint() consumes them in
// that same order. A pass first copies the strings, then creates a grid, fills it and renders its
// parent into an image. Creating the grid is part of the measured time; destroying it at the end
// of the pass is not.
constexpr int kRows = 10000;
constexpr int kCols = 15;

using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point from, Clock::time_point to)
{
    return std::chrono::duration<double>(to - from).count();
}

platform::ui::CWinApp& Application()
{
    // Static because Qt refers to argc and argv for the life of the application, which is never
    // deleted.
    static int argc = 1;
    static char name[] = "GridFillBench";
    static char* argv[] = {name, nullptr};
    static auto* application = new platform::ui::CWinApp("GridFillBench", argc, argv, true);
    return *application;
}

// The texts of a results grid: test numbers, codes, values with three decimals.
const std::vector<std::string>& Texts()
{
    static const std::vector<std::string> texts = [] {
        std::vector<std::string> all;
        all.reserve(static_cast<std::size_t>(kRows) * kCols);
        // Row 500 gives "10500", then "H3" twice, and in column 4 "6.104", as 2000 % 997 is 6.
        // Adding 100 to the column keeps the decimals at three digits.
        for (int row = 0; row < kRows; ++row)
            for (int col = 0; col < kCols; ++col)
                all.push_back(col == 0   ? std::to_string(10000 + row)
                              : col < 3 ? (row % 2 == 0 ? "H3" : "SID2")
                                        : std::to_string(row * col % 997) + "." + std::to_string(100 + col));
        return all;
    }();
    return texts;
}

void FillAndPaint(benchmark::State& state)
{
    Application();
    const std::vector<std::string>& texts = Texts();
    QWidget parent;
    parent.resize(1000, 600);
    QImage screen(1000, 600, QImage::Format_RGB32);
    double copy = 0, fill = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        std::vector<std::string> copied;
        // Reserved up front, so the baseline measures copying strings and not regrowing the
        // vector.
        copied.reserve(texts.size());
        for (const std::string& text : texts)
            copied.push_back(text);
        benchmark::DoNotOptimize(copied.data());
        const auto t1 = Clock::now();

        // Local to the pass, so it is gone before the next grid is created and the parent, which
        // outlives it, holds one grid at a time.
        platform::grid::CUGCtrl grid;
        grid.CreateGrid(&parent, 1, QRect(0, 0, 1000, 600));
        grid.EnableUpdate(false);
        grid.SetPaintMode(false);
        grid.SetNumberCols(kCols);
        // Runs on across rows and relies on Texts() having stored them with the column changing
        // fastest.
        std::size_t next = 0;
        for (long row = 0; row < kRows; ++row) {
            grid.AppendRow();
            for (int col = 0; col < kCols; ++col)
                grid.QuickSetText(col, row, texts[next++]);
            grid.QuickSetBackColor(5, row, row % 3 == 0 ? 0x00AA00 : 0xFFFFFF);
        }
        // Both switches must be on again before the render below, which is what paints the grid.
        grid.EnableUpdate(true);
        grid.SetPaintMode(true);
        // Draws the parent with its children into the image directly, so no window has to be
        // shown.
        parent.render(&screen);
        benchmark::DoNotOptimize(screen.bits());
        const auto t2 = Clock::now();
        copy += Seconds(t0, t1);
        fill += Seconds(t1, t2);
        state.SetIterationTime(Seconds(t1, t2));
    }
    const auto n = static_cast<double>(state.iterations());
    state.counters["copy_ms"] = 1000.0 * copy / n;
    state.counters["fill_ms"] = 1000.0 * fill / n;
    state.counters["x_copy"] = fill / copy;
}

BENCHMARK(FillAndPaint)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(1.0);

} // namespace
