// A stand-in PostgreSQL server on loopback that asks every client for its password in
// clear or as MD5, over TLS or without, and notes whether a password arrived.
#pragma once

#include <atomic>
#include <memory>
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
    ~CPostgresStandIn();
    CPostgresStandIn(const CPostgresStandIn&) = delete;
    CPostgresStandIn& operator=(const CPostgresStandIn&) = delete;

    int GetPort() const { return m_port; }
    // Whether a client answered the request with a password message.
    bool PasswordArrived() const { return m_passwordArrived; }
    // How many clients came as far as the start-up message; how many of them over TLS.
    int GetStartups() const { return m_startups; }
    int GetTlsStartups() const { return m_tlsStartups; }

private:
    struct CTls;
    void Serve();
    void Answer(int fd);

    ETls m_tls;
    EAsk m_ask;
    std::unique_ptr<CTls> m_context;
    int m_listener{-1};
    int m_port{0};
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_passwordArrived{false};
    std::atomic<int> m_startups{0};
    std::atomic<int> m_tlsStartups{0};
    std::thread m_thread;
};

} // namespace platform::db::test
