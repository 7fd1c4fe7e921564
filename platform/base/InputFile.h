// A regular file opened for reading as a whole: its size first, then its bytes.
#pragma once

#include "platform/base/FileHandle.h"
#include "platform/base/FileIO.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

namespace platform {

// Throws CFileError: step Open when the file cannot be opened or is no regular
// file (a folder, a device or a pipe, which could block), step Info when the
// file system gives no size, step Read when the bytes cannot all be read.
class CInputFile {
public:
    explicit CInputFile(const std::filesystem::path& file);
    // The file already opened for reading (CDriveMap::Open); file names it in messages.
    CInputFile(CFileHandle handle, const std::filesystem::path& file);
    CInputFile(const CInputFile&) = delete;
    CInputFile& operator=(const CInputFile&) = delete;
    ~CInputFile() = default;

    // The size the file system gave when the file was opened.
    std::uint64_t GetSize() const { return m_size; }

    // Reads exactly size bytes from the current place, or from an offset;
    // a file that ends before is a read failure.
    void ReadExact(void* data, std::size_t size);
    void ReadExactAt(std::uint64_t offset, void* data, std::size_t size);

    // open(2)'s flags for a file to read: non-blocking, so that a named pipe
    // in place of the file cannot hang the open.
    static int OpenFlags();

private:
    void TakeSize();
    void Read(void* data, std::size_t size, std::uint64_t* offset);

    std::filesystem::path m_file;
    CFileHandle m_handle;
    std::uint64_t m_size{0};
};

// The whole regular file's bytes as they are. Throws CFileError as CInputFile
// does, and step Size, before any byte is read, when the file is larger than
// maxBytes; a file that grows while read is read at the size it had when it
// was opened.
std::string ReadRegularFile(const std::filesystem::path& file, std::uint64_t maxBytes = UINT64_MAX);
// The same of a file already opened for reading; file names it in messages.
std::string ReadRegularFile(CFileHandle handle, const std::filesystem::path& file, std::uint64_t maxBytes = UINT64_MAX);

// ReadRegularFile read as a text file: each CR LF becomes LF, a lone CR stays.
std::string ReadTextFile(const std::filesystem::path& file, std::uint64_t maxBytes = UINT64_MAX);

// Each CR LF of the text becomes LF.
void CrLfToLf(std::string& text);

} // namespace platform
