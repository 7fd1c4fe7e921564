// The template of the batch test selection dialog (3030) and the hints of its controls.
#include "yqres/selection/BatchSelectionTemplate.h"

#include "yqres/selection/Resource.h"

namespace yqres {

namespace ui = platform::ui;

// Supplies the fixed description of the batch selection dialog and the hint texts for its
// controls. The template is a function-local static, built at the first call, and each call hands
// out a reference to that same object, so callers need not copy it or keep it alive. The hints are
// built anew on each call because one contains the test number range passed in. Template and hints
// are tied together only by the control identifiers, so a control whose identifier changes must be
// changed in both.
const ui::DialogTemplate& BatchSelectionTemplate()
{
    using ui::ControlKind;
    using ui::DialogRect;
    namespace style = ui::style;
    // The lists are sorted, so an entry's position need not be the order in which it was added;
    // code that fills them should find an entry by its text or by the index the list reports.
    constexpr auto kDropList = style::Sorted | style::DropDownList;
    // Drop lists are given one line of height: their lists open as tall as their items need.
    static const ui::DialogTemplate kTemplate{
        IDD_BATCH_SELECTION,
        "Batch Test Selection",
        {"MS Sans Serif", 8},
        ui::DialogSize{441, 225},
        {
            {IDC_BATCH_DATABASE_LABEL, ControlKind::Static, "Database:", 0, DialogRect{7, 9, 34, 8}},
            {IDC_BATCH_DATABASE, ControlKind::DropList, "", kDropList, DialogRect{44, 7, 90, 12}},
            {IDC_CHANGE_SOURCE, ControlKind::PushButton, "Change Source Selection", 0, DialogRect{144, 6, 100, 14}},
            {IDC_VEHICLE_NUMBER_LABEL, ControlKind::Static, "Vehicle Number:", 0, DialogRect{7, 29, 54, 8}},
            {IDC_VEHICLE_NUMBER, ControlKind::DropList, "", kDropList, DialogRect{64, 27, 30, 12}},
            {IDC_OCCUPANT_LOCATION_LABEL, ControlKind::Static, "Occupant Location:", 0, DialogRect{108, 29, 64, 8}},
            {IDC_OCCUPANT_LOCATION, ControlKind::DropList, "", kDropList, DialogRect{174, 27, 160, 12}},
            {IDC_BATCH_TEST_NUMBER_LABEL, ControlKind::Static, "Test Number:", 0, DialogRect{7, 48, 80, 8}},
            {IDC_BATCH_TEST_NUMBER, ControlKind::Edit, "", 0, DialogRect{7, 58, 80, 13}},
            {IDC_ADD_TEST_NUMBER, ControlKind::DefPushButton, "Add Test Number:", 0, DialogRect{7, 76, 80, 14}},
            {IDC_REMOVE_TEST_NUMBERS, ControlKind::PushButton, "Remove Test Number(s)", 0, DialogRect{7, 94, 80, 14}},
            {IDC_CLEAR_WHOLE_LIST, ControlKind::PushButton, "Clear Whole List", 0, DialogRect{7, 112, 80, 14}},
            {IDC_WRITE_FILE, ControlKind::PushButton, "Write File", 0, DialogRect{7, 136, 80, 14}},
            {IDC_READ_FILE, ControlKind::PushButton, "Read File", 0, DialogRect{7, 154, 80, 14}},
            {IDC_BATCH_GRID, ControlKind::Frame, "", 0, DialogRect{95, 48, 339, 149}},
            {ui::IDOK, ControlKind::PushButton, "OK", 0, DialogRect{160, 204, 50, 14}},
            {ui::IDCANCEL, ControlKind::PushButton, "Cancel", 0, DialogRect{232, 204, 50, 14}},
        },
        ui::dialog_style::ThickFrame,
    };
    // Returning a reference is sound because the static object lives until the program ends.
    return kTemplate;
}

// The caller passes the limits, so the hint follows the range it enforces: 1 and 500 would give
// "Test Number Range: 1 to 500" on the first line. The range is only shown here, not checked.
std::vector<SBatchHint> BatchSelectionHints(int minimum, int maximum)
{
    // Shared by the hints of the number edit, the add button and OK, so that the three keep the
    // same wording.
    const std::string onlyChecked = "Only Test Number(s) with a check will be processed.";
    return {
        {IDC_BATCH_TEST_NUMBER,
         "Test Number Range: " + std::to_string(minimum) + " to " + std::to_string(maximum) + "\n" + onlyChecked},
        {IDC_ADD_TEST_NUMBER, "Add Test Number: \nThe Test Number in the Test Number Box\n" + onlyChecked},
        {IDC_REMOVE_TEST_NUMBERS, "Remove Test Number(s):\nThe Test Number which not have check in the check box"},
        {IDC_CLEAR_WHOLE_LIST, "Clears Test Number(s):\nThe clears all Test Number(s) in the grid."},
        {IDC_WRITE_FILE, "Write an ASCII file. Test Number in single column.\n"},
        {IDC_READ_FILE, "Reads an ASCII file. Test Number in single column.\n"},
        {ui::IDOK, "OK - Process selected Test Number(s):\n" + onlyChecked},
    };
}

} // namespace yqres
