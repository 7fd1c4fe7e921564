// Controls from a template: rectangles in dialog units, or a plain top-to-bottom form.
#include "platform/ui/DialogBuilder.h"

#include "platform/ui/Text.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QAbstractButton>
#include <QWidget>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include <algorithm>
#include <stdexcept>

namespace platform::ui {

namespace {

int MulDiv(int value, int numerator, int denominator)
{
    const long long product = static_cast<long long>(value) * numerator;
    const long long half = denominator / 2;
    return static_cast<int>(product >= 0 ? (product + half) / denominator : (product - half) / denominator);
}

bool IsButtonKind(ControlKind kind)
{
    return kind == ControlKind::PushButton || kind == ControlKind::DefPushButton;
}

std::unique_ptr<CWnd> CreateControl(const ControlTemplate& control, QWidget& window)
{
    const QString caption = ToQString(control.caption);
    switch (control.kind) {
    case ControlKind::PushButton:
    case ControlKind::DefPushButton: {
        auto* button = new QPushButton(caption, &window);
        button->setDefault(control.kind == ControlKind::DefPushButton);
        return std::make_unique<CButton>(button, control.id);
    }
    case ControlKind::CheckBox:
        return std::make_unique<CButton>(new QCheckBox(caption, &window), control.id);
    case ControlKind::RadioButton: {
        auto* radio = new QRadioButton(caption, &window);
        // Exclusion is by group (BuildControls), not by parent as Qt does by default.
        radio->setAutoExclusive(false);
        return std::make_unique<CButton>(radio, control.id);
    }
    case ControlKind::GroupBox:
        return std::make_unique<CButton>(new QGroupBox(caption, &window), control.id);
    case ControlKind::Static: {
        auto* label = new QLabel(caption, &window);
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(true);
        const Qt::Alignment across = (control.style & style::Center) != 0 ? Qt::AlignHCenter
                                     : (control.style & style::Right) != 0 ? Qt::AlignRight
                                                                           : Qt::AlignLeft;
        label->setAlignment(across | Qt::AlignTop);
        return std::make_unique<CStatic>(label, control.id);
    }
    case ControlKind::Edit: {
        auto* edit = new QLineEdit(caption, &window);
        if ((control.style & style::Password) != 0)
            edit->setEchoMode(QLineEdit::Password);
        if ((control.style & style::ReadOnly) != 0)
            edit->setReadOnly(true);
        if ((control.style & style::Number) != 0)
            edit->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]*"), edit));
        return std::make_unique<CEdit>(edit, control.id);
    }
    }
    throw std::logic_error("Unknown control kind");
}

// Labels with captions, edits beside their label, group boxes around the
// controls that follow them, and the push buttons in a row at the bottom.
void LayOutForm(QWidget& window, const DialogTemplate& dialogTemplate, const std::vector<std::unique_ptr<CWnd>>& controls)
{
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
            current = form;
            continue;
        }
        if (kind == ControlKind::GroupBox) {
            current = new QVBoxLayout(static_cast<QGroupBox*>(widget));
            form->addWidget(widget);
            groupHasControls = false;
            continue;
        }
        // A control that starts a new group after the first ends the group box.
        if (current != form && groupHasControls && (specs[i].style & style::Group) != 0)
            current = form;
        groupHasControls = true;
        if (kind == ControlKind::Static && i + 1 < specs.size() && specs[i + 1].kind == ControlKind::Edit) {
            auto* row = new QHBoxLayout;
            row->addWidget(widget);
            row->addWidget(controls[i + 1]->GetWidget(), 1);
            current->addLayout(row);
            ++i;
            continue;
        }
        current->addWidget(widget);
    }
    form->addStretch(1);
    form->addLayout(buttons);
    QSize size = window.sizeHint();
    if (dialogTemplate.size) {
        const QSize base = DialogBaseUnits(window.font());
        size = size.expandedTo(QSize(MulDiv(dialogTemplate.size->width, base.width(), 4),
                                     MulDiv(dialogTemplate.size->height, base.height(), 8)));
    }
    window.setFixedSize(size);
}

} // namespace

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

QSize DialogBaseUnits(const QFont& font)
{
    const QFontMetrics metrics(font);
    const int letters = metrics.horizontalAdvance("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    return QSize((letters / 26 + 1) / 2, metrics.height());
}

QRect DialogUnitsToPixels(const DialogRect& rect, QSize baseUnits)
{
    const int bx = baseUnits.width();
    const int by = baseUnits.height();
    return QRect(MulDiv(rect.x, bx, 4), MulDiv(rect.y, by, 8), MulDiv(rect.width, bx, 4), MulDiv(rect.height, by, 8));
}

std::vector<std::unique_ptr<CWnd>> BuildControls(QWidget& window, const DialogTemplate& dialogTemplate)
{
    const auto& specs = dialogTemplate.controls;
    const auto withRect = std::count_if(specs.begin(), specs.end(), [](const ControlTemplate& c) { return c.rect.has_value(); });
    if (withRect != 0 && withRect != static_cast<long>(specs.size()))
        throw std::logic_error("Dialog " + std::to_string(dialogTemplate.id) +
                               ": either every control has a rectangle or none has");

    std::vector<std::unique_ptr<CWnd>> controls;
    QButtonGroup* group = nullptr;
    for (const ControlTemplate& spec : specs) {
        controls.push_back(CreateControl(spec, window));
        QWidget* widget = controls.back()->GetWidget();
        if ((spec.style & style::Group) != 0)
            group = nullptr;
        if (spec.kind == ControlKind::RadioButton) {
            if (group == nullptr)
                group = new QButtonGroup(&window);
            group->addButton(static_cast<QRadioButton*>(widget));
        }
        if ((spec.style & style::Disabled) != 0)
            widget->setEnabled(false);
        if ((spec.style & style::Hidden) != 0)
            widget->hide();
    }
    // A label's mnemonic moves the focus to the control after it.
    for (std::size_t i = 0; i + 1 < specs.size(); ++i) {
        if (specs[i].kind == ControlKind::Static && specs[i].caption.find('&') != std::string::npos)
            static_cast<QLabel*>(controls[i]->GetWidget())->setBuddy(controls[i + 1]->GetWidget());
    }

    if (withRect == 0) {
        LayOutForm(window, dialogTemplate, controls);
        return controls;
    }
    const QSize base = DialogBaseUnits(window.font());
    for (std::size_t i = 0; i < specs.size(); ++i)
        controls[i]->GetWidget()->setGeometry(DialogUnitsToPixels(*specs[i].rect, base));
    const DialogSize size = dialogTemplate.size.value_or(DialogSize{});
    QSize pixels(MulDiv(size.width, base.width(), 4), MulDiv(size.height, base.height(), 8));
    if (!dialogTemplate.size) {
        // Without a size: the controls' extent and a margin like the left and top one.
        QRect extent;
        for (const auto& control : controls)
            extent = extent.united(control->GetWidget()->geometry());
        pixels = QSize(extent.right() + 1 + extent.left(), extent.bottom() + 1 + extent.top());
    }
    window.setFixedSize(pixels);
    return controls;
}

void ConnectNotifications(const std::vector<std::unique_ptr<CWnd>>& controls, const DialogTemplate& dialogTemplate,
                          QObject* context, std::function<void(Notification, int)> notify)
{
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const int id = dialogTemplate.controls[i].id;
        QWidget* widget = controls[i]->GetWidget();
        if (auto* button = qobject_cast<QAbstractButton*>(widget))
            QObject::connect(button, &QAbstractButton::clicked, context, [notify, id] { notify(Notification::Clicked, id); });
        else if (auto* edit = qobject_cast<QLineEdit*>(widget))
            QObject::connect(edit, &QLineEdit::textChanged, context, [notify, id] { notify(Notification::Changed, id); });
    }
}

} // namespace platform::ui
