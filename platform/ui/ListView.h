// List views: a view whose window is a report list control, its notifications reflected to the view.
#pragma once

#include "platform/ui/ListCtrl.h"
#include "platform/ui/View.h"

#include <memory>

namespace platform::ui {

// List styles of a view's CREATESTRUCT, as the system numbers them. The list
// is always in report view; LVS_TYPEMASK and LVS_OWNERDRAWFIXED are accepted
// (the report list draws the whole row and cuts long texts itself).
inline constexpr unsigned long LVS_ICON = 0x0000;
inline constexpr unsigned long LVS_REPORT = 0x0001;
inline constexpr unsigned long LVS_TYPEMASK = 0x0003;
inline constexpr unsigned long LVS_SINGLESEL = 0x0004;
inline constexpr unsigned long LVS_SHOWSELALWAYS = 0x0008;
inline constexpr unsigned long LVS_OWNERDRAWFIXED = 0x0400;
inline constexpr unsigned long LVS_NOCOLUMNHEADER = 0x4000;

// A view over a report list control, as MFC's CListView. PreCreateWindow may
// change the LVS_ styles of cs.style. The list's notifications (Clicked,
// ColumnClick, GetDispInfo, CustomDraw, ...) come to the view's OnChildNotify
// first, as the system reflects them, and then go to the frame's route.
// OnDrawCell of the view's list draws its cells (owner drawing), as DrawItem
// of the system's owner-drawn list views does.
class CListView : public CView {
public:
    CListView();
    ~CListView() override;

    CListCtrl& GetListCtrl();
    const CListCtrl& GetListCtrl() const;
    // Default: nothing; the control draws itself.
    void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) override;

protected:
    QWidget* CreateViewWidget(QWidget* parent) override;
    // Owner drawing per cell; default false: the list draws the cell.
    virtual bool OnDrawCell(CListCellPaint& cell);

private:
    class CViewList;
    std::unique_ptr<CViewList> m_list;
};

} // namespace platform::ui
