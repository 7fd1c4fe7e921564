// Conversions of the UDS-1992 number forms: integer byte orders and IEEE or VAX F-floating reals.
#pragma once

#include "yq/signal/UDS1992.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>
#include <utility>

namespace yq::uds {

// Integers: reversed between the two byte orders, unchanged within one,
// all zero to or from the unknown order.
inline void ConvertIntBytes(std::uint8_t* b, EUDSIntOrder from, EUDSIntOrder to)
{
    if (from == to)
        return;
    if (from != EUDSIntOrder::Unknown && to != EUDSIntOrder::Unknown) {
        std::swap(b[0], b[3]);
        std::swap(b[1], b[2]);
        return;
    }
    std::memset(b, 0, 4);
}

constexpr std::array<std::uint8_t, 4> kZero{};

// The sign-and-exponent byte of a real whose exponent field is 0 or 1, or 254 or 255.
constexpr bool IsTinyOrUnset(std::uint8_t signAndExponent)
{
    return signAndExponent == 0x00 || signAndExponent == 0x80;
}
constexpr bool IsTooLargeForVax(std::uint8_t signAndExponent)
{
    return signAndExponent == 0x7F || signAndExponent == 0xFF;
}

// One step of the sign-and-exponent byte moves the exponent by 2.
constexpr std::uint8_t ExponentDown(std::uint8_t signAndExponent)
{
    return static_cast<std::uint8_t>(signAndExponent - 1);
}
constexpr std::uint8_t ExponentUp(std::uint8_t signAndExponent)
{
    return static_cast<std::uint8_t>(signAndExponent + 1);
}

// Puts four new bytes in place; they are all taken before any is stored.
inline void SetBytes(std::uint8_t* b, std::array<std::uint8_t, 4> bytes)
{
    std::memcpy(b, bytes.data(), 4);
}

// Reals, four bytes in memory order. The byte with the sign and the seven
// high exponent bits is b[1] in VAX order, b[3] in IEEE little-endian and
// b[0] in IEEE big-endian. VAX F-floating has an exponent bias two above
// IEEE's, which is one step of that byte. Exponent fields that have no
// counterpart become zero, or the VAX value of largest magnitude.
template <EUDSFloatFormat From, EUDSFloatFormat To>
inline void ConvertFloatBytes(std::uint8_t* b)
{
    using E = EUDSFloatFormat;
    if constexpr (From == To) {
        return;
    } else if constexpr ((From == E::IeeeLittle && To == E::IeeeBig) || (From == E::IeeeBig && To == E::IeeeLittle)) {
        SetBytes(b, {b[3], b[2], b[1], b[0]});
    } else if constexpr (From == E::Vax && To == E::IeeeLittle) {
        SetBytes(b, IsTinyOrUnset(b[1]) ? kZero : std::array{b[2], b[3], b[0], ExponentDown(b[1])});
    } else if constexpr (From == E::Vax && To == E::IeeeBig) {
        SetBytes(b, IsTinyOrUnset(b[1]) ? kZero : std::array{ExponentDown(b[1]), b[0], b[3], b[2]});
    } else if constexpr (From == E::IeeeLittle && To == E::Vax) {
        SetBytes(b, IsTinyOrUnset(b[3])      ? kZero
                    : IsTooLargeForVax(b[3]) ? std::array<std::uint8_t, 4>{0xFF, b[3], 0xFF, 0xFF}
                                             : std::array{b[2], ExponentUp(b[3]), b[0], b[1]});
    } else if constexpr (From == E::IeeeBig && To == E::Vax) {
        SetBytes(b, IsTinyOrUnset(b[0])      ? kZero
                    : IsTooLargeForVax(b[0]) ? std::array<std::uint8_t, 4>{0xFF, b[0], 0xFF, 0xFF}
                                             : std::array{b[1], ExponentUp(b[0]), b[3], b[2]});
    } else {
        SetBytes(b, kZero);
    }
}

// Calls f with the format as a compile-time constant.
template <class Function>
decltype(auto) WithFloatFormat(EUDSFloatFormat format, Function&& f)
{
    using E = EUDSFloatFormat;
    switch (format) {
    case E::IeeeLittle:
        return f(std::integral_constant<E, E::IeeeLittle>{});
    case E::IeeeBig:
        return f(std::integral_constant<E, E::IeeeBig>{});
    case E::Vax:
        return f(std::integral_constant<E, E::Vax>{});
    default:
        return f(std::integral_constant<E, E::Unknown>{});
    }
}

inline void ConvertFloatBytes(std::uint8_t* b, EUDSFloatFormat from, EUDSFloatFormat to)
{
    WithFloatFormat(from, [&](auto f) {
        WithFloatFormat(to, [&](auto t) { ConvertFloatBytes<decltype(f)::value, decltype(t)::value>(b); });
    });
}

// The IEEE bits of a file real, for the forms an IEEE host reads by words:
// the same bits as ConvertFloatBytes gives, without a NaN (0 in its place).
template <EUDSFloatFormat File>
constexpr std::uint32_t IeeeBits(const std::uint8_t* b)
{
    using E = EUDSFloatFormat;
    std::uint32_t bits = 0;
    if constexpr (File == E::IeeeLittle) {
        bits = b[0] | std::uint32_t{b[1]} << 8 | std::uint32_t{b[2]} << 16 | std::uint32_t{b[3]} << 24;
    } else if constexpr (File == E::IeeeBig) {
        bits = b[3] | std::uint32_t{b[2]} << 8 | std::uint32_t{b[1]} << 16 | std::uint32_t{b[0]} << 24;
    } else {
        // VAX: bytes 2, 3, 0 and 1 with the exponent one step down; tiny or unset is 0.
        bits = b[2] | std::uint32_t{b[3]} << 8 | std::uint32_t{b[0]} << 16 |
               std::uint32_t{static_cast<std::uint8_t>(b[1] - 1)} << 24;
        bits &= 0u - static_cast<std::uint32_t>((b[1] & 0x7Fu) != 0);
    }
    // Branch-free, so that the loops over whole records vectorise.
    return bits & (0u - static_cast<std::uint32_t>((bits & 0x7FFFFFFFu) <= 0x7F800000u));
}

// count reals of four bytes each from file bytes into doubles; a NaN becomes 0.
template <EUDSFloatFormat File, EUDSFloatFormat Host>
void ReadReals(const std::uint8_t* bytes, std::size_t count, double* out)
{
    using E = EUDSFloatFormat;
    if constexpr ((Host == E::IeeeLittle || Host == E::IeeeBig) && File != E::Unknown) {
        // An IEEE host takes the bits as a value, whatever its byte order.
        for (std::size_t i = 0; i < count; ++i) {
            std::uint32_t bits = IeeeBits<File>(bytes + 4 * i);
            float value;
            std::memcpy(&value, &bits, 4);
            out[i] = value;
        }
        return;
    }
    for (std::size_t i = 0; i < count; ++i) {
        std::uint8_t b[4];
        std::memcpy(b, bytes + 4 * i, 4);
        ConvertFloatBytes<File, Host>(b);
        float value;
        std::memcpy(&value, b, 4);
        out[i] = std::isnan(value) ? 0.0 : value;
    }
}

// count doubles narrowed to reals of four bytes in the file's form; a NaN is written as 0.
template <EUDSFloatFormat Host, EUDSFloatFormat File>
void WriteReals(const double* values, std::size_t count, std::uint8_t* bytes)
{
    for (std::size_t i = 0; i < count; ++i) {
        const float value = std::isnan(values[i]) ? 0.0f : static_cast<float>(values[i]);
        std::uint8_t b[4];
        std::memcpy(b, &value, 4);
        ConvertFloatBytes<Host, File>(b);
        std::memcpy(bytes + 4 * i, b, 4);
    }
}

inline void ReadReals(const std::uint8_t* bytes, std::size_t count, EUDSFloatFormat file, EUDSFloatFormat host, double* out)
{
    WithFloatFormat(file, [&](auto f) {
        WithFloatFormat(host, [&](auto h) { ReadReals<decltype(f)::value, decltype(h)::value>(bytes, count, out); });
    });
}

inline void WriteReals(const double* values, std::size_t count, EUDSFloatFormat host, EUDSFloatFormat file, std::uint8_t* bytes)
{
    WithFloatFormat(host, [&](auto h) {
        WithFloatFormat(file, [&](auto f) { WriteReals<decltype(h)::value, decltype(f)::value>(values, count, bytes); });
    });
}

} // namespace yq::uds
