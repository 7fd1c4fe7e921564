// List controls in report view: columns, rows of cells, item data and states, text callbacks, custom and owner drawing per cell, hit tests and sorting.
#pragma once

#include "platform/ui/Wnd.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class QFontMetrics;
class QPainter;

namespace platform::ui {

// Column formats.
inline constexpr int LVCFMT_LEFT = 0x0;
inline constexpr int LVCFMT_RIGHT = 0x1;
inline constexpr int LVCFMT_CENTER = 0x2;
// SetColumnWidth: as wide as the widest cell, or as the heading when that is wider.
inline constexpr int LVSCW_AUTOSIZE = -1;
inline constexpr int LVSCW_AUTOSIZE_USEHEADER = -2;
// Item states.
inline constexpr UINT LVIS_FOCUSED = 0x0001;
inline constexpr UINT LVIS_SELECTED = 0x0002;
inline constexpr UINT LVIS_CUT = 0x0004;
inline constexpr UINT LVIS_DROPHILITED = 0x0008;
inline constexpr UINT LVIS_STATEIMAGEMASK = 0xF000;
// GetNextItem.
inline constexpr UINT LVNI_ALL = 0x0;
inline constexpr UINT LVNI_FOCUSED = 0x1;
inline constexpr UINT LVNI_SELECTED = 0x2;
// Extended styles.
inline constexpr UINT LVS_EX_GRIDLINES = 0x01;
inline constexpr UINT LVS_EX_FULLROWSELECT = 0x20;
// GetItemRect and GetSubItemRect.
inline constexpr int LVIR_BOUNDS = 0;
inline constexpr int LVIR_ICON = 1;
inline constexpr int LVIR_LABEL = 2;
inline constexpr int LVIR_SELECTBOUNDS = 3;
// Where a point lies (HitTest, SubItemHitTest).
inline constexpr UINT LVHT_NOWHERE = 0x01;
inline constexpr UINT LVHT_ONITEMICON = 0x02;
inline constexpr UINT LVHT_ONITEMLABEL = 0x04;
inline constexpr UINT LVHT_ONITEMSTATEICON = 0x08;
inline constexpr UINT LVHT_ONITEM = LVHT_ONITEMICON | LVHT_ONITEMLABEL | LVHT_ONITEMSTATEICON;
inline constexpr UINT LVHT_ABOVE = 0x08;
inline constexpr UINT LVHT_BELOW = 0x10;
inline constexpr UINT LVHT_TORIGHT = 0x20;
inline constexpr UINT LVHT_TOLEFT = 0x40;
// The members of LVITEM that count.
inline constexpr UINT LVIF_TEXT = 0x01;
inline constexpr UINT LVIF_STATE = 0x08;
inline constexpr UINT LVIF_PARAM = 0x04;

// A cell's text that the parent gives when it is drawn or read (GetDispInfo).
struct TextCallback {};
inline constexpr TextCallback LPSTR_TEXTCALLBACK{};

struct LVITEM {
    UINT mask{0};
    int iItem{0};
    int iSubItem{0};
    UINT state{0};
    UINT stateMask{0};
    std::string text{};     // Windows-1252
    bool textCallback{false}; // the text is LPSTR_TEXTCALLBACK
    LPARAM lParam{0};
};

struct LVHITTESTINFO {
    CPoint pt{};
    UINT flags{0};
    int iItem{-1};
    int iSubItem{-1};
};

// One cell as an owner-drawing list sees it (CListCtrl::OnDrawCell).
struct CListCellPaint {
    QPainter* painter{nullptr};
    CRect rect{};          // the cell, in client coordinates
    int item{0};
    int subItem{0};
    DWORD_PTR itemData{0};
    std::string text{};    // the cell's text (a callback's answer)
    int format{LVCFMT_LEFT};
    bool highlighted{false}; // drawn with the selection colours
    COLORREF textColor{0};
    COLORREF backColor{0};
};

using POSITION = struct PositionTag*;
// A comparison of two items' data for SortItems, with the caller's value.
using PFNLVCOMPARE = int (*)(LPARAM, LPARAM, LPARAM);

// A list control in report view as MFC's CListCtrl. Rows and columns count
// from 0; each row has a text per column, item data and a state. A row is
// highlighted over its whole width up to the right edge of the window while
// it is selected and the list has the focus (always, with
// style::ShowSelAlways); a text too long for its cell ends in "...", and a
// right-aligned or centred text that had to be cut is drawn from the left.
// style::SingleSel allows one selected row; otherwise Ctrl and Shift select
// several. Notifications: Clicked, RightClicked and DoubleClicked (item and
// subItem at the point, point), ColumnClick (subItem, left button only),
// ItemChanged (item; every change of its state, by code too), GetDispInfo
// (item, subItem, itemData; the handler sets text), CustomDraw (for each cell
// that is not highlighted: item, subItem, itemData; the handler may set
// textColor and backColor), SetFocus and KillFocus.
class CListCtrl : public CWnd {
public:
    using CWnd::CWnd;
    ~CListCtrl() override;

    // style::SingleSel, style::ShowSelAlways, style::NoColumnHeader.
    bool Create(std::uint64_t style, const CRect& rect, QWidget* parent, int id);
    bool Create(std::uint64_t style, const CRect& rect, CWnd* parent, int id);

    UINT SetExtendedStyle(UINT exStyle); // answers the previous one
    UINT GetExtendedStyle() const;

    // At col (or at the end when col is beyond the last); width -1: the
    // heading's width and a margin. Answers the column's index, -1 on failure.
    int InsertColumn(int col, const std::string& heading, int format = LVCFMT_LEFT, int width = -1, int subItem = -1);
    bool DeleteColumn(int col);
    int GetColumnCount() const;
    bool SetColumnWidth(int col, int width);
    int GetColumnWidth(int col) const;
    std::string GetColumnHeading(int col) const;
    int GetColumnFormat(int col) const;

    // A new row at the index (at the end when beyond it) with the text of column 0; answers its index.
    int InsertItem(int item, const std::string& text);
    int InsertItem(int item, TextCallback);
    int InsertItem(const LVITEM* item);
    bool SetItemText(int item, int subItem, const std::string& text);
    bool SetItemText(int item, int subItem, TextCallback);
    // The text (a callback cell's from the parent); empty for a cell that does not exist.
    std::string GetItemText(int item, int subItem) const;
    bool DeleteItem(int item);
    bool DeleteAllItems();
    int GetItemCount() const;
    bool SetItemData(int item, DWORD_PTR data);
    DWORD_PTR GetItemData(int item) const;
    bool GetItem(LVITEM* item) const;
    bool SetItem(const LVITEM* item);
    // The state bits of the mask. Setting them: item -1 sets every row.
    UINT GetItemState(int item, UINT mask) const;
    bool SetItemState(int item, UINT state, UINT mask);
    // The next row after start (-1: the first) with all the flags; -1 when none.
    int GetNextItem(int start, UINT flags) const;
    POSITION GetFirstSelectedItemPosition() const;
    int GetNextSelectedItem(POSITION& position) const;
    UINT GetSelectedCount() const;
    bool EnsureVisible(int item, bool partialOK);
    int GetTopIndex() const;
    int GetCountPerPage() const;
    bool RedrawItems(int first, int last);

    bool GetItemRect(int item, CRect* rect, int code) const;
    bool GetSubItemRect(int item, int subItem, int code, CRect* rect) const;
    // The row whose label (whole row with LVS_EX_FULLROWSELECT) lies at the point; -1 for none.
    int HitTest(CPoint point, UINT* flags = nullptr) const;
    // The row and column at info->pt; answers the row, -1 for none.
    int SubItemHitTest(LVHITTESTINFO* info) const;

    // Sorts the rows by the caller's comparison of their item data (negative:
    // the first comes first); rows that compare equal keep their order. Each
    // row keeps its cells, data and state.
    bool SortItems(PFNLVCOMPARE compare, DWORD_PTR data);
    bool SortItems(const std::function<int(DWORD_PTR, DWORD_PTR)>& compare);
    // The same by the rows' present indexes.
    bool SortItemsEx(const std::function<int(int, int)>& compare);

    // Owner drawing per cell: draws the cell and answers true, or answers
    // false to have the list draw it (the default).
    virtual bool OnDrawCell(CListCellPaint& cell);
};

// The text cut at its end so that it and "..." fit the width in pixels of the
// painter's font, keeping at least its first character; the text itself when it fits.
std::string ShortenListText(const std::string& text, int width, const QFontMetrics& metrics);

} // namespace platform::ui
