// Sliders over QSlider: ticks drawn at the range's ends, a frequency and single positions; the user's moves notify.
#include "platform/ui/SliderCtrl.h"

#include "platform/ui/ControlWidgets.h"
#include "platform/ui/DialogTemplate.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>

#include <algorithm>
#include <set>

namespace platform::ui {

namespace {

// Extends QSlider with its own ticks and tells the user's moves apart from moves made by code. The
// mouse, key and wheel handlers open a user-input scope around the QSlider handler; a value change
// inside it reaches sliderChange, which sends Scroll, while one outside any scope passes silently.
// The tick settings live in the widget and are merged afresh at each paint. The CSliderCtrl
// methods reach that state through Slider, whose cast is unchecked, so a CSliderWidget must be
// attached before they are called.
class CSliderWidget : public QSlider {
public:
    CSliderWidget(QWidget* parent, std::uint64_t style)
        : QSlider((style & style::Vertical) != 0 ? Qt::Vertical : Qt::Horizontal, parent),
          m_autoTicks((style & style::AutoTicks) != 0), m_bothSides((style & style::TicksBoth) != 0),
          m_noTicks((style & style::NoTicks) != 0)
    {
        setRange(0, 100);
        setSingleStep(1);
        setPageStep(20);
        // Ticks are drawn here; Qt's own would stand at its interval only.
        setTickPosition(QSlider::NoTicks);
    }

    int m_frequency{1};
    std::set<int> m_tics;

protected:
    void sliderChange(SliderChange change) override
    {
        QSlider::sliderChange(change);
        // The base handler has run, so value() already holds the new position; other kinds of
        // change, such as a new step, send nothing.
        if (change == SliderValueChange && m_input.IsUserInput()) {
            CNotification notification;
            notification.code = Notification::Scroll;
            notification.pos = value();
            detail::Notify(this, notification);
        }
    }
    void mousePressEvent(QMouseEvent* event) override
    {
        const detail::CUserInput::CScope user(m_input);
        m_pressed = event->button() == Qt::LeftButton;
        QSlider::mousePressEvent(event);
    }
    void mouseMoveEvent(QMouseEvent* event) override
    {
        const detail::CUserInput::CScope user(m_input);
        QSlider::mouseMoveEvent(event);
    }
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        {
            // The scope ends before ReleasedCapture goes out: a Scroll caused by the release comes
            // first, and a handler that then moves the slider does so outside this scope.
            const detail::CUserInput::CScope user(m_input);
            QSlider::mouseReleaseEvent(event);
        }
        if (m_pressed && event->button() == Qt::LeftButton) {
            m_pressed = false;
            detail::Notify(this, Notification::ReleasedCapture);
        }
    }
    void keyPressEvent(QKeyEvent* event) override
    {
        // Keys and the wheel send Scroll for a changed value but no ReleasedCapture, which needs a
        // left-button press first.
        const detail::CUserInput::CScope user(m_input);
        QSlider::keyPressEvent(event);
    }
    void wheelEvent(QWheelEvent* event) override
    {
        const detail::CUserInput::CScope user(m_input);
        QSlider::wheelEvent(event);
    }
    void paintEvent(QPaintEvent* event) override
    {
        QSlider::paintEvent(event);
        if (m_noTicks || maximum() <= minimum())
            return;
        // A set merges ticks that fall together: with range 0 to 100, automatic ticks at frequency
        // 30 and a single tick at 60, the marks stand at 0, 30, 60, 90 and 100.
        std::set<int> ticks = m_tics;
        ticks.insert(minimum());
        ticks.insert(maximum());
        if (m_autoTicks && m_frequency > 0) {
            // The counter is wider than int, so the last addition cannot overflow when the maximum
            // lies near the largest int.
            for (long long pos = minimum(); pos <= maximum(); pos += m_frequency)
                ticks.insert(static_cast<int>(pos));
        }
        QStyleOptionSlider option;
        initStyleOption(&option);
        const QRect groove = style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderGroove, this);
        const QRect handle = style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, this);
        QPainter painter(this);
        painter.setPen(palette().color(QPalette::WindowText));
        const bool horizontal = orientation() == Qt::Horizontal;
        const int length = horizontal ? handle.width() : handle.height();
        // The handle's centre travels the groove less one handle length. With a groove 200 wide, a
        // handle of 20 and range 0 to 100, span is 180 and tick 50 gets offset 90, so its line
        // stands 100 from the groove's left edge, where the handle's centre is at that position.
        const int span = (horizontal ? groove.width() : groove.height()) - length;
        for (const int tick : ticks) {
            const int offset = QStyle::sliderPositionFromValue(minimum(), maximum(), tick, span, option.upsideDown);
            if (horizontal) {
                const int x = groove.left() + offset + length / 2;
                painter.drawLine(x, handle.bottom() + 2, x, handle.bottom() + 5);
                if (m_bothSides)
                    painter.drawLine(x, handle.top() - 5, x, handle.top() - 2);
            } else {
                const int y = groove.top() + offset + length / 2;
                painter.drawLine(handle.right() + 2, y, handle.right() + 5, y);
                if (m_bothSides)
                    painter.drawLine(handle.left() - 5, y, handle.left() - 2, y);
            }
        }
    }

private:
    bool m_autoTicks;
    bool m_bothSides;
    bool m_noTicks;
    bool m_pressed{false};
    detail::CUserInput m_input;
};

CSliderWidget* Slider(QWidget* widget)
{
    return static_cast<CSliderWidget*>(widget);
}

} // namespace

bool CSliderCtrl::Create(std::uint64_t style, const CRect& rect, QWidget* parent, int id)
{
    auto* slider = new CSliderWidget(parent, style);
    detail::PlaceWidget(slider, rect);
    Attach(slider);
    SetDlgCtrlID(id);
    return true;
}

bool CSliderCtrl::Create(std::uint64_t style, const CRect& rect, CWnd* parent, int id)
{
    return parent != nullptr && parent->GetWidget() != nullptr && Create(style, rect, parent->GetWidget(), id);
}

void CSliderCtrl::SetRange(int min, int max, bool redraw)
{
    // A maximum below the minimum is raised to it: SetRange(10, 5) gives 10 to 10. Qt then pulls
    // the position into the new range.
    Slider(Widget())->setRange(min, std::max(min, max));
    if (redraw)
        Widget()->update();
}

void CSliderCtrl::SetRangeMin(int min, bool redraw)
{
    // A minimum above the present maximum moves both ends: with 0 to 100, SetRangeMin(150) gives
    // 150 to 150.
    SetRange(min, GetRangeMax(), redraw);
}

void CSliderCtrl::SetRangeMax(int max, bool redraw)
{
    SetRange(GetRangeMin(), max, redraw);
}

void CSliderCtrl::GetRange(int& min, int& max) const
{
    min = GetRangeMin();
    max = GetRangeMax();
}

int CSliderCtrl::GetRangeMin() const
{
    return Slider(Widget())->minimum();
}

int CSliderCtrl::GetRangeMax() const
{
    return Slider(Widget())->maximum();
}

void CSliderCtrl::SetPos(int pos)
{
    Slider(Widget())->setValue(pos);
}

int CSliderCtrl::GetPos() const
{
    return Slider(Widget())->value();
}

void CSliderCtrl::SetTicFreq(int freq)
{
    Slider(Widget())->m_frequency = freq;
    Widget()->update();
}

bool CSliderCtrl::SetTic(int pos)
{
    CSliderWidget* slider = Slider(Widget());
    // Both ends are accepted. A position that already has a tick answers true as well, though the
    // set keeps it once.
    if (pos < slider->minimum() || pos > slider->maximum())
        return false;
    slider->m_tics.insert(pos);
    slider->update();
    return true;
}

void CSliderCtrl::ClearTics(bool redraw)
{
    // Only the single ticks go; those at the ends and at the frequency are worked out at paint
    // time.
    Slider(Widget())->m_tics.clear();
    if (redraw)
        Widget()->update();
}

std::vector<int> CSliderCtrl::GetTics() const
{
    const std::set<int>& tics = Slider(Widget())->m_tics;
    return {tics.begin(), tics.end()};
}

int CSliderCtrl::SetLineSize(int size)
{
    const int previous = GetLineSize();
    // Qt moves by this step for the arrow keys, and by the page step for Page Up and Page Down.
    Slider(Widget())->setSingleStep(size);
    return previous;
}

int CSliderCtrl::GetLineSize() const
{
    return Slider(Widget())->singleStep();
}

int CSliderCtrl::SetPageSize(int size)
{
    const int previous = GetPageSize();
    Slider(Widget())->setPageStep(size);
    return previous;
}

int CSliderCtrl::GetPageSize() const
{
    return Slider(Widget())->pageStep();
}

} // namespace platform::ui
