// The bytes the process holds on its heap, for tests of what an operation keeps or makes.
#pragma once

#include <malloc.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <functional>
#include <stdexcept>
#include <string>

namespace yq::test {

// Whether HeapBytes counts: a sanitizer brings a heap of its own, which glibc's count does not see.
inline bool HeapIsCounted()
{
#if defined(__SANITIZE_ADDRESS__)
    return false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(memory_sanitizer)
    return false;
#else
    return true;
#endif
#else
    return true;
#endif
}

// The heap's bytes in use, the blocks of their own pages included (glibc).
inline std::size_t HeapBytes()
{
    const struct mallinfo2 info = ::mallinfo2();
    return info.uordblks + info.hblkhd;
}

// The peak memory that work adds to the process that does it, in KiB: run in a
// child of this process, so that threads of this one (a stand-in service that
// sends from here) do not count; the child's peak is set to what it holds when
// it starts, after the heap has given back the pages it holds free (which work
// would otherwise fill without growing). A rehearsed work runs once before,
// so that the pages of code and tables it reads first (those of an exception's
// unwinding) do not count: for bounds of a few hundred KiB. Work that finds a
// wrong result ends the child with _exit(2), which throws std::runtime_error
// here, as every failure of the child does.
inline std::uint64_t PeakGrowthKiB(const std::function<void()>& work, bool rehearsed = false)
{
    const auto status = [](const char* field) {
        std::ifstream in("/proc/self/status");
        std::string line;
        while (std::getline(in, line))
            if (line.rfind(field, 0) == 0)
                return std::stoull(line.substr(std::strlen(field)));
        return 0ull;
    };
    int report[2];
    if (::pipe(report) != 0)
        throw std::runtime_error("no pipe");
    const pid_t child = ::fork();
    if (child == 0) {
        if (rehearsed)
            work();
        ::malloc_trim(0);
        std::ofstream("/proc/self/clear_refs") << "5";
        const std::uint64_t start = status("VmRSS:");
        work();
        const std::uint64_t growth = status("VmHWM:") - start;
        const bool written = ::write(report[1], &growth, sizeof growth) == sizeof growth;
        ::_exit(written ? 0 : 1);
    }
    ::close(report[1]);
    std::uint64_t growth = 0;
    const bool read = ::read(report[0], &growth, sizeof growth) == sizeof growth;
    ::close(report[0]);
    int waited = 0;
    ::waitpid(child, &waited, 0);
    if (!read || !WIFEXITED(waited) || WEXITSTATUS(waited) != 0)
        throw std::runtime_error("the measuring child failed");
    return growth;
}

} // namespace yq::test
