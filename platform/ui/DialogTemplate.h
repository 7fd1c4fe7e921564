// Dialog templates: the id, caption, font, size and controls a dialog is built from.
#pragma once

#include "platform/ui/WinDefs.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::ui {

enum class ControlKind {
    PushButton,
    DefPushButton, // the button that Enter presses
    CheckBox,      // an automatic check box: a click toggles it
    RadioButton,   // an automatic radio button: a click checks it and clears the others of its group
    GroupBox,      // a frame with a title around other controls (not their parent)
    Static,        // a label
    Edit,          // an edit, one line unless style::Multiline (CEdit)
    ComboBox,      // a drop-down combo box: an edit with a list (CComboBox)
    DropList,      // a drop-down list: a combo box without an edit (CComboBox)
    ListBox,       // a list box (CListBox)
    TreeCtrl,      // a tree control (CTreeCtrl)
    ListCtrl,      // a list control in report view (CListCtrl)
    Slider,        // a slider, a trackbar (CSliderCtrl)
    Spin,          // a spin button, an up-down control (CSpinButtonCtrl)
    Progress,      // a progress bar (CProgressCtrl)
    Frame,         // an empty sunken frame, a place that code fills with a window of its own (CStatic)
    MaskedEdit,    // a one-line edit with an input mask (CMaskedEdit)
};

// Control styles, or-ed together. Some bits mean different things for different kinds.
namespace style {
inline constexpr std::uint64_t Hidden = 1u << 0;
inline constexpr std::uint64_t Disabled = 1u << 1;
inline constexpr std::uint64_t Password = 1u << 2; // edit: shows no characters
inline constexpr std::uint64_t Number = 1u << 3;   // edit: typing takes digits only
inline constexpr std::uint64_t ReadOnly = 1u << 4; // edit
inline constexpr std::uint64_t Sorted = 1u << 5;   // list and combo boxes: items in text order, without regard to case
// Starts a group: radio buttons from one Group control up to the next form one
// group, of which one is checked; data exchange counts them in that order.
inline constexpr std::uint64_t Group = 1u << 6;
inline constexpr std::uint64_t Center = 1u << 7; // label text centred
inline constexpr std::uint64_t Right = 1u << 8;  // label text right-aligned
inline constexpr std::uint64_t Multiline = 1u << 9;  // edit: several lines, with scroll bars
inline constexpr std::uint64_t WantReturn = 1u << 10; // multi-line edit: Enter breaks the line instead of pressing the default button
inline constexpr std::uint64_t UpperCase = 1u << 11;  // edit and combo box: typed letters become capitals
inline constexpr std::uint64_t MultipleSel = 1u << 12; // list box: a click selects or clears one item of many
inline constexpr std::uint64_t ExtendedSel = 1u << 13; // list box: Shift and Ctrl extend the selection
inline constexpr std::uint64_t SingleSel = 1u << 14;   // list control: one row at a time
inline constexpr std::uint64_t ShowSelAlways = 1u << 15; // list and tree control: the selection shows also without the focus
inline constexpr std::uint64_t NoColumnHeader = 1u << 16; // list control
inline constexpr std::uint64_t HasButtons = 1u << 17;  // tree: buttons to open and close items
inline constexpr std::uint64_t HasLines = 1u << 18;    // tree: lines between items
inline constexpr std::uint64_t LinesAtRoot = 1u << 19; // tree: lines and buttons also at the top level
inline constexpr std::uint64_t CheckBoxes = 1u << 20;  // tree: check-box state images that a click toggles
inline constexpr std::uint64_t Vertical = 1u << 21;    // slider, spin button, progress bar
inline constexpr std::uint64_t AutoTicks = 1u << 22;   // slider: a tick at every position of the range
inline constexpr std::uint64_t TicksBoth = 1u << 23;   // slider: ticks on both sides
inline constexpr std::uint64_t NoTicks = 1u << 24;     // slider
inline constexpr std::uint64_t Horizontal = 1u << 25;  // spin button: arrows left and right
inline constexpr std::uint64_t Wrap = 1u << 26;        // spin button: past one end to the other
inline constexpr std::uint64_t ArrowKeys = 1u << 27;   // spin button: the arrow keys step it
inline constexpr std::uint64_t SetBuddyInt = 1u << 28; // spin button: its buddy shows the position
inline constexpr std::uint64_t AutoBuddy = 1u << 29;   // spin button: the control before it is its buddy
inline constexpr std::uint64_t Smooth = 1u << 30;      // progress bar: one smooth bar, no blocks
inline constexpr std::uint64_t Notify = 1u << 31;      // label: clicks notify the parent
inline constexpr std::uint64_t DropDownList = 1ull << 32; // combo box without an edit (ControlKind::DropList)
inline constexpr std::uint64_t AutoHScroll = 1ull << 33;  // multi-line edit: lines do not wrap but scroll sideways
} // namespace style

// Window styles of a dialog as a whole, or-ed together.
namespace dialog_style {
// A sizing border: the user can resize the dialog (OnSizing, OnSize, OnGetMinMaxInfo).
inline constexpr unsigned ThickFrame = 1u << 0;
// A child window inside its parent (dialog bars, pages): no caption, no frame.
inline constexpr unsigned Child = 1u << 1;
// Stays on top of the other windows.
inline constexpr unsigned TopMost = 1u << 2;
// A program's own window with a task bar button of its own (the system's
// WS_EX_APPWINDOW), not one that stands for an owner: the window manager
// keeps it where the user put it, also partly past the screen's edge. It has
// neither a minimise nor a maximise box, and stays as it stands where a window
// manager minimises or maximises it all the same.
inline constexpr unsigned AppWindow = 1u << 3;
} // namespace dialog_style

// A rectangle in dialog units: a quarter of the dialog font's average character
// width across, an eighth of its character height down.
struct DialogRect {
    int x{0};
    int y{0};
    int width{0};
    int height{0};
};

struct DialogSize {
    int width{0};
    int height{0};
};

struct ControlTemplate {
    int id{IDC_STATIC};
    ControlKind kind{ControlKind::Static};
    std::string caption{}; // Windows-1252
    std::uint64_t style{0};
    // Where the control stands. A template gives all its controls a rectangle,
    // or none: then they are placed top to bottom as a plain form.
    std::optional<DialogRect> rect{};
};

struct DialogFont {
    // "MS Shell Dlg" and the other Windows dialog faces stand for the system's
    // user-interface font. Faces are the templates' literals, so a view serves
    // and the templates' static initialisation has no text to construct.
    std::string_view face{"MS Shell Dlg"};
    int pointSize{8};
};

struct DialogTemplate {
    int id{0};
    std::string caption{}; // Windows-1252
    DialogFont font{};
    // The client area in dialog units; without it the dialog takes the size its
    // controls need.
    std::optional<DialogSize> size{};
    std::vector<ControlTemplate> controls{};
    unsigned style{0}; // dialog_style
};

} // namespace platform::ui
