// Private temporary files: the user's own temporary folder and files under names no other file has.
#pragma once

#include <filesystem>
#include <string_view>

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
