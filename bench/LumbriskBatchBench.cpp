// Lumbrisk's evaluation of a batch of 10 rear-impact tests with 100 "LC" curves each, against reading the same curves alone.
#include "DB APP/Lumbrisk/evaluation/LumbriskEvaluation.h"

#include "platform/base/tests/TempDir.h"
#include "tools/samplearchive/SampleArchive.h"
#include "yq/agents/DataAgentFile.h"
#include "yq/model/VehicleTest.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <stdexcept>
#include <vector>

namespace {

// Times the evaluation of 1,000 load cell curves against reading the same curves from their files.
// Batch() writes and loads ten sample tests on its first call and returns that same read-only
// batch afterwards. Each pass of Evaluation() reads all the curves anew, evaluates them between
// two clock readings and checks the rows after the clock has stopped. The reading time is reported
// only through counters.
constexpr int kTests = 10;
constexpr int kCurves = 100;

using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point from, Clock::time_point to)
{
    return std::chrono::duration<double>(to - from).count();
}

// The folder is declared first, so it is destroyed last, after the samples and tests made from it.
struct SBatch {
    platform::test::STempDir folder{"lumbriskbench"};
    std::vector<yq::tools::SSampleTest> samples;
    std::vector<std::shared_ptr<yq::CVehicleTest>> tests;
};

// The tests written once and their records loaded once, as the batch dialog leaves them.
const SBatch& Batch()
{
    static const SBatch batch = [] {
        SBatch b;
        for (int i = 0; i < kTests; ++i) {
            // The test numbers run from 601 to 610, and the loader below must be given the same
            // number as the writer.
            b.samples.push_back(yq::tools::WriteRearImpactTest(b.folder.path, 601 + i, kCurves));
            yq::CDataAgentFile loader;
            loader.SetInputFolder(b.samples.back().evdataFolder.string(), yq::CDataAgentFile::kEv5ExtensionType);
            loader.SetOutputFolder(b.samples.back().udsFolder.string(), yq::CDataAgentFile::kUdsType);
            loader.SetTestNumber(601 + i);
            if (!loader.LoadDatabaseTest(b.samples.back().database))
                throw std::runtime_error(loader.GetErrorText());
            b.tests.push_back(loader.GetVehicleTest());
        }
        return b;
    }();
    return batch;
}

// Each iteration reads every curve of the batch (the baseline), then
// evaluates them; the time reported is the evaluation's.
void Evaluation(benchmark::State& state)
{
    const SBatch& batch = Batch();
    double read = 0, evaluate = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        // Declared inside the loop, so each iteration starts empty and the curves are freed after
        // t2, outside both measured spans.
        local_app::CurveList curves;
        for (std::size_t i = 0; i < batch.tests.size(); ++i) {
            yq::CDataAgentFile agent;
            agent.SetInputFolder(batch.samples[i].evdataFolder.string(), yq::CDataAgentFile::kEv5ExtensionType);
            agent.SetOutputFolder(batch.samples[i].udsFolder.string(), yq::CDataAgentFile::kUdsType);
            // Passing one test at a time keeps each test with the agent set to its own folders.
            for (auto& curve : local_app::LoadLoadCellCurves(agent, {batch.tests[i]}))
                curves.push_back(std::move(curve));
        }
        const auto t1 = Clock::now();
        const local_app::RowList rows = local_app::EvaluateCurves(curves);
        benchmark::DoNotOptimize(rows.data());
        const auto t2 = Clock::now();
        // Ten tests of 100 curves must give 1,000 rows. Only the first row's comment is looked at,
        // and text in it counts as a failed evaluation.
        if (rows.size() != static_cast<std::size_t>(kTests * kCurves) || !rows.front().m_comment.empty())
            throw std::runtime_error("the batch was not evaluated: " + rows.front().m_comment);
        read += Seconds(t0, t1);
        evaluate += Seconds(t1, t2);
        state.SetIterationTime(Seconds(t1, t2));
    }
    state.counters["read_ms"] = 1000.0 * read / static_cast<double>(state.iterations());
    // Both sums cover the same iterations, so their ratio needs no division by the count.
    state.counters["x_read"] = evaluate / read;
}

[[maybe_unused]] const bool kRegistered = [] {
    benchmark::RegisterBenchmark("LumbriskBatch/10x100", Evaluation)->UseManualTime()->Unit(benchmark::kMillisecond);
    return true;
}();

} // namespace
