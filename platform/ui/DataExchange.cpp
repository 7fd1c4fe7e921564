// Data exchange between dialog members and controls.
#include "platform/ui/DataExchange.h"

#include "platform/ui/ComboBox.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/SliderCtrl.h"

#include <charconv>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string_view>

namespace platform::ui {

namespace {

// Moves values between a dialog's members and its controls, in the direction that
// m_saveAndValidate gives. The DDX functions fetch their control through PrepareCtrl, which also
// records it as the one a later check refers to, so a DDV call belongs directly after the DDX call
// for its control. An entry the user must correct goes to InvalidEntry, which shows the message,
// moves the focus and throws CUserException, so the rest of the exchange does not run. A missing
// control throws std::logic_error instead.
std::string_view TrimBlanks(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    return text;
}

// Takes the whole trimmed text or fails: " 12 " and "+12" give 12, while "12a", "1.5", an empty
// text and a number beyond int are refused. A refused text may still have changed value ("12a"
// leaves 12), so pass a local.
bool ParseInt(std::string_view text, int& value)
{
    text = TrimBlanks(text);
    // from_chars accepts a leading minus but no plus, so one plus is taken off first.
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    if (text.empty() || text.front() == '+')
        return false;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
}

bool ParseDouble(std::string_view text, double& value)
{
    // strtod needs a terminated string, which a string_view does not promise, hence the copy.
    const std::string trimmed(TrimBlanks(text));
    if (trimmed.empty())
        return false;
    char* end = nullptr;
    const double parsed = std::strtod(trimmed.c_str(), &end);
    // The end test refuses "1.5x"; isfinite refuses "inf", "nan" and an overflow such as "1e999".
    if (end != trimmed.c_str() + trimmed.size() || !std::isfinite(parsed))
        return false;
    value = parsed;
    return true;
}

CButton& ButtonOf(CDataExchange* pDX, int id)
{
    auto* button = dynamic_cast<CButton*>(pDX->PrepareCtrl(id));
    if (button == nullptr)
        throw std::logic_error("Control " + std::to_string(id) + " is no button");
    return *button;
}

template <class Control>
Control& ControlOf(CDataExchange* pDX, int id, const char* kind)
{
    auto* control = dynamic_cast<Control*>(pDX->PrepareCtrl(id));
    if (control == nullptr)
        throw std::logic_error("Control " + std::to_string(id) + " is no " + kind);
    return *control;
}

// %g drops trailing zeros and changes to an exponent for large values: with 6 digits, 0.5 gives
// "0.5" and 1234567 gives "1.23457e+06".
std::string FormatNumber(double value, int digits)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.*g", digits, value);
    return text;
}

// Does not return, because Fail throws; callers may use the parsed value right after the check.
void InvalidEntry(CDataExchange* pDX, const std::string& message)
{
    AfxMessageBox(message, MB_OK | MB_ICONEXCLAMATION);
    pDX->Fail();
}

} // namespace

CWnd* CDataExchange::PrepareCtrl(int id)
{
    CWnd* control = m_dialog->GetDlgItem(id);
    if (control == nullptr)
        throw std::logic_error("Dialog " + std::to_string(m_dialog->GetTemplate().id) + " has no control " +
                               std::to_string(id));
    // Recorded only once found, so after a throw the control prepared before is still the last
    // one.
    m_lastControl = control;
    m_lastId = id;
    return control;
}

void CDataExchange::Fail()
{
    // Before the first PrepareCtrl the pointer is null; GotoDlgCtrl then does nothing and the
    // exception alone ends the exchange.
    m_dialog->GotoDlgCtrl(m_lastControl);
    throw CUserException();
}

void DDX_Check(CDataExchange* pDX, int id, int& value)
{
    CButton& button = ButtonOf(pDX, id);
    if (pDX->m_saveAndValidate) {
        value = button.GetCheck();
        return;
    }
    // value is a reference, so loading also corrects the member: 7 becomes 0.
    if (value < BST_UNCHECKED || value > BST_INDETERMINATE)
        value = BST_UNCHECKED;
    button.SetCheck(value);
}

void DDX_Check(CDataExchange* pDX, int id, bool& value)
{
    int state = value ? BST_CHECKED : BST_UNCHECKED;
    DDX_Check(pDX, id, state);
    // On saving, the int overload has replaced state, and indeterminate counts as true; on
    // loading, value comes back unchanged.
    value = state != BST_UNCHECKED;
}

void DDX_Radio(CDataExchange* pDX, int id, int& value)
{
    // Called for its effects: it throws when the group's first button is missing, and records it
    // for Fail.
    pDX->PrepareCtrl(id);
    const std::vector<CButton*> group = pDX->m_dialog->GetRadioGroup(id);
    if (pDX->m_saveAndValidate) {
        value = -1;
        for (std::size_t i = 0; i < group.size(); ++i) {
            if (group[i]->GetCheck() != BST_UNCHECKED)
                value = static_cast<int>(i);
        }
        return;
    }
    // The others are cleared before the chosen button is checked. In a group of three, value 1
    // clears 0 and 2; -1 or 3 clears them all and checks none.
    for (std::size_t i = 0; i < group.size(); ++i) {
        if (static_cast<int>(i) != value)
            group[i]->SetCheck(BST_UNCHECKED);
    }
    if (value >= 0 && static_cast<std::size_t>(value) < group.size())
        group[static_cast<std::size_t>(value)]->SetCheck(BST_CHECKED);
}

void DDX_Text(CDataExchange* pDX, int id, int& value)
{
    CWnd* control = pDX->PrepareCtrl(id);
    if (!pDX->m_saveAndValidate) {
        control->SetWindowText(std::to_string(value));
        return;
    }
    // Parsed into a local, so the member keeps its old value when the entry is refused.
    int parsed = 0;
    if (!ParseInt(control->GetWindowText(), parsed))
        InvalidEntry(pDX, "Please enter an integer.");
    value = parsed;
}

void DDX_Text(CDataExchange* pDX, int id, double& value)
{
    CWnd* control = pDX->PrepareCtrl(id);
    if (!pDX->m_saveAndValidate) {
        char text[64];
        std::snprintf(text, sizeof text, "%.*g", DBL_DIG, value);
        control->SetWindowText(text);
        return;
    }
    double parsed = 0;
    if (!ParseDouble(control->GetWindowText(), parsed))
        InvalidEntry(pDX, "Please enter a number.");
    value = parsed;
}

void DDX_Text(CDataExchange* pDX, int id, std::string& value)
{
    CWnd* control = pDX->PrepareCtrl(id);
    if (pDX->m_saveAndValidate)
        value = control->GetWindowText();
    else
        control->SetWindowText(value);
}

void DDX_Text(CDataExchange* pDX, int id, float& value)
{
    CWnd* control = pDX->PrepareCtrl(id);
    if (!pDX->m_saveAndValidate) {
        control->SetWindowText(FormatNumber(value, FLT_DIG));
        return;
    }
    // The range is tested while the number is still a double: 1e39 is finite there but beyond
    // FLT_MAX, and converting it to float would be undefined.
    double parsed = 0;
    if (!ParseDouble(control->GetWindowText(), parsed) || std::fabs(parsed) > FLT_MAX)
        InvalidEntry(pDX, "Please enter a number.");
    value = static_cast<float>(parsed);
}

void DDX_CBIndex(CDataExchange* pDX, int id, int& index)
{
    CComboBox& combo = ControlOf<CComboBox>(pDX, id, "combo box");
    if (pDX->m_saveAndValidate)
        index = combo.GetCurSel();
    else
        combo.SetCurSel(index);
}

void DDX_CBString(CDataExchange* pDX, int id, std::string& value)
{
    CComboBox& combo = ControlOf<CComboBox>(pDX, id, "combo box");
    // The condition itself does the selecting; the text is set only when no item matched and there
    // is a text to show.
    if (pDX->m_saveAndValidate)
        value = combo.GetWindowText();
    else if (combo.SelectString(-1, value) == CB_ERR && !value.empty())
        combo.SetWindowText(value);
}

void DDX_CBStringExact(CDataExchange* pDX, int id, std::string& value)
{
    CComboBox& combo = ControlOf<CComboBox>(pDX, id, "combo box");
    if (pDX->m_saveAndValidate) {
        value = combo.GetWindowText();
        return;
    }
    // With the item "Redwood" and the value "Red", DDX_CBString selects the item, while this
    // function finds none and sets the text "Red".
    const int found = combo.FindStringExact(-1, value);
    if (found != CB_ERR)
        combo.SetCurSel(found);
    else if (!value.empty())
        combo.SetWindowText(value);
}

void DDX_LBIndex(CDataExchange* pDX, int id, int& index)
{
    CListBox& list = ControlOf<CListBox>(pDX, id, "list box");
    if (pDX->m_saveAndValidate)
        index = list.GetCurSel();
    else
        list.SetCurSel(index);
}

void DDX_LBString(CDataExchange* pDX, int id, std::string& value)
{
    CListBox& list = ControlOf<CListBox>(pDX, id, "list box");
    if (pDX->m_saveAndValidate) {
        const int selected = list.GetCurSel();
        value = selected != LB_ERR ? list.GetText(selected) : std::string();
    } else {
        list.SelectString(-1, value);
    }
}

void DDX_Slider(CDataExchange* pDX, int id, int& value)
{
    CSliderCtrl& slider = ControlOf<CSliderCtrl>(pDX, id, "slider");
    if (pDX->m_saveAndValidate)
        value = slider.GetPos();
    else
        slider.SetPos(value);
}

void DDX_Control(CDataExchange* pDX, int id, CWnd& control)
{
    CWnd* existing = pDX->PrepareCtrl(id);
    // PrepareCtrl already returns the bound object once an earlier exchange has bound it. Skipping
    // the second binding lets the call stand in DoDataExchange, which runs for each loading and
    // saving.
    if (existing != &control && !control.SubclassDlgItem(id, pDX->m_dialog))
        throw std::logic_error("Control " + std::to_string(id) + " cannot be bound");
}

// Both bounds are allowed: with 0 to 10, 10 passes and 10.5 is refused. The DDX call before has
// already stored the refused value in the member.
void DDV_MinMaxFloat(CDataExchange* pDX, float value, float min, float max)
{
    if (pDX->m_saveAndValidate && (value < min || value > max))
        InvalidEntry(pDX, "Please enter a number between " + FormatNumber(min, FLT_DIG) + " and " +
                              FormatNumber(max, FLT_DIG) + ".");
}

void DDV_MinMaxDouble(CDataExchange* pDX, double value, double min, double max)
{
    if (pDX->m_saveAndValidate && (value < min || value > max))
        InvalidEntry(pDX, "Please enter a number between " + FormatNumber(min, DBL_DIG) + " and " +
                              FormatNumber(max, DBL_DIG) + ".");
}

void DDV_MaxChars(CDataExchange* pDX, const std::string& value, int maxChars)
{
    if (!pDX->m_saveAndValidate) {
        // The limit goes to the control last prepared, so the DDX call must come first; a control
        // that is no CEdit gets none.
        if (auto* edit = dynamic_cast<CEdit*>(pDX->m_dialog->GetDlgItem(pDX->LastControlId())))
            edit->LimitText(maxChars);
        return;
    }
    if (static_cast<int>(value.size()) > maxChars)
        InvalidEntry(pDX, "Please enter no more than " + std::to_string(maxChars) + " characters.");
}

void DDV_MinMaxInt(CDataExchange* pDX, int value, int min, int max)
{
    if (pDX->m_saveAndValidate && (value < min || value > max))
        InvalidEntry(pDX, "Please enter an integer between " + std::to_string(min) + " and " + std::to_string(max) + ".");
}

} // namespace platform::ui
