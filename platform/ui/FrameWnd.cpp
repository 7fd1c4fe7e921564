// Frame windows over QMainWindow: creation, menus, accelerators, the command route and its updates, views, titles, closing.
#include "platform/ui/FrameWnd.h"

#include "platform/ui/ControlBars.h"
#include "platform/ui/DocTemplate.h"
#include "platform/ui/Document.h"
#include "platform/ui/Resources.h"
#include "platform/ui/Text.h"
#include "platform/ui/TopLevelWindow.h"
#include "platform/ui/View.h"
#include "platform/ui/WinApp.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QKeySequence>
#include <QMainWindow>
#include <QMargins>
#include <QMenu>
#include <QMenuBar>
#include <QMoveEvent>
#include <QRegion>
#include <QResizeEvent>
#include <QScreen>
#include <QShortcut>
#include <QShowEvent>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <utility>

namespace platform::ui {

namespace {

constexpr int kIdleMilliseconds = 200;

void ApplyUpdate(QAction* action, const CCmdUI& state)
{
    if (state.m_enabled)
        action->setEnabled(*state.m_enabled);
    if (state.m_check) {
        action->setCheckable(true);
        action->setChecked(*state.m_check != 0);
    }
    if (state.m_text)
        action->setText(ToQString(*state.m_text));
}

// The available area (the screen less its panels) of the screen at the point, else of the primary screen.
QRect AvailableArea(QPoint at)
{
    const QScreen* screen = QGuiApplication::screenAt(at);
    if (screen == nullptr)
        screen = QGuiApplication::primaryScreen();
    return screen != nullptr ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
}

// Where a main window that asks for no place stands: three quarters of the available area of the screen at the
// point, centred on it.
QRect DefaultFrame(QPoint at)
{
    const QRect area = AvailableArea(at);
    QRect frame(QPoint(0, 0), area.size() * 3 / 4);
    frame.moveCenter(area.center());
    return frame;
}

// The available areas of all screens: the desktop a main window is kept on.
std::vector<QRect> DesktopAreas()
{
    std::vector<QRect> areas;
    for (const QScreen* screen : QGuiApplication::screens())
        areas.push_back(screen->availableGeometry());
    return areas;
}

} // namespace

QRect FrameKeptInside(const QRect& frame, const QRect& area)
{
    if (area.isEmpty())
        return frame;
    QRect kept(frame.topLeft(), frame.size().boundedTo(area.size()));
    kept.moveLeft(std::max(area.x(), std::min(kept.x(), area.x() + area.width() - kept.width())));
    kept.moveTop(std::max(area.y(), std::min(kept.y(), area.y() + area.height() - kept.height())));
    return kept;
}

QRect FrameKeptOnDesktop(const QRect& frame, const std::vector<QRect>& areas)
{
    QRegion desktop;
    QRect bounds;
    for (const QRect& area : areas) {
        desktop += area;
        bounds |= area;
    }
    const auto onDesktop = [&](const QRect& r) { return QRegion(r).subtracted(desktop).isEmpty(); };
    if (areas.empty() || onDesktop(frame))
        return frame;
    const QRect kept = FrameKeptInside(frame, bounds);
    if (onDesktop(kept))
        return kept;
    // Screens of different sizes leave corners of the bounds that no screen shows.
    const auto overlap = [&](const QRect& area) {
        const QRect common = area & frame;
        return static_cast<long long>(common.width()) * common.height();
    };
    const auto distance = [&](const QRect& area) { return (area.center() - frame.center()).manhattanLength(); };
    const QRect* best = &areas.front();
    for (const QRect& area : areas) {
        if (overlap(area) > overlap(*best) || (overlap(area) == overlap(*best) && distance(area) < distance(*best)))
            best = &area;
    }
    return FrameKeptInside(frame, *best);
}

// The frame's Qt window: closing it is the frame's WM_CLOSE, which decides.
// A window manager's frame (title bar, borders) is known only once the window
// is on the screen, and a window manager may bring a window to its normal
// state in several steps that the program is told one by one (openbox
// unmaximising a window gives it its normal height, then its width, then its
// borders). So the window is fitted on the desktop when it first stands in its
// normal state on the screen (after its first exposure, or, for one that opens
// maximised or minimised, when it first comes back to normal) and the window
// manager has then left it unchanged for kSettleMilliseconds; its frame goes
// where the program placed it, and a fitting is checked the same way once the
// window manager has carried it out. From then on its place and size are the
// user's: later shows (a restore from minimised is one) leave the window where
// the user has put it.
class CFrameWnd::CWindow : public QMainWindow {
public:
    CWindow(CFrameWnd& owner, QWidget* parent) : QMainWindow(parent), m_owner(owner)
    {
        m_settle.setSingleShot(true);
        m_settle.setInterval(kSettleMilliseconds);
        QObject::connect(&m_settle, &QTimer::timeout, this, [this] { Settle(); });
    }

protected:
    void changeEvent(QEvent* event) override
    {
        QMainWindow::changeEvent(event);
        if (event->type() == QEvent::WindowStateChange)
            Watch();
    }
    void moveEvent(QMoveEvent* event) override
    {
        QMainWindow::moveEvent(event);
        Watch();
    }
    void resizeEvent(QResizeEvent* event) override
    {
        QMainWindow::resizeEvent(event);
        Watch();
    }
    void closeEvent(QCloseEvent* event) override
    {
        event->ignore();
        RunGuarded(&m_owner, [&] { m_owner.SendMessage(WM_CLOSE); });
    }
    void showEvent(QShowEvent* event) override
    {
        QMainWindow::showEvent(event);
        if (!m_owner.m_fitted && isWindow() && windowHandle() != nullptr)
            windowHandle()->installEventFilter(this);
    }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        QWindow* window = windowHandle();
        if (watched == window && event->type() == QEvent::Expose && window->isExposed()) {
            window->removeEventFilter(this);
            m_exposed = true;
            Watch();
        }
        return QMainWindow::eventFilter(watched, event);
    }

private:
    // Each change of the window before it is fitted waits anew for the window manager to finish; a window that
    // is maximised or minimised again waits until it comes back.
    void Watch()
    {
        if (!m_exposed || m_owner.m_fitted)
            return;
        if (StandsNormally(*this))
            m_settle.start();
        else
            m_settle.stop();
    }
    // Once the window manager has finished: the frame goes where the program placed it (the first time) and is
    // fitted on the desktop. A fitting is checked once the window manager has carried it out; one that it does not
    // carry out is asked for a few times only.
    void Settle()
    {
        if (m_owner.m_fitted || !isVisible() || !StandsNormally(*this))
            return;
        const std::optional<QPoint> place = std::exchange(m_owner.m_place, std::nullopt);
        if (m_owner.FitOnDesktop(place) && ++m_fittings < kMostFittings) {
            m_settle.start();
            return;
        }
        m_owner.m_fitted = true;
        KeepFramePlace(*this);
    }

    static constexpr int kSettleMilliseconds = 100;
    static constexpr int kMostFittings = 3;
    CFrameWnd& m_owner;
    QTimer m_settle;
    bool m_exposed{false};
    int m_fittings{0};
};

CFrameWnd::CFrameWnd()
{
    AddCommand(ID_VIEW_TOOLBAR, [this] { OnBarCheck(ID_VIEW_TOOLBAR); });
    AddCommand(ID_VIEW_STATUS_BAR, [this] { OnBarCheck(ID_VIEW_STATUS_BAR); });
    AddCommand(ID_VIEW_REBAR, [this] { OnBarCheck(ID_VIEW_REBAR); });
    AddUpdateCommandUI(ID_VIEW_TOOLBAR, &CFrameWnd::OnUpdateBarMenu);
    AddUpdateCommandUI(ID_VIEW_STATUS_BAR, &CFrameWnd::OnUpdateBarMenu);
    AddUpdateCommandUI(ID_VIEW_REBAR, &CFrameWnd::OnUpdateBarMenu);
    AddCommand(ID_NEXT_PANE, [this] { OnNextPane(ID_NEXT_PANE); });
    AddCommand(ID_PREV_PANE, [this] { OnNextPane(ID_PREV_PANE); });
}

CFrameWnd::~CFrameWnd()
{
    m_idle.reset();
    m_activeView = nullptr;
    m_views.clear();
    m_menu.reset();
    delete m_window.data();
}

QMainWindow* CFrameWnd::CreateFrameWindow(CWnd* parent)
{
    // Top-level frames stand on their own; a parent only owns them.
    auto* window = new CWindow(*this, nullptr);
    (void)parent;
    return window;
}

bool CFrameWnd::LoadFrame(int resourceId, unsigned long style, CWnd* parent, CCreateContext* context)
{
    if (QCoreApplication::instance() == nullptr)
        throw std::logic_error("A frame needs the application object");
    m_resourceId = resourceId;
    CREATESTRUCT cs;
    cs.style = style;
    if (!PreCreateWindow(cs))
        return false;
    m_style = cs.style;
    m_window = CreateFrameWindow(parent);
    Attach(m_window);
    if (CommandFrame() == this) {
        // A main window is placed by its outer frame, which the window manager
        // then draws where it was asked, on the desktop. One that asks for no
        // place stands centred on the screen at three quarters of its size,
        // also as the place a maximised one comes back to. Either way the
        // program places it, so that the window manager keeps it there when it
        // is hidden and shown again (a print preview, a task bar), and a dialog
        // centred on it finds it where it will stand.
        const QRect frame = cs.cx > 0 && cs.cy > 0 ? QRect(cs.x, cs.y, cs.cx, cs.cy) : DefaultFrame(QPoint(cs.x, cs.y));
        const QRect kept = FrameKeptOnDesktop(frame, DesktopAreas());
        m_window->resize(kept.size());
        m_window->move(kept.topLeft());
        m_place = kept.topLeft();
    } else if (cs.cx > 0 && cs.cy > 0) {
        m_window->setGeometry(cs.x, cs.y, cs.cx, cs.cy);
    }

    std::string title;
    title = DocStringField(CResources::Get().LoadString(resourceId), 0);
    if (title.empty() && CWinApp::Get() != nullptr)
        title = CWinApp::Get()->GetAppTitle();
    m_title = title;
    m_window->setWindowTitle(ToQString(m_title));
    const QIcon icon = CResources::Get().LoadIcon(resourceId);
    if (!icon.isNull())
        m_window->setWindowIcon(icon);
    if (CommandFrame() == this) {
        SetMenuResource(resourceId);
        SetAccelerators(resourceId);
    }
    // The active view follows the keyboard focus.
    QObject::connect(qApp, &QApplication::focusChanged, m_window, [this](QWidget*, QWidget* now) {
        if (now == nullptr)
            return;
        for (const auto& view : m_views) {
            QWidget* widget = view->GetWidget();
            if (widget != nullptr && (widget == now || widget->isAncestorOf(now))) {
                SetActiveView(view.get(), false);
                return;
            }
        }
    });

    m_context = context;
    const int created = OnCreate(&cs);
    m_context = nullptr;
    if (created == -1) {
        m_views.clear();
        delete m_window.data();
        Attach(nullptr);
        return false;
    }
    m_idle = std::make_unique<QTimer>();
    QObject::connect(m_idle.get(), &QTimer::timeout, [this] { OnIdleUpdateCmdUI(); });
    m_idle->start(kIdleMilliseconds);
    return true;
}

bool CFrameWnd::PreCreateWindow(CREATESTRUCT& cs)
{
    if ((cs.style & FWS_ADDTOTITLE) != 0)
        cs.style |= FWS_PREFIXTITLE;
    return true;
}

int CFrameWnd::OnCreate(CREATESTRUCT* cs)
{
    return OnCreateClient(cs, m_context) ? 0 : -1;
}

bool CFrameWnd::OnCreateClient(CREATESTRUCT*, CCreateContext* context)
{
    if (context == nullptr || context->m_pNewViewClass == nullptr)
        return true;
    return CreateView(context) != nullptr;
}

CView* CFrameWnd::CreateView(CCreateContext* context, int id)
{
    auto view = context->m_pNewViewClass->Create<CView>();
    if (!view->Create(m_window, id, this, context))
        return nullptr;
    m_window->setCentralWidget(view->GetWidget());
    return AdoptView(std::move(view));
}

CView* CFrameWnd::AdoptView(std::unique_ptr<CView> view)
{
    m_views.push_back(std::move(view));
    return m_views.back().get();
}

std::vector<CView*> CFrameWnd::GetViews() const
{
    std::vector<CView*> views;
    for (const auto& view : m_views)
        views.push_back(view.get());
    return views;
}

void CFrameWnd::SetActiveView(CView* view, bool notify)
{
    if (view == m_activeView)
        return;
    CView* previous = m_activeView;
    m_activeView = view;
    if (previous != nullptr)
        previous->OnActivateView(false, view, previous);
    if (view != nullptr) {
        view->OnActivateView(true, view, previous);
        if (notify && view->GetWidget() != nullptr)
            view->GetWidget()->setFocus(Qt::OtherFocusReason);
    }
}

CDocument* CFrameWnd::GetActiveDocument()
{
    if (m_activeView != nullptr)
        return m_activeView->GetDocument();
    return m_views.empty() ? nullptr : m_views.front()->GetDocument();
}

void CFrameWnd::InitialUpdateFrame(CDocument*, bool makeVisible)
{
    if (m_activeView == nullptr && !m_views.empty())
        SetActiveView(m_views.front().get(), false);
    for (CView* view : GetViews())
        view->OnInitialUpdate();
    if (makeVisible) {
        ActivateFrame();
        if (m_activeView != nullptr && m_activeView->GetWidget() != nullptr)
            m_activeView->GetWidget()->setFocus(Qt::OtherFocusReason);
    }
    OnUpdateFrameTitle(true);
    OnIdleUpdateCmdUI();
}

void CFrameWnd::ActivateFrame(int nCmdShow)
{
    if (m_window == nullptr)
        return;
    if (nCmdShow == -1)
        nCmdShow = (m_style & WS_MAXIMIZE) != 0 ? SW_SHOWMAXIMIZED : (m_style & WS_MINIMIZE) != 0 ? SW_SHOWMINIMIZED : SW_SHOW;
    if (nCmdShow != SW_HIDE)
        SettleSizeConstraints(*m_window);
    ShowWindow(nCmdShow);
    if (nCmdShow == SW_HIDE)
        return;
    RaiseWindow(*m_window);
    m_window->activateWindow();
}

void CFrameWnd::KeepOnScreen()
{
    if (m_fitted || m_window == nullptr)
        return;
    FitOnDesktop();
    // Sizing the window places it by its own area, also where the program sized it before: the window manager
    // keeps its frame where it stands.
    KeepFramePlace(*m_window);
}

bool CFrameWnd::FitOnDesktop(std::optional<QPoint> place)
{
    QWidget* window = m_window;
    QWindow* handle = window != nullptr && window->isWindow() ? window->windowHandle() : nullptr;
    if (handle == nullptr || !StandsNormally(*window))
        return false;
    // The window manager's borders as it tells them now: the widget's own frame geometry keeps those of the
    // window's last move or resize, which may be those of its maximised state.
    const QMargins margins = handle->frameMargins();
    const QSize borders(margins.left() + margins.right(), margins.top() + margins.bottom());
    const QRect frame = window->geometry().marginsAdded(margins);
    const std::vector<QRect> areas = DesktopAreas();
    const QRect kept = FrameKeptOnDesktop(place ? QRect(*place, frame.size()) : frame, areas);
    if (kept == frame)
        return false;
    if (kept.size() != frame.size())
        window->resize(kept.size() - borders);
    // A window that cannot be as small keeps its title bar on the desktop. The place is the frame's, whatever
    // borders the window manager gives it by the time it is moved.
    handle->setFramePosition(FrameKeptOnDesktop(QRect(kept.topLeft(), window->size() + borders), areas).topLeft());
    return true;
}

void CFrameWnd::HideFrame()
{
    if (m_window != nullptr)
        m_window->hide();
}

void CFrameWnd::OnUpdateFrameTitle(bool addToTitle)
{
    if (m_window == nullptr)
        return;
    CDocument* document = GetActiveDocument();
    if (!addToTitle || (m_style & FWS_ADDTOTITLE) == 0 || document == nullptr || document->GetTitle().empty()) {
        m_window->setWindowTitle(ToQString(m_title));
        return;
    }
    const std::string& name = document->GetTitle();
    m_window->setWindowTitle(
        ToQString(m_title.empty()                     ? name
                  : (m_style & FWS_PREFIXTITLE) != 0 ? name + " - " + m_title
                                                     : m_title + " - " + name));
}

CStatusBar* CFrameWnd::GetMessageBar()
{
    return dynamic_cast<CStatusBar*>(GetControlBar(AFX_IDW_STATUS_BAR));
}

void CFrameWnd::SetMessageText(const std::string& text)
{
    if (CStatusBar* bar = GetMessageBar())
        bar->SetPaneText(0, text);
}

void CFrameWnd::SetMessageText(int stringId)
{
    SetMessageText(CResources::Get().LoadString(stringId));
}

CMenu* CFrameWnd::GetMenu()
{
    return m_menu.get();
}

CControlBar* CFrameWnd::GetControlBar(int id) const
{
    for (CControlBar* bar : m_bars) {
        if (bar->GetDlgCtrlID() == id)
            return bar;
    }
    return nullptr;
}

void CFrameWnd::ShowControlBar(CControlBar* bar, bool show, bool)
{
    if (bar != nullptr)
        bar->SetVisible(show);
}

void CFrameWnd::AddControlBar(CControlBar* bar)
{
    m_bars.push_back(bar);
}

void CFrameWnd::RemoveControlBar(CControlBar* bar)
{
    m_bars.erase(std::remove(m_bars.begin(), m_bars.end(), bar), m_bars.end());
}

QAction* CFrameWnd::GetCommandAction(int id)
{
    CFrameWnd* owner = CommandFrame();
    if (owner != this)
        return owner->GetCommandAction(id);
    if (m_window == nullptr)
        return nullptr;
    auto& action = m_actions[id];
    if (action == nullptr) {
        action = new QAction(m_window);
        SetMenuCommandId(action, id);
        const std::string tooltip = CommandTooltip(id);
        action->setText(ToQString(tooltip.empty() ? CommandPrompt(id) : tooltip));
        action->setStatusTip(ToQString(CommandPrompt(id)));
        if (!tooltip.empty())
            action->setToolTip(ToQString(tooltip));
        QObject::connect(action, &QAction::triggered, m_window, [this, id] {
            RunGuarded(this, [&] { SendMessage(WM_COMMAND, static_cast<WPARAM>(id)); });
            if (m_window != nullptr)
                QTimer::singleShot(0, m_window, [this] { OnIdleUpdateCmdUI(); });
        });
    }
    return action;
}

void CFrameWnd::SetMenuResource(int menuId)
{
    if (m_window == nullptr)
        return;
    const std::vector<MenuItem>* items = CResources::Get().FindMenu(menuId);
    if (items == nullptr)
        return;
    QMenuBar* bar = m_window->menuBar();
    bar->clear();
    for (QMenu* old : bar->findChildren<QMenu*>(Qt::FindDirectChildrenOnly))
        old->deleteLater();
    const auto actionFor = [this](int id) { return GetCommandAction(id); };
    for (const MenuItem& item : *items) {
        if (item.popup.empty()) {
            if (item.id != 0) {
                QAction* action = GetCommandAction(item.id);
                action->setText(ToQString(item.text));
                bar->addAction(action);
            }
            continue;
        }
        QMenu* built = bar->addMenu(ToQString(item.text));
        std::vector<std::pair<QMenu*, const std::vector<MenuItem>*>> pending{{built, &item.popup}};
        while (!pending.empty()) {
            QMenu* menu = pending.back().first;
            const std::vector<MenuItem>* children = pending.back().second;
            pending.pop_back();
            for (const MenuItem& child : *children) {
                if (!child.popup.empty()) {
                    QMenu* sub = menu->addMenu(ToQString(child.text));
                    pending.push_back({sub, &child.popup});
                } else if (child.id == 0 && child.text.empty()) {
                    menu->addSeparator();
                } else {
                    QAction* action = actionFor(child.id);
                    action->setText(ToQString(child.text));
                    if ((child.state & menu::Checked) != 0) {
                        action->setCheckable(true);
                        action->setChecked(true);
                    }
                    if ((child.state & menu::Grayed) != 0)
                        action->setEnabled(false);
                    menu->addAction(action);
                }
            }
            QObject::connect(menu, &QMenu::aboutToShow, menu, [this, menu] { UpdateMenu(menu); });
        }
    }
    m_menu = std::make_unique<CMenu>(bar);
}

void CFrameWnd::UpdateMenu(QMenu* menu)
{
    for (QAction* action : menu->actions()) {
        const int id = MenuCommandId(action);
        if (action->menu() != nullptr || action->isSeparator() || id == 0)
            continue;
        CCmdUI state(id);
        RunGuarded(this, [&] { CCmdTarget::DoUpdate(*this, state); });
        ApplyUpdate(action, state);
    }
}

void CFrameWnd::SetAccelerators(int acceleratorId)
{
    for (QObject* shortcut : m_accelerators)
        delete shortcut;
    m_accelerators.clear();
    const std::vector<Accelerator>* keys = CResources::Get().FindAccelerators(acceleratorId);
    if (keys == nullptr || m_window == nullptr)
        return;
    for (const Accelerator& key : *keys) {
        auto* shortcut = new QShortcut(QKeySequence(QString::fromStdString(key.key)), m_window);
        shortcut->setContext(Qt::WindowShortcut);
        const int id = key.command;
        QObject::connect(shortcut, &QShortcut::activated, m_window, [this, id] { ExecuteCommand(id); });
        m_accelerators.push_back(shortcut);
    }
}

bool CFrameWnd::ExecuteCommand(int id)
{
    CCmdUI state(id);
    CCmdTarget::DoUpdate(*this, state);
    if (state.m_enabled && !*state.m_enabled)
        return false;
    RunGuarded(this, [&] { SendMessage(WM_COMMAND, static_cast<WPARAM>(id)); });
    return true;
}

void CFrameWnd::OnIdleUpdateCmdUI()
{
    const std::vector<CControlBar*> bars = m_bars;
    for (CControlBar* bar : bars)
        RunGuarded(this, [&] { bar->OnUpdateCmdUI(this, true); });
}

bool CFrameWnd::OnCmdMsg(int id, CmdMsg what, CCmdUI* pCmdUI, Notification code)
{
    if (m_activeView != nullptr && m_activeView->OnCmdMsg(id, what, pCmdUI, code))
        return true;
    if (CWnd::OnCmdMsg(id, what, pCmdUI, code))
        return true;
    CWinApp* app = CWinApp::Get();
    return app != nullptr && app->OnCmdMsg(id, what, pCmdUI, code);
}

void CFrameWnd::OnClose()
{
    if (m_closing)
        return;
    CWinApp* app = CWinApp::Get();
    if (app != nullptr && app->m_pMainWnd == this) {
        if (!app->SaveAllModified())
            return;
        m_closing = true;
        HideFrame();
        QCoreApplication::quit();
        return;
    }
    CDocument* document = GetActiveDocument();
    if (document != nullptr && !document->CanCloseFrame(this))
        return;
    m_closing = true;
    if (document != nullptr && document->GetDocTemplate() != nullptr)
        document->GetDocTemplate()->RemoveFrame(this);
    else
        HideFrame();
}

CControlBar* CFrameWnd::FindBar(int id)
{
    // A child frame without the bar leaves it to its main frame, whose toolbar and status bar the View menu shows.
    CControlBar* bar = GetControlBar(id);
    return bar != nullptr || CommandFrame() == this ? bar : CommandFrame()->GetControlBar(id);
}

void CFrameWnd::OnBarCheck(int id)
{
    if (CControlBar* bar = FindBar(id))
        ShowControlBar(bar, !bar->IsVisible());
}

void CFrameWnd::OnUpdateBarMenu(CCmdUI* pCmdUI)
{
    CControlBar* bar = FindBar(pCmdUI->m_nID);
    pCmdUI->Enable(bar != nullptr);
    if (bar != nullptr)
        pCmdUI->SetCheck(bar->IsVisible() ? 1 : 0);
}

void CFrameWnd::OnNextPane(int id)
{
    if (m_views.size() < 2)
        return;
    const auto at = std::find_if(m_views.begin(), m_views.end(), [&](const auto& view) { return view.get() == m_activeView; });
    std::size_t index = at == m_views.end() ? 0 : static_cast<std::size_t>(at - m_views.begin());
    index = id == ID_NEXT_PANE ? (index + 1) % m_views.size() : (index + m_views.size() - 1) % m_views.size();
    SetActiveView(m_views[index].get());
}

} // namespace platform::ui
