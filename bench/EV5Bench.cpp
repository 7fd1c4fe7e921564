// A vehicle test with 1,000 channels read and written as EV5 texts and files, against cutting or copying its bytes.
#include "platform/base/FileIO.h"
#include "platform/base/tests/TempDir.h"
#include "yq/ev5/EV5Veh.h"
#include "yq/model/PipeText.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The three runs measure an in-memory write, an in-memory read and a round trip through the disk,
// once for the plain EV5 form and once for the extended one. They share the vehicle test from
// Test() as the source of what is written, while whatever is read goes into a new, empty test, so
// the source stays the same from run to run. NewFile() picks the class for the form, and Text()
// produces the reference text that the write and read runs start from. In each pass a simpler
// operation on the same bytes is timed first, and the quotient of the two sums becomes the x_
// counter.
constexpr int kChannels = 1000;

using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point from, Clock::time_point to)
{
    return std::chrono::duration<double>(to - from).count();
}

// A frontal test of two vehicles with four occupants, their belts and airbags, and kChannels channels.
std::shared_ptr<yq::CVehicleTest> MakeTest()
{
    // The counts follow from the loops: 2 vehicles with 2 seat positions make 4 occupants, and 2
    // restraints for each make 8. The channels are records only; no samples are attached to them.
    auto test = std::make_shared<yq::CVehicleTest>();
    auto record = std::make_shared<yq::veh::CTest>();
    record->SetTITLE("NCAP frontal rigid barrier 56 km/h");
    record->SetTSTTYP("NCAP");
    record->SetTSTTYPD("New Car Assessment Program");
    record->SetTSTDAT(yq::CEV5::CheckDate("05/MAR/2010"));
    record->SetCLSSPD(56.3);
    record->SetTEMP(21);
    test->SetTest(record);
    test->SetTestNumber(4711);
    test->SetBarrier(std::make_shared<yq::veh::CBarrier>());
    for (int v = 1; v <= 2; ++v) {
        auto vehicle = std::make_shared<yq::veh::CVehicle>();
        vehicle->SetVEHNO(v);
        vehicle->SetMAKED("TOYOTA");
        vehicle->SetMODELD("CAMRY");
        vehicle->SetYEAR(2008);
        vehicle->SetVEHTWT(1650);
        vehicle->SetVEHSPD(56.3);
        test->AddVehicle(vehicle);
        for (const char* location : {"01", "03"}) {
            auto occupant = std::make_shared<yq::veh::COccupant>();
            occupant->SetVEHNO(v);
            occupant->SetOCCLOC(location);
            // The second character tells the two positions apart, so a third location in the list
            // above would also be described as the right front seat.
            occupant->SetOCCLOCD(location[1] == '1' ? "Left Front Seat" : "Right Front Seat");
            occupant->SetHIC(412);
            occupant->SetT1(0.0625);
            occupant->SetT2(0.0781);
            test->AddOccupant(occupant);
            for (int r = 1; r <= 2; ++r) {
                auto restraint = std::make_shared<yq::veh::CRestraint>();
                restraint->SetVEHNO(v);
                restraint->SetOCCLOC(location);
                restraint->SetRSTNO(r);
                restraint->SetRSTTYP(r == 1 ? "3PT" : "FAB");
                test->AddRestraint(restraint);
            }
        }
    }
    const char* axes[] = {"XG", "YG", "ZG"};
    for (int n = 1; n <= kChannels; ++n) {
        auto channel = std::make_shared<yq::veh::CInstrumentation>();
        // Odd n goes to vehicle 2 and even n to vehicle 1, so the channels split evenly, 500 to
        // each.
        channel->SetVEHNO(1 + n % 2);
        // Curve numbers stay within 1 to 999: n = 999 gives 999 and n = 1000 wraps to 1. Curve 1
        // therefore occurs twice, once for vehicle 2 (n = 1) and once for vehicle 1 (n = 1000),
        // and the curve number alone does not identify a channel here.
        channel->SetCURNO(1 + (n - 1) % 999);
        channel->SetSENTYP("AC");
        channel->SetSENTYPD("Accelerometer");
        channel->SetSENLOC(std::to_string(n % 40));
        channel->SetSENATT("HDCG");
        channel->SetSENATTD("Head Center of Gravity");
        // The axes take turns starting from the second: n = 1 gives YG, n = 2 ZG and n = 3 XG.
        channel->SetAXIS(axes[n % 3]);
        channel->SetXUNITS("SEC");
        channel->SetYUNITS("G'S");
        channel->SetPREFIL(4000);
        channel->SetINSMAN("ENDEVCO");
        channel->SetCALDAT(yq::CEV5::CheckDate("12/JAN/2010"));
        channel->SetINSRAT(2000);
        channel->SetCHLMAX(500);
        channel->SetINIVEL(15.6389);
        channel->SetNFP(-1000);
        channel->SetNLP(29999);
        channel->SetDELT(0.0001);
        channel->SetDASTAT("FL");
        // This factor and the bias below change with n, so the numbers written differ in value and
        // length from record to record; at n = 1000 they are about 981 and -12.3.
        channel->SetSCFCTR(0.981 * n);
        channel->SetCHSTAT("OK");
        channel->SetSIGNALNAME("v04711_" + std::to_string(n) + ".uds");
        channel->SetBIAS(-0.0123 * n);
        test->AddInstrumentation(channel);
    }
    return test;
}

const std::shared_ptr<yq::CVehicleTest>& Test()
{
    // Built on the first call. The runs make that call before their loops, so building the test is
    // not part of a measured time.
    static const auto test = MakeTest();
    return test;
}

std::unique_ptr<yq::CEV5Veh> NewFile(bool extension)
{
    // Callers hold both forms through the base class, so the runs need only the flag and no second
    // copy of their code.
    if (extension)
        return std::make_unique<yq::CEV5VehExt>();
    return std::make_unique<yq::CEV5Veh>();
}

std::string Text(bool extension)
{
    auto file = NewFile(extension);
    file->SetTest(Test());
    std::string text;
    // A failed write stops the run before its loop starts, rather than leaving it to measure an
    // empty or partial text.
    if (!file->Write(text))
        throw std::runtime_error(file->GetErrorText());
    return text;
}

// Writing the text against copying its bytes.
void WriteRun(benchmark::State& state, bool extension)
{
    // Serves twice: as the bytes the baseline copies and as the size behind the reported
    // throughput.
    const std::string reference = Text(extension);
    auto file = NewFile(extension);
    file->SetTest(Test());
    double copy = 0, written = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        std::string copied = reference;
        benchmark::DoNotOptimize(copied.data());
        const auto t1 = Clock::now();
        // A new string in every pass, so growing it counts as part of writing, just as the
        // baseline's copy pays for its own allocation.
        std::string text;
        file->Write(text);
        benchmark::DoNotOptimize(text.data());
        const auto t2 = Clock::now();
        copy += Seconds(t0, t1);
        written += Seconds(t1, t2);
        state.SetIterationTime(Seconds(t1, t2));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * reference.size()));
    state.counters["copy_ms"] = 1000.0 * copy / static_cast<double>(state.iterations());
    state.counters["x_copy"] = written / copy;
}

// Reading the text into a test against cutting it into lines and fields.
void ReadRun(benchmark::State& state, bool extension)
{
    const std::string text = Text(extension);
    double cut = 0, read = 0;
    // Kept outside the loop so that the vector's memory is reused and the baseline is close to
    // pure cutting. The views point into text, which outlives them.
    std::vector<std::string_view> fields;
    std::string_view line;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        std::size_t count = 0;
        for (auto pos = text.cbegin(); pos != text.cend();) {
            pos = yq::GetLine(pos, text.cend(), line);
            fields.clear();
            count += yq::SplitPipeFields(line, fields, std::string_view::npos);
            // GetLine leaves pos on the line break, which has to be stepped over before the next
            // line. At the end of the text there is no break, and stepping on would move the
            // iterator past the end.
            if (pos != text.cend())
                ++pos;
        }
        benchmark::DoNotOptimize(count);
        const auto t1 = Clock::now();
        // The file object and the target test are created within the timed part, so their
        // allocation counts as reading; they are destroyed after t2, outside it. A new test is
        // needed because Read() fills the one it was given.
        auto file = NewFile(extension);
        auto test = std::make_shared<yq::CVehicleTest>();
        file->SetTest(test);
        if (!file->Read(text))
            state.SkipWithError(file->GetErrorText().c_str());
        benchmark::DoNotOptimize(test->GetInstrumentationList().data());
        const auto t2 = Clock::now();
        cut += Seconds(t0, t1);
        read += Seconds(t1, t2);
        state.SetIterationTime(Seconds(t1, t2));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
    state.counters["split_ms"] = 1000.0 * cut / static_cast<double>(state.iterations());
    state.counters["x_split"] = read / cut;
}

// The file on disk: written through the temporary file (CR LF, sync, rename)
// against writing the same bytes at once, and read back.
void FileRun(benchmark::State& state, bool extension)
{
    const platform::test::STempDir temporary("ev5bench");
    const fs::path& folder = temporary.path;
    const fs::path path = folder / (extension ? "test.e5x" : "test.ev5");
    auto file = NewFile(extension);
    file->SetTest(Test());
    // Written once ahead of the loop so that the baseline handles exactly the bytes this form has
    // on disk, line ends included.
    file->WriteFile(path);
    const std::string bytes = platform::ReadFileText(path);
    double plain = 0, io = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        // The baseline has a file name of its own, so it leaves the file under test alone.
        platform::WriteFileAtomic(folder / "plain", bytes);
        benchmark::DoNotOptimize(platform::ReadFileText(folder / "plain").size());
        const auto t1 = Clock::now();
        auto writer = NewFile(extension);
        writer->SetTest(Test());
        auto reader = NewFile(extension);
        auto test = std::make_shared<yq::CVehicleTest>();
        reader->SetTest(test);
        // The order matters: the reader opens what the writer has just finished, and after a
        // failed write the read is not tried, so the file of an earlier pass cannot pass for a
        // result.
        if (!writer->WriteFile(path) || !reader->ReadFile(path))
            state.SkipWithError("file failed");
        const auto t2 = Clock::now();
        plain += Seconds(t0, t1);
        // One sum covers both directions, so x_plain compares a write and a read with a plain
        // write and read.
        io += Seconds(t1, t2);
        state.SetIterationTime(Seconds(t1, t2));
    }
    state.counters["plain_ms"] = 1000.0 * plain / static_cast<double>(state.iterations());
    state.counters["x_plain"] = io / plain;
}

// The initializer is run for its effect: it registers six benchmarks during static initialization,
// the three EV5 ones first and then the three E5X ones. The value itself is not used. The lambdas
// capture extension by copy because they are called long after the loop variable is gone.
[[maybe_unused]] const bool kRegistered = [] {
    for (const bool extension : {false, true}) {
        const std::string form = extension ? "E5X" : "EV5";
        benchmark::RegisterBenchmark(("Write/" + form).c_str(),
                                     [extension](benchmark::State& s) { WriteRun(s, extension); })
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("Read/" + form).c_str(),
                                     [extension](benchmark::State& s) { ReadRun(s, extension); })
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("WriteAndReadFile/" + form).c_str(),
                                     [extension](benchmark::State& s) { FileRun(s, extension); })
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    }
    return true;
}();

} // namespace
