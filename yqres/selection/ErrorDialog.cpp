// The error and warning messages dialog (3019).
#include "yqres/selection/ErrorDialog.h"

#include "yqres/selection/Resource.h"

#include <QPlainTextEdit>

namespace yqres {

namespace ui = platform::ui;

namespace {

const ui::DialogTemplate& ErrorDialogTemplate()
{
    static const ui::DialogTemplate kTemplate{
        IDD_ERROR_DIALOG,
        "Error and Warning Messages",
        {"MS Shell Dlg", 8},
        ui::DialogSize{357, 222},
        {
            {ui::IDOK, ui::ControlKind::DefPushButton, "OK", 0, ui::DialogRect{136, 203, 50, 14}},
            // Long lines scroll sideways instead of wrapping; Enter breaks no line in a read-only box.
            {IDC_ERROR_MESSAGES, ui::ControlKind::Edit, "", ui::style::Multiline | ui::style::ReadOnly | ui::style::WantReturn,
             ui::DialogRect{0, 3, 356, 195}},
        },
    };
    return kTemplate;
}

} // namespace

std::string ErrorDialogText(const std::vector<std::string>& messages)
{
    if (messages.empty())
        return "No Error Messages:";
    std::string text;
    for (const std::string& message : messages) {
        std::string::size_type start = 0;
        for (std::string::size_type lf; (lf = message.find('\n', start)) != std::string::npos; start = lf + 1)
            text.append(message, start, lf - start).append("\r\n");
        text.append(message, start).append("\r\n");
    }
    return text;
}

CErrorDialog::CErrorDialog(ui::CWnd* parent) : CDialog(ErrorDialogTemplate(), parent) {}

CErrorDialog::~CErrorDialog() = default;

void CErrorDialog::SetMessages(std::vector<std::string> messages)
{
    if (messages.empty())
        return;
    m_text.clear();
    m_messages = std::move(messages);
}

void CErrorDialog::DoDataExchange(ui::CDataExchange*) {}

bool CErrorDialog::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_text = ErrorDialogText(m_messages);
    if (auto* box = qobject_cast<QPlainTextEdit*>(GetDlgItem(IDC_ERROR_MESSAGES)->GetWidget())) {
        box->setLineWrapMode(QPlainTextEdit::NoWrap);
        box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    }
    SetDlgItemText(IDC_ERROR_MESSAGES, m_text);
    return true;
}

} // namespace yqres
