// Folder listings sorted by name without regard to case, and paths matched the same way.
#include "platform/base/Folder.h"

#include "platform/base/AsciiText.h"
#include "platform/base/Cp1252.h"
#include "platform/base/FileIO.h"

#include <algorithm>
#include <system_error>

namespace platform {

namespace fs = std::filesystem;

namespace {

SFolderEntry::EKind KindOf(const fs::directory_entry& entry)
{
    std::error_code error;
    const fs::file_status status = entry.status(error);
    if (error || status.type() == fs::file_type::not_found || status.type() == fs::file_type::none)
        return SFolderEntry::EKind::Unknown;
    if (fs::is_directory(status))
        return SFolderEntry::EKind::Folder;
    if (fs::is_regular_file(status))
        return SFolderEntry::EKind::File;
    return SFolderEntry::EKind::Other;
}

[[noreturn]] void Fail(const fs::path& folder, const std::error_code& error, CFileError::EStep step)
{
    throw CFileError("Cannot list the folder \"" + folder.string() + "\": " + error.message(), step);
}

} // namespace

bool FolderOrderLess(std::string_view a, std::string_view b)
{
    const int folded = CompareNoCaseAscii(a, b);
    return folded != 0 ? folded < 0 : a < b;
}

std::vector<SFolderEntry> ListFolder(const fs::path& folder)
{
    std::error_code error;
    fs::directory_iterator it(folder, error);
    if (error)
        Fail(folder, error, CFileError::EStep::Open);
    std::vector<SFolderEntry> entries;
    for (; it != fs::directory_iterator(); it.increment(error)) {
        if (error)
            break;
        const fs::path& path = it->path();
        entries.push_back({path, Utf8ToCp1252(path.filename().native()), KindOf(*it)});
    }
    if (error)
        Fail(folder, error, CFileError::EStep::Read);
    std::sort(entries.begin(), entries.end(), [](const SFolderEntry& a, const SFolderEntry& b) {
        return FolderOrderLess(a.path.filename().native(), b.path.filename().native());
    });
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
    for (const fs::path& part : path.relative_path()) {
        if (part.empty() || part == "." || part == "..") {
            found /= part;
            continue;
        }
        fs::path next = found / part;
        if (!fs::exists(fs::symlink_status(next, error))) {
            const fs::path folder = found.empty() ? fs::path(".") : found;
            std::vector<SFolderEntry> entries;
            try {
                entries = ListFolder(folder);
            } catch (const CFileError&) {
                return std::nullopt;
            }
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
