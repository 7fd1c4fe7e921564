// The stand-in PostgreSQL server: the protocol's start-up up to the password request, plain or over TLS,
// in a thread of this process or in a child process of another user.
#include "PostgresStandIn.h"

#include "platform/base/StringWarnings.h"
#include "platform/net/testserver/TestCertificate.h"

#include <openssl/ssl.h>

#include <arpa/inet.h>
#include <csignal>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <grp.h>
#include <netinet/in.h>
#include <poll.h>
#include <pthread.h>
#include <stdexcept>
#include <string>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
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

CPostgresStandIn::CPostgresStandIn(const std::string& socket, uid_t user, gid_t group, EAsk ask)
    : m_tls(ETls::Refuse), m_ask(ask), m_socket(socket)
{
    int report[2];
    if (socket.empty() || ::pipe2(report, O_CLOEXEC) != 0)
        throw std::runtime_error("The stand-in cannot report from another process");
    const pid_t parent = ::getpid();
    const pid_t child = ::fork();
    if (child < 0) {
        ::close(report[0]);
        ::close(report[1]);
        throw std::runtime_error("The stand-in's process cannot be started");
    }
    if (child == 0) {
        // The child only listens and answers, and leaves by _exit alone: the test's state is the parent's.
        ::close(report[0]);
        m_child = 0;
        m_report = report[1];
        const auto fail = [&] {
            (void)!::write(m_report, "E", 1);
            ::_exit(1);
        };
        if (::setgroups(0, nullptr) != 0 || ::setgid(group) != 0 || ::setuid(user) != 0)
            fail();
        // Ends with the test; a change of user has cleared the signal that a parent's end sends.
        if (::prctl(PR_SET_PDEATHSIG, SIGKILL) != 0 || ::getppid() != parent)
            fail();
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        if (socket.size() >= sizeof address.sun_path)
            fail();
        std::memcpy(address.sun_path, socket.data(), socket.size());
        // An abstract name is its bytes after a zero byte, without an end, as libpq reaches it.
        socklen_t length = socklen_t(offsetof(sockaddr_un, sun_path) + socket.size() + 1);
        if (socket.front() == '@') {
            address.sun_path[0] = '\0';
            length = socklen_t(offsetof(sockaddr_un, sun_path) + socket.size());
        }
        m_listener = ::socket(AF_UNIX, SOCK_STREAM, 0);
        if (m_listener < 0 || ::bind(m_listener, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
            ::listen(m_listener, 8) != 0)
            fail();
        (void)!::write(m_report, "R", 1);
        Serve(); // until the stand-in's end kills the child
        ::_exit(0);
    }
    ::close(report[1]);
    m_child = child;
    m_report = report[0];
    char ready = 0;
    if (::read(m_report, &ready, 1) != 1 || ready != 'R') {
        ::kill(m_child, SIGKILL);
        ::waitpid(m_child, nullptr, 0);
        ::close(m_report);
        throw std::runtime_error("The stand-in cannot listen on " + socket + " as the user " + std::to_string(user));
    }
    ::fcntl(m_report, F_SETFL, O_NONBLOCK);
}

CPostgresStandIn::~CPostgresStandIn()
{
    if (m_child > 0) {
        ::kill(m_child, SIGKILL);
        ::waitpid(m_child, nullptr, 0);
        ::close(m_report);
        // The socket that the child bound in a folder stays behind it.
        if (m_socket.front() != '@')
            ::unlink(m_socket.c_str());
        return;
    }
    m_stop = true;
    m_thread.join();
    ::close(m_listener);
}

void CPostgresStandIn::Note(char event)
{
    if (m_child == 0)
        (void)!::write(m_report, &event, 1);
    else
        Count(event);
}

void CPostgresStandIn::Count(char event) const
{
    if (event == 'S')
        ++m_startups;
    else if (event == 'T')
        ++m_tlsStartups;
    else if (event == 'P')
        m_passwordArrived = true;
}

void CPostgresStandIn::Collect() const
{
    if (m_child <= 0)
        return;
    char events[64];
    for (ssize_t n; (n = ::read(m_report, events, sizeof events)) > 0;)
        for (ssize_t i = 0; i < n; ++i)
            Count(events[i]);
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
    Note('S');
    if (overTls)
        Note('T');
    YQ_STRING_RESTRICT_BEGIN
    const std::string request = m_ask == EAsk::ClearText ? "R" + Be32(8) + Be32(3)
                                                         : "R" + Be32(12) + Be32(5) + std::string("salt", 4);
    YQ_STRING_RESTRICT_END
    if (!stream.Write(request))
        return;
    unsigned char type = 0;
    if (stream.Read(&type, 1) && type == 'p')
        Note('P');
}

} // namespace platform::db::test
