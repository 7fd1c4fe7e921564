// Sorting Sivantek's list by a clicked heading.
#include "CONVERSION/Sivantek/ListCtrlEx.h"

#include <memory>

namespace sivantek {

using namespace platform::ui;

// Sorts the list's rows by the text of one column when its heading is clicked. OnChildNotify hands
// the click to OnColumnClick, which swaps each row's item data for a sort record, lets SortItems
// order the rows through CompareItems, then puts the original item data back. The sort column and
// direction are kept between clicks, which is how a second click reverses the order.
int CListCtrlEx::SetRowHighlight(int mode)
{
    const int previous = m_nHighlight;
    if (mode < 0 || mode > 2)
        return previous;
    m_nHighlight = mode;
    if (GetWidget() != nullptr)
        Invalidate();
    return previous;
}

bool CListCtrlEx::EnableHeaderSort(bool on)
{
    const bool previous = m_bHeaderSort;
    m_bHeaderSort = on;
    return previous;
}

bool CListCtrlEx::SetColumnSortKinds(const std::uint8_t* kinds, int count)
{
    m_sortKinds.clear();
    for (int i = 0; i < count; ++i) {
        if (kinds[i] > 6) {
            m_sortKinds.clear();
            return false;
        }
        m_sortKinds.push_back(kinds[i]);
    }
    return true;
}

int CListCtrlEx::CompareItems(LPARAM first, LPARAM second, LPARAM sortParameter)
{
    const int direction = (sortParameter & 0xFF) != 0 ? 1 : -1;
    const auto* a = reinterpret_cast<const CSortRecord*>(first);
    const auto* b = reinterpret_cast<const CSortRecord*>(second);
    const int order = a->text.compare(b->text);
    return direction * (order < 0 ? -1 : order > 0 ? 1 : 0);
}

bool CListCtrlEx::OnChildNotify(CNotification& notification)
{
    // The list reports only left-button heading clicks.
    if (notification.code == Notification::ColumnClick && m_bHeaderSort)
        OnColumnClick(notification.subItem);
    return CListCtrl::OnChildNotify(notification);
}

void CListCtrlEx::OnColumnClick(int column)
{
    // The column starts at -1, so the first click sorts ascending; clicks on columns 2, 2, 0 give
    // ascending, descending, ascending.
    m_bAscending = column == m_nSortColumn ? !m_bAscending : true;
    m_nSortColumn = column;
    const int rows = GetItemCount();
    std::vector<std::unique_ptr<CSortRecord>> records;
    for (int row = 0; row < rows; ++row) {
        // Each record has its own allocation, so the pointers held by the rows stay valid while
        // the vector grows.
        records.push_back(std::make_unique<CSortRecord>(CSortRecord{GetItemData(row), GetItemText(row, column)}));
        SetItemData(row, reinterpret_cast<DWORD_PTR>(records.back().get()));
    }
    const int kind = column < static_cast<int>(m_sortKinds.size()) ? m_sortKinds[column] : 0;
    SortItems(&CListCtrlEx::CompareItems, static_cast<DWORD_PTR>((kind << 8) | (m_bAscending ? 1 : 0)));
    // The rows have moved, so each finds its own value through its record. This must run before
    // the records are destroyed, or the rows would keep dangling pointers.
    for (int row = 0; row < rows; ++row)
        SetItemData(row, reinterpret_cast<const CSortRecord*>(GetItemData(row))->itemData);
}

} // namespace sivantek
