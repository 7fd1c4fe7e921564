// A stand-in PostgreSQL server that asks every client for its password in clear or as MD5
// and notes whether a password arrived: on loopback, over TLS or without; or on a Unix socket,
// as another user of the machine.
#pragma once

#include <atomic>
#include <memory>
#include <string>
#include <sys/types.h>
#include <thread>

namespace platform::net {
class CTestCertificate;
}

namespace platform::db::test {

class CPostgresStandIn {
public:
    enum class ETls { Refuse, Accept };
    enum class EAsk { ClearText, Md5 };

    // With ETls::Accept the certificate is the server's; it must outlive the stand-in.
    CPostgresStandIn(ETls tls, EAsk ask, const platform::net::CTestCertificate& certificate);
    // Listens on the Unix socket at the path (an abstract name where it begins with '@') in a child
    // process that runs as the user and group given, which only root may start.
    CPostgresStandIn(const std::string& socket, uid_t user, gid_t group, EAsk ask);
    ~CPostgresStandIn();
    CPostgresStandIn(const CPostgresStandIn&) = delete;
    CPostgresStandIn& operator=(const CPostgresStandIn&) = delete;

    int GetPort() const { return m_port; }
    // Whether a client answered the request with a password message.
    bool PasswordArrived() const { return Collect(), m_passwordArrived; }
    // How many clients came as far as the start-up message; how many of them over TLS.
    int GetStartups() const { return Collect(), m_startups; }
    int GetTlsStartups() const { return Collect(), m_tlsStartups; }

private:
    struct CTls;
    void Serve();
    void Answer(int fd);
    // Counts an event: 'S' a start-up, 'T' one over TLS, 'P' a password. The child process
    // reports it to the stand-in's own, which collects what it reported.
    void Note(char event);
    void Count(char event) const;
    void Collect() const;

    ETls m_tls;
    EAsk m_ask;
    std::unique_ptr<CTls> m_context;
    int m_listener{-1};
    int m_port{0};
    std::atomic<bool> m_stop{false};
    mutable std::atomic<bool> m_passwordArrived{false};
    mutable std::atomic<int> m_startups{0};
    mutable std::atomic<int> m_tlsStartups{0};
    std::thread m_thread;
    std::string m_socket; // where the child listens
    pid_t m_child{-1};
    int m_report{-1}; // the child's end writes events; this process's end reads them
};

} // namespace platform::db::test
