// Writes the seed corpus of PackedDibFuzz: small pictures of every depth, rows from the top, and headers that claim more than the block holds.
#include "platform/base/FileIO.h"
#include "platform/base/PackedDib.h"

#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

namespace {

// Stores v low byte first, the order of DIB header fields: -5 becomes FB FF FF FF. The vector must
// already hold at + 4 bytes, as nothing here grows it.
void Set32(std::vector<std::uint8_t>& b, std::size_t at, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        b[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: PackedDibFuzzSeeds <folder>\n";
        return 2;
    }
    const std::filesystem::path folder(argv[1]);
    std::filesystem::create_directories(folder);
    try {
        const std::vector<std::uint32_t> colours = {0x000000, 0xFFFFFF, 0xC0C0C0, 0x808080, 0x404040, 0xFF0000,
                                                    0x00FF00, 0x0000FF, 0xFFFF00, 0x00FFFF, 0xFF00FF, 0x800000,
                                                    0x008000, 0x000080, 0x808000, 0x008080};
        const auto write = [&](const std::string& name, const std::vector<std::uint8_t>& bytes) {
            platform::WriteFileAtomic(folder / name, bytes.data(), bytes.size());
        };
        for (const int bits : {1, 4, 8, 24, 32}) {
            // DIB rows fill whole groups of four bytes, so seven pixels leave padding at each
            // depth but 32: at 24 bits, 21 bytes become 24.
            const int width = 7, height = 5;
            std::vector<std::uint32_t> pixels;
            // Up to 8 bits the values stay below the palette's size: 0 or 1 at 1 bit, 0 to 15 at 4
            // and 8. Above that, the last pixel, i = 34, is 0x66AAEE, so no channel carries into
            // the next.
            for (int i = 0; i < width * height; ++i)
                pixels.push_back(bits == 1 ? (i / 3) % 2 : bits <= 8 ? i % 16 : 0x030507u * static_cast<std::uint32_t>(i));
            const std::span<const std::uint32_t> palette =
                bits == 1 ? std::span(colours).first(2) : bits <= 8 ? std::span(colours) : std::span<const std::uint32_t>();
            auto packed = platform::EncodePackedDib(width, height, bits, pixels, palette);
            write("dib-" + std::to_string(bits) + ".bin", packed);

            auto topDown = packed;
            // A negative height at offset 8 marks rows stored from the top. The row bytes stay as
            // they were, so the picture reads upside down.
            Set32(topDown, 8, static_cast<std::uint32_t>(-height));
            write("dib-" + std::to_string(bits) + "-top-down.bin", topDown);

            auto claimsMore = packed;
            // Claims 200 rows where the block holds 5.
            Set32(claimsMore, 8, height * 40);
            write("dib-" + std::to_string(bits) + "-claims-rows.bin", claimsMore);
        }
        // 8 bits with the whole 256-colour table, and a table shorter than the block says.
        std::vector<std::uint32_t> grey(256);
        for (std::uint32_t i = 0; i < 256; ++i)
            grey[i] = i * 0x010101;
        std::vector<std::uint32_t> ramp(16 * 4);
        // 64 pixels in steps of 4 run from 0 to 252, inside the 256 greys.
        for (std::size_t i = 0; i < ramp.size(); ++i)
            ramp[i] = static_cast<std::uint32_t>(i * 4);
        auto full = platform::EncodePackedDib(16, 4, 8, ramp, grey);
        write("dib-8-256-colours.bin", full);
        Set32(full, 32, 0); // 0 colours used: all 256 of the depth
        write("dib-8-colours-used-0.bin", full);
        // Copied after the change above, so this seed also has 0 colours used.
        auto wrongSize = full;
        Set32(wrongSize, 20, 0x7FFFFFFF);
        write("dib-8-image-size-huge.bin", wrongSize);
    } catch (const std::exception& e) {
        std::cerr << e.what() << "\n";
        return 1;
    }
    return 0;
}
