// What the control classes share inside the layer (not for callers): notifying a widget's window, telling user input from code, selecting in a line edit.
#pragma once

#include "platform/ui/ListText.h"
#include "platform/ui/Text.h"
#include "platform/ui/Wnd.h"

#include <QLineEdit>
#include <QValidator>
#include <QWidget>

#include <algorithm>
#include <cstdint>

namespace platform::ui::detail {

// Passes the notification to the window that handles the widget; false when none does or none handled it.
inline bool Notify(QWidget* widget, CNotification& notification)
{
    CWnd* window = CWnd::FromHandle(widget);
    return window != nullptr && window->NotifyParent(notification);
}

inline bool Notify(QWidget* widget, Notification code)
{
    CNotification notification;
    notification.code = code;
    return Notify(widget, notification);
}

// Counts the mouse and key events being handled, so that a change made while
// one is handled counts as the user's and notifies, and a change made by code does not.
class CUserInput {
public:
    class CScope {
    public:
        explicit CScope(CUserInput& input) : m_input(input) { ++m_input.m_depth; }
        CScope(const CScope&) = delete;
        CScope& operator=(const CScope&) = delete;
        ~CScope() { --m_input.m_depth; }

    private:
        CUserInput& m_input;
    };

    bool IsUserInput() const { return m_depth > 0; }

private:
    int m_depth{0};
};

// Typed letters become capitals, as an ES_UPPERCASE edit or a CBS_UPPERCASE combo box makes them.
class CUpperCaseValidator : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int&) const override
    {
        input = ToQString(UpperListText(FromQString(input)));
        return Acceptable;
    }
};

// The widget's geometry from a rectangle of parent pixels, unless it is empty.
inline void PlaceWidget(QWidget* widget, const CRect& rect)
{
    if (!rect.IsRectEmpty())
        widget->setGeometry(rect.left, rect.top, rect.Width(), rect.Height());
}

// Selects the characters start to end of the edit (end -1 or past the text: to its end), as EM_SETSEL does.
inline void SelectText(QLineEdit& edit, int start, int end)
{
    const int length = static_cast<int>(edit.text().size());
    if (end < 0 || end > length)
        end = length;
    start = std::clamp(start, 0, end);
    edit.setSelection(start, end - start);
}

} // namespace platform::ui::detail
