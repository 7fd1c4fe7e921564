// Whether this machine has a network connection at all, asked before a web source is offered.
#pragma once

struct ifaddrs;

namespace platform::net {

// True when an interface other than loopback is up and running with an IPv4
// address or an IPv6 address beyond link-local scope. Says nothing about
// whether a given server can be reached. Throws CInternetException with the
// system's error number and text when the interfaces cannot be listed.
bool IsConnected();

// The decision of IsConnected over a list as getifaddrs gives it.
bool HasConnection(const ifaddrs* interfaces);

} // namespace platform::net
