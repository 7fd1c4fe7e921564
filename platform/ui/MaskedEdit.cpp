// Masked edits: the mask of the system's masked edit as a Qt input mask, a validator for the allowed characters.
#include "platform/ui/MaskedEdit.h"

#include "platform/ui/Text.h"

#include <QLineEdit>
#include <QValidator>

namespace platform::ui {

namespace {

// The mask's state is kept as dynamic properties of the Qt widget, under these names. EnableMask
// writes them, and SetValidChars, GetWindowText and SetWindowText read them back at each call; a
// missing or empty mask property means a plain edit.
constexpr const char* kMask = "yq.mask";
constexpr const char* kTemplate = "yq.template";
constexpr const char* kValid = "yq.valid";
constexpr const char* kMaskedOnly = "yq.maskedOnly";

// Must list the same characters as the cases in EnableMask: one known only there would be typed
// into as a place but read back as a fixed character. Upper and lower case are distinct codes.
bool IsMaskChar(char c)
{
    return c == 'D' || c == 'd' || c == '+' || c == 'C' || c == 'c' || c == 'A' || c == 'a' || c == '*';
}

// Refuses characters at the mask's places that the allowed set lacks.
class CValidCharsValidator : public QValidator {
public:
    CValidCharsValidator(QObject* parent, QString mask, QString valid, QChar blank)
        : QValidator(parent), m_mask(std::move(mask)), m_valid(std::move(valid)), m_blank(blank)
    {
    }
    // Index i of the input is place i of the mask, because the line edit passes its text with the
    // blanks still in it. Blanks pass at each place, so a half-filled edit stays acceptable. A "+"
    // place takes just a sign, whatever the allowed set holds: with mask "+DD", "-12" passes and
    // "512" is refused at index 0.
    State validate(QString& input, int&) const override
    {
        for (qsizetype i = 0; i < input.size() && i < m_mask.size(); ++i) {
            const QChar c = input[i];
            if (m_mask[i] == ' ' || c == m_blank || c == ' ')
                continue;
            if (m_mask[i] == '+' ? c != '+' && c != '-' : !m_valid.contains(c))
                return Invalid;
        }
        return Acceptable;
    }

private:
    QString m_mask;
    QString m_valid;
    QChar m_blank;
};

// nullptr when there is no widget or it is no line edit; GetWindowText and SetWindowText then fall
// back to CEdit.
QLineEdit* Edit(QWidget* widget)
{
    return qobject_cast<QLineEdit*>(widget);
}

} // namespace

// Translates the mask place by place into Qt's codes. Mask "DD DD" with template "__/__" and
// placeholder "_" gives "00\/00;_". On false nothing has been changed.
bool CMaskedEdit::EnableMask(const std::string& mask, const std::string& inputTemplate, char placeholder,
                             const std::string& validChars)
{
    QLineEdit* edit = Edit(Widget());
    if (edit == nullptr || mask.size() != inputTemplate.size() || mask.empty())
        return false;
    QString qtMask;
    for (std::size_t i = 0; i < mask.size(); ++i) {
        // The Qt codes used here permit a character without requiring it, so D and d come out
        // alike and an untyped place does not make the input unacceptable.
        switch (mask[i]) {
        case 'D':
        case 'd': qtMask += '0'; break;
        case '+': qtMask += 'x'; break;
        case 'C':
        case 'c': qtMask += 'a'; break;
        case 'A':
        case 'a': qtMask += 'n'; break;
        case '*': qtMask += 'x'; break;
        default:
            // The backslash makes Qt take the template's character literally, even one that is a
            // mask code of its own, such as "0" or "A".
            qtMask += '\\';
            qtMask += ToQString(std::string_view(&inputTemplate[i], 1));
            break;
        }
    }
    qtMask += ';';
    qtMask += ToQString(std::string_view(&placeholder, 1));
    // The mask property and the input mask must both be set before SetValidChars runs, as it takes
    // the places from the one and the placeholder from the other.
    edit->setProperty(kMask, ToQString(mask));
    edit->setProperty(kTemplate, ToQString(inputTemplate));
    // Set only when absent, so a choice made through EnableGetMaskedCharsOnly before the mask, or
    // under an earlier one, is kept.
    if (!edit->property(kMaskedOnly).isValid())
        edit->setProperty(kMaskedOnly, true);
    edit->setInputMask(qtMask);
    SetValidChars(validChars);
    return true;
}

void CMaskedEdit::DisableMask()
{
    QLineEdit* edit = Edit(Widget());
    edit->setInputMask(QString());
    edit->setValidator(nullptr);
    // An invalid QVariant removes a dynamic property; with the mask gone, GetWindowText and
    // SetWindowText act as those of CEdit.
    edit->setProperty(kMask, QVariant());
    edit->setProperty(kTemplate, QVariant());
}

// May be called again while a mask is on. A set given before EnableMask is replaced by that call's
// own validChars.
void CMaskedEdit::SetValidChars(const std::string& validChars)
{
    QLineEdit* edit = Edit(Widget());
    edit->setProperty(kValid, ToQString(validChars));
    const QString mask = edit->property(kMask).toString();
    const QString inputMask = edit->inputMask();
    // Qt returns the input mask with ";" and the blank at its end, so the last character is the
    // placeholder.
    const QChar blank = inputMask.size() >= 2 ? inputMask.back() : QChar(' ');
    // The sign places always need a check: Qt's mask has no "+, - or blank".
    if (!mask.isEmpty() && (!validChars.empty() || mask.contains('+'))) {
        QString valid = ToQString(validChars);
        if (validChars.empty()) {
            // Printable ASCII, 0x20 to 0x7E, stands in for the empty set, which would otherwise
            // refuse each character typed.
            for (int c = 0x20; c < 0x7F; ++c)
                valid += QChar(c);
        }
        edit->setValidator(new CValidCharsValidator(edit, mask, valid, blank));
    } else {
        edit->setValidator(nullptr);
    }
}

void CMaskedEdit::EnableGetMaskedCharsOnly(bool maskedOnly)
{
    Widget()->setProperty(kMaskedOnly, maskedOnly);
}

std::string CMaskedEdit::GetWindowText() const
{
    const QLineEdit* edit = Edit(Widget());
    const QString mask = edit != nullptr ? edit->property(kMask).toString() : QString();
    if (mask.isEmpty())
        return CEdit::GetWindowText();
    // displayText keeps the placeholders, whereas text() drops them and would shift the characters
    // against the mask. "24/__/____" gives "24" and six blanks, or "24/  /    " with the fixed
    // characters.
    const QString shown = edit->displayText();
    const QString inputMask = edit->inputMask();
    const QChar blank = inputMask.size() >= 2 ? inputMask.back() : QChar(' ');
    const bool maskedOnly = edit->property(kMaskedOnly).toBool();
    QString text;
    for (qsizetype i = 0; i < mask.size() && i < shown.size(); ++i) {
        const bool place = IsMaskChar(static_cast<char>(mask[i].unicode()));
        if (place)
            text += shown[i] == blank ? QChar(' ') : shown[i];
        else if (!maskedOnly)
            text += shown[i];
    }
    return FromQString(text);
}

void CMaskedEdit::SetWindowText(const std::string& text)
{
    QLineEdit* edit = Edit(Widget());
    const QString mask = edit != nullptr ? edit->property(kMask).toString() : QString();
    if (mask.isEmpty()) {
        CEdit::SetWindowText(text);
        return;
    }
    const QString value = ToQString(text);
    const QString inputTemplate = edit->property(kTemplate).toString();
    const QString inputMask = edit->inputMask();
    const QChar blank = inputMask.size() >= 2 ? inputMask.back() : QChar(' ');
    QString full = inputTemplate;
    // A text of the mask's length is taken as whole, fixed characters included. Any other length
    // fills the places in order: with template "__/__/____", "24122024" becomes "24/12/2024" and
    // "24" becomes "24/__/____". Characters left over after the last place are dropped.
    if (value.size() == mask.size()) {
        full = value;
    } else {
        qsizetype next = 0;
        for (qsizetype i = 0; i < mask.size(); ++i) {
            if (IsMaskChar(static_cast<char>(mask[i].unicode())))
                full[i] = next < value.size() && value[next] != ' ' ? value[next] : blank;
            // Only a place uses up a character of the text; fixed positions keep what the template
            // gave them.
            if (IsMaskChar(static_cast<char>(mask[i].unicode())) && next < value.size())
                ++next;
        }
    }
    edit->setText(full);
}

} // namespace platform::ui
