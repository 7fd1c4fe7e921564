// Folder listings in one fixed order, and names of files matched without regard to case.
#pragma once

#include "platform/base/FileHandle.h"
#include "platform/base/FileIO.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

struct SFolderEntry {
    enum class EKind {
        File,    // a regular file, or a link to one
        Folder,  // a folder, or a link to one
        Other,   // anything else that exists: a pipe, a device, a socket
        Unknown, // its status could not be read (a dangling link among them)
    };

    std::filesystem::path path; // the folder joined with the real name
    std::string name;           // the real name as a Windows-1252 text
    EKind kind{EKind::Unknown};
};

// The order of a listing: by name without regard to ASCII case, then by the
// exact bytes, so that "the first file found" is the same on every machine.
bool FolderOrderLess(std::string_view a, std::string_view b);

// The entries of the folder, not recursive, in FolderOrderLess order of their
// names as the file system spells them. Throws CFileError, step Open when the
// folder cannot be listed, step Read when listing it fails part way.
std::vector<SFolderEntry> ListFolder(const std::filesystem::path& folder);

// A name in a folder open as a descriptor, with the type its listing gave (a
// dirent's d_type: DT_DIR, DT_REG, DT_LNK, DT_UNKNOWN, ...).
struct SFolderName {
    std::string name;
    unsigned char type;
};

// The names of the folder open as folder, but "." and "..", in the order the
// file system gives them; the folder is closed. Where reading fails, fail is
// called with errno and whether the listing had begun (false: the folder
// could not be read at all); it throws the caller's own error.
std::vector<SFolderName> ReadFolderNames(CFileHandle folder, const std::function<void(int error, bool partway)>& fail);

// The error of a listing that failed, in the words of ListFolder's:
// "Cannot list the folder "<folder>": <cause>".
CFileError FolderListingError(const std::filesystem::path& folder, const std::string& cause, CFileError::EStep step);

// The entries, each beside its name as the file system spells it, in
// FolderOrderLess order of those names.
std::vector<SFolderEntry> SortFolderEntries(std::vector<std::pair<std::string, SFolderEntry>> named);

// The path as the file system spells it: each name that does not exist as
// given is matched without regard to case, the first such entry of the
// listing winning. nullopt when a name has no match or a folder on the way
// cannot be listed. Never throws but for memory.
std::optional<std::filesystem::path> FindPathNoCase(const std::filesystem::path& path);

} // namespace platform
