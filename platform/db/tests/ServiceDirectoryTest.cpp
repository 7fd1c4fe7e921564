// The services file: services of both back ends, which definition wins, and malformed entries.
#include "TestDatabase.h"

#include "platform/db/DbError.h"
#include "platform/db/ServiceDirectory.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

namespace {

using namespace platform::db;
using testing::HasSubstr;

TEST(ServiceDirectory, ReadsServicesOfBothBackEnds)
{
    CServiceDirectory d;
    d.AddText("; services\r\ndefault = shared\r\n\r\n[Local]\r\nbackend = sqlite\r\nlocation = db/here\r\n"
              "[SHARED]\nBackend = PostgreSQL\nhost = db.example.org\nport = 5432\ndbname = crash tests\n"
              "gate_user = gatekeeper\n",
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
                                                         std::pair<std::string, std::string>("dbname", "crash tests")));
    EXPECT_EQ(shared->gateUser, "gatekeeper");
    EXPECT_TRUE(d.Find("OTHER"));
    EXPECT_FALSE(d.Find("NONE"));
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

} // namespace
