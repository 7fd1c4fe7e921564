// Tree views: a view whose window is a tree control, its notifications reflected to the view.
#pragma once

#include "platform/ui/TreeCtrl.h"
#include "platform/ui/View.h"

namespace platform::ui {

// Tree styles of a view's CREATESTRUCT, as the system numbers them.
inline constexpr unsigned long TVS_HASBUTTONS = 0x0001;
inline constexpr unsigned long TVS_HASLINES = 0x0002;
inline constexpr unsigned long TVS_LINESATROOT = 0x0004;
inline constexpr unsigned long TVS_EDITLABELS = 0x0008;
inline constexpr unsigned long TVS_DISABLEDRAGDROP = 0x0010;
inline constexpr unsigned long TVS_SHOWSELALWAYS = 0x0020;
inline constexpr unsigned long TVS_CHECKBOXES = 0x0100;

// A view over a tree control, as MFC's CTreeView. PreCreateWindow may add
// TVS_ styles to cs.style. The tree's notifications (Clicked with its point,
// RightClicked, SelectionChanged, ...) come to the view's OnChildNotify first,
// as the system reflects them, and then go to the frame's route.
class CTreeView : public CView {
public:
    CTreeCtrl& GetTreeCtrl() { return m_tree; }
    const CTreeCtrl& GetTreeCtrl() const { return m_tree; }
    // Default: nothing; the control draws itself.
    void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) override;

protected:
    QWidget* CreateViewWidget(QWidget* parent) override;

private:
    CTreeCtrl m_tree;
};

} // namespace platform::ui
