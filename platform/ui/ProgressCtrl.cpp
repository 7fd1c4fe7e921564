// Progress bars over QProgressBar, without a text of their own.
#include "platform/ui/ProgressCtrl.h"

#include "platform/ui/Colour.h"
#include "platform/ui/ControlWidgets.h"
#include "platform/ui/DialogTemplate.h"

#include <QApplication>
#include <QProgressBar>

#include <algorithm>

namespace platform::ui {

namespace {

// Draws progress bars with a QProgressBar subclass that also holds the step and the two colours
// last set. The Create overloads make that widget, place it and attach it to the CWnd; the other
// methods reach it through Bar, so they need Create to have succeeded. Range and position live in
// the Qt widget alone, and a new position is clamped to the range before it is set.
class CProgressWidget : public QProgressBar {
public:
    CProgressWidget(QWidget* parent, std::uint64_t style) : QProgressBar(parent)
    {
        setOrientation((style & style::Vertical) != 0 ? Qt::Vertical : Qt::Horizontal);
        setTextVisible(false);
        setRange(0, 100);
        setValue(0);
    }

    int m_step{10};
    COLORREF m_bar{CLR_DEFAULT};
    COLORREF m_back{CLR_DEFAULT};
};

CProgressWidget* Bar(QWidget* widget)
{
    // The cast is unchecked: it holds for the widget that Create attached, not for other QWidgets.
    return static_cast<CProgressWidget*>(widget);
}

} // namespace

bool CProgressCtrl::Create(std::uint64_t style, const CRect& rect, QWidget* parent, int id)
{
    auto* bar = new CProgressWidget(parent, style);
    detail::PlaceWidget(bar, rect);
    Attach(bar);
    SetDlgCtrlID(id);
    return true;
}

bool CProgressCtrl::Create(std::uint64_t style, const CRect& rect, CWnd* parent, int id)
{
    return parent != nullptr && parent->GetWidget() != nullptr && Create(style, rect, parent->GetWidget(), id);
}

void CProgressCtrl::SetRange(short lower, short upper)
{
    SetRange32(lower, upper);
}

void CProgressCtrl::SetRange32(int lower, int upper)
{
    CProgressWidget* bar = Bar(Widget());
    // Read before setRange, which resets a QProgressBar whose value falls outside the new range.
    // An upper end below the lower one collapses the range: 10 and 5 give 10 to 10.
    const int position = std::clamp(bar->value(), lower, std::max(lower, upper));
    bar->setRange(lower, std::max(lower, upper));
    bar->setValue(position);
}

void CProgressCtrl::GetRange(int& lower, int& upper) const
{
    lower = Bar(Widget())->minimum();
    upper = Bar(Widget())->maximum();
}

int CProgressCtrl::SetPos(int pos)
{
    CProgressWidget* bar = Bar(Widget());
    const int previous = bar->value();
    // QProgressBar ignores a value outside its range, so it is the clamp that moves the bar to the
    // nearer end.
    bar->setValue(std::clamp(pos, bar->minimum(), bar->maximum()));
    return previous;
}

int CProgressCtrl::OffsetPos(int offset)
{
    return SetPos(GetPos() + offset);
}

int CProgressCtrl::StepIt()
{
    CProgressWidget* bar = Bar(Widget());
    const int previous = bar->value();
    long long next = static_cast<long long>(previous) + bar->m_step;
    const long long span = static_cast<long long>(bar->maximum()) - bar->minimum();
    // Only a step beyond the upper end wraps: in 0 to 100 with step 10, 90 goes to 100, while 95
    // gives 105 and wraps to 5. An empty range must skip the modulo, which would divide by zero.
    if (next > bar->maximum() && span > 0)
        next = bar->minimum() + (next - bar->minimum()) % span;
    bar->setValue(static_cast<int>(std::clamp<long long>(next, bar->minimum(), bar->maximum())));
    return previous;
}

int CProgressCtrl::GetPos() const
{
    return Bar(Widget())->value();
}

int CProgressCtrl::SetStep(int step)
{
    CProgressWidget* bar = Bar(Widget());
    const int previous = bar->m_step;
    bar->m_step = step;
    return previous;
}

COLORREF CProgressCtrl::SetBarColor(COLORREF colour)
{
    CProgressWidget* bar = Bar(Widget());
    const COLORREF previous = bar->m_bar;
    bar->m_bar = colour;
    QPalette palette = bar->palette();
    // CLR_DEFAULT takes the application's palette colour again, not the colour the bar had before.
    palette.setColor(QPalette::Highlight,
                     colour == CLR_DEFAULT ? QApplication::palette(bar).color(QPalette::Highlight) : ToQColor(colour));
    bar->setPalette(palette);
    return previous;
}

COLORREF CProgressCtrl::SetBkColor(COLORREF colour)
{
    CProgressWidget* bar = Bar(Widget());
    const COLORREF previous = bar->m_back;
    bar->m_back = colour;
    QPalette palette = bar->palette();
    palette.setColor(QPalette::Base,
                     colour == CLR_DEFAULT ? QApplication::palette(bar).color(QPalette::Base) : ToQColor(colour));
    bar->setPalette(palette);
    return previous;
}

} // namespace platform::ui
