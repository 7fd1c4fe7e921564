// The signal operation dialogs driven as the user drives them: start states, refusals with their texts, what the caller reads back.
#include "yqres/common/NumberConversion.h"
#include "yqres/common/Resource.h"
#include "yqres/common/SignalDialogs.h"

#include "platform/ui/ModalDriver.h"
#include "platform/ui/testing/UiTest.h"

#include <gtest/gtest.h>

#include <QApplication>

namespace {

using namespace platform::ui;
using namespace yqres;

// Expected as the second line of each refusal text for input that is not a number, after "Failure
// to convert" and the typed text. The tests compare whole messages, so a change of one character
// here fails number, constant, resample and truncate tests alike.
const std::string kCastError = "bad lexical cast: source type value could not be interpreted as target";

// DoModal does not return until its dialog closes, so what the user would do is pushed as a
// handler beforehand and runs while the dialog is up. The checks on a running dialog sit in the
// handler; the checks on what the caller reads back follow DoModal.
class SignalDialogsTest : public testing::Test {
protected:
    // Qt needs its application object before a widget can be built, so this must come before a
    // test creates a dialog.
    void SetUp() override { test::Application(); }
    // Presses OK where a message box must come; answers its text, the box answered with OK.
    std::string PressOkForBox(CModalRun& run)
    {
        // Stays as it is when no box appears, so the caller's comparison fails with a readable
        // text instead of an empty one.
        std::string message = "(no message box)";
        // The handler has to be in place before OK is pressed, because the box opens inside that
        // press and holds it up until answered. That nesting also keeps the reference to the local
        // message valid.
        m_driver.Push([&](CModalRun& box) {
            message = box.GetText();
            box.Press(IDOK);
        });
        run.Press(IDOK);
        return message;
    }
    // Asks the control's own window for its focus widget, not the application, so the answer does
    // not depend on the test window being the active one on the desktop.
    static bool HasFocus(CDialog& dlg, int id)
    {
        // Lets pending focus events arrive before the focus is read.
        QApplication::processEvents();
        QWidget* control = dlg.GetDlgItem(id)->GetWidget();
        return control->window()->focusWidget() == control;
    }
    CModalDriver m_driver;
};

TEST(NumberConversion, LexicalCastInStreamOut)
{
    // The whole text must be a number: a blank before or after it gives 0, just as "abc" and the
    // empty text do. A result of 0 therefore does not tell a failure from a typed zero.
    const struct {
        const char* text;
        double value;
    } cases[] = {{"1e-4", 1e-4}, {" 1", 0}, {"1 ", 0}, {"abc", 0}, {"", 0}, {"-2.5", -2.5}, {"12", 12}};
    for (const auto& c : cases)
        EXPECT_EQ(StringToDouble(c.text), c.value) << c.text;
    // The texts follow the default stream format of six significant digits: 123456.7 is rounded to
    // 123457, and 0.00001 turns to exponent form because its exponent, -5, is below -4.
    EXPECT_EQ(DoubleToString(0.0001), "0.0001");
    EXPECT_EQ(DoubleToString(0.00001), "1e-05");
    EXPECT_EQ(DoubleToString(123456.7), "123457");
    EXPECT_EQ(DoubleToString(0), "0");
    std::string error;
    // This form does tell a failure apart: it returns false and puts the reason into error, where
    // StringToDouble gives a bare 0 for the same text.
    EXPECT_FALSE(LexicalDouble(" 1", error));
    EXPECT_EQ(error, kCastError);
}

TEST_F(SignalDialogsTest, ConstantDialogByOperation)
{
    // Zero is accepted as an addend (operation 1) but refused as a multiplier (operation 3).
    // Operation 0 shows 0.000000 in spite of its preset 5.0 and answers OK with its own caption as
    // the refusal. The " 1" row has a null message and is still refused, since its text is put
    // together in the loop.
    const struct {
        int operation;
        double preset;
        const char* caption;
        const char* label;
        const char* shown;
        const char* typed;
        const char* message; // nullptr: accepted
        double value;
    } cases[] = {
        {1, 0.0, "Add a constant value to Y data", "Y Value", "0.000000", "2.5", nullptr, 2.5},
        {1, 0.0, "Add a constant value to Y data", "Y Value", "0.000000", "0", nullptr, 0.0},
        {2, 0.0, "Add a constant value to X data", "X Value", "0.000000", "", "Please enter a value.", 0},
        {3, 1.0, "Multiply Y Axis by constant value", "Y Multiplier", "1.000000", "0",
         "Please enter a multiplier other than zero.", 0},
        {4, 1.0, "Multiply X Axis by constant value", "X Multiplier", "1.000000", " 1", nullptr, 0},
        {4, 1.0, "Multiply X Axis by constant value", "X Multiplier", "1.000000", "1e-4", nullptr, 1e-4},
        {0, 5.0, "Please choose a title/statement.", "", "0.000000", "3", "Please choose a title/statement.", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.operation) + " " + c.typed);
        CConstantScaleDlg dlg;
        dlg.SetOperation(c.operation);
        dlg.SetValue(c.preset);
        // Comparing with a std::string compares characters; two plain char pointers would compare
        // addresses. An empty expected text means that the row is accepted.
        const std::string expected = c.typed == std::string(" 1") ? "Failure to convert:  1\n" + kCastError
                                     : c.message != nullptr    ? std::string(c.message)
                                                               : std::string();
        // The handler captures the dialog, the row and the expected text by reference, which holds
        // because all of them outlive the DoModal call below.
        m_driver.Push([&](CModalRun& run) {
            EXPECT_EQ(run.GetCaption(), c.caption);
            EXPECT_EQ(dlg.GetDlgItemText(IDC_CONSTANT_LABEL), c.label);
            EXPECT_EQ(dlg.GetDlgItemText(IDC_CONSTANT_VALUE), c.shown);
            if (c.operation == 3)
                test::SavePicture(run.GetWindow(), "ConstantScale-3039");
            dlg.SetDlgItemText(IDC_CONSTANT_VALUE, c.typed);
            if (expected.empty()) {
                run.Press(IDOK);
                return;
            }
            EXPECT_EQ(PressOkForBox(run), expected);
            EXPECT_TRUE(run.IsRunning());
            // After a refusal the cursor goes back to the value field so the user can correct it.
            // The operation 0 row makes no claim about focus.
            if (c.operation != 0) {
                EXPECT_TRUE(HasFocus(dlg, IDC_CONSTANT_VALUE));
            }
            // A refusal leaves the dialog running, so the handler has to close it by Cancel;
            // otherwise DoModal would not return.
            run.Press(IDCANCEL);
        });
        const int result = dlg.DoModal();
        EXPECT_EQ(result, expected.empty() ? IDOK : IDCANCEL);
        // The value is read back for accepted rows only; the 0 in the refused rows is a filler
        // that nothing compares.
        if (expected.empty()) {
            EXPECT_EQ(dlg.GetValue(), c.value);
        }
    }
}

// Builds a signal with just the properties that the filter dialog tests vary; no curve points are
// set.
std::shared_ptr<yq::CNSignal> Signal(int filterClass, double prefilter, const std::string& fileName)
{
    auto signal = std::make_shared<yq::CNSignal>();
    signal->SetFilterClass(filterClass);
    signal->SetPrefilter(prefilter);
    signal->SetFileName(fileName);
    return signal;
}

TEST_F(SignalDialogsTest, FilterDialogMarksTheSignalsClasses)
{
    // The cutoff radio is in no row's disabled list, so the loop below also proves that it stays
    // enabled in each case.
    const int radios[] = {IDC_CFC60, IDC_CFC180, IDC_CFC600, IDC_CFC1000, IDC_CFC_UNKNOWN, IDC_CUTOFF_SELECT};
    const int marks[] = {IDC_MARK_CFC60, IDC_MARK_CFC180, IDC_MARK_CFC600, IDC_MARK_CFC1000, IDC_MARK_UNKNOWN};
    // The prefilter decides which class counts as submitted: in these rows 1650 goes with 1000,
    // 1000 with 600 and 100 with 60. Classes above the submitted one are disabled, as filtering
    // cannot bring back what was already removed. "Filtered At" marks the signal's current class
    // where it differs from the submitted one, as with 180 under a 1650 prefilter.
    const struct {
        const char* name;
        std::vector<std::shared_ptr<yq::CNSignal>> signals;
        int checked; // 0: none
        std::vector<int> disabled;
        std::vector<std::pair<int, std::string>> shownMarks;
        std::string fileName;
    } cases[] = {
        {"CFC 180 with a 1650 Hz prefilter", {Signal(180, 1650, "v00123_001.uds")}, IDC_CFC180,
         {IDC_CFC600, IDC_CFC1000, IDC_CFC_UNKNOWN},
         {{IDC_MARK_CFC180, "Filtered At"}, {IDC_MARK_CFC1000, "As Submitted"}}, "FileName: v00123_001.uds"},
        {"CFC 600 submitted as 600", {Signal(600, 1000, "a.uds")}, IDC_CFC600, {IDC_CFC1000, IDC_CFC_UNKNOWN},
         {{IDC_MARK_CFC600, "As Submitted"}}, "FileName: a.uds"},
        {"CFC 60", {Signal(60, 100, "b.uds")}, IDC_CFC60, {IDC_CFC180, IDC_CFC600, IDC_CFC1000, IDC_CFC_UNKNOWN},
         {{IDC_MARK_CFC60, "As Submitted"}}, "FileName: b.uds"},
        {"unknown", {Signal(1001, 0, "c.uds")}, IDC_CFC_UNKNOWN, {}, {{IDC_MARK_UNKNOWN, "As Submitted"}},
         "FileName: c.uds"},
        {"two signals: the one with the highest submitted class",
         {Signal(1000, 300, "d.uds"), Signal(600, 1000, "e.uds"), Signal(180, 1000, "f.uds")}, IDC_CFC600,
         {IDC_CFC1000, IDC_CFC_UNKNOWN}, {{IDC_MARK_CFC600, "Filtered At"}}, "Multiple Signals"},
        {"two signals at 60 at most: the empty one", {Signal(600, 100, "g.uds"), Signal(600, 95, "h.uds")},
         IDC_CFC_UNKNOWN, {}, {}, "Multiple Signals"},
        {"no signal", {}, 0, {}, {}, "FileName: "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CFilterClass dlg;
        m_driver.Push([&](CModalRun& run) {
            EXPECT_EQ(run.GetCaption(), "Select Filter Class");
            EXPECT_EQ(dlg.GetCheckedRadioButton(IDC_CFC60, IDC_CFC_UNKNOWN), c.checked);
            // Radios are checked both ways: one that is missing from the row's list must be
            // enabled, so a dialog that disables too much fails as well.
            for (const int id : radios) {
                const bool disabled = std::find(c.disabled.begin(), c.disabled.end(), id) != c.disabled.end();
                EXPECT_EQ(dlg.GetDlgItem(id)->IsWindowEnabled(), !disabled) << id;
            }
            // A mark that the row does not list must be hidden, and a listed one must also carry
            // the right wording.
            for (const int id : marks) {
                const auto shown = std::find_if(c.shownMarks.begin(), c.shownMarks.end(),
                                                [id](const auto& mark) { return mark.first == id; });
                EXPECT_EQ(dlg.GetDlgItem(id)->IsWindowVisible(), shown != c.shownMarks.end()) << id;
                if (shown != c.shownMarks.end()) {
                    EXPECT_EQ(dlg.GetDlgItemText(id), shown->second);
                }
            }
            EXPECT_EQ(dlg.GetDlgItemText(IDC_FILTER_FILE_NAME), c.fileName);
            EXPECT_FALSE(dlg.GetDlgItem(IDC_CUTOFF_FREQUENCY)->IsWindowEnabled());
            if (c.checked == IDC_CFC180)
                test::SavePicture(run.GetWindow(), "FilterClass-3033");
            run.Press(IDOK);
        });
        // The second argument tells whether the dialog starts on a cutoff frequency: 0 here, while
        // the next test passes 1 and finds the cutoff radio checked.
        EXPECT_EQ(dlg.DoModal(c.signals, 0), IDOK);
        // The answer is 1000 even when the dialog opened with 180 or 60 checked, because no radio
        // was clicked. The next test clicks 60 and reads 60 back.
        EXPECT_EQ(dlg.GetFilterClass(), 1000) << "the class checked at start is not chosen";
        EXPECT_FALSE(dlg.IsCutoffFrequency());
    }
}

TEST_F(SignalDialogsTest, FilterDialogChoosesAClassOrACutoffAboveZero)
{
    CFilterClass dlg;
    m_driver.Push([&](CModalRun& run) {
        // The signal's class is 1001, which checks the unknown radio when the argument is 0; with
        // 1 the cutoff takes precedence and its field can be typed in.
        EXPECT_EQ(dlg.GetCheckedRadioButton(IDC_CFC60, IDC_CFC_UNKNOWN), IDC_CUTOFF_SELECT);
        EXPECT_TRUE(dlg.GetDlgItem(IDC_CUTOFF_FREQUENCY)->IsWindowEnabled());
        // These refusals are checked without a message box: OK leaves the dialog open and puts the
        // focus on the cutoff radio, not on the edit field. Zero is refused like a negative number
        // or text that is no number.
        for (const char* refused : {"-5", "abc", "", "0"}) {
            SCOPED_TRACE(refused);
            dlg.SetDlgItemText(IDC_CUTOFF_FREQUENCY, refused);
            run.Press(IDOK);
            EXPECT_TRUE(run.IsRunning());
            EXPECT_TRUE(HasFocus(dlg, IDC_CUTOFF_SELECT));
        }
        // The same running dialog then accepts 100, so the refusals before it leave no lasting
        // state behind.
        dlg.SetDlgItemText(IDC_CUTOFF_FREQUENCY, "100");
        run.Press(IDOK);
    });
    EXPECT_EQ(dlg.DoModal({Signal(1001, 0, "c.uds")}, 1), IDOK);
    EXPECT_TRUE(dlg.IsCutoffFrequency());
    EXPECT_EQ(dlg.GetCutoffFrequency(), 100.0);

    CFilterClass chosen;
    m_driver.Push([&](CModalRun& run) {
        dlg.GetDlgItem(IDC_CUTOFF_FREQUENCY); // not running: nothing
        // The edit field follows the radios: choosing the cutoff enables it and choosing a class
        // disables it again.
        chosen.GetDlgItemAs<CButton>(IDC_CUTOFF_SELECT)->Click();
        EXPECT_TRUE(chosen.GetDlgItem(IDC_CUTOFF_FREQUENCY)->IsWindowEnabled());
        chosen.GetDlgItemAs<CButton>(IDC_CFC60)->Click();
        EXPECT_FALSE(chosen.GetDlgItem(IDC_CUTOFF_FREQUENCY)->IsWindowEnabled());
        chosen.GetDlgItemAs<CButton>(IDC_CFC_UNKNOWN)->Click(); // no action of its own
        run.Press(IDOK);
    });
    EXPECT_EQ(chosen.DoModal({Signal(1001, 0, "c.uds")}, 0), IDOK);
    // The last click was on the unknown radio, yet 60 from the click before it is what the caller
    // reads.
    EXPECT_EQ(chosen.GetFilterClass(), 60);
    EXPECT_FALSE(chosen.IsCutoffFrequency());
}

TEST_F(SignalDialogsTest, ResampleDialogChecksTheCheckedMode)
{
    // Only the checked mode is replaced by OK; the other keeps its preset. Typing 1e-4 as the step
    // leaves the count at 1000, and typing 500 points leaves the step at 0.001. The step must be
    // above 0 and the count above 1, so a count of 1 is refused. 99999999999 does not fit a 32-bit
    // int and is reported as a failed conversion, not as a range error.
    const struct {
        bool points;
        const char* typed;
        std::string message; // empty: accepted
        double step;
        int count;
    } cases[] = {
        {false, "0", "Time Step: 0 needs to be greater then zero.", 0, 0},
        {false, "-0.5", "Time Step: -0.5 needs to be greater then zero.", 0, 0},
        {false, "abc", "Failure to convert Time Step: abc\n" + kCastError, 0, 0},
        {false, "", "The Time Step is emtpy.  Please enter a valid Time Step", 0, 0},
        {false, "1e-4", "", 1e-4, 1000},
        {true, "1", "Number of Points: 1 needs to be greater then one.", 0, 0},
        {true, "", "The Number of Points is emtpy.  Please enter a valid Number of Points.", 0, 0},
        {true, "99999999999", "Failure to convert Number of Points: 99999999999\n" + kCastError, 0, 0},
        {true, "500", "", 0.001, 500},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        CResampleDlg dlg;
        dlg.SetTimeStep(0.001);
        dlg.SetNumberOfPoints(1000);
        m_driver.Push([&](CModalRun& run) {
            EXPECT_EQ(run.GetCaption(), "Select Time Step or Number of Points");
            EXPECT_EQ(dlg.GetDlgItemText(IDC_TIME_STEP), "0.001");
            EXPECT_EQ(dlg.GetDlgItemText(IDC_NUMBER_OF_POINTS), "1000");
            // The dialog opens in time step mode whatever the row tests, so rows for the point
            // count have to switch the radio first.
            EXPECT_EQ(dlg.IsDlgButtonChecked(IDC_TIME_STEP_RADIO), 1);
            EXPECT_EQ(dlg.IsDlgButtonChecked(IDC_POINTS_RADIO), 0);
            EXPECT_FALSE(dlg.GetDlgItem(IDC_NUMBER_OF_POINTS)->IsWindowEnabled());
            // The field that is typed into is also the one that must get the focus after a
            // refusal.
            const int edit = c.points ? IDC_NUMBER_OF_POINTS : IDC_TIME_STEP;
            if (c.points) {
                dlg.SetDlgItemText(IDC_TIME_STEP, "abc"); // not examined
                dlg.GetDlgItemAs<CButton>(IDC_POINTS_RADIO)->Click();
                EXPECT_FALSE(dlg.GetDlgItem(IDC_TIME_STEP)->IsWindowEnabled());
                EXPECT_TRUE(dlg.GetDlgItem(IDC_NUMBER_OF_POINTS)->IsWindowEnabled());
                EXPECT_EQ(dlg.IsDlgButtonChecked(IDC_TIME_STEP_RADIO), 0);
            }
            dlg.SetDlgItemText(edit, c.typed);
            if (c.message.empty()) {
                run.Press(IDOK);
                return;
            }
            EXPECT_EQ(PressOkForBox(run), c.message);
            EXPECT_TRUE(run.IsRunning());
            EXPECT_TRUE(HasFocus(dlg, edit));
            if (c.typed == std::string("0"))
                test::SavePicture(run.GetWindow(), "Resample-3038");
            run.Press(IDCANCEL);
        });
        const int result = dlg.DoModal();
        // Step and count are compared after OK only; the zeros in the refused rows are fillers.
        if (c.message.empty()) {
            EXPECT_EQ(result, IDOK);
            EXPECT_EQ(dlg.GetTimeStep(), c.step);
            EXPECT_EQ(dlg.GetNumberOfPoints(), c.count);
        } else {
            EXPECT_EQ(result, IDCANCEL);
        }
    }
}

TEST_F(SignalDialogsTest, TruncateDialogBoundsOnAndOff)
{
    enum class Act { Ok, UncheckAll, UncheckMin, Cancel };
    // A bound that is off at the start and left alone keeps its preset, so 0.01 comes back
    // although its field is shown empty. A bound the user unchecks comes back as 0. After Cancel
    // the caller reads 0 and disabled for both bounds, not the presets, so it has to look at the
    // result of DoModal first.
    const struct {
        const char* name;
        bool minOn, maxOn;
        Act act;
        int result;
        double minTime, maxTime;
        bool minEnabled, maxEnabled;
    } cases[] = {
        {"both on, OK", true, true, Act::Ok, IDOK, 0.01, 0.2, true, true},
        {"all unchecked after typing", true, true, Act::UncheckAll, IDOK, 0, 0, false, false},
        {"minimum unchecked", true, true, Act::UncheckMin, IDOK, 0, 0.2, false, true},
        {"Cancel", true, true, Act::Cancel, IDCANCEL, 0, 0, false, false},
        {"only the maximum on: the minimum keeps its preset", false, true, Act::Ok, IDOK, 0.01, 0.2, false, true},
        {"both off", false, false, Act::Ok, IDOK, 0.01, 0.2, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CTruncateDlg dlg;
        dlg.SetMinTime(0.01, c.minOn);
        dlg.SetMaxTime(0.2, c.maxOn);
        m_driver.Push([&](CModalRun& run) {
            EXPECT_EQ(run.GetCaption(), "Set Signal Truncate Interval");
            // The box over both bounds starts checked when at least one bound is on.
            EXPECT_EQ(dlg.IsDlgButtonChecked(IDC_TRUNCATE_ALL), c.minOn || c.maxOn ? 1 : 0);
            EXPECT_EQ(dlg.IsDlgButtonChecked(IDC_MIN_TIME_CHECK), c.minOn ? 1 : 0);
            EXPECT_EQ(dlg.GetDlgItem(IDC_MIN_TIME)->IsWindowEnabled(), c.minOn);
            // This check box is usable while the box over both is checked. No row has the minimum
            // on with the maximum off, so maxOn can stand for that state here.
            EXPECT_EQ(dlg.GetDlgItem(IDC_MAX_TIME_CHECK)->IsWindowEnabled(), c.maxOn);
            EXPECT_EQ(dlg.GetDlgItemText(IDC_MIN_TIME), c.minOn ? "0.01" : "");
            EXPECT_EQ(dlg.GetDlgItemText(IDC_MAX_TIME), c.maxOn ? "0.2" : "");
            if (c.minOn && c.maxOn && c.act == Act::Ok)
                test::SavePicture(run.GetWindow(), "Truncate-3037");
            switch (c.act) {
            case Act::UncheckAll:
                // Typed first to show that unchecking throws away what the user entered, not just
                // the preset.
                dlg.SetDlgItemText(IDC_MIN_TIME, "0.05");
                dlg.GetDlgItemAs<CButton>(IDC_TRUNCATE_ALL)->Click();
                EXPECT_FALSE(dlg.GetDlgItem(IDC_MIN_TIME_CHECK)->IsWindowEnabled());
                EXPECT_EQ(dlg.GetDlgItemText(IDC_MIN_TIME), "");
                run.Press(IDOK);
                break;
            case Act::UncheckMin:
                // Unchecking one bound clears and disables its own field; the maximum is still
                // read back as 0.2 and enabled.
                dlg.GetDlgItemAs<CButton>(IDC_MIN_TIME_CHECK)->Click();
                EXPECT_FALSE(dlg.GetDlgItem(IDC_MIN_TIME)->IsWindowEnabled());
                EXPECT_EQ(dlg.GetDlgItemText(IDC_MIN_TIME), "");
                run.Press(IDOK);
                break;
            case Act::Cancel:
                run.Press(IDCANCEL);
                break;
            case Act::Ok:
                run.Press(IDOK);
                break;
            }
        });
        EXPECT_EQ(dlg.DoModal(), c.result);
        EXPECT_EQ(dlg.GetMinTime(), c.minTime);
        EXPECT_EQ(dlg.GetMaxTime(), c.maxTime);
        EXPECT_EQ(dlg.IsMinEnabled(), c.minEnabled);
        EXPECT_EQ(dlg.IsMaxEnabled(), c.maxEnabled);
    }
}

// No bounds are set beforehand, so the dialog starts with its boxes unchecked and the handler
// turns them on as a user would.
TEST_F(SignalDialogsTest, TruncateDialogRefusesWhatIsNoInterval)
{
    CTruncateDlg dlg;
    m_driver.Push([&](CModalRun& run) {
        // This box goes first because the two check boxes below it are disabled while it is
        // unchecked.
        dlg.GetDlgItemAs<CButton>(IDC_TRUNCATE_ALL)->Click();
        dlg.GetDlgItemAs<CButton>(IDC_MIN_TIME_CHECK)->Click();
        dlg.GetDlgItemAs<CButton>(IDC_MAX_TIME_CHECK)->Click();
        EXPECT_TRUE(dlg.GetDlgItem(IDC_MIN_TIME)->IsWindowEnabled());
        // The focus goes to the field at fault. For a minimum above the maximum, such as 0.5 and
        // 0.2, that is the minimum.
        const struct {
            const char* minimum;
            const char* maximum;
            std::string message;
            int focus;
        } refused[] = {
            {"abc", "0.2", "Failure to convert Min Time: abc\n" + kCastError, IDC_MIN_TIME},
            {"", "0.2", "The Min Time is empty.  Please enter a valid Min Time.", IDC_MIN_TIME},
            {"0.1", "x", "Failure to convert Max Time: x\n" + kCastError, IDC_MAX_TIME},
            {"0.5", "0.2", "Min Time: 0.5 needs to be less than Max Time: 0.2.", IDC_MIN_TIME},
        };
        for (const auto& r : refused) {
            SCOPED_TRACE(r.message);
            // Both fields are set again in each round, so no row depends on what the one before it
            // left behind.
            dlg.SetDlgItemText(IDC_MIN_TIME, r.minimum);
            dlg.SetDlgItemText(IDC_MAX_TIME, r.maximum);
            EXPECT_EQ(PressOkForBox(run), r.message);
            EXPECT_TRUE(run.IsRunning());
            EXPECT_TRUE(HasFocus(dlg, r.focus));
        }
        // The maximum still holds 0.2 from the last refused row, so this tests equal bounds, which
        // are accepted.
        dlg.SetDlgItemText(IDC_MIN_TIME, "0.2");
        run.Press(IDOK);
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.GetMinTime(), 0.2);
    EXPECT_EQ(dlg.GetMaxTime(), 0.2);
}

} // namespace
