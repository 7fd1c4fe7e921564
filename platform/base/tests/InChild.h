// Work of a test run in a child process of its own, where it may change what the whole process sees: a private
// mount namespace, /proc taken away, the kernel's openat2 refused; and a program run where /proc is not mounted.
#pragma once

#include "platform/base/Process.h"
#include "platform/base/tests/Environment.h"

#include <cerrno>
#include <csignal>
#include <exception>
#include <chrono>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sched.h>
#include <string>
#include <sys/mount.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace platform::test {

// What work answers (an empty text when all went well, else what failed), run in a child process; a child that
// ends otherwise is described. The child ends without running this process's exit handlers.
inline std::string InChild(const std::function<std::string()>& work)
{
    int pipe[2];
    if (::pipe(pipe) != 0)
        return "no pipe to a child";
    const pid_t child = ::fork();
    if (child < 0)
        return "no child process";
    if (child == 0) {
        ::close(pipe[0]);
        std::string said;
        try {
            said = work();
        } catch (const std::exception& e) {
            said = std::string("threw: ") + e.what();
        }
        for (std::size_t written = 0; written < said.size();) {
            const ssize_t n = ::write(pipe[1], said.data() + written, said.size() - written);
            if (n <= 0)
                break;
            written += static_cast<std::size_t>(n);
        }
        ::_exit(0);
    }
    ::close(pipe[1]);
    std::string said;
    char buffer[4096];
    for (ssize_t n; (n = ::read(pipe[0], buffer, sizeof buffer)) != 0;) {
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            break;
        said.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(pipe[0]);
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    if (WIFSIGNALED(status))
        return said + "the child ended with signal " + std::to_string(WTERMSIG(status));
    return said;
}

// A mount namespace of the process's own, its mounts private, so that what it mounts or unmounts changes nothing
// outside. False where the process may not (a user without CAP_SYS_ADMIN).
inline bool EnterPrivateMounts()
{
    return ::unshare(CLONE_NEWNS) == 0 && ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
}

// /proc taken away in the process's private mount namespace, as in a container or chroot that has none.
inline bool WithoutProc()
{
    return EnterPrivateMounts() && ::umount2("/proc", MNT_DETACH) == 0 && ::access("/proc/self", F_OK) != 0;
}

// A kernel without openat2, as far as this process can tell: every call of it answers ENOSYS.
inline bool WithoutOpenat2()
{
    sock_filter filter[] = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, SYS_openat2, 0, 1),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | (ENOSYS & SECCOMP_RET_DATA)),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
    };
    sock_fprog program{static_cast<unsigned short>(sizeof filter / sizeof filter[0]), filter};
    return ::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 &&
           ::syscall(SYS_seccomp, SECCOMP_SET_MODE_FILTER, 0, &program) == 0;
}

// The text a child answers where what it needs cannot be had here: the test is then skipped with it.
inline constexpr const char* kCannotHere = "cannot here: ";

// The exit status of RunWithoutProc where no private mount namespace without /proc can be made here.
inline constexpr int kCannotHereStatus = 77;

// The program run with the arguments in a private mount namespace (unshare -m) in which /proc is not mounted.
inline platform::CProgramResult RunWithoutProc(const std::filesystem::path& program, std::vector<std::string> arguments,
                                               std::chrono::milliseconds timeout)
{
    std::vector<std::string> command{
        "-m", "--", "/bin/sh", "-c",
        "{ mount --make-rprivate / && umount -l /proc && ! test -e /proc/self; } 2>/dev/null || exit " +
            std::to_string(kCannotHereStatus) + "; exec \"$@\"",
        "sh", program.string()};
    command.insert(command.end(), arguments.begin(), arguments.end());
    return platform::RunProgram("/usr/bin/unshare", command, timeout);
}

// What is wrong with how the program (whose messages begin with its name) ends where /proc is not mounted, its
// dialogs answered by the script: empty where it ends with status 1 after telling on standard error and in a message
// box that it cannot find its own folder; kCannotHere and why where no such namespace can be made here.
inline std::string EndingWithoutProc(const std::filesystem::path& program, const std::string& name,
                                     const std::filesystem::path& script)
{
    const CEnvironment scripted({{"YQ_SCRIPT", script.string()}});
    const platform::CProgramResult run = RunWithoutProc(program, {}, std::chrono::seconds(30));
    if (run.m_exitStatus == kCannotHereStatus)
        return std::string(kCannotHere) + "no private mount namespace without /proc";
    const std::string said = "Cannot find the folder of the running program: /proc is not mounted";
    if (run.m_exitStatus != 1 || run.m_output.find(name + ": " + said + "\n") == std::string::npos ||
        run.m_output.find("message box \"" + name + "\": " + said) == std::string::npos)
        return "ended with status " + std::to_string(run.m_exitStatus) + ", saying:\n" + run.m_output;
    return {};
}

} // namespace platform::test
