// The system calls that a piece of work makes, and the opens among them, counted in a traced child process.
#pragma once

#include <csignal>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <sys/ptrace.h>
#include <sys/syscall.h>
#include <sys/user.h>
#include <sys/wait.h>
#include <unistd.h>

namespace platform::test {

// System calls counted, and the opens among them (open, openat, openat2).
struct SCalls {
    double calls{0};
    double opens{0};
};

namespace detail {

inline bool IsOpen(long call)
{
    return call == SYS_open || call == SYS_openat || call == SYS_openat2;
}

// The system calls that a child of this process makes from its first stop until it ends, traced; nullopt
// where the child cannot be traced.
inline std::optional<SCalls> TracedCalls(const std::function<void()>& work)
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
    std::uint64_t calls = 0, opens = 0;
    bool inside = false;
    int signal = 0;
    for (;;) {
        if (::ptrace(PTRACE_SYSCALL, child, nullptr, signal) != 0 || ::waitpid(child, &status, 0) != child)
            return std::nullopt;
        signal = 0;
        if (WIFEXITED(status))
            return WEXITSTATUS(status) == 0
                       ? std::optional<SCalls>(SCalls{static_cast<double>(calls), static_cast<double>(opens)})
                       : std::nullopt;
        if (WIFSIGNALED(status))
            return std::nullopt;
        if (WSTOPSIG(status) == (SIGTRAP | 0x80)) {
            inside = !inside;
            if (inside) {
                ++calls;
                const long call = ::ptrace(PTRACE_PEEKUSER, child, offsetof(user_regs_struct, orig_rax), nullptr);
                opens += IsOpen(call) ? 1 : 0;
            }
        } else {
            signal = WSTOPSIG(status);
        }
    }
}

} // namespace detail

// The system calls (and opens) that work makes, counted in a traced child process that runs it once (so it runs on what
// this process holds at the time: a warm drive map, files in the page cache), less those of the child's own
// start and end. nullopt where the process cannot trace its children.
inline std::optional<SCalls> SystemCalls(const std::function<void()>& work)
{
    const std::optional<SCalls> calls = detail::TracedCalls(work);
    const std::optional<SCalls> idle = detail::TracedCalls([] {});
    if (!calls || !idle)
        return std::nullopt;
    return SCalls{calls->calls - idle->calls, calls->opens - idle->opens};
}

} // namespace platform::test
