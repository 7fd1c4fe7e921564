// Fuzzes the inflation of a file: a success gives exactly what zlib inflates within the
// limit, a failure no output and no leftovers.
#include "CONVERSION/Vostrane/InflateFile.h"
#include "platform/base/FileIO.h"
#include "platform/base/tests/TempDir.h"

#include <zlib.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace fs = std::filesystem;

namespace {

// Small, so that inputs which inflate past it show the refusal.
constexpr std::uint64_t kLimit = 256 * 1024;

const fs::path& WorkFolder()
{
    static const platform::test::STempDir folder("inflate-fuzz");
    return folder.path;
}

// The stream's inflated bytes, or false when it is damaged or incomplete.
bool Reference(const std::uint8_t* data, std::size_t size, std::string& out)
{
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK)
        return false;
    stream.next_in = const_cast<Bytef*>(data);
    stream.avail_in = static_cast<uInt>(size);
    int rc = Z_OK;
    unsigned char buffer[65536];
    while (rc == Z_OK && out.size() <= kLimit) {
        stream.next_out = buffer;
        stream.avail_out = sizeof buffer;
        rc = inflate(&stream, Z_NO_FLUSH);
        out.append(reinterpret_cast<char*>(buffer), sizeof buffer - stream.avail_out);
    }
    inflateEnd(&stream);
    return rc == Z_STREAM_END && out.size() <= kLimit;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const fs::path input = WorkFolder() / "list.dat";
    const fs::path output = WorkFolder() / "list.dat1";
    platform::WriteFileAtomic(input, data, size);
    fs::remove(output);

    bool inflated = true;
    try {
        InflateFile(input, output, kLimit);
    } catch (const CInflateError&) {
        inflated = false;
    }
    std::string expected;
    const bool valid = Reference(data, size, expected);
    if (inflated != valid)
        std::abort();
    if (inflated && platform::ReadFileText(output) != expected)
        std::abort();
    if (!inflated && fs::exists(output))
        std::abort();
    const auto files = std::distance(fs::directory_iterator(WorkFolder()), fs::directory_iterator());
    if (files != (inflated ? 2 : 1))
        std::abort();
    return 0;
}
