// The instrumentation table of a vehicle test with 200 channels built in the specification dialog's grid, against setting the same cell texts into a grid directly.
#include "platform/grid/UGCtrl.h"
#include "platform/ui/WinApp.h"
#include "tools/samplearchive/SampleArchive.h"
#include "tools/samplearchive/SampleTests.h"
#include "yqres/specification/Specification.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point from, Clock::time_point to)
{
    return std::chrono::duration<double>(to - from).count();
}

platform::ui::CWinApp& Application()
{
    // Static because the application is built with pointers to them and is never deleted, so they
    // must outlive this call.
    static int argc = 1;
    static char name[] = "SpecificationTableBench";
    static char* argv[] = {name, nullptr};
    // Built on the first call only; later calls hand back the same object.
    static auto* application = new platform::ui::CWinApp("SpecificationTableBench", argc, argv, true);
    return *application;
}

std::shared_ptr<yq::CVehicleTest> Test()
{
    // The sample with its 200 channels is generated once, on the first call.
    static const auto sample = yq::tools::FrontalVehicleTest(120, 200);
    // Each caller gets a copy of its own, so changes to it don't reach the shared sample. The
    // reference cast throws std::bad_cast if the records are of another type.
    return std::make_shared<yq::CVehicleTest>(dynamic_cast<const yq::CVehicleTest&>(*sample.records));
}

void InstrumentationTable(benchmark::State& state)
{
    Application();
    const auto test = Test();
    std::vector<std::vector<std::string>> cells; // by column, heading first
    double table = 0, direct = 0;
    for (auto _ : state) {
        yqres::CSpecification dialog;
        dialog.SetVehicleTest(test);
        // Building the dialog and handing it the test stay outside the table time.
        const auto t0 = Clock::now();
        dialog.SetColumnsWithDefinitions();
        dialog.FillInstrumentationTableC();
        const auto t1 = Clock::now();
        const yqres::CSpecificationGrid& built = dialog.GetGrid();
        // Only the first iteration collects the texts, between the two timed spans; later
        // iterations set the same ones again.
        if (cells.empty()) {
            for (int col = 0; col < built.GetNumberCols(); ++col) {
                std::vector<std::string> column;
                // Row -1 is the heading, so the text of row r lands at index r + 1.
                for (long row = -1; row < built.GetNumberRows(); ++row)
                    column.push_back(built.QuickGetText(col, row));
                cells.push_back(std::move(column));
            }
        }

        const auto t2 = Clock::now();
        // The direct time includes creating and sizing the grid, unlike the table time, which
        // leaves out the dialog's construction.
        platform::grid::CUGCtrl grid;
        grid.SetNumberCols(static_cast<int>(cells.size()));
        // The heading takes one entry but isn't a counted row: 201 texts make 200 rows. front()
        // needs at least one column.
        grid.SetNumberRows(static_cast<long>(cells.front().size()) - 1);
        for (int col = 0; col < static_cast<int>(cells.size()); ++col)
            for (long row = -1; row + 1 < static_cast<long>(cells[col].size()); ++row)
                grid.QuickSetText(col, row, cells[col][row + 1]);
        const auto t3 = Clock::now();
        benchmark::DoNotOptimize(grid.GetNumberRows());
        table += Seconds(t0, t1);
        direct += Seconds(t2, t3);
    }
    // The benchmark's own time covers the whole loop body, so the two spans are reported as
    // counters, in mean milliseconds per iteration.
    state.counters["table_ms"] = benchmark::Counter(table * 1000 / state.iterations());
    state.counters["direct_ms"] = benchmark::Counter(direct * 1000 / state.iterations());
    state.counters["ratio"] = benchmark::Counter(direct > 0 ? table / direct : 0);
    state.counters["columns"] = benchmark::Counter(static_cast<double>(cells.size()));
}
BENCHMARK(InstrumentationTable)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
