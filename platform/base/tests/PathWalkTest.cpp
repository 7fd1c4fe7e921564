// A path walked name by name: what it leads to through links, "." and "..", where it stops and why, and what the rule sees.
#include "platform/base/PathWalk.h"

#include "platform/base/FileIO.h"
#include "platform/base/tests/Mounts.h"
#include "platform/base/tests/TempDir.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace fs = std::filesystem;
using platform::EPathTail;
using platform::SPathStep;
using platform::SPathWalk;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

namespace {

std::string AcceptAll(const SPathStep&)
{
    return {};
}

// The folder of the walk's shapes, open as the folder that relative paths start from.
class PathWalkTest : public testing::Test {
protected:
    void SetUp() override
    {
        const fs::path& d = m_dir.path;
        fs::create_directories(d / "a" / "b");
        platform::WriteFileAtomic(d / "f", "file");
        fs::create_directory_symlink(d / "a", d / "L");       // absolute
        fs::create_directory_symlink("a/b", d / "R");         // relative
        fs::create_directory_symlink("L/b", d / "C");         // through another link
        fs::create_directory_symlink("nothing", d / "N");     // to nothing
        fs::create_directory_symlink("a/b/..", d / "Up");     // ".." in a link
        fs::create_directory_symlink("/", d / "Root");        // the root alone
        fs::create_directory_symlink("loop2", d / "loop1");
        fs::create_directory_symlink("loop1", d / "loop2");
        m_from = platform::CFileHandle(::open(d.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
        ASSERT_TRUE(m_from);
    }

    SPathWalk Walk(const fs::path& path, EPathTail tail = EPathTail::Whole,
                   const platform::FPathRule& rule = AcceptAll) const
    {
        return platform::WalkPath(path, rule, tail, m_from.Get());
    }

    // The identity of an entry, a link followed where asked.
    static std::pair<dev_t, ino_t> Identity(const fs::path& path, bool follow = false)
    {
        struct stat info {};
        EXPECT_EQ(follow ? ::stat(path.c_str(), &info) : ::lstat(path.c_str(), &info), 0) << path;
        return {info.st_dev, info.st_ino};
    }

    platform::test::STempDir m_dir{"pathwalk"};
    platform::CFileHandle m_from;
};

// Each path leads where the kernel's own lookup leads, "." passed over, ".."
// the physical parent (after a link, the parent of its target), and names
// it by a path that reaches the same entry.
TEST_F(PathWalkTest, LeadsWhereTheKernelLeadsAndNamesItByAPathThatReachesIt)
{
    const fs::path& d = m_dir.path;
    const std::string root = d.root_path().string();
    const struct {
        std::string path;
        const char* real;  // below the folder
        std::string shown; // as the walk names it
    } cases[] = {
        {"a/b", "a/b", "a/b"},
        {"./a/./b/.", "a/b", "a/b"},
        {"a//b/", "a/b", "a/b"},
        {"a/b/..", "a", "a"},
        {"a/../a/b", "a/b", "a/b"},
        {"L", "a", "L"},
        {"L/b", "a/b", "L/b"},
        {"L/..", ".", "L/.."},
        {"R/..", "a", "R/.."},
        {"R/../..", ".", "R/../.."},
        {"C", "a/b", "C"},
        {"C/..", "a", "C/.."},
        {"Up", "a", "Up"},
        {"L/b/../../f", "f", "L/../f"},
        {"f", "f", "f"},
        {"Root" + d.string(), ".", "Root" + d.string()},
        {(d / "L" / "b").string(), "a/b", (d / "L" / "b").string()},
        {"", ".", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        const SPathWalk walked = Walk(c.path);
        ASSERT_TRUE(walked.Found()) << walked.error << " at " << walked.at << ": " << walked.fault;
        const auto [device, inode] = Identity(d / c.real);
        EXPECT_EQ(walked.info.st_dev, device);
        EXPECT_EQ(walked.info.st_ino, inode);
        EXPECT_EQ(walked.shown, c.shown);
        EXPECT_THAT(walked.missing, IsEmpty());
        // The name it gives reaches the same entry, through the kernel's own lookup.
        const fs::path again = c.shown.empty() ? d : c.shown.front() == '/' ? fs::path(c.shown) : d / c.shown;
        EXPECT_EQ(Identity(again, true), Identity(d / c.real));
    }
}

// A mount point is the mounted file system's root, and ".." from it leads back to the folder it is mounted in.
TEST_F(PathWalkTest, AMountPointIsCrossedBothWays)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "mounting a tmpfs needs root";
    if (const std::string why = platform::test::PrivateMounts(); !why.empty())
        GTEST_SKIP() << why;
    const fs::path& d = m_dir.path;
    fs::create_directories(d / "m");
    const platform::test::CTmpfs mounted(d / "m");
    fs::create_directories(d / "m" / "in");
    // The folder opened again in this mount namespace, where the mount is seen.
    m_from = platform::CFileHandle(::open(d.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    for (const auto& [path, real] : {std::pair{"m/in", "m/in"}, {"m", "m"}, {"m/in/../..", "."}, {"L/../m/..", "."}}) {
        SCOPED_TRACE(path);
        const SPathWalk walked = Walk(path);
        ASSERT_TRUE(walked.Found());
        EXPECT_EQ(std::pair(walked.info.st_dev, walked.info.st_ino), Identity(d / real));
    }
}

// A path that cannot be walked answers why and where: the entry, the link
// whose names it was in, whether reading or following a link failed. A
// missing tail is answered where asked for, below the deepest folder there,
// but never in a link's names.
TEST_F(PathWalkTest, StopsWhereThePathCannotBeWalkedAndAnswersAMissingTailWhereAskedFor)
{
    const fs::path& d = m_dir.path;
    const struct {
        const char* path;
        EPathTail tail;
        int error;
        const char* at;
        const char* link;
        bool reading;
        std::vector<std::string> missing; // where found
        const char* held;                 // the folder answered, below the folder
        const char* shown;
    } cases[] = {
        {"f/x", EPathTail::Whole, ENOTDIR, "f", "", false, {}, nullptr, nullptr},
        {"f/.", EPathTail::Whole, ENOTDIR, "f", "", false, {}, nullptr, nullptr},
        {"a/x/y", EPathTail::Whole, ENOENT, "a/x", "", false, {}, nullptr, nullptr},
        {"N", EPathTail::Whole, ENOENT, "nothing", "N", false, {}, nullptr, nullptr},
        {"N", EPathTail::Missing, ENOENT, "nothing", "N", false, {}, nullptr, nullptr},
        {"L/N2/x", EPathTail::Missing, 0, nullptr, nullptr, false, {"N2", "x"}, "a", "L"},
        {"loop1", EPathTail::Whole, ELOOP, nullptr, nullptr, true, {}, nullptr, nullptr},
        {"a/x/./y/..", EPathTail::Missing, 0, nullptr, nullptr, false, {"x", ".", "y", ".."}, "a", "a"},
        {"R/x", EPathTail::Missing, 0, nullptr, nullptr, false, {"x"}, "a/b", "R"},
        {"x", EPathTail::Missing, 0, nullptr, nullptr, false, {"x"}, ".", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        const SPathWalk walked = Walk(c.path, c.tail);
        EXPECT_EQ(walked.error, c.error);
        EXPECT_EQ(walked.reading, c.reading);
        if (c.at != nullptr) {
            EXPECT_EQ(walked.at, c.at);
            EXPECT_EQ(walked.link, c.link);
        }
        if (c.error != 0) {
            EXPECT_FALSE(walked.Found());
            EXPECT_FALSE(walked.handle);
            continue;
        }
        ASSERT_TRUE(walked.Found()) << walked.at;
        EXPECT_THAT(walked.missing, ElementsAreArray(c.missing));
        EXPECT_EQ(walked.shown, c.shown);
        const auto [device, inode] = Identity(d / c.held);
        EXPECT_EQ(walked.info.st_ino, inode);
        EXPECT_EQ(walked.info.st_dev, device);
    }
    // Nothing was made by any of them.
    EXPECT_FALSE(fs::exists(d / "a" / "x"));
    EXPECT_FALSE(fs::exists(d / "x"));
}

// The rule sees every name looked up, in order, with the folder it is looked
// up in and whether it is the last; a link it refuses is never followed, and
// its text is the walk's answer.
TEST_F(PathWalkTest, TheRuleSeesEveryNameLookedUpAndALinkItRefusesIsNotFollowed)
{
    std::vector<std::string> seen;
    const auto record = [&](const SPathStep& step) -> std::string {
        struct stat folder {};
        EXPECT_EQ(::fstat(step.folder, &folder), 0);
        EXPECT_EQ(folder.st_ino, step.folderInfo.st_ino);
        seen.push_back(step.folderShown + "|" + step.name + "|" + step.shown + (step.last ? "|last" : "") +
                       (step.entry == nullptr ? "|none" : S_ISLNK(step.entry->st_mode) ? "|link" : ""));
        return step.name == "L" ? "refused " + step.shown : "";
    };
    const SPathWalk walked = Walk("R/../x", EPathTail::Missing, record);
    EXPECT_TRUE(walked.Found());
    EXPECT_THAT(seen, ElementsAre("|R|R|link", "|a|a", "a|b|a/b", "R/..|x|R/../x|last|none"));

    seen.clear();
    const SPathWalk refused = Walk("C/b", EPathTail::Whole, record);
    EXPECT_EQ(refused.fault, "refused L");
    EXPECT_EQ(refused.at, "L");
    EXPECT_EQ(refused.link, "C");
    EXPECT_FALSE(refused.handle);
    EXPECT_THAT(seen, ElementsAre("|C|C|link", "|L|L|link"));
}

// Made, each missing name is made in the folder held, after the rule saw the
// folder without it, and then walked like the rest; a rule that refuses the
// folder makes nothing.
TEST_F(PathWalkTest, AMadeTailIsMadeNameByNameInTheFolderHeldAndCheckedLikeTheRest)
{
    const fs::path& d = m_dir.path;
    std::vector<std::string> seen;
    const SPathWalk walked = Walk("L/m1/../m2/m3", EPathTail::Made, [&](const SPathStep& step) -> std::string {
        if (step.shown.rfind("L", 0) == 0)
            seen.push_back(step.shown + (step.entry == nullptr ? "|none" : ""));
        return {};
    });
    ASSERT_TRUE(walked.Found()) << walked.error << " at " << walked.at;
    EXPECT_EQ(walked.shown, "L/m2/m3");
    EXPECT_EQ(walked.info.st_ino, Identity(d / "a" / "m2" / "m3").second);
    EXPECT_TRUE(fs::is_directory(d / "a" / "m1"));
    const mode_t mask = ::umask(0);
    ::umask(mask);
    EXPECT_EQ(walked.info.st_mode & 07777, 0755 & ~mask);
    EXPECT_THAT(seen, ElementsAre("L", "L/m1|none", "L/m1", "L/m2|none", "L/m2", "L/m2/m3|none", "L/m2/m3"));

    const SPathWalk refused = Walk("a/n1/n2", EPathTail::Made, [](const SPathStep& step) -> std::string {
        return step.entry == nullptr ? "not in " + step.folderShown : "";
    });
    EXPECT_EQ(refused.fault, "not in a");
    EXPECT_FALSE(fs::exists(d / "a" / "n1"));
}

// What the walk answers is what it examined: a folder put in place of a link,
// or a link in place of a folder, after the rule saw the name changes neither
// what the walk holds nor where it goes on.
TEST_F(PathWalkTest, WhatTheRuleExaminedIsWhatTheWalkHolds)
{
    const fs::path& d = m_dir.path;
    fs::create_directories(d / "s" / "inner");
    fs::create_directories(d / "elsewhere" / "inner");
    const auto examined = Identity(d / "s" / "inner");
    const SPathWalk walked = Walk("s/inner", EPathTail::Whole, [&](const SPathStep& step) -> std::string {
        if (step.name == "s") {
            // Swapped once examined: the name now holds a link to another folder.
            fs::rename(d / "s", d / "s.aside");
            fs::create_directory_symlink(d / "elsewhere", d / "s");
        }
        return {};
    });
    ASSERT_TRUE(walked.Found());
    EXPECT_EQ(walked.info.st_ino, examined.second);

    // A link examined and accepted is read from its own descriptor, not from the name.
    const SPathWalk link = Walk("L", EPathTail::Whole, [&](const SPathStep& step) -> std::string {
        if (step.name == "L") {
            fs::remove(d / "L");
            fs::create_directory_symlink(d / "elsewhere", d / "L");
        }
        return {};
    });
    ASSERT_TRUE(link.Found());
    EXPECT_EQ(link.info.st_ino, Identity(d / "a").second);
}

} // namespace
