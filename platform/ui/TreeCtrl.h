// Tree controls: items with texts, item data, states and state images, hit tests, and the user's clicks.
#pragma once

#include "platform/ui/ImageList.h"
#include "platform/ui/Wnd.h"

#include <cstdint>
#include <string>

namespace platform::ui {

// Item state bits; the state image index stands in bits 12 to 15.
inline constexpr UINT TVIS_SELECTED = 0x0002;
inline constexpr UINT TVIS_CUT = 0x0004;
inline constexpr UINT TVIS_DROPHILITED = 0x0008;
inline constexpr UINT TVIS_BOLD = 0x0010;
inline constexpr UINT TVIS_EXPANDED = 0x0020;
inline constexpr UINT TVIS_STATEIMAGEMASK = 0xF000;
// Where a point lies (HitTest).
inline constexpr UINT TVHT_NOWHERE = 0x0001;
inline constexpr UINT TVHT_ONITEMICON = 0x0002;
inline constexpr UINT TVHT_ONITEMLABEL = 0x0004;
inline constexpr UINT TVHT_ONITEMINDENT = 0x0008;
inline constexpr UINT TVHT_ONITEMBUTTON = 0x0010;
inline constexpr UINT TVHT_ONITEMRIGHT = 0x0020;
inline constexpr UINT TVHT_ONITEMSTATEICON = 0x0040;
inline constexpr UINT TVHT_ONITEM = TVHT_ONITEMICON | TVHT_ONITEMLABEL | TVHT_ONITEMSTATEICON;
inline constexpr UINT TVHT_ABOVE = 0x0100;
inline constexpr UINT TVHT_BELOW = 0x0200;
inline constexpr UINT TVHT_TORIGHT = 0x0400;
inline constexpr UINT TVHT_TOLEFT = 0x0800;
// Expand.
inline constexpr UINT TVE_COLLAPSE = 0x1;
inline constexpr UINT TVE_EXPAND = 0x2;
inline constexpr UINT TVE_TOGGLE = 0x3;
// GetNextItem.
inline constexpr UINT TVGN_ROOT = 0x0;
inline constexpr UINT TVGN_NEXT = 0x1;
inline constexpr UINT TVGN_PREVIOUS = 0x2;
inline constexpr UINT TVGN_PARENT = 0x3;
inline constexpr UINT TVGN_CHILD = 0x4;
inline constexpr UINT TVGN_FIRSTVISIBLE = 0x5;
inline constexpr UINT TVGN_NEXTVISIBLE = 0x6;
inline constexpr UINT TVGN_PREVIOUSVISIBLE = 0x7;
inline constexpr UINT TVGN_CARET = 0x9;
// SetImageList.
inline constexpr int TVSIL_NORMAL = 0;
inline constexpr int TVSIL_STATE = 2;
// The members of TVITEM that count.
inline constexpr UINT TVIF_TEXT = 0x01;
inline constexpr UINT TVIF_IMAGE = 0x02;
inline constexpr UINT TVIF_PARAM = 0x04;
inline constexpr UINT TVIF_STATE = 0x08;
inline constexpr UINT TVIF_SELECTEDIMAGE = 0x20;
inline constexpr UINT TVIF_CHILDREN = 0x40;
// The places of InsertItem's insertAfter and parent.
inline const HTREEITEM TVI_ROOT = reinterpret_cast<HTREEITEM>(-0x10000);
inline const HTREEITEM TVI_FIRST = reinterpret_cast<HTREEITEM>(-0x0FFFF);
inline const HTREEITEM TVI_LAST = reinterpret_cast<HTREEITEM>(-0x0FFFE);
inline const HTREEITEM TVI_SORT = reinterpret_cast<HTREEITEM>(-0x0FFFD);

struct TVITEM {
    UINT mask{0};
    HTREEITEM hItem{nullptr};
    UINT state{0};
    UINT stateMask{0};
    std::string text{};   // Windows-1252
    int iImage{0};
    int iSelectedImage{0};
    int cChildren{0};     // 1: shows a button before it has children (they are added when it opens)
    LPARAM lParam{0};
};

struct TVINSERTSTRUCT {
    HTREEITEM hParent{TVI_ROOT};
    HTREEITEM hInsertAfter{TVI_LAST};
    TVITEM item{};
};

// A tree control as MFC's CTreeCtrl. An item's handle stays valid until the
// item is deleted. Each item draws, left to right, its state image (index
// 1 to 15 of the state image list; 0 draws none), its image from the normal
// image list, and its text. The check rules are the caller's, except that a
// tree with style::CheckBoxes gives new items the unchecked state image and
// toggles it on a click on the state image. Space on the selected item of a
// tree with state images is such a click, with the same notification, at the
// middle of its state image. Notifications: Clicked and
// RightClicked (point in client coordinates, after the click), DoubleClicked,
// SelectionChanged (treeItem: the new selection; also for SelectItem), and
// ItemExpanding (treeItem, expanding) when the user opens or closes an item.
class CTreeCtrl : public CWnd {
public:
    using CWnd::CWnd;

    // style::HasButtons, style::HasLines, style::LinesAtRoot, style::CheckBoxes, style::ShowSelAlways.
    bool Create(std::uint64_t style, const CRect& rect, QWidget* parent, int id);
    bool Create(std::uint64_t style, const CRect& rect, CWnd* parent, int id);

    HTREEITEM InsertItem(const TVINSERTSTRUCT* insert);
    HTREEITEM InsertItem(const std::string& text, HTREEITEM parent = TVI_ROOT, HTREEITEM insertAfter = TVI_LAST);
    HTREEITEM InsertItem(const std::string& text, int image, int selectedImage, HTREEITEM parent = TVI_ROOT,
                         HTREEITEM insertAfter = TVI_LAST);
    bool DeleteItem(HTREEITEM item);
    bool DeleteAllItems();
    UINT GetCount() const;

    HTREEITEM GetRootItem() const;
    HTREEITEM GetChildItem(HTREEITEM item) const;
    HTREEITEM GetNextSiblingItem(HTREEITEM item) const;
    HTREEITEM GetPrevSiblingItem(HTREEITEM item) const;
    HTREEITEM GetParentItem(HTREEITEM item) const;
    HTREEITEM GetNextItem(HTREEITEM item, UINT code) const;
    HTREEITEM GetFirstVisibleItem() const;
    HTREEITEM GetNextVisibleItem(HTREEITEM item) const;
    HTREEITEM GetSelectedItem() const;
    bool SelectItem(HTREEITEM item);
    bool ItemHasChildren(HTREEITEM item) const;

    std::string GetItemText(HTREEITEM item) const;
    bool SetItemText(HTREEITEM item, const std::string& text);
    DWORD_PTR GetItemData(HTREEITEM item) const;
    bool SetItemData(HTREEITEM item, DWORD_PTR data);
    // The state bits of the mask.
    UINT GetItemState(HTREEITEM item, UINT mask) const;
    // Sets the bits of the mask to those of the state; a changed state image is drawn at once.
    bool SetItemState(HTREEITEM item, UINT state, UINT mask);
    bool GetItem(TVITEM* item) const;
    bool SetItem(const TVITEM* item);
    bool GetItemImage(HTREEITEM item, int& image, int& selectedImage) const;
    bool SetItemImage(HTREEITEM item, int image, int selectedImage);
    // Whether the state image is the checked one (2).
    bool GetCheck(HTREEITEM item) const;
    bool SetCheck(HTREEITEM item, bool check = true);

    bool Expand(HTREEITEM item, UINT code);
    bool EnsureVisible(HTREEITEM item);
    // The item's row (or only its text), in client coordinates; false when it is not shown.
    bool GetItemRect(HTREEITEM item, CRect* rect, bool textOnly) const;
    // The item at the point (client coordinates) and where on it the point lies.
    HTREEITEM HitTest(CPoint point, UINT* flags = nullptr) const;
    // The list is copied; answers whether there was one before.
    bool SetImageList(const CImageList* images, int kind);
    const CImageList* GetImageList(int kind) const;
    // Sorts the children of the item (TVI_ROOT: the top level) by text, without regard to case.
    bool SortChildren(HTREEITEM item);
    UINT GetIndent() const;
    UINT GetVisibleCount() const;
};

} // namespace platform::ui
