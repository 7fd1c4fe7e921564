// Dialog templates: the id, caption, font, size and controls a dialog is built from.
#pragma once

#include "platform/ui/WinDefs.h"

#include <optional>
#include <string>
#include <vector>

namespace platform::ui {

enum class ControlKind {
    PushButton,
    DefPushButton, // the button that Enter presses
    CheckBox,      // an automatic check box: a click toggles it
    RadioButton,   // an automatic radio button: a click checks it and clears the others of its group
    GroupBox,      // a frame with a title around other controls (not their parent)
    Static,        // a label
    Edit,          // a one-line edit
};

// Control styles, or-ed together.
namespace style {
inline constexpr unsigned Hidden = 1u << 0;
inline constexpr unsigned Disabled = 1u << 1;
inline constexpr unsigned Password = 1u << 2; // edit: shows no characters
inline constexpr unsigned Number = 1u << 3;   // edit: typing takes digits only
inline constexpr unsigned ReadOnly = 1u << 4; // edit
inline constexpr unsigned Sorted = 1u << 5;   // list and combo boxes
// Starts a group: radio buttons from one Group control up to the next form one
// group, of which one is checked; data exchange counts them in that order.
inline constexpr unsigned Group = 1u << 6;
inline constexpr unsigned Center = 1u << 7; // label text centred
inline constexpr unsigned Right = 1u << 8;  // label text right-aligned
} // namespace style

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
    unsigned style{0};
    // Where the control stands. A template gives all its controls a rectangle,
    // or none: then they are placed top to bottom as a plain form.
    std::optional<DialogRect> rect{};
};

struct DialogFont {
    // "MS Shell Dlg" and the other Windows dialog faces stand for the system's
    // user-interface font.
    std::string face{"MS Shell Dlg"};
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
};

} // namespace platform::ui
