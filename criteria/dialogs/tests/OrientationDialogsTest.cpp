// The side impact, viscous criterion and thoracic trauma index option dialogs: orientation choices, method, cadaver data.
#include "criteria/dialogs/SideImpactDlg.h"
#include "criteria/dialogs/TtiDlg.h"
#include "criteria/dialogs/VcDlg.h"
#include "platform/ui/ModalDriver.h"
#include "platform/ui/testing/UiTest.h"

#include <gtest/gtest.h>

namespace {

using namespace platform::ui;

class OrientationDialogsTest : public testing::Test {
protected:
    void SetUp() override { test::Application(); }
    CModalDriver m_driver;
};

TEST_F(OrientationDialogsTest, SideImpact)
{
    const struct {
        const char* name;
        bool automatic, left;
        int shown; // the radio button the dialog opens on
        int choose;
        int press;
        bool automaticAfter, leftAfter;
    } cases[] = {
        {"automatic kept", true, false, 1004, 0, IDOK, true, false},
        {"right shown", false, false, 1006, 0, IDOK, false, false},
        {"left shown", false, true, 1005, 0, IDOK, false, true},
        {"automatic keeps the side", false, false, 1006, 1004, IDOK, true, false},
        {"left chosen", true, false, 1004, 1005, IDOK, false, true},
        {"right chosen", false, true, 1005, 1006, IDOK, false, false},
        {"cancel", false, false, 1006, 1005, IDCANCEL, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        YqSideImpactDlg dlg;
        dlg.m_automaticOrientation = c.automatic;
        dlg.m_leftSide = c.left;
        int shown = -1;
        m_driver.Push([&](CModalRun& run) {
            shown = dlg.GetCheckedRadioButton(1004, 1006);
            if (c.choose != 0)
                dlg.GetDlgItemAs<CButton>(c.choose)->Click();
            run.Press(c.press);
        });
        EXPECT_EQ(dlg.DoModal(), c.press);
        EXPECT_EQ(shown, c.shown);
        if (c.press == IDOK) {
            EXPECT_EQ(dlg.m_automaticOrientation, c.automaticAfter);
            EXPECT_EQ(dlg.m_leftSide, c.leftAfter);
        }
    }
}

TEST_F(OrientationDialogsTest, ViscousCriterion)
{
    const struct {
        const char* name;
        bool automatic, frontal, left;
        int method;
        int shown, shownMethod;
        int choose, chooseMethod;
        bool automaticAfter, frontalAfter, leftAfter;
        int methodAfter;
    } cases[] = {
        {"defaults", true, true, true, 0, 1004, 1012, 0, 0, true, false, true, 0},
        {"right chosen", true, true, true, 0, 1004, 1012, 1011, 0, false, false, false, 0},
        {"frontal shown, left chosen", false, true, false, 2, 1005, 1014, 1006, 1013, false, false, true, 1},
        {"side shown, frontal chosen", false, false, false, 1, 1011, 1013, 1005, 1014, false, true, true, 2},
        {"left shown, automatic chosen", false, false, true, 0, 1006, 1012, 1004, 0, true, false, true, 0},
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
            shown = dlg.GetCheckedRadioButton(1004, 1011);
            shownMethod = dlg.GetCheckedRadioButton(1012, 1014);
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

    YqVcDlg dlg;
    m_driver.Push([&](CModalRun& run) {
        dlg.GetDlgItemAs<CButton>(1011)->Click();
        dlg.GetDlgItemAs<CButton>(1014)->Click();
        run.Press(IDCANCEL);
    });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_TRUE(dlg.m_automaticOrientation && dlg.m_frontal && dlg.m_leftSide);
    EXPECT_EQ(dlg.m_method, 0);
}

TEST_F(OrientationDialogsTest, ThoracicTraumaIndexShowsTheCallersFlags)
{
    YqTtiDlg dlg;
    dlg.m_automaticOrientation = false;
    dlg.m_leftSide = false;
    dlg.m_fourDoorVehicle = false;
    dlg.m_biasRemoval = true;
    dlg.m_cadaver = true;
    dlg.m_age = 45;
    dlg.m_mass = 75;
    m_driver.Push([&](CModalRun& run) {
        EXPECT_EQ(dlg.GetCheckedRadioButton(1004, 1006), 1006);
        EXPECT_EQ(dlg.IsDlgButtonChecked(1001), BST_UNCHECKED);
        EXPECT_EQ(dlg.IsDlgButtonChecked(1002), BST_CHECKED);
        EXPECT_EQ(dlg.IsDlgButtonChecked(1003), BST_CHECKED);
        for (const int id : {1007, 1008, 1009, 1010})
            EXPECT_TRUE(dlg.GetDlgItem(id)->IsWindowEnabled()) << id;
        EXPECT_EQ(dlg.GetDlgItemText(1007), "45");
        EXPECT_EQ(dlg.GetDlgItemText(1008), "75");
        run.Press(IDOK);
    });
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
    YqTtiDlg dlg;
    std::vector<std::string> messages;
    m_driver.Push([&](CModalRun& run) {
        EXPECT_EQ(dlg.GetCheckedRadioButton(1004, 1006), 1004);
        EXPECT_EQ(dlg.IsDlgButtonChecked(1001), BST_CHECKED);
        EXPECT_EQ(dlg.IsDlgButtonChecked(1002), BST_CHECKED);
        for (const int id : {1007, 1008, 1009, 1010})
            EXPECT_FALSE(dlg.GetDlgItem(id)->IsWindowEnabled()) << id;

        dlg.GetDlgItemAs<CButton>(1003)->Click();
        for (const int id : {1007, 1008, 1009, 1010})
            EXPECT_TRUE(dlg.GetDlgItem(id)->IsWindowEnabled()) << id;
        dlg.SetDlgItemText(1007, "");
        test::Type(dlg.GetDlgItem(1007), "4a5-");
        EXPECT_EQ(dlg.GetDlgItemText(1007), "45");
        dlg.GetDlgItemAs<CButton>(1002)->Click();
        dlg.GetDlgItemAs<CButton>(1005)->Click();

        // A cadaver needs a mass: 0, below 0 and no number are refused, and the dialog stays.
        for (const char* mass : {"0", "-5", "heavy"}) {
            dlg.SetDlgItemText(1008, mass);
            run.Press(IDOK);
            EXPECT_TRUE(run.IsRunning()) << mass;
            EXPECT_EQ(run.GetWindow()->focusWidget(), dlg.GetDlgItem(1008)->GetWidget()) << mass;
        }
        dlg.SetDlgItemText(1008, " 80 ");
        run.Press(IDOK);
    });
    for (int i = 0; i < 3; ++i) {
        m_driver.Push([&](CModalRun& run) {
            messages.push_back(run.GetText());
            run.Press(IDOK);
        });
    }
    EXPECT_EQ(dlg.DoModal(), IDOK);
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
    m_driver.Push([](CModalRun& run) { run.Press(IDOK); });
    EXPECT_EQ(dummy.DoModal(), IDOK);
    EXPECT_FALSE(dummy.m_cadaver);
    EXPECT_EQ(dummy.m_mass, 0);

    // Cancel after changes: the dialog hands nothing back.
    YqTtiDlg cancelled;
    m_driver.Push([&](CModalRun& run) {
        cancelled.GetDlgItemAs<CButton>(1003)->Click();
        cancelled.GetDlgItemAs<CButton>(1001)->Click();
        cancelled.GetDlgItemAs<CButton>(1006)->Click();
        cancelled.SetDlgItemText(1008, "70");
        run.Press(IDCANCEL);
    });
    EXPECT_EQ(cancelled.DoModal(), IDCANCEL);
    EXPECT_TRUE(cancelled.m_automaticOrientation && cancelled.m_leftSide && cancelled.m_fourDoorVehicle);
    EXPECT_FALSE(cancelled.m_cadaver);
    EXPECT_EQ(cancelled.m_mass, 0);
    EXPECT_TRUE(m_driver.GetUnexpectedRuns().empty());
}

} // namespace
