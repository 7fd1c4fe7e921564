// A child process forked for one piece of work, its answer read over a pipe within a time and a size.
#include "CONVERSION/Sivantek/codedb/ChildProcess.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <system_error>
#include <thread>
#include <unistd.h>

namespace sivantek {

namespace {

constexpr std::size_t kLengthBytes = 8;

[[noreturn]] void RunChild(int out, const std::function<std::string()>& work)
{
    int status = 0;
    try {
        // The answer's length first, so that a child that leaves early is told from one that answered.
        const std::string bytes = work();
        std::string answer(kLengthBytes, '\0');
        for (std::size_t i = 0; i < kLengthBytes; ++i)
            answer[i] = static_cast<char>(static_cast<std::uint64_t>(bytes.size()) >> (8 * i));
        answer += bytes;
        for (std::size_t at = 0; at < answer.size();) {
            const ssize_t n = ::write(out, answer.data() + at, answer.size() - at);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0) {
                status = 3;
                break;
            }
            at += static_cast<std::size_t>(n);
        }
    } catch (...) {
        status = 2;
    }
    ::_exit(status);
}

// Reads the child's answer until its end, the time or more than maxBytes; false for the last two.
bool ReadAnswer(int in, std::size_t maxBytes, std::chrono::steady_clock::time_point deadline, std::string& answer)
{
    char buffer[64 * 1024];
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            return false;
        pollfd ready{in, POLLIN, 0};
        const int polled = ::poll(&ready, 1, static_cast<int>(std::min<long long>(left.count() + 1, 60'000)));
        if (polled < 0 && errno != EINTR)
            return false;
        if (polled <= 0)
            continue;
        const ssize_t n = ::read(in, buffer, sizeof buffer);
        if (n < 0 && (errno == EINTR || errno == EAGAIN))
            continue;
        if (n < 0)
            return false;
        if (n == 0)
            return true;
        if (answer.size() + static_cast<std::size_t>(n) > maxBytes)
            return false;
        answer.append(buffer, static_cast<std::size_t>(n));
    }
}

// Ends the child and waits until it is gone, so that it leaves no zombie.
void KillAndReap(pid_t child)
{
    ::kill(child, SIGKILL);
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
}

// Waits for the child until the deadline (it closed its pipe, so it is leaving); true when it left with 0.
bool WaitForExit(pid_t child, std::chrono::steady_clock::time_point deadline)
{
    int status = 0;
    for (;;) {
        const pid_t waited = ::waitpid(child, &status, WNOHANG);
        if (waited == child)
            return WIFEXITED(status) && WEXITSTATUS(status) == 0;
        if (waited < 0 && errno != EINTR)
            return false;
        if (std::chrono::steady_clock::now() >= deadline)
            break;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    KillAndReap(child);
    return false;
}

} // namespace

std::optional<std::string> RunInChildProcess(const std::function<std::string()>& work, std::size_t maxBytes,
                                             std::chrono::milliseconds time)
{
    const auto deadline = std::chrono::steady_clock::now() + time;
    int pipe[2];
    if (::pipe2(pipe, O_CLOEXEC) != 0)
        throw std::system_error(errno, std::generic_category(), "pipe");
    const pid_t child = ::fork();
    if (child < 0) {
        const int error = errno;
        ::close(pipe[0]);
        ::close(pipe[1]);
        throw std::system_error(error, std::generic_category(), "fork");
    }
    if (child == 0) {
        ::close(pipe[0]);
        RunChild(pipe[1], work);
    }
    ::close(pipe[1]);
    std::string answer;
    const bool whole = ReadAnswer(pipe[0], maxBytes + kLengthBytes, deadline, answer);
    ::close(pipe[0]);
    if (!whole) {
        KillAndReap(child);
        return std::nullopt;
    }
    // The child closes its pipe when it leaves: a moment past the time is enough for that.
    if (!WaitForExit(child, std::max(deadline, std::chrono::steady_clock::now() + std::chrono::seconds(1))) ||
        answer.size() < kLengthBytes)
        return std::nullopt;
    std::uint64_t length = 0;
    for (std::size_t i = 0; i < kLengthBytes; ++i)
        length |= static_cast<std::uint64_t>(static_cast<unsigned char>(answer[i])) << (8 * i);
    if (length != answer.size() - kLengthBytes)
        return std::nullopt;
    return answer.substr(kLengthBytes);
}

} // namespace sivantek
