// The source selection and password change templates: captions, control ids, texts, styles and places in dialog units.
#include "yqres/selection/SourceSelectionTemplate.h"

#include "yqres/selection/Resource.h"

namespace yqres {

namespace ui = platform::ui;

// Describes two dialogs as constant tables, each built on the first call and then shared by every
// caller. The order of the rows matters as well as their places: by the usual dialog rules a Group
// style starts a new group, so the three source radio buttons form one set and the folder and ZIP
// buttons another, each ended by the next Group row. Hidden rows may share space with others: the
// UDS drive list (y 119 to 131) overlaps the folder button (y 120 to 130), so showing both at once
// would draw one over the other.
const ui::DialogTemplate& SourceSelectionTemplate()
{
    using ui::ControlKind;
    using ui::DialogRect;
    namespace style = ui::style;
    // The bottom 15 units are cut off at start (the dialog shrinks by 30 pixels).
    static const ui::DialogTemplate kTemplate{
        IDD_SOURCE_SELECTION,
        "Entry Selection - Login Database, Via Web or Use Local File System",
        {"MS Sans Serif", 8},
        ui::DialogSize{250, 190},
        {
            {IDC_SOURCE_PICTURE, ControlKind::Static, "", 0, DialogRect{7, 7, 28, 28}},
            {IDC_DATA_ENTRY_GROUP, ControlKind::GroupBox, "Data Entry:", 0, DialogRect{42, 5, 130, 50}},
            {IDC_DATABASE_SOURCE, ControlKind::RadioButton, "ZORVA Database", style::Group, DialogRect{52, 16, 110, 10}},
            {IDC_WEB_SOURCE, ControlKind::RadioButton, "via ZORVA Website", 0, DialogRect{52, 28, 110, 10}},
            {IDC_FILE_SOURCE, ControlKind::RadioButton, "Local File System", 0, DialogRect{52, 40, 110, 10}},
            {IDC_USER_NAME_LABEL, ControlKind::Static, "&User Name:", 0, DialogRect{10, 67, 50, 8}},
            {IDC_USER_NAME, ControlKind::Edit, "", style::Group, DialogRect{62, 65, 110, 13}},
            {IDC_INSTANCE, ControlKind::ComboBox, "", style::Hidden | style::Disabled, DialogRect{178, 65, 62, 13}},
            {IDC_PASSWORD_LABEL, ControlKind::Static, "&Password:", 0, DialogRect{10, 85, 50, 8}},
            {IDC_PASSWORD, ControlKind::Edit, "", style::Password, DialogRect{62, 83, 110, 13}},
            {IDC_CHANGE_PASSWORD, ControlKind::PushButton, "Change Password", 0, DialogRect{178, 82, 62, 14}},
            {IDC_UDS_DRIVE_LABEL, ControlKind::Static, "UDS Drive Letter:", style::Hidden, DialogRect{10, 121, 60, 8}},
            {IDC_UDS_DRIVE, ControlKind::DropList, "", style::Hidden | style::DropDownList, DialogRect{72, 119, 40, 12}},
            {IDC_SOURCE_DATABASE_LABEL, ControlKind::Static, "Database:", 0, DialogRect{10, 103, 50, 8}},
            {IDC_SOURCE_DATABASE, ControlKind::DropList, "", style::DropDownList, DialogRect{62, 101, 110, 12}},
            {IDC_FOLDER_CHOICE, ControlKind::RadioButton, "IP5 && EV5 && ASCII Signal data", style::Group | style::Hidden,
             DialogRect{10, 120, 150, 10}},
            {IDC_ZIP_CHOICE, ControlKind::RadioButton, "ZIP: EV5 && Signal data", style::Hidden, DialogRect{10, 150, 150, 10}},
            {IDC_FOLDER, ControlKind::ComboBox, "", style::Hidden | style::Group, DialogRect{10, 133, 150, 13}},
            {IDC_SELECT_FOLDER, ControlKind::PushButton, "Select: Directory", style::Hidden, DialogRect{166, 132, 70, 14}},
            {ui::IDOK, ControlKind::DefPushButton, "OK", style::Group, DialogRect{66, 155, 50, 14}},
            {ui::IDCANCEL, ControlKind::PushButton, "Cancel", 0, DialogRect{134, 155, 50, 14}},
        },
    };
    // The table is static, so the returned reference stays valid after the call and refers to the
    // same object each time.
    return kTemplate;
}

// Four label and edit rows lie 18 units apart, with edits at y 7, 25, 43 and 61 and each label 2
// units lower to line up with the text. The last edit ends at 74, which leaves 6 units before the
// buttons at 80. An added row therefore means moving the buttons down and raising the height of
// 100.
const ui::DialogTemplate& ChangePasswordTemplate()
{
    using ui::ControlKind;
    using ui::DialogRect;
    namespace style = ui::style;
    // The three password edits carry the Password style, so typed text is masked, while the user
    // name stays readable. The button captioned "Change Password" has the id IDOK and is the
    // default button, so Enter confirms the dialog.
    static const ui::DialogTemplate kTemplate{
        IDD_CHANGE_PASSWORD,
        "Change Your Database Password",
        {"MS Sans Serif", 8},
        ui::DialogSize{200, 100},
        {
            {IDC_CP_USER_LABEL, ControlKind::Static, "User Name:", 0, DialogRect{7, 9, 66, 8}},
            {IDC_CP_USER, ControlKind::Edit, "", style::Group, DialogRect{76, 7, 117, 13}},
            {IDC_CP_PASSWORD_LABEL, ControlKind::Static, "Password:", 0, DialogRect{7, 27, 66, 8}},
            {IDC_CP_PASSWORD, ControlKind::Edit, "", style::Password, DialogRect{76, 25, 117, 13}},
            {IDC_CP_NEW_PASSWORD_LABEL, ControlKind::Static, "New Password:", 0, DialogRect{7, 45, 66, 8}},
            {IDC_CP_NEW_PASSWORD, ControlKind::Edit, "", style::Password, DialogRect{76, 43, 117, 13}},
            {IDC_CP_CONFIRM_LABEL, ControlKind::Static, "Confirm Password:", 0, DialogRect{7, 63, 66, 8}},
            {IDC_CP_CONFIRM, ControlKind::Edit, "", style::Password, DialogRect{76, 61, 117, 13}},
            {ui::IDOK, ControlKind::DefPushButton, "Change Password", style::Group, DialogRect{36, 80, 64, 14}},
            {ui::IDCANCEL, ControlKind::PushButton, "Cancel", 0, DialogRect{110, 80, 50, 14}},
        },
    };
    // Hands out the shared constant table; text typed into the dialog never becomes part of it.
    return kTemplate;
}

} // namespace yqres
