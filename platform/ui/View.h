// Views: the windows that show a document, drawn through OnDraw on screen and, driven by the print layer, on paper.
#pragma once

#include "platform/ui/Wnd.h"

#include <QPointer>

namespace platform::print {
class CDC;
class CPreviewView;
} // namespace platform::print

namespace platform::ui {

// Views draw on the drawing device that printing draws on, so that one OnDraw serves both.
using platform::print::CDC;
class CDocument;
class CFrameWnd;
struct CCreateContext;
struct CPrintInfo;

// A view owns its widget through its frame: the widget is a child of the frame
// (or of a splitter pane in it) and goes with the frame; the frame owns the view
// object. The base view is a painted window whose paints call OnPrepareDC and
// OnDraw; views over a control (tree, list, rich text) give their widget in
// CreateViewWidget. Commands reach the view first, then its document.
class CView : public CWnd {
public:
    CView() = default;
    ~CView() override;

    CDocument* GetDocument() const { return m_pDocument; }
    CFrameWnd* GetParentFrame() const { return m_pFrame; }

    // Makes the view's widget as a child of the parent widget and joins the
    // view to the context's document; the frame calls it.
    bool Create(QWidget* parent, int id, CFrameWnd* frame, CCreateContext* context);

    // Called once the frame and all its views exist. Default: OnUpdate(nullptr, 0, nullptr).
    virtual void OnInitialUpdate();
    // The document changed. Default: the view is drawn anew.
    virtual void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint);
    // Default: draws nothing.
    virtual void OnDraw(CDC* pDC);
    virtual void OnActivateView(bool activate, CView* pActivateView, CView* pDeactiveView);
    // The view's window took a new size (client pixels). Default: nothing.
    virtual void OnSize(UINT nType, int cx, int cy);

    // The print layer's loop calls these around each job and page, as the
    // system's framework does. Defaults: OnPreparePrinting answers true,
    // OnPrint draws the page through OnDraw, the others do nothing.
    virtual bool OnPreparePrinting(CPrintInfo* pInfo);
    virtual void OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo);
    virtual void OnPrepareDC(CDC* pDC, CPrintInfo* pInfo = nullptr);
    virtual void OnPrint(CDC* pDC, CPrintInfo* pInfo);
    virtual void OnEndPrinting(CDC* pDC, CPrintInfo* pInfo);
    // The preview has closed (its window is gone, the main window is back).
    // Default: OnEndPrinting.
    virtual void OnEndPrintPreview(CDC* pDC, CPrintInfo* pInfo, CPoint point, platform::print::CPreviewView* pView);
    // For OnPreparePrinting: the print dialog (on this thread) over the page
    // range, or for a preview or a print without the dialog the application's
    // printer; fills the job's printer and page range. False when the user cancels.
    bool DoPreparePrinting(CPrintInfo* pInfo);

    bool OnCmdMsg(int id, CmdMsg what, CCmdUI* pCmdUI = nullptr, Notification code = Notification::Clicked) override;

protected:
    // May change the style before the widget is made. Default: true.
    virtual bool PreCreateWindow(CREATESTRUCT& cs);
    // The widget that shows the view. Default: a painted window.
    virtual QWidget* CreateViewWidget(QWidget* parent);
    unsigned long GetStyle() const { return m_style; }

private:
    friend class CDocument;
    class CPainted;
    class CWatcher;
    CDocument* m_pDocument{nullptr};
    CFrameWnd* m_pFrame{nullptr};
    QPointer<QWidget> m_view;
    unsigned long m_style{WS_CHILD | WS_VISIBLE};
};

} // namespace platform::ui
