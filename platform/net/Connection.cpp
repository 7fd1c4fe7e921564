// Whether this machine has a network connection, from its interface list.
#include "platform/net/Connection.h"

#include "platform/net/InternetException.h"

#include <cerrno>
#include <cstring>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>

namespace platform::net {

// Walks the linked list and answers true at the first entry that qualifies, so an empty (null)
// list gives false. IsConnected fetches the list from the system, passes it here and frees it;
// this function only reads it.
bool HasConnection(const ifaddrs* interfaces)
{
    for (const ifaddrs* i = interfaces; i != nullptr; i = i->ifa_next) {
        const unsigned int flags = i->ifa_flags;
        // An entry can come without an address, so null is ruled out before sa_family is read.
        if ((flags & IFF_UP) == 0 || (flags & IFF_RUNNING) == 0 || (flags & IFF_LOOPBACK) != 0 ||
            i->ifa_addr == nullptr)
            continue;
        if (i->ifa_addr->sa_family == AF_INET)
            return true;
        if (i->ifa_addr->sa_family == AF_INET6) {
            const auto* address = reinterpret_cast<const sockaddr_in6*>(i->ifa_addr);
            // A link-local address such as fe80::1 does not end the search: getifaddrs lists each
            // address separately, so a later entry of the same interface can still qualify.
            if (!IN6_IS_ADDR_LINKLOCAL(&address->sin6_addr) && !IN6_IS_ADDR_LOOPBACK(&address->sin6_addr))
                return true;
        }
    }
    return false;
}

bool IsConnected()
{
    ifaddrs* interfaces = nullptr;
    if (::getifaddrs(&interfaces) != 0) {
        // Saved first, since later library calls may overwrite errno.
        const int error = errno;
        throw CInternetException(error, std::strerror(error));
    }
    const bool connected = HasConnection(interfaces);
    ::freeifaddrs(interfaces);
    return connected;
}

} // namespace platform::net
