// Views: their widget, the paint through OnDraw, size changes, and the route to the document.
#include "platform/ui/View.h"

#include "platform/print/PainterDC.h"
#include "platform/ui/DocTemplate.h"
#include "platform/ui/Document.h"
#include "platform/ui/FrameWnd.h"
#include "platform/ui/PrintDialog.h"
#include "platform/ui/PrintInfo.h"
#include "platform/ui/WinApp.h"

#include <QEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QWidget>

namespace platform::ui {

// The base view's window: a plain white window painted by the view.
class CView::CPainted : public QWidget {
public:
    // The fill comes from the palette's Window role, so making that role white and switching
    // auto-fill on clears the area before paintEvent runs, and OnDraw starts on a white ground.
    // StrongFocus lets the view take the keyboard by Tab as well as by a click.
    CPainted(CView& view, QWidget* parent) : QWidget(parent), m_owner(view)
    {
        setAutoFillBackground(true);
        QPalette colours = palette();
        colours.setColor(QPalette::Window, Qt::white);
        setPalette(colours);
        setFocusPolicy(Qt::StrongFocus);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        print::CPainterDC dc(painter, print::ScreenCaps(*this));
        RunGuarded(&m_owner, [&] {
            // No print info is passed on screen, so an override of OnPrepareDC sees nullptr here
            // and must check before reading pages from it.
            m_owner.OnPrepareDC(&dc);
            m_owner.OnDraw(&dc);
        });
    }

private:
    CView& m_owner;
};

// Tells the view of its widget's size changes, whatever widget the view has.
class CView::CWatcher : public QObject {
public:
    CWatcher(CView& view, QObject* parent) : QObject(parent), m_owner(view) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // m_view is set before the filter is installed, so the comparison holds from the first
        // resize on.
        if (event->type() == QEvent::Resize && watched == m_owner.m_view) {
            const QSize size = static_cast<QResizeEvent*>(event)->size();
            RunGuarded(&m_owner, [&] { m_owner.OnSize(0, size.width(), size.height()); });
        }
        // False lets the event go on to the widget, which still lays itself out; true would
        // swallow it.
        return false;
    }

private:
    CView& m_owner;
};

CView::~CView()
{
    // The document is told first, so that it no longer lists a view that is being destroyed. The
    // QPointer is null when the parent has already deleted the widget, and deleting null does
    // nothing.
    if (m_pDocument != nullptr)
        m_pDocument->RemoveView(this);
    delete m_view.data();
}

// The order matters: the id and style must be in place before CreateViewWidget, because an
// override such as CTreeView's builds its control from them. Joining the document comes last, so a
// view whose creation fails is not added to it.
bool CView::Create(QWidget* parent, int id, CFrameWnd* frame, CCreateContext* context)
{
    m_pFrame = frame;
    SetDlgCtrlID(id);
    CREATESTRUCT cs;
    cs.style = m_style;
    if (!PreCreateWindow(cs))
        return false;
    m_style = cs.style;
    m_view = CreateViewWidget(parent);
    if (m_view == nullptr)
        return false;
    Attach(m_view);
    // The watcher is a child of the widget it watches and is deleted with it.
    m_view->installEventFilter(new CWatcher(*this, m_view));
    if (context != nullptr && context->m_pCurrentDoc != nullptr)
        context->m_pCurrentDoc->AddView(this);
    return true;
}

bool CView::PreCreateWindow(CREATESTRUCT&)
{
    return true;
}

QWidget* CView::CreateViewWidget(QWidget* parent)
{
    return new CPainted(*this, parent);
}

void CView::OnInitialUpdate()
{
    OnUpdate(nullptr, 0, nullptr);
}

void CView::OnUpdate(CView*, LPARAM, CObject*)
{
    // Without a widget there is nothing to repaint.
    if (GetWidget() != nullptr)
        Invalidate(true);
}

void CView::OnDraw(CDC*)
{
}

void CView::OnActivateView(bool, CView*, CView*)
{
}

void CView::OnSize(UINT, int, int)
{
}

bool CView::OnPreparePrinting(CPrintInfo*)
{
    return true;
}

void CView::OnBeginPrinting(CDC*, CPrintInfo*)
{
}

void CView::OnPrepareDC(CDC*, CPrintInfo*)
{
}

void CView::OnPrint(CDC* pDC, CPrintInfo*)
{
    OnDraw(pDC);
}

void CView::OnEndPrinting(CDC*, CPrintInfo*)
{
}

void CView::OnEndPrintPreview(CDC* pDC, CPrintInfo* pInfo, CPoint, platform::print::CPreviewView*)
{
    OnEndPrinting(pDC, pInfo);
}

// Fills the job in two ways: a preview or direct print takes the printer defaults and the whole
// range, otherwise the dialog decides. On cancel the job's printer and range stay as they were.
bool CView::DoPreparePrinting(CPrintInfo* pInfo)
{
    // The upper bound is raised to the lower one where needed: a minimum of 3 with a maximum of 2
    // gives pages 3 to 3.
    const unsigned min = pInfo->GetMinPage(), max = std::max(pInfo->GetMinPage(), pInfo->GetMaxPage());
    if (pInfo->m_bPreview || pInfo->m_bDirect) {
        platform::print::GetPrinterDeviceDefaults(pInfo->m_devMode);
        pInfo->SetPageRange(min, max);
        return true;
    }
    CPrintDialog dialog(false, PD_ALLPAGES | PD_USEDEVMODECOPIES | PD_NOSELECTION, AfxGetMainWnd());
    dialog.m_pd.nMinPage = static_cast<int>(min);
    dialog.m_pd.nMaxPage = static_cast<int>(max);
    dialog.m_pd.nFromPage = static_cast<int>(min);
    dialog.m_pd.nToPage = static_cast<int>(max);
    if (dialog.DoModal() != IDOK)
        return false;
    pInfo->m_devMode = dialog.GetDevMode();
    if (dialog.PrintRange())
        pInfo->SetPageRange(static_cast<unsigned>(dialog.GetFromPage()), static_cast<unsigned>(dialog.GetToPage()));
    else
        pInfo->SetPageRange(min, max);
    return true;
}

bool CView::OnCmdMsg(int id, CmdMsg what, CCmdUI* pCmdUI, Notification code)
{
    // The view's own handlers win; the document is asked only when they leave the command
    // unhandled.
    if (CWnd::OnCmdMsg(id, what, pCmdUI, code))
        return true;
    return m_pDocument != nullptr && m_pDocument->OnCmdMsg(id, what, pCmdUI, code);
}

} // namespace platform::ui
