// List boxes: single, multiple and extended selection, sorted or in insertion order, with item data.
#pragma once

#include "platform/ui/Wnd.h"

#include <cstdint>
#include <string>
#include <vector>

namespace platform::ui {

// A list box as MFC's CListBox: indexes from 0, LB_ERR (-1) for "none", for
// an index out of range and for an operation the selection kind does not
// have. A sorted box (style::Sorted) puts each added text at its place in the
// order of CompareListText. style::MultipleSel: a click selects or clears one
// item; style::ExtendedSel: Shift and Ctrl extend the selection. Texts are
// Windows-1252. The user's selection changes notify SelectionChanged, a
// double click on an item DoubleClicked; changes made by code do not notify.
class CListBox : public CWnd {
public:
    using CWnd::CWnd;

    bool Create(std::uint64_t style, const CRect& rect, QWidget* parent, int id);
    bool Create(std::uint64_t style, const CRect& rect, CWnd* parent, int id);

    int GetCount() const;
    // Single selection: the selected item, LB_ERR when none is. Several: the
    // item with the focus (the caret), LB_ERR when there is none.
    int GetCurSel() const;
    // Single selection only: selects the item and shows it, -1 for none; LB_ERR when out of range.
    int SetCurSel(int index);
    // Whether the item is selected (1) or not (0); LB_ERR when out of range.
    int GetSel(int index) const;
    // Several selections only: selects or clears the item, -1 for every item.
    int SetSel(int index, bool select = true);
    // Several selections only: the number of selected items.
    int GetSelCount() const;
    // Several selections only: the selected items in order, at most maxItems of them; answers their number.
    int GetSelItems(int maxItems, int* items) const;
    std::vector<int> GetSelItems() const;
    // Several selections only: selects or clears the items first to last.
    int SelItemRange(bool select, int first, int last);
    int GetCaretIndex() const;
    int SetCaretIndex(int index, bool scroll = true);
    int GetTopIndex() const;
    int SetTopIndex(int index);

    int AddString(const std::string& text);
    int InsertString(int index, const std::string& text);
    int DeleteString(int index);
    void ResetContent();
    int GetText(int index, std::string& text) const;
    std::string GetText(int index) const;
    int GetTextLen(int index) const;
    int FindString(int startAfter, const std::string& prefix) const;
    int FindStringExact(int startAfter, const std::string& text) const;
    // Single selection only: FindString and selects the item found.
    int SelectString(int startAfter, const std::string& prefix);
    int SetItemData(int index, DWORD_PTR data);
    DWORD_PTR GetItemData(int index) const;
};

} // namespace platform::ui
