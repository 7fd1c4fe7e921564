// The percentage-bar cell type of the values grid.
#include "DB APP/Tavrimo/ui/TVRProgress.h"

#include "platform/grid/UGCell.h"

namespace tavrimo {

using platform::grid::CUGBarType;
using platform::grid::CUGCell;

// Configures a bar cell type for percentages and checks arguments before they reach the base
// class's sections and settings. The order of calls matters: the range comes first because
// SetSectionPercent tests against it, and SetNumberSections replaces all sections, so ends and
// colours follow it. The ends are set in ascending order, since each must lie beyond the one
// before. Colours are 0x00BBGGRR, which makes 0x0000FF red.
CTVRProgress::CTVRProgress()
{
    SetRange(kMinimum, kMaximum);
    SetNumberSections(3);
    SetMargin(1);
    SetCanAdjust(0);
    SetDirection(2);
    SetGraduation(5);
    SetSectionPercent(0, 79);
    SetSectionPercent(1, 99);
    SetSectionPercent(2, 150);
    SetSectionColor(0, 0x00AA00);
    SetSectionColor(1, 0x00FFFF);
    SetSectionColor(2, 0x0000FF);
}

std::string CTVRProgress::GetDisplayText(const CUGCell& cell) const
{
    // The label bit is tested first, so a label shows even when the cell's text is empty.
    if ((cell.GetCellTypeEx() & kLabelText) != 0)
        return cell.GetLabelText();
    if (cell.GetText().empty())
        return {};
    const long value = GetValue(cell);
    return "% " + std::to_string(value < kMinimum ? 0L : value);
}

// Discards the existing sections with their ends and colours. A count of 4 gives ends 0, 25, 50,
// 75 and reds 255, 205, 155, 105. With 0 the loop does not run, so nothing is divided by zero.
int CTVRProgress::SetNumberSections(int count)
{
    if (count < 0 || count > 100)
        return 1;
    std::vector<Section> sections(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        sections[static_cast<std::size_t>(i)].end = i * (100 / count);
        sections[static_cast<std::size_t>(i)].colour = static_cast<platform::grid::COLORREF>(255 - ((i * (200 / count)) % 256));
    }
    SetSections(std::move(sections));
    return 0;
}

int CTVRProgress::SetSectionPercent(int index, int end)
{
    std::vector<Section>& sections = Sections();
    if (end < GetMinimum() || end > GetMaximum() || index < 0 || index >= static_cast<int>(sections.size()))
        return 1;
    // After an end of 79, the next section may end at 80 but not at 79. The following section is
    // not compared, so set ends from the lowest index up.
    if (index > 0 && end < sections[static_cast<std::size_t>(index - 1)].end + 1)
        return 1;
    sections[static_cast<std::size_t>(index)].end = end;
    return 0;
}

int CTVRProgress::SetSectionColor(int index, platform::grid::COLORREF colour)
{
    std::vector<Section>& sections = Sections();
    if (index < 0 || index >= static_cast<int>(sections.size()))
        return 1;
    sections[static_cast<std::size_t>(index)].colour = colour;
    return 0;
}

int CTVRProgress::SetGraduationLinePercent(int percent)
{
    if (percent < GetMinimum() || percent > GetMaximum())
        return 1;
    SetGraduation(percent);
    return 0;
}

int CTVRProgress::SetCanAdjust(int flag)
{
    CUGBarType::SetCanAdjust(flag == 1);
    return 0;
}

int CTVRProgress::SetDirection(int direction)
{
    if (direction < 1 || direction > 4)
        return 1;
    CUGBarType::SetDirection(direction);
    return 0;
}

int CTVRProgress::SetMargin(int margin)
{
    CUGBarType::SetMargin(margin);
    return 0;
}

} // namespace tavrimo
