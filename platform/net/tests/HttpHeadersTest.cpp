// Reading the status line and fields of an answer's header block.
#include "platform/net/HttpHeaders.h"

#include <gtest/gtest.h>

using namespace platform::net;

namespace {

// Gives CHttpHeaders literal header blocks and checks what it reads from them: the status code,
// single fields and the Content-Length. Malformed input must yield 0 or std::nullopt instead of an
// exception, which the transfer code relies on when it examines a block inside a libcurl callback.
TEST(HttpHeaders, StatusCode)
{
    const std::pair<const char*, int> cases[] = {
        {"HTTP/1.1 200 OK\r\n\r\n", 200},
        {"HTTP/1.0 404\r\n", 404},
        {"HTTP/1.1 500 \r\n", 500},
        {"HTTP/1.1 20 OK\r\n", 0},
        {"HTTP/1.1 2000 OK\r\n", 0},
        {"HTTP/1.1 2x0 OK\r\n", 0},
        {"ICY 200 OK\r\n", 0},
        {"", 0},
    };
    for (const auto& [raw, status] : cases) {
        SCOPED_TRACE(raw);
        EXPECT_EQ(CHttpHeaders(raw).GetStatusCode(), status);
    }
}

TEST(HttpHeaders, FieldsByNameWithoutRegardToCase)
{
    // The line starting with a blank is neither a field of its own nor added to X-Folded, and of
    // the two proper Content-Type fields the first wins.
    const CHttpHeaders headers("HTTP/1.1 200 OK\r\n"
                               "content-type:  TEXT/PLAIN \r\n"
                               "X-Folded: first\r\n"
                               " Content-Type: folded\r\n"
                               "Bad Name: x\r\n"
                               "Content-Type: second\r\n"
                               "Empty:\r\n"
                               "\r\n");
    EXPECT_EQ(headers.GetValue("Content-Type"), "TEXT/PLAIN");
    EXPECT_EQ(headers.GetValue("x-folded"), "first");
    // A field that is present but empty differs from a missing one.
    EXPECT_EQ(headers.GetValue("Empty"), "");
    EXPECT_EQ(headers.GetValue("Bad Name"), std::nullopt);
    EXPECT_EQ(headers.GetValue("HTTP/1.1 200 OK"), std::nullopt);
    // Bare LF line ends are accepted too.
    EXPECT_EQ(CHttpHeaders("HTTP/1.1 200 OK\nServer: lf only\n\n").GetValue("server"), "lf only");
}

TEST(HttpHeaders, ContentLengthIsAPlainDecimalNumber)
{
    // 18446744073709551615 is the largest 64-bit value, so one more is out of range. Repeated
    // fields count when they agree, as 5 and 5 do, but 5 and 6 give nothing.
    const std::pair<const char*, std::optional<std::uint64_t>> cases[] = {
        {"Content-Length: 11", 11},
        {"Content-Length: 0", 0},
        {"Content-Length: 18446744073709551615", UINT64_MAX},
        {"Content-Length: 18446744073709551616", std::nullopt},
        {"Content-Length: -1", std::nullopt},
        {"Content-Length: +1", std::nullopt},
        {"Content-Length: 0x10", std::nullopt},
        {"Content-Length: 1 1", std::nullopt},
        {"Content-Length: ", std::nullopt},
        {"Content-Length: 5\r\nContent-Length: 5", 5},
        {"Content-Length: 5\r\nContent-Length: 6", std::nullopt},
        {"Server: x", std::nullopt},
    };
    for (const auto& [fields, length] : cases) {
        SCOPED_TRACE(fields);
        EXPECT_EQ(CHttpHeaders(std::string("HTTP/1.1 200 OK\r\n") + fields + "\r\n\r\n").GetContentLength(), length);
    }
}

} // namespace
