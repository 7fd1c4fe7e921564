// Numbers read from texts in the "C" locale, whatever the process locale is.
#pragma once

#include <string_view>

namespace platform {

// The integer at the start of a text as the C library's atoi reads it:
// leading white space, an optional sign and the digits that follow; 0 when
// there are none. Unlike atoi it never overflows: a value beyond the range of
// int gives INT_MAX or INT_MIN.
int LeadingInt(std::string_view text);

} // namespace platform
