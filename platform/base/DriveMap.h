// Drive letters of Windows-style paths and the folders that stand for them on this machine.
#pragma once

#include "platform/base/FileHandle.h"
#include "platform/base/Folder.h"

#include <array>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace platform {

class CDriveFolder;
class CProfile;

// A file or folder opened through the drive map, and its path as this machine
// names it: a drive's folder followed by the names as the file system spells them.
struct SOpenedPath {
    CFileHandle handle;
    std::filesystem::path path;
};

// The letters of the profile's [Drives] group ("Q=/srv/archive"). A letter
// without a folder names no drive: nothing of it exists. Folders are held as
// paths; the texts they come from are Windows-1252, as every text inside the
// program. A text whose second character is ":" (or whose first is) is a
// drive path; it names a drive only with a letter ("1:\x" and ":\x" name
// nothing). A drive's folder is opened when first needed and kept by the map
// and its copies, with the folders its files were opened in lately, as long
// as its path names it (CDriveFolder); what lies beneath it is opened through
// those descriptors, so that no "..", no link and no link swapped in after a
// check leads out of it.
class CDriveMap {
public:
    CDriveMap() = default;

    // The [Drives] group of the user's profile, where a letter has no value
    // there, of the machine-wide file; an empty value gives no folder.
    static CDriveMap FromProfile(const CProfile& profile);

    // A letter A to Z in either case; an empty folder removes the letter's.
    // Throws std::invalid_argument for any other character.
    void SetFolder(char letter, const std::filesystem::path& folder);
    // The folder of the letter (either case); nullopt when it has none or is no letter.
    std::optional<std::filesystem::path> GetFolder(char letter) const;

    // A Windows-style path such as "Q:\evdata\vehdb\" as a path of this machine:
    // the drive's folder followed by the names of the rest, which "\" or "/"
    // separate, with "." and ".." taken out ("Q:\a\..\b" is the folder's b).
    // A path on a drive stays below the drive's folder, its links resolved too:
    // nullopt when the text does not begin with a letter and ":", the letter
    // has no folder, a ".." would climb above the drive's folder ("Q:\..\etc"),
    // or a link on the way leads out of it: the part that exists must open
    // beneath the drive's folder, and the next name must be no entry at all
    // (names that do not exist yet, a file to be written, count as they stand).
    // Such a path names nothing, and the caller reports it as it reports a
    // path that is not there. A path is only a name: whoever opens it later
    // opens it through Open, which checks it again in the same step.
    std::optional<std::filesystem::path> Resolve(std::string_view windowsPath) const;

    // Opens what a path text of the program names, as ToLocalPath reads it,
    // with open(2)'s flags (O_CLOEXEC always added; O_PATH to only look), a
    // name that is not there as given matched without regard to case as
    // FindPathNoCase matches it. A drive path is opened beneath its drive's
    // folder in one step that the kernel checks (OpenBeneath), so that what
    // is opened is what was checked. nullopt, with error set, where the text
    // names nothing: std::errc::cross_device_link (EXDEV) for a drive path
    // that leads out of its drive, ENOENT for one of no drive,
    // UncheckedError() where nothing here can check a drive path (no openat2,
    // no /proc), else open(2)'s.
    std::optional<SOpenedPath> Open(std::string_view text, int flags, std::error_code& error) const;
    // Whether the text names a folder, found as Open finds it (error set as
    // Open sets it where not). A folder of a drive is then held open by the
    // drive for the files opened in it next (CDriveFolder): one held already
    // is answered without a look at the disk.
    bool IsFolder(std::string_view text, std::error_code& error) const;
    // Where the text names an entry that exists, found as Open finds it (no
    // link leading out of a drive): its path of this machine, the names as
    // the file system spells them; nullopt, error set as Open sets it, where
    // it names nothing. A drive path is answered from the listing of its
    // folder that the drive holds (CDriveFolder::FindNoCase), so that the
    // entries of a folder in use cost one listing, not one open each.
    std::optional<std::filesystem::path> FindEntry(std::string_view text, std::error_code& error) const;
    // Open of what names a file that exists, for a reader: nullopt where it
    // names nothing (error set as Open sets it) or is not a regular file.
    std::optional<SOpenedPath> OpenRegularFile(std::string_view text, int flags, std::error_code& error) const;

    // The folder that a path text's last name is to be made in or removed
    // from, opened as Open opens it (O_PATH): beneath its drive for a drive
    // path, so that what is made or removed there by name is where the path
    // names it, not where a link swapped in on the way leads. name gets the
    // last name; EINVAL where there is none ("Q:\\", "..").
    std::optional<SOpenedPath> OpenFolderOf(std::string_view text, std::string& name, std::error_code& error) const;
    // The folder a path text names made by its name in OpenFolderOf's folder;
    // false, error set, where that cannot be opened or the folder not made
    // (EEXIST where an entry of the name is there, a link among them).
    bool MakeFolder(std::string_view text, std::error_code& error) const;
    // The empty folder a path text names removed by its name in OpenFolderOf's
    // folder: never a link or a file of that name.
    bool RemoveFolder(std::string_view text, std::error_code& error) const;

    // The entries of the folder a path text names (found as Open finds it),
    // in ListFolder's order. A drive folder's entry that is a link is followed
    // beneath the drive: one that leads out is left out, as it names nothing
    // on the drive. Throws CFileError as ListFolder does, step Open also when
    // the text names no folder.
    std::vector<SFolderEntry> ListFolder(std::string_view folder) const;

    // A path text of the program as a path of this machine: one that begins
    // with a letter and ":" as Resolve reads it; any other with "\" and "/"
    // both separating names and a leading separator standing for the root
    // folder, its "." and ".." kept. nullopt for an empty text, a drive path
    // that Resolve refuses, and one of no letter ("1:\x").
    std::optional<std::filesystem::path> ToLocalPath(std::string_view text) const;

    // ToLocalPath with the names as the file system spells them where they
    // differ only in case (FindPathNoCase); as ToLocalPath gives it where no
    // such file is there. A drive path is found beneath its drive as Open
    // finds it, since a name matched in another case may be a link of its own;
    // where nothing is there, as Resolve gives it.
    std::optional<std::filesystem::path> FindLocalPath(std::string_view text) const;

    // Whether the text begins with a drive letter and ":".
    static bool IsDrivePath(std::string_view text);
    // Whether the text is written as a drive path, with a letter or not ("1:\x", ":\x").
    static bool IsDriveForm(std::string_view text);

    // A path text of the program as a message shows it: a drive path (one of
    // no letter too) as it stands, any other in the form of this machine, one
    // "/" between names ("/data/v00101/\v00101.ev5" shows as "/data/v00101/v00101.ev5").
    static std::string ShownPath(std::string_view text);

private:
    // The drive of a drive path's letter; null where it has no folder.
    const CDriveFolder* DriveOf(std::string_view text) const;

    std::array<std::shared_ptr<const CDriveFolder>, 26> m_drives;
};

} // namespace platform
