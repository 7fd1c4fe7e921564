// Drive letters of Windows-style paths and the folders that stand for them on this machine.
#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

class CProfile;

// The letters of the profile's [Drives] group ("Q=/srv/archive"). A letter
// without a folder names no drive: nothing of it exists. Folders are held as
// paths; the texts they come from are Windows-1252, as every text inside the
// program.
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
    // or a link on the way leads out of it (IsOnDrive). Such a path names
    // nothing, and the caller reports it as it reports a path that is not there.
    std::optional<std::filesystem::path> Resolve(std::string_view windowsPath) const;

    // Whether a path of this machine lies in the folder of the drive once its
    // links are resolved: the canonical form of the part that exists, followed
    // by the names that do not exist yet (a file to be written), lies in the
    // canonical form of the drive's folder. False for a letter without a
    // folder and for a dangling link on the way.
    bool IsOnDrive(const std::filesystem::path& path, char letter) const;

    // A path text of the program as a path of this machine: one that begins
    // with a letter and ":" as Resolve reads it; any other with "\" and "/"
    // both separating names and a leading separator standing for the root
    // folder, its "." and ".." kept. nullopt for an empty text, or a drive
    // path that Resolve refuses.
    std::optional<std::filesystem::path> ToLocalPath(std::string_view text) const;

    // ToLocalPath with the names as the file system spells them where they
    // differ only in case (FindPathNoCase); as ToLocalPath gives it where no
    // such file is there. A drive path found so is checked as Resolve checks
    // it, since a name matched in another case may be a link of its own.
    std::optional<std::filesystem::path> FindLocalPath(std::string_view text) const;

    // Whether the text begins with a drive letter and ":".
    static bool IsDrivePath(std::string_view text);

    // A path text of the program as a message shows it: a drive path as it
    // stands, any other in the form of this machine, one "/" between names
    // ("/data/v00101/\v00101.ev5" shows as "/data/v00101/v00101.ev5").
    static std::string ShownPath(std::string_view text);

private:
    std::array<std::filesystem::path, 26> m_folders;
};

} // namespace platform
