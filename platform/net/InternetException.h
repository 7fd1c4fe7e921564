// The failure of an HTTP(S) exchange: an error number and the text of the network layer.
#pragma once

#include <stdexcept>
#include <string>

namespace platform::net {

// what() is the text users see, "Error: (<number>) <message>". The number is
// libcurl's error code (CURLcode); failures the session detects itself (a body
// that does not match its Content-Length or exceeds the size limit, a server
// that stops answering) carry the code of the nearest libcurl failure.
class CInternetException : public std::logic_error {
public:
    CInternetException(int errorNumber, std::string message);

    int GetErrorNumber() const { return m_errorNumber; }
    const std::string& GetErrorMessage() const { return m_message; }

private:
    int m_errorNumber{0};
    std::string m_message;
};

} // namespace platform::net
