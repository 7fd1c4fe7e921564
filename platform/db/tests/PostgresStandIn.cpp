// The stand-in PostgreSQL server: the protocol's start-up up to the password request, plain or over TLS.
#include "PostgresStandIn.h"

#include "platform/base/StringWarnings.h"
#include "platform/net/testserver/TestCertificate.h"

#include <openssl/ssl.h>

#include <arpa/inet.h>
#include <csignal>
#include <cstdint>
#include <netinet/in.h>
#include <poll.h>
#include <pthread.h>
#include <stdexcept>
#include <string>
#include <sys/socket.h>
#include <unistd.h>

namespace platform::db::test {

namespace {

constexpr std::uint32_t kSslRequest = 80877103;
constexpr std::uint32_t kGssRequest = 80877104;

std::uint32_t Int32(const unsigned char* p)
{
    return std::uint32_t(p[0]) << 24 | std::uint32_t(p[1]) << 16 | std::uint32_t(p[2]) << 8 | p[3];
}

// One client's byte stream, plain or through TLS once it was accepted.
class CStream {
public:
    explicit CStream(int fd) : m_fd(fd) {}
    ~CStream()
    {
        if (m_ssl) {
            SSL_shutdown(m_ssl);
            SSL_free(m_ssl);
        }
    }
    CStream(const CStream&) = delete;
    CStream& operator=(const CStream&) = delete;

    bool StartTls(SSL_CTX* context)
    {
        m_ssl = SSL_new(context);
        return m_ssl && SSL_set_fd(m_ssl, m_fd) == 1 && SSL_accept(m_ssl) == 1;
    }

    // Reads exactly size bytes; false when the client closed or went silent.
    bool Read(unsigned char* data, std::size_t size)
    {
        while (size > 0) {
            const int n = m_ssl ? SSL_read(m_ssl, data, int(size)) : int(::recv(m_fd, data, size, 0));
            if (n <= 0)
                return false;
            data += n;
            size -= std::size_t(n);
        }
        return true;
    }

    bool Write(const std::string& bytes)
    {
        const int n = m_ssl ? SSL_write(m_ssl, bytes.data(), int(bytes.size()))
                            : int(::send(m_fd, bytes.data(), bytes.size(), MSG_NOSIGNAL));
        return n == int(bytes.size());
    }

private:
    int m_fd;
    SSL* m_ssl{nullptr};
};

std::string Be32(std::uint32_t v)
{
    return {char(v >> 24), char(v >> 16), char(v >> 8), char(v)};
}

} // namespace

struct CPostgresStandIn::CTls {
    SSL_CTX* context{nullptr};
    ~CTls() { SSL_CTX_free(context); }
};

CPostgresStandIn::CPostgresStandIn(ETls tls, EAsk ask, const platform::net::CTestCertificate& certificate)
    : m_tls(tls), m_ask(ask), m_context(std::make_unique<CTls>())
{
    m_context->context = SSL_CTX_new(TLS_server_method());
    if (!m_context->context || SSL_CTX_use_certificate(m_context->context, certificate.GetCertificate()) != 1 ||
        SSL_CTX_use_PrivateKey(m_context->context, certificate.GetKey()) != 1)
        throw std::runtime_error("The stand-in's TLS context cannot be made");
    m_listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (m_listener < 0 || ::bind(m_listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(m_listener, 8) != 0 || ::getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &length) != 0)
        throw std::runtime_error("The stand-in cannot listen");
    m_port = ntohs(address.sin_port);
    m_thread = std::thread([this] { Serve(); });
}

CPostgresStandIn::~CPostgresStandIn()
{
    m_stop = true;
    m_thread.join();
    ::close(m_listener);
}

void CPostgresStandIn::Serve()
{
    // A client that drops the TLS handshake leaves writes to a closed socket: this thread gets EPIPE for
    // them, never the signal that would end the process.
    sigset_t pipe;
    sigemptyset(&pipe);
    sigaddset(&pipe, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &pipe, nullptr);
    while (!m_stop) {
        pollfd p{m_listener, POLLIN, 0};
        if (::poll(&p, 1, 50) <= 0)
            continue;
        const int fd = ::accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0)
            continue;
        const timeval wait{2, 0};
        ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
        Answer(fd);
        ::close(fd);
    }
}

void CPostgresStandIn::Answer(int fd)
{
    CStream stream(fd);
    bool overTls = false;
    unsigned char head[8];
    // Requests for TLS or GSS encryption come before the start-up message.
    for (;;) {
        if (!stream.Read(head, sizeof head))
            return;
        const std::uint32_t code = Int32(head + 4);
        if (code == kGssRequest) {
            if (!stream.Write("N"))
                return;
        } else if (code == kSslRequest) {
            if (m_tls == ETls::Refuse) {
                if (!stream.Write("N"))
                    return;
            } else if (!stream.Write("S") || !stream.StartTls(m_context->context)) {
                return;
            } else {
                overTls = true;
            }
        } else {
            break;
        }
    }
    const std::uint32_t length = Int32(head);
    if (length < 8 || length > 10000)
        return;
    std::string rest(length - 8, '\0');
    if (!stream.Read(reinterpret_cast<unsigned char*>(rest.data()), rest.size()))
        return;
    ++m_startups;
    if (overTls)
        ++m_tlsStartups;
    YQ_STRING_RESTRICT_BEGIN
    const std::string request = m_ask == EAsk::ClearText ? "R" + Be32(8) + Be32(3)
                                                         : "R" + Be32(12) + Be32(5) + std::string("salt", 4);
    YQ_STRING_RESTRICT_END
    if (!stream.Write(request))
        return;
    unsigned char type = 0;
    if (stream.Read(&type, 1) && type == 'p')
        m_passwordArrived = true;
}

} // namespace platform::db::test
