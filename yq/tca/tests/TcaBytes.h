// A small byte builder for TCA UDS images in tests: blank-padded texts, big-endian ints, little-endian reals.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace yq::test {

class Bytes {
public:
    Bytes& Text(const std::string& text, std::size_t width)
    {
        for (std::size_t i = 0; i < width; ++i)
            m_bytes.push_back(i < text.size() ? static_cast<std::uint8_t>(text[i]) : ' ');
        return *this;
    }
    // A text at its own width, as the multi-channel records hold them.
    Bytes& Raw(const std::string& text) { return Text(text, text.size()); }
    Bytes& I32(std::int32_t v)
    {
        const auto u = static_cast<std::uint32_t>(v);
        for (int shift = 24; shift >= 0; shift -= 8)
            m_bytes.push_back(static_cast<std::uint8_t>(u >> shift));
        return *this;
    }
    Bytes& F32(float v)
    {
        std::uint32_t u;
        std::memcpy(&u, &v, 4);
        for (int shift = 0; shift <= 24; shift += 8)
            m_bytes.push_back(static_cast<std::uint8_t>(u >> shift));
        return *this;
    }
    Bytes& Append(const Bytes& other)
    {
        m_bytes.insert(m_bytes.end(), other.m_bytes.begin(), other.m_bytes.end());
        return *this;
    }
    Bytes& Zeros(std::size_t n)
    {
        m_bytes.insert(m_bytes.end(), n, 0);
        return *this;
    }
    // Overwrites the big-endian int at the offset.
    Bytes& PatchI32(std::size_t at, std::int32_t v)
    {
        Bytes b;
        b.I32(v);
        std::memcpy(m_bytes.data() + at, b.m_bytes.data(), 4);
        return *this;
    }
    std::size_t Size() const { return m_bytes.size(); }
    const std::vector<std::uint8_t>& Get() const { return m_bytes; }

private:
    std::vector<std::uint8_t> m_bytes;
};

inline std::vector<std::uint8_t> Hex(std::initializer_list<int> bytes)
{
    std::vector<std::uint8_t> out;
    for (int b : bytes)
        out.push_back(static_cast<std::uint8_t>(b));
    return out;
}

} // namespace yq::test
