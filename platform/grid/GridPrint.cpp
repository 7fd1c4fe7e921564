// Printing a grid: page layout on the device, each page's headings and cells scaled from the screen, PDF files.
#include "platform/grid/UGCtrl.h"

#include "platform/print/PrinterDC.h"

#include <QPainter>
#include <QPaintDevice>

#include <algorithm>
#include <map>
#include <stdexcept>

namespace platform::grid {

namespace {

// The screen resolution the grid's pixel sizes are meant for.
constexpr double kScreenDpi = 96.0;
// How much smaller than on the screen a grid may be printed to fit the page's width.
constexpr double kSmallestPrintScale = 0.6;
// Pixels beside a printed text beyond what the screen gives it, so that neighbouring numbers stay apart.
constexpr int kPrintedTextRoom = 6;

int MillimetresToPixels(long mm, int dpi)
{
    return static_cast<int>(static_cast<double>(mm) * dpi / 25.4 + 0.5);
}

} // namespace

void CUGCtrl::PrintSetOption(int option, long value)
{
    if (option >= UG_PRINT_TOPHEADING && option <= UG_PRINT_LANDSCAPE)
        m_printOptions[option] = value;
}

long CUGCtrl::PrintGetOption(int option) const
{
    if (option >= UG_PRINT_TOPHEADING && option <= UG_PRINT_LANDSCAPE)
        return m_printOptions[option];
    return 0;
}

int CUGCtrl::PrintWidth(int col) const
{
    return PrintedColWidth(m_model, m_printWidths, col);
}

int CUGCtrl::LayOutPages(int width, int height, int dpiX, int dpiY, int startCol, long startRow, int endCol,
                         long endRow)
{
    m_printPages.clear();
    m_printWidths.clear();
    if (dpiX <= 0 || dpiY <= 0)
        return 0;
    m_printLeft = MillimetresToPixels(m_printOptions[UG_PRINT_LEFTMARGIN], dpiX);
    m_printTop = MillimetresToPixels(m_printOptions[UG_PRINT_TOPMARGIN], dpiY);
    const int right = MillimetresToPixels(m_printOptions[UG_PRINT_RIGHTMARGIN], dpiX);
    const int bottom = MillimetresToPixels(m_printOptions[UG_PRINT_BOTTOMMARGIN], dpiY);
    const int pageWidth = width - m_printLeft - right, pageHeight = height - m_printTop - bottom;
    CPrintArea area;
    area.topHeading = m_printOptions[UG_PRINT_TOPHEADING] != 0;
    area.sideHeading = m_printOptions[UG_PRINT_SIDEHEADING] != 0;
    if (pageWidth <= 0 || pageHeight <= 0)
        return 0;

    // Columns at least as wide as their texts. Where they are too wide for the page, those wider than their texts
    // give up the difference in proportion, and where that is not enough, the grid is printed smaller.
    const int firstCol = std::max(startCol, 0), lastCol = std::min(endCol, GetNumberCols() - 1);
    const double sideWidth = area.sideHeading ? m_model.GetSH_Width() : 0.0;
    const auto totalOf = [&](const std::vector<int>& widths) {
        double total = sideWidth;
        for (int col = firstCol; col <= lastCol; ++col)
            total += widths[static_cast<std::size_t>(col)];
        return total;
    };
    const STextNeeds needs = MeasureTexts(startCol, endCol, startRow, endRow, area.topHeading, kPrintedTextRoom, true);
    std::vector<int> own;
    for (int col = 0; col < GetNumberCols(); ++col)
        own.push_back(m_model.GetColWidth(col));
    m_printWidths = WidenToNeeds(own, needs);
    const double page = pageWidth * kScreenDpi / dpiX; // in the grid's pixels
    if (totalOf(m_printWidths) > page) {
        // What the texts alone need.
        std::vector<int> least = own;
        for (int col = firstCol; col <= lastCol; ++col)
            if (least[static_cast<std::size_t>(col)] > 0)
                least[static_cast<std::size_t>(col)] = 1;
        least = WidenToNeeds(least, needs);
        // The widths they give up from: their own, or more where the texts alone place a join's room otherwise.
        std::vector<int> upper = m_printWidths;
        double surplus = 0.0;
        for (int col = firstCol; col <= lastCol; ++col) {
            const auto at = static_cast<std::size_t>(col);
            upper[at] = std::max(upper[at], least[at]);
            surplus += upper[at] - least[at];
        }
        const double keep = surplus > 0.0 ? std::clamp(1.0 - (totalOf(upper) - page) / surplus, 0.0, 1.0) : 0.0;
        for (int col = firstCol; col <= lastCol; ++col) {
            const auto at = static_cast<std::size_t>(col);
            m_printWidths[at] = least[at] + static_cast<int>((upper[at] - least[at]) * keep);
        }
    }
    const double total = totalOf(m_printWidths);
    const double fit = total > page ? std::max(kSmallestPrintScale, page / total) : 1.0;
    m_printScale = dpiX / kScreenDpi * fit;
    m_printScaleY = dpiY / kScreenDpi * fit;
    area.width = pageWidth / m_printScale;
    area.height = pageHeight / m_printScaleY;
    area.colWidths = m_printWidths;
    // The rows' headings on every band of columns: the locked columns, else the first column printed.
    area.repeatCols = std::max(m_model.GetLockedColumns(), area.sideHeading ? 0 : 1);
    m_printPages = LayoutPrintPages(m_model, startCol, startRow, endCol, endRow, area);
    return static_cast<int>(m_printPages.size());
}

int CUGCtrl::PrintInit(QPainter& dc, int startCol, long startRow, int endCol, long endRow)
{
    QPaintDevice* device = dc.device();
    if (device == nullptr) {
        m_printPages.clear();
        return 0;
    }
    return LayOutPages(device->width(), device->height(), device->logicalDpiX(), device->logicalDpiY(), startCol,
                       startRow, endCol, endRow);
}

int CUGCtrl::PrintInit(platform::print::CDC* dc, int startCol, long startRow, int endCol, long endRow)
{
    if (dc == nullptr) {
        m_printPages.clear();
        return 0;
    }
    // The device's own measures: a preview measures on its printer.
    return LayOutPages(dc->GetDeviceCaps(platform::print::HORZRES), dc->GetDeviceCaps(platform::print::VERTRES),
                       dc->GetDeviceCaps(platform::print::LOGPIXELSX), dc->GetDeviceCaps(platform::print::LOGPIXELSY),
                       startCol, startRow, endCol, endRow);
}

int CUGCtrl::PrintPage(platform::print::CDC* dc, int page)
{
    if (dc == nullptr || page < 1 || page > static_cast<int>(m_printPages.size()))
        return UG_ERROR;
    int result = UG_ERROR;
    if (!dc->PaintPixels([&](QPainter& painter) { result = PrintPage(painter, page); }))
        return UG_ERROR;
    return result;
}

int CUGCtrl::PrintPage(QPainter& dc, int page)
{
    if (page < 1 || page > static_cast<int>(m_printPages.size()))
        return UG_ERROR;
    const CPrintPage& layout = m_printPages[static_cast<std::size_t>(page - 1)];
    const bool topHeading = m_printOptions[UG_PRINT_TOPHEADING] != 0;
    const bool sideHeading = m_printOptions[UG_PRINT_SIDEHEADING] != 0;
    dc.save();
    dc.translate(m_printLeft, m_printTop);
    dc.scale(m_printScale, m_printScaleY);

    // Where each column and row of the page starts.
    const int x0 = sideHeading ? m_model.GetSH_Width() : 0;
    const int y0 = topHeading ? m_model.GetTH_Height() : 0;
    std::map<int, int> colX;
    int x = x0;
    for (const int col : layout.cols) {
        colX[col] = x;
        x += PrintWidth(col);
    }
    std::map<long, int> rowY;
    int y = y0;
    for (const long row : layout.rows) {
        rowY[row] = y;
        y += m_model.GetRowHeight(row);
    }

    if (topHeading) {
        int hy = 0;
        for (long row = -m_model.GetTH_NumberRows(); row <= -1; ++row) {
            const int height = m_model.GetRowHeight(row);
            if (height <= 0)
                continue;
            if (sideHeading)
                PrintCell(&dc, QRect(0, hy, x0, height), -1, row);
            for (const int col : layout.cols)
                PrintCell(&dc, QRect(colX[col], hy, PrintWidth(col), height), col, row);
            hy += height;
        }
    }
    for (const long row : layout.rows) {
        const int height = m_model.GetRowHeight(row);
        if (sideHeading) {
            int sx = 0;
            for (int col = -m_model.GetSH_NumberCols(); col <= -1; ++col) {
                const int width = m_model.GetColWidth(col);
                if (width > 0)
                    PrintCell(&dc, QRect(sx, rowY[row], width, height), col, row);
                sx += width;
            }
        }
        for (const int col : layout.cols) {
            const CUGRange* join = m_model.FindJoin(col, row);
            if (join == nullptr) {
                PrintCell(&dc, QRect(colX[col], rowY[row], PrintWidth(col), height), col, row);
                continue;
            }
            // A join is drawn once, from its first cell on this page over the part of it on the page.
            bool first = true;
            for (int c = join->startCol; c < col && first; ++c)
                first = colX.count(c) == 0;
            for (long r = join->startRow; r < row && first; ++r)
                first = rowY.count(r) == 0;
            if (!first)
                continue;
            int width = 0;
            for (int c = col; c <= join->endCol; ++c)
                if (colX.count(c) != 0)
                    width += PrintWidth(c);
            int joinHeight = 0;
            for (long r = row; r <= join->endRow; ++r)
                if (rowY.count(r) != 0)
                    joinHeight += m_model.GetRowHeight(r);
            PrintCell(&dc, QRect(colX[col], rowY[row], width, joinHeight), join->startCol, join->startRow);
        }
    }
    dc.restore();
    return UG_SUCCESS;
}

void CUGCtrl::PrintCell(QPainter* dc, const QRect& rect, int col, long row)
{
    CUGCell cell = m_model.GetCellIndirect(col, row);
    TypeOfCell(cell, true)->OnDraw(dc, rect, col, row, &cell, false, false);
}

int CUGCtrl::PrintToPdf(const std::filesystem::path& pdf, int startCol, long startRow, int endCol, long endRow)
{
    platform::print::DEVMODE mode;
    mode.dmOrientation = m_printOptions[UG_PRINT_LANDSCAPE] != 0 ? platform::print::DMORIENT_LANDSCAPE
                                                                 : platform::print::DMORIENT_PORTRAIT;
    mode.dmPrintQuality = 300;
    mode.output = pdf;
    platform::print::CPrinterDC printer(mode);
    const int pages = PrintInit(&printer, startCol, startRow, endCol, endRow);
    if (printer.StartDoc("Grid") <= 0)
        throw std::runtime_error("Cannot print to \"" + pdf.string() + "\"");
    for (int page = 1; page <= pages; ++page) {
        printer.StartPage();
        PrintPage(&printer, page);
        printer.EndPage();
    }
    if (printer.EndDoc() <= 0)
        throw std::runtime_error(printer.GetPrintError());
    return pages;
}

} // namespace platform::grid
