// Frame windows: the main window of a program (single or multiple document) and the child frames of a multiple-document one.
#pragma once

#include "platform/ui/FrameworkIds.h"
#include "platform/ui/Menu.h"
#include "platform/ui/Wnd.h"

#include <QMainWindow>
#include <QPoint>
#include <QPointer>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QAction;
class QMdiArea;
class QMenu;
class QTimer;

namespace platform::ui {

class CControlBar;
class CDocument;
class CStatusBar;
class CView;
struct CCreateContext;

// The outer frame of a window moved, and shrunk where it is larger, into the
// area; a frame that is still larger (a window that cannot be as small) keeps
// its top-left corner, where its title bar is, in the area.
QRect FrameKeptInside(const QRect& frame, const QRect& area);
// The outer frame kept on the desktop that the available areas of its screens
// make: a frame that lies on it (across screens too) stays as it is; else it
// is kept inside the desktop's bounds where that lies on the screens, and
// otherwise inside the area of the screen that holds most of it.
QRect FrameKeptOnDesktop(const QRect& frame, const std::vector<QRect>& areas);

// A frame holds the menu bar (of its resource id), the bars it makes, and its
// client area: one view, a splitter of views, or (multiple-document frames)
// the child frames. It owns its views. Commands from the menu, the toolbar
// buttons, the accelerators and WM_COMMAND go along the route: the active
// view, its document, the frame, the application; the first handler wins.
// Menu items are updated when their menu opens, toolbar buttons and dialog-bar
// buttons on an idle timer; a command without any handler on the route is
// disabled. The status prompt of a command (its string up to "\n") shows in
// pane 0 of the status bar while the pointer is on its item or button, its
// tooltip (after "\n") on the button.
class CFrameWnd : public CWnd {
public:
    CFrameWnd();
    ~CFrameWnd() override;

    // Makes the window: PreCreateWindow, the menu, accelerators and icon of
    // the resource id, the title (the document string's first field, else the
    // application's title), then OnCreate, which makes the client area from
    // the context (OnCreateClient). False when OnCreate answers -1.
    virtual bool LoadFrame(int resourceId, unsigned long style = WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE,
                           CWnd* parent = nullptr, CCreateContext* context = nullptr);

    CView* GetActiveView() const { return m_activeView; }
    void SetActiveView(CView* view, bool notify = true);
    virtual CDocument* GetActiveDocument();
    // The frame whose view is active: this one, or the active child of a multiple-document frame.
    virtual CFrameWnd* GetActiveFrame() { return this; }
    // The views the frame owns, in the order they were made.
    std::vector<CView*> GetViews() const;

    // A view of the context's view class as the frame's client area; nullptr when it fails.
    CView* CreateView(CCreateContext* context, int id = AFX_IDW_PANE_FIRST);
    // Takes a view made for this frame (a splitter's pane).
    CView* AdoptView(std::unique_ptr<CView> view);
    // Every view gets OnInitialUpdate; the first becomes active; the frame is shown.
    virtual void InitialUpdateFrame(CDocument* document, bool makeVisible);
    // Shows the window: maximised when its style says so, else as it is.
    virtual void ActivateFrame(int nCmdShow = -1);
    // Takes the window off the screen (a frame that closes).
    virtual void HideFrame();
    // Moves a main window, and shrinks it where it must, so that its outer
    // frame (with the window manager's title bar) lies on the desktop (the
    // available areas of all screens); a maximised or minimised window stays
    // as it is. The window is fitted so once, when it first stands in its
    // normal state on the screen and the window manager has finished with it
    // (after its first show, or for a window that opens maximised when it is
    // first unmaximised), when the window manager's frame is known: from then
    // on its place and size are the user's, and neither a restore from
    // minimised nor a later show moves it, also when it is hidden and shown
    // again (KeepFramePlace).
    void KeepOnScreen();

    void SetTitle(const std::string& title) { m_title = title; }
    const std::string& GetTitle() const { return m_title; }
    // With FWS_ADDTOTITLE the caption joins the document's title and the frame's
    // ("doc - title" with FWS_PREFIXTITLE, "title - doc" without); else it is the title.
    virtual void OnUpdateFrameTitle(bool addToTitle);
    unsigned long GetStyle() const { return m_style; }

    // The status bar whose pane 0 takes messages (a child frame's is its main frame's).
    virtual CStatusBar* GetMessageBar();
    void SetMessageText(const std::string& text);
    void SetMessageText(int stringId);

    // The menu bar (nullptr when the frame has none).
    virtual CMenu* GetMenu();
    CControlBar* GetControlBar(int id) const;
    void ShowControlBar(CControlBar* bar, bool show, bool delay = false);
    void EnableDocking(unsigned long) {}
    void DockControlBar(CControlBar*) {}
    void RecalcLayout() {}

    // The action that a command's menu item and toolbar button share (made on first use).
    QAction* GetCommandAction(int id);
    // Updates the toolbar and dialog-bar buttons now, as the idle timer does.
    void OnIdleUpdateCmdUI();
    // Runs a command as the user does: updated first, and only when enabled.
    bool ExecuteCommand(int id);

    QMainWindow* GetFrameWindow() const { return m_window; }
    // For the framework's bars.
    void AddControlBar(CControlBar* bar);
    void RemoveControlBar(CControlBar* bar);

    bool OnCmdMsg(int id, CmdMsg what, CCmdUI* pCmdUI = nullptr, Notification code = Notification::Clicked) override;

protected:
    virtual bool PreCreateWindow(CREATESTRUCT& cs);
    // Default: makes the client area with OnCreateClient; answers 0, or -1 to fail.
    virtual int OnCreate(CREATESTRUCT* cs);
    // Default: one view of the context's view class.
    virtual bool OnCreateClient(CREATESTRUCT* cs, CCreateContext* context);
    // The window's widget is made here (a child frame makes its own kind).
    virtual QMainWindow* CreateFrameWindow(CWnd* parent);
    // Asks the documents and closes: the main window ends the program.
    void OnClose() override;
    // Builds the menu bar of a menu resource (also for child frames' menus).
    void SetMenuResource(int menuId);
    void SetAccelerators(int acceleratorId);
    // Updates the actions of a menu that opens.
    void UpdateMenu(QMenu* menu);
    // The frame that runs commands from the menu and toolbar (a child frame's main frame).
    virtual CFrameWnd* CommandFrame() { return this; }
    CCreateContext* GetCreateContext() const { return m_context; }

    bool IsClosing() const { return m_closing; }

private:
    class CWindow;
    friend class CWindow;
    friend class CMDIFrameWnd;
    friend class CMDIChildWnd;
    // The bar of the id: the frame's own, else its command frame's.
    CControlBar* FindBar(int id);
    void OnBarCheck(int id);
    void OnUpdateBarMenu(CCmdUI* pCmdUI);
    void OnNextPane(int id);
    // Moves and shrinks the window standing in its normal state as KeepOnScreen
    // says, by the borders the window manager gives it now, its frame first
    // put at the place given; answers whether it asked for a change.
    bool FitOnDesktop(std::optional<QPoint> place = std::nullopt);

    QPointer<QMainWindow> m_window;
    std::vector<std::unique_ptr<CView>> m_views;
    CView* m_activeView{nullptr};
    std::vector<CControlBar*> m_bars;
    std::map<int, QAction*> m_actions;
    std::vector<QObject*> m_accelerators;
    std::unique_ptr<CMenu> m_menu;
    std::unique_ptr<QTimer> m_idle;
    std::string m_title;
    unsigned long m_style{0};
    int m_resourceId{0};
    CCreateContext* m_context{nullptr};
    bool m_closing{false};
    // The window has been fitted on the desktop (KeepOnScreen): it stands where the user puts it.
    bool m_fitted{false};
    // Where the program placed a main window's outer frame, which the window
    // manager, not knowing the frame yet, may have taken for the window's own
    // place: the frame is put there when it is fitted.
    std::optional<QPoint> m_place;
};

// The main frame of a multiple-document program: its client area holds the
// child frames; its menu is the active child's template menu (its own when
// none is open). Commands go to the active child frame first. The window menu
// (the popup with the window commands) lists the open child windows below its
// own entries, "&1 " and the child's title, in the order they were opened (the
// first nine numbered "&1 " to "&9 ", the others by their title alone), with
// a check at the active one; choosing one activates it (and restores it when
// it is minimised). The title is the frame's "title - document" while a
// child is open, and "title - [child's title]" while the active child is
// maximised.
class CMDIChildWnd;
class CMDIFrameWnd : public CFrameWnd {
public:
    CMDIFrameWnd();

    CFrameWnd* GetActiveFrame() override;
    CDocument* GetActiveDocument() override;
    CMDIChildWnd* MDIGetActive() const;
    void MDIActivate(CFrameWnd* child);
    void MDICascade();
    void MDITile();
    QMdiArea* GetMdiArea() const { return m_area; }
    void OnUpdateFrameTitle(bool addToTitle) override;
    bool OnCmdMsg(int id, CmdMsg what, CCmdUI* pCmdUI = nullptr, Notification code = Notification::Clicked) override;

protected:
    bool OnCreateClient(CREATESTRUCT* cs, CCreateContext* context) override;
    void OnClose() override;

private:
    friend class CMDIChildWnd;
    // Grows the window, as far as the available area allows, until its client area is of the size;
    // only while the program still places it (before its first exposure has fitted it).
    void GrowClientArea(QSize wanted);
    void OnChildActivated();
    // The child that stands below the child: the one active last before it; nullptr when no other is shown.
    CMDIChildWnd* ChildBelow(const CMDIChildWnd& child) const;
    void OnWindowNew();
    // The child windows the window menu lists, in the order they were opened.
    std::vector<CMDIChildWnd*> ListedChildren() const;
    void UpdateWindowMenu();
    void OnWindowChild(int id);
    void OnUpdateWindowChild(CCmdUI* pCmdUI);
    QMdiArea* m_area{nullptr};
    std::vector<CMDIChildWnd*> m_children;
    int m_shownMenu{-1};
    // The window menu and what UpdateWindowMenu added to it.
    QPointer<QMenu> m_windowMenu;
    std::vector<QPointer<QAction>> m_windowItems;
};

// A child frame of a multiple-document frame: a document's view (and its own
// bars) in a window of the main frame's client area.
class CMDIChildWnd : public CFrameWnd {
public:
    ~CMDIChildWnd() override;
    bool LoadFrame(int resourceId, unsigned long style = WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE, CWnd* parent = nullptr,
                   CCreateContext* context = nullptr) override;
    CMDIFrameWnd* GetMDIFrame() const { return m_mdiFrame; }
    void HideFrame() override;
    void MDIActivate();
    void ActivateFrame(int nCmdShow = -1) override;
    void OnUpdateFrameTitle(bool addToTitle) override;
    CStatusBar* GetMessageBar() override;
    CMenu* GetMenu() override;
    int GetMenuResource() const { return m_menuResource; }
    // Its own route: its active view, the document, itself (the main frame follows).
    bool OnCmdMsg(int id, CmdMsg what, CCmdUI* pCmdUI = nullptr, Notification code = Notification::Clicked) override;

protected:
    QMainWindow* CreateFrameWindow(CWnd* parent) override;
    CFrameWnd* CommandFrame() override;
    void OnClose() override;

private:
    friend class CMDIFrameWnd;
    CMDIFrameWnd* m_mdiFrame{nullptr};
    QPointer<QWidget> m_subWindow;
    int m_menuResource{0};
};

} // namespace platform::ui
