// The common dialogs' templates: captions, control ids, texts, styles and places in dialog units.
#include "yqres/common/CommonTemplates.h"

#include "yqres/common/Resource.h"

#include <stdexcept>
#include <string>

namespace yqres {
namespace {

using platform::ui::ControlKind;
using platform::ui::DialogRect;
using platform::ui::DialogSize;
using platform::ui::DialogTemplate;
using platform::ui::IDC_STATIC;
using platform::ui::IDCANCEL;
using platform::ui::IDOK;
namespace style = platform::ui::style;

// The caption and the label's text are placeholders: CConstantScaleDlg::OnInitDialog replaces both
// by operation, so a new wording belongs in that file's table. Rectangles are left, top, width,
// height; the two buttons stand 46 from either edge (46 + 50 + 18 + 50 + 46 = 210).
const DialogTemplate kConstantScale{
    IDD_CONSTANT_SCALE,
    "To Add Constant or Sacle:",
    {"MS Shell Dlg", 8},
    DialogSize{210, 52},
    {
        {IDC_CONSTANT_LABEL, ControlKind::Static, "To Add Constant or Scale:", 0, DialogRect{7, 10, 86, 8}},
        {IDC_CONSTANT_VALUE, ControlKind::Edit, "", style::Group, DialogRect{96, 7, 107, 14}},
        {IDOK, ControlKind::DefPushButton, "OK", style::Group, DialogRect{46, 31, 50, 14}},
        {IDCANCEL, ControlKind::PushButton, "Cancel", 0, DialogRect{114, 31, 50, 14}},
    },
};

// The six radio buttons must stay together in the list: style::Group on the first opens their
// group, and the next Group, on the cutoff edit, closes it. Each hidden "Filtered At" text belongs
// to the class button on its row, one unit lower (button at 22, mark at 23), so a row that moves
// takes its mark along. The cutoff edit starts disabled and the file name hidden; the dialog's
// code has to enable or show them.
const DialogTemplate kFilterClass{
    IDD_FILTER_CLASS,
    "Select Filter Class",
    {"MS Shell Dlg", 8},
    DialogSize{220, 134},
    {
        {IDC_FILTER_FILE_NAME, ControlKind::Static, "", style::Hidden, DialogRect{7, 7, 206, 8}},
        {IDC_CFC60, ControlKind::RadioButton, "CFC 60", style::Group, DialogRect{14, 22, 90, 10}},
        {IDC_CFC180, ControlKind::RadioButton, "CFC 180", 0, DialogRect{14, 36, 90, 10}},
        {IDC_CFC600, ControlKind::RadioButton, "CFC 600", 0, DialogRect{14, 50, 90, 10}},
        {IDC_CFC1000, ControlKind::RadioButton, "CFC 1000", 0, DialogRect{14, 64, 90, 10}},
        {IDC_CFC_UNKNOWN, ControlKind::RadioButton, "CFC Unknown", 0, DialogRect{14, 78, 90, 10}},
        {IDC_CUTOFF_SELECT, ControlKind::RadioButton, "Select Cutoff Frequency", 0, DialogRect{14, 94, 96, 10}},
        {IDC_CUTOFF_FREQUENCY, ControlKind::Edit, "", style::Disabled | style::Group, DialogRect{114, 92, 60, 14}},
        {IDC_MARK_CFC60, ControlKind::Static, "Filtered At", style::Hidden, DialogRect{114, 23, 99, 8}},
        {IDC_MARK_CFC180, ControlKind::Static, "Filtered At", style::Hidden, DialogRect{114, 37, 99, 8}},
        {IDC_MARK_CFC600, ControlKind::Static, "Filtered At", style::Hidden, DialogRect{114, 51, 99, 8}},
        {IDC_MARK_CFC1000, ControlKind::Static, "Filtered At", style::Hidden, DialogRect{114, 65, 99, 8}},
        {IDC_MARK_UNKNOWN, ControlKind::Static, "Filtered At", style::Hidden, DialogRect{114, 79, 99, 8}},
        {IDOK, ControlKind::DefPushButton, "OK", style::Group, DialogRect{51, 113, 50, 14}},
        {IDCANCEL, ControlKind::PushButton, "Cancel", 0, DialogRect{119, 113, 50, 14}},
    },
};

// Both radio buttons come before both edits, although on screen each edit stands beside its
// button. Listing them row by row would put an edit with style::Group between the buttons and
// split their group. The edits are 14 high and the buttons 10, so each edit starts 2 higher to
// share its button's middle (7 + 7 = 9 + 5). Only the point count carries style::Number, as a time
// step may have a decimal point.
const DialogTemplate kResample{
    IDD_RESAMPLE,
    "Select Time Step or Number of Points",
    {"MS Shell Dlg", 8},
    DialogSize{210, 68},
    {
        {IDC_TIME_STEP_RADIO, ControlKind::RadioButton, "Time Step:", style::Group, DialogRect{7, 9, 80, 10}},
        {IDC_POINTS_RADIO, ControlKind::RadioButton, "Number of Points:", 0, DialogRect{7, 29, 80, 10}},
        {IDC_TIME_STEP, ControlKind::Edit, "", style::Group, DialogRect{90, 7, 113, 14}},
        {IDC_NUMBER_OF_POINTS, ControlKind::Edit, "", style::Number, DialogRect{90, 27, 113, 14}},
        {IDOK, ControlKind::DefPushButton, "OK", style::Group, DialogRect{46, 47, 50, 14}},
        {IDCANCEL, ControlKind::PushButton, "Cancel", 0, DialogRect{114, 47, 50, 14}},
    },
};

// Only the first check box and the push buttons start enabled. The two time check boxes and their
// edits are disabled separately, so enabling a check box does not enable the edit beside it. The
// time rows are 18 apart, in the check boxes (25, 43) as in the edits (23, 41).
const DialogTemplate kTruncate{
    IDD_TRUNCATE,
    "Set Signal Truncate Interval",
    {"MS Shell Dlg", 8},
    DialogSize{210, 84},
    {
        {IDC_TRUNCATE_ALL, ControlKind::CheckBox, "Truncate Series Data for ALL Signals", style::Group, DialogRect{7, 7, 196, 10}},
        {IDC_MIN_TIME_CHECK, ControlKind::CheckBox, "Min Time (sec)", style::Disabled, DialogRect{14, 25, 72, 10}},
        {IDC_MIN_TIME, ControlKind::Edit, "", style::Disabled, DialogRect{90, 23, 113, 14}},
        {IDC_MAX_TIME_CHECK, ControlKind::CheckBox, "Max Time (sec)", style::Disabled, DialogRect{14, 43, 72, 10}},
        {IDC_MAX_TIME, ControlKind::Edit, "", style::Disabled, DialogRect{90, 41, 113, 14}},
        {IDOK, ControlKind::DefPushButton, "OK", style::Group, DialogRect{46, 63, 50, 14}},
        {IDCANCEL, ControlKind::PushButton, "Cancel", 0, DialogRect{114, 63, 50, 14}},
    },
};

// The path edit and the browse button share one line: the edit ends at 7 + 196 = 203, the button
// runs from 207 to 223, and that leaves the same margin of 7 on the right of 230 as on the left.
// The label above spans the whole width, 7 to 223.
const DialogTemplate kSpawnPath{
    IDD_SPAWN_PATH,
    "Option - Select a Path",
    {"MS Shell Dlg", 8},
    DialogSize{230, 62},
    {
        {IDC_SPAWN_LABEL, ControlKind::Static, "Directory for lauching Applications", 0, DialogRect{7, 7, 216, 8}},
        {IDC_SPAWN_PATH, ControlKind::Edit, "", style::Group, DialogRect{7, 19, 196, 14}},
        {IDC_SPAWN_BROWSE, ControlKind::PushButton, "...", 0, DialogRect{207, 19, 16, 14}},
        {IDOK, ControlKind::DefPushButton, "OK", style::Group, DialogRect{56, 41, 50, 14}},
        {IDCANCEL, ControlKind::PushButton, "Cancel", 0, DialogRect{124, 41, 50, 14}},
    },
};

// The single button carries IDOK under the text "Set". There is no control with the id IDCANCEL,
// so code shared with the other dialogs must not expect one. The button is centred: 80 + 50 + 80 =
// 210.
const DialogTemplate kTempDir{
    IDD_TEMP_DIR,
    "Set a read & write able directory",
    {"MS Shell Dlg", 8},
    DialogSize{210, 60},
    {
        {IDC_TEMP_DIR_LABEL, ControlKind::Static, "Temp Dir for data processing:", 0, DialogRect{7, 7, 196, 8}},
        {IDC_TEMP_DIR, ControlKind::Edit, "", style::Group, DialogRect{7, 19, 196, 14}},
        {IDOK, ControlKind::DefPushButton, "Set", style::Group, DialogRect{80, 39, 50, 14}},
    },
};

// CYQAboutDlg::OnInitDialog overwrites the title, version, division and link texts, so changing
// them here has no visible effect; "Software Support:" is shown as written. The mail text is
// filled like the other links but stays hidden. Positions matter to ShowWholeDescription: when the
// description, 20 to 36, grows, the controls that start below it, from the version at 38 down to
// OK, move with it, while logo, title and icon start higher and stay.
const DialogTemplate kAbout{
    IDD_ABOUT,
    "About",
    {"MS Shell Dlg", 8},
    DialogSize{250, 178},
    {
        {IDC_ABOUT_LOGO, ControlKind::Static, "", 0, DialogRect{7, 7, 40, 40}},
        {IDC_ABOUT_TITLE, ControlKind::Static, "Application Title", 0, DialogRect{54, 9, 150, 10}},
        // Two lines: a long description wraps instead of losing its last words.
        {IDC_ABOUT_DESCRIPTION, ControlKind::Static, "", 0, DialogRect{54, 20, 156, 16}},
        {IDC_ABOUT_VERSION, ControlKind::Static, "Version Text Box", 0, DialogRect{54, 38, 156, 8}},
        {IDC_ABOUT_ICON, ControlKind::Static, "", 0, DialogRect{215, 7, 28, 28}},
        {IDC_ABOUT_DIVISION, ControlKind::Static, "", 0, DialogRect{7, 56, 236, 8}},
        {IDC_ABOUT_WEB, ControlKind::Static, "Web Site Text Box", 0, DialogRect{7, 67, 236, 8}},
        {IDC_ABOUT_SUPPORT_PICTURE, ControlKind::Static, "", 0, DialogRect{7, 82, 24, 24}},
        {IDC_ABOUT_SUPPORT_LABEL, ControlKind::Static, "Software Support:", 0, DialogRect{36, 84, 207, 8}},
        {IDC_ABOUT_SUPPORT, ControlKind::Static, "", 0, DialogRect{36, 95, 207, 8}},
        {IDC_ABOUT_MAIL, ControlKind::Static, "Email Address Text Box", style::Hidden, DialogRect{36, 106, 207, 8}},
        {IDC_ABOUT_BANNER, ControlKind::Static, "", 0, DialogRect{7, 116, 236, 32}},
        {IDOK, ControlKind::DefPushButton, "OK", style::Group, DialogRect{100, 157, 50, 14}},
    },
};

// The question and the answer are both empty here and are left for the dialog's code to fill. The
// question has 16 units, two lines of 8, and ends at 23, just above the answer at 24; a longer
// text needs a taller template. The buttons are aligned to the right: Cancel ends at 203 + 50 =
// 253, the right edge of the answer.
const DialogTemplate kQuestion{
    IDD_QUESTION,
    "Question",
    {"MS Shell Dlg", 8},
    DialogSize{260, 62},
    {
        {IDC_QUESTION_TEXT, ControlKind::Static, "", 0, DialogRect{7, 7, 246, 16}},
        {IDC_QUESTION_ANSWER, ControlKind::Edit, "", style::Group, DialogRect{7, 24, 246, 14}},
        {IDOK, ControlKind::DefPushButton, "OK", style::Group, DialogRect{149, 43, 50, 14}},
        {IDCANCEL, ControlKind::PushButton, "Cancel", 0, DialogRect{203, 43, 50, 14}},
    },
};

// Six entries share IDC_STATIC, so none of them can be looked up by id; a label whose text must
// change at run time needs an id of its own. The picture (64 to 169 across, 21 to 95 down) lies
// inside the group box, and the four margin labels lie inside the picture's area, so these move
// together. The edits stand around the box on the side they set. The buttons are Zero Margin, OK
// and Default; none has the id IDCANCEL.
const DialogTemplate kPageMarginSetup{
    IDD_PAGE_MARGIN_SETUP,
    " Page Margin Change",
    {"MS Shell Dlg", 8},
    DialogSize{233, 130},
    {
        {IDC_MARGIN_TOP, ControlKind::Edit, "", style::Group, DialogRect{97, 4, 40, 12}},
        {IDC_STATIC, ControlKind::Static, "Margin Unit:", 0, DialogRect{181, 1, 48, 8}},
        {IDC_MARGIN_UNIT, ControlKind::DropList, "", style::DropDownList, DialogRect{181, 10, 48, 12}},
        {IDC_STATIC, ControlKind::GroupBox, "", 0, DialogRect{58, 14, 117, 83}},
        {IDC_MARGIN_PICTURE, ControlKind::Static, "", 0, DialogRect{64, 21, 105, 74}},
        {IDC_STATIC, ControlKind::Static, "Top Margin", style::Center, DialogRect{82, 24, 70, 8}},
        {IDC_STATIC, ControlKind::Static, "Left Margin", 0, DialogRect{67, 54, 45, 8}},
        {IDC_STATIC, ControlKind::Static, "Right Margin", style::Right, DialogRect{120, 54, 46, 8}},
        {IDC_STATIC, ControlKind::Static, "Bottom Margin", style::Center, DialogRect{82, 84, 70, 8}},
        {IDC_MARGIN_LEFT, ControlKind::Edit, "", 0, DialogRect{10, 51, 40, 12}},
        {IDC_MARGIN_RIGHT, ControlKind::Edit, "", 0, DialogRect{183, 51, 40, 12}},
        {IDC_MARGIN_BOTTOM, ControlKind::Edit, "", 0, DialogRect{97, 98, 40, 12}},
        {IDC_MARGIN_ZERO, ControlKind::PushButton, "Zero Margin", style::Group, DialogRect{179, 96, 50, 14}},
        {IDOK, ControlKind::DefPushButton, "OK", 0, DialogRect{125, 114, 50, 14}},
        {IDC_MARGIN_DEFAULT, ControlKind::PushButton, "Default", 0, DialogRect{180, 114, 50, 14}},
    },
};

} // namespace

// Returns a reference to one of the constants above, not a copy; it stays valid for as long as the
// program runs, and callers cannot change the template through it.
const DialogTemplate& CommonDialogTemplate(int id)
{
    // A new template has to be added to this list as well: defined above but not named here, it
    // ends in the exception below. If two templates had the same id, the one listed first would be
    // returned.
    for (const DialogTemplate* dialogTemplate :
         {&kConstantScale, &kFilterClass, &kResample, &kTruncate, &kSpawnPath, &kTempDir, &kAbout, &kQuestion, &kPageMarginSetup}) {
        if (dialogTemplate->id == id)
            return *dialogTemplate;
    }
    // An unknown id is a mistake in the calling code, not something a user can cause by input,
    // hence logic_error with the id in its text.
    throw std::logic_error("No common dialog template " + std::to_string(id));
}

} // namespace yqres
