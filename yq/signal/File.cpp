// One data file of a test on disk: its names, its text, and the finders of a test's files in a folder.
#include "yq/signal/File.h"

#include "platform/base/AsciiText.h"
#include "platform/base/Beneath.h"
#include "platform/base/Folder.h"
#include "platform/base/InputFile.h"

#include <algorithm>
#include <array>
#include <fcntl.h>
#include <stdexcept>
#include <string_view>
#include <system_error>
#include <utility>

namespace yq {

namespace fs = std::filesystem;

namespace {

// Throws the one exception type that callers of this class handle, with the text the user sees.
// Being noreturn, it lets value-returning functions such as FindTestFile end in a call to it.
[[noreturn]] void Fail(const std::string& text)
{
    throw std::logic_error(text);
}

// The extension from the last "." on, the "." included; empty without one.
std::string_view ExtensionOf(std::string_view name)
{
    // The last dot counts: "a.b.uds" gives ".uds", and a name ending in a dot gives just ".".
    const std::size_t dot = name.rfind('.');
    return dot == std::string_view::npos ? std::string_view() : name.substr(dot);
}

// An empty text is no number. DigitsValue makes no check of its own, so its callers ask here
// first.
bool IsDigits(std::string_view text)
{
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Expects digits only, and few enough for an int: the callers here pass at most five, so the
// largest value is 99999. Leading zeros drop out, "00123" giving 123.
int DigitsValue(std::string_view digits)
{
    int value = 0;
    for (const char c : digits)
        value = value * 10 + (c - '0');
    return value;
}

// What a message adds of the cause where no path on a drive can be checked at all, so that the user learns what
// the system lacks; nothing for the other causes, which the message itself tells.
std::string CauseOf(const std::error_code& error)
{
    return error == platform::UncheckedError() ? " (" + error.message() + ")" : std::string();
}

} // namespace

bool CFile::SetPath(const std::string& folder)
{
    if (folder.empty())
        Fail("Path is empty.");
    m_path = folder;
    // Only "\" counts as an ending here, so "/data/" becomes "/data/\"; the drive map takes both
    // as separators. MakeFullPath relies on this ending and simply joins folder and name.
    if (m_path.back() != '\\')
        m_path += '\\';
    std::error_code error;
    if (!m_drives.IsFolder(m_path, error))
        Fail("Invalid Directory: " + platform::CDriveMap::ShownPath(m_path) + CauseOf(error));
    return true;
}

bool CFile::IsPlainFileName(const std::string& fileName)
{
    // The explicit length 3 keeps the NUL in the set of refused characters; built from the literal
    // alone, the view would end before it.
    return !fileName.empty() && fileName.find_first_of(std::string_view("\\/\0", 3)) == std::string::npos &&
           fileName != "." && fileName != "..";
}

void CFile::SetFileName(const std::string& fileName)
{
    if (fileName.empty())
        Fail("File Name is empty.");
    // Names come from stored data as well: they name a file in the folder, never another folder.
    if (!IsPlainFileName(fileName))
        Fail("File Name is not the name of a file in the folder: " + fileName);
    m_fileName = fileName;
}

// The setters of folder and file name and the finders leave m_fullPath as it was, so this has to
// run after them before anything is opened. ReadText and SetFullPath call it themselves.
void CFile::MakeFullPath()
{
    if (m_path.empty())
        Fail("Empty path");
    if (m_fileName.empty())
        Fail("Empty file name");
    m_fullPath = m_path + m_fileName;
}

void CFile::SetFullPath(const std::string& pathAndFileName)
{
    if (pathAndFileName.empty())
        Fail("Path and File Name is empty.");
    const std::size_t last = pathAndFileName.find_last_of("\\/");
    // The separator stays with the folder: "C:\T\v1.ev5" splits into "C:\T\" and "v1.ev5". Without
    // a separator the folder part is empty and SetPath throws; with one at the very end the name
    // is empty and SetFileName throws, after the folder has been set.
    const std::size_t split = last == std::string::npos ? 0 : last + 1;
    SetPath(pathAndFileName.substr(0, split));
    SetFileName(pathAndFileName.substr(split));
    MakeFullPath();
}

bool CFile::IsDirectory() const
{
    // The cause is dropped: a folder that cannot be checked answers false, just as a missing one
    // does.
    std::error_code error;
    return m_drives.IsFolder(m_path, error);
}

bool CFile::FileExists() const
{
    std::error_code error;
    // O_PATH needs no read permission on the file itself, so a file that exists but cannot be read
    // still counts as there.
    return m_drives.Open(m_fullPath, O_PATH, error).has_value();
}

std::optional<fs::path> CFile::GetLocalPath() const
{
    return m_drives.FindLocalPath(m_fullPath);
}

platform::SOpenedPath CFile::OpenToRead() const
{
    // A file that is there but cannot be read has failed already, with its cause where one is told.
    std::optional<platform::SOpenedPath> file = OpenToReadIfThere();
    if (!file)
        Fail("Failure to open file: " + GetShownPath() + " for reading.");
    return std::move(*file);
}

std::optional<platform::SOpenedPath> CFile::OpenToReadIfThere() const
{
    std::error_code error;
    std::optional<platform::SOpenedPath> file = m_drives.Open(m_fullPath, platform::CInputFile::OpenFlags(), error);
    // Only these two causes throw. Any other error comes back as nullopt, which OpenToRead turns
    // into the same message without a cause.
    if (!file && (error == std::errc::permission_denied || error == platform::UncheckedError()))
        Fail("Failure to open file: " + GetShownPath() + " for reading." + CauseOf(error));
    return file;
}

std::string CFile::GetShownPath() const
{
    return platform::CDriveMap::ShownPath(m_fullPath);
}

std::optional<fs::path> CFile::LocalPathOf(const std::string& folder, const std::string& fileName,
                                           const platform::CDriveMap& drives)
{
    // Refuses by nullopt where the setters would throw. The test for an empty folder must come
    // first, because back() below is undefined on an empty string.
    if (folder.empty() || !IsPlainFileName(fileName))
        return std::nullopt;
    // Unlike SetPath, a folder ending with "/" is taken as complete and gets no "\" appended.
    const bool separated = folder.back() == '\\' || folder.back() == '/';
    std::error_code error;
    std::optional<platform::SOpenedPath> file =
        drives.OpenRegularFile(separated ? folder + fileName : folder + '\\' + fileName, O_PATH, error);
    if (!file)
        return std::nullopt;
    return std::move(file->path);
}

namespace {

// The whole file read by read, failures in the texts the user sees, naming shownPath.
template <class Read>
std::string ReadWholeAs(Read read, const std::string& shownPath, std::uint64_t maxBytes)
{
    // Shared by both whole-file readers so that their failures read alike. The size step gets the
    // message with the limit, every other CFileError the message about opening; exceptions of
    // other types pass through.
    try {
        return read();
    } catch (const platform::CFileError& e) {
        if (e.GetStep() == platform::CFileError::EStep::Size)
            Fail("Failure to read file: " + shownPath + " is larger than " + std::to_string(maxBytes) + " bytes.");
        Fail("Failure to open file: " + shownPath + " for reading.");
    }
}

} // namespace

// Takes a path of this machine directly, without the drive map; ReadWhole is the way for the full
// path kept in this object.
std::string CFile::ReadWholeFile(const fs::path& file, const std::string& shownPath, std::uint64_t maxBytes)
{
    return ReadWholeAs([&] { return platform::ReadRegularFile(file, maxBytes); }, shownPath, maxBytes);
}

std::string CFile::ReadWhole(std::uint64_t maxBytes) const
{
    platform::SOpenedPath file = OpenToRead();
    // Hands over the handle that OpenToRead obtained, so the file that was checked on opening is
    // the one read, rather than whatever the path names a moment later.
    return ReadWholeAs([&] { return platform::ReadRegularFile(std::move(file.handle), file.path, maxBytes); },
                       GetShownPath(), maxBytes);
}

void CFile::ReadText()
{
    MakeFullPath();
    // Reading and converting happen in a local, so a failure on the way leaves the previous m_text
    // in place.
    std::string text = ReadWhole(kMaxTextBytes);
    platform::CrLfToLf(text);
    m_text = std::move(text);
}

template <class Match>
std::vector<std::string> CFile::ListMatching(Match match) const
{
    if (m_path.empty() || !IsDirectory())
        Fail("Invalid path");
    std::vector<platform::SFolderEntry> entries;
    // The platform's exception is turned into the logic_error of this class with its text kept, so
    // callers of the finders meet one type.
    try {
        entries = m_drives.ListFolder(m_path);
    } catch (const platform::CFileError& e) {
        Fail(e.what());
    }
    std::vector<std::string> names;
    for (const platform::SFolderEntry& entry : entries) {
        // Only these two kinds are passed over; whatever else the folder holds is offered to
        // match, not just regular files.
        if (entry.kind == platform::SFolderEntry::EKind::Folder || entry.kind == platform::SFolderEntry::EKind::Unknown)
            continue;
        if (match(std::string_view(entry.name)))
            names.push_back(entry.name);
    }
    return names;
}

template <class Match>
std::string CFile::FindInFolder(Match match, const std::string& notFound)
{
    // Listing comes before the assignment, so a search without a result keeps the old file name.
    // Only the file name is set on success; the full path still needs MakeFullPath.
    const std::vector<std::string> names = ListMatching(match);
    if (names.empty())
        Fail(notFound);
    m_fileName = names.front();
    return m_fileName;
}

std::string CFile::FindUdsFile(int curveNumber, int testNumber)
{
    const auto match = [&](std::string_view name) {
        // The length is tested first so that the fixed positions below exist. For test 123 and
        // curve 4, "v00123_004ab1.uds" matches: letter, "00123", "_", "004", three characters that
        // are not examined, ".uds". Numbers are compared by value, so a test above 99999 or a
        // curve above 999 never matches.
        return name.size() == 17 && platform::EqualsNoCaseAscii(ExtensionOf(name), ".uds") &&
               platform::ToUpperAscii(name[0]) >= 'A' && platform::ToUpperAscii(name[0]) <= 'Z' &&
               IsDigits(name.substr(1, 5)) && DigitsValue(name.substr(1, 5)) == testNumber && name[6] == '_' &&
               IsDigits(name.substr(7, 3)) && DigitsValue(name.substr(7, 3)) == curveNumber;
    };
    return FindInFolder(match, "A UDS file was not found for Curve Number: " + std::to_string(curveNumber));
}

std::string CFile::FindByCurveNumberExtension(int curveNumber)
{
    // The number as written plainly and zero-filled to two and three digits.
    std::vector<std::string> candidates;
    // Outside this range the list stays empty, nothing matches and the search ends in the
    // not-found message.
    if (curveNumber >= 1 && curveNumber <= 999) {
        const std::string plain = std::to_string(curveNumber);
        // Curve 7 gives "7", "07" and "007", curve 12 gives "12" and "012", curve 123 only itself;
        // the loop ends once a fourth digit is added.
        for (std::string text = plain; text.size() <= 3; text = "0" + text)
            candidates.push_back(text);
    }
    const bool byExtension = m_fileType == kEv5Type;
    const auto match = [&](std::string_view name) {
        std::string_view compared;
        if (byExtension) {
            const std::string_view extension = ExtensionOf(name);
            if (extension.empty())
                return false;
            compared = extension.substr(1, 3);
        } else {
            // substr throws when its start lies past the end, so shorter names are sorted out
            // here. A name of exactly seven characters yields an empty text, which equals no
            // candidate.
            if (name.size() < 7)
                return false;
            compared = name.substr(7, 3);
        }
        return std::find(candidates.begin(), candidates.end(), compared) != candidates.end();
    };
    return FindInFolder(match, "Curve Number Extension: " + std::to_string(curveNumber) + " was not found.");
}

std::vector<std::string> CFile::ListWithExtension(const std::string& extension) const
{
    if (m_path.empty() || !IsDirectory())
        Fail("Invalid path");
    if (extension.empty())
        Fail("Extension is empty");
    // The extension is given without its dot. With one, "..ev5" would be sought, which no result
    // of ExtensionOf can equal.
    const std::string dotted = "." + extension;
    std::vector<std::string> names =
        ListMatching([&](std::string_view name) { return platform::EqualsNoCaseAscii(ExtensionOf(name), dotted); });
    if (names.empty())
        Fail("A file with the extension: " + extension + " was not found.");
    return names;
}

std::string CFile::FindByExtension(const std::string& extension)
{
    // front() is valid because ListWithExtension throws instead of returning an empty list.
    m_fileName = ListWithExtension(extension).front();
    return m_fileName;
}

std::string CFile::FindTestFile(const std::string& extension, int testNumber, char databaseLetter)
{
    const std::vector<std::string> names = ListWithExtension(extension);
    const auto namedFor = [&](std::string_view name) {
        // Cuts the dot and the extension off, "v00123.ev5" leaving "v00123". The length cannot
        // underflow, since every listed name ends with both.
        return TestNumberOfName(name.substr(0, name.size() - extension.size() - 1), databaseLetter);
    };
    const bool asked = testNumber >= 1 && testNumber <= 99999;
    for (const std::string& name : names) {
        if (asked && namedFor(name) == testNumber) {
            m_fileName = name;
            return m_fileName;
        }
    }
    // With test 123 asked, a lone "front.ev5" is accepted because its name states no test, while a
    // lone "v00124.ev5" (124) or a file of another database (-1) is refused. Without a number
    // asked, any lone file will do.
    if (names.size() == 1 && (!asked || namedFor(names.front()) == 0)) {
        m_fileName = names.front();
        return m_fileName;
    }
    // The list is never empty here, so arriving without a number asked means there are several
    // files.
    if (!asked)
        Fail("The folder holds several files with the extension: " + extension + " and no test number chooses one.");
    Fail("The folder holds no file with the extension: " + extension + " for test number: " +
         std::to_string(testNumber) + ".");
}

int CFile::TestNumberOfName(std::string_view name, char databaseLetter)
{
    const char first = name.empty() ? '\0' : platform::ToUpperAscii(name[0]);
    const bool lettered = first >= 'A' && first <= 'Z';
    const std::string_view digits = lettered ? name.substr(1) : name;
    // Tested before the letter, so "front" or the six digits of "123456" give 0 whatever they
    // start with. Only a proper number behind a different letter gives -1: "b00123" for database
    // V.
    if (!IsDigits(digits) || digits.size() > 5)
        return 0;
    if (lettered && first != platform::ToUpperAscii(databaseLetter))
        return -1;
    return DigitsValue(digits);
}

} // namespace yq
