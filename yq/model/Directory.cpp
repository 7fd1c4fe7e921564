// Archive folders built from root, database and test number.
#include "yq/model/Directory.h"

#include "platform/base/Cp1252.h"
#include "platform/base/StringWarnings.h"
#include "yq/signal/File.h"

#include <optional>
#include <stdexcept>
#include <system_error>

namespace yq {

namespace {

constexpr int kSlashMode = 2;
const char kBackslash[] = "\\";
// This root brings its own separator at the end and kSlashRoot does not, which is why BuildRoot
// adds one only in slash mode.
const char kDefaultRoot[] = "Q:\\";
const char kSlashRoot[] = "/array/data";
const char kNoLetter[] = "No alphabet letter dir root.";

// Compares plain ASCII ranges, so the locale has no say and accented letters are refused as
// drives.
bool IsAsciiLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

} // namespace

CDirectory::CDirectory()
    : m_database(std::make_shared<CDatabase>()),
      m_testNumber(std::make_shared<CTestNumber>()),
      m_separator(kBackslash),
      m_trailingSeparator(kBackslash),
      m_root(kDefaultRoot),
      m_path(kDefaultRoot)
{
}

// Resets separators, root and path together, since the builders rely on them matching. Database,
// test number and drive map are kept.
void CDirectory::SetMode(int mode)
{
    m_mode = mode;
    YQ_STRING_RESTRICT_BEGIN
    if (mode == kSlashMode) {
        m_separator = "/";
        m_trailingSeparator.clear();
        m_root = kSlashRoot;
    } else {
        m_separator = kBackslash;
        m_trailingSeparator = kBackslash;
        m_root = kDefaultRoot;
    }
    YQ_STRING_RESTRICT_END
    m_path = m_root;
}

void CDirectory::SetRoot(const std::string& root)
{
    if (root.empty())
        return;
    YQ_STRING_RESTRICT_BEGIN
    if (m_mode == kSlashMode) {
        m_separator = "/";
        m_trailingSeparator.clear();
        m_root = kSlashRoot;
    } else if (IsAsciiLetter(root.front())) {
        m_separator = kBackslash;
        m_trailingSeparator = kBackslash;
        // Only the first character is used and its case is kept: "d:\data" gives "d:\".
        m_root = root.substr(0, 1) + ":\\";
    } else {
        // Emptied before the throw, so that a later path getter finds no root and fails with the
        // same message in LocalPath. A later SetMode, or SetRoot with a letter, fills all of them
        // again.
        m_separator.clear();
        m_trailingSeparator.clear();
        m_root.clear();
        m_path.clear();
        throw std::logic_error(kNoLetter);
    }
    YQ_STRING_RESTRICT_END
    m_path = m_root;
}

void CDirectory::SetDatabaseName(const std::string& name)
{
    // The new object is put in place before Set can throw; that is why a failure leaves the
    // vehicle database and not the previous one. Replacing the object also matters for copies of a
    // directory: they share the pointer, and changing the old object would change their database
    // too.
    m_database = std::make_shared<CDatabase>();
    m_database->Set(name);
}

void CDirectory::SetDatabase(int code)
{
    m_database = std::make_shared<CDatabase>();
    m_database->SetByCode(code);
}

void CDirectory::SetTestNumber(int n)
{
    // Replaced and not changed in place, for the same two reasons as the database.
    m_testNumber = std::make_shared<CTestNumber>();
    m_testNumber->SetTestNumber(n);
}

const std::string& CDirectory::BuildRoot(const std::string& folder)
{
    // Starts again from the root, so repeated calls do not pile up levels. Because m_path is
    // overwritten before folder is read, folder must not be a reference to m_path, such as the
    // result of GetPath.
    m_path = m_root;
    if (m_mode == kSlashMode)
        m_path += m_separator;
    m_path += folder;
    return m_path;
}

const std::string& CDirectory::BuildDatabaseFolder(const std::string& folder)
{
    BuildRoot(folder);
    m_path += m_separator + m_database->GetName();
    return m_path;
}

const std::string& CDirectory::BuildTestFolder(const std::string& folder)
{
    BuildDatabaseFolder(folder);
    // For test 12345 of the biomechanics database this level is "b10000"; the next two builders
    // add "b12300" and "b12345".
    m_path += m_separator + m_database->GetLetter() + m_testNumber->GetTestNumberTenThousands();
    return m_path;
}

const std::string& CDirectory::BuildTestFolder2(const std::string& folder)
{
    BuildTestFolder(folder);
    m_path += m_separator + m_database->GetLetter() + m_testNumber->GetTestNumberHundreds();
    return m_path;
}

const std::string& CDirectory::BuildTestFolder3(const std::string& folder)
{
    BuildTestFolder2(folder);
    m_path += m_separator + m_database->GetLetter() + m_testNumber->GetTestNumberPadded();
    return m_path;
}

// The argument is normally m_path itself. That works because the sum is built as a separate string
// before it is assigned.
const std::string& CDirectory::Finished(const std::string& built)
{
    m_path = built + m_trailingSeparator;
    return m_path;
}

const std::string& CDirectory::GetEvdataFolder() { return Finished(BuildTestFolder3("evdata")); }
const std::string& CDirectory::GetUdsFolder() { return Finished(BuildTestFolder3("uds")); }
// Stopping at the hundreds level means that up to a hundred tests share one folder: b12300 serves
// tests 12300 to 12399.
const std::string& CDirectory::GetPhotosFolder() { return Finished(BuildTestFolder2("photos")); }
const std::string& CDirectory::GetReportsFolder() { return Finished(BuildTestFolder2("reports")); }
const std::string& CDirectory::GetVideosFolder() { return Finished(BuildTestFolder2("videos")); }

std::filesystem::path CDirectory::LocalPath(const std::string& folder) const
{
    // Must come first, because the code below calls m_root.front(), which is undefined on an empty
    // string.
    if (m_root.empty())
        throw std::logic_error(kNoLetter);
    // The slash form is already a path of this machine, so the drive map is not asked; only the
    // encoding changes.
    if (m_mode == kSlashMode)
        return std::filesystem::path(platform::Cp1252ToUtf8(folder));
    if (auto path = m_drives.Resolve(folder))
        return *path;
    // Resolve gives no path in either failure, so this second question picks the message: a drive
    // that has a folder was left through a link, otherwise the drive is not configured.
    if (m_drives.GetFolder(m_root.front()))
        throw std::logic_error("The folder " + folder + " leads out of the folder of the archive drive " +
                               m_root.substr(0, 2) + " through a link.");
    throw std::logic_error("The archive drive " + m_root.substr(0, 2) +
                           " has no folder in the [Drives] settings.");
}

std::filesystem::path CDirectory::GetUdsFilePath(const std::string& fileName)
{
    // Called before the name is checked, so an empty root or an unmapped drive is reported ahead
    // of a bad file name.
    const std::filesystem::path folder = GetUdsPath();
    if (!CFile::IsPlainFileName(fileName))
        throw std::logic_error("File Name is not the name of a file in the folder: " + fileName);
    if (m_mode != kSlashMode) {
        const std::string file = GetUdsFolder() + fileName;
        std::error_code error;
        // Answered from the listing of the test's folder that the drive holds: one per folder, not one open per file.
        if (std::optional<std::filesystem::path> found = m_drives.FindEntry(file, error))
            return std::move(*found);
        // Only this error is fatal. After any other one the function falls through and returns the
        // folder with the name as given.
        if (error == std::errc::cross_device_link)
            throw std::logic_error("The file " + file + " leads out of the folder of the archive drive " +
                                   m_root.substr(0, 2) + " through a link.");
    }
    return folder / platform::Cp1252ToUtf8(fileName);
}

// Each path getter first rebuilds m_path through its folder getter, so GetPath afterwards shows
// that folder in archive form.
std::filesystem::path CDirectory::GetEvdataPath() { return LocalPath(GetEvdataFolder()); }
std::filesystem::path CDirectory::GetUdsPath() { return LocalPath(GetUdsFolder()); }
std::filesystem::path CDirectory::GetPhotosPath() { return LocalPath(GetPhotosFolder()); }
std::filesystem::path CDirectory::GetReportsPath() { return LocalPath(GetReportsFolder()); }
std::filesystem::path CDirectory::GetVideosPath() { return LocalPath(GetVideosFolder()); }

} // namespace yq
