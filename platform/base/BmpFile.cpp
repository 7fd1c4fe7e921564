// .bmp picture files read into packed pictures.
#include "platform/base/BmpFile.h"

#include "platform/base/FileIO.h"

#include <algorithm>
#include <limits>
#include <string>

namespace platform {

namespace {

// Larger files are refused before they are read: the drawing device decodes at most 2^26 pixels.
constexpr std::uint64_t kMaxFileBytes = std::uint64_t{1} << 28;

// Low byte first. Nothing is checked here: the caller must already have shown that the bytes from
// at onwards lie in the span, as ReadBmpInfo does before each group of reads.
std::uint16_t U16(std::span<const std::uint8_t> b, std::uint64_t at)
{
    return static_cast<std::uint16_t>(b[at] | (b[at + 1] << 8));
}

std::uint32_t U32(std::span<const std::uint8_t> b, std::uint64_t at)
{
    return static_cast<std::uint32_t>(b[at]) | (static_cast<std::uint32_t>(b[at + 1]) << 8) |
           (static_cast<std::uint32_t>(b[at + 2]) << 16) | (static_cast<std::uint32_t>(b[at + 3]) << 24);
}

// Writes the low byte first whatever the host's byte order, the reverse of U32.
void Put32(std::uint8_t* p, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        p[i] = static_cast<std::uint8_t>(v >> (8 * i));
}

} // namespace

// A count outside the depth's range falls back to the full table: at 4 bits, 10 stays 10, while 0
// and 300 both give 16.
std::uint32_t DibColorCount(int bitCount, std::uint32_t coloursUsed)
{
    if (bitCount != 1 && bitCount != 4 && bitCount != 8)
        return 0;
    const std::uint32_t most = std::uint32_t{1} << bitCount;
    return coloursUsed > 0 && coloursUsed <= most ? coloursUsed : most;
}

// Counts only the entries kept in colourCount, so it is 0 for 24 and 32 bits even when the file
// holds a table there.
std::uint64_t DibPaletteBytes(const CBmpInfo& info)
{
    return static_cast<std::uint64_t>(info.colourCount) * (info.core ? 3 : 4);
}

CBmpInfo ReadBmpInfo(std::span<const std::uint8_t> file)
{
    const std::uint64_t size = file.size();
    CBmpInfo info;
    std::uint64_t header = 0;
    std::uint64_t bitsOffset = 0; // 0: the rows follow the colour table
    if (size >= 14 && file[0] == 'B' && file[1] == 'M') {
        header = 14;
        bitsOffset = U32(file, 10);
    }
    // The header's own size field needs four bytes before it can be read; the whole header is
    // checked once that size is known.
    if (size < header + 4)
        throw CDibError("Picture file is shorter than its header");
    const std::uint32_t headerSize = U32(file, header);
    if (headerSize != 40 && headerSize != 12)
        throw CDibError("Picture header of " + std::to_string(headerSize) + " bytes is not read");
    if (size < header + headerSize)
        throw CDibError("Picture file is shorter than its header");

    BITMAPINFOHEADER& h = info.header;
    // The 12-byte form has unsigned 16-bit sizes, so its height cannot be negative and its rows
    // never count as stored from the top.
    if (headerSize == 12) {
        info.core = true;
        h.biWidth = U16(file, header + 4);
        h.biHeight = U16(file, header + 6);
        h.biPlanes = U16(file, header + 8);
        h.biBitCount = U16(file, header + 10);
    } else {
        h.biWidth = static_cast<std::int32_t>(U32(file, header + 4));
        h.biHeight = static_cast<std::int32_t>(U32(file, header + 8));
        h.biPlanes = U16(file, header + 12);
        h.biBitCount = U16(file, header + 14);
        h.biCompression = U32(file, header + 16);
        h.biSizeImage = U32(file, header + 20);
        h.biXPelsPerMeter = static_cast<std::int32_t>(U32(file, header + 24));
        h.biYPelsPerMeter = static_cast<std::int32_t>(U32(file, header + 28));
        h.biClrUsed = U32(file, header + 32);
        h.biClrImportant = U32(file, header + 36);
    }
    // The lowest 32-bit height is refused because it has no positive counterpart in that type.
    if (h.biWidth <= 0 || h.biHeight == 0 || h.biHeight == std::numeric_limits<std::int32_t>::min())
        throw CDibError("Picture has no width or height");
    if (h.biPlanes != 1)
        throw CDibError("Picture has more than one plane");
    const int bits = h.biBitCount;
    if (bits != 1 && bits != 4 && bits != 8 && bits != 24 && bits != 32)
        throw CDibError("Picture has an unknown number of bits a pixel");
    if (h.biCompression != BI_RGB)
        throw CDibError("Picture is compressed");

    // A colour table in a file of more than 8 bits a pixel only suggests colours; it is passed over.
    const std::uint64_t fileTable = info.core || bits <= 8 ? DibColorCount(bits, h.biClrUsed) : h.biClrUsed;
    // Differs from fileTable above 8 bits: a 24-bit picture with a 40-byte header and 16 colours
    // used has 64 table bytes to skip, yet its colourCount is 0.
    info.colourCount = DibColorCount(bits, h.biClrUsed);
    info.tableOffset = header + headerSize;
    const std::uint64_t tableBytes = fileTable * (info.core ? 3 : 4);
    if (info.tableOffset + tableBytes > size)
        throw CDibError("Picture colour table lies beyond its file");

    // The height is widened to 64 bits before its sign is dropped, and the product stays 64-bit so
    // that the limit below can be tested.
    const std::uint64_t rows = DibStride(h.biWidth, bits) * static_cast<std::uint64_t>(h.biHeight < 0 ? -static_cast<std::int64_t>(h.biHeight) : h.biHeight);
    // A stated size of 0 is allowed and one larger than the rows is accepted; both are replaced by
    // the computed size.
    if (h.biSizeImage != 0 && h.biSizeImage < rows)
        throw CDibError("Picture image size is smaller than its rows");
    // The clamp only keeps the cast in range; any size it changes is refused by the next check.
    h.biSizeImage = static_cast<std::uint32_t>(std::min<std::uint64_t>(rows, UINT32_MAX));
    if (rows > UINT32_MAX)
        throw CDibError("Picture is too large");
    // From here the header describes the packed result rather than the file: 40 bytes long, with
    // the number of entries that are really kept.
    h.biSize = 40;
    h.biClrUsed = info.colourCount;
    if (info.core)
        h.biClrImportant = info.colourCount;

    // Bare headers and "BM" files with an offset of 0 take the rows straight after the table. A
    // given offset may leave a gap after the table but may not point into it.
    if (bitsOffset == 0)
        bitsOffset = info.tableOffset + tableBytes;
    else if (bitsOffset < info.tableOffset + tableBytes)
        throw CDibError("Picture rows start inside its headers");
    // The first test ensures that size - bitsOffset cannot wrap, and subtracting avoids a sum that
    // might.
    if (bitsOffset > size || rows > size - bitsOffset)
        throw CDibError("Picture rows lie beyond its file");
    info.bitsOffset = bitsOffset;
    return info;
}

std::vector<std::uint8_t> ReadBmpFile(std::span<const std::uint8_t> file)
{
    const CBmpInfo info = ReadBmpInfo(file);
    const BITMAPINFOHEADER& h = info.header;
    const std::size_t table = static_cast<std::size_t>(info.colourCount) * 4;
    // The zero fill matters: bytes 13 and 15, the high halves of planes and bit count, are not
    // written below. One byte each is enough, as planes is 1 and the depth at most 32.
    std::vector<std::uint8_t> packed(40 + table + h.biSizeImage, 0);
    std::uint8_t* p = packed.data();
    Put32(p, 40);
    Put32(p + 4, static_cast<std::uint32_t>(h.biWidth));
    Put32(p + 8, static_cast<std::uint32_t>(h.biHeight));
    p[12] = static_cast<std::uint8_t>(h.biPlanes);
    p[14] = static_cast<std::uint8_t>(h.biBitCount);
    Put32(p + 16, h.biCompression);
    Put32(p + 20, h.biSizeImage);
    Put32(p + 24, static_cast<std::uint32_t>(h.biXPelsPerMeter));
    Put32(p + 28, static_cast<std::uint32_t>(h.biYPelsPerMeter));
    Put32(p + 32, h.biClrUsed);
    Put32(p + 36, h.biClrImportant);
    for (std::uint32_t i = 0; i < info.colourCount; ++i) {
        // In a "BM" file with a core header the table starts at 26, so entry 2 is read from 32 and
        // written to 48, since packed entries take 4 bytes.
        const std::uint64_t from = info.tableOffset + i * (info.core ? 3u : 4u);
        std::uint8_t* to = p + 40 + static_cast<std::size_t>(i) * 4;
        to[0] = file[from]; // blue, green, red, and 0 for the widened core entries
        to[1] = file[from + 1];
        to[2] = file[from + 2];
        to[3] = info.core ? 0 : file[from + 3];
    }
    // ReadBmpInfo has set biSizeImage to the exact row bytes and checked them against the file, so
    // this range is inside it and leaves out anything after the rows.
    const auto rows = file.subspan(static_cast<std::size_t>(info.bitsOffset), h.biSizeImage);
    std::copy(rows.begin(), rows.end(), packed.begin() + static_cast<std::ptrdiff_t>(40 + table));
    return packed;
}

std::vector<std::uint8_t> ReadBmpFile(const std::filesystem::path& file)
{
    const std::vector<std::uint8_t> bytes = ReadFileBytes(file, kMaxFileBytes);
    return ReadBmpFile(std::span<const std::uint8_t>(bytes));
}

} // namespace platform
