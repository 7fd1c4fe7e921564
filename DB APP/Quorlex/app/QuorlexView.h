// The tree view of the test's records and channels, whose check boxes choose what the chart draws.
#pragma once

#include "platform/ui/TreeView.h"

#include <vector>

namespace quorlex {

class CQuorlexDoc;
struct CTreeNode;

// The left pane. Hint 1 rebuilds the tree for the document's database; a
// click on a state image checks or unchecks, the document then loads the
// checked channels and the chart is told (hint 100, or hint 0 when none is
// left); a right click offers the specification commands.
class CQuorlexView : public platform::ui::CTreeView {
public:
    CQuorlexView();

    CQuorlexDoc* GetDocument() const;
    void OnInitialUpdate() override;
    void OnUpdate(platform::ui::CView* pSender, platform::ui::LPARAM lHint, platform::ui::CObject* pHint) override;

    platform::ui::HTREEITEM InsertItemWithState(const platform::ui::TVINSERTSTRUCT& insert, int state);
    int GetCheckState(platform::ui::HTREEITEM item) const;
    bool SetCheckState(platform::ui::HTREEITEM item, int state);
    // A click on the item's state image, as the user makes it (false: the item cannot be clicked).
    bool ClickItem(platform::ui::HTREEITEM item);
    // The document's checked numbers from the check marks.
    void CollectCheckedNumbers();
    // Unchecks the channel items of these numbers, their groups following.
    void UncheckChannels(const std::vector<int>& numbers);
    // The channel item of the number (the first), nullptr when there is none.
    platform::ui::HTREEITEM FindChannel(int number) const;

    void BuildBioTree();
    void BuildComTree();
    void BuildVehicleTree();
    void BuildTcaTree();

protected:
    bool PreCreateWindow(platform::ui::CREATESTRUCT& cs) override;
    bool OnChildNotify(platform::ui::CNotification& notification) override;

private:
    void Insert(const std::vector<CTreeNode>& nodes, platform::ui::HTREEITEM parent);
    void OnClickTree(platform::ui::CNotification& notification);
    void OnRightClickTree(platform::ui::CNotification& notification);
    // After a check change: the document loads and the chart is told.
    void ApplyCheckedChannels();
};

} // namespace quorlex
