// The services file: services of both back ends, which definition wins, and malformed entries.
#include "TestDatabase.h"

#include "platform/base/tests/TempDir.h"
#include "platform/db/Admin.h"
#include "platform/db/DbError.h"
#include "platform/db/ServiceDirectory.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

namespace {

using namespace platform::db;
using testing::HasSubstr;
namespace fs = std::filesystem;

TEST(ServiceDirectory, ReadsServicesOfBothBackEnds)
{
    CServiceDirectory d;
    d.AddText("; services\r\ndefault = shared\r\n\r\n[Local]\r\nbackend = sqlite\r\nlocation = db/here\r\n"
              "[SHARED]\nBackend = PostgreSQL\nhost = db.example.org\nport = 5432\ndbname = crash tests\n"
              "sslrootcert = certs/ca.pem\n",
              "/etc/yq", "first");
    d.AddText("[shared]\nbackend = sqlite\nlocation = /elsewhere\n[OTHER]\nbackend = sqlite\nlocation = /o\n",
              "/home/u", "second");

    EXPECT_EQ(d.GetDefaultServiceName(), "SHARED");
    const std::optional<CService> local = d.Find("local");
    ASSERT_TRUE(local);
    EXPECT_EQ(local->backend, Backend::Sqlite);
    EXPECT_EQ(local->location, "/etc/yq/db/here");

    const std::optional<CService> shared = d.Find("Shared");
    ASSERT_TRUE(shared);
    EXPECT_EQ(shared->backend, Backend::Postgres) << "the first definition wins";
    EXPECT_THAT(shared->parameters, testing::ElementsAre(std::pair<std::string, std::string>("host", "db.example.org"),
                                                         std::pair<std::string, std::string>("port", "5432"),
                                                         std::pair<std::string, std::string>("dbname", "crash tests"),
                                                         std::pair<std::string, std::string>("sslrootcert", "/etc/yq/certs/ca.pem")));
    EXPECT_TRUE(d.Find("OTHER"));
    EXPECT_FALSE(d.Find("NONE"));
}

// A server reached over TCP, loopback included, is spoken to only over TLS with SCRAM bound to the channel,
// unless the file says otherwise: its certificate is checked against its name wherever it is elsewhere,
// and on loopback when the file names the authority; only texts that are loopback addresses count as
// such. The socket folder gets libpq's defaults. Host, sslmode and channel_binding are always given,
// so that libpq never takes them from the environment.
TEST(ServiceDirectory, ServersOverTcpAreReachedOnlyOverTlsWithScramBoundToIt)
{
    using CParameters = std::vector<std::pair<std::string, std::string>>;
    const CParameters checked{{"sslmode", "verify-full"}, {"channel_binding", "require"}};
    const CParameters tls{{"sslmode", "require"}, {"channel_binding", "require"}};
    const CParameters plain{{"sslmode", "prefer"}, {"channel_binding", "prefer"}};
    const std::string socket = CService::DefaultHost();
    const struct {
        const char* name;
        const char* keys;
        CParameters added;
    } cases[] = {
        {"host name", "host = db.example.org\n", checked},
        {"address", "host = 192.0.2.7\n", checked},
        {"loopback address", "host = 127.0.0.1\n", tls},
        {"other loopback address", "host = 127.1.2.3\n", tls},
        {"address that only starts like loopback", "host = 127.0.0.1.example.org\n", checked},
        {"loopback address out of range", "host = 127.0.0.256\n", checked},
        {"loopback address with a leading zero", "host = 127.0.0.08\n", checked},
        {"localhost", "host = localhost\n", tls},
        {"IPv6 loopback", "host = ::1\n", tls},
        {"IPv6 loopback written out", "host = 0:0:0:0:0:0:0:1\n", tls},
        {"loopback with its authority", "host = 127.0.0.1\nsslrootcert = ca.pem\n", checked},
        {"socket folder", "host = /run/postgresql\n", plain},
        {"several socket folders", "host = /run/postgresql,/tmp\n", plain},
        {"a socket folder and loopback", "host = /run/postgresql,localhost\n", tls},
        {"a socket folder reached at an address", "host = /run/postgresql\nhostaddr = 127.0.0.1\n", tls},
        {"no host: the socket", "dbname = x\n", {{"host", socket}, plain[0], plain[1]}},
        {"an address alone", "hostaddr = 192.0.2.7\n", checked},
        {"a loopback address alone", "hostaddr = 127.0.0.1\n", tls},
        {"one of several hosts elsewhere", "host = localhost,db.example.org\n", checked},
        {"a name checked, an address connected", "host = db.example.org\nhostaddr = 127.0.0.1\n", checked},
        {"loopback name, address elsewhere", "host = localhost\nhostaddr = 192.0.2.7\n", checked},
        {"mode given", "host = db.example.org\nsslmode = verify-ca\n", {{"channel_binding", "require"}}},
        {"mode given on loopback", "host = localhost\nsslmode = prefer\n", {{"channel_binding", "require"}}},
        {"binding given on loopback", "host = localhost\nchannel_binding = prefer\n", {{"sslmode", "require"}}},
        {"both given", "host = db.example.org\nsslmode = require\nchannel_binding = prefer\n", {}},
        {"both given on this machine", "host = localhost\nsslmode = disable\nchannel_binding = disable\n", {}},
        {"empty values are none", "host = db.example.org\nsslmode =\nchannel_binding =\n", checked},
        {"an empty host is none", "host =\n", {{"host", socket}, plain[0], plain[1]}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CServiceDirectory d;
        d.AddText(std::string("[PG]\nbackend = postgresql\n") + c.keys, "/etc/yq", "test");
        const CService service = *d.Find("PG");
        CParameters expected = service.parameters;
        expected.insert(expected.end(), c.added.begin(), c.added.end());
        EXPECT_EQ(service.GetConnectionParameters(), expected);
    }
    // Where libpq has a socket folder, as on Linux, a service without host is reached through it.
    EXPECT_TRUE(socket == "localhost" || socket.front() == '/') << socket;
}

TEST(ServiceDirectory, TheEmbeddedDefaultNeedsNoFile)
{
    ::setenv("XDG_DATA_HOME", "/data", 1);
    const CServiceDirectory d;
    EXPECT_EQ(d.GetDefaultServiceName(), "LOCAL");
    const std::optional<CService> local = d.Find("LOCAL");
    ASSERT_TRUE(local);
    EXPECT_EQ(local->backend, Backend::Sqlite);
    EXPECT_EQ(local->location, "/data/ZORVA Vazuderizuzuroz/database");
}

TEST(ServiceDirectory, RefusesMalformedEntriesNamingTheLine)
{
    const struct {
        const char* text;
        const char* message;
    } cases[] = {
        {"[A]\nbackend = oracle\n", "line 2: backend is sqlite or postgresql, not \"oracle\""},
        {"[A]\nbackend = postgresql\npassword = secret\n", "line 3: user names and passwords do not belong"},
        {"[A]\nbackend = postgresql\nuser = scott\n", "line 3: user names and passwords do not belong"},
        {"[A]\nbackend = postgresql\nport = 5432x\n", "line 3: port is a number"},
        {"[A]\nbackend = postgresql\nsslmode = off\nfoo = 1\n", "line 4: unknown key \"foo\""},
        {"[A]\nbackend = postgresql\ngate_user = yq_gate\n", "line 3: unknown key \"gate_user\""},
        {"[A]\nbackend = postgresql\nsslmode = verify-full\nsslmode = disable\n", "line 4: sslmode is given twice"},
        {"[A]\nbackend = postgresql\nsslrootcert =\n", "line 3: sslrootcert is empty"},
        {"[A]\nbackend = sqlite\nlocation = x\n[a]\n", "line 4: service A is defined twice"},
        {"host = x\n", "line 1: before the first service"},
        {"[A\n", "line 1: a group name ends with ']'"},
        {"[A]\nlocation\n", "line 2: expected \"key = value\""},
        {"[A]\nlocation = x\n", "service A has no backend"},
        {"[A]\nbackend = sqlite\n", "service A has no location"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        CServiceDirectory d;
        try {
            d.AddText(c.text, "/", "services.ini");
            ADD_FAILURE() << "accepted";
        } catch (const CDbError& e) {
            EXPECT_EQ(e.GetCode(), kServiceUnreachable);
            EXPECT_THAT(e.GetMessage(), HasSubstr(c.message));
            EXPECT_THAT(e.GetMessage(), HasSubstr("services.ini"));
        }
        EXPECT_FALSE(d.Find("A"));
    }
}

// The log-on without a directory finds the service in the user's configuration folder.
TEST(ServiceDirectory, LogonFindsTheServiceInTheConfigurationFolder)
{
    platform::db::test::CTestDatabase db(Backend::Sqlite);
    const std::filesystem::path config = db.Folder() / "config";
    std::filesystem::create_directories(config / "ZORVA Vazuderizuzuroz");
    std::ofstream(config / "ZORVA Vazuderizuzuroz" / "services.ini")
        << "default = mine\n[MINE]\nbackend = sqlite\nlocation = " << (db.Folder() / "db").string() << "\n";
    ::setenv("XDG_CONFIG_HOME", config.c_str(), 1);

    EXPECT_EQ(CServiceDirectory::FromConfiguration().GetDefaultServiceName(), "MINE");
    const std::string user = db.AddAccount("cfg", "Cfg-pw1");
    CConnection c;
    EXPECT_EQ(c.Logon(user, "Cfg-pw1", "mine").GetCode(), 0);
    EXPECT_EQ(c.GetServiceName(), "MINE");
    EXPECT_EQ(c.Logon(user, "Cfg-pw1", "TESTDB").GetCode(), kServiceUnreachable);

    std::ofstream(config / "ZORVA Vazuderizuzuroz" / "services.ini") << "[MINE]\nbackend = db2\n";
    const CLogonResult broken = c.Logon(user, "Cfg-pw1", "mine");
    EXPECT_EQ(broken.GetCode(), kServiceUnreachable);
    EXPECT_THAT(broken.GetMessage(), HasSubstr("line 2: backend is sqlite or postgresql"));
}

// A relative location is taken from the services file's folder as the file system reads it: from a
// folder reached through a link, ".." leads up from the link's target. "." names the folder itself.
TEST(ServiceDirectory, ALocationNamesTheFolderThatTheFileSystemReads)
{
    const platform::test::STempDir work("yq-linked");
    fs::create_directories(work.path / "real" / "etc");
    fs::create_directory_symlink(work.path / "real" / "etc", work.path / "linked");
    CreateEmbeddedDatabase(work.path / "real" / "db", "linked", "Linked-pw1");
    std::ofstream(work.path / "linked" / "services.ini")
        << "[LINKED]\nbackend = sqlite\nlocation = ../db\n[HERE]\nbackend = sqlite\nlocation = ./.\n";
    CServiceDirectory d;
    d.AddFile(work.path / "linked" / "services.ini");

    CConnection connection;
    const CLogonResult logon = connection.Logon("linked", "Linked-pw1", "LINKED", d);
    EXPECT_TRUE(logon.HasSession()) << logon.GetMessage();
    EXPECT_EQ(d.Find("HERE")->location, work.path / "linked");
}

} // namespace
