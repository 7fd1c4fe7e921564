// The test selection and test-number picker templates: captions, control ids, texts, styles and places in dialog units.
#include "yqres/selection/TestSelectionTemplates.h"

#include "yqres/selection/Resource.h"

namespace yqres {

namespace ui = platform::ui;
using ui::ControlKind;
using ui::DialogRect;
namespace style = ui::style;

namespace {

// Describes four dialogs as data: the test selection and the three test-number pickers. Each
// function builds its template on the first call, keeps it in a static, and returns the same
// constant object from then on. The test selection is written out as a literal, while the pickers
// are assembled from small helpers that place a level, a description field or the buttons. The
// combo and edit ids used here are the ones the picker dialogs look up at run time, so both sides
// have to change together.
constexpr ui::DialogFont kFont{"MS Sans Serif", 8};

// A level of a picker: its label above its drop-down list.
void AddLevel(std::vector<ui::ControlTemplate>& controls, int labelId, const char* label, int comboId, bool sorted,
              int x, int y, int width)
{
    // A level is 21 units high: the label takes 8, one unit stays free, and the list takes 12.
    // With y = 8 the label covers 8 to 16 and the list 17 to 29.
    controls.push_back({labelId, ControlKind::Static, label, 0, DialogRect{x, y, width, 8}});
    // A sorted list orders its entries itself, so a position in it need not match the order in
    // which they were added. Unsorted lists keep that order.
    controls.push_back({comboId, ControlKind::DropList, "", style::DropDownList | (sorted ? style::Sorted : 0),
                        DialogRect{x, y + 9, width, 12}});
}

// A description field: its label left of a read-only edit.
void AddField(std::vector<ui::ControlTemplate>& controls, int labelId, const char* label, int editId, int x, int y,
              int labelWidth, int editWidth)
{
    // The label sits 2 units lower, which centres its 8 units on the 12 of the edit (2 + 8 + 2).
    controls.push_back({labelId, ControlKind::Static, label, 0, DialogRect{x, y + 2, labelWidth, 8}});
    controls.push_back({editId, ControlKind::Edit, "", style::ReadOnly, DialogRect{x + labelWidth + 3, y, editWidth, 12}});
}

// The callers choose the positions so that the pair is about centred: in the vehicle picker OK
// starts at 90 and Cancel ends at 154 + 50 = 204, leaving 90 of the 294 units on the right.
void AddButtons(std::vector<ui::ControlTemplate>& controls, int okX, int cancelX, int y)
{
    // The group style starts a new control group at OK, which Cancel then belongs to. As the
    // default button, OK also answers the Enter key.
    controls.push_back({ui::IDOK, ControlKind::DefPushButton, "OK", style::Group, DialogRect{okX, y, 50, 14}});
    controls.push_back({ui::IDCANCEL, ControlKind::PushButton, "Cancel", 0, DialogRect{cancelX, y, 50, 14}});
}

} // namespace

const ui::DialogTemplate& DataSelectionTemplate()
{
    // The language initialises a function's static once, even when several threads make the first
    // call. In the layout, the picker group and the Cancel button share the right edge 308 (158 +
    // 150 and 258 + 50), 7 units inside the width of 315.
    static const ui::DialogTemplate kTemplate{
        IDD_DATA_SELECTION,
        "Data Selection - Choose Test & Database",
        kFont,
        ui::DialogSize{315, 58},
        {
            // The test number first: the dialog opens with the keyboard there, the database a Tab away.
            {IDC_DS_TEST_NUMBER_LABEL, ControlKind::Static, "Test Number:", 0, DialogRect{7, 25, 46, 8}},
            {IDC_DS_TEST_NUMBER, ControlKind::ComboBox, "", 0, DialogRect{55, 23, 95, 13}},
            {IDC_DS_DATABASE_LABEL, ControlKind::Static, "Database:", 0, DialogRect{7, 9, 46, 8}},
            {IDC_DS_DATABASE, ControlKind::DropList, "", style::DropDownList, DialogRect{55, 7, 95, 12}},
            {IDC_DS_PICKER_GROUP, ControlKind::GroupBox, "Select Test Number:", 0, DialogRect{158, 2, 150, 35}},
            {IDC_DS_PICKER, ControlKind::PushButton, "Make/Model/Year", 0, DialogRect{165, 15, 85, 14}},
            {IDC_DS_RELOAD, ControlKind::CheckBox, "Reload", 0, DialogRect{258, 17, 45, 10}},
            {IDC_DS_CHANGE_SOURCE, ControlKind::PushButton, "Change Source Selection", 0, DialogRect{7, 40, 100, 14}},
            {ui::IDOK, ControlKind::DefPushButton, "OK", style::Group, DialogRect{200, 40, 50, 14}},
            {ui::IDCANCEL, ControlKind::PushButton, "Cancel", 0, DialogRect{258, 40, 50, 14}},
        },
    };
    return kTemplate;
}

const ui::DialogTemplate& VehiclePickerTemplate()
{
    // The lambda runs once and lets the template be filled step by step, although the static
    // itself is constant.
    static const ui::DialogTemplate kTemplate = [] {
        ui::DialogTemplate t{IDD_VEHICLE_PICKER, "Vehicle: Select Test", kFont, ui::DialogSize{294, 171}, {}};
        auto& c = t.controls;
        // Levels follow each other every 27 units, in the order of the cascade. The last one ends
        // at 116 + 21 = 137, above the buttons at 151. Only the test type is left unsorted.
        AddLevel(c, IDC_VP_TEST_TYPE_LABEL, "Test Type", IDC_VP_TEST_TYPE, false, 10, 8, 125);
        AddLevel(c, IDC_VP_MAKE_LABEL, "Vehicle Make", IDC_VP_MAKE, true, 10, 35, 125);
        AddLevel(c, IDC_VP_MODEL_LABEL, "Vehicle Model", IDC_VP_MODEL, true, 10, 62, 125);
        AddLevel(c, IDC_VP_YEAR_LABEL, "Year", IDC_VP_YEAR, true, 10, 89, 125);
        AddLevel(c, IDC_VP_TEST_NUMBER_LABEL, "Test Number", IDC_VP_TEST_NUMBER, true, 10, 116, 125);
        c.push_back({IDC_VP_DESCRIPTION, ControlKind::GroupBox, "Description", 0, DialogRect{143, 5, 144, 140}});
        // The ids and the captions in the next array are matched by position, so a new field needs
        // an entry in both and a higher loop limit.
        const int fields[][2] = {{IDC_VP_IMPACT_ANGLE_LABEL, IDC_VP_IMPACT_ANGLE},
                                 {IDC_VP_CLOSING_SPEED_LABEL, IDC_VP_CLOSING_SPEED},
                                 {IDC_VP_BODY_LABEL, IDC_VP_BODY},
                                 {IDC_VP_LENGTH_LABEL, IDC_VP_LENGTH},
                                 {IDC_VP_WIDTH_LABEL, IDC_VP_WIDTH},
                                 {IDC_VP_WEIGHT_LABEL, IDC_VP_WEIGHT},
                                 {IDC_VP_VIN_LABEL, IDC_VP_VIN}};
        const char* labels[] = {"Impact Angle", "Closing Speed", "Body Type", "Vehicle Length",
                                "Vehicle Width", "Vehicle Weight", "VIN"};
        // Fields are 18 units apart: the seventh starts at 19 + 6 * 18 = 127 and ends at 139,
        // inside the group box, which ends at 145.
        for (int i = 0; i < 7; ++i)
            AddField(c, fields[i][0], labels[i], fields[i][1], 149, 19 + i * 18, 50, 82);
        AddButtons(c, 90, 154, 151);
        return t;
    }();
    return kTemplate;
}

const ui::DialogTemplate& BioPickerTemplate()
{
    static const ui::DialogTemplate kTemplate = [] {
        ui::DialogTemplate t{IDD_BIO_PICKER, "Biomechanics: Select Test", kFont, ui::DialogSize{381, 150}, {}};
        auto& c = t.controls;
        // These labels share the static id because the picker never addresses them. None of the
        // five lists is sorted, so entries appear in the order the picker adds them.
        AddLevel(c, ui::IDC_STATIC, "Occupant Type", IDC_BP_OCCUPANT_TYPE, false, 10, 6, 200);
        AddLevel(c, ui::IDC_STATIC, "Test Configuration", IDC_BP_CONFIGURATION, false, 10, 30, 200);
        AddLevel(c, ui::IDC_STATIC, "Test Performer", IDC_BP_PERFORMER, false, 10, 54, 200);
        AddLevel(c, ui::IDC_STATIC, "Test Reference", IDC_BP_REFERENCE, false, 10, 78, 200);
        AddLevel(c, ui::IDC_STATIC, "Test Number", IDC_BP_TEST_NUMBER, false, 10, 102, 200);
        c.push_back({IDC_BP_DESCRIPTION, ControlKind::GroupBox, "Description", 0, DialogRect{220, 5, 154, 118}});
        AddField(c, IDC_BP_IMPACT_ANGLE_LABEL, "Impact Angle", IDC_BP_IMPACT_ANGLE, 227, 19, 55, 84);
        AddField(c, IDC_BP_CLOSING_SPEED_LABEL, "Closing Speed", IDC_BP_CLOSING_SPEED, 227, 39, 55, 84);
        AddField(c, IDC_BP_SEX_LABEL, "Sex", IDC_BP_SEX, 227, 59, 55, 84);
        // This label and the weight label need ids of their own: the picker changes the text here
        // to "Size" or back and hides the weight pair, depending on the occupant type. "Age" is
        // just the initial text.
        AddField(c, IDC_BP_AGE_LABEL, "Age", IDC_BP_AGE, 227, 79, 55, 84);
        AddField(c, IDC_BP_WEIGHT_LABEL, "Weight", IDC_BP_WEIGHT, 227, 99, 55, 84);
        AddButtons(c, 130, 200, 130);
        return t;
    }();
    return kTemplate;
}

const ui::DialogTemplate& ComPickerTemplate()
{
    static const ui::DialogTemplate kTemplate = [] {
        ui::DialogTemplate t{IDD_COM_PICKER, "Component: Select Test", kFont, ui::DialogSize{358, 70}, {}};
        auto& c = t.controls;
        // The four levels form two columns and are added row by row, so the cascade reads from
        // left to right and then down. The columns span 10 to 175 and 185 to 350. There is no
        // description group in this dialog.
        AddLevel(c, ui::IDC_STATIC, "Test Type", IDC_COMP_TEST_TYPE, false, 10, 3, 165);
        AddLevel(c, ui::IDC_STATIC, "Test Performer", IDC_COMP_PERFORMER, true, 185, 3, 165);
        AddLevel(c, ui::IDC_STATIC, "Test Reference", IDC_COMP_REFERENCE, true, 10, 26, 165);
        AddLevel(c, ui::IDC_STATIC, "Test Number", IDC_COMP_TEST_NUMBER, true, 185, 26, 165);
        AddButtons(c, 120, 188, 53);
        return t;
    }();
    return kTemplate;
}

} // namespace yqres
