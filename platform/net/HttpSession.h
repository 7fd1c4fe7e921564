// An HTTP(S) GET session with one server: status, headers and a checked, size-limited body.
#pragma once

#include "platform/net/DownloadLimits.h"
#include "platform/net/HttpHeaders.h"
#include "platform/net/InternetException.h"
#include "platform/net/Url.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

struct curl_slist;

namespace platform::net {

struct CHttpSettings {
    // Bodies above this size are refused, whatever the server announces.
    std::uint64_t m_maxBodyBytes{kDefaultMaxBodyBytes};
    // Name lookup, TCP connection and TLS handshake together.
    std::chrono::milliseconds m_connectTimeout{30'000};
    // The longest time an exchange may go on without a byte from the server,
    // once connected; at least a second, and checked about once a second.
    std::chrono::seconds m_receiveTimeout{60};
    // The longest time a whole exchange may take, connection included.
    std::chrono::seconds m_requestTimeout{600};
    // An exchange that moves fewer than m_lowSpeedBytes a second for
    // m_lowSpeedTime is given up, so that a server sending a byte now and then
    // cannot hold it for ever.
    long m_lowSpeedBytes{1024};
    std::chrono::seconds m_lowSpeedTime{30};
    // Certificates of the authorities trusted for https, as a PEM file;
    // empty: the system's store. The server's certificate is always checked.
    std::filesystem::path m_caFile;
};

// One answer. The status and headers are there once the header block arrived;
// the body is handed out only when it arrived whole and checked.
class CHttpResponse {
public:
    int GetStatusCode() const { return m_headers.GetStatusCode(); }
    const CHttpHeaders& GetHeaders() const { return m_headers; }
    // The status line and the header lines as received, each ending in CR LF,
    // then the empty line.
    const std::string& GetRawHeaders() const { return m_headers.GetRaw(); }
    std::optional<std::string> GetContentType() const { return m_headers.GetValue("Content-Type"); }
    std::optional<std::uint64_t> GetContentLength() const { return m_headers.GetContentLength(); }

    // The body bytes, unchanged. Throws CInternetException when the body did
    // not arrive whole: the connection broke or went silent, the byte count
    // differs from the Content-Length (or that is not a number), or the body
    // exceeds the size limit.
    const std::string& ReadBody() const;
    // The same body moved out, so that the reader holds the one copy; the
    // answer keeps an empty body.
    std::string TakeBody();

private:
    friend class CHttpSession;
    CHttpHeaders m_headers;
    std::string m_body;
    std::optional<CInternetException> m_bodyError;
};

// Speaks to the server of one http or https address: plain http only when the
// address says http, https always with the certificate checked (issuer, host
// name, dates). Redirects are not followed, they come back as their status.
// Each exchange asks the server to close the connection after its answer, so
// that the body's end is where the server's data ends and a count that differs
// from the Content-Length shows either way (a server that keeps the connection
// anyway costs a second's wait after the last byte). The proxy comes from the
// environment (https_proxy, no_proxy). One exchange at a time; a session
// belongs to one thread.
class CHttpSession {
public:
    // Throws std::invalid_argument when the address is neither http nor https.
    explicit CHttpSession(const CUrl& server, CHttpSettings settings = {});
    ~CHttpSession();
    CHttpSession(CHttpSession&&) noexcept;
    CHttpSession& operator=(CHttpSession&&) noexcept;

    const CUrl& GetServer() const { return m_server; }
    const CHttpSettings& GetSettings() const { return m_settings; }

    // GET of a path with its query ("/folder/page.aspx?KEY=value") on the
    // server. Throws std::invalid_argument for a path that does not start with
    // "/" or holds blanks, control or non-ASCII characters, and
    // CInternetException when no answer arrived (no connection, certificate
    // refused, timeout, too slow, a reply that is not HTTP). Failures of the body are
    // kept in the answer (CHttpResponse::ReadBody).
    CHttpResponse Get(const std::string& pathAndQuery);

private:
    struct CCurlDeleter {
        void operator()(void* curl) const;
        void operator()(curl_slist* list) const;
    };

    CUrl m_server;
    CHttpSettings m_settings;
    // Declared before the handle that points to them, so they outlive it.
    std::unique_ptr<curl_slist, CCurlDeleter> m_requestHeaders;
    std::unique_ptr<void, CCurlDeleter> m_curl;
};

} // namespace platform::net
