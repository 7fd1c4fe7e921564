// Print preview: a view's pages drawn by its own print calls, shown in place of the main window with the preview's toolbar.
#pragma once

#include "platform/ui/Wnd.h"

#include <QImage>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace platform::ui {
class CView;
struct CPrintInfo;
} // namespace platform::ui

namespace platform::print {

class CPainterDC;

// The preview's toolbar and its commands.
inline constexpr int AFX_IDD_PREVIEW_TOOLBAR = 30723;
inline constexpr int AFX_ID_PREVIEW_CLOSE = 58112;
inline constexpr int AFX_ID_PREVIEW_NUMPAGE = 58113;
inline constexpr int AFX_ID_PREVIEW_NEXT = 58114;
inline constexpr int AFX_ID_PREVIEW_PREV = 58115;
inline constexpr int AFX_ID_PREVIEW_PRINT = 58116;
inline constexpr int AFX_ID_PREVIEW_ZOOMIN = 58117;
inline constexpr int AFX_ID_PREVIEW_ZOOMOUT = 58118;
// The message shown when a preview cannot start.
inline constexpr int AFX_IDP_COMMAND_FAILURE = 61705;

// The preview of a view's pages. It measures on the printer and draws the
// printer's pages shrunk to the screen, each page by the view's own
// OnPrepareDC and OnPrint on one preview device (so a view that keeps a page
// object across pages keeps it here too). Pages are 1 to the print
// information's maximum page; when that is unknown (0xFFFF) the preview ends
// where OnPrepareDC stops the printing. A program derives from it to change
// the toolbar when the preview is activated or a page is shown.
class CPreviewView {
public:
    CPreviewView();
    CPreviewView(const CPreviewView&) = delete;
    CPreviewView& operator=(const CPreviewView&) = delete;
    virtual ~CPreviewView();

    // The preview's window (a dialog of its own) and its toolbar; a toolbar
    // button by its command (nullptr when it has none).
    ui::CWnd* GetWindow() const;
    ui::CWnd* GetToolBar() const;
    ui::CWnd* GetToolBarButton(int id) const;
    ui::CView* GetPrintView() const { return m_printView; }
    ui::CPrintInfo* GetPrintInfo() const { return m_info; }
    unsigned GetCurrentPage() const { return m_page; }
    // 1 or 2 pages side by side.
    unsigned GetPagesDisplayed() const { return m_pagesShown; }
    int GetZoomLevel() const { return m_zoom; } // 0: whole pages, 1: screen size, 2: twice that
    // The text of the status line ("Page 1", "Pages 1-2").
    std::string GetStatusText() const;

    // A page as the preview draws it, at `scale` screen pixels a printer pixel;
    // a null picture for a page the view does not have.
    QImage RenderPage(unsigned page, double scale);

    // The toolbar's commands.
    void OnPreviewClose();
    void OnNextPage();
    void OnPrevPage();
    void OnNumPageChange();
    void OnZoomIn();
    void OnZoomOut();
    // Closes the preview and prints the view with the print dialog.
    void OnPreviewPrint();

protected:
    // On activation (the preview shown): the toolbar's state as the preview starts. Default: nothing.
    virtual void OnActivateView(bool activate, ui::CView* activateView, ui::CView* deactiveView);
    // A page is shown: the status line names it. Prev Page and Next Page are
    // enabled by the pages there are before this call.
    virtual void OnDisplayPageNumber(unsigned page, unsigned pagesDisplayed);

private:
    class CWindow;
    class CPages;
    friend bool DoPrintPreview(ui::CView*, std::unique_ptr<CPreviewView>, int);
    friend class CWindow;
    friend class CPages;

    bool Start(ui::CView* printView, ui::CPrintInfo* info, CPainterDC* dc);
    // Whether the view has the page (asking OnPrepareDC when its length is unknown).
    bool HasPage(unsigned page);
    void ShowPage(unsigned page);
    void Relayout();

    ui::CView* m_printView{nullptr};
    ui::CPrintInfo* m_info{nullptr};
    CPainterDC* m_dc{nullptr};
    std::unique_ptr<CWindow> m_window;
    std::unique_ptr<ui::CWnd> m_windowWnd;
    std::unique_ptr<ui::CWnd> m_toolBar;
    std::vector<std::unique_ptr<ui::CButton>> m_buttons;
    CPages* m_pages{nullptr};
    unsigned m_page{1};
    unsigned m_pagesShown{1}; // asked for: 1 or 2
    unsigned m_pagesDrawn{1}; // drawn: 2 only when the second page is there
    std::map<unsigned, bool> m_known; // pages of a view of unknown length found there or not
    int m_zoom{0};
    bool m_print{false};
};

// Opens the preview of the view's pages and runs it until it is closed, in
// place of the main window: the main window is hidden and the preview is the
// application's main window until it ends, then the main window comes back.
// The view's OnPreparePrinting is asked first (with m_bPreview set; no print
// dialog), then OnBeginPrinting with the preview device, the pages, and when
// the preview closes OnEndPrintPreview (whose default ends the printing).
// `preview` may be a derived preview view; the toolbar is the preview's own
// (toolbarId is accepted as the system's code gives it). Answers false when the
// preview cannot start (OnPreparePrinting refused); the caller tells the user.
// The preview's modal run is driven by the modal hook like a dialog's: Press
// takes the toolbar's commands, End closes it.
bool DoPrintPreview(ui::CView* printView, std::unique_ptr<CPreviewView> preview = nullptr,
                    int toolbarId = AFX_IDD_PREVIEW_TOOLBAR);

// The Print Preview command (57609) of a view: DoPrintPreview (with the
// preview view given, or the plain one), and "Command failed." when it cannot
// start. Answers whether the preview ran.
bool OnFilePrintPreview(ui::CView& view, std::unique_ptr<CPreviewView> preview = nullptr);

} // namespace platform::print
