// Splitting internet addresses into service, host, port and object.
#include "platform/net/Url.h"

#include <gtest/gtest.h>

using namespace platform::net;

namespace {

// Checks ParseUrl with tables of texts: those it must split into service, host, port and object,
// and those it must refuse with nullopt.
TEST(Url, SplitsAddresses)
{
    struct Case {
        const char* text;
        EService service;
        const char* host;
        int port;
        const char* object;
    };
    // The scheme matches in any case but the host keeps its own; blanks around the text are
    // dropped, IPv6 brackets stay, a missing port follows from the scheme and a missing object
    // becomes "/".
    const Case cases[] = {
        {"https://data.example.org", EService::Https, "data.example.org", 443, "/"},
        {"HTTPS://Data.Example.org:8443/", EService::Https, "Data.Example.org", 8443, "/"},
        {"http://10.1.2.3:8080/database/QWT?A=1&B=2", EService::Http, "10.1.2.3", 8080, "/database/QWT?A=1&B=2"},
        {"  https://host.example \r\n", EService::Https, "host.example", 443, "/"},
        {"https://[::1]:9000", EService::Https, "[::1]", 9000, "/"},
        {"ftp://files.example.org", EService::Other, "files.example.org", 21, "/"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto url = ParseUrl(c.text);
        // Must stop here on failure, as the lines below dereference the result.
        ASSERT_TRUE(url.has_value());
        EXPECT_EQ(url->m_service, c.service);
        EXPECT_EQ(url->m_host, c.host);
        EXPECT_EQ(url->m_port, c.port);
        EXPECT_EQ(url->m_object, c.object);
    }
}

TEST(Url, RefusesTextsThatAreNoAddress)
{
    for (const char* text : {"", "   ", "data.example.org", "https://", "https://host:99999",
                             "https://ho st", "://host"}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(ParseUrl(text), std::nullopt);
    }
    EXPECT_EQ(ParseUrl(std::string_view("https://host\0.example", 21)), std::nullopt);
}

} // namespace
