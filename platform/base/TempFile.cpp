// Private temporary files: the user's own temporary folder and files under names no other file has.
#include "platform/base/TempFile.h"

#include "platform/base/FileIO.h"
#include "platform/base/Folder.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <random>
#include <string>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace platform {

namespace {

// The error number comes in as an argument because errno may have changed by then: the folder form
// of CTempFile still calls unlinkat and close between a failed fstat and its throw.
std::string Describe(const char* what, const std::filesystem::path& file, int error)
{
    return std::string(what) + " \"" + file.string() + "\": " + std::strerror(error);
}

std::filesystem::path SystemTempFolder()
{
    const char* tmp = std::getenv("TMPDIR");
    // An empty or relative TMPDIR counts as unset, since a relative path would change its meaning
    // with the current directory.
    return tmp != nullptr && tmp[0] == '/' ? std::filesystem::path(tmp) : std::filesystem::path("/tmp");
}

} // namespace

std::filesystem::path PrivateTempFolder()
{
    // User id 1000 without TMPDIR gives /tmp/zorva-1000.
    const std::filesystem::path folder = SystemTempFolder() / ("zorva-" + std::to_string(::getuid()));
    // EEXIST is the normal case from the second use on; what stands there is then checked below,
    // whoever made it.
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST)
        throw CFileError(Describe("Cannot make the temporary folder", folder, errno));
    // A folder someone else made first, or one opened to others, is not private.
    struct stat info {};
    // lstat looks at a link itself, so a link at this name fails the folder test below even when
    // it leads to a folder of the user's.
    if (::lstat(folder.c_str(), &info) != 0)
        throw CFileError(Describe("Cannot use the temporary folder", folder, errno));
    // Any right for group or others refuses the folder: mode 0750 leaves 050 under the mask 077.
    if (!S_ISDIR(info.st_mode) || info.st_uid != ::getuid() || (info.st_mode & 077) != 0)
        throw CFileError("Cannot use the temporary folder \"" + folder.string() +
                         "\": it is not a folder of this user's alone");
    return folder;
}

std::string RandomSuffix()
{
    static constexpr char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    unsigned char random[6];
    // A failed or short read sends all six bytes to random_device instead.
    if (::getrandom(random, sizeof random, 0) != static_cast<ssize_t>(sizeof random)) {
        std::random_device device;
        for (unsigned char& r : random)
            r = static_cast<unsigned char>(device());
    }
    std::string suffix;
    // The array's size counts its closing NUL, hence the minus one: 62 characters, so byte 65
    // picks index 3, "D".
    for (const unsigned char r : random)
        suffix += kLetters[r % (sizeof kLetters - 1)];
    return suffix;
}

// The outcome has three forms: an error number, no handle with error 0, or an open handle with
// info filled. Under a umask of 0277 mkdirat leaves mode 0500, which the last step raises to 0700
// through the descriptor.
SMadeFolder MakePrivateFolder(int parent, const std::function<std::string(const std::string& suffix)>& name)
{
    SMadeFolder made;
    // Starting at EEXIST lets the loop begin; afterwards only a taken name draws a new suffix, and
    // any other error ends it at once. After 100 taken names EEXIST is what the caller gets.
    made.error = EEXIST;
    for (int attempt = 0; attempt < 100 && made.error == EEXIST; ++attempt) {
        made.name = name(RandomSuffix());
        made.error = ::mkdirat(parent, made.name.c_str(), 0700) == 0 ? 0 : errno;
    }
    if (made.error != 0)
        return made;
    made.handle = CFileHandle(::openat(parent, made.name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    // Only a folder of the user's own that nobody else may enter and that holds nothing, as the one just made.
    if (!made.handle || ::fstat(made.handle.Get(), &made.info) != 0 || made.info.st_uid != ::geteuid() ||
        (made.info.st_mode & 077) != 0 || !SortedFolderNames(made.handle.Get()).empty()) {
        // Closes whatever was opened but leaves error at 0, by which Make tells this case from a
        // failed mkdirat.
        made.handle = CFileHandle();
        return made;
    }
    // A umask may take the owner's own rights too.
    if ((made.info.st_mode & S_IRWXU) != S_IRWXU)
        ::fchmod(made.handle.Get(), (made.info.st_mode & 07000) | S_IRWXU);
    return made;
}

CTempFile::CTempFile(const std::filesystem::path& prefix)
{
    // mkostemp writes the chosen characters over the six X in this buffer, so it must be writable
    // and holds the real name afterwards.
    std::string pattern = prefix.string() + "-XXXXXX";
    m_fd = ::mkostemp(pattern.data(), O_CLOEXEC);
    if (m_fd < 0)
        throw CFileError(Describe("Cannot create", prefix.string() + "-XXXXXX", errno));
    m_path = pattern;
}

CTempFile::CTempFile(CFileHandle folder, const std::filesystem::path& shownFolder, std::string_view prefix)
    : m_folder(std::move(folder))
{
    int error = EEXIST;
    for (int attempt = 0; attempt < 100 && error == EEXIST; ++attempt) {
        m_name = std::string(prefix) + "-" + RandomSuffix();
        m_fd = ::openat(m_folder.Get(), m_name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        error = m_fd < 0 ? errno : 0;
    }
    struct stat info {};
    // A throwing constructor never reaches the destructor, so the file is removed and closed here
    // by hand; setting m_fd to -1 leads into the throw below.
    if (m_fd >= 0 && ::fstat(m_fd, &info) != 0) {
        error = errno;
        ::unlinkat(m_folder.Get(), m_name.c_str(), 0);
        ::close(std::exchange(m_fd, -1));
    }
    if (m_fd < 0)
        throw CFileError(Describe("Cannot create", shownFolder / (std::string(prefix) + "-XXXXXX"), error));
    // The destructor compares this pair with the entry it finds under the name.
    m_device = info.st_dev;
    m_inode = info.st_ino;
    m_path = shownFolder / m_name;
}

CTempFile::~CTempFile()
{
    if (m_fd >= 0)
        ::close(m_fd);
    // Without a folder handle the file came from the prefix form, and its path is all there is to
    // remove it by.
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
        // write may take fewer bytes than asked: after 4 of 10, the loop goes on with the other 6.
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
}

void CTempFile::Close()
{
    if (m_fd < 0)
        return;
    const int rc = ::close(m_fd);
    // Cleared before the throw, so that the destructor does not close the same number again, which
    // another open may have received by then.
    m_fd = -1;
    if (rc != 0)
        throw CFileError(Describe("Cannot write", m_path, errno));
}

CTempFolder::CTempFolder(const std::filesystem::path& prefix)
{
    const std::filesystem::path parent = prefix.parent_path();
    // A bare prefix such as "work" has no parent path and goes into the current directory. O_PATH
    // needs no read right on the folder.
    CFileHandle folder(::open(parent.empty() ? "." : parent.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    if (!folder)
        throw CFileError(Describe("Cannot create", prefix.string() + "-XXXXXX", errno));
    Make(std::move(folder), parent, prefix.filename().string());
}

CTempFolder::CTempFolder(CFileHandle parent, const std::filesystem::path& shownParent, std::string_view prefix)
{
    Make(std::move(parent), shownParent, prefix);
}

void CTempFolder::Make(CFileHandle parent, const std::filesystem::path& shownParent, std::string_view prefix)
{
    const std::filesystem::path pattern = shownParent / (std::string(prefix) + "-XXXXXX");
    SMadeFolder made = MakePrivateFolder(parent.Get(), [&](const std::string& suffix) {
        return std::string(prefix) + "-" + suffix;
    });
    if (made.error != 0)
        throw CFileError(Describe("Cannot create", pattern, made.error));
    if (!made.handle)
        throw CFileError("Cannot create \"" + pattern.string() + "\": another folder took its place");
    // The folder it lies in, readable where it may be, so that the folder is found there also once renamed.
    CFileHandle readable(::openat(parent.Get(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    // The handle passed in is kept only when the folder cannot be opened for reading; otherwise it
    // closes when Make returns.
    m_parent = readable ? std::move(readable) : std::move(parent);
    m_folder = std::move(made.handle);
    m_name = std::move(made.name);
    m_info = made.info;
    m_path = shownParent / m_name;
}

CTempFolder::~CTempFolder()
{
    // Emptying comes first, because a folder that still holds entries cannot be removed.
    EmptyFolder(m_folder.Get());
    RemoveEmptyFolder(m_parent.Get(), m_name, m_info);
}

CFileHandle CTempFolder::Duplicate() const
{
    // The duplicate has its own lifetime: closing it leaves m_folder open, and it stays usable
    // after this object closes its own.
    return CFileHandle(::fcntl(m_folder.Get(), F_DUPFD_CLOEXEC, 0));
}

} // namespace platform
