// The one look of every program: Fusion, an explicit palette, visible scroll-bar handles, grid lines and disabled texts.
#include "platform/ui/AppStyle.h"

#include <QApplication>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>

namespace platform::ui {

namespace {

// Gives every program one look by wrapping Fusion in a proxy style and pairing it with a fixed
// palette. The proxy steps in at two points, the scroll-bar handle and the colour of table grid
// lines, and hands the rest back to Fusion. The greys below belong to that drawing code and do not
// come from the palette, so a change in one does not reach the other. ApplyApplicationStyle ties
// both halves together at start-up, style first and palette second.
const QColor kHandle(166, 166, 166);
const QColor kHandleHover(142, 142, 142);
const QColor kHandlePressed(120, 120, 120);
const QColor kHandleFrame(104, 104, 104);
const QColor kGridLine(160, 160, 160);

class CApplicationStyle : public QProxyStyle {
public:
    // The proxy takes ownership of the Fusion style created here and deletes it with itself.
    CApplicationStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override
    {
        const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option);
        // A scroll bar may be asked to draw without its slider part; then there is no handle to
        // replace and Fusion draws the request unchanged.
        if (control != CC_ScrollBar || bar == nullptr || (bar->subControls & SC_ScrollBarSlider) == 0) {
            QProxyStyle::drawComplexControl(control, option, painter, widget);
            return;
        }
        // Trough and arrows as Fusion draws them, the handle our own.
        QStyleOptionSlider rest(*bar);
        // Only the copy loses the slider flag, so Fusion leaves the handle out, while the caller's
        // option still describes it for the geometry and state tests below.
        rest.subControls &= ~SC_ScrollBarSlider;
        QProxyStyle::drawComplexControl(control, &rest, painter, widget);
        // A disabled bar, or one with nothing to scroll (maximum not above minimum), shows its
        // trough without a handle.
        if ((bar->state & State_Enabled) == 0 || bar->maximum <= bar->minimum)
            return;
        const QRect handle = subControlRect(control, bar, SC_ScrollBarSlider, widget).adjusted(1, 1, -1, -1);
        if (handle.isEmpty())
            return;
        // The active sub-control is the part under the mouse, so pressing an arrow does not darken
        // the handle.
        const bool pressed = (bar->activeSubControls & SC_ScrollBarSlider) != 0 && (bar->state & State_Sunken) != 0;
        const bool hover = (bar->activeSubControls & SC_ScrollBarSlider) != 0 && (bar->state & State_MouseOver) != 0;
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing, false);
        painter->setPen(kHandleFrame);
        painter->setBrush(pressed ? kHandlePressed : hover ? kHandleHover : kHandle);
        // A one-pixel pen paints one pixel beyond the rectangle's width and height. A handle 13
        // wide is therefore passed as 12 and covers exactly 13.
        painter->drawRect(handle.adjusted(0, 0, -1, -1));
        painter->restore();
    }

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override
    {
        // The hint travels as an int holding the ARGB bits: 160, 160, 160 opaque is 0xFFA0A0A0,
        // which is negative as an int and still the right colour.
        if (hint == SH_Table_GridLineColor)
            return static_cast<int>(kGridLine.rgba());
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

} // namespace

QPalette ApplicationPalette()
{
    const QColor window(240, 240, 240);
    const QColor grayText(109, 109, 109);
    QPalette palette;
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        const bool disabled = group == QPalette::Disabled;
        const QColor text = disabled ? grayText : QColor(Qt::black);
        palette.setColor(group, QPalette::Window, window);
        palette.setColor(group, QPalette::WindowText, text);
        // Disabled fields take the window's colour, so they no longer look like places to type.
        palette.setColor(group, QPalette::Base, disabled ? window : QColor(Qt::white));
        palette.setColor(group, QPalette::AlternateBase, QColor(247, 247, 247));
        palette.setColor(group, QPalette::ToolTipBase, QColor(255, 255, 225));
        palette.setColor(group, QPalette::ToolTipText, Qt::black);
        palette.setColor(group, QPalette::PlaceholderText, grayText);
        palette.setColor(group, QPalette::Text, text);
        palette.setColor(group, QPalette::Button, window);
        palette.setColor(group, QPalette::ButtonText, text);
        palette.setColor(group, QPalette::BrightText, Qt::white);
        palette.setColor(group, QPalette::Light, Qt::white);
        palette.setColor(group, QPalette::Midlight, QColor(227, 227, 227));
        palette.setColor(group, QPalette::Mid, QColor(160, 160, 160));
        palette.setColor(group, QPalette::Dark, QColor(130, 130, 130));
        palette.setColor(group, QPalette::Shadow, QColor(80, 80, 80));
        palette.setColor(group, QPalette::Highlight, disabled ? QColor(160, 160, 160) : QColor(0, 120, 215));
        palette.setColor(group, QPalette::HighlightedText, Qt::white);
        palette.setColor(group, QPalette::Link, QColor(0, 0, 255));
        palette.setColor(group, QPalette::LinkVisited, QColor(128, 0, 128));
    }
    return palette;
}

QStyle* CreateApplicationStyle()
{
    return new CApplicationStyle;
}

void ApplyApplicationStyle(QApplication& application)
{
    // The application owns the style; the palette goes after it, as setStyle sets the style's own.
    application.setStyle(CreateApplicationStyle());
    application.setPalette(ApplicationPalette());
}

} // namespace platform::ui
