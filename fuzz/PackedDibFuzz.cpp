// Fuzz target: bytes taken as a packed picture; what is accepted lies inside the bytes, decodes whole and writes back the same.
#include "platform/base/PackedDib.h"

#include <cstdint>
#include <span>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // A copy of exactly the input's size, so that a read past it is caught.
    const std::vector<std::uint8_t> block(data, data + size);
    const std::span<const std::uint8_t> bytes(block);
    try {
        const platform::CDibView dib = platform::CDibView::FromPacked(bytes);
        const std::uint64_t used = dib.GetInfoSize() + static_cast<std::uint64_t>(dib.GetStride()) * dib.GetHeight();
        if (used > size || dib.GetWidth() <= 0 || dib.GetHeight() <= 0)
            __builtin_trap();

        std::vector<std::uint32_t> pixels(static_cast<std::size_t>(dib.GetWidth()) * dib.GetHeight());
        for (int row = 0; row < dib.GetHeight(); ++row)
            dib.DecodeRow(row, pixels.data() + static_cast<std::size_t>(row) * dib.GetWidth());

        // Header and rows given apart read the same.
        const platform::CDibView apart(bytes.first(dib.GetInfoSize()), bytes.subspan(dib.GetInfoSize()));
        if (apart.GetPixel(dib.GetWidth() - 1, 0) != dib.GetPixel(dib.GetWidth() - 1, 0))
            __builtin_trap();

        // Small pictures written again as 24 bits read back pixel for pixel.
        if (pixels.size() <= 4096) {
            std::vector<std::uint32_t> rgb(pixels.size());
            for (std::size_t i = 0; i < pixels.size(); ++i)
                rgb[i] = pixels[i] & 0xFFFFFF;
            const auto again = platform::EncodePackedDib(dib.GetWidth(), dib.GetHeight(), 24, rgb);
            const platform::CDibView back = platform::CDibView::FromPacked(again);
            for (int row = 0; row < back.GetHeight(); ++row)
                for (int x = 0; x < back.GetWidth(); ++x)
                    if (back.GetPixel(x, row) != rgb[static_cast<std::size_t>(row) * back.GetWidth() + x])
                        __builtin_trap();
        }
    } catch (const platform::CDibError&) {
    }
    return 0;
}
