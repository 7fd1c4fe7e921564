// The validating edit: its grammars and checks by table, and the control in a dialog as the user types.
#include "yqres/common/NEdit.h"

#include "platform/ui/DataExchange.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/ModalDriver.h"
#include "platform/ui/testing/UiTest.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>

#include <cfloat>
#include <climits>

namespace {

using namespace platform::ui;
using yqres::CNEdit;
using yqres::CNEditRule;

// Tests the validating edit from the inside out: the two text grammars, then the rules that add
// bounds to them, then the control bound to a dialog. The grammar tests need no application and go
// through tables of texts. The dialog tests share CEditDlg, whose two edits take their rules in
// its constructor and are bound to the template's controls in DoDataExchange. Their checks run in
// a lambda pushed onto the driver before DoModal, because the windows exist only while the dialog
// runs.
TEST(NEditGrammar, IntegerAndRealTexts)
{
    // The real grammar accepts some unfinished texts and refuses some usual ones. "-" and "1e+"
    // pass although no number is complete, whereas "1e5" fails because an exponent needs a sign. A
    // leading plus is refused in both grammars.
    const struct {
        const char* text;
        bool integer;
        bool real;
    } cases[] = {
        {"12", true, true},     {"-", true, true},      {"-12", true, true},   {"+1", false, false},
        {"1 2", false, false},  {"3.0", false, true},   {"1.5", false, true},  {".5", false, true},
        {"-.5", false, true},   {"5.", false, true},    {"1.5e-3", false, true}, {"1e5", false, false},
        {"1e+", false, true},   {"1e+4", false, true},  {".", false, false},   {"", false, false},
        {"1..2", false, false}, {".5.", false, false},  {"1e+4x", false, false}, {"abc", false, false},
        {"1E-05", false, true}, {"--1", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(yqres::IsIntegerText(c.text), c.integer);
        EXPECT_EQ(yqres::IsRealNumberText(c.text), c.real);
    }
}

TEST(NEditGrammar, ModesAndBounds)
{
    CNEditRule points; // the resample dialog's number of points
    points.mode = CNEditRule::Mode::Int;
    points.intMinimum = 1;
    // The largest int is accepted and 2147483648 refused, so a text beyond the range must not wrap
    // round into it. The text of twenty digits checks the same beyond 64 bits.
    points.intMaximum = INT_MAX;
    points.allowEmpty = true;
    CNEditRule step; // and its time step
    step.mode = CNEditRule::Mode::Real;
    step.realMinimum = 0;
    step.realMaximum = DBL_MAX;
    step.allowEmpty = true;
    CNEditRule year;
    year.mode = CNEditRule::Mode::Long;
    year.longMinimum = 1900;
    year.longMaximum = 2100;
    // Counts characters only. The empty text is accepted although it is shorter than 2 and
    // allowEmpty is not set here, while the year rule, equally without it, refuses one.
    CNEditRule code;
    code.mode = CNEditRule::Mode::Length;
    code.minLength = 2;
    code.maxLength = 3;
    // A rule is stricter than its grammar: "-" is an integer text but is refused for points,
    // having no value to compare. "1e+999" is well formed and fails because it exceeds the largest
    // double.
    const struct {
        const CNEditRule* rule;
        const char* text;
        bool accepted;
    } cases[] = {
        {&points, "", true},       {&points, "0", false},       {&points, "12", true},
        {&points, "-", false},     {&points, "3.0", false},     {&points, "2147483647", true},
        {&points, "2147483648", false}, {&points, "99999999999999999999", false},
        {&step, "-1", false},      {&step, "0", true},          {&step, "1e4", false},
        {&step, "1e+4", true},     {&step, ".", false},         {&step, "1e+999", false},
        {&year, "", false},        {&year, "1899", false},      {&year, "1900", true},
        {&year, "2100", true},     {&year, "2101", false},
        {&code, "", true},         {&code, "A", false},         {&code, "AB", true},
        {&code, "ABC", true},      {&code, "ABCD", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(c.rule->Accepts(c.text), c.accepted);
    }
    // A rule whose mode was never set checks nothing.
    CNEditRule none;
    EXPECT_TRUE(none.Accepts("anything"));
}

const DialogTemplate kEditDialog{
    9001,
    "Validating Edit",
    {},
    DialogSize{160, 60},
    {
        {100, ControlKind::Edit, "preset", 0, DialogRect{7, 7, 146, 14}},
        {101, ControlKind::Edit, "", 0, DialogRect{7, 25, 146, 14}},
        {IDOK, ControlKind::DefPushButton, "OK", 0, DialogRect{103, 41, 50, 14}},
    },
};

// A dialog with a validating edit for points (1 and up) and a plain one; it counts the edit's changes.
class CEditDlg : public CDialog {
public:
    // The rules are set before any window exists, so they already apply when the edits are bound.
    CEditDlg() : CDialog(kEditDialog)
    {
        m_points.SetIntRange(1, INT_MAX, true);
        m_step.SetDoubleRange(0, DBL_MAX, true);
        // The number 100 is the control that DoDataExchange ties to m_points, so changes of m_step
        // are not counted.
        SetHandler(Notification::Changed, 100, [this] { ++m_changes; });
    }

    CNEdit m_points;
    CNEdit m_step;
    // Tests compare it before and after a step and do not rely on its absolute value, as binding
    // may count too.
    int m_changes{0};

protected:
    void DoDataExchange(CDataExchange* pDX) override
    {
        // The identifiers have to match the template: 100 is the edit with the text "preset", 101
        // the empty one.
        DDX_Control(pDX, 100, m_points);
        DDX_Control(pDX, 101, m_step);
    }
};

class NEditTest : public testing::Test {
protected:
    void SetUp() override { test::Application(); }
    CModalDriver m_driver;
};

// Reads the colour from the widget's palette, thus what is shown, where GetBackgroundColour gives
// what the edit reports.
QColor Background(const CNEdit& edit)
{
    return edit.GetWidget()->palette().color(QPalette::Base);
}

TEST_F(NEditTest, TypedTextIsTrimmedJudgedAndColoured)
{
    CEditDlg dlg;
    m_driver.Push([&](CModalRun& run) {
        // Bound before anything was stored: the template's text is gone.
        EXPECT_EQ(dlg.m_points.GetWindowText(), "");
        EXPECT_TRUE(dlg.m_points.IsValid());
        // Before its first change an edit shows the system's colours.
        EXPECT_FALSE(dlg.m_step.HasOwnColours());
        // Taken before the first typing, since afterwards the edit has colours of its own and the
        // system's can no longer be read from it.
        const QColor system = Background(dlg.m_step);
        // Well formed but below the minimum of 0, so it is the bound that turns the colour here
        // and not the grammar.
        test::Type(&dlg.m_step, "-1");
        EXPECT_TRUE(dlg.m_step.HasOwnColours());
        EXPECT_NE(Background(dlg.m_step), system);
        // Typing adds to what is there: "-1" becomes "-1e" and then "-1e+4". SetWindowText further
        // down replaces the whole text.
        test::Type(&dlg.m_step, "e");
        EXPECT_EQ(dlg.m_step.GetBackgroundColour(), CNEdit::kInvalidBackground) << "-1e: an exponent without a sign";
        test::Type(&dlg.m_step, "+4");
        EXPECT_FALSE(dlg.m_step.IsValid()) << "-1e+4 is below 0";
        dlg.m_step.SetWindowText("1e+4");
        EXPECT_TRUE(dlg.m_step.IsValid());

        // Zero is below the minimum of 1, a lone minus has no value, and the empty text is valid
        // because the range allows it. Blanks around 7 are gone from the stored text.
        const struct {
            const char* typed;
            const char* stored;
            bool valid;
        } cases[] = {
            {"0", "0", false}, {"12", "12", true}, {"  7 ", "7", true}, {"-", "-", false}, {"", "", true},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(c.typed);
            // Noted before the edit is emptied, so that emptying counts as well. The last row
            // types nothing, and its change is the removal of the "-" left by the row before.
            const int changesBefore = dlg.m_changes;
            dlg.m_points.SetWindowText("");
            test::Type(&dlg.m_points, c.typed);
            EXPECT_EQ(dlg.m_points.GetText(), c.stored);
            EXPECT_EQ(dlg.m_points.IsValid(), c.valid);
            EXPECT_EQ(dlg.m_points.GetBackgroundColour(), c.valid ? CNEdit::kValidBackground : CNEdit::kInvalidBackground);
            EXPECT_EQ(Background(dlg.m_points), c.valid ? QColor(255, 255, 255) : QColor(255, 255, 0));
            EXPECT_GT(dlg.m_changes, changesBefore) << "the dialog hears of the change";
        }

        test::Type(&dlg.m_points, "x");
        EXPECT_EQ(Background(dlg.m_points), QColor(255, 255, 0));
        test::SavePicture(run.GetWindow(), "NEdit");

        // The focus selects the whole text.
        dlg.GetDlgItem(101)->SetFocus();
        // The focus was moved to the other edit first; an edit that already has it would not
        // receive it again and would select nothing.
        dlg.m_points.SetFocus();
        QApplication::processEvents();
        EXPECT_EQ(qobject_cast<QLineEdit*>(dlg.m_points.GetWidget())->selectedText(), "x");
        run.Press(IDOK);
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
}

TEST_F(NEditTest, SettersStoreBeforeTheWindowAndShowAfter)
{
    CEditDlg dlg;
    // Without a window the text is kept in the object, trimmed in the same way, and is shown once
    // the dialog opens.
    dlg.m_points.SetMaskedText("  8 ");
    EXPECT_EQ(dlg.m_points.GetText(), "8") << "stored before the window exists";
    dlg.m_points.SetText("   ");
    EXPECT_EQ(dlg.m_points.GetText(), "");
    dlg.m_points.SetText("  42 ");
    EXPECT_EQ(dlg.m_points.GetText(), "42");
    m_driver.Push([&](CModalRun& run) {
        // The stored text wins over the template's "preset".
        EXPECT_EQ(dlg.m_points.GetWindowText(), "42");
        const int changes = dlg.m_changes;
        dlg.m_points.SetText("42");
        EXPECT_EQ(dlg.m_changes, changes) << "the same text leaves the window alone";
        dlg.m_points.SetText("0");
        EXPECT_EQ(dlg.m_points.GetWindowText(), "0");
        EXPECT_FALSE(dlg.m_points.IsValid()) << "a text set from code is checked as typed";

        // The masked setter shows the trimmed text also when it is stored already,
        // so a window text typed over since is put back.
        dlg.m_points.SetWindowText("13");
        dlg.m_points.SetMaskedText(" 13 ");
        EXPECT_EQ(dlg.m_points.GetWindowText(), "13");
        {
            auto* line = qobject_cast<QLineEdit*>(dlg.m_points.GetWidget());
            ASSERT_NE(line, nullptr);
            // With its signals blocked the widget shows 99 while the edit still holds 13. The
            // blocker ends with the braces, so the following setter works on a widget that reports
            // again.
            const QSignalBlocker quiet(line); // the edit does not hear of it
            line->setText("99");
        }
        // Equal to the stored text, so a setter that compared only with that would leave 99 in the
        // window.
        dlg.m_points.SetMaskedText("13");
        EXPECT_EQ(dlg.m_points.GetWindowText(), "13");
        EXPECT_EQ(dlg.m_points.GetText(), "13");

        dlg.m_points.SetInt(7);
        EXPECT_EQ(dlg.m_points.GetWindowText(), "7");
        const int afterInt = dlg.m_changes;
        dlg.m_points.SetInt(7);
        EXPECT_EQ(dlg.m_changes, afterInt);
        // The bounds also set a width for SetInt: at 3 the 7 is filled up to "007". At 5 the sign
        // counts as one place and the zeros go behind it, so -12 becomes "-0012".
        dlg.m_points.SetLengthBounds(3, 3);
        dlg.m_points.SetInt(7);
        EXPECT_EQ(dlg.m_points.GetWindowText(), "007");
        dlg.m_points.SetLengthBounds(5, 5);
        dlg.m_points.SetInt(-12);
        EXPECT_EQ(dlg.m_points.GetWindowText(), "-0012");

        // Always two decimals, and a small negative value keeps its sign when it rounds to zero.
        // The width of 5 set above does not apply: "0.00" stays at four characters.
        const struct {
            double value;
            const char* shown;
        } doubles[] = {{0.0, "0.00"}, {2.5, "2.50"}, {-0.004, "-0.00"}};
        for (const auto& d : doubles) {
            dlg.m_points.SetDouble(d.value);
            EXPECT_EQ(dlg.m_points.GetWindowText(), d.shown);
        }
        run.Press(IDOK);
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);

    // GetInt reads the number at the start of the text and ignores the rest, so "12.7" gives 12
    // and is not rounded up. Without leading digits the result is 0, and a number too large stops
    // at INT_MAX.
    const struct {
        const char* text;
        int value;
    } ints[] = {{"12.7", 12}, {" 42abc", 42}, {"", 0}, {"letters", 0}, {"99999999999", INT_MAX}};
    for (const auto& c : ints) {
        SCOPED_TRACE(c.text);
        // A new edit for each row and never a window, so the value comes from the stored text
        // alone.
        CNEdit edit;
        edit.SetText(c.text);
        EXPECT_EQ(edit.GetInt(), c.value);
    }
}

} // namespace
