// The option dialogs' templates: captions, control ids, texts, styles and places in dialog units.
#include "criteria/dialogs/OptionDialogTemplates.h"
#include "criteria/dialogs/Resource.h"

#include <stdexcept>
#include <string>

namespace {

using platform::ui::ControlKind;
using platform::ui::DialogRect;
using platform::ui::DialogSize;
using platform::ui::DialogTemplate;
using platform::ui::IDC_STATIC;
using platform::ui::IDCANCEL;
using platform::ui::IDOK;
namespace style = platform::ui::style;

// Holds the layout of each option dialog as a constant and finds one by its id for the dialog
// constructors. The control ids are the link to the dialog classes, whose DoDataExchange names the
// same ids. Ids are unique within one template but not across them: 1001 is the advanced values
// box here and the four door box in the TTI dialog. The order of the controls matters too, since
// radio buttons are read by their position in a group.
const DialogTemplate kNeck208Options{
    IDD_NECK208_OPTIONS,
    "Neck 208 Options",
    {"MS Shell Dlg", 8},
    DialogSize{270, 62},
    {
        {IDOK, ControlKind::DefPushButton, "OK", style::Group, DialogRect{213, 7, 50, 14}},
        {IDCANCEL, ControlKind::PushButton, "Cancel", 0, DialogRect{213, 24, 50, 14}},
        {IDC_USE_ADVANCED_VALUES, ControlKind::CheckBox, "Use Advanced Injury Reference Values", style::Group, DialogRect{7, 10, 200, 10}},
        {IDC_OUT_OF_POSITION, ControlKind::CheckBox, "Use Out-of-Position Injury Reference Values", 0, DialogRect{7, 26, 200, 10}},
        {IDC_OLD_COORDINATE_SYSTEM, ControlKind::CheckBox, "Use Old ZORVA coordinate System (Not SAE J211)", 0, DialogRect{7, 42, 200, 10}},
    },
};

// The Neck 208 layout without its first box: the other two move up by one row of 16 units and the
// height drops from 62 to 46. Group moves to the box that is now first.
const DialogTemplate kNijOptions{
    IDD_NIJ_OPTIONS,
    "Nij Options",
    {"MS Shell Dlg", 8},
    DialogSize{270, 46},
    {
        {IDOK, ControlKind::DefPushButton, "OK", style::Group, DialogRect{213, 7, 50, 14}},
        {IDCANCEL, ControlKind::PushButton, "Cancel", 0, DialogRect{213, 24, 50, 14}},
        {IDC_OUT_OF_POSITION, ControlKind::CheckBox, "Use Out-of-Position Injury Reference Values", style::Group, DialogRect{7, 10, 200, 10}},
        {IDC_OLD_COORDINATE_SYSTEM, ControlKind::CheckBox, "Use Old ZORVA coordinate System (Not SAE J211)", 0, DialogRect{7, 26, 200, 10}},
    },
};

// The radio buttons must stay in this order, because SideOrientation.h takes 0 as the impact
// angle, 1 as left and 2 as right. Group on the first button opens the set and Group on OK closes
// it; a button added in between would join the set and shift the numbers.
const DialogTemplate kSideImpactOptions{
    IDD_SIDE_IMPACT_OPTIONS,
    "Side Impact Options",
    {"MS Shell Dlg", 8},
    DialogSize{270, 73},
    {
        {IDC_STATIC, ControlKind::GroupBox, "Select Orientation", 0, DialogRect{7, 7, 198, 59}},
        {IDC_ORIENTATION_FROM_ANGLE, ControlKind::RadioButton, "Determine Orientation for Test Impact Angle", style::Group, DialogRect{14, 20, 185, 10}},
        {IDC_LEFT_SIDE_IMPACT, ControlKind::RadioButton, "Left Side Impact", 0, DialogRect{14, 34, 185, 10}},
        {IDC_RIGHT_SIDE_IMPACT, ControlKind::RadioButton, "Right Side Impact", 0, DialogRect{14, 48, 185, 10}},
        {IDOK, ControlKind::DefPushButton, "OK", style::Group, DialogRect{213, 7, 50, 14}},
        {IDCANCEL, ControlKind::PushButton, "Cancel", 0, DialogRect{213, 24, 50, 14}},
    },
};

// The orientation group repeats the side impact dialog's ids and order, so both share
// SideOrientation.h. Group on the four door box ends that radio set. The age and mass controls
// start disabled, and YqTtiDlg enables them when the cadaver box is checked. Age has the Number
// style and mass does not, so a negative mass can be typed; the dialog's OK handler refuses it for
// a cadaver.
const DialogTemplate kThoracicTraumaIndexOptions{
    IDD_TTI_OPTIONS,
    "Thoracic Trauma Index Options",
    {"MS Shell Dlg", 8},
    DialogSize{275, 153},
    {
        {IDC_STATIC, ControlKind::GroupBox, "Select Orientation", 0, DialogRect{7, 7, 198, 59}},
        {IDC_ORIENTATION_FROM_ANGLE, ControlKind::RadioButton, "Determine Orientation for Test Impact Angle", style::Group, DialogRect{14, 20, 185, 10}},
        {IDC_LEFT_SIDE_IMPACT, ControlKind::RadioButton, "Left Side Impact", 0, DialogRect{14, 34, 185, 10}},
        {IDC_RIGHT_SIDE_IMPACT, ControlKind::RadioButton, "Right Side Impact", 0, DialogRect{14, 48, 185, 10}},
        {IDC_FOUR_DOOR_VEHICLE, ControlKind::CheckBox, "Four Door Vehicle", style::Group, DialogRect{14, 74, 130, 10}},
        {IDC_BIAS_REMOVAL, ControlKind::CheckBox, "Automatic Bias Removal", 0, DialogRect{14, 88, 130, 10}},
        {IDC_CADAVER, ControlKind::CheckBox, "Occupant is a Cadaver", 0, DialogRect{14, 102, 130, 10}},
        {IDC_AGE_LABEL, ControlKind::Static, "Age (years)", style::Disabled, DialogRect{26, 120, 50, 8}},
        {IDC_AGE, ControlKind::Edit, "", style::Disabled | style::Number | style::Group, DialogRect{80, 117, 40, 14}},
        {IDC_MASS_LABEL, ControlKind::Static, "Mass (kg)", style::Disabled, DialogRect{26, 138, 50, 8}},
        {IDC_MASS, ControlKind::Edit, "", style::Disabled, DialogRect{80, 135, 40, 14}},
        {IDOK, ControlKind::DefPushButton, "OK", style::Group, DialogRect{218, 7, 50, 14}},
        {IDCANCEL, ControlKind::PushButton, "Cancel", 0, DialogRect{218, 24, 50, 14}},
    },
};

// Two separate radio sets, each opened by the Group style on its first button; without it on
// Displacement the methods would continue the configuration set. The side buttons need their own
// IDC_VC_ ids, because 1005 is Frontal here but Left Side Impact in the other side dialogs. The
// configuration ids run 1004, 1005, 1006, 1011, so a button's number cannot be worked out from its
// id.
const DialogTemplate kViscousCriteriaOptions{
    IDD_VC_OPTIONS,
    "Viscous Criteria Options",
    {"MS Shell Dlg", 8},
    DialogSize{208, 153},
    {
        {IDC_STATIC, ControlKind::GroupBox, "Test Configuration", 0, DialogRect{7, 7, 136, 71}},
        {IDC_CONFIGURATION_FROM_ANGLE, ControlKind::RadioButton, "Determine From Impact Angle", style::Group, DialogRect{14, 20, 122, 10}},
        {IDC_FRONTAL, ControlKind::RadioButton, "Frontal", 0, DialogRect{14, 34, 122, 10}},
        {IDC_VC_LEFT_SIDE_IMPACT, ControlKind::RadioButton, "Left Side Impact", 0, DialogRect{14, 48, 122, 10}},
        {IDC_VC_RIGHT_SIDE_IMPACT, ControlKind::RadioButton, "Right Side Impact", 0, DialogRect{14, 62, 122, 10}},
        {IDC_STATIC, ControlKind::GroupBox, "Computation Method", 0, DialogRect{7, 84, 136, 59}},
        {IDC_DISPLACEMENT_METHOD, ControlKind::RadioButton, "Displacement", style::Group, DialogRect{14, 97, 122, 10}},
        {IDC_TWO_ACCELEROMETER_METHOD, ControlKind::RadioButton, "Two Accelerometer", 0, DialogRect{14, 111, 122, 10}},
        {IDC_COMBINATION_METHOD, ControlKind::RadioButton, "Combination", 0, DialogRect{14, 125, 122, 10}},
        {IDOK, ControlKind::DefPushButton, "OK", style::Group, DialogRect{151, 7, 50, 14}},
        {IDCANCEL, ControlKind::PushButton, "Cancel", 0, DialogRect{151, 24, 50, 14}},
    },
};

// The single box is centred on the height: it starts at 18 and is 10 high, so its middle is at 23
// of 46.
const DialogTemplate kTibiaIndexOptions{
    IDD_TIBIA_INDEX_OPTIONS,
    "Tibia Index Options",
    {"MS Shell Dlg", 8},
    DialogSize{186, 46},
    {
        {IDOK, ControlKind::DefPushButton, "OK", style::Group, DialogRect{129, 7, 50, 14}},
        {IDCANCEL, ControlKind::PushButton, "Cancel", 0, DialogRect{129, 24, 50, 14}},
        {IDC_Y_MOMENT_CORRECTION, ControlKind::CheckBox, "Apply Y Moment Correction", style::Group, DialogRect{7, 18, 115, 10}},
    },
};

// Fixed size, OK only: the question is asked before a batch and has no Cancel.
const DialogTemplate kFlipHip{
    IDD_FLIP_HIP,
    "Flip Curve",
    {"MS Shell Dlg", 8},
    DialogSize{186, 66},
    {
        {IDC_FLIP_HIP_MESSAGE, ControlKind::Static, "", 0, DialogRect{7, 7, 172, 18}},
        {IDC_FLIP_CURVE, ControlKind::CheckBox, "  Flip Curve", style::Group, DialogRect{7, 30, 80, 10}},
        {IDOK, ControlKind::DefPushButton, "OK", style::Group, DialogRect{68, 45, 50, 14}},
    },
};

} // namespace

// Searches the constants above and returns a reference to the match, not a copy; the constants
// last until the program ends.
const platform::ui::DialogTemplate& OptionDialogTemplate(int id)
{
    // A new template has to be added to this list as well, or its dialog's constructor throws. The
    // first match wins, so two templates must not share an id.
    for (const DialogTemplate* t : {&kNeck208Options, &kNijOptions, &kSideImpactOptions, &kThoracicTraumaIndexOptions,
                                    &kViscousCriteriaOptions, &kTibiaIndexOptions, &kFlipHip}) {
        if (t->id == id)
            return *t;
    }
    // The dialogs pass fixed ids, so a miss is a programming error and shows up on construction,
    // before any window opens. Id 308, for example, gives "No option dialog template 308".
    throw std::logic_error("No option dialog template " + std::to_string(id));
}
