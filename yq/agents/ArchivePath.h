// The archive folder tool: a test's folder and EV5 file name in the archive, path texts split into parts, folders and files checked, listed and searched.
#pragma once

#include "platform/base/DriveMap.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace yq {

// Texts are the program's (Windows-1252) in the Windows form with "\"
// separators, as the archive's layout names them:
//   Q:\evdata\biodb\B0100\B01234\B01234.ev5
// (root, subfolder, database folder, the test's group of a thousand, the test).
// The root is a setting, "Q:\" by default; the file system is reached through
// the drive map, where a drive letter stands for its folder (the profile's
// [Drives] group), and a name that differs from the file's only in case finds
// it. The working folder is read, never changed.
//
// Nothing throws but for memory: a failure is a false or empty answer. A
// refused test number leaves every field empty but the test number.
class CArchivePath {
public:
    // The modes of Find and Collect: what of a file's name is compared.
    static constexpr int kByExtension = 1001;
    static constexpr int kByStem = 1002;
    static constexpr int kByFileName = 1003;

    CArchivePath() = default;
    // The forms of Assign, with the default settings.
    CArchivePath(const std::string& testNumber, char letter, const std::string& subfolder, const std::string& fileName);
    CArchivePath(int testNumber, char letter, const std::string& subfolder, const std::string& fileName);
    CArchivePath(const std::string& testNumber, char letter, const std::string& subfolder);
    CArchivePath(int testNumber, char letter, const std::string& subfolder);
    CArchivePath(const std::string& path, bool structured);

    // The root of the archive's folders ("Q:\" until set; a "\" is added to a
    // root that ends without a separator), and the folders of the drive letters.
    void SetArchiveRoot(const std::string& root);
    const std::string& GetArchiveRoot() const { return m_archiveRoot; }
    void SetDriveMap(const platform::CDriveMap& drives) { m_drives = drives; }

    // Each form first empties every field. With a test number and a database
    // letter: BuildFolder, then the full path is the folder followed by the
    // file name; without a file name, for the subfolder "evdata" the EV5 file's
    // name (letter, five digits, ".ev5") becomes stem, extension and file name,
    // for any other the full path is the folder. A number is taken as its
    // decimal text. With a path text: SetPath. False for a refused test number.
    bool Assign(const std::string& testNumber, char letter, const std::string& subfolder, const std::string& fileName);
    bool Assign(int testNumber, char letter, const std::string& subfolder, const std::string& fileName);
    bool Assign(const std::string& testNumber, char letter, const std::string& subfolder);
    bool Assign(int testNumber, char letter, const std::string& subfolder);
    bool Assign(const std::string& path, bool structured);

    // The folder of the test: root, subfolder (directly after the root), the
    // database folder of the letter in either case (B "\biodb\", C "\comdb\",
    // S "\swgdb\", V "\vehdb\", none for another letter), the group folder
    // (letter, the first two digits, "00\") and the test folder (letter, five
    // digits, "\"). The test number field takes the value of the text's leading
    // digits (0 when none); the text must be one to five digits of a number 1
    // to 99999, else the answer is false and nothing else changes.
    bool BuildFolder(const std::string& testNumber, char letter, const std::string& subfolder);

    // The text right-aligned in "00000" or "0000"; a longer text as it is.
    static std::string PadTo5(const std::string& text);
    static std::string PadTo4(const std::string& text);

    // A path text split into the fields: "/" becomes "\" in the full path, the
    // folder is the text up to its last "\", the file name the rest, stem and
    // extension (without ".") the file name's parts at its last ".". The
    // structured split (the archive's layout) also sets the root and the test
    // number: with two or more separators the root is the text up to the
    // first one and the test number the last five characters of the last
    // folder; with one separator or none the root is the text up to it (or
    // empty) and the test number the five characters after the database
    // letter that begins the file name. Blanks stay blanks.
    void SetPath(const std::string& path, bool structured);
    void SplitPath(const std::string& path);
    void SplitArchivePath(const std::string& path);

    // The characters after the last "." of the text, at most as many as the
    // position of that "." plus 4; empty without a ".".
    static std::string GetExtension(std::string_view path);

    // Whether the file at the full path opens: 'r' for reading, any other
    // mode for writing to an existing file (nothing is created or truncated).
    // It is closed at once; after a failure GetOpenError holds "Couldn't open
    // source file: " and the system's reason.
    bool CanOpen(char mode);
    const std::string& GetOpenError() const { return m_openError; }

    // Whether the letter (A to Z, either case) has an existing folder in the drive map.
    bool DriveExists(char letter) const;
    bool FolderExists(const std::string& folder) const;
    // The drive whose folder holds the working folder ('\0' for none), and the working folder.
    char GetCurrentDrive() const;
    std::string GetCurrentFolder() const;
    // One folder made (its parent must exist) or removed (it must be empty, and
    // no link), its own name in the folder it lies in as the drive map opens that.
    bool MakeFolder(const std::string& folder) const;
    bool RemoveFolder(const std::string& folder) const;

    // The first file directly in the folder (in the fixed listing order) whose
    // extension, stem or file name equals the wanted text exactly: the folder
    // text, a "\" when it ends without one, and the file's name; empty when
    // none matches. The fields then hold the parts of the last file name looked at.
    std::string Find(const std::string& folder, const std::string& wanted, int mode);
    std::string FindByExtension(const std::string& folder, const std::string& wanted);
    std::string FindByStem(const std::string& folder, const std::string& wanted);
    std::string FindByFileName(const std::string& folder, const std::string& wanted);
    // Every matching file of the folder and of all folders below it (each
    // folder once), appended to the list in the same form. Folders are listed
    // through the drive map, whose listing of a drive leaves out the links
    // that lead out of it.
    void Collect(const std::string& folder, const std::string& wanted, int mode, std::vector<std::string>& files);
    void CollectFiles(const std::string& folder, const std::string& wanted, int mode, std::vector<std::string>& files);

    // The entries of the folder that are no folders, not recursing, as the
    // folder text with "\" and the name: appended in the listing order
    // (ListFiles), replacing the list's content (ListFilesToVector), or
    // replacing it sorted by the names' exact bytes (ListSortedFiles). An
    // empty folder text or a folder that cannot be listed gives no entries.
    void ListFiles(const std::string& folder, std::vector<std::string>& files) const;
    void ListFilesToVector(const std::string& folder, std::vector<std::string>& files) const;
    void ListSortedFiles(const std::string& folder, std::vector<std::string>& files) const;

    // A text of this tool as a path of this machine, real names found; nullopt
    // for an empty text or a drive path that the drive map refuses (a letter
    // without a folder, a ".." above its folder, a link out of it).
    std::optional<std::filesystem::path> GetLocalPath(const std::string& text) const;

    int GetTestNumber() const { return m_testNumber; }
    const std::string& GetTestNumberText() const { return m_testNumberText; }
    const std::string& GetFullPath() const { return m_fullPath; }
    const std::string& GetFolder() const { return m_folder; }
    const std::string& GetRoot() const { return m_root; }
    const std::string& GetStem() const { return m_stem; }
    const std::string& GetExtension() const { return m_extension; }
    const std::string& GetFileName() const { return m_fileName; }

    // Equal full paths, byte for byte.
    bool operator==(const CArchivePath& other) const { return m_fullPath == other.m_fullPath; }
    bool operator!=(const CArchivePath& other) const { return !(*this == other); }

private:
    void Reset();
    // The file name into file name, stem and extension.
    void SplitFileName(std::string fileName);
    // Whether the file name matches in the mode.
    bool Matches(const std::string& name, const std::string& wanted, int mode);
    void CollectIn(const std::string& folder, const std::string& wanted, int mode, std::vector<std::string>& files,
                   std::vector<std::filesystem::path>& visited);

    int m_testNumber{0};
    std::string m_testNumberText;
    std::string m_fullPath;
    std::string m_folder;
    std::string m_root;
    std::string m_stem;
    std::string m_extension;
    std::string m_fileName;
    std::string m_openError;
    std::string m_archiveRoot{"Q:\\"};
    platform::CDriveMap m_drives;
};

} // namespace yq
