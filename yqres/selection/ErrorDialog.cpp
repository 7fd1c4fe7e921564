// The error and warning messages dialog (3019).
#include "yqres/selection/ErrorDialog.h"

#include "yqres/selection/Resource.h"

#include <QDialog>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollBar>
#include <QTextDocument>

#include <algorithm>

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
            // Enter breaks no line in a read-only box.
            {IDC_ERROR_MESSAGES, ui::ControlKind::Edit, "", ui::style::Multiline | ui::style::ReadOnly | ui::style::WantReturn,
             ui::DialogRect{0, 3, 356, 195}},
        },
    };
    return kTemplate;
}

// Every line is read whole without scrolling sideways: the dialog grows to the
// longest line where the screen allows, up to a width that still reads as one
// line (150 characters), and a line longer still wraps.
void WidenToLongestLine(QDialog* window, QPlainTextEdit& box, QWidget* ok)
{
    box.setLineWrapMode(QPlainTextEdit::WidgetWidth);
    box.setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    const QScreen* screen = window->screen() != nullptr ? window->screen() : QGuiApplication::primaryScreen();
    if (screen == nullptr)
        return;
    const QFontMetrics metrics(box.font());
    int longest = 0;
    for (const QString& line : box.toPlainText().split(QLatin1Char('\n')))
        longest = std::max(longest, metrics.horizontalAdvance(line));
    // Besides the text: the document's margins, the box's frame, its vertical scroll bar and a caret's room.
    const int margins = 2 * static_cast<int>(box.document()->documentMargin()) + 2 * box.frameWidth() +
                        box.verticalScrollBar()->sizeHint().width() + 4;
    // The window's frame is not known before it is shown; this leaves room for one.
    constexpr int kFrameAllowance = 40;
    const int most = screen->availableGeometry().width() - kFrameAllowance - (window->width() - box.width());
    constexpr int kReadableCharacters = 150;
    const int wanted = std::min(longest, kReadableCharacters * metrics.averageCharWidth()) + margins;
    const int growth = std::min(wanted, most) - box.width();
    if (growth <= 0)
        return;
    window->setFixedSize(window->width() + growth, window->height());
    box.resize(box.width() + growth, box.height());
    // The OK button keeps its place under the middle of the box.
    ok->move(ok->x() + growth / 2, ok->y());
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
    SetDlgItemText(IDC_ERROR_MESSAGES, m_text);
    if (auto* box = qobject_cast<QPlainTextEdit*>(GetDlgItem(IDC_ERROR_MESSAGES)->GetWidget())) {
        box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        box->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        WidenToLongestLine(GetDialogWindow(), *box, GetDlgItem(ui::IDOK)->GetWidget());
    }
    return true;
}

} // namespace yqres
