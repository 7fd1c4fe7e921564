// The folder of one drive letter, opened once, and the files and folders beneath it opened through it.
#pragma once

#include "platform/base/FileHandle.h"
#include "platform/base/Folder.h"

#include <filesystem>
#include <mutex>
#include <optional>
#include <system_error>
#include <vector>

namespace platform {

// The folder is opened when it is first needed and then kept (a folder that
// is not there yet is tried again the next time); its canonical form is
// worked out then, once. Every file beneath it is opened with OpenBeneath
// through that descriptor, so that no "..", no link and no link swapped in
// meanwhile leads out of it; a relative path holds names only (no "..").
// Failures leave error set as OpenBeneath does: EXDEV for a way out of the
// folder. Safe to use from several threads.
class CDriveFolder {
public:
    explicit CDriveFolder(std::filesystem::path folder) : m_folder(std::move(folder)) {}
    CDriveFolder(const CDriveFolder&) = delete;
    CDriveFolder& operator=(const CDriveFolder&) = delete;

    const std::filesystem::path& GetPath() const { return m_folder; }
    // nullopt while the folder cannot be opened.
    std::optional<std::filesystem::path> GetCanonicalPath() const;

    // The relative path opened with open(2)'s flags.
    CFileHandle Open(const std::filesystem::path& relative, int flags, std::error_code& error) const;
    // Open, where a name is not there as given matched without regard to case
    // as FindPathNoCase matches it (the first in ListFolder's order); relative
    // then holds the names as the file system spells them.
    CFileHandle OpenNoCase(std::filesystem::path& relative, int flags, std::error_code& error) const;
    // Whether nothing stands in the way of a new file at relative: the longest
    // part of it that exists lies beneath the folder, and the next name is no
    // entry at all (a dangling link there would lead where no one knows).
    // True for any path of a folder that is not there: nothing there leads out.
    bool CanCreate(const std::filesystem::path& relative) const;
    // The entries of the folder open as folder, which lies at relative, in
    // ListFolder's order, their paths under GetPath(). An entry that is a link
    // is followed beneath the folder: one that leads out is left out, as it
    // names nothing here; a dangling one is of the kind Unknown. Throws
    // CFileError, step Read, when the listing fails part way.
    std::vector<SFolderEntry> List(CFileHandle folder, const std::filesystem::path& relative) const;

private:
    // The descriptor of the folder, -1 with error set while it cannot be opened.
    int Descriptor(std::error_code& error) const;

    std::filesystem::path m_folder;
    mutable std::mutex m_mutex;
    mutable CFileHandle m_handle;
    mutable std::filesystem::path m_canonical;
};

} // namespace platform
