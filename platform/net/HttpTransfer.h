// One answer as it arrives: its header block, the length it declares and the size limit of its body.
#pragma once

#include "platform/net/InternetException.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform::net {

// Takes the header lines and the body bytes in the order they arrive and
// decides, before any byte is kept, whether it may be: a Content-Length that
// is no number or exceeds the limit refuses the body unread, and a body that
// grows past the limit or past its Content-Length is refused at that byte.
// An interim answer (1xx) is replaced by the next. The body kept never
// exceeds the limit, nor the declared length; a declared body is received into
// one buffer of its length, any other grows within the limit.
class CHttpTransfer {
public:
    explicit CHttpTransfer(std::uint64_t maxBody) : m_maxBody(maxBody) {}

    // A header line as received, CR LF or LF included; false when the
    // exchange must stop (GetError says why). Lines after the header block
    // (trailer fields of a chunked body) are passed over.
    bool AddHeaderLine(std::string_view line);
    // Body bytes as received; false when the exchange must stop.
    bool AddBody(const char* data, std::size_t size);
    // The exchange ended where the server's data ended: a body shorter than
    // its Content-Length is an error from now on.
    void Ended();

    bool HeadersComplete() const { return m_headersComplete; }
    const std::string& GetHeaders() const { return m_headers; }
    std::string TakeHeaders() { return std::move(m_headers); }
    const std::optional<std::uint64_t>& GetDeclaredLength() const { return m_declaredLength; }
    const std::string& GetBody() const { return m_body; }
    std::string TakeBody() { return std::move(m_body); }
    // Whether every declared byte is there.
    bool HasWholeDeclaredBody() const { return m_declaredLength && m_body.size() == *m_declaredLength; }

    const std::optional<CInternetException>& GetError() const { return m_error; }
    void SetError(CInternetException error) { m_error = std::move(error); }
    std::optional<CInternetException> TakeError() { return std::move(m_error); }

private:
    bool CheckHeaderBlock();
    // Room for that many body bytes; false, with the error set, when memory does not hold them.
    bool Reserve(std::string& body, std::uint64_t bytes);

    std::uint64_t m_maxBody;
    std::string m_headers;
    bool m_headersComplete{false};
    std::optional<std::uint64_t> m_declaredLength;
    std::string m_body;
    std::optional<CInternetException> m_error;
};

} // namespace platform::net
