// Sliders, spin buttons and progress bars: ranges, steps, ticks, the parent's consent to a spin, and what the user's moves notify.
#include "platform/ui/Dialog.h"
#include "platform/ui/ModalDriver.h"
#include "platform/ui/ProgressCtrl.h"
#include "platform/ui/SliderCtrl.h"
#include "platform/ui/SpinButtonCtrl.h"
#include "platform/ui/testing/UiTest.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QSlider>
#include <QToolButton>

namespace {

using namespace platform::ui;
using testing::ElementsAre;

// Drives a dialog of sliders, spin buttons and a progress bar through simulated clicks and keys.
// Each test queues a function on the modal driver before calling DoModal; that function runs while
// the dialog is open and ends it by pressing IDCANCEL. The dialog's handlers append what they are
// told to public vectors, which the tests compare with the positions the controls report.
constexpr int kSlider = 20;
constexpr int kSpin = 21;
constexpr int kBuddy = 22;
constexpr int kBuddySpin = 23;
constexpr int kProgress = 24;
constexpr int kCount = 25;
constexpr int kDefaultSpin = 26;

// Keep kBuddy directly ahead of kBuddySpin: the spin test expects AutoBuddy to pair these two.
// kDefaultSpin is never given a range, so that its default can be checked.
const DialogTemplate kControls{
    610,
    "Common Controls",
    {},
    DialogSize{200, 100},
    {
        {kSlider, ControlKind::Slider, "", style::AutoTicks | style::TicksBoth, DialogRect{7, 7, 186, 24}},
        {kSpin, ControlKind::Spin, "", style::Horizontal, DialogRect{7, 38, 23, 14}},
        {kCount, ControlKind::Static, "1 Of 3", 0, DialogRect{36, 40, 40, 8}},
        {kBuddy, ControlKind::Edit, "", 0, DialogRect{90, 38, 40, 14}},
        {kBuddySpin, ControlKind::Spin, "", style::AutoBuddy | style::SetBuddyInt | style::ArrowKeys | style::Wrap,
         DialogRect{130, 38, 11, 14}},
        {kDefaultSpin, ControlKind::Spin, "", 0, DialogRect{150, 38, 11, 14}},
        {kProgress, ControlKind::Progress, "", style::Smooth, DialogRect{7, 60, 186, 12}},
        {IDCANCEL, ControlKind::PushButton, "Close", 0, DialogRect{143, 80, 50, 14}},
    },
};

class CControlsDlg : public CDialog {
public:
    CControlsDlg() : CDialog(kControls)
    {
        // Called before the step is made: n.pos is the position still held and n.delta the step
        // wanted. A non-zero result refuses it. The request is recorded first, so refused ones
        // land in m_deltas too.
        SetNotifyHandler(Notification::DeltaPos, kSpin, [this](CNotification& n) {
            m_deltas.push_back({n.pos, n.delta});
            n.result = m_refuse ? 1 : 0;
        });
        SetNotifyHandler(Notification::Scroll, kSpin, [this](CNotification& n) { m_spinPositions.push_back(n.pos); });
        SetNotifyHandler(Notification::Scroll, kSlider, [this](CNotification& n) { m_sliderPositions.push_back(n.pos); });
        SetHandler(Notification::ReleasedCapture, kSlider, [this] { ++m_released; });
    }

    std::vector<std::pair<int, int>> m_deltas;
    std::vector<int> m_spinPositions;
    std::vector<int> m_sliderPositions;
    int m_released{0};
    bool m_refuse{false};
};

class CommonControlsTest : public testing::Test {
protected:
    void SetUp() override { test::Application(); }
    CModalDriver m_driver;
};

// The arrow buttons of a spin button in their order on screen.
std::vector<QToolButton*> Arrows(CWnd* spin)
{
    std::vector<QToolButton*> arrows;
    for (QToolButton* button : spin->GetWidget()->findChildren<QToolButton*>())
        arrows.push_back(button);
    // findChildren promises no screen order. With buttons side by side x decides the sum, with
    // stacked ones y does, so index 0 is the left or upper arrow and index 1 the right or lower
    // one.
    std::sort(arrows.begin(), arrows.end(), [](QToolButton* a, QToolButton* b) {
        return a->geometry().x() + a->geometry().y() < b->geometry().x() + b->geometry().y();
    });
    return arrows;
}

TEST_F(CommonControlsTest, SpinButtonAsksBeforeEachStep)
{
    CControlsDlg dlg;
    m_driver.Push([&](CModalRun& run) {
        auto* spin = dlg.GetDlgItemAs<CSpinButtonCtrl>(kSpin);
        spin->SetRange(0, 2);
        const std::vector<QToolButton*> arrows = Arrows(spin); // left, right
        ASSERT_EQ(arrows.size(), 2u);
        QTest::mouseClick(arrows[1], Qt::LeftButton);
        QTest::mouseClick(arrows[1], Qt::LeftButton);
        QTest::mouseClick(arrows[1], Qt::LeftButton); // at the upper end: asked, but stays
        EXPECT_EQ(spin->GetPos(), 2);
        // The range is 0 to 2, so the third click asks for 2 + 1; the position is held at 2, yet
        // the scroll notification still comes, with 2 again.
        EXPECT_THAT(dlg.m_deltas, ElementsAre(std::pair(0, 1), std::pair(1, 1), std::pair(2, 1)));
        EXPECT_THAT(dlg.m_spinPositions, ElementsAre(1, 2, 2));
        dlg.m_refuse = true;
        // The arrow would step from 2 to 1, but the handler now answers 1, so the position must
        // stay until m_refuse is cleared.
        QTest::mouseClick(arrows[0], Qt::LeftButton);
        EXPECT_EQ(spin->GetPos(), 2);
        dlg.m_refuse = false;
        QTest::mouseClick(arrows[0], Qt::LeftButton);
        EXPECT_EQ(spin->GetPos(), 1);

        // 16-bit values, and a range that runs downwards (the default one).
        EXPECT_EQ(spin->SetPos(1), 1);
        spin->SetRange32(0, 100000);
        // The setter returns the position before the call, not the new one.
        EXPECT_EQ(spin->SetPos32(70000), 1);
        EXPECT_EQ(spin->GetPos32(), 70000);
        // The 16-bit getter keeps the low 16 bits: 70000 - 65536 = 4464.
        EXPECT_EQ(spin->GetPos(), static_cast<short>(70000));
        int lower = 0;
        int upper = 0;
        spin->GetRange(lower, upper);
        // 100000 does not fit either and comes back as 100000 - 131072 = -31072.
        EXPECT_EQ(upper, static_cast<short>(100000));
        auto* reversed = dlg.GetDlgItemAs<CSpinButtonCtrl>(kDefaultSpin);
        reversed->GetRange32(lower, upper);
        EXPECT_EQ(lower, 100);
        EXPECT_EQ(upper, 0);
        reversed->SetPos(50);
        QTest::mouseClick(Arrows(reversed)[0], Qt::LeftButton); // up: towards the upper end, 0
        EXPECT_EQ(reversed->GetPos(), 49);

        // A buddy shows the position; the arrow keys step it and the ends wrap round.
        auto* buddySpin = dlg.GetDlgItemAs<CSpinButtonCtrl>(kBuddySpin);
        EXPECT_EQ(buddySpin->GetBuddy(), dlg.GetDlgItem(kBuddy));
        buddySpin->SetRange(1, 3);
        buddySpin->SetPos(3);
        EXPECT_EQ(dlg.GetDlgItemText(kBuddy), "3");
        // The key goes to the edit control, not the spin button: ArrowKeys lets the buddy's keys
        // step the position, and Wrap takes it from 3, the upper end, to 1.
        QTest::keyClick(dlg.GetDlgItem(kBuddy)->GetWidget(), Qt::Key_Up);
        EXPECT_EQ(dlg.GetDlgItemText(kBuddy), "1");
        dlg.SetDlgItemText(kBuddy, "2");
        EXPECT_EQ(buddySpin->GetPos(), 2); // read back from the buddy
        dlg.SetDlgItemText(kBuddy, "x");
        // Text that is no number does not keep the 2 read before; the result here is 1, the lower
        // end of the range.
        EXPECT_EQ(buddySpin->GetPos(), 1);
        run.Press(IDCANCEL);
    });
    dlg.DoModal();
}

TEST_F(CommonControlsTest, SliderTicksAndTheUsersMoves)
{
    CControlsDlg dlg;
    m_driver.Push([&](CModalRun& run) {
        auto* slider = dlg.GetDlgItemAs<CSliderCtrl>(kSlider);
        slider->SetRange(0, 220, true);
        slider->SetTicFreq(22);
        slider->SetPos(200);
        EXPECT_TRUE(slider->SetTic(200));
        // 221 lies just outside 0 to 220, so the tick is refused. GetTics then lists only the tick
        // set by SetTic, not those spaced by SetTicFreq.
        EXPECT_FALSE(slider->SetTic(221));
        EXPECT_THAT(slider->GetTics(), ElementsAre(200));
        // Both size setters return the earlier value, here 1 for a line and 20 for a page.
        EXPECT_EQ(slider->SetLineSize(5), 1);
        EXPECT_EQ(slider->SetPageSize(22), 20);
        // Moves made by the program send no scroll notification; the first one recorded must come
        // from the key below, 200 + 5 = 205.
        EXPECT_TRUE(dlg.m_sliderPositions.empty());

        QTest::keyClick(slider->GetWidget(), Qt::Key_Right);
        EXPECT_EQ(slider->GetPos(), 205);
        EXPECT_THAT(dlg.m_sliderPositions, ElementsAre(205));
        EXPECT_EQ(dlg.m_released, 0); // keys do not release the mouse
        auto* widget = static_cast<QSlider*>(slider->GetWidget());
        // The point lies near the left end, well away from the handle at 205. Only the direction
        // of the move is checked, as the exact distance is left open.
        QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, QPoint(3, widget->height() / 2));
        EXPECT_EQ(dlg.m_released, 1);
        EXPECT_LT(slider->GetPos(), 205);
        test::SavePicture(run.GetWindow(), "CommonControls");
        run.Press(IDCANCEL);
    });
    dlg.DoModal();
}

TEST_F(CommonControlsTest, ProgressBarStepsAndStartsOver)
{
    CControlsDlg dlg;
    m_driver.Push([&](CModalRun& run) {
        auto* bar = dlg.GetDlgItemAs<CProgressCtrl>(kProgress);
        bar->SetRange(0, 10);
        EXPECT_EQ(bar->SetStep(3), 10);
        std::vector<int> positions;
        for (int i = 0; i < 4; ++i) {
            bar->StepIt();
            positions.push_back(bar->GetPos());
        }
        // The step after 9 reaches 12, which is 2 past the upper end of 10, and the bar goes on
        // from 0 + 2.
        EXPECT_THAT(positions, ElementsAre(3, 6, 9, 2)); // past the end it starts over
        // Unlike StepIt, SetPos stops at the end: 25 becomes 10. It returns the old position, as
        // OffsetPos does below, where 10 - 4 gives 6.
        EXPECT_EQ(bar->SetPos(25), 2);
        EXPECT_EQ(bar->GetPos(), 10);
        EXPECT_EQ(bar->OffsetPos(-4), 10);
        EXPECT_EQ(bar->GetPos(), 6);
        int lower = 0;
        int upper = 0;
        // The cast turns 40000 into 40000 - 65536 = -25536. An upper end below the lower one is
        // raised to it, so the range reads 0 to 0; SetRange32 below takes the full value.
        bar->SetRange(0, static_cast<short>(40000)); // a 16-bit range: the upper end wraps below the lower
        bar->GetRange(lower, upper);
        EXPECT_EQ(lower, 0);
        EXPECT_EQ(upper, 0);
        bar->SetRange32(0, 40000);
        bar->SetPos(30000);
        EXPECT_EQ(bar->GetPos(), 30000);
        run.Press(IDCANCEL);
    });
    dlg.DoModal();
}

} // namespace
