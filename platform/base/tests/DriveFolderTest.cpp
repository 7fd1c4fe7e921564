// A drive's folder that was moved, removed or mounted over, the folders beneath it held open, and what a link swapped
// in or a folder moved away does there: through openat2 and through the check of /proc alike.
#include "platform/base/DriveFolder.h"
#include "platform/base/DriveMap.h"

#include "platform/base/FileIO.h"
#include "platform/base/tests/InChild.h"
#include "platform/base/tests/TempDir.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <sys/mount.h>
#include <thread>
#include <unistd.h>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Drive Q is the folder T with f.txt and uds/a.uds; beside it lies the folder outside, whose files are secrets.
struct SDrive {
    platform::test::STempDir temp{"drivefolder"};
    fs::path t = temp.path / "T";
    fs::path outside = temp.path / "outside";
    platform::CDriveMap drives;

    SDrive()
    {
        fs::create_directories(t / "uds");
        fs::create_directories(outside);
        platform::WriteFileAtomic(t / "f.txt", std::string("old"));
        platform::WriteFileAtomic(t / "uds" / "a.uds", std::string("old a"));
        platform::WriteFileAtomic(outside / "a.uds", std::string("secret a"));
        platform::WriteFileAtomic(outside / "b.uds", std::string("secret b"));
        platform::WriteFileAtomic(outside / "secret.txt", std::string("secret"));
        drives.SetFolder('Q', t);
    }
};

// The bytes of the file a drive text names, read from what the drive map opened; nullopt where it names nothing.
std::optional<std::string> Read(const platform::CDriveMap& drives, const std::string& text)
{
    std::error_code error;
    const std::optional<platform::SOpenedPath> opened = drives.Open(text, O_RDONLY, error);
    if (!opened)
        return std::nullopt;
    std::string bytes(64, '\0');
    const ssize_t n = ::read(opened->handle.Get(), bytes.data(), bytes.size());
    bytes.resize(n < 0 ? 0 : static_cast<std::size_t>(n));
    return bytes;
}

void Write(const fs::path& file, const std::string& text)
{
    fs::create_directories(file.parent_path());
    platform::WriteFileAtomic(file, text);
}

using SExpected = std::vector<std::pair<std::string, std::optional<std::string>>>;

struct SCase {
    const char* name;
    bool mounts; // needs a private mount namespace
    // What the drive reads before the change, so that its folders are held.
    std::vector<std::string> used;
    std::function<void(SDrive&)> change;
    SExpected now;   // at once after the change
    SExpected later; // once what was held is due to be looked up anew
};

std::string Describe(const std::optional<std::string>& text)
{
    return text ? "\"" + *text + "\"" : "nothing";
}

// The failures of the cases, each on a drive of its own; what needs mounts is left out where they cannot be made.
std::string RunCases(const std::vector<SCase>& cases, bool mounts)
{
    std::string failures;
    std::vector<std::unique_ptr<SDrive>> drives;
    const auto check = [&](const SCase& c, SDrive& d, const SExpected& expected, const char* when) {
        for (const auto& [text, bytes] : expected) {
            const std::optional<std::string> read = Read(d.drives, text);
            if (read != bytes)
                failures += std::string(c.name) + ", " + when + ": " + text + " read " + Describe(read) +
                            ", expected " + Describe(bytes) + "\n";
            // Found from the held folder's listing as it is read.
            std::error_code error;
            if (d.drives.FindEntry(text, error).has_value() != bytes.has_value())
                failures += std::string(c.name) + ", " + when + ": " + text + (bytes ? " not" : "") + " found\n";
        }
    };
    std::string notRun;
    for (const SCase& c : cases) {
        drives.push_back(std::make_unique<SDrive>());
        if (c.mounts && !mounts) {
            notRun += std::string(notRun.empty() ? "" : ", ") + c.name;
            continue;
        }
        SDrive& d = *drives.back();
        for (const std::string& text : c.used)
            if (!Read(d.drives, text))
                failures += std::string(c.name) + ": " + text + " read nothing before the change\n";
        c.change(d);
        check(c, d, c.now, "at once");
    }
    std::this_thread::sleep_for(platform::CDriveFolder::kHeldFor + std::chrono::milliseconds(100));
    for (std::size_t i = 0; i < cases.size(); ++i)
        if (!cases[i].mounts || mounts)
            check(cases[i], *drives[i], cases[i].later, "later");
    for (std::size_t i = 0; i < cases.size(); ++i)
        if (cases[i].mounts && mounts)
            ::umount2(drives[i]->t.c_str(), MNT_DETACH), ::umount2((drives[i]->t / "uds").c_str(), MNT_DETACH);
    // The rows that need mounts are told as not run, where nothing else failed.
    if (failures.empty() && !notRun.empty())
        return std::string(platform::test::kCannotHere) + "no private mount namespace for " + notRun;
    return failures;
}

void MountTmpfs(const fs::path& folder)
{
    if (::mount("tmpfs", folder.c_str(), "tmpfs", 0, "mode=0755") != 0)
        throw std::runtime_error("no tmpfs on " + folder.string());
}

// Each case by openat2, and by the check through /proc as where the kernel has no openat2, side by side.
void RunBothWays(const std::vector<SCase>& cases)
{
    const auto run = [&](bool openat2) {
        return std::async(std::launch::async, [&cases, openat2] {
            return platform::test::InChild([&] {
                const bool mounts = platform::test::EnterPrivateMounts();
                if (!openat2 && !platform::test::WithoutOpenat2())
                    return std::string(platform::test::kCannotHere) + "no filter keeps openat2 away";
                return RunCases(cases, mounts);
            });
        });
    };
    std::future<std::string> kernel = run(true);
    std::future<std::string> checked = run(false);
    const std::string byKernel = kernel.get();
    const std::string failures = checked.get();
    const auto cannot = [](const std::string& said) { return said.rfind(platform::test::kCannotHere, 0) == 0; };
    if (!cannot(byKernel)) {
        EXPECT_EQ(byKernel, "") << "openat2";
    }
    if (!cannot(failures)) {
        EXPECT_EQ(failures, "") << "the check through /proc";
    }
    if (cannot(failures) || cannot(byKernel))
        GTEST_SKIP() << (cannot(failures) ? failures : byKernel);
}

TEST(DriveFolderTest, ADriveReadsTheFolderItsPathNamesNow)
{
    const std::vector<SCase> cases = {
        {"moved, and a new one made",
         false,
         {"Q:\\f.txt", "Q:\\uds\\a.uds"},
         [](SDrive& d) {
             fs::rename(d.t, d.temp.path / "T.old");
             Write(d.t / "f.txt", "new");
             Write(d.t / "g.txt", "new g");
             Write(d.t / "uds" / "a.uds", "new a");
         },
         {{"Q:\\g.txt", "new g"}},
         {{"Q:\\f.txt", "new"}, {"Q:\\uds\\a.uds", "new a"}}},
        {"moved, a new one made and the old one removed",
         false,
         {"Q:\\f.txt", "Q:\\uds\\a.uds"},
         [](SDrive& d) {
             fs::rename(d.t, d.temp.path / "T.old");
             Write(d.t / "f.txt", "new");
             fs::remove_all(d.temp.path / "T.old");
         },
         {{"Q:\\f.txt", "new"}, {"Q:\\uds\\a.uds", std::nullopt}},
         {{"Q:\\f.txt", "new"}, {"Q:\\uds\\a.uds", std::nullopt}}},
        {"removed",
         false,
         {"Q:\\f.txt", "Q:\\uds\\a.uds"},
         [](SDrive& d) { fs::remove_all(d.t); },
         {{"Q:\\f.txt", std::nullopt}, {"Q:\\uds\\a.uds", std::nullopt}},
         {{"Q:\\f.txt", std::nullopt}}},
        {"a folder beneath it replaced",
         false,
         {"Q:\\uds\\a.uds"},
         [](SDrive& d) {
             fs::rename(d.t / "uds", d.t / "uds.old");
             Write(d.t / "uds" / "a.uds", "new a");
             Write(d.t / "uds" / "b.uds", "new b");
         },
         {{"Q:\\uds\\b.uds", "new b"}},
         {{"Q:\\uds\\a.uds", "new a"}}},
        {"mounted over after its first use",
         true,
         {"Q:\\f.txt", "Q:\\uds\\a.uds"},
         [](SDrive& d) {
             MountTmpfs(d.t);
             Write(d.t / "f.txt", "over");
             Write(d.t / "g.txt", "over g");
         },
         {{"Q:\\g.txt", "over g"}},
         {{"Q:\\f.txt", "over"}, {"Q:\\uds\\a.uds", std::nullopt}}},
        {"a folder beneath it mounted over",
         true,
         {"Q:\\uds\\a.uds"},
         [](SDrive& d) {
             MountTmpfs(d.t / "uds");
             Write(d.t / "uds" / "a.uds", "over a");
             Write(d.t / "uds" / "b.uds", "over b");
         },
         {{"Q:\\uds\\b.uds", "over b"}},
         {{"Q:\\uds\\a.uds", "over a"}}},
    };
    RunBothWays(cases);
}

TEST(DriveFolderTest, AHeldFolderLeadsNowhereOutsideTheDrive)
{
    const std::vector<SCase> cases = {
        {"a link to outside swapped in for it",
         false,
         {"Q:\\uds\\a.uds"},
         [](SDrive& d) {
             fs::rename(d.t / "uds", d.t / "uds.old");
             fs::create_symlink(d.outside, d.t / "uds");
         },
         // What it holds is the folder that was on the drive, never where the link leads.
         {{"Q:\\uds\\a.uds", "old a"}, {"Q:\\uds\\b.uds", std::nullopt}},
         {{"Q:\\uds\\a.uds", std::nullopt}, {"Q:\\uds\\b.uds", std::nullopt}}},
        {"moved out of the drive, a link out and a file put into it",
         false,
         {"Q:\\uds\\a.uds"},
         [](SDrive& d) {
             fs::rename(d.t / "uds", d.outside / "uds");
             fs::create_symlink(d.outside / "secret.txt", d.outside / "uds" / "link.txt");
             fs::create_symlink("../secret.txt", d.outside / "uds" / "up.txt");
         },
         {{"Q:\\uds\\link.txt", std::nullopt}, {"Q:\\uds\\up.txt", std::nullopt}},
         {{"Q:\\uds\\a.uds", std::nullopt}, {"Q:\\uds\\link.txt", std::nullopt}}},
        {"a link in it that leads elsewhere on the drive",
         false,
         {"Q:\\uds\\a.uds"},
         [](SDrive& d) { fs::create_symlink("../f.txt", d.t / "uds" / "f.txt"); },
         {{"Q:\\uds\\f.txt", "old"}},
         {{"Q:\\uds\\f.txt", "old"}}},
        {"a file named in another case made after its listing was read",
         false,
         {"Q:\\UDS\\A.UDS"},
         [](SDrive& d) { Write(d.t / "uds" / "B.Uds", "b"); },
         {{"Q:\\uds\\b.uds", "b"}, {"Q:\\Uds\\A.Uds", "old a"}},
         {{"Q:\\UDS\\B.UDS", "b"}}},
    };
    RunBothWays(cases);
}

TEST(DriveFolderTest, TheFoldersHeldAreFewAndTheirNamesAsTheFileSystemSpellsThem)
{
    SDrive d;
    const auto descriptors = [] {
        std::size_t n = 0;
        for ([[maybe_unused]] const auto& entry : fs::directory_iterator("/proc/self/fd"))
            ++n;
        return n;
    };
    const std::size_t before = descriptors();
    constexpr int kFolders = 3 * platform::CDriveFolder::kMostHeld;
    for (int i = 0; i < kFolders; ++i)
        Write(d.t / "uds" / fs::path("V").concat(std::to_string(i)) / "c.uds", std::to_string(i));
    for (int i = 0; i < kFolders; ++i)
        EXPECT_EQ(Read(d.drives, std::string("Q:\\UDS\\v").append(std::to_string(i)).append("\\C.UDS")),
                  std::to_string(i));
    // The drive's folder and at most kMostHeld beneath it.
    EXPECT_LE(descriptors(), before + 1 + platform::CDriveFolder::kMostHeld);

    // A file opened in a held folder is named as the file system spells it, as a folder found there is.
    std::error_code error;
    const std::optional<platform::SOpenedPath> opened = d.drives.Open("q:\\Uds\\v7\\c.UDS", O_RDONLY, error);
    ASSERT_TRUE(opened) << error.message();
    EXPECT_EQ(opened->path, d.t / "uds" / "V7" / "c.uds");
    EXPECT_TRUE(d.drives.IsFolder("Q:\\uds\\v7\\", error));
    EXPECT_FALSE(d.drives.IsFolder("Q:\\uds\\v7\\c.uds", error));
    EXPECT_FALSE(d.drives.IsFolder("Q:\\uds\\..\\..\\outside", error));
    EXPECT_EQ(error, std::errc::cross_device_link);
}

} // namespace
