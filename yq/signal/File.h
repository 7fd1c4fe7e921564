// One data file of a test on disk: its folder, file name, full path, file type and text, and the finders of a test's files in a folder.
#pragma once

#include "platform/base/DriveMap.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace yq {

// Folder, file name and full path are texts of the program (Windows-1252) in
// the Windows form the data agents build: the folder ends with "\", and a
// drive letter stands for its folder in the drive map. Every look at the disk
// goes through the drive map (platform::CDriveMap::Open): "\" and "/" both
// separate names, a name that differs from the file's only in case finds the
// file, and a drive path is opened beneath its drive's folder in one step that
// the kernel checks. Readers of other formats read what OpenToRead() opened.
// Messages show the folder and the full path as platform::CDriveMap::ShownPath
// does, so that a folder of this machine never shows the "\" appended to it.
//
// The setters, ReadText and the finders throw std::logic_error with the text
// the user sees; the queries never throw. A failing call keeps the members it
// set before the failure (SetPath keeps the refused folder); ReadText and the
// finders change nothing when they fail.
class CFile {
public:
    // The file-type codes of the data agents that change what this class does.
    static constexpr int kUnsetType = 200;
    static constexpr int kEv5Type = 5;
    static constexpr int kUdsType = 21;

    CFile() = default;
    virtual ~CFile() = default;

    // The folder with "\" appended unless it ends with one; true when it is
    // an existing folder, else "Invalid Directory: " and the folder (and, where
    // no path on a drive can be checked here, why). A folder on a drive is
    // then held open by the drive map for the files opened in it.
    bool SetPath(const std::string& folder);
    const std::string& GetPath() const { return m_path; }
    // A plain name: one with "\", "/" or NUL, or "." or "..", is refused.
    void SetFileName(const std::string& fileName);
    // Whether the text names a file in a folder, as SetFileName takes it (not empty).
    static bool IsPlainFileName(const std::string& fileName);
    const std::string& GetFileName() const { return m_fileName; }
    // Full path = folder followed by file name.
    void MakeFullPath();
    const std::string& GetFullPath() const { return m_fullPath; }
    // Split at the last "\" or "/" into folder and file name, then as
    // SetPath, SetFileName and MakeFullPath.
    void SetFullPath(const std::string& pathAndFileName);
    void SetExtensionMode(int fileType) { m_fileType = fileType; }
    int GetExtensionMode() const { return m_fileType; }
    // The folders of the drive letters; none by default.
    void SetDriveMap(const platform::CDriveMap& drives) { m_drives = drives; }

    bool IsDirectory() const;
    // Anything at the full path as it stands (a file, a folder, another kind).
    bool FileExists() const;
    // The full path as a path of this machine, with the real names of the
    // folders and the file; as given where nothing matches. nullopt where it
    // names nothing: a drive path that the drive map refuses (a letter
    // without a folder, a ".." above the drive's folder, a link out of it).
    std::optional<std::filesystem::path> GetLocalPath() const;
    // The file at the full path opened for a reader (as platform::CInputFile
    // opens files), and its path of this machine for messages; a full path
    // that names nothing fails as a file that is not there: "Failure to open
    // file: " and the full path (GetShownPath) " for reading.".
    platform::SOpenedPath OpenToRead() const;
    // OpenToRead where a file is there: nullopt where the full path names
    // nothing that could be opened (not there, a link out of its drive, a
    // folder on the way that is not one); a file there that cannot be read
    // fails as OpenToRead fails. One open where FileExists and OpenToRead take two.
    std::optional<platform::SOpenedPath> OpenToReadIfThere() const;
    // The full path as messages show it (platform::CDriveMap::ShownPath): a
    // folder of this machine with "/" between its names, a drive path as it stands.
    std::string GetShownPath() const;
    // The file of a folder text such as a channel keeps it (a locator's folder)
    // and a file name, as a path of this machine to hand to another program:
    // the regular file that the drive map opens there; nullopt where it names
    // no such file (a file beneath a drive that a link leads out of among them).
    static std::optional<std::filesystem::path> LocalPathOf(const std::string& folder, const std::string& fileName,
                                                            const platform::CDriveMap& drives);

    // The largest text file ReadText takes. It reads a test's EV5, extended EV5 or
    // IP5 file: the test's records and at most 999 channel lines, well under a
    // megabyte even for the largest tests; the limit is far above that and still
    // small enough to hold in memory.
    static constexpr std::uint64_t kMaxTextBytes = std::uint64_t{64} << 20;
    // Replaces the text by the whole file at the new full path, CR LF read as LF.
    // A file larger than kMaxTextBytes is refused before it is read.
    void ReadText();
    const std::string& GetText() const { return m_text; }
    // The bytes of the whole file at a path of this machine, as they are; a file
    // larger than maxBytes is refused before it is read. Failures are the texts
    // the user sees, naming shownPath: "Failure to read file: " ... " is larger
    // than " ... " bytes." or "Failure to open file: " ... " for reading.".
    static std::string ReadWholeFile(const std::filesystem::path& file, const std::string& shownPath,
                                     std::uint64_t maxBytes);
    // The bytes of the whole file at the full path (OpenToRead), failures as
    // ReadWholeFile's, naming the full path as GetShownPath shows it.
    std::string ReadWhole(std::uint64_t maxBytes) const;

    // The finders take the first matching file of the folder in the order of
    // platform::ListFolder (folders, entries without a status and, on a drive,
    // links that lead out of it are passed over), set it as the file name with
    // its real name and return that name.
    //
    // The UDS-1992 file of a channel: a letter, the five-digit test number,
    // "_", the three-digit curve number, three code characters and ".uds" in
    // either case.
    std::string FindUdsFile(int curveNumber, int testNumber);
    // A numbered text file of curve 1 to 999: for file type 5 the first three
    // characters of the extension, for other types the characters 7 to 9 of
    // the name, are the number in one, two or three digits (7, 07, 007).
    std::string FindByCurveNumberExtension(int curveNumber);
    // A file whose name ends with "." and the extension (ev5, e5x, ip5), in either case.
    std::string FindByExtension(const std::string& extension);
    // The file of one test among the files with the extension: the first named
    // for it (the stem is the number in up to five digits, after the database
    // letter in either case or none: v00123.ev5, 123.EV5); else the only file
    // with the extension, unless it is named for another test while a number
    // (1 to 99999) is asked. A folder of several tests thus never yields
    // another test's file.
    std::string FindTestFile(const std::string& extension, int testNumber, char databaseLetter);
    // The test a file stem or folder name is made for, as FindTestFile reads
    // the names: its number (v00123, 123); 0 when the name is made for none,
    // -1 when for a test of another database.
    static int TestNumberOfName(std::string_view name, char databaseLetter);

private:
    // The names of the folder's entries that are no folders and match, in listing order.
    template <class Match>
    std::vector<std::string> ListMatching(Match match) const;
    // The files with the extension, at least one, else the finders' messages.
    std::vector<std::string> ListWithExtension(const std::string& extension) const;
    // The first of them becomes the file name.
    template <class Match>
    std::string FindInFolder(Match match, const std::string& notFound);

    std::string m_path;
    std::string m_fileName;
    std::string m_fullPath;
    std::string m_text;
    int m_fileType{kUnsetType};
    platform::CDriveMap m_drives;
};

} // namespace yq
