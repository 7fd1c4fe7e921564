// The numbers the system's window code uses: message parameters, command ids, message-box types and answers, show and check states.
#pragma once

#include "platform/base/Rect.h"

#include <cstdint>

namespace platform::ui {

// The integer types of window messages and item data.
using UINT = unsigned int;
using WPARAM = std::uintptr_t;
using LPARAM = std::intptr_t;
using LRESULT = std::intptr_t;
using DWORD_PTR = std::uintptr_t;

// Colours as 0x00BBGGRR, red in the low byte: those of platform/base.
using COLORREF = platform::COLORREF;
using platform::GetBValue;
using platform::GetGValue;
using platform::GetRValue;
using platform::RGB;
// No colour of one's own: the control's default.
inline constexpr COLORREF CLR_DEFAULT = 0xFF000000;
inline constexpr COLORREF CLR_NONE = 0xFFFFFFFF;

// Window messages the code sends or posts by number.
inline constexpr UINT WM_CLOSE = 0x0010;
inline constexpr UINT WM_COMMAND = 0x0111;
inline constexpr UINT WM_TIMER = 0x0113;
inline constexpr UINT WM_USER = 0x0400;
inline constexpr UINT WM_APP = 0x8000;
// A rebar shows (lParam 1) or hides (lParam 0) the band whose index is wParam.
inline constexpr UINT RB_SHOWBAND = WM_USER + 35;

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

// Window styles, as frames and bars are created with them.
inline constexpr unsigned long WS_OVERLAPPED = 0x00000000;
inline constexpr unsigned long WS_CHILD = 0x40000000;
inline constexpr unsigned long WS_MINIMIZE = 0x20000000;
inline constexpr unsigned long WS_VISIBLE = 0x10000000;
inline constexpr unsigned long WS_DISABLED = 0x08000000;
inline constexpr unsigned long WS_CLIPSIBLINGS = 0x04000000;
inline constexpr unsigned long WS_CLIPCHILDREN = 0x02000000;
inline constexpr unsigned long WS_MAXIMIZE = 0x01000000;
inline constexpr unsigned long WS_CAPTION = 0x00C00000;
inline constexpr unsigned long WS_SYSMENU = 0x00080000;
inline constexpr unsigned long WS_THICKFRAME = 0x00040000;
inline constexpr unsigned long WS_MINIMIZEBOX = 0x00020000;
inline constexpr unsigned long WS_MAXIMIZEBOX = 0x00010000;
inline constexpr unsigned long WS_OVERLAPPEDWINDOW = 0x00CF0000;
// Frames: the document's title goes into the caption.
inline constexpr unsigned long FWS_ADDTOTITLE = 0x00008000;
inline constexpr unsigned long FWS_PREFIXTITLE = 0x00004000;
// Control bars: where they stand, tooltips and prompts of their buttons. Styles
// of docking, borders and sizing are accepted; bars stand where they are made.
inline constexpr unsigned long CBRS_TOOLTIPS = 0x0010;
inline constexpr unsigned long CBRS_FLYBY = 0x0020;
inline constexpr unsigned long CBRS_SIZE_DYNAMIC = 0x0040;
inline constexpr unsigned long CBRS_ALIGN_LEFT = 0x1000;
inline constexpr unsigned long CBRS_ALIGN_TOP = 0x2000;
inline constexpr unsigned long CBRS_ALIGN_RIGHT = 0x4000;
inline constexpr unsigned long CBRS_ALIGN_BOTTOM = 0x8000;
inline constexpr unsigned long CBRS_ALIGN_ANY = 0xF000;
inline constexpr unsigned long CBRS_BORDER_BOTTOM = 0x0800;
inline constexpr unsigned long CBRS_BORDER_TOP = 0x0200;
inline constexpr unsigned long CBRS_TOP = CBRS_ALIGN_TOP | CBRS_BORDER_BOTTOM;
inline constexpr unsigned long CBRS_BOTTOM = CBRS_ALIGN_BOTTOM | CBRS_BORDER_TOP;
inline constexpr unsigned long CBRS_GRIPPER = 0x00400000;
inline constexpr unsigned long TBSTYLE_FLAT = 0x0800;
inline constexpr unsigned long RBS_BANDBORDERS = 0x0400;
inline constexpr unsigned long RBBS_FIXEDBMP = 0x0020;
inline constexpr unsigned long RBBS_GRIPPERALWAYS = 0x0080;

// Edit controls.
inline constexpr unsigned long ES_MULTILINE = 0x0004;
inline constexpr unsigned long ES_READONLY = 0x0800;

// ShowWindow.
inline constexpr int SW_HIDE = 0;
inline constexpr int SW_SHOWNORMAL = 1;
inline constexpr int SW_SHOWMINIMIZED = 2;
inline constexpr int SW_SHOWMAXIMIZED = 3;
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
