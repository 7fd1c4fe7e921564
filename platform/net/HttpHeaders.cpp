// The status line and header fields of one HTTP answer.
#include "platform/net/HttpHeaders.h"

#include <charconv>
#include <functional>

namespace platform::net {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view TrimBlanks(std::string_view text)
{
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && (IsBlank(text.back()) || text.back() == '\r'))
        text.remove_suffix(1);
    return text;
}

bool EqualNoCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i]))
            return false;
    }
    return true;
}

// Calls visit(value) for every field named `name`, in order, until it answers false.
void ForEachField(std::string_view raw, std::string_view name, const std::function<bool(std::string_view)>& visit)
{
    bool statusLine = true;
    while (!raw.empty()) {
        const auto end = raw.find('\n');
        const std::string_view line = raw.substr(0, end);
        raw = end == std::string_view::npos ? std::string_view() : raw.substr(end + 1);
        if (statusLine) {
            statusLine = false;
            continue;
        }
        // Continuation lines of folded fields start with a blank; they name no field.
        if (line.empty() || IsBlank(line.front()))
            continue;
        const auto colon = line.find(':');
        if (colon == std::string_view::npos || colon == 0)
            continue;
        const std::string_view fieldName = line.substr(0, colon);
        if (fieldName.find_first_of(" \t") != std::string_view::npos || !EqualNoCase(fieldName, name))
            continue;
        if (!visit(TrimBlanks(line.substr(colon + 1))))
            return;
    }
}

} // namespace

int CHttpHeaders::GetStatusCode() const
{
    // "HTTP/1.1 200 OK": the version, one blank, three digits, then a blank or the end.
    const std::string_view raw(m_raw);
    const std::string_view line = raw.substr(0, raw.find('\n'));
    if (line.substr(0, 5) != "HTTP/")
        return 0;
    const auto blank = line.find(' ');
    if (blank == std::string_view::npos || line.size() < blank + 4)
        return 0;
    const std::string_view code = line.substr(blank + 1, 3);
    if (line.size() > blank + 4 && line[blank + 4] != ' ' && line[blank + 4] != '\r')
        return 0;
    int status = 0;
    for (const char c : code) {
        if (c < '0' || c > '9')
            return 0;
        status = status * 10 + (c - '0');
    }
    return status;
}

std::optional<std::string> CHttpHeaders::GetValue(std::string_view name) const
{
    std::optional<std::string> found;
    ForEachField(m_raw, name, [&](std::string_view value) {
        found = std::string(value);
        return false;
    });
    return found;
}

std::optional<std::uint64_t> CHttpHeaders::GetContentLength() const
{
    std::optional<std::uint64_t> length;
    bool valid = true;
    ForEachField(m_raw, "Content-Length", [&](std::string_view value) {
        std::uint64_t number = 0;
        const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
        // from_chars takes no sign or blank, so this admits plain digits only.
        valid = !value.empty() && error == std::errc() && end == value.data() + value.size() &&
                (!length || *length == number);
        length = number;
        return valid;
    });
    return valid ? length : std::nullopt;
}

} // namespace platform::net
