// NetworkConnection: whether this machine has a network connection, decided as the programs decide it.
#include "platform/base/CommandLine.h"
#include "platform/net/Connection.h"
#include "platform/net/InternetException.h"

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr const char* kUsage =
    "Usage: NetworkConnection\n"
    "Says whether this machine has a network connection as the programs see it when their\n"
    "source selection offers the web service: an interface other than loopback that is up\n"
    "and running (with a carrier) and has an IPv4 address or an IPv6 address beyond link-local\n"
    "scope. Exit status 0 when it has one, 1 when not (or when the interfaces cannot be listed).\n";

} // namespace

int main(int argc, char** argv)
{
    const platform::COptions options("NetworkConnection", kUsage);
    if (const std::optional<int> status = options.Parse(std::vector<std::string>(argv + 1, argv + argc)))
        return *status;
    try {
        const bool connected = platform::net::IsConnected();
        std::puts(connected ? "connected" : "not connected");
        return connected ? 0 : 1;
    } catch (const platform::net::CInternetException& e) {
        // The programs count such a machine as one without a connection, and say why.
        std::fprintf(stderr, "NetworkConnection: %s\n", e.GetErrorMessage().c_str());
        std::puts("not connected");
        return 1;
    }
}
