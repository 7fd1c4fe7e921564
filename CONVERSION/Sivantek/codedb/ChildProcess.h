// Work that may fault, run in a child process of its own, so that a fault, a hang or a flood of output ends only the child.
#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>

namespace sivantek {

// Runs work in a child process forked from this one and answers the bytes it returned. Nothing when the
// child ended otherwise (a fault, an exception, another exit), wrote more than maxBytes, or did not end
// within the time; such a child is killed. The child runs nothing but the work: it writes its bytes to a
// pipe and leaves with _exit, so that no exit handler or destructor of this process runs in it. Throws
// std::system_error when no child can be started.
std::optional<std::string> RunInChildProcess(const std::function<std::string()>& work, std::size_t maxBytes,
                                             std::chrono::milliseconds time);

} // namespace sivantek
