// A tool run is all or nothing: a failed one changes nothing of the folders it writes into, or of the server, and none writes through a link.
#include "platform/base/FileIO.h"
#include "platform/base/Process.h"
#include "platform/base/tests/TempDir.h"
#include "platform/db/Admin.h"
#include "platform/db/Statement.h"
#include "platform/db/tests/TestDatabase.h"
#include "tools/tests/Tools.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <future>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;
using platform::CProgramResult;
using testing::ElementsAreArray;
using testing::HasSubstr;
using testing::IsEmpty;
using yq::tools::test::Sorted;
using yq::tools::test::Tool;

constexpr auto kTimeout = std::chrono::seconds(120);

// A run of one tool in a folder of its own: the tool, its arguments for that folder, its standard input.
struct SRun {
    const char* name;
    const char* tool;
    std::function<std::vector<std::string>(const fs::path& dir)> arguments;
    const char* input;
};

// The two tools that write the sample archive into the folder T.
const SRun kArchiveRuns[] = {
    {"MakeSampleArchive", "MakeSampleArchive", [](const fs::path& dir) { return std::vector{(dir / "T").string()}; },
     ""},
    {"MakeSampleDatabase --archive", "MakeSampleDatabase",
     [](const fs::path& dir) {
         return std::vector<std::string>{"--folder", (dir / "db").string(), "--user", "demo", "--archive",
                                         (dir / "T").string()};
     },
     "Demo-pw12\n"},
};

std::string InQuotes(const fs::path& path)
{
    std::string text(1, '"');
    text += path.string();
    text += '"';
    return text;
}

// The file "others-N" written into one of the folders every few milliseconds
// while the tool runs, as another program would; answers what it wrote.
CProgramResult RunWhileOthersWrite(const SRun& run, const fs::path& dir, const std::vector<fs::path>& folders,
                                   std::vector<fs::path>& written)
{
    std::atomic<bool> done{false};
    std::thread other([&] {
        for (std::size_t i = 0; !done; ++i) {
            const fs::path file = folders[i % folders.size()] / ("others-" + std::to_string(i));
            try {
                platform::WriteFileAtomic(file, "theirs");
            } catch (const platform::CFileError&) {
                return;
            }
            written.push_back(file);
            std::this_thread::sleep_for(std::chrono::milliseconds(3));
        }
    });
    CProgramResult r = platform::RunProgram(Tool(run.tool), run.arguments(dir), kTimeout, run.input);
    done = true;
    other.join();
    return r;
}

// The run fails at its last test: a plain file stands where the
// crash-avoidance test's folder goes. Meanwhile another program writes into
// the archive's folders, and a file of the user's lies where the run writes
// one. The run removes none of theirs, leaves the user's file as it was, and
// leaves nothing of its own.
TEST(ToolRunTest, AFailedRunChangesNothingInTheFolderItWritesInto)
{
    struct SOutcome {
        platform::test::STempDir dir{"toolrun"};
        std::vector<std::string> before;
        std::vector<fs::path> written;
        CProgramResult result;
    };
    const fs::path mine = fs::path("T") / "evdata" / "vehdb" / "v00000" / "v00100" / "v00101" / "v00101.ev5";
    std::vector<std::future<std::unique_ptr<SOutcome>>> runs;
    for (const SRun& run : kArchiveRuns) {
        runs.push_back(std::async(std::launch::async, [&run, &mine] {
            auto o = std::make_unique<SOutcome>();
            fs::create_directories((o->dir.path / mine).parent_path());
            fs::create_directories(o->dir.path / "T" / "uds");
            platform::WriteFileAtomic(o->dir.path / mine, "mine");
            platform::WriteFileAtomic(o->dir.path / "T" / "uds" / "tcadb", "");
            o->before = platform::test::FolderContents(o->dir.path);
            o->result = RunWhileOthersWrite(run, o->dir.path,
                                            {o->dir.path / "T", o->dir.path / "T" / "evdata", o->dir.path / "T" / "uds"},
                                            o->written);
            return o;
        }));
    }
    for (std::size_t i = 0; i < runs.size(); ++i) {
        SCOPED_TRACE(kArchiveRuns[i].name);
        const std::unique_ptr<SOutcome> o = runs[i].get();
        EXPECT_EQ(o->result.m_exitStatus, 1) << o->result.m_output;
        EXPECT_THAT(o->result.m_output,
                    HasSubstr(InQuotes(o->dir.path / "T" / "uds" / "tcadb") + " is in the way of a folder"));
        EXPECT_GT(o->written.size(), 10u);
        std::vector<std::string> expected = o->before;
        for (const fs::path& file : o->written)
            expected.push_back(file.lexically_relative(o->dir.path).string());
        EXPECT_THAT(Sorted(platform::test::FolderContents(o->dir.path)), ElementsAreArray(Sorted(expected)));
        EXPECT_EQ(platform::ReadFileText(o->dir.path / mine), "mine");
    }
}

// A link where a run writes, to a file or a folder outside, stops the run
// with a message naming it: nothing is written through it, and nothing is
// moved into place. The user's file beside the code database, named as the
// writer's temporary file was, stays too.
TEST(ToolRunTest, ALinkInTheWayStopsTheRunBeforeAnythingIsWritten)
{
    struct SCase {
        std::string name;
        SRun run;
        fs::path link;   // below the folder
        bool toFolder;
    };
    const fs::path marker = fs::path("T") / "uds" / "IamZORVAyqDriverIdentifier";
    const fs::path tcadb = fs::path("T") / "uds" / "tcadb";
    std::vector<SCase> cases;
    for (const SRun& run : kArchiveRuns) {
        cases.push_back({std::string(run.name) + ", the drive's marker a link to a file", run, marker, false});
        cases.push_back({std::string(run.name) + ", the crash-avoidance folder a link to a folder", run, tcadb, true});
    }
    const SRun code{"MakeCodeDatabase", "MakeCodeDatabase",
                    [](const fs::path& dir) {
                        return std::vector<std::string>{"--sample", "--out", (dir / "zcodes.mdb").string()};
                    },
                    ""};
    cases.push_back({"MakeCodeDatabase, the code database a link to a file", code, "zcodes.mdb", false});

    struct SOutcome {
        platform::test::STempDir dir{"toollink"};
        platform::test::STempDir outside{"toollink"};
        std::vector<std::string> before;
        CProgramResult result;
    };
    std::vector<std::future<std::unique_ptr<SOutcome>>> runs;
    for (const SCase& c : cases) {
        runs.push_back(std::async(std::launch::async, [&c] {
            auto o = std::make_unique<SOutcome>();
            fs::create_directories(o->dir.path / "T" / "uds");
            platform::WriteFileAtomic(o->dir.path / "zcodes.mdb.tmp", "mine");
            platform::WriteFileAtomic(o->outside.path / "theirs", "theirs");
            fs::create_directory(o->outside.path / "folder");
            if (c.toFolder)
                fs::create_directory_symlink(o->outside.path / "folder", o->dir.path / c.link);
            else
                fs::create_symlink(o->outside.path / "theirs", o->dir.path / c.link);
            o->before = platform::test::FolderContents(o->dir.path);
            o->result = platform::RunProgram(Tool(c.run.tool), c.run.arguments(o->dir.path), kTimeout, c.run.input);
            return o;
        }));
    }
    for (std::size_t i = 0; i < runs.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        const std::unique_ptr<SOutcome> o = runs[i].get();
        EXPECT_EQ(o->result.m_exitStatus, 1) << o->result.m_output;
        EXPECT_THAT(o->result.m_output,
                    HasSubstr("Nothing was changed: " + InQuotes(o->dir.path / cases[i].link) + " is a link"));
        EXPECT_EQ(platform::ReadFileText(o->outside.path / "theirs"), "theirs");
        EXPECT_THAT(platform::test::FolderContents(o->outside.path / "folder"), IsEmpty());
        EXPECT_THAT(Sorted(platform::test::FolderContents(o->dir.path)), ElementsAreArray(Sorted(o->before)));
        EXPECT_EQ(platform::ReadFileText(o->dir.path / "zcodes.mdb.tmp"), "mine");
    }
}

std::string Env(const char* name)
{
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

// What a run on the server can change: the database's schemas and tables,
// the account's role and its expiry row.
struct SServerState {
    std::string schemas;
    int tables{0};
    int roles{0};
    int expiryRows{0};

    bool operator==(const SServerState&) const = default;
};

void PrintTo(const SServerState& s, std::ostream* out)
{
    *out << "schemas " << s.schemas << ", " << s.tables << " tables, " << s.roles << " roles, " << s.expiryRows
         << " expiry rows";
}

SServerState ServerState(platform::db::CConnection& admin, const std::string& role)
{
    const auto one = [&](const std::string& sql) {
        platform::db::CStatement st(admin, sql);
        if (sql.find(":ROLE") != std::string::npos)
            st.Bind(role);
        st.Execute();
        EXPECT_TRUE(st.Fetch()) << sql;
        return st.GetText(0).value_or("");
    };
    SServerState s;
    s.schemas = one("SELECT string_agg(nspname, ',' ORDER BY nspname) FROM pg_namespace");
    s.tables = std::stoi(one("SELECT COUNT(*) FROM pg_class WHERE relkind = 'r'"));
    s.roles = std::stoi(one("SELECT COUNT(*) FROM pg_roles WHERE rolname = :ROLE<char[64]>"));
    s.expiryRows = std::stoi(one("SELECT COUNT(*) FROM yq_account.expiry"));
    return s;
}

// MakeSampleDatabase on a PostgreSQL service is one transaction: a run that
// fails at its end (the archive's last folder has a file in its way) leaves
// the server as it was, no schema, table, role or row of it left; the same
// run without the file in the way stands whole.
TEST(ToolRunTest, OnAServerAFailedRunLeavesTheServerAsItWas)
{
    using platform::db::Backend;
    if (const std::string why = platform::db::test::CTestDatabase::Unavailable(Backend::Postgres); !why.empty())
        GTEST_SKIP() << why;
    platform::db::test::CTestDatabase db(Backend::Postgres);
    std::string database;
    {
        platform::db::CStatement st(db.Admin(), "SELECT current_database()");
        st.Execute();
        ASSERT_TRUE(st.Fetch());
        database = st.GetText(0).value_or("");
    }
    platform::test::STempDir dir("toolserver");
    platform::WriteFileAtomic(dir.path / "services.ini",
                              "[TOOLDB]\nbackend = postgresql\nhost = " + Env("YQ_TEST_PGHOST") +
                                  "\nport = " + Env("YQ_TEST_PGPORT") + "\nsslrootcert = " +
                                  Env("YQ_TEST_PGSSLROOTCERT") + "\ndbname = " + database + "\n");
    fs::create_directories(dir.path / "T" / "uds");
    platform::WriteFileAtomic(dir.path / "T" / "uds" / "tcadb", "");
    const std::string user = "tool_" + std::to_string(::getpid());
    const std::vector<std::string> arguments{"--service",  "TOOLDB", "--services", (dir.path / "services.ini").string(),
                                             "--admin",    Env("YQ_TEST_PGUSER"), "--user", user,
                                             "--archive",  (dir.path / "T").string()};
    const std::string input = Env("YQ_TEST_PGPASSWORD") + "\nTool-pw12\n";

    // The account is the server's, not the database's: it goes whatever the test finds.
    struct SDropped {
        platform::db::CConnection& admin;
        const std::string& user;
        ~SDropped()
        {
            try {
                platform::db::DropAccount(admin, user);
            } catch (const std::exception& e) {
                ADD_FAILURE() << "Dropping the account: " << e.what();
            }
        }
    } dropped{db.Admin(), user};

    const SServerState before = ServerState(db.Admin(), user);
    const std::vector<std::string> files = platform::test::FolderContents(dir.path);
    const CProgramResult failed = platform::RunProgram(Tool("MakeSampleDatabase"), arguments, kTimeout, input);
    EXPECT_EQ(failed.m_exitStatus, 1) << failed.m_output;
    EXPECT_THAT(failed.m_output, HasSubstr("is in the way of a folder"));
    EXPECT_EQ(ServerState(db.Admin(), user), before);
    EXPECT_THAT(platform::test::FolderContents(dir.path), ElementsAreArray(files));

    fs::remove(dir.path / "T" / "uds" / "tcadb");
    const CProgramResult made = platform::RunProgram(Tool("MakeSampleDatabase"), arguments, kTimeout, input);
    EXPECT_EQ(made.m_exitStatus, 0) << made.m_output;
    EXPECT_EQ(ServerState(db.Admin(), user).roles, 1);
    {
        platform::db::CConnection account;
        db.Logon(account, user, "Tool-pw12");
        platform::db::CStatement st(account, "SELECT COUNT(*) FROM VEHDB.TEST");
        st.Execute();
        ASSERT_TRUE(st.Fetch());
        EXPECT_GT(st.GetInt(0).value_or(0), 0);
    }
    EXPECT_TRUE(fs::exists(dir.path / "T" / "uds" / "tcadb"));
}

} // namespace
