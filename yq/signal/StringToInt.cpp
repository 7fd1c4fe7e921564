// Whole decimal integers without overflow and without the C library's leniency.
#include "yq/signal/StringToInt.h"

#include <cstdint>
#include <limits>

namespace yq {

// Strips one optional sign, then builds the magnitude in 64 bits, stopping at the first non-digit
// or once past the limit, so long digit strings cannot overflow.
std::optional<int> TryStringToInt(std::string_view text)
{
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty())
        return std::nullopt;
    // Widened before negating because -INT_MIN does not fit int; with 32-bit int, "-2147483648"
    // passes and "2147483648" does not.
    const std::int64_t limit = negative ? -static_cast<std::int64_t>(std::numeric_limits<int>::min())
                                        : std::numeric_limits<int>::max();
    std::int64_t magnitude = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        magnitude = magnitude * 10 + (c - '0');
        if (magnitude > limit)
            return std::nullopt;
    }
    return static_cast<int>(negative ? -magnitude : magnitude);
}

} // namespace yq
