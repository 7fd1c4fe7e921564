// Whether the machine counts as connected, decided from its interface list.
#include "platform/net/Connection.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>

using namespace platform::net;

namespace {

// Feeds hand-made interface lists to HasConnection, so the outcome does not depend on the
// machine's network. An Interface holds both an address and the list entry pointing to it, and the
// test links one case at a time behind a loopback entry. Because the entry points into its own
// object, an Interface must stay where it was built.
struct Interface {
    sockaddr_storage address{};
    ifaddrs entry{};

    Interface(unsigned int flags, int family, const char* text)
    {
        entry.ifa_name = const_cast<char*>("if");
        entry.ifa_flags = flags;
        if (family == AF_INET) {
            auto* a = reinterpret_cast<sockaddr_in*>(&address);
            a->sin_family = AF_INET;
            inet_pton(AF_INET, text, &a->sin_addr);
        } else if (family == AF_INET6) {
            auto* a = reinterpret_cast<sockaddr_in6*>(&address);
            a->sin6_family = AF_INET6;
            inet_pton(AF_INET6, text, &a->sin6_addr);
        }
        // AF_UNSPEC stands for an entry without an address, whose pointer is null.
        entry.ifa_addr = family == AF_UNSPEC ? nullptr : reinterpret_cast<sockaddr*>(&address);
    }
};

TEST(Connection, NeedsAnInterfaceBeyondLoopbackThatIsUp)
{
    constexpr unsigned int up = IFF_UP | IFF_RUNNING;
    struct Case {
        const char* name;
        Interface interface;
        bool connected;
    };
    Case cases[] = {
        {"IPv4, up and running", {up, AF_INET, "192.168.1.20"}, true},
        {"IPv4, up but no carrier", {IFF_UP, AF_INET, "192.168.1.20"}, false},
        {"IPv4, down", {0, AF_INET, "192.168.1.20"}, false},
        {"global IPv6", {up, AF_INET6, "2001:db8::5"}, true},
        {"link-local IPv6 only", {up, AF_INET6, "fe80::1"}, false},
        {"no address", {up, AF_UNSPEC, nullptr}, false},
    };
    Interface loopback(up | IFF_LOOPBACK, AF_INET, "127.0.0.1");
    // Loopback alone and an empty list both count as not connected.
    EXPECT_FALSE(HasConnection(&loopback.entry));
    EXPECT_FALSE(HasConnection(nullptr));
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Replaces the previous case, so each list holds exactly two entries and the loopback one
        // must be skipped.
        loopback.entry.ifa_next = &c.interface.entry;
        EXPECT_EQ(HasConnection(&loopback.entry), c.connected);
    }
    // The result depends on the machine, so only the absence of an exception is checked.
    EXPECT_NO_THROW(IsConnected());
}

} // namespace
