// Device-independent bitmaps: the 40-byte header, the colour table and the pixel rows, checked against the bytes that hold them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <vector>

namespace platform {

inline constexpr std::uint32_t BI_RGB = 0;

// The header as it stands in the bytes, little-endian.
struct BITMAPINFOHEADER {
    std::uint32_t biSize{40};
    std::int32_t biWidth{0};
    std::int32_t biHeight{0}; // negative: rows stored from the top
    std::uint16_t biPlanes{1};
    std::uint16_t biBitCount{0};
    std::uint32_t biCompression{BI_RGB};
    std::uint32_t biSizeImage{0};
    std::int32_t biXPelsPerMeter{0};
    std::int32_t biYPelsPerMeter{0};
    std::uint32_t biClrUsed{0};
    std::uint32_t biClrImportant{0};
};

// A picture that cannot be drawn: the text says why.
class CDibError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

// A checked picture over bytes it does not own (they must outlive it).
// Accepted: a 40-byte header, one plane, 1, 4, 8, 24 or 32 bits a pixel,
// uncompressed, rows stored from the bottom (positive height) or from the top;
// a colour table of the used colours (all 2^bits when 0 is given, at most 256);
// rows padded to whole 32-bit words. The header, the colour table and every
// row must lie inside the bytes given; a size field of the header that claims
// more than they hold is refused, never read past. Pixel indexes beyond the
// colour table are black.
class CDibView {
public:
    // The header and colour table in `info`, the rows in `bits`. Throws CDibError.
    CDibView(std::span<const std::uint8_t> info, std::span<const std::uint8_t> bits);
    // A packed picture: header, colour table and rows in one block. Throws CDibError.
    static CDibView FromPacked(std::span<const std::uint8_t> block);

    const BITMAPINFOHEADER& GetHeader() const { return m_header; }
    int GetWidth() const { return m_width; }
    int GetHeight() const { return m_height; } // rows, always positive
    int GetBitCount() const { return m_header.biBitCount; }
    bool IsTopDown() const { return m_topDown; }
    std::size_t GetStride() const { return m_stride; }
    std::size_t GetColourCount() const { return m_colours.size(); }
    // Bytes of header and colour table.
    std::size_t GetInfoSize() const { return 40 + m_colours.size() * 4; }

    // The colour of a pixel as 0x00RRGGBB, the row counted from the top of the picture.
    std::uint32_t GetPixel(int x, int row) const;
    // One row from the top as 0xFFRRGGBB values, `GetWidth()` of them.
    void DecodeRow(int row, std::uint32_t* out) const;

private:
    BITMAPINFOHEADER m_header;
    int m_width{0};
    int m_height{0};
    bool m_topDown{false};
    std::size_t m_stride{0};
    std::vector<std::uint32_t> m_colours; // 0x00RRGGBB
    std::span<const std::uint8_t> m_bits;
};

// The bytes of one row of a picture of that width and depth: a multiple of 4.
std::uint64_t DibStride(std::int64_t width, int bitCount);

// A packed picture, rows stored from the bottom. For 1, 4 and 8 bits `pixels`
// holds colour indexes into `colours`; for 24 and 32 bits 0x00RRGGBB values
// (and `colours` is not written). `pixels` lists the rows from the top, `width`
// values each. Throws CDibError for sizes or depths it cannot write.
std::vector<std::uint8_t> EncodePackedDib(int width, int height, int bitCount, std::span<const std::uint32_t> pixels,
                                          std::span<const std::uint32_t> colours = {});

// A .bmp file of a packed picture: the 14-byte file header ("BM") before it.
std::vector<std::uint8_t> MakeBmpFile(std::span<const std::uint8_t> packed);

} // namespace platform
