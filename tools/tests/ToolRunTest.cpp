// The sample-data tools on every shape of target a user meets: a run adds what it made, or, refused, failed or interrupted, changes nothing; none writes through a link.
#include "platform/base/FileIO.h"
#include "platform/base/tests/Mounts.h"
#include "platform/base/tests/TempDir.h"
#include "tools/tests/ToolForms.h"
#include "tools/tests/Tools.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <functional>
#include <future>
#include <map>
#include <optional>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;
using platform::CProgramResult;
using testing::AllOf;
using testing::ElementsAreArray;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;
using yq::tools::test::FormName;
using yq::tools::test::HasStrace;
using yq::tools::test::InQuotes;
using yq::tools::test::kStrace;
using yq::tools::test::kTools;
using yq::tools::test::Listing;
using yq::tools::test::Sorted;
using yq::tools::test::StagingsBelow;
using yq::tools::test::STool;

// The tools run under AddressSanitizer, whose runtime reads its options and its threads through /proc.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif
#else
constexpr bool kSanitized = false;
#endif

// A tool's runs in folders of their own, on a tmpfs of their own where one can be mounted.
class ToolRunFixture : public testing::Test {
protected:
    explicit ToolRunFixture(const STool& tool) : m_tool(tool) {}

    void SetUp() override
    {
        m_noMounts = ::geteuid() != 0 ? "mounting a tmpfs needs root" : platform::test::PrivateMounts();
        // The runs on a tmpfs of their own where one can be mounted: they sync every file they write.
        if (m_noMounts.empty())
            m_tmpfs.emplace(m_root.path, "size=1g");
    }

    const STool& T() const { return m_tool; }

    // The target for the folder of the shape.
    fs::path Target(const fs::path& folder) const { return T().file != nullptr ? folder / T().file : folder; }

    // The run, started by the wrapper's command line where one is given.
    CProgramResult Run(const fs::path& dir, const fs::path& target, const std::vector<std::string>& wrapper = {}) const
    {
        return yq::tools::test::RunTool(T().program, T().arguments(dir, target), T().input, wrapper);
    }

    // The run under strace, with what it injects into a system call.
    CProgramResult Traced(const fs::path& dir, const fs::path& target, const std::string& call,
                          const std::string& inject) const
    {
        return Run(dir, target, {kStrace, "-o", "/dev/null", "-e", "trace=" + call, "-e", "inject=" + call + ":" + inject});
    }

    // What a run that adds to a new folder T leaves in it: the same for every shape, made once for each tool.
    const std::vector<std::string>& Reference() const
    {
        static std::map<std::string, std::vector<std::string>> references;
        std::vector<std::string>& reference = references[T().name];
        if (reference.empty()) {
            const fs::path dir = Dir("reference");
            const CProgramResult r = Run(dir, Target(dir / "T"));
            EXPECT_EQ(r.m_exitStatus, 0) << r.m_output;
            reference = Listing(dir / "T");
        }
        return reference;
    }

    // A folder of its own for a row.
    fs::path Dir(const std::string& row) const
    {
        const fs::path dir = m_root.path / (std::to_string(++m_rows) + "-" + row);
        fs::create_directories(dir / "outside");
        platform::WriteFileAtomic(dir / "outside" / "theirs", "theirs");
        return dir;
    }

    // The run stood: the folder holds what it held and the run's entries, no staging folder is left anywhere.
    void ExpectStood(const CProgramResult& r, const fs::path& dir, const fs::path& folder,
                     const std::vector<std::string>& before) const
    {
        EXPECT_EQ(r.m_exitStatus, 0) << r.m_output;
        std::vector<std::string> expected = before;
        for (const std::string& entry : Reference())
            expected.push_back(entry);
        EXPECT_THAT(Listing(folder), ElementsAreArray(Sorted(expected)));
        if (T().besides != nullptr) {
            EXPECT_TRUE(fs::exists(dir / T().besides));
        }
        EXPECT_THAT(StagingsBelow(dir), IsEmpty());
        EXPECT_EQ(platform::ReadFileText(dir / "outside" / "theirs"), "theirs");
    }

    // The run changed nothing: the row's folder holds exactly what it held.
    void ExpectUnchanged(const CProgramResult& r, const fs::path& dir, const std::vector<std::string>& before) const
    {
        EXPECT_NE(r.m_exitStatus, 0) << r.m_output;
        EXPECT_THAT(r.m_output, StartsWith(std::string(T().program) + ": Nothing was changed: "));
        EXPECT_THAT(r.m_output, Not(HasSubstr(".staging-")));
        EXPECT_THAT(Listing(dir), ElementsAreArray(before));
        EXPECT_EQ(platform::ReadFileText(dir / "outside" / "theirs"), "theirs");
    }

    std::string m_noMounts;

private:
    const STool& m_tool;
    platform::test::STempDir m_root{"toolrun"};
    std::optional<platform::test::CTmpfs> m_tmpfs;
    mutable int m_rows{0};
};

// The runs of one tool.
class ToolRunTest : public ToolRunFixture, public testing::WithParamInterface<STool> {
protected:
    ToolRunTest() : ToolRunFixture(GetParam()) {}
};

INSTANTIATE_TEST_SUITE_P(Tools, ToolRunTest, testing::ValuesIn(kTools), FormName);

// A link to a folder, which is made where the link is whole.
void MakeLink(const fs::path& link, const fs::path& to)
{
    fs::create_directories(link.parent_path());
    if (to.is_absolute())
        fs::create_directories(to);
    fs::create_directory_symlink(to, link);
}

// A shape of target, run by each tool that it fits as a test case of its own.
template <class Shape>
struct SToolShape {
    const STool* tool;
    const Shape* shape;
};

template <class Shape>
void PrintTo(const SToolShape<Shape>& row, std::ostream* out)
{
    *out << row.tool->name << ", " << row.shape->name;
}

template <class Shape>
std::string RowName(const testing::TestParamInfo<SToolShape<Shape>>& info)
{
    return std::string(info.param.tool->name) + "_" + info.param.shape->id;
}

// Every tool with every shape of the table that fits it.
template <class Shape, std::size_t N>
std::vector<SToolShape<Shape>> Rows(const Shape (&shapes)[N])
{
    std::vector<SToolShape<Shape>> rows;
    for (const STool& tool : kTools)
        for (const Shape& shape : shapes)
            if (shape.folderToolsOnly == false || tool.file == nullptr)
                rows.push_back({&tool, &shape});
    return rows;
}

template <class Shape>
class ToolShapeTest : public ToolRunFixture, public testing::WithParamInterface<SToolShape<Shape>> {
protected:
    ToolShapeTest() : ToolRunFixture(*testing::WithParamInterface<SToolShape<Shape>>::GetParam().tool) {}
    const Shape& S() const { return *this->GetParam().shape; }
};

// A new folder, one with its folders missing, an empty one, one that holds a
// file of the user's, a mount point, one named through a link that is the
// target (also with a trailing separator) or through a link above it, and a
// run without /proc: the run adds what it made, exactly what it adds to a new
// folder, and leaves the rest as it was.
struct SAddShape {
    const char* id;
    const char* name;
    std::function<void(const fs::path& dir)> prepare;
    const char* folder; // the shape's folder as named, below dir
    const char* real;   // where the entries land, below dir
    bool mount{false};
    bool noProc{false};
    std::string trailing{};
    bool folderToolsOnly{false};
};

const auto kEmpty = [](const char* name) { return [name](const fs::path& dir) { fs::create_directories(dir / name); }; };

const SAddShape kAddShapes[] = {
    {"New", "new", [](const fs::path&) {}, "T", "T"},
    {"NewItsFoldersMissingToo", "new, its folders missing too", [](const fs::path&) {}, "a/b/T", "a/b/T"},
    {"Empty", "empty", kEmpty("T"), "T", "T"},
    {"HoldingAFileOfTheUsers", "holding a file of the user's",
     [](const fs::path& dir) {
         fs::create_directories(dir / "T");
         platform::WriteFileAtomic(dir / "T" / "notes.txt", "mine");
     },
     "T", "T"},
    {"AMountPoint", "a mount point", kEmpty("T"), "T", "T", true},
    {"ALinkThatIsTheTarget", "a link that is the target", [](const fs::path& dir) { MakeLink(dir / "A" / "T", dir / "real"); },
     "A/T", "real"},
    {"ALinkThatIsTheTargetWithATrailingSeparator", "a link that is the target, with a trailing separator",
     [](const fs::path& dir) {
         fs::create_directories(dir / "real");
         MakeLink(dir / "A" / "T", "../real");
     },
     "A/T", "real", false, false, "/"},
    {"NewBelowALink", "new below a link", [](const fs::path& dir) { MakeLink(dir / "L", dir / "real"); }, "L/T", "real/T"},
    {"WithoutProc", "without /proc", [](const fs::path&) {}, "T", "T", false, true},
};

using ToolAddsTest = ToolShapeTest<SAddShape>;

TEST_P(ToolAddsTest, AddsWhatItMadeInThisShapeOfTarget)
{
    const SAddShape& s = S();
    if ((s.mount || s.noProc) && !m_noMounts.empty())
        GTEST_SKIP() << s.name << ": " << m_noMounts;
    if (s.noProc && kSanitized)
        GTEST_SKIP() << s.name << ": the sanitizers need /proc";
    Reference();
    const fs::path dir = Dir("adds");
    s.prepare(dir);
    std::optional<platform::test::CTmpfs> mounted;
    if (s.mount)
        mounted.emplace(dir / s.folder);
    const std::vector<std::string> before = fs::exists(dir / s.real) ? Listing(dir / s.real) : std::vector<std::string>{};
    // The file tool's file in the folder; a folder tool's folder, as the user typed it.
    const fs::path target = T().file != nullptr ? dir / s.folder / T().file : fs::path((dir / s.folder).string() + s.trailing);
    const CProgramResult r =
        s.noProc ? Run(dir, target, {"/usr/bin/unshare", "-m", "--propagation", "private", "--", "/bin/sh", "-c",
                                     "mount -t tmpfs none /proc && exec \"$0\" \"$@\""})
                 : Run(dir, target);
    ExpectStood(r, dir, dir / s.real, before);
}

INSTANTIATE_TEST_SUITE_P(Shapes, ToolAddsTest, testing::ValuesIn(Rows(kAddShapes)), RowName<SAddShape>);

// A link or an entry of the run's already there (also a mount point), a
// read-only target or place, another user's link as the target, and a full
// disk: the run is refused before any work, or fails, naming what the user
// named (never the staging folder) and why, and changes nothing.
struct SRefusalShape {
    using FPath = std::function<fs::path(const STool& tool, const fs::path& dir)>;
    const char* id;
    const char* name;
    std::function<void(const STool& tool, const fs::path& dir)> prepare;
    const char* folder; // the shape's folder, below dir
    std::function<std::vector<std::string>(const STool& tool, const fs::path& dir)> says;
    FPath mount{}; // a tmpfs there
    bool readOnly{false};
    bool full{false}; // the tmpfs of the tool's full size
    bool folderToolsOnly{false};
    bool root{false}; // another user's link is made by root alone
};

fs::path EntryOf(const STool& tool, const fs::path& dir)
{
    return dir / "T" / tool.entry;
}

const auto kFolder = [](const char* name) {
    return [name](const STool&, const fs::path& dir) { fs::create_directories(dir / name); };
};
const auto kAt = [](const char* name) { return [name](const STool&, const fs::path& dir) { return dir / name; }; };

const SRefusalShape kRefusalShapes[] = {
    {"ALinkWhereAnEntryGoes", "a link where an entry goes",
     [](const STool& tool, const fs::path& dir) {
         fs::create_directories(dir / "T");
         fs::create_symlink(tool.file != nullptr ? dir / "outside" / "theirs" : dir / "outside", EntryOf(tool, dir));
     },
     "T",
     [](const STool& tool, const fs::path& dir) {
         return std::vector{"Nothing was changed: " + InQuotes(EntryOf(tool, dir)) +
                            " is a link, and a run writes through no link"};
     }},
    {"AnEntryThereOfTheUsers", "an entry there, of the user's",
     [](const STool& tool, const fs::path& dir) {
         fs::create_directories(dir / "T");
         platform::WriteFileAtomic(EntryOf(tool, dir), "mine");
     },
     "T", [](const STool& tool, const fs::path& dir) { return std::vector{InQuotes(EntryOf(tool, dir)) + " exists already"}; }},
    {"AReadOnlyMount", "a read-only mount", kFolder("T"), "T",
     [](const STool&, const fs::path& dir) {
         return std::vector{InQuotes(dir / "T") + " cannot be written: Read-only file system"};
     },
     kAt("T"), true},
    {"NewInAReadOnlyMount", "new in a read-only mount", kFolder("M"), "M/T",
     [](const STool&, const fs::path& dir) {
         return std::vector{InQuotes(dir / "M") + " cannot be written: Read-only file system"};
     },
     kAt("M"), true},
    // The messages name the folder, not the staging folder in it.
    {"AFullDisk", "a full disk", kFolder("T"), "T",
     [](const STool& tool, const fs::path& dir) {
         std::string quoted = InQuotes(dir / "T");
         quoted.pop_back();
         return std::vector<std::string>{quoted, tool.fullSays};
     },
     kAt("T"), false, true},
    {"AnEntryOnAnotherFileSystem", "an entry on another file system",
     [](const STool& tool, const fs::path& dir) { fs::create_directories(EntryOf(tool, dir)); }, "T",
     [](const STool& tool, const fs::path& dir) { return std::vector{InQuotes(EntryOf(tool, dir)) + " exists already"}; },
     EntryOf, false, false, true},
    // Another user's link as the target is not the user's naming of the place.
    {"AnotherUsersLinkAsTheTarget", "another user's link as the target",
     [](const STool&, const fs::path& dir) {
         fs::create_directories(dir / "real");
         MakeLink(dir / "T", dir / "real");
         ASSERT_EQ(::lchown((dir / "T").c_str(), platform::test::NobodyUser(), platform::test::NobodyGroup()), 0);
     },
     "T",
     [](const STool&, const fs::path& dir) {
         return std::vector{InQuotes(dir / "T") + " is another user's link, which a run does not follow"};
     },
     {}, false, false, true, true},
};

using ToolRefusesTest = ToolShapeTest<SRefusalShape>;

TEST_P(ToolRefusesTest, RefusesWhatItCannotAddAndFailsWithoutATrace)
{
    const SRefusalShape& s = S();
    if (s.mount && !m_noMounts.empty())
        GTEST_SKIP() << s.name << ": " << m_noMounts;
    if (s.root && ::geteuid() != 0)
        GTEST_SKIP() << s.name << ": giving a link to another user needs root";
    const fs::path dir = Dir("refused");
    s.prepare(T(), dir);
    std::optional<platform::test::CTmpfs> mounted;
    if (s.mount)
        mounted.emplace(s.mount(T(), dir), s.full ? T().fullSize : "", s.readOnly);
    const std::vector<std::string> before = Listing(dir);
    const CProgramResult r = Run(dir, Target(dir / s.folder));
    ExpectUnchanged(r, dir, before);
    for (const std::string& text : s.says(T(), dir))
        EXPECT_THAT(r.m_output, HasSubstr(text));
}

INSTANTIATE_TEST_SUITE_P(Shapes, ToolRefusesTest, testing::ValuesIn(Rows(kRefusalShapes)), RowName<SRefusalShape>);

// In a folder that a group shares (2775) and in a 1777 folder of another
// user, that user renames the run's staging folder aside and puts a link to a
// folder of his in its place, over and over, while the run waits at its first
// write: what the run writes and moves reaches nothing of his, and it stands
// where the user named it.
TEST_P(ToolRunTest, NoNameThatAnotherUserSwapsInRedirectsItsWrites)
{
    if (::geteuid() != 0 || !HasStrace())
        GTEST_SKIP() << "another user's process needs root to start, and the run strace to wait";
    const uid_t nobody = platform::test::NobodyUser();
    const gid_t group = platform::test::NobodyGroup();
    for (const bool theirs : {false, true}) {
        SCOPED_TRACE(theirs ? "another user's 1777 folder" : "a folder that a group shares");
        // Where he swaps the staging folder between its making and its opening, the run refuses it and
        // changes nothing; on a busy machine that may happen a few times before a run gets its folder.
        constexpr int kTries = 6;
        std::error_code error;
        for (int attempt = 1;; ++attempt) {
            const fs::path dir = Dir("shared");
            fs::permissions(dir, fs::perms::all);
            const fs::path shared = dir / "shared";
            const fs::path his = dir / "his";
            fs::create_directories(shared);
            fs::create_directories(his);
            ASSERT_EQ(::chown(his.c_str(), nobody, group), 0);
            ASSERT_EQ(::chown(shared.c_str(), theirs ? nobody : 0, group), 0);
            ASSERT_EQ(::chmod(shared.c_str(), theirs ? 01777 : 02775), 0);
            platform::test::CSharedCount swaps;
            CProgramResult r;
            {
                platform::test::COtherUser other(nobody, group, [&] { platform::test::SwapStagingFolders(shared, his, swaps); });
                r = Traced(dir, Target(shared / "T"), T().writes, "delay_enter=300ms:when=1");
            }
            EXPECT_GT(swaps.Get(), 0);
            EXPECT_THAT(Listing(his), IsEmpty());
            if (r.m_exitStatus != 0 && attempt < kTries &&
                r.m_output.find("was changed by another while the run made its staging folder") != std::string::npos) {
                EXPECT_THAT(r.m_output, StartsWith(std::string(T().program) + ": Nothing was changed: "));
                EXPECT_FALSE(fs::exists(shared / "T", error));
                EXPECT_EQ(platform::ReadFileText(dir / "outside" / "theirs"), "theirs");
                continue;
            }
            ExpectStood(r, dir, shared / "T", {});
            // Nothing of the run's but what it placed: his links stay, the folder he renamed aside went.
            for (const auto& entry : fs::directory_iterator(shared))
                EXPECT_TRUE(entry.path().filename() == "T" || entry.is_symlink()) << entry.path();
            break;
        }
    }
}

// SIGINT, SIGTERM and SIGHUP while the run writes (at its first write) and
// while it places its entries (at one of its renames there): the run takes
// back what it placed, removes its staging folder, says that it was
// interrupted and ends by the signal; the folder is as it was.
TEST_P(ToolRunTest, AnInterruptedRunEndsAsAFailedOneDoes)
{
    if (!HasStrace())
        GTEST_SKIP() << "no strace to send a signal at a system call";
    for (const auto& [signal, name] : {std::pair{SIGINT, "SIGINT"}, {SIGTERM, "SIGTERM"}, {SIGHUP, "SIGHUP"}}) {
        for (const bool placing : {false, true}) {
            SCOPED_TRACE(std::string(name) + (placing ? " during the placing" : " while it writes"));
            const fs::path dir = Dir("signal");
            fs::create_directories(dir / "T");
            const std::vector<std::string> before = Listing(dir);
            const std::string inject = std::string("signal=") + name + ":when=";
            const CProgramResult r = placing ? Traced(dir, Target(dir / "T"), "renameat2", inject + std::to_string(T().placingRename))
                                             : Traced(dir, Target(dir / "T"), T().writes, inject + "1");
            EXPECT_EQ(r.m_signal, signal) << r.m_output;
            EXPECT_THAT(r.m_output, HasSubstr(std::string(T().program) +
                                              ": Nothing was changed: the run was interrupted (" + name + ")"));
            EXPECT_THAT(Listing(dir), ElementsAreArray(before));
        }
    }
}

// A run killed outright leaves its staging folder; the next run on the target
// removes it and stands. A run that waits with its staging folder while
// another runs on the same target keeps it: the other stands, and the first
// then finds its entries made by another and changes nothing of theirs.
TEST_P(ToolRunTest, AKilledRunsStagingGoesWithTheNextRunAndALiveOnesStays)
{
    if (!HasStrace())
        GTEST_SKIP() << "no strace to kill or hold a run at a system call";
    {
        SCOPED_TRACE("killed");
        const fs::path dir = Dir("killed");
        fs::create_directories(dir / "T");
        const CProgramResult killed = Traced(dir, Target(dir / "T"), T().writes, "signal=SIGKILL:when=1");
        EXPECT_EQ(killed.m_signal, SIGKILL) << killed.m_output;
        EXPECT_THAT(StagingsBelow(dir), Not(IsEmpty()));
        ExpectStood(Run(dir, Target(dir / "T")), dir, dir / "T", {});
    }
    {
        SCOPED_TRACE("live");
        const fs::path dir = Dir("live");
        fs::create_directories(dir / "T");
        std::future<CProgramResult> waiting = std::async(std::launch::async, [&] {
            return Traced(dir, Target(dir / "T"), T().writes, "delay_enter=4s:when=1");
        });
        for (int i = 0; i < 400 && StagingsBelow(dir).empty(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        // By now it waits at its first write, every staging folder of its made.
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        const std::vector<std::string> held = StagingsBelow(dir);
        ASSERT_THAT(held, Not(IsEmpty()));
        const CProgramResult other = Run(dir, Target(dir / "T"));
        EXPECT_EQ(other.m_exitStatus, 0) << other.m_output;
        EXPECT_THAT(StagingsBelow(dir), ElementsAreArray(held));
        const CProgramResult first = waiting.get();
        EXPECT_EQ(first.m_exitStatus, 1) << first.m_output;
        EXPECT_THAT(first.m_output, HasSubstr("was made by another while the run placed its files"));
        ExpectStood(other, dir, dir / "T", {});
    }
}

} // namespace
