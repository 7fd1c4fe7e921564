// Data exchange between dialog members and controls.
#include "platform/ui/DataExchange.h"

#include "platform/ui/Dialog.h"
#include "platform/ui/MessageBox.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string_view>

namespace platform::ui {

namespace {

std::string_view TrimBlanks(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    return text;
}

bool ParseInt(std::string_view text, int& value)
{
    text = TrimBlanks(text);
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    if (text.empty() || text.front() == '+')
        return false;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
}

bool ParseDouble(std::string_view text, double& value)
{
    const std::string trimmed(TrimBlanks(text));
    if (trimmed.empty())
        return false;
    char* end = nullptr;
    const double parsed = std::strtod(trimmed.c_str(), &end);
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
    m_lastControl = control;
    return control;
}

void CDataExchange::Fail()
{
    if (m_lastControl != nullptr) {
        m_lastControl->SetFocus();
        if (auto* edit = dynamic_cast<CEdit*>(m_lastControl))
            edit->SetSel(0, -1);
    }
    throw CUserException();
}

void DDX_Check(CDataExchange* pDX, int id, int& value)
{
    CButton& button = ButtonOf(pDX, id);
    if (pDX->m_saveAndValidate) {
        value = button.GetCheck();
        return;
    }
    if (value < BST_UNCHECKED || value > BST_INDETERMINATE)
        value = BST_UNCHECKED;
    button.SetCheck(value);
}

void DDX_Check(CDataExchange* pDX, int id, bool& value)
{
    int state = value ? BST_CHECKED : BST_UNCHECKED;
    DDX_Check(pDX, id, state);
    value = state != BST_UNCHECKED;
}

void DDX_Radio(CDataExchange* pDX, int id, int& value)
{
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
        std::snprintf(text, sizeof text, "%.15g", value);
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

void DDV_MinMaxInt(CDataExchange* pDX, int value, int min, int max)
{
    if (pDX->m_saveAndValidate && (value < min || value > max))
        InvalidEntry(pDX, "Please enter an integer between " + std::to_string(min) + " and " + std::to_string(max) + ".");
}

} // namespace platform::ui
