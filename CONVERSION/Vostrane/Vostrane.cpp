// Vostrane: inflates the zlib stream of the file named by its last parameter into that path followed by "1".
#include "CONVERSION/Vostrane/InflateFile.h"

#include <charconv>
#include <cstdio>
#include <exception>
#include <string>
#include <string_view>

// Shows nothing and waits for nobody: the callers read the output file, and a
// failure leaves none. Exit status 0 on success, 1 on a failure, 2 without a
// path or with a limit that is no number.
int main(int argc, char** argv)
{
    if (argc < 2 || argv[argc - 1][0] == '\0') {
        std::fputs("vostrane: no input file given\n", stderr);
        return 2;
    }
    // Every parameter replaces the one before it: the last one is the input.
    // Before it, "--max-bytes=N" sets the most bytes the output may have.
    std::uint64_t maxBytes = kDefaultMaxInflatedBytes;
    constexpr std::string_view kLimit = "--max-bytes=";
    for (int i = 1; i < argc - 1; ++i) {
        const std::string_view arg = argv[i];
        if (arg.substr(0, kLimit.size()) != kLimit)
            continue;
        const std::string_view number = arg.substr(kLimit.size());
        const auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), maxBytes);
        if (number.empty() || ec != std::errc() || end != number.data() + number.size()) {
            std::fprintf(stderr, "vostrane: \"%s\" is no number of bytes\n", argv[i]);
            return 2;
        }
    }
    const std::string input = argv[argc - 1];
    try {
        InflateFile(input, input + "1", maxBytes);
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "vostrane: %s\n", error.what());
        return 1;
    }
}
