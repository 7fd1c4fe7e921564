// The status line and header fields of one HTTP answer, as they arrived.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform::net {

// Reads a header block of any content without failing: a malformed status
// line gives status 0, malformed field lines are passed over.
class CHttpHeaders {
public:
    CHttpHeaders() = default;
    // The status line and the field lines, each ending in CR LF (or LF), as received.
    explicit CHttpHeaders(std::string raw) : m_raw(std::move(raw)) {}

    const std::string& GetRaw() const { return m_raw; }
    // The three-digit status code of the status line; 0 when it has none.
    int GetStatusCode() const;
    // The first field of that name (matched without regard to case), its value
    // without surrounding blanks; std::nullopt when there is none.
    std::optional<std::string> GetValue(std::string_view name) const;
    // The Content-Length in bytes; std::nullopt when there is none, when it is
    // not a decimal number in range, or when repeated fields disagree.
    std::optional<std::uint64_t> GetContentLength() const;

private:
    std::string m_raw;
};

} // namespace platform::net
