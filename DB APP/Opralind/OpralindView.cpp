// The rating grid view and the chart view of Opralind.
#include "DB APP/Opralind/OpralindView.h"

#include "DB APP/Opralind/OpralindDoc.h"
#include "DB APP/Opralind/Resource.h"
#include "platform/print/DC.h"
#include "platform/print/PreviewView.h"
#include "platform/print/ViewPrinting.h"
#include "platform/ui/FrameWnd.h"
#include "platform/ui/FrameworkIds.h"
#include "platform/ui/PrintInfo.h"
#include "platform/ui/WaitCursor.h"
#include "platform/ui/WinApp.h"

#include <QRect>

#include <algorithm>

namespace opralind {

using namespace platform::ui;

// The grid's handler captures this view, which is fine for its lifetime because the grid is a
// member and dies with the view.
COpralindView::COpralindView()
{
    AddCommand(ID_FILE_PRINT, [this] { platform::print::OnFilePrint(*this); });
    AddCommand(ID_FILE_PRINT_DIRECT, [this] { platform::print::OnFilePrint(*this, true); });
    AddCommand(ID_FILE_PRINT_PREVIEW, [this] { platform::print::OnFilePrintPreview(*this); });
    AddMessage(WM_COLLECT_PLOT_POINTS, &COpralindView::OnCollectPlotPoints);
    m_grid.SetPlotSelectionHandler([this] {
        // Sent, not posted: the points are in the document before the click's handling returns.
        CFrameWnd* frame = GetParentFrame();
        // The message goes to the frame's active view, not directly to this one, so points are
        // collected when that view handles WM_COLLECT_PLOT_POINTS.
        if (frame != nullptr && frame->GetActiveView() != nullptr)
            frame->GetActiveView()->SendMessage(WM_COLLECT_PLOT_POINTS);
    });
}

COpralindView::~COpralindView() = default;

COpralindDoc* COpralindView::GetDocument() const
{
    // Gives null when there is no document or it is of another type, so callers test the result.
    return dynamic_cast<COpralindDoc*>(CView::GetDocument());
}

QWidget* COpralindView::CreateViewWidget(QWidget* parent)
{
    QWidget* widget = CView::CreateViewWidget(parent);
    // Created with an empty rectangle; OnSize gives the grid its real size.
    m_grid.CreateGrid(widget, IDC_RATING_GRID, QRect());
    return widget;
}

bool COpralindView::HasBatchDialog() const
{
    const COpralindDoc* doc = GetDocument();
    return doc != nullptr && doc->GetBatchDialog() != nullptr;
}

void COpralindView::OnUpdate(CView*, LPARAM lHint, CObject*)
{
    // Other hints must not refill the grid. HINT_PLOT_POINTS comes back to this view from its own
    // OnCollectPlotPoints, and a refill then would wipe the ticks just made.
    if (lHint == HINT_BATCH_LOADED && m_grid.HasWindow())
        RefreshGrid();
}

void COpralindView::RefreshGrid()
{
    if (!HasBatchDialog())
        return;
    CWaitCursor wait;
    m_grid.SetPaintMode(false);
    // ShowRating empties the grid too, but FillRatingGrid returns before it when there are no
    // occupants, and the old rows would stay.
    m_grid.DeleteAllRows();
    FillRatingGrid();
    m_grid.RedrawAll();
    m_grid.SetPaintMode(true);
}

void COpralindView::FillRatingGrid()
{
    COpralindDoc* doc = GetDocument();
    if (doc == nullptr || doc->GetOccupants().empty())
        return;
    SRating rating = RateOccupants(doc->GetOccupants(), doc->GetTests());
    auto& messages = doc->GetMessages();
    // Appended behind the messages already in the document, so another fill adds its messages
    // again unless the list was emptied.
    messages.insert(messages.end(), rating.messages.begin(), rating.messages.end());
    m_grid.ShowRating(rating);
}

void COpralindView::SetColumnWidths()
{
    if (HasBatchDialog())
        m_grid.SetColumnWidths();
}

LRESULT COpralindView::OnCollectPlotPoints(WPARAM, LPARAM)
{
    COpralindDoc* doc = GetDocument();
    if (doc == nullptr || doc->GetBatchDialog() == nullptr)
        return 0;
    CWaitCursor wait;
    // Replaces the whole list, so rows no longer ticked drop out of the chart.
    doc->GetPlotPoints() = m_grid.TickedPoints();
    // With no sender named, the update is not withheld from any view; the chart view rebuilds
    // itself on this hint.
    doc->UpdateAllViews(nullptr, HINT_PLOT_POINTS, nullptr);
    return 0;
}

bool COpralindView::FindOccupantAtPoint(double hic, double chest, std::string& testNumber,
                                        std::string& location) const
{
    return m_grid.FindOccupantAtPoint(hic, chest, testNumber, location);
}

void COpralindView::OnDraw(CDC* pDC)
{
    // m_page is set by OnPrint before drawing gets here; on screen the grid covers the view and
    // just the background is filled.
    if (m_printing && pDC->IsPrinting()) {
        m_grid.PrintPage(pDC, m_page);
        return;
    }
    CRect area;
    pDC->GetClipBox(&area);
    pDC->FillSolidRect(area, kWhite);
}

void COpralindView::OnSize(UINT nType, int cx, int cy)
{
    CView::OnSize(nType, cx, cy);
    // A size message can come before the grid has a window.
    if (!m_grid.HasWindow())
        return;
    m_grid.SetPaintMode(false);
    m_grid.MoveWindow(0, 0, cx, cy);
    if (HasBatchDialog()) {
        // Going back to the nominal widths before each fit keeps rounding losses from adding up
        // over many resizes.
        SetColumnWidths();
        m_grid.FitColumns();
    }
    m_grid.RedrawAll();
    m_grid.SetPaintMode(true);
}

bool COpralindView::OnPreparePrinting(CPrintInfo* pInfo)
{
    return DoPreparePrinting(pInfo);
}

void COpralindView::OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo)
{
    // Landscape must be set before PrintInit, which counts the pages for the device context as it
    // then stands.
    if (pDC->IsPrinting()) {
        pInfo->m_devMode.dmOrientation = platform::print::DMORIENT_LANDSCAPE;
        pDC->ResetDC(pInfo->m_devMode);
    }
    // Column 0, the tick boxes, is not printed.
    const int pages = m_grid.PrintInit(pDC, kTestNumber, 0, m_grid.GetNumberCols() - 1, m_grid.GetNumberRows() - 1);
    // An empty grid still reports one page.
    pInfo->SetMaxPage(static_cast<unsigned>(std::max(pages, 1)));
    m_printing = true;
}

void COpralindView::OnPrint(CDC* pDC, CPrintInfo* pInfo)
{
    // Must precede the base call, which leads to OnDraw and its use of m_page.
    m_page = static_cast<int>(pInfo->m_nCurPage);
    CView::OnPrint(pDC, pInfo);
}

void COpralindView::OnEndPrinting(CDC*, CPrintInfo*)
{
    // Returns OnDraw to plain background filling.
    m_printing = false;
}

} // namespace opralind
