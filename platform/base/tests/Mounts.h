// File systems mounted for a test in a mount namespace of the test process's own, and another user of the machine at work.
#pragma once

#include <atomic>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <grp.h>
#include <linux/capability.h>
#include <pwd.h>
#include <sched.h>
#include <signal.h>
#include <stdexcept>
#include <string>
#include <sys/mman.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

namespace platform::test {

// While it lives, the calling thread meets files' modes as any other user
// does: root's rights to read, write and search past them are dropped from
// its effective set, and given back at the end. Other threads keep theirs.
// Without those rights to drop (not root), it changes nothing.
class CModesHold {
public:
    CModesHold()
    {
        m_header.version = _LINUX_CAPABILITY_VERSION_3;
        if (::syscall(SYS_capget, &m_header, m_saved) != 0)
            throw std::runtime_error(std::string("The thread's rights cannot be read: ") + std::strerror(errno));
        __user_cap_data_struct dropped[2] = {m_saved[0], m_saved[1]};
        dropped[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
        if (::syscall(SYS_capset, &m_header, dropped) != 0)
            throw std::runtime_error(std::string("The thread's rights cannot be dropped: ") + std::strerror(errno));
    }
    CModesHold(const CModesHold&) = delete;
    CModesHold& operator=(const CModesHold&) = delete;
    ~CModesHold() { ::syscall(SYS_capset, &m_header, m_saved); }

private:
    __user_cap_header_struct m_header{};
    __user_cap_data_struct m_saved[2]{};
};

// Makes the mounts of this process (and of the programs it starts) its own,
// once, so that a test may mount file systems without the machine seeing
// them. Empty when it could; else why not (not root, say). Call it before
// the test starts a thread.
inline std::string PrivateMounts()
{
    static const std::string why = [] {
        if (::unshare(CLONE_NEWNS) != 0)
            return std::string("no mount namespace of its own can be made here: ") + std::strerror(errno);
        if (::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
            return std::string("the mounts cannot be made private: ") + std::strerror(errno);
        return std::string();
    }();
    return why;
}

// A tmpfs at the folder (which exists) while the object lives; options as
// mount(8) takes them ("size=64k", ...), read-only when asked.
class CTmpfs {
public:
    CTmpfs(std::filesystem::path folder, const std::string& options = {}, bool readOnly = false)
        : m_folder(std::move(folder))
    {
        if (::mount("tmpfs", m_folder.c_str(), "tmpfs", readOnly ? MS_RDONLY : 0,
                    options.empty() ? nullptr : options.c_str()) != 0)
            throw std::runtime_error("No tmpfs at " + m_folder.string() + ": " + std::strerror(errno));
    }
    CTmpfs(const CTmpfs&) = delete;
    CTmpfs& operator=(const CTmpfs&) = delete;
    ~CTmpfs() { ::umount2(m_folder.c_str(), MNT_DETACH); }

    // Mounted read-only from here on, keeping what it holds.
    void MakeReadOnly() const
    {
        if (::mount("none", m_folder.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) != 0)
            throw std::runtime_error("No read-only remount of " + m_folder.string() + ": " + std::strerror(errno));
    }

private:
    std::filesystem::path m_folder;
};

// A disk that refuses what a test writes on it, a tmpfs at the folder (made
// where missing) while the object lives: read-only; full, its one page taken
// by a file; or without an inode left, each taken by an empty file. Mounted
// where PrivateMounts has made the mounts the test's own.
class CRefusingDisk {
public:
    enum class EShape { ReadOnly, Full, NoInode };

    CRefusingDisk(const std::filesystem::path& folder, EShape shape)
        : m_tmpfs(Made(folder), shape == EShape::Full ? "size=4k" : shape == EShape::NoInode ? "nr_inodes=4" : "",
                  shape == EShape::ReadOnly)
    {
        for (int i = 0; shape != EShape::ReadOnly && i < 16; ++i) {
            const std::filesystem::path taken = folder / ("taken" + std::to_string(i));
            const int fd = ::open(taken.c_str(), O_CREAT | O_WRONLY | O_CLOEXEC, 0600);
            if (fd < 0)
                break;
            const std::string page(4096, 'x');
            const bool filled = shape == EShape::Full && ::write(fd, page.data(), page.size()) > 0;
            ::close(fd);
            if (filled)
                break;
        }
    }

    // What the system says of a file it refuses: "Read-only file system" or "No space left on device".
    static const char* Cause(EShape shape) { return std::strerror(shape == EShape::ReadOnly ? EROFS : ENOSPC); }

private:
    static const std::filesystem::path& Made(const std::filesystem::path& folder)
    {
        std::filesystem::create_directories(folder);
        return folder;
    }

    CTmpfs m_tmpfs;
};

// Why no refusing disk can be mounted here; empty where it can.
inline std::string NoRefusingDisk()
{
    const std::string why = PrivateMounts();
    return why.empty() ? why : "no disk can be mounted for the test: " + why;
}

// Every shape of refusing disk, with its name, for a test's table.
struct SRefusingDiskShape {
    const char* name;
    CRefusingDisk::EShape shape;
};
inline constexpr SRefusingDiskShape kRefusingDisks[] = {{"read-only", CRefusingDisk::EShape::ReadOnly},
                                                         {"full", CRefusingDisk::EShape::Full},
                                                         {"no inode left", CRefusingDisk::EShape::NoInode}};

// The user "nobody" and its group, or -1 where there is none.
inline uid_t NobodyUser()
{
    const passwd* user = ::getpwnam("nobody");
    return user != nullptr ? user->pw_uid : static_cast<uid_t>(-1);
}
inline gid_t NobodyGroup()
{
    const passwd* user = ::getpwnam("nobody");
    return user != nullptr ? user->pw_gid : static_cast<gid_t>(-1);
}

// Why no process of another user can be started here, as COtherUser starts
// one (the user nobody, by root alone); empty where one can.
inline std::string NoOtherUser()
{
    if (::geteuid() != 0)
        return "another user's process needs root to start";
    if (NobodyUser() == static_cast<uid_t>(-1))
        return "no user nobody";
    return {};
}

// The folders of a race with the user nobody: shared, which he may write
// (with the mode, his own where theirs, else root's with his group), and his,
// his own alone; both made, in a folder opened to all users.
inline void MakeSharedFolders(const std::filesystem::path& shared, const std::filesystem::path& his, mode_t mode,
                              bool theirs)
{
    std::filesystem::permissions(shared.parent_path(), std::filesystem::perms::all);
    std::filesystem::create_directories(shared);
    std::filesystem::create_directories(his);
    if (::chown(his.c_str(), NobodyUser(), NobodyGroup()) != 0 ||
        ::chown(shared.c_str(), theirs ? NobodyUser() : 0, NobodyGroup()) != 0 || ::chmod(shared.c_str(), mode) != 0)
        throw std::runtime_error("The folders of another user cannot be made: " + std::string(std::strerror(errno)));
}

// A process that runs the work as the user and group given until Stop, as
// another user of the machine would: started by root only.
class COtherUser {
public:
    COtherUser(uid_t user, gid_t group, const std::function<void()>& work)
    {
        m_pid = ::fork();
        if (m_pid == 0) {
            if (::setgroups(0, nullptr) != 0 || ::setgid(group) != 0 || ::setuid(user) != 0)
                ::_exit(2);
            for (;;)
                work();
        }
    }
    COtherUser(const COtherUser&) = delete;
    COtherUser& operator=(const COtherUser&) = delete;
    ~COtherUser() { Stop(); }

    bool IsRunning() const { return m_pid > 0; }
    void Stop()
    {
        if (m_pid <= 0)
            return;
        ::kill(m_pid, SIGKILL);
        ::waitpid(m_pid, nullptr, 0);
        m_pid = -1;
    }

private:
    pid_t m_pid{-1};
};

// A count in memory that a forked process shares.
class CSharedCount {
public:
    CSharedCount() { new (m_count) std::atomic<int>(0); }
    CSharedCount(const CSharedCount&) = delete;
    CSharedCount& operator=(const CSharedCount&) = delete;
    ~CSharedCount() { ::munmap(m_count, sizeof(std::atomic<int>)); }

    void Add() { ++*m_count; }
    int Get() const { return m_count->load(); }

private:
    std::atomic<int>* m_count{static_cast<std::atomic<int>*>(
        ::mmap(nullptr, sizeof(std::atomic<int>), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0))};
};

// What another user of a folder that he may write does to a run there: every
// staging folder (".NAME.staging-XXXXXX", or whatever holds marker) in it
// renamed aside (".aside") and a link to a folder of his put in its place;
// counted in swaps.
inline void SwapStagingFolders(const std::filesystem::path& folder, const std::filesystem::path& his, CSharedCount& swaps,
                               const std::string& marker = ".staging-")
{
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        const std::string name = entry.path().filename().string();
        if (name.find(marker) == std::string::npos || name.find(".aside") != std::string::npos ||
            entry.is_symlink(error))
            continue;
        if (::rename(entry.path().c_str(), (entry.path().string() + ".aside").c_str()) == 0 &&
            ::symlink(his.c_str(), entry.path().c_str()) == 0)
            swaps.Add();
    }
}

} // namespace platform::test
