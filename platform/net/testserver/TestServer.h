// A stand-in web service on loopback for tests: HTTPS (or plain HTTP) with answers set per request target.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace platform::net {

// How an answer goes wrong on the wire.
enum class EAnswerFault {
    None,
    CutConnection, // status, headers and half the body, then the connection drops without a proper close
    StallBody,     // status, headers and half the body, then silence until the server stops
    NoAnswer,      // the request is read and never answered
    KeepOpen,      // the whole answer, then the connection stays open (against the client's wish) until the server stops
    Trickle,       // status and headers, then the body a byte at a time, one every trickle interval
};

// One answer, built by chained calls: CTestAnswer().Status(404).Body("gone").
struct CTestAnswer {
    int m_status{200};
    // Sent unless empty.
    std::string m_contentType{"TEXT/PLAIN"};
    std::string m_body;
    // The Content-Length field as sent: the body's size unless a text is given
    // here (a wrong or huge number, or not a number at all).
    std::optional<std::string> m_contentLength;
    // No Content-Length field; the body ends where the connection closes.
    bool m_omitContentLength{false};
    std::vector<std::pair<std::string, std::string>> m_headers;
    EAnswerFault m_fault{EAnswerFault::None};
    std::chrono::milliseconds m_trickleInterval{0};

    CTestAnswer& Status(int status) { m_status = status; return *this; }
    CTestAnswer& ContentType(std::string type) { m_contentType = std::move(type); return *this; }
    CTestAnswer& Body(std::string body) { m_body = std::move(body); return *this; }
    CTestAnswer& ContentLength(std::string length) { m_contentLength = std::move(length); return *this; }
    CTestAnswer& OmitContentLength() { m_omitContentLength = true; return *this; }
    CTestAnswer& Header(std::string name, std::string value)
    {
        m_headers.emplace_back(std::move(name), std::move(value));
        return *this;
    }
    CTestAnswer& Fault(EAnswerFault fault) { m_fault = fault; return *this; }
    CTestAnswer& Trickle(std::chrono::milliseconds interval)
    {
        m_fault = EAnswerFault::Trickle;
        m_trickleInterval = interval;
        return *this;
    }
};

struct CTestServerOptions {
    bool m_https{true};
    // The names the server's certificate is made for: IP addresses or host names.
    std::vector<std::string> m_certificateNames{"127.0.0.1", "localhost"};

    CTestServerOptions& PlainHttp() { m_https = false; return *this; }
    CTestServerOptions& CertificateNames(std::vector<std::string> names)
    {
        m_certificateNames = std::move(names);
        return *this;
    }
};

// Listens on 127.0.0.1 on a free port from construction to destruction and
// answers every GET from the answers set with SetAnswer, by request target
// (path and query exactly as the client sent them); an unknown target gets
// 404. The certificate is made at start by a private authority whose
// certificate lies in GetAuthorityFile(). Safe to use from the test's thread
// while the server's threads answer.
class CTestServer {
public:
    explicit CTestServer(CTestServerOptions options = {});
    ~CTestServer();
    CTestServer(const CTestServer&) = delete;
    CTestServer& operator=(const CTestServer&) = delete;

    // "https://127.0.0.1:<port>" (or http).
    std::string GetBaseAddress() const;
    int GetPort() const;
    // The PEM file of the authority that signed the certificate; empty for http.
    const std::filesystem::path& GetAuthorityFile() const;

    void SetAnswer(const std::string& target, CTestAnswer answer);
    // The targets of the requests received so far, in order of arrival.
    std::vector<std::string> GetTargets() const;

private:
    struct CState;
    std::unique_ptr<CState> m_state;
};

} // namespace platform::net
