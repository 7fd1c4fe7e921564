// Hand-built UDS-1992 file images for the tests: fields put byte by byte in the IEEE, SUN or VAX form.
#pragma once

#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace yq::test {

enum class EForm { Ieee, Sun, Vax };

inline const char* FormName(EForm form)
{
    return form == EForm::Ieee ? "IEEE" : form == EForm::Sun ? "SUN" : "VAX";
}

// The four VAX F-floating bytes of a value: a fraction of 0.5 to 1 with its
// hidden bit, an exponent biased by 128, and the 16-bit words in the VAX order.
inline std::vector<std::uint8_t> VaxBytes(float value)
{
    if (value == 0.0f)
        return {0, 0, 0, 0};
    int exponent = 0;
    const double fraction = std::frexp(std::fabs(static_cast<double>(value)), &exponent);
    const auto bits = static_cast<std::uint32_t>(std::ldexp(fraction, 24)) & 0x7FFFFFu;
    const std::uint32_t high = (value < 0 ? 0x8000u : 0u) | (static_cast<std::uint32_t>(exponent + 128) << 7) | (bits >> 16);
    const std::uint32_t low = bits & 0xFFFFu;
    return {static_cast<std::uint8_t>(high & 0xFF), static_cast<std::uint8_t>(high >> 8),
            static_cast<std::uint8_t>(low & 0xFF), static_cast<std::uint8_t>(low >> 8)};
}

// An image of whole records, zero bytes where nothing is put.
class CImage {
public:
    CImage(EForm form, std::size_t records) : m_form(form), m_bytes(records * 512, 0) {}

    CImage& Text(std::size_t position, std::string_view text, std::size_t length)
    {
        for (std::size_t i = 0; i < length; ++i)
            m_bytes.at(position + i) = static_cast<std::uint8_t>(i < text.size() ? text[i] : ' ');
        return *this;
    }
    CImage& Bytes(std::size_t position, std::vector<std::uint8_t> bytes)
    {
        for (std::size_t i = 0; i < bytes.size(); ++i)
            m_bytes.at(position + i) = bytes[i];
        return *this;
    }
    CImage& Int(std::size_t position, std::int32_t value)
    {
        std::uint32_t u;
        std::memcpy(&u, &value, 4);
        return Bytes(position, Ordered(u));
    }
    CImage& Real(std::size_t position, float value)
    {
        if (m_form == EForm::Vax)
            return Bytes(position, VaxBytes(value));
        std::uint32_t u;
        std::memcpy(&u, &value, 4);
        return Bytes(position, Ordered(u));
    }

    const std::vector<std::uint8_t>& Get() const { return m_bytes; }
    std::vector<std::uint8_t>& Get() { return m_bytes; }

private:
    // SUN numbers are big-endian; IEEE and VAX integers little-endian.
    std::vector<std::uint8_t> Ordered(std::uint32_t u) const
    {
        std::vector<std::uint8_t> b{static_cast<std::uint8_t>(u), static_cast<std::uint8_t>(u >> 8),
                                    static_cast<std::uint8_t>(u >> 16), static_cast<std::uint8_t>(u >> 24)};
        if (m_form == EForm::Sun)
            return {b[3], b[2], b[1], b[0]};
        return b;
    }

    EForm m_form;
    std::vector<std::uint8_t> m_bytes;
};

// What a small channel file holds; Build lays it out byte by byte.
struct SChannel {
    EForm form{EForm::Ieee};
    std::string fileForm{"Y"};
    bool second{false};
    int nfp{0};
    int nlp{249};
    float del{0.0001f};
    // Y values; X values of an "X-Y" file are 10 times the index.
    float Y(int i) const { return 0.25f * static_cast<float>(i) - 7.0f; }
    float X(int i) const { return 10.0f * static_cast<float>(i); }
};

inline std::size_t Records(int points)
{
    return static_cast<std::size_t>((points + 124) / 125);
}

// The file record, an optional second-component record, the curve record and
// the data records ("Y DATA", then "X DATA" for "X-Y").
inline CImage Build(const SChannel& c)
{
    const int n = c.nlp - c.nfp + 1;
    const std::size_t series = Records(n);
    const std::size_t headers = c.second ? 3 : 2;
    CImage image(c.form, headers + series * (c.fileForm == "X-Y" ? 2 : 1));
    image.Text(0, "UDS-1992", 12).Int(12, 1).Text(16, c.fileForm, 10).Text(26, FormName(c.form), 5);
    image.Text(31, "MET", 3).Text(34, "ZORVA", 15).Int(49, 4711).Text(53, "4711", 12);
    image.Text(65, "FRONTAL TEST", 70).Real(177, 56.5f).Int(181, 1).Text(217, "MAKER", 15).Int(257, 1987);
    image.Text(298, "H3", 6).Real(355, 512.25f).Text(379, "3", 1);
    std::size_t curve = 512;
    if (c.second) {
        image.Text(512, "CMP-2 HDR", 12).Int(524, 2).Text(560, "OTHERMAKE", 15).Int(600, 49).Text(641, "H350", 6);
        curve = 1024;
    }
    image.Text(curve, "CURVE HDR", 12).Int(curve + 12, 1).Int(curve + 26, 17).Text(curve + 30, "017", 12);
    image.Text(curve + 42, "HEAD", 30).Text(curve + 86, "XG", 2).Text(curve + 108, "G'S", 20);
    image.Text(curve + 148, "SECONDS", 20).Text(curve + 168, "AM", 20);
    image.Int(curve + 278, c.nfp).Int(curve + 282, c.nlp).Real(curve + 286, c.del).Real(curve + 294, 1650.0f);
    image.Real(curve + 334, 1.5f).Real(curve + 338, 2.5f).Real(curve + 342, 3.5f).Real(curve + 346, 4.5f).Real(curve + 350, 5.5f);
    const std::size_t data = curve + 512;
    for (std::size_t k = 0; k < series; ++k) {
        image.Text(data + 512 * k, "Y DATA", 12);
        if (c.fileForm == "X-Y")
            image.Text(data + 512 * (series + k), "X DATA", 12);
    }
    for (int i = 0; i < n; ++i) {
        const std::size_t slot = 12 + 4 * static_cast<std::size_t>(i % 125);
        const std::size_t k = static_cast<std::size_t>(i / 125);
        image.Real(data + 512 * k + slot, c.Y(i));
        if (c.fileForm == "X-Y")
            image.Real(data + 512 * (series + k) + slot, c.X(i));
    }
    return image;
}

} // namespace yq::test
