// DemoFolder on every shape of demo folder: one that no other user can redirect is made where missing and told by its identity; any other is refused, named, and nothing changes.
#include "platform/base/CommandLine.h"
#include "platform/base/FileHandle.h"
#include "platform/base/FileIO.h"
#include "platform/base/tests/Mounts.h"
#include "platform/base/tests/TempDir.h"
#include "tools/tests/Tools.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::StartsWith;
using yq::tools::test::InQuotes;
using yq::tools::test::Listing;

// A folder of the user's own (or of another user's), with the mode given.
void Folder(const fs::path& folder, mode_t mode, bool theirs = false)
{
    fs::create_directories(folder);
    ASSERT_EQ(::chmod(folder.c_str(), mode), 0);
    if (theirs) {
        ASSERT_EQ(::chown(folder.c_str(), platform::test::NobodyUser(), platform::test::NobodyGroup()), 0);
    }
}

// A link to the folder (made where the link is absolute), another user's where asked.
void Link(const fs::path& link, const fs::path& to, bool theirs = false)
{
    fs::create_directories(link.parent_path());
    if (to.is_absolute())
        fs::create_directories(to);
    fs::create_directory_symlink(to, link);
    if (theirs) {
        ASSERT_EQ(::lchown(link.c_str(), platform::test::NobodyUser(), platform::test::NobodyGroup()), 0);
    }
}

std::string Identity(const fs::path& folder)
{
    struct stat info {};
    EXPECT_EQ(::stat(folder.c_str(), &info), 0) << folder;
    return std::to_string(info.st_dev) + " " + std::to_string(info.st_ino) + "\n";
}

// New, with missing levels, the user's own, root's in a sticky folder of
// root's, below the user's link, and with "." and ".."; refused: a 0777
// folder of another user's holding an earlier demo and a link to a file of
// root's, another user's folder (or a new one) in a folder that a group
// shares, below or at another user's link, in another user's 1777 folder,
// another user's in a sticky folder of root's, a file; and, run by another
// user, his own folder in a sticky folder of root's and root's link to it,
// but not root's folder.
TEST(DemoFolderTest, AFolderThatNoOtherUserCanRedirectIsMadeAndToldAndAnyOtherIsRefusedUnchanged)
{
    if (const std::string why = platform::test::NoOtherUser(); !why.empty())
        GTEST_SKIP() << why << ": every refused shape is another user's";
    struct SShape {
        const char* name;
        std::function<void(const fs::path& dir)> prepare;
        const char* path;    // as typed, below the row's folder
        const char* real;    // the folder that it names, below the row's folder; nullptr where refused
        const char* says{""}; // what the refusal says after the path typed
        bool theirs{false};  // run by the user nobody
    };
    const auto none = [](const fs::path&) {};
    const auto own = [](const fs::path& dir) {
        Folder(dir / "own" / "sub", 0755);
        platform::WriteFileAtomic(dir / "own" / "notes", "mine");
    };
    const SShape shapes[] = {
        {"new", none, "demo", "demo"},
        {"new, its folders missing too", none, "a/b/demo", "a/b/demo"},
        {"the user's own", own, "own", "own"},
        {"the user's own, named with \".\" and \"..\"", own, "own/./sub/..", "own"},
        {"new after \"..\"", own, "own/sub/../new", "own/new"},
        {"root's in a sticky folder of root's",
         [](const fs::path& dir) {
             Folder(dir / "tmp", 01777);
             Folder(dir / "tmp" / "x", 0755);
         },
         "tmp/x", "tmp/x"},
        {"below the user's link", [](const fs::path& dir) { Link(dir / "L", dir / "real" / "deep"); }, "L/demo",
         "real/deep/demo"},
        {"\"..\" after the user's link", [](const fs::path& dir) { Link(dir / "L", dir / "real" / "deep"); }, "L/..",
         "real"},
        {"a 0777 folder of another user's holding an earlier demo",
         [](const fs::path& dir) {
             Folder(dir / "pub" / "demo", 0777, true);
             platform::WriteFileAtomic(dir / "pub" / "demo" / ".yq-demo", "# theirs\n");
             platform::WriteFileAtomic(dir / "roots", "root's");
             fs::create_symlink(dir / "roots", dir / "pub" / "demo" / ".yq-demo.new");
         },
         "pub/demo", nullptr, " belongs to the user nobody"},
        {"another user's folder in a folder that a group shares",
         [](const fs::path& dir) {
             Folder(dir / "g", 02775);
             ASSERT_EQ(::chown((dir / "g").c_str(), 0, platform::test::NobodyGroup()), 0);
             Folder(dir / "g" / "demo", 0755, true);
         },
         "g/demo", nullptr, ", which may be written by users other than its owner"},
        {"a new folder in a folder that a group shares", [](const fs::path& dir) { Folder(dir / "g", 02775); },
         "g/demo", nullptr, ", which may be written by users other than its owner"},
        {"below another user's link", [](const fs::path& dir) { Link(dir / "hisL", dir / "real", true); }, "hisL/demo",
         nullptr, " is reached through the link "},
        {"another user's link", [](const fs::path& dir) { Link(dir / "hisL", dir / "real", true); }, "hisL", nullptr,
         " is a link of the user nobody"},
        {"another user's link, named with \"/.\"", [](const fs::path& dir) { Link(dir / "hisL", dir / "real", true); },
         "hisL/.", nullptr, " is reached through the link "},
        {"another user's link that the user's link leads through",
         [](const fs::path& dir) {
             Link(dir / "hisL", dir / "real", true);
             Link(dir / "L", "hisL/deep");
         },
         "L", nullptr, " is reached through the link "},
        {"in another user's 1777 folder", [](const fs::path& dir) { Folder(dir / "pub", 01777, true); }, "pub/demo",
         nullptr, ", which belongs to the user nobody"},
        {"another user's in a sticky folder of root's",
         [](const fs::path& dir) {
             Folder(dir / "tmp", 01777);
             Folder(dir / "tmp" / "his", 0755, true);
         },
         "tmp/his/demo", nullptr, ", which belongs to the user nobody and lies in "},
        {"a file", [](const fs::path& dir) { platform::WriteFileAtomic(dir / "f", "file"); }, "f", nullptr,
         " is no folder"},
        {"\"..\" after a missing folder", none, "gone/../demo", nullptr, " cannot be made"},
        {"his own in a sticky folder of root's, run by him",
         [](const fs::path& dir) {
             Folder(dir / "tmp", 01777);
             Folder(dir / "tmp" / "his", 0755, true);
         },
         "tmp/his", "tmp/his", "", true},
        {"root's link to his own, run by him",
         [](const fs::path& dir) {
             Folder(dir / "tmp", 01777);
             Folder(dir / "tmp" / "his", 0755, true);
             Link(dir / "rootL", dir / "tmp" / "his");
         },
         "rootL", "tmp/his", "", true},
        {"root's, run by another user", own, "own", nullptr, " belongs to the user root", true},
    };
    const fs::path tool = yq::tools::test::Tool("DemoFolder");
    for (const SShape& s : shapes) {
        SCOPED_TRACE(s.name);
        platform::test::STempDir dir("demofolder");
        ASSERT_EQ(::chmod(dir.path.c_str(), 0755), 0);
        s.prepare(dir.path);
        const std::vector<std::string> before = Listing(dir.path);
        const fs::path typed = dir.path / s.path;
        const platform::CProgramResult r =
            s.theirs ? platform::RunProgram("/usr/bin/setpriv",
                                            {"--reuid=nobody", "--regid=nogroup", "--clear-groups", "--", tool.string(),
                                             typed.string()},
                                            yq::tools::test::kTimeout)
                     : platform::RunProgram(tool, {typed.string()}, yq::tools::test::kTimeout);
        if (s.real != nullptr) {
            EXPECT_EQ(r.m_exitStatus, 0) << r.m_output;
            EXPECT_EQ(r.m_output, Identity(dir.path / s.real));
            struct stat info {};
            ASSERT_EQ(::lstat((dir.path / s.real).c_str(), &info), 0);
            EXPECT_TRUE(S_ISDIR(info.st_mode));
            EXPECT_EQ(info.st_mode & (S_IWGRP | S_IWOTH), 0u);
            continue;
        }
        EXPECT_EQ(r.m_exitStatus, 1) << r.m_output;
        EXPECT_THAT(r.m_output, StartsWith("DemoFolder: " + InQuotes(typed)));
        EXPECT_THAT(r.m_output, HasSubstr(s.says));
        EXPECT_EQ(std::count(r.m_output.begin(), r.m_output.end(), '\n'), 1) << r.m_output;
        EXPECT_EQ(Listing(dir.path), before);
    }
}

// The path as the user typed it, relative to the working folder, is the one
// walked and named: the demo script gives it so.
TEST(DemoFolderTest, ARelativePathIsTakenFromTheWorkingFolderAndNamedAsTyped)
{
    platform::test::STempDir dir("demofolder");
    fs::create_directories(dir.path / "work");
    const platform::CFileHandle work(::open((dir.path / "work").c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    const fs::path tool = fs::absolute(yq::tools::test::Tool("DemoFolder"));
    platform::CProgramResult r = platform::RunProgram(tool, {"demo/x"}, yq::tools::test::kTimeout, {}, work.Get());
    EXPECT_EQ(r.m_exitStatus, 0) << r.m_output;
    EXPECT_EQ(r.m_output, Identity(dir.path / "work" / "demo" / "x"));
    platform::WriteFileAtomic(dir.path / "work" / "f", "file");
    r = platform::RunProgram(tool, {"f/x"}, yq::tools::test::kTimeout, {}, work.Get());
    EXPECT_EQ(r.m_exitStatus, 1);
    EXPECT_EQ(r.m_output, "DemoFolder: \"f/x\" cannot be reached: \"f\" is no folder\n");
    r = platform::RunProgram(tool, {}, yq::tools::test::kTimeout, {}, work.Get());
    EXPECT_EQ(r.m_exitStatus, platform::kExitUsage);
}

} // namespace
