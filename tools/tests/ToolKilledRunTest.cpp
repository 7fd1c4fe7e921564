// The sample-data tools killed at every step of a run: the next run in the place takes back what the killed one placed and stands; folders that only look like a run's staging folder stay.
#include "platform/base/FileIO.h"
#include "platform/base/tests/Mounts.h"
#include "platform/base/tests/TempDir.h"
#include "platform/db/Statement.h"
#include "platform/db/tests/TestDatabase.h"
#include "tools/tests/ToolForms.h"
#include "tools/tests/Tools.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <optional>
#include <regex>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;
using platform::CProgramResult;
using testing::ElementsAreArray;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using yq::tools::test::Env;
using yq::tools::test::FormName;
using yq::tools::test::HasStrace;
using yq::tools::test::InQuotes;
using yq::tools::test::kStrace;
using yq::tools::test::kTools;
using yq::tools::test::Listing;
using yq::tools::test::RunTool;
using yq::tools::test::StagingsBelow;
using yq::tools::test::STool;

// A system call as strace logged it.
struct SCall {
    std::string name;
    std::string arguments;
};

// The calls in strace's log, in their order.
std::vector<SCall> LoggedCalls(const fs::path& log)
{
    static const std::regex kLine(R"(^\d+\s+(\w+)\((.*)\) += .*$)");
    std::vector<SCall> calls;
    const std::string text = platform::ReadFileText(log);
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t end = std::min(text.find('\n', at), text.size());
        std::smatch match;
        const std::string line = text.substr(at, end - at);
        if (std::regex_match(line, match, kLine))
            calls.push_back({match[1], match[2]});
        at = end + 1;
    }
    return calls;
}

// Of the calls of its name, which one the call at the index is: strace's "when".
int Ordinal(const std::vector<SCall>& calls, std::size_t index)
{
    int n = 0;
    for (std::size_t i = 0; i <= index; ++i)
        n += calls[i].name == calls[index].name ? 1 : 0;
    return n;
}

class ToolKilledRunTest : public testing::TestWithParam<STool> {
protected:
    void SetUp() override
    {
        // The runs on a tmpfs of their own where one can be mounted: they sync every file they write.
        if (::geteuid() == 0 && platform::test::PrivateMounts().empty())
            m_tmpfs.emplace(m_root.path, "size=1g");
    }

    const STool& T() const { return GetParam(); }

    // A row's own folder, holding the empty folder T where asked.
    fs::path Dir(const std::string& row, bool withT = true) const
    {
        const fs::path dir = m_root.path / (std::to_string(++m_rows) + "-" + row);
        fs::create_directories(withT ? dir / "T" : dir);
        return dir;
    }

    fs::path Target(const fs::path& dir) const { return T().file != nullptr ? dir / "T" / T().file : dir / "T"; }

    CProgramResult Run(const fs::path& dir, const std::vector<std::string>& wrapper = {}) const
    {
        return RunTool(T().program, T().arguments(dir, Target(dir)), T().input, wrapper);
    }

    // The run stood: T holds what a run into an empty T leaves, and no staging folder is left anywhere.
    void ExpectStood(const CProgramResult& r, const fs::path& dir, const std::vector<std::string>& reference) const
    {
        EXPECT_EQ(r.m_exitStatus, 0) << r.m_output;
        EXPECT_THAT(Listing(dir / "T"), ElementsAreArray(reference));
        EXPECT_THAT(StagingsBelow(dir), IsEmpty());
    }

    platform::test::STempDir m_root{"toolkilled"};
    std::optional<platform::test::CTmpfs> m_tmpfs;
    mutable int m_rows{0};
};

INSTANTIATE_TEST_SUITE_P(Tools, ToolKilledRunTest, testing::ValuesIn(kTools), FormName);

// SIGKILL at each step of a run into an empty folder T and into a new one:
// as it makes its staging folder, at its first write, before its first
// rename into place, between two of them (its first entry placed, the next
// not), and after the last before its staging folder goes. The next run on
// the target stands, and nothing of the killed run is left: what it placed is
// taken back first, its staging folder gone.
TEST_P(ToolKilledRunTest, TheNextRunTakesBackWhatAKilledRunPlacedAndStands)
{
    if (!HasStrace())
        GTEST_SKIP() << "no strace to kill a run at a system call";
    for (const bool existing : {true, false}) {
        SCOPED_TRACE(existing ? "into an empty folder" : "into a new folder");
        // The steps found in the log of a whole run.
        const fs::path reference = Dir("reference", existing);
        const fs::path log = m_root.path / "reference.log";
        const CProgramResult whole = Run(reference, {kStrace, "-f", "-o", log.string(), "-e",
                                                     std::string("trace=mkdirat,renameat2,unlinkat,") + T().writes});
        ASSERT_EQ(whole.m_exitStatus, 0) << whole.m_output;
        const std::vector<std::string> made = Listing(reference / "T");
        const std::vector<SCall> calls = LoggedCalls(log);
        std::optional<std::size_t> staging, writing, afterLast;
        std::vector<std::size_t> renames;
        static const std::regex kPlacing(R"re(\d+, "([^"]+)", \d+, "\1", RENAME_NOREPLACE)re");
        for (std::size_t i = 0; i < calls.size(); ++i) {
            const SCall& c = calls[i];
            if (!staging && c.name == "mkdirat" && c.arguments.find(".staging-") != std::string::npos)
                staging = i;
            else if (staging && !writing && c.name == T().writes)
                writing = i;
            else if (c.name == "renameat2" && std::regex_match(c.arguments, kPlacing))
                renames.push_back(i);
        }
        // The renames into place are the last: of T or of its entries, and of the folder db beside it.
        // Those before are of a run within the run (the embedded database's), into its staging folder.
        std::size_t placed = 0;
        for (const auto& entry : fs::directory_iterator(reference))
            placed += entry.path().filename() != "T" || !existing ? 1 : 0;
        if (existing)
            placed += static_cast<std::size_t>(std::distance(fs::directory_iterator(reference / "T"), {}));
        ASSERT_GE(renames.size(), placed);
        renames.erase(renames.begin(), renames.end() - static_cast<std::ptrdiff_t>(placed));
        for (std::size_t i = renames.empty() ? calls.size() : renames.back(); i < calls.size() && !afterLast; ++i)
            if (calls[i].name == "unlinkat")
                afterLast = i;
        ASSERT_TRUE(staging && writing && afterLast && !renames.empty()) << platform::ReadFileText(log);
        struct SStep {
            std::string name;
            std::size_t call;
        };
        std::vector<SStep> steps{{"as it makes its staging folder", *staging},
                                 {"at its first write", *writing},
                                 {"before its first rename into place", renames.front()}};
        if (renames.size() > 1)
            steps.push_back({"between its first two renames into place", renames[1]});
        steps.push_back({"after its last rename into place", *afterLast});

        for (const SStep& step : steps) {
            SCOPED_TRACE(step.name);
            const fs::path dir = Dir("killed", existing);
            const std::string call = calls[step.call].name;
            const CProgramResult killed =
                Run(dir, {kStrace, "-o", "/dev/null", "-e", "trace=" + call, "-e",
                          "inject=" + call + ":signal=SIGKILL:when=" + std::to_string(Ordinal(calls, step.call))});
            EXPECT_EQ(killed.m_signal, SIGKILL) << killed.m_output;
            if (step.call != *staging) {
                EXPECT_THAT(StagingsBelow(dir), Not(IsEmpty()));
            }
            ExpectStood(Run(dir), dir, made);
        }
    }
}

// Beside the run, in its place: the user's own folder ".notes.staging-2024ab"
// (0700, holding a folder with a file), a file and a link by such names, a
// folder of another user's holding a killed run's record, and a staging
// folder of an earlier version of the tools ("new" and "old", a replaced file
// of the user's in it). The run stands, each of them stays as it was, and the
// earlier version's is named with what to do.
TEST_P(ToolKilledRunTest, FoldersThatOnlyLookLikeAStagingFolderStay)
{
    const fs::path dir = Dir("lookalikes");
    const fs::path t = dir / "T";
    fs::create_directories(t / ".notes.staging-2024ab" / "2024");
    platform::WriteFileAtomic(t / ".notes.staging-2024ab" / "2024" / "minutes", "mine");
    fs::permissions(t / ".notes.staging-2024ab", fs::perms::owner_all);
    platform::WriteFileAtomic(t / ".file.staging-abcdef", "mine");
    fs::create_directories(dir / "outside");
    fs::create_directory_symlink(dir / "outside", t / ".link.staging-abcdef");
    const fs::path earlier = t / ".K.staging-Ab12Cd";
    fs::create_directories(earlier / "new" / "K");
    fs::create_directories(earlier / "old");
    platform::WriteFileAtomic(earlier / "old" / "1", "mine, replaced");
    fs::permissions(earlier, fs::perms::owner_all);
    std::vector<std::string> besides = Listing(t);
    // Another user's folder in T with the record of a run of his killed there.
    if (::geteuid() == 0 && HasStrace()) {
        const fs::path his = Dir("his");
        const CProgramResult killed =
            RunTool(T().program, T().arguments(his, T().file != nullptr ? his / "T" / T().file : his / "T"), T().input,
                    {kStrace, "-o", "/dev/null", "-e", std::string("trace=") + T().writes, "-e",
                     std::string("inject=") + T().writes + ":signal=SIGKILL:when=1"});
        EXPECT_EQ(killed.m_signal, SIGKILL) << killed.m_output;
        for (const auto& entry : fs::directory_iterator(his / "T")) {
            const fs::path name = entry.path().filename();
            fs::rename(entry.path(), t / name);
            ASSERT_EQ(::lchown((t / name).c_str(), platform::test::NobodyUser(), platform::test::NobodyGroup()), 0);
            for (const auto& entry : fs::recursive_directory_iterator(t / name))
                ASSERT_EQ(::lchown(entry.path().c_str(), platform::test::NobodyUser(), platform::test::NobodyGroup()), 0);
        }
        besides = Listing(t);
    } else {
        std::cout << "skipped (another user's folder): it needs root and strace to make\n";
    }
    const std::vector<std::string> lookalikes = StagingsBelow(dir);
    const fs::path reference = Dir("reference");
    ASSERT_EQ(Run(reference).m_exitStatus, 0);
    const CProgramResult r = Run(dir);
    EXPECT_EQ(r.m_exitStatus, 0) << r.m_output;
    std::vector<std::string> expected = Listing(reference / "T");
    expected.insert(expected.end(), besides.begin(), besides.end());
    EXPECT_THAT(Listing(t), ElementsAreArray(yq::tools::test::Sorted(expected)));
    EXPECT_THAT(StagingsBelow(dir), testing::UnorderedElementsAreArray(lookalikes));
    EXPECT_THAT(r.m_output, HasSubstr(std::string(T().program) + ": " + InQuotes(earlier) +
                                      " was left by an earlier version of the tools and stays"));
    EXPECT_EQ(platform::ReadFileText(earlier / "old" / "1"), "mine, replaced");
    EXPECT_EQ(platform::ReadFileText(t / ".notes.staging-2024ab" / "2024" / "minutes"), "mine");
}

// MakeSampleDatabase on a PostgreSQL service, with the archive in the folder
// A, killed as it places the archive (evdata placed, uds not): the server
// drops the run, and the same run again takes the archive back and stands.
// Killed once the server committed, before its staging folder went: the
// archive stays with the run that the server kept, and the next run in A is
// refused, naming its entry, and leaves no staging folder.
TEST(ToolKilledServerRunTest, AKilledServerRunIsTakenBackUnlessTheServerMayHaveKeptIt)
{
    using platform::db::Backend;
    if (const std::string why = platform::db::test::CTestDatabase::Unavailable(Backend::Postgres); !why.empty())
        GTEST_SKIP() << why;
    if (!HasStrace())
        GTEST_SKIP() << "no strace to kill a run at a system call";
    platform::test::STempDir dir("toolkilledserver");
    std::optional<platform::test::CTmpfs> tmpfs;
    if (::geteuid() == 0 && platform::test::PrivateMounts().empty())
        tmpfs.emplace(dir.path, "size=256m");
    // A database of its own for each case, which the services file names; the accounts made go at the end.
    std::optional<platform::db::test::CTestDatabase> db;
    std::vector<std::string> users;
    const auto fresh = [&] {
        db.emplace(Backend::Postgres);
        platform::db::CStatement current(db->Admin(), "SELECT current_database()");
        current.Execute();
        ASSERT_TRUE(current.Fetch());
        platform::WriteFileAtomic(dir.path / "services.ini",
                                  "[TOOLDB]\nbackend = postgresql\nhost = " + Env("YQ_TEST_PGHOST") + "\nport = " +
                                      Env("YQ_TEST_PGPORT") + "\nsslrootcert = " + Env("YQ_TEST_PGSSLROOTCERT") +
                                      "\ndbname = " + current.GetText(0).value_or("") + "\n");
    };
    const auto run = [&](const std::string& user, const fs::path& archive, const std::vector<std::string>& wrapper) {
        return RunTool("MakeSampleDatabase",
                       {"--service", "TOOLDB", "--services", (dir.path / "services.ini").string(), "--admin",
                        Env("YQ_TEST_PGUSER"), "--user", user, "--archive", archive.string()},
                       Env("YQ_TEST_PGPASSWORD") + "\nTool-pw12\n", wrapper);
    };
    const auto roles = [&](const std::string& user) {
        platform::db::CStatement st(db->Admin(), "SELECT COUNT(*) FROM pg_roles WHERE rolname = :ROLE<char[64]>");
        st.Bind(user);
        st.Execute();
        return st.Fetch() ? st.GetInt(0).value_or(-1) : -1;
    };
    const auto killedAt = [](const std::string& call, int when) {
        return std::vector<std::string>{kStrace, "-o", "/dev/null", "-e", "trace=" + call, "-e",
                                        "inject=" + call + ":signal=SIGKILL:when=" + std::to_string(when)};
    };
    {
        SCOPED_TRACE("killed as it places the archive");
        fresh();
        const std::string user = users.emplace_back("tool_killed_" + std::to_string(::getpid()) + "_1");
        fs::create_directories(dir.path / "A");
        const CProgramResult killed = run(user, dir.path / "A", killedAt("renameat2", 2));
        EXPECT_EQ(killed.m_signal, SIGKILL) << killed.m_output;
        EXPECT_TRUE(fs::exists(dir.path / "A" / "evdata"));
        EXPECT_FALSE(fs::exists(dir.path / "A" / "uds"));
        const CProgramResult again = run(user, dir.path / "A", {});
        EXPECT_EQ(again.m_exitStatus, 0) << again.m_output;
        EXPECT_EQ(roles(user), 1);
        EXPECT_TRUE(fs::exists(dir.path / "A" / "uds" / "tcadb"));
        EXPECT_THAT(StagingsBelow(dir.path), IsEmpty());
    }
    {
        SCOPED_TRACE("killed once the server committed");
        fresh();
        const std::string user = users.emplace_back("tool_killed_" + std::to_string(::getpid()) + "_2");
        fs::create_directories(dir.path / "B");
        // Its first unlinkat empties its staging folder, after COMMIT: a run that stands removes nothing before.
        const CProgramResult killed = run(user, dir.path / "B", killedAt("unlinkat", 1));
        EXPECT_EQ(killed.m_signal, SIGKILL) << killed.m_output;
        EXPECT_EQ(roles(user), 1);
        EXPECT_THAT(StagingsBelow(dir.path), Not(IsEmpty()));
        const CProgramResult next = RunTool("MakeSampleArchive", {(dir.path / "B").string()}, "");
        EXPECT_EQ(next.m_exitStatus, 1) << next.m_output;
        EXPECT_THAT(next.m_output, HasSubstr(InQuotes(dir.path / "B" / "evdata") + " exists already"));
        EXPECT_TRUE(fs::exists(dir.path / "B" / "uds" / "tcadb"));
        EXPECT_THAT(StagingsBelow(dir.path), IsEmpty());
    }
    for (const std::string& user : users) {
        try {
            platform::db::DropAccount(db->Admin(), user);
        } catch (const std::exception& e) {
            ADD_FAILURE() << "Dropping the account " << user << ": " << e.what();
        }
    }
}

} // namespace
