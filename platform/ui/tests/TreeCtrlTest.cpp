// Tree controls: items, item data, navigation, state images in bits 12 to 15, the hit test of each part, and clicks as the user makes them.
#include "platform/ui/Dialog.h"
#include "platform/ui/ModalDriver.h"
#include "platform/ui/TreeClick.h"
#include "platform/ui/TreeCtrl.h"
#include "platform/ui/testing/UiTest.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QTreeWidget>

namespace {

using namespace platform::ui;

// Opens a modal dialog with two tree controls and checks their calls, their hit test and the
// notifications that real mouse and key events raise. Each test pushes a script to the modal
// driver and then calls DoModal; the script works on the open dialog and ends by pressing
// IDCANCEL. The dialog fills the first tree as it opens, keeps item handles in public members and
// logs clicks, right clicks and selection changes, which the scripts compare with what they did.
// The second tree starts empty and has no handler here, so it shows what the check-box style does
// alone.
constexpr int kTree = 30;
constexpr int kCheckTree = 31;

const DialogTemplate kTrees{
    620,
    "Trees",
    {},
    DialogSize{260, 140},
    {
        {kTree, ControlKind::TreeCtrl, "", style::HasButtons | style::HasLines | style::LinesAtRoot | style::ShowSelAlways,
         DialogRect{7, 7, 140, 126}},
        {kCheckTree, ControlKind::TreeCtrl, "", style::CheckBoxes | style::LinesAtRoot, DialogRect{153, 7, 100, 106}},
        {IDCANCEL, ControlKind::PushButton, "Close", 0, DialogRect{203, 119, 50, 14}},
    },
};

// The index sits above the low twelve bits: image 2 is stored as 0x2000, and the shift brings back
// 2.
UINT StateImage(CTreeCtrl& tree, HTREEITEM item)
{
    return tree.GetItemState(item, TVIS_STATEIMAGEMASK) >> 12;
}

// The caller's check rule, as a channel tree has it: a click on a state image toggles 1 and 2.
class CTreesDlg : public CDialog {
public:
    CTreesDlg() : CDialog(kTrees)
    {
        // The handlers are set before the dialog opens, so the selection that the tree makes while
        // opening is logged too. The tree is looked up when a notification arrives, not captured
        // here.
        SetNotifyHandler(Notification::Clicked, kTree, [this](CNotification& n) {
            auto* tree = GetDlgItemAs<CTreeCtrl>(kTree);
            UINT flags = 0;
            const HTREEITEM item = tree->HitTest(n.point, &flags);
            // Logged before the early return, so a click on a label shows up in the log although
            // it toggles nothing.
            m_clicks.push_back(flags);
            if (item == nullptr || (flags & TVHT_ONITEMSTATEICON) == 0)
                return;
            // Image 1 becomes 2 and 2 becomes 1; another image, such as the 4 of the crossed item,
            // stays. The mask limits the change to the image bits, so bold, selected and expanded
            // are kept.
            const UINT state = StateImage(*tree, item);
            if (state == 1 || state == 2)
                tree->SetItemState(item, INDEXTOSTATEIMAGEMASK(state == 1 ? 2 : 1), TVIS_STATEIMAGEMASK);
        });
        SetNotifyHandler(Notification::RightClicked, kTree, [this](CNotification& n) { m_rightClicked = n.treeItem; });
        // Keeps the order and any repeats, since a test compares the whole sequence.
        SetNotifyHandler(Notification::SelectionChanged, kTree, [this](CNotification& n) { m_selected.push_back(n.treeItem); });
    }

    std::vector<UINT> m_clicks;
    HTREEITEM m_rightClicked{nullptr};
    std::vector<HTREEITEM> m_selected;
    // These handles are null until OnInitDialog fills the tree, and are of no use once their items
    // are deleted.
    HTREEITEM m_vehicle{nullptr};
    HTREEITEM m_location{nullptr};
    HTREEITEM m_channel{nullptr};
    HTREEITEM m_crossed{nullptr};

protected:
    bool OnInitDialog() override
    {
        auto* tree = GetDlgItemAs<CTreeCtrl>(kTree);
        const CImageList states = CImageList::CheckBoxStates();
        tree->SetImageList(&states, TVSIL_STATE);
        const auto add = [&](const char* text, HTREEITEM parent, LPARAM data, UINT state) {
            TVINSERTSTRUCT insert;
            insert.hParent = parent;
            // The mask names the fields of the item that are filled in. The state is not among
            // them, so the image is set by a call of its own after the insertion.
            insert.item.mask = TVIF_TEXT | TVIF_PARAM;
            insert.item.text = text;
            insert.item.lParam = data;
            const HTREEITEM item = tree->InsertItem(&insert);
            tree->SetItemState(item, INDEXTOSTATEIMAGEMASK(state), TVIS_STATEIMAGEMASK);
            return item;
        };
        // A parent has to be added before its children, because its handle is their argument. The
        // item data 11 to 13 tells the channels apart; the tests expect it back.
        m_vehicle = add("2009 TOYOTA COROLLA", TVI_ROOT, 0, 1);
        m_location = add("LEFT REAR SEAT", m_vehicle, 0, 1);
        m_channel = add("G'S X", m_location, 11, 1);
        add("G'S Y", m_location, 12, 1);
        // Image 4 lies outside the pair 1 and 2, so this item shows that the click rule leaves
        // other images as they are.
        m_crossed = add("NO SIGNAL # 13 - G'S Z", m_location, 13, 4);
        add("BARRIER", TVI_ROOT, 0, 1);
        // Both levels are opened once their children are in, so that the channels have rows whose
        // rectangles the scripts can ask for and click.
        tree->Expand(m_vehicle, TVE_EXPAND);
        tree->Expand(m_location, TVE_EXPAND);
        // The base class runs last, when the tree already holds its items, and its result is
        // passed on.
        return CDialog::OnInitDialog();
    }
};

class TreeCtrlTest : public testing::Test {
protected:
    // Qt needs its application object before the first widget is made, hence the call ahead of
    // each test body.
    void SetUp() override { test::Application(); }
    CModalDriver m_driver;
};

// The steps work on one tree and build on each other, so their order matters: image 3 and bold,
// set on a channel early, are part of what the later state checks expect.
TEST_F(TreeCtrlTest, ItemsDataAndStates)
{
    CTreesDlg dlg;
    // The script is queued here and runs inside DoModal below; it may hold the dialog by reference
    // because both live in this test body.
    m_driver.Push([&](CModalRun& run) {
        auto* tree = dlg.GetDlgItemAs<CTreeCtrl>(kTree);
        EXPECT_EQ(tree->GetCount(), 6u);
        EXPECT_EQ(tree->GetRootItem(), dlg.m_vehicle);
        EXPECT_EQ(tree->GetChildItem(dlg.m_vehicle), dlg.m_location);
        EXPECT_EQ(tree->GetParentItem(dlg.m_channel), dlg.m_location);
        EXPECT_EQ(tree->GetParentItem(dlg.m_vehicle), nullptr);
        const HTREEITEM second = tree->GetNextSiblingItem(dlg.m_channel);
        EXPECT_EQ(tree->GetItemText(second), "G'S Y");
        EXPECT_EQ(tree->GetItemData(second), 12u);
        EXPECT_EQ(tree->GetPrevSiblingItem(second), dlg.m_channel);
        EXPECT_EQ(tree->GetNextSiblingItem(dlg.m_crossed), nullptr);
        EXPECT_EQ(tree->GetItemText(tree->GetNextSiblingItem(dlg.m_vehicle)), "BARRIER");
        EXPECT_TRUE(tree->ItemHasChildren(dlg.m_location));
        EXPECT_FALSE(tree->ItemHasChildren(dlg.m_channel));
        EXPECT_EQ(tree->GetNextItem(dlg.m_location, TVGN_CHILD), dlg.m_channel);
        // The next visible item of an open item is its first child, not its sibling BARRIER.
        EXPECT_EQ(tree->GetNextVisibleItem(dlg.m_vehicle), dlg.m_location);

        // The state image index in bits 12 to 15, beside the other state bits.
        EXPECT_EQ(StateImage(*tree, dlg.m_crossed), 4u);
        EXPECT_EQ(tree->GetItemState(dlg.m_location, TVIS_EXPANDED), TVIS_EXPANDED);
        tree->SetItemState(dlg.m_channel, TVIS_BOLD, TVIS_BOLD);
        tree->SetItemState(dlg.m_channel, INDEXTOSTATEIMAGEMASK(3), TVIS_STATEIMAGEMASK);
        // The wide mask shows that setting the image left bold in place and that no other bit is
        // on. It has to come before SelectItem, which would add the selected bit.
        EXPECT_EQ(tree->GetItemState(dlg.m_channel, 0xFFFF), INDEXTOSTATEIMAGEMASK(3) | TVIS_BOLD);
        EXPECT_TRUE(tree->SelectItem(dlg.m_channel));
        EXPECT_EQ(tree->GetSelectedItem(), dlg.m_channel);
        // Bold is still set but lies outside this mask, so it is not in the result.
        EXPECT_EQ(tree->GetItemState(dlg.m_channel, TVIS_SELECTED | TVIS_STATEIMAGEMASK), INDEXTOSTATEIMAGEMASK(3) | TVIS_SELECTED);
        // The tree is the dialog's first field: it took the keyboard as the dialog opened and, as the system's
        // tree does then, selected its first item.
        EXPECT_EQ(dlg.m_selected, (std::vector<HTREEITEM>{dlg.m_vehicle, dlg.m_channel}));
        TVITEM item;
        item.hItem = dlg.m_channel;
        item.mask = TVIF_TEXT | TVIF_PARAM | TVIF_STATE;
        // Limits the state that GetItem reports: the channel is bold and selected by now, yet only
        // its image bits are expected.
        item.stateMask = TVIS_STATEIMAGEMASK;
        ASSERT_TRUE(tree->GetItem(&item));
        EXPECT_EQ(item.text, "G'S X");
        EXPECT_EQ(item.lParam, 11);
        EXPECT_EQ(item.state, INDEXTOSTATEIMAGEMASK(3));

        // Sorted insertion and sorting, without regard to case.
        const HTREEITEM barrier = tree->GetNextSiblingItem(dlg.m_vehicle);
        // Each text goes to its place among those already there: b, then C behind it, then a
        // before both. An order by character code would put C first.
        for (const char* text : {"b", "C", "a"})
            tree->InsertItem(text, barrier, TVI_SORT);
        // Walks one level only, in sibling order; the children of a child are not collected.
        const auto children = [&](HTREEITEM parent) {
            std::vector<std::string> texts;
            for (HTREEITEM child = tree->GetChildItem(parent); child != nullptr; child = tree->GetNextSiblingItem(child))
                texts.push_back(tree->GetItemText(child));
            return texts;
        };
        EXPECT_THAT(children(barrier), testing::ElementsAre("a", "b", "C"));
        // TVI_FIRST ignores the order and gives A0, a, b, C, so the later sort has something to
        // move: a comes before A0 because it is the shorter of two texts that begin alike.
        tree->InsertItem("A0", barrier, TVI_FIRST);
        tree->Expand(barrier, TVE_EXPAND);
        tree->SortChildren(TVI_ROOT);
        EXPECT_EQ(tree->GetItemState(barrier, TVIS_EXPANDED), TVIS_EXPANDED); // sorting keeps what was open
        EXPECT_EQ(tree->GetItemState(dlg.m_location, TVIS_EXPANDED), TVIS_EXPANDED);
        tree->SortChildren(barrier);
        EXPECT_THAT(children(barrier), testing::ElementsAre("a", "A0", "b", "C"));
        // Takes away a, the first child after the sort, which leaves three of four.
        EXPECT_TRUE(tree->DeleteItem(tree->GetChildItem(barrier)));
        EXPECT_EQ(children(barrier).size(), 3u);
        // The picture is taken before the tree is emptied, so it shows items.
        test::SavePicture(run.GetWindow(), "TreeCtrl");
        EXPECT_TRUE(tree->DeleteAllItems());
        EXPECT_EQ(tree->GetRootItem(), nullptr);
        run.Press(IDCANCEL);
    });
    dlg.DoModal();
}

TEST_F(TreeCtrlTest, HitTestAndClicksOnTheStateImage)
{
    CTreesDlg dlg;
    m_driver.Push([&](CModalRun& run) {
        auto* tree = dlg.GetDlgItemAs<CTreeCtrl>(kTree);
        CRect label;
        // The last argument chooses the rectangle: true for the text alone, false for the whole
        // row.
        ASSERT_TRUE(tree->GetItemRect(dlg.m_channel, &label, true));
        CRect row;
        ASSERT_TRUE(tree->GetItemRect(dlg.m_location, &row, false));
        CRect locationLabel;
        tree->GetItemRect(dlg.m_location, &locationLabel, true);
        CRect client;
        tree->GetClientRect(&client);
        const int y = label.CenterPoint().y;
        const CPoint stateImage{label.left - 8, y}; // the state image stands right before the text
        // Each entry holds a point, the item expected there and the flag. For the button, 16
        // pixels left of the label step over the state image and half an indent more reaches the
        // middle of the button. The last two points meet no item: one lies inside the client area
        // under the rows, the other at y 1000, below the control.
        const struct {
            CPoint point;
            HTREEITEM item;
            UINT flags;
        } hits[] = {
            {label.CenterPoint(), dlg.m_channel, TVHT_ONITEMLABEL},
            {stateImage, dlg.m_channel, TVHT_ONITEMSTATEICON},
            {{label.right + 5, y}, dlg.m_channel, TVHT_ONITEMRIGHT},
            {{label.left - 30, y}, dlg.m_channel, TVHT_ONITEMINDENT},
            {{locationLabel.left - 16 - static_cast<int>(tree->GetIndent()) / 2, row.CenterPoint().y}, dlg.m_location, TVHT_ONITEMBUTTON},
            {{label.left, client.bottom - 3}, nullptr, TVHT_NOWHERE},
            {{5, 1000}, nullptr, TVHT_BELOW},
        };
        for (const auto& hit : hits) {
            SCOPED_TRACE(hit.flags);
            UINT flags = 0;
            EXPECT_EQ(tree->HitTest(hit.point, &flags), hit.item);
            // Compared as a whole, so a second flag beside the expected one fails.
            EXPECT_EQ(flags, hit.flags);
        }

        // Real clicks: on the state image the caller's rule toggles it; on the label it only selects.
        QWidget* widget = tree->GetWidget();
        // The points are in the tree widget's coordinates, while Qt's item views take mouse events
        // on their viewport, so each point is mapped to the viewport first.
        const auto click = [&](CPoint point, Qt::MouseButton button = Qt::LeftButton) {
            QWidget* viewport = static_cast<QTreeWidget*>(widget)->viewport();
            QTest::mouseClick(viewport, button, Qt::NoModifier, viewport->mapFrom(widget, QPoint(point.x, point.y)));
        };
        click(stateImage);
        EXPECT_EQ(StateImage(*tree, dlg.m_channel), 2u);
        click(label.CenterPoint());
        EXPECT_EQ(StateImage(*tree, dlg.m_channel), 2u);
        EXPECT_EQ(tree->GetSelectedItem(), dlg.m_channel);
        click(stateImage);
        EXPECT_EQ(StateImage(*tree, dlg.m_channel), 1u);
        // One entry for each of the three clicks, in order: a click is neither lost nor told
        // twice.
        EXPECT_THAT(dlg.m_clicks, testing::ElementsAre(TVHT_ONITEMSTATEICON, TVHT_ONITEMLABEL, TVHT_ONITEMSTATEICON));
        CRect crossed;
        tree->GetItemRect(dlg.m_crossed, &crossed, true);
        click({crossed.left - 8, crossed.CenterPoint().y});
        EXPECT_EQ(StateImage(*tree, dlg.m_crossed), 4u); // the rule leaves a crossed box alone

        // The click rule did nothing, but the click on the state image still selected the item.
        EXPECT_EQ(tree->GetSelectedItem(), dlg.m_crossed);

        // A right click tells the parent and selects nothing.
        click(label.CenterPoint(), Qt::RightButton);
        EXPECT_EQ(dlg.m_rightClicked, dlg.m_channel);
        EXPECT_EQ(tree->GetSelectedItem(), dlg.m_crossed);

        // A scripted click on a collapsed item's state image opens its parents and is handled as the user's.
        tree->Expand(dlg.m_vehicle, TVE_COLLAPSE);
        ASSERT_TRUE(ClickStateImage(*tree, dlg.m_channel));
        // Two earlier clicks had brought the image back to 1, so a single toggle gives 2.
        EXPECT_EQ(StateImage(*tree, dlg.m_channel), 2u);
        EXPECT_EQ(dlg.m_clicks.back(), TVHT_ONITEMSTATEICON);

        // A check-box tree toggles by itself.
        auto* checks = dlg.GetDlgItemAs<CTreeCtrl>(kCheckTree);
        // The dialog sets no handler for this tree. A new item starts with image 1, which GetCheck
        // reads as not checked.
        const HTREEITEM first = checks->InsertItem("First");
        EXPECT_EQ(StateImage(*checks, first), 1u);
        EXPECT_FALSE(checks->GetCheck(first));
        CRect firstLabel;
        checks->GetItemRect(first, &firstLabel, true);
        auto* checkView = static_cast<QTreeWidget*>(checks->GetWidget());
        QTest::mouseClick(checkView->viewport(), Qt::LeftButton, Qt::NoModifier,
                          checkView->viewport()->mapFrom(checkView, QPoint(firstLabel.left - 8, firstLabel.CenterPoint().y)));
        EXPECT_TRUE(checks->GetCheck(first));
        // Back to unchecked, so that the check found at the end can only come from the scripted
        // click.
        checks->SetCheck(first, false);
        EXPECT_EQ(StateImage(*checks, first), 1u);
        ASSERT_TRUE(ClickStateImage(*checks, first));
        EXPECT_TRUE(checks->GetCheck(first));
        run.Press(IDCANCEL);
    });
    dlg.DoModal();
}

// Space on the selected item is the click on its state image: the same
// notification at the state image, so the caller's rule and a check-box tree
// toggle as they do for the mouse; without a selection it does nothing.
TEST_F(TreeCtrlTest, SpaceOnTheSelectedItemClicksItsStateImage)
{
    CTreesDlg dlg;
    m_driver.Push([&](CModalRun& run) {
        auto* tree = dlg.GetDlgItemAs<CTreeCtrl>(kTree);
        QWidget* widget = tree->GetWidget();
        widget->setFocus();
        // Taking the keyboard (the dialog's first field) made the first item current: none is, for a start.
        tree->SelectItem(nullptr);
        QTest::keyClick(widget, Qt::Key_Space);
        EXPECT_TRUE(dlg.m_clicks.empty());
        // Down from the top: vehicle, seat, channel.
        for (const Qt::Key key : {Qt::Key_Home, Qt::Key_Down, Qt::Key_Down})
            QTest::keyClick(widget, key);
        // Stops the script if the keys led elsewhere, since the checks that follow are about this
        // channel.
        ASSERT_EQ(tree->GetSelectedItem(), dlg.m_channel);
        QTest::keyClick(widget, Qt::Key_Space);
        EXPECT_EQ(StateImage(*tree, dlg.m_channel), 2u);
        EXPECT_EQ(tree->GetSelectedItem(), dlg.m_channel);
        QTest::keyClick(widget, Qt::Key_Space);
        EXPECT_EQ(StateImage(*tree, dlg.m_channel), 1u);
        // Two steps, because G'S Y stands between the first channel and the crossed one.
        QTest::keyClick(widget, Qt::Key_Down);
        QTest::keyClick(widget, Qt::Key_Down);
        ASSERT_EQ(tree->GetSelectedItem(), dlg.m_crossed);
        QTest::keyClick(widget, Qt::Key_Space);
        EXPECT_EQ(StateImage(*tree, dlg.m_crossed), 4u); // the rule leaves a crossed box alone
        // Space was pressed four times but three clicks are logged: the first press had no
        // selected item. The keys that moved the selection added nothing.
        EXPECT_THAT(dlg.m_clicks, testing::ElementsAre(TVHT_ONITEMSTATEICON, TVHT_ONITEMSTATEICON, TVHT_ONITEMSTATEICON));

        // A check-box tree toggles by itself; other keys still move the selection.
        auto* checks = dlg.GetDlgItemAs<CTreeCtrl>(kCheckTree);
        const HTREEITEM first = checks->InsertItem("First");
        const HTREEITEM second = checks->InsertItem("Second");
        checks->SelectItem(first);
        QWidget* checkView = checks->GetWidget();
        QTest::keyClick(checkView, Qt::Key_Space);
        EXPECT_TRUE(checks->GetCheck(first));
        QTest::keyClick(checkView, Qt::Key_Down);
        EXPECT_EQ(checks->GetSelectedItem(), second);
        QTest::keyClick(checkView, Qt::Key_Space);
        EXPECT_TRUE(checks->GetCheck(second));
        QTest::keyClick(checkView, Qt::Key_Space);
        EXPECT_FALSE(checks->GetCheck(second));
        // The second item was toggled twice and is clear again, while the first keeps its check:
        // the key acts on the selected item alone.
        EXPECT_TRUE(checks->GetCheck(first));
        run.Press(IDCANCEL);
    });
    dlg.DoModal();
}

} // namespace
