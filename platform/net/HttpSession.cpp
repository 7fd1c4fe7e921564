// An HTTP(S) GET session over libcurl.
#include "platform/net/HttpSession.h"

#include "platform/net/HttpTransfer.h"

#include <curl/curl.h>

#include <algorithm>
#include <chrono>
#include <new>
#include <stdexcept>
#include <utility>

namespace platform::net {

namespace {

// Runs blocking GET exchanges on one libcurl handle that the constructor sets up once and Get
// reuses. Get puts a fresh CTransfer on its stack and passes its address to the callbacks, which
// feed header lines and body bytes to the CHttpTransfer inside and note when something last
// arrived. The progress callback uses that time to end a silent or already complete exchange.
// Afterwards Get weighs libcurl's result against what the transfer recorded: without a complete
// header block it throws, while a later failure travels in the CHttpResponse and is thrown when
// the body is asked for.
void InitialiseCurl()
{
    // Once per process; a static's initialisation is safe between threads.
    static const CURLcode rc = curl_global_init(CURL_GLOBAL_DEFAULT);
    if (rc != CURLE_OK)
        throw CInternetException(rc, curl_easy_strerror(rc));
}

// What one exchange collects while libcurl runs it.
struct CTransfer {
    using CClock = std::chrono::steady_clock;

    explicit CTransfer(std::uint64_t maxBody) : m_answer(maxBody) {}

    CHttpTransfer m_answer;
    std::chrono::seconds m_receiveTimeout{0};
    // Set once the connection stands; the receive timeout counts from then.
    std::optional<CClock::time_point> m_lastActivity;
    // The upload count at the last progress call; a change counts as activity and restarts the
    // receive timeout.
    curl_off_t m_sent{0};
    // Ended by this session: all announced bytes came and the server held the connection open.
    bool m_completeByLength{false};
};

std::string Bytes(std::uint64_t n) { return std::to_string(n) + (n == 1 ? " byte" : " bytes"); }

// Runs after the connection and any TLS handshake, before the request goes out, so slow connecting
// is not counted as the server's silence.
int OnConnected(void* user, char*, char*, int, int)
{
    static_cast<CTransfer*>(user)->m_lastActivity = CTransfer::CClock::now();
    return CURL_PREREQFUNC_OK;
}

// Called at least about once a second while an exchange runs.
int OnProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t sent)
{
    auto& t = *static_cast<CTransfer*>(user);
    if (!t.m_lastActivity)
        return 0; // still connecting: the connect timeout applies
    const auto now = CTransfer::CClock::now();
    if (sent != t.m_sent) {
        t.m_sent = sent;
        // This order matters: with a receive timeout of 1 s both tests below come true together,
        // and a body that is already whole must not be reported as a timeout.
        t.m_lastActivity = now;
    } else if (t.m_answer.HasWholeDeclaredBody() && now - *t.m_lastActivity >= std::chrono::seconds(1)) {
        // A server that keeps the connection despite being asked to close it:
        // after a second without excess bytes the body counts as whole.
        t.m_completeByLength = true;
        // A non-zero result makes curl_easy_perform fail as aborted; the flag just set lets Get
        // treat that as a normal end.
        return 1;
    } else if (now - *t.m_lastActivity >= t.m_receiveTimeout) {
        // Stored before the abort, so that Get keeps this text instead of libcurl's message about
        // a callback.
        t.m_answer.SetError(CInternetException(CURLE_OPERATION_TIMEDOUT, "The server sent nothing for " +
                                                                             std::to_string(t.m_receiveTimeout.count()) + " s"));
        return 1;
    }
    return 0;
}

std::size_t OnHeader(char* data, std::size_t size, std::size_t count, void* user)
{
    auto& t = *static_cast<CTransfer*>(user);
    t.m_lastActivity = CTransfer::CClock::now();
    // Any count other than the one offered makes libcurl stop with a write error; the reason is
    // then already in m_answer.
    return t.m_answer.AddHeaderLine(std::string_view(data, size * count)) ? size * count : 0;
}

std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* user)
{
    auto& t = *static_cast<CTransfer*>(user);
    t.m_lastActivity = CTransfer::CClock::now();
    return t.m_answer.AddBody(data, size * count) ? size * count : 0;
}

// The text of an exchange that ran out of time once connected: too slow for the
// lowest rate (libcurl says "too slow") or past its deadline; empty for other
// failures, whose text libcurl gives.
std::optional<std::string> TimeoutText(CURLcode rc, const CHttpSettings& settings, std::string_view curlText,
                                       const std::optional<CTransfer::CClock::time_point>& connected)
{
    // Without a connection time the connect phase ran out, and libcurl's own text describes that
    // better.
    if (rc != CURLE_OPERATION_TIMEDOUT || !connected)
        return std::nullopt;
    if (curlText.find("too slow") != std::string_view::npos)
        return "The server sent fewer than " + Bytes(std::uint64_t(std::max(settings.m_lowSpeedBytes, 1L))) +
               " a second for " + std::to_string(settings.m_lowSpeedTime.count()) + " s";
    return "The exchange did not end within " + std::to_string(settings.m_requestTimeout.count()) + " s";
}

void CheckPath(const std::string& pathAndQuery)
{
    // The empty test comes first because front() needs at least one character.
    bool valid = !pathAndQuery.empty() && pathAndQuery.front() == '/';
    // Bytes from 0x80 up fail either way: as negative values where char is signed, as values above
    // 0x7F where it is not. A "#" would start a fragment, which is not sent to the server. So
    // "/a?x=1" passes and "/a b" does not.
    for (const char c : pathAndQuery)
        valid = valid && c > ' ' && c < 0x7F && c != '#';
    if (!valid)
        throw std::invalid_argument("Invalid request path: the path must start with \"/\" and hold only "
                                    "printable ASCII characters without blanks");
}

// curl_easy_setopt is variadic and converts nothing, so T must be exactly the type the option
// reads; hence the 1L literals and the casts to long at the calls.
template <class T>
void Set(CURL* curl, CURLoption option, T value)
{
    const CURLcode rc = curl_easy_setopt(curl, option, value);
    if (rc != CURLE_OK)
        throw CInternetException(rc, curl_easy_strerror(rc));
}

} // namespace

const std::string& CHttpResponse::ReadBody() const
{
    // Throws a copy; the stored error stays, so a second call fails the same way.
    if (m_bodyError)
        throw *m_bodyError;
    return m_body;
}

std::string CHttpResponse::TakeBody()
{
    if (m_bodyError)
        throw *m_bodyError;
    return std::move(m_body);
}

// One deleter serves both owners; the pointer's type picks the overload.
void CHttpSession::CCurlDeleter::operator()(void* curl) const { curl_easy_cleanup(curl); }
void CHttpSession::CCurlDeleter::operator()(curl_slist* list) const { curl_slist_free_all(list); }

// The scheme is checked before libcurl is touched. What is set here holds for every exchange; the
// address and the callback data are set by Get. If an option is refused, the exception leaves the
// handle and the list to their owners, which free them.
CHttpSession::CHttpSession(const CUrl& server, CHttpSettings settings)
    : m_server(server), m_settings(std::move(settings))
{
    if (m_server.m_service != EService::Https && m_server.m_service != EService::Http)
        throw std::invalid_argument("Unknown internet service type: " + m_server.m_scheme);
    InitialiseCurl();
    m_curl.reset(curl_easy_init());
    if (!m_curl)
        throw CInternetException(CURLE_FAILED_INIT, "The internet session could not be created");
    CURL* curl = m_curl.get();
    const bool https = m_server.m_service == EService::Https;
    Set(curl, CURLOPT_NOSIGNAL, 1L);
    // Only the address's own scheme, so that nothing turns an https exchange into http.
    Set(curl, CURLOPT_PROTOCOLS_STR, https ? "https" : "http");
    Set(curl, CURLOPT_REDIR_PROTOCOLS_STR, https ? "https" : "http");
    Set(curl, CURLOPT_FOLLOWLOCATION, 0L);
    // "Connection: close", on which the end-of-body check rests, has a meaning in HTTP/1.x but not
    // in HTTP/2.
    Set(curl, CURLOPT_HTTP_VERSION, static_cast<long>(CURL_HTTP_VERSION_1_1));
    Set(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    Set(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!m_settings.m_caFile.empty())
        Set(curl, CURLOPT_CAINFO, m_settings.m_caFile.c_str());
    Set(curl, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(m_settings.m_connectTimeout.count()));
    Set(curl, CURLOPT_TIMEOUT_MS,
        static_cast<long>(std::chrono::duration_cast<std::chrono::milliseconds>(m_settings.m_requestTimeout).count()));
    // Zero in either option would switch libcurl's speed check off, so both are raised to at least
    // 1.
    Set(curl, CURLOPT_LOW_SPEED_LIMIT, std::max(m_settings.m_lowSpeedBytes, 1L));
    Set(curl, CURLOPT_LOW_SPEED_TIME, static_cast<long>(std::max(m_settings.m_lowSpeedTime.count(), std::int64_t{1})));
    Set(curl, CURLOPT_PREREQFUNCTION, &OnConnected);
    Set(curl, CURLOPT_XFERINFOFUNCTION, &OnProgress);
    // The progress callback is off by default; without this line neither the receive timeout nor
    // the end by length would work.
    Set(curl, CURLOPT_NOPROGRESS, 0L);
    // The body is counted by this session, against the Content-Length, up to
    // the end of the server's data.
    Set(curl, CURLOPT_IGNORE_CONTENT_LENGTH, 1L);
    // A proxy's reply to CONNECT would otherwise reach OnHeader, and its 200 could pass for the
    // server's answer if the exchange then broke.
    Set(curl, CURLOPT_SUPPRESS_CONNECT_HEADERS, 1L);
    for (const char* header : {"Connection: close", "Cache-Control: no-cache"}) {
        curl_slist* list = curl_slist_append(m_requestHeaders.get(), header);
        if (!list)
            throw std::bad_alloc();
        // The returned list contains the old nodes, so the old pointer is let go, not freed. When
        // the append fails, the old list is still owned and gets freed.
        m_requestHeaders.release();
        m_requestHeaders.reset(list);
    }
    Set(curl, CURLOPT_HTTPHEADER, m_requestHeaders.get());
    Set(curl, CURLOPT_HEADERFUNCTION, &OnHeader);
    Set(curl, CURLOPT_WRITEFUNCTION, &OnBody);
    Set(curl, CURLOPT_HTTPGET, 1L);
}

CHttpSession::~CHttpSession() = default;
// The handle and the header list keep their heap addresses when moved, so the list pointer stored
// in the handle stays valid.
CHttpSession::CHttpSession(CHttpSession&&) noexcept = default;
CHttpSession& CHttpSession::operator=(CHttpSession&&) noexcept = default;

CHttpResponse CHttpSession::Get(const std::string& pathAndQuery)
{
    CheckPath(pathAndQuery);
    CURL* curl = m_curl.get();
    const std::string url = m_server.m_scheme + "://" + m_server.m_host + ":" +
                            std::to_string(m_server.m_port) + pathAndQuery;
    CTransfer transfer(m_settings.m_maxBodyBytes);
    // A zero timeout would end the exchange at the first progress call after connecting.
    transfer.m_receiveTimeout = std::max(m_settings.m_receiveTimeout, std::chrono::seconds(1));
    char errorText[CURL_ERROR_SIZE] = {};
    Set(curl, CURLOPT_URL, url.c_str());
    Set(curl, CURLOPT_HEADERDATA, &transfer);
    Set(curl, CURLOPT_WRITEDATA, &transfer);
    Set(curl, CURLOPT_PREREQDATA, &transfer);
    Set(curl, CURLOPT_XFERINFODATA, &transfer);
    Set(curl, CURLOPT_ERRORBUFFER, errorText);
    const CURLcode rc = curl_easy_perform(curl);
    // The buffer is a local of this call, so the handle must not keep pointing to it.
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, nullptr);

    const bool ended = rc == CURLE_OK || transfer.m_completeByLength;
    CHttpTransfer& answer = transfer.m_answer;
    // An error recorded by a callback is more exact than the abort or write error libcurl reports
    // for it, so it is kept.
    if (!ended && !answer.GetError())
        answer.SetError(CInternetException(
            rc, TimeoutText(rc, m_settings, errorText, transfer.m_lastActivity)
                    .value_or(errorText[0] != '\0' ? std::string(errorText) : std::string(curl_easy_strerror(rc)))));
    // Only a regular end may be checked for a short body: 60 bytes of a declared 100 become an
    // error here.
    if (ended)
        answer.Ended();
    if (!answer.HeadersComplete()) {
        // No error is stored when libcurl succeeded but no final header block came, for example
        // after interim answers alone.
        const std::optional<CInternetException> error = answer.TakeError();
        throw error ? *error : CInternetException(CURLE_WEIRD_SERVER_REPLY, "The server sent no answer");
    }

    CHttpResponse response;
    response.m_headers = CHttpHeaders(answer.TakeHeaders());
    // Either the error or the body is handed over; a partial body is dropped.
    if (std::optional<CInternetException> error = answer.TakeError())
        response.m_bodyError = std::move(error);
    else
        response.m_body = answer.TakeBody();
    return response;
}

} // namespace platform::net
