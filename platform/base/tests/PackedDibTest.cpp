// Packed pictures: every depth written and read back, rows from the top, and the headers and blocks that are refused.
#include "platform/base/PackedDib.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

using platform::CDibError;
using platform::CDibView;
using testing::HasSubstr;
using testing::ThrowsMessage;

void Set32(std::vector<std::uint8_t>& b, std::size_t at, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        b[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
}

// A 5 x 3 picture of each depth; odd widths make every row padded.
TEST(PackedDib, EveryDepthReadsBackWhatWasWritten)
{
    const std::vector<std::uint32_t> colours = {0x000000, 0xFFFFFF, 0xFF0000, 0x00FF00, 0x0000FF, 0x808080};
    for (const int bits : {1, 4, 8, 24, 32}) {
        SCOPED_TRACE(bits);
        std::vector<std::uint32_t> pixels;
        for (int i = 0; i < 15; ++i)
            pixels.push_back(bits == 1 ? i % 2 : bits <= 8 ? i % 6 : 0x10203u * static_cast<std::uint32_t>(i + 1));
        const auto palette = bits == 1 ? std::span(colours).first(2) : std::span(colours);
        const auto packed = platform::EncodePackedDib(5, 3, bits, pixels, bits <= 8 ? palette : std::span<const std::uint32_t>());
        const CDibView dib = CDibView::FromPacked(packed);
        EXPECT_EQ(dib.GetWidth(), 5);
        EXPECT_EQ(dib.GetHeight(), 3);
        EXPECT_FALSE(dib.IsTopDown());
        EXPECT_EQ(dib.GetStride() % 4, 0u);
        EXPECT_EQ(packed.size(), dib.GetInfoSize() + dib.GetStride() * 3);
        for (int row = 0; row < 3; ++row) {
            std::vector<std::uint32_t> decoded(5);
            dib.DecodeRow(row, decoded.data());
            for (int x = 0; x < 5; ++x) {
                const std::uint32_t v = pixels[row * 5 + x];
                EXPECT_EQ(decoded[x], 0xFF000000u | (bits <= 8 ? colours[v] : v)) << x << "," << row;
            }
        }
    }
}

TEST(PackedDib, RowsFromTheTopAndColoursBeyondTheTable)
{
    // 8 bits, two colours used, rows stored from the top (negative height).
    auto packed = platform::EncodePackedDib(2, 2, 8, std::vector<std::uint32_t>{0, 1, 1, 0},
                                            std::vector<std::uint32_t>{0x112233, 0x445566});
    Set32(packed, 8, static_cast<std::uint32_t>(-2));
    packed[packed.size() - 8] = 5; // first stored row, first pixel: beyond the two colours
    const CDibView dib = CDibView::FromPacked(packed);
    EXPECT_TRUE(dib.IsTopDown());
    EXPECT_EQ(dib.GetColourCount(), 2u);
    EXPECT_EQ(dib.GetPixel(0, 0), 0u);
    EXPECT_EQ(dib.GetPixel(1, 0), 0x112233u);
    EXPECT_EQ(dib.GetPixel(1, 1), 0x445566u);
    EXPECT_EQ(dib.GetPixel(9, 0), 0u);

    // An image size of 0 is the rows' own: 10 pixels of 8 bits take 12 bytes a row.
    std::vector<std::uint32_t> grey(50, 0);
    auto wide = platform::EncodePackedDib(10, 5, 8, grey, std::vector<std::uint32_t>(256, 0x808080));
    Set32(wide, 20, 0);
    EXPECT_EQ(CDibView::FromPacked(wide).GetStride() * 5, 60u);
}

TEST(PackedDib, RefusesWhatItCannotDrawOrWhatLiesBeyondTheBlock)
{
    const auto good = platform::EncodePackedDib(3, 2, 24, std::vector<std::uint32_t>(6, 0xABCDEF));
    ASSERT_EQ(good.size(), 40u + 12u * 2u);
    const struct {
        const char* name;
        std::function<void(std::vector<std::uint8_t>&)> damage;
        const char* message;
    } cases[] = {
        {"short header", [](auto& b) { b.resize(39); }, "shorter than 40"},
        {"core header", [](auto& b) { Set32(b, 0, 12); }, "not 40 bytes"},
        {"two planes", [](auto& b) { b[12] = 2; }, "plane"},
        {"16 bits", [](auto& b) { b[14] = 16; }, "bits a pixel"},
        {"compressed", [](auto& b) { Set32(b, 16, 1); }, "compressed"},
        {"no width", [](auto& b) { Set32(b, 4, 0); }, "no width"},
        {"negative width", [](auto& b) { Set32(b, 4, static_cast<std::uint32_t>(-3)); }, "no width"},
        {"no height", [](auto& b) { Set32(b, 8, 0); }, "no width or height"},
        {"most negative height", [](auto& b) { Set32(b, 8, 0x80000000u); }, "no width or height"},
        {"huge", [](auto& b) { Set32(b, 4, 100000); Set32(b, 8, 100000); }, "too large"},
        {"300 colours", [](auto& b) { Set32(b, 32, 300); }, "more than 256"},
        {"colour table beyond the block", [](auto& b) { Set32(b, 32, 200); }, "beyond its block"},
        {"one byte short", [](auto& b) { b.pop_back(); }, "rows lie beyond"},
        {"a row more than there is", [](auto& b) { Set32(b, 8, 3); Set32(b, 20, 0); }, "rows lie beyond"},
        {"image size smaller than the rows", [](auto& b) { Set32(b, 20, 23); }, "smaller than its rows"},
        {"image size beyond the block", [](auto& b) { Set32(b, 20, 4000); }, "rows lie beyond"},
        {"wider than the rows", [](auto& b) { Set32(b, 4, 5); Set32(b, 20, 0); }, "rows lie beyond"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto bytes = good;
        c.damage(bytes);
        EXPECT_THAT([&] { CDibView::FromPacked(bytes); }, ThrowsMessage<CDibError>(HasSubstr(c.message)));
    }

    // Header and rows apart: the rows are checked against their own bytes.
    const std::span<const std::uint8_t> all(good);
    EXPECT_NO_THROW(CDibView(all.first(40), all.subspan(40)));
    EXPECT_THROW(CDibView(all.first(40), all.subspan(41)), CDibError);
}

TEST(PackedDib, BmpFileNamesWhereTheRowsBegin)
{
    const auto packed = platform::EncodePackedDib(1, 1, 4, std::vector<std::uint32_t>{1},
                                                  std::vector<std::uint32_t>{0, 0xFF0000, 0x00FF00});
    const auto file = platform::MakeBmpFile(packed);
    ASSERT_EQ(file.size(), 14 + packed.size());
    EXPECT_EQ(file[0], 'B');
    EXPECT_EQ(file[1], 'M');
    EXPECT_EQ(file[2] | (file[3] << 8), static_cast<int>(file.size()));
    EXPECT_EQ(file[10], 14 + 40 + 3 * 4);
    EXPECT_EQ(std::memcmp(file.data() + 14, packed.data(), packed.size()), 0);
}

} // namespace
