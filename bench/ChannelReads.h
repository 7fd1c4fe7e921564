// What the benches of channel reading share: a drive map read from a profile of their own, as the programs read
// theirs, and the counters of the system calls (and of the opens among them) that reading the channels makes.
#pragma once

#include "platform/base/Cp1252.h"
#include "platform/base/DriveMap.h"
#include "platform/base/Profile.h"
#include "platform/base/tests/SystemCalls.h"

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

namespace bench {

// The drive map of the bench program's profile, kept in a configuration folder of its own below config, whose
// [Drives] group names folder as drive Q.
inline platform::CDriveMap ProfileDrives(const std::filesystem::path& config, const std::filesystem::path& folder)
{
    std::filesystem::create_directories(config);
    ::setenv("XDG_CONFIG_HOME", config.c_str(), 1);
    ::setenv("XDG_CONFIG_DIRS", (config / "machine").c_str(), 1);
    platform::CProfile profile("ChannelReadBench");
    profile.WriteProfileString("Drives", "Q", platform::Utf8ToCp1252(folder.string()));
    return platform::CDriveMap::FromProfile(profile);
}

// A folder below the drive's folder as a path text of the program on drive Q ("Q:\uds\vehdb\...\").
inline std::string DriveText(const std::filesystem::path& driveFolder, const std::filesystem::path& folder)
{
    std::string text = "Q:\\";
    for (const std::filesystem::path& name : folder.lexically_relative(driveFolder))
        text += platform::Utf8ToCp1252(name.string()) + "\\";
    return text;
}

// The counters of the system calls per file of work and of the plain read of the same files, where both were counted.
template <class Counters>
void CountCallsPerFile(Counters& counters, const std::optional<platform::test::SCalls>& work,
                       const std::optional<platform::test::SCalls>& plain, double files)
{
    if (!work || !plain || files <= 0)
        return;
    counters["calls_per_file"] = work->calls / files;
    counters["opens_per_file"] = work->opens / files;
    counters["plain_calls_per_file"] = plain->calls / files;
    counters["plain_opens_per_file"] = plain->opens / files;
}

} // namespace bench
