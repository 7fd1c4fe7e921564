// A drive's folder opened once; what lies beneath it opened, found without regard to case and listed through it.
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
#include <memory>
#include <string>
#include <sys/stat.h>
#include <utility>

namespace platform {

namespace fs = std::filesystem;

namespace {

// The names of the folder open as folder, which it closes; shown names it in the error of a failed listing.
std::vector<SFolderName> NamesIn(CFileHandle folder, const fs::path& shown)
{
    return ReadFolderNames(std::move(folder), [&](int error, bool partway) {
        throw FolderListingError(shown, std::strerror(error), partway ? CFileError::EStep::Read : CFileError::EStep::Open);
    });
}

} // namespace

int CDriveFolder::Descriptor(std::error_code& error) const
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_handle) {
        CFileHandle handle(::open(m_folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
        if (!handle) {
            error = ErrnoCode(errno);
            return -1;
        }
        std::optional<fs::path> canonical = PathOfDescriptor(handle.Get());
        if (!canonical) {
            std::error_code ignored;
            canonical = fs::canonical(m_folder, ignored);
            if (ignored) {
                error = ignored;
                return -1;
            }
        }
        m_canonical = std::move(*canonical);
        m_handle = std::move(handle);
    }
    error.clear();
    return m_handle.Get();
}

std::optional<fs::path> CDriveFolder::GetCanonicalPath() const
{
    std::error_code error;
    if (Descriptor(error) < 0)
        return std::nullopt;
    return m_canonical;
}

CFileHandle CDriveFolder::Open(const fs::path& relative, int flags, std::error_code& error) const
{
    const int fd = Descriptor(error);
    if (fd < 0)
        return {};
    return OpenBeneath(fd, m_canonical, relative, flags, error);
}

CFileHandle CDriveFolder::OpenNoCase(fs::path& relative, int flags, std::error_code& error) const
{
    CFileHandle file = Open(relative, flags, error);
    if (file || error != std::errc::no_such_file_or_directory)
        return file;
    // Name by name: the first that is not there as given is looked for in its folder's listing.
    fs::path real;
    for (const fs::path& name : relative) {
        fs::path next = real / name;
        std::error_code missing;
        if (Open(next, O_PATH, missing)) {
            real = std::move(next);
            continue;
        }
        if (missing != std::errc::no_such_file_or_directory) {
            error = missing;
            return {};
        }
        CFileHandle folder = Open(real, O_RDONLY | O_DIRECTORY, error);
        if (!folder)
            return {};
        std::vector<std::string> matches;
        bool exact = false;
        try {
            for (const SFolderName& entry : NamesIn(std::move(folder), m_folder / real)) {
                exact = exact || entry.name == name.native();
                if (EqualsNoCaseAscii(entry.name, name.native()))
                    matches.push_back(entry.name);
            }
        } catch (const CFileError&) {
            error = ErrnoCode(EACCES);
            return {};
        }
        // An entry of the very name (a dangling link) is what the name names.
        if (exact || matches.empty()) {
            error = ErrnoCode(ENOENT);
            return {};
        }
        real /= *std::min_element(matches.begin(), matches.end(),
                                  [](const std::string& a, const std::string& b) { return FolderOrderLess(a, b); });
    }
    file = Open(real, flags, error);
    if (file)
        relative = std::move(real);
    return file;
}

bool CDriveFolder::CanCreate(const fs::path& relative) const
{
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
            // Where a link leads is asked beneath the folder, as any open of it would be.
            std::error_code error;
            const CFileHandle target = Open(relative / name, O_PATH, error);
            struct stat info {};
            if (error == std::errc::cross_device_link)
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
