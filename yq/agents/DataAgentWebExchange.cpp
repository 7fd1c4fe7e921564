// The web agent's side of the protocol: its settings, the session with the service and the steps of one exchange.
#include "yq/agents/DataAgentWeb.h"

#include "platform/base/AsciiText.h"
#include "platform/base/Cp1252.h"
#include "platform/base/Profile.h"

#include <stdexcept>
#include <string>
#include <utility>

namespace yq {

namespace {

constexpr const char* kWebSection = "WebService";

// The user's value, else the machine-wide one, else empty.
std::string Setting(const platform::CProfile& profile, const char* entry)
{
    if (profile.HasProfileValue(kWebSection, entry))
        return profile.GetProfileString(kWebSection, entry);
    return profile.GetMachineString(kWebSection, entry);
}

// A whole positive number of the setting, or the default.
long PositiveSetting(const platform::CProfile& profile, const char* entry, long defaultValue)
{
    const std::string text(platform::TrimSpace(Setting(profile, entry)));
    long value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9' || value > 1'000'000)
            return defaultValue;
        value = value * 10 + (c - '0');
    }
    return value > 0 ? value : defaultValue;
}

const char kNoRequest[] = "File Pointer is NULL.";

} // namespace

CWebSettings CWebSettings::FromProfile(const platform::CProfile& profile)
{
    CWebSettings settings;
    settings.m_baseAddress = std::string(platform::TrimSpace(Setting(profile, "Address")));
    settings.m_http.m_caFile = platform::Cp1252ToUtf8(Setting(profile, "AuthorityFile"));
    const long megabytes = PositiveSetting(profile, "MaxAnswerMB", static_cast<long>(settings.m_http.m_maxBodyBytes >> 20));
    settings.m_http.m_maxBodyBytes = static_cast<std::uint64_t>(megabytes) << 20;
    settings.m_http.m_connectTimeout = std::chrono::seconds(
        PositiveSetting(profile, "ConnectTimeout",
                        std::chrono::duration_cast<std::chrono::seconds>(settings.m_http.m_connectTimeout).count()));
    settings.m_http.m_receiveTimeout =
        std::chrono::seconds(PositiveSetting(profile, "ReceiveTimeout", settings.m_http.m_receiveTimeout.count()));
    settings.m_http.m_requestTimeout =
        std::chrono::seconds(PositiveSetting(profile, "RequestTimeout", settings.m_http.m_requestTimeout.count()));
    settings.m_http.m_lowSpeedBytes = PositiveSetting(profile, "LowSpeedBytes", settings.m_http.m_lowSpeedBytes);
    settings.m_http.m_lowSpeedTime =
        std::chrono::seconds(PositiveSetting(profile, "LowSpeedTime", settings.m_http.m_lowSpeedTime.count()));
    const long inflatedMegabytes =
        PositiveSetting(profile, "MaxInflatedMB", static_cast<long>(settings.m_inflate.m_maxInflatedBytes >> 20));
    settings.m_inflate.m_maxInflatedBytes = static_cast<std::uint64_t>(inflatedMegabytes) << 20;
    return settings;
}

void CDataAgentWeb::Connect()
{
    const std::optional<platform::net::CUrl> url = platform::net::ParseUrl(m_settings.m_baseAddress);
    // No second, plain-http address: an https address that does not parse is an error, never a reason to downgrade.
    if (!url)
        throw std::logic_error("URL is empty or does not contain a known internet service type");
    if (url->m_service == platform::net::EService::Other)
        throw std::logic_error("Unknown internet service type");
    m_connection = std::make_unique<platform::net::CHttpSession>(*url, m_settings.m_http);
}

void CDataAgentWeb::Exchange(const std::string& path, const char* expectedType)
{
    OpenRequest(path);
    SendRequest();
    QueryRawHeaders();
    CheckStatusCode();
    if (expectedType)
        CheckContentType(expectedType);
    m_responseText.clear();
    ReadBody(ContentLength());
}

void CDataAgentWeb::OpenRequest(const std::string& path)
{
    m_request.reset();
    if (!m_connection)
        throw std::logic_error("File Pointer is Null");
    m_request = SRequest{path, std::nullopt};
}

void CDataAgentWeb::SendRequest()
{
    if (!m_request)
        throw std::logic_error(kNoRequest);
    // Failures without an answer come as CInternetException, whose text is the user's.
    m_request->m_response = m_connection->Get(m_request->m_path);
}

const platform::net::CHttpResponse& CDataAgentWeb::Response() const
{
    if (!m_request || !m_request->m_response)
        throw std::logic_error(kNoRequest);
    return *m_request->m_response;
}

platform::net::CHttpResponse& CDataAgentWeb::Response()
{
    return const_cast<platform::net::CHttpResponse&>(std::as_const(*this).Response());
}

void CDataAgentWeb::QueryRawHeaders()
{
    if (Response().GetRawHeaders().empty())
        throw std::logic_error("FAILURE: Query for HTTP_QUERY_RAW_HEADERS_CRLF");
}

void CDataAgentWeb::CheckStatusCode()
{
    const int status = Response().GetStatusCode();
    if (status == 0)
        throw std::logic_error("FAILURE: Query for QueryInfoStatusCode");
    if (status != 200)
        throw std::logic_error(HttpStatusText(status));
}

void CDataAgentWeb::CheckContentType(const std::string& expectedType)
{
    const std::optional<std::string> type = Response().GetContentType();
    if (!type)
        throw std::logic_error("FAILURE: Query for HTTP_QUERY_CONTENT_TYPE");
    // The service reports a failure as a body of this type, in exactly this case.
    if (*type == "ERROR") {
        m_responseText.clear();
        ReadBody(ContentLength());
        throw std::logic_error(m_responseText);
    }
    const std::string upper = platform::ToUpperAsciiCopy(*type);
    if (upper != expectedType)
        throw std::logic_error("Invalid Content Type: " + upper);
}

std::uint64_t CDataAgentWeb::ContentLength()
{
    const std::optional<std::uint64_t> length = Response().GetContentLength();
    if (!length)
        throw std::logic_error("FAILURE: Query for HTTP_QUERY_CONTENT_LENGTH");
    return *length;
}

void CDataAgentWeb::ReadBody(std::uint64_t length)
{
    // The session has counted the body against the Content-Length and the
    // size limit; TakeBody throws when it did not arrive whole.
    std::string body = Response().TakeBody();
    if (body.size() != length)
        throw std::logic_error("The answer ended after " + std::to_string(body.size()) + " of its " +
                               std::to_string(length) + " bytes");
    // The body moves into the response text, so that it is held once on its way to the reader.
    if (m_responseText.empty())
        m_responseText = std::move(body);
    else
        m_responseText += body;
}

} // namespace yq
