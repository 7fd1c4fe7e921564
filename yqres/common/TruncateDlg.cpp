// The truncate dialog: a minimum and a maximum time, each switched on by its check box, checked on OK.
#include "yqres/common/SignalDialogs.h"

#include "platform/ui/MessageBox.h"
#include "yqres/common/CommonTemplates.h"
#include "yqres/common/NumberConversion.h"
#include "yqres/common/Resource.h"

namespace yqres {

// Asks for a time interval whose two bounds can be switched on one by one. The caller presets the
// bounds before the dialog runs; OnInitDialog shows them, and the check box handlers keep the on
// flags, the edits and the stored times in step. What the user types reaches m_minTime and
// m_maxTime in OnOK, once all checks have passed. OnCancel clears both bounds, presets included.
CTruncateDlg::CTruncateDlg(platform::ui::CWnd* parent) : CDialog(CommonDialogTemplate(IDD_TRUNCATE), parent)
{
    using platform::ui::Notification;
    SetHandler(Notification::Clicked, IDC_TRUNCATE_ALL, [this] { OnTruncateAll(); });
    SetHandler(Notification::Clicked, IDC_MIN_TIME_CHECK, [this] { OnMinCheck(); });
    SetHandler(Notification::Clicked, IDC_MAX_TIME_CHECK, [this] { OnMaxCheck(); });
}

void CTruncateDlg::SetMinTime(double seconds, bool on)
{
    m_minTime = seconds;
    m_minOn = on;
}

void CTruncateDlg::SetMaxTime(double seconds, bool on)
{
    m_maxTime = seconds;
    m_maxOn = on;
}

bool CTruncateDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    // With neither bound on, the controls are left as the dialog template sets them up. With one
    // on, the other's check box and edit are disabled and its edit is emptied.
    if (m_minOn || m_maxOn) {
        CheckDlgButton(IDC_TRUNCATE_ALL, platform::ui::BST_CHECKED);
        const auto preset = [this](bool on, double time, int check, int edit) {
            CheckDlgButton(check, on ? platform::ui::BST_CHECKED : platform::ui::BST_UNCHECKED);
            GetDlgItem(check)->EnableWindow(on);
            GetDlgItem(edit)->EnableWindow(on);
            SetDlgItemText(edit, on ? DoubleToString(time) : std::string());
        };
        preset(m_minOn, m_minTime, IDC_MIN_TIME_CHECK, IDC_MIN_TIME);
        preset(m_maxOn, m_maxTime, IDC_MAX_TIME_CHECK, IDC_MAX_TIME);
    }
    m_toolTip.Create(this);
    m_toolTip.AddTool(GetDlgItem(IDC_MIN_TIME), "Please enter min value before the max value.");
    m_toolTip.AddTool(GetDlgItem(IDC_MAX_TIME), "Please enter max value after the min value.");
    return true;
}

// Checking the box makes the two bound boxes available and lets their handlers set up the edits.
// Unchecking it empties and disables the edits, clears the boxes and resets the stored flags and
// times.
void CTruncateDlg::OnTruncateAll()
{
    if (IsDlgButtonChecked(IDC_TRUNCATE_ALL) != 0) {
        GetDlgItem(IDC_MIN_TIME_CHECK)->EnableWindow(true);
        GetDlgItem(IDC_MAX_TIME_CHECK)->EnableWindow(true);
        // The minimum comes last because each handler moves the focus to its edit when its box is
        // checked: with both checked, the cursor ends in the minimum.
        OnMaxCheck();
        OnMinCheck();
        return;
    }
    for (const int edit : {IDC_MIN_TIME, IDC_MAX_TIME}) {
        SetDlgItemText(edit, "");
        GetDlgItem(edit)->EnableWindow(false);
    }
    for (const int check : {IDC_MIN_TIME_CHECK, IDC_MAX_TIME_CHECK}) {
        CheckDlgButton(check, platform::ui::BST_UNCHECKED);
        GetDlgItem(check)->EnableWindow(false);
    }
    m_minOn = m_maxOn = false;
    m_minTime = m_maxTime = 0.0;
}

void CTruncateDlg::OnMinCheck()
{
    m_minOn = IsDlgButtonChecked(IDC_MIN_TIME_CHECK) != 0;
    // The edit is enabled before it is given the focus, as a disabled control cannot take it.
    GetDlgItem(IDC_MIN_TIME)->EnableWindow(m_minOn);
    if (m_minOn) {
        GetDlgItem(IDC_MIN_TIME)->SetFocus();
    } else {
        SetDlgItemText(IDC_MIN_TIME, "");
        m_minTime = 0.0;
    }
}

void CTruncateDlg::OnMaxCheck()
{
    m_maxOn = IsDlgButtonChecked(IDC_MAX_TIME_CHECK) != 0;
    GetDlgItem(IDC_MAX_TIME)->EnableWindow(m_maxOn);
    if (m_maxOn) {
        GetDlgItem(IDC_MAX_TIME)->SetFocus();
    } else {
        SetDlgItemText(IDC_MAX_TIME, "");
        m_maxTime = 0.0;
    }
}

// Parses the text of one edit. An empty text and one that LexicalDouble rejects get their own
// messages; after either, the focus returns to the edit and the time argument is left as it was.
bool CTruncateDlg::ReadBound(int editId, const std::string& name, double& time)
{
    const std::string text = GetDlgItemText(editId);
    std::string refusal;
    std::string error;
    std::optional<double> value;
    if (text.empty())
        refusal = "The " + name + " is empty.  Please enter a valid " + name + ".";
    else if (!(value = LexicalDouble(text, error)))
        refusal = "Failure to convert " + name + ": " + text + "\n" + error;
    if (!refusal.empty()) {
        platform::ui::MessageBox(this, refusal);
        GetDlgItem(editId)->SetFocus();
        return false;
    }
    // The value is present here, since a failed conversion has filled the refusal and returned
    // above.
    time = *value;
    return true;
}

void CTruncateDlg::OnOK()
{
    // The callers truncate with what they read back: a bound that is no
    // number, or an interval that ends before it starts, is refused here.
    double minTime = m_minTime;
    // Both bounds are read into locals first, so that a valid minimum followed by a refused
    // maximum changes neither member.
    double maxTime = m_maxTime;
    if (m_minOn && !ReadBound(IDC_MIN_TIME, "Min Time", minTime))
        return;
    if (m_maxOn && !ReadBound(IDC_MAX_TIME, "Max Time", maxTime))
        return;
    // Equal bounds pass: 2 to 2 is accepted, 5 to 3 is refused. The order matters only when both
    // bounds are on.
    if (m_minOn && m_maxOn && minTime > maxTime) {
        platform::ui::MessageBox(this, "Min Time: " + DoubleToString(minTime) + " needs to be less than Max Time: " +
                                           DoubleToString(maxTime) + ".");
        GetDlgItem(IDC_MIN_TIME)->SetFocus();
        return;
    }
    if (m_minOn)
        m_minTime = minTime;
    if (m_maxOn)
        m_maxTime = maxTime;
    EndDialog(platform::ui::IDOK);
}

void CTruncateDlg::OnCancel()
{
    m_minOn = m_maxOn = false;
    m_minTime = m_maxTime = 0.0;
    EndDialog(platform::ui::IDCANCEL);
}

} // namespace yqres
