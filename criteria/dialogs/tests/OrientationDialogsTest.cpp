// The side impact, viscous criterion and thoracic trauma index option dialogs: orientation choices, method, cadaver data.
#include "criteria/dialogs/Resource.h"
#include "criteria/dialogs/SideImpactDlg.h"
#include "criteria/dialogs/TtiDlg.h"
#include "criteria/dialogs/VcDlg.h"
#include "platform/ui/ModalDriver.h"
#include "platform/ui/testing/UiTest.h"

#include <gtest/gtest.h>

namespace {

using namespace platform::ui;

// Runs the three dialogs that offer an orientation, directly and without a criterion behind them.
// The side impact and viscous tests go through tables: each row sets the caller's options, names
// the radio button that must be checked on opening, clicks, and compares the options afterwards.
// The thoracic trauma tests script the dialog step by step, since the cadaver box enables other
// controls and OK can be refused. In each case the function is queued on the driver before
// DoModal, and it checks the controls while the dialog is open.
class OrientationDialogsTest : public testing::Test {
protected:
    void SetUp() override { test::Application(); }
    CModalDriver m_driver;
};

TEST_F(OrientationDialogsTest, SideImpact)
{
    // A choose of 0 clicks nothing. Picking automatic leaves the side flag alone here: with right
    // stored, the row that chooses automatic ends with automatic true and left still false.
    const struct {
        const char* name;
        bool automatic, left;
        int shown; // the radio button the dialog opens on
        int choose;
        int press;
        bool automaticAfter, leftAfter;
    } cases[] = {
        {"automatic kept", true, false, IDC_ORIENTATION_FROM_ANGLE, 0, IDOK, true, false},
        {"right shown", false, false, IDC_RIGHT_SIDE_IMPACT, 0, IDOK, false, false},
        {"left shown", false, true, IDC_LEFT_SIDE_IMPACT, 0, IDOK, false, true},
        {"automatic keeps the side", false, false, IDC_RIGHT_SIDE_IMPACT, IDC_ORIENTATION_FROM_ANGLE, IDOK, true, false},
        {"left chosen", true, false, IDC_ORIENTATION_FROM_ANGLE, IDC_LEFT_SIDE_IMPACT, IDOK, false, true},
        {"right chosen", false, true, IDC_LEFT_SIDE_IMPACT, IDC_RIGHT_SIDE_IMPACT, IDOK, false, false},
        {"cancel", false, false, IDC_RIGHT_SIDE_IMPACT, IDC_LEFT_SIDE_IMPACT, IDCANCEL, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new dialog for each row, so no choice carries over from the row before.
        YqSideImpactDlg dlg;
        dlg.m_automaticOrientation = c.automatic;
        dlg.m_leftSide = c.left;
        int shown = -1;
        m_driver.Push([&](CModalRun& run) {
            shown = dlg.GetCheckedRadioButton(IDC_ORIENTATION_FROM_ANGLE, IDC_RIGHT_SIDE_IMPACT);
            if (c.choose != 0)
                dlg.GetDlgItemAs<CButton>(c.choose)->Click();
            run.Press(c.press);
        });
        EXPECT_EQ(dlg.DoModal(), c.press);
        EXPECT_EQ(shown, c.shown);
        // The two after columns are compared for rows that press OK; a cancelled row checks the
        // opening button and the return value.
        if (c.press == IDOK) {
            EXPECT_EQ(dlg.m_automaticOrientation, c.automaticAfter);
            EXPECT_EQ(dlg.m_leftSide, c.leftAfter);
        }
    }
}

TEST_F(OrientationDialogsTest, ViscousCriterion)
{
    // A 0 in choose or chooseMethod clicks nothing, while method 0 is a real value. The first row
    // opens on automatic though frontal is true, and OK then returns frontal false, because
    // frontal is true only if its own button is checked. In the fourth row choosing frontal
    // changes left from false to true, as only the right side button clears it.
    const struct {
        const char* name;
        bool automatic, frontal, left;
        int method;
        int shown, shownMethod;
        int choose, chooseMethod;
        bool automaticAfter, frontalAfter, leftAfter;
        int methodAfter;
    } cases[] = {
        {"defaults", true, true, true, 0, IDC_CONFIGURATION_FROM_ANGLE, IDC_DISPLACEMENT_METHOD, 0, 0, true, false, true, 0},
        {"right chosen", true, true, true, 0, IDC_CONFIGURATION_FROM_ANGLE, IDC_DISPLACEMENT_METHOD, IDC_VC_RIGHT_SIDE_IMPACT, 0, false, false, false, 0},
        {"frontal shown, left chosen", false, true, false, 2, IDC_FRONTAL, IDC_COMBINATION_METHOD, IDC_VC_LEFT_SIDE_IMPACT, IDC_TWO_ACCELEROMETER_METHOD, false, false, true, 1},
        {"side shown, frontal chosen", false, false, false, 1, IDC_VC_RIGHT_SIDE_IMPACT, IDC_TWO_ACCELEROMETER_METHOD, IDC_FRONTAL, IDC_COMBINATION_METHOD, false, true, true, 2},
        {"left shown, automatic chosen", false, false, true, 0, IDC_VC_LEFT_SIDE_IMPACT, IDC_DISPLACEMENT_METHOD, IDC_CONFIGURATION_FROM_ANGLE, 0, true, false, true, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        YqVcDlg dlg;
        dlg.m_automaticOrientation = c.automatic;
        dlg.m_frontal = c.frontal;
        dlg.m_leftSide = c.left;
        dlg.m_method = c.method;
        int shown = -1;
        int shownMethod = -1;
        m_driver.Push([&](CModalRun& run) {
            shown = dlg.GetCheckedRadioButton(IDC_CONFIGURATION_FROM_ANGLE, IDC_VC_RIGHT_SIDE_IMPACT);
            shownMethod = dlg.GetCheckedRadioButton(IDC_DISPLACEMENT_METHOD, IDC_COMBINATION_METHOD);
            // Configuration and method are separate radio groups: a click in one must leave the
            // other as it was, which the rows with a single click also show.
            for (const int id : {c.choose, c.chooseMethod}) {
                if (id != 0)
                    dlg.GetDlgItemAs<CButton>(id)->Click();
            }
            run.Press(IDOK);
        });
        EXPECT_EQ(dlg.DoModal(), IDOK);
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(shownMethod, c.shownMethod);
        EXPECT_EQ(dlg.m_automaticOrientation, c.automaticAfter);
        EXPECT_EQ(dlg.m_frontal, c.frontalAfter);
        EXPECT_EQ(dlg.m_leftSide, c.leftAfter);
        EXPECT_EQ(dlg.m_method, c.methodAfter);
    }

    // Both groups are changed and then cancelled, so the four options must keep their defaults.
    YqVcDlg dlg;
    m_driver.Push([&](CModalRun& run) {
        dlg.GetDlgItemAs<CButton>(IDC_VC_RIGHT_SIDE_IMPACT)->Click();
        dlg.GetDlgItemAs<CButton>(IDC_COMBINATION_METHOD)->Click();
        run.Press(IDCANCEL);
    });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_TRUE(dlg.m_automaticOrientation && dlg.m_frontal && dlg.m_leftSide);
    EXPECT_EQ(dlg.m_method, 0);
}

TEST_F(OrientationDialogsTest, ThoracicTraumaIndexShowsTheCallersFlags)
{
    // Apart from bias removal, each option set here differs from its default, so a dialog that
    // showed its defaults instead of the caller's flags would fail.
    YqTtiDlg dlg;
    dlg.m_automaticOrientation = false;
    dlg.m_leftSide = false;
    dlg.m_fourDoorVehicle = false;
    dlg.m_biasRemoval = true;
    dlg.m_cadaver = true;
    dlg.m_age = 45;
    dlg.m_mass = 75;
    m_driver.Push([&](CModalRun& run) {
        EXPECT_EQ(dlg.GetCheckedRadioButton(IDC_ORIENTATION_FROM_ANGLE, IDC_RIGHT_SIDE_IMPACT), IDC_RIGHT_SIDE_IMPACT);
        EXPECT_EQ(dlg.IsDlgButtonChecked(IDC_FOUR_DOOR_VEHICLE), BST_UNCHECKED);
        EXPECT_EQ(dlg.IsDlgButtonChecked(IDC_BIAS_REMOVAL), BST_CHECKED);
        EXPECT_EQ(dlg.IsDlgButtonChecked(IDC_CADAVER), BST_CHECKED);
        // The labels are enabled and disabled together with their edits, so all four ids are
        // checked.
        for (const int id : {IDC_AGE, IDC_MASS, IDC_MASS_LABEL, IDC_AGE_LABEL})
            EXPECT_TRUE(dlg.GetDlgItem(id)->IsWindowEnabled()) << id;
        EXPECT_EQ(dlg.GetDlgItemText(IDC_AGE), "45");
        EXPECT_EQ(dlg.GetDlgItemText(IDC_MASS), "75");
        run.Press(IDOK);
    });
    // OK without a change must return the same values; the mass of 75 meets the condition for a
    // cadaver.
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_FALSE(dlg.m_automaticOrientation);
    EXPECT_FALSE(dlg.m_leftSide);
    EXPECT_FALSE(dlg.m_fourDoorVehicle);
    EXPECT_TRUE(dlg.m_biasRemoval);
    EXPECT_TRUE(dlg.m_cadaver);
    EXPECT_EQ(dlg.m_age, 45);
    EXPECT_EQ(dlg.m_mass, 75);
}

TEST_F(OrientationDialogsTest, ThoracicTraumaIndexCadaverData)
{
    // Filled by the message box functions queued further down, in the order the boxes appear.
    YqTtiDlg dlg;
    std::vector<std::string> messages;
    m_driver.Push([&](CModalRun& run) {
        EXPECT_EQ(dlg.GetCheckedRadioButton(IDC_ORIENTATION_FROM_ANGLE, IDC_RIGHT_SIDE_IMPACT), IDC_ORIENTATION_FROM_ANGLE);
        EXPECT_EQ(dlg.IsDlgButtonChecked(IDC_FOUR_DOOR_VEHICLE), BST_CHECKED);
        EXPECT_EQ(dlg.IsDlgButtonChecked(IDC_BIAS_REMOVAL), BST_CHECKED);
        // The cadaver flag is false by default, so the dialog has to open with the four controls
        // disabled.
        for (const int id : {IDC_AGE, IDC_MASS, IDC_MASS_LABEL, IDC_AGE_LABEL})
            EXPECT_FALSE(dlg.GetDlgItem(id)->IsWindowEnabled()) << id;

        // The click has to enable the controls at once, while the dialog is still open, not at the
        // next run.
        dlg.GetDlgItemAs<CButton>(IDC_CADAVER)->Click();
        for (const int id : {IDC_AGE, IDC_MASS, IDC_MASS_LABEL, IDC_AGE_LABEL})
            EXPECT_TRUE(dlg.GetDlgItem(id)->IsWindowEnabled()) << id;
        // Emptied first, so that the typed keys are not joined to the text the edit opened with.
        dlg.SetDlgItemText(IDC_AGE, "");
        // Keys other than digits are dropped one by one: of 4, a, 5 and the minus sign, 4 and 5
        // remain.
        test::Type(dlg.GetDlgItem(IDC_AGE), "4a5-");
        EXPECT_EQ(dlg.GetDlgItemText(IDC_AGE), "45");
        dlg.GetDlgItemAs<CButton>(IDC_BIAS_REMOVAL)->Click();
        dlg.GetDlgItemAs<CButton>(IDC_LEFT_SIDE_IMPACT)->Click();

        // A cadaver needs a mass: 0, below 0 and no number are refused, and the dialog stays.
        for (const char* mass : {"0", "-5", "heavy"}) {
            // The text is set directly rather than typed, so these values reach the check made on
            // OK.
            dlg.SetDlgItemText(IDC_MASS, mass);
            // Each refused OK opens a message box inside this call. One of the functions queued
            // below answers it, and then control comes back here with the dialog still open.
            run.Press(IDOK);
            EXPECT_TRUE(run.IsRunning()) << mass;
            // After a refusal the focus is on the mass edit, ready for a new value.
            EXPECT_EQ(run.GetWindow()->focusWidget(), dlg.GetDlgItem(IDC_MASS)->GetWidget()) << mass;
        }
        // Blanks around the number are accepted: this text gives a mass of 80, and OK now closes
        // the dialog.
        dlg.SetDlgItemText(IDC_MASS, " 80 ");
        run.Press(IDOK);
    });
    // Queued after the dialog's own function, so the dialog takes the first and the three message
    // boxes take these. Their number must match the three refused values; the fourth OK shows no
    // box.
    for (int i = 0; i < 3; ++i) {
        m_driver.Push([&](CModalRun& run) {
            messages.push_back(run.GetText());
            run.Press(IDOK);
        });
    }
    EXPECT_EQ(dlg.DoModal(), IDOK);
    // 0 and -5 are integers and fail the limit, while the word is not a number and gets the other
    // message.
    EXPECT_EQ(messages, (std::vector<std::string>{"Please enter a mass greater than 0.", "Please enter a mass greater than 0.",
                                                  "Please enter an integer."}));
    EXPECT_FALSE(dlg.m_automaticOrientation);
    EXPECT_TRUE(dlg.m_leftSide);
    EXPECT_TRUE(dlg.m_cadaver);
    EXPECT_FALSE(dlg.m_biasRemoval);
    EXPECT_TRUE(dlg.m_fourDoorVehicle);
    EXPECT_EQ(dlg.m_age, 45);
    EXPECT_EQ(dlg.m_mass, 80);

    // Without a cadaver the mass is not used and a mass of 0 is no reason to refuse.
    YqTtiDlg dummy;
    // Nothing is changed, so OK meets the default mass of 0 with the cadaver box unticked and must
    // accept it.
    m_driver.Push([](CModalRun& run) { run.Press(IDOK); });
    EXPECT_EQ(dummy.DoModal(), IDOK);
    EXPECT_FALSE(dummy.m_cadaver);
    EXPECT_EQ(dummy.m_mass, 0);

    // Cancel after changes: the dialog hands nothing back.
    YqTtiDlg cancelled;
    // Orientation, door count, cadaver and mass are all changed before Cancel, so a single value
    // written back too early would show below.
    m_driver.Push([&](CModalRun& run) {
        cancelled.GetDlgItemAs<CButton>(IDC_CADAVER)->Click();
        cancelled.GetDlgItemAs<CButton>(IDC_FOUR_DOOR_VEHICLE)->Click();
        cancelled.GetDlgItemAs<CButton>(IDC_RIGHT_SIDE_IMPACT)->Click();
        cancelled.SetDlgItemText(IDC_MASS, "70");
        run.Press(IDCANCEL);
    });
    EXPECT_EQ(cancelled.DoModal(), IDCANCEL);
    EXPECT_TRUE(cancelled.m_automaticOrientation && cancelled.m_leftSide && cancelled.m_fourDoorVehicle);
    EXPECT_FALSE(cancelled.m_cadaver);
    EXPECT_EQ(cancelled.m_mass, 0);
    // Checked last, so that it covers the runs of all three dialogs and their message boxes.
    EXPECT_TRUE(m_driver.GetUnexpectedRuns().empty());
}

} // namespace
