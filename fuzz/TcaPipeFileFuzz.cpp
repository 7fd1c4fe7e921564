// Fuzz target: a TCA pipe text file with curve text files beside it, imported whole; each curve text file also read
// as a channel's sample text file; an imported test written as a pipe text file again and imported the same.
#include "FuzzTempFolder.h"
#include "yq/tca/TcaData.h"
#include "yq/tca/TcaText.h"

#include "platform/base/FileIO.h"
#include "platform/base/tests/TempDir.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;

namespace {

bool SameSamples(const std::vector<double>& a, const std::vector<double>& b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](double x, double y) { return x == y || (std::isnan(x) && std::isnan(y)); });
}

// The name of a curve text file from its byte: the curve number 0 to 127, in three digits when the high bit is set.
std::string CurveFileName(std::uint8_t code)
{
    const std::string number = std::to_string(code & 0x7F);
    return "pipe." + ((code & 0x80) != 0 ? std::string(3 - std::min<std::size_t>(3, number.size()), '0') + number : number);
}

} // namespace

// The input: a byte n (modulo 5) of curve text files, for each its name byte and its length (two bytes, low
// first), their texts in that order, and the rest the pipe text file.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const platform::test::STempDir temporary("pipe-fuzz");
    const fs::path folder = temporary.path / "in";
    std::error_code ignored;
    fs::remove_all(temporary.path / "in", ignored);
    fs::remove_all(temporary.path / "out", ignored);
    fs::create_directories(folder);
    fs::create_directories(temporary.path / "out");

    std::size_t at = 0;
    const auto byte = [&]() -> std::uint8_t { return at < size ? data[at++] : 0; };
    const int count = byte() % 5;
    std::vector<std::pair<std::string, std::size_t>> curves;
    for (int i = 0; i < count; ++i) {
        const std::uint8_t code = byte();
        const std::size_t low = byte();
        curves.emplace_back(CurveFileName(code), low | (std::size_t{byte()} << 8));
    }
    for (auto& [name, length] : curves) {
        length = std::min(length, size - at);
        platform::WriteFileAtomic(folder / name, data + at, length);
        at += length;
    }
    const std::string pipe = (folder / "pipe.ev5").string();
    platform::WriteFileAtomic(pipe, data + at, size - at);

    yq::CTcaData test;
    if (!test.LoadPipeFile(pipe)) {
        if (test.GetMessages().empty() && test.GetTestInfo() != nullptr)
            __builtin_trap(); // a refused file is told, unless it has no test section at all
        return 0;
    }
    // The channel of each curve file, the last one in the folder's order for a channel: its samples are those of
    // the sample text reader.
    std::map<int, fs::path> files;
    for (const std::string& name : yq::tca::ListFolderFiles(folder.string(), true))
        if (const int index = test.CurveIndexOfExtension(yq::tca::ExtensionOfPath(name)); index >= 0)
            files[index] = folder / name;
    for (const auto& [index, file] : files) {
        yq::CTcaInstInfo channel;
        if (!channel.ReadSampleTextFile(file.string()) ||
            !SameSamples(channel.Samples, test.GetInsts()[static_cast<std::size_t>(index)].Samples))
            __builtin_trap();
    }

    // Written again, the records read back: the same test, vehicles, amber, rollover and channel records.
    std::string written = (temporary.path / "out" / "pipe.ev5").string();
    if (!test.WritePipeFile(written))
        __builtin_trap();
    yq::CTcaData again;
    if (!again.LoadPipeFile(written) || again.GetVehicles().size() != test.GetVehicles().size() ||
        again.GetAmbers().size() != test.GetAmbers().size() || again.GetRollovers().size() != test.GetRollovers().size() ||
        again.GetInsts().size() != test.GetInsts().size() || (again.GetLowerBeam() == nullptr) != (test.GetLowerBeam() == nullptr) ||
        again.GetTestInfo()->TITLE != test.GetTestInfo()->TITLE)
        __builtin_trap();
    return 0;
}
