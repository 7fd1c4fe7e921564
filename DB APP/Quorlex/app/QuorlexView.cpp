// The tree view of tests and channels: building the three database trees, the check rules on the control, and the context menu.
#include "DB APP/Quorlex/app/QuorlexView.h"

#include "DB APP/Quorlex/app/ChannelTree.h"
#include "DB APP/Quorlex/app/CheckStates.h"
#include "DB APP/Quorlex/app/QuorlexDoc.h"
#include "DB APP/Quorlex/app/Resource.h"
#include "platform/ui/MessageBox.h"
#include "yq/agents/DataAgent.h"
#include "yq/model/Database.h"

#include <QCursor>

#include <algorithm>

namespace quorlex {

namespace ui = platform::ui;

namespace {

// The tree control as the check rules see it.
class CControlTree {
public:
    using H = ui::HTREEITEM;
    explicit CControlTree(ui::CTreeCtrl& tree) : m_tree(tree) {}
    H Root() const { return m_tree.GetRootItem(); }
    H Child(H item) const { return m_tree.GetChildItem(item); }
    H Next(H item) const { return m_tree.GetNextSiblingItem(item); }
    H Parent(H item) const { return m_tree.GetParentItem(item); }
    // The control keeps the state image index in bits 12 to 15 of the item state, so the masked
    // value is shifted down: 0x2000 is state 2.
    int State(H item) const { return static_cast<int>(m_tree.GetItemState(item, ui::TVIS_STATEIMAGEMASK) >> 12); }
    void SetState(H item, int state)
    {
        // The mask limits the change to the state image bits; selection and expansion of the item
        // stay as they are.
        m_tree.SetItemState(item, ui::INDEXTOSTATEIMAGEMASK(state), ui::TVIS_STATEIMAGEMASK);
    }
    ui::DWORD_PTR Data(H item) const { return m_tree.GetItemData(item); }

private:
    // Only a reference, so an adapter is cheap to make for one operation and must not outlive the
    // control.
    ui::CTreeCtrl& m_tree;
};

} // namespace

CQuorlexView::CQuorlexView() = default;

CQuorlexDoc* CQuorlexView::GetDocument() const
{
    // Gives nullptr for a missing document or one of another class. The four Build methods use the
    // result unchecked, so their caller must have tested it, as OnUpdate does.
    return dynamic_cast<CQuorlexDoc*>(CTreeView::GetDocument());
}

bool CQuorlexView::PreCreateWindow(ui::CREATESTRUCT& cs)
{
    // No check box style is asked for here: the boxes are the state images that OnInitialUpdate
    // attaches.
    cs.style |= ui::TVS_HASBUTTONS | ui::TVS_HASLINES | ui::TVS_LINESATROOT | ui::TVS_SHOWSELALWAYS;
    return CTreeView::PreCreateWindow(cs);
}

void CQuorlexView::OnInitialUpdate()
{
    CTreeView::OnInitialUpdate();
    const ui::CImageList states = ui::CImageList::CheckBoxStates();
    if (states.IsEmpty())
        ui::AfxMessageBox("Could not create the checkbox");
    else
        GetTreeCtrl().SetImageList(&states, ui::TVSIL_STATE);
}

void CQuorlexView::OnUpdate(ui::CView*, ui::LPARAM lHint, ui::CObject*)
{
    // This view also receives the hints it sends itself from ApplyCheckedChannels. A rebuild on
    // those would throw away the check marks the user has just made.
    if (lHint != kHintNewTest)
        return;
    // Emptied before the document is looked at, so a missing document or an unknown database code
    // leaves no stale items.
    GetTreeCtrl().DeleteAllItems();
    const CQuorlexDoc* doc = GetDocument();
    if (doc == nullptr)
        return;
    switch (doc->m_databaseCode) {
    case yq::CDatabase::kBiomechanics:
        BuildBioTree();
        break;
    case yq::CDatabase::kComponent:
        BuildComTree();
        break;
    case yq::CDatabase::kVehicle:
        BuildVehicleTree();
        break;
    case yq::CDatabase::kCrashAvoidance:
        BuildTcaTree();
        break;
    default:
        break;
    }
    // Must follow the building, since a group is marked from the states of its children. For an
    // empty tree the start item is null.
    CControlTree tree(GetTreeCtrl());
    MarkUnavailableGroups(tree, tree.Root());
}

// Works depth first: an item has to be in the control before its children, which need its handle
// as their parent. The node's data becomes the item data that FindChannel later compares.
void CQuorlexView::Insert(const std::vector<CTreeNode>& nodes, ui::HTREEITEM parent)
{
    for (const CTreeNode& node : nodes) {
        ui::TVINSERTSTRUCT insert;
        insert.hParent = parent;
        insert.item.mask = ui::TVIF_TEXT | ui::TVIF_PARAM;
        insert.item.text = node.text;
        insert.item.lParam = static_cast<ui::LPARAM>(node.data);
        const ui::HTREEITEM item = InsertItemWithState(insert, node.state);
        Insert(node.children, item);
    }
}

void CQuorlexView::BuildBioTree()
{
    const CQuorlexDoc* doc = GetDocument();
    // Without an agent or a test of this kind the tree stays empty. The quorlex:: qualifier is
    // needed here and in the sibling methods, because the bare name would find the member function
    // itself.
    if (const auto test = doc->GetDataAgent() ? doc->GetDataAgent()->GetBioTest() : nullptr)
        Insert(quorlex::BuildBioTree(*test, doc->m_showDescriptions), ui::TVI_ROOT);
}

void CQuorlexView::BuildComTree()
{
    const CQuorlexDoc* doc = GetDocument();
    if (const auto test = doc->GetDataAgent() ? doc->GetDataAgent()->GetComTest() : nullptr)
        Insert(quorlex::BuildComTree(*test, doc->m_showDescriptions), ui::TVI_ROOT);
}

void CQuorlexView::BuildVehicleTree()
{
    const CQuorlexDoc* doc = GetDocument();
    if (const auto test = doc->GetDataAgent() ? doc->GetDataAgent()->GetVehicleTest() : nullptr)
        Insert(quorlex::BuildVehicleTree(*test, doc->m_showDescriptions), ui::TVI_ROOT);
}

void CQuorlexView::BuildTcaTree()
{
    const CQuorlexDoc* doc = GetDocument();
    // The item data of these channels are positions in the document's container, not curve
    // numbers.
    Insert(quorlex::BuildTcaTree(doc->GetTcaData(), doc->GetTcaTestNumber()), ui::TVI_ROOT);
}

ui::HTREEITEM CQuorlexView::InsertItemWithState(const ui::TVINSERTSTRUCT& insert, int state)
{
    // The insert structure's mask covers text and data only, so the check state has to be set in a
    // second step once the handle exists.
    const ui::HTREEITEM item = GetTreeCtrl().InsertItem(&insert);
    if (item != nullptr)
        SetCheckState(item, state);
    return item;
}

int CQuorlexView::GetCheckState(ui::HTREEITEM item) const
{
    // The adapter wants a changeable control because it can also set states; State only reads, so
    // the cast changes nothing.
    return CControlTree(const_cast<ui::CTreeCtrl&>(GetTreeCtrl())).State(item);
}

bool CQuorlexView::SetCheckState(ui::HTREEITEM item, int state)
{
    return GetTreeCtrl().SetItemState(item, ui::INDEXTOSTATEIMAGEMASK(state), ui::TVIS_STATEIMAGEMASK);
}

bool CQuorlexView::OnChildNotify(ui::CNotification& notification)
{
    // Returning true ends the handling here; the base class sees only the other notifications.
    if (notification.code == ui::Notification::Clicked) {
        OnClickTree(notification);
        return true;
    }
    if (notification.code == ui::Notification::RightClicked) {
        OnRightClickTree(notification);
        return true;
    }
    return CTreeView::OnChildNotify(notification);
}

void CQuorlexView::OnClickTree(ui::CNotification& notification)
{
    notification.result = 0;
    ui::UINT flags = 0;
    const ui::HTREEITEM item = GetTreeCtrl().HitTest(notification.point, &flags);
    if (item == nullptr || flags != ui::TVHT_ONITEMSTATEICON)
        return; // a click on a label only selects
    ClickItem(item);
}

bool CQuorlexView::ClickItem(ui::HTREEITEM item)
{
    CControlTree tree(GetTreeCtrl());
    // An item that refuses the click, such as a crossed one, changes no mark, so nothing is loaded
    // or redrawn.
    if (!ClickCheckState(tree, item))
        return false;
    ApplyCheckedChannels();
    return true;
}

void CQuorlexView::CollectCheckedNumbers()
{
    // Replaces the whole list rather than adding to it, in tree order whatever the order of the
    // clicks.
    if (CQuorlexDoc* doc = GetDocument())
        doc->m_checkedNumbers = quorlex::CollectCheckedNumbers(CControlTree(GetTreeCtrl()));
}

void CQuorlexView::ApplyCheckedChannels()
{
    CQuorlexDoc* doc = GetDocument();
    if (doc == nullptr)
        return;
    // Comes first, because each branch below decides by m_checkedNumbers.
    CollectCheckedNumbers();
    // A crash-avoidance test's channels are in the document's container: no signals.
    if (doc->IsTcaTest()) {
        if (doc->m_checkedNumbers.empty()) {
            doc->ClearCurves();
            doc->UpdateAllViews(nullptr, kHintNoCurves);
            return;
        }
        doc->BuildTcaPlotArrays();
        doc->UpdateTcaTitles();
        doc->UpdateAllViews(nullptr, kHintCurves);
        return;
    }
    if (!doc->m_checkedNumbers.empty()) {
        // Loading may fail for some channels. Their numbers come back and their marks are taken
        // off; UncheckChannels changes the tree alone, not m_checkedNumbers.
        const std::vector<int> unread = doc->SyncCheckedCurves();
        UncheckChannels(unread);
    }
    // Tested again after loading: a number may have been checked and still no curve be there, for
    // instance when the only checked channel could not be read.
    if (doc->m_checkedNumbers.empty() || doc->m_curves.empty()) {
        doc->m_checkedNumbers.clear();
        doc->ClearCurves();
        doc->UpdateAllViews(nullptr, kHintNoCurves);
        return;
    }
    // The views are told last, so that they find the new arrays and titles in place.
    doc->BuildPlotArrays();
    doc->UpdateTitles();
    doc->UpdateAllViews(nullptr, kHintCurves);
}

ui::HTREEITEM CQuorlexView::FindChannel(int number) const
{
    const ui::CTreeCtrl& tree = GetTreeCtrl();
    std::vector<ui::HTREEITEM> stack;
    for (ui::HTREEITEM item = tree.GetRootItem(); item != nullptr; item = tree.GetNextSiblingItem(item))
        stack.push_back(item);
    // The stack is popped from its end, so the roots are reversed to visit the first one first.
    // With roots A and B and children a1, a2 of A, the visits are A, a1, a2, B, which is display
    // order.
    std::reverse(stack.begin(), stack.end());
    while (!stack.empty()) {
        const ui::HTREEITEM item = stack.back();
        stack.pop_back();
        const ui::HTREEITEM child = tree.GetChildItem(item);
        // Only items without children are compared. A group can carry data too, such as the test
        // number on a crash-avoidance vehicle, and must not be taken for a channel.
        if (child == nullptr) {
            if (static_cast<int>(tree.GetItemData(item)) == number)
                return item;
            continue;
        }
        std::vector<ui::HTREEITEM> children;
        for (ui::HTREEITEM c = child; c != nullptr; c = tree.GetNextSiblingItem(c))
            children.push_back(c);
        stack.insert(stack.end(), children.rbegin(), children.rend());
    }
    return nullptr;
}

void CQuorlexView::UncheckChannels(const std::vector<int>& numbers)
{
    CControlTree tree(GetTreeCtrl());
    for (const int number : numbers)
        if (const ui::HTREEITEM item = FindChannel(number); item != nullptr && tree.State(item) == kChecked) {
            // Numbers with no item, or whose item is not checked, are passed over. The parents are
            // recomputed after each channel, so the groups are right at every step.
            tree.SetState(item, kUnchecked);
            if (item != tree.Root())
                UpdateParentState(tree, item);
        }
}

void CQuorlexView::OnRightClickTree(ui::CNotification& notification)
{
    CQuorlexDoc* doc = GetDocument();
    if (doc == nullptr || GetTreeCtrl().GetCount() == 0)
        return;
    ui::CMenu* popup = doc->GetContextMenu();
    if (popup == nullptr)
        return;
    // Set anew at each right click, since curves and specification come and go with the test and
    // the checked channels.
    popup->EnableMenuItem(ID_UDS_SPECIFICATION, ui::MF_BYCOMMAND | (doc->HasCurves() ? ui::MF_ENABLED : ui::MF_GRAYED));
    popup->EnableMenuItem(ID_TEST_SPECIFICATION,
                          ui::MF_BYCOMMAND | (doc->HasTestSpecification() ? ui::MF_ENABLED : ui::MF_GRAYED));
    // The menu is placed in screen coordinates, which QCursor::pos gives.
    const QPoint at = QCursor::pos();
    popup->TrackPopupMenu(ui::TPM_LEFTALIGN | ui::TPM_RIGHTBUTTON, at.x(), at.y(), this);
    notification.result = 0;
}

} // namespace quorlex
