// Spin buttons: two auto-repeating arrow buttons, the parent's consent to each step, the buddy that shows the position.
#include "platform/ui/SpinButtonCtrl.h"

#include "platform/ui/ControlWidgets.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/Text.h"

#include <QBoxLayout>
#include <QEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QToolButton>

#include <charconv>
#include <algorithm>
#include <cctype>
#include <string>

namespace platform::ui {

namespace {

// Steps a position by arrow buttons or the buddy's Up and Down keys, asking the parent first. Both
// inputs end in Step, which reads the current position, sends DeltaPos and, unless refused, stores
// the new position, writes it to the buddy and sends Scroll. With SetBuddyInt the number is held
// twice, in m_pos and as the buddy's text: Position prefers a valid text, so a number typed by the
// user counts, and ShowInBuddy writes m_pos back. The CSpinButtonCtrl methods work on the same
// fields through Spin, so a spin widget must be attached first.
class CSpinWidget : public QWidget {
public:
    CSpinWidget(QWidget* parent, std::uint64_t style)
        : QWidget(parent), m_wrap((style & style::Wrap) != 0), m_arrowKeys((style & style::ArrowKeys) != 0),
          m_buddyInt((style & style::SetBuddyInt) != 0)
    {
        const bool horizontal = (style & style::Horizontal) != 0;
        auto* layout = new QBoxLayout(horizontal ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom, this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        // Left and right, or up above down.
        if (horizontal) {
            AddArrow(layout, Qt::LeftArrow, -1);
            AddArrow(layout, Qt::RightArrow, +1);
        } else {
            AddArrow(layout, Qt::UpArrow, +1);
            AddArrow(layout, Qt::DownArrow, -1);
        }
        setFocusPolicy(Qt::NoFocus);
    }

    // Lower above upper means that the number falls towards the upper end; code that needs the
    // plain bounds takes min and max of the two.
    int m_lower{100};
    int m_upper{0};
    int m_pos{0};
    int m_base{10};
    bool m_wrap;
    bool m_arrowKeys;
    bool m_buddyInt;
    CWnd* m_buddy{nullptr};
    // Turns null when the buddy's widget is destroyed; m_buddy is called only after this has been
    // tested.
    QPointer<QWidget> m_buddyWidget;

    void SetBuddy(CWnd* buddy)
    {
        if (m_buddyWidget != nullptr)
            m_buddyWidget->removeEventFilter(this);
        m_buddy = buddy;
        m_buddyWidget = buddy != nullptr ? buddy->GetWidget() : nullptr;
        if (m_buddyWidget != nullptr && m_arrowKeys)
            m_buddyWidget->installEventFilter(this);
        ShowInBuddy();
    }

    // The position, read back from a buddy that shows it.
    int Position() const
    {
        if (m_buddyInt && m_buddy != nullptr && m_buddyWidget != nullptr) {
            std::string text = m_buddy->GetWindowText();
            // from_chars takes no 0x prefix, so it is cut off: "0x1F" becomes "1F" and gives 31.
            if (m_base == 16 && text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X'))
                text.erase(0, 2);
            int value = 0;
            const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, m_base);
            // The text counts only if it is a number to its last character and lies within the
            // range; with 0 to 100, "12a" and "150" both fall back to m_pos.
            if (!text.empty() && error == std::errc() && end == text.data() + text.size() &&
                value >= std::min(m_lower, m_upper) &&
                value <= std::max(m_lower, m_upper))
                return value;
        }
        return m_pos;
    }

    void ShowInBuddy()
    {
        if (!m_buddyInt || m_buddy == nullptr || m_buddyWidget == nullptr)
            return;
        char text[40];
        const auto result = std::to_chars(text, text + sizeof text, m_pos, m_base);
        std::string shown(text, result.ptr);
        if (m_base == 16) {
            for (char& c : shown)
                c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
            shown = "0x" + shown;
        }
        m_buddy->SetWindowText(shown);
    }

    // One step of the user: towards the upper end (+1) or the lower end (-1).
    void Step(int towardsUpper)
    {
        const int pos = Position();
        // delta carries the sign of the number, not of the arrow: with the range 100 to 0, a step
        // towards the upper end from 50 has delta -1 and leads to 49.
        const int delta = m_upper >= m_lower ? towardsUpper : -towardsUpper;
        CNotification notification;
        notification.code = Notification::DeltaPos;
        notification.pos = pos;
        notification.delta = delta;
        detail::Notify(this, notification);
        if (notification.result != 0)
            return;
        const int low = std::min(m_lower, m_upper);
        const int high = std::max(m_lower, m_upper);
        // Uses notification.delta as it stands after the handler, and a wide sum so that a step
        // past the largest int cannot overflow. Wrapping lands on the opposite end, not on a
        // remainder: in 0 to 10, a delta of 5 from 8 gives 0 with Wrap and 10 without.
        long long next = static_cast<long long>(pos) + notification.delta;
        if (next < low)
            next = m_wrap ? high : low;
        else if (next > high)
            next = m_wrap ? low : high;
        m_pos = static_cast<int>(next);
        ShowInBuddy();
        // Sent after m_pos and the buddy are updated, and also when the position stayed at the end
        // of its range.
        CNotification scroll;
        scroll.code = Notification::Scroll;
        scroll.pos = m_pos;
        detail::Notify(this, scroll);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_buddyWidget && event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Up || key == Qt::Key_Down) {
                // The key is consumed after the step, so the buddy does not act on it itself.
                Step(key == Qt::Key_Up ? +1 : -1);
                return true;
            }
        }
        return QWidget::eventFilter(watched, event);
    }

private:
    void AddArrow(QBoxLayout* layout, Qt::ArrowType arrow, int towardsUpper)
    {
        auto* button = new QToolButton(this);
        button->setArrowType(arrow);
        button->setAutoRepeat(true);
        button->setFocusPolicy(Qt::NoFocus);
        button->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
        layout->addWidget(button);
        connect(button, &QToolButton::clicked, this, [this, towardsUpper] { Step(towardsUpper); });
    }
};

CSpinWidget* Spin(QWidget* widget)
{
    return static_cast<CSpinWidget*>(widget);
}

} // namespace

bool CSpinButtonCtrl::Create(std::uint64_t style, const CRect& rect, QWidget* parent, int id)
{
    auto* spin = new CSpinWidget(parent, style);
    detail::PlaceWidget(spin, rect);
    Attach(spin);
    SetDlgCtrlID(id);
    return true;
}

bool CSpinButtonCtrl::Create(std::uint64_t style, const CRect& rect, CWnd* parent, int id)
{
    return parent != nullptr && parent->GetWidget() != nullptr && Create(style, rect, parent->GetWidget(), id);
}

void CSpinButtonCtrl::SetRange(short lower, short upper)
{
    SetRange32(lower, upper);
}

void CSpinButtonCtrl::SetRange32(int lower, int upper)
{
    CSpinWidget* spin = Spin(Widget());
    spin->m_lower = lower;
    spin->m_upper = upper;
    // The kept position follows the new range: 50 becomes 10 under 0 to 10. The buddy's text is
    // not rewritten here.
    spin->m_pos = std::clamp(spin->m_pos, std::min(lower, upper), std::max(lower, upper));
}

void CSpinButtonCtrl::GetRange(int& lower, int& upper) const
{
    GetRange32(lower, upper);
    lower = static_cast<short>(lower);
    upper = static_cast<short>(upper);
}

void CSpinButtonCtrl::GetRange32(int& lower, int& upper) const
{
    lower = Spin(Widget())->m_lower;
    upper = Spin(Widget())->m_upper;
}

int CSpinButtonCtrl::SetPos(int pos)
{
    // An int beyond 16 bits wraps before it is clamped: 40000 becomes -25536, and then 0 in the
    // range 0 to 100.
    return static_cast<short>(SetPos32(static_cast<short>(pos)));
}

int CSpinButtonCtrl::SetPos32(int pos)
{
    CSpinWidget* spin = Spin(Widget());
    // Read first, because ShowInBuddy replaces the text that the previous position may come from.
    const int previous = spin->Position();
    spin->m_pos = std::clamp(pos, std::min(spin->m_lower, spin->m_upper), std::max(spin->m_lower, spin->m_upper));
    spin->ShowInBuddy();
    return previous;
}

int CSpinButtonCtrl::GetPos() const
{
    return static_cast<short>(GetPos32());
}

int CSpinButtonCtrl::GetPos32() const
{
    return Spin(Widget())->Position();
}

CWnd* CSpinButtonCtrl::SetBuddy(CWnd* buddy)
{
    CWnd* previous = GetBuddy();
    Spin(Widget())->SetBuddy(buddy);
    return previous;
}

CWnd* CSpinButtonCtrl::GetBuddy() const
{
    const CSpinWidget* spin = Spin(Widget());
    return spin->m_buddyWidget != nullptr ? spin->m_buddy : nullptr;
}

int CSpinButtonCtrl::SetBase(int base)
{
    CSpinWidget* spin = Spin(Widget());
    const int previous = spin->m_base;
    // Any other base answers 0 and leaves the old one in force.
    if (base != 10 && base != 16)
        return 0;
    spin->m_base = base;
    spin->ShowInBuddy();
    return previous;
}

int CSpinButtonCtrl::GetBase() const
{
    return Spin(Widget())->m_base;
}

} // namespace platform::ui
