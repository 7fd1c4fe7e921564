// The chart customisation dialog.
#include "platform/chart/CustomizeDialog.h"

#include "platform/ui/DataExchange.h"
#include "platform/ui/MessageBox.h"

namespace platform::chart {

namespace {

using namespace platform::ui;

// Lets the user edit a copy of the chart's settings in a dialog built in code. MakeTemplate lays
// out the controls, the constructor stores the settings and ties the two automatic boxes to
// EnableRanges, and OnInitDialog sets the first enabled state of the range fields. DoDataExchange
// carries values both ways between m_settings and the controls, with m_saveAndValidate giving the
// direction, and checks them when saving. A new setting therefore needs a control in the template
// and a matching exchange line.
DialogTemplate MakeTemplate()
{
    const auto label = [](const char* text, int x, int y, int w) {
        return ControlTemplate{IDC_STATIC, ControlKind::Static, text, 0, DialogRect{x, y, w, 8}};
    };
    const auto edit = [](int id, int x, int y, int w, unsigned style = 0) {
        return ControlTemplate{id, ControlKind::Edit, "", style, DialogRect{x, y, w, 13}};
    };
    const auto check = [](int id, const char* text, int x, int y, int w, unsigned style = 0) {
        return ControlTemplate{id, ControlKind::CheckBox, text, style, DialogRect{x, y, w, 10}};
    };
    const auto radio = [](int id, const char* text, int x, int y, int w, unsigned style = 0) {
        return ControlTemplate{id, ControlKind::RadioButton, text, style, DialogRect{x, y, w, 10}};
    };
    // The buttons of a radio group have consecutive ids counted from the first, and only that
    // first one carries style::Group. The exchange code names just the first id, so a button added
    // to a group has to follow the others directly, before the next control with style::Group.
    return DialogTemplate{
        IDD_CHART_CUSTOMIZE,
        "Customize Graph",
        {"MS Shell Dlg", 8},
        DialogSize{300, 236},
        {
            {IDC_STATIC, ControlKind::GroupBox, "Titles", 0, DialogRect{7, 5, 286, 70}},
            label("Title", 14, 19, 50), edit(IDC_CHART_TITLE, 70, 17, 215),
            label("Subtitle", 14, 33, 50), edit(IDC_CHART_SUBTITLE, 70, 31, 215),
            label("X-axis label", 14, 47, 50), edit(IDC_CHART_XLABEL, 70, 45, 215),
            label("Y-axis label", 14, 61, 50), edit(IDC_CHART_YLABEL, 70, 59, 215),
            {IDC_STATIC, ControlKind::GroupBox, "Ranges", 0, DialogRect{7, 79, 286, 48}},
            check(IDC_CHART_XAUTO, "X automatic", 14, 93, 60, style::Group),
            label("from", 80, 94, 20), edit(IDC_CHART_XMIN, 102, 91, 70),
            label("to", 180, 94, 12), edit(IDC_CHART_XMAX, 196, 91, 70),
            check(IDC_CHART_YAUTO, "Y automatic", 14, 109, 60, style::Group),
            label("from", 80, 110, 20), edit(IDC_CHART_YMIN, 102, 107, 70),
            label("to", 180, 110, 12), edit(IDC_CHART_YMAX, 196, 107, 70),
            {IDC_STATIC, ControlKind::GroupBox, "Lines", 0, DialogRect{7, 131, 90, 66}},
            radio(IDC_CHART_LINES_AS_SET, "As set", 14, 143, 70, style::Group),
            radio(IDC_CHART_LINES_AS_SET + 1, "Thin", 14, 156, 70),
            radio(IDC_CHART_LINES_AS_SET + 2, "Medium", 14, 169, 70),
            radio(IDC_CHART_LINES_AS_SET + 3, "Thick", 14, 182, 70),
            {IDC_STATIC, ControlKind::GroupBox, "Colours", 0, DialogRect{104, 131, 90, 66}},
            radio(IDC_CHART_WHITE, "White background", 111, 143, 78, style::Group),
            radio(IDC_CHART_WHITE + 1, "Black background", 111, 156, 78),
            check(IDC_CHART_LEGEND, "Legend", 111, 169, 78, style::Group),
            check(IDC_CHART_GRID, "Grid lines", 111, 182, 78, style::Group),
            {IDC_STATIC, ControlKind::GroupBox, "Numbers", 0, DialogRect{201, 131, 92, 66}},
            radio(IDC_CHART_FORMAT_GENERAL, "General", 208, 143, 78, style::Group),
            radio(IDC_CHART_FORMAT_GENERAL + 1, "Fixed", 208, 156, 78),
            radio(IDC_CHART_FORMAT_GENERAL + 2, "Exponent", 208, 169, 78),
            label("Digits", 208, 183, 30), edit(IDC_CHART_DECIMALS, 240, 181, 30, style::Number | style::Group),
            {IDOK, ControlKind::DefPushButton, "OK", style::Group, DialogRect{186, 212, 50, 14}},
            {IDCANCEL, ControlKind::PushButton, "Cancel", 0, DialogRect{243, 212, 50, 14}},
        },
    };
}

} // namespace

CCustomizeDialog::CCustomizeDialog(ChartSettings settings, CWnd* parent)
    : CDialog(MakeTemplate(), parent), m_settings(std::move(settings))
{
    // Runs on each click, so the range fields follow the box at once and not only when the dialog
    // opens.
    SetHandler(Notification::Clicked, IDC_CHART_XAUTO, [this] { EnableRanges(); });
    SetHandler(Notification::Clicked, IDC_CHART_YAUTO, [this] { EnableRanges(); });
}

bool CCustomizeDialog::OnInitDialog()
{
    CDialog::OnInitDialog();
    // Has to come after the base call: it reads the check boxes, which must exist and show the
    // settings by then.
    EnableRanges();
    return true;
}

// Derives the state of all four fields from the two boxes each time, so it can be called at any
// moment after the controls exist and in any order of clicks.
void CCustomizeDialog::EnableRanges()
{
    // A cleared box means a manual range, and only then can its two ends be edited.
    const bool x = IsDlgButtonChecked(IDC_CHART_XAUTO) == 0;
    const bool y = IsDlgButtonChecked(IDC_CHART_YAUTO) == 0;
    GetDlgItem(IDC_CHART_XMIN)->EnableWindow(x);
    GetDlgItem(IDC_CHART_XMAX)->EnableWindow(x);
    GetDlgItem(IDC_CHART_YMIN)->EnableWindow(y);
    GetDlgItem(IDC_CHART_YMAX)->EnableWindow(y);
}

void CCustomizeDialog::DoDataExchange(CDataExchange* pDX)
{
    DDX_Text(pDX, IDC_CHART_TITLE, m_settings.title);
    DDX_Text(pDX, IDC_CHART_SUBTITLE, m_settings.subtitle);
    DDX_Text(pDX, IDC_CHART_XLABEL, m_settings.xLabel);
    DDX_Text(pDX, IDC_CHART_YLABEL, m_settings.yLabel);
    // Both boxes are exchanged before the ranges because, when saving, the conditions below depend
    // on the values just read from them.
    DDX_Check(pDX, IDC_CHART_XAUTO, m_settings.xAuto);
    DDX_Check(pDX, IDC_CHART_YAUTO, m_settings.yAuto);
    // Ranges of an automatic axis are not read, so their fields may hold anything.
    if (!pDX->m_saveAndValidate || !m_settings.xAuto) {
        // When filling the dialog the ends are written even for an automatic axis, so clearing the
        // box reveals numbers to start from. When saving with the box ticked, xMin and xMax keep
        // their earlier values.
        DDX_Text(pDX, IDC_CHART_XMIN, m_settings.xMin);
        DDX_Text(pDX, IDC_CHART_XMAX, m_settings.xMax);
    }
    if (!pDX->m_saveAndValidate || !m_settings.yAuto) {
        DDX_Text(pDX, IDC_CHART_YMIN, m_settings.yMin);
        DDX_Text(pDX, IDC_CHART_YMAX, m_settings.yMax);
    }
    // The setting is the button's position in its group, counted from 0: "As set" is 0 and "Thick"
    // is 3. Reordering the buttons would change the meaning of stored values.
    DDX_Radio(pDX, IDC_CHART_LINES_AS_SET, m_settings.lines);
    DDX_Radio(pDX, IDC_CHART_WHITE, m_settings.background);
    DDX_Check(pDX, IDC_CHART_LEGEND, m_settings.legend);
    DDX_Check(pDX, IDC_CHART_GRID, m_settings.grid);
    DDX_Radio(pDX, IDC_CHART_FORMAT_GENERAL, m_settings.format);
    DDX_Text(pDX, IDC_CHART_DECIMALS, m_settings.decimals);
    // Placed directly after the exchange of the same field, so that a number outside 0 to 15 is
    // reported against the digits field.
    DDV_MinMaxInt(pDX, m_settings.decimals, 0, 15);
    if (pDX->m_saveAndValidate) {
        // Compares the values just read, and only for a manual axis. Equal ends are refused too: 5
        // to 5 fails, as 5 < 5 is false.
        if (!m_settings.xAuto && !(m_settings.xMin < m_settings.xMax)) {
            // Names the field at fault before Fail ends the exchange; without it the failure would
            // be tied to the last control exchanged, the digits field.
            pDX->PrepareCtrl(IDC_CHART_XMAX);
            MessageBox(this, "The end of a range must be above its start.", {}, MB_ICONWARNING);
            pDX->Fail();
        }
        // The Y range is checked on its own, so an automatic X axis does not excuse a reversed Y
        // range.
        if (!m_settings.yAuto && !(m_settings.yMin < m_settings.yMax)) {
            pDX->PrepareCtrl(IDC_CHART_YMAX);
            MessageBox(this, "The end of a range must be above its start.", {}, MB_ICONWARNING);
            pDX->Fail();
        }
    }
}

} // namespace platform::chart
