// Vostrane: inflates the zlib stream of the file named by its last parameter into that path followed by "1".
#include "CONVERSION/Vostrane/InflateFile.h"

#include <cstdio>
#include <exception>
#include <string>

// Shows nothing and waits for nobody: the callers read the output file, and a
// failure leaves none. Exit status 0 on success, 1 on a failure, 2 without a path.
int main(int argc, char** argv)
{
    if (argc < 2 || argv[argc - 1][0] == '\0') {
        std::fputs("vostrane: no input file given\n", stderr);
        return 2;
    }
    // Every parameter replaces the one before it: the last one is the input.
    const std::string input = argv[argc - 1];
    try {
        InflateFile(input, input + "1");
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "vostrane: %s\n", error.what());
        return 1;
    }
}
