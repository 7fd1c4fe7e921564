// Silences g++ 12's false -Wrestrict on a few std::string operations.
#pragma once

// At -O3, g++ 12 inlines std::string's replace path into some assignments,
// inserts and concatenations with a short literal and then warns that memcpy
// may copy overlapping ranges of about 2^63 bytes (GCC bug 105329). The
// ranges never overlap: the source is a literal or another string. Wrap only
// the statement that draws the warning.
#if defined(__GNUC__) && !defined(__clang__) && __GNUC__ >= 12
#define YQ_STRING_RESTRICT_BEGIN _Pragma("GCC diagnostic push") _Pragma("GCC diagnostic ignored \"-Wrestrict\"")
#define YQ_STRING_RESTRICT_END _Pragma("GCC diagnostic pop")
#else
#define YQ_STRING_RESTRICT_BEGIN
#define YQ_STRING_RESTRICT_END
#endif
