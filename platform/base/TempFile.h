// Private temporary files: the user's own temporary folder and files under names no other file has.
#pragma once

#include "platform/base/FileHandle.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <sys/types.h>

namespace platform {

// The user's private temporary folder: "zorva-<user id>" in the system's
// temporary folder ($TMPDIR, by default /tmp), made on first use with access
// for its owner only. Throws CFileError when it cannot be made, or when a
// folder of that name is not the user's own or is open to others.
std::filesystem::path PrivateTempFolder();

// A new empty file named after the prefix, followed by "-" and six random
// characters, that no file had before; only its owner may read or write it.
// The file is removed when the object ends. The constructor, Write and Close
// throw CFileError naming the file and the cause.
class CTempFile {
public:
    explicit CTempFile(const std::filesystem::path& prefix);
    // The same made by its name in the folder open as folder (O_PATH will do),
    // which lies at shownFolder, with O_EXCL and O_NOFOLLOW: nothing that was
    // there is opened, and no link swapped in above the folder leads the file
    // elsewhere. It is removed by its name from that folder, and only while
    // that entry is still the file made.
    CTempFile(CFileHandle folder, const std::filesystem::path& shownFolder, std::string_view prefix);
    CTempFile(const CTempFile&) = delete;
    CTempFile& operator=(const CTempFile&) = delete;
    ~CTempFile();

    const std::filesystem::path& GetPath() const { return m_path; }
    // Appends the bytes; the file must not be closed yet.
    void Write(std::string_view bytes);
    // Closes the file, checking that everything written reached it; the file stays until the object ends.
    void Close();

private:
    std::filesystem::path m_path;
    int m_fd{-1};
    // Where made beneath a folder's descriptor: the folder, the file's name there and which file it is.
    CFileHandle m_folder;
    std::string m_name;
    dev_t m_device{};
    ino_t m_inode{};
};

// A new folder named after the prefix, followed by "-" and six random
// characters, that only its owner may enter; removed with everything in it
// when the object ends. The constructor throws CFileError naming the folder.
class CTempFolder {
public:
    explicit CTempFolder(const std::filesystem::path& prefix);
    CTempFolder(const CTempFolder&) = delete;
    CTempFolder& operator=(const CTempFolder&) = delete;
    ~CTempFolder();

    const std::filesystem::path& GetPath() const { return m_path; }

private:
    std::filesystem::path m_path;
};

} // namespace platform
