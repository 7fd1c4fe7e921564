// PostgreSQL log-on against servers that must get nothing: one that refuses TLS, ones that ask for the
// password in clear or as MD5 over TLS, and another user of the machine on a socket; and libpq's
// environment variables, which decide nothing.
#include "PostgresStandIn.h"
#include "TestDatabase.h"

#include "platform/base/tests/Environment.h"
#include "platform/base/tests/TempDir.h"
#include "platform/db/Connection.h"
#include "platform/db/Statement.h"
#include "platform/net/testserver/TestCertificate.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <pwd.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

using namespace platform::db;
using platform::db::test::CPostgresStandIn;
using platform::test::CEnvironment;
using testing::HasSubstr;
using testing::StartsWith;

class PostgresLogonTest : public testing::Test {
protected:
    void SetUp() override { std::ofstream(m_folder / "ca.pem") << m_certificate.GetAuthorityPem(); }

    // A service of a server elsewhere by name (so the layer's defaults apply) that is reached on loopback.
    CServiceDirectory Services(int port, const std::string& extra = {}) const
    {
        CServiceDirectory services;
        services.AddText("[STANDIN]\nbackend = postgresql\nhost = pg.example.test\nhostaddr = 127.0.0.1\nport = " +
                             std::to_string(port) + "\ndbname = crash\nsslrootcert = ca.pem\nconnect_timeout = 5\n" + extra,
                         m_folder, "stand-in services");
        return services;
    }

    platform::net::CTestCertificate m_certificate{{"pg.example.test", "127.0.0.1"}};
    platform::test::STempDir m_work{"yq-pg-standin"};
    const std::filesystem::path m_folder{m_work.path};
};

TEST_F(PostgresLogonTest, ServersThatAskForThePasswordItselfGetNothing)
{
    using ETls = CPostgresStandIn::ETls;
    using EAsk = CPostgresStandIn::EAsk;
    const struct {
        const char* name;
        ETls tls;
        EAsk ask;
        const char* why;
    } cases[] = {
        {"no TLS, clear text", ETls::Refuse, EAsk::ClearText, "SSL"},
        {"no TLS, MD5", ETls::Refuse, EAsk::Md5, "SSL"},
        {"TLS, clear text", ETls::Accept, EAsk::ClearText, "channel binding"},
        {"TLS, MD5", ETls::Accept, EAsk::Md5, "channel binding"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CPostgresStandIn server(c.tls, c.ask, m_certificate);
        const CServiceDirectory services = Services(server.GetPort());
        CConnection connection;
        const CLogonResult logon = connection.Logon("scott", "Tiger-pw1", "STANDIN", services);
        EXPECT_EQ(logon.GetCode(), kServiceUnreachable);
        EXPECT_THAT(logon.GetMessage(), StartsWith("ORA-12560: database service STANDIN cannot be reached: "));
        EXPECT_THAT(logon.GetMessage(), HasSubstr(c.why));
        EXPECT_FALSE(connection.IsConnected());
        const CLogonResult change = ChangePassword("scott", "Tiger-pw1", "Tiger-pw2", "STANDIN", services);
        EXPECT_EQ(change.GetCode(), kServiceUnreachable);
        EXPECT_FALSE(server.PasswordArrived());
        EXPECT_EQ(server.GetStartups(), c.tls == ETls::Refuse ? 0 : 2);
    }

    // The stand-in does get the password of a client that was told to give it.
    CPostgresStandIn server(ETls::Refuse, EAsk::ClearText, m_certificate);
    CConnection connection;
    connection.Logon("scott", "Tiger-pw1", "STANDIN", Services(server.GetPort(), "sslmode = disable\nchannel_binding = disable\n"));
    EXPECT_TRUE(server.PasswordArrived());
}

// A service on loopback over TCP gets what a server elsewhere gets: TLS and SCRAM bound to it, so that a
// program that listens on the port while the server is down learns nothing of the password. With the
// authority named the certificate is checked too; a group that relaxes both modes gives the password away.
TEST_F(PostgresLogonTest, ALoopbackServiceGivesAListenerOnItsPortNothing)
{
    using ETls = CPostgresStandIn::ETls;
    using EAsk = CPostgresStandIn::EAsk;
    const platform::net::CTestCertificate otherAuthority{{"127.0.0.1"}};
    std::ofstream(m_folder / "other-ca.pem") << otherAuthority.GetAuthorityPem();
    const struct {
        const char* name;
        const char* host;
        ETls tls;
        EAsk ask;
        const char* keys;   // the group's own keys
        const char* why;    // in the refusal; none where the password goes
        int startups;       // per attempt
    } cases[] = {
        {"no TLS, clear text", "127.0.0.1", ETls::Refuse, EAsk::ClearText, "", "SSL", 0},
        {"no TLS, MD5", "localhost", ETls::Refuse, EAsk::Md5, "", "SSL", 0},
        {"TLS, clear text", "127.0.0.1", ETls::Accept, EAsk::ClearText, "", "channel binding", 1},
        {"TLS, MD5", "localhost", ETls::Accept, EAsk::Md5, "", "channel binding", 1},
        {"checked TLS, clear text", "127.0.0.1", ETls::Accept, EAsk::ClearText, "sslrootcert = ca.pem\n",
         "channel binding", 1},
        {"a certificate of another authority", "127.0.0.1", ETls::Accept, EAsk::ClearText,
         "sslrootcert = other-ca.pem\n", "certificate verify failed", 0},
        {"a certificate for another name", "localhost", ETls::Accept, EAsk::ClearText, "sslrootcert = ca.pem\n",
         "does not match host name", 0},
        {"only TLS relaxed", "127.0.0.1", ETls::Refuse, EAsk::ClearText, "sslmode = prefer\n", "channel binding", 1},
        {"both relaxed", "127.0.0.1", ETls::Refuse, EAsk::ClearText, "sslmode = prefer\nchannel_binding = prefer\n",
         nullptr, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CPostgresStandIn server(c.tls, c.ask, m_certificate);
        CServiceDirectory services;
        services.AddText("[LOOP]\nbackend = postgresql\nhost = " + std::string(c.host) + "\nport = " +
                             std::to_string(server.GetPort()) + "\ndbname = crash\nconnect_timeout = 5\n" + c.keys,
                         m_folder, "loopback services");
        CConnection connection;
        const CLogonResult logon = connection.Logon("scott", "Tiger-pw1", "LOOP", services);
        EXPECT_FALSE(connection.IsConnected());
        EXPECT_EQ(server.PasswordArrived(), c.why == nullptr);
        if (c.why == nullptr)
            continue;
        EXPECT_EQ(logon.GetCode(), kServiceUnreachable);
        EXPECT_THAT(logon.GetMessage(), StartsWith("ORA-12560: database service LOOP cannot be reached: "));
        EXPECT_THAT(logon.GetMessage(), HasSubstr(c.why));
        EXPECT_EQ(ChangePassword("scott", "Tiger-pw1", "Tiger-pw2", "LOOP", services).GetCode(), kServiceUnreachable);
        EXPECT_FALSE(server.PasswordArrived());
        EXPECT_EQ(server.GetStartups(), 2 * c.startups);
    }
}

// Over a Unix socket the log-on checks the server's operating-system user before it sends anything: any
// other user of the machine who binds the socket first gets nothing, nor one who made the socket folder
// where others could make it. A stand-in runs as the user nobody and asks for the password in clear on
// an abstract name and in folders of several kinds, among them ones he made in a sticky folder that
// anyone may write.
TEST_F(PostgresLogonTest, AnotherUserOnTheServersSocketGetsNothing)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "The stand-in runs as another user (nobody), which only root may start";
    const passwd* nobody = ::getpwnam("nobody");
    ASSERT_NE(nobody, nullptr) << "no user nobody";
    const uid_t kNobody = nobody->pw_uid;
    const gid_t kNogroup = nobody->pw_gid;
    namespace fs = std::filesystem;
    const fs::perms open = fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                           fs::perms::others_read | fs::perms::others_exec;
    fs::permissions(m_folder, open);
    const auto folder = [&](const std::string& name, uid_t owner, gid_t group, fs::perms mode) {
        fs::create_directory(m_folder / name);
        if (::chown((m_folder / name).c_str(), owner, group) != 0)
            ADD_FAILURE() << "chown " << name;
        fs::permissions(m_folder / name, mode);
        return (m_folder / name).string();
    };
    const std::string abstract = "@yq-standin-" + std::to_string(::getpid());
    const std::string shared = folder("shared", 0, 0, fs::perms::all | fs::perms::sticky_bit);
    const std::string groups = folder("groups", 0, kNogroup, open | fs::perms::group_write);
    const std::string nobodys = folder("nobodys", kNobody, kNogroup, open);
    const std::string made = folder("shared/made", kNobody, kNogroup, open);
    const std::string madeAbove = folder("shared/pgshared", kNobody, kNogroup, open);
    const std::string madeBelow = folder("shared/pgshared/pgsock", kNobody, kNogroup, open);
    const std::string inGroups = folder("groups/pgsock", kNobody, kNogroup, open);
    const std::string roots = folder("shared/roots", 0, kNogroup, open | fs::perms::group_write);
    folder("shared/closed", 0, 0, open);
    const std::string nobodysInRoots = folder("shared/closed/pgsock", kNobody, kNogroup, open);
    const std::string hisLink = (m_folder / "shared" / "hislink").string();
    std::filesystem::create_directory_symlink(nobodys, hisLink);
    if (::lchown(hisLink.c_str(), kNobody, kNogroup) != 0)
        ADD_FAILURE() << "lchown " << hisLink;
    const std::string socket = "the socket folder ";
    const struct {
        const char* name;
        std::string host;
        const char* keys;
        std::string refused; // why the group is refused, or the log-on; empty where the password goes
        bool read;           // refused when the file is read
    } cases[] = {
        {"an abstract name", abstract, "", "is an abstract name, which any user of this machine may take", true},
        {"an abstract name with the server's user", abstract, "requirepeer = postgres\n",
         "requirepeer specifies \"postgres\", but actual peer user name is \"nobody\"", false},
        {"a folder that others may write", shared, "", "may be written by any user of this machine", true},
        {"a folder that others may write, with the server's user", shared, "requirepeer = postgres\n",
         "requirepeer specifies \"postgres\"", false},
        {"a folder of root that its group may write", groups, "", "requirepeer specifies \"root\"", false},
        {"a folder he made in the sticky folder", made, "",
         socket + made + " belongs to the user nobody and lies in " + shared + ", where any user may make a folder", true},
        {"a folder in one he made in the sticky folder", madeBelow, "",
         socket + madeBelow + " lies in " + madeAbove + ", which belongs to the user nobody and lies in " + shared,
         true},
        {"a link he made in the sticky folder, to his folder", hisLink, "",
         socket + hisLink + " is reached through the link " + hisLink + ", which belongs to the user nobody and lies in " +
             shared + ", where any user may make a folder",
         true},
        {"that folder, with the server's user", madeBelow, "requirepeer = postgres\n",
         "requirepeer specifies \"postgres\"", false},
        {"a folder he made in a folder its group may write", inGroups, "",
         socket + inGroups + " lies in " + groups + ", which users other than its owner may write", true},
        {"a folder of root (and of his group) in the sticky folder", roots, "", "requirepeer specifies \"root\"", false},
        {"a folder of the stand-in's own user", nobodys, "", "", false},
        {"his folder in a folder of root in the sticky folder", nobodysInRoots, "", "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CPostgresStandIn server(c.host + "/.s.PGSQL.5432", kNobody, kNogroup, CPostgresStandIn::EAsk::ClearText);
        const std::string text = "[SOCKET]\nbackend = postgresql\nhost = " + c.host +
                                 "\nport = 5432\ndbname = crash\nconnect_timeout = 5\n" + c.keys;
        CServiceDirectory services;
        services.AddText(text, m_folder, "socket services");
        EXPECT_EQ(!services.Find("SOCKET"), c.read) << services.Refusal("SOCKET");
        CConnection connection;
        const CLogonResult logon = connection.Logon("scott", "Tiger-pw1", "SOCKET", services);
        EXPECT_FALSE(connection.IsConnected());
        EXPECT_EQ(server.PasswordArrived(), c.refused.empty()) << logon.GetMessage();
        if (c.refused.empty())
            continue;
        EXPECT_EQ(logon.GetCode(), kServiceUnreachable);
        if (c.read) {
            EXPECT_THAT(logon.GetMessage(), StartsWith("Services file socket services line 1: service SOCKET: "));
            EXPECT_THAT(logon.GetMessage(), HasSubstr("; add \"requirepeer = NAME\" to the group"));
        } else {
            EXPECT_THAT(logon.GetMessage(), StartsWith("ORA-12560: database service SOCKET cannot be reached: "));
        }
        EXPECT_THAT(logon.GetMessage(), HasSubstr(c.refused));
        EXPECT_EQ(ChangePassword("scott", "Tiger-pw1", "Tiger-pw2", "SOCKET", services).GetCode(), kServiceUnreachable);
        EXPECT_FALSE(server.PasswordArrived());
        EXPECT_EQ(server.GetStartups(), 0);
    }
}

// The test server speaks SCRAM over TLS: a loopback service without modes logs on to it, its certificate
// checked when the file names the run's authority, and refused when it names another.
TEST_F(PostgresLogonTest, TheTestServerTakesTheScramLogonOfALoopbackService)
{
    if (const std::string why = platform::db::test::CTestDatabase::Unavailable(Backend::Postgres); !why.empty())
        GTEST_SKIP() << why;
    const auto env = [](const char* name) { return std::string(std::getenv(name)); };
    const std::string server = "backend = postgresql\nport = " + env("YQ_TEST_PGPORT") + "\ndbname = postgres\n";
    CServiceDirectory services;
    services.AddText("[PLAIN]\n" + server + "host = 127.0.0.1\n" +
                         "[CHECKED]\n" + server + "host = localhost\nsslrootcert = " + env("YQ_TEST_PGSSLROOTCERT") + "\n" +
                         "[OTHER]\n" + server + "host = 127.0.0.1\nsslrootcert = ca.pem\n",
                     m_folder, "test");
    for (const char* service : {"PLAIN", "CHECKED"}) {
        SCOPED_TRACE(service);
        CConnection connection;
        const CLogonResult logon = connection.Logon(env("YQ_TEST_PGUSER"), env("YQ_TEST_PGPASSWORD"), service, services);
        EXPECT_TRUE(logon.HasSession()) << logon.GetMessage();
    }
    CConnection connection;
    const CLogonResult logon = connection.Logon(env("YQ_TEST_PGUSER"), env("YQ_TEST_PGPASSWORD"), "OTHER", services);
    EXPECT_EQ(logon.GetCode(), kServiceUnreachable);
    EXPECT_THAT(logon.GetMessage(), HasSubstr("certificate verify failed"));
}

// libpq would take what the services file leaves out from PGHOST, PGHOSTADDR, PGSSLMODE, PGSERVICE and
// the rest: none of them sends a log-on to another server or takes its TLS away. A variable that the
// log-on cannot override stops it before anything is sent.
TEST_F(PostgresLogonTest, TheEnvironmentDoesNotSteerTheLogon)
{
    using ETls = CPostgresStandIn::ETls;
    std::ofstream(m_folder / "pg_service.conf") << "[steer]\nhostaddr=127.0.0.1\nsslmode=disable\n";
    const struct {
        const char* name;
        ETls tls;
        // The service's keys after its backend; {port} is the stand-in's port.
        std::string keys;
        std::vector<std::pair<std::string, std::string>> environment;
        const char* refusedFor; // the variable that stops the log-on, if any
        int tlsStartups;
    } cases[] = {
        {"no host in the file, a host in clear in the environment", ETls::Refuse, "dbname = crash\n",
         {{"PGHOST", "127.0.0.1"}, {"PGPORT", "{port}"}, {"PGSSLMODE", "disable"}, {"PGCHANNELBINDING", "disable"}},
         nullptr, 0},
        {"an address from the environment", ETls::Accept,
         "host = pg.example.test\nport = {port}\nsslrootcert = ca.pem\n", {{"PGHOSTADDR", "127.0.0.1"}},
         "PGHOSTADDR", 0},
        {"a libpq service from the environment", ETls::Accept,
         "host = pg.example.test\nport = {port}\nsslrootcert = ca.pem\n",
         {{"PGSERVICEFILE", (m_folder / "pg_service.conf").string()}, {"PGSERVICE", "steer"}}, "PGSERVICE", 0},
        {"no TLS asked for on this machine", ETls::Accept,
         "host = 127.0.0.1\nport = {port}\nsslrootcert = ca.pem\n",
         {{"PGSSLMODE", "disable"}, {"PGCHANNELBINDING", "disable"}, {"PGGSSENCMODE", "require"}}, nullptr, 1},
        {"no TLS asked for elsewhere", ETls::Refuse,
         "host = pg.example.test\nhostaddr = 127.0.0.1\nport = {port}\nsslrootcert = ca.pem\n",
         {{"PGSSLMODE", "disable"}, {"PGCHANNELBINDING", "disable"}}, nullptr, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CPostgresStandIn server(c.tls, CPostgresStandIn::EAsk::ClearText, m_certificate);
        const auto withPort = [&](std::string text) {
            for (std::size_t at; (at = text.find("{port}")) != std::string::npos;)
                text.replace(at, 6, std::to_string(server.GetPort()));
            return text;
        };
        std::vector<std::pair<std::string, std::string>> variables;
        for (const auto& [name, value] : c.environment)
            variables.emplace_back(name, withPort(value));
        CServiceDirectory services;
        services.AddText("[PG]\nbackend = postgresql\nconnect_timeout = 5\n" + withPort(c.keys), m_folder, "test");
        const CEnvironment environment(variables);

        const auto start = std::chrono::steady_clock::now();
        CConnection connection;
        const CLogonResult logon = connection.Logon("scott", "Tiger-pw1", "PG", services);
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(3));
        if (c.refusedFor) {
            EXPECT_EQ(logon.GetCode(), kServiceUnreachable);
            EXPECT_THAT(logon.GetMessage(), StartsWith("ORA-12560: database service PG cannot be reached: "));
            EXPECT_THAT(logon.GetMessage(), HasSubstr(std::string("the environment variable ") + c.refusedFor + " is set"));
            EXPECT_EQ(ChangePassword("scott", "Tiger-pw1", "Tiger-pw2", "PG", services).GetCode(), kServiceUnreachable);
        }
        EXPECT_FALSE(logon.HasSession());
        EXPECT_FALSE(server.PasswordArrived());
        if (c.tlsStartups == 0)
            EXPECT_EQ(server.GetStartups(), 0);
        else
            EXPECT_EQ(server.GetTlsStartups(), c.tlsStartups) << "the service's TLS stays, whatever PGSSLMODE says";
    }
}

// On the test server: a log-on over TCP and ones through the server's socket folders (its own, checked
// to be its owner's, and libpq's default of a group without host, where the server listens as well
// when it may) reach that server as the file says, while the environment names another server,
// another port, no TLS and other session attributes; each log-on would fail, or hang, if libpq took
// any of them.
TEST(PostgresEnvironment, LogonsToTheTestServerKeepToTheServicesFile)
{
    if (const std::string why = platform::db::test::CTestDatabase::Unavailable(Backend::Postgres); !why.empty())
        GTEST_SKIP() << why;
    const auto env = [](const char* name) { return std::string(std::getenv(name)); };
    const std::filesystem::path socketFolder = std::filesystem::path(env("YQ_TEST_PGSSLROOTCERT")).parent_path();
    const std::string server = "backend = postgresql\nport = " + env("YQ_TEST_PGPORT") + "\ndbname = postgres\n";
    std::vector<const char*> names{"LOOPBACK", "SOCKET"};
    std::string text = "[LOOPBACK]\n" + server + "host = 127.0.0.1\n[SOCKET]\n" + server +
                       "host = " + socketFolder.string() + "\n";
    const bool listensInDefault =
        std::filesystem::exists(CService::DefaultHost() + "/.s.PGSQL." + env("YQ_TEST_PGPORT"));
    if (listensInDefault) {
        names.push_back("DEFAULT");
        text += "[DEFAULT]\n" + server;
    }
    CServiceDirectory services;
    services.AddText(text, "/", "test");
    const CEnvironment environment({{"PGHOST", "192.0.2.1"},
                                    {"PGPORT", "1"},
                                    {"PGDATABASE", "nowhere"},
                                    {"PGUSER", "nobody"},
                                    {"PGSSLMODE", "disable"},
                                    {"PGCHANNELBINDING", "require"},
                                    {"PGGSSENCMODE", "require"},
                                    {"PGTARGETSESSIONATTRS", "standby"},
                                    {"PGOPTIONS", "-c search_path=nowhere"},
                                    {"PGCONNECT_TIMEOUT", "1"}});
    for (const char* service : names) {
        SCOPED_TRACE(service);
        const auto start = std::chrono::steady_clock::now();
        CConnection connection;
        const CLogonResult logon = connection.Logon(env("YQ_TEST_PGUSER"), env("YQ_TEST_PGPASSWORD"), service, services);
        EXPECT_TRUE(logon.HasSession()) << logon.GetMessage();
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
    }
    if (!listensInDefault)
        GTEST_SKIP() << "The test server does not listen in " << CService::DefaultHost()
                     << " (scripts/services.sh makes it listen there where the server's user may make that folder or "
                        "write it), so a group without host was not tried";
}

// A date, a time-zone date seen as a date, a real sum, the planner and the code page, as the session reads
// them; or the error that reading them threw.
std::string SessionRow(CConnection& connection)
{
    try {
        CStatement st(connection, "SELECT CAST('2022-05-17 13:45:07' AS TIMESTAMP), "
                                  "CAST(CAST('2022-05-17 00:00:00+00' AS TIMESTAMPTZ) AS TIMESTAMP), "
                                  "CAST(0.1 AS DOUBLE PRECISION) + CAST(0.2 AS DOUBLE PRECISION), "
                                  "current_setting('geqo'), current_setting('client_encoding')");
        if (!st.Fetch())
            return "no row";
        std::string row = FormatDateTime(st.ReadDate().value());
        row += " | " + FormatDateTime(st.ReadDate().value());
        row += " | " + FormatReal(st.ReadDouble().value());
        row += " | " + st.ReadText().value();
        return row + " | " + st.ReadText().value();
    } catch (const CDbError& e) {
        return e.what();
    }
}

// libpq sends PGDATESTYLE, PGTZ and PGGEQO as session settings after the connection's own, and a role
// may carry settings of its own: the session still reads dates as dates and reals exactly, and has the
// program's time zone, planner and code page.
TEST(PostgresEnvironment, TheSessionSettingsAreTheProgramsWhateverTheEnvironmentOrTheRoleHold)
{
    if (const std::string why = platform::db::test::CTestDatabase::Unavailable(Backend::Postgres); !why.empty())
        GTEST_SKIP() << why;
    platform::db::test::CTestDatabase db(Backend::Postgres);
    const std::string user = db.AddAccount("settings", "Settings-pw1");
    const struct {
        const char* name;
        std::vector<std::pair<std::string, std::string>> environment;
        const char* roleSettings; // ALTER ROLE ... SET, one per line
        const char* refused;      // in the message of a log-on that the server refuses
    } cases[] = {
        {"PGDATESTYLE", {{"PGDATESTYLE", "SQL, DMY"}}, "", nullptr},
        {"PGTZ", {{"PGTZ", "Pacific/Chatham"}}, "", nullptr},
        {"PGGEQO", {{"PGGEQO", "off"}}, "", nullptr},
        {"all three, and PGOPTIONS and PGCLIENTENCODING",
         {{"PGDATESTYLE", "German"}, {"PGTZ", "Asia/Kathmandu"}, {"PGGEQO", "off"},
          {"PGOPTIONS", "-c DateStyle=German -c extra_float_digits=-15"}, {"PGCLIENTENCODING", "UTF8"}},
         "", nullptr},
        {"the role's own", {},
         "DateStyle = 'Postgres, DMY'\nTimeZone = 'Asia/Kathmandu'\nextra_float_digits = -15\ngeqo = off\n"
         "client_encoding = 'UTF8'\n",
         nullptr},
        {"a time zone that the server does not know", {{"PGTZ", "Nowhere/Atlantis"}, {"PGGEQO", "default"}}, "",
         "invalid value for parameter \"TimeZone\": \"Nowhere/Atlantis\" (libpq sends the environment's PGTZ to the "
         "server as session settings)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto alter = [&](const std::string& what) {
            CStatement(db.Admin(), "ALTER ROLE " + user + " " + what).Execute();
            db.Admin().Commit();
        };
        for (std::string_view rest = c.roleSettings; !rest.empty();) {
            const std::size_t end = rest.find('\n');
            alter("SET " + std::string(rest.substr(0, end)));
            rest.remove_prefix(end + 1);
        }
        const CEnvironment environment(c.environment);
        CConnection connection;
        const CLogonResult logon = connection.Logon(user, "Settings-pw1", "TESTDB", db.Services());
        if (c.refused) {
            EXPECT_EQ(logon.GetCode(), kLogonDenied);
            EXPECT_THAT(logon.GetMessage(), HasSubstr(c.refused));
        } else {
            EXPECT_TRUE(logon.HasSession()) << logon.GetMessage();
        }
        if (logon.HasSession()) {
            EXPECT_EQ(SessionRow(connection),
                      "2022-05-17 13:45:07 | 2022-05-17 00:00:00 | 0.30000000000000004 | on | WIN1252");
        }
        alter("RESET ALL");
    }
}

} // namespace
