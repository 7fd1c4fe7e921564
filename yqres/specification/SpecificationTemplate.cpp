// The template of the test specification dialog (3020): the record and media buttons in one radio group above the grid.
#include "yqres/specification/SpecificationTemplate.h"

#include "yqres/specification/Resource.h"

namespace yqres {

namespace ui = platform::ui;

// The template is built on the first call and the same object is returned by later ones. The
// component and biomechanics groups stand below the OK row, at y 285 and 314, while the vehicle
// group is at y 2. The dialog's test expects the group in use at the vehicle group's corner and
// its Track button where the vehicle Track button is. These distances differ: the component group
// has to rise by 283 units but its Track button by 282, so one common offset for a group and its
// buttons does not fit.
const ui::DialogTemplate& SpecificationTemplate()
{
    using ui::ControlKind;
    using ui::DialogRect;
    namespace style = ui::style;
    // A button added to one of the rows needs this kind and no style that starts a group, or it
    // would not release the others. It must also fit its row: Track runs from x 10 to 43 and Test
    // starts at 45, a gap of 2 units.
    constexpr ControlKind kRadio = ControlKind::RadioButton;
    // Shared by the index and count boxes on either side of the spin. Nothing can be typed into
    // them, so the number shown changes through the dialog's own code and the user steps with the
    // spin. At 18 units wide they hold short numbers only.
    constexpr auto kReadOnly = style::ReadOnly | style::Center;
    // No control starts a group: all thirty radio buttons are one group, so
    // that one record or media button is checked at a time. Each button is as
    // wide as the space up to the next one of its row.
    static const ui::DialogTemplate kTemplate{
        IDD_SPECIFICATION,
        "Test Specification",
        {"MS Shell Dlg", 8},
        ui::DialogSize{514, 347},
        {
            {ui::IDOK, ControlKind::DefPushButton, "OK", 0, DialogRect{231, 269, 50, 14}},
            {IDC_SPECIFICATION_GRID, ControlKind::Frame, "", 0, DialogRect{3, 58, 500, 206}},
            {IDC_SAVE_EV5, ControlKind::PushButton, "Save EV5 File", 0, DialogRect{399, 269, 50, 14}},
            {IDC_VEHICLE_GROUP, ControlKind::GroupBox, "Vehicle Specification", 0, DialogRect{5, 2, 380, 27}},
            {IDC_VEH_TEST, kRadio, "Test", 0, DialogRect{45, 13, 31, 10}},
            {IDC_VEH_BARRIER, kRadio, "Barrier", 0, DialogRect{78, 13, 38, 10}},
            {IDC_VEH_INSTRUMENTATION, kRadio, "Instrumentation", 0, DialogRect{118, 13, 68, 10}},
            {IDC_VEH_OCCUPANT, kRadio, "Occupant", 0, DialogRect{188, 13, 48, 10}},
            {IDC_VEH_RESTRAINTS, kRadio, "Restraints", 0, DialogRect{238, 13, 50, 10}},
            {IDC_VEH_VEHICLE, kRadio, "Vehicle", 0, DialogRect{290, 13, 40, 10}},
            {IDC_VEH_TRACK, kRadio, "Track", 0, DialogRect{10, 13, 33, 10}},
            {IDC_COMPONENT_GROUP, ControlKind::GroupBox, "Component Specification", 0, DialogRect{5, 285, 300, 27}},
            {IDC_COM_TEST, kRadio, "Test", 0, DialogRect{45, 295, 31, 10}},
            {IDC_COM_COMPONENT, kRadio, "Component", 0, DialogRect{78, 295, 51, 10}},
            {IDC_COM_INSTRUMENTATION, kRadio, "Instrumentation", 0, DialogRect{192, 295, 66, 10}},
            {IDC_COM_CONFIGURATION, kRadio, "Configuration", 0, DialogRect{131, 295, 59, 10}},
            {IDC_COM_VEHICLE, kRadio, "Vehicle", 0, DialogRect{260, 295, 40, 10}},
            {IDC_COM_TRACK, kRadio, "Track", 0, DialogRect{10, 295, 33, 10}},
            {IDC_BIOMECHANICS_GROUP, ControlKind::GroupBox, "Biomechanics Specification", 0,
             DialogRect{4, 314, 500, 28}},
            {IDC_BIO_TEST, kRadio, "Test", 0, DialogRect{44, 326, 29, 10}},
            {IDC_BIO_ANTHROPOMETRIC, kRadio, "Anthropometric", 0, DialogRect{75, 326, 64, 10}},
            {IDC_BIO_INSTRUMENTATION, kRadio, "Instrumentation", 0, DialogRect{325, 326, 65, 10}},
            {IDC_BIO_DUMMY_OCCUPANT, kRadio, "D. Occ.", 0, DialogRect{281, 326, 42, 10}},
            {IDC_BIO_RESTRAINT, kRadio, "Restraint", 0, DialogRect{427, 326, 43, 10}},
            {IDC_BIO_TRACK, kRadio, "Track", 0, DialogRect{10, 326, 32, 10}},
            {IDC_BIO_BIOLOGICAL_OCCUPANT, kRadio, "B. Occ.", 0, DialogRect{141, 326, 42, 10}},
            {IDC_BIO_GAUGE, kRadio, "Gauge", 0, DialogRect{185, 326, 39, 10}},
            {IDC_BIO_CHEST_BAND, kRadio, "Chest Band", 0, DialogRect{226, 326, 53, 10}},
            {IDC_BIO_INJURY, kRadio, "Injury", 0, DialogRect{392, 326, 33, 10}},
            {IDC_BIO_RIB, kRadio, "Rib", 0, DialogRect{472, 326, 28, 10}},
            {IDC_MEDIA_GROUP, ControlKind::GroupBox, "Media Specification", 0, DialogRect{5, 28, 145, 27}},
            {IDC_MEDIA_REPORTS, kRadio, "Reports", 0, DialogRect{10, 40, 45, 10}},
            {IDC_MEDIA_PHOTOS, kRadio, "Photos", 0, DialogRect{57, 40, 42, 10}},
            {IDC_MEDIA_VIDEOS, kRadio, "Videos", 0, DialogRect{101, 40, 40, 10}},
            {IDC_TEST_SPIN, ControlKind::Spin, "", style::Horizontal | style::ArrowKeys, DialogRect{34, 268, 28, 14}},
            {IDC_TEST_INDEX, ControlKind::Edit, "", kReadOnly, DialogRect{13, 268, 18, 14}},
            {IDC_TEST_COUNT, ControlKind::Edit, "", kReadOnly, DialogRect{65, 268, 18, 14}},
            {IDC_VEH_INTRUSION, kRadio, "Intrusion", 0, DialogRect{332, 13, 44, 10}},
        },
        ui::dialog_style::ThickFrame,
    };
    // The object is static and const, so the reference stays valid after the call and a caller may
    // keep it, but cannot adjust the template for one dialog.
    return kTemplate;
}

} // namespace yqres
