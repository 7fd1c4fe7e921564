// Device-independent bitmaps: reading and checking the header, colour table and rows; writing packed pictures.
#include "platform/base/PackedDib.h"

#include <limits>

namespace platform {

namespace {

// Decoding a picture makes a 32-bit pixel of every picture pixel.
constexpr std::uint64_t kMaxPixels = std::uint64_t{1} << 26;

// Puts the value together from single bytes, so neither the alignment of p nor the byte order of
// the machine matters. The caller must have checked that two bytes are there.
std::uint16_t U16(const std::uint8_t* p)
{
    return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}

std::uint32_t U32(const std::uint8_t* p)
{
    return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
           (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

void Put16(std::vector<std::uint8_t>& out, std::uint32_t v)
{
    out.push_back(static_cast<std::uint8_t>(v));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
}

// The low half goes first, which keeps the four bytes little-endian, as U32 reads them.
void Put32(std::vector<std::uint8_t>& out, std::uint32_t v)
{
    Put16(out, v & 0xFFFF);
    Put16(out, v >> 16);
}

// The constructor of CDibView and EncodePackedDib share this list, so a depth added here needs a
// case in GetPixel and in the encoder's switch as well.
bool KnownDepth(int bitCount)
{
    return bitCount == 1 || bitCount == 4 || bitCount == 8 || bitCount == 24 || bitCount == 32;
}

} // namespace

// Rounds the bits of a row up to whole 32-bit words. Five pixels of 24 bits are 120 bits; (120 +
// 31) / 32 is 4 words, so 16 bytes. The width must not be negative, because it is cast to
// unsigned.
std::uint64_t DibStride(std::int64_t width, int bitCount)
{
    return (static_cast<std::uint64_t>(width) * static_cast<std::uint64_t>(bitCount) + 31) / 32 * 4;
}

// Copies the header fields first, then checks them in an order in which later steps rely on
// earlier ones: depth before the colour count, size before the stride. The rows are taken over
// last, so a finished object has passed every check.
CDibView::CDibView(std::span<const std::uint8_t> info, std::span<const std::uint8_t> bits)
{
    // The reads below reach up to offset 39, so this has to come before them.
    if (info.size() < 40)
        throw CDibError("Picture header shorter than 40 bytes");
    const std::uint8_t* p = info.data();
    m_header.biSize = U32(p);
    m_header.biWidth = static_cast<std::int32_t>(U32(p + 4));
    m_header.biHeight = static_cast<std::int32_t>(U32(p + 8));
    m_header.biPlanes = U16(p + 12);
    m_header.biBitCount = U16(p + 14);
    m_header.biCompression = U32(p + 16);
    m_header.biSizeImage = U32(p + 20);
    m_header.biXPelsPerMeter = static_cast<std::int32_t>(U32(p + 24));
    m_header.biYPelsPerMeter = static_cast<std::int32_t>(U32(p + 28));
    m_header.biClrUsed = U32(p + 32);
    m_header.biClrImportant = U32(p + 36);

    if (m_header.biSize != 40)
        throw CDibError("Picture header is not 40 bytes");
    if (m_header.biPlanes != 1)
        throw CDibError("Picture has more than one plane");
    if (!KnownDepth(m_header.biBitCount))
        throw CDibError("Picture has an unknown number of bits a pixel");
    if (m_header.biCompression != BI_RGB)
        throw CDibError("Picture is compressed");
    // The smallest 32-bit height has no positive counterpart, so negating it below would overflow.
    // With the width positive as well, the casts to unsigned that follow keep their values.
    if (m_header.biWidth <= 0 || m_header.biHeight == 0 ||
        m_header.biHeight == std::numeric_limits<std::int32_t>::min())
        throw CDibError("Picture has no width or height");
    m_width = m_header.biWidth;
    m_topDown = m_header.biHeight < 0;
    m_height = m_topDown ? -m_header.biHeight : m_header.biHeight;
    // Multiplied in 64 bits, where two 31-bit factors cannot overflow. 8192 by 8192 is exactly the
    // limit and still passes.
    if (static_cast<std::uint64_t>(m_width) * static_cast<std::uint64_t>(m_height) > kMaxPixels)
        throw CDibError("Picture is too large");

    // A count of 0 means a full table at up to 8 bits, so 16 colours at 4 bits, and no table at 24
    // or 32 bits. A count given at 24 or 32 bits is still honoured, because those entries take up
    // space before the rows.
    std::uint64_t colours = m_header.biClrUsed;
    if (colours == 0 && m_header.biBitCount <= 8)
        colours = std::uint64_t{1} << m_header.biBitCount;
    if (colours > 256)
        throw CDibError("Picture has more than 256 colours");
    if (info.size() < 40 + colours * 4)
        throw CDibError("Picture colour table lies beyond its block");
    m_colours.resize(static_cast<std::size_t>(colours));
    for (std::size_t i = 0; i < m_colours.size(); ++i) {
        const std::uint8_t* q = p + 40 + i * 4; // blue, green, red, reserved
        // The table stores blue first; the entry is turned into 0x00RRGGBB and the reserved byte
        // is dropped.
        m_colours[i] = (static_cast<std::uint32_t>(q[2]) << 16) | (static_cast<std::uint32_t>(q[1]) << 8) | q[0];
    }

    const std::uint64_t stride = DibStride(m_width, m_header.biBitCount);
    const std::uint64_t rows = stride * static_cast<std::uint64_t>(m_height);
    // A size of 0 is accepted as not given. A size larger than the rows is accepted too, as long
    // as the bytes really hold that much.
    if (m_header.biSizeImage != 0 && m_header.biSizeImage < rows)
        throw CDibError("Picture image size is smaller than its rows");
    if (rows > bits.size() || m_header.biSizeImage > bits.size())
        throw CDibError("Picture rows lie beyond its block");
    m_stride = static_cast<std::size_t>(stride);
    // Cut to exactly the rows, whose length is stride times height; GetPixel relies on this when
    // it computes offsets without checking them again.
    m_bits = bits.first(static_cast<std::size_t>(rows));
}

// Splits the block where the colour table ends and leaves the remaining checks to the constructor.
// The colour count must follow the same rule as there, or the rows would start at the wrong byte.
CDibView CDibView::FromPacked(std::span<const std::uint8_t> block)
{
    if (block.size() < 40)
        throw CDibError("Picture header shorter than 40 bytes");
    // The colour table's size depends on the header, which the constructor checks;
    // read it here only to know where the rows begin.
    const std::uint16_t bitCount = U16(block.data() + 14);
    std::uint64_t colours = U32(block.data() + 32);
    if (colours == 0 && bitCount <= 8)
        colours = std::uint64_t{1} << bitCount;
    if (colours > 256)
        throw CDibError("Picture has more than 256 colours");
    const std::uint64_t infoSize = 40 + colours * 4;
    if (infoSize > block.size())
        throw CDibError("Picture colour table lies beyond its block");
    return CDibView(block.first(static_cast<std::size_t>(infoSize)),
                    block.subspan(static_cast<std::size_t>(infoSize)));
}

// Finds the stored row, then takes the colour directly from the bytes at 24 and 32 bits or through
// the colour table at lower depths. A position outside the picture gives 0, the same value as
// black.
std::uint32_t CDibView::GetPixel(int x, int row) const
{
    if (x < 0 || x >= m_width || row < 0 || row >= m_height)
        return 0;
    // In a picture of 3 rows stored from the bottom, row 0 is the stored row 2.
    const int stored = m_topDown ? row : m_height - 1 - row;
    const std::uint8_t* line = m_bits.data() + static_cast<std::size_t>(stored) * m_stride;
    std::uint32_t index = 0;
    switch (m_header.biBitCount) {
    case 1:
        // The leftmost pixel sits in the highest bit: x = 10 is in byte 1, shifted down by 5.
        index = (line[x / 8] >> (7 - x % 8)) & 1;
        break;
    case 4:
        // The even pixel of a pair is in the high half of the byte, the odd one in the low half.
        index = (line[x / 2] >> (x % 2 == 0 ? 4 : 0)) & 0xF;
        break;
    case 8:
        index = line[x];
        break;
    case 24: {
        const std::uint8_t* q = line + static_cast<std::size_t>(x) * 3;
        return (static_cast<std::uint32_t>(q[2]) << 16) | (static_cast<std::uint32_t>(q[1]) << 8) | q[0];
    }
    default: { // 32: blue, green, red and a byte that is not drawn
        const std::uint8_t* q = line + static_cast<std::size_t>(x) * 4;
        return (static_cast<std::uint32_t>(q[2]) << 16) | (static_cast<std::uint32_t>(q[1]) << 8) | q[0];
    }
    }
    // A table may be shorter than the depth allows, so an index can point past its end.
    return index < m_colours.size() ? m_colours[index] : 0;
}

// Sets the top byte to 0xFF, which makes the pixels opaque. The caller provides room for m_width
// values; a row outside the picture comes out as opaque black.
void CDibView::DecodeRow(int row, std::uint32_t* out) const
{
    for (int x = 0; x < m_width; ++x)
        out[x] = 0xFF000000u | GetPixel(x, row);
}

// Writes header, colour table and rows in the layout that CDibView::FromPacked reads back. The
// pixel values are checked while the rows are written, so a bad index throws midway and the
// partial output is discarded.
std::vector<std::uint8_t> EncodePackedDib(int width, int height, int bitCount, std::span<const std::uint32_t> pixels,
                                          std::span<const std::uint32_t> colours)
{
    if (width <= 0 || height <= 0 || !KnownDepth(bitCount))
        throw CDibError("Picture cannot be written with that size or depth");
    if (pixels.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height))
        throw CDibError("Picture pixels do not match its size");
    const bool indexed = bitCount <= 8;
    // A table shorter than the depth allows is fine: 3 colours at 4 bits are written as 3 entries.
    if (indexed && (colours.empty() || colours.size() > (std::size_t{1} << bitCount)))
        throw CDibError("Picture needs between one colour and as many as its depth holds");
    const std::size_t tableSize = indexed ? colours.size() : 0;
    const std::size_t stride = static_cast<std::size_t>(DibStride(width, bitCount));

    std::vector<std::uint8_t> out;
    out.reserve(40 + tableSize * 4 + stride * static_cast<std::size_t>(height));
    // The fields follow one another without gaps, so their order and widths must match the offsets
    // that the constructor of CDibView reads.
    Put32(out, 40);
    Put32(out, static_cast<std::uint32_t>(width));
    Put32(out, static_cast<std::uint32_t>(height));
    Put16(out, 1);
    Put16(out, static_cast<std::uint32_t>(bitCount));
    Put32(out, BI_RGB);
    Put32(out, static_cast<std::uint32_t>(stride * static_cast<std::size_t>(height)));
    Put32(out, 3780); // 96 pixels an inch
    Put32(out, 3780);
    // The real count is written, so a reader does not assume a full table for a short one. At 24
    // and 32 bits it is 0, which means no table.
    Put32(out, static_cast<std::uint32_t>(tableSize));
    Put32(out, 0);
    for (std::size_t i = 0; i < tableSize; ++i) {
        const std::uint32_t c = colours[i];
        out.push_back(static_cast<std::uint8_t>(c));
        out.push_back(static_cast<std::uint8_t>(c >> 8));
        out.push_back(static_cast<std::uint8_t>(c >> 16));
        out.push_back(0);
    }
    for (int stored = 0; stored < height; ++stored) {
        // The height is written positive, so the last picture row has to come first: with 2 rows,
        // stored row 0 takes its pixels from row 1.
        const std::uint32_t* src = pixels.data() + static_cast<std::size_t>(height - 1 - stored) * width;
        // The zeros matter: pixels of 1 and 4 bits are merged in with |=, and the padding as well
        // as the fourth byte of a 32-bit pixel is not written afterwards.
        std::vector<std::uint8_t> line(stride, 0);
        for (int x = 0; x < width; ++x) {
            const std::uint32_t v = src[x];
            if (indexed && v >= tableSize)
                throw CDibError("Picture pixel names a colour it does not have");
            switch (bitCount) {
            case 1:
                line[x / 8] |= static_cast<std::uint8_t>((v & 1) << (7 - x % 8));
                break;
            case 4:
                line[x / 2] |= static_cast<std::uint8_t>((v & 0xF) << (x % 2 == 0 ? 4 : 0));
                break;
            case 8:
                line[x] = static_cast<std::uint8_t>(v);
                break;
            default: {
                const std::size_t at = static_cast<std::size_t>(x) * (bitCount / 8);
                line[at] = static_cast<std::uint8_t>(v);
                line[at + 1] = static_cast<std::uint8_t>(v >> 8);
                line[at + 2] = static_cast<std::uint8_t>(v >> 16);
                break;
            }
            }
        }
        out.insert(out.end(), line.begin(), line.end());
    }
    return out;
}

// Parses the packed picture first, which both refuses a broken one by throwing and tells where the
// rows begin. The picture's own bytes are then copied unchanged behind the file header.
std::vector<std::uint8_t> MakeBmpFile(std::span<const std::uint8_t> packed)
{
    const CDibView view = CDibView::FromPacked(packed);
    std::vector<std::uint8_t> out;
    out.reserve(14 + packed.size());
    out.push_back('B');
    out.push_back('M');
    Put32(out, static_cast<std::uint32_t>(14 + packed.size()));
    Put32(out, 0);
    // The offset of the rows from the start of the file: 54 without a colour table, 1078 with 256
    // colours (14 + 40 + 1024).
    Put32(out, static_cast<std::uint32_t>(14 + view.GetInfoSize()));
    out.insert(out.end(), packed.begin(), packed.end());
    return out;
}

} // namespace platform
