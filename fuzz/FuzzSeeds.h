// Shared by the seed writers of texts: the corpus folder of the one argument, and seeds written into it by number.
#pragma once

#include "platform/base/FileIO.h"

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

namespace yq::fuzz {

// The length of the long lines of the seeds: far more than any line form, and
// small enough for the fuzzer's inputs.
constexpr std::size_t kLongLine = 8192;

// The seed writer's usage is "<writer> <folder>": the folder made, or an empty path for other arguments.
inline std::filesystem::path SeedFolder(int argc, char** argv)
{
    if (argc != 2)
        return {};
    const std::filesystem::path folder(argv[1]);
    std::filesystem::create_directories(folder);
    return folder;
}

// Each text as the file seed0, seed1, ... of the folder.
inline void WriteSeeds(const std::filesystem::path& folder, const std::vector<std::string>& seeds)
{
    int n = 0;
    for (const std::string& seed : seeds)
        platform::WriteFileAtomic(folder / ("seed" + std::to_string(n++)), seed);
}

// The whole of a seed writer of fixed texts: 2 for wrong arguments, else the texts written as seeds.
inline int WriteSeeds(int argc, char** argv, const std::vector<std::string>& seeds)
{
    const std::filesystem::path folder = SeedFolder(argc, argv);
    if (folder.empty())
        return 2;
    WriteSeeds(folder, seeds);
    return 0;
}

} // namespace yq::fuzz
