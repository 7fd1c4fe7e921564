// A run's files staged in a folder it holds: added where nothing is, refused before any work where something is, taken back but for others' files.
#include "platform/base/MadeFiles.h"

#include "platform/base/FileHandle.h"
#include "platform/base/FileIO.h"
#include "platform/base/tests/Mounts.h"
#include "platform/base/tests/TempDir.h"
#include "platform/base/tests/WorkingFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <fcntl.h>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;
using testing::AllOf;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;
using testing::UnorderedElementsAre;
using testing::UnorderedElementsAreArray;

namespace {

// Every entry below the folder by its path relative to it; links not followed.
std::vector<std::string> Listing(const fs::path& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        names.push_back(entry.path().lexically_relative(folder).string());
    return names;
}

std::vector<std::string> Prefixed(const std::string& prefix, const std::vector<std::string>& names)
{
    std::vector<std::string> out;
    for (const std::string& name : names)
        out.push_back(prefix.empty() ? name : prefix + "/" + name);
    return out;
}

// The path as the messages quote it.
std::string InQuotes(const fs::path& path)
{
    std::string text(1, '"');
    text += path.string();
    text += '"';
    return text;
}

// The staging folders in the folder (hidden ".NAME.staging-XXXXXX").
std::vector<std::string> Stagings(const fs::path& folder)
{
    std::vector<std::string> found;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().filename().string().find(".staging-") != std::string::npos)
            found.push_back(entry.path().filename().string());
    return found;
}

// What a run writes below the path that Enter answered: a folder with a
// file, a file, and a file deep down, all by names relative to the staging folder.
void WriteRun(const fs::path& at)
{
    fs::create_directories(at / "made");
    platform::WriteFileAtomic(at / "made" / "file", "run");
    fs::create_directories(at / "sub" / "deep");
    platform::WriteFileAtomic(at / "sub" / "deep" / "file", "run");
}
const std::vector<std::string> kRun{"made", "made/file", "sub", "sub/deep", "sub/deep/file"};
const std::vector<std::string> kEntries{"made", "sub"};

std::string MountsOrSkip()
{
    if (::geteuid() != 0)
        return "mounting a tmpfs needs root";
    return platform::test::PrivateMounts();
}

// A folder target in each shape that a run meets, the run adds what it made
// and leaves the rest as it was; the same for a file target. A link that is
// the target itself, or one above it, names the place and is followed.
TEST(MadeFiles, ARunAddsWhatItMadeInEveryShapeOfTarget)
{
    const std::string noMounts = MountsOrSkip();
    struct SCase {
        const char* name;
        std::function<void(const fs::path& dir)> prepare;
        const char* target; // as given, below the folder (or from it as the working folder)
        const char* real;   // where the entries land, below the folder
        std::vector<std::string> before; // what the real folder held before, and holds still
        bool mount;
        bool relative;
    };
    const auto folder = [](const char* name) { return [name](const fs::path& dir) { fs::create_directories(dir / name); }; };
    const SCase cases[] = {
        {"new", [](const fs::path&) {}, "T", "T", {}, false, false},
        {"new, its folders missing too", [](const fs::path&) {}, "a/b/T", "a/b/T", {}, false, false},
        {"empty", folder("T"), "T", "T", {}, false, false},
        {"holding a file of the user's",
         [](const fs::path& dir) {
             fs::create_directories(dir / "T");
             platform::WriteFileAtomic(dir / "T" / "mine", "mine");
         },
         "T", "T", {"mine"}, false, false},
        {"a mount point", folder("T"), "T", "T", {}, true, false},
        {"a link that is the target",
         [](const fs::path& dir) {
             fs::create_directories(dir / "real");
             fs::create_directories(dir / "A");
             fs::create_directory_symlink(dir / "real", dir / "A" / "T");
         },
         "A/T", "real", {}, false, false},
        {"a link that is the target, with a trailing separator",
         [](const fs::path& dir) {
             fs::create_directories(dir / "real");
             fs::create_directories(dir / "A");
             fs::create_directory_symlink("../real", dir / "A" / "T");
         },
         "A/T/", "real", {}, false, false},
        {"new below a link",
         [](const fs::path& dir) {
             fs::create_directories(dir / "real");
             fs::create_directory_symlink(dir / "real", dir / "L");
         },
         "L/T", "real/T", {}, false, false},
        {"below a link, named with \"/.\"",
         [](const fs::path& dir) {
             fs::create_directories(dir / "real");
             fs::create_directory_symlink(dir / "real", dir / "L");
         },
         "L/.", "real", {}, false, false},
        {"below a link, named with \"/s/..\"",
         [](const fs::path& dir) {
             fs::create_directories(dir / "real" / "s");
             fs::create_directory_symlink(dir / "real", dir / "L");
         },
         "L/s/..", "real", {"s"}, false, false},
        {"\"..\" after a link, which leads up from its target",
         [](const fs::path& dir) {
             fs::create_directories(dir / "x" / "y");
             fs::create_directory_symlink(dir / "x" / "y", dir / "L");
         },
         "L/../T", "x/T", {}, false, false},
        {"new, named from the working folder", [](const fs::path&) {}, "T", "T", {}, false, true},
        {"the working folder itself", folder("T"), ".", "T", {}, false, true},
    };
    std::string notRun; // the rows that cannot run here, told as the test's skip once the others ran
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.mount && !noMounts.empty()) {
            notRun += std::string(notRun.empty() ? "" : "; ") + c.name + ": " + noMounts;
            continue;
        }
        platform::test::STempDir dir("madefiles");
        c.prepare(dir.path);
        std::optional<platform::test::CTmpfs> mounted;
        if (c.mount)
            mounted.emplace(dir.path / c.target);
        std::optional<platform::test::CWorkingFolder> here;
        if (c.relative)
            here.emplace(std::string(c.target) == "." ? dir.path / "T" : dir.path);
        const fs::path target = c.relative ? fs::path(c.target) : dir.path / c.target;
        {
            platform::CMadeFiles made;
            const fs::path staged = made.Stage(target, kEntries);
            const fs::path at = made.Enter(staged);
            EXPECT_TRUE(at.is_relative()) << at;
            WriteRun(at);
            EXPECT_EQ(made.Placed(at / "made").lexically_normal(), (target / "made").lexically_normal());
            made.Keep();
        }
        std::vector<std::string> expected = c.before;
        for (const std::string& entry : kRun)
            expected.push_back(entry);
        EXPECT_THAT(Listing(dir.path / c.real), UnorderedElementsAreArray(expected));
        EXPECT_EQ(platform::ReadFileText(dir.path / c.real / "sub" / "deep" / "file"), "run");
        if (std::count(c.before.begin(), c.before.end(), "mine") != 0) {
            EXPECT_EQ(platform::ReadFileText(dir.path / c.real / "mine"), "mine");
        }
        for (const fs::path& f : {dir.path, dir.path / c.real, (dir.path / c.real).parent_path()})
            EXPECT_THAT(Stagings(f), IsEmpty()) << f;
    }

    // A file target: new, its folders missing, in a mount point, below a link.
    const struct {
        const char* name;
        const char* target;
        bool mount;
    } files[] = {{"new file", "z.db", false}, {"its folders missing", "x/y/z.db", false}, {"in a mount point", "M/z.db", true}};
    for (const auto& f : files) {
        SCOPED_TRACE(f.name);
        if (f.mount && !noMounts.empty()) {
            notRun += std::string(notRun.empty() ? "" : "; ") + f.name + ": " + noMounts;
            continue;
        }
        platform::test::STempDir dir("madefiles");
        fs::create_directories(dir.path / "M");
        std::optional<platform::test::CTmpfs> mounted;
        if (f.mount)
            mounted.emplace(dir.path / "M");
        {
            platform::CMadeFiles made;
            const fs::path at = made.Enter(made.Stage(dir.path / f.target));
            platform::WriteFileAtomic(at, "run");
            made.Keep();
        }
        EXPECT_EQ(platform::ReadFileText(dir.path / f.target), "run");
        EXPECT_THAT(Stagings((dir.path / f.target).parent_path()), IsEmpty());
    }
    if (!notRun.empty())
        GTEST_SKIP() << "not run here: " << notRun;
}

// A target that holds one of the run's entries, or a link, or cannot be
// written, stops the run in Stage with a message naming it and the reason:
// nothing is made, not even a staging folder.
TEST(MadeFiles, WhatTheRunCannotAddStopsItBeforeAnyWork)
{
    const std::string noMounts = MountsOrSkip();
    struct SCase {
        const char* name;
        std::function<void(const fs::path& dir)> prepare;
        const char* target;
        bool folder; // a folder target with the entries kEntries, else a new target
        const char* named;
        const char* says;
        const char* mount; // a tmpfs there first
        const char* options{""};
        bool readOnly{false};
        bool root{false}; // the case needs root
    };
    const auto file = [](const char* name) {
        return [name](const fs::path& dir) {
            fs::create_directories((dir / name).parent_path());
            platform::WriteFileAtomic(dir / name, "mine");
        };
    };
    const auto link = [](const char* name, const char* to) {
        return [name, to](const fs::path& dir) {
            fs::create_directories((dir / name).parent_path());
            fs::create_symlink(dir / to, dir / name);
        };
    };
    const auto folder = [](const char* name) { return [name](const fs::path& dir) { fs::create_directories(dir / name); }; };
    // Another user's link to the folder "real" (which holds "s"), and a link of the user's beside it.
    const auto theirs = [](const char* name, const char* mine = nullptr, const char* to = nullptr) {
        return [=](const fs::path& dir) {
            fs::create_directories(dir / "real" / "s");
            fs::create_directories(dir / "inner");
            fs::create_directory_symlink(dir / "real", dir / name);
            ASSERT_EQ(::lchown((dir / name).c_str(), platform::test::NobodyUser(), platform::test::NobodyGroup()), 0);
            if (mine != nullptr)
                fs::create_directory_symlink(to, dir / mine);
        };
    };
    const SCase cases[] = {
        {"one of the entries there", file("T/sub/mine"), "T", true, "T/sub", "exists already", nullptr},
        {"one of the entries a link", link("T/made", "outside"), "T", true, "T/made", "is a link, and a run writes through no link", nullptr},
        {"one of the entries a dangling link", link("T/made", "nothing"), "T", true, "T/made", "is a link", nullptr},
        {"a new target there", file("z.db"), "z.db", false, "z.db", "exists already", nullptr},
        {"a new target a link", link("z.db", "outside"), "z.db", false, "z.db", "is a link", nullptr},
        {"a new folder there", folder("T"), "T", false, "T", "exists already", nullptr},
        {"a file where the folder goes", file("T"), "T", true, "T", "is in the way of a folder: Not a directory", nullptr},
        {"a file above it", file("f"), "f/a/T", true, "f", "is in the way of a folder: Not a directory", nullptr},
        {"the target a link to nothing", link("T", "nothing"), "T", true, "T", "is a link to nothing", nullptr},
        {"below a link to nothing", link("N", "nothing"), "N/T", true, "N", "is a link to nothing", nullptr},
        {"\"..\" after a missing folder", [](const fs::path&) {}, "x/../T", true, "x/..", "cannot be made", nullptr},
        {"\".\" after a missing folder", [](const fs::path&) {}, "x/./z.db", false, "x/.", "cannot be made", nullptr},
        {"an entry on another file system", folder("T/sub"), "T", true, "T/sub", "exists already", "T/sub"},
        {"a read-only mount", folder("T"), "T", true, "T", "cannot be written: Read-only file system", "T", "", true},
        {"new in a read-only mount", folder("M"), "M/T", true, "M", "cannot be written: Read-only file system", "M", "",
         true},
        {"a full disk", folder("M"), "M/T", true, "M", "cannot be written: No space left on device", "M", "nr_inodes=1"},
        {"the target another user's link",
         [](const fs::path& dir) {
             fs::create_directories(dir / "real");
             fs::create_directory_symlink(dir / "real", dir / "T");
             ASSERT_EQ(::lchown((dir / "T").c_str(), platform::test::NobodyUser(), platform::test::NobodyGroup()), 0);
         },
         "T", true, "T", "is another user's link, which a run does not follow", nullptr, "", false, true},
        {"another user's link above the target", theirs("L"), "L/T", true, "L",
         "is another user's link, which a run does not follow", nullptr, "", false, true},
        {"a new file below another user's link", theirs("L"), "L/z.db", false, "L",
         "is another user's link, which a run does not follow", nullptr, "", false, true},
        {"another user's link, named with \"/.\"", theirs("T"), "T/.", true, "T",
         "is another user's link, which a run does not follow", nullptr, "", false, true},
        {"another user's link, named with \"/./\"", theirs("T"), "T/./", true, "T",
         "is another user's link, which a run does not follow", nullptr, "", false, true},
        {"another user's link, named with \"/s/..\"", theirs("T"), "T/s/..", true, "T",
         "is another user's link, which a run does not follow", nullptr, "", false, true},
        {"another user's link after \"..\" after a link of the user's", theirs("T", "A", "inner"), "A/../T", true,
         "A/../T", "is another user's link, which a run does not follow", nullptr, "", false, true},
        {"another user's link that a link of the user's leads through", theirs("T", "U", "T/s"), "U", true, "T",
         "is another user's link, which a run does not follow", nullptr, "", false, true},
    };
    std::string notRun; // the rows that cannot run here, told as the test's skip once the others ran
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        if ((c.mount != nullptr && !noMounts.empty()) || (c.root && ::geteuid() != 0)) {
            notRun += std::string(notRun.empty() ? "" : "; ") + c.name + ": " +
                      (c.root && ::geteuid() != 0 ? std::string("giving a link to another user needs root") : noMounts);
            continue;
        }
        platform::test::STempDir dir("madefiles");
        fs::create_directories(dir.path / "outside");
        platform::WriteFileAtomic(dir.path / "outside" / "theirs", "theirs");
        c.prepare(dir.path);
        std::optional<platform::test::CTmpfs> mounted;
        if (c.mount != nullptr)
            mounted.emplace(dir.path / c.mount, c.options, c.readOnly);
        const std::vector<std::string> before = Listing(dir.path);
        {
            platform::CMadeFiles made;
            EXPECT_THAT([&] { made.Stage(dir.path / c.target, c.folder ? kEntries : std::vector<std::string>{}); },
                        testing::ThrowsMessage<platform::CFileError>(
                            AllOf(StartsWith("Nothing was changed: " + InQuotes(dir.path / c.named)), HasSubstr(c.says))));
        }
        EXPECT_THAT(Listing(dir.path), UnorderedElementsAreArray(before));
        EXPECT_EQ(platform::ReadFileText(dir.path / "outside" / "theirs"), "theirs");
    }
    if (!notRun.empty())
        GTEST_SKIP() << "not run here: " << notRun;
}

// Not kept, before the placing or after it: every file of the user's keeps
// its place and content, nothing of the run's is left (no staging folder
// either), and what another wrote into a placed folder stays with that
// folder. An entry that another made where one goes while the run lasted
// stops the placing; what was placed before it is taken back, theirs stays.
TEST(MadeFiles, AFailedRunTakesBackOnlyWhatItMade)
{
    struct SCase {
        const char* name;
        bool place;
        std::function<void(const fs::path& target)> others; // after the placing (or where it would be)
        std::vector<std::string> theirs; // below the target, where they stay
        const char* says;                // of the placing; empty: it succeeds
    };
    const SCase cases[] = {
        {"not placed", false, [](const fs::path&) {}, {}, ""},
        {"placed, another writing into a placed folder", true,
         [](const fs::path& t) { platform::WriteFileAtomic(t / "sub" / "deep" / "theirs", "theirs"); },
         {"sub", "sub/deep", "sub/deep/theirs"}, ""},
        {"another making an entry where one goes", true,
         [](const fs::path& t) { platform::WriteFileAtomic(t / "sub", "theirs"); }, {"sub"},
         "was made by another while the run placed its files"},
        {"another putting a link where one goes", true,
         [](const fs::path& t) { fs::create_directory_symlink(t.parent_path(), t / "sub"); }, {"sub"}, "is a link"},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        platform::test::STempDir dir("madefiles");
        const fs::path target = dir.path / "T";
        fs::create_directories(target);
        platform::WriteFileAtomic(target / "mine", "mine");
        {
            platform::CMadeFiles made;
            WriteRun(made.Enter(made.Stage(target, kEntries)));
            if (*c.says != '\0') {
                c.others(target);
                EXPECT_THAT([&] { made.Place(); },
                            testing::ThrowsMessage<platform::CFileError>(
                                AllOf(StartsWith("Nothing was changed: " + InQuotes(target / "sub")), HasSubstr(c.says))));
            } else {
                if (c.place) {
                    made.Place();
                    EXPECT_THAT(Listing(target), testing::IsSupersetOf(kRun));
                }
                c.others(target);
            }
        }
        std::vector<std::string> expected{"mine"};
        expected.insert(expected.end(), c.theirs.begin(), c.theirs.end());
        EXPECT_THAT(Listing(target), UnorderedElementsAreArray(expected));
        EXPECT_EQ(platform::ReadFileText(target / "mine"), "mine");
        EXPECT_THAT(Stagings(target), IsEmpty());
        EXPECT_THAT(Stagings(dir.path), IsEmpty());
    }
}

// Another user of the folder renames every staging folder in it aside and
// puts a link to a folder of his in its place, over and over; or puts such a
// link where the target goes. What the run writes, by names relative to its
// staging folder, and what it moves, in folders it holds, reach none of his:
// his folder stays empty, and either the run stands where the user named it
// or, with his link in the way, it is refused naming the target, and nothing
// of the run's is left.
TEST(MadeFiles, NoNameThatAnotherUserSwapsInRedirectsAWriteOrAMove)
{
    if (const std::string why = platform::test::NoOtherUser(); !why.empty())
        GTEST_SKIP() << why;
    const uid_t nobody = platform::test::NobodyUser();
    const gid_t group = platform::test::NobodyGroup();
    struct SCase {
        const char* name;
        mode_t mode;   // of the shared folder
        bool theirs;   // the shared folder is the other user's; else the user's, with his group
        bool target;   // he puts his link where the target goes; else he swaps staging folders
        bool existing; // the target is the shared folder itself
    };
    const SCase cases[] = {
        {"a folder that a group shares, staging folders swapped", 02775, false, false, false},
        {"the target a folder that a group shares, staging folders swapped", 02775, false, false, true},
        {"another's 1777 folder, staging folders swapped", 01777, true, false, false},
        {"a folder that a group shares, his link where the target goes", 02775, false, true, false},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        platform::test::STempDir dir("madefiles");
        const fs::path shared = dir.path / "shared";
        const fs::path his = dir.path / "his";
        platform::test::MakeSharedFolders(shared, his, c.mode, c.theirs);
        const fs::path target = c.existing ? shared : shared / "T";
        platform::test::CSharedCount swaps;
        const auto race = [&] {
            if (!c.target)
                platform::test::SwapStagingFolders(shared, his, swaps);
            else if (::symlink(his.c_str(), (shared / "T").c_str()) == 0)
                swaps.Add();
        };
        bool stood = false;
        {
            platform::CMadeFiles made;
            const fs::path at = made.Enter(made.Stage(target, kEntries));
            platform::test::COtherUser other(nobody, group, race);
            ASSERT_TRUE(other.IsRunning());
            for (int i = 0; i < 400 && swaps.Get() == 0; ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            ASSERT_GT(swaps.Get(), 0) << "the other user swapped nothing";
            WriteRun(at);
            try {
                made.Keep();
                stood = true;
            } catch (const platform::CFileError& e) {
                EXPECT_TRUE(c.target) << e.what();
                EXPECT_THAT(e.what(), StartsWith("Nothing was changed: " + InQuotes(shared / "T") + " is a link"));
            }
            other.Stop();
        }
        EXPECT_NE(stood, c.target);
        EXPECT_THAT(Listing(his), IsEmpty());
        // What stays: the run's entries where it stood, and the other user's links.
        std::vector<std::string> expected;
        for (const auto& entry : fs::directory_iterator(shared))
            if (fs::is_symlink(entry.symlink_status()))
                expected.push_back(entry.path().filename().string());
        if (stood)
            for (const std::string& name : Prefixed(c.existing ? "" : "T", kRun))
                expected.push_back(name);
        if (stood && !c.existing)
            expected.push_back("T");
        EXPECT_THAT(Listing(shared), UnorderedElementsAreArray(expected));
    }
}

// A process that stages a folder target into the place, writes into it and
// waits; it ends when killed.
pid_t StagingProcess(const fs::path& target)
{
    int ready[2];
    if (::pipe(ready) != 0)
        return -1;
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(ready[0]);
        platform::CMadeFiles made;
        WriteRun(made.Enter(made.Stage(target, kEntries)));
        const char byte = 1;
        (void)!::write(ready[1], &byte, 1);
        for (;;)
            ::pause();
    }
    ::close(ready[1]);
    char byte = 0;
    (void)!::read(ready[0], &byte, 1);
    ::close(ready[0]);
    return pid;
}

// A staging folder that a killed run left is removed by the next run in that
// place; one that a live run holds is not, nor a folder of the user's that
// only looks like one.
TEST(MadeFiles, AStagingFolderThatAKilledRunLeftGoesWithTheNextRunAndOneInUseStays)
{
    struct SProcess {
        pid_t pid;
        ~SProcess()
        {
            if (pid > 0) {
                ::kill(pid, SIGKILL);
                ::waitpid(pid, nullptr, 0);
            }
        }
    };
    platform::test::STempDir dir("madefiles");
    {
        const SProcess killed{StagingProcess(dir.path / "A")};
        ASSERT_GT(killed.pid, 0);
    }
    const std::vector<std::string> left = Stagings(dir.path);
    ASSERT_EQ(left.size(), 1u);
    // The next run, which lives on: the killed run's folder is gone, its own is there.
    const SProcess live{StagingProcess(dir.path / "B")};
    ASSERT_GT(live.pid, 0);
    const std::vector<std::string> held = Stagings(dir.path);
    ASSERT_EQ(held.size(), 1u);
    EXPECT_NE(held.front(), left.front());
    // The user's own folder of such a name, with two files in it.
    fs::create_directories(dir.path / ".notes.staging-ABC123");
    platform::WriteFileAtomic(dir.path / ".notes.staging-ABC123" / "a", "mine");
    platform::WriteFileAtomic(dir.path / ".notes.staging-ABC123" / "b", "mine");
    {
        platform::CMadeFiles made;
        WriteRun(made.Enter(made.Stage(dir.path / "C", kEntries)));
        EXPECT_THAT(Stagings(dir.path), testing::Contains(held.front()));
        made.Keep();
    }
    EXPECT_THAT(Stagings(dir.path), UnorderedElementsAre(held.front(), ".notes.staging-ABC123"));
    EXPECT_THAT(Listing(dir.path / ".notes.staging-ABC123"), UnorderedElementsAre("a", "b"));
    EXPECT_THAT(Listing(dir.path / "C"), UnorderedElementsAreArray(kRun));
}

// A run that does its steps and is then killed outright, as SIGKILL ends a
// tool: nothing of its end runs.
void KilledRun(const std::function<void(platform::CMadeFiles& made)>& steps)
{
    const pid_t pid = ::fork();
    if (pid == 0) {
        try {
            platform::CMadeFiles made;
            steps(made);
            ::raise(SIGKILL);
        } catch (...) {
            ::_exit(2);
        }
        ::_exit(1);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status;
}

// A whole run on the target, with kEntries where it is a folder, else
// writing the file: empty where it stood, else what it threw.
std::string WholeRun(const fs::path& target, bool folder, std::vector<std::string>* told = nullptr)
{
    try {
        platform::CMadeFiles made([&](const std::string& text) {
            if (told != nullptr)
                told->push_back(text);
        });
        const fs::path at = made.Enter(made.Stage(target, folder ? kEntries : std::vector<std::string>{}));
        if (folder)
            WriteRun(at);
        else
            platform::WriteFileAtomic(at, "run");
        made.Keep();
        return {};
    } catch (const std::exception& e) {
        return e.what();
    }
}

// A run killed while it wrote, once it placed (a folder's entries, a new
// folder, one with its folders missing, a new file, one in new folders), once
// it settled, and once it placed while others changed what it placed or while
// it took back: the next run on the target takes back what the killed run
// placed before it looks at its own entries, and stands; what is not the
// killed run's own stays, and a name of the run's that it keeps is named in
// the refusal, with why. Once settled, what it placed stays.
TEST(MadeFiles, ARunKilledAtAnyStepIsTakenBackByTheNextRunOnItsTarget)
{
    enum class EStep { Writing, Placed, Settled };
    struct SCase {
        const char* name;
        const char* target; // below the folder that holds the folder T with "mine"
        bool folder;        // a folder target with kEntries, else a file
        EStep step;
        std::function<void(const fs::path& t, const fs::path& staging)> meanwhile;
        std::string says;                // a part of the next run's refusal; empty: it stands
        std::vector<std::string> theirs; // below T, besides "mine", where they stay
        bool keepsStaging{false};        // the killed run's staging folder stays, holding "taken-2" alone
    };
    const auto nothing = [](const fs::path&, const fs::path&) {};
    const std::string exists = "\" exists already";
    const SCase cases[] = {
        {"killed while it wrote", "T", true, EStep::Writing, nothing, "", {}},
        {"killed once it placed", "T", true, EStep::Placed, nothing, "", {}},
        {"killed once it placed a new folder", "N", true, EStep::Placed, nothing, "", {}},
        {"killed once it placed a new folder, its folders missing too", "a/b/N", true, EStep::Placed, nothing, "", {}},
        {"killed once it placed a new file", "z.db", false, EStep::Placed, nothing, "", {}},
        {"killed once it placed a new file in new folders", "x/y/z.db", false, EStep::Placed, nothing, "", {}},
        {"killed once it settled", "T", true, EStep::Settled, nothing, "T/made" + exists, kRun},
        {"killed once it placed, another writing into a placed folder", "T", true, EStep::Placed,
         [](const fs::path& t, const fs::path&) { platform::WriteFileAtomic(t / "sub" / "deep" / "theirs", "theirs"); },
         "T/sub" + exists + ": a run that was killed placed it, and not all of it could be taken back",
         {"sub", "sub/deep", "sub/deep/theirs"}},
        // The new entry is apt to get an inode number that the removed one had.
        {"killed once it placed, another replacing a placed entry", "T", true, EStep::Placed,
         [](const fs::path& t, const fs::path&) {
             fs::remove_all(t / "made");
             platform::WriteFileAtomic(t / "made", "theirs");
         },
         "T/made" + exists + ": a run that was killed placed an entry there, which another has replaced since",
         {"made"}},
        // As its take-back had moved a placed folder aside, and an entry that is not its own.
        {"killed while it took back", "T", true, EStep::Placed,
         [](const fs::path& t, const fs::path& staging) {
             fs::rename(t / "sub", staging / "taken-1");
             platform::WriteFileAtomic(staging / "taken-2", "theirs");
         },
         "", {}, true},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        platform::test::STempDir dir("madefiles");
        const fs::path t = dir.path / "T";
        fs::create_directories(t);
        platform::WriteFileAtomic(t / "mine", "mine");
        const fs::path target = dir.path / c.target;
        KilledRun([&](platform::CMadeFiles& made) {
            const fs::path at = made.Enter(made.Stage(target, c.folder ? kEntries : std::vector<std::string>{}));
            if (c.folder)
                WriteRun(at);
            else
                platform::WriteFileAtomic(at, "run");
            if (c.step == EStep::Placed)
                made.Place();
            if (c.step == EStep::Settled)
                made.Settle();
        });
        // The staging folder in the target where it was there, else beside the first folder made.
        const fs::path place = std::string(c.target) == "T" ? t : dir.path;
        ASSERT_EQ(Stagings(place).size(), 1u);
        const fs::path staging = place / Stagings(place).front();
        c.meanwhile(t, staging);
        const std::string said = WholeRun(target, c.folder);
        std::vector<std::string> expected{"T", "T/mine"};
        for (const std::string& name : c.theirs)
            expected.push_back("T/" + name);
        if (c.says.empty()) {
            EXPECT_EQ(said, "");
            std::string made;
            for (const fs::path& part : fs::path(c.target)) {
                made = made.empty() ? part.string() : made + "/" + part.string();
                if (made != "T")
                    expected.push_back(made);
            }
            if (c.folder)
                for (const std::string& name : kRun)
                    expected.push_back(made + "/" + name);
        } else {
            EXPECT_THAT(said, AllOf(StartsWith("Nothing was changed: \""), HasSubstr(c.says)));
            EXPECT_THAT(said, testing::EndsWith(c.says));
        }
        // What is not the killed run's own stays where the take-back found it.
        if (c.keepsStaging) {
            expected.push_back("T/" + staging.filename().string());
            expected.push_back("T/" + staging.filename().string() + "/taken-2");
            EXPECT_EQ(platform::ReadFileText(staging / "taken-2"), "theirs");
        }
        EXPECT_THAT(Listing(dir.path), UnorderedElementsAreArray(expected));
        EXPECT_EQ(platform::ReadFileText(t / "mine"), "mine");
        if (!c.folder) {
            EXPECT_EQ(platform::ReadFileText(target), "run");
        }
    }
}

// Only a staging folder of a run's own, with its record, of this place, is
// taken for a stale one: a folder of the user's by such a name (holding one
// folder, one empty folder, or nothing), another user's with a record of a
// killed run's, one open to others, a link or a file by that name, one whose
// record is a link or another's, and one with a record of another place all
// stay as they were with whatever they hold, and so does what a killed run of
// theirs placed; a staging folder of an earlier version ("new", "old") stays
// and is told. The run beside them stands.
TEST(MadeFiles, OnlyARunsOwnStagingFolderIsTakenForAStaleOne)
{
    const bool root = ::geteuid() == 0;
    const uid_t nobody = platform::test::NobodyUser();
    const gid_t group = platform::test::NobodyGroup();
    // A killed run's staging folder, as it left it, with K placed beside it.
    const auto killed = [](const fs::path& place) {
        KilledRun([&](platform::CMadeFiles& made) {
            WriteRun(made.Enter(made.Stage(place / "K", kEntries)));
            made.Place();
        });
        return place / Stagings(place).front();
    };
    const auto chownAll = [&](const fs::path& path) {
        ASSERT_EQ(::lchown(path.c_str(), nobody, group), 0);
        for (const auto& entry : fs::recursive_directory_iterator(path))
            ASSERT_EQ(::lchown(entry.path().c_str(), nobody, group), 0);
    };
    const fs::path notes = ".notes.staging-2024ab";
    struct SCase {
        const char* name;
        std::function<void(const fs::path& dir)> prepare;
        bool root{false};
        const char* told{nullptr};
    };
    const SCase cases[] = {
        {"the user's own, holding one folder",
         [&](const fs::path& dir) {
             fs::create_directories(dir / notes / "2024");
             platform::WriteFileAtomic(dir / notes / "2024" / "minutes", "mine");
             fs::permissions(dir / notes, fs::perms::owner_all);
         }},
        {"the user's own, holding one empty folder",
         [&](const fs::path& dir) {
             fs::create_directories(dir / notes / "2024");
             fs::permissions(dir / notes, fs::perms::owner_all);
         }},
        {"the user's own, empty",
         [&](const fs::path& dir) {
             fs::create_directories(dir / notes);
             fs::permissions(dir / notes, fs::perms::owner_all);
         }},
        {"another user's, with a killed run's record", [&](const fs::path& dir) { chownAll(killed(dir)); }, true},
        {"the user's own with a record, open to others",
         [&](const fs::path& dir) { fs::permissions(killed(dir), fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec); }},
        {"a link by that name to a killed run's staging folder",
         [&](const fs::path& dir) {
             fs::create_directories(dir / "elsewhere");
             const fs::path staging = killed(dir / "elsewhere");
             fs::create_directory_symlink(staging, dir / staging.filename());
         }},
        {"a file by that name", [&](const fs::path& dir) { platform::WriteFileAtomic(dir / notes, "mine"); }},
        {"its record a link to a killed run's",
         [&](const fs::path& dir) {
             const fs::path staging = killed(dir);
             fs::rename(staging / ".record", dir / "record");
             fs::create_symlink(dir / "record", staging / ".record");
         }},
        {"its record another user's",
         [&](const fs::path& dir) { ASSERT_EQ(::lchown((killed(dir) / ".record").c_str(), nobody, group), 0); }, true},
        {"a killed run's, moved here from another place",
         [&](const fs::path& dir) {
             fs::create_directories(dir / "elsewhere");
             const fs::path staging = killed(dir / "elsewhere");
             fs::rename(staging, dir / staging.filename());
         }},
        {"an earlier version's, holding new and old",
         [&](const fs::path& dir) {
             fs::create_directories(dir / ".K.staging-Ab12Cd" / "new" / "K");
             fs::create_directories(dir / ".K.staging-Ab12Cd" / "old");
             platform::WriteFileAtomic(dir / ".K.staging-Ab12Cd" / "old" / "1", "mine, replaced");
             fs::permissions(dir / ".K.staging-Ab12Cd", fs::perms::owner_all);
         },
         false, "\" was left by an earlier version of the tools and stays"},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.root && (!root || nobody == static_cast<uid_t>(-1))) {
            std::cout << "skipped (" << c.name << "): another user's files need root to make\n";
            continue;
        }
        platform::test::STempDir dir("madefiles");
        c.prepare(dir.path);
        const std::vector<std::string> before = Listing(dir.path);
        std::vector<std::string> told;
        EXPECT_EQ(WholeRun(dir.path / "T", true, &told), "");
        std::vector<std::string> expected = before;
        expected.emplace_back("T");
        for (const std::string& name : kRun)
            expected.push_back("T/" + name);
        EXPECT_THAT(Listing(dir.path), UnorderedElementsAreArray(expected));
        if (c.told != nullptr) {
            EXPECT_THAT(told, testing::ElementsAre(AllOf(StartsWith(InQuotes(dir.path / ".K.staging-Ab12Cd")),
                                                         HasSubstr(c.told), HasSubstr("then remove the folder"))));
            EXPECT_EQ(platform::ReadFileText(dir.path / ".K.staging-Ab12Cd" / "old" / "1"), "mine, replaced");
        } else {
            EXPECT_THAT(told, IsEmpty());
        }
        if (fs::exists(dir.path / notes / "2024" / "minutes")) {
            EXPECT_EQ(platform::ReadFileText(dir.path / notes / "2024" / "minutes"), "mine");
        }
    }
}

// A full disk where the record is written: when the staging folder is made
// (no inode, no block left for it) the run is refused in Stage; before the
// placing (the list of what is staged needs a block that is not there) it
// fails in Keep before it moves anything. Nothing of the run's is left, and
// what was there stays.
TEST(MadeFiles, AFullDiskWhereTheRecordIsWrittenChangesNothing)
{
    if (const std::string why = MountsOrSkip(); !why.empty())
        GTEST_SKIP() << why;
    struct SCase {
        const char* name;
        const char* options;
        bool fillFirst; // the disk filled before the run; else once the run has written
    };
    const SCase cases[] = {
        {"no inode for the record", "nr_inodes=2", false},
        {"no block for the record", "size=4k", true},
        {"no block for the list of what is staged", "size=64k", false},
    };
    // Everything written until the disk is full.
    const auto fill = [](const fs::path& file) {
        const platform::CFileHandle out(::open(file.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600));
        const std::string block(4096, 'x');
        while (::write(out.Get(), block.data(), block.size()) > 0) {
        }
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        platform::test::STempDir dir("madefiles");
        fs::create_directories(dir.path / "M");
        const platform::test::CTmpfs mounted(dir.path / "M", c.options);
        if (c.fillFirst)
            fill(dir.path / "M" / "filler");
        std::vector<std::string> before = Listing(dir.path);
        try {
            platform::CMadeFiles made;
            const fs::path at = made.Enter(made.Stage(dir.path / "M" / "T", kEntries));
            // So many files that the list of them fills more than a block.
            fs::create_directories(at / "made");
            for (int i = 0; i < 1500; ++i)
                platform::CFileHandle(::open((at / "made" / std::to_string(i)).c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600));
            fill(dir.path / "M" / "filler");
            made.Keep();
            ADD_FAILURE() << "the run stood";
        } catch (const platform::CFileError& e) {
            EXPECT_EQ(std::string(e.what()),
                      "Nothing was changed: " + InQuotes(dir.path / "M") + " cannot be written: No space left on device");
        }
        std::vector<std::string> after = Listing(dir.path);
        std::erase(after, "M/filler");
        std::erase(before, "M/filler");
        EXPECT_THAT(after, UnorderedElementsAreArray(before));
    }
}

// While a CInterruption lives, each of the signals only marks the run: the
// next check throws, the end takes back what was placed and removes the
// staging folder. A signal that was ignored stays ignored, the handling comes
// back at the end, and EndProcess ends the process by the signal.
TEST(MadeFiles, AnInterruptedRunEndsAtItsNextCheckAsAFailedOneDoes)
{
    for (const auto& [signal, name] : {std::pair{SIGINT, "SIGINT"}, {SIGTERM, "SIGTERM"}, {SIGHUP, "SIGHUP"}}) {
        SCOPED_TRACE(name);
        for (const bool placed : {false, true}) {
            SCOPED_TRACE(placed ? "once placed" : "before the placing");
            platform::test::STempDir dir("madefiles");
            {
                const platform::CInterruption interruption;
                platform::CMadeFiles made;
                WriteRun(made.Enter(made.Stage(dir.path / "T", kEntries)));
                const std::string says = std::string("Nothing was changed: the run was interrupted (") + name + ")";
                if (placed) {
                    // As a run that commits elsewhere once its files are placed checks before it commits.
                    made.Place();
                    ::raise(signal);
                    EXPECT_THAT([&] { platform::CInterruption::Check(); },
                                testing::ThrowsMessage<platform::CInterrupted>(says));
                } else {
                    ::raise(signal);
                    EXPECT_THAT([&] { made.Keep(); }, testing::ThrowsMessage<platform::CInterrupted>(says));
                }
            }
            EXPECT_THAT(Listing(dir.path), IsEmpty());
        }
        // Back to its handling before: the default, which ends a child.
        const pid_t child = ::fork();
        if (child == 0) {
            {
                const platform::CInterruption interruption;
            }
            ::raise(signal);
            ::_exit(0);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal) << status;
        // Ended by the signal after the run's own ending.
        const pid_t ended = ::fork();
        if (ended == 0) {
            const platform::CInterruption interruption;
            platform::CInterrupted(signal).EndProcess();
        }
        ::waitpid(ended, &status, 0);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal) << status;
    }
    // Ignored before the run, as nohup ignores SIGHUP: ignored through it.
    struct sigaction ignore {};
    struct sigaction before {};
    ignore.sa_handler = SIG_IGN;
    ::sigaction(SIGHUP, &ignore, &before);
    {
        const platform::CInterruption interruption;
        ::raise(SIGHUP);
        EXPECT_NO_THROW(platform::CInterruption::Check());
    }
    ::sigaction(SIGHUP, &before, nullptr);
}

// The messages of a run's work quote staged paths: told, they name the
// places as the user named them, those of a run within the run's own too.
TEST(MadeFiles, MessagesNameThePlacesAsTheUserNamedThem)
{
    platform::test::STempDir dir("madefiles");
    platform::test::CWorkingFolder here(dir.path);
    fs::create_directories(dir.path / "T");
    platform::CMadeFiles made;
    const fs::path whole = made.Stage(dir.path / "T", kEntries);
    const fs::path relative = made.Stage("new/db");
    EXPECT_EQ(made.Told("Cannot write \"" + (whole / "made" / "file").string() + "\": No space left on device"),
              "Cannot write " + InQuotes(dir.path / "T" / "made" / "file") + ": No space left on device");
    EXPECT_EQ(made.Placed(relative / "catalog.sqlite"), fs::path("new/db/catalog.sqlite"));
    const fs::path at = made.Enter(whole);
    EXPECT_EQ(made.Told("Cannot write \"" + (at / "made").string() + "\": Disk quota exceeded"),
              "Cannot write " + InQuotes(dir.path / "T" / "made") + ": Disk quota exceeded");
    EXPECT_EQ(made.Told("filesystem error: cannot create directories: No space left on device [" +
                        (at / "sub").string() + "]"),
              "filesystem error: cannot create directories: No space left on device [" + (dir.path / "T" / "sub").string() + "]");
    // A run within the run, staged below the folder that the run entered.
    fs::create_directories(at / "sub");
    platform::CMadeFiles inner;
    const fs::path nested = inner.Stage(at / "sub" / "db", {"catalog.sqlite"});
    EXPECT_EQ(made.Told("Cannot create " + (nested / "catalog.sqlite").string() + ": disk I/O error"),
              "Cannot create " + (dir.path / "T" / "sub" / "db" / "catalog.sqlite").string() + ": disk I/O error");
    EXPECT_EQ(made.Told("role \"demo\" already exists"), "role \"demo\" already exists");
}

} // namespace
