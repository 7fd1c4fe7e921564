// The look every program starts with: Fusion with the explicit palette, scroll-bar handles, grid lines and disabled texts that stand out.
#include "platform/ui/AppStyle.h"
#include "platform/ui/testing/UiTest.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QProxyStyle>
#include <QScrollBar>
#include <QStyleOptionSlider>
#include <QTableWidget>
#include <QVBoxLayout>

#include <cmath>

namespace {

using namespace platform::ui;

// The contrast ratio of two colours as the accessibility guidelines define it (1 to 21).
double Contrast(const QColor& a, const QColor& b)
{
    const auto luminance = [](const QColor& c) {
        // Undoes the sRGB gamma: a channel in 0 to 1 becomes linear light, by a straight line near
        // black and a power curve above it.
        const auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        // The weights add up to 1, so black gives 0 and white gives 1.
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
    };
    const double la = luminance(a);
    const double lb = luminance(b);
    // Putting the lighter colour on top makes the order of the arguments irrelevant. White and
    // black give 1.05 / 0.05 = 21, two equal colours give 1.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

TEST(ApplicationStyle, TheStartUpSetsFusionAndThePalette)
{
    test::Application();
    // The cast gives null when the application's style is not a proxy, and the assertion then ends
    // the test before baseStyle() is called on it.
    const auto* style = qobject_cast<const QProxyStyle*>(QApplication::style());
    ASSERT_NE(style, nullptr);
    EXPECT_EQ(style->baseStyle()->name().toLower(), "fusion");
    const QPalette expected = ApplicationPalette();
    const QPalette palette = QApplication::palette();
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            SCOPED_TRACE(testing::Message() << "group " << group << " role " << role);
            EXPECT_EQ(palette.color(group, QPalette::ColorRole(role)), expected.color(group, QPalette::ColorRole(role)));
        }
    // Disabled texts read as texts on windows and on fields; table grid lines stand out on a field.
    EXPECT_GE(Contrast(palette.color(QPalette::Disabled, QPalette::WindowText), palette.color(QPalette::Window)), 4.5);
    // The field's background is taken from the disabled group too, as a disabled field is drawn
    // with both.
    EXPECT_GE(Contrast(palette.color(QPalette::Disabled, QPalette::Text), palette.color(QPalette::Disabled, QPalette::Base)),
              4.5);
    EXPECT_GE(Contrast(palette.color(QPalette::Disabled, QPalette::ButtonText), palette.color(QPalette::Button)), 4.5);
    QTableWidget table(3, 3);
    QStyleOptionViewItem option;
    option.initFrom(&table);
    // The style hint returns the colour packed in an int. An opaque alpha sets the top bit and
    // makes that int negative, hence the cast back to the unsigned QRgb.
    const QColor grid = QColor::fromRgba(static_cast<QRgb>(QApplication::style()->styleHint(QStyle::SH_Table_GridLineColor, &option, &table)));
    EXPECT_GE(Contrast(grid, palette.color(QPalette::Base)), 2.5);
}

// A scroll bar as drawn: its handle clearly darker than its trough, framed darker still.
TEST(ApplicationStyle, ScrollBarHandlesStandOutFromTheirTrough)
{
    test::Application();
    QScrollBar bar(Qt::Horizontal);
    // The handle's share of the trough is page step / (range + page step), here 25 / 125 or a
    // fifth. The value 20 keeps it off both ends, so bare trough is left on its right to sample.
    bar.setRange(0, 100);
    bar.setPageStep(25);
    bar.setValue(20);
    bar.resize(300, bar.sizeHint().height());
    const QImage image = bar.grab().toImage();
    // QScrollBar::initStyleOption is protected, so the option is filled by hand. It must repeat
    // the bar's own values, or the rectangles computed from it would miss the handle in the
    // picture.
    QStyleOptionSlider option;
    option.initFrom(&bar);
    option.orientation = Qt::Horizontal;
    option.minimum = bar.minimum();
    option.maximum = bar.maximum();
    option.pageStep = bar.pageStep();
    option.sliderPosition = bar.value();
    option.sliderValue = bar.value();
    option.subControls = QStyle::SC_All;
    const QRect handle = bar.style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, &bar);
    const QRect trough = bar.style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarGroove, &bar);
    ASSERT_TRUE(trough.contains(handle.center()));
    const QColor inside = image.pixelColor(handle.center());
    // Halfway between the handle's right edge and the trough's end, on the same row: edges at 100
    // and 280 would give x = 190.
    const QColor beside = image.pixelColor(QPoint(handle.right() + (trough.right() - handle.right()) / 2, handle.center().y()));
    EXPECT_GE(Contrast(inside, beside), 1.8) << inside.name().toStdString() << " on " << beside.name().toStdString();

    // A picture of the look: a grid with scroll bars and disabled controls beside enabled ones.
    QWidget window;
    // The layout hands its widgets to the window as children, so the window on the stack deletes
    // them all.
    auto* layout = new QVBoxLayout(&window);
    auto* grid = new QTableWidget(30, 12);
    // Numbered row by row from 0 to 359, far more cells than the window below has room for, which
    // brings up both scroll bars.
    for (int r = 0; r < 30; ++r)
        for (int c = 0; c < 12; ++c)
            grid->setItem(r, c, new QTableWidgetItem(QString::number(r * 12 + c)));
    layout->addWidget(grid);
    auto* enabled = new QCheckBox(QStringLiteral("Enabled check box"));
    auto* disabled = new QCheckBox(QStringLiteral("Disabled check box"));
    disabled->setEnabled(false);
    auto* edit = new QLineEdit(QStringLiteral("Disabled edit"));
    edit->setEnabled(false);
    auto* label = new QLabel(QStringLiteral("Disabled label"));
    label->setEnabled(false);
    for (QWidget* w : std::initializer_list<QWidget*>{enabled, disabled, edit, label})
        layout->addWidget(w);
    window.resize(420, 320);
    window.show();
    test::SavePicture(&window, "application-style");
}

} // namespace
