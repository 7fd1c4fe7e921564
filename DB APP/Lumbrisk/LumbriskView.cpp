// The Lumbrisk list view: its 13 columns filled from the document's rows, the list text, Copy Data and printing.
#include "DB APP/Lumbrisk/LumbriskView.h"

#include "DB APP/Lumbrisk/LumbriskDoc.h"
#include "DB APP/Lumbrisk/Resource.h"
#include "platform/print/DC.h"
#include "platform/print/PainterDC.h"
#include "platform/print/ViewPrinting.h"
#include "platform/print/PreviewView.h"
#include "platform/ui/Clipboard.h"
#include "platform/ui/FrameworkIds.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/PrintInfo.h"
#include "platform/ui/Text.h"
#include "platform/ui/WinApp.h"
#include "yqres/plot/view/NoChartText.h"

#include <QAbstractScrollArea>
#include <QEvent>
#include <QFontMetrics>
#include <QPainter>
#include <QWidget>

#include <algorithm>
#include <ostream>
#include <sstream>

namespace lumbrisk {

using namespace platform::ui;

namespace {
// The least width of a column in pixels; FillList widens a column whose text needs more.
constexpr int kColumnWidth = 75;
}

// Over the empty lines of the list, below its headings: the text drawn as the chart views draw theirs in the
// place of a chart. It covers the viewport, lets the mouse through and shows only while it has a text.
class CLumbriskView::CNoRowsText : public QWidget {
public:
    // The viewport is the Qt parent, so it deletes this widget; the event filter keeps the two the
    // same size.
    explicit CNoRowsText(QWidget* viewport) : QWidget(viewport)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        viewport->installEventFilter(this);
        hide();
    }
    void SetText(const std::string& text)
    {
        m_text = text;
        setGeometry(parentWidget()->rect());
        setVisible(!m_text.empty());
        // A repaint is requested explicitly because a new text of the same size and visibility
        // would otherwise leave the old one drawn.
        update();
    }
    const std::string& GetText() const { return m_text; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == parentWidget() && event->type() == QEvent::Resize)
            setGeometry(parentWidget()->rect());
        // Returning false passes the event on, so the viewport still handles its own resize.
        return false;
    }
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        platform::print::CPainterDC dc(painter, platform::print::ScreenCaps(*this));
        yqres::DrawNoChartText(dc, CRect(0, 0, width(), height()), m_text);
    }

private:
    std::string m_text;
};

CLumbriskView::CLumbriskView()
{
    AddCommand(ID_EDIT_COPY_DATA, &CLumbriskView::OnCopyData);
    AddUpdateCommandUI(ID_EDIT_COPY_DATA, [this](CCmdUI* ui) { ui->Enable(HasLines()); });
    AddCommand(ID_FILE_PRINT, [this] { platform::print::OnFilePrint(*this); });
    AddCommand(ID_FILE_PRINT_DIRECT, [this] { platform::print::OnFilePrint(*this, true); });
    AddCommand(ID_FILE_PRINT_PREVIEW, [this] { platform::print::OnFilePrintPreview(*this); });
}

CLumbriskView::~CLumbriskView() = default;

CLumbriskDoc* CLumbriskView::GetDocument() const
{
    // Null when there is no document or it is of another class; callers test for that.
    return dynamic_cast<CLumbriskDoc*>(CView::GetDocument());
}

bool CLumbriskView::PreCreateWindow(CREATESTRUCT& cs)
{
    // The styles are set before the base class sees them: report mode gives the list its columns,
    // and the selection stays visible when the list loses the focus.
    cs.style |= LVS_REPORT | LVS_SHOWSELALWAYS;
    return CListView::PreCreateWindow(cs);
}

void CLumbriskView::OnInitialUpdate()
{
    CListView::OnInitialUpdate();
    // Run after the base class so that the printer is bound to the list even before the first
    // evaluation.
    ConfigurePrinter();
}

void CLumbriskView::ConfigurePrinter()
{
    // The fixed name stands in as print title when no application object exists.
    const CWinApp* app = AfxGetApp();
    m_printer.SetTitle(app != nullptr ? app->GetAppTitle() : std::string("Lumbrisk"), {});
    platform::print::SetListPrinterContents(m_printer, GetListCtrl());
}

void CLumbriskView::OnUpdate(CView*, LPARAM lHint, CObject*)
{
    // Updates with another hint must not touch the list, or they would rebuild it and lose the
    // user's selection.
    if (lHint != local_app::kEvaluationHint || GetDocument() == nullptr)
        return;
    ClearList();
    // The list is filled before the overlay is set, because HasLines counts the items now in the
    // control.
    FillList();
    if (m_noRows == nullptr)
        if (auto* list = qobject_cast<QAbstractScrollArea*>(GetListCtrl().GetWidget()))
            m_noRows = new CNoRowsText(list->viewport());
    if (m_noRows != nullptr)
        m_noRows->SetText(HasLines() ? std::string() : GetDocument()->GetNoRowsText());
}

void CLumbriskView::ClearList()
{
    CListCtrl& list = GetListCtrl();
    list.DeleteAllItems();
    // Deleting the first column moves the others down, so index 0 is right until none is left.
    while (list.GetColumnCount() > 0)
        list.DeleteColumn(0);
}

// Works in two passes: all titles and cells are measured first, then columns are inserted at their
// final width and the lines added. ClearList must have run, or the new columns would join the old
// ones.
void CLumbriskView::FillList()
{
    const CLumbriskDoc* doc = GetDocument();
    if (doc == nullptr)
        return;
    CListCtrl& list = GetListCtrl();
    // Columns are 75 pixels wide, or as wide as their longest text.
    const QFontMetrics metrics(list.GetWidget() != nullptr ? list.GetWidget()->font() : QFont());
    std::vector<int> widths;
    const auto widen = [&](std::size_t column, const std::string& text) {
        // The vector grows on demand, each new entry starting at the least width.
        if (widths.size() <= column)
            widths.resize(column + 1, kColumnWidth);
        // With 16 pixels of margin, a text 50 pixels wide needs 66 and leaves the column at 75,
        // while one of 90 widens it to 106. A later shorter text never narrows it.
        widths[column] = std::max(widths[column], metrics.horizontalAdvance(ToQString(text)) + 16);
    };
    for (std::size_t c = 0; c < doc->GetColumnTitles().size(); ++c)
        widen(c, doc->GetColumnTitles()[c]);
    std::vector<std::vector<std::string>> lines;
    for (const local_app::CData& row : doc->GetRows()) {
        lines.push_back(local_app::RowCells(row));
        for (std::size_t c = 0; c < lines.back().size(); ++c)
            widen(c, lines.back()[c]);
    }
    int column = 0;
    for (const std::string& title : doc->GetColumnTitles()) {
        // Every title was measured above, so widths has an entry for each column inserted here.
        list.InsertColumn(column, title, LVCFMT_CENTER, widths[static_cast<std::size_t>(column)]);
        ++column;
    }
    int line = 0;
    for (const auto& cells : lines) {
        // The first cell makes the item and the rest become its further columns; front() requires
        // that RowCells gives at least one cell.
        list.InsertItem(line, cells.front());
        for (int cell = 1; cell < static_cast<int>(cells.size()); ++cell)
            list.SetItemText(line, cell, cells[static_cast<std::size_t>(cell)]);
        ++line;
    }
    // The printer is set up again now that the columns and lines have changed.
    ConfigurePrinter();
}

void CLumbriskView::WriteListText(std::ostream& out) const
{
    // The text is read back from the control rather than the document, so Copy Data and Save List
    // View give what the list holds. Both go through this method.
    const CListCtrl& list = GetListCtrl();
    std::vector<std::string> headings;
    // A heading is cut to its first 256 characters; cells are taken whole.
    for (int c = 0; c < list.GetColumnCount(); ++c)
        headings.push_back(list.GetColumnHeading(c).substr(0, 256));
    std::vector<std::vector<std::string>> lines;
    for (int i = 0; i < list.GetItemCount(); ++i) {
        std::vector<std::string> cells;
        for (int c = 0; c < list.GetColumnCount(); ++c)
            cells.push_back(list.GetItemText(i, c));
        lines.push_back(std::move(cells));
    }
    local_app::WriteListText(out, headings, lines);
}

std::string CLumbriskView::ListText() const
{
    std::ostringstream out;
    WriteListText(out);
    return out.str();
}

bool CLumbriskView::HasLines() const
{
    return GetListCtrl().GetItemCount() > 0;
}

std::string CLumbriskView::GetNoRowsText() const
{
    // isHidden tells only whether the overlay itself was hidden, so its text is reported even
    // while the window around it is not on screen.
    return m_noRows != nullptr && !m_noRows->isHidden() ? m_noRows->GetText() : std::string();
}

void CLumbriskView::OnCopyData()
{
    if (GetDocument() == nullptr)
        return;
    // The clipboard can be refused, for example while another program holds it; the user is then
    // told.
    if (!CopyTextToClipboard(ListText(), this))
        AfxMessageBox("Cannot open clipboard.");
}

bool CLumbriskView::OnPreparePrinting(CPrintInfo* pInfo)
{
    return DoPreparePrinting(pInfo);
}

void CLumbriskView::OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo)
{
    ConfigurePrinter();
    // Pages can be counted only here, where the device context is known. An empty list that
    // paginates to 0 still gives a range of one page.
    pInfo->SetMaxPage(static_cast<unsigned>(std::max(m_printer.Paginate(*pDC), 1)));
}

void CLumbriskView::OnPrint(CDC* pDC, CPrintInfo* pInfo)
{
    // The page number refers to the pagination made in OnBeginPrinting.
    m_printer.PrintPage(*pDC, static_cast<int>(pInfo->m_nCurPage));
}

// Nothing to release: the printer is a member and serves the next job too.
void CLumbriskView::OnEndPrinting(CDC*, CPrintInfo*) {}

} // namespace lumbrisk
