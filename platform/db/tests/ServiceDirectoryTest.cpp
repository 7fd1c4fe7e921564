// The services file: services of both back ends, which definition wins, how a PostgreSQL service is
// reached, and malformed entries.
#include "TestDatabase.h"

#include "platform/base/tests/TempDir.h"
#include "platform/db/Admin.h"
#include "platform/db/DbError.h"
#include "platform/db/ServiceDirectory.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using namespace platform::db;
using testing::HasSubstr;
namespace fs = std::filesystem;

// The name of the folder's owner as the system tells it; empty where there is no folder.
std::string OwnerOf(const fs::path& folder)
{
    struct stat status {};
    if (::stat(folder.c_str(), &status) != 0 || !S_ISDIR(status.st_mode))
        return {};
    const passwd* owner = ::getpwuid(status.st_uid);
    return owner ? owner->pw_name : "";
}

// A new folder in the parent with exactly the mode given.
fs::path Folder(const fs::path& parent, const char* name, fs::perms mode)
{
    fs::create_directory(parent / name);
    fs::permissions(parent / name, mode);
    return parent / name;
}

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
// such. A group of socket folders gets libpq's TLS defaults and the check of the server's user. Host,
// sslmode and channel_binding are always given, so that libpq never takes them from the environment.
TEST(ServiceDirectory, ServersOverTcpAreReachedOnlyOverTlsWithScramBoundToIt)
{
    using CParameters = std::vector<std::pair<std::string, std::string>>;
    const CParameters checked{{"sslmode", "verify-full"}, {"channel_binding", "require"}};
    const CParameters tls{{"sslmode", "require"}, {"channel_binding", "require"}};
    const CParameters plain{{"sslmode", "prefer"}, {"channel_binding", "prefer"}};
    const std::string socket = CService::DefaultHost();
    const platform::test::STempDir work("yq-sockets");
    const std::string own = Folder(work.path, "own", fs::perms::owner_all | fs::perms::group_read |
                                                         fs::perms::group_exec | fs::perms::others_read |
                                                         fs::perms::others_exec).string();
    const std::string other = Folder(work.path, "other", fs::perms::owner_all).string();
    const std::pair<std::string, std::string> mine{"requirepeer", OwnerOf(own)};
    const std::pair<std::string, std::string> defaultOwner{"requirepeer", OwnerOf(socket)};
    const struct {
        const char* name;
        std::string keys;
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
        {"socket folder", "host = " + own + "\n", {plain[0], plain[1], mine}},
        {"several socket folders", "host = " + own + "," + other + "\n", {plain[0], plain[1], mine}},
        {"a socket folder and loopback", "host = " + own + ",localhost\n", {tls[0], tls[1], mine}},
        {"a socket folder reached at an address", "host = /run/postgresql\nhostaddr = 127.0.0.1\n", tls},
        {"a socket where its address is empty", "host = " + own + ",db.example.org\nhostaddr = ,192.0.2.7\n",
         {checked[0], checked[1], mine}},
        {"an abstract name with its server's user", "host = @pg\nrequirepeer = postgres\n", plain},
        {"no host: the socket", "dbname = x\n", {{"host", socket}, plain[0], plain[1], defaultOwner}},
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
        {"an empty host is none", "host =\n", {{"host", socket}, plain[0], plain[1], defaultOwner}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CServiceDirectory d;
        d.AddText("[PG]\nbackend = postgresql\n" + c.keys, "/etc/yq", "test");
        const CService service = *d.Find("PG");
        CParameters expected = service.parameters;
        expected.insert(expected.end(), c.added.begin(), c.added.end());
        // Where libpq's socket folder is missing, nothing tells the server's user.
        if (std::find(expected.begin(), expected.end(), std::pair<std::string, std::string>("requirepeer", "")) !=
            expected.end())
            EXPECT_THROW(service.GetConnectionParameters(), CDbError);
        else
            EXPECT_EQ(service.GetConnectionParameters(), expected);
    }
    // Where libpq has a socket folder, as on Linux, a service without host is reached through it.
    EXPECT_TRUE(socket == "localhost" || socket.front() == '/') << socket;
}

// Over a Unix socket libpq checks the server's operating-system user before it sends anything: the
// group's own requirepeer, else the owner of the socket folder, which alone (with the members of its
// group) can make a socket there. Where any user could have made it, the group must name the user.
TEST(ServiceDirectory, ASocketLogonChecksTheServersUser)
{
    const platform::test::STempDir work("yq-sockets");
    const fs::perms open = fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                           fs::perms::others_read | fs::perms::others_exec;
    const std::string own = Folder(work.path, "own", open).string();
    const std::string group = Folder(work.path, "group", open | fs::perms::group_write).string();
    const std::string shared = Folder(work.path, "shared", fs::perms::all | fs::perms::sticky_bit).string();
    const std::string missing = (work.path / "missing").string();
    const std::string me = OwnerOf(own);
    const std::string add = "; add \"requirepeer = NAME\" to the group, NAME being the operating-system user that "
                            "the server runs as";
    struct SCase {
        std::string name;
        std::string keys;
        std::string peer;    // the server's user that the log-on asks for
        std::string refused; // why the file is refused, or the log-on
    };
    std::vector<SCase> cases = {
        {"a folder only its owner may write", "host = " + own + "\n", me, ""},
        {"a folder its group may write too", "host = " + group + "\n", me, ""},
        {"the group's own user", "host = " + shared + "\nrequirepeer = postgres\n", "postgres", ""},
        {"an abstract name", "host = @yq-pg\n", "",
         "Services file test: service PG: the socket @yq-pg is an abstract name, which any user of this machine "
         "may take before the server does" + add},
        {"a folder that others may write", "host = " + shared + "\n", "",
         "Services file test: service PG: the socket folder " + shared +
             " may be written by any user of this machine, who could answer there in the server's place" + add},
        {"among other hosts", "host = " + own + ",localhost," + shared + "\n", "",
         "the socket folder " + shared + " may be written by any user"},
        {"the default folder of an empty host among others", "host = db.example.org,\nhostaddr = 192.0.2.7,\n",
         OwnerOf(CService::DefaultHost()), ""},
        {"a folder that is not there", "host = " + missing + "\n", "",
         "ORA-12560: database service PG cannot be reached: the socket folder " + missing + " is not there"},
    };
    if (::geteuid() == 0) {
        const fs::path nobodys = Folder(work.path, "nobodys", open);
        ASSERT_EQ(::chown(nobodys.c_str(), 65534, 65534), 0);
        cases.push_back({"folders of two users", "host = " + own + "," + nobodys.string() + "\n", "",
                         "the socket folders " + own + " and " + nobodys.string() + " belong to different users (" +
                             me + ", " + OwnerOf(nobodys) + ")" + add});
    }
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        CServiceDirectory d;
        try {
            d.AddText("[PG]\nbackend = postgresql\n" + c.keys, "/etc/yq", "test");
        } catch (const CDbError& e) {
            EXPECT_THAT(e.GetMessage(), HasSubstr(c.refused));
            EXPECT_FALSE(c.refused.empty()) << e.GetMessage();
            continue;
        }
        const CService service = *d.Find("PG");
        if (c.peer.empty()) {
            CConnection connection;
            const CLogonResult logon = connection.Logon("scott", "Tiger-pw1", "PG", d);
            EXPECT_EQ(logon.GetCode(), kServiceUnreachable);
            EXPECT_THAT(logon.GetMessage(), HasSubstr(c.refused));
            continue;
        }
        std::string peer;
        for (const auto& [key, value] : service.GetConnectionParameters())
            if (key == "requirepeer")
                peer = value;
        EXPECT_EQ(peer, c.peer);
    }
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
        {"[A]\nbackend = postgresql\nhost = 127.0.0.1\nsslmode = disable\n",
         "service A sets sslmode = disable, but channel_binding = require (the default over TCP) needs TLS, so it "
         "can never log on; to go without TLS, set channel_binding = disable as well"},
        {"[A]\nbackend = postgresql\nhostaddr = 192.0.2.7\nsslmode = disable\nchannel_binding = require\n",
         "service A sets sslmode = disable, but channel_binding = require needs TLS"},
        {"[A]\nbackend = postgresql\nhost = @pg\n", "service A: the socket @pg is an abstract name"},
        {"[A]\nbackend = postgresql\nhost = /tmp\n", "service A: the socket folder /tmp may be written by any user"},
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
