// Writes the seed corpus of BmpFileFuzz: .bmp files of every depth with and without the file header, a core-header file, and headers that claim more than the file holds.
#include "platform/base/FileIO.h"
#include "platform/base/PackedDib.h"

#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

namespace {

// Writes v over the four bytes from at on, lowest byte first, the byte order of BMP header fields:
// 0x40000000 is stored as 00 00 00 40. The vector must already hold at + 4 bytes, since operator[]
// neither grows it nor checks.
void Set32(std::vector<std::uint8_t>& b, std::size_t at, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        b[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: BmpFileFuzzSeeds <folder>\n";
        return 2;
    }
    const std::filesystem::path folder(argv[1]);
    std::filesystem::create_directories(folder);
    try {
        const auto write = [&](const std::string& name, const std::vector<std::uint8_t>& bytes) {
            platform::WriteFileAtomic(folder / name, bytes.data(), bytes.size());
        };
        const std::vector<std::uint32_t> colours = {0x000000, 0xFFFFFF, 0xC0C0C0, 0x808080, 0xFF0000, 0x00FF00,
                                                    0x0000FF, 0xFFFF00, 0x00FFFF, 0xFF00FF, 0x800000, 0x008000,
                                                    0x000080, 0x808000, 0x008080, 0x404040};
        for (const int bits : {1, 4, 8, 24, 32}) {
            // Nine pixels leave most depths with rows that need padding to a multiple of four
            // bytes: 9 bits take 2 bytes padded to 4, 24-bit pixels take 27 padded to 28. Only the
            // 32-bit row, 36 bytes, comes out even.
            const int width = 9, height = 4;
            // Up to 8 bits a pixel is a palette index, kept inside the palette chosen below by % 2
            // or % 16. Above that it is a colour: the last one, i = 35, is 0x2369AF, so no colour
            // byte carries into the next.
            std::vector<std::uint32_t> pixels;
            for (int i = 0; i < width * height; ++i)
                pixels.push_back(bits == 1 ? i % 2 : bits <= 8 ? i % 16 : 0x010305u * static_cast<std::uint32_t>(i));
            const std::span<const std::uint32_t> palette =
                bits == 1 ? std::span(colours).first(2) : bits <= 8 ? std::span(colours) : std::span<const std::uint32_t>();
            const auto packed = platform::EncodePackedDib(width, height, bits, pixels, palette);
            const auto file = platform::MakeBmpFile(packed);
            const std::string stem = "bmp-" + std::to_string(bits);
            write(stem + ".bmp", file);
            write(stem + "-bare.bin", packed);
            auto offsetPast = file;
            // Offset 10 of the file header holds where the pixel bits begin; this value lies one
            // byte beyond the end of the file.
            Set32(offsetPast, 10, static_cast<std::uint32_t>(file.size() + 1));
            write(stem + "-offset-past.bmp", offsetPast);
            auto tallHeader = file;
            // The height stands 8 bytes into the info header, which follows the 14-byte file
            // header. At 1 bit a row takes 4 bytes, so 0x40000000 rows come to 2^32 bytes, which
            // wraps to 0 in 32-bit arithmetic.
            Set32(tallHeader, 14 + 8, 0x40000000);
            write(stem + "-tall.bmp", tallHeader);
        }
        // A 12-byte core header with a 16-colour table of 3-byte entries, 4 bits, 3 x 2.
        std::vector<std::uint8_t> core = {'B', 'M', 0, 0, 0, 0, 0, 0, 0, 0, 14 + 12 + 48, 0, 0, 0,
                                          12, 0, 0, 0, 3, 0, 2, 0, 1, 0, 4, 0};
        for (int i = 0; i < 48; ++i)
            core.push_back(static_cast<std::uint8_t>(i * 5));
        // Two rows of three 4-bit pixels, each 2 bytes padded to 4. Rows are stored bottom up, so
        // the lower row has the indices 0, 1, 15 and the upper one 2, 3, 4.
        for (const std::uint8_t b : {0x01, 0xF0, 0, 0, 0x23, 0x40, 0, 0})
            core.push_back(b);
        // The file size at offset 2 can be set only once all bytes are appended: 14 + 12 + 48 + 8
        // = 82.
        Set32(core, 2, static_cast<std::uint32_t>(core.size()));
        write("bmp-core-4.bmp", core);
    } catch (const std::exception& e) {
        std::cerr << e.what() << "\n";
        return 1;
    }
    return 0;
}
