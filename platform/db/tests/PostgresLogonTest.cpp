// PostgreSQL log-on against servers that must get nothing: one that refuses TLS, and ones that ask
// for the password in clear or as MD5 over TLS.
#include "PostgresStandIn.h"

#include "platform/base/tests/TempDir.h"
#include "platform/db/Connection.h"
#include "platform/net/testserver/TestCertificate.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

namespace {

using namespace platform::db;
using platform::db::test::CPostgresStandIn;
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

    platform::net::CTestCertificate m_certificate{{"pg.example.test"}};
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

} // namespace
