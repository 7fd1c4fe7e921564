// Report lists in pages: the layout measured on the device, then title, headings, lines and page number drawn a page at a time.
#include "platform/print/ListPrinter.h"

#include "platform/print/DC.h"

#include <algorithm>
#include <cstdio>

namespace platform::print {

namespace {

CFont ArialFont(const CDC& dc, int points, bool bold)
{
    LOGFONT lf;
    lf.lfHeight = -MulDiv(points, dc.GetDeviceCaps(LOGPIXELSY), 72);
    lf.lfWeight = bold ? FW_BOLD : FW_NORMAL;
    lf.lfPitchAndFamily = VARIABLE_PITCH | FF_SWISS;
    SetFaceName(lf, "Arial");
    CFont font;
    font.CreateFontIndirect(lf);
    return font;
}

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

} // namespace

struct CListPrinter::Layout {
    CRect area;
    CFont title, subtitle, heading, line, footer;
    int titleHeight{0}, subtitleHeight{0}, rowHeight{0}, padding{0}, rule{1};
    int headingTop{0}, firstRowTop{0}, footerTop{0};
    std::vector<int> columnLeft, columnWidth;
};

void CListPrinter::SetTitle(std::string title, std::string subtitle)
{
    m_title = std::move(title);
    m_subtitle = std::move(subtitle);
}

void CListPrinter::SetColumns(std::vector<Column> columns)
{
    m_columns = std::move(columns);
}

void CListPrinter::SetLines(std::vector<std::vector<std::string>> lines)
{
    m_lines = std::move(lines);
}

CListPrinter::Layout CListPrinter::Measure(CDC& dc) const
{
    const int dpiX = dc.GetDeviceCaps(LOGPIXELSX), dpiY = dc.GetDeviceCaps(LOGPIXELSY);
    Layout l;
    l.area = CRect(dpiX / 2, dpiY / 2, std::max(dpiX / 2 + 1, dc.GetDeviceCaps(HORZRES) - dpiX / 2),
                   std::max(dpiY / 2 + 1, dc.GetDeviceCaps(VERTRES) - dpiY / 2));
    l.title = ArialFont(dc, 12, true);
    l.subtitle = ArialFont(dc, 10, false);
    l.heading = ArialFont(dc, 9, true);
    l.line = ArialFont(dc, 9, false);
    l.footer = ArialFont(dc, 8, false);
    l.padding = std::max(1, dpiY / 48);
    l.rule = std::max(1, dpiY / 150);
    l.titleHeight = m_title.empty() ? 0 : LineHeight(dc, l.title);
    l.subtitleHeight = m_subtitle.empty() ? 0 : LineHeight(dc, l.subtitle);
    l.rowHeight = LineHeight(dc, l.line) + 2 * l.padding;
    l.headingTop = l.area.top + l.titleHeight + l.subtitleHeight + (l.titleHeight + l.subtitleHeight > 0 ? dpiY / 6 : 0);
    l.firstRowTop = l.headingTop + LineHeight(dc, l.heading) + 2 * l.padding + l.rule;
    l.footerTop = l.area.bottom - LineHeight(dc, l.footer);

    // The list's widths in the device's pixels, shrunk to the page when they are wider.
    double total = 0;
    for (const Column& c : m_columns)
        total += std::max(0, c.width) * static_cast<double>(dpiX) / 96.0;
    const double scale = total > l.area.Width() ? l.area.Width() / total : 1.0;
    int x = l.area.left;
    for (const Column& c : m_columns) {
        const int w = static_cast<int>(std::max(0, c.width) * static_cast<double>(dpiX) / 96.0 * scale);
        l.columnLeft.push_back(x);
        l.columnWidth.push_back(w);
        x += w;
    }
    return l;
}

int CListPrinter::Paginate(CDC& dc)
{
    dc.SaveDC();
    dc.SetMapMode(MM_TEXT);
    const Layout l = Measure(dc);
    dc.RestoreDC(-1);
    m_linesPerPage = std::max(1, (l.footerTop - l.padding - l.firstRowTop) / std::max(1, l.rowHeight));
    const int lines = static_cast<int>(m_lines.size());
    m_pages = std::max(1, (lines + m_linesPerPage - 1) / m_linesPerPage);
    return m_pages;
}

bool CListPrinter::PrintPage(CDC& dc, int page)
{
    if (m_pages == 0)
        Paginate(dc);
    if (page < 1 || page > m_pages)
        return false;
    dc.SaveDC();
    dc.SetMapMode(MM_TEXT);
    dc.SetTextColor(RGB(0, 0, 0));
    const Layout l = Measure(dc);
    const unsigned line = DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS;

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

    // Headings and the rule under them.
    dc.SelectObject(l.heading);
    for (std::size_t c = 0; c < m_columns.size(); ++c) {
        CRect r(l.columnLeft[c] + l.padding, l.headingTop, l.columnLeft[c] + l.columnWidth[c] - l.padding,
                l.firstRowTop - l.rule);
        dc.DrawText(m_columns[c].heading, &r, AlignFormat(m_columns[c].align) | line);
    }
    CPen rule(PS_SOLID, l.rule, RGB(0, 0, 0));
    const CPen previousPen = dc.SelectObject(rule);
    const int right = m_columns.empty() ? l.area.right : l.columnLeft.back() + l.columnWidth.back();
    dc.MoveTo(l.area.left, l.firstRowTop - l.rule);
    dc.LineTo(right, l.firstRowTop - l.rule);
    dc.SelectObject(previousPen);

    // The lines of this page.
    dc.SelectObject(l.line);
    const std::size_t first = static_cast<std::size_t>(page - 1) * static_cast<std::size_t>(m_linesPerPage);
    const std::size_t end = std::min(m_lines.size(), first + static_cast<std::size_t>(m_linesPerPage));
    int top = l.firstRowTop;
    for (std::size_t i = first; i < end; ++i, top += l.rowHeight)
        for (std::size_t c = 0; c < m_columns.size() && c < m_lines[i].size(); ++c) {
            CRect r(l.columnLeft[c] + l.padding, top, l.columnLeft[c] + l.columnWidth[c] - l.padding, top + l.rowHeight);
            dc.DrawText(m_lines[i][c], &r, AlignFormat(m_columns[c].align) | line);
        }

    char footer[64];
    std::snprintf(footer, sizeof footer, "Page %d of %d", page, m_pages);
    dc.SelectObject(l.footer);
    CRect f(l.area.left, l.footerTop, l.area.right, l.area.bottom);
    dc.DrawText(footer, &f, DT_CENTER | line);
    dc.RestoreDC(-1);
    return true;
}

} // namespace platform::print
