// Internet addresses: splitting a text such as "https://host:8443/path" into its parts.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform::net {

enum class EService { Other, Http, Https };

struct CUrl {
    EService m_service{EService::Other};
    std::string m_scheme; // lower case, as "https"
    std::string m_host;   // an IPv6 address keeps its brackets
    std::uint16_t m_port{0}; // the scheme's default port when the text gives none
    std::string m_object; // path and query, "/" when the text gives none
};

// std::nullopt when the text is empty or not an address with a scheme and a
// host. Any scheme parses; m_service tells whether it is one the session speaks.
std::optional<CUrl> ParseUrl(std::string_view text);

} // namespace platform::net
