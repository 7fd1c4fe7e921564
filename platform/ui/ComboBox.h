// Combo boxes: drop-down combos with an edit and drop-down lists, sorted or in insertion order, with item data.
#pragma once

#include "platform/ui/Wnd.h"

#include <cstdint>
#include <string>

namespace platform::ui {

// A combo box as MFC's CComboBox: indexes from 0, CB_ERR (-1) for "none" and
// for an index out of range. A sorted box (style::Sorted) puts each added text
// at its place in the order of CompareListText; InsertString never sorts.
// Texts are Windows-1252. Selection changes made by code do not notify; the
// user's choice notifies SelectionChanged, typing in the edit Changed (and
// leaves no item selected), and opening the list DropDown.
class CComboBox : public CWnd {
public:
    using CWnd::CWnd;

    // Makes the window as a child of the parent: style::DropDownList for a
    // list without an edit, style::Sorted, style::UpperCase.
    bool Create(std::uint64_t style, const CRect& rect, QWidget* parent, int id);
    bool Create(std::uint64_t style, const CRect& rect, CWnd* parent, int id);

    int GetCount() const;
    // The selected item; CB_ERR when none is.
    int GetCurSel() const;
    // Selects the item (its text goes into the edit); -1 clears the selection.
    // Answers the index, or CB_ERR when it is out of range (the selection is then cleared).
    int SetCurSel(int index);
    // Answers the new item's index.
    int AddString(const std::string& text);
    // At the index, or at the end for -1; answers the index, CB_ERR when out of range.
    int InsertString(int index, const std::string& text);
    // Answers the number of items left, CB_ERR when out of range.
    int DeleteString(int index);
    void ResetContent();
    // The text of an item; CB_ERR when out of range (the text is then empty).
    int GetLBText(int index, std::string& text) const;
    std::string GetLBText(int index) const;
    int GetLBTextLen(int index) const;
    // The first item after startAfter (wrapping round) that begins with the text,
    // or equals it, without regard to case; CB_ERR when none does.
    int FindString(int startAfter, const std::string& prefix) const;
    int FindStringExact(int startAfter, const std::string& text) const;
    // FindString, and selects the item found; CB_ERR (selection unchanged) when none.
    int SelectString(int startAfter, const std::string& prefix);
    int SetItemData(int index, DWORD_PTR data);
    // CB_ERR as DWORD_PTR when out of range.
    DWORD_PTR GetItemData(int index) const;
    void ShowDropDown(bool show = true);
    bool GetDroppedState() const;
    // The most characters the edit takes; 0 for no limit.
    bool LimitText(int maxChars);
    // Selects the characters start to end of a drop-down combo's edit (end -1:
    // to the end); false for a drop-down list, which has no edit.
    bool SetEditSel(int start, int end);

    // A drop-down combo's edit text; a drop-down list's selected item. Setting
    // the text of a drop-down list selects the item equal to it, if any.
    void SetWindowText(const std::string& text) override;
    std::string GetWindowText() const override;
};

} // namespace platform::ui
