// The page margin dialog driven as the user does: the profile's values, unit changes, Default, Zero Margin, OK and millimetres.
#include "yqres/common/PageMarginSetup.h"

#include "platform/base/tests/TempDir.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/ModalDriver.h"
#include "platform/ui/testing/UiTest.h"
#include "yqres/common/Resource.h"

#include <QComboBox>

#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>

namespace {

using namespace platform::ui;
using yqres::CPageMarginSetup;

// Drives a real margin dialog against a profile kept in a temporary folder. Each test pushes a
// callback onto the modal driver before calling DoModal, because DoModal returns only once the
// dialog has closed and the callback is what works the dialog meanwhile. What OK confirmed is then
// read back both from the setup object, as millimetres, and from the profile, as texts and a unit
// index. The last test calls the millimetre conversion directly, without a dialog.
class PageMarginSetupTest : public testing::Test {
protected:
    void SetUp() override
    {
        ::setenv("XDG_CONFIG_HOME", (m_home.path / "config").c_str(), 1);
        ::setenv("XDG_CONFIG_DIRS", (m_home.path / "etc").c_str(), 1);
        test::Application();
    }
    static platform::CProfile& Profile() { return test::Application().GetProfile(); }

    // The four edits as left, right, top, bottom.
    static std::string Shown(CDialog& dialog)
    {
        return dialog.GetDlgItemText(yqres::IDC_MARGIN_LEFT) + " " + dialog.GetDlgItemText(yqres::IDC_MARGIN_RIGHT) + " " +
               dialog.GetDlgItemText(yqres::IDC_MARGIN_TOP) + " " + dialog.GetDlgItemText(yqres::IDC_MARGIN_BOTTOM);
    }
    static void ChooseUnit(CDialog& dialog, int index)
    {
        // In Qt, setCurrentIndex does not emit activated, which is kept for a choice by the user,
        // so the signal is emitted by hand. That also makes choosing the current unit again reach
        // the dialog. The ASSERT leaves this helper only, not the calling test.
        auto* box = qobject_cast<QComboBox*>(dialog.GetDlgItem(yqres::IDC_MARGIN_UNIT)->GetWidget());
        ASSERT_NE(box, nullptr);
        box->setCurrentIndex(index);
        Q_EMIT box->activated(index);
    }
    static void Press(CDialog& dialog, int id) { dialog.GetDlgItemAs<CButton>(id)->Click(); }

    platform::test::STempDir m_home{"page-margins"};
    CModalDriver m_driver;
};

TEST_F(PageMarginSetupTest, UnitChangesConvertWhatIsShownAndOkKeepsTheTextsAndMillimetres)
{
    CPageMarginSetup setup;
    m_driver.Push([&](CModalRun& run) {
        CDialog& dialog = *run.GetDialog();
        EXPECT_EQ(run.GetCaption(), " Page Margin Change");
        // With nothing stored yet, the opening values are centimetres and show as the default
        // texts, not in the three decimals that a conversion produces.
        EXPECT_EQ(Shown(dialog), "2.54 0.0 1.27 0.0");
        auto* unit = dialog.GetDlgItemAs<CComboBox>(yqres::IDC_MARGIN_UNIT);
        ASSERT_EQ(unit->GetCount(), 2);
        EXPECT_EQ(unit->GetLBText(0), "INCH");
        EXPECT_EQ(unit->GetLBText(unit->GetCurSel()), "CM");
        EXPECT_EQ(dialog.GetDlgItem(IDCANCEL), nullptr);
        test::SavePicture(run.GetWindow(), "page-margin-setup-130");

        ChooseUnit(dialog, 0);
        // 2.54 / 2.54 gives 1.000 and 1.27 / 2.54 gives 0.500.
        EXPECT_EQ(Shown(dialog), "1.000 0.000 0.500 0.000");
        ChooseUnit(dialog, 0); // the same unit: nothing
        EXPECT_EQ(Shown(dialog), "1.000 0.000 0.500 0.000");
        ChooseUnit(dialog, 1);
        EXPECT_EQ(Shown(dialog), "2.540 0.000 1.270 0.000");
        // A value typed and not yet confirmed is the one converted; letters count as 0.
        dialog.SetDlgItemText(yqres::IDC_MARGIN_RIGHT, "5.08 cm");
        dialog.SetDlgItemText(yqres::IDC_MARGIN_BOTTOM, "abc");
        ChooseUnit(dialog, 0);
        // 5.08 / 2.54 gives 2.000; the trailing "cm" is ignored.
        EXPECT_EQ(Shown(dialog), "1.000 2.000 0.500 0.000");
        // The defaults follow the unit selected at the time: in inches 1.0 and 0.5, where
        // centimetres have 2.54 and 1.27.
        Press(dialog, yqres::IDC_MARGIN_DEFAULT);
        EXPECT_EQ(Shown(dialog), "1.0 0.0 0.5 0.0");
        Press(dialog, yqres::IDC_MARGIN_ZERO);
        EXPECT_EQ(Shown(dialog), "0.0 0.0 0.0 0.0");
        Press(dialog, yqres::IDC_MARGIN_DEFAULT);
        // No unit change follows, so this text reaches OK as typed: the profile keeps the word,
        // while the millimetres take it as 0.
        dialog.SetDlgItemText(yqres::IDC_MARGIN_BOTTOM, "margin");
        run.Press(IDOK);
    });
    ASSERT_EQ(setup.DoModal(), IDOK);
    // None of the expected results is -1, so a margin left unwritten would show.
    int left = -1, right = -1, top = -1, bottom = -1;
    setup.GetMarginsMm(left, right, top, bottom);
    // 25.4 + 0.5 truncates to 25; 12.7 + 0.5 to 13; letters are 0.
    EXPECT_EQ(left, 25);
    EXPECT_EQ(right, 0);
    EXPECT_EQ(top, 13);
    EXPECT_EQ(bottom, 0);
    EXPECT_EQ(Profile().GetProfileString("Settings", "MarginLeft"), "1.0");
    EXPECT_EQ(Profile().GetProfileString("Settings", "MarginTop"), "0.5");
    EXPECT_EQ(Profile().GetProfileString("Settings", "MarginBottom"), "margin");
    // The fallback -5 differs from the expected 0, so a missing entry cannot pass for INCH.
    EXPECT_EQ(Profile().GetProfileInt("Settings", "MarginUnit", -5), 0);

    // The next use opens with the stored texts and unit; Escape keeps the last confirmed margins.
    CPageMarginSetup again;
    m_driver.Push([&](CModalRun& run) {
        CDialog& dialog = *run.GetDialog();
        EXPECT_EQ(Shown(dialog), "1.0 0.0 0.5 margin");
        EXPECT_EQ(dialog.GetDlgItemAs<CComboBox>(yqres::IDC_MARGIN_UNIT)->GetCurSel(), 0);
        // Ends the dialog without OK, which DoModal reports as IDCANCEL although the dialog has no
        // Cancel button.
        run.End();
    });
    EXPECT_EQ(again.DoModal(), IDCANCEL);
    EXPECT_TRUE(m_driver.GetUnexpectedRuns().empty());
}

TEST_F(PageMarginSetupTest, CentimetreDefaultsSkipTheProfileAndAnOddUnitIsStoredAsNoSelection)
{
    // A stored 9 and inches differ from the centimetre defaults, so the dialog would show it if it
    // still read the profile.
    Profile().WriteProfileString("Settings", "MarginLeft", "9");
    Profile().WriteProfileInt("Settings", "MarginUnit", 0);
    CPageMarginSetup setup;
    setup.SetCmDefaults();
    m_driver.Push([&](CModalRun& run) {
        CDialog& dialog = *run.GetDialog();
        EXPECT_EQ(Shown(dialog), "2.54 0.0 1.27 0.0");
        EXPECT_EQ(dialog.GetDlgItemAs<CComboBox>(yqres::IDC_MARGIN_UNIT)->GetCurSel(), 1);
        run.Press(IDOK);
    });
    ASSERT_EQ(setup.DoModal(), IDOK);
    int left = 0, right = 0, top = 0, bottom = 0;
    setup.GetMarginsMm(left, right, top, bottom);
    EXPECT_EQ(std::vector<int>({left, right, top, bottom}), std::vector<int>({25, 0, 13, 0}));

    // The box has only the indexes 0 and 1, so 7 selects nothing and OK writes back the -1 of an
    // empty selection, not the 7.
    Profile().WriteProfileInt("Settings", "MarginUnit", 7);
    CPageMarginSetup odd;
    m_driver.Push([&](CModalRun& run) {
        EXPECT_EQ(run.GetDialog()->GetDlgItemAs<CComboBox>(yqres::IDC_MARGIN_UNIT)->GetCurSel(), -1);
        run.Press(IDOK);
    });
    ASSERT_EQ(odd.DoModal(), IDOK);
    EXPECT_EQ(Profile().GetProfileInt("Settings", "MarginUnit", 0), -1);
    odd.GetMarginsMm(left, right, top, bottom);
    // The texts are those the previous OK stored. 2.54 as centimetres is 25.4 mm, giving 25; taken
    // as inches it would be 64.516 mm, giving 65.
    EXPECT_EQ(left, 25) << "no selection counts as centimetres";
}

TEST_F(PageMarginSetupTest, MillimetresOfEveryUnitStayInsideInt)
{
    EXPECT_EQ(yqres::MarginMillimetres(2.54, 1), 25);
    EXPECT_EQ(yqres::MarginMillimetres(1.27, 1), 13);
    EXPECT_EQ(yqres::MarginMillimetres(1.0, 0), 25);
    EXPECT_EQ(yqres::MarginMillimetres(0.5, 0), 13);
    // Converting a double outside int's range is undefined in C++, so the result has to be held at
    // the limits before the cast.
    EXPECT_EQ(yqres::MarginMillimetres(1e300, 1), INT_MAX);
    EXPECT_EQ(yqres::MarginMillimetres(-1e300, 0), INT_MIN);
}

} // namespace
