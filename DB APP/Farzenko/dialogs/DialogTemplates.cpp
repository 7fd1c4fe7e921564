// The templates of Farzenko's dialogs, as the resource file lays them out.
#include "DB APP/Farzenko/dialogs/DialogTemplates.h"

#include "DB APP/Farzenko/dialogs/Resource.h"

#include <map>
#include <stdexcept>
#include <string>

namespace farzenko {

namespace {

using namespace platform::ui;

// Holds the five dialog templates as constants and hands them out by dialog id. A template gives
// the id, caption, font, size and control list, and the preview adds a dialog style.
// FarzenkoDialogTemplate finds the constant through a map of pointers, so a new dialog needs both
// a constant and a map entry. The font comes first because the templates use it in their
// initializers, and objects at namespace scope in one source file are initialized in the order of
// their definitions.
const DialogFont kFont{"MS Shell Dlg", 8};

// The list has no rows or columns here; the dialog fills it at run time. ThickFrame gives the
// window a border that can be dragged to resize it. The OK button is centred: 145 + 50 / 2 = 170,
// half of the width 340.
const DialogTemplate kPreview{
    IDD_BARRIER_PREVIEW,
    "Loadcell layout",
    kFont,
    DialogSize{340, 150},
    {
        {IDC_LAYOUT_LIST, ControlKind::ListCtrl, "", style::SingleSel | style::NoColumnHeader,
         DialogRect{7, 7, 326, 116}},
        {IDOK, ControlKind::DefPushButton, "OK", style::Group, DialogRect{145, 129, 50, 14}},
    },
    dialog_style::ThickFrame,
};

// The order of the controls matters. A radio group starts at a button with style::Group and runs
// to the next control that has it, so the second button of a pair must follow the first without
// the style, and Preview's Group ends the naming pair. Rows and columns take style::Number for
// whole numbers, while the millimetre fields go without it because they hold decimals such as
// 66.675. Labels and boxes share IDC_STATIC, so code can't address one of them by id.
const DialogTemplate kLayout{
    IDD_BARRIER_LAYOUT,
    "Loadcell Barrier Parameters",
    kFont,
    DialogSize{292, 190},
    {
        {IDC_STATIC, ControlKind::GroupBox, "Identify Rows as", 0, DialogRect{7, 7, 136, 40}},
        {IDC_ROWS_NUMBERS, ControlKind::RadioButton, "Numbers from 1", style::Group, DialogRect{14, 19, 120, 10}},
        {IDC_ROWS_LETTERS, ControlKind::RadioButton, "Letters from A", 0, DialogRect{14, 32, 120, 10}},
        {IDC_STATIC, ControlKind::GroupBox, "Identify Columns as", 0, DialogRect{149, 7, 136, 40}},
        {IDC_COLUMNS_NUMBERS, ControlKind::RadioButton, "Numbers from 1", style::Group, DialogRect{156, 19, 120, 10}},
        {IDC_COLUMNS_LETTERS, ControlKind::RadioButton, "Letters from A", 0, DialogRect{156, 32, 120, 10}},
        {IDC_STATIC, ControlKind::GroupBox, "Count Rows from ", 0, DialogRect{7, 51, 136, 40}},
        {IDC_COUNT_ROWS_TOP, ControlKind::RadioButton, "Top", style::Group, DialogRect{14, 63, 120, 10}},
        {IDC_COUNT_ROWS_BOTTOM, ControlKind::RadioButton, "Bottom", 0, DialogRect{14, 76, 120, 10}},
        {IDC_STATIC, ControlKind::Static, "Number of Rows", 0, DialogRect{149, 55, 90, 8}},
        {IDC_ROWS, ControlKind::Edit, "", style::Number | style::Group, DialogRect{245, 53, 40, 14}},
        {IDC_STATIC, ControlKind::Static, "Number of Columns", 0, DialogRect{149, 75, 90, 8}},
        {IDC_COLUMNS, ControlKind::Edit, "", style::Number | style::Group, DialogRect{245, 73, 40, 14}},
        {IDC_STATIC, ControlKind::Static, "Height above Ground (mm)", 0, DialogRect{7, 99, 90, 8}},
        {IDC_HEIGHT_ABOVE_GROUND, ControlKind::Edit, "", style::Group, DialogRect{100, 97, 40, 14}},
        {IDC_STATIC, ControlKind::Static, "Loadcell Width (mm)", 0, DialogRect{149, 99, 90, 8}},
        {IDC_CELL_WIDTH, ControlKind::Edit, "", style::Group, DialogRect{245, 97, 40, 14}},
        {IDC_STATIC, ControlKind::Static, "Loadcell Height (mm)", 0, DialogRect{7, 119, 90, 8}},
        {IDC_CELL_HEIGHT, ControlKind::Edit, "", style::Group, DialogRect{100, 117, 40, 14}},
        {IDC_STATIC, ControlKind::GroupBox, "Load cell Naming Method", 0, DialogRect{7, 137, 278, 26}},
        {IDC_SIX_CHARACTER, ControlKind::RadioButton, "Use 6 Digit Senatt Codes", style::Group,
         DialogRect{14, 148, 120, 10}},
        {IDC_FOUR_CHARACTER, ControlKind::RadioButton, "Use 4 Digit Senatt Codes", 0, DialogRect{156, 148, 120, 10}},
        {IDC_PREVIEW, ControlKind::PushButton, "Preview", style::Group, DialogRect{7, 169, 50, 14}},
        {IDOK, ControlKind::DefPushButton, "OK", 0, DialogRect{181, 169, 50, 14}},
        {IDCANCEL, ControlKind::PushButton, "Cancel", 0, DialogRect{235, 169, 50, 14}},
    },
};

// Because of style::Sorted a row's position is not the order in which the items were added: VECG,
// STRR, STRL appear as STRL, STRR, VECG. Code that reads the selection has to map rows back to its
// own items.
const DialogTemplate kSelectAccelerometers{
    IDD_SELECT_ACCELEROMETERS,
    "Select Accelerometers",
    kFont,
    DialogSize{200, 160},
    {
        {IDC_ACCELEROMETER_LIST, ControlKind::ListBox, "", style::MultipleSel | style::Sorted,
         DialogRect{7, 7, 130, 146}},
        {IDOK, ControlKind::DefPushButton, "OK", style::Group, DialogRect{143, 7, 50, 14}},
        {IDCANCEL, ControlKind::PushButton, "Cancel", 0, DialogRect{143, 24, 50, 14}},
        {IDC_SELECT_ALL, ControlKind::PushButton, "Select All", 0, DialogRect{143, 48, 50, 14}},
    },
};

// Neither distance has style::Number, since decimals such as 25.5 are valid entries.
const DialogTemplate kAhofDisplacement{
    IDD_AHOF_DISPLACEMENT,
    "AHOF Displacement Region",
    kFont,
    DialogSize{222, 46},
    {
        {IDC_STATIC, ControlKind::Static, "Starting Distance (mm)", 0, DialogRect{7, 7, 80, 8}},
        {IDC_START_DISTANCE, ControlKind::Edit, "", style::Group, DialogRect{7, 18, 76, 14}},
        {IDC_STATIC, ControlKind::Static, "Ending Distance (mm)", 0, DialogRect{92, 7, 80, 8}},
        {IDC_END_DISTANCE, ControlKind::Edit, "", style::Group, DialogRect{92, 18, 76, 14}},
        {IDOK, ControlKind::DefPushButton, "OK", style::Group, DialogRect{176, 7, 39, 14}},
        {IDCANCEL, ControlKind::PushButton, "Cancel", 0, DialogRect{176, 24, 39, 14}},
    },
};

const DialogTemplate kOptions{
    IDD_OPTIONS,
    "Options for Farzenko",
    kFont,
    DialogSize{212, 50},
    {
        {IDC_INCLUDE_QUESTIONABLE, ControlKind::CheckBox, "Include Questionable Load cell data", style::Group,
         DialogRect{7, 10, 146, 10}},
        {IDOK, ControlKind::DefPushButton, "OK", style::Group, DialogRect{160, 7, 45, 14}},
        {IDCANCEL, ControlKind::PushButton, "Cancel", 0, DialogRect{160, 26, 45, 14}},
    },
};

} // namespace

// The returned reference stays valid until the program ends, because it refers to a constant of
// this file and not to a copy.
const DialogTemplate& FarzenkoDialogTemplate(int id)
{
    // Built once, on the first call. The key repeats the id inside the template and nothing
    // compares the two, so they must be kept equal by hand.
    static const std::map<int, const DialogTemplate*> kTemplates{
        {IDD_BARRIER_PREVIEW, &kPreview},
        {IDD_BARRIER_LAYOUT, &kLayout},
        {IDD_SELECT_ACCELEROMETERS, &kSelectAccelerometers},
        {IDD_AHOF_DISPLACEMENT, &kAhofDisplacement},
        {IDD_OPTIONS, &kOptions},
    };
    const auto found = kTemplates.find(id);
    // An id without a template is a programming error, not a user's mistake: 132, for example,
    // throws "Farzenko has no dialog 132".
    if (found == kTemplates.end())
        throw std::logic_error("Farzenko has no dialog " + std::to_string(id));
    return *found->second;
}

} // namespace farzenko
