// How the option dialogs and the hip flip question look: captions and texts, every text fits its control, no controls overlap; a picture of each.
#include "criteria/dialogs/FlipHipDlg.h"
#include "criteria/dialogs/Neck208Dlg.h"
#include "criteria/dialogs/NijDlg.h"
#include "criteria/dialogs/SideImpactDlg.h"
#include "criteria/dialogs/TibiaIndexOptionsDlg.h"
#include "criteria/dialogs/TtiDlg.h"
#include "criteria/dialogs/VcDlg.h"
#include "platform/ui/ModalDriver.h"
#include "platform/ui/testing/UiTest.h"

#include <gtest/gtest.h>

#include <QGroupBox>
#include <QImage>
#include <QLineEdit>

#include <memory>

namespace {

using namespace platform::ui;

// Opens each option dialog with its default options, compares its caption and control texts with a
// table, and then measures the live Qt widgets. A Look is one row of that table and owns its
// dialog. The test walks the rows, and for each one queues the checks on the modal driver before
// DoModal runs them. The geometry checks first sort the window's visible child widgets into group
// boxes and other controls, since controls may lie inside a frame but not on each other. Each run
// ends with a saved picture and no answer.
struct Look {
    const char* picture;
    std::unique_ptr<CDialog> dialog;
    const char* caption;
    std::vector<std::pair<int, const char*>> texts;
};

// The ids stand as numbers here: they are what callers and stored layouts
// know, so this list pins the values of Resource.h.
std::vector<Look> Dialogs()
{
    // The rows are pushed one by one because the unique_ptr makes Look move-only; a vector cannot
    // be built from a braced list of such rows, as that would copy them.
    std::vector<Look> looks;
    looks.push_back({"NijOptions", std::make_unique<YqNijDlg>(), "Nij Options",
                     {{IDOK, "OK"}, {IDCANCEL, "Cancel"}, {1002, "Use Out-of-Position Injury Reference Values"},
                      {1003, "Use Old ZORVA coordinate System (Not SAE J211)"}}});
    looks.push_back({"Neck208Options", std::make_unique<YqNeck208Dlg>(), "Neck 208 Options",
                     {{1001, "Use Advanced Injury Reference Values"}, {1002, "Use Out-of-Position Injury Reference Values"},
                      {1003, "Use Old ZORVA coordinate System (Not SAE J211)"}}});
    looks.push_back({"SideImpactOptions", std::make_unique<YqSideImpactDlg>(), "Side Impact Options",
                     {{1004, "Determine Orientation for Test Impact Angle"}, {1005, "Left Side Impact"},
                      {1006, "Right Side Impact"}, {IDC_STATIC, "Select Orientation"}}});
    looks.push_back({"ThoracicTraumaIndexOptions", std::make_unique<YqTtiDlg>(), "Thoracic Trauma Index Options",
                     {{1004, "Determine Orientation for Test Impact Angle"}, {1005, "Left Side Impact"},
                      {1006, "Right Side Impact"}, {1001, "Four Door Vehicle"}, {1002, "Automatic Bias Removal"},
                      {1003, "Occupant is a Cadaver"}, {1010, "Age (years)"}, {1009, "Mass (kg)"}}});
    // Ids are unique within a dialog, not across them: 1005 is the left side in the two dialogs
    // above but the frontal test here, where left is 1006 and right 1011.
    looks.push_back({"ViscousCriteriaOptions", std::make_unique<YqVcDlg>(), "Viscous Criteria Options",
                     {{IDC_STATIC, "Test Configuration"}, {1004, "Determine From Impact Angle"}, {1005, "Frontal"},
                      {1006, "Left Side Impact"}, {1011, "Right Side Impact"}, {1012, "Displacement"},
                      {1013, "Two Accelerometer"}, {1014, "Combination"}}});
    looks.push_back({"TibiaIndexOptions", std::make_unique<CTibiaIndexOptionsDlg>(), "Tibia Index Options",
                     {{1015, "Apply Y Moment Correction"}}});
    auto flip = std::make_unique<YqFlipHipDlg>();
    // The message is set through the concrete type, before the pointer moves into the row as a
    // plain CDialog; flip is null after that.
    flip->SetMessage("If femur force is inverted, Check the check box to flip curves");
    looks.push_back({"FlipHip", std::move(flip), "Flip Curve",
                     {{IDOK, "OK"}, {1016, "  Flip Curve"}, {1017, "If femur force is inverted, Check the check box to flip curves"}}});
    return looks;
}

TEST(OptionDialogLooks, TextsFitAndNothingOverlaps)
{
    test::Application();
    CModalDriver driver;
    for (Look& look : Dialogs()) {
        SCOPED_TRACE(look.caption);
        CDialog& dlg = *look.dialog;
        driver.Push([&](CModalRun& run) {
            EXPECT_EQ(run.GetCaption(), look.caption);
            for (const auto& [id, text] : look.texts)
                EXPECT_EQ(dlg.GetDlgItemText(id), text) << id;

            QWidget* window = run.GetWindow();
            std::vector<QWidget*> controls;
            std::vector<QWidget*> frames;
            // These are direct children only, so their geometry is in the window's own coordinates
            // and can be compared with its rect and with each other.
            for (QObject* child : window->children()) {
                auto* widget = qobject_cast<QWidget*>(child);
                // Children that are not widgets, and widgets that are hidden, take no part in the
                // layout checks.
                if (widget == nullptr || widget->isHidden())
                    continue;
                (qobject_cast<QGroupBox*>(widget) != nullptr ? frames : controls).push_back(widget);
                EXPECT_TRUE(window->rect().contains(widget->geometry())) << widget->metaObject()->className();
            }
            for (QWidget* control : controls) {
                // The whole text shows: the control is at least as wide and high as its text needs
                // (an edit's width hint is a default, not what its text needs).
                if (qobject_cast<QLineEdit*>(control) == nullptr) {
                    EXPECT_GE(control->width(), control->sizeHint().width()) << control->metaObject()->className();
                }
                // A control may be up to 4 pixels lower than its hint: for a hint of 24, a height
                // of 20 passes and 19 fails.
                EXPECT_GE(control->height() + 4, control->sizeHint().height()) << control->metaObject()->className();
                for (QWidget* other : controls) {
                    // A control intersects itself, so it is left out of its own comparison.
                    if (other != control) {
                        EXPECT_FALSE(control->geometry().intersects(other->geometry()));
                    }
                }
                // A control lies in a frame wholly or not at all, and below the frame's title.
                for (QWidget* frame : frames) {
                    // A control that does not touch this frame has nothing to satisfy here; one
                    // that touches it must pass both checks below.
                    if (!frame->geometry().intersects(control->geometry()))
                        continue;
                    EXPECT_TRUE(frame->geometry().contains(control->geometry()));
                    // One line of the frame's font is kept free for the title: with the frame at y
                    // 10 and a font height of 16, a control may start at y 26 or lower.
                    EXPECT_GE(control->y(), frame->y() + frame->fontMetrics().height());
                }
            }
            // The picture is read back from disk. A file that is absent or unreadable gives a null
            // image of size 0 by 0, which fails the size check.
            const QImage picture(QString::fromStdString(test::SavePicture(window, look.picture).string()));
            EXPECT_EQ(picture.size(), window->size());
            // No button is pressed, so the same ending works for the flip question, which has no
            // Cancel; DoModal reports IDCANCEL for each row.
            run.End();
        });
        EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    }
}

} // namespace
