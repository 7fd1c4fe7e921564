// Files opened beneath a folder: by openat2's RESOLVE_BENEATH, or by a check of the descriptor's own path.
#include "platform/base/Beneath.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <fcntl.h>
#include <linux/openat2.h>
#include <string>
#include <sys/syscall.h>
#include <unistd.h>

namespace platform {

namespace fs = std::filesystem;

namespace {

// Set once the kernel has answered that it has no openat2.
std::atomic<bool> g_withoutOpenat2{false};

const char* NameOf(const fs::path& relative)
{
    return relative.empty() ? "." : relative.c_str();
}

class CBeneathCategory final : public std::error_category {
public:
    const char* name() const noexcept override { return "beneath"; }
    std::string message(int) const override
    {
        return "no path on a drive can be checked here: the kernel offers no openat2 and /proc is not mounted";
    }
};

// What /proc/self/fd says of the descriptor; false where it cannot be read.
bool ReadDescriptorLink(int fd, std::string& target)
{
    const std::string link = "/proc/self/fd/" + std::to_string(fd);
    target.assign(256, '\0');
    for (;;) {
        const ssize_t n = ::readlink(link.c_str(), target.data(), target.size());
        if (n < 0)
            return false;
        if (static_cast<std::size_t>(n) < target.size()) {
            target.resize(static_cast<std::size_t>(n));
            return true;
        }
        target.resize(target.size() * 2);
    }
}

// Anything but an absolute path (a pipe, a socket, a file of no folder) names no place in a folder.
std::optional<fs::path> AbsolutePathOf(std::string target)
{
    if (target.empty() || target.front() != '/')
        return std::nullopt;
    return fs::path(std::move(target));
}

} // namespace

std::error_code UncheckedError()
{
    static const CBeneathCategory category;
    return {1, category};
}

bool IsInFolder(const fs::path& path, const fs::path& folder)
{
    return std::mismatch(folder.begin(), folder.end(), path.begin(), path.end()).first == folder.end();
}

std::optional<fs::path> PathOfDescriptor(int fd)
{
    std::string target;
    if (!ReadDescriptorLink(fd, target))
        return std::nullopt;
    return AbsolutePathOf(std::move(target));
}

CFileHandle OpenCheckedBeneath(int folderFd, const fs::path& canonicalFolder, const fs::path& relative, int flags,
                               std::error_code& error)
{
    CFileHandle probe(::openat(folderFd, NameOf(relative), O_PATH | O_CLOEXEC | (flags & (O_NOFOLLOW | O_DIRECTORY))));
    if (!probe) {
        error = ErrnoCode(errno);
        return {};
    }
    std::string target;
    // A descriptor of this process whose path cannot be read at all tells that /proc is not there.
    if (!ReadDescriptorLink(probe.Get(), target)) {
        error = UncheckedError();
        return {};
    }
    const std::optional<fs::path> real = AbsolutePathOf(std::move(target));
    if (!real || !IsInFolder(*real, canonicalFolder)) {
        error = std::make_error_code(std::errc::cross_device_link);
        return {};
    }
    if ((flags & O_PATH) != 0) {
        error.clear();
        return probe;
    }
    // The file checked, opened again through its own descriptor: no name is looked up anew.
    const std::string self = "/proc/self/fd/" + std::to_string(probe.Get());
    CFileHandle file(::open(self.c_str(), (flags & ~O_NOFOLLOW) | O_CLOEXEC));
    if (!file) {
        error = ErrnoCode(errno);
        return {};
    }
    error.clear();
    return file;
}

CFileHandle OpenBeneath(int folderFd, const fs::path& canonicalFolder, const fs::path& relative, int flags,
                        std::error_code& error)
{
    int refused = 0;
    if (!g_withoutOpenat2.load(std::memory_order_relaxed)) {
        open_how how{};
        how.flags = static_cast<std::uint64_t>(flags | O_CLOEXEC);
        how.resolve = RESOLVE_BENEATH | RESOLVE_NO_MAGICLINKS;
        const long fd = ::syscall(SYS_openat2, folderFd, NameOf(relative), &how, sizeof how);
        if (fd >= 0) {
            error.clear();
            return CFileHandle(static_cast<int>(fd));
        }
        const int cause = errno;
        refused = cause;
        if (cause == ENOSYS)
            g_withoutOpenat2.store(true, std::memory_order_relaxed);
        // EXDEV: a way out, or an absolute link that may lead back in; EAGAIN: a ".." raced with a
        // rename; EPERM: a filter that keeps openat2 from this process. The check decides them all.
        else if (cause != EXDEV && cause != EAGAIN && cause != EPERM) {
            error = ErrnoCode(cause);
            return {};
        }
    }
    CFileHandle file = OpenCheckedBeneath(folderFd, canonicalFolder, relative, flags, error);
    // What openat2 refused as a way out stays one where nothing can show that it leads back in.
    if (!file && refused == EXDEV && error == UncheckedError())
        error = std::make_error_code(std::errc::cross_device_link);
    return file;
}

} // namespace platform
