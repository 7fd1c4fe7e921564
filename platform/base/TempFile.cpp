// Private temporary files: the user's own temporary folder and files under names no other file has.
#include "platform/base/TempFile.h"

#include "platform/base/FileIO.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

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

CTempFile::CTempFile(CFileHandle folder, const std::filesystem::path& shownFolder, std::string_view prefix)
    : m_folder(std::move(folder))
{
    static constexpr char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    int error = EEXIST;
    for (int attempt = 0; attempt < 100 && error == EEXIST; ++attempt) {
        unsigned char random[6];
        if (::getrandom(random, sizeof random, 0) != static_cast<ssize_t>(sizeof random)) {
            error = errno;
            break;
        }
        m_name = std::string(prefix) + "-";
        for (const unsigned char r : random)
            m_name += kLetters[r % (sizeof kLetters - 1)];
        m_fd = ::openat(m_folder.Get(), m_name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        error = m_fd < 0 ? errno : 0;
    }
    struct stat info {};
    if (m_fd >= 0 && ::fstat(m_fd, &info) != 0) {
        error = errno;
        ::unlinkat(m_folder.Get(), m_name.c_str(), 0);
        ::close(std::exchange(m_fd, -1));
    }
    if (m_fd < 0)
        throw CFileError(Describe("Cannot create", shownFolder / (std::string(prefix) + "-XXXXXX"), error));
    m_device = info.st_dev;
    m_inode = info.st_ino;
    m_path = shownFolder / m_name;
}

CTempFile::~CTempFile()
{
    if (m_fd >= 0)
        ::close(m_fd);
    if (!m_folder) {
        ::unlink(m_path.c_str());
        return;
    }
    struct stat info {};
    if (::fstatat(m_folder.Get(), m_name.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0 && info.st_dev == m_device &&
        info.st_ino == m_inode)
        ::unlinkat(m_folder.Get(), m_name.c_str(), 0);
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
