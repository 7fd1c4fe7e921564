// Report lists in pages: the layout measured on the device, then title, headings, lines and page number drawn a page at a time; printed tables' column widths, type and bands.
#include "platform/print/ListPrinter.h"

#include "platform/print/DC.h"

#include <algorithm>
#include <cstdio>
#include <optional>

namespace platform::print {

namespace {

// Turns a table of texts into numbered pages. Paginate settles column widths, type size and bands
// through LayOutColumns, then has Measure work out the vertical positions, from which it counts
// lines per page. PrintPage draws one page from that stored result and paginates again if the
// lists were replaced or the device differs. Measure reads m_tablePoints, so it has to run after
// LayOutColumns. Positions are device pixels, which holds because the work is done in MM_TEXT
// between SaveDC and RestoreDC.
constexpr double kTablePoints = 9.0;
constexpr double kSmallestTablePoints = 6.0;

CFont ArialFont(const CDC& dc, double points, bool bold)
{
    LOGFONT lf;
    // 9 points at 600 dpi is 75 pixels, passed as -75 for character height. The minimum of 1
    // matters because a height of 0 would ask for a default size.
    lf.lfHeight = -std::max(1, static_cast<int>(points * dc.GetDeviceCaps(LOGPIXELSY) / 72.0 + 0.5));
    lf.lfWeight = bold ? FW_BOLD : FW_NORMAL;
    lf.lfPitchAndFamily = VARIABLE_PITCH | FF_SWISS;
    SetFaceName(lf, "Arial");
    CFont font;
    font.CreateFontIndirect(lf);
    return font;
}

// Selects the font just for the measuring and puts the former one back.
int LineHeight(CDC& dc, const CFont& font)
{
    const CFont previous = dc.SelectObject(font);
    TEXTMETRIC tm;
    dc.GetTextMetrics(&tm);
    dc.SelectObject(previous);
    return tm.tmHeight;
}

unsigned AlignFormat(CListPrinter::EAlign align)
{
    switch (align) {
    case CListPrinter::EAlign::Centre:
        return DT_CENTER;
    case CListPrinter::EAlign::Right:
        return DT_RIGHT;
    default:
        return DT_LEFT;
    }
}

// Above and below a line's texts (beside them: CellSidePadding).
int CellPadding(const CDC& dc)
{
    return std::max(1, dc.GetDeviceCaps(LOGPIXELSY) / 48);
}

CRect TableArea(const CDC& dc)
{
    const int dpiX = dc.GetDeviceCaps(LOGPIXELSX), dpiY = dc.GetDeviceCaps(LOGPIXELSY);
    // The inner maximum keeps the area at least one pixel wide and high on a tiny device: 60
    // pixels across at 96 dpi gives left 48 and right 49, not 12.
    return CRect(dpiX / 2, dpiY / 2, std::max(dpiX / 2 + 1, dc.GetDeviceCaps(HORZRES) - dpiX / 2),
                 std::max(dpiY / 2 + 1, dc.GetDeviceCaps(VERTRES) - dpiY / 2));
}

} // namespace

// m_widest takes its size from the member m_shown, which is declared before it and so already
// filled; the parameter has been moved from by then.
CColumnTexts::CColumnTexts(const std::vector<std::string>& headings, const std::vector<std::vector<std::string>>& lines,
                           std::vector<bool> shown)
    : m_headings(headings), m_lines(lines), m_shown(std::move(shown)), m_widest(m_shown.size())
{
}

std::vector<int> CColumnTexts::Widths(CDC& dc, double points, const FontsOf& fonts, int padding)
{
    dc.SaveDC();
    dc.SetMapMode(MM_TEXT);
    std::vector<int> widths(m_shown.size(), 0);
    for (std::size_t c = 0; c < m_shown.size(); ++c) {
        if (!m_shown[c])
            continue;
        const Fonts font = fonts(c, points);
        const CFont previous = dc.SelectObject(font.heading);
        if (c < m_headings.size())
            widths[c] = dc.GetTextExtent(m_headings[c]).cx;
        dc.SelectObject(font.line);
        // A line too short to have this column counts as width 0.
        const auto extent = [&](std::size_t i) {
            return c < m_lines[i].size() ? static_cast<int>(dc.GetTextExtent(m_lines[i][c]).cx) : 0;
        };
        if (!m_measured) {
            std::vector<std::pair<int, std::size_t>> measured;
            measured.reserve(m_lines.size());
            int most = 0;
            for (std::size_t i = 0; i < m_lines.size(); ++i) {
                measured.emplace_back(extent(i), i);
                most = std::max(most, measured.back().first);
            }
            // Widest first, so that the limit of 64 drops the narrowest candidates.
            std::sort(measured.begin(), measured.end(), std::greater<>());
            // The tenth is compared in whole numbers: with a widest text of 200 pixels, 180 is
            // kept (1800 >= 1800) and 179 is not.
            for (const auto& [width, i] : measured)
                if (width * 10 >= most * 9 && m_widest[c].size() < 64)
                    m_widest[c].push_back(i);
            widths[c] = std::max(widths[c], most);
        } else {
            for (const std::size_t i : m_widest[c])
                widths[c] = std::max(widths[c], extent(i));
        }
        dc.SelectObject(previous);
        // A text of 100 with padding 3 gives 107. A shown column without any text still ends above
        // 0, which keeps ColumnBands from taking it for a hidden one.
        widths[c] += 2 * padding + 1;
    }
    // Set only after the loop, so that the first call measures every shown column in full.
    m_measured = true;
    dc.RestoreDC(-1);
    return widths;
}

int CellSidePadding(int logPixelsX)
{
    // 3 pixels at 96 dpi, 18 at 600.
    return std::max(2, logPixelsX / 32);
}

long SumOfWidths(const std::vector<int>& widths)
{
    long sum = 0;
    for (const int w : widths)
        sum += w;
    return sum;
}

double FitTypeToWidth(double points, double smallest, long width, std::vector<int>& widths,
                      const std::function<std::vector<int>(double points)>& needs)
{
    // At 9 points, widths adding up to 1200 on a page of 1000 give 9 * 1000 / 1200 = 7.5 points,
    // which are then measured again. The sum exceeds the width inside the loop, so each round
    // shrinks the type.
    for (int step = 0; step < 4 && SumOfWidths(widths) > width && points > smallest; ++step) {
        points = std::max(smallest, points * width / static_cast<double>(SumOfWidths(widths)));
        widths = needs(points);
    }
    // Ends at the smallest size at the latest. The table may still be too wide then, which is left
    // to ColumnBands; the widths match the size answered either way.
    while (SumOfWidths(widths) > width && points > smallest) {
        points = std::max(smallest, points - 0.25);
        widths = needs(points);
    }
    return points;
}

// Widths 50, 0, 60, 80, 40 on a page of 150 give the bands {0, 2}, {0, 3} and {0, 4}: column 1 is
// hidden, and column 0 is repeated because 50 + 80 and 50 + 40 both fit. With nothing to show, the
// answer is one empty band, so the page count never drops to 0.
std::vector<std::vector<std::size_t>> ColumnBands(const std::vector<int>& widths, long width)
{
    std::vector<std::vector<std::size_t>> bands(1);
    std::optional<std::size_t> first;
    long used = 0;
    for (std::size_t c = 0; c < widths.size(); ++c) {
        if (widths[c] <= 0)
            continue;
        if (!first)
            first = c;
        // The test for an empty band lets an overwide first column into the band already open
        // instead of leaving an empty one before it.
        if (!bands.back().empty() && used + widths[c] > width) {
            bands.emplace_back();
            used = 0;
            if (widths[*first] + widths[c] <= width) {
                bands.back().push_back(*first);
                used = widths[*first];
            }
        }
        bands.back().push_back(c);
        used += widths[c];
    }
    return bands;
}

// Fonts and pixel positions for one device, made afresh by each Measure call and not kept between
// pages.
struct CListPrinter::Layout {
    CRect area;
    CFont title, subtitle, heading, line, footer;
    int titleHeight{0}, subtitleHeight{0}, rowHeight{0}, padding{0}, sidePadding{0}, rule{1};
    int headingTop{0}, firstRowTop{0}, footerTop{0};
};

void CListPrinter::SetTitle(std::string title, std::string subtitle)
{
    m_title = std::move(title);
    m_subtitle = std::move(subtitle);
}

void CListPrinter::SetColumns(std::vector<Column> columns)
{
    m_columns = std::move(columns);
    // No pages means no valid layout, so the next PrintPage paginates first; the stored widths and
    // bands belong to the old columns.
    m_pages = 0;
}

void CListPrinter::SetLines(std::vector<std::vector<std::string>> lines)
{
    m_lines = std::move(lines);
    m_pages = 0;
}

CListPrinter::Layout CListPrinter::Measure(CDC& dc) const
{
    const int dpiY = dc.GetDeviceCaps(LOGPIXELSY);
    Layout l;
    l.area = TableArea(dc);
    l.title = ArialFont(dc, 12, true);
    l.subtitle = ArialFont(dc, 10, false);
    l.heading = ArialFont(dc, m_tablePoints, true);
    l.line = ArialFont(dc, m_tablePoints, false);
    l.footer = ArialFont(dc, 8, false);
    l.padding = CellPadding(dc);
    l.sidePadding = CellSidePadding(dc.GetDeviceCaps(LOGPIXELSX));
    l.rule = std::max(1, dpiY / 150);
    l.titleHeight = m_title.empty() ? 0 : LineHeight(dc, l.title);
    l.subtitleHeight = m_subtitle.empty() ? 0 : LineHeight(dc, l.subtitle);
    l.rowHeight = LineHeight(dc, l.line) + 2 * l.padding;
    // The gap of a sixth of an inch is added only when there is a title or subtitle to set off.
    l.headingTop = l.area.top + l.titleHeight + l.subtitleHeight + (l.titleHeight + l.subtitleHeight > 0 ? dpiY / 6 : 0);
    // The rule's thickness is part of the heading row, so the first line starts just below it.
    l.firstRowTop = l.headingTop + LineHeight(dc, l.heading) + 2 * l.padding + l.rule;
    l.footerTop = l.area.bottom - LineHeight(dc, l.footer);
    return l;
}

void CListPrinter::LayOutColumns(CDC& dc)
{
    const int pageWidth = TableArea(dc).Width();
    const int padding = CellSidePadding(dc.GetDeviceCaps(LOGPIXELSX));
    std::vector<std::string> headings;
    std::vector<bool> shown;
    for (const Column& column : m_columns) {
        headings.push_back(column.heading);
        shown.push_back(column.width > 0);
    }
    // Shared by all calls of needs below, so only the first of them measures every text.
    CColumnTexts texts(headings, m_lines, shown);
    const auto needs = [&](double points) {
        return texts.Widths(dc, points, [&](std::size_t, double size) {
            return CColumnTexts::Fonts{ArialFont(dc, size, true), ArialFont(dc, size, false)};
        }, padding);
    };

    m_tablePoints = kTablePoints;
    m_columnWidths = needs(m_tablePoints);
    // The list's own widths where the page has room for them and they hold the texts.
    std::vector<int> own = m_columnWidths;
    const double dpiX = dc.GetDeviceCaps(LOGPIXELSX);
    // List widths are screen pixels at 96 an inch: 100 becomes 625 at 600 dpi. A column never gets
    // less than its texts need.
    for (std::size_t c = 0; c < m_columns.size(); ++c)
        if (m_columns[c].width > 0)
            own[c] = std::max(own[c], static_cast<int>(m_columns[c].width * dpiX / 96.0));
    // The list's widths are taken for all columns or for none. Otherwise the text widths stand,
    // and the type shrinks only if those are too wide as well.
    if (SumOfWidths(own) <= pageWidth)
        m_columnWidths = own;
    else
        m_tablePoints = FitTypeToWidth(m_tablePoints, kSmallestTablePoints, pageWidth, m_columnWidths, needs);
    m_bands = ColumnBands(m_columnWidths, pageWidth);
}

int CListPrinter::Paginate(CDC& dc)
{
    dc.SaveDC();
    dc.SetMapMode(MM_TEXT);
    LayOutColumns(dc);
    const Layout l = Measure(dc);
    dc.RestoreDC(-1);
    // A sixth of an inch between the last line and the page number.
    const int footerGap = dc.GetDeviceCaps(LOGPIXELSY) / 6;
    // At least one line goes on a page, however low the page, which also keeps the division below
    // from dividing by 0.
    m_linesPerPage = std::max(1, (l.footerTop - footerGap - l.firstRowTop) / std::max(1, l.rowHeight));
    const int lines = static_cast<int>(m_lines.size());
    // Rounded up: 45 lines at 20 a page take (45 + 19) / 20 = 3 pages. An empty list still gets
    // one, with its headings.
    m_rowPages = std::max(1, (lines + m_linesPerPage - 1) / m_linesPerPage);
    m_pages = m_rowPages * static_cast<int>(m_bands.size());
    m_laidOutFor = CSize(dc.GetDeviceCaps(HORZRES), dc.GetDeviceCaps(VERTRES));
    m_laidOutDpi = dc.GetDeviceCaps(LOGPIXELSX);
    return m_pages;
}

bool CListPrinter::PrintPage(CDC& dc, int page)
{
    // Has to come before the range check, which needs a page count valid for this device.
    if (m_pages == 0 || m_laidOutFor != CSize(dc.GetDeviceCaps(HORZRES), dc.GetDeviceCaps(VERTRES)) ||
        m_laidOutDpi != dc.GetDeviceCaps(LOGPIXELSX))
        Paginate(dc);
    if (page < 1 || page > m_pages)
        return false;
    dc.SaveDC();
    dc.SetMapMode(MM_TEXT);
    dc.SetTextColor(RGB(0, 0, 0));
    const Layout l = Measure(dc);
    // DT_NOPREFIX prints an ampersand as it is instead of underlining the next letter.
    const unsigned line = DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS;
    // With 3 pages of lines to a band, page 5 is index 4: band 4 / 3 = 1 and page 4 % 3 = 1 within
    // it, both counted from 0.
    const std::vector<std::size_t>& band = m_bands[static_cast<std::size_t>((page - 1) / m_rowPages)];
    const int rowPage = (page - 1) % m_rowPages;

    int y = l.area.top;
    if (!m_title.empty()) {
        dc.SelectObject(l.title);
        CRect r(l.area.left, y, l.area.right, y + l.titleHeight);
        dc.DrawText(m_title, &r, DT_CENTER | line);
        y += l.titleHeight;
    }
    if (!m_subtitle.empty()) {
        dc.SelectObject(l.subtitle);
        CRect r(l.area.left, y, l.area.right, y + l.subtitleHeight);
        dc.DrawText(m_subtitle, &r, DT_CENTER | line);
    }

    // Where the band's columns lie; a column wider than the page ends at its edge.
    std::vector<std::pair<int, int>> spans; // left, right
    int x = l.area.left;
    for (const std::size_t c : band) {
        const int right = std::min(x + m_columnWidths[c], static_cast<int>(l.area.right));
        spans.emplace_back(x, right);
        x = right;
    }

    // Headings and the rule under them.
    dc.SelectObject(l.heading);
    for (std::size_t i = 0; i < band.size(); ++i) {
        CRect r(spans[i].first + l.sidePadding, l.headingTop, spans[i].second - l.sidePadding, l.firstRowTop - l.rule);
        dc.DrawText(m_columns[band[i]].heading, &r, AlignFormat(m_columns[band[i]].align) | line);
    }
    CPen rule(PS_SOLID, l.rule, RGB(0, 0, 0));
    const CPen previousPen = dc.SelectObject(rule);
    // With every column hidden there are no spans, and the rule crosses the whole area.
    const int right = spans.empty() ? l.area.right : spans.back().second;
    dc.MoveTo(l.area.left, l.firstRowTop - l.rule);
    dc.LineTo(right, l.firstRowTop - l.rule);
    dc.SelectObject(previousPen);

    // The lines of this page.
    dc.SelectObject(l.line);
    const std::size_t first = static_cast<std::size_t>(rowPage) * static_cast<std::size_t>(m_linesPerPage);
    const std::size_t end = std::min(m_lines.size(), first + static_cast<std::size_t>(m_linesPerPage));
    int top = l.firstRowTop;
    for (std::size_t i = first; i < end; ++i, top += l.rowHeight)
        for (std::size_t b = 0; b < band.size(); ++b) {
            const std::size_t c = band[b];
            // A line may have fewer cells than there are columns; the rest stay blank.
            if (c >= m_lines[i].size())
                continue;
            CRect r(spans[b].first + l.sidePadding, top, spans[b].second - l.sidePadding, top + l.rowHeight);
            dc.DrawText(m_lines[i][c], &r, AlignFormat(m_columns[c].align) | line);
        }

    char footer[64];
    std::snprintf(footer, sizeof footer, "Page %d of %d", page, m_pages);
    dc.SelectObject(l.footer);
    CRect f(l.area.left, l.footerTop, l.area.right, l.area.bottom);
    dc.DrawText(footer, &f, DT_CENTER | line);
    // Gives the caller back its map mode, text colour and font; the early return above comes
    // before SaveDC, so the two stay paired.
    dc.RestoreDC(-1);
    return true;
}

} // namespace platform::print
