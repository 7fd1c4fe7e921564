// Farzenko's AHOF(d) plot of a barrier of 8 x 16 load cells sampled at 10 kHz for 0.2 s, beside summing the same
// 128 cells alone (the least the plot must do).
#include "DB APP/Farzenko/model/TestInfo.h"
#include "DB APP/Farzenko/plots/EnergyPlots.h"
#include "yq/model/veh/Test.h"
#include "yq/model/veh/Vehicle.h"
#include "yq/signal/NSignal.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

namespace {

// Record() builds one complete test in memory: the barrier with its load cells, the summed force,
// and an accelerometer curve for the displacement. Both benchmarks build their own record before
// their loops, so only the plot or the summing is timed. Signals come from Uniform(), which gives
// them the same time axis; 2000 samples of 0.1 ms span the 0.2 s.
constexpr int kRows = 8;
constexpr int kColumns = 16;
constexpr double kStep = 1e-4;
constexpr int kSamples = 2000;

std::shared_ptr<yq::CNSignal> Uniform(const std::vector<double>& y, const char* units)
{
    auto s = std::make_shared<yq::CNSignal>();
    s->SetXType("TIME");
    s->SetXUnits("SECONDS");
    s->SetYUnits(units);
    s->SetDEL(kStep);
    // First and last index must match the vectors: 2000 samples run from 0 to 1999, the last at
    // 0.1999 s. The point count is updated only after the data is in.
    s->SetNFP(0);
    s->SetNLP(static_cast<int>(y.size()) - 1);
    std::vector<double> x(y.size());
    for (std::size_t i = 0; i < y.size(); ++i)
        x[i] = static_cast<double>(i) * kStep;
    s->SetXYData(x, y);
    s->UpdateNumberOfPoints();
    return s;
}

// A crush at 12 g from 56 km/h; each cell's force a half sine over 80 ms, larger in the middle rows.
std::shared_ptr<farzenko::CTestInfo> Record()
{
    auto info = std::make_shared<farzenko::CTestInfo>();
    info->m_Test = std::make_shared<yq::veh::CTest>();
    info->m_Test->SetCLSSPD(56.0);
    info->m_Vehicle = std::make_shared<yq::veh::CVehicle>();
    info->m_Vehicle->SetVEHTWT(1500);
    info->m_Barrier = std::make_shared<farzenko::CBarrier>();
    info->m_Barrier->m_Rows = kRows;
    info->m_Barrier->m_Columns = kColumns;
    info->m_Barrier->m_CellHeight = 125.0;
    info->m_Barrier->m_CellWidth = 125.0;
    info->m_Barrier->m_LayoutKind = farzenko::CBarrier::kUser;
    for (int row = 0; row < kRows; ++row)
        for (int column = 0; column < kColumns; ++column) {
            auto cell = std::make_shared<farzenko::CLoadCell>();
            std::vector<double> y(kSamples);
            // Depends on the row alone and is symmetric about 3.5: rows 0 and 7 get 3250 N, rows 3
            // and 4 get 4750 N.
            const double peak = 3000.0 + 2000.0 * (1.0 - std::fabs(row - 3.5) / 4.0);
            // The sine reaches its peak at sample 400 (0.04 s) and is back at zero near sample
            // 800; the rest of the signal is zero.
            for (int i = 0; i < kSamples; ++i)
                y[static_cast<std::size_t>(i)] = i * kStep < 0.08 ? peak * std::sin(M_PI * i * kStep / 0.08) : 0.0;
            cell->m_Signal = Uniform(y, "NEWTONS");
            cell->m_Row = row;
            cell->m_Column = column;
            info->m_LoadCells.push_back(cell);
        }
    // Has to follow the loop, since it works on the finished list of cells.
    info->m_Barrier->SumForces(info->m_LoadCells);
    auto accelerometer = std::make_shared<farzenko::CAccelerometer>();
    accelerometer->m_Channel = std::make_shared<yq::veh::CInstrumentation>();
    accelerometer->m_Channel->SetCURNO(1);
    // Constant over the whole record, and negative so that it acts against the initial velocity
    // set below.
    accelerometer->m_Signal = Uniform(std::vector<double>(kSamples, -12.0), "G'S");
    accelerometer->m_Signal->SetInitialVelocity(56.0);
    info->m_Accelerometers.push_back(accelerometer);
    // The curve number given to the accelerometer's channel above; the two must stay equal.
    info->m_DisplacementCurve = 1;
    return info;
}

void AhofDisplacementPlot(benchmark::State& state)
{
    const auto info = Record();
    for (auto _ : state) {
        // Plot, series and legends are new in each pass, so no result is carried over, and
        // creating them is part of the time. Exactly one series is expected; another count marks
        // the run as failed.
        farzenko::CPlotAhofDisp plot;
        farzenko::PlotSeries series;
        farzenko::PlotLegends legends;
        if (!plot.Compute(info, series, legends) || series.size() != 1)
            state.SkipWithError("no HOF(d) curve");
        benchmark::DoNotOptimize(plot.m_Value);
    }
}
BENCHMARK(AhofDisplacementPlot)->Unit(benchmark::kMillisecond);

void SumTheCellsAlone(benchmark::State& state)
{
    const auto info = Record();
    for (auto _ : state) {
        // Starts as a copy of the first cell, so the loop begins at 1 and makes 127 additions.
        // There must be at least one cell for front() to be valid.
        yq::CNSignal sum(*info->m_LoadCells.front()->m_Signal);
        for (std::size_t i = 1; i < info->m_LoadCells.size(); ++i)
            sum.AddSignal(*info->m_LoadCells[i]->m_Signal);
        benchmark::DoNotOptimize(sum.GetYData().data());
    }
}
BENCHMARK(SumTheCellsAlone)->Unit(benchmark::kMillisecond);

} // namespace
