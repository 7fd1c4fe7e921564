// The accounting of one answer: the header block's checks, the declared length and the size limit.
#include "platform/net/HttpTransfer.h"

#include "platform/net/HttpHeaders.h"

#include <curl/curl.h>

#include <algorithm>
#include <exception>
#include <string>

namespace platform::net {

namespace {

std::string Bytes(std::uint64_t n) { return std::to_string(n) + (n == 1 ? " byte" : " bytes"); }

} // namespace

bool CHttpTransfer::CheckHeaderBlock()
{
    const CHttpHeaders headers(m_headers);
    const int status = headers.GetStatusCode();
    if (status >= 100 && status < 200)
        return true; // an interim answer; the real one follows
    m_headersComplete = true;
    if (!headers.GetValue("Content-Length"))
        return true;
    m_declaredLength = headers.GetContentLength();
    if (!m_declaredLength) {
        m_error.emplace(CURLE_WEIRD_SERVER_REPLY, "The answer's Content-Length is not a valid number");
        return false;
    }
    if (*m_declaredLength > m_maxBody) {
        m_error.emplace(CURLE_FILESIZE_EXCEEDED,
                        "The answer of " + Bytes(*m_declaredLength) + " exceeds the limit of " + Bytes(m_maxBody));
        return false;
    }
    // The body's one buffer, of its length: it never grows by copying. Pages
    // that no byte reaches are never touched.
    return Reserve(m_body, *m_declaredLength);
}

bool CHttpTransfer::Reserve(std::string& body, std::uint64_t bytes)
{
    // Called from libcurl, through which no exception may pass.
    try {
        body.reserve(static_cast<std::size_t>(bytes));
        return true;
    } catch (const std::exception&) {
        m_error.emplace(CURLE_OUT_OF_MEMORY, "The answer of " + Bytes(bytes) + " does not fit in memory");
        return false;
    }
}

bool CHttpTransfer::AddHeaderLine(std::string_view line)
{
    if (line.substr(0, 5) == "HTTP/") {
        m_headers.assign(line);
        m_headersComplete = false;
        m_declaredLength.reset();
        return true;
    }
    if (m_headersComplete)
        return true; // trailer fields after a chunked body are not kept
    m_headers.append(line);
    if (line == "\r\n" || line == "\n")
        return CheckHeaderBlock();
    return true;
}

bool CHttpTransfer::AddBody(const char* data, std::size_t size)
{
    if (m_body.size() + std::uint64_t{size} > m_maxBody) {
        m_error.emplace(CURLE_FILESIZE_EXCEEDED, "The answer exceeds the limit of " + Bytes(m_maxBody));
        return false;
    }
    if (m_declaredLength && m_body.size() + std::uint64_t{size} > *m_declaredLength) {
        m_error.emplace(CURLE_WEIRD_SERVER_REPLY,
                        "The answer is longer than its Content-Length of " + Bytes(*m_declaredLength));
        return false;
    }
    // A body of unknown length grows by doubling, never past the limit (into a
    // new buffer: a string's own reserve would round up to twice its capacity).
    const std::size_t needed = m_body.size() + size;
    if (needed > m_body.capacity()) {
        std::string grown;
        if (!Reserve(grown, std::min<std::uint64_t>(std::max(needed, 2 * m_body.capacity()), m_maxBody)))
            return false;
        grown.append(m_body);
        m_body.swap(grown);
    }
    m_body.append(data, size);
    return true;
}

void CHttpTransfer::Ended()
{
    if (m_declaredLength && m_body.size() < *m_declaredLength)
        m_error.emplace(CURLE_PARTIAL_FILE,
                        "The answer ended after " + std::to_string(m_body.size()) + " of its " + Bytes(*m_declaredLength));
}

} // namespace platform::net
