// Fuzz target: reading an answer's status line and fields, and splitting address texts.
#include "platform/net/HttpHeaders.h"
#include "platform/net/Url.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    const platform::net::CHttpHeaders headers(text);
    const int status = headers.GetStatusCode();
    if (status < 0 || status > 999)
        __builtin_trap();
    (void)headers.GetValue("Content-Type");
    if (const auto length = headers.GetContentLength(); length && !headers.GetValue("content-length"))
        __builtin_trap(); // a length needs its field
    if (const auto url = platform::net::ParseUrl(text); url && (url->m_host.empty() || url->m_scheme.empty()))
        __builtin_trap();
    return 0;
}
