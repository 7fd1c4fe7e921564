// The archive folder layout: the folders of a test's EV5, UDS, photo, report and video files.
#pragma once

#include "platform/base/DriveMap.h"
#include "yq/model/Database.h"
#include "yq/model/TestNumber.h"

#include <filesystem>
#include <memory>
#include <string>

namespace yq {

// The archive lies on a drive, "Q:\" unless SetRoot names another, in the
// backslash form (mode 1, the default, and every mode but 2), or under
// /array/data in the slash form (mode 2). Below the top folder (evdata, uds,
// photos, reports, videos) come the database's schema name and up to three
// test levels, each the database letter with the test number rounded down to
// ten thousands, to hundreds and the number itself, five digits each:
//   Q:\uds\biodb\b10000\b12300\b12345\        (mode 1, trailing separator)
//   /array/data/uds/biodb/b10000/b12300/b12345 (mode 2, none)
// Photos, reports and videos stop at the second level.
//
// Builders and folder getters rebuild the one path member and return a
// reference to it, so a reference shows the result of the next call; callers
// copy it. Nothing touches the file system. The path getters give the same
// folder as a path of this machine: in mode 1 the drive letter stands for its
// folder in the drive map, which the program feeds from its profile's [Drives]
// group (platform::CDriveMap::FromProfile).
class CDirectory {
public:
    CDirectory();
    virtual ~CDirectory() = default;

    // 2 gives the slash form, any other mode the backslash form with the root
    // "Q:\"; either way a root set earlier is lost.
    void SetMode(int mode);
    // Empty: no change. Mode 2: the root stays /array/data. Otherwise the first
    // character must be a letter, which becomes the drive ("D:\data" gives
    // "D:\"); any other character empties separators, root and path and throws
    // std::logic_error "No alphabet letter dir root.".
    void SetRoot(const std::string& root);
    // A new database chosen by the first letter (CDatabase::Set); on failure the
    // error passes and the directory holds the vehicle database.
    void SetDatabaseName(const std::string& name);
    // A new database chosen by test-type code; an unknown code gives the vehicle database.
    void SetDatabase(int code);
    // A new test number; a number outside 1 to 99999 throws std::out_of_range
    // and leaves the directory with the unset number (0, empty texts).
    void SetTestNumber(int n);
    // The drive letters' folders for the path getters.
    void SetDriveMap(const platform::CDriveMap& drives) { m_drives = drives; }

    int GetMode() const { return m_mode; }
    const std::string& GetRoot() const { return m_root; }
    const std::string& GetPath() const { return m_path; }
    const std::string& GetTestNumberPadded() const { return m_testNumber->GetTestNumberPadded(); }
    const CDatabase& GetDatabase() const { return *m_database; }
    const platform::CDriveMap& GetDriveMap() const { return m_drives; }

    // The root, then (mode 2 only) the separator, then the top folder.
    const std::string& BuildRoot(const std::string& folder);
    // BuildRoot and the schema name.
    const std::string& BuildDatabaseFolder(const std::string& folder);
    // The three test levels, one more each.
    const std::string& BuildTestFolder(const std::string& folder);
    const std::string& BuildTestFolder2(const std::string& folder);
    const std::string& BuildTestFolder3(const std::string& folder);

    // The folders with their trailing separator (none in mode 2).
    const std::string& GetEvdataFolder();
    const std::string& GetUdsFolder();
    const std::string& GetPhotosFolder();
    const std::string& GetReportsFolder();
    const std::string& GetVideosFolder();

    // The same folders as paths of this machine. Throw std::logic_error when the
    // root is empty, its drive has no folder in the drive map, or a link on the
    // way leads out of the drive's folder (platform::CDriveMap::Resolve).
    std::filesystem::path GetEvdataPath();
    std::filesystem::path GetUdsPath();
    std::filesystem::path GetPhotosPath();
    std::filesystem::path GetReportsPath();
    std::filesystem::path GetVideosPath();
    // The file of the test's UDS folder as a path of this machine to hand to
    // another program: in the backslash form the file that the drive map finds
    // beneath the drive (platform::CDriveMap::FindEntry: from the folder's held
    // listing), its name in any case; a file that is not there has
    // the folder's path with the name. Throws std::logic_error as GetUdsPath
    // does, for a name that is no plain file name, and for a file that a link
    // leads out of the drive from ("The file ... leads out of the folder of
    // the archive drive Q: through a link.").
    std::filesystem::path GetUdsFilePath(const std::string& fileName);

private:
    // The path that a builder has just returned, with the trailing separator.
    const std::string& Finished(const std::string& built);
    // A folder built here as a path of this machine.
    std::filesystem::path LocalPath(const std::string& folder) const;

    std::shared_ptr<CDatabase> m_database;
    std::shared_ptr<CTestNumber> m_testNumber;
    int m_mode = 1;
    std::string m_separator;
    std::string m_trailingSeparator;
    std::string m_root;
    std::string m_path;
    platform::CDriveMap m_drives;
};

} // namespace yq
