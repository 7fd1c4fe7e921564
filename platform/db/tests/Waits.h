// What makes a call on a PostgreSQL server wait, for the tests of a signal during it: a port that never
// answers, and the sessions that wait on a lock that another holds.
#pragma once

#include "platform/db/Connection.h"
#include "platform/db/Statement.h"

#include <netinet/in.h>
#include <poll.h>
#include <stdexcept>
#include <sys/socket.h>
#include <unistd.h>

namespace platform::db::test {

// A port on loopback that takes connections into its queue and never answers them.
class CSilentPort {
public:
    CSilentPort() : m_socket(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0))
    {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof address;
        if (m_socket < 0 || ::bind(m_socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
            ::listen(m_socket, 4) != 0 || ::getsockname(m_socket, reinterpret_cast<sockaddr*>(&address), &size) != 0)
            throw std::runtime_error("No port on loopback to listen on");
        m_port = ntohs(address.sin_port);
    }
    CSilentPort(const CSilentPort&) = delete;
    CSilentPort& operator=(const CSilentPort&) = delete;
    ~CSilentPort() { ::close(m_socket); }

    int GetPort() const { return m_port; }
    // Whether a connection waits in its queue.
    bool IsCalled() const
    {
        pollfd p{m_socket, POLLIN, 0};
        return ::poll(&p, 1, 0) > 0;
    }

private:
    int m_socket;
    int m_port{0};
};

// How many sessions of the connection's database wait on a lock.
inline int LockWaits(CConnection& admin)
{
    CStatement st(admin, "SELECT COUNT(*) FROM pg_stat_activity WHERE datname = current_database() AND "
                         "wait_event_type = 'Lock'");
    return st.Fetch() ? st.GetInt(0).value_or(0) : 0;
}

} // namespace platform::db::test
