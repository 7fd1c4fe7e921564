// Vostrane: inflates the zlib stream of the file named by its last parameter into that path followed by "1".
#include "CONVERSION/Vostrane/InflateFile.h"

#include "platform/base/CommandLine.h"
#include "platform/net/DownloadLimits.h"

#include <charconv>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace {

constexpr const char* kUsage =
    "Usage: Vostrane [--max-bytes=N] FILE\n"
    "Inflates the zlib stream of FILE into FILE followed by \"1\" (at most N bytes, by\n"
    "default what a download of FILE's size may inflate to). The last parameter is the\n"
    "file; any other but --help is passed over.\n";

} // namespace

// Shows nothing and waits for nobody: the callers read the output file, and a
// failure leaves none. Exit status 0 on success (and after --help), 1 on a
// failure, 2 without a path or with a limit that is no number.
int main(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i)
        if (platform::IsHelpOption(argv[i]))
            return platform::PrintUsage(kUsage);
    if (argc < 2 || argv[argc - 1][0] == '\0')
        return platform::PrintUsageError("vostrane", "no input file given", kUsage);
    // Every parameter replaces the one before it: the last one is the input.
    // Before it, "--max-bytes=N" sets the most bytes the output may have; by
    // default that is what a download of the input's size may inflate to.
    std::optional<std::uint64_t> maxBytes;
    constexpr std::string_view kLimit = "--max-bytes=";
    for (int i = 1; i < argc - 1; ++i) {
        const std::string_view arg = argv[i];
        if (arg.substr(0, kLimit.size()) != kLimit)
            continue;
        const std::string_view number = arg.substr(kLimit.size());
        std::uint64_t value = 0;
        const auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), value);
        if (number.empty() || ec != std::errc() || end != number.data() + number.size()) {
            std::string error(1, '"');
            error.append(arg).append("\" is no number of bytes");
            return platform::PrintUsageError("vostrane", error, kUsage);
        }
        maxBytes = value;
    }
    const std::string input = argv[argc - 1];
    if (!maxBytes) {
        std::error_code error;
        const std::uintmax_t size = std::filesystem::file_size(input, error);
        maxBytes = platform::net::InflationLimit(error ? 0 : size);
    }
    try {
        InflateFile(input, input + "1", *maxBytes);
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "vostrane: %s\n", error.what());
        return 1;
    }
}
