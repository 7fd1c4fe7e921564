// Whole-file reading and writing through a temporary file renamed over the target.
#include "platform/base/FileIO.h"

#include "platform/base/FileHandle.h"
#include "platform/base/StringWarnings.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace platform {

namespace {

std::string Describe(const std::filesystem::path& file, const char* what, int error)
{
    return std::string(what) + " \"" + file.string() + "\": " + std::strerror(error);
}

// Opened without waiting (a named pipe without a writer would hang the open), and judged by what was opened:
// a folder cannot be read, and a pipe, a device or a socket, which could hang the read or never end, is refused.
template <class Container>
Container ReadWhole(const std::filesystem::path& file, std::uint64_t maxBytes)
{
    CFileHandle fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (fd.Get() < 0)
        throw CFileError(Describe(file, "Cannot open", errno));
    struct stat info {};
    if (::fstat(fd.Get(), &info) != 0)
        throw CFileError(Describe(file, "Cannot read", errno));
    if (S_ISDIR(info.st_mode))
        throw CFileError(Describe(file, "Cannot read", EISDIR));
    if (!S_ISREG(info.st_mode))
        throw CFileError("Cannot open \"" + file.string() + "\": not a regular file", CFileError::EStep::Open);
    if (static_cast<std::uint64_t>(info.st_size) > maxBytes)
        throw CFileError::TooLarge(file, maxBytes);
    Container out;
    char buffer[1 << 16];
    for (;;) {
        const ssize_t n = ::read(fd.Get(), buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            throw CFileError(Describe(file, "Cannot read", errno));
        }
        if (n == 0)
            break;
        if (out.size() + static_cast<std::uint64_t>(n) > maxBytes)
            throw CFileError::TooLarge(file, maxBytes);
        out.insert(out.end(), buffer, buffer + n);
    }
    return out;
}

// The process's file mode creation mask, read without changing it (umask() can
// only be read by setting it, which would race with other threads' files).
mode_t CurrentUmask()
{
    CFileHandle fd(::open("/proc/self/status", O_RDONLY | O_CLOEXEC));
    char text[4096];
    const ssize_t n = fd.Get() < 0 ? -1 : ::read(fd.Get(), text, sizeof text - 1);
    if (n > 0) {
        text[n] = '\0';
        if (const char* line = std::strstr(text, "\nUmask:")) {
            char* end = nullptr;
            const unsigned long mask = std::strtoul(line + 8, &end, 8);
            if (end != line + 8 && mask <= 0777)
                return static_cast<mode_t>(mask);
        }
    }
    return 022;
}

} // namespace

CFileError CFileError::TooLarge(const std::filesystem::path& file, std::uint64_t maxBytes)
{
    return CFileError("File \"" + file.string() + "\" is larger than " + std::to_string(maxBytes) + " bytes",
                      EStep::Size);
}

std::vector<std::uint8_t> ReadFileBytes(const std::filesystem::path& file, std::uint64_t maxBytes)
{
    return ReadWhole<std::vector<std::uint8_t>>(file, maxBytes);
}

std::string ReadFileText(const std::filesystem::path& file, std::uint64_t maxBytes)
{
    return ReadWhole<std::string>(file, maxBytes);
}

CAtomicFileWriter::CAtomicFileWriter(std::filesystem::path file) : m_file(std::move(file))
{
    std::filesystem::path folder = m_file.parent_path();
    if (folder.empty())
        folder = ".";
    // The temporary name holds as much of the target's name as leaves room
    // for its dot and suffix, so that every name the folder takes can be written.
    constexpr std::size_t kNameRoom = NAME_MAX - std::char_traits<char>::length("..XXXXXX");
    // A name that no folder takes fails before anything is written.
    if (m_file.filename().native().size() > NAME_MAX)
        throw CFileError(Describe(m_file, "Cannot write", ENAMETOOLONG));
    YQ_STRING_RESTRICT_BEGIN
    std::string pattern = (folder / ("." + m_file.filename().string().substr(0, kNameRoom) + ".XXXXXX")).string();
    YQ_STRING_RESTRICT_END
    m_fd = ::mkostemp(pattern.data(), O_CLOEXEC);
    if (m_fd < 0)
        throw CFileError(Describe(m_file, "Cannot write", errno));
    m_temp = pattern;
}

CAtomicFileWriter::~CAtomicFileWriter()
{
    if (m_fd >= 0)
        ::close(m_fd);
    if (!m_temp.empty())
        ::unlink(m_temp.c_str());
}

void CAtomicFileWriter::Fail(const char* what, int error)
{
    const std::string text = Describe(m_file, what, error);
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
    if (!m_temp.empty())
        ::unlink(m_temp.c_str());
    m_temp.clear();
    throw CFileError(text);
}

void CAtomicFileWriter::Write(const void* data, std::size_t size)
{
    if (m_fd < 0)
        throw CFileError("Cannot write \"" + m_file.string() + "\": the file is closed");
    const char* p = static_cast<const char*>(data);
    while (size > 0) {
        const ssize_t n = ::write(m_fd, p, size);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            Fail("Cannot write", errno);
        }
        p += n;
        size -= static_cast<std::size_t>(n);
    }
}

void CAtomicFileWriter::Commit()
{
    if (m_fd < 0)
        throw CFileError("Cannot write \"" + m_file.string() + "\": the file is closed");
    // mkstemp makes the file private; keep the target's permissions, or give
    // a new file those that the user's umask leaves of rw-rw-rw-, as a file
    // opened for writing would get.
    struct stat old {};
    const mode_t mode = ::stat(m_file.c_str(), &old) == 0 ? (old.st_mode & 07777) : (0666 & ~CurrentUmask());
    if (::fchmod(m_fd, mode) != 0)
        Fail("Cannot write", errno);
    if (::fsync(m_fd) != 0)
        Fail("Cannot write", errno);
    const int rc = ::close(m_fd);
    m_fd = -1;
    if (rc != 0)
        Fail("Cannot close", errno);
    if (::rename(m_temp.c_str(), m_file.c_str()) != 0)
        Fail("Cannot replace", errno);
    m_temp.clear();
    // The new name lasts only once the folder that holds it is on disk too.
    std::filesystem::path folder = m_file.parent_path();
    if (folder.empty())
        folder = ".";
    CFileHandle dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.Get() < 0 || (::fsync(dir.Get()) != 0 && errno != EINVAL))
        throw CFileError(Describe(m_file, "Cannot write the folder of", errno));
}

void WriteFileAtomic(const std::filesystem::path& file, const void* data, std::size_t size)
{
    CAtomicFileWriter writer(file);
    writer.Write(data, size);
    writer.Commit();
}

void WriteTextFileAtomic(const std::filesystem::path& file, std::string_view text)
{
    std::string lines;
    lines.reserve(text.size() + text.size() / 16);
    for (const char c : text) {
        if (c == '\n')
            lines += '\r';
        lines += c;
    }
    WriteFileAtomic(file, lines);
}

} // namespace platform
