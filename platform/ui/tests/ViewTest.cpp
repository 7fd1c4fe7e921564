// Tree and list views in a frame: their controls made with the view's styles, notifications reflected to the view, owner drawing by the view, and a picture of the frame.
#include "platform/ui/ControlBars.h"
#include "platform/ui/DocTemplate.h"
#include "platform/ui/Document.h"
#include "platform/ui/FrameWnd.h"
#include "platform/ui/ListView.h"
#include "platform/ui/Resources.h"
#include "platform/ui/SplitterWnd.h"
#include "platform/ui/TreeView.h"
#include "platform/ui/testing/UiTest.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QImage>
#include <QPainter>
#include <QTreeView>
#include <QTreeWidget>

namespace {

using namespace platform::ui;

// Opens a document whose frame holds a tree view and a list view side by side in a splitter, and
// checks that each view gets the notifications of its own control. The resources are registered
// first, then the template makes the document and frame, and the frame makes the bars and both
// panes. Each view adjusts its style before its window is made and fills its control in
// OnInitialUpdate. The test then clicks on the Qt widgets, reads what the views logged, and looks
// at a pixel of a row that the list view paints itself.
constexpr int IDR_VIEWFRAME = 720;

// Holds no data: the views fill themselves with fixed rows, and the document is here because the
// template takes a document class.
class CChannelDoc : public CDocument {
};

// A channel tree as the programs build it: state images, a check rule on the state image, told by reflection.
class CChannelTree : public CTreeView {
public:
    std::vector<UINT> m_clicks;
    // The first channel inserted, G'S X, which the test clicks; null until OnInitialUpdate has
    // run.
    HTREEITEM m_channel{nullptr};

    void OnInitialUpdate() override
    {
        CTreeCtrl& tree = GetTreeCtrl();
        const CImageList states = CImageList::CheckBoxStates();
        tree.SetImageList(&states, TVSIL_STATE);
        const HTREEITEM vehicle = tree.InsertItem("2009 TOYOTA COROLLA");
        const HTREEITEM location = tree.InsertItem("DRIVER SEAT", vehicle);
        for (const char* text : {"G'S X", "G'S Y", "NO SIGNAL # 13 - G'S Z"}) {
            const HTREEITEM item = tree.InsertItem(text, location);
            // The first letter decides: the text that begins with N gets image 4, the two that
            // begin with G get image 1.
            tree.SetItemState(item, INDEXTOSTATEIMAGEMASK(text[0] == 'N' ? 4 : 1), TVIS_STATEIMAGEMASK);
            if (m_channel == nullptr)
                m_channel = item;
        }
        tree.SetItemState(vehicle, INDEXTOSTATEIMAGEMASK(1), TVIS_STATEIMAGEMASK);
        tree.SetItemState(location, INDEXTOSTATEIMAGEMASK(1), TVIS_STATEIMAGEMASK);
        // The channel's row has to be shown, since the test asks for its rectangle and clicks
        // beside its label.
        tree.Expand(vehicle, TVE_EXPAND);
        tree.Expand(location, TVE_EXPAND);
    }

protected:
    bool PreCreateWindow(CREATESTRUCT& cs) override
    {
        // Added before the base class call and the making of the window; the bits already in the
        // style are kept.
        cs.style |= TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT | TVS_SHOWSELALWAYS;
        return CTreeView::PreCreateWindow(cs);
    }
    // Handles clicks alone. False leaves other notifications to be handled elsewhere; true reports
    // the click as dealt with, also when it toggled nothing.
    bool OnChildNotify(CNotification& n) override
    {
        if (n.code != Notification::Clicked)
            return false;
        UINT flags = 0;
        const HTREEITEM item = GetTreeCtrl().HitTest(n.point, &flags);
        // Logged ahead of the check, so the log tells where a click landed even if it missed the
        // state image.
        m_clicks.push_back(flags);
        if (item != nullptr && flags == TVHT_ONITEMSTATEICON)
            GetTreeCtrl().SetCheck(item, !GetTreeCtrl().GetCheck(item));
        return true;
    }
};

// A channel list with rows marked yellow with red text, drawn by the view as an owner-drawn list view does.
class CChannelList : public CListView {
public:
    std::vector<int> m_sorted;

    void OnInitialUpdate() override
    {
        CListCtrl& list = GetListCtrl();
        list.SetExtendedStyle(LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT);
        // The current column count serves as the index, so each heading is appended: 0, 1, 2, 3.
        for (const char* heading : {"TSTNO", "CURNO", "SENATT", "File Name"})
            list.InsertColumn(list.GetColumnCount(), heading);
        const char* rows[][4] = {{"12345", "1", "HEAD0000", "v12345.001"},
                                 {"12345", "2", "CHST0000", "NO DATA"},
                                 {"12345", "3", "PELV0000", "v12345.003 with a name far too long for its column"}};
        // InsertItem makes the row and gives column 0 its text, so it has to come before the texts
        // of columns 1 to 3.
        for (int i = 0; i < 3; ++i) {
            list.InsertItem(i, rows[i][0]);
            for (int col = 1; col < 4; ++col)
                list.SetItemText(i, col, rows[i][col]);
            // OnDrawCell knows a row by this value: 1 marks the row with NO DATA.
            list.SetItemData(i, static_cast<DWORD_PTR>(i));
        }
        list.SetColumnWidth(3, 120);
    }

protected:
    bool PreCreateWindow(CREATESTRUCT& cs) override
    {
        // The list type is one value spread over several bits, not a set of flags, so the old type
        // is cleared before report is put in. The owner-draw style goes with OnDrawCell below.
        cs.style = (cs.style & ~LVS_TYPEMASK) | LVS_REPORT | LVS_OWNERDRAWFIXED;
        return CListView::PreCreateWindow(cs);
    }
    // Paints the cells of the marked row unless they are highlighted. False leaves a cell to the
    // usual drawing, so a selected row keeps its selection look.
    bool OnDrawCell(CListCellPaint& cell) override
    {
        if (cell.itemData != 1 || cell.highlighted)
            return false;
        // The fill covers the whole cell and comes before the text, which it would otherwise hide.
        cell.painter->fillRect(cell.rect.left, cell.rect.top, cell.rect.Width(), cell.rect.Height(), QColor(255, 255, 0));
        cell.painter->setPen(QColor(255, 0, 0));
        // The 12 pixels are a margin of 6 on either side: a cell 120 wide leaves 108 for the text,
        // the same width as the rectangle it is drawn into.
        const std::string shown = ShortenListText(cell.text, cell.rect.Width() - 12, cell.painter->fontMetrics());
        cell.painter->drawText(cell.rect.left + 6, cell.rect.top, cell.rect.Width() - 12, cell.rect.Height(),
                               Qt::AlignVCenter, QString::fromLatin1(shown.c_str()));
        return true;
    }
    // Only notes which column was clicked and returns false, so handling of the notification can
    // go on.
    bool OnChildNotify(CNotification& n) override
    {
        if (n.code == Notification::ColumnClick)
            m_sorted.push_back(n.subItem);
        return false;
    }
};

class CChannelFrame : public CFrameWnd {
public:
    CSplitterWnd m_wndSplitter;
    CToolBar m_wndToolBar;
    CStatusBar m_wndStatusBar;

protected:
    bool PreCreateWindow(CREATESTRUCT& cs) override
    {
        // Without this style the frame does not add the document's title to its own.
        cs.style &= ~FWS_ADDTOTITLE;
        cs.cx = 640;
        cs.cy = 320;
        return CFrameWnd::PreCreateWindow(cs);
    }
    int OnCreate(CREATESTRUCT* cs) override
    {
        // Each step runs only if the one before it succeeded, and -1 makes the creation of the
        // frame fail. The toolbar is loaded by the frame's resource id, so the test has to
        // register it beforehand.
        if (CFrameWnd::OnCreate(cs) == -1 || !m_wndToolBar.CreateEx(this) || !m_wndToolBar.LoadToolBar(IDR_VIEWFRAME) ||
            !m_wndStatusBar.Create(this) || !m_wndStatusBar.SetIndicators({ID_SEPARATOR, ID_INDICATOR_CAPS, ID_INDICATOR_NUM}))
            return -1;
        return 0;
    }
    // Puts the splitter where a single view would be. The tree gets a third of the width and the
    // list twice that, in whole pixels: 640 would give 213 and 426. The context is handed on to
    // both views, and a pane that fails ends the chain.
    bool OnCreateClient(CREATESTRUCT*, CCreateContext* context) override
    {
        const CRect client = GetClientRect();
        return m_wndSplitter.CreateStatic(this, 1, 2) &&
               m_wndSplitter.CreateView(0, 0, RuntimeClass<CChannelTree>(), {client.Width() / 3, client.Height()}, context) &&
               m_wndSplitter.CreateView(0, 1, RuntimeClass<CChannelList>(), {2 * (client.Width() / 3), client.Height()}, context);
    }
};

TEST(View, TreeAndListViewsInAFrame)
{
    test::Application();
    // The resources go into one shared store, so a repeated run of the test in the same process
    // must not add them again.
    static bool added = false;
    if (!added) {
        added = true;
        CResources& r = CResources::Get();
        r.AddString(IDR_VIEWFRAME, "Channels\n\nChannels\n\n\nChannels.Document\nChannels.Document");
        r.AddMenu(IDR_VIEWFRAME, {MenuPopup("&File", {{ID_FILE_OPEN, "&Open...\tCtrl+O"}, {ID_APP_EXIT, "E&xit"}})});
        r.AddToolbar(IDR_VIEWFRAME, {{16, 15}, {ID_FILE_OPEN}});
        // The strip is 16 by 15 pixels, just the size of the toolbar's single button.
        QImage strip(16, 15, QImage::Format_RGB32);
        strip.fill(Qt::darkYellow);
        r.AddBitmap(IDR_VIEWFRAME, strip);
    }
    // The template names the tree view as its view class, but the frame's OnCreateClient makes
    // both views itself; the test therefore takes them from the splitter's panes.
    auto docTemplate = std::make_unique<CSingleDocTemplate>(IDR_VIEWFRAME, RuntimeClass<CChannelDoc>(),
                                                            RuntimeClass<CChannelFrame>(), RuntimeClass<CChannelTree>());
    CDocument* document = docTemplate->OpenDocumentFile({});
    ASSERT_NE(document, nullptr);
    auto* frame = static_cast<CChannelFrame*>(document->GetFrames().front());
    // Lets pending events run, so that the layout has settled before positions are read.
    QApplication::processEvents();
    auto* treeView = static_cast<CChannelTree*>(frame->m_wndSplitter.GetPane(0, 0));
    auto* listView = static_cast<CChannelList*>(frame->m_wndSplitter.GetPane(0, 1));
    ASSERT_NE(treeView, nullptr);
    ASSERT_NE(listView, nullptr);
    CTreeCtrl& tree = treeView->GetTreeCtrl();
    EXPECT_EQ(tree.GetWidget(), treeView->GetWidget());
    EXPECT_EQ(CWnd::FromHandle(tree.GetWidget()), treeView); // the view handles its window
    // The vehicle, the seat and three channels.
    EXPECT_EQ(tree.GetCount(), 5u);

    // A click on the state image comes to the view by reflection.
    CRect label;
    ASSERT_TRUE(tree.GetItemRect(treeView->m_channel, &label, true));
    auto* treeWidget = static_cast<QTreeWidget*>(tree.GetWidget());
    QTest::mouseClick(treeWidget->viewport(), Qt::LeftButton, Qt::NoModifier,
                      treeWidget->viewport()->mapFrom(treeWidget, QPoint(label.left - 8, label.CenterPoint().y)));
    // Exactly one entry: the click reached the view once and hit the state image, 8 pixels left of
    // the label.
    EXPECT_EQ(treeView->m_clicks, std::vector<UINT>{TVHT_ONITEMSTATEICON});
    EXPECT_TRUE(tree.GetCheck(treeView->m_channel));

    CListCtrl& list = listView->GetListCtrl();
    EXPECT_EQ(list.GetItemCount(), 3);
    EXPECT_EQ(list.GetItemText(2, 2), "PELV0000");
    // Selects row 0, so that row 1 is not highlighted and OnDrawCell paints it yellow.
    list.SetItemState(0, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    auto* view = static_cast<QTreeView*>(list.GetWidget());
    // The header is a widget of its own, so the click goes to its viewport, 4 pixels inside column
    // 2.
    QTest::mouseClick(view->header()->viewport(), Qt::LeftButton, Qt::NoModifier,
                      QPoint(view->header()->sectionViewportPosition(2) + 4, view->header()->height() / 2));
    EXPECT_EQ(listView->m_sorted, std::vector<int>{2});

    // The view's owner drawing paints the row without data.
    const QImage picture = list.GetWidget()->grab().toImage();
    CRect marked;
    list.GetSubItemRect(1, 1, LVIR_BOUNDS, &marked);
    // Two pixels from the left edge lies within the 6-pixel margin, so the pixel shows the fill
    // and not a letter.
    EXPECT_EQ(picture.pixelColor(marked.left + 2, marked.CenterPoint().y), QColor(255, 255, 0));
    list.SetFocus();
    QApplication::processEvents();
    test::SavePicture(frame->GetFrameWindow(), "TreeListFrame");
    docTemplate.reset();
    // The application object can outlive this test, so its main window pointer is cleared and does
    // not stay on this test's frame.
    if (CWinApp::Get() != nullptr)
        CWinApp::Get()->m_pMainWnd = nullptr;
}

} // namespace
