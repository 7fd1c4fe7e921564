// .bmp picture files read into packed pictures: the file header, the 40-byte and 12-byte bitmap headers and the colour table, every size checked against the file.
#pragma once

#include "platform/base/PackedDib.h"

#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

namespace platform {

// What the headers of a .bmp file say, with the sizes the file leaves open
// filled in: a 12-byte core header widened to the 40-byte form, an image size
// of 0 made the rows' bytes, and colours used of 0 made the colour count.
struct CBmpInfo {
    BITMAPINFOHEADER header;
    bool core{false};              // the file carries a 12-byte header and 3-byte colour entries
    std::uint32_t colourCount{0};  // entries of the colour table in the file
    std::uint64_t tableOffset{0};  // where the colour table starts in the file
    std::uint64_t bitsOffset{0};   // where the rows start in the file
};

// Colour-table entries of a picture: for 1, 4 and 8 bits the colours used when
// they are above 0 and within what the depth holds, else all the depth holds;
// for other depths none.
std::uint32_t DibColorCount(int bitCount, std::uint32_t coloursUsed);
// Bytes of that colour table in the file: 3 an entry for a core header, 4 otherwise.
std::uint64_t DibPaletteBytes(const CBmpInfo& info);

// Reads the headers of a .bmp file's bytes. A file that does not start with
// "BM" is taken as a bare bitmap header, colour table and rows. Throws CDibError
// for a header of another size than 12 or 40 bytes, a zero or negative width, a
// zero height, compressed rows, an unknown depth, or any header, colour table
// or row that lies beyond the file. Rows stored from the top (negative height)
// are read as they are.
CBmpInfo ReadBmpInfo(std::span<const std::uint8_t> file);

// The file's picture as a packed picture (40-byte header, 4-byte colour
// entries, rows) that CDibView accepts. Throws CDibError as ReadBmpInfo.
std::vector<std::uint8_t> ReadBmpFile(std::span<const std::uint8_t> file);

// Reads the file from disk first. Throws CFileError when it cannot be read, CDibError as above.
std::vector<std::uint8_t> ReadBmpFile(const std::filesystem::path& file);

} // namespace platform
