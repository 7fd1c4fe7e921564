// Test databases: an embedded one in a temporary folder, or a database of its own on
// the PostgreSQL server that scripts/services.sh starts.
#include "TestDatabase.h"

#include "platform/db/Statement.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <unistd.h>

namespace platform::db::test {

namespace {

// The embedded database is created with this account and m_admin logs on with it; the PostgreSQL
// branch takes its administrator from the environment.
constexpr const char* kAdminUser = "YQADMIN";
constexpr const char* kAdminPassword = "admin-Pw1";

// Turns the null of an unset variable into an empty string, since a std::string must not be built
// from null. Unset and empty therefore look the same to the callers.
std::string Env(const char* name)
{
    const char* v = std::getenv(name);
    return v ? v : "";
}

// Process id and a running number, such as 4711_0 and then 4711_1. Databases and accounts draw on
// the same counter, so no two names made in one process share a tag.
std::string Tag()
{
    static std::atomic<int> counter{0};
    return std::to_string(::getpid()) + "_" + std::to_string(counter++);
}

} // namespace

// Looks at the environment only; a server that does not answer shows up later, as an exception
// from the constructor.
std::string CTestDatabase::Unavailable(Backend backend)
{
    if (backend == Backend::Postgres && (Env("YQ_TEST_PGPORT").empty() || Env("YQ_TEST_PGSSLROOTCERT").empty()))
        return "PostgreSQL tests need the server of scripts/services.sh (YQ_TEST_PGPORT or YQ_TEST_PGSSLROOTCERT is not set)";
    return {};
}

// Either branch ends with m_admin logged on to TESTDB, which the methods that add accounts rely
// on.
CTestDatabase::CTestDatabase(Backend backend) : m_backend(backend)
{
    if (backend == Backend::Sqlite) {
        CreateEmbeddedDatabase(m_folder.path / "db", kAdminUser, kAdminPassword);
        m_services.AddText("[TESTDB]\nbackend = sqlite\nlocation = db\n"
                           "[NOWHERE]\nbackend = sqlite\nlocation = missing\n",
                           m_folder.path, "test services");
        Logon(m_admin, kAdminUser, kAdminPassword);
        return;
    }
    // The server is on loopback: the layer speaks to it as to every server over TCP, with its
    // certificate checked against the run's authority and SCRAM bound to the channel.
    const std::string server = "host = " + Env("YQ_TEST_PGHOST") + "\nport = " + Env("YQ_TEST_PGPORT") +
                               "\nsslrootcert = " + Env("YQ_TEST_PGSSLROOTCERT") + "\n";
    // The prefix makes it a valid unquoted name, which may not begin with a digit; the name goes
    // into CREATE DATABASE as it is.
    m_database = "yqt_" + Tag();
    m_services.AddText("[PGADMIN]\nbackend = postgresql\n" + server + "dbname = postgres\n"
                       "[TESTDB]\nbackend = postgresql\n" + server + "dbname = " + m_database + "\n"
                       "[NOWHERE]\nbackend = postgresql\nhost = 127.0.0.1\nport = 1\ndbname = none\n",
                       m_folder.path, "test services");
    // TESTDB does not exist yet, so the first log-on goes to the server's own database.
    CConnection server0;
    const CLogonResult r =
        server0.Logon(Env("YQ_TEST_PGUSER"), Env("YQ_TEST_PGPASSWORD"), "PGADMIN", m_services);
    if (!r.HasSession())
        throw std::runtime_error("Cannot reach the test server: " + r.GetMessage());
    // PostgreSQL refuses CREATE DATABASE inside a transaction block.
    server0.SetAutoCommit(true);
    CStatement(server0, "CREATE DATABASE " + m_database).Execute();
    const CLogonResult a = m_admin.Logon(Env("YQ_TEST_PGUSER"), Env("YQ_TEST_PGPASSWORD"), "TESTDB", m_services);
    if (!a.HasSession())
        throw std::runtime_error("Cannot reach the test database: " + a.GetMessage());
    InstallAccountSupport(m_admin);
}

CTestDatabase::~CTestDatabase()
{
    // Ends the test's own session before its database is dropped; FORCE then ends those that tests
    // left open.
    m_admin.Logoff();
    if (m_backend == Backend::Postgres) {
        // An exception leaving a destructor would end the process, so a failed clean-up is
        // reported as a test failure instead.
        try {
            CConnection server;
            if (server.Logon(Env("YQ_TEST_PGUSER"), Env("YQ_TEST_PGPASSWORD"), "PGADMIN", m_services).HasSession()) {
                server.SetAutoCommit(true);
                CStatement(server, "DROP DATABASE IF EXISTS " + m_database + " WITH (FORCE)").Execute();
                // Roles belong to the server and outlive the database. They go last, because
                // PostgreSQL does not drop a role that still holds privileges in a database.
                for (const std::string& account : m_accounts)
                    DropAccount(server, account);
            }
        } catch (const std::exception& e) {
            ADD_FAILURE() << "Cleaning up the test database: " << e.what();
        }
    }
}

// Builds on AddStranger and then adds the reading rights. GrantRead is given a schema but no user:
// the right goes to the shared reading role, so accounts added earlier can read that schema too.
std::string CTestDatabase::AddAccount(const std::string& base, const std::string& password,
                                      std::optional<std::chrono::system_clock::time_point> validUntil,
                                      const std::vector<std::string>& readable)
{
    const std::string user = AddStranger(base, password, validUntil);
    AllowReading(m_admin, user);
    for (const std::string& schema : readable)
        GrantRead(m_admin, schema);
    return user;
}

// Callers must log on with the returned name, not with base. The account is noted for the
// destructor only once CreateAccount has succeeded.
std::string CTestDatabase::AddStranger(const std::string& base, const std::string& password,
                                       std::optional<std::chrono::system_clock::time_point> validUntil)
{
    const std::string user = base + "_" + Tag();
    CreateAccount(m_admin, user, password, validUntil);
    m_accounts.push_back(user);
    return user;
}

void CTestDatabase::Logon(CConnection& connection, const std::string& user, const std::string& password)
{
    const CLogonResult r = connection.Logon(user, password, "TESTDB", m_services);
    if (!r.HasSession())
        throw std::runtime_error("Log-on of " + user + " failed: " + r.GetMessage());
}

} // namespace platform::db::test
