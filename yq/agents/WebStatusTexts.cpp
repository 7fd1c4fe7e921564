// The texts of the web agent for HTTP status codes and for the notifications of an internet session.
#include "yq/agents/WebStatusTexts.h"

#include <utility>

namespace yq {

namespace {

// The contexts the agent gives its session and its requests.
constexpr std::uint32_t kSessionContext = 500;
// Matters only for notifications 60 and 70, where the context number decides between the session
// wording and the request wording.
constexpr std::uint32_t kRequestContext = 600;

} // namespace

// Scans the table from the top and returns the text of the first row with this code. A success
// status of 200 has no row either, so it gets the same fallback as an unknown code; callers are
// expected to ask only after a failure.
std::string HttpStatusText(int status)
{
    // Static, so the table is set up once and shared by later calls. Each code appears in one row
    // only, and the scan does not depend on the ascending order.
    static const std::pair<int, const char*> kTexts[] = {
        {202, "The request processing has not been completed."},
        {203, "Invalid returned meta in the entity-header."},
        {204, "Fulfilled the request, but no new information to send back."},
        {205, "Client program should reset, to recieved new information."},
        {206, "Fulfilled the partial GET request for the resource."},
        {300, "The server couldn't decide what to return."},
        {301, "New permanent URI, verify URI."},
        {302, "Requested resource resides temporarily under a different URI."},
        {303, "Request: Different URI and should be retrieved using a GET HTTP."},
        {304, "The requested resource has not been modified."},
        {305, "Requested: Accessed through the proxy."},
        {307, "Redirected request keeps the same HTTP verb. HTTP/1.1 behavior."},
        {400, "Request could not be processed. Invalid syntax."},
        {401, "Access denied: The requested requires user authentication."},
        {402, "Not currently implemented in the HTTP protocol."},
        {403, "Server understood the request, but is refusing to fulfill it."},
        {404, "Server has not found anything matching request: code 404 "},
        {405, "The HTTP verb used is not allowed."},
        {406, "No responses acceptable to the client were found."},
        {407, "Proxy authentication required."},
        {408, "The server timed out waiting for the request."},
        {409, "Request could not be completed due to a conflict the resource."},
        {410, "Requested is no longer available at the server."},
        {411, "Server refuses to accept the request without a defined content length."},
        {412, "Precondition given in one or more of the request header fields evaluated to false."},
        {413, "Refusing to process a request: Entity is larger than the server to process."},
        {414, "Server is refusing: Request URI is to long."},
        {415, "Request is in a format not supported."},
        {449, "Request should be retried after doing the appropriate action."},
        {500, "Server encountered an unexpected condition."},
        {501, "Server does not support the functionality required to fulfill the request."},
        {502, "Received an invalid response from the server."},
        {503, "The service is temporarily overloaded."},
        {504, "The request was timed out waiting for a gateway."},
        {505, "Server does not support, HTTP protocol version used in the request."},
    };
    for (const auto& [code, text] : kTexts)
        if (code == status)
            return text;
    // Reached when no row matched, for example for 200 or 418.
    return "Unknown Status Code.";
}

// Maps the notification code to its line through one switch. The context is consulted only for
// codes 60 and 70, and data only where a text has a variable part. Since data may be nullptr, each
// branch that uses it tests it first, and a new branch must do the same.
std::string InternetStatusText(std::uint32_t context, std::uint32_t statusCode, const CInternetStatusData* data)
{
    // Gives the number in decimal, or the caller's substitute when there is no data. With m_number
    // 512, code 31 becomes "Request Sent! - Size: 512"; with nullptr it ends in "Unavailable".
    const auto count = [&](const char* without) { return data ? std::to_string(data->m_number) : std::string(without); };
    switch (statusCode) {
    case 10: return "Resolving Name: " + (data ? data->m_text : std::string("Unavalable"));
    case 11: return "Internet Name Resolved.";
    case 20: return "Connecting to Server ... ";
    case 21: return "Connection made!";
    case 30: return "Sending Request ...";
    case 31: return "Request Sent! - Size: " + count("Unavailable");
    case 40: return "Receiving Response ... ";
    // Missing data reads as size 0 here, unlike code 31, so this line alone does not tell an empty
    // response from an unknown size.
    case 41: return "Response Received: - Size: " + count("0");
    case 42: return "CTL Response Received.";
    case 43: return "Internet Status Prefetch.";
    case 50: return "Closing Connection ... ";
    case 51: return "Connection Closed.";
    case 60:
        if (context == kSessionContext)
            return "Created Session Handle.";
        // A context that is neither 500 nor 600 gives an empty string, not the default message, so
        // the caller must be ready for an empty line.
        return context == kRequestContext ? "Created Open Request Handle." : "";
    case 70:
        if (context == kSessionContext)
            return "Closing Session Handle.";
        return context == kRequestContext ? "Closing Open Request Handle." : "";
    case 80: return "Detecting Proxy.";
    // The error number is appended whenever data is present, even when it is zero: m_number 0
    // gives "Request Complete. Error: 0", and nullptr gives "Request Complete." alone.
    case 100: return std::string("Request Complete.") + (data ? " Error: " + std::to_string(data->m_number) : "");
    case 110: return "Redirect Status: " + (data ? data->m_text : std::string("Unavailable"));
    case 120: return "Intermediate Response Status Code: " + count("Unavailable");
    case 140: return "User Input Required.";
    // The braces limit the scope of text; without them the jumps to the later cases would cross
    // its initialisation, which C++ rejects. Every path inside returns, so nothing falls through
    // to code 320.
    case 200: {
        std::string text = "Status State Changed: ";
        if (!data)
            return text;
        // The state is compared as a whole value, not bit by bit. A combination such as 17 (1 and
        // 16 together) matches no case and returns the bare prefix.
        switch (data->m_number) {
        case 1: return text + "Connected state.";
        case 2: return text + "Disconnected state.";
        case 16: return text + "Disconnected by user request.";
        case 256: return text + "No network requests.";
        case 512: return text + "Network requests are being made.";
        case 140: return text + "The request requires completed.";
        default: return text;
        }
    }
    case 320: return "Cookie Sent.";
    case 321: return "Cookie Recieved.";
    case 324: return "Privacy Impacted.";
    case 325: return "P3P Header.";
    case 326: return "P3P Policy Reference.";
    case 327: return "Cookie History.";
    // Codes without a case end here, for example 99.
    default: return "No Callback Message:";
    }
}

} // namespace yq
