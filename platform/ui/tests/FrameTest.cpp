// Frames, documents and views: the command route with its updates, views told in order, bars, splitters, and pictures.
#include "platform/print/DC.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/ControlBars.h"
#include "platform/ui/DocTemplate.h"
#include "platform/ui/Document.h"
#include "platform/ui/FrameWnd.h"
#include "platform/ui/ModalDriver.h"
#include "platform/ui/Resources.h"
#include "platform/ui/RichEditView.h"
#include "platform/ui/SplitterWnd.h"
#include "platform/ui/ToolbarPictures.h"
#include "platform/ui/View.h"
#include "platform/ui/testing/MenuChoice.h"
#include "platform/ui/testing/UiTest.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QGuiApplication>
#include <QImage>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace platform::ui;

// Ids of the test program's resources.
constexpr int IDR_TESTFRAME = 700;
constexpr int IDD_TESTBAR = 701;
constexpr int IDD_STEPBAR = 702;
constexpr int ID_VIEW_CMD = 32800;
constexpr int ID_DOC_CMD = 32801;
constexpr int ID_FRAME_CMD = 32802;
constexpr int ID_BOTH_CMD = 32803;
constexpr int ID_NOBODY_CMD = 32804;
constexpr int ID_RANGE_FIRST = 32805;
constexpr int ID_RANGE_LAST = 32807;
constexpr int ID_RADIO_CMD = 32808;
constexpr int ID_TICK_CMD = 32809;
constexpr int IDC_PROCESS = 1025;
constexpr int IDC_SHIFT = 1024;
constexpr int IDC_ORPHAN = 1026;
constexpr int IDC_UNITS = 1027;

std::vector<std::string> g_log;

void AddTestResources()
{
    static bool added = false;
    if (added)
        return;
    added = true;
    CResources& r = CResources::Get();
    r.AddString(IDR_TESTFRAME, "Testrel\n\nTestrel\n\n\nTestrel.Document\nTestrel.Document");
    r.AddStrings({
        {ID_VIEW_CMD, "Run the view's command\nView Command"},
        {ID_DOC_CMD, "Run the document's command\nDocument Command"},
        {ID_FRAME_CMD, "Run the frame's command\nFrame Command"},
        {ID_BOTH_CMD, "Taken by the first on the route\nBoth"},
        {ID_RADIO_CMD, "Choose\nChoose"},
        {ID_TICK_CMD, "Turn the option on or off\nTick"},
    });
    r.AddMenu(IDR_TESTFRAME,
              {MenuPopup("&File", {{ID_FILE_OPEN, "&Open...\tCtrl+O"}, MenuSeparator(), {ID_APP_EXIT, "E&xit"}}),
               MenuPopup("&Commands",
                         {{ID_VIEW_CMD, "&View Command"},
                          {ID_DOC_CMD, "&Document Command\tCtrl+D"},
                          {ID_FRAME_CMD, "&Frame Command"},
                          {ID_BOTH_CMD, "&Both"},
                          {ID_NOBODY_CMD, "&Nobody"},
                          MenuPopup("&Range", {{ID_RANGE_FIRST, "First"}, {ID_RANGE_FIRST + 1, "Second"}, {ID_RANGE_LAST, "Third"}}),
                          {ID_RADIO_CMD, "&Choice", menu::Checked},
                          {ID_TICK_CMD, "&Tick"}}),
               MenuPopup("&View", {{ID_VIEW_TOOLBAR, "&Toolbar"}, {ID_VIEW_STATUS_BAR, "&Status Bar"}})});
    r.AddToolbar(IDR_TESTFRAME, {{16, 15}, {ID_FILE_OPEN, 0, ID_VIEW_CMD, ID_DOC_CMD, ID_FRAME_CMD, 0, ID_NOBODY_CMD, ID_TICK_CMD}});
    // A strip of five button pictures.
    QImage strip(80, 15, QImage::Format_RGB32);
    strip.fill(Qt::lightGray);
    {
        QPainter painter(&strip);
        const QColor colours[] = {Qt::darkYellow, Qt::darkGreen, Qt::darkBlue, Qt::darkRed, Qt::darkMagenta};
        for (int i = 0; i < 5; ++i)
            painter.fillRect(16 * i + 3, 2, 10, 11, colours[i]);
    }
    r.AddBitmap(IDR_TESTFRAME, strip);
    r.AddAccelerators(IDR_TESTFRAME, {{"Ctrl+D", ID_DOC_CMD}, {"Ctrl+Shift+N", ID_NOBODY_CMD}});
    r.AddDialog({IDD_TESTBAR,
                 "",
                 {"MS Shell Dlg", 8},
                 DialogSize{250, 16},
                 {{IDC_STATIC, ControlKind::Static, "Time Shift (ms)", 0, DialogRect{4, 4, 56, 8}},
                  {IDC_SHIFT, ControlKind::Edit, "", 0, DialogRect{62, 2, 50, 12}},
                  {IDC_PROCESS, ControlKind::PushButton, "Process", 0, DialogRect{116, 1, 50, 14}},
                  {IDC_ORPHAN, ControlKind::PushButton, "Orphan", 0, DialogRect{170, 1, 50, 14}}}});
    r.AddDialog({IDD_STEPBAR, "", {"MS Shell Dlg", 8}, DialogSize{150, 16},
                 {{IDC_STATIC, ControlKind::PushButton, "Select Accelerometers", 0, DialogRect{2, 1, 86, 14}},
                  {IDC_UNITS, ControlKind::DropList, "", 0, DialogRect{92, 1, 56, 12}}}});
}

class CTestDoc : public CDocument {
public:
    CTestDoc()
    {
        AddCommand(ID_DOC_CMD, [] { g_log.push_back("doc"); });
        AddCommand(ID_BOTH_CMD, [] { g_log.push_back("doc both"); });
        AddUpdateCommandUI(ID_FRAME_CMD, [](CCmdUI* pCmdUI) { pCmdUI->SetCheck(1); });
    }
    bool m_disableDoc{false};
};

// A painted view that records what it is told.
class CTestView : public CView {
public:
    CTestView()
    {
        AddCommand(ID_VIEW_CMD, [] { g_log.push_back("view"); });
        AddCommand(ID_BOTH_CMD, [] { g_log.push_back("view both"); });
        // The notes program shows its documents in this view too.
        AddUpdateCommandUI(ID_DOC_CMD, [this](CCmdUI* pCmdUI) {
            const auto* document = dynamic_cast<CTestDoc*>(GetDocument());
            pCmdUI->Enable(document == nullptr || !document->m_disableDoc);
        });
    }
    void OnInitialUpdate() override
    {
        m_told.push_back("initial");
        CView::OnInitialUpdate();
    }
    void OnUpdate(CView* sender, LPARAM hint, CObject*) override
    {
        m_told.push_back(std::to_string(hint) + (sender == nullptr ? "" : " from a view"));
        Invalidate();
    }
    void OnDraw(CDC* pDC) override
    {
        const CRect client = GetClientRect();
        pDC->FillSolidRect({10, 10, client.right - 10, client.bottom - 10}, RGB(230, 240, 255));
        pDC->SetTextColor(RGB(0, 0, 160));
        pDC->TextOut(20, 20, "Painted view: Caf\xE9");
        pDC->MoveTo(10, client.bottom - 10);
        pDC->LineTo(client.right - 10, 10);
    }
    std::vector<std::string> m_told;
};

class CReportView : public CRichEditView {
protected:
    bool PreCreateWindow(CREATESTRUCT& cs) override
    {
        cs.style |= ES_READONLY;
        return CRichEditView::PreCreateWindow(cs);
    }
};

// The test frame: toolbar, a dialog bar and a second one in a rebar, status bar,
// and a splitter with the painted view beside a read-only report.
class CTestFrame : public CFrameWnd {
public:
    CTestFrame()
    {
        AddCommand(ID_FRAME_CMD, [] { g_log.push_back("frame"); });
        AddCommand(ID_BOTH_CMD, [] { g_log.push_back("frame both"); });
        AddCommandRange(ID_RANGE_FIRST, ID_RANGE_LAST, [](int id) { g_log.push_back("range " + std::to_string(id)); });
        AddUpdateCommandUI(ID_RADIO_CMD, [](CCmdUI* pCmdUI) {
            pCmdUI->SetRadio(true);
            pCmdUI->SetText("&Chosen");
        });
        AddCommand(ID_RADIO_CMD, [] {});
        // An option whose handler reads the item's tick and sets the other, as the programs' options do.
        AddCommand(ID_TICK_CMD, [this] {
            const bool ticked = (GetMenu()->GetMenuState(ID_TICK_CMD) & MF_CHECKED) != 0;
            GetMenu()->CheckMenuItem(ID_TICK_CMD, ticked ? MF_UNCHECKED : MF_CHECKED);
            m_option = !ticked;
        });
        AddCommand(IDC_PROCESS, [this] { g_log.push_back("process " + m_wndTimeBar.GetDlgItem(IDC_SHIFT)->GetWindowText()); });
        AddNotification(Notification::Changed, IDC_SHIFT, [] { g_log.push_back("shift changed"); });
        AddNotification(Notification::SelectionChanged, IDC_UNITS, [this] {
            const auto* units = m_wndStepBar.GetDlgItemAs<CComboBox>(IDC_UNITS);
            g_log.push_back("units " + std::to_string(units->GetCurSel()));
        });
    }
    CSplitterWnd m_wndSplitter;
    CToolBar m_wndToolBar;
    CDialogBar m_wndTimeBar;
    CDialogBar m_wndStepBar;
    CReBar m_wndReBar;
    CStatusBar m_wndStatusBar;

protected:
    bool PreCreateWindow(CREATESTRUCT& cs) override
    {
        cs.style &= ~FWS_ADDTOTITLE;
        cs.cx = 720;
        cs.cy = 420;
        return CFrameWnd::PreCreateWindow(cs);
    }
    int OnCreate(CREATESTRUCT* cs) override
    {
        if (CFrameWnd::OnCreate(cs) == -1)
            return -1;
        if (!m_wndToolBar.CreateEx(this) || !m_wndToolBar.LoadToolBar(IDR_TESTFRAME) ||
            !m_wndTimeBar.Create(this, IDD_TESTBAR, CBRS_TOP, AFX_IDW_DIALOGBAR) ||
            !m_wndStepBar.Create(this, IDD_STEPBAR, CBRS_TOP, AFX_IDW_DIALOGBAR + 1) || !m_wndReBar.Create(this) ||
            !m_wndReBar.AddBar(&m_wndToolBar) || !m_wndReBar.AddBar(&m_wndTimeBar) || !m_wndReBar.AddBar(&m_wndStepBar) ||
            !m_wndStatusBar.Create(this) ||
            !m_wndStatusBar.SetIndicators({ID_SEPARATOR, ID_INDICATOR_CAPS, ID_INDICATOR_NUM, ID_INDICATOR_SCRL}))
            return -1;
        m_wndToolBar.SetBarStyle(m_wndToolBar.GetBarStyle() | CBRS_TOOLTIPS | CBRS_FLYBY);
        auto* units = m_wndStepBar.GetDlgItemAs<CComboBox>(IDC_UNITS);
        for (const char* unit : {"ms", "s"})
            units->AddString(unit);
        units->SetCurSel(0);
        return 0;
    }
    bool OnCreateClient(CREATESTRUCT*, CCreateContext* context) override
    {
        const CRect client = GetClientRect();
        m_clientWidth = client.Width();
        return m_wndSplitter.CreateStatic(this, 1, 2) &&
               m_wndSplitter.CreateView(0, 0, RuntimeClass<CTestView>(), {client.Width() / 3, client.Height()}, context) &&
               m_wndSplitter.CreateView(0, 1, RuntimeClass<CReportView>(), {2 * (client.Width() / 3), client.Height()}, context);
    }

public:
    int m_clientWidth{0};
    bool m_option{false};
};

class FrameTest : public testing::Test {
protected:
    void SetUp() override
    {
        test::Application();
        AddTestResources();
        g_log.clear();
        m_template = std::make_unique<CSingleDocTemplate>(IDR_TESTFRAME, RuntimeClass<CTestDoc>(), RuntimeClass<CTestFrame>(),
                                                          RuntimeClass<CTestView>());
        m_document = static_cast<CTestDoc*>(m_template->OpenDocumentFile({}));
        ASSERT_NE(m_document, nullptr);
        m_frame = static_cast<CTestFrame*>(m_document->GetFrames().front());
        QApplication::processEvents();
    }
    void TearDown() override
    {
        m_template.reset();
        if (CWinApp::Get() != nullptr)
            CWinApp::Get()->m_pMainWnd = nullptr;
    }
    CTestView* View() const { return static_cast<CTestView*>(m_frame->m_wndSplitter.GetPane(0, 0)); }
    // The menu's items as the user sees them when the menu opens.
    QAction* Item(int id)
    {
        QAction* action = m_frame->GetCommandAction(id);
        for (QMenu* menu : m_frame->GetFrameWindow()->menuBar()->findChildren<QMenu*>()) {
            if (menu->actions().contains(action))
                Q_EMIT menu->aboutToShow();
        }
        return action;
    }

    std::unique_ptr<CSingleDocTemplate> m_template;
    CTestDoc* m_document{nullptr};
    CTestFrame* m_frame{nullptr};
    CModalDriver m_driver;
};

TEST_F(FrameTest, CommandsTakeTheRouteAndTheFirstHandlerWins)
{
    const struct {
        int id;
        bool enabled;
        bool checked;
        const char* ran; // nullptr: nothing runs
    } cases[] = {
        {ID_VIEW_CMD, true, false, "view"},
        {ID_DOC_CMD, true, false, "doc"},
        {ID_FRAME_CMD, true, true, "frame"}, // the document's update checks it, the frame runs it
        {ID_BOTH_CMD, true, false, "view both"},
        {ID_NOBODY_CMD, false, false, nullptr},
        {ID_RANGE_FIRST + 1, true, false, "range 32806"},
        {ID_RADIO_CMD, true, true, ""},
        {ID_APP_EXIT, true, false, nullptr}, // the application's: enabled, not run here
        {ID_FILE_OPEN, false, false, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        QAction* item = Item(c.id);
        EXPECT_EQ(item->isEnabled(), c.enabled);
        EXPECT_EQ(item->isChecked(), c.checked);
        if (c.ran == nullptr)
            continue;
        g_log.clear();
        item->trigger();
        EXPECT_EQ(g_log, c.ran[0] == '\0' ? std::vector<std::string>{} : std::vector<std::string>{c.ran});
    }
    EXPECT_EQ(Item(ID_RADIO_CMD)->text().toStdString(), "&Chosen");

    // An update handler before a command handler decides; a disabled command does not run from its key.
    m_document->m_disableDoc = true;
    EXPECT_FALSE(Item(ID_DOC_CMD)->isEnabled());
    g_log.clear();
    QTest::keyClick(m_frame->GetFrameWindow(), Qt::Key_D, Qt::ControlModifier);
    EXPECT_TRUE(g_log.empty());
    m_document->m_disableDoc = false;
    QTest::keyClick(m_frame->GetFrameWindow(), Qt::Key_D, Qt::ControlModifier);
    EXPECT_EQ(g_log, std::vector<std::string>{"doc"});
    EXPECT_FALSE(m_frame->ExecuteCommand(ID_NOBODY_CMD));

    // WM_COMMAND takes the same route; toolbar buttons are updated at idle.
    g_log.clear();
    EXPECT_EQ(m_frame->SendMessage(WM_COMMAND, ID_BOTH_CMD), 1);
    EXPECT_EQ(g_log, std::vector<std::string>{"view both"});
    m_frame->OnIdleUpdateCmdUI();
    EXPECT_FALSE(m_frame->GetCommandAction(ID_NOBODY_CMD)->isEnabled());
    EXPECT_TRUE(m_frame->GetCommandAction(ID_VIEW_CMD)->isEnabled());

    // The prompt shows in the message pane while the pointer is on the item; the tooltip on the button.
    QAction* frameCommand = m_frame->GetCommandAction(ID_FRAME_CMD);
    frameCommand->showStatusText(m_frame->GetFrameWindow());
    EXPECT_EQ(m_frame->GetFrameWindow()->statusBar()->currentMessage().toStdString(), "Run the frame's command");
    EXPECT_EQ(frameCommand->toolTip().toStdString(), "Frame Command");
}

TEST_F(FrameTest, DocumentsTellTheOtherViewsInOrder)
{
    CTestView* view = View();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->m_told, (std::vector<std::string>{"initial", "0"}));
    EXPECT_EQ(m_frame->GetActiveView(), view);
    EXPECT_EQ(m_frame->GetActiveDocument(), m_document);
    ASSERT_EQ(m_document->GetViews().size(), 2u);
    EXPECT_EQ(m_document->GetViews()[0], view);

    view->m_told.clear();
    m_document->UpdateAllViews(nullptr, 100);
    m_document->UpdateAllViews(view, 1);
    EXPECT_EQ(view->m_told, std::vector<std::string>{"100"}); // not told by itself

    EXPECT_FALSE(m_document->IsModified());
    m_document->SetModifiedFlag();
    EXPECT_TRUE(m_document->IsModified());
    m_driver.Push([](CModalRun& run) {
        EXPECT_EQ(run.GetText(), "Save changes to Untitled?");
        run.Press(IDCANCEL);
    });
    EXPECT_FALSE(m_document->SaveModified());
    m_document->SetModifiedFlag(false);

    // The caption is the title string alone: no document name.
    EXPECT_EQ(m_frame->GetFrameWindow()->windowTitle().toStdString(), "Testrel");
    EXPECT_EQ(m_document->GetTitle(), "Untitled");
    // The splitter cut the client area into a third and two thirds.
    EXPECT_EQ(m_frame->m_wndSplitter.GetPane(0, 1)->GetDlgCtrlID(), AFX_IDW_PANE_FIRST + 1);
    EXPECT_EQ(m_frame->m_wndSplitter.GetPane(0, 0)->GetDlgCtrlID(), AFX_IDW_PANE_FIRST);
}

TEST_F(FrameTest, BarsBandsAndDialogBarsReachTheFrame)
{
    CTestFrame& frame = *m_frame;
    EXPECT_EQ(frame.m_wndReBar.GetBandCount(), 3);
    EXPECT_EQ(frame.m_wndReBar.SendMessage(RB_SHOWBAND, 2, 0), 1);
    EXPECT_FALSE(frame.m_wndStepBar.IsVisible());
    EXPECT_FALSE(frame.m_wndReBar.IsBandVisible(2));
    frame.m_wndReBar.SendMessage(RB_SHOWBAND, 2, 1);
    EXPECT_TRUE(frame.m_wndStepBar.IsVisible());
    EXPECT_EQ(frame.m_wndReBar.SendMessage(RB_SHOWBAND, 3, 1), 0);

    // The dialog bar's controls notify the frame; a button no handler takes is greyed at idle.
    g_log.clear();
    frame.m_wndTimeBar.GetDlgItem(IDC_SHIFT)->SetWindowText("2.5");
    frame.m_wndTimeBar.GetDlgItemAs<CButton>(IDC_PROCESS)->Click();
    EXPECT_EQ(g_log, (std::vector<std::string>{"shift changed", "process 2.5"}));
    // A selection the user makes reaches the frame with its code; one the program makes tells nobody.
    g_log.clear();
    auto* units = frame.m_wndStepBar.GetDlgItemAs<CComboBox>(IDC_UNITS);
    ASSERT_NE(units, nullptr);
    units->SetCurSel(0);
    QTest::keyClick(units->GetWidget(), Qt::Key_Down);
    EXPECT_EQ(g_log, (std::vector<std::string>{"units 1"}));
    frame.OnIdleUpdateCmdUI();
    EXPECT_FALSE(frame.m_wndTimeBar.GetDlgItem(IDC_ORPHAN)->IsWindowEnabled());
    EXPECT_TRUE(frame.m_wndTimeBar.GetDlgItem(IDC_PROCESS)->IsWindowEnabled());

    // Status panes: the message pane and the key indicators.
    EXPECT_EQ(frame.m_wndStatusBar.GetCount(), 4);
    EXPECT_EQ(frame.m_wndStatusBar.CommandToIndex(ID_INDICATOR_NUM), 2);
    EXPECT_EQ(frame.m_wndStatusBar.GetPaneText(3), "SCRL");
    EXPECT_EQ(frame.m_wndStatusBar.GetPaneText(0), "For Help, press F1");
    frame.SetMessageText("Created Temporary File: /tmp/UDS1A2B.tmp");
    EXPECT_EQ(frame.m_wndStatusBar.GetPaneText(0), "Created Temporary File: /tmp/UDS1A2B.tmp");

    // The View menu's bar toggles show their state.
    EXPECT_TRUE(Item(ID_VIEW_STATUS_BAR)->isChecked());
    Item(ID_VIEW_STATUS_BAR)->trigger();
    EXPECT_FALSE(frame.m_wndStatusBar.IsVisible());
    EXPECT_FALSE(Item(ID_VIEW_STATUS_BAR)->isChecked());
    Item(ID_VIEW_STATUS_BAR)->trigger();

    // The menu of the frame, as code addresses it.
    CMenu* menu = frame.GetMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->GetMenuState(ID_RADIO_CMD) & MF_CHECKED, MF_CHECKED);
    EXPECT_EQ(menu->CheckMenuItem(ID_RADIO_CMD, MF_UNCHECKED) & MF_CHECKED, MF_CHECKED);
    EXPECT_EQ(menu->GetMenuState(ID_RADIO_CMD) & MF_CHECKED, 0u);
    EXPECT_EQ(menu->GetMenuState(12345), kNoMenuItem);
    EXPECT_EQ(menu->GetSubMenu(1)->GetMenuItemCount(), 8);
}

// Only the program changes a tick: an option chosen by the mouse or the keys, from the menu or its toolbar button,
// finds the tick as the user saw it, and its tick and its state follow each choice, twice in a row; so do the View
// menu's bars, and an item whose update handler ticks it (Frame Command) stays ticked.
TEST_F(FrameTest, ATickedItemShowsWhatTheProgramSaysAndChangesOnlyByIt)
{
    using test::EChosenBy;
    CTestFrame& frame = *m_frame;
    frame.m_wndToolBar.SetVisible(true);
    QApplication::processEvents();
    test::ExpectTicksFollowTheChoices(
        frame,
        {{"Tick", ID_TICK_CMD, [&] { return frame.m_option; }},
         {"Status Bar", ID_VIEW_STATUS_BAR, [&] { return test::BarShown(frame, ID_VIEW_STATUS_BAR); }}},
        {EChosenBy::Mouse, EChosenBy::Keys, EChosenBy::Letter});
    for (int choice = 1; choice <= 2; ++choice) {
        SCOPED_TRACE("the toolbar button, choice " + std::to_string(choice));
        const bool before = frame.m_option;
        ASSERT_TRUE(test::ClickToolbarButton(frame, ID_TICK_CMD));
        EXPECT_EQ(frame.m_option, !before);
        frame.OnIdleUpdateCmdUI();
        EXPECT_EQ(test::ToolbarButton(frame, ID_TICK_CMD)->isChecked(), frame.m_option);
        EXPECT_EQ(test::MenuItemTicked(frame, ID_TICK_CMD), frame.m_option);
    }
    for (const EChosenBy how : {EChosenBy::Mouse, EChosenBy::Keys}) {
        ASSERT_TRUE(test::ChooseMenuItem(frame, ID_FRAME_CMD, how));
        EXPECT_EQ(test::MenuItemTicked(frame, ID_FRAME_CMD), true);
    }
}

// A popup menu's item keeps the tick the program gave it when the user chooses it, by the mouse or the keys.
TEST_F(FrameTest, APopupItemKeepsItsTickWhenChosen)
{
    for (const bool byMouse : {true, false}) {
        SCOPED_TRACE(byMouse ? "by the mouse" : "by the keys");
        CMenu menu;
        ASSERT_TRUE(menu.LoadMenu(IDR_TESTFRAME));
        CMenu* commands = menu.GetSubMenu(1);
        ASSERT_NE(commands, nullptr);
        commands->CheckMenuItem(ID_TICK_CMD, MF_CHECKED);
        auto* popup = static_cast<QMenu*>(commands->GetWidget());
        QTimer::singleShot(0, popup, [&] {
            QAction* item = nullptr;
            for (QAction* action : popup->actions())
                if (MenuCommandId(action) == ID_TICK_CMD)
                    item = action;
            ASSERT_NE(item, nullptr);
            if (byMouse) {
                QTest::mouseClick(popup, Qt::LeftButton, {}, popup->actionGeometry(item).center());
                return;
            }
            while (popup->activeAction() != item)
                QTest::keyClick(popup, Qt::Key_Up);
            QTest::keyClick(popup, Qt::Key_Return);
        });
        EXPECT_EQ(commands->TrackPopupMenu(TPM_RETURNCMD, 100, 100, m_frame), ID_TICK_CMD);
        EXPECT_EQ(commands->GetMenuState(ID_TICK_CMD) & MF_CHECKED, MF_CHECKED);
    }
}

// ShowWindow as a program's start-up calls it on its main window: maximised, minimised and back to normal as asked,
// SW_SHOW leaving the state as it is; a control only shows or hides.
TEST_F(FrameTest, ShowWindowPutsAMainWindowInTheStateAsked)
{
    QMainWindow* window = m_frame->GetFrameWindow();
    const struct {
        int cmdShow;
        bool visible;
        Qt::WindowStates state;
    } steps[] = {
        {SW_SHOWMAXIMIZED, true, Qt::WindowMaximized}, {SW_SHOW, true, Qt::WindowMaximized},
        {SW_SHOWNORMAL, true, Qt::WindowNoState},      {SW_SHOWMINIMIZED, true, Qt::WindowMinimized},
        {SW_SHOWNORMAL, true, Qt::WindowNoState},      {SW_HIDE, false, Qt::WindowNoState},
        {SW_SHOWMAXIMIZED, true, Qt::WindowMaximized},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.cmdShow);
        m_frame->ShowWindow(step.cmdShow);
        QApplication::processEvents();
        EXPECT_EQ(window->isVisible(), step.visible);
        EXPECT_EQ(window->windowState(), step.state);
    }
    m_frame->ShowWindow(SW_SHOWNORMAL);
    CWnd* shift = m_frame->m_wndTimeBar.GetDlgItem(IDC_SHIFT);
    shift->ShowWindow(SW_HIDE);
    EXPECT_FALSE(shift->IsWindowVisible());
    shift->ShowWindow(SW_SHOWMAXIMIZED);
    EXPECT_TRUE(shift->IsWindowVisible());
    EXPECT_EQ(shift->GetWidget()->windowState(), Qt::WindowNoState);
}

TEST_F(FrameTest, PictureOfTheSingleDocumentFrame)
{
    auto& report = static_cast<CReportView*>(m_frame->m_wndSplitter.GetPane(0, 1))->GetRichEditCtrl();
    CHARFORMAT format;
    format.szFaceName = "COURIER NEW";
    report.SetSel(0, -1);
    report.ReplaceSel("");
    report.SetSelectionCharFormat(format);
    report.ReplaceSel("VERIFICATION REPORT\nTest 12345\n  VEHICLE 1: all records present\n");
    report.SetSel(0, 0);
    EXPECT_TRUE(static_cast<QTextEdit*>(report.GetWidget())->isReadOnly());
    EXPECT_EQ(report.GetWindowText().substr(0, 19), "VERIFICATION REPORT");
    m_frame->m_wndTimeBar.GetDlgItem(IDC_SHIFT)->SetWindowText("2.5");
    m_frame->OnIdleUpdateCmdUI();
    QApplication::processEvents();
    const auto png = test::SavePicture(m_frame->GetFrameWindow(), "TestSdiFrame");
    EXPECT_EQ(QImage(QString::fromStdString(png.string())).size(), m_frame->GetFrameWindow()->size());
    // The painted view drew through OnDraw.
    const QImage view = m_frame->m_wndSplitter.GetPane(0, 0)->GetWidget()->grab().toImage();
    EXPECT_EQ(view.pixelColor(12, view.height() / 2), QColor(230, 240, 255));
}

// The offscreen platform keeps no stacking order and takes no size hints: asked for either, it prints that it
// cannot. Showing a program's main frame asks it for neither.
TEST(OffscreenPlatformTest, AShownFrameAsksItForNothingItCannotDo)
{
    test::Application();
    ASSERT_EQ(QGuiApplication::platformName(), "offscreen");
    AddTestResources();
    static std::vector<std::string> warnings;
    warnings.clear();
    const QtMessageHandler previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& text) {
        warnings.push_back(text.toStdString());
    });
    {
        CSingleDocTemplate frames(IDR_TESTFRAME, RuntimeClass<CTestDoc>(), RuntimeClass<CTestFrame>(),
                                  RuntimeClass<CTestView>());
        auto* document = static_cast<CTestDoc*>(frames.OpenDocumentFile({}));
        ASSERT_NE(document, nullptr);
        auto* frame = static_cast<CTestFrame*>(document->GetFrames().front());
        QApplication::processEvents();
        EXPECT_TRUE(frame->GetFrameWindow()->isVisible());
        EXPECT_GT(frame->GetFrameWindow()->minimumWidth(), 0) << "the layout still sets the minimum size";
        // Shown again, as a program shows a frame it hid.
        frame->ActivateFrame(SW_HIDE);
        frame->ActivateFrame();
        QApplication::processEvents();
        if (CWinApp::Get() != nullptr)
            CWinApp::Get()->m_pMainWnd = nullptr;
    }
    qInstallMessageHandler(previous);
    for (const std::string& warning : warnings)
        EXPECT_EQ(warning.find("does not support"), std::string::npos) << warning;
}

// A main window's outer frame in the available area of a 1366 x 768 screen under a 27-pixel panel.
TEST(FramePlacementTest, FramesAreKeptInsideTheAvailableArea)
{
    const QRect area(0, 27, 1366, 741);
    const struct {
        const char* name;
        QRect frame;
        QRect kept;
    } cases[] = {
        {"inside already", {100, 100, 1002, 665}, {100, 100, 1002, 665}},
        {"at the screen's corner, under the panel", {0, 0, 1002, 665}, {0, 27, 1002, 665}},
        {"above and left of the screen", {-1, -20, 1002, 665}, {0, 27, 1002, 665}},
        {"past the right and bottom edges", {900, 500, 1002, 665}, {364, 103, 1002, 665}},
        {"taller than the area", {0, 0, 1102, 785}, {0, 27, 1102, 741}},
        {"larger both ways", {-50, -50, 2000, 1200}, {0, 27, 1366, 741}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FrameKeptInside(c.frame, area), c.kept);
    }
    EXPECT_EQ(FrameKeptInside({-5, -5, 10, 10}, QRect()), QRect(-5, -5, 10, 10)) << "no screen, no change";
}

// Two laptop screens side by side, and a desktop screen beside a laptop screen (whose lower right no screen shows).
TEST(FramePlacementTest, FramesAreKeptOnTheWholeDesktop)
{
    const std::vector<QRect> twin{{0, 0, 1366, 768}, {1366, 0, 1366, 768}};
    const std::vector<QRect> mixed{{0, 0, 1920, 1080}, {1920, 0, 1366, 768}};
    const struct {
        const char* name;
        const std::vector<QRect>& areas;
        QRect frame;
        QRect kept;
    } cases[] = {
        {"across both screens", twin, {100, 50, 2400, 600}, {100, 50, 2400, 600}},
        {"on the right screen", twin, {1500, 100, 1002, 665}, {1500, 100, 1002, 665}},
        {"past the right screen's edge", twin, {2000, 100, 1002, 665}, {1730, 100, 1002, 665}},
        {"larger than the desktop", twin, {-10, -10, 3000, 900}, {0, 0, 2732, 768}},
        {"across the screens of different sizes", mixed, {1500, 100, 1000, 600}, {1500, 100, 1000, 600}},
        {"where no screen shows, mostly on the left", mixed, {1800, 700, 600, 300}, {1320, 700, 600, 300}},
        {"where no screen shows, mostly on the right", mixed, {1900, 740, 600, 300}, {1920, 468, 600, 300}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FrameKeptOnDesktop(c.frame, c.areas), c.kept);
    }
    EXPECT_EQ(FrameKeptOnDesktop({-5, -5, 10, 10}, {}), QRect(-5, -5, 10, 10)) << "no screen, no change";
}

TEST(ToolbarPicturesTest, StandardPicturesAndLetteredKeysSideBySide)
{
    test::Application();
    const QImage strip = ToolbarPictureStrip({QStyle::SP_DialogOpenButton, "C", "\u03c3", "180"});
    ASSERT_EQ(strip.size(), QSize(64, 16));
    // The style's picture as it is, in its cell.
    QImage open(16, 16, QImage::Format_ARGB32);
    open.fill(Qt::transparent);
    {
        QPainter painter(&open);
        painter.drawPixmap(QRect(0, 0, 16, 16),
                           QApplication::style()->standardIcon(QStyle::SP_DialogOpenButton).pixmap(16, 16));
    }
    EXPECT_EQ(strip.copy(0, 0, 16, 16), open);
    for (int cell = 1; cell < 4; ++cell) {
        SCOPED_TRACE(cell);
        // Each key: its face, its outline and a text, transparent below the key.
        int face = 0;
        int outline = 0;
        for (int x = 16 * cell; x < 16 * cell + 16; ++x)
            for (int y = 0; y < 16; ++y) {
                face += strip.pixelColor(x, y) == QColor(225, 232, 245) ? 1 : 0;
                outline += strip.pixelColor(x, y) == QColor(40, 70, 140) ? 1 : 0;
            }
        EXPECT_GT(face, 40);
        EXPECT_GT(outline, 40);
        EXPECT_EQ(strip.pixelColor(16 * cell + 7, 15).alpha(), 0);
    }
    // Different texts make different keys.
    EXPECT_NE(strip.copy(16, 0, 16, 16), strip.copy(32, 0, 16, 16));
    strip.scaled(strip.size() * 4).save(QString::fromStdString((test::PictureFolder() / "ToolbarPictureStrip.png").string()));
}

// Multiple documents: a child frame per document, the route through the active child.
class CNoteDoc : public CDocument {
public:
    CNoteDoc() { AddCommand(ID_DOC_CMD, [this] { g_log.push_back("doc " + GetTitle()); }); }
};

class CChildFrame : public CMDIChildWnd {
public:
    CChildFrame() { ++s_alive; }
    ~CChildFrame() override { --s_alive; }
    CDialogBar m_wndDialogBar;
    // The child frames that exist.
    static inline int s_alive{0};

protected:
    int OnCreate(CREATESTRUCT* cs) override
    {
        if (CMDIChildWnd::OnCreate(cs) == -1 || !m_wndDialogBar.Create(this, IDD_TESTBAR, CBRS_TOP, IDD_TESTBAR))
            return -1;
        return 0;
    }
};

class CMainFrame : public CMDIFrameWnd {
public:
    CMainFrame() { AddCommand(ID_FRAME_CMD, [] { g_log.push_back("main frame"); }); }
    CToolBar m_wndToolBar;
    CStatusBar m_wndStatusBar;

protected:
    int OnCreate(CREATESTRUCT* cs) override
    {
        if (CMDIFrameWnd::OnCreate(cs) == -1 || !m_wndToolBar.CreateEx(this) || !m_wndToolBar.LoadToolBar(IDR_TESTFRAME) ||
            !m_wndStatusBar.Create(this) ||
            !m_wndStatusBar.SetIndicators({ID_SEPARATOR, ID_INDICATOR_CAPS, ID_INDICATOR_NUM, ID_INDICATOR_SCRL}))
            return -1;
        return 0;
    }
    bool PreCreateWindow(CREATESTRUCT& cs) override
    {
        cs.cx = 760;
        cs.cy = 480;
        return CMDIFrameWnd::PreCreateWindow(cs);
    }
};

// The main window of a program with a notes template (File and Window menus), the application's, and shown.
class MdiFrameTest : public testing::Test {
protected:
    void SetUp() override
    {
        test::Application();
        AddTestResources();
        CResources::Get().AddString(IDR_TESTFRAME + 50, "\nNote\nNote\n\n\nNote.Document\nNote Document");
        CResources::Get().AddMenu(IDR_TESTFRAME + 50,
                                  {MenuPopup("&File", {{ID_FILE_NEW, "&New"}, {ID_FILE_CLOSE, "&Close"}}),
                                   MenuPopup("&View", {{ID_VIEW_TOOLBAR, "&Toolbar"}, {ID_VIEW_STATUS_BAR, "&Status Bar"}}),
                                   MenuPopup("&Window", {{ID_WINDOW_CASCADE, "&Cascade"}, {ID_WINDOW_TILE_HORZ, "&Tile"}})});
        m_main = std::make_unique<CMainFrame>();
        ASSERT_TRUE(m_main->LoadFrame(IDR_TESTFRAME));
        CWinApp::Get()->m_pMainWnd = m_main.get();
        m_notes = std::make_unique<CMultiDocTemplate>(IDR_TESTFRAME + 50, RuntimeClass<CNoteDoc>(),
                                                      RuntimeClass<CChildFrame>(), RuntimeClass<CTestView>());
        m_main->ActivateFrame();
    }
    void TearDown() override
    {
        m_notes.reset();
        CWinApp::Get()->m_pMainWnd = nullptr;
        m_main.reset();
    }

    std::unique_ptr<CMainFrame> m_main;
    std::unique_ptr<CMultiDocTemplate> m_notes;
};

TEST_F(MdiFrameTest, ChildFramesPerDocumentAndTheRouteThroughTheActiveOne)
{
    CMainFrame* frame = m_main.get();
    CMultiDocTemplate& notes = *m_notes;
    {
        CDocument* first = notes.OpenDocumentFile({});
        CDocument* second = notes.OpenDocumentFile({});
        ASSERT_NE(first, nullptr);
        ASSERT_NE(second, nullptr);
        EXPECT_EQ(first->GetTitle(), "Note1");
        EXPECT_EQ(second->GetTitle(), "Note2");
        QApplication::processEvents();
        EXPECT_EQ(frame->GetActiveDocument(), second);
        EXPECT_EQ(frame->GetFrameWindow()->windowTitle().toStdString(), "Testrel - Note2");
        // The menu of a document's template while a child is open.
        EXPECT_EQ(frame->GetFrameWindow()->menuBar()->actions().size(), 3);

        g_log.clear();
        frame->SendMessage(WM_COMMAND, ID_DOC_CMD);
        frame->SendMessage(WM_COMMAND, ID_FRAME_CMD);
        EXPECT_EQ(g_log, (std::vector<std::string>{"doc Note2", "main frame"}));
        first->GetFrames().front()->ActivateFrame();
        QApplication::processEvents();
        g_log.clear();
        frame->SendMessage(WM_COMMAND, ID_DOC_CMD);
        EXPECT_EQ(g_log, std::vector<std::string>{"doc Note1"});

        frame->SendMessage(WM_COMMAND, ID_WINDOW_TILE_HORZ);
        QApplication::processEvents();
        test::SavePicture(frame->GetFrameWindow(), "TestMdiFrame");

        // Closing a child frame ends its document once the message is handled.
        second->GetFrames().front()->SendMessage(WM_CLOSE);
        QApplication::processEvents();
        QApplication::processEvents();
        EXPECT_EQ(notes.GetDocuments().size(), 1u);
    }
}

// The entries of the main window's menu that holds the window commands, a check mark before a checked one.
std::vector<std::string> WindowMenuEntries(CMDIFrameWnd& frame)
{
    std::vector<std::string> entries;
    for (QAction* popup : frame.GetFrameWindow()->menuBar()->actions()) {
        if (popup->text() != "&Window")
            continue;
        Q_EMIT popup->menu()->aboutToShow();
        for (QAction* item : popup->menu()->actions())
            entries.push_back(item->isSeparator() ? "-" : (item->isChecked() ? "* " : "") + item->text().toStdString());
    }
    return entries;
}

QAction* WindowMenuEntry(CMDIFrameWnd& frame, const std::string& text)
{
    for (QAction* popup : frame.GetFrameWindow()->menuBar()->actions()) {
        if (popup->menu() == nullptr)
            continue;
        for (QAction* item : popup->menu()->actions()) {
            if (item->text().toStdString() == text)
                return item;
        }
    }
    return nullptr;
}

// The window menu reaches every child window, a covered or minimised one too, and a maximised child's title joins the main window's.
TEST_F(MdiFrameTest, WindowMenuListsTheChildWindowsAndAMaximisedChildJoinsTheTitle)
{
    CMainFrame* frame = m_main.get();
    CMultiDocTemplate& notes = *m_notes;
    {
        std::vector<CDocument*> documents;
        for (int i = 0; i < 3; ++i)
            documents.push_back(notes.OpenDocumentFile({}));
        QApplication::processEvents();
        EXPECT_EQ(WindowMenuEntries(*frame),
                  (std::vector<std::string>{"&Cascade", "&Tile", "-", "&1 Note1", "&2 Note2", "* &3 Note3"}));

        // Chosen from the menu, a child window is the active one; a minimised one is restored.
        QAction* first = WindowMenuEntry(*frame, "&1 Note1");
        ASSERT_NE(first, nullptr);
        first->trigger();
        QApplication::processEvents();
        EXPECT_EQ(frame->GetActiveDocument(), documents[0]);
        EXPECT_EQ(WindowMenuEntries(*frame),
                  (std::vector<std::string>{"&Cascade", "&Tile", "-", "* &1 Note1", "&2 Note2", "&3 Note3"}));
        QWidget* second = frame->GetMdiArea()->subWindowList()[1];
        second->showMinimized();
        QApplication::processEvents();
        frame->SendMessage(WM_COMMAND, AFX_IDM_FIRST_MDICHILD + 1);
        QApplication::processEvents();
        EXPECT_EQ(frame->GetActiveDocument(), documents[1]);
        EXPECT_FALSE(second->isMinimized());

        // Maximised, the active child's title stands in brackets after the main window's; restored, the document's.
        const QString asOpened = frame->GetFrameWindow()->windowTitle();
        EXPECT_EQ(asOpened.toStdString(), "Testrel - Note2");
        second->showMaximized();
        QApplication::processEvents();
        EXPECT_EQ(frame->GetFrameWindow()->windowTitle().toStdString(), "Testrel - [Note2]");
        WindowMenuEntry(*frame, "&3 Note3")->trigger();
        QApplication::processEvents();
        EXPECT_EQ(frame->GetFrameWindow()->windowTitle().toStdString(), "Testrel - [Note3]")
            << "the next child shows maximised in its place";
        frame->GetMdiArea()->activeSubWindow()->showNormal();
        QApplication::processEvents();
        EXPECT_EQ(frame->GetFrameWindow()->windowTitle().toStdString(), "Testrel - Note3");

        // A closed child leaves the list, which numbers the others anew.
        documents[0]->GetFrames().front()->SendMessage(WM_CLOSE);
        QApplication::processEvents();
        QApplication::processEvents();
        EXPECT_EQ(WindowMenuEntries(*frame),
                  (std::vector<std::string>{"&Cascade", "&Tile", "-", "&1 Note2", "* &2 Note3"}));
    }
}

// The titles of the main window's menu bar.
std::vector<std::string> MenuTitles(CMDIFrameWnd& frame)
{
    std::vector<std::string> titles;
    for (QAction* popup : frame.GetFrameWindow()->menuBar()->actions())
        titles.push_back(popup->text().toStdString());
    return titles;
}

// File Close closes the active document (asking first when it is modified), the close box its child window; either
// way the child frame is gone once the events are handled, and without a child the main window has its own menu,
// where Close is not.
TEST_F(MdiFrameTest, FileCloseAndTheCloseBoxEndTheChildFrame)
{
    CMainFrame* frame = m_main.get();
    CMultiDocTemplate& notes = *m_notes;
    const std::vector<std::string> ownMenu = MenuTitles(*frame);
    const int before = CChildFrame::s_alive;
    EXPECT_FALSE(frame->ExecuteCommand(ID_FILE_CLOSE)) << "no document to close";
    CDocument* first = notes.OpenDocumentFile({});
    CDocument* second = notes.OpenDocumentFile({});
    QApplication::processEvents();
    ASSERT_EQ(CChildFrame::s_alive, before + 2);
    EXPECT_NE(MenuTitles(*frame), ownMenu);

    CModalDriver driver;
    std::string asked;
    driver.Push([&](CModalRun& run) {
        asked = run.GetText();
        run.Press(IDCANCEL);
    });
    second->SetModifiedFlag(true);
    EXPECT_TRUE(frame->ExecuteCommand(ID_FILE_CLOSE));
    EXPECT_EQ(asked, "Save changes to Note2?");
    EXPECT_EQ(notes.GetDocuments().size(), 2u) << "Cancel keeps the document";
    second->SetModifiedFlag(false);
    EXPECT_TRUE(frame->ExecuteCommand(ID_FILE_CLOSE));
    QApplication::processEvents();
    QApplication::processEvents();
    EXPECT_EQ(notes.GetDocuments().size(), 1u);
    EXPECT_EQ(CChildFrame::s_alive, before + 1);
    EXPECT_EQ(frame->GetActiveDocument(), first);

    first->GetFrames().front()->SendMessage(WM_CLOSE);
    QApplication::processEvents();
    QApplication::processEvents();
    EXPECT_EQ(CChildFrame::s_alive, before) << "the child frame is gone";
    EXPECT_TRUE(notes.GetDocuments().empty());
    EXPECT_EQ(frame->GetActiveDocument(), nullptr);
    EXPECT_EQ(MenuTitles(*frame), ownMenu);
    EXPECT_EQ(frame->GetFrameWindow()->windowTitle().toStdString(), "Testrel");
    EXPECT_TRUE(driver.GetUnexpectedRuns().empty());
}

// Closing the active child, by File Close or by its close box, activates the child that stood below it (the one
// active before it), as the system's multiple-document windows do, not the first one; the window menu ticks it.
TEST_F(MdiFrameTest, ClosingTheActiveChildActivatesTheOneBelowIt)
{
    CMainFrame* frame = m_main.get();
    const struct {
        const char* name;
        std::vector<int> activated; // after the four were opened, in this order
        bool minimised;             // the child below is minimised (and chosen again before the last)
        bool closeBox;
        std::size_t next; // the child then active
    } cases[] = {
        {"the last opened, by File Close", {}, false, false, 2},
        {"the last opened, by its close box", {}, false, true, 2},
        {"after others were chosen", {0, 2, 1}, false, false, 2},
        {"the first below the second", {3, 0, 1}, false, true, 0},
        {"a minimised one below", {1, 3}, true, false, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<CDocument*> notes;
        for (int i = 0; i < 4; ++i)
            notes.push_back(m_notes->OpenDocumentFile({}));
        QApplication::processEvents();
        for (const int i : c.activated) {
            notes[static_cast<std::size_t>(i)]->GetFrames().front()->ActivateFrame();
            QApplication::processEvents();
        }
        CDocument* closing = frame->GetActiveDocument();
        if (c.minimised) {
            QMdiSubWindow* below = frame->GetMdiArea()->subWindowList(QMdiArea::ActivationHistoryOrder).end()[-2];
            below->showMinimized();
            frame->GetMdiArea()->setActiveSubWindow(below);
            frame->MDIActivate(closing->GetFrames().front());
            QApplication::processEvents();
            ASSERT_TRUE(below->isMinimized());
        }
        if (c.closeBox)
            closing->GetFrames().front()->SendMessage(WM_CLOSE);
        else
            ASSERT_TRUE(frame->ExecuteCommand(ID_FILE_CLOSE));
        QApplication::processEvents();
        QApplication::processEvents();
        const std::string next = notes[c.next]->GetTitle();
        ASSERT_NE(frame->GetActiveDocument(), nullptr);
        EXPECT_EQ(frame->GetActiveDocument()->GetTitle(), next);
        const std::vector<std::string> entries = WindowMenuEntries(*frame);
        const auto ticked = std::find_if(entries.begin(), entries.end(), [](const std::string& e) { return e.rfind("* ", 0) == 0; });
        ASSERT_NE(ticked, entries.end()) << testing::PrintToString(entries);
        EXPECT_EQ(ticked->substr(ticked->size() - next.size() - 1), " " + next) << testing::PrintToString(entries);
        m_notes->CloseAllDocuments();
        QApplication::processEvents();
        QApplication::processEvents();
    }
}

// While a child window is active, the View menu shows and hides the main window's toolbar and status bar, which the
// child has none of, each tick following the user's choice.
TEST_F(MdiFrameTest, TheViewMenuReachesTheMainWindowsBarsFromAChild)
{
    CMainFrame* frame = m_main.get();
    ASSERT_NE(m_notes->OpenDocumentFile({}), nullptr);
    QApplication::processEvents();
    ASSERT_NE(frame->MDIGetActive(), nullptr);
    test::ExpectTicksFollowTheChoices(
        *frame, {{"Toolbar", ID_VIEW_TOOLBAR, [&] { return test::BarShown(*frame, ID_VIEW_TOOLBAR); }},
                 {"Status Bar", ID_VIEW_STATUS_BAR, [&] { return test::BarShown(*frame, ID_VIEW_STATUS_BAR); }}});
}

// The window menu numbers the first nine children, as their digits choose them; the others stand by their titles.
TEST_F(MdiFrameTest, TheWindowMenuNumbersTheFirstNineChildren)
{
    CMainFrame* frame = m_main.get();
    for (int i = 0; i < 11; ++i)
        m_notes->OpenDocumentFile({});
    QApplication::processEvents();
    std::vector<std::string> expected{"&Cascade", "&Tile", "-"};
    for (char digit = '1'; digit <= '9'; ++digit)
        expected.push_back(std::string{'&', digit} + " Note" + digit);
    expected.push_back("Note10");
    expected.push_back("* Note11");
    EXPECT_EQ(WindowMenuEntries(*frame), expected);
    WindowMenuEntry(*frame, "Note10")->trigger();
    QApplication::processEvents();
    EXPECT_EQ(frame->GetActiveDocument()->GetTitle(), "Note10");
}

} // namespace
