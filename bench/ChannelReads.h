// What the benches of channel reading share: a drive map read from a profile of their own, as the programs read
// theirs, and the count of the system calls that a piece of work makes.
#pragma once

#include "platform/base/Cp1252.h"
#include "platform/base/DriveMap.h"
#include "platform/base/Profile.h"

#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <sys/ptrace.h>
#include <sys/wait.h>
#include <unistd.h>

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

namespace detail {

// The system calls that a child of this process makes from its first stop until it ends, traced; nullopt
// where the child cannot be traced.
inline std::optional<std::uint64_t> TracedCalls(const std::function<void()>& work)
{
    const pid_t child = ::fork();
    if (child < 0)
        return std::nullopt;
    if (child == 0) {
        if (::ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) != 0)
            ::_exit(2);
        ::raise(SIGSTOP);
        try {
            work();
        } catch (...) {
            ::_exit(1);
        }
        ::_exit(0);
    }
    int status = 0;
    if (::waitpid(child, &status, 0) != child || !WIFSTOPPED(status)) {
        ::waitpid(child, &status, 0);
        return std::nullopt;
    }
    ::ptrace(PTRACE_SETOPTIONS, child, nullptr, PTRACE_O_TRACESYSGOOD | PTRACE_O_EXITKILL);
    std::uint64_t calls = 0;
    bool inside = false;
    int signal = 0;
    for (;;) {
        if (::ptrace(PTRACE_SYSCALL, child, nullptr, signal) != 0 || ::waitpid(child, &status, 0) != child)
            return std::nullopt;
        signal = 0;
        if (WIFEXITED(status))
            return WEXITSTATUS(status) == 0 ? std::optional<std::uint64_t>(calls) : std::nullopt;
        if (WIFSIGNALED(status))
            return std::nullopt;
        if (WSTOPSIG(status) == (SIGTRAP | 0x80)) {
            inside = !inside;
            calls += inside ? 1 : 0;
        } else {
            signal = WSTOPSIG(status);
        }
    }
}

} // namespace detail

// The system calls that work makes, counted in a traced child process that runs it once (so it runs on what
// this process holds at the time: a warm drive map, files in the page cache), less those of the child's own
// start and end. nullopt where the process cannot trace its children.
inline std::optional<double> SystemCalls(const std::function<void()>& work)
{
    const std::optional<std::uint64_t> calls = detail::TracedCalls(work);
    const std::optional<std::uint64_t> idle = detail::TracedCalls([] {});
    if (!calls || !idle)
        return std::nullopt;
    return static_cast<double>(*calls - *idle);
}

} // namespace bench
