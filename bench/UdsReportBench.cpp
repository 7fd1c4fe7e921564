// All pages of the full UDS report of a 200,000-point channel, drawn on a page device, beside formatting the same values once with snprintf.
#include "yqres/print/Page.h"
#include "yqres/print/UdsReport.h"

#include "platform/print/GdiDefs.h"
#include "platform/print/ImageDC.h"
#include "yq/signal/NSignal.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

constexpr int kPoints = 200'000;

QGuiApplication& Application()
{
    static int argc = 1;
    static char name[] = "UdsReportBench";
    static char* argv[] = {name, nullptr};
    static QGuiApplication* app = [] {
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
        return new QGuiApplication(argc, argv);
    }();
    return *app;
}

std::shared_ptr<yq::CNSignal> Channel()
{
    auto s = std::make_shared<yq::CNSignal>();
    s->SetFileForm("Y");
    s->SetNFP(0);
    s->SetNLP(kPoints - 1);
    s->SetDEL(0.0001);
    std::vector<double> y(kPoints);
    for (int i = 0; i < kPoints; ++i)
        y[static_cast<std::size_t>(i)] = 40.0 * std::sin(i * 0.001) - 3.0;
    s->SetYData(y);
    return s;
}

// The report: the job (its texts built once) and every page drawn on a letter page at 72 pixels an inch.
void BM_FullReportAllPages(benchmark::State& state)
{
    Application();
    const auto signal = Channel();
    platform::print::CImageDC dc(576, 756, 72, true);
    int pages = 0;
    for (auto _ : state) {
        yqres::CUdsReportJob job(signal, yqres::kFullReport);
        pages = job.GetPageCount();
        for (int n = 1; n <= pages; ++n) {
            CPage page(platform::CRect(0, 0, 576, 756), &dc, platform::print::MM_ANISOTROPIC);
            job.DrawPage(page, n);
        }
    }
    state.counters["pages"] = pages;
}
BENCHMARK(BM_FullReportAllPages)->Unit(benchmark::kMillisecond);

// The baseline: every value formatted once as the listing formats it.
void BM_FormatValuesOnce(benchmark::State& state)
{
    const auto signal = Channel();
    char text[64];
    for (auto _ : state) {
        std::size_t total = 0;
        for (double v : signal->GetYData())
            total += static_cast<std::size_t>(std::snprintf(text, sizeof text, "%s%.6f", v >= 0 ? " " : "", v));
        benchmark::DoNotOptimize(total);
    }
}
BENCHMARK(BM_FormatValuesOnce)->Unit(benchmark::kMillisecond);

} // namespace
