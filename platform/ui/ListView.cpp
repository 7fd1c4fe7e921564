// List views: the report list made as the view's window, its owner drawing passed to the view.
#include "platform/ui/ListView.h"

#include "platform/ui/DialogTemplate.h"

namespace platform::ui {

// Makes a report list serve as a view's window: the list object is built with the view, its window
// only in CreateViewWidget, and each cell it draws is first offered to the view's OnDrawCell.
class CListView::CViewList : public CListCtrl {
public:
    explicit CViewList(CListView& view) : m_view(view) {}
    bool OnDrawCell(CListCellPaint& cell) override { return m_view.OnDrawCell(cell); }

private:
    CListView& m_view;
};

// The list only stores the reference here, so passing a view still under construction is fine.
CListView::CListView() : m_list(std::make_unique<CViewList>(*this))
{
}

CListView::~CListView() = default;

CListCtrl& CListView::GetListCtrl()
{
    return *m_list;
}

const CListCtrl& CListView::GetListCtrl() const
{
    return *m_list;
}

void CListView::OnUpdate(CView*, LPARAM, CObject*)
{
}

bool CListView::OnDrawCell(CListCellPaint&)
{
    return false;
}

QWidget* CListView::CreateViewWidget(QWidget* parent)
{
    // Window style bits are translated one by one; any bit other than these three is dropped.
    const unsigned long windows = GetStyle();
    std::uint64_t list = 0;
    if ((windows & LVS_SINGLESEL) != 0)
        list |= style::SingleSel;
    if ((windows & LVS_SHOWSELALWAYS) != 0)
        list |= style::ShowSelAlways;
    if ((windows & LVS_NOCOLUMNHEADER) != 0)
        list |= style::NoColumnHeader;
    // The list takes the view's own control ID and starts with an empty rectangle.
    m_list->Create(list, {}, parent, GetDlgCtrlID());
    return m_list->GetWidget();
}

} // namespace platform::ui
