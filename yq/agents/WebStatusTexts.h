// The texts of the web agent for HTTP status codes and for the notifications of an internet session.
#pragma once

#include <cstdint>
#include <string>

namespace yq {

// The failure text of an answer whose status is not 200; "Unknown Status Code." for codes without a text of their own.
std::string HttpStatusText(int status);

// What a notification of the internet session carries, as far as its text uses it.
struct CInternetStatusData {
    // A name (resolving, code 10) or an address (redirect, code 110).
    std::string m_text;
    // A byte count, an error number (code 100) or a connection state (code 200).
    std::uint32_t m_number{0};
};

// The status line shown for a notification; data is nullptr when the notification carries none.
std::string InternetStatusText(std::uint32_t context, std::uint32_t statusCode, const CInternetStatusData* data);

} // namespace yq
