// Multiple-document frames: child frames in a QMdiArea, the menu of the active child, window commands.
#include "platform/ui/FrameWnd.h"

#include "platform/ui/DocTemplate.h"
#include "platform/ui/Document.h"
#include "platform/ui/Resources.h"
#include "platform/ui/Text.h"
#include "platform/ui/TopLevelWindow.h"
#include "platform/ui/View.h"
#include "platform/ui/WinApp.h"

#include <QCloseEvent>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>

#include <algorithm>
#include <stdexcept>

namespace platform::ui {

namespace {

constexpr int kLastChildEntry = AFX_IDM_FIRST_MDICHILD + 255;
// The child windows the window menu numbers, 1 to 9.
constexpr std::size_t kNumberedChildren = 9;

// A title as a menu entry shows it: an "&" stands for itself.
QString MenuText(QString text)
{
    return text.replace('&', "&&");
}

} // namespace

CMDIFrameWnd::CMDIFrameWnd()
{
    AddCommand(ID_WINDOW_CASCADE, &CMDIFrameWnd::MDICascade);
    AddCommand(ID_WINDOW_TILE_HORZ, &CMDIFrameWnd::MDITile);
    AddCommand(ID_WINDOW_TILE_VERT, &CMDIFrameWnd::MDITile);
    AddCommand(ID_WINDOW_ARRANGE, [] {});
    AddCommand(ID_WINDOW_NEW, &CMDIFrameWnd::OnWindowNew);
    AddUpdateCommandUIRange(ID_WINDOW_NEW, ID_WINDOW_TILE_VERT, [this](CCmdUI* pCmdUI) { pCmdUI->Enable(MDIGetActive() != nullptr); });
    AddCommandRange(AFX_IDM_FIRST_MDICHILD, kLastChildEntry, &CMDIFrameWnd::OnWindowChild);
    AddUpdateCommandUIRange(AFX_IDM_FIRST_MDICHILD, kLastChildEntry, &CMDIFrameWnd::OnUpdateWindowChild);
}

bool CMDIFrameWnd::OnCreateClient(CREATESTRUCT*, CCreateContext*)
{
    m_area = new QMdiArea(GetFrameWindow());
    m_area->setViewMode(QMdiArea::SubWindowView);
    GetFrameWindow()->setCentralWidget(m_area);
    QObject::connect(m_area, &QMdiArea::subWindowActivated, m_area, [this](QMdiSubWindow*) { OnChildActivated(); });
    m_shownMenu = m_resourceId;
    return true;
}

CMDIChildWnd* CMDIFrameWnd::MDIGetActive() const
{
    if (m_area == nullptr)
        return nullptr;
    const QMdiSubWindow* current = m_area->currentSubWindow();
    for (CMDIChildWnd* child : m_children) {
        if (child->m_subWindow == current && current != nullptr && !current->isHidden() && !child->IsClosing())
            return child;
    }
    return nullptr;
}

void CMDIFrameWnd::MDIActivate(CFrameWnd* child)
{
    if (auto* mdiChild = dynamic_cast<CMDIChildWnd*>(child))
        mdiChild->MDIActivate();
}

void CMDIFrameWnd::MDICascade()
{
    m_area->cascadeSubWindows();
    // Each child at its size, or less where it would reach out of the client area (its bars then scroll).
    const QSize area = m_area->viewport()->size();
    for (QMdiSubWindow* sub : m_area->subWindowList()) {
        if (sub->isMinimized() || sub->isMaximized())
            continue;
        const QSize least = sub->minimumSizeHint();
        sub->resize(std::max(std::min(sub->width(), area.width() - sub->x()), least.width()),
                    std::max(std::min(sub->height(), area.height() - sub->y()), least.height()));
    }
}

void CMDIFrameWnd::GrowClientArea(QSize wanted)
{
    QMainWindow* window = GetFrameWindow();
    // Once fitted on the screen, the window's size is the user's.
    if (m_fitted || window == nullptr || !window->isVisible() || !StandsNormally(*window))
        return;
    const QSize lack = (wanted - m_area->viewport()->size()).expandedTo(QSize(0, 0));
    if (lack == QSize(0, 0))
        return;
    window->resize(window->size() + lack);
    KeepOnScreen();
}

CMDIChildWnd* CMDIFrameWnd::ChildBelow(const CMDIChildWnd& child) const
{
    // Each activation puts a child on top: the one below is the one active last before it, of those still shown.
    const QList<QMdiSubWindow*> history = m_area->subWindowList(QMdiArea::ActivationHistoryOrder);
    const std::vector<CMDIChildWnd*> shown = ListedChildren();
    for (auto sub = history.rbegin(); sub != history.rend(); ++sub) {
        for (CMDIChildWnd* other : shown) {
            if (other != &child && other->m_subWindow == *sub)
                return other;
        }
    }
    return nullptr;
}

void CMDIFrameWnd::MDITile()
{
    m_area->tileSubWindows();
}

CFrameWnd* CMDIFrameWnd::GetActiveFrame()
{
    CMDIChildWnd* child = MDIGetActive();
    return child != nullptr ? static_cast<CFrameWnd*>(child) : this;
}

CDocument* CMDIFrameWnd::GetActiveDocument()
{
    CMDIChildWnd* child = MDIGetActive();
    return child != nullptr ? child->GetActiveDocument() : nullptr;
}

bool CMDIFrameWnd::OnCmdMsg(int id, CmdMsg what, CCmdUI* pCmdUI, Notification code)
{
    CMDIChildWnd* child = MDIGetActive();
    if (child != nullptr && child->OnCmdMsg(id, what, pCmdUI, code))
        return true;
    return CFrameWnd::OnCmdMsg(id, what, pCmdUI, code);
}

void CMDIFrameWnd::OnChildActivated()
{
    CMDIChildWnd* child = MDIGetActive();
    const int menu = child != nullptr && CResources::Get().FindMenu(child->GetMenuResource()) != nullptr
                         ? child->GetMenuResource()
                         : m_resourceId;
    if (menu != m_shownMenu) {
        SetMenuResource(menu);
        m_shownMenu = menu;
    }
    OnUpdateFrameTitle(true);
}

void CMDIFrameWnd::OnUpdateFrameTitle(bool addToTitle)
{
    if (GetFrameWindow() == nullptr)
        return;
    CMDIChildWnd* child = MDIGetActive();
    CDocument* document = GetActiveDocument();
    const std::string& title = GetTitle();
    if (child != nullptr && child->m_subWindow != nullptr && child->m_subWindow->isMaximized())
        GetFrameWindow()->setWindowTitle(ToQString(title) + " - [" + child->m_subWindow->windowTitle() + "]");
    else if (!addToTitle || (GetStyle() & FWS_ADDTOTITLE) == 0 || document == nullptr || document->GetTitle().empty())
        GetFrameWindow()->setWindowTitle(ToQString(title));
    else
        GetFrameWindow()->setWindowTitle(ToQString(title + " - " + document->GetTitle()));
    UpdateWindowMenu();
}

std::vector<CMDIChildWnd*> CMDIFrameWnd::ListedChildren() const
{
    std::vector<CMDIChildWnd*> listed;
    for (CMDIChildWnd* child : m_children) {
        if (!child->IsClosing() && child->m_subWindow != nullptr && !child->m_subWindow->isHidden())
            listed.push_back(child);
    }
    return listed;
}

void CMDIFrameWnd::UpdateWindowMenu()
{
    QMenu* menu = nullptr;
    if (QMainWindow* window = GetFrameWindow()) {
        for (QAction* popup : window->menuBar()->actions()) {
            if (popup->menu() == nullptr)
                continue;
            for (QAction* item : popup->menu()->actions()) {
                const int id = MenuCommandId(item);
                if (id >= AFX_IDM_WINDOW_FIRST && id <= AFX_IDM_WINDOW_LAST)
                    menu = popup->menu();
            }
            if (menu != nullptr)
                break;
        }
    }
    if (menu != m_windowMenu) {
        m_windowItems.clear();
        m_windowMenu = menu;
        // Kept current as it opens, also after a child window has gone.
        if (menu != nullptr)
            QObject::connect(menu, &QMenu::aboutToShow, menu, [this] { UpdateWindowMenu(); });
    }
    for (const QPointer<QAction>& item : m_windowItems) {
        if (item == nullptr || menu == nullptr)
            continue;
        menu->removeAction(item);
        if (item->isSeparator())
            delete item.data();
    }
    m_windowItems.clear();
    const std::vector<CMDIChildWnd*> children = ListedChildren();
    if (menu == nullptr || children.empty())
        return;
    m_windowItems.emplace_back(menu->addSeparator());
    const CMDIChildWnd* active = MDIGetActive();
    for (std::size_t i = 0; i < children.size() && AFX_IDM_FIRST_MDICHILD + static_cast<int>(i) <= kLastChildEntry; ++i) {
        QAction* item = GetCommandAction(AFX_IDM_FIRST_MDICHILD + static_cast<int>(i));
        // The first nine are chosen by their digit; the others have none to give.
        const QString number = i < kNumberedChildren ? QString("&%1 ").arg(i + 1) : QString();
        item->setText(number + MenuText(children[i]->m_subWindow->windowTitle()));
        item->setStatusTip("Activate this window");
        item->setEnabled(true);
        // A check at the active one alone, and no empty box before the others.
        item->setCheckable(children[i] == active);
        item->setChecked(children[i] == active);
        menu->addAction(item);
        m_windowItems.emplace_back(item);
    }
}

void CMDIFrameWnd::OnWindowChild(int id)
{
    const std::vector<CMDIChildWnd*> children = ListedChildren();
    const auto index = static_cast<std::size_t>(id - AFX_IDM_FIRST_MDICHILD);
    if (index >= children.size())
        return;
    QWidget* sub = children[index]->m_subWindow;
    if (sub->isMinimized())
        sub->showNormal();
    children[index]->MDIActivate();
}

void CMDIFrameWnd::OnUpdateWindowChild(CCmdUI* pCmdUI)
{
    const std::vector<CMDIChildWnd*> children = ListedChildren();
    const auto index = static_cast<std::size_t>(pCmdUI->m_nID - AFX_IDM_FIRST_MDICHILD);
    pCmdUI->Enable(index < children.size());
    if (index < children.size() && children[index] == MDIGetActive())
        pCmdUI->SetCheck(1);
}

void CMDIFrameWnd::OnWindowNew()
{
    CMDIChildWnd* active = MDIGetActive();
    CDocument* document = active != nullptr ? active->GetActiveDocument() : nullptr;
    if (document == nullptr || document->GetDocTemplate() == nullptr)
        return;
    CFrameWnd* frame = document->GetDocTemplate()->CreateNewFrame(document, active);
    if (frame != nullptr)
        frame->InitialUpdateFrame(document, true);
}

void CMDIFrameWnd::OnClose()
{
    CFrameWnd::OnClose();
}

CMDIChildWnd::~CMDIChildWnd()
{
    if (m_mdiFrame != nullptr)
        m_mdiFrame->m_children.erase(std::remove(m_mdiFrame->m_children.begin(), m_mdiFrame->m_children.end(), this),
                                     m_mdiFrame->m_children.end());
    // The views and the child's window go before the sub-window that holds them.
    m_activeView = nullptr;
    m_views.clear();
    delete m_window.data();
    delete m_subWindow.data();
}

QMainWindow* CMDIChildWnd::CreateFrameWindow(CWnd* parent)
{
    m_mdiFrame = dynamic_cast<CMDIFrameWnd*>(parent);
    if (m_mdiFrame == nullptr || m_mdiFrame->m_area == nullptr)
        throw std::logic_error("A child frame needs the main frame of a multiple-document program");
    QMainWindow* window = CFrameWnd::CreateFrameWindow(nullptr);
    // Tile and the user may make a child smaller than its contents (its bars are then cut off); left
    // to its contents' minimum, the client area would grow past the main window to hold the tiles.
    window->setMinimumSize(1, 1);
    QMdiSubWindow* sub = m_mdiFrame->m_area->addSubWindow(window);
    sub->setAttribute(Qt::WA_DeleteOnClose, false);
    // The icon of the child's resource, or none (not Qt's).
    QIcon icon = CResources::Get().LoadIcon(m_menuResource);
    if (icon.isNull()) {
        QPixmap blank(16, 16);
        blank.fill(Qt::transparent);
        icon = QIcon(blank);
    }
    sub->setWindowIcon(icon);
    // Maximised, the child's title joins the main window's.
    CMDIFrameWnd* frame = m_mdiFrame;
    QObject::connect(sub, &QMdiSubWindow::windowStateChanged, sub, [frame] { frame->OnUpdateFrameTitle(true); });
    m_subWindow = sub;
    m_mdiFrame->m_children.push_back(this);
    return window;
}

bool CMDIChildWnd::LoadFrame(int resourceId, unsigned long style, CWnd* parent, CCreateContext* context)
{
    m_menuResource = resourceId;
    if (parent == nullptr && CWinApp::Get() != nullptr)
        parent = CWinApp::Get()->m_pMainWnd;
    if (!CFrameWnd::LoadFrame(resourceId, style, parent, context))
        return false;
    if (m_subWindow != nullptr) {
        // Two thirds of the client area, at least 400 x 300 and at least what the contents ask for
        // (a bar whole above a few rows of the view), but never past the client area: the area
        // placed the child while it was empty, so it is moved back inside where it now reaches out.
        QSize area = m_mdiFrame->m_area->viewport()->size();
        QSize size = QSize(area.width() * 2 / 3, area.height() * 2 / 3).expandedTo(QSize(400, 300));
        size = size.expandedTo(m_subWindow->sizeHint());
        // The main window that opens with its first child grows to hold it, as far as the screen allows.
        if (m_mdiFrame->m_children.size() == 1) {
            m_mdiFrame->GrowClientArea(size);
            area = m_mdiFrame->m_area->viewport()->size();
        }
        if (m_mdiFrame->m_area->isVisible()) {
            size = size.boundedTo(area);
            const QPoint at = m_subWindow->pos();
            m_subWindow->move(std::clamp(at.x(), 0, area.width() - size.width()),
                              std::clamp(at.y(), 0, area.height() - size.height()));
        }
        m_subWindow->resize(size);
    }
    return true;
}

CFrameWnd* CMDIChildWnd::CommandFrame()
{
    return m_mdiFrame != nullptr ? static_cast<CFrameWnd*>(m_mdiFrame) : this;
}

void CMDIChildWnd::MDIActivate()
{
    if (m_mdiFrame != nullptr && m_subWindow != nullptr)
        m_mdiFrame->m_area->setActiveSubWindow(static_cast<QMdiSubWindow*>(m_subWindow.data()));
}

void CMDIChildWnd::ActivateFrame(int nCmdShow)
{
    if (m_subWindow == nullptr)
        return;
    GetFrameWindow()->show();
    if (nCmdShow == SW_SHOWMAXIMIZED || (nCmdShow == -1 && (GetStyle() & WS_MAXIMIZE) != 0))
        m_subWindow->showMaximized();
    else
        m_subWindow->show();
    MDIActivate();
    m_mdiFrame->OnChildActivated();
}

void CMDIChildWnd::HideFrame()
{
    // The active child hands over to the one below it first, so that hiding it leaves the keyboard, the menu and
    // the title to that one, not to the first child that takes the focus.
    if (m_mdiFrame != nullptr && m_subWindow != nullptr && m_mdiFrame->m_area->currentSubWindow() == m_subWindow) {
        if (CMDIChildWnd* below = m_mdiFrame->ChildBelow(*this))
            below->MDIActivate();
    }
    if (m_subWindow != nullptr)
        m_subWindow->hide();
    // The main frame takes the menu and title of the child that is active now, or its own.
    if (m_mdiFrame != nullptr)
        m_mdiFrame->OnChildActivated();
}

void CMDIChildWnd::OnUpdateFrameTitle(bool)
{
    CDocument* document = GetActiveDocument();
    std::string title = document != nullptr ? document->GetTitle() : GetTitle();
    if (document != nullptr) {
        const std::vector<CFrameWnd*> frames = document->GetFrames();
        if (frames.size() > 1) {
            const auto at = std::find(frames.begin(), frames.end(), this);
            title += ':';
            title += std::to_string(at - frames.begin() + 1);
        }
    }
    GetFrameWindow()->setWindowTitle(ToQString(title));
    if (m_subWindow != nullptr)
        m_subWindow->setWindowTitle(ToQString(title));
    if (m_mdiFrame != nullptr)
        m_mdiFrame->OnUpdateFrameTitle(true);
}

CStatusBar* CMDIChildWnd::GetMessageBar()
{
    return m_mdiFrame != nullptr ? m_mdiFrame->GetMessageBar() : nullptr;
}

CMenu* CMDIChildWnd::GetMenu()
{
    return m_mdiFrame != nullptr ? m_mdiFrame->GetMenu() : nullptr;
}

bool CMDIChildWnd::OnCmdMsg(int id, CmdMsg what, CCmdUI* pCmdUI, Notification code)
{
    if (m_activeView != nullptr && m_activeView->OnCmdMsg(id, what, pCmdUI, code))
        return true;
    return CWnd::OnCmdMsg(id, what, pCmdUI, code);
}

void CMDIChildWnd::OnClose()
{
    // The template may end this frame as it closes it: HideFrame has told the main frame before, and nothing of
    // the frame is touched after.
    CFrameWnd::OnClose();
}

} // namespace platform::ui
