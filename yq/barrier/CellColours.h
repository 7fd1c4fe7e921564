// The backgrounds of the barrier cells in the layout previews (0x00BBGGRR):
// the selected cell, a cell without load cell, and a cell by its channel's data status.
#pragma once

#include <cstdint>
#include <string>

namespace yq::barrier {

inline constexpr std::uint32_t kPlainCell = 0xFFFFFF;
inline constexpr std::uint32_t kSelectedCell = 0x00C000;    // (0, 192, 0)
inline constexpr std::uint32_t kCellWithoutChannel = 0x808080;
inline constexpr std::uint32_t kUnusableCell = 0x4040C0;    // (192, 64, 64)
inline constexpr std::uint32_t kQuestionableCell = 0x00C0C0; // (192, 192, 0)

// Meaningless and failed channels red, questionable, computed and scaled ones yellow, the others plain.
inline std::uint32_t StatusColour(const std::string& dastat)
{
    if (dastat == "MN" || dastat == "SF" || dastat == "CF")
        return kUnusableCell;
    if (dastat == "QD" || dastat == "CM" || dastat == "SC")
        return kQuestionableCell;
    return kPlainCell;
}

} // namespace yq::barrier
