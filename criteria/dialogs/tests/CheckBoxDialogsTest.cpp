// The Nij, Neck 208 and tibia index option dialogs and the hip flip question: boxes shown from the caller's options, OK hands them back, Cancel does not.
#include "criteria/dialogs/FlipHipDlg.h"
#include "criteria/dialogs/Neck208Dlg.h"
#include "criteria/dialogs/NijDlg.h"
#include "criteria/dialogs/Resource.h"
#include "criteria/dialogs/TibiaIndexOptionsDlg.h"
#include "platform/ui/ModalDriver.h"
#include "platform/ui/testing/UiTest.h"

#include <gtest/gtest.h>

namespace {

using namespace platform::ui;

// Checks that a box opens in the state of the caller's flag, that OK writes the clicked state back
// and that any other way out writes nothing. Each test queues a function on the modal driver and
// then calls DoModal, which returns only after that function has closed the dialog. Most runs go
// through Run, which leaves the opening states in m_shown. Tests reuse one dialog object over
// several runs, so a later run also shows what an earlier OK stored.
class CheckBoxDialogsTest : public testing::Test {
protected:
    void SetUp() override { test::Application(); }

    // Runs the dialog: records the boxes' states, clicks the given boxes, presses the button.
    int Run(CDialog& dlg, std::vector<int> boxes, std::vector<int> click, int press)
    {
        m_shown.clear();
        // Queued before DoModal, which blocks until the dialog closes. The states are read before
        // the clicks, so m_shown holds what the user would first see, in the order of the ids
        // passed.
        m_driver.Push([&, boxes, click, press](CModalRun& run) {
            for (const int id : boxes)
                m_shown.push_back(dlg.IsDlgButtonChecked(id));
            for (const int id : click)
                dlg.GetDlgItemAs<CButton>(id)->Click();
            run.Press(press);
        });
        return dlg.DoModal();
    }

    CModalDriver m_driver;
    std::vector<int> m_shown;
};

TEST_F(CheckBoxDialogsTest, Nij)
{
    YqNijDlg dlg;
    EXPECT_EQ(Run(dlg, {IDC_OUT_OF_POSITION, IDC_OLD_COORDINATE_SYSTEM}, {}, IDCANCEL), IDCANCEL);
    EXPECT_EQ(m_shown, (std::vector<int>{0, 0}));

    dlg.m_outOfPosition = true;
    dlg.m_oldCoordinateSystem = true;
    // The click unticks the box on screen only: after Cancel both flags must still be true.
    EXPECT_EQ(Run(dlg, {IDC_OUT_OF_POSITION, IDC_OLD_COORDINATE_SYSTEM}, {IDC_OUT_OF_POSITION}, IDCANCEL), IDCANCEL);
    EXPECT_EQ(m_shown, (std::vector<int>{1, 1}));
    EXPECT_TRUE(dlg.m_outOfPosition);
    EXPECT_TRUE(dlg.m_oldCoordinateSystem);

    // The same object run again shows what the caller set in between.
    dlg.m_oldCoordinateSystem = false;
    // One click toggles a box, so out of position goes from 1 to 0 and the old coordinate system
    // from 0 to 1.
    EXPECT_EQ(Run(dlg, {IDC_OUT_OF_POSITION, IDC_OLD_COORDINATE_SYSTEM}, {IDC_OUT_OF_POSITION, IDC_OLD_COORDINATE_SYSTEM}, IDOK), IDOK);
    EXPECT_EQ(m_shown, (std::vector<int>{1, 0}));
    EXPECT_FALSE(dlg.m_outOfPosition);
    EXPECT_TRUE(dlg.m_oldCoordinateSystem);
}

TEST_F(CheckBoxDialogsTest, Neck208)
{
    YqNeck208Dlg dlg;
    // Advanced values are on by default. The boxes open as 1, 0, 0, and clicking the first and the
    // third gives 0, 0, 1 on OK.
    EXPECT_EQ(Run(dlg, {IDC_USE_ADVANCED_VALUES, IDC_OUT_OF_POSITION, IDC_OLD_COORDINATE_SYSTEM}, {IDC_USE_ADVANCED_VALUES, IDC_OLD_COORDINATE_SYSTEM}, IDOK), IDOK);
    EXPECT_EQ(m_shown, (std::vector<int>{1, 0, 0}));
    EXPECT_FALSE(dlg.m_useAdvancedValues);
    EXPECT_FALSE(dlg.m_outOfPosition);
    EXPECT_TRUE(dlg.m_oldCoordinateSystem);

    // All three boxes are clicked and then cancelled, so the flags must stay at the 0, 0, 1 that
    // the previous OK stored.
    EXPECT_EQ(Run(dlg, {IDC_USE_ADVANCED_VALUES, IDC_OUT_OF_POSITION, IDC_OLD_COORDINATE_SYSTEM}, {IDC_USE_ADVANCED_VALUES, IDC_OUT_OF_POSITION, IDC_OLD_COORDINATE_SYSTEM}, IDCANCEL), IDCANCEL);
    EXPECT_EQ(m_shown, (std::vector<int>{0, 0, 1}));
    EXPECT_FALSE(dlg.m_useAdvancedValues);
    EXPECT_FALSE(dlg.m_outOfPosition);
    EXPECT_TRUE(dlg.m_oldCoordinateSystem);

    dlg.m_outOfPosition = true;
    EXPECT_EQ(Run(dlg, {IDC_USE_ADVANCED_VALUES, IDC_OUT_OF_POSITION, IDC_OLD_COORDINATE_SYSTEM}, {}, IDOK), IDOK);
    EXPECT_EQ(m_shown, (std::vector<int>{0, 1, 1}));
    EXPECT_TRUE(dlg.m_outOfPosition);
}

TEST_F(CheckBoxDialogsTest, TibiaIndex)
{
    CTibiaIndexOptionsDlg dlg;
    EXPECT_EQ(Run(dlg, {IDC_Y_MOMENT_CORRECTION}, {IDC_Y_MOMENT_CORRECTION}, IDCANCEL), IDCANCEL);
    EXPECT_EQ(m_shown, std::vector<int>{0});
    EXPECT_FALSE(dlg.m_applyYMomentCorrection);

    EXPECT_EQ(Run(dlg, {IDC_Y_MOMENT_CORRECTION}, {IDC_Y_MOMENT_CORRECTION}, IDOK), IDOK);
    EXPECT_TRUE(dlg.m_applyYMomentCorrection);
    // With no click, OK must hand back the same ticked state, not toggle or reset it.
    EXPECT_EQ(Run(dlg, {IDC_Y_MOMENT_CORRECTION}, {}, IDOK), IDOK);
    EXPECT_EQ(m_shown, std::vector<int>{1});
    EXPECT_TRUE(dlg.m_applyYMomentCorrection);
}

// OK is its only button: Escape closes it without an answer.
TEST_F(CheckBoxDialogsTest, FlipHip)
{
    YqFlipHipDlg dlg;
    dlg.SetMessage("If femur force is inverted, Check the check box to flip curves");
    std::string message;
    bool fixedSize = false;
    m_driver.Push([&](CModalRun& run) {
        message = dlg.GetDlgItemText(IDC_FLIP_HIP_MESSAGE);
        fixedSize = run.GetWindow()->minimumSize() == run.GetWindow()->maximumSize();
        EXPECT_EQ(dlg.GetDlgItem(IDCANCEL), nullptr);
        dlg.GetDlgItemAs<CButton>(IDC_FLIP_CURVE)->Click();
        // Ends the run without pressing a button. DoModal still reports IDCANCEL, although the
        // dialog has no such button, and the tick made just before is dropped.
        run.End();
    });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_EQ(message, "If femur force is inverted, Check the check box to flip curves");
    EXPECT_TRUE(fixedSize);
    EXPECT_FALSE(dlg.m_flip);

    EXPECT_EQ(Run(dlg, {IDC_FLIP_CURVE}, {IDC_FLIP_CURVE}, IDOK), IDOK);
    EXPECT_EQ(m_shown, std::vector<int>{0});
    EXPECT_TRUE(dlg.m_flip);
    EXPECT_EQ(Run(dlg, {IDC_FLIP_CURVE}, {}, IDOK), IDOK);
    EXPECT_EQ(m_shown, std::vector<int>{1});
    EXPECT_TRUE(dlg.m_flip);
}

} // namespace
