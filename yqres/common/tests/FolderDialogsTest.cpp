// Folder dialogs: the folder levels made by the temporary-folder dialog, the spawn path in the profile, and the browser on its first folder.
#include "yqres/common/BrowseForFolder.h"
#include "yqres/common/Resource.h"
#include "yqres/common/SpawnPath.h"
#include "yqres/common/TempDir.h"

#include "platform/base/Process.h"
#include "platform/base/tests/TempDir.h"
#include "platform/ui/FolderDialog.h"
#include "platform/ui/ModalDriver.h"
#include "platform/ui/testing/UiTest.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <functional>
#include <future>
#include <iterator>
#include <linux/audit.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <poll.h>
#include <stdio.h>
#include <string>
#include <sys/inotify.h>
#include <sys/ioctl.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <thread>
#include <unistd.h>

namespace {

using namespace platform::ui;
namespace fs = std::filesystem;

// Exercises the temporary-folder functions and three dialogs against folders in a directory of the
// test's own, where drive letters stand for subfolders. The functions of TempDir are handed
// m_drives, which maps C alone; the dialogs get no map from the test and depend on the Drives
// section that MapDrives writes to the profile. A dialog blocks in DoModal, so each test first
// pushes onto m_driver the lambda that will operate it, and a nested dialog's lambda is pushed
// just before the press that opens it. One test instead runs the functions on a worker thread
// whose system calls are held while folders are exchanged.
class FolderDialogsTest : public testing::Test {
protected:
    void SetUp() override
    {
        ::setenv("XDG_CONFIG_HOME", (m_home.path / "config").c_str(), 1);
        ::setenv("XDG_CONFIG_DIRS", (m_home.path / "etc").c_str(), 1);
        test::Application();
        fs::create_directories(m_home.path / "c" / "Temp");
        fs::create_directories(m_home.path / "j");
        m_drives.SetFolder('C', m_home.path / "c");
    }
    // Needed by tests whose dialogs resolve C: or J: themselves. Calling it late is also a way to
    // test: until it has run, the profile names no drives.
    void MapDrives()
    {
        // The folders written here are the ones SetUp made, so C: means the same place for a
        // dialog as for m_drives.
        Profile().WriteProfileString("Drives", "C", (m_home.path / "c").string());
        Profile().WriteProfileString("Drives", "J", (m_home.path / "j").string());
    }
    static platform::CProfile& Profile() { return test::Application().GetProfile(); }

    platform::test::STempDir m_home{"yqres-common"};
    platform::CDriveMap m_drives;
    CModalDriver m_driver;
};

TEST_F(FolderDialogsTest, TemporaryFolderLevelsAreCreatedBelowADriveOrTheRoot)
{
    using Parts = std::vector<std::string>;
    // Separators in a row leave an empty part between them, while one at the end adds nothing:
    // "D:\data\\tmp\" gives four parts, the third empty. An empty text still yields one part, so
    // the result is not an empty vector.
    EXPECT_EQ(TempDir::SplitPath("D:\\data\\tmp"), (Parts{"D:", "data", "tmp"}));
    EXPECT_EQ(TempDir::SplitPath("D:\\data\\\\tmp\\"), (Parts{"D:", "data", "", "tmp"}));
    EXPECT_EQ(TempDir::SplitPath(""), (Parts{""}));
    EXPECT_EQ(TempDir::SplitPath("C:\\"), (Parts{"C:"}));

    // The temporary stream is closed at the end of the statement. The file stands where the case
    // C:\Temp\file\x needs a folder.
    std::ofstream(m_home.path / "c" / "Temp" / "file") << "x";
    const std::string abs = (m_home.path / "abs" / "x").string();
    // The results are 0 for a path that had to be made, 1 for one already there and -1 for a
    // refusal. The order of the rows counts: the first makes a\b, so the same path gives 1 in the
    // second row, and again in the third with a small drive letter and forward slashes. Q is
    // refused because m_drives does not map it, and the row with two ".." because it climbs above
    // the folder of C.
    const struct {
        std::string folder;
        int result;
    } cases[] = {
        {"C:\\Temp\\a\\b", 0},     {"C:\\Temp\\a\\b", 1},    {"c:/Temp/a/b", 1},      {"C:\\Temp", 1},
        {"C:\\", -1},              {"C:", -1},               {"\\\\server\\share", -1}, {"tmp", -1},
        {"Q:\\tmp", -1},           {"C:\\Temp\\..\\..\\x", -1}, {"C:\\Temp\\file\\x", -1}, {abs, 0},
        {"/", -1},                 {"", -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.folder);
        EXPECT_EQ(TempDir::CreatePath(c.folder, m_drives), c.result);
    }
    EXPECT_TRUE(fs::is_directory(m_home.path / "c" / "Temp" / "a" / "b"));
    EXPECT_TRUE(fs::is_directory(m_home.path / "abs" / "x"));

    // A link in the drive's folder that leads out of it makes no folder there, and is no folder to write in.
    fs::create_directories(m_home.path / "outside");
    fs::create_symlink(m_home.path / "outside", m_home.path / "c" / "Temp" / "out");
    // Creating x through the link would put it at outside/x, which the next check looks for under
    // its real path.
    EXPECT_EQ(TempDir::CreatePath("C:\\Temp\\out\\x", m_drives), -1);
    EXPECT_FALSE(fs::exists(m_home.path / "outside" / "x"));
    EXPECT_FALSE(TempDir::IsWritable("C:\\Temp\\out", m_drives));
}

TEST_F(FolderDialogsTest, TheWritabilityProbeLeavesExistingFilesAlone)
{
    const fs::path temp = m_home.path / "c" / "Temp";
    // A file that the probe must neither overwrite nor remove; its content is read back below.
    std::ofstream(temp / "xxx") << "keep";
    EXPECT_TRUE(TempDir::IsWritable("C:\\Temp", m_drives));
    EXPECT_TRUE(TempDir::IsWritable(temp.string(), m_drives));
    std::ifstream kept(temp / "xxx");
    std::string text;
    kept >> text;
    EXPECT_EQ(text, "keep");
    // One entry means that only xxx is left, so whatever the probe made to test the folder was
    // removed again.
    EXPECT_EQ(std::distance(fs::directory_iterator(temp), fs::directory_iterator()), 1) << "the probe is gone";
    // This folder exists, but the kernel lets nobody create files in it, not even root, so the
    // result does not depend on the user running the test.
    EXPECT_FALSE(TempDir::IsWritable("/proc/sys", m_drives));
    EXPECT_FALSE(TempDir::IsWritable("C:\\missing", m_drives));
}

// The calls of the thread that installs it that make an entry (mkdir, mkdirat, and open or openat with O_CREAT)
// are handed to a listener, which lets each go on once it has done what it will: a seccomp filter of that thread
// alone. Its listener's descriptor, or -1 and errno where the kernel offers none.
int HoldTheCallsThatMakeEntries()
{
#if defined(__x86_64__)
    // The flags are the second argument of open but the third of openat, hence two offsets. The
    // filter loads 32 bits, which on little-endian x86-64 is the low half of the 64-bit slot, and
    // the flags fit into that.
    constexpr std::uint32_t kOpenFlags1 = offsetof(seccomp_data, args) + 1 * sizeof(std::uint64_t);
    constexpr std::uint32_t kOpenFlags2 = offsetof(seccomp_data, args) + 2 * sizeof(std::uint64_t);
    // Jump counts are relative to the following instruction: in 3, a match skips 8 from 4 and
    // lands on 12, which notifies; in 1, a foreign architecture skips 9 from 2 and lands on 11,
    // which allows. The architecture is tested first because call numbers have a meaning only
    // within one. Adding or removing an instruction means counting again each jump that passes
    // over it.
    sock_filter filter[] = {
        /* 0 */ BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, arch)),
        /* 1 */ BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, AUDIT_ARCH_X86_64, 0, 9),
        /* 2 */ BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
        /* 3 */ BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_mkdir, 8, 0),
        /* 4 */ BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_mkdirat, 7, 0),
        /* 5 */ BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_open, 0, 2),
        /* 6 */ BPF_STMT(BPF_LD | BPF_W | BPF_ABS, kOpenFlags1),
        /* 7 */ BPF_JUMP(BPF_JMP | BPF_JSET | BPF_K, O_CREAT, 4, 3),
        /* 8 */ BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_openat, 0, 2),
        /* 9 */ BPF_STMT(BPF_LD | BPF_W | BPF_ABS, kOpenFlags2),
        /* 10 */ BPF_JUMP(BPF_JMP | BPF_JSET | BPF_K, O_CREAT, 1, 0),
        /* 11 */ BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
        /* 12 */ BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_USER_NOTIF),
    };
    sock_fprog program{static_cast<unsigned short>(std::size(filter)), filter};
    // Without this the kernel refuses a filter from a thread that lacks the privilege for it. It
    // cannot be undone for the thread, one more reason to install the filter on a short-lived
    // worker.
    if (::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0)
        return -1;
    return static_cast<int>(::syscall(SYS_seccomp, SECCOMP_SET_MODE_FILTER, SECCOMP_FILTER_FLAG_NEW_LISTENER, &program));
#else
    // The call numbers and offsets above hold for x86-64 only; elsewhere the caller sees an
    // ordinary failure and skips the test.
    errno = ENOSYS;
    return -1;
#endif
}

// The folder sub and a link beside it to a folder outside the drive change places at the moment a level is made
// in sub or the writability probe is made there: after every check that the old way of making them did by the
// names, and before the making, which the filter holds until the swap is done. What is made goes into sub,
// wherever it lies now, or nowhere: never outside, not even for a moment (a watch on that folder sees it all).
TEST_F(FolderDialogsTest, ALinkSwappedInForALevelOnADriveMakesNothingOutsideIt)
{
    const fs::path temp = m_home.path / "c" / "Temp";
    const fs::path outside = m_home.path / "outside";
    fs::create_directories(temp / "sub");
    fs::create_directories(outside);
    fs::create_symlink(outside, temp / "swap");
    // Non-blocking, so that the read at the end returns at once when there was no event instead of
    // waiting for one.
    const int watch = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    ASSERT_GE(watch, 0);
    ASSERT_GE(::inotify_add_watch(watch, outside.c_str(), IN_CREATE | IN_MOVED_TO), 0);
    // RENAME_EXCHANGE trades the two names in one step, so neither is ever missing, and a second
    // call puts both back. Renames are not among the held calls, so the worker can do this without
    // an answer from the listener.
    const auto exchange = [&] {
        return ::renameat2(AT_FDCWD, (temp / "sub").c_str(), AT_FDCWD, (temp / "swap").c_str(), RENAME_EXCHANGE) == 0;
    };
    const struct {
        const char* name;
        std::function<void(const platform::CDriveMap& drives)> make;
    } cases[] = {
        {"a level below sub", [](const platform::CDriveMap& drives) { TempDir::CreatePath("C:\\Temp\\sub\\a", drives); }},
        {"two levels below sub", [](const platform::CDriveMap& drives) { TempDir::CreatePath("C:\\Temp\\sub\\b\\c", drives); }},
        {"the probe in sub", [](const platform::CDriveMap& drives) { TempDir::IsWritable("C:\\Temp\\sub", drives); }},
    };
    // Set by this thread at the first held call of a case and cleared by the worker after the
    // case. With b\c two folders are to be made, but only the first call swaps; the second finds
    // the flag set.
    std::atomic<bool> swapped{false};
    std::atomic<int> swaps{0};
    std::atomic<bool> done{false};
    std::promise<int> listening;
    std::future<int> listener = listening.get_future();
    std::string skipped;
    std::thread worker([&] {
        // Installed here and not on the test's thread, which has to stay free to answer the held
        // calls.
        const int fd = HoldTheCallsThatMakeEntries();
        if (fd < 0)
            skipped = std::string("no seccomp listener to hold a call: ") + std::strerror(errno);
        // The promise is fulfilled on failure too, since the other thread waits for it without a
        // limit.
        listening.set_value(fd);
        if (fd < 0)
            return;
        for (const auto& c : cases) {
            // A drive map of its own each time, so that every level is looked up anew; sub back in its place.
            platform::CDriveMap drives;
            drives.SetFolder('C', m_home.path / "c");
            c.make(drives);
            // Puts sub back for the next case, and does nothing if the case made no entry and so
            // caused no swap.
            if (swapped.exchange(false))
                exchange();
        }
        done = true;
    });
    const int fd = listener.get();
    while (fd >= 0 && !done) {
        pollfd p{fd, POLLIN, 0};
        // The limit of 100 ms lets the loop look at done again after the last case, when no
        // further call will wake it.
        if (::poll(&p, 1, 100) <= 0 || (p.revents & POLLIN) == 0)
            continue;
        // The kernel demands a zeroed structure here, so it has to be declared anew in each round.
        seccomp_notif call{};
        if (::ioctl(fd, SECCOMP_IOCTL_NOTIF_RECV, &call) != 0)
            continue;
        // The first entry a case makes: the link takes sub's place first.
        if (!swapped.exchange(true) && exchange())
            ++swaps;
        // The identifier ties the answer to the held call. With CONTINUE the error and the value
        // must stay zero, and the kernel then carries out the worker's call itself, looking up
        // names as they stand after the swap.
        seccomp_notif_resp answer{};
        answer.id = call.id;
        answer.flags = SECCOMP_USER_NOTIF_FLAG_CONTINUE;
        ::ioctl(fd, SECCOMP_IOCTL_NOTIF_SEND, &answer);
    }
    // After the join, skipped can be read without a lock and no call is left waiting for an
    // answer.
    worker.join();
    if (fd >= 0)
        ::close(fd);
    if (!skipped.empty()) {
        ::close(watch);
        // This returns from the test, so the watch is closed before it.
        GTEST_SKIP() << skipped;
    }
    // Three cases, three swaps: a case that created nothing would pass the checks below without
    // having tested anything.
    EXPECT_EQ(swaps, int(std::size(cases))) << "each case swapped at the entry it made";
    char events[4096];
    const ssize_t seen = ::read(watch, events, sizeof events);
    ::close(watch);
    // An empty non-blocking watch gives -1. An event gives a positive count, even for an entry
    // that was removed again and is absent from the listing below.
    EXPECT_LE(seen, 0) << "something was made outside the drive";
    std::string found;
    for (const fs::directory_entry& entry : fs::directory_iterator(outside))
        found += entry.path().filename().string() + " ";
    EXPECT_EQ(found, "");
    // The level landed in the real folder while that was called swap, and came back under the name
    // sub with it.
    EXPECT_TRUE(fs::is_directory(temp / "sub" / "a"));
}

TEST_F(FolderDialogsTest, TemporaryFolderDialogAsksUntilAWritableFolder)
{
    MapDrives();
    TempDir dlg;
    dlg.SetFolder("C:\\Temp");
    m_driver.Push([&](CModalRun& run) {
        EXPECT_EQ(run.GetCaption(), "Set a read & write able directory");
        EXPECT_EQ(dlg.GetDlgItemText(yqres::IDC_TEMP_DIR), "") << "the preset folder is not shown";
        EXPECT_EQ(dlg.GetDlgItemText(yqres::IDC_TEMP_DIR_LABEL), "Temp Dir for data processing:");
        // The first three have no folder that could be created, so they get the same label.
        // /proc/sys is there and fails only at the writability probe, which gives the other one.
        const struct {
            const char* folder;
            const char* label;
        } refused[] = {
            {"\\\\server\\share", "Dir inexists, enter again"},
            {"C:\\", "Dir inexists, enter again"},
            {"temp", "Dir inexists, enter again"},
            {"/proc/sys", "Dir exists, but not write able, enter again"},
        };
        for (const auto& r : refused) {
            SCOPED_TRACE(r.folder);
            dlg.SetDlgItemText(yqres::IDC_TEMP_DIR, r.folder);
            run.Press(IDOK);
            EXPECT_TRUE(run.IsRunning());
            EXPECT_EQ(dlg.GetDlgItemText(yqres::IDC_TEMP_DIR_LABEL), r.label);
        }
        test::SavePicture(run.GetWindow(), "TempDir-3071");
        // Neither a nor b exists yet; OK creates both levels and returns the text as typed.
        dlg.SetDlgItemText(yqres::IDC_TEMP_DIR, "C:\\Temp\\a\\b");
        run.Press(IDOK);
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.GetFolder(), "C:\\Temp\\a\\b");
    EXPECT_TRUE(fs::is_directory(m_home.path / "c" / "Temp" / "a" / "b"));
}

TEST_F(FolderDialogsTest, SpawnPathDefaultsThroughTheDriveMapElseToTheProgramsFolder)
{
    // Each check builds a new object, so the profile is read afresh. With no drives mapped there
    // is no J: to lead to, and the program's own folder is used.
    EXPECT_EQ(yqres::CSpawnPath().GetSpawnPath(), platform::ExecutableFolder().string() + "/");
    MapDrives();
    EXPECT_EQ(yqres::CSpawnPath().GetSpawnPath(), "J:\\WIN32APP\\DAVAVUR\\");
    Profile().WriteProfileString("Setting", "SpawnPath", "/opt/crash/bin");
    EXPECT_EQ(yqres::CSpawnPath().GetSpawnPath(), "/opt/crash/bin") << "a stored value is taken as stored";
}

TEST_F(FolderDialogsTest, SpawnPathOkKeepsAnExistingFolderWithASeparator)
{
    MapDrives();
    // DAVAVUR is left out on purpose: the default path must not exist, so that the first OK is
    // refused.
    fs::create_directories(m_home.path / "j" / "WIN32APP" / "bin");
    // The separator that is added follows the kind of path, a backslash after a drive path and a
    // slash after a host path; one already there is not doubled.
    const struct {
        std::string typed;
        std::string stored;
    } cases[] = {
        {"J:\\WIN32APP", "J:\\WIN32APP\\"},
        {"J:\\WIN32APP\\bin\\", "J:\\WIN32APP\\bin\\"},
        {(m_home.path / "j").string(), (m_home.path / "j").string() + "/"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        // Removes the path stored by the previous pass, without which the dialog would not open
        // with the default again.
        Profile().DeleteProfileSection("Setting");
        yqres::CSpawnPath dlg;
        std::string message;
        m_driver.Push([&](CModalRun& run) {
            EXPECT_EQ(run.GetCaption(), "Option - Select a Path");
            EXPECT_EQ(dlg.GetDlgItemText(yqres::IDC_SPAWN_PATH), "J:\\WIN32APP\\DAVAVUR\\");
            // Pushed before the press, because the message box runs inside Press(IDOK) and needs
            // its lambda waiting.
            m_driver.Push([&](CModalRun& box) {
                message = box.GetText();
                box.Press(IDOK);
            });
            run.Press(IDOK);
            EXPECT_TRUE(run.IsRunning()) << "the default folder does not exist";
            dlg.SetDlgItemText(yqres::IDC_SPAWN_PATH, c.typed);
            run.Press(IDOK);
        });
        EXPECT_EQ(dlg.DoModal(), IDOK);
        EXPECT_EQ(message, "Invalid Directory: J:\\WIN32APP\\DAVAVUR\\");
        EXPECT_EQ(dlg.GetSpawnPath(), c.stored);
        EXPECT_EQ(Profile().GetProfileString("Setting", "SpawnPath"), c.stored);
    }

    yqres::CSpawnPath cancelled;
    m_driver.Push([&](CModalRun& run) {
        cancelled.SetDlgItemText(yqres::IDC_SPAWN_PATH, "J:\\WIN32APP\\bin");
        run.Press(IDCANCEL);
    });
    EXPECT_EQ(cancelled.DoModal(), IDCANCEL);
    // The last pass of the loop stored this value; Cancel leaves both the object and the profile
    // with it.
    EXPECT_EQ(cancelled.GetSpawnPath(), cases[2].stored);
    EXPECT_EQ(Profile().GetProfileString("Setting", "SpawnPath"), cases[2].stored);
}

TEST_F(FolderDialogsTest, SpawnPathBrowsesFromItsFolder)
{
    MapDrives();
    // Here the default folder does exist, so the browser can open on it.
    const fs::path apps = m_home.path / "j" / "WIN32APP" / "DAVAVUR";
    fs::create_directories(apps / "tools");
    yqres::CSpawnPath dlg;
    m_driver.Push([&](CModalRun& run) {
        // Cancelling the browser leaves the edit alone.
        m_driver.Push([&](CModalRun& browser) {
            auto* chooser = dynamic_cast<CFolderDialog*>(browser.GetDialog());
            ASSERT_NE(chooser, nullptr);
            EXPECT_EQ(chooser->GetDlgItemText(IDC_FOLDER_TITLE), "Select a Path");
            EXPECT_EQ(chooser->GetFolderPath(), apps);
            // At the start the status line keeps the drive spelling, although GetFolderPath gives
            // the host path of the same folder.
            EXPECT_EQ(chooser->GetDlgItemText(IDC_FOLDER_STATUS), "J:\\WIN32APP\\DAVAVUR\\");
            test::SavePicture(browser.GetWindow(), "SpawnPathBrowser");
            browser.Press(IDCANCEL);
        });
        // Click returns only when the browser has closed, so the next line already sees its
        // outcome.
        dlg.GetDlgItemAs<CButton>(yqres::IDC_SPAWN_BROWSE)->Click();
        EXPECT_EQ(dlg.GetDlgItemText(yqres::IDC_SPAWN_PATH), "J:\\WIN32APP\\DAVAVUR\\");

        // Choosing a folder puts it into the edit as chosen; moving the selection shows it in the status line.
        m_driver.Push([&](CModalRun& browser) {
            auto* chooser = dynamic_cast<CFolderDialog*>(browser.GetDialog());
            ASSERT_NE(chooser, nullptr);
            chooser->SetSelection(apps / "tools");
            EXPECT_EQ(chooser->GetDlgItemText(IDC_FOLDER_STATUS), (apps / "tools").string());
            browser.Press(IDOK);
        });
        dlg.GetDlgItemAs<CButton>(yqres::IDC_SPAWN_BROWSE)->Click();
        EXPECT_EQ(dlg.GetDlgItemText(yqres::IDC_SPAWN_PATH), (apps / "tools").string());
        test::SavePicture(run.GetWindow(), "SpawnPath-3040");
        run.Press(IDOK);
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    // The browser's choice went into the edit without a separator; OK adds it, a slash as this is
    // a host path.
    EXPECT_EQ(dlg.GetSpawnPath(), (apps / "tools").string() + "/");
}

} // namespace
