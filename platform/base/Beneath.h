// Files opened beneath a folder in one step that the kernel checks, so that no ".." and no link leads out of it.
#pragma once

#include "platform/base/FileHandle.h"

#include <filesystem>
#include <optional>
#include <system_error>

namespace platform {

// The error code of an errno value.
inline std::error_code ErrnoCode(int value)
{
    return {value, std::generic_category()};
}

// The error of an open that nothing here can check: the kernel has no openat2
// (or a filter keeps it from this process) and /proc, which names the file a
// descriptor holds, is not mounted. Its message says so.
std::error_code UncheckedError();

// The relative path's names beneath the folder open as folderFd (O_PATH
// does), whose canonical form is canonicalFolder, opened with open(2)'s flags
// (O_CLOEXEC always added) in one step: openat2 with RESOLVE_BENEATH, so that
// the kernel refuses every "..", link or link swapped in meanwhile that leads
// out of the folder. An absolute link, which openat2 refuses even where it
// leads back beneath, and a kernel without openat2 take OpenCheckedBeneath.
// An empty relative path opens the folder itself. On failure the handle is
// empty and error holds the cause: std::errc::cross_device_link (EXDEV) when
// the path leads out of the folder (also for one that openat2 refused where
// /proc cannot tell more), UncheckedError() where neither openat2 nor /proc is
// there, else open(2)'s (ENOENT, ENOTDIR, ...).
CFileHandle OpenBeneath(int folderFd, const std::filesystem::path& canonicalFolder,
                        const std::filesystem::path& relative, int flags, std::error_code& error);

// The same by a check of the opened file: it is opened with O_PATH (which
// reads nothing and starts no device), the descriptor's own path under
// /proc/self/fd must lie in canonicalFolder, and only then is that very file
// opened again through its descriptor with the flags asked. Nothing is
// looked up by name after the check, so a link swapped in later changes
// nothing. Fails with UncheckedError() where /proc cannot tell the path.
CFileHandle OpenCheckedBeneath(int folderFd, const std::filesystem::path& canonicalFolder,
                               const std::filesystem::path& relative, int flags, std::error_code& error);

// The path of the file open as fd, as the kernel names it; nullopt where it
// cannot tell (no /proc).
std::optional<std::filesystem::path> PathOfDescriptor(int fd);

// Whether path lies in folder (or is it), name by name; both canonical.
bool IsInFolder(const std::filesystem::path& path, const std::filesystem::path& folder);

} // namespace platform
