// Controls from a template: rectangles in dialog units, or a plain top-to-bottom form.
#include "platform/ui/DialogBuilder.h"

#include "platform/ui/ComboBox.h"
#include "platform/ui/ControlWidgets.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/ListCtrl.h"
#include "platform/ui/MaskedEdit.h"
#include "platform/ui/ProgressCtrl.h"
#include "platform/ui/SliderCtrl.h"
#include "platform/ui/SpinButtonCtrl.h"
#include "platform/ui/Text.h"
#include "platform/ui/TreeCtrl.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDialog>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QValidator>
#include <QVBoxLayout>

#include <algorithm>
#include <stdexcept>

namespace platform::ui {

namespace {

// Multiplies in 64 bits, so the product of two ints cannot overflow, and rounds halves away from
// zero for the positive denominators used here. With 7 * 6 / 4: 42 + 2 = 44, giving 11 for 10.5;
// with -7 it is -42 - 2 = -44, giving -11. Without the sign test, the plain division, which cuts
// towards zero, would round negative positions differently from positive ones.
int MulDiv(int value, int numerator, int denominator)
{
    const long long product = static_cast<long long>(value) * numerator;
    const long long half = denominator / 2;
    return static_cast<int>(product >= 0 ? (product + half) / denominator : (product - half) / denominator);
}

// Picks out what LayOutForm moves to the bottom row. Check boxes and radio buttons are not among
// them and stay in the flow of the form, although CreateControl makes them in the same case.
bool IsButtonKind(ControlKind kind)
{
    return kind == ControlKind::PushButton || kind == ControlKind::DefPushButton;
}

// Kinds that stand in one row beside the label before them in the plain form.
bool IsFieldKind(ControlKind kind)
{
    return kind == ControlKind::Edit || kind == ControlKind::ComboBox || kind == ControlKind::DropList ||
           kind == ControlKind::Slider || kind == ControlKind::Spin || kind == ControlKind::Progress;
}

// A one-line edit that tells its parent when it gets and loses the focus.
class CLineEditWidget : public QLineEdit {
public:
    using QLineEdit::QLineEdit;

protected:
    // The base class runs first, so the edit has finished its own focus handling (cursor,
    // selection) by the time a handler for the notification looks at it or changes it.
    void focusInEvent(QFocusEvent* event) override
    {
        QLineEdit::focusInEvent(event);
        detail::Notify(this, Notification::SetFocus);
    }
    void focusOutEvent(QFocusEvent* event) override
    {
        QLineEdit::focusOutEvent(event);
        detail::Notify(this, Notification::KillFocus);
    }
};

// A multi-line edit; without style::WantReturn, Enter goes to the dialog's default button.
class CTextEditWidget : public QPlainTextEdit {
public:
    CTextEditWidget(QWidget* parent, bool wantReturn) : QPlainTextEdit(parent), m_wantReturn(wantReturn) {}

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        if (!m_wantReturn && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
            event->modifiers() == Qt::NoModifier) {
            // An ignored key event travels on to the parent widget, and so reaches the dialog,
            // which presses its default button. Return with a modifier such as Shift does not pass
            // this test and goes to the editor.
            event->ignore();
            return;
        }
        QPlainTextEdit::keyPressEvent(event);
    }
    void focusInEvent(QFocusEvent* event) override
    {
        QPlainTextEdit::focusInEvent(event);
        detail::Notify(this, Notification::SetFocus);
    }
    void focusOutEvent(QFocusEvent* event) override
    {
        QPlainTextEdit::focusOutEvent(event);
        detail::Notify(this, Notification::KillFocus);
    }

private:
    bool m_wantReturn;
};

// A label; with style::Notify a click on it tells the parent.
class CLabelWidget : public QLabel {
public:
    CLabelWidget(const QString& text, QWidget* parent, bool notify) : QLabel(text, parent), m_notify(notify) {}

protected:
    // A click counts when the left button is released over the label: a press that is dragged off
    // it and released outside notifies nobody. The property is read at each release, so it takes
    // effect also when it is set long after the label was made.
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        QLabel::mouseReleaseEvent(event);
        const bool notify = m_notify || property("yq.notify").toBool(); // a subclassing link may ask for it
        if (notify && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
            detail::Notify(this, Notification::Clicked);
    }

private:
    bool m_notify;
};

// For control classes that make their own widget in Create. The rectangle is left empty because
// BuildControls places the control later, by its dialog units or through the form's layouts.
template <class Control>
std::unique_ptr<CWnd> CreateByClass(const ControlTemplate& control, QDialog& window)
{
    auto created = std::make_unique<Control>();
    created->Create(control.style, {}, &window, control.id);
    return created;
}

// Makes the widget for one template entry and the CWnd object that stands for it. The widget
// becomes a child of the window, which deletes it at the latest when it goes itself. Position,
// Group, Disabled, Hidden and the spin buddy are left to BuildControls, since some of them depend
// on the neighbouring entries.
std::unique_ptr<CWnd> CreateControl(const ControlTemplate& control, QDialog& window)
{
    const QString caption = ToQString(control.caption);
    switch (control.kind) {
    case ControlKind::PushButton:
    case ControlKind::DefPushButton:
    case ControlKind::CheckBox:
    case ControlKind::RadioButton: {
        QAbstractButton* button = nullptr;
        if (control.kind == ControlKind::CheckBox) {
            button = new QCheckBox(caption, &window);
        } else if (control.kind == ControlKind::RadioButton) {
            auto* radio = new QRadioButton(caption, &window);
            // Exclusion is by group (BuildControls), not by parent as Qt does by default.
            radio->setAutoExclusive(false);
            button = radio;
        } else {
            auto* push = new QPushButton(caption, &window);
            push->setDefault(control.kind == ControlKind::DefPushButton);
            button = push;
        }
        // The clicked signal comes from the user or from click(), not from setChecked, so code
        // that sets a check state this way raises no notification. With the button as context
        // object, the connection ends with the button and the captured pointer cannot outlive it.
        QObject::connect(button, &QAbstractButton::clicked, button, [button] { detail::Notify(button, Notification::Clicked); });
        return std::make_unique<CButton>(button, control.id);
    }
    case ControlKind::GroupBox:
        return std::make_unique<CButton>(new QGroupBox(caption, &window), control.id);
    case ControlKind::Static: {
        auto* label = new CLabelWidget(caption, &window, (control.style & style::Notify) != 0);
        // Plain text keeps a caption with characters such as < from being taken for rich text.
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(true);
        // Center wins when both Center and Right are set.
        const Qt::Alignment across = (control.style & style::Center) != 0 ? Qt::AlignHCenter
                                     : (control.style & style::Right) != 0 ? Qt::AlignRight
                                                                           : Qt::AlignLeft;
        label->setAlignment(across | Qt::AlignTop);
        return std::make_unique<CStatic>(label, control.id);
    }
    case ControlKind::Frame: {
        auto* frame = new QLabel(&window);
        frame->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        return std::make_unique<CStatic>(frame, control.id);
    }
    case ControlKind::MaskedEdit: {
        auto* edit = new CLineEditWidget(caption, &window);
        QObject::connect(edit, &QLineEdit::textChanged, edit, [edit] { detail::Notify(edit, Notification::Changed); });
        return std::make_unique<CMaskedEdit>(edit, control.id);
    }
    case ControlKind::Edit: {
        if ((control.style & style::Multiline) != 0) {
            auto* text = new CTextEditWidget(&window, (control.style & style::WantReturn) != 0);
            // The caption goes in before the signal is connected, so the initial text raises no
            // Changed notification. The one-line edits keep the same order by taking it in their
            // constructor.
            text->setPlainText(caption);
            text->setReadOnly((control.style & style::ReadOnly) != 0);
            if ((control.style & style::AutoHScroll) != 0)
                text->setLineWrapMode(QPlainTextEdit::NoWrap);
            // Tab moves on to the next control; otherwise the editor would take it as text and
            // hold the keyboard user inside.
            text->setTabChangesFocus(true);
            QObject::connect(text, &QPlainTextEdit::textChanged, text, [text] { detail::Notify(text, Notification::Changed); });
            return std::make_unique<CEdit>(text, control.id);
        }
        auto* edit = new CLineEditWidget(caption, &window);
        if ((control.style & style::Password) != 0)
            edit->setEchoMode(QLineEdit::Password);
        if ((control.style & style::ReadOnly) != 0)
            edit->setReadOnly(true);
        // An edit holds one validator, so Number wins over UpperCase when both are set. The
        // pattern also accepts the empty text, which lets the user clear the field.
        if ((control.style & style::Number) != 0)
            edit->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]*"), edit));
        else if ((control.style & style::UpperCase) != 0)
            edit->setValidator(new detail::CUpperCaseValidator(edit));
        QObject::connect(edit, &QLineEdit::textChanged, edit, [edit] { detail::Notify(edit, Notification::Changed); });
        return std::make_unique<CEdit>(edit, control.id);
    }
    case ControlKind::ComboBox:
    case ControlKind::DropList: {
        auto combo = std::make_unique<CComboBox>();
        // A DropList entry need not carry the DropDownList style itself: the kind adds it here.
        // The bit lies above the lower 32, so the variable must stay 64 bits wide.
        const std::uint64_t kind = control.kind == ControlKind::DropList ? style::DropDownList : 0;
        combo->Create(control.style | kind, {}, &window, control.id);
        return combo;
    }
    case ControlKind::ListBox:
        return CreateByClass<CListBox>(control, window);
    case ControlKind::TreeCtrl:
        return CreateByClass<CTreeCtrl>(control, window);
    case ControlKind::ListCtrl:
        return CreateByClass<CListCtrl>(control, window);
    case ControlKind::Slider:
        return CreateByClass<CSliderCtrl>(control, window);
    case ControlKind::Spin:
        return CreateByClass<CSpinButtonCtrl>(control, window);
    case ControlKind::Progress:
        return CreateByClass<CProgressCtrl>(control, window);
    }
    // Each enumerator returns from its case above; only a value outside the enumeration gets here.
    throw std::logic_error("Unknown control kind");
}

// Labels with captions, edits beside their label, group boxes around the
// controls that follow them, and the push buttons in a row at the bottom.
void LayOutForm(QDialog& window, const DialogTemplate& dialogTemplate, const std::vector<std::unique_ptr<CWnd>>& controls)
{
    // Entry i of the template and controls[i] are the same control throughout. The layout named
    // current receives the next control: the form itself or the inside of the latest group box.
    auto* form = new QVBoxLayout(&window);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    QVBoxLayout* current = form;
    bool groupHasControls = false;
    const auto& specs = dialogTemplate.controls;
    for (std::size_t i = 0; i < specs.size(); ++i) {
        QWidget* widget = controls[i]->GetWidget();
        const ControlKind kind = specs[i].kind;
        if (IsButtonKind(kind)) {
            buttons->addWidget(widget);
            // A push button also closes an open group box: what follows it in the template stands
            // in the form again.
            current = form;
            continue;
        }
        if (kind == ControlKind::GroupBox) {
            // Putting controls into this layout makes them Qt children of the group box, unlike in
            // a template with rectangles, where they remain its siblings. The box itself goes into
            // the form, not into current, so group boxes never nest.
            current = new QVBoxLayout(static_cast<QGroupBox*>(widget));
            form->addWidget(widget);
            // Lets the first control inside carry the Group style without ending the box at once.
            // For a group box, a radio button with Group, a second radio button and a check box
            // with Group, the two radio buttons land inside and the check box below the box.
            groupHasControls = false;
            continue;
        }
        // A control that starts a new group after the first ends the group box.
        if (current != form && groupHasControls && (specs[i].style & style::Group) != 0)
            current = form;
        groupHasControls = true;
        // The label and its field share a row, in which the field takes the spare width. The extra
        // step of i keeps the field from being placed a second time; for the pair, it is the
        // label's Group style that decides whether the group box ends.
        if (kind == ControlKind::Static && i + 1 < specs.size() && IsFieldKind(specs[i + 1].kind)) {
            auto* row = new QHBoxLayout;
            row->addWidget(widget);
            row->addWidget(controls[i + 1]->GetWidget(), 1);
            current->addLayout(row);
            ++i;
            continue;
        }
        current->addWidget(widget);
    }
    // The stretch takes up spare height, so the rows stay together at the top. The button row is
    // added only now and therefore comes last, wherever the buttons stand in the template.
    form->addStretch(1);
    form->addLayout(buttons);
    QSize size = window.sizeHint();
    if (dialogTemplate.size) {
        const QSize base = DialogBaseUnits(window.font());
        // The template's size can enlarge the form but not shrink it below what the layouts need:
        // a hint of 300 x 200 and a template size of 250 x 260 pixels give 300 x 260.
        size = size.expandedTo(
            DialogUnitsToPixels({0, 0, dialogTemplate.size->width, dialogTemplate.size->height}, base).size());
    }
    window.setFixedSize(size);
}

} // namespace

// The face must match a listed name exactly, including case; an empty face also gives the system
// font. A point size of zero or less keeps the size the chosen font already has.
QFont DialogQFont(const DialogFont& font)
{
    static const char* const kWindowsFaces[] = {"MS Shell Dlg", "MS Shell Dlg 2", "MS Sans Serif",
                                                "Microsoft Sans Serif", "Tahoma", "Segoe UI"};
    const bool windowsFace = std::any_of(std::begin(kWindowsFaces), std::end(kWindowsFaces),
                                         [&](const char* face) { return font.face == face; });
    QFont result = windowsFace || font.face.empty() ? QFontDatabase::systemFont(QFontDatabase::GeneralFont)
                                                    : QFont(ToQString(font.face));
    if (font.pointSize > 0)
        result.setPointSize(font.pointSize);
    return result;
}

// Dividing by 26 gives twice the average width of the 52 letters, and (n + 1) / 2 halves that with
// rounding. An advance of 338 gives 13, then 14 / 2 = 7 for an average of 6.5; 320 gives 12, then
// 13 / 2 = 6.
QSize DialogBaseUnits(const QFont& font)
{
    const QFontMetrics metrics(font);
    const int letters = metrics.horizontalAdvance("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    return QSize((letters / 26 + 1) / 2, metrics.height());
}

// Width and height are scaled on their own, not derived from the far edges, so controls of equal
// size in units are equally large in pixels wherever they stand. With base units 6 x 13, the
// rectangle 7, 7, 50, 14 becomes 11, 11, 75, 23.
QRect DialogUnitsToPixels(const DialogRect& rect, QSize baseUnits)
{
    const int bx = baseUnits.width();
    const int by = baseUnits.height();
    return QRect(MulDiv(rect.x, bx, 4), MulDiv(rect.y, by, 8), MulDiv(rect.width, bx, 4), MulDiv(rect.height, by, 8));
}

// The window must have its font before this call, as the base units are measured from it. The
// result has one entry per template control, in the same order, and the later passes rely on that
// to pair specs[i] with controls[i].
std::vector<std::unique_ptr<CWnd>> BuildControls(QDialog& window, const DialogTemplate& dialogTemplate)
{
    const auto& specs = dialogTemplate.controls;
    const auto withRect = std::count_if(specs.begin(), specs.end(), [](const ControlTemplate& c) { return c.rect.has_value(); });
    // Checked before a widget is made, so a mixed template leaves the window untouched. A template
    // with no controls passes and is laid out as a plain form.
    if (withRect != 0 && withRect != static_cast<long>(specs.size()))
        throw std::logic_error("Dialog " + std::to_string(dialogTemplate.id) +
                               ": either every control has a rectangle or none has");

    std::vector<std::unique_ptr<CWnd>> controls;
    // The group that the next radio button joins; null means that it starts a new one.
    QButtonGroup* group = nullptr;
    for (const ControlTemplate& spec : specs) {
        controls.push_back(CreateControl(spec, window));
        QWidget* widget = controls.back()->GetWidget();
        // Must come before the radio button is added, so that one with the Group style opens its
        // own group instead of joining the last. Any kind of control can end a group: radio A with
        // Group, radio B, an edit with Group and radio C give the groups A, B and C alone.
        if ((spec.style & style::Group) != 0)
            group = nullptr;
        if (spec.kind == ControlKind::RadioButton) {
            if (group == nullptr)
                group = new QButtonGroup(&window);
            group->addButton(static_cast<QRadioButton*>(widget));
        }
        // The spin button is already in the list, so its predecessor is at size - 2, and a spin
        // button that comes first gets no buddy. The pointer stays good while the vector grows,
        // because only the unique_ptrs move and not the objects they own.
        if (spec.kind == ControlKind::Spin && (spec.style & style::AutoBuddy) != 0 && controls.size() >= 2)
            static_cast<CSpinButtonCtrl*>(controls.back().get())->SetBuddy(controls[controls.size() - 2].get());
        if ((spec.style & style::Disabled) != 0)
            widget->setEnabled(false);
        // An explicitly hidden child stays hidden when the window is shown, and in the plain form
        // the layouts leave no room for it.
        if ((spec.style & style::Hidden) != 0)
            widget->hide();
    }
    // A label's mnemonic moves the focus to the control after it.
    for (std::size_t i = 0; i + 1 < specs.size(); ++i) {
        // Needs a pass of its own, since the control after a label does not exist yet while the
        // label is being made. The cast holds because CreateControl makes a QLabel for each
        // Static.
        if (specs[i].kind == ControlKind::Static && specs[i].caption.find('&') != std::string::npos)
            static_cast<QLabel*>(controls[i]->GetWidget())->setBuddy(controls[i + 1]->GetWidget());
    }

    if (withRect == 0) {
        LayOutForm(window, dialogTemplate, controls);
        return controls;
    }
    const QSize base = DialogBaseUnits(window.font());
    for (std::size_t i = 0; i < specs.size(); ++i) {
        // Every control has a rectangle here: the check at the top refused a mixture, and the
        // plain form has returned already.
        QRect place = DialogUnitsToPixels(*specs[i].rect, base);
        // A combo box's rectangle reaches down over its opened list; the box itself is one line high.
        if (specs[i].kind == ControlKind::ComboBox || specs[i].kind == ControlKind::DropList)
            place.setHeight(controls[i]->GetWidget()->sizeHint().height());
        controls[i]->GetWidget()->setGeometry(place);
    }
    // A missing size gives 0 x 0 for the moment and is replaced below.
    const DialogSize size = dialogTemplate.size.value_or(DialogSize{});
    QSize pixels(MulDiv(size.width, base.width(), 4), MulDiv(size.height, base.height(), 8));
    if (!dialogTemplate.size) {
        // Without a size: the controls' extent and a margin like the left and top one.
        QRect extent;
        // Uniting with the empty starting rectangle yields the first control's own geometry, so
        // the origin does not count as covered. Hidden controls count as well, which leaves room
        // for showing them later.
        for (const auto& control : controls)
            extent = extent.united(control->GetWidget()->geometry());
        // QRect::right() is the last pixel inside, hence the + 1. Controls that reach from x = 10
        // to 209 give 209 + 1 + 10 = 220, a margin of 10 on both sides.
        pixels = QSize(extent.right() + 1 + extent.left(), extent.bottom() + 1 + extent.top());
    }
    window.setFixedSize(pixels);
    return controls;
}

} // namespace platform::ui
