// Fuzz target: an answer's header lines and body pieces in any order and size never keep more
// body than the limit or the declared length, nor a larger buffer than the limit, and a refusal always says why.
#include "platform/net/HttpTransfer.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 2)
        return 0;
    const std::uint64_t limit = std::uint64_t{data[0]} * 16;
    const bool endsWithTheData = (data[1] & 1) != 0;
    std::string_view rest(reinterpret_cast<const char*>(data) + 2, size - 2);
    platform::net::CHttpTransfer answer(limit);
    bool going = true;
    // Header lines up to the first empty one, each with its line end, as libcurl hands them over.
    while (going && !rest.empty() && !answer.HeadersComplete()) {
        const std::size_t end = rest.find('\n');
        const std::size_t length = end == std::string_view::npos ? rest.size() : end + 1;
        going = answer.AddHeaderLine(rest.substr(0, length));
        rest.remove_prefix(length);
    }
    // Then the body in pieces whose sizes the input gives.
    while (going && !rest.empty()) {
        const std::size_t piece = std::min<std::size_t>(static_cast<unsigned char>(rest[0]) % 64 + 1, rest.size() - 1);
        going = answer.AddBody(rest.data() + 1, piece);
        rest.remove_prefix(piece + 1);
    }
    if (!going && !answer.GetError())
        std::abort(); // a refusal without a reason
    if (answer.GetBody().size() > limit)
        std::abort();
    // Nor does its buffer grow past the limit (beyond the least a string holds once it grows).
    if (answer.GetBody().capacity() > std::max<std::uint64_t>(limit, 2 * std::string().capacity()))
        std::abort();
    if (const auto& declared = answer.GetDeclaredLength()) {
        if (answer.GetBody().size() > *declared)
            std::abort();
        if (*declared > limit && (going || !answer.GetError() || !answer.GetBody().empty()))
            std::abort(); // a length past the limit refuses the body before its first byte
    }
    if (going && endsWithTheData) {
        answer.Ended();
        const auto& declared = answer.GetDeclaredLength();
        if (!answer.GetError() && declared && answer.GetBody().size() != *declared)
            std::abort(); // a short body that passes for whole
    }
    return 0;
}
