// Parsing the downloaded test lists of the three databases (20,000 rows each), against copying the same bytes.
#include "yq/model/bio/LoadSelection.h"
#include "yq/model/com/LoadSelection.h"
#include "yq/model/tests/ListLine.h"
#include "yq/model/veh/LoadSelection.h"

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <chrono>
#include <string>

namespace {

// Rows per list; ParseRun expects exactly this many back from each reader.
constexpr int kRows = 20000;

using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point from, Clock::time_point to)
{
    return std::chrono::duration<double>(to - from).count();
}

// The rows as the web service sends them: one line each, ended by CR LF.
std::string VehicleList()
{
    std::string text;
    for (int n = 0; n < kRows; ++n) {
        yq::veh::CSelection row;
        // Numbers run from 1 to 20000; the modulo would only wrap beyond 99999 rows.
        row.SetTestNumber(1 + n % 99999);
        row.SetTSTTYP("NCAP");
        row.SetTSTTYPD("New Car Assessment Program");
        // Cycles through 0, 15 and 30.
        row.SetIMPANG(n % 3 * 15);
        row.SetTSTCFN("VTB");
        row.SetCLSSPD(48.0 + n % 9);
        row.SetVEHNO(1 + n % 2);
        row.SetYEAR(1990 + n % 30);
        // Alternates a short and a long name, so that the line lengths vary.
        row.SetMAKED(n % 2 ? "TOYOTA" : "GENERAL MOTORS CORPORATION");
        row.SetMODELD("CAMRY");
        row.SetBODY("4S");
        // Eleven fixed characters and six digits give 17 in all; n stays below 20000, so the
        // number never grows a seventh digit.
        row.SetVIN("4T1BE32K12U" + std::to_string(100000 + n));
        row.SetVEHTWT(1650.5);
        row.SetCURBWT(1480);
        row.SetVEHLEN(4805);
        row.SetVEHWID(1795);
        row.SetWHLBAS(2720);
        // Every fifth row, starting with row 0, passes the field name CURBWT as second argument;
        // the others pass an empty one.
        text += yq::test::ListLine(row, n % 5 ? "" : "CURBWT") + "\r\n";
    }
    return text;
}

std::string BiomechanicsList()
{
    std::string text;
    for (int n = 0; n < kRows; ++n) {
        yq::bio::CSelection row;
        row.SetTestNumber(1 + n % 99999);
        row.SetTSTPRF("CAL");
        row.SetTSTPRFD("Calspan Corporation");
        row.SetTSTREF(std::to_string(n));
        row.SetCLSSPD(32 + n % 20);
        row.SetIMPANG(90.0);
        // The code and its description below test the same parity, so they always match.
        row.SetOCCTYP(n % 2 ? "CD" : "H3");
        row.SetOCCTYPD(n % 2 ? "Cadaver" : "Hybrid III");
        row.SetTSTCFN("SLD");
        row.SetTSTCFND("Sled");
        row.SetBOCCSEX("F");
        row.SetBOCCSEXD("Female");
        row.SetOCCAGE(40 + n % 40);
        row.SetOCCWT(50 + n % 50);
        // Unlike the other two lists, each line here starts with a TRUE or FALSE field ahead of
        // the row's own, TRUE for odd n.
        text += (n % 2 ? "TRUE|" : "FALSE|") + yq::test::ListLine(row) + "\r\n";
    }
    return text;
}

std::string ComponentList()
{
    std::string text;
    for (int n = 0; n < kRows; ++n) {
        yq::com::CSelection row;
        row.SetTestNumber(1 + n % 99999);
        row.SetTSTPRF("TRC");
        row.SetTSTPRFD("Transportation Research Center");
        row.SetTSTTYP("ROV");
        row.SetTSTTYPD("Rollover");
        // The row's index makes this text different in every row, while the other texts of this
        // list are constant.
        row.SetTSTREF(std::to_string(n));
        text += yq::test::ListLine(row) + "\r\n";
    }
    return text;
}

// Reader is one of the three selection classes; it needs SetText, Parse and GetRows. The text must
// hold kRows lines.
template <class Reader>
void ParseRun(benchmark::State& state, const std::string& text)
{
    double copy = 0, parse = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        // The copy is both the baseline and the parser's input, so each iteration parses a fresh
        // string.
        std::string copied = text;
        benchmark::DoNotOptimize(copied.data());
        const auto t1 = Clock::now();
        Reader reader;
        // Moved, so that handing over the text doesn't add a second copy to the parse time.
        reader.SetText(std::move(copied));
        reader.Parse();
        // A parser that drops or adds rows fails the run instead of reporting a misleading time.
        if (reader.GetRows().size() != static_cast<std::size_t>(kRows))
            state.SkipWithError("rows lost");
        benchmark::DoNotOptimize(reader.GetRows().data());
        const auto t2 = Clock::now();
        copy += Seconds(t0, t1);
        parse += Seconds(t1, t2);
        // Only the parse counts as the reported time; the copy shows up in the counters alone.
        state.SetIterationTime(Seconds(t1, t2));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
    state.counters["copy_ms"] = 1000.0 * copy / static_cast<double>(state.iterations());
    state.counters["x_copy"] = parse / copy;
}

// Runs during static initialisation, before main, so the benchmarks are registered by the time the
// library looks for them. The heap settings come first, ahead of building the lists.
[[maybe_unused]] const bool kRegistered = [] {
    // The heap keeps what it is given back, so that each run measures the parse
    // and the copy, not the page faults of the memory the run before gave back
    // (which depend on where the heap's last blocks happen to lie).
    mallopt(M_MMAP_THRESHOLD, 64 << 20);
    // Free memory at the top of the heap goes back to the system only once it exceeds 256 MiB.
    mallopt(M_TRIM_THRESHOLD, 256 << 20);
    // The list is built here, at registration, and kept in the lambda. Its cost stays out of every
    // timing, but is paid even when a filter leaves the benchmark out.
    benchmark::RegisterBenchmark("Parse/Vehicle",
                                 [text = VehicleList()](benchmark::State& s) {
                                     ParseRun<yq::veh::CLoadSelection>(s, text);
                                 })
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("Parse/Biomechanics",
                                 [text = BiomechanicsList()](benchmark::State& s) {
                                     // The reader has to match the list captured above: this one
                                     // expects the leading TRUE or FALSE field.
                                     ParseRun<yq::bio::CLoadSelection>(s, text);
                                 })
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("Parse/Component",
                                 [text = ComponentList()](benchmark::State& s) {
                                     ParseRun<yq::com::CLoadSelection>(s, text);
                                 })
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
    // The value itself is unused; it only gives the initialiser something to store, so that the
    // lambda runs.
    return true;
}();

} // namespace
