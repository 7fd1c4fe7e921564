// The numbers the system's window code uses: command ids, message-box types and answers, show and check states.
#pragma once

#include <cstdint>

namespace platform::ui {

// The integer types of window messages and item data.
using UINT = unsigned int;
using WPARAM = std::uintptr_t;
using LPARAM = std::intptr_t;
using LRESULT = std::intptr_t;
using DWORD_PTR = std::uintptr_t;

// Colours as 0x00BBGGRR, red in the low byte.
using COLORREF = std::uint32_t;
constexpr COLORREF RGB(int red, int green, int blue)
{
    return static_cast<COLORREF>((red & 0xFF) | ((green & 0xFF) << 8) | ((blue & 0xFF) << 16));
}
constexpr int GetRValue(COLORREF colour) { return static_cast<int>(colour & 0xFF); }
constexpr int GetGValue(COLORREF colour) { return static_cast<int>((colour >> 8) & 0xFF); }
constexpr int GetBValue(COLORREF colour) { return static_cast<int>((colour >> 16) & 0xFF); }
// No colour of one's own: the control's default.
inline constexpr COLORREF CLR_DEFAULT = 0xFF000000;
inline constexpr COLORREF CLR_NONE = 0xFFFFFFFF;

// Command ids of the standard buttons, also the answers of DoModal and MessageBox.
inline constexpr int IDOK = 1;
inline constexpr int IDCANCEL = 2;
inline constexpr int IDABORT = 3;
inline constexpr int IDRETRY = 4;
inline constexpr int IDIGNORE = 5;
inline constexpr int IDYES = 6;
inline constexpr int IDNO = 7;
// The id of labels and group boxes that code never addresses.
inline constexpr int IDC_STATIC = -1;

// Message-box buttons (one of), icon (one of) and default button (one of), or-ed together.
inline constexpr unsigned MB_OK = 0x0;
inline constexpr unsigned MB_OKCANCEL = 0x1;
inline constexpr unsigned MB_ABORTRETRYIGNORE = 0x2;
inline constexpr unsigned MB_YESNOCANCEL = 0x3;
inline constexpr unsigned MB_YESNO = 0x4;
inline constexpr unsigned MB_RETRYCANCEL = 0x5;
inline constexpr unsigned MB_ICONHAND = 0x10;
inline constexpr unsigned MB_ICONERROR = 0x10;
inline constexpr unsigned MB_ICONSTOP = 0x10;
inline constexpr unsigned MB_ICONQUESTION = 0x20;
inline constexpr unsigned MB_ICONEXCLAMATION = 0x30;
inline constexpr unsigned MB_ICONWARNING = 0x30;
inline constexpr unsigned MB_ICONASTERISK = 0x40;
inline constexpr unsigned MB_ICONINFORMATION = 0x40;
inline constexpr unsigned MB_DEFBUTTON1 = 0x000;
inline constexpr unsigned MB_DEFBUTTON2 = 0x100;
inline constexpr unsigned MB_DEFBUTTON3 = 0x200;
inline constexpr unsigned MB_TYPEMASK = 0x00F;
inline constexpr unsigned MB_ICONMASK = 0x0F0;
inline constexpr unsigned MB_DEFMASK = 0xF00;

// ShowWindow.
inline constexpr int SW_HIDE = 0;
inline constexpr int SW_SHOW = 5;

// Check states of check boxes and radio buttons.
inline constexpr int BST_UNCHECKED = 0;
inline constexpr int BST_CHECKED = 1;
inline constexpr int BST_INDETERMINATE = 2;

// The state image index of a tree or list item, in bits 12 to 15 of its state.
constexpr UINT INDEXTOSTATEIMAGEMASK(UINT index)
{
    return index << 12;
}

// The answers of list and combo boxes for "no such item" and "no room".
inline constexpr int LB_ERR = -1;
inline constexpr int LB_ERRSPACE = -2;
inline constexpr int CB_ERR = -1;
inline constexpr int CB_ERRSPACE = -2;

// Mouse buttons of a click.
inline constexpr int MK_LBUTTON = 0x1;
inline constexpr int MK_RBUTTON = 0x2;
inline constexpr int MK_MBUTTON = 0x10;

// What a control tells its parent; handlers are registered per notification and control id.
enum class Notification {
    Clicked,          // a button was clicked (by the user, Enter, Escape for IDCANCEL, or CButton::Click);
                      // a list, tree or notifying label was clicked with the left button
    Changed,          // the text of an edit, or of a combo box's edit, was changed
    SelectionChanged, // the user changed the selection of a list box, combo box, tree or list control
    DoubleClicked,    // an item of a list box, tree or list control was double-clicked
    RightClicked,     // a tree or list control was clicked with the right button
    SetFocus,         // the control got the keyboard focus
    KillFocus,        // the control lost the keyboard focus
    DropDown,         // the list of a combo box is about to open
    ColumnClick,      // a heading of a list control was clicked (subItem: its column)
    ItemChanged,      // an item of a list control changed its state (item; the user or the program)
    GetDispInfo,      // a list control asks for the text of a cell set to LPSTR_TEXTCALLBACK
    CustomDraw,       // a list control is about to draw a cell: the handler may set its colours
    DeltaPos,         // a spin button is about to move (pos, delta); a non-zero result refuses it
    Scroll,           // a slider or spin button moved (pos)
    ReleasedCapture,  // the mouse button was released over a slider after a click or drag
    ItemExpanding,    // a tree item is about to open or close (treeItem)
};

} // namespace platform::ui
