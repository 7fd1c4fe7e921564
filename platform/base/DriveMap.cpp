// Drive letters mapped onto folders, and Windows-style paths resolved through them.
#include "platform/base/DriveMap.h"

#include "platform/base/Beneath.h"
#include "platform/base/Cp1252.h"
#include "platform/base/DriveFolder.h"
#include "platform/base/FileIO.h"
#include "platform/base/Profile.h"

#include <cerrno>
#include <fcntl.h>
#include <functional>
#include <stdexcept>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace platform {

namespace {

// Path texts in Windows-1252 become open handles or local UTF-8 paths here, along two routes. A
// text of drive form has its names split and its "." and ".." worked out on the text, then goes to
// the CDriveFolder kept in m_drives for its letter, which stays beneath that folder. Other texts
// become a local path matched without regard to case and are opened directly, with no such bound.
// Open joins both routes, and making, removing and checking entries build on it. Drives are set
// before use, since a letter without a folder answers ENOENT; ListFolder and SetFolder throw
// instead of setting an error code.
constexpr const char* kDrivesSection = "Drives";

// 0 to 25 for A to Z in either case, -1 for any other character.
int LetterIndex(char letter)
{
    if (letter >= 'A' && letter <= 'Z')
        return letter - 'A';
    if (letter >= 'a' && letter <= 'z')
        return letter - 'a';
    // Callers rule out -1 before using the result as an index: cast to std::size_t it would lie
    // far beyond m_drives.
    return -1;
}

std::filesystem::path PathOf(std::string_view cp1252) { return std::filesystem::path(Cp1252ToUtf8(cp1252)); }

// The names of a path text, which "\" or "/" separate; empty names left out.
std::vector<std::string_view> NamesOf(std::string_view rest)
{
    // The names are views into the caller's text and hold only while that text does. "\\a//b\\"
    // gives "a" and "b".
    std::vector<std::string_view> names;
    while (!rest.empty()) {
        const std::size_t end = rest.find_first_of("\\/");
        const std::string_view name = rest.substr(0, end);
        if (!name.empty())
            names.push_back(name);
        // Without this break the last name would loop forever: npos + 1 wraps to 0, so
        // remove_prefix would take nothing off.
        if (end == std::string_view::npos)
            break;
        rest.remove_prefix(end + 1);
    }
    return names;
}

void AppendNames(std::filesystem::path& path, const std::vector<std::string_view>& names)
{
    // Appending an absolute path would replace what is there already; the names come from NamesOf
    // and hold no "/", so each one just adds a level.
    for (const std::string_view name : names)
        path /= PathOf(name);
}

std::filesystem::path RelativeOf(const std::vector<std::string_view>& names)
{
    std::filesystem::path relative;
    AppendNames(relative, names);
    return relative;
}

// The drive's folder followed by a relative path; the folder itself for an empty one.
std::filesystem::path Below(const std::filesystem::path& folder, const std::filesystem::path& relative)
{
    // Appending an empty path would leave a trailing separator: "/data" / "" is "/data/".
    return relative.empty() ? folder : folder / relative;
}

// The names of a path below a drive's folder with "." and ".." taken out; nullopt when a ".." would
// climb above the drive's folder. Worked out on the text, so names that do not exist yet count too.
std::optional<std::vector<std::string_view>> NamesBelowDrive(std::string_view rest)
{
    std::vector<std::string_view> names;
    for (const std::string_view name : NamesOf(rest)) {
        if (name == ".")
            continue;
        // "a\\.\\b\\..\\c" gives "a" and "c", while "a\\..\\.." empties the list and then fails. A
        // ".." takes out the name before it even where that is a link on disk, and the result
        // holds no "..", as CDriveFolder requires. An empty list is no failure: it means the
        // drive's folder itself.
        if (name != "..")
            names.push_back(name);
        else if (names.empty())
            return std::nullopt;
        else
            names.pop_back();
    }
    return names;
}

// The names of a drive path below its drive's folder; nullopt, error set, where it names nothing: ENOENT for no
// drive, EXDEV for a ".." above the drive's folder.
std::optional<std::filesystem::path> RelativeOnDrive(const CDriveFolder* drive, std::string_view text,
                                                     std::error_code& error)
{
    // A drive that is not null has passed IsDrivePath, so the text has at least two characters and
    // substr(2) cannot throw. What follows the colon counts from the drive's folder with or
    // without a separator: "Q:a" and "Q:\\a" name the same entry.
    const std::optional<std::vector<std::string_view>> names =
        drive ? NamesBelowDrive(text.substr(2)) : std::nullopt;
    // The missing drive is tested first because it leaves names empty too, and would otherwise be
    // reported as a ".." that climbs out.
    if (!drive)
        error = ErrnoCode(ENOENT);
    else if (!names)
        error = std::make_error_code(std::errc::cross_device_link);
    if (!names)
        return std::nullopt;
    return RelativeOf(*names);
}

// The names of a drive path below its drive's folder, opened there as CDriveFolder::OpenNoCase opens them;
// relative gets their real names. An empty handle, error set, where it names nothing.
CFileHandle OpenOnDrive(const CDriveFolder* drive, std::string_view text, std::filesystem::path& relative, int flags,
                        std::error_code& error)
{
    std::optional<std::filesystem::path> names = RelativeOnDrive(drive, text, error);
    if (!names)
        return {};
    // Having names implies a drive, so the call below never goes through null. If the open fails,
    // relative may still hold the names as given.
    relative = std::move(*names);
    return drive->OpenNoCase(relative, flags, error);
}

// A path text split into the text of the folder it lies in and its own name: "Q:\\a\\b\\" gives "Q:\\a\\"
// and "b", "Q:b" gives "Q:" and "b", "b" gives "." and "b". False where the last name is no entry's own
// ("", ".", "..").
bool SplitLastName(std::string_view text, std::string_view& parent, std::string& name)
{
    while (!text.empty() && (text.back() == '\\' || text.back() == '/'))
        text.remove_suffix(1);
    const std::size_t separator = text.find_last_of("\\/");
    // The parent keeps its separator, so "/a" gives "/" rather than an empty text. "Q:\\" has been
    // cut to "Q:" by now and leaves an empty name, so a drive's folder itself is refused.
    const std::size_t start = separator != std::string_view::npos ? separator + 1 : CDriveMap::IsDriveForm(text) ? 2 : 0;
    // ":" alone is of drive form, which puts start at 2, past its single character, where substr
    // would throw.
    if (start > text.size())
        return false;
    name = Cp1252ToUtf8(text.substr(start));
    // The parent is a view into the caller's text or of a literal, so it stays valid after this
    // returns as long as that text does.
    parent = start > 0 ? text.substr(0, start) : std::string_view(".");
    return !name.empty() && name != "." && name != "..";
}

} // namespace

bool CDriveMap::IsDrivePath(std::string_view text)
{
    return text.size() >= 2 && text[1] == ':' && LetterIndex(text[0]) >= 0;
}

bool CDriveMap::IsDriveForm(std::string_view text)
{
    // Wider than IsDrivePath on purpose of routing: "1:x" and ":x" name no drive, but they must
    // fail as drive texts with ENOENT and not be looked up as local file names.
    return (text.size() >= 2 && text[1] == ':') || (!text.empty() && text[0] == ':');
}

CDriveMap CDriveMap::FromProfile(const CProfile& profile)
{
    CDriveMap map;
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
        const std::string entry(1, letter);
        std::string folder = profile.GetProfileString(kDrivesSection, entry);
        // An empty entry counts as none, so it cannot switch off a drive that the machine's entry
        // maps. Where both are empty, SetFolder gets an empty path and the letter stays unmapped.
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
    // Nothing is looked up on disk here, so a folder that does not exist yet is accepted. Setting
    // a letter again starts with a new CDriveFolder that holds nothing of the former one.
    m_drives[static_cast<std::size_t>(index)] = folder.empty() ? nullptr : std::make_shared<const CDriveFolder>(folder);
}

std::optional<std::filesystem::path> CDriveMap::GetFolder(char letter) const
{
    const int index = LetterIndex(letter);
    if (index < 0 || !m_drives[static_cast<std::size_t>(index)])
        return std::nullopt;
    return m_drives[static_cast<std::size_t>(index)]->GetPath();
}

const CDriveFolder* CDriveMap::DriveOf(std::string_view text) const
{
    if (!IsDrivePath(text))
        return nullptr;
    // The pointer is borrowed from m_drives; setting the letter anew may end its life.
    return m_drives[static_cast<std::size_t>(LetterIndex(text.front()))].get();
}

std::optional<std::filesystem::path> CDriveMap::Resolve(std::string_view windowsPath) const
{
    const CDriveFolder* drive = DriveOf(windowsPath);
    const std::optional<std::vector<std::string_view>> names =
        drive ? NamesBelowDrive(windowsPath.substr(2)) : std::nullopt;
    if (!names)
        return std::nullopt;
    const std::filesystem::path relative = RelativeOf(*names);
    // The path may name something not there yet, so instead of opening it CanCreate checks that no
    // link on the way leads out. Names stay as the caller spelled them, without matching case.
    if (!drive->CanCreate(relative))
        return std::nullopt;
    return Below(drive->GetPath(), relative);
}

std::optional<SOpenedPath> CDriveMap::Open(std::string_view text, int flags, std::error_code& error) const
{
    if (IsDriveForm(text)) {
        std::filesystem::path relative;
        CFileHandle handle = OpenOnDrive(DriveOf(text), text, relative, flags, error);
        if (!handle)
            return std::nullopt;
        return SOpenedPath{std::move(handle), Below(DriveOf(text)->GetPath(), relative)};
    }
    const std::optional<std::filesystem::path> local = FindLocalPath(text);
    // For a text that is not of drive form this happens only when it is empty; a name that does
    // not exist still gets a path and fails in the open below.
    if (!local) {
        error = ErrnoCode(ENOENT);
        return std::nullopt;
    }
    CFileHandle handle(::open(local->c_str(), flags | O_CLOEXEC));
    if (!handle) {
        error = ErrnoCode(errno);
        return std::nullopt;
    }
    error.clear();
    return SOpenedPath{std::move(handle), *local};
}

bool CDriveMap::IsFolder(std::string_view text, std::error_code& error) const
{
    if (!IsDriveForm(text))
        return Open(text, O_PATH | O_DIRECTORY, error).has_value();
    std::optional<std::filesystem::path> relative = RelativeOnDrive(DriveOf(text), text, error);
    // The names found on disk are written back into relative and dropped here, as only the answer
    // counts.
    return relative && DriveOf(text)->FindFolderNoCase(*relative, error);
}

std::optional<std::filesystem::path> CDriveMap::FindEntry(std::string_view text, std::error_code& error) const
{
    if (!IsDriveForm(text)) {
        // O_PATH asks for no read permission on the entry itself, and the handle closes on return,
        // since just the path is handed out.
        std::optional<SOpenedPath> opened = Open(text, O_PATH, error);
        return opened ? std::optional<std::filesystem::path>(std::move(opened->path)) : std::nullopt;
    }
    std::optional<std::filesystem::path> relative = RelativeOnDrive(DriveOf(text), text, error);
    if (!relative || !DriveOf(text)->FindNoCase(*relative, error))
        return std::nullopt;
    return Below(DriveOf(text)->GetPath(), *relative);
}

std::optional<SOpenedPath> CDriveMap::OpenFolderOf(std::string_view text, std::string& name,
                                                  std::error_code& error) const
{
    std::string_view parent;
    // The last name need not exist, which is what lets MakeFolder use this; name comes back as
    // UTF-8 in the caller's spelling.
    if (!SplitLastName(text, parent, name)) {
        error = ErrnoCode(EINVAL);
        return std::nullopt;
    }
    return Open(parent, O_PATH | O_DIRECTORY, error);
}

namespace {

// The call (mkdirat, unlinkat, ...) made on a path text's last name in the folder that OpenFolderOf opens; false,
// error set, where that cannot be opened or the call fails.
bool AtLastName(const CDriveMap& drives, std::string_view text, std::error_code& error,
                const std::function<int(int folder, const char* name)>& call)
{
    std::string name;
    const std::optional<SOpenedPath> folder = drives.OpenFolderOf(text, name, error);
    if (!folder)
        return false;
    // The call works on the open folder's descriptor, so a rename of that folder in the meantime
    // does not redirect it. The folder's own names are matched without regard to case, but the
    // last name is used exactly as spelled.
    if (call(folder->handle.Get(), name.c_str()) != 0) {
        error = ErrnoCode(errno);
        return false;
    }
    return true;
}

} // namespace

bool CDriveMap::MakeFolder(std::string_view text, std::error_code& error) const
{
    // The process's umask narrows 0777. An entry that already has the name, even a dangling link,
    // makes the call fail with EEXIST.
    return AtLastName(*this, text, error, [](int folder, const char* name) { return ::mkdirat(folder, name, 0777); });
}

bool CDriveMap::RemoveFolder(std::string_view text, std::error_code& error) const
{
    // AT_REMOVEDIR makes unlinkat act as rmdir: a folder with entries in it stays, and a file is
    // refused with ENOTDIR.
    return AtLastName(*this, text, error,
                      [](int folder, const char* name) { return ::unlinkat(folder, name, AT_REMOVEDIR); });
}

std::optional<SOpenedPath> CDriveMap::OpenRegularFile(std::string_view text, int flags, std::error_code& error) const
{
    std::optional<SOpenedPath> opened = Open(text, flags, error);
    struct stat info {};
    // The type is read from the open descriptor, so it is that of the very file handed out.
    // Whatever is not a regular file, a device or pipe included, is closed again and answered with
    // EISDIR.
    if (opened && (::fstat(opened->handle.Get(), &info) != 0 || !S_ISREG(info.st_mode))) {
        error = ErrnoCode(EISDIR);
        return std::nullopt;
    }
    return opened;
}

std::vector<SFolderEntry> CDriveMap::ListFolder(std::string_view folder) const
{
    if (!IsDriveForm(folder)) {
        const std::optional<std::filesystem::path> local = FindLocalPath(folder);
        if (!local)
            throw FolderListingError(std::string(folder), "it names no folder", CFileError::EStep::Open);
        // The qualifier is needed: inside the class the plain name finds this method, not the free
        // function.
        return platform::ListFolder(*local);
    }
    std::error_code error;
    std::filesystem::path relative;
    // OpenOnDrive rather than Open, because List needs the real names relative to the drive, both
    // to build the entries' paths and to follow links. List takes over the handle.
    CFileHandle handle = OpenOnDrive(DriveOf(folder), folder, relative, O_RDONLY | O_DIRECTORY, error);
    if (!handle)
        throw FolderListingError(std::string(folder), error.message(), CFileError::EStep::Open);
    return DriveOf(folder)->List(std::move(handle), relative);
}

std::optional<std::filesystem::path> CDriveMap::ToLocalPath(std::string_view text) const
{
    if (text.empty())
        return std::nullopt;
    if (IsDriveForm(text))
        return Resolve(text);
    std::filesystem::path path = text.find_first_of("\\/") == 0 ? "/" : "";
    AppendNames(path, NamesOf(text));
    if (path.empty())
        path = ".";
    return path;
}

std::optional<std::filesystem::path> CDriveMap::FindLocalPath(std::string_view text) const
{
    if (IsDriveForm(text)) {
        std::error_code error;
        std::optional<SOpenedPath> opened = Open(text, O_PATH, error);
        if (opened)
            return std::move(opened->path);
        // What is missing gets the path where it could be created, if Resolve allows it. Other
        // errors, such as a link that leads off the drive, give no path at all.
        if (error == std::errc::no_such_file_or_directory || error == std::errc::not_a_directory)
            return Resolve(text);
        return std::nullopt;
    }
    std::optional<std::filesystem::path> local = ToLocalPath(text);
    if (!local)
        return std::nullopt;
    // Where no match is found, the path goes back as spelled, so that a caller can still create
    // the file or report its absence.
    if (std::optional<std::filesystem::path> real = FindPathNoCase(*local))
        return real;
    return local;
}

std::string CDriveMap::ShownPath(std::string_view text)
{
    if (IsDriveForm(text))
        return std::string(text);
    std::string shown;
    for (const char c : text) {
        const bool separator = c == '\\' || c == '/';
        // A run of separators becomes one "/", and a trailing one is kept: "a\\\\b\\" gives
        // "a/b/". The text stays in Windows-1252, and nothing is looked up.
        if (!separator)
            shown += c;
        else if (shown.empty() || shown.back() != '/')
            shown += '/';
    }
    return shown;
}

} // namespace platform
