// Folder listings sorted by name without regard to case, and paths matched the same way.
#include "platform/base/Folder.h"

#include "platform/base/AsciiText.h"
#include "platform/base/Cp1252.h"
#include "platform/base/FileIO.h"

#include <algorithm>
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <string>
#include <system_error>
#include <unistd.h>
#include <utility>
#include <vector>

namespace platform {

namespace fs = std::filesystem;

namespace {

// The entry's type as the listing gave it where it did (most file systems do),
// so that a listing needs no status call per entry; a link's is its target's.
SFolderEntry::EKind KindOf(const fs::directory_entry& entry)
{
    std::error_code error;
    if (entry.is_directory(error))
        return SFolderEntry::EKind::Folder;
    if (!error && entry.is_regular_file(error))
        return SFolderEntry::EKind::File;
    // A link whose target is gone comes out Unknown, not Other. The second test of error reads
    // what exists itself has just set.
    if (error || !entry.exists(error) || error)
        return SFolderEntry::EKind::Unknown;
    return SFolderEntry::EKind::Other;
}

[[noreturn]] void Fail(const fs::path& folder, const std::error_code& error, CFileError::EStep step)
{
    throw FolderListingError(folder, error.message(), step);
}

} // namespace

CFileError FolderListingError(const fs::path& folder, const std::string& cause, CFileError::EStep step)
{
    return CFileError("Cannot list the folder \"" + folder.string() + "\": " + cause, step);
}

std::vector<SFolderName> ReadFolderNames(CFileHandle folder, const std::function<void(int error, bool partway)>& fail)
{
    DIR* dir = ::fdopendir(folder.Get());
    if (dir == nullptr) {
        // The handle still owns the descriptor here and closes it on return. fail is called
        // without a test, so it must hold a function.
        fail(errno, false);
        return {};
    }
    // The stream closes the descriptor from now on; kept in the handle too, it would be closed
    // twice.
    folder.Release();
    const std::unique_ptr<DIR, int (*)(DIR*)> owner(dir, &::closedir);
    // From the start, also where the descriptor shares its place with one listed before (a dup).
    ::rewinddir(dir);
    std::vector<SFolderName> names;
    for (;;) {
        // readdir returns null both at the end and on an error; only errno, cleared before each
        // call, tells them apart.
        errno = 0;
        const dirent* entry = ::readdir(dir);
        if (entry == nullptr) {
            if (errno != 0)
                fail(errno, true);
            return names;
        }
        const std::string_view name(entry->d_name);
        if (name != "." && name != "..")
            names.push_back({std::string(name), entry->d_type});
    }
}

std::vector<std::string> SortedFolderNames(int folder, const std::function<void(int error)>& fail)
{
    std::vector<std::string> names;
    // ReadFolderNames closes the handle it is given, so it gets a duplicate and the caller's
    // descriptor stays open.
    CFileHandle listed(::dup(folder));
    if (!listed) {
        if (fail)
            fail(errno);
        return names;
    }
    for (SFolderName& entry : ReadFolderNames(std::move(listed), [&](int error, bool) {
             if (fail)
                 fail(error);
         }))
        names.push_back(std::move(entry.name));
    std::sort(names.begin(), names.end());
    return names;
}

// The names are listed before anything is removed, so removals cannot disturb the reading. What
// cannot be removed stays, without a report. keep is not handed down to the inner call.
void EmptyFolder(int folder, const std::vector<std::string>& keep)
{
    for (const std::string& name : SortedFolderNames(folder)) {
        if (std::find(keep.begin(), keep.end(), name) != keep.end())
            continue;
        struct stat info {};
        // A link to a folder is judged as a link, so it is unlinked below and its target keeps its
        // contents.
        if (::fstatat(folder, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0)
            continue;
        if (S_ISDIR(info.st_mode)) {
            const CFileHandle inner(::openat(folder, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
            if (inner)
                EmptyFolder(inner.Get());
            ::unlinkat(folder, name.c_str(), AT_REMOVEDIR);
        } else {
            ::unlinkat(folder, name.c_str(), 0);
        }
    }
}

// The device and inode decide, not the name: another entry that has taken the name is left alone,
// and the folder is still found when renamed within place. One that is not empty stays, and the
// answer is false.
bool RemoveEmptyFolder(int place, const std::string& name, const struct stat& identity)
{
    const auto remove = [&](const std::string& n) {
        struct stat info {};
        return ::fstatat(place, n.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0 && S_ISDIR(info.st_mode) &&
               info.st_dev == identity.st_dev && info.st_ino == identity.st_ino &&
               ::unlinkat(place, n.c_str(), AT_REMOVEDIR) == 0;
    };
    if (remove(name))
        return true;
    for (const std::string& other : SortedFolderNames(place))
        if (remove(other))
            return true;
    return false;
}

bool FolderOrderLess(std::string_view a, std::string_view b)
{
    const int folded = CompareNoCaseAscii(a, b);
    // Names that differ only in case fall back to byte order, so different names never tie:
    // "a.txt", "B.txt", "b.txt" sort in this order ("B" is 0x42, "b" 0x62).
    return folded != 0 ? folded < 0 : a < b;
}

std::vector<SFolderEntry> ListFolder(const fs::path& folder)
{
    std::error_code error;
    fs::directory_iterator it(folder, error);
    if (error)
        Fail(folder, error, CFileError::EStep::Open);
    // Each name as the file system spells it, beside its entry, so that sorting makes no paths.
    std::vector<std::pair<std::string, SFolderEntry>> named;
    for (; it != fs::directory_iterator(); it.increment(error)) {
        if (error)
            break;
        const fs::path& path = it->path();
        std::string native = path.filename().native();
        std::string name = Utf8ToCp1252(native);
        named.emplace_back(std::move(native), SFolderEntry{path, std::move(name), KindOf(*it)});
    }
    // A failed increment may leave the iterator at the end, which stops the loop before its own
    // test. Checked here, a partial listing is never returned as a whole one.
    if (error)
        Fail(folder, error, CFileError::EStep::Read);
    return SortFolderEntries(std::move(named));
}

std::vector<SFolderEntry> SortFolderEntries(std::vector<std::pair<std::string, SFolderEntry>> named)
{
    std::sort(named.begin(), named.end(),
              [](const auto& a, const auto& b) { return FolderOrderLess(a.first, b.first); });
    std::vector<SFolderEntry> entries;
    entries.reserve(named.size());
    for (auto& entry : named)
        entries.push_back(std::move(entry.second));
    return entries;
}

std::optional<fs::path> FindPathNoCase(const fs::path& path)
{
    std::error_code error;
    if (path.empty())
        return std::nullopt;
    if (fs::exists(fs::symlink_status(path, error)))
        return path;

    fs::path found = path.root_path();
    // Each name is tried as given before its folder is listed. With only "/data/X.TXT" on disk,
    // "/Data/x.txt" becomes "/data" and then "/data/X.TXT".
    for (const fs::path& part : path.relative_path()) {
        if (part.empty() || part == "." || part == "..") {
            found /= part;
            continue;
        }
        fs::path next = found / part;
        if (!fs::exists(fs::symlink_status(next, error))) {
            // A relative path starts with found empty, which cannot be listed. found itself stays
            // empty, so the result gets no "./" in front.
            const fs::path folder = found.empty() ? fs::path(".") : found;
            std::vector<SFolderEntry> entries;
            try {
                entries = ListFolder(folder);
            } catch (const CFileError&) {
                return std::nullopt;
            }
            // The first match in ListFolder's order wins: "readme" finds "README" before "Readme".
            // The walk does not come back to try the other when a later name is missing.
            const auto match = std::find_if(entries.begin(), entries.end(), [&](const SFolderEntry& e) {
                return EqualsNoCaseAscii(e.path.filename().native(), part.native());
            });
            if (match == entries.end())
                return std::nullopt;
            next = found / match->path.filename();
        }
        found = std::move(next);
    }
    return found;
}

} // namespace platform
