// A table's columns fitted to its texts: measured on the page's device, given room, a smaller type, bands across pages.
#include "yqres/print/PrintTableFit.h"

#include "yqres/print/Page.h"
#include "yqres/print/PrintTable.h"
#include "yqres/print/Printer.h"

#include "platform/print/DC.h"
#include "platform/print/ListPrinter.h"

#include <algorithm>
#include <cmath>

using namespace platform::print;

namespace {

constexpr int kSmallestPoints = 6;

// A type size at the scale: itself at full scale, else in whole points, not below 6 (nor above itself).
int SizeAt(int points, double scale)
{
    if (scale >= 1.0)
        return points;
    return std::min(points, std::max(kSmallestPoints, static_cast<int>(std::lround(points * scale))));
}

// The size a cell of the style is printed at, as the table's cell operations take it.
int CellSize(const CPrintTableSpec& spec, const CPrintTableCellStyle& style)
{
    if (style.size < 1)
        return spec.fontSize;
    const bool lined = spec.rowLines != 0 && spec.noGrid == 0;
    return lined ? std::min(style.size, spec.fontSize) : style.size;
}

} // namespace

int CPrintTableFit::Size(int points) const
{
    return SizeAt(points, scale);
}

CPrintTableFit FitPrintTable(CPage& page, const CPrintTableSpec& spec, const std::vector<CPrintTableCellStyle>& styles,
                             const std::vector<std::vector<std::string>>& cells, bool acrossPages)
{
    CPrintTableFit fit;
    const int count = std::clamp(spec.columnCount, 0, CPrintTableSpec::kMaxColumns);
    CDC* dc = page.GetDC();
    if (count == 0 || dc == nullptr || spec.fontSize < 1)
        return fit;
    const auto column = [](int c) { return static_cast<std::size_t>(c); };
    const bool inches = spec.inches != 0;
    const auto units = [&](double value) { return inches ? page.ToUnits(value, HORZRES) : static_cast<int>(value); };
    const int left = units(spec.left);
    const long width = std::max(1, units(spec.right) - left);
    // Page units an inch across (the device's pixels in MM_TEXT), and to a pixel of the device.
    const double unitsPerInch = page.GetMapMode() == MM_TEXT || !(page.GetWidthInches() > 0)
                                    ? page.GetLogPixelsX()
                                    : page.GetState().pageWidth / page.GetWidthInches();
    const double unitsPerPixel = unitsPerInch / page.GetLogPixelsX();

    std::vector<std::string> headings;
    for (int c = 0; c < count; ++c) {
        const std::string& heading = spec.columns[column(c)].heading;
        headings.push_back(heading.empty() ? "Col " + std::to_string(c + 1) : heading);
    }
    CColumnTexts texts(headings, cells, std::vector<bool>(column(count), true));
    const auto fontOf = [&](int points, unsigned flags) {
        CPageState state = page.GetState();
        state.fontSize = points;
        state.textFlags = flags;
        CFont font;
        font.CreateFontIndirect(PageLogFont(state, page.GetLogPixelsY()));
        return font;
    };
    // The cells' type is measured at a size of the largest cell size, the others in proportion; the headings keep
    // the table's font size, which the rows' heights go with.
    const auto styleOf = [&](std::size_t c) { return c < styles.size() ? styles[c] : CPrintTableCellStyle{}; };
    int largest = 1;
    for (int c = 0; c < count; ++c)
        largest = std::max(largest, CellSize(spec, styleOf(column(c))));
    const auto fonts = [&](std::size_t c, double points) {
        const CPrintTableCellStyle style = styleOf(c);
        return CColumnTexts::Fonts{fontOf(spec.fontSize, PT_BOLD),
                                   fontOf(SizeAt(CellSize(spec, style), points / largest), style.flags)};
    };
    // Beside a text: room as a printed list gives it, the two units a cell keeps inside its lines on either side,
    // and a unit that the edges' whole units may take.
    const int padding = CellSidePadding(page.GetLogPixelsX());
    const auto needs = [&](double points) {
        std::vector<int> widths = texts.Widths(*dc, points, fonts, padding);
        for (int& w : widths)
            w = static_cast<int>(std::ceil(w * unitsPerPixel)) + 5;
        return widths;
    };

    std::vector<int> widths = needs(largest);
    // The description's widths, where the table has room for them and they hold the texts; the last column takes
    // what is left.
    std::vector<int> given = widths;
    for (int c = 0; c + 1 < count; ++c) {
        const int own = spec.equalWidths != 0 ? static_cast<int>(width / count) : units(spec.columns[column(c)].width);
        given[column(c)] = std::max(widths[column(c)], own);
    }
    const long needed = SumOfWidths(widths);
    if (SumOfWidths(given) <= width) {
        widths = given;
    } else if (needed <= width) {
        // Columns wider than their texts give up the difference in proportion to it.
        const double surplus = static_cast<double>(SumOfWidths(given) - needed);
        const double keep = std::clamp(1.0 - (SumOfWidths(given) - width) / surplus, 0.0, 1.0);
        for (std::size_t c = 0; c < widths.size(); ++c)
            widths[c] += static_cast<int>((given[c] - widths[c]) * keep);
    } else if (!acrossPages) {
        // One page: the cells in a smaller type, and where that is not enough, every column narrower.
        fit.scale = FitTypeToWidth(largest, std::min(largest, kSmallestPoints), width, widths, needs) / largest;
        if (SumOfWidths(widths) > width) {
            const double share = static_cast<double>(width) / SumOfWidths(widths);
            for (int& w : widths)
                w = std::max(1, static_cast<int>(w * share));
        }
    }

    std::vector<std::vector<std::size_t>> bands(1);
    if (SumOfWidths(widths) > width)
        bands = ColumnBands(widths, width);
    else
        for (int c = 0; c < count; ++c)
            bands.back().push_back(column(c));
    const auto measure = [&](long value) {
        // Half a unit over, so that the whole units of the drawn table come back to the value.
        return inches ? (value + 0.5) / unitsPerInch : static_cast<double>(value);
    };
    for (const auto& band : bands) {
        long used = 0;
        for (const std::size_t c : band) {
            // A column wider than a page ends at its edge.
            widths[c] = static_cast<int>(std::min<long>(widths[c], width - used));
            used += widths[c];
        }
        if (!band.empty() && band.back() == column(count - 1)) {
            widths[band.back()] += static_cast<int>(width - used);
            fit.rights.push_back(spec.right);
        } else {
            fit.rights.push_back(measure(left + used));
        }
        fit.bands.emplace_back(band.begin(), band.end());
    }
    for (const int w : widths)
        fit.widths.push_back(measure(w));
    return fit;
}

void SetPrintTableBand(CPrintTableSpec& spec, const CPrintTableFit& fit, std::size_t band)
{
    if (band >= fit.bands.size())
        return;
    const std::vector<int>& columns = fit.bands[band];
    const auto all = spec.columns;
    spec.equalWidths = 0;
    spec.columnCount = static_cast<int>(columns.size());
    for (std::size_t i = 0; i < columns.size() && i < spec.columns.size(); ++i) {
        const auto c = static_cast<std::size_t>(columns[i]);
        spec.columns[i].width = fit.widths[c];
        spec.columns[i].heading = c < all.size() ? all[c].heading : std::string();
    }
    spec.right = fit.rights[band];
}
