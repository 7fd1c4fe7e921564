// Internet addresses, split by libcurl's own parser so that they mean what libcurl will connect to.
#include "platform/net/Url.h"

#include <curl/curl.h>

#include <memory>
#include <new>

namespace platform::net {

namespace {

using CUrlHandle = std::unique_ptr<CURLU, decltype(&curl_url_cleanup)>;

// libcurl allocates the text, so it is copied and released with curl_free. A part the address
// lacks gives std::nullopt.
std::optional<std::string> Part(CURLU* url, CURLUPart part, unsigned int flags = 0)
{
    char* value = nullptr;
    if (curl_url_get(url, part, &value, flags) != CURLUE_OK)
        return std::nullopt;
    std::string text(value);
    curl_free(value);
    return text;
}

std::string_view Trim(std::string_view text)
{
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos)
        return {};
    // The last search cannot fail, as a non-blank was found: " a b " has first 1 and last 3, so 3
    // characters remain.
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

} // namespace

std::optional<CUrl> ParseUrl(std::string_view text)
{
    text = Trim(text);
    // c_str() below would silently cut the text at a NUL.
    if (text.empty() || text.find('\0') != std::string_view::npos)
        return std::nullopt;
    CUrlHandle url(curl_url(), &curl_url_cleanup);
    if (!url)
        throw std::bad_alloc();
    const std::string whole(text);
    // The flag admits schemes this libcurl cannot speak; they end as EService::Other.
    if (curl_url_set(url.get(), CURLUPART_URL, whole.c_str(), CURLU_NON_SUPPORT_SCHEME) != CURLUE_OK)
        return std::nullopt;

    CUrl result;
    result.m_scheme = Part(url.get(), CURLUPART_SCHEME).value_or("");
    result.m_host = Part(url.get(), CURLUPART_HOST).value_or("");
    if (result.m_scheme.empty() || result.m_host.empty())
        return std::nullopt;
    if (result.m_scheme == "https")
        result.m_service = EService::Https;
    else if (result.m_scheme == "http")
        result.m_service = EService::Http;
    if (const auto port = Part(url.get(), CURLUPART_PORT, CURLU_DEFAULT_PORT))
        result.m_port = static_cast<std::uint16_t>(std::stoul(*port));
    result.m_object = Part(url.get(), CURLUPART_PATH).value_or("/");
    // libcurl returns the query without its "?".
    if (const auto query = Part(url.get(), CURLUPART_QUERY))
        result.m_object += "?" + *query;
    return result;
}

} // namespace platform::net
