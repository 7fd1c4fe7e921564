// The batch test-number dialog's template: caption, control ids, texts, styles and places in dialog units.
#include "yqres/selection/BatchTestNumbersTemplate.h"

#include "yqres/selection/Resource.h"

namespace yqres {

namespace ui = platform::ui;
using ui::ControlKind;
using ui::DialogRect;
namespace style = ui::style;

// Builds the dialog's description once, on the first call, and hands each caller the same constant
// object. Each row ties a control id to its kind, text, style and rectangle. In a rectangle the
// last two numbers are width and height: OK starts at 202 with width 50 and ends at 252, five
// units before Cancel at 257. The four narrow buttons between the two lists carry no text here.
const ui::DialogTemplate& BatchTestNumbersTemplate()
{
    // Shared by the available and the chosen list, so several entries can be selected in either; a
    // change here alters both.
    constexpr std::uint64_t kList = style::MultipleSel;
    static const ui::DialogTemplate kTemplate{
        IDD_BATCH_TEST_NUMBERS,
        "Multi Test Number Selection",
        ui::DialogFont{"MS Shell Dlg", 8},
        ui::DialogSize{319, 273},
        {
            {IDC_BTN_DATABASE_GROUP, ControlKind::GroupBox, "Database", 0, DialogRect{23, 5, 113, 30}},
            {IDC_BTN_DATABASE, ControlKind::DropList, "", style::DropDownList, DialogRect{33, 15, 95, 62}},
            {IDC_BTN_PICKER_GROUP, ControlKind::GroupBox, "Select Test Number:", 0, DialogRect{159, 5, 150, 30}},
            {IDC_BTN_PICKER, ControlKind::PushButton, "Make/Model/Year", 0, DialogRect{164, 16, 95, 14}},
            {IDC_BTN_RELOAD, ControlKind::CheckBox, "Reload", 0, DialogRect{264, 18, 38, 10}},
            {IDC_BTN_LISTS_GROUP, ControlKind::GroupBox, "Test Number Selection", 0, DialogRect{23, 36, 271, 184}},
            {IDC_BTN_TEST_NUMBER, ControlKind::Edit, "", 0, DialogRect{39, 52, 92, 12}},
            {IDC_BTN_AVAILABLE, ControlKind::ListBox, "", kList, DialogRect{39, 71, 92, 142}},
            {IDC_BTN_ADD_ALL, ControlKind::PushButton, "", 0, DialogRect{147, 89, 19, 17}},
            {IDC_BTN_ADD, ControlKind::PushButton, "", 0, DialogRect{147, 113, 19, 17}},
            {IDC_BTN_REMOVE, ControlKind::PushButton, "", 0, DialogRect{147, 137, 19, 17}},
            {IDC_BTN_REMOVE_ALL, ControlKind::PushButton, "", 0, DialogRect{147, 161, 19, 17}},
            {IDC_BTN_CHOSEN, ControlKind::ListBox, "", kList, DialogRect{183, 47, 92, 168}},
            {IDC_BTN_READ_LIST, ControlKind::PushButton, "Read", 0, DialogRect{75, 228, 50, 14}},
            {IDC_BTN_WRITE_LIST, ControlKind::PushButton, "Write", 0, DialogRect{135, 228, 50, 14}},
            {IDC_BTN_DATA, ControlKind::PushButton, "Data", 0, DialogRect{195, 228, 50, 14}},
            {IDC_BTN_CHANGE_SOURCE, ControlKind::PushButton, "Change Source Selection", 0, DialogRect{13, 249, 86, 14}},
            {ui::IDOK, ControlKind::DefPushButton, "OK", style::Group, DialogRect{202, 249, 50, 14}},
            {ui::IDCANCEL, ControlKind::PushButton, "Cancel", 0, DialogRect{257, 249, 50, 14}},
        },
    };
    // The table has static storage, so the reference stays valid after the return; an automatic
    // local would leave it dangling.
    return kTemplate;
}

} // namespace yqres
