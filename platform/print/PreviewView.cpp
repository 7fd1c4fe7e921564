// The preview window: its toolbar, the pages drawn on the preview device at the zoom shown, and its run in place of the main window.
#include "platform/print/PreviewView.h"

#include "platform/print/PainterDC.h"
#include "platform/print/ViewPrinting.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/ModalDriver.h"
#include "platform/ui/PrintInfo.h"
#include "platform/ui/Resources.h"
#include "platform/ui/Text.h"
#include "platform/ui/View.h"
#include "platform/ui/WinApp.h"

#include <QDialog>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <stdexcept>

namespace platform::print {

namespace {

// Runs a print preview as a modal window that stands in for the main one. DoPrintPreview lets the
// view prepare, makes the device that measures as the printer, has Start build the window and
// ShowPage draw the first page. Page and zoom commands come back to ShowPage, where Relayout picks
// a scale and RenderPage turns a page into a picture for CPages to paint. The preview keeps plain
// pointers to the print information and the device, both locals of DoPrintPreview, so it is of use
// only while that call runs.
constexpr int kMargin = 12; // screen pixels around and between the pages

// The device of a preview: the printer's measures, drawing on each page's
// picture in turn; ResetDC takes new printer settings for the pages that follow.
class CPreviewDC : public CPainterDC {
public:
    explicit CPreviewDC(const DEVMODE& mode) : CPainterDC(PrinterCaps(mode), true), m_mode(mode) {}
    const DEVMODE& GetDevMode() const { return m_mode; }

protected:
    bool DoResetDC(const DEVMODE& mode) override
    {
        m_mode = mode;
        SetCaps(PrinterCaps(mode));
        return true;
    }

private:
    DEVMODE m_mode;
};

// The preview's modal run as the modal hook drives it.
class CPreviewRun : public ui::CModalRun {
public:
    explicit CPreviewRun(CPreviewView& preview) : m_preview(preview) {}
    QWidget* GetWindow() const override { return m_preview.GetWindow()->GetWidget(); }
    void Press(int id) override
    {
        auto* button = dynamic_cast<ui::CButton*>(m_preview.GetToolBarButton(id));
        if (button == nullptr)
            throw std::logic_error("The preview has no button " + std::to_string(id));
        button->Click();
    }
    void End() override { m_preview.OnPreviewClose(); }

private:
    CPreviewView& m_preview;
};

} // namespace

// The window: the toolbar above, the pages below in a scrolled area, the page's name at the foot.
class CPreviewView::CWindow : public QDialog {
public:
    explicit CWindow(CPreviewView& preview) : m_preview(preview)
    {
        setWindowTitle(QStringLiteral("Print Preview"));
        setSizeGripEnabled(true);
    }

protected:
    // These keys run the same handlers as the buttons, so the same limits hold: Page Down on the
    // last page does nothing.
    void keyPressEvent(QKeyEvent* event) override
    {
        switch (event->key()) {
        case Qt::Key_Escape:
            ui::RunGuarded(m_preview.m_windowWnd.get(), [this] { m_preview.OnPreviewClose(); });
            return;
        case Qt::Key_PageDown:
            ui::RunGuarded(m_preview.m_windowWnd.get(), [this] { m_preview.OnNextPage(); });
            return;
        case Qt::Key_PageUp:
            ui::RunGuarded(m_preview.m_windowWnd.get(), [this] { m_preview.OnPrevPage(); });
            return;
        default:
            QDialog::keyPressEvent(event);
        }
    }
    // QDialog turns a close of its frame into reject, so that way out passes through
    // OnPreviewClose as well. OnPreviewClose ends with done, because reject would come back here
    // without end.
    void reject() override { m_preview.OnPreviewClose(); }

private:
    CPreviewView& m_preview;
};

// The scrolled area of the pages: whole pages are drawn anew for its size when it changes.
class CDesk : public QScrollArea {
public:
    explicit CDesk(std::function<void()> resized, QWidget* parent) : QScrollArea(parent), m_resized(std::move(resized)) {}

protected:
    void resizeEvent(QResizeEvent* event) override
    {
        QScrollArea::resizeEvent(event);
        if (m_resized)
            m_resized();
    }

private:
    std::function<void()> m_resized;
};

// The shown pages, drawn beforehand as pictures at the zoom shown, on a gray desk with a shadow each.
class CPreviewView::CPages : public QWidget {
public:
    CPages() { setAutoFillBackground(false); }
    void SetPictures(std::vector<QImage> pictures)
    {
        m_pictures = std::move(pictures);
        int width = kMargin, height = 0;
        for (const QImage& p : m_pictures) {
            width += p.width() + kMargin;
            height = std::max(height, p.height());
        }
        setMinimumSize(width, height + 2 * kMargin);
        update();
    }
    const std::vector<QImage>& GetPictures() const { return m_pictures; }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), QColor(128, 128, 128));
        int total = kMargin;
        for (const QImage& p : m_pictures)
            total += p.width() + kMargin;
        // The total holds a margin before, between and after the pictures. In a width of 1000, one
        // picture of 500 gives a total of 524 and x = 238 + 12 = 250, which centres it; a row too
        // wide starts at the margin.
        int x = std::max(kMargin, (width() - total) / 2 + kMargin);
        for (const QImage& p : m_pictures) {
            const int y = std::max(kMargin, (height() - p.height()) / 2);
            painter.fillRect(x + 3, y + 3, p.width(), p.height(), QColor(64, 64, 64));
            painter.drawImage(x, y, p);
            painter.setPen(Qt::black);
            painter.drawRect(x - 1, y - 1, p.width() + 1, p.height() + 1);
            x += p.width() + kMargin;
        }
    }

private:
    std::vector<QImage> m_pictures;
};

CPreviewView::CPreviewView() = default;

// Out of line because deleting CWindow needs its whole class. Members go in reverse order, so the
// wrappers are gone before the window that owns the widgets.
CPreviewView::~CPreviewView() = default;

ui::CWnd* CPreviewView::GetWindow() const
{
    return m_windowWnd.get();
}

ui::CWnd* CPreviewView::GetToolBar() const
{
    return m_toolBar.get();
}

ui::CWnd* CPreviewView::GetToolBarButton(int id) const
{
    for (const auto& b : m_buttons)
        if (b->GetDlgCtrlID() == id)
            return b.get();
    return nullptr;
}

std::string CPreviewView::GetStatusText() const
{
    char text[64];
    // Goes by the pages drawn, not those asked for: with two asked for on page 5 of 5 the text is
    // "Page 5".
    if (m_pagesDrawn == 2)
        std::snprintf(text, sizeof text, "Pages %u-%u", m_page, m_page + 1);
    else
        std::snprintf(text, sizeof text, "Page %u", m_page);
    return text;
}

bool CPreviewView::Start(ui::CView* printView, ui::CPrintInfo* info, CPainterDC* dc)
{
    m_printView = printView;
    m_info = info;
    m_dc = dc;
    m_page = std::max(1u, info->GetMinPage());
    m_pagesShown = info->m_nNumPreviewPages == 2 ? 2 : 1;

    m_window = std::make_unique<CWindow>(*this);
    m_windowWnd = std::make_unique<ui::CWnd>(m_window.get());
    auto* layout = new QVBoxLayout(m_window.get());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* bar = new QWidget(m_window.get());
    auto* barLayout = new QHBoxLayout(bar);
    barLayout->setContentsMargins(4, 4, 4, 4);
    m_toolBar = std::make_unique<ui::CWnd>(bar, AFX_IDD_PREVIEW_TOOLBAR);
    const struct {
        int id;
        const char* text;
        void (CPreviewView::*command)();
    } buttons[] = {
        {AFX_ID_PREVIEW_PRINT, "&Print...", &CPreviewView::OnPreviewPrint},
        {AFX_ID_PREVIEW_NEXT, "&Next Page", &CPreviewView::OnNextPage},
        {AFX_ID_PREVIEW_PREV, "Pre&v Page", &CPreviewView::OnPrevPage},
        {AFX_ID_PREVIEW_NUMPAGE, m_pagesShown == 2 ? "&One Page" : "&Two Page", &CPreviewView::OnNumPageChange},
        {AFX_ID_PREVIEW_ZOOMIN, "Zoom &In", &CPreviewView::OnZoomIn},
        {AFX_ID_PREVIEW_ZOOMOUT, "Zoom &Out", &CPreviewView::OnZoomOut},
        {AFX_ID_PREVIEW_CLOSE, "&Close", &CPreviewView::OnPreviewClose},
    };
    for (const auto& b : buttons) {
        auto* button = new QPushButton(ui::ToQString(b.text), bar);
        // Push buttons in a dialog are auto-default, and Enter would press one of them.
        button->setAutoDefault(false);
        barLayout->addWidget(button);
        m_buttons.push_back(std::make_unique<ui::CButton>(button, b.id));
        // The member pointer is copied, as the table is gone when Start returns; the window as
        // context ends the connection with it.
        QObject::connect(button, &QPushButton::clicked, m_window.get(), [this, command = b.command] {
            ui::RunGuarded(m_windowWnd.get(), [this, command] { (this->*command)(); });
        });
    }
    barLayout->addStretch(1);
    layout->addWidget(bar);

    auto* scroll = new CDesk(
        [this] {
            // Only whole pages depend on the window's size; at the fixed zooms the same pictures
            // just scroll. Resizes before the window is visible are passed over, as DoPrintPreview
            // draws the first page itself.
            if (m_zoom == 0 && m_window != nullptr && m_window->isVisible())
                ui::RunGuarded(m_windowWnd.get(), [this] { Relayout(); });
        },
        m_window.get());
    scroll->setWidgetResizable(true);
    m_pages = new CPages;
    scroll->setWidget(m_pages);
    layout->addWidget(scroll, 1);
    auto* status = new QLabel(m_window.get());
    status->setObjectName(QStringLiteral("PreviewStatus"));
    status->setContentsMargins(6, 2, 6, 2);
    layout->addWidget(status);
    return true;
}

// Goes by the print information when the last page is known: with pages 1 to 5, page 6 is not
// there. Otherwise the view is asked once for a page and the answer is kept for the life of the
// preview.
bool CPreviewView::HasPage(unsigned page)
{
    if (page < 1)
        return false;
    const unsigned max = m_info->GetMaxPage();
    if (max != 0xFFFF)
        return page >= m_info->GetMinPage() && page <= max;
    const auto found = m_known.find(page);
    if (found != m_known.end())
        return found->second;
    // A view of unknown length says in OnPrepareDC whether the page is there.
    m_info->m_nCurPage = page;
    // Beyond page 1 the view must say yes by setting the flag itself in OnPrepareDC; left alone,
    // it means the page is not there.
    m_info->m_bContinuePrinting = page == 1;
    m_dc->SetOutput(nullptr);
    m_printView->OnPrepareDC(m_dc, m_info);
    const bool there = m_info->m_bContinuePrinting;
    m_known[page] = there;
    return there;
}

// Follows the order of a print run: OnPrepareDC first, which may set the mapping or stop the
// printing, then OnPrint on the same device. The picture is the whole paper, white to begin with;
// page 1 is taken as there without asking.
QImage CPreviewView::RenderPage(unsigned page, double scale)
{
    if (page != 1 && !HasPage(page))
        return {};
    const CDeviceCaps& caps = m_dc->GetCaps();
    QImage picture(std::max(1, static_cast<int>(std::lround(caps.physicalWidth * scale))),
                   std::max(1, static_cast<int>(std::lround(caps.physicalHeight * scale))), QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    QTransform toPicture;
    toPicture.scale(scale, scale);
    // The later call applies to a point first, so points are moved and then scaled: with an offset
    // of 150 and a scale of 0.16, printer pixel 0 lands at 150 * 0.16 = 24 in the picture.
    toPicture.translate(caps.physicalOffsetX, caps.physicalOffsetY);
    m_dc->SetOutput(&painter, toPicture);
    m_info->m_nCurPage = page;
    m_info->m_bContinuePrinting = m_info->GetMaxPage() != 0xFFFF || page == 1;
    try {
        m_printView->OnPrepareDC(m_dc, m_info);
        CRect draw(0, 0, caps.horzRes, caps.vertRes);
        // Converted after OnPrepareDC, since the mapping set there decides what the printable area
        // is in logical units.
        m_dc->DPtoLP(&draw);
        m_info->m_rectDraw = draw;
        if (m_info->m_bContinuePrinting)
            m_printView->OnPrint(m_dc, m_info);
    } catch (...) {
        // The painter dies with this call but the device lives on, so it must not keep the
        // pointer, on this way out or the normal one.
        m_dc->SetOutput(nullptr);
        throw;
    }
    m_dc->SetOutput(nullptr);
    painter.end();
    return picture;
}

void CPreviewView::Relayout()
{
    if (m_dc == nullptr || m_window == nullptr)
        return;
    const CDeviceCaps& caps = m_dc->GetCaps();
    // Asked before any drawing, because HasPage takes the output off the device and may change the
    // current page.
    const bool two = m_pagesShown == 2 && HasPage(m_page + 1);
    const int count = two ? 2 : 1;
    double scale = 0;
    if (m_zoom == 0) {
        auto* scroll = m_window->findChild<QScrollArea*>();
        const QSize room = scroll != nullptr ? scroll->viewport()->size() : m_window->size();
        // The smaller ratio makes the pages fit both ways. For a page of 5100 by 6600 in a room of
        // 1000 by 700, one page gives min(676 / 6600, 976 / 5100) = 0.102; two give 964 / 10200 =
        // 0.095, where the width decides.
        const double byHeight = (room.height() - 2.0 * kMargin) / std::max(1, caps.physicalHeight);
        const double byWidth = (room.width() - (count + 1.0) * kMargin) / (count * std::max(1, caps.physicalWidth));
        // The floor keeps the scale positive when the room is smaller than its margins.
        scale = std::max(0.02, std::min(byHeight, byWidth));
    } else {
        // The paper's own size on a screen of 96 pixels an inch, or twice that.
        scale = (m_zoom == 1 ? 96.0 : 192.0) / std::max(1, caps.logPixelsX);
    }
    std::vector<QImage> pictures;
    pictures.push_back(RenderPage(m_page, scale));
    if (two)
        pictures.push_back(RenderPage(m_page + 1, scale));
    m_pagesDrawn = two ? 2 : 1;
    m_pages->SetPictures(std::move(pictures));
}

// The common path to a new page, page count or zoom. Relayout runs before the status call because
// that text depends on m_pagesDrawn, and the buttons are set before it too, so an override of
// OnDisplayPageNumber has the last word on them.
void CPreviewView::ShowPage(unsigned page)
{
    m_page = std::max(1u, page);
    Relayout();
    if (auto* prev = GetToolBarButton(AFX_ID_PREVIEW_PREV))
        prev->EnableWindow(m_page > 1);
    // Asks for the page after the last one shown: with pages 1 and 2 side by side that is page 3.
    // In a view of 5 pages Next therefore stops at 4-5.
    if (auto* next = GetToolBarButton(AFX_ID_PREVIEW_NEXT))
        next->EnableWindow(HasPage(m_page + m_pagesShown));
    if (auto* zoomIn = GetToolBarButton(AFX_ID_PREVIEW_ZOOMIN))
        zoomIn->EnableWindow(m_zoom < 2);
    if (auto* zoomOut = GetToolBarButton(AFX_ID_PREVIEW_ZOOMOUT))
        zoomOut->EnableWindow(m_zoom > 0);
    if (auto* numPage = GetToolBarButton(AFX_ID_PREVIEW_NUMPAGE))
        numPage->SetWindowText(m_pagesShown == 2 ? "&One Page" : "&Two Page");
    OnDisplayPageNumber(m_page, m_pagesShown);
}

void CPreviewView::OnActivateView(bool, ui::CView*, ui::CView*)
{
}

void CPreviewView::OnDisplayPageNumber(unsigned, unsigned)
{
    if (auto* status = m_window->findChild<QLabel*>(QStringLiteral("PreviewStatus")))
        status->setText(ui::ToQString(GetStatusText()));
}

void CPreviewView::OnPreviewClose()
{
    if (m_window != nullptr && m_window->isVisible())
        m_window->done(QDialog::Rejected);
}

// The test looks past the pages shown but the step is one page: 1-2 becomes 2-3. It repeats the
// button's test because the Page Down key comes here too.
void CPreviewView::OnNextPage()
{
    if (HasPage(m_page + m_pagesShown))
        ShowPage(m_page + 1);
}

void CPreviewView::OnPrevPage()
{
    if (m_page > 1)
        ShowPage(m_page - 1);
}

void CPreviewView::OnNumPageChange()
{
    m_pagesShown = m_pagesShown == 2 ? 1 : 2;
    m_info->m_nNumPreviewPages = m_pagesShown;
    ShowPage(m_page);
}

void CPreviewView::OnZoomIn()
{
    if (m_zoom < 2) {
        ++m_zoom;
        ShowPage(m_page);
    }
}

void CPreviewView::OnZoomOut()
{
    if (m_zoom > 0) {
        --m_zoom;
        ShowPage(m_page);
    }
}

void CPreviewView::OnPreviewPrint()
{
    // Only noted here: DoPrintPreview prints once the window is gone and the main window is back.
    m_print = true;
    OnPreviewClose();
}

bool DoPrintPreview(ui::CView* printView, std::unique_ptr<CPreviewView> preview, int /*toolbarId*/)
{
    if (printView == nullptr)
        return false;
    if (preview == nullptr)
        preview = std::make_unique<CPreviewView>();
    ui::CPrintInfo info;
    info.m_bPreview = true;
    GetPrinterDeviceDefaults(info.m_devMode);
    info.SetPageRange(info.GetMinPage(), info.GetMaxPage());
    if (!printView->OnPreparePrinting(&info))
        return false;

    CPreviewDC dc(info.m_devMode);
    info.m_rectDraw = CRect(0, 0, dc.GetDeviceCaps(HORZRES), dc.GetDeviceCaps(VERTRES));
    {
        // Begin printing measures on the printer; what it draws lands nowhere.
        QImage scratch(1, 1, QImage::Format_RGB32);
        QPainter painter(&scratch);
        dc.SetOutput(&painter);
        printView->OnBeginPrinting(&dc, &info);
        // Let go before the painter and its picture leave scope, since the device goes on to the
        // pages.
        dc.SetOutput(nullptr);
    }
    preview->Start(printView, &info, &dc);

    // The preview takes the main window's place until it ends, also when a view's call throws.
    struct CPlace {
        ui::CWinApp* app{ui::AfxGetApp()};
        ui::CWnd* mainWnd{app != nullptr ? app->m_pMainWnd : nullptr};
        QPointer<QWidget> mainWidget{mainWnd != nullptr ? mainWnd->GetWidget() : nullptr};
        bool mainShown{mainWidget != nullptr && mainWidget->isVisible()};
        bool given{false};
        void GiveBack()
        {
            // The explicit call does the work on the normal path; the destructor does it when an
            // exception leaves early.
            if (given)
                return;
            given = true;
            if (app != nullptr)
                app->m_pMainWnd = mainWnd;
            if (mainShown && mainWidget != nullptr)
                mainWidget->show();
        }
        ~CPlace() { GiveBack(); }
    } place;
    QDialog& window = *preview->m_window;
    if (place.mainShown && !place.mainWidget->isMaximized() && !place.mainWidget->isFullScreen())
        window.setGeometry(place.mainWidget->geometry());
    else {
        // The screen's size at once, as a platform may maximise only once the window is shown.
        const QScreen* screen = place.mainWidget != nullptr ? place.mainWidget->screen() : QGuiApplication::primaryScreen();
        if (screen != nullptr)
            window.setGeometry(screen->availableGeometry());
        window.setWindowState(Qt::WindowMaximized);
    }
    window.resize(window.size().isEmpty() ? QSize(800, 600) : window.size());
    if (place.mainShown)
        place.mainWidget->hide();
    if (place.app != nullptr)
        place.app->m_pMainWnd = preview->m_windowWnd.get();

    // Activated first, as the preview view is before its first page is drawn.
    preview->OnActivateView(true, printView, printView);
    preview->ShowPage(preview->m_page);
    CPreviewRun run(*preview);
    ui::RunModal(window, run);

    // The main window is back before the view ends the preview and before any printing, so both
    // find it in its usual place.
    place.GiveBack();
    printView->OnEndPrintPreview(&dc, &info, CPoint(), preview.get());
    // The choice is copied out first, as reset destroys the preview; OnFilePrint then runs with no
    // preview left open.
    const bool print = preview->m_print;
    preview.reset();
    if (print)
        OnFilePrint(*printView);
    return true;
}

bool OnFilePrintPreview(ui::CView& view, std::unique_ptr<CPreviewView> preview)
{
    if (DoPrintPreview(&view, std::move(preview)))
        return true;
    ui::AfxMessageBox(ui::CResources::Get().HasString(AFX_IDP_COMMAND_FAILURE)
                          ? ui::CResources::Get().LoadString(AFX_IDP_COMMAND_FAILURE)
                          : std::string("Command failed."));
    return false;
}

} // namespace platform::print
