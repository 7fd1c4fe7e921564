// The column widths of each criterion type in the results grid.
#include "DB APP/Belvantis/BelvantisGrid.h"

#include <map>

namespace belvantis {

namespace {

// The five identification columns in their two forms.
const std::vector<int> kFormA{60, 60, 60, 60, 60};
// The narrower form, 245 in total against 300 for kFormA.
const std::vector<int> kFormB{45, 60, 45, 45, 50};

// Puts the five identification widths first and the criterion's own columns after them, so a
// position in the result is a grid column index. For id 9 the result is 60, 60, 60, 60, 60, 120,
// 80, 80: eight columns, with the 120 at index 5.
std::vector<int> Layout(const std::vector<int>& first, std::vector<int> further)
{
    std::vector<int> widths = first;
    widths.insert(widths.end(), further.begin(), further.end());
    return widths;
}

// Built once, on the first call, and kept until the program ends, so references into it stay
// valid. The keys are criterion ids and have gaps: 2 and 10, for example, have no entry.
const std::map<int, std::vector<int>>& Layouts()
{
    static const std::map<int, std::vector<int>> layouts{
        {1, Layout(kFormB, {70, 60, 60, 70, 60, 60, 100, 60, 60})},
        {3, Layout(kFormA, {70, 70, 70, 70, 80, 60, 60})},
        {4, Layout(kFormA, {110, 100, 70})},
        {5, Layout(kFormB, {70, 120, 60, 60, 70, 60, 75, 60, 60, 60, 70, 80, 70, 60, 60,
                            70, 80, 70, 60, 60, 70, 80, 70, 90, 90, 110, 80, 80, 70})},
        {6, Layout(kFormA, {70, 100, 70, 90, 100, 130, 80, 90, 90, 110, 80, 120, 180})},
        {7, Layout(kFormA, {120, 120, 80, 80, 80})},
        {8, Layout(kFormA, {110, 110, 80, 80, 80})},
        {9, Layout(kFormA, {120, 80, 80})},
        {11, Layout(kFormA, {70, 70, 70, 110})},
        {12, Layout(kFormA, {100, 70, 70})},
        {14, Layout(kFormA, {60, 120, 120, 120, 120})},
        {15, Layout(kFormB, {60, 85, 70, 70, 80, 80, 90, 90, 90, 90, 100, 100, 110, 110, 70, 80, 85})},
        {16, Layout(kFormA, {90, 70, 70, 80, 70, 80, 60, 80})},
        {17, Layout(kFormB, {120, 60, 60, 80, 60, 80, 60, 80, 100, 130, 110, 130, 110, 130})},
        {18, Layout(kFormA, {100, 70, 70, 180})},
        {19, Layout(kFormA, {70, 70, 70})},
        {20, Layout(kFormA, {120, 100, 70})},
        {23, Layout(kFormA, {60, 60, 80, 60, 80, 60, 80, 60})},
        {24, Layout(kFormA, {95, 115, 65, 65, 115, 115})},
        {25, Layout(kFormB, {115, 140, 90, 90, 105, 105})},
        {26, Layout(kFormA, {100, 80, 100, 100, 100, 100, 100, 100, 80, 80, 80, 110, 80, 100})},
        {28, Layout(kFormA, {70, 70, 70, 70})},
        {29, Layout(kFormA, {110, 100, 70})},
        {30, Layout(kFormA, {70, 70, 80, 70})},
        {32, Layout(kFormB, {90, 90, 90, 90, 90, 80, 80, 80, 80, 80, 80, 80, 80, 80})},
        {33, Layout(kFormA, {70, 90, 70})},
        {34, Layout(kFormA, {70, 80, 70})},
        {35, Layout(kFormB, {60, 60, 90, 60, 90, 110, 130})},
        {37, Layout(kFormA, {70, 70, 70})},
        {38, Layout(kFormA, {70, 80, 100, 120, 120})},
        {39, Layout(kFormB, {70, 70, 80, 70, 70, 80})},
        {40, Layout(kFormB, {60, 60, 70, 70, 60, 60, 60, 60, 75, 90})},
        {42, Layout(kFormA, {70, 70, 70, 70, 70, 60})},
    };
    return layouts;
}

} // namespace

// An id without a layout gets the shared empty vector instead of an error. Both results refer to
// static data, so a caller may keep the reference.
const std::vector<int>& ColumnWidths(int criterionId)
{
    static const std::vector<int> none;
    const auto found = Layouts().find(criterionId);
    return found != Layouts().end() ? found->second : none;
}

// The grid must already have its columns, since widths are set only on those that exist. Id 4 has
// eight widths: a grid of six columns takes the first six, and in a grid of ten the last two keep
// the width they had. An id without a layout changes nothing.
CColumnLayout::CColumnLayout(int criterionId, CBelvantisGrid& grid) : m_widths(ColumnWidths(criterionId))
{
    for (std::size_t k = 0; k < m_widths.size(); ++k)
        if (static_cast<int>(k) < grid.GetNumberCols())
            grid.SetColWidth(static_cast<int>(k), m_widths[k]);
}

} // namespace belvantis
