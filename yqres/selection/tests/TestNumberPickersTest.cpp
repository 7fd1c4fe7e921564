// The three test-number pickers, driven through the modal hook on lists built here.
#include "yqres/selection/Resource.h"
#include "yqres/selection/TestNumberPickers.h"

#include "platform/ui/ComboBox.h"
#include "platform/ui/ModalDriver.h"
#include "platform/ui/testing/UiTest.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QComboBox>

namespace {

namespace ui = platform::ui;
using testing::ElementsAre;

// Chooses the item as the user does, so that the dialog hears of it.
void Choose(ui::CDialog& dialog, int id, const std::string& text)
{
    // The lookup and the selection go through two views of one control: the wrapper finds the
    // text, while the Qt widget beneath it has the signal that has to be sent.
    auto* box = qobject_cast<QComboBox*>(dialog.GetDlgItem(id)->GetWidget());
    // A failed ASSERT returns from this helper alone, so the calling handler still runs its next
    // lines and may report follow-on failures.
    ASSERT_NE(box, nullptr);
    // The search is for the whole text, so asking for "12" cannot land on "120"; a negative index
    // means the combo does not offer the text.
    const int index = dialog.GetDlgItemAs<ui::CComboBox>(id)->FindStringExact(-1, text);
    ASSERT_GE(index, 0) << text;
    // Qt emits activated only for a user's action, not for setCurrentIndex, so the signal is sent
    // by hand once the index is in place. Without it the combo would show the new text while the
    // dialog kept its old choice.
    box->setCurrentIndex(index);
    Q_EMIT box->activated(index);
}

// A combo as "text text ... [selected]", with "-" when disabled.
std::string State(const ui::CDialog& dialog, int id)
{
    // Entries are joined by plain spaces, so texts that contain spaces run together: "ACME LAB"
    // and "ZED TESTS" read as "ACME LAB ZED TESTS". An enabled combo with no entries and no
    // selection gives " []".
    const auto* box = dialog.GetDlgItemAs<ui::CComboBox>(id);
    std::string state = box->IsWindowEnabled() ? "" : "-";
    for (int i = 0; i < box->GetCount(); ++i) {
        if (i > 0)
            state += ' ';
        state += box->GetLBText(i);
    }
    return state + " [" + (box->GetCurSel() >= 0 ? box->GetLBText(box->GetCurSel()) : "") + "]";
}

// Sets just the five values the vehicle picker's combos are built from. The descriptive fields
// stay as the row's constructor leaves them, so a test that checks them must set them itself, as
// the first test does for 1234.
std::shared_ptr<yq::veh::CSelection> Vehicle(int tstno, const std::string& type, const std::string& make,
                                             const std::string& model, int year)
{
    auto row = std::make_shared<yq::veh::CSelection>();
    row->SetTestNumber(tstno);
    row->SetTSTTYPD(type);
    row->SetMAKED(make);
    row->SetMODELD(model);
    row->SetYEAR(year);
    return row;
}

class PickerTest : public testing::Test {
protected:
    // Qt needs its application object before the first widget exists, and googletest calls SetUp
    // before the test body builds a picker.
    void SetUp() override { ui::test::Application(); }
    // Googletest makes a new fixture object for each test, so handlers queued in one test cannot
    // reach another.
    ui::CModalDriver m_driver;
};

// One picker object is used for three runs, because what it remembers between them is part of the
// test: cancelled, reopened on the same list, then reopened on a shorter one.
TEST_F(PickerTest, VehicleLevelsCascadeSortAsTextsAndRememberTheChoice)
{
    yqres::CDAVehTNDlg picker;
    auto described = Vehicle(1234, "NCAP", "FORD", "FOCUS", 2005);
    described->SetIMPANG(0);
    described->SetCLSSPD(56.3);
    described->SetBODY("4S");
    described->SetVEHLEN(4400);
    described->SetVEHWID(1800);
    described->SetVEHTWT(1234567.0);
    described->SetVIN("1FAFP34N05W100001");
    // The rows are out of order and repeat their texts: seven NCAP rows must give three makes, and
    // the three FORD FOCUS rows of 2005 differ by number alone. The SLED row must stay out of the
    // lists while NCAP is chosen.
    picker.SetTestList({Vehicle(3000, "NCAP", "AUDI", "A4", 2001), described,
                        Vehicle(10234, "NCAP", "FORD", "FOCUS", 2005), Vehicle(9876, "NCAP", "FORD", "FOCUS", 2005),
                        Vehicle(2000, "NCAP", "FORD", "FIESTA", 2004), Vehicle(4100, "NCAP", "Toyota", "FOCUS", 2007),
                        Vehicle(4200, "NCAP", "Toyota", "COROLLA", 2007), Vehicle(5000, "SLED", "FORD", "FOCUS", 1899)});
    // Queued before DoModal, which returns once the handler has pressed a button. The handler
    // captures the picker by reference, so the picker has to outlive the run.
    m_driver.Push([&](ui::CModalRun& run) {
        EXPECT_EQ(run.GetCaption(), "Vehicle: Select Test");
        EXPECT_EQ(State(picker, yqres::IDC_VP_TEST_TYPE), "NCAP SLED [NCAP]");
        EXPECT_EQ(State(picker, yqres::IDC_VP_MAKE), "AUDI FORD Toyota [AUDI]");
        // AUDI has a single model, and a list with one entry is disabled because it leaves nothing
        // to choose; its entry is still selected.
        EXPECT_EQ(State(picker, yqres::IDC_VP_MODEL), "-A4 [A4]");
        EXPECT_EQ(State(picker, yqres::IDC_VP_TEST_NUMBER), "-3000 [3000]");
        Choose(picker, yqres::IDC_VP_MAKE, "FORD");
        EXPECT_EQ(State(picker, yqres::IDC_VP_MODEL), "FIESTA FOCUS [FIESTA]");
        // FORD opened on FIESTA, which has just test 2000, so FOCUS is chosen to reach the three
        // numbers that show the sort order: "10234" precedes "1234" because '0' sorts before '2'.
        Choose(picker, yqres::IDC_VP_MODEL, "FOCUS");
        // The sorted list shows numbers in text order.
        EXPECT_EQ(State(picker, yqres::IDC_VP_TEST_NUMBER), "10234 1234 9876 [10234]");
        // 1234 is the one row with descriptive values and is not the entry selected by default, so
        // the texts checked next can only come from following this choice.
        Choose(picker, yqres::IDC_VP_TEST_NUMBER, "1234");
        EXPECT_EQ(picker.GetDlgItemText(yqres::IDC_VP_CLOSING_SPEED), "56.3");
        // Six significant digits are kept, so 1234567 turns into 1.23457e+06, while 56.3 and 4400
        // fit and appear in full.
        EXPECT_EQ(picker.GetDlgItemText(yqres::IDC_VP_WEIGHT), "1.23457e+06");
        EXPECT_EQ(picker.GetDlgItemText(yqres::IDC_VP_LENGTH), "4400");
        EXPECT_EQ(picker.GetDlgItemText(yqres::IDC_VP_VIN), "1FAFP34N05W100001");
        // A model still offered for the new make stays; the test number falls back to the first.
        Choose(picker, yqres::IDC_VP_MAKE, "Toyota");
        EXPECT_EQ(State(picker, yqres::IDC_VP_MODEL), "COROLLA FOCUS [FOCUS]");
        // The remembered 1234 is a FORD, and Toyota FOCUS has the one test 4100, so the number
        // falls back and its combo is disabled.
        EXPECT_EQ(State(picker, yqres::IDC_VP_TEST_NUMBER), "-4100 [4100]");
        // Row 4100 was built without a VIN, so an empty text shows that the one of 1234 was
        // cleared and not left standing.
        EXPECT_EQ(picker.GetDlgItemText(yqres::IDC_VP_VIN), "");
        // Going back to FORD does not bring 1234 back: the fallback to 4100 replaced it as the
        // remembered number, so it is chosen again before Cancel.
        Choose(picker, yqres::IDC_VP_MAKE, "FORD");
        EXPECT_EQ(State(picker, yqres::IDC_VP_TEST_NUMBER), "10234 1234 9876 [10234]");
        Choose(picker, yqres::IDC_VP_TEST_NUMBER, "1234");
        run.Press(ui::IDCANCEL);
    });
    EXPECT_EQ(picker.DoModal(), ui::IDCANCEL);
    EXPECT_EQ(picker.GetTestNumber(), 1234) << "choices made before Cancel are kept";

    // The list is not set again here, so opening on FORD, FOCUS and 1234 instead of AUDI, A4 and
    // 3000 can only come from what the picker kept.
    m_driver.Push([&](ui::CModalRun& run) {
        EXPECT_EQ(State(picker, yqres::IDC_VP_MAKE), "AUDI FORD Toyota [FORD]");
        EXPECT_EQ(State(picker, yqres::IDC_VP_MODEL), "FIESTA FOCUS [FOCUS]");
        EXPECT_EQ(State(picker, yqres::IDC_VP_TEST_NUMBER), "10234 1234 9876 [1234]");
        EXPECT_EQ(picker.GetDlgItemText(yqres::IDC_VP_BODY), "4S");
        ui::test::SavePicture(run.GetWindow(), "VehiclePicker-3005");
        run.Press(ui::IDOK);
    });
    EXPECT_EQ(picker.DoModal(), ui::IDOK);
    EXPECT_EQ(picker.GetTestNumber(), 1234);
    EXPECT_EQ(picker.GetMake(), "FORD");
    EXPECT_EQ(picker.GetYear(), 2005);

    // A reloaded list without 1234: the first number of the remembered type, make, model and year.
    picker.SetTestList({Vehicle(3000, "NCAP", "AUDI", "A4", 2001), Vehicle(9876, "NCAP", "FORD", "FOCUS", 2005),
                        Vehicle(9000, "NCAP", "FORD", "FOCUS", 2005), Vehicle(2000, "NCAP", "FORD", "FIESTA", 2004)});
    m_driver.Push([&](ui::CModalRun& run) {
        EXPECT_EQ(State(picker, yqres::IDC_VP_MODEL), "FIESTA FOCUS [FOCUS]");
        // In the list 9876 comes before 9000, so selecting 9000 shows that the first entry is
        // taken after sorting, not in the order of the rows.
        EXPECT_EQ(State(picker, yqres::IDC_VP_TEST_NUMBER), "9000 9876 [9000]");
        run.Press(ui::IDOK);
    });
    EXPECT_EQ(picker.DoModal(), ui::IDOK);
    EXPECT_EQ(picker.GetTestNumber(), 9000);
    // Three handlers were queued for three DoModal calls, so no run should have come up without
    // one.
    EXPECT_TRUE(m_driver.GetUnexpectedRuns().empty());
}

TEST_F(PickerTest, TheEntryShownIsTheChoiceAlsoWhereTheRememberedOneOnlyBeginsIt)
{
    yqres::CDAVehTNDlg picker;
    // Type, model and year are the same throughout, so changing the make alters nothing but the
    // numbers on offer. FORD has 10 and 120, which tells the two outcomes apart: taking the first
    // entry would give 10, matching the beginning of "12" gives 120.
    picker.SetTestList({Vehicle(12, "NCAP", "AUDI", "A4", 2001), Vehicle(10, "NCAP", "FORD", "A4", 2001),
                        Vehicle(120, "NCAP", "FORD", "A4", 2001)});
    m_driver.Push([&](ui::CModalRun& run) {
        EXPECT_EQ(State(picker, yqres::IDC_VP_TEST_NUMBER), "-12 [12]");
        Choose(picker, yqres::IDC_VP_MAKE, "FORD");
        // "12" is no entry; the first entry that begins with it is shown, and taken.
        EXPECT_EQ(State(picker, yqres::IDC_VP_TEST_NUMBER), "10 120 [120]");
        run.Press(ui::IDOK);
    });
    EXPECT_EQ(picker.DoModal(), ui::IDOK);
    // The result has to agree with the entry on screen: neither the remembered 12 nor the first
    // entry 10.
    EXPECT_EQ(picker.GetTestNumber(), 120);
}

TEST_F(PickerTest, OneRowAndNoRows)
{
    yqres::CDAVehTNDlg picker;
    picker.SetTestList({Vehicle(77, "NCAP", "FORD", "FOCUS", 2005)});
    m_driver.Push([&](ui::CModalRun& run) {
        // A single row leaves one entry at each level, so no combo is enabled, yet OK still
        // returns the row's number.
        for (int id : {yqres::IDC_VP_TEST_TYPE, yqres::IDC_VP_MAKE, yqres::IDC_VP_MODEL, yqres::IDC_VP_YEAR})
            EXPECT_FALSE(picker.GetDlgItem(id)->IsWindowEnabled()) << id;
        EXPECT_EQ(State(picker, yqres::IDC_VP_TEST_NUMBER), "-77 [77]");
        run.Press(ui::IDOK);
    });
    EXPECT_EQ(picker.DoModal(), ui::IDOK);
    EXPECT_EQ(picker.GetTestNumber(), 77);

    // SetTestList is not called on this picker, so it opens with no rows at all; the dialog must
    // still open and close with OK.
    yqres::CDAComTNDlg empty;
    m_driver.Push([&](ui::CModalRun& run) {
        for (int id : {yqres::IDC_COMP_TEST_TYPE, yqres::IDC_COMP_PERFORMER, yqres::IDC_COMP_REFERENCE,
                       yqres::IDC_COMP_TEST_NUMBER})
            EXPECT_FALSE(empty.GetDlgItem(id)->IsWindowEnabled()) << id;
        run.Press(ui::IDOK);
    });
    EXPECT_EQ(empty.DoModal(), ui::IDOK);
    // Zero stands for no test, so a caller has to check for it even after IDOK.
    EXPECT_EQ(empty.GetTestNumber(), 0);
}

// Sets the number and the three texts that the component picker offers in its combos.
std::shared_ptr<yq::com::CSelection> Component(int tstno, const std::string& type, const std::string& performer,
                                               const std::string& reference)
{
    auto row = std::make_shared<yq::com::CSelection>();
    row->SetTestNumber(tstno);
    row->SetTSTTYPD(type);
    row->SetTSTPRFD(performer);
    row->SetTSTREF(reference);
    return row;
}

TEST_F(PickerTest, ComponentTestNumbersFollowTheReferenceAlone)
{
    yqres::CDAComTNDlg picker;
    // Three rows share R-17 but differ in type or performer. With HEADFORM and ACME LAB selected,
    // filtering by all levels would leave 301 alone; the expected list also has 303 and 305.
    picker.SetTestList({Component(301, "HEADFORM", "ACME LAB", "R-17"), Component(302, "HEADFORM", "ACME LAB", "R-20"),
                        Component(305, "KNEE", "ZED TESTS", "R-17"), Component(303, "HEADFORM", "ZED TESTS", "R-17")});
    m_driver.Push([&](ui::CModalRun& run) {
        EXPECT_EQ(run.GetCaption(), "Component: Select Test");
        EXPECT_EQ(State(picker, yqres::IDC_COMP_TEST_TYPE), "HEADFORM KNEE [HEADFORM]");
        EXPECT_EQ(State(picker, yqres::IDC_COMP_PERFORMER), "ACME LAB ZED TESTS [ACME LAB]");
        EXPECT_EQ(State(picker, yqres::IDC_COMP_REFERENCE), "R-17 R-20 [R-17]");
        EXPECT_EQ(State(picker, yqres::IDC_COMP_TEST_NUMBER), "301 303 305 [301]");
        // 305 belongs to KNEE and ZED TESTS while the combos above show HEADFORM and ACME LAB; the
        // number chosen is what counts for the result.
        Choose(picker, yqres::IDC_COMP_TEST_NUMBER, "305");
        ui::test::SavePicture(run.GetWindow(), "ComponentPicker-3007");
        run.Press(ui::IDOK);
    });
    EXPECT_EQ(picker.DoModal(), ui::IDOK);
    EXPECT_EQ(picker.GetTestNumber(), 305);

    // The remembered number gone: number and texts start afresh from the first entries.
    picker.SetTestList({Component(302, "HEADFORM", "ACME LAB", "R-20"), Component(306, "KNEE", "ZED TESTS", "R-30")});
    m_driver.Push([&](ui::CModalRun& run) {
        EXPECT_EQ(State(picker, yqres::IDC_COMP_TEST_TYPE), "HEADFORM KNEE [HEADFORM]");
        // R-20 is the reference of one row, so the number combo has one entry and is disabled.
        EXPECT_EQ(State(picker, yqres::IDC_COMP_TEST_NUMBER), "-302 [302]");
        run.Press(ui::IDOK);
    });
    EXPECT_EQ(picker.DoModal(), ui::IDOK);
    EXPECT_EQ(picker.GetTestNumber(), 302);
}

// Each row gets both an age and a size whatever its occupant, so what the dialog shows must come
// from the kind of occupant and not from which field happens to be filled.
std::shared_ptr<yq::bio::CSelection> Occupant(int tstno, const std::string& type, bool biological)
{
    auto row = std::make_shared<yq::bio::CSelection>();
    row->SetTestNumber(tstno);
    row->SetOCCTYPD(type);
    row->SetTSTCFND("SLED");
    row->SetTSTPRFD("LAB");
    // The number makes each reference unique, so the reference list shows exactly which rows
    // passed the occupant type: REF-201 and REF-203 for CADAVER.
    row->SetTSTREF("REF-" + std::to_string(tstno));
    row->SetListFlag(biological);
    row->SetIMPANG(15.7);
    row->SetCLSSPD(48.5);
    row->SetBOCCSEXD(biological ? "FEMALE" : "MALE");
    row->SetOCCAGE(61);
    row->SetOCCWT(72);
    row->SetDUMSIZD("50TH PERCENTILE");
    return row;
}

TEST_F(PickerTest, BiomechanicsAgeOrSizeByOccupantType)
{
    yqres::CDABioTNDlg picker;
    picker.SetTestList({Occupant(201, "CADAVER", true), Occupant(202, "HYBRID III", false), Occupant(203, "CADAVER", true)});
    m_driver.Push([&](ui::CModalRun& run) {
        EXPECT_EQ(run.GetCaption(), "Biomechanics: Select Test");
        EXPECT_EQ(State(picker, yqres::IDC_BP_OCCUPANT_TYPE), "CADAVER HYBRID III [CADAVER]");
        EXPECT_EQ(State(picker, yqres::IDC_BP_REFERENCE), "REF-201 REF-203 [REF-201]");
        EXPECT_EQ(picker.GetDlgItemText(yqres::IDC_BP_AGE_LABEL), "Age");
        // Checked while the weight is visible, so that the later check for a hidden one proves a
        // change and not a control that was never shown.
        EXPECT_TRUE(picker.GetDlgItem(yqres::IDC_BP_WEIGHT)->IsWindowVisible());
        // The angle 15.7 is cut to 15, not rounded to 16, while the closing speed keeps its
        // fraction.
        EXPECT_EQ(picker.GetDlgItemText(yqres::IDC_BP_IMPACT_ANGLE), "15");
        EXPECT_EQ(picker.GetDlgItemText(yqres::IDC_BP_CLOSING_SPEED), "48.5");
        EXPECT_EQ(picker.GetDlgItemText(yqres::IDC_BP_SEX), "FEMALE");
        EXPECT_EQ(picker.GetDlgItemText(yqres::IDC_BP_AGE), "61");
        EXPECT_EQ(picker.GetDlgItemText(yqres::IDC_BP_WEIGHT), "72");
        ui::test::SavePicture(run.GetWindow(), "BioPicker-3006-cadaver");
        Choose(picker, yqres::IDC_BP_OCCUPANT_TYPE, "HYBRID III");
        EXPECT_EQ(picker.GetDlgItemText(yqres::IDC_BP_AGE_LABEL), "Size");
        EXPECT_FALSE(picker.GetDlgItem(yqres::IDC_BP_WEIGHT)->IsWindowVisible());
        EXPECT_FALSE(picker.GetDlgItem(yqres::IDC_BP_WEIGHT_LABEL)->IsWindowVisible());
        // Age and size share one control, so its label and its text have to change together.
        EXPECT_EQ(picker.GetDlgItemText(yqres::IDC_BP_AGE), "50TH PERCENTILE");
        run.Press(ui::IDOK);
    });
    EXPECT_EQ(picker.DoModal(), ui::IDOK);
    EXPECT_EQ(picker.GetTestNumber(), 202);
    // Reopened on the dummy test, which is not the first occupant type.
    m_driver.Push([&](ui::CModalRun& run) {
        // No combo is touched in this run, so the label and the hidden weight must be set up on
        // opening, not just when the type changes.
        EXPECT_EQ(State(picker, yqres::IDC_BP_OCCUPANT_TYPE), "CADAVER HYBRID III [HYBRID III]");
        EXPECT_EQ(picker.GetDlgItemText(yqres::IDC_BP_AGE_LABEL), "Size");
        EXPECT_FALSE(picker.GetDlgItem(yqres::IDC_BP_WEIGHT)->IsWindowVisible());
        ui::test::SavePicture(run.GetWindow(), "BioPicker-3006-dummy");
        run.Press(ui::IDOK);
    });
    EXPECT_EQ(picker.DoModal(), ui::IDOK);
    EXPECT_EQ(picker.GetTestNumber(), 202);
}

} // namespace
