// The folder of one drive letter and the folders beneath it that its files share, held open, and the files and folders beneath it opened through them.
#pragma once

#include "platform/base/FileHandle.h"
#include "platform/base/Folder.h"

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

namespace platform {

// The folder is opened when it is first needed (a folder that is not there
// yet is tried again the next time), its canonical form worked out then. Every
// file beneath it is opened with OpenBeneath, so that no "..", no link and no
// link swapped in meanwhile leads out of it; a relative path holds names only
// (no "..").
//
// The folders that files are opened in are held open for a short while
// (kHeldFor, at most kMostHeld of them), each with the names of its listing
// once one was read, so that a file of a folder in use costs one open beneath
// that folder's descriptor. A held folder was beneath the drive when it was
// opened, and what is opened through it is looked up beneath it alone (or,
// where a link leads elsewhere, from the drive's folder again), so a link
// swapped in later leads nowhere; one that was moved elsewhere meanwhile
// gives only its own entries, which were on the drive, and only until it is
// looked up anew.
//
// The drive's folder is the one its path names: at the first use after
// kHeldFor, and whenever an open answers ENOENT, ESTALE or EXDEV, the path is
// checked against the folder held (device and inode); where it names another
// one (moved, removed, mounted over, a share mounted again) or the folder
// answered ESTALE, the folder is opened anew, what was held beneath it is
// given up, and the open is tried once more. Failures leave error set as
// OpenBeneath does: EXDEV for a way out of the folder. Safe to use from
// several threads.
class CDriveFolder {
public:
    // How long the drive's folder is used before its path is checked again,
    // and a folder beneath it, or a listing, before it is looked up anew.
    static constexpr std::chrono::milliseconds kHeldFor{1000};
    // The folders beneath the drive held at most; the one used longest ago goes first.
    static constexpr std::size_t kMostHeld = 16;

    explicit CDriveFolder(std::filesystem::path folder);
    ~CDriveFolder();
    CDriveFolder(const CDriveFolder&) = delete;
    CDriveFolder& operator=(const CDriveFolder&) = delete;

    const std::filesystem::path& GetPath() const { return m_folder; }
    // nullopt while the folder cannot be opened.
    std::optional<std::filesystem::path> GetCanonicalPath() const;

    // The relative path opened with open(2)'s flags from the drive's folder.
    CFileHandle Open(const std::filesystem::path& relative, int flags, std::error_code& error) const;
    // Open, where a name is not there as given matched without regard to case
    // as FindPathNoCase matches it (the first in ListFolder's order); relative
    // then holds the names as the file system spells them. The file is opened
    // in the held folder it lies in.
    CFileHandle OpenNoCase(std::filesystem::path& relative, int flags, std::error_code& error) const;
    // Whether relative names a folder beneath the drive, found as OpenNoCase
    // finds it and then held; relative then holds the real names. A folder
    // held already is answered without a look at the disk.
    bool FindFolderNoCase(std::filesystem::path& relative, std::error_code& error) const;
    // Whether relative names an entry beneath the drive that no link leads
    // out of, found as OpenNoCase finds it; relative then holds the real names.
    // Answered from the listing of the held folder it lies in, read once while
    // that folder is held: an entry there that is a file or a folder is no
    // link, and needs no open of its own; a link, or an entry of a type the
    // listing does not give, is opened beneath the drive (O_PATH), so that one
    // that leads out of it is EXDEV. A name the held listing lacks has the
    // folder looked up and listed anew, as a stale one, so that an entry made
    // since is found; an entry replaced since the listing was read is as it
    // was, for as long as the folder is held (kHeldFor).
    bool FindNoCase(std::filesystem::path& relative, std::error_code& error) const;
    // Whether nothing stands in the way of a new file at relative: the longest
    // part of it that exists lies beneath the folder, and the next name is no
    // entry at all (a dangling link there would lead where no one knows).
    // True for any path of a folder that is not there: nothing there leads out.
    // A folder held as relative spells it is answered without a look at the disk.
    bool CanCreate(const std::filesystem::path& relative) const;
    // The entries of the folder open as folder, which lies at relative, in
    // ListFolder's order, their paths under GetPath(). An entry that is a link
    // is followed beneath the folder: one that leads out is left out, as it
    // names nothing here; a dangling one is of the kind Unknown. Throws
    // CFileError, step Read, when the listing fails part way.
    std::vector<SFolderEntry> List(CFileHandle folder, const std::filesystem::path& relative) const;

private:
    struct SRoot;
    struct SHeld;
    enum class ECheck { IfDue, Now, Reopen };

    // The drive's folder, its path checked as check says; null with error set while it cannot be opened.
    std::shared_ptr<const SRoot> Root(ECheck check, std::error_code& error) const;
    // After an open beneath root failed with error: whether the drive's folder is another one now.
    bool Renewed(const std::shared_ptr<const SRoot>& root, const std::error_code& error) const;
    // The held folder at the relative path as given, opened beneath root where it is not held yet
    // (fresh then); null with error set where it names no folder.
    std::shared_ptr<SHeld> Held(const std::shared_ptr<const SRoot>& root, const std::filesystem::path& given,
                                bool& fresh, std::error_code& error) const;
    void Forget(const std::shared_ptr<SHeld>& held) const;
    // The step in the held folder that relative's last name lies in; where it fails as a folder that is stale
    // fails, it is tried once more in the folder held anew, or in the drive's folder opened anew.
    bool InHeldFolder(const std::filesystem::path& relative, const std::function<bool(SHeld&, std::error_code&)>& step,
                      std::error_code& error) const;
    // The name opened in the held folder, matched without regard to case; real gets its real name.
    CFileHandle OpenIn(SHeld& held, const std::string& name, int flags, std::string& real,
                       std::error_code& error) const;
    // The relative path opened from root, names matched without regard to case, relative getting the real ones.
    CFileHandle WalkNoCase(const SRoot& root, std::filesystem::path& relative, int flags, std::error_code& error) const;

    std::filesystem::path m_folder;
    mutable std::mutex m_mutex;
    mutable std::shared_ptr<const SRoot> m_root;
    mutable std::chrono::steady_clock::time_point m_rootChecked;
    // Most recently used first.
    mutable std::vector<std::shared_ptr<SHeld>> m_held;
};

} // namespace platform
