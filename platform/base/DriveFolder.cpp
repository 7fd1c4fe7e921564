// A drive's folder and the folders beneath it held open; what lies beneath them opened, found without regard to case and listed through them.
#include "platform/base/DriveFolder.h"

#include "platform/base/AsciiText.h"
#include "platform/base/Beneath.h"
#include "platform/base/Cp1252.h"
#include "platform/base/FileIO.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <utility>

namespace platform {

namespace fs = std::filesystem;

using Clock = std::chrono::steady_clock;

struct CDriveFolder::SRoot {
    CFileHandle handle;
    fs::path canonical;
    dev_t device{};
    ino_t inode{};
};

struct CDriveFolder::SHeld {
    std::shared_ptr<const SRoot> root;
    fs::path given; // as the caller named it
    fs::path real;  // as the file system spells it
    CFileHandle handle; // empty for the drive's folder itself
    Clock::time_point opened;
    // The names of its listing with their types once one was read; guarded by the drive folder's mutex.
    std::optional<std::vector<SFolderName>> names;

    int Descriptor() const { return handle ? handle.Get() : root->handle.Get(); }
};

namespace {

// The names of the folder open as folder, which it closes; shown names it in the error of a failed listing.
std::vector<SFolderName> NamesIn(CFileHandle folder, const fs::path& shown)
{
    return ReadFolderNames(std::move(folder), [&](int error, bool partway) {
        throw FolderListingError(shown, std::strerror(error), partway ? CFileError::EStep::Read : CFileError::EStep::Open);
    });
}

// The names of the folder at relative beneath the one open as folderFd, with the types the listing gives; nullopt
// with error set where it cannot be listed.
std::optional<std::vector<SFolderName>> ReadNames(int folderFd, const fs::path& canonical, const fs::path& relative,
                                                  std::error_code& error)
{
    CFileHandle folder = OpenBeneath(folderFd, canonical, relative, O_RDONLY | O_DIRECTORY, error);
    if (!folder)
        return std::nullopt;
    bool failed = false;
    std::vector<SFolderName> found = ReadFolderNames(std::move(folder), [&](int, bool) { failed = true; });
    if (failed) {
        error = ErrnoCode(EACCES);
        return std::nullopt;
    }
    return found;
}

// The entry of the name in a listing of its folder: the one of that very name, else the first in ListFolder's order
// that differs from it only in case; null where there is none.
const SFolderName* EntryInListing(const std::vector<SFolderName>& names, const std::string& name)
{
    const SFolderName* first = nullptr;
    for (const SFolderName& entry : names) {
        if (entry.name == name)
            return &entry;
        if (EqualsNoCaseAscii(entry.name, name) && (first == nullptr || FolderOrderLess(entry.name, first->name)))
            first = &entry;
    }
    return first;
}

// The name as a listing of its folder spells it where that differs (EntryInListing); nullopt where there is none,
// or where the listing holds the very name (a dangling link, or an entry gone since), which is then what the name
// names.
std::optional<std::string> SpelledInListing(const std::vector<SFolderName>& names, const std::string& name)
{
    const SFolderName* entry = EntryInListing(names, name);
    return entry != nullptr && entry->name != name ? std::optional<std::string>(entry->name) : std::nullopt;
}

// What an open answers where the drive's folder may be another one now, or a held folder stale.
bool MayBeStale(const std::error_code& error)
{
    return error == std::errc::no_such_file_or_directory || error == std::errc::cross_device_link ||
           error == ErrnoCode(ESTALE);
}

} // namespace

CDriveFolder::CDriveFolder(fs::path folder) : m_folder(std::move(folder)) {}

CDriveFolder::~CDriveFolder() = default;

std::shared_ptr<const CDriveFolder::SRoot> CDriveFolder::Root(ECheck check, std::error_code& error) const
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    const Clock::time_point now = Clock::now();
    if (m_root && check == ECheck::IfDue && now - m_rootChecked < kHeldFor) {
        error.clear();
        return m_root;
    }
    if (m_root && check != ECheck::Reopen) {
        struct stat info {};
        if (::stat(m_folder.c_str(), &info) == 0 && info.st_dev == m_root->device && info.st_ino == m_root->inode) {
            m_rootChecked = now;
            error.clear();
            return m_root;
        }
    }
    // Not opened yet, or its path names another folder now, or none: what was held beneath the old one goes.
    m_root.reset();
    m_held.clear();
    auto root = std::make_shared<SRoot>();
    root->handle = CFileHandle(::open(m_folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    struct stat info {};
    if (!root->handle || ::fstat(root->handle.Get(), &info) != 0) {
        error = ErrnoCode(errno);
        return nullptr;
    }
    root->device = info.st_dev;
    root->inode = info.st_ino;
    std::optional<fs::path> canonical = PathOfDescriptor(root->handle.Get());
    if (!canonical) {
        std::error_code failed;
        canonical = fs::canonical(m_folder, failed);
        if (failed) {
            error = failed;
            return nullptr;
        }
    }
    root->canonical = std::move(*canonical);
    m_root = std::move(root);
    m_rootChecked = now;
    error.clear();
    return m_root;
}

bool CDriveFolder::Renewed(const std::shared_ptr<const SRoot>& root, const std::error_code& error) const
{
    std::error_code ignored;
    return Root(error == ErrnoCode(ESTALE) ? ECheck::Reopen : ECheck::Now, ignored) != root;
}

std::shared_ptr<CDriveFolder::SHeld> CDriveFolder::Held(const std::shared_ptr<const SRoot>& root,
                                                        const fs::path& given, bool& fresh,
                                                        std::error_code& error) const
{
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        const Clock::time_point now = Clock::now();
        std::erase_if(m_held, [&](const std::shared_ptr<SHeld>& held) {
            return held->root != m_root || now - held->opened >= kHeldFor;
        });
        const auto found = std::find_if(m_held.begin(), m_held.end(), [&](const std::shared_ptr<SHeld>& held) {
            return held->root == root && held->given == given;
        });
        if (found != m_held.end()) {
            std::rotate(m_held.begin(), found, found + 1);
            fresh = false;
            error.clear();
            return m_held.front();
        }
    }
    auto held = std::make_shared<SHeld>();
    held->root = root;
    held->given = given;
    held->real = given;
    held->opened = Clock::now();
    if (!given.empty()) {
        held->handle = WalkNoCase(*root, held->real, O_PATH | O_DIRECTORY, error);
        if (!held->handle)
            return nullptr;
    }
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        if (root == m_root) {
            m_held.insert(m_held.begin(), held);
            if (m_held.size() > kMostHeld)
                m_held.pop_back();
        }
    }
    fresh = true;
    error.clear();
    return held;
}

void CDriveFolder::Forget(const std::shared_ptr<SHeld>& held) const
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    std::erase(m_held, held);
}

std::optional<fs::path> CDriveFolder::GetCanonicalPath() const
{
    std::error_code error;
    const std::shared_ptr<const SRoot> root = Root(ECheck::IfDue, error);
    if (!root)
        return std::nullopt;
    return root->canonical;
}

CFileHandle CDriveFolder::Open(const fs::path& relative, int flags, std::error_code& error) const
{
    const std::shared_ptr<const SRoot> root = Root(ECheck::IfDue, error);
    if (!root)
        return {};
    return OpenBeneath(root->handle.Get(), root->canonical, relative, flags, error);
}

CFileHandle CDriveFolder::WalkNoCase(const SRoot& root, fs::path& relative, int flags, std::error_code& error) const
{
    CFileHandle file = OpenBeneath(root.handle.Get(), root.canonical, relative, flags, error);
    if (file || error != std::errc::no_such_file_or_directory)
        return file;
    // Name by name: the first that is not there as given is looked for in its folder's listing.
    fs::path real;
    for (const fs::path& name : relative) {
        fs::path next = real / name;
        std::error_code missing;
        if (OpenBeneath(root.handle.Get(), root.canonical, next, O_PATH, missing)) {
            real = std::move(next);
            continue;
        }
        if (missing != std::errc::no_such_file_or_directory) {
            error = missing;
            return {};
        }
        const std::optional<std::vector<SFolderName>> names =
            ReadNames(root.handle.Get(), root.canonical, real, error);
        if (!names)
            return {};
        const std::optional<std::string> spelled = SpelledInListing(*names, name.native());
        if (!spelled) {
            error = ErrnoCode(ENOENT);
            return {};
        }
        real /= *spelled;
    }
    file = OpenBeneath(root.handle.Get(), root.canonical, real, flags, error);
    if (file)
        relative = std::move(real);
    return file;
}

CFileHandle CDriveFolder::OpenIn(SHeld& held, const std::string& name, int flags, std::string& real,
                                 std::error_code& error) const
{
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        const std::optional<std::string> spelled = held.names ? SpelledInListing(*held.names, name) : std::nullopt;
        real = spelled ? *spelled : name;
    }
    const SRoot& root = *held.root;
    const auto openHere = [&](const std::string& entry) {
        CFileHandle file = OpenBeneath(held.Descriptor(), root.canonical, entry, flags, error);
        // A link that leads elsewhere on the drive is followed from the drive's folder, as its path would be.
        if (!file && error == std::errc::cross_device_link && held.handle)
            file = OpenBeneath(root.handle.Get(), root.canonical, held.real / entry, flags, error);
        return file;
    };
    CFileHandle file = openHere(real);
    if (file || error != std::errc::no_such_file_or_directory)
        return file;
    // Not there as named: the folder's listing, read now, may name it in another case.
    std::optional<std::vector<SFolderName>> names = ReadNames(held.Descriptor(), root.canonical, {}, error);
    if (!names)
        return {};
    const std::optional<std::string> spelled = SpelledInListing(*names, name);
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        held.names = std::move(names);
    }
    if (!spelled || *spelled == real) {
        error = ErrnoCode(ENOENT);
        return {};
    }
    real = *spelled;
    return openHere(real);
}

CFileHandle CDriveFolder::OpenNoCase(fs::path& relative, int flags, std::error_code& error) const
{
    if (relative.empty()) {
        // The drive's folder itself, as its path names it now: a listing of it is of that folder.
        const std::shared_ptr<const SRoot> root = Root(ECheck::Now, error);
        if (!root)
            return {};
        return OpenBeneath(root->handle.Get(), root->canonical, {}, flags, error);
    }
    const std::string name = relative.filename().native();
    CFileHandle file;
    InHeldFolder(relative, [&](SHeld& held, std::error_code& failed) {
        std::string real;
        file = OpenIn(held, name, flags, real, failed);
        if (file)
            relative = held.real / real;
        return static_cast<bool>(file);
    }, error);
    return file;
}

bool CDriveFolder::InHeldFolder(const fs::path& relative, const std::function<bool(SHeld&, std::error_code&)>& step,
                                std::error_code& error) const
{
    const fs::path parent = relative.parent_path();
    for (int attempt = 0;; ++attempt) {
        const std::shared_ptr<const SRoot> root = Root(ECheck::IfDue, error);
        if (!root)
            return false;
        bool fresh = true;
        const std::shared_ptr<SHeld> held = Held(root, parent, fresh, error);
        if (held && step(*held, error))
            return true;
        if (attempt > 0 || !MayBeStale(error))
            return false;
        // Asked again, what was just opened answers the same, unless the drive's folder is another one now.
        const std::error_code failed = error;
        if (held && !fresh)
            Forget(held);
        if (!Renewed(root, failed) && (!held || fresh)) {
            error = failed;
            return false;
        }
    }
}

bool CDriveFolder::FindNoCase(fs::path& relative, std::error_code& error) const
{
    if (relative.empty())
        return FindFolderNoCase(relative, error);
    const std::string name = relative.filename().native();
    return InHeldFolder(relative, [&](SHeld& held, std::error_code& failed) {
        // The held folder's listing, read once where none is held yet: a file or folder there is no link.
        bool listed = false;
        std::optional<SFolderName> entry;
        {
            const std::lock_guard<std::mutex> lock(m_mutex);
            if (held.names) {
                listed = true;
                if (const SFolderName* found = EntryInListing(*held.names, name))
                    entry = *found;
            }
        }
        if (!listed) {
            std::optional<std::vector<SFolderName>> names =
                ReadNames(held.Descriptor(), held.root->canonical, {}, failed);
            if (names) {
                listed = true;
                if (const SFolderName* found = EntryInListing(*names, name))
                    entry = *found;
                const std::lock_guard<std::mutex> lock(m_mutex);
                held.names = std::move(names);
            }
        }
        if (listed && !entry) {
            failed = ErrnoCode(ENOENT);
            return false;
        }
        if (entry && (entry->type == DT_REG || entry->type == DT_DIR)) {
            relative = held.real / entry->name;
            failed.clear();
            return true;
        }
        // A link, an entry the listing gave no type, or a folder that cannot be listed: looked at beneath the drive.
        std::string real;
        if (!OpenIn(held, name, O_PATH, real, failed))
            return false;
        relative = held.real / real;
        return true;
    }, error);
}

bool CDriveFolder::FindFolderNoCase(fs::path& relative, std::error_code& error) const
{
    for (int attempt = 0;; ++attempt) {
        const std::shared_ptr<const SRoot> root = Root(relative.empty() ? ECheck::Now : ECheck::IfDue, error);
        if (!root)
            return false;
        bool fresh = true;
        if (const std::shared_ptr<SHeld> held = Held(root, relative, fresh, error)) {
            relative = held->real;
            return true;
        }
        const std::error_code failed = error;
        if (attempt > 0 || !MayBeStale(failed) || !Renewed(root, failed)) {
            error = failed;
            return false;
        }
    }
}

bool CDriveFolder::CanCreate(const fs::path& relative) const
{
    // A folder held as it is spelled lies beneath the drive: nothing on the way to it leads out.
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        const Clock::time_point now = Clock::now();
        if (std::any_of(m_held.begin(), m_held.end(), [&](const std::shared_ptr<SHeld>& held) {
                return held->root == m_root && held->given == relative && held->real == relative &&
                       now - held->opened < kHeldFor;
            }))
            return true;
    }
    std::vector<fs::path> names(relative.begin(), relative.end());
    for (std::size_t exists = names.size() + 1; exists-- > 0;) {
        fs::path part;
        for (std::size_t i = 0; i < exists; ++i)
            part /= names[i];
        std::error_code error;
        const CFileHandle folder = Open(part, O_PATH, error);
        if (folder) {
            if (exists == names.size())
                return true;
            struct stat info {};
            return ::fstatat(folder.Get(), names[exists].c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0 &&
                   (errno == ENOENT || errno == ENOTDIR);
        }
        // A drive whose folder is not there holds nothing that could lead out.
        if (exists == 0 || (error != std::errc::no_such_file_or_directory && error != std::errc::not_a_directory))
            return exists == 0;
    }
    return false;
}

std::vector<SFolderEntry> CDriveFolder::List(CFileHandle folder, const fs::path& relative) const
{
    const fs::path path = relative.empty() ? m_folder : m_folder / relative;
    std::vector<std::pair<std::string, SFolderEntry>> named;
    for (SFolderName& found : NamesIn(std::move(folder), path)) {
        const std::string& name = found.name;
        const unsigned char type = found.type;
        SFolderEntry entry{path / name, Utf8ToCp1252(name), SFolderEntry::EKind::Other};
        if (type == DT_DIR)
            entry.kind = SFolderEntry::EKind::Folder;
        else if (type == DT_REG)
            entry.kind = SFolderEntry::EKind::File;
        else if (type == DT_LNK || type == DT_UNKNOWN) {
            // Where a link leads is asked beneath the folder, as any open of it would be; one that cannot be
            // checked may lead out as well.
            std::error_code error;
            const CFileHandle target = Open(relative / name, O_PATH, error);
            struct stat info {};
            if (error == std::errc::cross_device_link || error == UncheckedError())
                continue;
            if (!target || ::fstat(target.Get(), &info) != 0)
                entry.kind = SFolderEntry::EKind::Unknown;
            else if (S_ISDIR(info.st_mode))
                entry.kind = SFolderEntry::EKind::Folder;
            else if (S_ISREG(info.st_mode))
                entry.kind = SFolderEntry::EKind::File;
        }
        named.emplace_back(std::move(found.name), std::move(entry));
    }
    return SortFolderEntries(std::move(named));
}

} // namespace platform
