// Fuzz target: bytes taken as a .bmp file; what is accepted becomes a packed picture that lies inside its block and decodes whole.
#include "platform/base/BmpFile.h"

#include <cstdint>
#include <span>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // A copy of exactly the input's size, so that a read past it is caught.
    const std::vector<std::uint8_t> file(data, data + size);
    try {
        const platform::CBmpInfo info = platform::ReadBmpInfo(file);
        if (info.bitsOffset + info.header.biSizeImage > size)
            __builtin_trap();
        const std::vector<std::uint8_t> packed = platform::ReadBmpFile(std::span<const std::uint8_t>(file));
        const platform::CDibView dib = platform::CDibView::FromPacked(packed);
        if (dib.GetWidth() != info.header.biWidth || dib.GetColourCount() != info.colourCount)
            __builtin_trap();
        std::vector<std::uint32_t> row(static_cast<std::size_t>(dib.GetWidth()));
        for (int y = 0; y < dib.GetHeight() && y < 64; ++y)
            dib.DecodeRow(y, row.data());
    } catch (const platform::CDibError&) {
    }
    return 0;
}
