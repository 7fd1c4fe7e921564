// A regular file opened for reading as a whole.
#include "platform/base/InputFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <limits>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

// what, the file and the cause, which the error also holds alone.
CFileError Failure(const std::filesystem::path& file, const char* what, const std::string& cause,
                   CFileError::EStep step)
{
    return CFileError(std::string(what) + " \"" + file.string() + "\": " + cause, step, cause);
}

} // namespace

CInputFile::CInputFile(const std::filesystem::path& file) : m_file(file), m_handle(::open(file.c_str(), OpenFlags()))
{
    // Nothing runs between the open and this test that could change errno, so the message gives
    // the open's own cause.
    if (!m_handle)
        throw Failure(file, "Cannot open", std::strerror(errno), CFileError::EStep::Open);
    TakeSize();
}

CInputFile::CInputFile(CFileHandle handle, const std::filesystem::path& file) : m_file(file), m_handle(std::move(handle))
{
    // No open was tried here, so errno could be left over from anything; the cause is fixed as
    // EBADF instead.
    if (!m_handle)
        throw Failure(file, "Cannot open", std::strerror(EBADF), CFileError::EStep::Open);
    TakeSize();
}

int CInputFile::OpenFlags()
{
    return O_RDONLY | O_CLOEXEC | O_NONBLOCK;
}

// Type and size come from the descriptor, not the path, so they describe the file that is read
// even if its name is given to another meanwhile.
void CInputFile::TakeSize()
{
    struct stat info {};
    if (::fstat(m_handle.Get(), &info) != 0)
        throw Failure(m_file, "Cannot get information on", std::strerror(errno), CFileError::EStep::Info);
    // A folder, a device or a pipe could block or never end.
    if (!S_ISREG(info.st_mode))
        throw Failure(m_file, "Cannot open", "not a regular file", CFileError::EStep::Open);
    m_size = static_cast<std::uint64_t>(info.st_size);
}

void CInputFile::ReadExact(void* data, std::size_t size)
{
    // A null offset makes Read go on from the descriptor's own position and move it.
    Read(data, size, nullptr);
}

void CInputFile::ReadExactAt(std::uint64_t offset, void* data, std::size_t size)
{
    // Read advances this local copy of the offset; pread leaves the descriptor's position alone,
    // so a later ReadExact is not disturbed.
    Read(data, size, &offset);
}

void CInputFile::Read(void* data, std::size_t size, std::uint64_t* offset)
{
    char* p = static_cast<char*>(data);
    // One call may give fewer bytes than asked: of 10 wanted, a first read of 4 leaves p 4 further
    // on and 6 to get. A size of 0 makes no call.
    while (size > 0) {
        const ssize_t n = offset ? ::pread(m_handle.Get(), p, size, static_cast<off_t>(*offset)) : ::read(m_handle.Get(), p, size);
        if (n < 0) {
            // Interrupted before any byte came, so the same request is repeated unchanged.
            if (errno == EINTR)
                continue;
            throw Failure(m_file, "Cannot read", std::strerror(errno), CFileError::EStep::Read);
        }
        if (n == 0)
            throw Failure(m_file, "Cannot read", "the file ended early", CFileError::EStep::Read);
        p += n;
        size -= static_cast<std::size_t>(n);
        if (offset)
            *offset += static_cast<std::uint64_t>(n);
    }
}

namespace {

std::string ReadWhole(CInputFile& input, const std::filesystem::path& file, std::uint64_t maxBytes)
{
    // The second bound keeps the cast below from cutting the size off where size_t is narrower
    // than 64 bits.
    if (input.GetSize() > maxBytes || input.GetSize() > std::numeric_limits<std::size_t>::max() / 2)
        throw CFileError::TooLarge(file, maxBytes);
    std::string bytes(static_cast<std::size_t>(input.GetSize()), '\0');
    // A file that shrank since it was opened fails here rather than leaving zero bytes at the end.
    input.ReadExact(bytes.data(), bytes.size());
    return bytes;
}

} // namespace

std::string ReadRegularFile(const std::filesystem::path& file, std::uint64_t maxBytes)
{
    CInputFile input(file);
    return ReadWhole(input, file, maxBytes);
}

std::string ReadRegularFile(CFileHandle handle, const std::filesystem::path& file, std::uint64_t maxBytes)
{
    CInputFile input(std::move(handle), file);
    return ReadWhole(input, file, maxBytes);
}

std::string ReadTextFile(const std::filesystem::path& file, std::uint64_t maxBytes)
{
    // maxBytes limits the size on disk, before any CR is dropped.
    std::string text = ReadRegularFile(file, maxBytes);
    CrLfToLf(text);
    return text;
}

void CrLfToLf(std::string& text)
{
    std::size_t to = text.find("\r\n");
    if (to == std::string::npos)
        return;
    // Compacts in place: to never passes from, so no unread character is overwritten.
    // "a\r\nb\r\r\n" becomes "a\nb\r\n", 7 characters to 5, as only a CR directly before LF is
    // skipped.
    for (std::size_t from = to; from < text.size(); ++from) {
        if (text[from] == '\r' && from + 1 < text.size() && text[from + 1] == '\n')
            continue;
        text[to++] = text[from];
    }
    text.resize(to);
}

} // namespace platform
