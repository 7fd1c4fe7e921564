// The option dialogs registered as the criteria's editor: each criterion's ShowOptions shows its dialog on its options.
#include "criteria/auto/AutoHip.h"
#include "criteria/auto/AutoNeck208.h"
#include "criteria/auto/AutoNij.h"
#include "criteria/auto/AutoRibDeflection.h"
#include "criteria/auto/AutoTTI.h"
#include "criteria/auto/AutoTibiaIndex.h"
#include "criteria/auto/AutoVc.h"
#include "criteria/dialogs/OptionDialogs.h"
#include "criteria/dialogs/Resource.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/ModalDriver.h"
#include "platform/ui/testing/UiTest.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace platform::ui;

// Drives the dialogs through the criteria instead of opening them directly. SetUp registers the
// dialogs as the options editor, and TearDown takes the editor away again so that it does not stay
// set for tests that run later. A test queues its answer first and then calls ShowOptions or
// AskFlipInverted, which runs the dialog and returns once it is closed. The result is true after
// OK and false otherwise, and the criterion's getters then tell whether the options were taken
// over.
class OptionDialogsTest : public testing::Test {
protected:
    void SetUp() override
    {
        test::Application();
        YqRegisterOptionDialogs();
    }
    void TearDown() override { YqSetOptionsEditor(nullptr); }

    // The next dialog: its radio button shown in the range, then the buttons clicked and the one pressed.
    void Answer(std::vector<int> clicks, int press, int* shownFrom = nullptr, int first = 0, int last = 0)
    {
        // The function runs after Answer has returned, so the parameters are captured by value.
        // The pointer is copied too: the variable it points to must live until the dialog has run.
        m_driver.Push([=](CModalRun& run) {
            // Read before the clicks, which would change the checked button. Without a pointer the
            // range is not used.
            if (shownFrom)
                *shownFrom = run.GetDialog()->GetCheckedRadioButton(first, last);
            for (const int id : clicks)
                run.GetDialog()->GetDlgItemAs<CButton>(id)->Click();
            run.Press(press);
        });
    }

    CModalDriver m_driver;
};

TEST_F(OptionDialogsTest, SideImpact)
{
    YqAutoRibDeflection rib;
    int shown = 0;
    // A single click on the right side changes two options: it turns automatic orientation off and
    // clears the left side.
    Answer({IDC_RIGHT_SIDE_IMPACT}, IDOK, &shown, IDC_ORIENTATION_FROM_ANGLE, IDC_RIGHT_SIDE_IMPACT);
    EXPECT_TRUE(rib.ShowOptions());
    EXPECT_EQ(shown, IDC_ORIENTATION_FROM_ANGLE);
    EXPECT_FALSE(rib.IsAutomaticOrientation());
    EXPECT_FALSE(rib.IsLeftSide());

    // The dialog reopens on the right side because the first OK was stored in the criterion; the
    // cancelled click on the left must not reach it.
    Answer({IDC_LEFT_SIDE_IMPACT}, IDCANCEL, &shown, IDC_ORIENTATION_FROM_ANGLE, IDC_RIGHT_SIDE_IMPACT);
    EXPECT_FALSE(rib.ShowOptions());
    EXPECT_EQ(shown, IDC_RIGHT_SIDE_IMPACT);
    EXPECT_FALSE(rib.IsLeftSide());
}

TEST_F(OptionDialogsTest, ThoracicTraumaIndexShowsWholeYears)
{
    YqAutoTTI tti;
    // The dialog holds the age as an int, so 41.7 is cut to 41, not rounded to 42. OK writes the
    // whole number back, and the fraction is gone from the criterion as well.
    tti.SetAge(41.7);
    m_driver.Push([](CModalRun& run) {
        EXPECT_EQ(run.GetDialog()->GetDlgItemText(IDC_AGE), "41");
        run.GetDialog()->GetDlgItemAs<CButton>(IDC_RIGHT_SIDE_IMPACT)->Click();
        // The box opens ticked, so one click clears it.
        run.GetDialog()->GetDlgItemAs<CButton>(IDC_FOUR_DOOR_VEHICLE)->Click();
        run.Press(IDOK);
    });
    EXPECT_TRUE(tti.ShowOptions());
    EXPECT_FALSE(tti.IsLeftSide());
    EXPECT_FALSE(tti.IsAutomaticOrientation());
    EXPECT_FALSE(tti.IsFourDoorVehicle());
    EXPECT_EQ(tti.GetAge(), 41.0);
}

TEST_F(OptionDialogsTest, ViscousCriterion)
{
    YqAutoVc vc;
    int shown = 0;
    Answer({IDC_VC_RIGHT_SIDE_IMPACT, IDC_COMBINATION_METHOD}, IDOK, &shown, IDC_CONFIGURATION_FROM_ANGLE, IDC_VC_RIGHT_SIDE_IMPACT);
    EXPECT_TRUE(vc.ShowOptions());
    EXPECT_EQ(shown, IDC_CONFIGURATION_FROM_ANGLE);
    // Frontal goes off with the choice of the right side, since the configuration is one radio
    // group and a single button can be checked in it.
    EXPECT_FALSE(vc.IsFrontal());
    EXPECT_FALSE(vc.IsLeftSide());
    EXPECT_FALSE(vc.IsAutomaticOrientation());
    EXPECT_EQ(vc.GetMethod(), YqAutoVc::kCombination);
}

TEST_F(OptionDialogsTest, NeckCriteria)
{
    YqAutoNijCE nij;
    Answer({IDC_OUT_OF_POSITION, IDC_OLD_COORDINATE_SYSTEM}, IDOK);
    EXPECT_TRUE(nij.ShowOptions());
    EXPECT_TRUE(nij.IsOutOfPosition());
    // The flag must also arrive in the computation the criterion holds, not just in the criterion
    // itself.
    EXPECT_TRUE(nij.GetComputation().IsOutOfPosition());
    EXPECT_TRUE(nij.IsOldCoordinateSystem());
    // The box opens ticked now, so this click would clear it; Cancel has to keep it set.
    Answer({IDC_OUT_OF_POSITION}, IDCANCEL);
    EXPECT_FALSE(nij.ShowOptions());
    EXPECT_TRUE(nij.IsOutOfPosition());

    YqAutoNeckTension neck;
    Answer({IDC_USE_ADVANCED_VALUES, IDC_OUT_OF_POSITION}, IDOK);
    EXPECT_TRUE(neck.ShowOptions());
    // This box starts ticked, so the click turns it off, while the same click turns out of
    // position on.
    EXPECT_FALSE(neck.GetUseAdvancedValues());
    EXPECT_TRUE(neck.IsOutOfPosition());
    EXPECT_FALSE(neck.IsOldCoordinateSystem());
}

TEST_F(OptionDialogsTest, TibiaIndex)
{
    YqAutoTibiaIndexLU lu;
    // Starts as the opposite of the state expected first, so the check fails if the dialog never
    // ran.
    bool shown = true;
    auto answer = [&](int press) {
        // The button is captured by value because answer has returned when the dialog runs; shown
        // lives in the test and is captured by reference.
        m_driver.Push([&shown, press](CModalRun& run) {
            shown = run.GetDialog()->IsDlgButtonChecked(IDC_Y_MOMENT_CORRECTION) != 0;
            run.GetDialog()->GetDlgItemAs<CButton>(IDC_Y_MOMENT_CORRECTION)->Click();
            run.Press(press);
        });
    };
    answer(IDOK);
    EXPECT_TRUE(lu.ShowOptions());
    EXPECT_FALSE(shown);
    EXPECT_TRUE(lu.GetYMomentCorrection());
    answer(IDCANCEL);
    EXPECT_FALSE(lu.ShowOptions());
    EXPECT_TRUE(shown);
    EXPECT_TRUE(lu.GetYMomentCorrection());
}

// The hip criterion's flip question is the dialog with its message; only OK answers it.
TEST_F(OptionDialogsTest, HipFlipQuestion)
{
    YqAutoHip hip;
    std::string message;
    // Neither an unticked nor a ticked box reads -1, so a question that was not shown cannot pass
    // as unticked.
    int shown = -1;
    m_driver.Push([&](CModalRun& run) {
        EXPECT_EQ(run.GetCaption(), "Flip Curve");
        message = run.GetDialog()->GetDlgItemText(IDC_FLIP_HIP_MESSAGE);
        shown = run.GetDialog()->IsDlgButtonChecked(IDC_FLIP_CURVE);
        run.GetDialog()->GetDlgItemAs<CButton>(IDC_FLIP_CURVE)->Click();
        run.Press(IDOK);
    });
    EXPECT_TRUE(hip.AskFlipInverted());
    EXPECT_EQ(message, "If femur force is inverted, Check the check box to flip curves");
    EXPECT_EQ(shown, 0);
    EXPECT_TRUE(hip.GetFlipInverted());

    // Closed without OK: the switch stays and the question is open again.
    m_driver.Push([&](CModalRun& run) {
        shown = run.GetDialog()->IsDlgButtonChecked(IDC_FLIP_CURVE);
        run.GetDialog()->GetDlgItemAs<CButton>(IDC_FLIP_CURVE)->Click();
        run.End();
    });
    // False means the question got no answer. The box had opened ticked from the first OK, and the
    // click that cleared it is thrown away.
    EXPECT_FALSE(hip.AskFlipInverted());
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(hip.GetFlipInverted());
}

} // namespace
