// The option dialogs' templates: captions, control ids, texts, styles and places in dialog units.
#include "criteria/dialogs/OptionDialogTemplates.h"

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

const DialogTemplate kNeck208Options{
    301,
    "Neck 208 Options",
    {"MS Shell Dlg", 8},
    DialogSize{270, 62},
    {
        {IDOK, ControlKind::DefPushButton, "OK", style::Group, DialogRect{213, 7, 50, 14}},
        {IDCANCEL, ControlKind::PushButton, "Cancel", 0, DialogRect{213, 24, 50, 14}},
        {1001, ControlKind::CheckBox, "Use Advanced Injury Reference Values", style::Group, DialogRect{7, 10, 200, 10}},
        {1002, ControlKind::CheckBox, "Use Out-of-Position Injury Reference Values", 0, DialogRect{7, 26, 200, 10}},
        {1003, ControlKind::CheckBox, "Use Old ZORVA coordinate System (Not SAE J211)", 0, DialogRect{7, 42, 200, 10}},
    },
};

const DialogTemplate kNijOptions{
    302,
    "Nij Options",
    {"MS Shell Dlg", 8},
    DialogSize{270, 46},
    {
        {IDOK, ControlKind::DefPushButton, "OK", style::Group, DialogRect{213, 7, 50, 14}},
        {IDCANCEL, ControlKind::PushButton, "Cancel", 0, DialogRect{213, 24, 50, 14}},
        {1002, ControlKind::CheckBox, "Use Out-of-Position Injury Reference Values", style::Group, DialogRect{7, 10, 200, 10}},
        {1003, ControlKind::CheckBox, "Use Old ZORVA coordinate System (Not SAE J211)", 0, DialogRect{7, 26, 200, 10}},
    },
};

const DialogTemplate kSideImpactOptions{
    303,
    "Side Impact Options",
    {"MS Shell Dlg", 8},
    DialogSize{270, 73},
    {
        {IDC_STATIC, ControlKind::GroupBox, "Select Orientation", 0, DialogRect{7, 7, 198, 59}},
        {1004, ControlKind::RadioButton, "Determine Orientation for Test Impact Angle", style::Group, DialogRect{14, 20, 185, 10}},
        {1005, ControlKind::RadioButton, "Left Side Impact", 0, DialogRect{14, 34, 185, 10}},
        {1006, ControlKind::RadioButton, "Right Side Impact", 0, DialogRect{14, 48, 185, 10}},
        {IDOK, ControlKind::DefPushButton, "OK", style::Group, DialogRect{213, 7, 50, 14}},
        {IDCANCEL, ControlKind::PushButton, "Cancel", 0, DialogRect{213, 24, 50, 14}},
    },
};

const DialogTemplate kThoracicTraumaIndexOptions{
    304,
    "Thoracic Trauma Index Options",
    {"MS Shell Dlg", 8},
    DialogSize{275, 153},
    {
        {IDC_STATIC, ControlKind::GroupBox, "Select Orientation", 0, DialogRect{7, 7, 198, 59}},
        {1004, ControlKind::RadioButton, "Determine Orientation for Test Impact Angle", style::Group, DialogRect{14, 20, 185, 10}},
        {1005, ControlKind::RadioButton, "Left Side Impact", 0, DialogRect{14, 34, 185, 10}},
        {1006, ControlKind::RadioButton, "Right Side Impact", 0, DialogRect{14, 48, 185, 10}},
        {1001, ControlKind::CheckBox, "Four Door Vehicle", style::Group, DialogRect{14, 74, 130, 10}},
        {1002, ControlKind::CheckBox, "Automatic Bias Removal", 0, DialogRect{14, 88, 130, 10}},
        {1003, ControlKind::CheckBox, "Occupant is a Cadaver", 0, DialogRect{14, 102, 130, 10}},
        {1010, ControlKind::Static, "Age (years)", style::Disabled, DialogRect{26, 120, 50, 8}},
        {1007, ControlKind::Edit, "", style::Disabled | style::Number | style::Group, DialogRect{80, 117, 40, 14}},
        {1009, ControlKind::Static, "Mass (kg)", style::Disabled, DialogRect{26, 138, 50, 8}},
        {1008, ControlKind::Edit, "", style::Disabled, DialogRect{80, 135, 40, 14}},
        {IDOK, ControlKind::DefPushButton, "OK", style::Group, DialogRect{218, 7, 50, 14}},
        {IDCANCEL, ControlKind::PushButton, "Cancel", 0, DialogRect{218, 24, 50, 14}},
    },
};

const DialogTemplate kViscousCriteriaOptions{
    305,
    "Viscous Criteria Options",
    {"MS Shell Dlg", 8},
    DialogSize{208, 153},
    {
        {IDC_STATIC, ControlKind::GroupBox, "Test Configuration", 0, DialogRect{7, 7, 136, 71}},
        {1004, ControlKind::RadioButton, "Determine From Impact Angle", style::Group, DialogRect{14, 20, 122, 10}},
        {1005, ControlKind::RadioButton, "Frontal", 0, DialogRect{14, 34, 122, 10}},
        {1006, ControlKind::RadioButton, "Left Side Impact", 0, DialogRect{14, 48, 122, 10}},
        {1011, ControlKind::RadioButton, "Right Side Impact", 0, DialogRect{14, 62, 122, 10}},
        {IDC_STATIC, ControlKind::GroupBox, "Computation Method", 0, DialogRect{7, 84, 136, 59}},
        {1012, ControlKind::RadioButton, "Displacement", style::Group, DialogRect{14, 97, 122, 10}},
        {1013, ControlKind::RadioButton, "Two Accelerometer", 0, DialogRect{14, 111, 122, 10}},
        {1014, ControlKind::RadioButton, "Combination", 0, DialogRect{14, 125, 122, 10}},
        {IDOK, ControlKind::DefPushButton, "OK", style::Group, DialogRect{151, 7, 50, 14}},
        {IDCANCEL, ControlKind::PushButton, "Cancel", 0, DialogRect{151, 24, 50, 14}},
    },
};

const DialogTemplate kTibiaIndexOptions{
    306,
    "Tibia Index Options",
    {"MS Shell Dlg", 8},
    DialogSize{186, 46},
    {
        {IDOK, ControlKind::DefPushButton, "OK", style::Group, DialogRect{129, 7, 50, 14}},
        {IDCANCEL, ControlKind::PushButton, "Cancel", 0, DialogRect{129, 24, 50, 14}},
        {1015, ControlKind::CheckBox, "Apply Y Moment Correction", style::Group, DialogRect{7, 18, 115, 10}},
    },
};

} // namespace

const platform::ui::DialogTemplate& OptionDialogTemplate(int id)
{
    for (const DialogTemplate* t : {&kNeck208Options, &kNijOptions, &kSideImpactOptions, &kThoracicTraumaIndexOptions,
                                    &kViscousCriteriaOptions, &kTibiaIndexOptions}) {
        if (t->id == id)
            return *t;
    }
    throw std::logic_error("No option dialog template " + std::to_string(id));
}
