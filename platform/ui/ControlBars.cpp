// Toolbars, the status bar, rebars and dialog bars in a frame's QMainWindow.
#include "platform/ui/ControlBars.h"

#include "platform/ui/Dialog.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/FrameWnd.h"
#include "platform/ui/Menu.h"
#include "platform/ui/Resources.h"
#include "platform/ui/Text.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QEvent>
#include <QImage>
#include <QLabel>
#include <QMainWindow>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QStyle>
#include <QStyleOptionToolBar>
#include <QToolBar>
#include <QToolButton>

#include <algorithm>

namespace platform::ui {

namespace {

// A band's background bitmap, tiled from the band's corner, painted with the
// band's gripper in place of the style's own background (which would take
// only one colour of a picture).
class CBandBackground : public QObject {
public:
    // The band is the filter's QObject parent, so the filter and its pixmap live exactly as long
    // as the band; AddBar installs it and keeps no pointer to it.
    CBandBackground(QToolBar* band, const QImage& image) : QObject(band), m_pixmap(QPixmap::fromImage(image)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Returning true for a paint event keeps the tool bar's own paintEvent from running, so
        // whatever should be seen of the bar has to be drawn here. Other events pass through
        // untouched.
        if (event->type() != QEvent::Paint)
            return false;
        auto* band = static_cast<QToolBar*>(watched);
        QPainter painter(band);
        painter.drawTiledPixmap(band->rect(), m_pixmap);
        if (band->isMovable()) {
            QStyleOptionToolBar option;
            // initFrom overwrites the option's state and rectangle, so the orientation flag is
            // added after it. The style needs that flag and the whole band's rectangle to work out
            // where the handle lies.
            option.initFrom(band);
            option.features = QStyleOptionToolBar::Movable;
            if (band->orientation() == Qt::Horizontal)
                option.state |= QStyle::State_Horizontal;
            option.rect = band->style()->subElementRect(QStyle::SE_ToolBarHandle, &option, band);
            if (option.rect.isValid())
                band->style()->drawPrimitive(QStyle::PE_IndicatorToolBarHandle, &option, &painter, band);
        }
        return true;
    }

private:
    QPixmap m_pixmap;
};

// A dialog bar's form, which scrolls across when its frame is narrower than the
// form, the scroll bar below the whole height of the form, so that every
// control can be reached; as wide as the form or wider, it is the form alone.
class CBarScroller : public QScrollArea {
public:
    explicit CBarScroller(QWidget* form)
    {
        setFrameShape(QFrame::NoFrame);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        // The scroll area takes ownership of the form's widget. It is not told to resize its
        // widget, so the form keeps its own size and scrolls instead of being squeezed.
        setWidget(form);
        // The band's background (a bitmap, the style's) shows through, as behind the form alone.
        setAutoFillBackground(false);
        viewport()->setAutoFillBackground(false);
    }

    // The height grows by the scroll bar's only while the form does not fit. A form of 600 by 40
    // with a scroll bar 16 high asks for 600 by 56 when cut off, and 600 by 40 otherwise.
    QSize sizeHint() const override
    {
        return widget()->size() + QSize(0, m_across ? horizontalScrollBar()->sizeHint().height() : 0);
    }
    QSize minimumSizeHint() const override
    {
        // The bar may shrink to four scroll bar thicknesses, 64 pixels for a 16 pixel bar, which
        // still leaves something to scroll with. A form narrower than that asks for just its own
        // width.
        const int least = 4 * horizontalScrollBar()->sizeHint().height();
        return {std::min(widget()->width(), least), sizeHint().height()};
    }

protected:
    void resizeEvent(QResizeEvent* event) override
    {
        // The event carries the viewport's size. With no frame and no vertical scroll bar, showing
        // the horizontal one changes the height but not this width, so the answer cannot flip back
        // and forth.
        const bool across = event->size().width() < widget()->width();
        QScrollArea::resizeEvent(event);
        // The layout is asked for a new size only when the form starts or stops fitting; asking at
        // each resize would lay the frame out again for nothing.
        if (across != m_across) {
            m_across = across;
            updateGeometry();
        }
    }

private:
    bool m_across{false};
};

// Pictures of the standard commands for toolbars without a bitmap of their own.
QIcon StandardIcon(int id, const QStyle* style)
{
    switch (id) {
    case ID_FILE_NEW:
        return style->standardIcon(QStyle::SP_FileIcon);
    case ID_FILE_OPEN:
        return style->standardIcon(QStyle::SP_DialogOpenButton);
    case ID_FILE_SAVE:
        return style->standardIcon(QStyle::SP_DialogSaveButton);
    case ID_APP_ABOUT:
    case ID_HELP_FINDER:
    case ID_HELP:
    case ID_CONTEXT_HELP:
        return style->standardIcon(QStyle::SP_DialogHelpButton);
    default:
        // The null icon tells LoadToolBar to label the button with text.
        return {};
    }
}

} // namespace

CControlBar::~CControlBar()
{
    if (m_frame != nullptr)
        m_frame->RemoveControlBar(this);
}

// Null content only registers the bar with the frame: the status bar then attaches its own widget,
// and a rebar has none. A QToolBar becomes the host itself, and other content is wrapped in a new
// one. Failure comes before the content is touched, so the caller still owns it and must delete
// it.
bool CControlBar::Attach(CWnd* parent, int id, unsigned long style, QWidget* content)
{
    m_frame = dynamic_cast<CFrameWnd*>(parent);
    if (m_frame == nullptr || m_frame->GetFrameWindow() == nullptr)
        return false;
    SetDlgCtrlID(id);
    m_barStyle = style;
    QMainWindow* window = m_frame->GetFrameWindow();
    if (content == nullptr) {
        m_frame->AddControlBar(this);
        return true;
    }
    auto* host = qobject_cast<QToolBar*>(content);
    if (host == nullptr) {
        host = new QToolBar(window);
        host->addWidget(content);
    }
    host->setMovable(false);
    host->setFloatable(false);
    // Without this, a right click would reach the main window, whose built-in menu lets the user
    // hide tool bars.
    host->setContextMenuPolicy(Qt::PreventContextMenu);
    window->addToolBar((style & CBRS_ALIGN_BOTTOM) != 0 ? Qt::BottomToolBarArea : Qt::TopToolBarArea, host);
    host->setVisible((style & WS_VISIBLE) != 0);
    m_host = host;
    // The qualified name is needed because the four-argument Attach of this class hides the one of
    // CWnd.
    CWnd::Attach(host);
    m_frame->AddControlBar(this);
    return true;
}

bool CControlBar::IsVisible() const
{
    // isHidden tells whether the bar itself was hidden, so a bar counts as visible even while its
    // frame is not yet shown. The idle updates ask isVisible instead, which also needs the frame
    // to be on screen.
    return GetWidget() != nullptr && !GetWidget()->isHidden();
}

void CControlBar::SetVisible(bool visible)
{
    if (GetWidget() != nullptr)
        GetWidget()->setVisible(visible);
}

void CControlBar::OnUpdateCmdUI(CFrameWnd*, bool)
{
}

bool CToolBar::CreateEx(CWnd* parent, unsigned long, unsigned long style, CRect, int id)
{
    // The tool bar has no parent until Attach adds it to the frame's window, so it must be deleted
    // here when Attach fails.
    auto* bar = new QToolBar;
    bar->setIconSize(QSize(16, 16));
    if (!Attach(parent, id, style, bar)) {
        delete bar;
        return false;
    }
    return true;
}

bool CToolBar::Create(CWnd* parent, unsigned long style, int id)
{
    return CreateEx(parent, TBSTYLE_FLAT, style, {}, id);
}

bool CToolBar::CreateFlat(CWnd* parent, int resourceId)
{
    // The order matters: LoadToolBar needs the host that CreateEx makes. When the resource is
    // missing the answer is false, but the empty bar already stands in the frame.
    return CreateEx(parent, TBSTYLE_FLAT, WS_CHILD | WS_VISIBLE | CBRS_ALIGN_TOP) && LoadToolBar(resourceId);
}

bool CToolBar::LoadToolBar(int resourceId)
{
    const ToolbarResource* resource = CResources::Get().FindToolbar(resourceId);
    if (resource == nullptr || m_host == nullptr)
        return false;
    m_buttons = resource->buttons;
    const QImage strip = CResources::Get().LoadBitmap(resourceId);
    const int width = resource->buttonSize.cx;
    const int height = resource->buttonSize.cy;
    m_host->setIconSize(QSize(width, height));
    // Counts the pictures used so far. Separators take none: for the ids 10, 0, 11 the buttons use
    // pictures 0 and 1.
    int picture = 0;
    for (const int id : m_buttons) {
        if (id == 0) {
            m_host->addSeparator();
            continue;
        }
        QAction* action = m_frame->GetCommandAction(id);
        QIcon icon;
        // The whole picture must lie within the strip. With buttons 16 wide and a strip of 48,
        // pictures 0 to 2 are cut from it; the fourth would end at 64 and gets a standard icon.
        if (!strip.isNull() && (picture + 1) * width <= strip.width())
            icon = QIcon(QPixmap::fromImage(strip.copy(picture * width, 0, width, height)));
        else
            icon = StandardIcon(id, m_host->style());
        ++picture;
        // The picture goes on the shared action, which the button follows.
        if (!icon.isNull()) {
            action->setIcon(icon);
            // The action also stands in the frame's menu, where the toolbar's picture is not to
            // appear.
            action->setIconVisibleInMenu(false);
        } else {
            const std::string tooltip = CommandTooltip(id);
            // A command without a tooltip shows its number, so that the button is not blank.
            action->setIconText(ToQString(tooltip.empty() ? std::to_string(id) : tooltip));
        }
        m_host->addAction(action);
        // The button exists only once the action has been added, so its style is set after
        // addAction, for each button separately, since one bar can mix pictures and text.
        if (auto* button = qobject_cast<QToolButton*>(m_host->widgetForAction(action)))
            button->setToolButtonStyle(icon.isNull() ? Qt::ToolButtonTextOnly : Qt::ToolButtonIconOnly);
    }
    return true;
}

int CToolBar::GetItemID(int index) const
{
    // An index out of range gives 0, the same answer as for a separator.
    return index >= 0 && index < GetCount() ? m_buttons[static_cast<std::size_t>(index)] : 0;
}

void CToolBar::OnUpdateCmdUI(CFrameWnd* target, bool disableIfNoHandler)
{
    if (m_host == nullptr || !m_host->isVisible())
        return;
    for (const int id : m_buttons) {
        if (id == 0)
            continue;
        CCmdUI state(id);
        CCmdTarget::DoUpdate(*target, state, disableIfNoHandler);
        QAction* action = m_frame->GetCommandAction(id);
        // A state the route leaves unset changes nothing, so the action keeps what it had. As the
        // action is shared, the menu item follows these changes too.
        if (state.m_enabled)
            action->setEnabled(*state.m_enabled);
        if (state.m_check) {
            // An action ignores setChecked until it is checkable, so this comes first. Commands
            // whose check is not set on the route stay plain buttons.
            action->setCheckable(true);
            action->setChecked(*state.m_check != 0);
        }
    }
}

bool CStatusBar::Create(CWnd* parent, unsigned long style, int id)
{
    // Without content the bar gets no host, so GetHost stays null and CReBar::AddBar refuses a
    // status bar as a band.
    if (!CControlBar::Attach(parent, id, style, nullptr))
        return false;
    // QMainWindow makes its status bar at the first call and owns it.
    QStatusBar* bar = m_frame->GetFrameWindow()->statusBar();
    CWnd::Attach(bar);
    bar->setVisible((style & WS_VISIBLE) != 0);
    return true;
}

bool CStatusBar::CreateStandard(CWnd* parent)
{
    return Create(parent) && SetIndicators({ID_SEPARATOR, ID_INDICATOR_CAPS, ID_INDICATOR_NUM, ID_INDICATOR_SCRL});
}

// Needs Create first. A further call replaces all panes, and m_ids and m_panes are filled in step,
// so one index serves both.
bool CStatusBar::SetIndicators(const int* ids, int count)
{
    auto* bar = qobject_cast<QStatusBar*>(GetWidget());
    if (bar == nullptr || count < 0)
        return false;
    // The pointers are QPointers, so a pane that Qt has already destroyed reads as null and
    // deleting it does nothing.
    for (auto& pane : m_panes)
        delete pane.data();
    m_panes.clear();
    m_ids.assign(ids, ids + count);
    for (int i = 0; i < count; ++i) {
        const int id = m_ids[static_cast<std::size_t>(i)];
        auto* pane = new QLabel(bar);
        pane->setTextFormat(Qt::PlainText);
        if (i == 0 && id == ID_SEPARATOR) {
            pane->setText(ToQString(CResources::Get().LoadString(AFX_IDS_IDLEMESSAGE)));
            // The stretch of 1 gives the message pane all the width the indicators leave. They are
            // added as permanent widgets, which stand at the right.
            bar->addWidget(pane, 1);
        } else {
            // The key indicators are shown as the system shows keys that are off.
            const QString text = ToQString(CResources::Get().LoadString(id));
            pane->setText(text);
            pane->setAlignment(Qt::AlignCenter);
            // The pane is 12 pixels wider than its text; one without text gets the width of four
            // capital Ms, so that text set later has some room.
            pane->setMinimumWidth(pane->fontMetrics().horizontalAdvance(text.isEmpty() ? QString("MMMM") : text) + 12);
            pane->setEnabled(id < ID_INDICATOR_CAPS || id > ID_INDICATOR_SCRL);
            pane->setFrameStyle(QFrame::Panel | QFrame::Sunken);
            bar->addPermanentWidget(pane);
        }
        m_panes.emplace_back(pane);
    }
    return true;
}

int CStatusBar::CommandToIndex(int id) const
{
    for (std::size_t i = 0; i < m_ids.size(); ++i) {
        // When an id occurs more than once, the first pane is found.
        if (m_ids[i] == id)
            return static_cast<int>(i);
    }
    return -1;
}

int CStatusBar::GetItemID(int index) const
{
    // The answer out of range is -1 because 0 is the id of the message pane.
    return index >= 0 && index < GetCount() ? m_ids[static_cast<std::size_t>(index)] : -1;
}

bool CStatusBar::SetPaneText(int index, const std::string& text)
{
    if (index < 0 || index >= static_cast<int>(m_panes.size()) || m_panes[static_cast<std::size_t>(index)] == nullptr)
        return false;
    m_panes[static_cast<std::size_t>(index)]->setText(ToQString(text));
    return true;
}

std::string CStatusBar::GetPaneText(int index) const
{
    if (index < 0 || index >= static_cast<int>(m_panes.size()) || m_panes[static_cast<std::size_t>(index)] == nullptr)
        return {};
    return FromQString(m_panes[static_cast<std::size_t>(index)]->text());
}

bool CReBar::Create(CWnd* parent, unsigned long, unsigned long style, int id)
{
    // The bands are the bars' own hosts in the frame's top area.
    return CControlBar::Attach(parent, id, style, nullptr);
}

// Create must have come first, since the bar's frame is compared with the rebar's. A bar without a
// host is refused, and so is one from another frame.
bool CReBar::AddBar(CWnd* bar, const char*, const QImage* bitmap, unsigned long)
{
    auto* controlBar = dynamic_cast<CControlBar*>(bar);
    if (controlBar == nullptr || controlBar->GetParentFrame() != m_frame || controlBar->GetHost() == nullptr)
        return false;
    QToolBar* host = controlBar->GetHost();
    if (bitmap != nullptr && !bitmap->isNull())
        host->installEventFilter(new CBandBackground(host, *bitmap));
    QMainWindow* window = m_frame->GetFrameWindow();
    // Bands share a row while they fit across the frame, as a rebar lays them out.
    const int width = host->sizeHint().width();
    // In a frame 1000 wide, bands of 400 and 500 share a row; a third of 300 would make 1200, so
    // it starts a new row, whose width then counts from 300. The first band gets no break. The
    // frame's width is read as each band is added.
    if (!m_bands.empty() && m_rowWidth + width > window->width()) {
        window->insertToolBarBreak(host);
        m_rowWidth = 0;
    }
    m_rowWidth += width;
    // Keeps the band at least as wide as was counted for its row.
    host->setMinimumWidth(width);
    // The rebar does not own its bands; a bar must outlive any later call that reaches it by
    // index.
    m_bands.push_back(controlBar);
    return true;
}

bool CReBar::ShowBand(int index, bool show)
{
    if (index < 0 || index >= GetBandCount())
        return false;
    m_bands[static_cast<std::size_t>(index)]->SetVisible(show);
    return true;
}

bool CReBar::IsBandVisible(int index) const
{
    return index >= 0 && index < GetBandCount() && m_bands[static_cast<std::size_t>(index)]->IsVisible();
}

LRESULT CReBar::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // Answers 1 when the index names a band and 0 when it does not; any lParam other than 0 shows
    // the band.
    if (message == RB_SHOWBAND)
        return ShowBand(static_cast<int>(wParam), lParam != 0) ? 1 : 0;
    return CControlBar::DefWindowProc(message, wParam, lParam);
}

// The bar's controls: a child dialog without handlers of its own, so that every
// notification goes on to the bar; Enter and Escape end nothing.
class CDialogBar::CForm : public CDialog {
public:
    using CDialog::CDialog;
    using CDialog::CreateWindowIn;

protected:
    bool OnNotify(CNotification&) override { return false; }
    void OnOK() override {}
    void OnCancel() override {}
};

// The constructor and destructor are defined here because the unique_ptr needs CForm complete, and
// the header only declares it.
CDialogBar::CDialogBar() = default;
CDialogBar::~CDialogBar() = default;

bool CDialogBar::Create(CWnd* parent, int templateId, unsigned long style, int id)
{
    const DialogTemplate* dialogTemplate = CResources::Get().FindDialog(templateId);
    return dialogTemplate != nullptr && Create(parent, *dialogTemplate, style, id);
}

// A bar takes one form: a second Create after a successful one answers false and leaves the first
// in place.
bool CDialogBar::Create(CWnd* parent, const DialogTemplate& dialogTemplate, unsigned long style, int id)
{
    auto* frame = dynamic_cast<CFrameWnd*>(parent);
    if (m_form != nullptr || frame == nullptr || frame->GetFrameWindow() == nullptr)
        return false;
    auto form = std::make_unique<CForm>(dialogTemplate);
    form->CreateWindowIn(nullptr, true);
    if (form->GetWidget() == nullptr)
        return false;
    // A bar keeps the template's size.
    QWidget* content = form->GetWidget();
    content->setFixedSize(content->size());
    auto* scroller = new CBarScroller(content);
    if (!Attach(parent, id, style | WS_VISIBLE, scroller)) {
        // The form gives up its window first, because the scroller owns the form's widget and
        // deletes it along with itself.
        form->DestroyWindow();
        delete scroller;
        return false;
    }
    // Set only once everything has succeeded, so a non-null m_form means a finished bar to the
    // other methods.
    m_form = std::move(form);
    return true;
}

CWnd* CDialogBar::GetDlgItem(int id) const
{
    return m_form != nullptr ? m_form->GetDlgItem(id) : nullptr;
}

bool CDialogBar::OnNotify(CNotification& notification)
{
    // The controls tell the frame, which routes their commands.
    if (m_frame == nullptr)
        return false;
    // Stays false if the guarded call ends before the assignment, so the notification then counts
    // as not handled.
    bool handled = false;
    RunGuarded(m_frame, [&] { handled = m_frame->OnCmdMsg(notification.id, CmdMsg::Command, nullptr, notification.code); });
    return handled;
}

void CDialogBar::OnUpdateCmdUI(CFrameWnd* target, bool disableIfNoHandler)
{
    if (m_form == nullptr || m_host == nullptr || !m_host->isVisible())
        return;
    // The template's list gives the ids and kinds, and the live control is looked up by id.
    // Controls without a positive id have no command to ask about, and controls other than push
    // buttons keep their state.
    for (const ControlTemplate& spec : m_form->GetTemplate().controls) {
        if (spec.id <= 0 || (spec.kind != ControlKind::PushButton && spec.kind != ControlKind::DefPushButton))
            continue;
        CWnd* control = m_form->GetDlgItem(spec.id);
        if (control == nullptr || control->GetWidget() == nullptr)
            continue;
        CCmdUI state(spec.id);
        CCmdTarget::DoUpdate(*target, state, disableIfNoHandler);
        if (state.m_enabled)
            control->GetWidget()->setEnabled(*state.m_enabled);
    }
}

} // namespace platform::ui
