// The templates of Dremholt's dialogs, as the resource file lays them out.
#include "DB APP/Dremholt/dialogs/DialogTemplates.h"

#include "DB APP/Dremholt/dialogs/Resource.h"

#include <map>
#include <stdexcept>

namespace dremholt {

namespace {

using namespace platform::ui;

// Defined ahead of the templates because objects at namespace scope in one file are initialised in
// order of definition, and the templates below read it.
const DialogFont kFont{"MS Shell Dlg", 8};

// The text field is read-only and multiline because CErrorDlg fills it when opening and does not
// read it back. It spans 7 to 313 of a width of 320, leaving 7 on both sides, and the button's
// middle, 135 + 25, is at 160, half the width.
const DialogTemplate kErrors{
    IDD_ERRORS,
    "Errors and Warnings",
    kFont,
    DialogSize{320, 180},
    {
        {IDC_ERROR_TEXT, ControlKind::Edit, "", style::Multiline | style::ReadOnly, DialogRect{7, 7, 306, 146}},
        {IDOK, ControlKind::DefPushButton, "OK", style::Group, DialogRect{135, 159, 50, 14}},
    },
};

// ThickFrame gives the dialog a sizing border, which is why CBarrierPreviewDlg handles OnSize; the
// other templates here do without it. The list ends at 7 + 116 = 123 of 150, so a strip of 27
// remains for the button, and OnSize keeps that strip as the bottom margin. The list's columns are
// added at run time, since their number depends on the barrier.
const DialogTemplate kPreview{
    IDD_BARRIER_PREVIEW,
    "Loadcell layout",
    kFont,
    DialogSize{340, 150},
    {
        {IDC_LAYOUT_LIST, ControlKind::ListCtrl, "", style::SingleSel, DialogRect{7, 7, 326, 116}},
        {IDOK, ControlKind::DefPushButton, "OK", style::Group, DialogRect{145, 129, 50, 14}},
    },
    dialog_style::ThickFrame,
};

// The order of the controls carries meaning. A radio button with the Group style starts a group
// and the one after it belongs to the same group, so "Numbers", "Top", "Left" and the
// six-character choice have value 0 and their partners 1. Swapping two buttons would reverse what
// FlagsToRadios and RadiosToFlags store. The row and column counts take digits alone, while the
// three millimetre fields have no such limit. Labels and frames share IDC_STATIC because the
// dialog never looks them up by id.
const DialogTemplate kLayout{
    IDD_BARRIER_LAYOUT,
    "Loadcell Barrier Parameters",
    kFont,
    DialogSize{292, 212},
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
        {IDC_STATIC, ControlKind::GroupBox, "Count Colums from", 0, DialogRect{149, 51, 136, 40}},
        {IDC_COUNT_COLUMNS_LEFT, ControlKind::RadioButton, "Left", style::Group, DialogRect{156, 63, 120, 10}},
        {IDC_COUNT_COLUMNS_RIGHT, ControlKind::RadioButton, "Right", 0, DialogRect{156, 76, 120, 10}},
        {IDC_STATIC, ControlKind::Static, "Number of Rows", 0, DialogRect{7, 99, 90, 8}},
        {IDC_ROWS, ControlKind::Edit, "", style::Number | style::Group, DialogRect{100, 97, 40, 14}},
        {IDC_STATIC, ControlKind::Static, "Number of Columns", 0, DialogRect{149, 99, 90, 8}},
        {IDC_COLUMNS, ControlKind::Edit, "", style::Number | style::Group, DialogRect{245, 97, 40, 14}},
        {IDC_STATIC, ControlKind::Static, "Height above Ground (mm)", 0, DialogRect{7, 119, 90, 8}},
        {IDC_HEIGHT_ABOVE_GROUND, ControlKind::Edit, "", style::Group, DialogRect{100, 117, 40, 14}},
        {IDC_STATIC, ControlKind::Static, "Loadcell Width (mm)", 0, DialogRect{149, 119, 90, 8}},
        {IDC_CELL_WIDTH, ControlKind::Edit, "", style::Group, DialogRect{245, 117, 40, 14}},
        {IDC_STATIC, ControlKind::Static, "Loadcell Height (mm)", 0, DialogRect{7, 139, 90, 8}},
        {IDC_CELL_HEIGHT, ControlKind::Edit, "", style::Group, DialogRect{100, 137, 40, 14}},
        {IDC_STATIC, ControlKind::GroupBox, "Load cell Naming Method", 0, DialogRect{7, 157, 278, 26}},
        {IDC_SIX_CHARACTER, ControlKind::RadioButton, "Use 6 Digit Senatt Codes", style::Group,
         DialogRect{14, 168, 120, 10}},
        {IDC_FOUR_CHARACTER, ControlKind::RadioButton, "Use 4 Digit Senatt Codes", 0, DialogRect{156, 168, 120, 10}},
        {IDC_PREVIEW, ControlKind::PushButton, "Preview", style::Group, DialogRect{7, 191, 50, 14}},
        {IDOK, ControlKind::DefPushButton, "OK", 0, DialogRect{181, 191, 50, 14}},
        {IDCANCEL, ControlKind::PushButton, "Cancel", 0, DialogRect{235, 191, 50, 14}},
    },
};

// MultipleSel is needed by both Select All and the reading of several selections in OnOK. Because
// of Sorted, a line's position does not tell which accelerometer it shows; CCurveList therefore
// stores the curve number as item data and finds the accelerometer through it.
const DialogTemplate kCurveList{
    IDD_CURVE_LIST,
    "Select Accelerometers for Plotting",
    kFont,
    DialogSize{200, 160},
    {
        {IDC_CURVE_LIST, ControlKind::ListBox, "", style::MultipleSel | style::Sorted, DialogRect{7, 7, 130, 146}},
        {IDOK, ControlKind::DefPushButton, "OK", style::Group, DialogRect{143, 7, 50, 14}},
        {IDCANCEL, ControlKind::PushButton, "Cancel", 0, DialogRect{143, 24, 50, 14}},
        {IDC_SELECT_ALL, ControlKind::PushButton, "Select All", 0, DialogRect{143, 48, 50, 14}},
    },
};

// The edits lack the Number style because times in seconds need a decimal point, as in 0.05.
// CAhofDurationDlg checks the range and their order when OK is pressed.
const DialogTemplate kAhofDuration{
    IDD_AHOF_DURATION,
    "Duration for Average Height of Force",
    kFont,
    DialogSize{186, 62},
    {
        {IDC_STATIC, ControlKind::Static, "Start Time  (sec)", 0, DialogRect{7, 7, 60, 8}},
        {IDC_START_TIME, ControlKind::Edit, "", style::Group, DialogRect{7, 18, 60, 14}},
        {IDC_STATIC, ControlKind::Static, "Stop Time (sec)", 0, DialogRect{72, 7, 60, 8}},
        {IDC_STOP_TIME, ControlKind::Edit, "", style::Group, DialogRect{72, 18, 60, 14}},
        {IDOK, ControlKind::DefPushButton, "OK", style::Group, DialogRect{138, 7, 41, 14}},
        {IDCANCEL, ControlKind::PushButton, "Cancel", 0, DialogRect{138, 24, 41, 14}},
    },
};

// Times are typed as whole milliseconds, hence the Number style; 0.05 s appears as 50. The range
// printed beside the view angle is enforced by AnimPropDlg::OnOK, not by the field. The slider has
// no range here either: AnimPropDlg::OnInitDialog sets 0 to 100.
const DialogTemplate kAnimationProperties{
    IDD_ANIMATION_PROPERTIES,
    "Animation Properties",
    kFont,
    DialogSize{236, 132},
    {
        {IDC_STATIC, ControlKind::Static, "Start Time", 0, DialogRect{7, 9, 60, 8}},
        {IDC_ANIMATION_START, ControlKind::Edit, "", style::Number | style::Group, DialogRect{70, 7, 50, 14}},
        {IDC_STATIC, ControlKind::Static, "ms", 0, DialogRect{124, 9, 20, 8}},
        {IDC_STATIC, ControlKind::Static, "Stop Time", 0, DialogRect{7, 27, 60, 8}},
        {IDC_ANIMATION_STOP, ControlKind::Edit, "", style::Number | style::Group, DialogRect{70, 25, 50, 14}},
        {IDC_STATIC, ControlKind::Static, "ms", 0, DialogRect{124, 27, 20, 8}},
        {IDC_STATIC, ControlKind::Static, "Time Step ", 0, DialogRect{7, 45, 60, 8}},
        {IDC_ANIMATION_TIME_STEP, ControlKind::Edit, "", style::Number | style::Group, DialogRect{70, 43, 50, 14}},
        {IDC_STATIC, ControlKind::Static, "ms", 0, DialogRect{124, 45, 20, 8}},
        {IDC_STATIC, ControlKind::Static, "View Angle for Bar Chart Animations, ( 0-359 )", 0,
         DialogRect{7, 65, 160, 8}},
        {IDC_VIEW_ANGLE, ControlKind::Edit, "", style::Number | style::Group, DialogRect{70, 76, 50, 14}},
        {IDC_STATIC, ControlKind::Static, "degrees", 0, DialogRect{124, 78, 30, 8}},
        {IDC_STATIC, ControlKind::Static, "Animation Speed", 0, DialogRect{7, 100, 60, 8}},
        {IDC_ANIMATION_SPEED, ControlKind::Slider, "", style::Group, DialogRect{70, 96, 110, 18}},
        {IDOK, ControlKind::DefPushButton, "OK", style::Group, DialogRect{186, 7, 43, 14}},
        {IDCANCEL, ControlKind::PushButton, "Cancel", 0, DialogRect{186, 25, 43, 14}},
    },
};

// Same size and list rectangle as the preview, but with a fixed frame, so CSelectLoadCellsDlg
// needs no size handling. The two buttons of 50 with a gap of 6 take 106 units from 116, which
// puts their middle at 169, close to half of 340.
const DialogTemplate kSelectLoadCells{
    IDD_SELECT_LOAD_CELLS,
    "Select Load cells",
    kFont,
    DialogSize{340, 150},
    {
        {IDC_CELL_LIST, ControlKind::ListCtrl, "", style::SingleSel, DialogRect{7, 7, 326, 116}},
        {IDOK, ControlKind::DefPushButton, "OK", style::Group, DialogRect{116, 129, 50, 14}},
        {IDCANCEL, ControlKind::PushButton, "Cancel", 0, DialogRect{172, 129, 50, 14}},
    },
};

// The four line styles form one radio group, and their order gives the values 0 to 3 of
// COptionsDlg::m_lineStyle. The Group style on the check box after them ends that group; without
// it the group would run on. The time fields have no Number style, so fractions of a second can be
// typed. Which of the time controls are enabled is decided at run time by
// COptionsDlg::EnableTimes.
const DialogTemplate kOptions{
    IDD_OPTIONS,
    "Options for Dremholt",
    kFont,
    DialogSize{236, 170},
    {
        {IDC_STATIC, ControlKind::GroupBox, "Line Graphs", 0, DialogRect{7, 7, 222, 62}},
        {IDC_ALTERNATE_LINES, ControlKind::RadioButton, "Alternate Line Types", style::Group,
         DialogRect{14, 19, 200, 10}},
        {IDC_THIN_LINES, ControlKind::RadioButton, "Use Thin Solid LInes", 0, DialogRect{14, 31, 200, 10}},
        {IDC_MEDIUM_LINES, ControlKind::RadioButton, "Use Medium Solid Lines", 0, DialogRect{14, 43, 200, 10}},
        {IDC_THICK_LINES, ControlKind::RadioButton, "Use Thick Solid LInes", 0, DialogRect{14, 55, 200, 10}},
        {IDC_EVALUATE_QUESTIONABLE, ControlKind::CheckBox, "Evaluate questionable load cell data", style::Group,
         DialogRect{7, 76, 222, 10}},
        {IDC_STATIC, ControlKind::GroupBox, "Time Data", 0, DialogRect{7, 91, 222, 52}},
        {IDC_TRUNCATE_ALL, ControlKind::CheckBox, "Truncate Time Data for ALL signals", style::Group,
         DialogRect{14, 103, 200, 10}},
        {IDC_USE_MIN_TIME, ControlKind::CheckBox, "Min Time (sec)", style::Group, DialogRect{14, 123, 60, 10}},
        {IDC_MIN_TIME, ControlKind::Edit, "", style::Group, DialogRect{76, 121, 40, 14}},
        {IDC_USE_MAX_TIME, ControlKind::CheckBox, "Max Time (sec)", style::Group, DialogRect{122, 123, 60, 10}},
        {IDC_MAX_TIME, ControlKind::Edit, "", style::Group, DialogRect{184, 121, 40, 14}},
        {IDOK, ControlKind::DefPushButton, "OK", style::Group, DialogRect{65, 150, 50, 14}},
        {IDCANCEL, ControlKind::PushButton, "Cancel", 0, DialogRect{121, 150, 50, 14}},
    },
};

} // namespace

// Dialog constructors pass the result straight to their CDialog base. The reference is to an
// object that lives until the program ends, so it may be kept. Do not construct a dialog from a
// static initialiser of another source file: the templates may not be initialised by then.
const DialogTemplate& DremholtDialogTemplate(int id)
{
    // Built at the first call and kept. It holds pointers, so the templates are not copied. A new
    // template must be entered here as well, or its dialog's constructor will throw.
    static const std::map<int, const DialogTemplate*> kTemplates{
        {IDD_ERRORS, &kErrors},           {IDD_BARRIER_PREVIEW, &kPreview},
        {IDD_BARRIER_LAYOUT, &kLayout},   {IDD_CURVE_LIST, &kCurveList},
        {IDD_AHOF_DURATION, &kAhofDuration}, {IDD_SELECT_LOAD_CELLS, &kSelectLoadCells},
        {IDD_OPTIONS, &kOptions},         {IDD_ANIMATION_PROPERTIES, &kAnimationProperties},
    };
    // An id without an entry is a programming error and not something a user can cause, so it
    // throws a logic_error naming the id instead of returning a null or default template.
    const auto found = kTemplates.find(id);
    if (found == kTemplates.end())
        throw std::logic_error("Dremholt has no dialog " + std::to_string(id));
    return *found->second;
}

} // namespace dremholt
