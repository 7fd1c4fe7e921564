// Drive letters mapped onto folders, and Windows-style paths resolved through them.
#include "platform/base/DriveMap.h"

#include "platform/base/Cp1252.h"
#include "platform/base/Folder.h"
#include "platform/base/Profile.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

namespace platform {

namespace {

constexpr const char* kDrivesSection = "Drives";

// 0 to 25 for A to Z in either case, -1 for any other character.
int LetterIndex(char letter)
{
    if (letter >= 'A' && letter <= 'Z')
        return letter - 'A';
    if (letter >= 'a' && letter <= 'z')
        return letter - 'a';
    return -1;
}

std::filesystem::path PathOf(std::string_view cp1252) { return std::filesystem::path(Cp1252ToUtf8(cp1252)); }

// The names of a path text, which "\" or "/" separate; empty names left out.
std::vector<std::string_view> NamesOf(std::string_view rest)
{
    std::vector<std::string_view> names;
    while (!rest.empty()) {
        const std::size_t end = rest.find_first_of("\\/");
        const std::string_view name = rest.substr(0, end);
        if (!name.empty())
            names.push_back(name);
        if (end == std::string_view::npos)
            break;
        rest.remove_prefix(end + 1);
    }
    return names;
}

void AppendNames(std::filesystem::path& path, const std::vector<std::string_view>& names)
{
    for (const std::string_view name : names)
        path /= PathOf(name);
}

// The names of a path below a drive's folder with "." and ".." taken out; nullopt when a ".." would
// climb above the drive's folder. Worked out on the text, so names that do not exist yet count too.
std::optional<std::vector<std::string_view>> NamesBelowDrive(std::string_view rest)
{
    std::vector<std::string_view> names;
    for (const std::string_view name : NamesOf(rest)) {
        if (name == ".")
            continue;
        if (name != "..")
            names.push_back(name);
        else if (names.empty())
            return std::nullopt;
        else
            names.pop_back();
    }
    return names;
}

// The path with the links of the part that exists resolved and the names below it, which do not
// exist yet, as they stand; nullopt when that part cannot be resolved (a dangling link on the way).
std::optional<std::filesystem::path> CanonicalForm(const std::filesystem::path& path)
{
    std::error_code error;
    std::filesystem::path existing = std::filesystem::absolute(path, error);
    if (error)
        return std::nullopt;
    std::vector<std::filesystem::path> missing;
    while (existing.has_relative_path() && !std::filesystem::exists(std::filesystem::symlink_status(existing, error))) {
        if (!existing.filename().empty())
            missing.push_back(existing.filename());
        existing = existing.parent_path();
    }
    std::filesystem::path canonical = std::filesystem::canonical(existing, error);
    if (error)
        return std::nullopt;
    for (auto name = missing.rbegin(); name != missing.rend(); ++name)
        canonical /= *name;
    return canonical;
}

} // namespace

bool CDriveMap::IsDrivePath(std::string_view text)
{
    return text.size() >= 2 && text[1] == ':' && LetterIndex(text[0]) >= 0;
}

CDriveMap CDriveMap::FromProfile(const CProfile& profile)
{
    CDriveMap map;
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
        const std::string entry(1, letter);
        std::string folder = profile.GetProfileString(kDrivesSection, entry);
        if (folder.empty())
            folder = profile.GetMachineString(kDrivesSection, entry);
        map.SetFolder(letter, PathOf(folder));
    }
    return map;
}

void CDriveMap::SetFolder(char letter, const std::filesystem::path& folder)
{
    const int index = LetterIndex(letter);
    if (index < 0)
        throw std::invalid_argument("A drive is named by a letter A to Z, not by " + std::string(1, letter) + ".");
    m_folders[static_cast<std::size_t>(index)] = folder;
}

std::optional<std::filesystem::path> CDriveMap::GetFolder(char letter) const
{
    const int index = LetterIndex(letter);
    if (index < 0 || m_folders[static_cast<std::size_t>(index)].empty())
        return std::nullopt;
    return m_folders[static_cast<std::size_t>(index)];
}

std::optional<std::filesystem::path> CDriveMap::Resolve(std::string_view windowsPath) const
{
    if (windowsPath.size() < 2 || windowsPath[1] != ':')
        return std::nullopt;
    std::optional<std::filesystem::path> path = GetFolder(windowsPath.front());
    const std::optional<std::vector<std::string_view>> names = NamesBelowDrive(windowsPath.substr(2));
    if (!path || !names)
        return std::nullopt;
    AppendNames(*path, *names);
    if (!IsOnDrive(*path, windowsPath.front()))
        return std::nullopt;
    return path;
}

bool CDriveMap::IsOnDrive(const std::filesystem::path& path, char letter) const
{
    const std::optional<std::filesystem::path> folder = GetFolder(letter);
    if (!folder)
        return false;
    const std::optional<std::filesystem::path> root = CanonicalForm(*folder);
    const std::optional<std::filesystem::path> real = CanonicalForm(path);
    if (!root || !real)
        return false;
    return std::mismatch(root->begin(), root->end(), real->begin(), real->end()).first == root->end();
}

std::optional<std::filesystem::path> CDriveMap::ToLocalPath(std::string_view text) const
{
    if (text.empty())
        return std::nullopt;
    if (IsDrivePath(text))
        return Resolve(text);
    std::filesystem::path path = text.find_first_of("\\/") == 0 ? "/" : "";
    AppendNames(path, NamesOf(text));
    if (path.empty())
        path = ".";
    return path;
}

std::optional<std::filesystem::path> CDriveMap::FindLocalPath(std::string_view text) const
{
    std::optional<std::filesystem::path> local = ToLocalPath(text);
    if (!local)
        return std::nullopt;
    std::optional<std::filesystem::path> real = FindPathNoCase(*local);
    if (!real || *real == *local)
        return local;
    if (IsDrivePath(text) && !IsOnDrive(*real, text.front()))
        return std::nullopt;
    return real;
}

std::string CDriveMap::ShownPath(std::string_view text)
{
    if (IsDrivePath(text))
        return std::string(text);
    std::string shown;
    for (const char c : text) {
        const bool separator = c == '\\' || c == '/';
        if (!separator)
            shown += c;
        else if (shown.empty() || shown.back() != '/')
            shown += '/';
    }
    return shown;
}

} // namespace platform
