// Ruvenza's printed channel list: pages of 58 rows under a header, one table per page of the combo's database with
// its columns fitted to the list, over pages across where it is too wide; the page object of a print job and the titles.
#include "DB APP/Ruvenza/RuvenzaView.h"

#include "DB APP/Ruvenza/Resource.h"
#include "platform/print/GdiDefs.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/ListCtrl.h"
#include "platform/ui/PrintInfo.h"
#include "yqres/print/Page.h"
#include "yqres/print/PageState.h"
#include "yqres/print/PrintTable.h"
#include "yqres/print/PrintTableFit.h"

#include <algorithm>

namespace ruvenza {

using namespace platform::ui;

namespace {

// The first page of rows gives two of these to the title, so it holds rows 0 to 55 and the second
// page rows 56 to 113. PrintPageCount and PrintPage both work with that shift of two and must
// change together.
constexpr int kRowsPerPage = 58;
constexpr unsigned kHeaderFlags = PT_SINGLELINE | PT_ITALIC | PT_UNDERLINE; // 0x206
constexpr unsigned kTitleFlags = PT_CENTER | PT_BOLD;                      // 0x81
constexpr unsigned kCommentFlags = PT_LEFT;                                 // 32
constexpr int kCellSize = 9;
constexpr int kCommentSize = 7;

// How the cells of a column of the table are printed, and measured for the fit: the comments, the last column,
// smaller and to the left; the others centred.
CPrintTableCellStyle CellStyle(std::size_t column, std::size_t columns)
{
    // FitPrintColumns measures with the same style that PrintInstTable prints with, which keeps
    // the fitted widths true. The column is its place in the full table, so with 7 columns only
    // column 6 gets the comment style.
    return column + 1 == columns ? CPrintTableCellStyle{kCommentSize, kCommentFlags}
                                 : CPrintTableCellStyle{kCellSize, PT_CENTER};
}

} // namespace

int CRuvenzaView::PrintPageCount(int rows)
{
    if (rows <= 0)
        return 1;
    // The 2 stands for the title's rows and the rest rounds up: 56 rows give 115 / 58 = 1 page, 57
    // rows give 116 / 58 = 2.
    return (rows + 2 + kRowsPerPage - 1) / kRowsPerPage;
}

bool CRuvenzaView::OnPreparePrinting(CPrintInfo* pInfo)
{
    // Counts the pages of rows only, since the columns have not been fitted yet. OnBeginPrinting
    // sets the maximum anew once it knows the bands of columns.
    pInfo->SetMaxPage(static_cast<unsigned>(PrintPageCount(GetListCtrl().GetItemCount())));
    return DoPreparePrinting(pInfo);
}

void CRuvenzaView::OnBeginPrinting(platform::print::CDC* pDC, CPrintInfo* pInfo)
{
    // An earlier job's fit must not survive: with no columns to fit, the page count below and
    // PrintPage would go on using it.
    m_pPage.reset();
    m_pPrintFit.reset();
    // The columns are fitted once for the job, on its device; a table too wide for the page adds pages across.
    if (const std::vector<SPrintColumn> columns = PrintColumns(DatabaseIndex()); !columns.empty() && pDC != nullptr) {
        pDC->SaveDC();
        CPage measuring(pInfo, pDC, platform::print::MM_ANISOTROPIC);
        m_pPrintFit = std::make_unique<CPrintTableFit>(FitPrintColumns(&measuring, columns));
        pDC->RestoreDC(-1);
    }
    // No fit, or a fit without bands, counts as one band, so the product below cannot drop to zero
    // pages. With 120 rows and 2 bands it is 3 * 2 = 6.
    const unsigned bands = m_pPrintFit ? static_cast<unsigned>(std::max<std::size_t>(m_pPrintFit->bands.size(), 1)) : 1;
    const unsigned pages = static_cast<unsigned>(PrintPageCount(GetListCtrl().GetItemCount())) * bands;
    // All the pages asked for: the pages across too.
    if (pInfo->GetToPage() >= pInfo->GetMaxPage())
        pInfo->SetPageRange(pInfo->GetFromPage(), pages);
    // The new maximum comes after the test above, which needs the old one. With 3 pages of rows
    // and 2 bands, a job up to page 3 is stretched to 6, while one up to page 2 keeps its range.
    pInfo->SetMaxPage(pages);
    CListViewExt::OnBeginPrinting(pDC, pInfo);
}

void CRuvenzaView::OnPrint(platform::print::CDC* pDC, CPrintInfo* pInfo)
{
    // One page object serves the whole job; a job on another device gets its own.
    if (!m_pPage || m_pPage->GetDC() != pDC)
        m_pPage = std::make_unique<CPage>(pInfo, pDC, platform::print::MM_ANISOTROPIC);
    PrintPage(m_pPage.get(), static_cast<int>(pInfo->m_nCurPage));
}

void CRuvenzaView::OnEndPrinting(platform::print::CDC* pDC, CPrintInfo* pInfo)
{
    // The page object is tied to the job's device and the fit to its measurements, so neither may
    // outlive the job. Without a fit, PrintPage measures on the page it is given.
    m_pPage.reset();
    m_pPrintFit.reset();
    CListViewExt::OnEndPrinting(pDC, pInfo);
}

void CRuvenzaView::GetPrintTitles(std::string& database, std::string& testNumbers) const
{
    std::string shown;
    if (auto* combo = dynamic_cast<CComboBox*>(GetBarControl(IDC_DBNAME)))
        shown = combo->GetWindowText();
    // Leading blanks go first, so that the three characters taken next belong to the name: "  BIO"
    // on production gives "BIODB (Production)". A text of blanks only becomes empty, and the title
    // then starts with "DB".
    shown.erase(0, shown.find_first_not_of(' ') == std::string::npos ? shown.size() : shown.find_first_not_of(' '));
    database = shown.substr(0, 3) + (IsProduction() ? "DB (Production)" : "DB (Development)");
    if (TestNumberText.empty()) {
        testNumbers = "Test Number = " + BarText(IDC_TESTNUMBERS);
    } else {
        const std::size_t equals = TestNumberText.find('=');
        testNumbers = "Test Number = " + (equals == std::string::npos ? TestNumberText : TestNumberText.substr(equals + 1));
    }
}

void CRuvenzaView::PrintPage(CPage* page, int pageNumber)
{
    const std::vector<SPrintColumn> columns = PrintColumns(DatabaseIndex());
    // Outside a print job the columns are fitted on the page's own device.
    const CPrintTableFit fit = m_pPrintFit ? *m_pPrintFit : FitPrintColumns(page, columns);
    // The pages of all rows show the first band of columns, then those of the next band follow.
    const int rowPages = PrintPageCount(GetListCtrl().GetItemCount());
    const int bands = static_cast<int>(std::max<std::size_t>(fit.bands.size(), 1));
    // With 3 pages of rows and 2 bands, page 5 gives (5 - 1) / 3 = 1, the second band, and 5 - 1 *
    // 3 = 2, its second page of rows. The division relies on PrintPageCount returning at least 1.
    const int band = std::clamp((pageNumber - 1) / rowPages, 0, bands - 1);
    const int rowPage = pageNumber - band * rowPages;
    int first = kRowsPerPage * (rowPage - 1);
    int end = kRowsPerPage * rowPage;
    page->SetRightEdge(7.5);
    page->SetBottomEdge(11.0);
    double y = page->PrintRowText(0.5, 0.5, kHeaderFlags, 8,
                                  "Instrumentation Information, ZIQ Data Center, ZORVA, U.S. VUX");
    std::string database, testNumbers;
    GetPrintTitles(database, testNumbers);
    if (rowPage == 1) {
        y = page->PrintRowText(0.8, 0.0, kTitleFlags, 14, "INST Info in " + database + " Where " + testNumbers);
        end -= 2;
    } else {
        first -= 2;
        end -= 2;
        y = page->PrintRowText(y, 0.01, PT_SINGLELINE, 8, std::string(34, ' '));
    }
    page->SetLineSpacing(1.0);
    const auto shown = static_cast<std::size_t>(band);
    switch (DatabaseIndex()) {
    case 0:
        PrintBioInstTable(page, first, end, y, fit, shown);
        break;
    case 1:
        PrintComInstTable(page, first, end, y, fit, shown);
        break;
    case 2:
        PrintVehInstTable(page, first, end, y, fit, shown);
        break;
    default:
        break;
    }
}

void CRuvenzaView::MakePrintTableHeader(CPrintTableSpec& header, int columns, int rows, double y)
{
    header.inches = 1;
    header.equalWidths = 0;
    header.fontSize = 10;
    header.penWidth = 1;
    header.frame = 1;
    header.rowLines = 1;
    header.columnLines = 1;
    header.headingLines = 1;
    header.columnCount = columns;
    header.rowCount = rows;
    header.top = y;
    header.left = 0.8;
    header.right = 7.5;
}

void CRuvenzaView::SetPrintColumn(CPrintTableColumn& column, double width, const std::string& title)
{
    column.width = width;
    column.heading = title;
}

std::vector<CRuvenzaView::SPrintColumn> CRuvenzaView::PrintColumns(int databaseIndex)
{
    // Each entry gives width, heading and list column; the list column is not the print order, as
    // Sentyp comes second in case 0 but is read from list column 7. The widths of case 0 add up to
    // 1.1 + 5 * 0.4 + 4.6 = 7.7, more than the 7.5 - 0.8 = 6.7 of the table, so the page depends
    // on the fit. The comments must stay last, where CellStyle looks for them.
    switch (databaseIndex) {
    case 0:
        return {{1.1, "File Name", 0}, {0.4, "Sentyp", 7}, {0.4, "Senatt", 3}, {0.4, "Axis", 4}, {0.4, "Yunit", 5},
                {0.4, "Dastat", 6}, {4.6, "Inscom", 8}};
    case 1:
        return {{1.1, "File Name", 0}, {0.4, "Vehno", 3}, {0.4, "Sentyp", 9}, {0.4, "Senatt", 4}, {0.4, "Axis", 5},
                {0.4, "Yunit", 6}, {0.4, "Dastat", 7}, {0.4, "Chstat", 8}, {3.4, "Inscom", 10}};
    case 2:
        return {{1.1, "File Name", 0}, {0.4, "Vehno", 3}, {0.4, "Senloc", 4}, {0.4, "Sentyp", 10}, {0.4, "Senatt", 5},
                {0.4, "Axis", 6}, {0.4, "Yunit", 7}, {0.4, "Dastat", 8}, {0.4, "Chstat", 9}, {3.4, "Inscom", 11}};
    default:
        return {};
    }
}

CPrintTableFit CRuvenzaView::FitPrintColumns(CPage* page, const std::vector<SPrintColumn>& columns) const
{
    if (columns.empty())
        return {};
    CPrintTableSpec header;
    MakePrintTableHeader(header, static_cast<int>(columns.size()), 0, 0.0);
    std::vector<CPrintTableCellStyle> styles;
    for (std::size_t c = 0; c < columns.size(); ++c) {
        SetPrintColumn(header.columns[c], columns[c].width, columns[c].title);
        styles.push_back(CellStyle(c, columns.size()));
    }
    // All rows of the list are measured, not just one page's, so the pages of a job share the same
    // widths. The max keeps a negative count from turning into a huge unsigned size.
    std::vector<std::vector<std::string>> cells(static_cast<std::size_t>(std::max(GetListCtrl().GetItemCount(), 0)));
    for (std::size_t row = 0; row < cells.size(); ++row)
        for (const SPrintColumn& column : columns)
            cells[row].push_back(GetListCtrl().GetItemText(static_cast<int>(row), column.listColumn));
    return FitPrintTable(*page, header, styles, cells, true);
}

void CRuvenzaView::PrintInstTable(CPage* page, const std::vector<SPrintColumn>& columns, int& first, int& end, double& y,
                                  const CPrintTableFit& fit, std::size_t band)
{
    y += 0.1;
    const int rows = GetListCtrl().GetItemCount();
    // first, end and y are the caller's variables and are changed here. On the second page of a
    // 60-row list 56 to 114 shrinks to 56 to 60, four rows; a page past the last row gets a table
    // of no rows.
    end = std::min(end, rows);
    first = std::max(first, 0);
    CPrintTableSpec header;
    MakePrintTableHeader(header, static_cast<int>(columns.size()), std::max(end - first, 0), y);
    for (std::size_t c = 0; c < columns.size(); ++c)
        SetPrintColumn(header.columns[c], columns[c].width, columns[c].title);
    // The band's columns in the widths of the fit; without one, all columns in the widths given.
    std::vector<std::size_t> shown;
    if (band < fit.bands.size()) {
        SetPrintTableBand(header, fit, band);
        shown.assign(fit.bands[band].begin(), fit.bands[band].end());
    } else {
        for (std::size_t c = 0; c < columns.size(); ++c)
            shown.push_back(c);
    }
    page->MakeTable(&header);
    for (int row = first; row < end; ++row) {
        for (std::size_t i = 0; i < shown.size(); ++i) {
            // i is the place within the band and c the place in the full table. The cell is drawn
            // at i, while text and style go by c: judged by the band alone, the last column of
            // each band would pass for the comments.
            const std::size_t c = shown[i];
            const CPrintTableCellStyle style = CellStyle(c, columns.size());
            // The cell texts are printed as they stand: a "%" is a character.
            page->PrintTableCellText(&header, row - first, static_cast<int>(i), fit.Size(style.size), style.flags,
                                     GetListCtrl().GetItemText(row, columns[c].listColumn));
        }
    }
    y = header.bottom + 0.05;
}

void CRuvenzaView::PrintVehInstTable(CPage* page, int& first, int& end, double& y, const CPrintTableFit& fit,
                                     std::size_t band)
{
    // The 2 has to match the case in PrintPage: the fit was made from
    // PrintColumns(DatabaseIndex()), and its bands are column numbers of that set.
    PrintInstTable(page, PrintColumns(2), first, end, y, fit, band);
}

void CRuvenzaView::PrintComInstTable(CPage* page, int& first, int& end, double& y, const CPrintTableFit& fit,
                                     std::size_t band)
{
    PrintInstTable(page, PrintColumns(1), first, end, y, fit, band);
}

void CRuvenzaView::PrintBioInstTable(CPage* page, int& first, int& end, double& y, const CPrintTableFit& fit,
                                     std::size_t band)
{
    PrintInstTable(page, PrintColumns(0), first, end, y, fit, band);
}

} // namespace ruvenza
