// Whole-file reading and writing; every write goes through a temporary file renamed over the target.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

// A file that cannot be read or written. The text names the file and the cause;
// the step tells callers that word their own messages what went wrong (Size: the
// file is larger than the reader takes).
class CFileError : public std::runtime_error {
public:
    enum class EStep { Other, Open, Info, Read, Size };

    using std::runtime_error::runtime_error;
    CFileError(const std::string& text, EStep step) : std::runtime_error(text), m_step(step) {}
    CFileError(const std::string& text, EStep step, std::string cause)
        : std::runtime_error(text), m_step(step), m_cause(std::move(cause))
    {
    }
    // "File "<file>" is larger than <maxBytes> bytes", step Size: what every whole-file reader throws.
    static CFileError TooLarge(const std::filesystem::path& file, std::uint64_t maxBytes);

    EStep GetStep() const { return m_step; }
    // The cause alone, without the file, for callers that name the file in
    // their own words ("No such file or directory", "the file ended early");
    // empty where the thrower gave none.
    const std::string& GetCause() const { return m_cause; }

private:
    EStep m_step{EStep::Other};
    std::string m_cause;
};

// Reads the whole file. Throws CFileError when it cannot be opened or read (a
// folder), step Open when it is no regular file (a named pipe, a device: the
// open never waits for a writer), or, step Size, when it is larger than
// maxBytes: the file is measured before anything is read, and one that grows
// while read stops at the limit.
std::vector<std::uint8_t> ReadFileBytes(const std::filesystem::path& file,
                                        std::uint64_t maxBytes = UINT64_MAX);
std::string ReadFileText(const std::filesystem::path& file, std::uint64_t maxBytes = UINT64_MAX);

// A file written piece by piece into a temporary file in the target's folder;
// Commit flushes it to disk, renames it over the target and flushes the folder.
// The file keeps the target's permissions, or a new one gets those that the
// user's umask leaves. Write and Commit throw CFileError when a step fails.
// Until the rename the target is unchanged, and a writer destroyed before that
// removes its temporary file.
class CAtomicFileWriter {
public:
    explicit CAtomicFileWriter(std::filesystem::path file);
    CAtomicFileWriter(const CAtomicFileWriter&) = delete;
    CAtomicFileWriter& operator=(const CAtomicFileWriter&) = delete;
    ~CAtomicFileWriter();

    void Write(const void* data, std::size_t size);
    void Commit();

private:
    [[noreturn]] void Fail(const char* what, int error);

    std::filesystem::path m_file;
    std::filesystem::path m_temp;
    int m_fd{-1};
};

// Writes the bytes to a temporary file in the target's folder, flushes it to
// disk and renames it over the target. Throws CFileError when any step fails;
// the target is then unchanged and no temporary file is left behind.
void WriteFileAtomic(const std::filesystem::path& file, const void* data, std::size_t size);
inline void WriteFileAtomic(const std::filesystem::path& file, std::string_view bytes)
{
    WriteFileAtomic(file, bytes.data(), bytes.size());
}

// A text whose lines end with LF written as a text file, lines ended by CR LF, as WriteFileAtomic writes.
void WriteTextFileAtomic(const std::filesystem::path& file, std::string_view text);

} // namespace platform
