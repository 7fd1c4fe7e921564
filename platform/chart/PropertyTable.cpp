// The chart's property table: kind and role of every number the callers set.
#include "platform/chart/ChartProperties.h"

#include <algorithm>
#include <array>

namespace platform::chart {

namespace {

using K = PropertyKind;

// Role "kept" marks numbers the callers set that draw nothing here.
constexpr std::array kTable{
    PropertyInfo{2105, K::Text, false, "main title"},
    PropertyInfo{2110, K::Text, false, "subtitle"},
    PropertyInfo{2115, K::Int, false, "number of curves (3-D: rows of the grid)"},
    PropertyInfo{2120, K::Int, false, "points per curve (3-D: columns of the grid)"},
    PropertyInfo{2125, K::Texts, false, "curve labels: legend, 3-D row labels"},
    PropertyInfo{2130, K::Texts, false, "point labels along the horizontal axis"},
    PropertyInfo{2135, K::Doubles, false, "X data as floats (the X data array)"},
    PropertyInfo{2140, K::Doubles, false, "Y data as floats (the Y data array)"},
    PropertyInfo{2155, K::Int, false, "kept"},
    PropertyInfo{2190, K::Colours, false, "curve colours"},
    PropertyInfo{2195, K::Colours, false, "level colours of contours and surfaces (else the curve colours)"},
    PropertyInfo{2200, K::Int, false, "layout units across the parent"},
    PropertyInfo{2205, K::Int, false, "layout units down the parent"},
    PropertyInfo{2210, K::Ints, false, "layout rectangle left, top, right, bottom in layout units"},
    PropertyInfo{2320, K::Int, false, "window background colour"},
    PropertyInfo{2325, K::Int, false, "window text colour"},
    PropertyInfo{2335, K::Int, false, "graph foreground colour: axes, ticks, grid"},
    PropertyInfo{2340, K::Int, false, "graph background colour"},
    PropertyInfo{2435, K::Int, false, "kept"},
    PropertyInfo{2574, K::Int, false, "kept"},
    PropertyInfo{2617, K::Int, false, "kept (cursor mode)"},
    PropertyInfo{2618, K::Int, false, "cursor curve (read)"},
    PropertyInfo{2619, K::Int, false, "cursor point (read)"},
    PropertyInfo{2620, K::Int, false, "kept"},
    PropertyInfo{2621, K::Int, false, "kept"},
    PropertyInfo{2622, K::Int, false, "1: notify the parent when the cursor reaches a point"},
    PropertyInfo{2623, K::Int, false, "kept"},
    PropertyInfo{2631, K::Texts, false, "further title lines"},
    PropertyInfo{2632, K::Int, false, "kept"},
    PropertyInfo{2666, K::Int, false, "kept"},
    PropertyInfo{2672, K::Int, false, "kept"},
    PropertyInfo{2703, K::Int, false, "kept"},
    PropertyInfo{2900, K::Doubles, false, "Z data as floats"},
    PropertyInfo{2928, K::Int, false, "kept"},
    PropertyInfo{2932, K::Int, false, "kept"},
    PropertyInfo{2936, K::Int, false, "kept"},
    PropertyInfo{2937, K::Int, false, "kept"},
    PropertyInfo{2938, K::Int, false, "kept"},
    PropertyInfo{3000, K::Text, false, "X-axis label"},
    PropertyInfo{3001, K::Ints, false, "curves per vertical axis, from the top axis down"},
    PropertyInfo{3002, K::Ints, false, "vertical axis of each annotation"},
    PropertyInfo{3003, K::Ints, false, "relative heights of stacked vertical axes"},
    PropertyInfo{3005, K::Text, true, "Y-axis label"},
    PropertyInfo{3006, K::Int, false, "working axis: the vertical axis the per-axis properties apply to"},
    PropertyInfo{3013, K::Doubles, false, "X data, all curves in one list"},
    PropertyInfo{3014, K::Doubles, false, "Y data, all curves in one list"},
    PropertyInfo{3016, K::Int, false, "kept"},
    PropertyInfo{3017, K::Int, false, "kept"},
    PropertyInfo{3022, K::Int, false, "kept"},
    PropertyInfo{3027, K::Int, true, "kept"},
    PropertyInfo{3029, K::Int, false, "kept"},
    PropertyInfo{3040, K::Int, false, "Y-axis power of ten (reads 0: axes are never rescaled)"},
    PropertyInfo{3045, K::Int, false, "kept"},
    PropertyInfo{3050, K::Int, true, "Y range: 3 both ends given by 3055 and 3060, else automatic"},
    PropertyInfo{3055, K::Doubles, true, "Y range minimum"},
    PropertyInfo{3059, K::Ints, false, "vertical axes drawn over each other, per group"},
    PropertyInfo{3060, K::Doubles, true, "Y range maximum"},
    PropertyInfo{3082, K::Int, false, "kept"},
    PropertyInfo{3090, K::Int, true,
                 "plotting method: 0 lines, 1 bars, 2 points, 3 lines and points, 4 stacked bars, 6 bars side by side, "
                 "24 contour; 3-D: 4 faces by level"},
    PropertyInfo{3100, K::Int, false, "grid lines: 0 none, 1 horizontal, 2 vertical, 3 both"},
    PropertyInfo{3103, K::Ints, false, "plotting method of each curve"},
    PropertyInfo{3104, K::Int, false, "kept (every curve is reduced per pixel column)"},
    PropertyInfo{3110, K::Int, false, "kept"},
    PropertyInfo{3111, K::Int, false, "kept"},
    PropertyInfo{3116, K::Int, false, "colour of facet edges"},
    PropertyInfo{3149, K::Int, false, "kept"},
    PropertyInfo{3152, K::Int, false, "kept"},
    PropertyInfo{3153, K::Int, false, "kept"},
    PropertyInfo{3154, K::Int, false, "kept"},
    PropertyInfo{3200, K::Int, false, "kept"},
    PropertyInfo{3208, K::Int, false, "1: reference lines and markers in front of the data, 0 behind"},
    PropertyInfo{3213, K::Doubles, false, "horizontal line positions"},
    PropertyInfo{3214, K::Texts, false, "horizontal line texts"},
    PropertyInfo{3216, K::Ints, false, "horizontal line types"},
    PropertyInfo{3217, K::Colours, false, "horizontal line colours"},
    PropertyInfo{3218, K::Doubles, false, "vertical line positions"},
    PropertyInfo{3219, K::Texts, false, "vertical line texts"},
    PropertyInfo{3221, K::Ints, false, "vertical line types"},
    PropertyInfo{3222, K::Colours, false, "vertical line colours"},
    PropertyInfo{3223, K::Int, false, "0 hides the markers"},
    PropertyInfo{3227, K::Int, false, "0 hides the horizontal lines"},
    PropertyInfo{3228, K::Int, false, "0 hides the vertical lines"},
    PropertyInfo{3236, K::Colours, false, "marker colours"},
    PropertyInfo{3242, K::Int, false, "marker text size in percent"},
    PropertyInfo{3246, K::Ints, false, "marker types (0 text only, 39 and 45 a line segment)"},
    PropertyInfo{3254, K::Int, false, "kept"},
    PropertyInfo{3268, K::Doubles, false, "null Y value: a point with it is a gap"},
    PropertyInfo{3270, K::Ints, false, "point symbol of each curve"},
    PropertyInfo{3271, K::Ints, false, "line type of each curve"},
    PropertyInfo{3272, K::Int, false, "kept"},
    PropertyInfo{3274, K::Int, false, "kept"},
    PropertyInfo{3279, K::Int, false, "kept"},
    PropertyInfo{3280, K::Int, false, "kept"},
    PropertyInfo{3281, K::Int, false, "kept"},
    PropertyInfo{3282, K::Int, false, "kept"},
    PropertyInfo{3287, K::Int, false, "kept"},
    PropertyInfo{3288, K::Int, false, "kept"},
    PropertyInfo{3290, K::Int, false, "0 hides all reference lines and markers"},
    PropertyInfo{3291, K::Doubles, false, "marker X"},
    PropertyInfo{3292, K::Doubles, false, "marker Y"},
    PropertyInfo{3293, K::Texts, false, "marker texts"},
    PropertyInfo{3305, K::Int, false, "kept"},
    PropertyInfo{3401, K::Int, false, "kept"},
    PropertyInfo{3416, K::Int, false, "kept"},
    PropertyInfo{3605, K::Int, false, "X-axis power of ten (reads 0: axes are never rescaled)"},
    PropertyInfo{3610, K::Int, false, "kept"},
    PropertyInfo{3615, K::Int, false, "X range: 3 both ends given by 3620 and 3625, else automatic"},
    PropertyInfo{3620, K::Doubles, false, "X range minimum"},
    PropertyInfo{3625, K::Doubles, false, "X range maximum"},
    PropertyInfo{3630, K::Int, false, "kept"},
    PropertyInfo{3640, K::Int, false, "kept"},
    PropertyInfo{3642, K::Int, false, "kept"},
    PropertyInfo{3648, K::Int, false, "kept"},
    PropertyInfo{3656, K::Doubles, false, "null X value: a point with it is a gap"},
    PropertyInfo{3680, K::Int, false, "0 leaves the contour bands unfilled"},
    PropertyInfo{3681, K::Int, false, "0 hides the contour lines"},
    PropertyInfo{3682, K::Doubles, false, "lowest contour level"},
    PropertyInfo{3683, K::Doubles, false, "highest contour level"},
    PropertyInfo{3684, K::Int, false, "contour levels: 3 from 3682 to 3683 by 3685, else spread over the data"},
    PropertyInfo{3685, K::Doubles, false, "contour level step"},
    PropertyInfo{3690, K::Int, false, "1 shows the level colour scale"},
    PropertyInfo{4000, K::Text, false, "Z-axis (depth) label"},
    PropertyInfo{4001, K::Int, false, "3-D view angle about the vertical axis, degrees 0 to 359"},
    PropertyInfo{4002, K::Int, false, "0: the user cannot turn the 3-D view"},
    PropertyInfo{4003, K::Int, false, "kept"},
    PropertyInfo{4004, K::Int, false, "0: 3-D faces unshaded"},
    PropertyInfo{4005, K::Int, false, "3-D grid walls: 0 none, 1 floor, 2 floor and back walls"},
    PropertyInfo{4008, K::Int, false, "3-D elevation of the view, degrees"},
    PropertyInfo{4009, K::Int, false, "1 draws the level lines on a surface"},
    PropertyInfo{4010, K::Int, false, "kept"},
    PropertyInfo{4011, K::Int, false, "kept"},
    PropertyInfo{4012, K::Int, false, "kept"},
    PropertyInfo{4013, K::Int, false, "3-D kind: 2 bars, 3 polygons, else surface"},
    PropertyInfo{4014, K::Polygons, false, "3-D polygons (triangles with their colours)"},
    PropertyInfo{4015, K::Int, false, "3-D wall colour"},
    PropertyInfo{4016, K::Int, false, "3-D floor colour"},
    PropertyInfo{4018, K::Int, false, "kept"},
    PropertyInfo{4027, K::Doubles, false, "surface level step"},
    PropertyInfo{4028, K::Doubles, false, "lowest surface level"},
    PropertyInfo{4029, K::Doubles, false, "highest surface level"},
    PropertyInfo{4030, K::Int, false, "surface levels: 3 from 4028 to 4029 by 4027, else spread over the data"},
    PropertyInfo{4031, K::Int, false, "1 draws the edges of surface facets and polygons"},
};

// Compares each row with the one before it and answers false at the first pair that does not rise.
// Being constexpr, it lets the static_assert below run it while compiling, so it costs nothing at
// run time. Only neighbours are compared: if each number is larger than its predecessor, the whole
// table rises. The rows 3055, 3059, 3060 pass because both steps rise; the order 3055, 3060, 3059
// fails at its second step.
constexpr bool IsSorted()
{
    // Starts at 1 because every step looks back at row i - 1. The test is >= and not >, so a
    // number entered twice is refused as well as one out of order. FindProperty relies on that: of
    // two rows with the same number its search would stop at the first, and the kind and role
    // given in the second would have no effect.
    for (std::size_t i = 1; i < kTable.size(); ++i)
        if (kTable[i - 1].number >= kTable[i].number)
            return false;
    // Reached only when all neighbouring pairs rise, which also covers a table of a single row,
    // where the loop body does not run. From here on a number identifies at most one row.
    return true;
}
// Keeps the rule that the binary search in FindProperty depends on. A new row must go in at its
// place by number and not at the end of a group of related properties: 3059, for example, stands
// between 3055 and 3060, although those two belong together as the ends of the Y range. A row in
// the wrong place stops the build here, where it would otherwise make lookups of some numbers miss
// at run time.
static_assert(IsSorted(), "the property table is sorted by number");

} // namespace

// Hands out a view of the table without copying it. The rows come in rising order of their
// numbers, each number once, so a caller walking the span can rely on that order. They are const,
// so kind, role and the per-axis mark cannot be changed through the view.
std::span<const PropertyInfo> PropertyTable()
{
    // The array converts to a span of its own length, so adding a row needs no change here. kTable
    // has static storage, which keeps the span and pointers into it valid until the program ends.
    return kTable;
}

// Looks a number up by bisection, so the cost grows with the logarithm of the table's length. The
// answer is null for a number without a row, and callers have to test for it before reading kind
// or role. A pointer that is not null refers to the table's own row: it stays valid for the whole
// run, must not be deleted, and is the same one on every call with that number.
const PropertyInfo* FindProperty(int number)
{
    // Finds the first row whose number is not below the one asked for, which is not yet a match.
    // For 3059 it stops on the row 3059 itself; for 3057 it passes 3055 and also stops on 3059.
    // The comparison takes the row on the left and the plain number on the right because
    // lower_bound calls it in that order, so no PropertyInfo has to be built for the search.
    const auto it = std::lower_bound(kTable.begin(), kTable.end(), number,
                                     [](const PropertyInfo& info, int n) { return info.number < n; });
    // The test against end has to come first: a number above the last row, such as 5000, leaves
    // the iterator at end, which must not be dereferenced. The second test turns the near miss of
    // 3057 landing on 3059 into null. The &* makes a plain pointer of the iterator, whose type the
    // library is free to choose.
    return it != kTable.end() && it->number == number ? &*it : nullptr;
}

} // namespace platform::chart
