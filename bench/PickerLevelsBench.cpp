// Filling the vehicle picker's five levels (test type, make, model, year, test number) from a test list of 20,000
// rows, against one pass copying the same rows.
#include "yqres/selection/TestNumberPickers.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace {

// Times a full walk down the picker's levels against copying the list of row pointers. Rows()
// builds the list once, and FillFiveLevels() hands it to the levels before the timing starts. Each
// iteration then builds a level, reads its texts and chooses the first one before going on to the
// next level.
constexpr int kRows = 20000;

using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point from, Clock::time_point to)
{
    return std::chrono::duration<double>(to - from).count();
}

// A list as the vehicle database gives it: a few test types, many makes, models and years.
const std::vector<std::shared_ptr<yq::veh::CSelection>>& Rows()
{
    static const auto rows = [] {
        std::vector<std::shared_ptr<yq::veh::CSelection>> all;
        all.reserve(kRows);
        for (int i = 0; i < kRows; ++i) {
            auto row = std::make_shared<yq::veh::CSelection>();
            // The product is taken before the remainder, and its largest value, 79,996, stays
            // below 99,999. The numbers therefore run 1, 5, 9 up to 79,997 without a duplicate.
            row->SetTestNumber(1 + i * 4 % 99999);
            row->SetTSTTYPD(i % 5 == 0 ? "COMPLIANCE" : "NEW CAR ASSESSMENT " + std::to_string(i % 3));
            row->SetMAKED("MAKE " + std::to_string(i % 60));
            row->SetMODELD("MODEL " + std::to_string(i % 7));
            // The year repeats every 30 rows and the make every 60, so one make has one year: rows
            // 0 and 60 are both MAKE 0 of 1990.
            row->SetYEAR(1990 + i % 30);
            all.push_back(std::move(row));
        }
        return all;
    }();
    return rows;
}

void FillFiveLevels(benchmark::State& state)
{
    const auto& rows = Rows();
    yqres::CPickerLevels<yq::veh::CSelection> levels = yqres::CDAVehTNDlg::MakeLevels();
    levels.SetRows(rows);
    double copy = 0, fill = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        std::vector<std::shared_ptr<yq::veh::CSelection>> copied;
        copied.reserve(rows.size());
        // This copies shared pointers, raising their reference counts, and not the rows' contents.
        for (const auto& row : rows)
            copied.push_back(row);
        benchmark::DoNotOptimize(copied.data());
        const auto t1 = Clock::now();
        for (std::size_t level = 0; level < levels.GetLevelCount(); ++level) {
            levels.Build(level);
            const std::vector<std::string> texts = levels.GetEntryTexts(level);
            // A level without entries has no front(), so an empty text is chosen there.
            levels.Choose(level, texts.empty() ? std::string() : texts.front());
            benchmark::DoNotOptimize(texts.data());
        }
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

BENCHMARK(FillFiveLevels)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(0.5);

} // namespace
