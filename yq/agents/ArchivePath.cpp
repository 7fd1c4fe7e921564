// The archive folder tool: texts built and split by the archive's layout, the file system reached through the drive map.
#include "yq/agents/ArchivePath.h"

#include "platform/base/Cp1252.h"
#include "platform/base/FileIO.h"
#include "platform/base/Folder.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace yq {

namespace fs = std::filesystem;

namespace {

// Texts built here join with this separator, and SplitPath turns "/" into it first, so the
// splitting code need search for one character only.
constexpr char kSeparator = '\\';

// The value of the leading digits (after an optional "-"), 0 when there are none or too many.
int LeadingValue(std::string_view text)
{
    // from_chars leaves the value untouched when it fails, so text without digits and text too
    // large for an int both give 0. "12ab" gives 12 and "-5" gives -5.
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    (void)end;
    return error == std::errc() ? value : 0;
}

// An empty text counts as not ending in a separator, so Below would turn it into a leading "\".
// Find, Collect and ListFiles return early on an empty folder text for that reason.
bool EndsWithSeparator(std::string_view text)
{
    return !text.empty() && (text.back() == '\\' || text.back() == '/');
}

// The folder text and a name below it, with a separator between them.
std::string Below(const std::string& folder, const std::string& name)
{
    return EndsWithSeparator(folder) ? folder + name : folder + kSeparator + name;
}

// A known letter's text brings its separators on both sides, so BuildFolder adds none around it.
const char* DatabaseFolder(char letter)
{
    switch (letter) {
    case 'B': case 'b': return "\\biodb\\";
    case 'C': case 'c': return "\\comdb\\";
    case 'S': case 's': return "\\swgdb\\";
    case 'V': case 'v': return "\\vehdb\\";
    default: return "";
    }
}

// The length is tested first because the subtraction is unsigned and would wrap for a longer text.
// "123" at width 5 becomes "00123".
std::string PadTo(const std::string& text, std::size_t width)
{
    return text.size() >= width ? text : std::string(width - text.size(), '0') + text;
}

} // namespace

// A constructor drops the answer of Assign, so a refused test number shows only in the empty full
// path. The default archive root is already in place here, as member initializers run before the
// body.
CArchivePath::CArchivePath(const std::string& testNumber, char letter, const std::string& subfolder,
                           const std::string& fileName)
{
    Assign(testNumber, letter, subfolder, fileName);
}

CArchivePath::CArchivePath(int testNumber, char letter, const std::string& subfolder, const std::string& fileName)
{
    Assign(testNumber, letter, subfolder, fileName);
}

CArchivePath::CArchivePath(const std::string& testNumber, char letter, const std::string& subfolder)
{
    Assign(testNumber, letter, subfolder);
}

CArchivePath::CArchivePath(int testNumber, char letter, const std::string& subfolder)
{
    Assign(testNumber, letter, subfolder);
}

CArchivePath::CArchivePath(const std::string& path, bool structured) { Assign(path, structured); }

// Only later calls of BuildFolder see the new root; a folder or full path already built keeps the
// old one until the next Assign. An empty root stays empty, so folders then begin with the
// subfolder.
void CArchivePath::SetArchiveRoot(const std::string& root)
{
    m_archiveRoot = root.empty() || EndsWithSeparator(root) ? root : root + kSeparator;
}

// The archive root, the drive map and the last open error are kept, since they do not belong to
// the path being replaced.
void CArchivePath::Reset()
{
    m_testNumber = 0;
    m_testNumberText.clear();
    m_fullPath.clear();
    m_folder.clear();
    m_root.clear();
    m_stem.clear();
    m_extension.clear();
    m_fileName.clear();
}

bool CArchivePath::Assign(const std::string& testNumber, char letter, const std::string& subfolder,
                          const std::string& fileName)
{
    Reset();
    if (!BuildFolder(testNumber, letter, subfolder))
        return false;
    // The name is appended as given and not split, so stem, extension and file name stay empty
    // after this form.
    m_fullPath = m_folder + fileName;
    return true;
}

bool CArchivePath::Assign(int testNumber, char letter, const std::string& subfolder, const std::string& fileName)
{
    // A negative number keeps its "-" in the text and is refused by the digit check; 0 passes that
    // check and is refused by the range.
    return Assign(std::to_string(testNumber), letter, subfolder, fileName);
}

bool CArchivePath::Assign(const std::string& testNumber, char letter, const std::string& subfolder)
{
    Reset();
    if (!BuildFolder(testNumber, letter, subfolder))
        return false;
    // The comparison is exact, so "EVDATA" gets no file name.
    if (subfolder == "evdata") {
        // The letter keeps the case it was given: 'b' with 1234 gives "b01234". The extension set
        // below includes its dot, while SplitFileName stores one without it.
        m_stem = letter + m_testNumberText;
        m_extension = ".ev5";
        m_fileName = m_stem + m_extension;
    }
    // For other subfolders the file name is still empty from Reset, which leaves the folder alone
    // as the full path.
    m_fullPath = m_folder + m_fileName;
    return true;
}

bool CArchivePath::Assign(int testNumber, char letter, const std::string& subfolder)
{
    return Assign(std::to_string(testNumber), letter, subfolder);
}

bool CArchivePath::Assign(const std::string& path, bool structured)
{
    Reset();
    SetPath(path, structured);
    return true;
}

bool CArchivePath::BuildFolder(const std::string& testNumber, char letter, const std::string& subfolder)
{
    // Set before the checks so that a refused number can still be read: "123456" is refused but
    // leaves 123456 here.
    m_testNumber = LeadingValue(testNumber);
    // At most five characters means that padding yields exactly five, which the group folder's
    // two-digit cut below relies on. Signs and blanks fail here even where LeadingValue accepts a
    // "-".
    const bool digits = !testNumber.empty() && testNumber.size() <= 5 &&
                        std::all_of(testNumber.begin(), testNumber.end(), [](char c) { return c >= '0' && c <= '9'; });
    if (!digits || m_testNumber < 1 || m_testNumber > 99999)
        return false;
    m_root = m_archiveRoot;
    m_testNumberText = PadTo5(testNumber);
    // The chain starts with a string, so the letter is appended as a character. For 1234, 'B' and
    // "evdata" the padded text is "01234", its first two digits "01" give the group "B0100\", and
    // the test folder is "B01234\".
    m_folder = m_root + subfolder + DatabaseFolder(letter) + letter + m_testNumberText.substr(0, 2) + "00" +
               kSeparator + letter + m_testNumberText + kSeparator;
    return true;
}

std::string CArchivePath::PadTo5(const std::string& text) { return PadTo(text, 5); }

std::string CArchivePath::PadTo4(const std::string& text) { return PadTo(text, 4); }

void CArchivePath::SetPath(const std::string& path, bool structured)
{
    if (structured)
        SplitArchivePath(path);
    else
        SplitPath(path);
}

void CArchivePath::SplitFileName(std::string fileName)
{
    // The last dot decides: "a.b.ev5" gives stem "a.b" and extension "ev5", and ".ev5" gives an
    // empty stem. Without a dot, substr with npos takes the whole name as the stem.
    const std::size_t dot = fileName.rfind('.');
    m_stem = fileName.substr(0, dot);
    m_extension = dot == std::string::npos ? std::string() : fileName.substr(dot + 1);
    // Moved last, because the lines above still read the text.
    m_fileName = std::move(fileName);
}

// Root and test number are not touched here, so a direct call leaves their earlier values
// standing; Assign clears them beforehand and SplitArchivePath sets them afterwards.
void CArchivePath::SplitPath(const std::string& path)
{
    m_fullPath = path;
    std::replace(m_fullPath.begin(), m_fullPath.end(), '/', kSeparator);
    const std::size_t last = m_fullPath.rfind(kSeparator);
    m_folder = last == std::string::npos ? std::string() : m_fullPath.substr(0, last + 1);
    SplitFileName(last == std::string::npos ? m_fullPath : m_fullPath.substr(last + 1));
}

void CArchivePath::SplitArchivePath(const std::string& path)
{
    SplitPath(path);
    m_root.clear();
    m_testNumberText.clear();
    // Both are npos when there is no separator, so that case compares equal and joins the
    // single-separator branch. When they differ, last is at least 1 and an earlier separator
    // exists, which keeps the search from last - 1 valid.
    const std::size_t first = m_fullPath.find(kSeparator);
    const std::size_t last = m_fullPath.rfind(kSeparator);
    if (first != last) {
        // The test folder ends in the test number: "...\V01234\".
        const std::size_t previous = m_fullPath.rfind(kSeparator, last - 1);
        // In "Q:\evdata\vehdb\V0100\V01234\V01234.ev5" this is "V01234", whose last five
        // characters are "01234", and the root becomes "Q:\". A shorter folder name is taken
        // whole.
        const std::string folderName = m_fullPath.substr(previous + 1, last - previous - 1);
        m_testNumberText = folderName.substr(folderName.size() < 5 ? 0 : folderName.size() - 5);
        m_root = m_fullPath.substr(0, first + 1);
    } else {
        // The file name begins with the database letter and the test number: "V01234.ev5".
        const std::size_t start = first == std::string::npos ? 0 : first + 1;
        // One letter and five digits must fit, or the text stays empty and the number 0. In
        // "Q:\V01234.ev5" start is 3, and the five characters from position 4 are "01234".
        if (m_fullPath.size() >= start + 6)
            m_testNumberText = m_fullPath.substr(start + 1, 5);
        m_root = m_folder;
    }
    // The text is kept even when it is no number: a last folder "evdata" leaves the text "vdata"
    // and the value 0.
    m_testNumber = LeadingValue(m_testNumberText);
}

std::string CArchivePath::GetExtension(std::string_view path)
{
    const std::size_t dot = path.rfind('.');
    if (dot == std::string_view::npos)
        return std::string();
    return std::string(path.substr(dot + 1, dot + 4));
}

std::optional<fs::path> CArchivePath::GetLocalPath(const std::string& text) const
{
    return m_drives.FindLocalPath(text);
}

bool CArchivePath::CanOpen(char mode)
{
    m_openError.clear();
    // Opened as the drive map opens files, beneath the drive for a drive path; an existing file only, and
    // never left waiting for a pipe's other end.
    std::error_code error;
    const std::optional<platform::SOpenedPath> file =
        m_drives.Open(m_fullPath, (mode == 'r' ? O_RDONLY : O_RDWR) | O_NONBLOCK, error);
    struct stat info {};
    // A read-only open also succeeds on a folder, so the type has to be checked. Asking the open
    // handle rather than the path makes the answer concern the very file that was opened.
    if (file && ::fstat(file->handle.Get(), &info) == 0 && !S_ISDIR(info.st_mode))
        return true;
    // A path that leads out of its drive names no file.
    const int cause = file ? EISDIR : error == std::errc::cross_device_link ? ENOENT : error.value();
    m_openError = "Couldn't open source file: " + std::string(std::strerror(cause));
    return false;
}

bool CArchivePath::DriveExists(char letter) const
{
    std::error_code error;
    const std::optional<fs::path> folder = m_drives.GetFolder(letter);
    return folder && fs::is_directory(*folder, error);
}

bool CArchivePath::FolderExists(const std::string& folder) const
{
    std::error_code error;
    // O_DIRECTORY makes the open fail on anything but a folder, and O_PATH does so without needing
    // read permission on the folder itself.
    return m_drives.Open(folder, O_PATH | O_DIRECTORY, error).has_value();
}

char CArchivePath::GetCurrentDrive() const
{
    std::error_code error;
    const fs::path current = fs::current_path(error);
    if (error)
        return '\0';
    // Letters are tried in order, so where one drive's folder lies inside another's, the earlier
    // letter wins even if the later one fits more closely.
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
        const std::optional<fs::path> folder = m_drives.GetFolder(letter);
        if (!folder)
            continue;
        // The system reports the working folder with links resolved, so the drive's folder must be
        // resolved too or a linked drive would not match.
        const fs::path root = fs::weakly_canonical(*folder, error);
        if (error)
            continue;
        // Paths are compared by whole components, so "/data/arch" does not hold "/data/archive".
        // Reaching the end of root means that all of it leads the working folder.
        const auto mismatch = std::mismatch(root.begin(), root.end(), current.begin(), current.end());
        if (mismatch.first == root.end())
            return letter;
    }
    return '\0';
}

std::string CArchivePath::GetCurrentFolder() const
{
    std::error_code error;
    const fs::path current = fs::current_path(error);
    // The answer is this machine's own path in the program's character set, not translated back to
    // a drive letter.
    return error ? std::string() : platform::Utf8ToCp1252(current.string());
}

bool CArchivePath::MakeFolder(const std::string& folder) const
{
    std::error_code error;
    return m_drives.MakeFolder(folder, error);
}

bool CArchivePath::RemoveFolder(const std::string& folder) const
{
    std::error_code error;
    return m_drives.RemoveFolder(folder, error);
}

bool CArchivePath::Matches(const std::string& name, const std::string& wanted, int mode)
{
    // The split overwrites the full path, folder and name fields, which is why the searching
    // methods are not const. An extension is therefore wanted without its dot: "ev5", not ".ev5".
    SplitPath(name);
    switch (mode) {
    case kByExtension: return m_extension == wanted;
    case kByStem: return m_stem == wanted;
    case kByFileName: return m_fileName == wanted;
    default: return false;
    }
}

std::string CArchivePath::Find(const std::string& folder, const std::string& wanted, int mode)
{
    if (folder.empty())
        return std::string();
    // A folder that cannot be listed gives the same empty answer as one without a match.
    try {
        for (const platform::SFolderEntry& entry : m_drives.ListFolder(folder)) {
            if (entry.kind != platform::SFolderEntry::EKind::Folder && Matches(entry.name, wanted, mode))
                return Below(folder, entry.name);
        }
    } catch (const platform::CFileError&) {
    }
    return std::string();
}

std::string CArchivePath::FindByExtension(const std::string& folder, const std::string& wanted)
{
    return Find(folder, wanted, kByExtension);
}

std::string CArchivePath::FindByStem(const std::string& folder, const std::string& wanted)
{
    return Find(folder, wanted, kByStem);
}

std::string CArchivePath::FindByFileName(const std::string& folder, const std::string& wanted)
{
    return Find(folder, wanted, kByFileName);
}

void CArchivePath::Collect(const std::string& folder, const std::string& wanted, int mode,
                           std::vector<std::string>& files)
{
    // The list of visited folders lasts for one call, so collecting the same folder twice appends
    // its files twice.
    std::vector<fs::path> visited;
    if (!folder.empty())
        CollectIn(folder, wanted, mode, files, visited);
}

void CArchivePath::CollectFiles(const std::string& folder, const std::string& wanted, int mode,
                                std::vector<std::string>& files)
{
    Collect(folder, wanted, mode, files);
}

void CArchivePath::CollectIn(const std::string& folder, const std::string& wanted, int mode,
                             std::vector<std::string>& files, std::vector<fs::path>& visited)
{
    const std::optional<fs::path> path = GetLocalPath(folder);
    std::error_code error;
    // The resolved path identifies a folder whichever link or spelling led to it, which comparing
    // the folder texts would not do.
    const fs::path real = path ? fs::canonical(*path, error) : fs::path();
    // A folder reached again through a link is not walked twice.
    if (!path || error || std::find(visited.begin(), visited.end(), real) != visited.end())
        return;
    // Recorded before going down, or a link back to this folder would recurse without end.
    visited.push_back(real);
    // Only the listing is inside the try: a subfolder that fails is skipped, and the walk goes on
    // with its siblings.
    std::vector<platform::SFolderEntry> entries;
    try {
        entries = m_drives.ListFolder(folder);
    } catch (const platform::CFileError&) {
        return;
    }
    for (const platform::SFolderEntry& entry : entries) {
        // A subfolder's files enter the list at the point where the subfolder stands in the
        // listing, not after this folder's own files.
        if (entry.kind == platform::SFolderEntry::EKind::Folder)
            CollectIn(Below(folder, entry.name), wanted, mode, files, visited);
        else if (Matches(entry.name, wanted, mode))
            files.push_back(Below(folder, entry.name));
    }
}

void CArchivePath::ListFiles(const std::string& folder, std::vector<std::string>& files) const
{
    if (folder.empty())
        return;
    try {
        for (const platform::SFolderEntry& entry : m_drives.ListFolder(folder)) {
            if (entry.kind != platform::SFolderEntry::EKind::Folder)
                files.push_back(Below(folder, entry.name));
        }
    } catch (const platform::CFileError&) {
    }
}

void CArchivePath::ListFilesToVector(const std::string& folder, std::vector<std::string>& files) const
{
    // Gathered in a separate list because ListFiles appends; the move then replaces the old
    // content, even with nothing when the folder cannot be listed.
    std::vector<std::string> listed;
    ListFiles(folder, listed);
    files = std::move(listed);
}

void CArchivePath::ListSortedFiles(const std::string& folder, std::vector<std::string>& files) const
{
    ListFilesToVector(folder, files);
    // The texts share the same folder prefix, so the names decide. Bytes are compared, not numbers
    // or letters regardless of case: "T10" comes before "T2", and "Z" before "a".
    std::sort(files.begin(), files.end());
}

} // namespace yq
