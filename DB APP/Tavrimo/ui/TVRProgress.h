// The percentage-bar cell type of the values grid: green to 79, yellow to 99, red to 150.
#pragma once

#include "platform/grid/CellTypes.h"

#include <string>

namespace tavrimo {

// The grid's bar cell type with the program's settings and checks: values 0
// to 150, sections with ends and colours, tick marks every graduation percent,
// four growth directions. The text over the bar is "% n" (the truncated value,
// 0 for a negative one), or the label text when bit 1 of the cell's extended
// style is set; a cell without text shows no text and no bar. Setters answer
// 0, or 1 for a refused argument, which changes nothing.
class CTVRProgress : public platform::grid::CUGBarType {
public:
    static constexpr int kMinimum = 0;
    static constexpr int kMaximum = 150;
    // Bit of the cell's extended style: show the label text.
    static constexpr long kLabelText = 1;

    CTVRProgress();

    std::string GetName() const override { return "TVR Progress Bar"; }
    std::string GetUGID() const override { return "{4585887F-D9EB-11D5-9B37-0050BAD44BCD}"; }
    std::string GetDisplayText(const platform::grid::CUGCell& cell) const override;

    // 0 to 100 sections; the ends i x (100 / count) and reds 255 - (i x (200 / count)) mod 256 as defaults.
    int SetNumberSections(int count);
    // An end in the range, at least one past the section before.
    int SetSectionPercent(int index, int end);
    int SetSectionColor(int index, platform::grid::COLORREF colour);
    int SetGraduationLinePercent(int percent);
    // Adjusting is on for exactly 1.
    int SetCanAdjust(int flag);
    int SetDirection(int direction);
    int SetMargin(int margin);
    int CalcPointFromValue(int, void*) const { return 0; }

    int GetNumberSections() const { return static_cast<int>(GetSections().size()); }
};

} // namespace tavrimo
