// The sample-data tools follow a link on the way to their target only where it is the user's or root's: anywhere on the path, in every form of naming it, and whatever another user swaps in meanwhile.
#include "platform/base/FileIO.h"
#include "platform/base/tests/Mounts.h"
#include "platform/base/tests/TempDir.h"
#include "tools/tests/ToolForms.h"
#include "tools/tests/Tools.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;
using platform::CProgramResult;
using testing::ElementsAreArray;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;
using yq::tools::test::FormName;
using yq::tools::test::HasStrace;
using yq::tools::test::InQuotes;
using yq::tools::test::kStrace;
using yq::tools::test::kTools;
using yq::tools::test::Listing;
using yq::tools::test::STool;

// Each row's folder: "g", a folder that a group shares (root's, 2775, the
// group nobody's), where the kernel protects no link; "V", the victim's
// folder (root's), holding "s"; "W/inner", another folder of root's; "H",
// the folder of the user nobody.
class ToolLinkTest : public testing::TestWithParam<STool> {
protected:
    void SetUp() override
    {
        if (const std::string why = platform::test::NoOtherUser(); !why.empty())
            GTEST_SKIP() << why << ": the links are another user's";
        // On a tmpfs of their own where one can be mounted: the runs sync every file they write.
        if (platform::test::PrivateMounts().empty())
            m_tmpfs.emplace(m_root.path, "size=1g");
        // Open to the other user, whose runs go below it.
        ASSERT_EQ(::chmod(m_root.path.c_str(), 0755), 0);
    }

    const STool& F() const { return GetParam(); }

    fs::path Dir(const std::string& row) const
    {
        const fs::path dir = m_root.path / (std::to_string(++m_rows) + "-" + row);
        fs::create_directories(dir / "g");
        fs::create_directories(dir / "V" / "s");
        fs::create_directories(dir / "W" / "inner");
        fs::create_directories(dir / "H");
        platform::WriteFileAtomic(dir / "V" / "s" / "theirs", "the victim's");
        EXPECT_EQ(::chmod(dir.c_str(), 0755), 0);
        EXPECT_EQ(::chown((dir / "g").c_str(), 0, platform::test::NobodyGroup()), 0);
        EXPECT_EQ(::chmod((dir / "g").c_str(), 02775), 0);
        EXPECT_EQ(::chown((dir / "H").c_str(), platform::test::NobodyUser(), platform::test::NobodyGroup()), 0);
        return dir;
    }

    // The target as the tool takes it for the folder as typed (trailing "/" and all).
    std::string Target(const std::string& folder) const
    {
        if (F().file == nullptr)
            return folder;
        std::string trimmed = folder;
        while (trimmed.size() > 1 && trimmed.back() == '/')
            trimmed.pop_back();
        return trimmed + "/" + F().file;
    }

    // The run, by the user nobody where asked, started by the wrapper's command line where one is given.
    CProgramResult Run(const fs::path& own, const std::string& target, bool theirs = false,
                       std::vector<std::string> wrapper = {}) const
    {
        if (theirs)
            wrapper.insert(wrapper.begin(), {"/usr/bin/setpriv", "--reuid=nobody", "--regid=nogroup", "--clear-groups", "--"});
        return yq::tools::test::RunTool(F().program, F().arguments(own, Target(target)), F().input, wrapper);
    }

    // The victim's folder holds what it held.
    static void ExpectVictimUntouched(const fs::path& dir)
    {
        EXPECT_THAT(Listing(dir / "V"), ElementsAreArray({"s", "s/theirs"}));
        EXPECT_EQ(platform::ReadFileText(dir / "V" / "s" / "theirs"), "the victim's");
    }

private:
    platform::test::STempDir m_root{"toollink"};
    std::optional<platform::test::CTmpfs> m_tmpfs;
    mutable int m_rows{0};
};

INSTANTIATE_TEST_SUITE_P(Tools, ToolLinkTest, testing::ValuesIn(kTools), FormName);

// A link to the folder, its owner the user nobody where asked.
void Link(const fs::path& link, const fs::path& to, bool theirs)
{
    fs::create_directory_symlink(to, link);
    if (theirs) {
        ASSERT_EQ(::lchown(link.c_str(), platform::test::NobodyUser(), platform::test::NobodyGroup()), 0);
    }
}

// Another user's link to the victim's folder as the target (with "/.", "/./"
// and "/s/.." after it too), above the target, after ".." after a link of
// the user's, and among the names of a link of the user's: the run is
// refused, naming that link where it stands on the path, and changes nothing.
// The user's own links in the same places, and root's and his own for a run
// of another user, are followed: the run stands where they lead.
TEST_P(ToolLinkTest, FollowsOnlyTheUsersAndRootsLinksAnywhereOnTheTargetsPath)
{
    struct SShape {
        const char* name;
        std::function<void(const fs::path& dir)> prepare;
        const char* folder; // as typed, below the row's folder
        const char* named;  // the link that the refusal names, below the row's folder; nullptr where the run stands
        const char* real;   // where the run stands, below the row's folder
        bool theirs{false}; // run by the user nobody
    };
    const auto link = [](const char* name, const char* to, bool theirs) {
        return [=](const fs::path& dir) { Link(dir / name, dir / to, theirs); };
    };
    const SShape shapes[] = {
        {"another user's link as the target", link("g/T", "V", true), "g/T", "g/T", nullptr},
        {"another user's link, with \"/.\"", link("g/T", "V", true), "g/T/.", "g/T", nullptr},
        {"another user's link, with \"/./\"", link("g/T", "V", true), "g/T/./", "g/T", nullptr},
        {"another user's link, with \"/s/..\"", link("g/T", "V", true), "g/T/s/..", "g/T", nullptr},
        {"another user's link above the target", link("g/L", "V", true), "g/L/T", "g/L", nullptr},
        {"another user's link after \"..\" after the user's link",
         [](const fs::path& dir) {
             Link(dir / "g" / "M", dir / "W" / "inner", false);
             Link(dir / "W" / "L", dir / "V", true);
         },
         "g/M/../L/T", "g/M/../L", nullptr},
        {"another user's link among the names of the user's link",
         [](const fs::path& dir) {
             Link(dir / "g" / "L", dir / "V", true);
             fs::create_directory_symlink("L/s", dir / "g" / "U");
         },
         "g/U/T", "g/L", nullptr},
        {"the user's link as the target", link("g/T", "V", false), "g/T", nullptr, "V"},
        {"the user's link, with \"/.\"", link("g/T", "V", false), "g/T/.", nullptr, "V"},
        {"the user's link, with \"/s/..\"", link("g/T", "V", false), "g/T/s/..", nullptr, "V"},
        {"the user's link above the target", link("g/L", "V", false), "g/L/T", nullptr, "V/T"},
        {"\"..\" after the user's link", link("g/M", "W/inner", false), "g/M/../T", nullptr, "W/T"},
        {"root's link, run by another user", link("g/R", "H", false), "g/R", nullptr, "H", true},
        {"his own link, run by him", link("g/N", "H", true), "g/N/T", nullptr, "H/T", true},
    };
    for (const SShape& s : shapes) {
        SCOPED_TRACE(s.name);
        const fs::path dir = Dir("links");
        s.prepare(dir);
        const std::vector<std::string> before = Listing(dir);
        const fs::path own = s.theirs ? dir / "H" : dir;
        const CProgramResult r = Run(own, (dir / s.folder).string(), s.theirs);
        if (s.named != nullptr) {
            EXPECT_NE(r.m_exitStatus, 0) << r.m_output;
            EXPECT_THAT(r.m_output, StartsWith(std::string(F().program) + ": Nothing was changed: " +
                                               InQuotes(dir / s.named) +
                                               " is another user's link, which a run does not follow"));
            EXPECT_THAT(Listing(dir), ElementsAreArray(before));
            continue;
        }
        EXPECT_EQ(r.m_exitStatus, 0) << r.m_output;
        EXPECT_TRUE(fs::exists(dir / s.real / F().entry)) << dir / s.real / F().entry;
        for (const std::string& entry : Listing(dir))
            EXPECT_THAT(entry, Not(HasSubstr(".staging-")));
        if (std::string(s.real).rfind("V", 0) != 0)
            ExpectVictimUntouched(dir);
    }
}

// Another user swaps, in the folder that his group shares, his link to the
// victim's folder and a folder of his at the target's name (RENAME_EXCHANGE)
// over and over, while the run, held for a moment between its opening of the
// target and what comes next, runs 40 times: the victim's folder is never
// written; each run is refused at the link or writes into his folder.
TEST_P(ToolLinkTest, AnotherUserSwappingHisLinkAndHisFolderAtTheTargetNeverMakesItWriteThroughTheLink)
{
    if (!HasStrace())
        GTEST_SKIP() << "no strace to hold the run between its steps";
    constexpr int kRuns = 40;
    const fs::path dir = Dir("race");
    const fs::path target = dir / "g" / "T";
    const fs::path aside = dir / "g" / "his";
    Link(target, dir / "V", true);
    fs::create_directories(aside);
    ASSERT_EQ(::chown(aside.c_str(), platform::test::NobodyUser(), platform::test::NobodyGroup()), 0);
    platform::test::CSharedCount swaps;
    int runs = 0;
    int refused = 0;
    {
        platform::test::COtherUser other(platform::test::NobodyUser(), platform::test::NobodyGroup(), [&] {
            if (::renameat2(AT_FDCWD, target.c_str(), AT_FDCWD, aside.c_str(), RENAME_EXCHANGE) == 0)
                swaps.Add();
        });
        // The first system call that names the target is held for 30 ms before it returns.
        const std::vector<std::string> hold{kStrace, "-f", "-o", "/dev/null", "-P", target.string(),
                                            "-e", "trace=openat", "-e", "inject=openat:delay_exit=30000:when=1"};
        for (; runs < kRuns; ++runs) {
            SCOPED_TRACE(runs);
            // What else a run makes goes into a new folder each time, so that nothing there stops it first.
            const CProgramResult r = Run(dir / ("own-" + std::to_string(runs)), target.string(), false, hold);
            if (r.m_exitStatus != 0)
                ++refused;
            EXPECT_THAT(Listing(dir / "V"), ElementsAreArray({"s", "s/theirs"})) << r.m_output;
            if (Listing(dir / "V").size() != 2)
                break;
        }
    }
    EXPECT_GT(swaps.Get(), 0);
    ExpectVictimUntouched(dir);
    std::cout << runs << " runs, " << refused << " of them refused, " << swaps.Get() << " swaps\n";
}

} // namespace
