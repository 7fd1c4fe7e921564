// Whole-file reading and writing through a temporary file renamed over the target.
#include "platform/base/FileIO.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

std::string Describe(const std::filesystem::path& file, const char* what, int error)
{
    return std::string(what) + " \"" + file.string() + "\": " + std::strerror(error);
}

// Closes a descriptor once, at scope end unless closed (and checked) before.
class CFd {
public:
    explicit CFd(int fd) : m_fd(fd) {}
    CFd(const CFd&) = delete;
    CFd& operator=(const CFd&) = delete;
    ~CFd()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    int Get() const { return m_fd; }
    int Close()
    {
        const int rc = ::close(m_fd);
        m_fd = -1;
        return rc;
    }

private:
    int m_fd;
};

template <class Container>
Container ReadWhole(const std::filesystem::path& file, std::uint64_t maxBytes)
{
    CFd fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC));
    if (fd.Get() < 0)
        throw CFileError(Describe(file, "Cannot open", errno));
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
            throw CFileError("File \"" + file.string() + "\" is larger than " + std::to_string(maxBytes) + " bytes");
        out.insert(out.end(), buffer, buffer + n);
    }
    return out;
}

} // namespace

std::vector<std::uint8_t> ReadFileBytes(const std::filesystem::path& file, std::uint64_t maxBytes)
{
    return ReadWhole<std::vector<std::uint8_t>>(file, maxBytes);
}

std::string ReadFileText(const std::filesystem::path& file, std::uint64_t maxBytes)
{
    return ReadWhole<std::string>(file, maxBytes);
}

void WriteFileAtomic(const std::filesystem::path& file, const void* data, std::size_t size)
{
    std::filesystem::path folder = file.parent_path();
    if (folder.empty())
        folder = ".";
    std::string pattern = (folder / ("." + file.filename().string() + ".XXXXXX")).string();
    CFd fd(::mkstemp(pattern.data()));
    if (fd.Get() < 0)
        throw CFileError(Describe(file, "Cannot write", errno));
    const std::filesystem::path temp(pattern);
    auto fail = [&](const char* what, int error) {
        const std::string text = Describe(file, what, error);
        ::unlink(temp.c_str());
        throw CFileError(text);
    };

    const char* p = static_cast<const char*>(data);
    std::size_t left = size;
    while (left > 0) {
        const ssize_t n = ::write(fd.Get(), p, left);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            fail("Cannot write", errno);
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    // mkstemp makes the file private; keep the target's permissions, or give
    // a new file the usual ones.
    struct stat old {};
    ::fchmod(fd.Get(), ::stat(file.c_str(), &old) == 0 ? (old.st_mode & 07777) : 0644);
    if (::fsync(fd.Get()) != 0)
        fail("Cannot write", errno);
    if (fd.Close() != 0)
        fail("Cannot close", errno);
    if (::rename(temp.c_str(), file.c_str()) != 0)
        fail("Cannot replace", errno);
}

} // namespace platform
