// Private temporary files: the user's own temporary folder and files under names no other file has.
#pragma once

#include "platform/base/FileHandle.h"

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <sys/types.h>

namespace platform {

// The user's private temporary folder: "zorva-<user id>" in the system's
// temporary folder ($TMPDIR, by default /tmp), made on first use with access
// for its owner only. Throws CFileError when it cannot be made, or when a
// folder of that name is not the user's own or is open to others.
std::filesystem::path PrivateTempFolder();

// Six letters and digits at random, for a name that no entry has yet.
std::string RandomSuffix();

// A new folder for its owner alone, made by mkdirat(2) in the folder open as
// parent under the name that name gives for a random suffix (another suffix
// while an entry of that name is there), then opened without following a link
// and taken only while it is as made: a folder of this user's that no one else
// may enter and that holds nothing. So a link or folder that another user put
// at its name meanwhile is never used.
struct SMadeFolder {
    CFileHandle handle; // O_RDONLY | O_DIRECTORY; empty where none is taken
    std::string name;
    struct stat info {};
    int error{0}; // mkdirat's errno where none could be made; 0 without a handle: another took its place
};
SMadeFolder MakePrivateFolder(int parent, const std::function<std::string(const std::string& suffix)>& name);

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
// characters, that only its owner may enter (MakePrivateFolder); held open
// and, when the object ends, emptied through its descriptor without following
// a link (EmptyFolder) and removed from its folder by its name there while it
// is still the folder made (RemoveEmptyFolder): a link or another folder put
// at its path changes neither where its files go nor what is removed. The
// constructors throw CFileError naming the folder and the cause.
class CTempFolder {
public:
    // Made in prefix's folder, which is opened by its path.
    explicit CTempFolder(const std::filesystem::path& prefix);
    // Made by its name in the folder open as parent (O_PATH will do), which lies at shownParent.
    CTempFolder(CFileHandle parent, const std::filesystem::path& shownParent, std::string_view prefix);
    CTempFolder(const CTempFolder&) = delete;
    CTempFolder& operator=(const CTempFolder&) = delete;
    ~CTempFolder();

    const std::filesystem::path& GetPath() const { return m_path; }
    // The folder's own descriptor: what is made, read or removed by name
    // through it (openat, a program started in it) stays in this folder.
    int GetDescriptor() const { return m_folder.Get(); }
    // A descriptor of the folder of one's own, for CTempFile's folder form.
    CFileHandle Duplicate() const;

private:
    void Make(CFileHandle parent, const std::filesystem::path& shownParent, std::string_view prefix);

    std::filesystem::path m_path;
    CFileHandle m_parent;
    CFileHandle m_folder;
    std::string m_name;
    struct stat m_info {};
};

} // namespace platform
