// MakeSampleDatabase on a PostgreSQL service: one transaction with the archive, which stand together or not at all, also where the answer to COMMIT is lost.
#include "platform/base/FileIO.h"
#include "platform/base/Process.h"
#include "platform/base/tests/Mounts.h"
#include "platform/base/tests/TempDir.h"
#include "platform/db/Admin.h"
#include "platform/db/Statement.h"
#include "platform/db/tests/TestDatabase.h"
#include "platform/db/tests/Waits.h"
#include "tools/tests/Tools.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <optional>
#include <poll.h>
#include <pwd.h>
#include <string>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;
using platform::CProgramResult;
using testing::ElementsAreArray;
using testing::HasSubstr;
using testing::IsEmpty;

using yq::tools::test::Env;
using yq::tools::test::HasStrace;
using yq::tools::test::kStrace;
using yq::tools::test::Listing;
using Clock = std::chrono::steady_clock;

int SignalNumber(const std::string& name)
{
    return name == "SIGINT" ? SIGINT : name == "SIGTERM" ? SIGTERM : name == "SIGHUP" ? SIGHUP : 0;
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
    s.expiryRows = one("SELECT to_regclass('yq_account.expiry') IS NULL").rfind('t', 0) == 0
                       ? 0
                       : std::stoi(one("SELECT COUNT(*) FROM yq_account.expiry"));
    return s;
}

// Where the relay cuts the session that sends COMMIT.
enum class ECut {
    AfterCommit,     // COMMIT reaches the server, its answer never the tool
    BeforeCommit,    // both ends closed before COMMIT reaches the server
    HeldOpen,        // the tool's end closed, the server's kept open without COMMIT
    AfterCommitGone, // as AfterCommit, and no later session is let through
    AfterCommitSlow, // as AfterCommit, and a later session is let through only after kHeld
    Late,            // nothing cut: COMMIT held back for kHeld, then passed on
};

constexpr auto kHeld = std::chrono::milliseconds(1500);

// A relay between the tool and the server's Unix socket, run as the server's
// user (so that the tool's check of the socket's owner passes), which passes
// on every session as it is but the first that sends COMMIT, which it cuts as
// told. Over a socket the sessions speak without TLS, so it reads their messages.
class CCommitRelay {
public:
    CCommitRelay(const fs::path& folder, const fs::path& server, ECut cut, uid_t user, gid_t group)
        : m_socket(folder / server.filename())
    {
        m_cut = static_cast<std::atomic<int>*>(
            ::mmap(nullptr, sizeof(std::atomic<int>), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));
        new (m_cut) std::atomic<int>(0);
        m_pid = ::fork();
        if (m_pid == 0) {
            ::setpgid(0, 0);
            if (::setgroups(0, nullptr) != 0 || ::setgid(group) != 0 || ::setuid(user) != 0)
                ::_exit(2);
            ::prctl(PR_SET_PDEATHSIG, SIGKILL); // the test's end is the relay's, however it ends
            Serve(server, cut);
            ::_exit(0);
        }
        for (int i = 0; i < 500 && !fs::exists(m_socket); ++i)
            ::usleep(10000);
    }
    CCommitRelay(const CCommitRelay&) = delete;
    CCommitRelay& operator=(const CCommitRelay&) = delete;
    ~CCommitRelay()
    {
        ::kill(-m_pid, SIGKILL);
        ::waitpid(m_pid, nullptr, 0);
        ::munmap(m_cut, sizeof(std::atomic<int>));
        fs::remove(m_socket);
    }

    bool HasCut() const { return m_cut->load() != 0; }

private:
    static int Connect(const fs::path& socket)
    {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::strncpy(address.sun_path, socket.c_str(), sizeof address.sun_path - 1);
        if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
            ::close(fd);
            return -1;
        }
        return fd;
    }

    static bool WriteAll(int fd, const char* data, std::size_t size)
    {
        while (size > 0) {
            const ssize_t n = ::write(fd, data, size);
            if (n <= 0)
                return false;
            data += n;
            size -= static_cast<std::size_t>(n);
        }
        return true;
    }

    void Serve(const fs::path& server, ECut cut)
    {
        ::unlink(m_socket.c_str());
        const int listening = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::strncpy(address.sun_path, m_socket.c_str(), sizeof address.sun_path - 1);
        if (::bind(listening, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
            ::listen(listening, 16) != 0)
            return;
        ::signal(SIGCHLD, SIG_IGN);
        for (;;) {
            const int client = ::accept4(listening, nullptr, nullptr, SOCK_CLOEXEC);
            if (client < 0)
                continue;
            if (cut == ECut::AfterCommitGone && m_cut->load() != 0) {
                ::close(client);
                continue;
            }
            if (::fork() == 0) {
                ::prctl(PR_SET_PDEATHSIG, SIGKILL);
                ::close(listening);
                Pass(client, server, cut);
                ::_exit(0);
            }
            ::close(client);
        }
    }

    // One session: the server's messages passed on as they come, the tool's
    // message by message, its first message (untyped) and after it typed ones.
    void Pass(int client, const fs::path& server, ECut cut)
    {
        if (cut == ECut::AfterCommitSlow && m_cut->load() != 0)
            std::this_thread::sleep_for(kHeld);
        const int upstream = Connect(server);
        if (upstream < 0)
            return;
        std::string pending;
        bool started = false;
        char buffer[65536];
        for (;;) {
            pollfd fds[2] = {{client, POLLIN, 0}, {upstream, POLLIN, 0}};
            if (::poll(fds, 2, -1) < 0)
                return;
            if (fds[1].revents != 0) {
                const ssize_t n = ::read(upstream, buffer, sizeof buffer);
                if (n <= 0 || !WriteAll(client, buffer, static_cast<std::size_t>(n)))
                    return;
            }
            if (fds[0].revents == 0)
                continue;
            const ssize_t n = ::read(client, buffer, sizeof buffer);
            if (n <= 0)
                return;
            pending.append(buffer, static_cast<std::size_t>(n));
            for (;;) {
                const std::size_t head = started ? 5 : 4;
                if (pending.size() < head)
                    break;
                std::uint32_t length = 0;
                for (std::size_t i = head - 4; i < head; ++i)
                    length = (length << 8) | static_cast<unsigned char>(pending[i]);
                const std::size_t size = (started ? 1 : 0) + length;
                if (pending.size() < size)
                    break;
                const std::string message = pending.substr(0, size);
                pending.erase(0, size);
                // A request for TLS or GSS encryption comes before the start-up message.
                const bool request = !started && size == 8 && static_cast<unsigned char>(message[4]) == 0x04 &&
                                     static_cast<unsigned char>(message[5]) == 0xd2;
                started = started || !request;
                const bool commit = message.size() > 5 && message[0] == 'Q' &&
                                    std::strncmp(message.data() + 5, "COMMIT", 7) == 0;
                if (commit && m_cut->exchange(1) == 0) {
                    if (cut == ECut::Late) {
                        std::this_thread::sleep_for(kHeld);
                    } else {
                        if (cut == ECut::AfterCommit || cut == ECut::AfterCommitGone || cut == ECut::AfterCommitSlow)
                            WriteAll(upstream, message.data(), message.size());
                        ::close(client);
                        if (cut == ECut::HeldOpen)
                            for (;;)
                                ::pause();
                        return;
                    }
                }
                if (!WriteAll(upstream, message.data(), message.size()))
                    return;
            }
        }
    }

    fs::path m_socket;
    std::atomic<int>* m_cut{nullptr};
    pid_t m_pid{-1};
};

class ToolServerRunTest : public testing::Test {
protected:
    void SetUp() override
    {
        using platform::db::Backend;
        if (const std::string why = platform::db::test::CTestDatabase::Unavailable(Backend::Postgres); !why.empty())
            GTEST_SKIP() << why;
        // The archive on a tmpfs where one can be mounted: the run syncs every file it writes.
        if (::geteuid() == 0 && platform::test::PrivateMounts().empty())
            m_tmpfs.emplace(m_dir.path, "size=256m");
        m_server = "host = " + Env("YQ_TEST_PGHOST") + "\nport = " + Env("YQ_TEST_PGPORT") + "\nsslrootcert = " +
                   Env("YQ_TEST_PGSSLROOTCERT") + "\n";
        FreshDatabase();
    }

    // A database of its own for the next runs, reached as the services file says.
    void FreshDatabase()
    {
        if (m_db)
            TearDown();
        m_users.clear();
        m_db.emplace(platform::db::Backend::Postgres);
        platform::db::CStatement st(m_db->Admin(), "SELECT current_database()");
        st.Execute();
        ASSERT_TRUE(st.Fetch());
        m_database = st.GetText(0).value_or("");
        WriteServices(m_server);
    }

    void TearDown() override
    {
        // The accounts are the server's, not the database's: they go whatever the test finds.
        if (!m_db)
            return;
        for (const std::string& user : m_users) {
            try {
                platform::db::DropAccount(m_db->Admin(), user);
            } catch (const std::exception& e) {
                ADD_FAILURE() << "Dropping the account " << user << ": " << e.what();
            }
        }
    }

    void WriteServices(const std::string& server)
    {
        m_server = server;
        platform::WriteFileAtomic(m_dir.path / "services.ini",
                                  "[TOOLDB]\nbackend = postgresql\n" + server + "dbname = " + m_database + "\n");
    }

    // An account name of this test's own, which no run has made yet.
    std::string NewUser()
    {
        return m_users.emplace_back("tool_" + std::to_string(::getpid()) + "_" + std::to_string(++m_named));
    }

    // A run that makes the account with the archive in the folder, under the wrapper's command line where one is given.
    CProgramResult Run(const std::string& user, const fs::path& archive, const std::vector<std::string>& wrapper = {})
    {
        return yq::tools::test::RunTool("MakeSampleDatabase",
                                        {"--service", "TOOLDB", "--services", (m_dir.path / "services.ini").string(),
                                         "--admin", Env("YQ_TEST_PGUSER"), "--user", user, "--archive", archive.string()},
                                        Env("YQ_TEST_PGPASSWORD") + "\nTool-pw12\n", wrapper);
    }

    SServerState State(const std::string& user) { return ServerState(m_db->Admin(), user); }

    // How a run that a signal was sent to ended, and how long after the signal.
    struct SSignalled {
        CProgramResult result;
        Clock::duration after{};
    };

    // A run as Run, sent the signal once ready answers true; where it has not ended some seconds after the
    // signal, release lets go what it waits for, so that it ends all the same.
    SSignalled RunSignalled(const std::string& user, const fs::path& archive, int signal,
                            const std::function<bool()>& ready, const std::function<void()>& release = {})
    {
        const fs::path pidFile = m_work.path / "pid";
        fs::remove(pidFile);
        std::future<CProgramResult> run = std::async(std::launch::async, [&] {
            return Run(user, archive, {"/bin/sh", "-c", "echo $$ > \"$0\" && exec \"$@\"", pidFile.string()});
        });
        pid_t tool = 0;
        for (int i = 0; i < 6000 && run.wait_for(std::chrono::milliseconds(10)) != std::future_status::ready; ++i) {
            std::ifstream in(pidFile);
            if (tool == 0 && !(in >> tool))
                tool = 0;
            if (tool > 0 && ready())
                break;
        }
        const Clock::time_point sent = Clock::now();
        EXPECT_GT(tool, 0) << "the run ended before it waited";
        if (tool > 0)
            ::kill(tool, signal);
        SSignalled s;
        if (run.wait_for(std::chrono::seconds(10)) != std::future_status::ready && release)
            release();
        s.result = run.get();
        s.after = Clock::now() - sent;
        return s;
    }

    // The run ended as an interrupted one does, at once: its text, its signal, and the server and the folder as they were.
    void ExpectInterrupted(const SSignalled& s, const char* signal, const std::string& user, const SServerState& before,
                           const std::vector<std::string>& files)
    {
        const CProgramResult& r = s.result;
        EXPECT_EQ(r.m_signal, SignalNumber(signal)) << r.m_output;
        EXPECT_THAT(r.m_output, HasSubstr(std::string("MakeSampleDatabase: Nothing was changed: the run was interrupted (") +
                                          signal + ")"));
        EXPECT_THAT(r.m_output, testing::Not(HasSubstr("ORA-")));
        EXPECT_THAT(r.m_output, testing::Not(HasSubstr("canceling")));
        EXPECT_LT(s.after, std::chrono::seconds(3));
        EXPECT_EQ(State(user), before);
        EXPECT_THAT(Listing(m_dir.path), ElementsAreArray(files));
    }

    // The account logs on and reads the tests that the run stored.
    int StoredTests(const std::string& user)
    {
        platform::db::CConnection account;
        m_db->Logon(account, user, "Tool-pw12");
        platform::db::CStatement st(account, "SELECT COUNT(*) FROM VEHDB.TEST");
        st.Execute();
        return st.Fetch() ? st.GetInt(0).value_or(0) : 0;
    }

    platform::test::STempDir m_dir{"toolserver"};
    platform::test::STempDir m_work{"toolserver-work"}; // what the test keeps beside the runs
    std::optional<platform::test::CTmpfs> m_tmpfs;
    std::string m_server;
    std::optional<platform::db::test::CTestDatabase> m_db;
    std::string m_database;
    std::vector<std::string> m_users;
    int m_named{0};
};

// The run stands whole, archive and server; a run that the server refuses
// late (the account it makes is there already), or one that a folder already
// holding the archive stops before any work, leaves the server and the
// folder as they were.
TEST_F(ToolServerRunTest, TheArchiveAndTheServerStandTogetherOrNotAtAll)
{
    // An account of that name made before, which the run finds at its end.
    const std::string taken = NewUser();
    platform::db::CStatement(m_db->Admin(), "CREATE ROLE " + taken).Execute();
    m_db->Admin().Commit();
    {
        const std::vector<std::string> files = Listing(m_dir.path);
        const SServerState before = State(taken);
        const CProgramResult r = Run(taken, m_dir.path / "A");
        EXPECT_NE(r.m_exitStatus, 0) << r.m_output;
        EXPECT_THAT(r.m_output, HasSubstr("MakeSampleDatabase: Nothing was changed: "));
        EXPECT_THAT(r.m_output, HasSubstr("already exists"));
        EXPECT_EQ(State(taken), before);
        EXPECT_THAT(Listing(m_dir.path), ElementsAreArray(files));
    }

    // The same run on a fresh account stands whole; once more, into the archive it made, it is refused before any work.
    const std::string user = NewUser();
    const CProgramResult made = Run(user, m_dir.path / "A");
    ASSERT_EQ(made.m_exitStatus, 0) << made.m_output;
    EXPECT_EQ(State(user).roles, 1);
    EXPECT_GT(StoredTests(user), 0);
    EXPECT_TRUE(fs::exists(m_dir.path / "A" / "uds" / "tcadb"));
    const std::vector<std::string> files = Listing(m_dir.path);
    const std::string again = NewUser();
    const SServerState before = State(again);
    const CProgramResult refused = Run(again, m_dir.path / "A");
    EXPECT_EQ(refused.m_exitStatus, 1);
    EXPECT_THAT(refused.m_output, HasSubstr("MakeSampleDatabase: Nothing was changed: \"" +
                                            (m_dir.path / "A" / "evdata").string() + "\" exists already"));
    EXPECT_EQ(State(again), before);
    EXPECT_THAT(Listing(m_dir.path), ElementsAreArray(files));
}

// A signal while the run writes or while it places the archive (sent by
// strace at a system call there): the run ends as an interrupted one does and
// leaves the server and the folder as they were.
TEST_F(ToolServerRunTest, AnInterruptedRunLeavesTheServerAndTheFolderAsTheyWere)
{
    if (!HasStrace())
        GTEST_SKIP() << "no strace to send a signal at a system call";
    struct SCase {
        std::string name;
        const char* signal;
        std::string call;
    };
    std::vector<SCase> cases;
    for (const char* signal : {"SIGINT", "SIGTERM", "SIGHUP"})
        cases.push_back({std::string("while it writes, ") + signal, signal, "fsync"});
    // The placing comes after all the work: once is enough here, each signal there is a case of ToolRunTest.
    cases.push_back({"while it places the archive, SIGTERM", "SIGTERM", "renameat2"});
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string user = NewUser();
        const std::vector<std::string> files = Listing(m_dir.path);
        const SServerState before = State(user);
        const CProgramResult r = Run(user, m_dir.path / "A",
                                     {kStrace, "-o", "/dev/null", "-e", "trace=" + c.call, "-e",
                                      "inject=" + c.call + ":signal=" + c.signal + ":when=1"});
        ExpectInterrupted({r, {}}, c.signal, user, before, files);
    }
}

// A signal while the run waits on the server ends it at once as an
// interrupted run: at its log-on to a server that never answers, and while
// another session holds what its statement waits for (a schema, the account
// and its expiry row that that session makes and has not committed). Neither
// the server nor the folder keeps anything of the run.
TEST_F(ToolServerRunTest, ASignalEndsARunThatWaitsOnTheServerAtOnce)
{
    const platform::db::test::CSilentPort silent;
    const std::string server = m_server;
    struct SCase {
        const char* name;
        const char* signal;
        std::function<void(platform::db::CConnection& holder, const std::string& user)> hold;
        bool silent{false};
    };
    const auto holds = [](const std::string& sql) {
        return [sql](platform::db::CConnection& holder, const std::string& user) {
            platform::db::CStatement st(holder, sql);
            if (sql.find(":ROLE") != std::string::npos)
                st.Bind(user);
            st.Execute();
        };
    };
    const SCase cases[] = {
        {"at the log-on to a server that never answers", "SIGINT", [](platform::db::CConnection&, const std::string&) {},
         true},
        {"at a schema that another session makes", "SIGHUP", holds("CREATE SCHEMA vehdb")},
        {"at the account that another session makes", "SIGTERM",
         [](platform::db::CConnection& holder, const std::string& user) {
             platform::db::CStatement(holder, "CREATE ROLE " + user).Execute();
         }},
        {"at the account's expiry row that another session writes", "SIGTERM",
         holds("INSERT INTO yq_account.expiry (role_name) VALUES (:ROLE<char[64]>)")},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string user = NewUser();
        WriteServices(c.silent ? "host = 127.0.0.1\nport = " + std::to_string(silent.GetPort()) + "\nsslrootcert = " +
                                     Env("YQ_TEST_PGSSLROOTCERT") + "\n"
                               : server);
        const std::vector<std::string> files = Listing(m_dir.path);
        const SServerState before = State(user);
        platform::db::CConnection holder;
        m_db->Logon(holder, Env("YQ_TEST_PGUSER"), Env("YQ_TEST_PGPASSWORD"));
        c.hold(holder, user);
        const SSignalled s = RunSignalled(
            user, m_dir.path / "A", SignalNumber(c.signal),
            [&] { return c.silent ? silent.IsCalled() : platform::db::test::LockWaits(m_db->Admin()) > 0; },
            [&] { holder.Logoff(); });
        holder.Logoff();
        WriteServices(server);
        ExpectInterrupted(s, c.signal, user, before, files);
    }
}

// The connection cut at COMMIT by a relay between the tool and the server:
// after the server committed, the tool asks again over a new connection and
// reports the run that stands; cut before the server had COMMIT, or held open
// without it, the server does not keep the run and the archive is taken back;
// where the server cannot be asked again, the tool says that the outcome is
// unknown and what to check, and keeps the archive. A signal once COMMIT is
// sent changes none of that.
TEST_F(ToolServerRunTest, ACommitWhoseAnswerIsLostIsToldAsItEnded)
{
    const passwd* postgres = ::getpwnam("postgres");
    const fs::path server = fs::path(Env("YQ_TEST_PGSSLROOTCERT")).parent_path() / (".s.PGSQL." + Env("YQ_TEST_PGPORT"));
    if (::geteuid() != 0 || postgres == nullptr || !fs::exists(server))
        GTEST_SKIP() << "the relay runs as the server's user postgres beside its socket " << server;
    const fs::path sockets = m_dir.path / "relay";
    fs::permissions(m_dir.path, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                    fs::perms::others_read | fs::perms::others_exec);
    fs::create_directories(sockets);
    ASSERT_EQ(::chown(sockets.c_str(), postgres->pw_uid, postgres->pw_gid), 0);
    WriteServices("host = " + sockets.string() + "\nport = " + Env("YQ_TEST_PGPORT") + "\n");
    const struct {
        const char* name;
        ECut cut;
        int status;
        const char* says;
        bool archive;
        bool kept;
        int signal{0}; // sent once the relay has COMMIT
    } cases[] = {
        {"the answer lost after the server committed", ECut::AfterCommit, 0,
         "The connection to the server was lost while it committed the run; asked again, the server has kept it.", true,
         true},
        {"cut before the server had COMMIT", ECut::BeforeCommit, 1,
         "Nothing was changed: The connection to the server was lost at the end of the run, and the server did not "
         "keep the run: ORA-03113",
         false, false},
        {"held open without COMMIT", ECut::HeldOpen, 1, "and the server did not keep the run", false, false},
        {"the answer lost and the server not to be asked again", ECut::AfterCommitGone, 1,
         "whether it kept the run is unknown. The sample archive stays in ", true, true},
        // Past its point of no return a signal interrupts nothing: the run stands, as the server says.
        {"SIGTERM while COMMIT is on its way", ECut::Late, 0, "Wrote the sample archive to ", true, true, SIGTERM},
        {"SIGHUP while the run asks again", ECut::AfterCommitSlow, 0,
         "The connection to the server was lost while it committed the run; asked again, the server has kept it.", true,
         true, SIGHUP},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FreshDatabase();
        const std::string user = NewUser();
        const fs::path archive = m_dir.path / user;
        const SServerState before = State(user);
        CProgramResult r;
        {
            const CCommitRelay relay(sockets, server, c.cut, postgres->pw_uid, postgres->pw_gid);
            r = c.signal != 0 ? RunSignalled(user, archive, c.signal, [&] { return relay.HasCut(); }).result
                              : Run(user, archive);
            EXPECT_TRUE(relay.HasCut());
        }
        EXPECT_EQ(r.m_exitStatus, c.status) << r.m_output;
        EXPECT_THAT(r.m_output, HasSubstr(c.says));
        EXPECT_EQ(fs::exists(archive / "uds" / "tcadb"), c.archive);
        EXPECT_THAT(platform::test::FolderContents(m_dir.path), testing::Each(testing::Not(HasSubstr(".staging-"))));
        if (c.kept) {
            EXPECT_EQ(State(user).roles, 1);
            EXPECT_GT(StoredTests(user), 0);
        } else {
            EXPECT_EQ(State(user), before);
        }
        if (c.cut == ECut::AfterCommitGone) {
            EXPECT_THAT(r.m_output, HasSubstr("If the account " + user + " exists on TOOLDB, the run stands; if not, remove " +
                                              archive.string() + " and run it again."));
        }
    }
}

} // namespace
