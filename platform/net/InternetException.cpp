// The failure of an HTTP(S) exchange.
#include "platform/net/InternetException.h"

namespace platform::net {

namespace {

std::string UserText(int errorNumber, const std::string& message)
{
    // Long messages are cut, as a message box shows only so much.
    constexpr std::size_t kMaxMessage = 1024;
    return "Error: (" + std::to_string(errorNumber) + ") " +
           (message.empty() ? std::string("CInternet Exception: No Message") : message.substr(0, kMaxMessage));
}

} // namespace

CInternetException::CInternetException(int errorNumber, std::string message)
    : std::logic_error(UserText(errorNumber, message)), m_errorNumber(errorNumber), m_message(std::move(message))
{
}

} // namespace platform::net
