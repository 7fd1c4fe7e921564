// .bmp files: the sizes the headers leave open, core headers widened, colour tables, bare headers, and every damaged size refused.
#include "platform/base/BmpFile.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

using platform::CDibError;
using platform::CDibView;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Little-endian bytes of a hand-built file.
struct Bytes {
    // The bytes grow only at the end, and the appending calls return the object itself, so a file
    // is written as one chain in the order of its fields.
    std::vector<std::uint8_t> b;
    Bytes& U8(unsigned v) { b.push_back(static_cast<std::uint8_t>(v)); return *this; }
    // The low byte goes first: 0x1234 is stored as 34 12. U32 relies on this for both of its
    // halves.
    Bytes& U16(unsigned v) { return U8(v & 0xFF).U8((v >> 8) & 0xFF); }
    Bytes& U32(std::uint32_t v) { return U16(v & 0xFFFF).U16(v >> 16); }
    Bytes& Fill(std::size_t n, std::uint8_t v) { b.insert(b.end(), n, v); return *this; }
};

// A 40-byte header.
Bytes Info(std::int32_t width, std::int32_t height, unsigned bits, std::uint32_t imageSize, std::uint32_t used,
           std::uint32_t compression = 0)
{
    Bytes b;
    // Only the header is made here; the caller appends table and rows. The casts keep the bit
    // pattern of a negative size, so a width of -4 is stored as FC FF FF FF.
    b.U32(40).U32(static_cast<std::uint32_t>(width)).U32(static_cast<std::uint32_t>(height)).U16(1).U16(bits);
    b.U32(compression).U32(imageSize).U32(2835).U32(2835).U32(used).U32(0);
    return b;
}

// A file with the "BM" header before the given header, table and rows.
std::vector<std::uint8_t> WithFileHeader(const std::vector<std::uint8_t>& body, std::uint32_t bitsOffset)
{
    Bytes f;
    // The file size is worked out from the body, but the offset of the rows is taken as given, so
    // that a case can point it at a wrong place.
    f.U8('B').U8('M').U32(static_cast<std::uint32_t>(14 + body.size())).U32(0).U32(bitsOffset);
    f.b.insert(f.b.end(), body.begin(), body.end());
    return f.b;
}

// With colours used 0 the count is two to the power of the bits, so 4 bits give 16. A smaller
// number is kept, a larger one is cut to that power (300 at 8 bits gives 256), and 24 or 32 bits
// give 0 whatever is used.
TEST(BmpFile, ColourTablesTakeTheStandardSize)
{
    const struct {
        int bits;
        std::uint32_t used;
        std::uint32_t count;
    } cases[] = {{1, 0, 2}, {4, 0, 16}, {8, 0, 256}, {8, 16, 16}, {8, 300, 256}, {4, 17, 16}, {24, 0, 0}, {24, 5, 0}, {32, 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.bits) + " bits, " + std::to_string(c.used) + " used");
        EXPECT_EQ(platform::DibColorCount(c.bits, c.used), c.count);
    }
}

TEST(BmpFile, SizesLeftOpenAreFilledIn)
{
    // 256 colours with colours used 0, image size 0, width 10, height 5: 12 bytes a row, 60 in all.
    Bytes body = Info(10, 5, 8, 0, 0);
    // Entry i is the grey i, i, i with a fourth byte of 0, so a pixel's colour tells its index.
    // 256 entries of 4 bytes make 1024.
    for (unsigned i = 0; i < 256; ++i)
        body.U8(i).U8(i).U8(i).U8(0);
    // Ten pixel bytes and two of padding make a row of 12. The rows hold the indexes 0, 50, 100,
    // 150 and 200 in stored order, from the bottom of the picture up.
    for (int row = 0; row < 5; ++row)
        body.Fill(10, static_cast<std::uint8_t>(row * 50)).Fill(2, 0);
    const auto file = WithFileHeader(body.b, 14 + 40 + 1024);
    const platform::CBmpInfo info = platform::ReadBmpInfo(file);
    EXPECT_EQ(info.header.biSizeImage, 60u);
    EXPECT_EQ(info.header.biClrUsed, 256u);
    EXPECT_EQ(info.colourCount, 256u);
    EXPECT_EQ(platform::DibPaletteBytes(info), 1024u);
    EXPECT_EQ(info.bitsOffset, 14u + 40 + 1024);

    // The packed form leaves out the 14 bytes of the file header and has the rows directly after
    // the table: 40 + 1024 + 60 = 1124 bytes.
    const auto packed = platform::ReadBmpFile(file);
    EXPECT_EQ(packed.size(), 40u + 1024 + 60);
    const CDibView dib = CDibView::FromPacked(packed);
    EXPECT_EQ(dib.GetPixel(3, 0), 200u * 0x010101); // the top row is stored last
    EXPECT_EQ(dib.GetPixel(3, 4), 0u);

    // A 24-bit picture has no table.
    Bytes rgb = Info(2, 1, 24, 0, 0);
    // A pixel is stored blue, green, red, so 30 20 10 reads as 0x102030. Two pixels take 6 bytes
    // and the row is padded to 8. No file header is put before it, so the bare form is read here
    // too.
    rgb.U8(0x30).U8(0x20).U8(0x10).U8(0xFF).U8(0xFF).U8(0xFF).Fill(2, 0);
    const auto rgbInfo = platform::ReadBmpInfo(rgb.b);
    EXPECT_EQ(rgbInfo.colourCount, 0u);
    EXPECT_EQ(CDibView::FromPacked(platform::ReadBmpFile(rgb.b)).GetPixel(0, 0), 0x102030u);
}

TEST(BmpFile, CoreHeaderIsWidenedWithItsColourTable)
{
    // 12-byte header, 4 bits: 16 three-byte entries (48 bytes) become 64 bytes.
    Bytes body;
    // The core header has 16-bit fields after its size: width 3, height 2, one plane and 4 bits,
    // which makes 4 + 4 * 2 = 12 bytes.
    body.U32(12).U16(3).U16(2).U16(1).U16(4);
    // Entry i is blue i, green 0x10 + i, red 0x20 + i, so a swapped channel or an index off by one
    // shows in the colour.
    for (unsigned i = 0; i < 16; ++i)
        body.U8(i).U8(0x10 + i).U8(0x20 + i);
    // The high half of a byte is the left pixel. Three pixels need a byte and a half, so the last
    // half byte is unused and the row is padded to 4 bytes.
    body.U8(0x01).U8(0xF0).Fill(2, 0); // bottom row: 0, 1, 15
    body.U8(0x23).U8(0x40).Fill(2, 0); // top row: 2, 3, 4
    for (const bool fileHeader : {true, false}) {
        SCOPED_TRACE(fileHeader ? "with file header" : "bare");
        const auto file = fileHeader ? WithFileHeader(body.b, 14 + 12 + 48) : body.b;
        const platform::CBmpInfo info = platform::ReadBmpInfo(file);
        EXPECT_TRUE(info.core);
        // The palette size is that of the table as it lies in the file, 16 * 3, while info.header
        // already describes the widened form of 40 bytes.
        EXPECT_EQ(platform::DibPaletteBytes(info), 48u);
        EXPECT_EQ(info.header.biSize, 40u);
        EXPECT_EQ(info.header.biSizeImage, 8u);
        EXPECT_EQ(info.header.biClrUsed, 16u);
        const auto packed = platform::ReadBmpFile(file);
        // The size must hold before the bytes below are indexed, hence ASSERT: 40 + 64 + 8 = 112.
        ASSERT_EQ(packed.size(), 40u + 64 + 8);
        // Entry 5 of the widened table starts at byte 40 + 4 * 5 = 60.
        EXPECT_EQ(packed[40 + 4 * 5 + 0], 5);      // blue
        EXPECT_EQ(packed[40 + 4 * 5 + 2], 0x25);   // red
        EXPECT_EQ(packed[40 + 4 * 5 + 3], 0);      // widened
        const CDibView dib = CDibView::FromPacked(packed);
        // The top left pixel has index 2: red 0x22, green 0x12, blue 0x02. The last pixel of the
        // bottom row has index 15.
        EXPECT_EQ(dib.GetPixel(0, 0), 0x221202u);
        EXPECT_EQ(dib.GetPixel(2, 1), 0x2F1F0Fu);
    }
}

TEST(BmpFile, DamagedSizesAreRefused)
{
    const auto rows8 = [](Bytes b, int rows, int stride) { return b.Fill(static_cast<std::size_t>(rows * stride), 7); };
    // Two entries of four bytes, black and white, to match the 2 colours used in the 1-bit headers
    // below.
    const auto table2 = [](Bytes b) { return b.U32(0).U32(0xFFFFFF); };
    const std::vector<std::uint8_t> header = Info(1, 1, 24, 0, 0).b;
    // The sizes are chosen to overflow or just miss. A 1-bit row of 32 pixels takes 4 bytes, so
    // three rows need 12 where 8 are given, and 0x7FFFFFFF rows need more than 32 bits can count.
    // 0x40000000 colours of 4 bytes are exactly 2^32, which would wrap to 0 in 32-bit arithmetic.
    // A rows offset of 20 falls within the first 14 + 40 bytes.
    const struct {
        const char* name;
        std::vector<std::uint8_t> file;
        const char* message;
    } cases[] = {
        {"empty", {}, "shorter than its header"},
        {"file header only", WithFileHeader({}, 54), "shorter than its header"},
        {"header cut short", std::vector<std::uint8_t>(header.begin(), header.begin() + 30), "shorter than its header"},
        {"header of 108 bytes", Bytes().U32(108).Fill(104, 0).b, "108 bytes"},
        {"zero width", rows8(Info(0, 1, 24, 0, 0), 1, 4).b, "no width"},
        {"negative width", rows8(Info(-4, 1, 24, 0, 0), 1, 12).b, "no width"},
        {"zero height", Info(4, 0, 24, 0, 0).b, "no width"},
        {"compressed", rows8(Info(4, 1, 8, 4, 0, 1), 1, 4).b, "compressed"},
        {"depth 16", rows8(Info(4, 1, 16, 0, 0), 1, 8).b, "bits a pixel"},
        {"colour table past the file", Info(4, 1, 8, 0, 0).Fill(100, 0).b, "colour table"},
        {"24 bits whose suggested colours run past the file", Info(1, 1, 24, 0, 0x40000000).Fill(4, 0).b, "colour table"},
        {"rows past the file", rows8(table2(Info(32, 3, 1, 0, 2)), 2, 4).b, "rows lie beyond"},
        {"image size smaller than the rows", rows8(table2(Info(32, 3, 1, 4, 2)), 3, 4).b, "smaller than its rows"},
        {"height near the limit", table2(Info(32, 0x7FFFFFFF, 1, 0, 2)).b, "too large"},
        {"rows offset past the file", WithFileHeader(rows8(table2(Info(32, 1, 1, 0, 2)), 1, 4).b, 0xFFFFFFF0u), "beyond its file"},
        {"rows offset inside the header", WithFileHeader(rows8(table2(Info(32, 1, 1, 0, 2)), 1, 4).b, 20), "inside its headers"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Both the type and part of the text are checked, so a case refused for another reason
        // than its own fails.
        EXPECT_THAT([&] { platform::ReadBmpFile(c.file); }, ThrowsMessage<CDibError>(HasSubstr(c.message)));
    }
}

TEST(BmpFile, RowsFromTheTopAndFilesWrittenByTheProject)
{
    const std::vector<std::uint32_t> pixels = {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF};
    const auto packed = platform::EncodePackedDib(2, 2, 24, pixels);
    const auto file = platform::MakeBmpFile(packed);
    EXPECT_EQ(platform::ReadBmpFile(file), packed);

    auto topDown = packed;
    const std::int32_t minus2 = -2;
    // The height lies at byte 8, after the header's size and width, since packed bytes have no
    // file header. Changing its sign turns the order of the rows and leaves their size alone.
    std::memcpy(topDown.data() + 8, &minus2, 4);
    const auto read = platform::ReadBmpFile(topDown); // the view looks into these bytes
    const CDibView dib = CDibView::FromPacked(read);
    EXPECT_TRUE(dib.IsTopDown());
    EXPECT_EQ(dib.GetPixel(0, 0), 0x0000FFu); // the first stored row is now the top
}

} // namespace
