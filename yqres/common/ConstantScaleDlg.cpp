// The constant or scale dialog: caption, label and tooltip by operation, and the value checked on OK.
#include "yqres/common/SignalDialogs.h"

#include "platform/ui/MessageBox.h"
#include "yqres/common/CommonTemplates.h"
#include "yqres/common/NumberConversion.h"
#include "yqres/common/Resource.h"

#include <cstdio>

namespace yqres {
namespace {

struct SOperationTexts {
    const char* caption;
    const char* label;
    const char* tip;
};

// The order is the meaning of the operation number: 1 adds to Y, 2 adds to X, 3 multiplies Y, 4
// multiplies X. OnOK takes 3 and above for multipliers, so a new addition cannot simply be put at
// the end.
const SOperationTexts kOperations[] = {
    {"Add a constant value to Y data", "Y Value", "Please enter a Y contant value."},
    {"Add a constant value to X data", "X Value", "Please enter a X contant value."},
    {"Multiply Y Axis by constant value", "Y Multiplier", "Please enter a Y scale value."},
    {"Multiply X Axis by constant value", "X Multiplier", "Please enter a X scale value."},
};
const char* const kNoOperation = "Please choose a title/statement.";

bool IsOperation(int operation)
{
    // Guards the index operation - 1 into kOperations; the upper bound has to follow the table's
    // size.
    return operation >= 1 && operation <= 4;
}

} // namespace

CConstantScaleDlg::CConstantScaleDlg(platform::ui::CWnd* parent)
    : CDialog(CommonDialogTemplate(IDD_CONSTANT_SCALE), parent)
{
}

bool CConstantScaleDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    std::string caption = kNoOperation;
    std::string label;
    std::string tip = "Please enter a valid contant or scale choose.";
    if (IsOperation(m_operation)) {
        const SOperationTexts& texts = kOperations[m_operation - 1];
        caption = texts.caption;
        label = texts.label;
        tip = texts.tip;
    } else {
        // Without a valid operation a value set earlier has no meaning, so the field starts at
        // zero.
        m_value = 0.0;
    }
    SetWindowText(caption);
    SetDlgItemText(IDC_CONSTANT_LABEL, label);
    // Room for the longest finite double in this format: a sign, 309 digits, the point and 6
    // decimals make 317 characters.
    char value[400];
    std::snprintf(value, sizeof value, "%f", m_value);
    SetDlgItemText(IDC_CONSTANT_VALUE, value);
    m_toolTip.Create(this);
    m_toolTip.AddTool(GetDlgItem(IDC_CONSTANT_VALUE), tip);
    return true;
}

// Leaves the dialog open, with the typed text still in the field for correction, and clears
// m_value so that no earlier number passes for the entry just refused.
void CConstantScaleDlg::Refuse(const std::string& message, unsigned type)
{
    platform::ui::MessageBox(this, message, {}, type);
    m_value = 0.0;
    GetDlgItem(IDC_CONSTANT_VALUE)->SetFocus();
}

void CConstantScaleDlg::OnOK()
{
    using namespace platform::ui;
    // With no operation chosen, no entry can be accepted: OK only repeats the statement shown as
    // the caption.
    if (!IsOperation(m_operation)) {
        MessageBox(this, kNoOperation, {}, MB_OK | MB_ICONWARNING);
        return;
    }
    if (GetDlgItem(IDC_CONSTANT_VALUE) == nullptr) {
        MessageBox(this, "Failure to get a valid pointer.", {}, MB_OK | MB_ICONWARNING);
        return;
    }
    const std::string text = GetDlgItemText(IDC_CONSTANT_VALUE);
    if (text.empty()) {
        Refuse("Please enter a value.", MB_OK | MB_ICONWARNING);
        return;
    }
    std::string error;
    // An empty result means the text is not a number; the reason in error is shown below the text
    // as typed.
    const std::optional<double> value = LexicalDouble(text, error);
    if (!value) {
        Refuse("Failure to convert: " + text + "\n" + error, MB_OK);
        return;
    }
    // Scaling by zero fails later, signal by signal: refuse it here.
    if (*value == 0.0 && m_operation >= 3) {
        Refuse("Please enter a multiplier other than zero.", MB_OK | MB_ICONWARNING);
        return;
    }
    // Reached only after all checks, so a dialog closed here with IDOK has stored a converted
    // number, and a nonzero one for a multiplier.
    m_value = *value;
    EndDialog(IDOK);
}

} // namespace yqres
