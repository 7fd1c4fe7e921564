// Private temporary files: the user's own temporary folder and files under names no other file has.
#include "platform/base/TempFile.h"

#include "platform/base/FileIO.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

std::string Describe(const char* what, const std::filesystem::path& file, int error)
{
    return std::string(what) + " \"" + file.string() + "\": " + std::strerror(error);
}

std::filesystem::path SystemTempFolder()
{
    const char* tmp = std::getenv("TMPDIR");
    return tmp != nullptr && tmp[0] == '/' ? std::filesystem::path(tmp) : std::filesystem::path("/tmp");
}

} // namespace

std::filesystem::path PrivateTempFolder()
{
    const std::filesystem::path folder = SystemTempFolder() / ("zorva-" + std::to_string(::getuid()));
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST)
        throw CFileError(Describe("Cannot make the temporary folder", folder, errno));
    // A folder someone else made first, or one opened to others, is not private.
    struct stat info {};
    if (::lstat(folder.c_str(), &info) != 0)
        throw CFileError(Describe("Cannot use the temporary folder", folder, errno));
    if (!S_ISDIR(info.st_mode) || info.st_uid != ::getuid() || (info.st_mode & 077) != 0)
        throw CFileError("Cannot use the temporary folder \"" + folder.string() +
                         "\": it is not a folder of this user's alone");
    return folder;
}

CTempFile::CTempFile(const std::filesystem::path& prefix)
{
    std::string pattern = prefix.string() + "-XXXXXX";
    m_fd = ::mkostemp(pattern.data(), O_CLOEXEC);
    if (m_fd < 0)
        throw CFileError(Describe("Cannot create", prefix.string() + "-XXXXXX", errno));
    m_path = pattern;
}

CTempFile::~CTempFile()
{
    if (m_fd >= 0)
        ::close(m_fd);
    ::unlink(m_path.c_str());
}

void CTempFile::Write(std::string_view bytes)
{
    if (m_fd < 0)
        throw CFileError("Cannot write \"" + m_path.string() + "\": the file is closed");
    while (!bytes.empty()) {
        const ssize_t n = ::write(m_fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR)
                continue;
            throw CFileError(Describe("Cannot write", m_path, errno));
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
}

void CTempFile::Close()
{
    if (m_fd < 0)
        return;
    const int rc = ::close(m_fd);
    m_fd = -1;
    if (rc != 0)
        throw CFileError(Describe("Cannot write", m_path, errno));
}

CTempFolder::CTempFolder(const std::filesystem::path& prefix)
{
    std::string pattern = prefix.string() + "-XXXXXX";
    if (::mkdtemp(pattern.data()) == nullptr)
        throw CFileError(Describe("Cannot create", prefix.string() + "-XXXXXX", errno));
    m_path = pattern;
}

CTempFolder::~CTempFolder()
{
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}

} // namespace platform
