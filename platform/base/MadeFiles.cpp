// A run's files staged beside their targets and moved into place by renames in folders held open, links never followed.
#include "platform/base/MadeFiles.h"

#include "platform/base/FileIO.h"
#include "platform/base/Folder.h"
#include "platform/base/StringWarnings.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace platform {

namespace fs = std::filesystem;

namespace {

// The staging folder holds the staged tree, which mirrors the folder beside
// it, and the files that a placing moved aside to replace them.
constexpr const char* kStagedTree = "new";
constexpr const char* kAsideFolder = "old";

std::string Quoted(const fs::path& path)
{
    YQ_STRING_RESTRICT_BEGIN
    return "\"" + path.string() + "\"";
    YQ_STRING_RESTRICT_END
}

CFileError Unchanged(const fs::path& where, const std::string& why)
{
    return CFileError("Nothing was changed: " + Quoted(where) + " " + why);
}

CFileError InTheWay(const fs::path& where, bool ofFolder, const char* why)
{
    return Unchanged(where, std::string("is in the way of a ") + (ofFolder ? "folder: " : "file: ") + why);
}

CFileError Link(const fs::path& where)
{
    return Unchanged(where, "is a link, and a run writes through no link");
}

CFileError Failed(const fs::path& where, const char* what, int error)
{
    return Unchanged(where, std::string(what) + ": " + std::strerror(error));
}

bool IsFolder(const fs::path& path)
{
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// A folder itself, not a link to one.
bool IsOwnFolder(const fs::path& path)
{
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool Exists(const fs::path& path)
{
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0;
}

// The names in the folder, sorted, so that every run places in the same order.
std::vector<std::string> Names(int folder, const fs::path& path)
{
    CFileHandle listed(::dup(folder));
    if (!listed)
        throw Failed(path, "cannot be listed", errno);
    std::vector<std::string> names;
    for (SFolderName& entry : ReadFolderNames(std::move(listed), [&](int error, bool) {
             throw Failed(path, "cannot be listed", error);
         }))
        names.push_back(std::move(entry.name));
    std::sort(names.begin(), names.end());
    return names;
}

// A target in a form that names one entry of one folder: trailing separators
// dropped, and "." and ".." (which name a folder only through another) resolved.
fs::path Named(const fs::path& target)
{
    fs::path path = fs::absolute(target);
    while (path.has_relative_path() && path.filename().empty())
        path = path.parent_path();
    const fs::path name = path.filename();
    if (name == "." || name == "..") {
        std::error_code error;
        path = fs::canonical(path, error);
        if (error)
            throw Failed(target, "cannot be written", error.value());
    }
    if (!path.has_relative_path())
        throw Unchanged(target, "names no folder that a run can write into");
    return path;
}

} // namespace

CMadeFiles::~CMadeFiles()
{
    if (!m_kept)
        MoveBack();
    Release();
}

fs::path CMadeFiles::Stage(const fs::path& target, bool replace)
{
    const fs::path named = Named(target);
    // The nearest folder that exists holds the staging folder; what is missing
    // on the way to the target is made in the staged tree.
    fs::path folder = named.parent_path();
    fs::path relative = named.filename();
    while (!IsFolder(folder)) {
        if (Exists(folder))
            throw InTheWay(folder, true, std::strerror(ENOTDIR));
        const fs::path name = folder.filename();
        if (name == "." || name == ".." || !folder.has_relative_path())
            throw Failed(folder, "cannot be made", ENOENT);
        relative = name / relative;
        folder = folder.parent_path();
    }
    const auto find = [this](const fs::path& f) {
        const auto it = std::find_if(m_roots.begin(), m_roots.end(), [&](const SRoot& r) { return r.folder == f; });
        return it == m_roots.end() ? nullptr : &*it;
    };
    const SRoot* root = find(folder);
    if (root == nullptr) {
        int error = MakeRoot(folder, relative.begin()->string());
        // A folder in a folder that the user may not write (a home folder,
        // say) holds its staging folder itself, on its own file system.
        if ((error == EACCES || error == EPERM || error == EROFS) && IsOwnFolder(named)) {
            folder = named;
            relative.clear();
            error = find(folder) != nullptr ? 0 : MakeRoot(folder, folder.filename().string());
        }
        if (error != 0)
            throw Failed(folder, "can hold no staging folder", error);
        root = find(folder);
    }
    const fs::path staged = relative.empty() ? root->staging / kStagedTree : root->staging / kStagedTree / relative;
    std::error_code error;
    fs::create_directories(staged.parent_path(), error);
    if (error)
        throw Failed(staged.parent_path(), "cannot be made", error.value());
    if (!replace)
        m_newOnly.push_back(staged);
    return staged;
}

// A staging folder in the folder, named after what it stages; answers 0, or why there is none.
int CMadeFiles::MakeRoot(const fs::path& folder, const std::string& name)
{
    YQ_STRING_RESTRICT_BEGIN
    std::string pattern = (folder / ("." + name.substr(0, 64) + ".staging-XXXXXX")).string();
    YQ_STRING_RESTRICT_END
    if (::mkdtemp(pattern.data()) == nullptr)
        return errno;
    const SRoot& root = m_roots.emplace_back(SRoot{folder, pattern});
    for (const char* part : {kStagedTree, kAsideFolder})
        if (::mkdir((root.staging / part).c_str(), 0700) != 0)
            return errno;
    return 0;
}

fs::path CMadeFiles::Placed(const fs::path& staged) const
{
    for (const SRoot& root : m_roots) {
        const fs::path relative = staged.lexically_relative(root.staging / kStagedTree);
        if (!relative.empty() && *relative.begin() != "..")
            return relative == "." ? root.folder : root.folder / relative;
    }
    return staged;
}

bool CMadeFiles::IsNewOnly(const fs::path& stagedPath) const
{
    return std::any_of(m_newOnly.begin(), m_newOnly.end(), [&](const fs::path& target) {
        const fs::path relative = stagedPath.lexically_relative(target);
        return !relative.empty() && *relative.begin() != "..";
    });
}

// The folder of that name in the folder, never through a link; kept open for
// the moves, or among the folders that the check closes.
int CMadeFiles::Open(int folder, const std::string& name, const fs::path& where, bool keep)
{
    const int fd = ::openat(folder, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ELOOP)
            throw Link(where);
        if (errno == ENOTDIR)
            throw InTheWay(where, true, std::strerror(ENOTDIR));
        throw Failed(where, "cannot be opened", errno);
    }
    (keep ? m_open : m_checking).push_back(fd);
    return fd;
}

void CMadeFiles::Place()
{
    if (m_placed)
        return;
    struct SOpenRoot {
        int staged, placed, aside;
        const SRoot* root;
    };
    std::vector<SOpenRoot> roots;
    for (const SRoot& root : m_roots) {
        const auto open = [this](const fs::path& path, int flags) {
            const int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC | flags);
            if (fd < 0)
                throw Failed(path, "cannot be opened", errno);
            m_open.push_back(fd);
            return fd;
        };
        roots.push_back({open(root.staging / kStagedTree, O_NOFOLLOW), open(root.folder, 0),
                         open(root.staging / kAsideFolder, O_NOFOLLOW), &root});
    }
    // Everything is checked before the first move, so that a link or an entry
    // in the way anywhere leaves every target as it was.
    try {
        for (const SOpenRoot& r : roots)
            Merge(r.staged, r.placed, r.aside, r.root->staging / kStagedTree, r.root->folder, true);
    } catch (...) {
        for (const int fd : m_checking)
            ::close(fd);
        m_checking.clear();
        throw;
    }
    for (const int fd : m_checking)
        ::close(fd);
    m_checking.clear();
    try {
        for (const SOpenRoot& r : roots)
            Merge(r.staged, r.placed, r.aside, r.root->staging / kStagedTree, r.root->folder, false);
    } catch (...) {
        MoveBack();
        throw;
    }
    // The new names last only once their folders are on disk too.
    std::vector<int> placedFolders;
    for (const SMove& move : m_moves)
        placedFolders.push_back(move.placedFolder);
    std::sort(placedFolders.begin(), placedFolders.end());
    placedFolders.erase(std::unique(placedFolders.begin(), placedFolders.end()), placedFolders.end());
    for (const int fd : placedFolders)
        ::fsync(fd);
    m_placed = true;
}

void CMadeFiles::Merge(int staged, int placed, int aside, const fs::path& stagedPath, const fs::path& placedPath,
                       bool check)
{
    for (const std::string& name : Names(staged, stagedPath)) {
        const fs::path where = placedPath / name;
        struct stat mine {};
        if (::fstatat(staged, name.c_str(), &mine, AT_SYMLINK_NOFOLLOW) != 0)
            throw Failed(stagedPath / name, "cannot be read", errno);
        const bool folder = S_ISDIR(mine.st_mode);
        struct stat theirs {};
        if (::fstatat(placed, name.c_str(), &theirs, AT_SYMLINK_NOFOLLOW) != 0) {
            if (errno != ENOENT)
                throw Failed(where, "cannot be read", errno);
            if (!check)
                MoveNew(staged, placed, name, folder, where);
            continue;
        }
        if (S_ISLNK(theirs.st_mode))
            throw Link(where);
        if (folder) {
            if (!S_ISDIR(theirs.st_mode))
                throw InTheWay(where, true, std::strerror(ENOTDIR));
            Merge(Open(staged, name, stagedPath / name, !check), Open(placed, name, where, !check), aside,
                  stagedPath / name, where, check);
            continue;
        }
        if (S_ISDIR(theirs.st_mode))
            throw InTheWay(where, false, std::strerror(EISDIR));
        if (!S_ISREG(theirs.st_mode))
            throw InTheWay(where, false, "it is no plain file");
        if (IsNewOnly(stagedPath / name))
            throw Unchanged(where, "exists already");
        if (check)
            continue;
        // A replaced file's permissions stay, as a file rewritten in place keeps them.
        if (S_ISREG(mine.st_mode) && ::fchmodat(staged, name.c_str(), theirs.st_mode & 07777, 0) != 0)
            throw Failed(where, "cannot be replaced", errno);
        Replace(staged, placed, aside, name, where);
    }
}

// A new entry by one rename that replaces nothing. Where the file system has
// no such rename, a file is linked in (which replaces nothing either) and a
// folder renamed; one that appeared since the check is looked at again.
void CMadeFiles::MoveNew(int staged, int placed, const std::string& name, bool folder, const fs::path& where)
{
    int rc = ::renameat2(staged, name.c_str(), placed, name.c_str(), RENAME_NOREPLACE);
    if (rc != 0 && (errno == EINVAL || errno == ENOSYS)) {
        if (folder) {
            rc = ::renameat(staged, name.c_str(), placed, name.c_str());
        } else {
            rc = ::linkat(staged, name.c_str(), placed, name.c_str(), 0);
            if (rc == 0)
                ::unlinkat(staged, name.c_str(), 0);
        }
    }
    if (rc == 0) {
        m_moves.push_back({SMove::EKind::New, staged, placed, -1, name, {}});
        return;
    }
    if (errno == EEXIST || errno == ENOTEMPTY) {
        struct stat theirs {};
        if (::fstatat(placed, name.c_str(), &theirs, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(theirs.st_mode))
            throw Link(where);
        throw Unchanged(where, "was made by another while the run placed its files");
    }
    throw Failed(where, "cannot be moved into place", errno);
}

// A file replaced by swapping the two in one rename, so that the old one can
// come back; where the file system cannot swap, the old one is moved aside first.
void CMadeFiles::Replace(int staged, int placed, int aside, const std::string& name, const fs::path& where)
{
    if (::renameat2(staged, name.c_str(), placed, name.c_str(), RENAME_EXCHANGE) == 0) {
        m_moves.push_back({SMove::EKind::Swapped, staged, placed, -1, name, {}});
        // What came back must be the file that the check saw, not an entry made since.
        struct stat old {};
        if (::fstatat(staged, name.c_str(), &old, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(old.st_mode))
            throw Unchanged(where, "was changed by another while the run placed its files");
        return;
    }
    if (errno != EINVAL && errno != ENOSYS)
        throw Failed(where, "cannot be replaced", errno);
    const std::string set = std::to_string(++m_asideCount);
    if (::renameat(placed, name.c_str(), aside, set.c_str()) != 0)
        throw Failed(where, "cannot be replaced", errno);
    if (::renameat(staged, name.c_str(), placed, name.c_str()) != 0) {
        const int error = errno;
        ::renameat(aside, set.c_str(), placed, name.c_str());
        throw Failed(where, "cannot be replaced", error);
    }
    m_moves.push_back({SMove::EKind::Aside, staged, placed, aside, name, set});
}

void CMadeFiles::MoveBack()
{
    for (auto move = m_moves.rbegin(); move != m_moves.rend(); ++move) {
        const char* name = move->name.c_str();
        switch (move->kind) {
        case SMove::EKind::New:
            ::renameat(move->placedFolder, name, move->stagedFolder, name);
            break;
        case SMove::EKind::Swapped:
            ::renameat2(move->stagedFolder, name, move->placedFolder, name, RENAME_EXCHANGE);
            break;
        case SMove::EKind::Aside:
            if (::renameat(move->placedFolder, name, move->stagedFolder, name) == 0)
                ::renameat(move->asideFolder, move->aside.c_str(), move->placedFolder, name);
            break;
        }
    }
    m_moves.clear();
    m_placed = false;
}

void CMadeFiles::Keep()
{
    Place();
    m_moves.clear();
    m_kept = true;
    Release();
}

// The staging folders go; the roots stay known, so that Placed still answers.
void CMadeFiles::Release()
{
    for (const int fd : m_open)
        ::close(fd);
    m_open.clear();
    if (m_released)
        return;
    m_released = true;
    std::error_code ignored;
    for (const SRoot& root : m_roots)
        fs::remove_all(root.staging, ignored);
}

} // namespace platform
