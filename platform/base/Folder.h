// Folder listings in one fixed order, and names of files matched without regard to case.
#pragma once

#include "platform/base/FileHandle.h"
#include "platform/base/FileIO.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <sys/stat.h>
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

// The names in the folder open as folder (which stays open), but "." and "..",
// sorted by their bytes. Where it cannot be listed (an O_PATH descriptor
// cannot), fail is called with errno and throws its own error; without it the
// names are none.
std::vector<std::string> SortedFolderNames(int folder, const std::function<void(int error)>& fail = {});

// Everything in the folder open as folder removed but the entries named in
// keep, no link followed: a link is removed as itself, a folder emptied the
// same way through a descriptor of its own and then removed. What cannot be
// removed stays.
void EmptyFolder(int folder, const std::vector<std::string>& keep = {});

// The empty folder of that identity (device and inode) removed from the folder
// open as place: under its name, or, where another renamed it there meanwhile,
// under the name it has now; never another entry. False where it was not found
// or not empty.
bool RemoveEmptyFolder(int place, const std::string& name, const struct stat& identity);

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
