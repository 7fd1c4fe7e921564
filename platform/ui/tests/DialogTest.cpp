// Dialogs from templates: controls and their places, data exchange, handlers, endings, invalid entries, the plain form.
#include "platform/ui/DataExchange.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/DialogBuilder.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/ListCtrl.h"
#include "platform/ui/MaskedEdit.h"
#include "platform/ui/ModalDriver.h"
#include "platform/ui/ProgressCtrl.h"
#include "platform/ui/SliderCtrl.h"
#include "platform/ui/SpinButtonCtrl.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/TreeCtrl.h"
#include "platform/ui/WinApp.h"
#include "platform/ui/testing/UiTest.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QImage>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QScreen>
#include <QSizeGrip>
#include <QTest>

namespace {

using namespace platform::ui;

// The handlers and the data exchange of CTestDlg refer to these ids, so an id changed here must
// change there too. A control with the Group style starts a new group: 10 and 11 form one radio
// group, 20 and 21 the next, and the check box 30 ends that second one. Edits 43 and 44 share one
// rectangle, with 44 hidden. Button 50 starts disabled and is enabled through check box 30.
const DialogTemplate kOptions{
    500,
    "Test Options",
    {"MS Shell Dlg", 8},
    DialogSize{200, 126},
    {
        {IDOK, ControlKind::DefPushButton, "OK", 0, DialogRect{143, 7, 50, 14}},
        {IDCANCEL, ControlKind::PushButton, "Cancel", 0, DialogRect{143, 24, 50, 14}},
        {IDC_STATIC, ControlKind::GroupBox, "Side", 0, DialogRect{7, 7, 128, 40}},
        {10, ControlKind::RadioButton, "Left", style::Group, DialogRect{14, 18, 110, 10}},
        {11, ControlKind::RadioButton, "Right", 0, DialogRect{14, 32, 110, 10}},
        {20, ControlKind::RadioButton, "Metric", style::Group, DialogRect{14, 52, 55, 10}},
        {21, ControlKind::RadioButton, "Imperial", 0, DialogRect{72, 52, 55, 10}},
        {30, ControlKind::CheckBox, "Filter", style::Group, DialogRect{14, 66, 110, 10}},
        {40, ControlKind::Static, "Count", 0, DialogRect{14, 82, 40, 8}},
        {41, ControlKind::Edit, "", style::Number, DialogRect{60, 80, 60, 14}},
        {42, ControlKind::Static, "Factor", 0, DialogRect{14, 100, 40, 8}},
        {43, ControlKind::Edit, "", 0, DialogRect{60, 98, 60, 14}},
        {44, ControlKind::Edit, "", style::Password | style::Hidden, DialogRect{60, 98, 60, 14}},
        {50, ControlKind::PushButton, "Apply", style::Disabled, DialogRect{143, 105, 50, 14}},
    },
};

// Ties kOptions to members. DoDataExchange fills the controls from the members when the dialog
// opens and the members from the controls on OK, so tests set members before DoModal and read them
// after it. The same object can be run several times; its handlers and members carry over from one
// run to the next.
class CTestDlg : public CDialog {
public:
    // The handlers are registered before any control exists, so they look their controls up by id
    // when they run rather than keep pointers.
    CTestDlg() : CDialog(kOptions)
    {
        // Button 50 follows the check box in both directions: checked enables it, unchecked
        // disables it again.
        SetHandler(Notification::Clicked, 30, [this] { GetDlgItem(50)->EnableWindow(IsDlgButtonChecked(30) != 0); });
        // 77 is none of the standard button ids, so a test that gets it back from DoModal knows
        // this handler ended the dialog.
        SetHandler(Notification::Clicked, 50, [this] { EndDialog(77); });
        SetHandler(Notification::Changed, 43, [this] { ++m_factorChanges; });
    }

    // Zero-based position in the group that starts at id 10, not a control id: 1 selects button
    // 11, and -1 stands for no button selected.
    int m_side{1};
    int m_unit{0};
    bool m_filter{false};
    int m_count{5};
    // The default has no exact binary form, so the text shown depends on the rounding to 15
    // significant digits.
    double m_factor{0.1};
    // Holds a byte above 0x7F, so the exchange is also tried with text outside ASCII.
    std::string m_secret{"s\xE9"};
    // Counts the changes of edit 43 made by the program as well as those typed, so tests compare
    // it with a lower bound.
    int m_factorChanges{0};

protected:
    // One function serves both directions; pDX decides which one a pass takes. The entries are
    // worked through in this order, so the first one refused is the one the user hears about.
    void DoDataExchange(CDataExchange* pDX) override
    {
        DDX_Radio(pDX, 10, m_side);
        DDX_Radio(pDX, 20, m_unit);
        DDX_Check(pDX, 30, m_filter);
        DDX_Text(pDX, 41, m_count);
        // Stands right after the exchange of 41 because it checks the value just read into
        // m_count, and a refusal sends the user back to that field. Both ends are allowed: 1 and
        // 100 pass, 0 is refused.
        DDV_MinMaxInt(pDX, m_count, 1, 100);
        DDX_Text(pDX, 43, m_factor);
        DDX_Text(pDX, 44, m_secret);
    }
};

class DialogTest : public testing::Test {
protected:
    // Qt needs its application object before the first widget is constructed, and the tests of
    // this fixture all build widgets.
    void SetUp() override { test::Application(); }
    // Holds hooks that are used up in the order they were pushed, one for each modal window that
    // opens. A message box opened from inside a dialog's hook takes the next one, so its hook has
    // to be pushed before DoModal is called.
    CModalDriver m_driver;
};

// Fixed base units and the pixels they give, worked out by hand: a quarter of
// the width across, an eighth of the height down, halves rounded away from 0.
TEST(DialogUnits, AreQuartersAcrossAndEighthsDown)
{
    // In the first row the base is 6 by 13: x is 60 * 6 / 4 = 90, y is 80 * 13 / 8 = 130, and the
    // height 14 * 13 / 8 = 22.75 becomes 23. The second row has a half across, 143 * 6 / 4 =
    // 214.5, which becomes 215. The fifth has a negative half, -4 * 13 / 8 = -6.5, which becomes
    // -7.
    const struct {
        QSize base;
        DialogRect units;
        QRect pixels;
    } cases[] = {
        {{6, 13}, {60, 80, 60, 14}, {90, 130, 90, 23}},
        {{6, 13}, {143, 7, 50, 14}, {215, 11, 75, 23}},
        {{7, 16}, {143, 7, 50, 14}, {250, 14, 88, 28}},
        {{8, 16}, {1, 1, 3, 4}, {2, 2, 6, 8}},
        {{6, 13}, {-2, -4, 0, 1}, {-3, -7, 0, 2}},
        {{7, 15}, {200, 126, 1, 3}, {350, 236, 2, 6}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.units.x) + "," + std::to_string(c.units.y));
        EXPECT_EQ(DialogUnitsToPixels(c.units, c.base), c.pixels);
    }
}

// Follows one dialog through its life: no controls before DoModal, all of them while the hook
// runs, none afterwards. The checks on the window have to sit in the hook, since that is the time
// the window exists.
TEST_F(DialogTest, BuildsTheTemplateInDialogUnits)
{
    CTestDlg dlg;
    EXPECT_EQ(dlg.GetDlgItem(10), nullptr);
    m_driver.Push([&](CModalRun& run) {
        // A failed ASSERT returns from this lambda, not from the test, so the checks after DoModal
        // still run.
        ASSERT_EQ(run.GetDialog(), &dlg);
        EXPECT_EQ(run.GetCaption(), "Test Options");
        // The base units depend on the font the machine really supplies, so the expected pixels
        // are computed from the window's own font instead of being written as constants.
        const QSize base = DialogBaseUnits(run.GetWindow()->font());
        EXPECT_EQ(run.GetWindow()->font().pointSize(), 8);
        EXPECT_EQ(run.GetWindow()->size(), DialogUnitsToPixels({0, 0, 200, 126}, base).size());
        EXPECT_EQ(dlg.GetDlgItem(41)->GetWidget()->geometry(), DialogUnitsToPixels({60, 80, 60, 14}, base));
        const DialogRect mapped = dlg.MapDialogRect({143, 7, 50, 14});
        EXPECT_EQ(dlg.GetDlgItem(IDOK)->GetWidget()->geometry(), QRect(mapped.x, mapped.y, mapped.width, mapped.height));

        EXPECT_NE(dlg.GetDlgItemAs<CButton>(10), nullptr);
        EXPECT_NE(dlg.GetDlgItemAs<CEdit>(41), nullptr);
        // Control 40 exists but is a static text: the typed lookup gives null for the wrong class
        // as well as for an unknown id.
        EXPECT_EQ(dlg.GetDlgItemAs<CEdit>(40), nullptr);
        EXPECT_EQ(dlg.GetDlgItemAs<CStatic>(40)->GetWindowText(), "Count");
        EXPECT_EQ(dlg.GetDlgItem(999), nullptr);
        // 43 and 44 lie on the same rectangle, so showing both would put one edit over the other.
        EXPECT_FALSE(dlg.GetDlgItem(44)->IsWindowVisible());
        EXPECT_TRUE(dlg.GetDlgItem(43)->IsWindowVisible());
        EXPECT_FALSE(dlg.GetDlgItem(50)->IsWindowEnabled());
        EXPECT_EQ(static_cast<QLineEdit*>(dlg.GetDlgItem(44)->GetWidget())->echoMode(), QLineEdit::Password);
        EXPECT_TRUE(static_cast<QPushButton*>(dlg.GetDlgItem(IDOK)->GetWidget())->isDefault());
        // A group box is reached as a CButton. IDC_STATIC finds it here because no other control
        // of this template uses that id.
        EXPECT_EQ(dlg.GetDlgItemAs<CButton>(IDC_STATIC)->GetWindowText(), "Side");

        // The picture is read back from the file, so this also shows that the file was written and
        // that it holds one image pixel for each window pixel.
        const QImage picture(QString::fromStdString(test::SavePicture(run.GetWindow(), "TestOptions").string()));
        EXPECT_EQ(picture.size(), run.GetWindow()->size());
        // The hook has to end the run itself, or DoModal would have no answer to return.
        run.Press(IDCANCEL);
    });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_EQ(dlg.GetDlgItem(10), nullptr);
    // The exchange needs live controls, so calling it once the window is gone is a logic error and
    // not a silent no-op.
    EXPECT_THROW(dlg.UpdateData(), std::logic_error);
}

// Takes values from the members to the controls, changes them as a user would, and takes them back
// with OK. A second run of the same object covers the radio group without a choice.
TEST_F(DialogTest, ExchangesMembersWithControls)
{
    CTestDlg dlg;
    dlg.m_side = 1;
    dlg.m_unit = 0;
    dlg.m_count = 12;
    // A value with endless decimals shows how many digits the exchange writes: 15 significant
    // ones.
    dlg.m_factor = 1.0 / 3;
    m_driver.Push([&](CModalRun&) {
        EXPECT_EQ(dlg.IsDlgButtonChecked(11), BST_CHECKED);
        EXPECT_EQ(dlg.IsDlgButtonChecked(10), BST_UNCHECKED);
        // Returns the id of the checked button, unlike the exchange, which works with its position
        // in the group: position 0 of the group from 20 is id 20.
        EXPECT_EQ(dlg.GetCheckedRadioButton(20, 21), 20);
        EXPECT_EQ(dlg.GetDlgItemText(41), "12");
        EXPECT_EQ(dlg.GetDlgItemText(43), "0.333333333333333");
        EXPECT_EQ(dlg.GetDlgItemText(44), "s\xE9");

        // As the user: the left side, imperial units, the filter box, digits only.
        dlg.GetDlgItemAs<CButton>(10)->Click();
        // Checking 21 must clear 20 but leave 10 alone, although all four radio buttons are in one
        // dialog; the Group style at 20 separates them.
        dlg.GetDlgItemAs<CButton>(21)->Click();
        EXPECT_EQ(dlg.IsDlgButtonChecked(11), BST_UNCHECKED);
        EXPECT_EQ(dlg.IsDlgButtonChecked(10), BST_CHECKED); // the other group keeps its choice
        dlg.GetDlgItemAs<CButton>(30)->Click();
        // The field still shows 12 from the member. Without clearing it the typed digits would be
        // added to that text.
        dlg.SetDlgItemText(41, "");
        // The Number style drops the minus sign and the letter as they are typed, so 4-2a leaves
        // 42.
        test::Type(dlg.GetDlgItem(41), "4-2a");
        EXPECT_EQ(dlg.GetDlgItemText(41), "42");
        // Blanks around the number and an exponent are accepted when the text is read: this
        // becomes 0.0025.
        dlg.SetDlgItemText(43, " 2.5e-3 ");
        // The typed character goes to the end of the text that came from the member, which gives
        // the three bytes expected in m_secret below.
        test::Type(dlg.GetDlgItem(44), "\x80");
        // Return in an edit presses the default button, which is why DoModal answers IDOK although
        // no button was clicked.
        QTest::keyClick(dlg.GetDlgItem(44)->GetWidget(), Qt::Key_Return);
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.m_side, 0);
    EXPECT_EQ(dlg.m_unit, 1);
    EXPECT_TRUE(dlg.m_filter);
    EXPECT_EQ(dlg.m_count, 42);
    EXPECT_DOUBLE_EQ(dlg.m_factor, 0.0025);
    EXPECT_EQ(dlg.m_secret, "s\xE9\x80");
    // How many notifications one SetDlgItemText sends is left open; the test asks for at least
    // one.
    EXPECT_GE(dlg.m_factorChanges, 1);

    // A radio group may show no choice, and reads back as -1.
    dlg.m_side = -1;
    m_driver.Push([&](CModalRun& run) {
        // For a group without a checked button the answer is 0, while the exchanged member says
        // -1.
        EXPECT_EQ(dlg.GetCheckedRadioButton(10, 11), 0);
        // The second call must undo the first: moving the check to 10 clears 11. Clearing 10
        // directly afterwards leaves the group empty again, so OK stores -1 in m_side.
        dlg.CheckRadioButton(10, 11, 11);
        dlg.CheckRadioButton(10, 11, 10);
        EXPECT_EQ(dlg.IsDlgButtonChecked(11), BST_UNCHECKED);
        dlg.CheckDlgButton(10, BST_UNCHECKED);
        run.Press(IDOK);
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.m_side, -1);
}

// In each case a bad text is entered and OK pressed. That must show the message, leave the dialog
// open with the keyboard on the bad field, and let a corrected value through on the second OK.
TEST_F(DialogTest, InvalidEntryIsRefusedAndTheDialogStaysOpen)
{
    // The empty text and 99999999999, which is beyond a 32-bit int, fail while being read as an
    // integer. 0 can be read but fails the range check that follows, hence the other message. For
    // the factor, a decimal comma and nan are both refused.
    const struct {
        int id;
        const char* text;
        const char* message;
    } cases[] = {
        {41, "", "Please enter an integer."},
        {41, "0", "Please enter an integer between 1 and 100."},
        {41, "99999999999", "Please enter an integer."},
        {43, "1,5", "Please enter a number."},
        {43, "nan", "Please enter a number."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // A new dialog for each case, so the other fields hold their valid defaults and the
        // refusal can come from the changed field alone.
        CTestDlg dlg;
        std::string message;
        bool openAfterRefusal = false;
        m_driver.Push([&](CModalRun& run) {
            dlg.SetDlgItemText(c.id, c.text);
            // Returns after the message box has come and gone: the box opens inside this call and
            // is answered by the second hook. The next line therefore sees the state after the
            // refusal.
            run.Press(IDOK);
            openAfterRefusal = run.IsRunning();
            EXPECT_EQ(run.GetWindow()->focusWidget(), dlg.GetDlgItem(c.id)->GetWidget());
            // 7 is valid for both fields under test: an integer between 1 and 100, and a number.
            dlg.SetDlgItemText(c.id, "7");
            run.Press(IDOK);
        });
        // Serves the message box. It is pushed after the dialog's hook because the dialog opens
        // first, and before DoModal because the box opens while that first hook is still running.
        m_driver.Push([&](CModalRun& run) {
            message = run.GetText();
            run.Press(IDOK);
        });
        EXPECT_EQ(dlg.DoModal(), IDOK);
        EXPECT_EQ(message, c.message);
        EXPECT_TRUE(openAfterRefusal);
    }
}

// A dialog whose OnInitDialog leaves the focus to it (true), or gives it to a control of its own (false).
class CFieldsDlg : public CDialog {
public:
    // For both numbers 0 means none: no control given the focus, no button checked.
    CFieldsDlg(const DialogTemplate& t, int focusId, int checkedRadio) : CDialog(t), m_focusId(focusId), m_checked(checkedRadio) {}

protected:
    bool OnInitDialog() override
    {
        // The base runs first, so that its own set-up of the controls cannot undo the button
        // checked next.
        CDialog::OnInitDialog();
        if (m_checked != 0)
            CheckDlgButton(m_checked, BST_CHECKED);
        if (m_focusId == 0)
            return true;
        // Returning false after this tells the dialog not to move the focus; true would send it to
        // the first field.
        GetDlgItem(m_focusId)->SetFocus();
        return false;
    }

private:
    int m_focusId;
    int m_checked;
};

// The dialog opens with the keyboard on its first field: the first control in template order that is shown,
// enabled and taken by Tab (a radio group at its checked button), unless OnInitDialog put the focus elsewhere.
TEST_F(DialogTest, OpensWithTheKeyboardOnItsFirstField)
{
    // Adds the OK button last, with the Group style so that it does not join a radio group before
    // it. Being the last control in order, it gets the keyboard when nothing before it can.
    const auto dialogOf = [](std::vector<ControlTemplate> controls) {
        controls.push_back({IDOK, ControlKind::DefPushButton, "OK", style::Group, DialogRect{140, 80, 50, 14}});
        return DialogTemplate{510, "Fields", {"MS Shell Dlg", 8}, DialogSize{200, 100}, std::move(controls)};
    };
    const ControlTemplate label{IDC_STATIC, ControlKind::Static, "Name", 0, DialogRect{7, 7, 40, 8}};
    const ControlTemplate group{IDC_STATIC, ControlKind::GroupBox, "Side", 0, DialogRect{7, 40, 120, 40}};
    const auto edit = [](int id, std::uint64_t extra = 0) {
        // Places each edit by the last digit of its id: 23 lands at 5 + 2 * 3 = 11. The edits
        // overlap, which does no harm here since the test looks at their order and state, not at
        // their places.
        return ControlTemplate{id, ControlKind::Edit, "", extra, DialogRect{50, 5 + 2 * (id % 10), 60, 14}};
    };
    const auto radio = [](int id, std::uint64_t extra = 0) {
        // One row of 10 units per button, so 31 is at 60 and 33 at 80.
        return ControlTemplate{id, ControlKind::RadioButton, "R", extra, DialogRect{14, 50 + 10 * (id % 10), 60, 10}};
    };
    const struct {
        const char* name;
        DialogTemplate dialog;
        int focusId;  // given by OnInitDialog; 0: left to the dialog
        int checked;  // the radio button checked
        int expected; // the control with the keyboard
    } cases[] = {
        {"a label, a disabled and a hidden field are passed over", dialogOf({label, edit(21, style::Disabled), edit(22, style::Hidden), edit(23), edit(24)}), 0, 0, 23},
        {"a radio group is entered at its checked button", dialogOf({group, radio(31, style::Group), radio(32), radio(33), edit(24)}), 0, 32, 32},
        {"a radio group without a choice at its first", dialogOf({group, radio(31, style::Group), radio(32), edit(24)}), 0, 0, 31},
        {"the field OnInitDialog chose keeps the keyboard", dialogOf({label, edit(23), edit(24)}), 24, 0, 24},
        {"only the button takes it", dialogOf({label}), 0, 0, IDOK},
    };
    // In the first case the label takes no keyboard, 21 is disabled and 22 hidden, so 23 is the
    // first that qualifies. In the second, 31 comes first in the group but 32 is checked, so 32 is
    // expected.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CFieldsDlg dlg(c.dialog, c.focusId, c.checked);
        m_driver.Push([&](CModalRun& run) {
            run.GetWindow()->activateWindow();
            // QApplication::focusWidget() gives null while no window of the program is active, so
            // the check has to wait for activation.
            ASSERT_TRUE(QTest::qWaitForWindowActive(run.GetWindow()));
            EXPECT_EQ(QApplication::focusWidget(), dlg.GetDlgItem(c.expected)->GetWidget());
            run.Press(IDOK);
        });
        EXPECT_EQ(dlg.DoModal(), IDOK);
    }
}

// Sent back to a field (a refused value), the user types over its whole text: an edit's, or a combo box's edit's.
TEST_F(DialogTest, GoingToAFieldSelectsItsText)
{
    // Covers three kinds of field: a plain edit, a combo box with an edit in it, and a drop-down
    // list that has none.
    const DialogTemplate t{511, "Fields", {"MS Shell Dlg", 8}, DialogSize{200, 60},
                           {{21, ControlKind::Edit, "", 0, DialogRect{7, 7, 60, 14}},
                            {22, ControlKind::ComboBox, "", 0, DialogRect{7, 25, 60, 40}},
                            {23, ControlKind::DropList, "", style::DropDownList, DialogRect{80, 25, 60, 40}},
                            {IDOK, ControlKind::DefPushButton, "OK", style::Group, DialogRect{140, 7, 50, 14}}}};
    CDialog dlg(t);
    m_driver.Push([&](CModalRun& run) {
        // The texts are set before the fields are visited, so that there is something to select.
        // Setting them does not count as going to the field.
        dlg.SetDlgItemText(21, "12a");
        dlg.SetDlgItemText(22, "9999999");
        dlg.GetDlgItemAs<CComboBox>(23)->AddString("Vehicle");
        run.GetWindow()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(run.GetWindow()));
        dlg.GotoDlgCtrl(dlg.GetDlgItem(21));
        EXPECT_EQ(QApplication::focusWidget(), dlg.GetDlgItem(21)->GetWidget());
        EXPECT_EQ(static_cast<QLineEdit*>(dlg.GetDlgItem(21)->GetWidget())->selectedText(), "12a");
        auto* combo = static_cast<QComboBox*>(dlg.GetDlgItem(22)->GetWidget());
        dlg.GotoDlgCtrl(dlg.GetDlgItem(22));
        // An editable combo box and its line edit act as one for the keyboard, and Qt may name
        // either as the focus widget, so both are accepted.
        EXPECT_TRUE(QApplication::focusWidget() == combo || QApplication::focusWidget() == combo->lineEdit());
        EXPECT_EQ(combo->lineEdit()->selectedText(), "9999999");
        // Typing replaces the selection, so 9999999 becomes 101; without a selection the digits
        // would be added to the old text.
        QTest::keyClicks(QApplication::focusWidget(), "101");
        EXPECT_EQ(dlg.GetDlgItemText(22), "101");
        dlg.GotoDlgCtrl(dlg.GetDlgItem(23)); // no edit to select in
        EXPECT_EQ(QApplication::focusWidget(), dlg.GetDlgItem(23)->GetWidget());
        run.Press(IDOK);
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
}

// Runs one dialog object again and again, each time ending it another way: by a handler, by
// Escape, by closing the window, by Cancel after a handler has thrown, and by the driver when no
// hook is left.
TEST_F(DialogTest, HandlersAndTheWaysADialogEnds)
{
    CTestDlg dlg;
    m_driver.Push([&](CModalRun& run) {
        run.Press(50); // disabled: nothing happens
        EXPECT_TRUE(run.IsRunning());
        // The click runs the handler of 30, which enables 50, so the press that did nothing before
        // now reaches EndDialog(77).
        dlg.GetDlgItemAs<CButton>(30)->Click();
        EXPECT_TRUE(dlg.GetDlgItem(50)->IsWindowEnabled());
        run.Press(50);
    });
    EXPECT_EQ(dlg.DoModal(), 77);

    m_driver.Push([](CModalRun& run) { QTest::keyClick(run.GetWindow(), Qt::Key_Escape); });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    m_driver.Push([](CModalRun& run) { run.GetWindow()->close(); });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);

    // A handler that throws: its text is shown and the dialog goes on.
    dlg.SetHandler(Notification::Clicked, IDOK, [] { throw std::runtime_error("Cannot apply"); });
    std::string shown;
    // Pressing OK runs the throwing handler in place of the usual closing. The message box with
    // the exception's text takes the hook pushed second, and the dialog then still needs Cancel to
    // end.
    m_driver.Push([&](CModalRun& run) {
        run.Press(IDOK);
        EXPECT_TRUE(run.IsRunning());
        run.Press(IDCANCEL);
    });
    m_driver.Push([&](CModalRun& run) {
        shown = run.GetText();
        run.Press(IDOK);
    });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_EQ(shown, "Cannot apply");

    // No hook: ended as Escape ends it, and listed.
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    // The list holds captions of windows that opened with no hook waiting. The earlier runs each
    // had one, so just the last appears.
    EXPECT_EQ(m_driver.GetUnexpectedRuns(), std::vector<std::string>{"Test Options"});
}

// With no size and no rectangles given, the template order decides the layout. The group box takes
// in the two radio buttons after it; the check box opens a new group and so stays outside.
TEST_F(DialogTest, WithoutRectanglesControlsFormTopToBottom)
{
    const DialogTemplate form{
        501,
        "Form",
        {},
        {},
        {
            {IDC_STATIC, ControlKind::GroupBox, "Orientation"},
            {11, ControlKind::RadioButton, "Automatic", style::Group},
            {12, ControlKind::RadioButton, "Left"},
            {3, ControlKind::CheckBox, "After the group", style::Group},
            {4, ControlKind::Static, "Name"},
            {5, ControlKind::Edit, "text"},
            {IDOK, ControlKind::DefPushButton, "OK"},
            {IDCANCEL, ControlKind::PushButton, "Cancel"},
        },
    };
    CDialog dlg(form);
    m_driver.Push([&](CModalRun& run) {
        // The radio buttons are children of the group box, so their own positions are relative to
        // it. Mapping them to the window makes them comparable with the other controls.
        const auto top = [&](int id) { return dlg.GetDlgItem(id)->GetWidget()->mapTo(run.GetWindow(), QPoint(0, 0)); };
        EXPECT_LT(top(11).y(), top(12).y());
        EXPECT_LT(top(12).y(), top(3).y());
        EXPECT_LT(top(3).y(), top(5).y());
        // A label and an edit differ in height, so their tops need not be equal; less than 10
        // pixels apart counts as one row.
        EXPECT_EQ(top(4).y() < top(5).y() + 10 && top(5).y() < top(4).y() + 10, true); // one row
        EXPECT_LT(top(4).x(), top(5).x());
        EXPECT_LT(top(5).y(), top(IDOK).y());
        EXPECT_EQ(top(IDOK).y(), top(IDCANCEL).y());
        EXPECT_EQ(dlg.GetDlgItem(11)->GetWidget()->parentWidget(), dlg.GetDlgItem(IDC_STATIC)->GetWidget());
        EXPECT_EQ(dlg.GetDlgItem(3)->GetWidget()->parentWidget(), run.GetWindow());
        test::SavePicture(run.GetWindow(), "Form");
        run.Press(IDOK);
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
}

// Small on purpose: the ThickFrame style is what lets the user drag the borders.
const DialogTemplate kResizable{
    502,
    "Resizable",
    {},
    DialogSize{160, 80},
    {
        {30, ControlKind::Edit, "", 0, DialogRect{7, 7, 146, 14}},
        {IDOK, ControlKind::DefPushButton, "OK", 0, DialogRect{103, 59, 50, 14}},
    },
    dialog_style::ThickFrame,
};

// Records the borders dragged and the sizes, and keeps the size it starts with as its least size.
class CResizableDlg : public CDialog {
public:
    // The tests read the records directly. m_sides gets an entry for each drag step and m_sizes
    // one for each change of size, whatever caused it, so comparing the two tells a drag from a
    // move made by the program.
    CResizableDlg() : CDialog(kResizable) {}

    std::vector<UINT> m_sides;
    std::vector<QSize> m_sizes;
    QSize m_least;

protected:
    bool OnInitDialog() override
    {
        // Measured when the dialog has its template size but nobody has dragged it yet. Until this
        // has run m_least is the invalid QSize of -1 by -1.
        CRect rect;
        GetWindowRect(&rect);
        m_least = QSize(rect.Width(), rect.Height());
        return CDialog::OnInitDialog();
    }
    // The proposed rectangle is left as it is, so a drag gets the size it asks for.
    void OnSizing(UINT side, CRect*) override { m_sides.push_back(side); }
    void OnSize(UINT, int cx, int cy) override { m_sizes.push_back(QSize(cx, cy)); }
    void OnGetMinMaxInfo(MINMAXINFO* info) override { info->ptMinTrackSize = {m_least.width(), m_least.height()}; }
};

// Changes the window's geometry in four ways: from outside as a window manager does, through
// MoveWindow, below the least size, and with the size grip. The first and the last must be
// reported as drags.
TEST_F(DialogTest, ResizableDialogKnowsTheBorderDraggedAndItsLeastSize)
{
    CResizableDlg dlg;
    m_driver.Push([&](CModalRun& run) {
        QWidget* window = run.GetWindow();
        // The least size given through OnGetMinMaxInfo becomes Qt's own minimum, which also holds
        // back resizes that do not pass through the dialog.
        EXPECT_EQ(window->minimumSize(), dlg.m_least);
        // Kept because the drags below add up: together they leave the window 100 wider and 60
        // higher than this.
        const QRect start = window->geometry();
        // What the window manager does when the user drags a border or a corner.
        const struct {
            QMargins growth; // left, top, right, bottom
            UINT side;
        } drags[] = {
            {{40, 0, 0, 0}, WMSZ_LEFT},   {{0, 0, 40, 0}, WMSZ_RIGHT},      {{0, 20, 0, 0}, WMSZ_TOP},
            {{0, 0, 0, 20}, WMSZ_BOTTOM}, {{5, 5, 0, 0}, WMSZ_TOPLEFT},     {{0, 5, 5, 0}, WMSZ_TOPRIGHT},
            {{5, 0, 0, 5}, WMSZ_BOTTOMLEFT}, {{0, 0, 5, 5}, WMSZ_BOTTOMRIGHT},
        };
        for (const auto& drag : drags) {
            SCOPED_TRACE(drag.side);
            dlg.m_sides.clear();
            // Growing one margin moves that border and leaves the opposite one where it was: 40 on
            // the left shifts the left border outwards, which must be reported as WMSZ_LEFT. Two
            // neighbouring margins stand for their corner.
            window->setGeometry(window->geometry().marginsAdded(drag.growth));
            EXPECT_EQ(dlg.m_sides, std::vector<UINT>{drag.side});
            EXPECT_EQ(dlg.m_sizes.back(), window->size());
        }
        // The program's own moves and maximising are no drags.
        dlg.m_sides.clear();
        // Brings the window back from its grown state to 10 more than the start, which moves all
        // four borders; still no drag may be reported.
        dlg.MoveWindow(start.x(), start.y(), start.width() + 10, start.height() + 10);
        EXPECT_TRUE(dlg.m_sides.empty());
        EXPECT_EQ(dlg.m_sizes.back(), start.size() + QSize(10, 10));
        // Not below the least size.
        window->resize(10, 10);
        EXPECT_EQ(window->size(), dlg.m_least);

        // The size grip drags the bottom right corner.
        CWnd* grip = dlg.CreateSizeGrip(50);
        // The grip is made after the template's controls but is found by its id just as they are.
        EXPECT_EQ(dlg.GetDlgItem(50), grip);
        CRect client;
        dlg.GetClientRect(&client);
        CRect gripRect;
        grip->GetWindowRect(&gripRect);
        // GetWindowRect works in screen coordinates, so the grip's rectangle is converted before
        // it is compared with the client area.
        dlg.ScreenToClient(&gripRect);
        EXPECT_EQ(gripRect.BottomRight(), client.BottomRight());
        dlg.m_sides.clear();
        const QSize before = window->size();
        QWidget* gripWidget = grip->GetWidget();
        // From (2, 2) to (32, 22) is 30 across and 20 down, exactly what the window has to gain.
        // It stands at its least size before, so growing is not held back.
        QTest::mousePress(gripWidget, Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
        QTest::mouseMove(gripWidget, QPoint(32, 22));
        QTest::mouseRelease(gripWidget, Qt::LeftButton, Qt::NoModifier, QPoint(32, 22));
        EXPECT_EQ(window->size(), before + QSize(30, 20));
        EXPECT_THAT(dlg.m_sides, testing::Each(WMSZ_BOTTOMRIGHT));
        // Needed beside the check above, because Each also holds for an empty list. The number of
        // reports is left open, since one drag may resize in several steps.
        EXPECT_FALSE(dlg.m_sides.empty());
        test::SavePicture(window, "Resizable");
        run.Press(IDOK);
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
}

// An edit that sees its own changes first, as a subclassed control does.
class CCountingEdit : public CEdit {
public:
    int m_changes{0};

protected:
    // Returning false passes the notification on to the dialog; true would keep it here, and the
    // dialog's own count would stand still.
    bool OnChildNotify(CNotification& notification) override
    {
        if (notification.code == Notification::Changed)
            ++m_changes;
        return false;
    }
};

// Covers a control object that is a member of the dialog: it stands in for the template's edit
// while the window lives and comes loose afterwards. The second run ends before its window is ever
// used.
TEST_F(DialogTest, SubclassedControlsAndEndingAtTheStart)
{
    class CBoundDlg : public CTestDlg {
    public:
        CCountingEdit m_factorEdit;
        bool m_endAtStart{false};

    protected:
        bool OnInitDialog() override
        {
            // Ends before the base has set anything up, so this also covers a dialog that was
            // never fully initialised.
            if (m_endAtStart) {
                EndDialog(IDCANCEL);
                return true;
            }
            return CTestDlg::OnInitDialog();
        }
        void DoDataExchange(CDataExchange* pDX) override
        {
            // Bound before the base exchanges the texts, so the text written to 43 already goes
            // through m_factorEdit and is counted there.
            DDX_Control(pDX, 43, m_factorEdit);
            CTestDlg::DoDataExchange(pDX);
        }
    } dlg;
    m_driver.Push([&](CModalRun& run) {
        EXPECT_EQ(dlg.GetDlgItem(43), &dlg.m_factorEdit);
        // Selects the whole text, so typing replaces 0.1 instead of adding to it.
        dlg.m_factorEdit.SetSel(0, -1);
        const int before = dlg.m_factorEdit.m_changes; // also the exchange's SetWindowText
        test::Type(&dlg.m_factorEdit, "0.5");
        // Three characters typed, three changes; the first replaces the selection and still counts
        // as one.
        EXPECT_EQ(dlg.m_factorEdit.m_changes, before + 3);
        EXPECT_GE(dlg.m_factorChanges, 3); // the dialog sees them too
        run.Press(IDOK);
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_DOUBLE_EQ(dlg.m_factor, 0.5);
    EXPECT_FALSE(dlg.m_factorEdit.IsWindow());
    // The member outlives its window, so using it after the dialog has closed has to fail clearly.
    EXPECT_THROW(dlg.m_factorEdit.GetWindowText(), std::logic_error);

    // A dialog that ends in OnInitDialog answers at once, without a modal loop.
    dlg.m_endAtStart = true;
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    // No hook was pushed for the second run. Had a modal loop started, the driver would have
    // listed it here.
    EXPECT_TRUE(m_driver.GetUnexpectedRuns().empty());
}

// A window around a child dialog that takes the notifications the dialog leaves.
class CBarOwner : public CWnd {
public:
    // The widget made here belongs to this object and is deleted in the destructor, so a child
    // dialog must be gone or detached by then.
    CBarOwner() : CWnd(new QWidget) {}
    ~CBarOwner() override { delete GetWidget(); }
    std::vector<std::pair<Notification, int>> m_seen;

protected:
    // Returning true marks the notification as dealt with. What lands in m_seen is what the dialog
    // inside had no handler for.
    bool OnNotify(CNotification& notification) override
    {
        m_seen.push_back({notification.code, notification.id});
        return true;
    }
};

// The template has no size and no caption: the dialog sits at the top left corner of its owner as
// an ordinary child widget.
TEST_F(DialogTest, ChildDialogInsideAWindow)
{
    DialogTemplate bar{503, "", {}, {}, {{7, ControlKind::Edit, ""}, {8, ControlKind::PushButton, "Apply"}}, dialog_style::Child};
    CBarOwner owner;
    owner.GetWidget()->resize(300, 100);
    owner.GetWidget()->show();
    CDialog dlg(bar);
    int applied = 0;
    dlg.SetHandler(Notification::Clicked, 8, [&] { ++applied; });
    ASSERT_TRUE(dlg.Create(&owner));
    // A second Create is refused while the window exists, and the first window stays as it was.
    EXPECT_FALSE(dlg.Create(&owner));
    EXPECT_EQ(dlg.GetWidget()->parentWidget(), owner.GetWidget());
    EXPECT_FALSE(dlg.GetWidget()->isWindow());
    EXPECT_EQ(dlg.GetWidget()->pos(), QPoint(0, 0));
    EXPECT_EQ(dlg.GetDlgItem(7)->GetParent(), &dlg);
    EXPECT_EQ(dlg.GetParent(), &owner);
    dlg.GetDlgItemAs<CButton>(8)->Click();
    EXPECT_EQ(applied, 1);
    test::Type(dlg.GetDlgItem(7), "x"); // no handler here: the owner gets it
    // One entry exactly: the click on 8 was taken by the dialog's handler and must not show up
    // here as well.
    EXPECT_EQ(owner.m_seen, (std::vector<std::pair<Notification, int>>{{Notification::Changed, 7}}));
    QTest::keyClick(dlg.GetDlgItem(7)->GetWidget(), Qt::Key_Escape);
    EXPECT_TRUE(dlg.GetWidget()->isVisible()); // Escape does not close a child window
    dlg.DestroyWindow();
    EXPECT_FALSE(dlg.IsWindow());
    // DestroyWindow has to delete the dialog's widget, not just hide it; otherwise it would still
    // be found among the owner's children.
    EXPECT_EQ(owner.GetWidget()->findChildren<QDialog*>().size(), 0);
}

// A program's own window has neither a minimise nor a maximise box: minimised, maximised or made full-screen all the
// same (as a window manager may), it comes back as it stood; a dialog of an owner is left to the window manager.
TEST_F(DialogTest, AProgramsOwnWindowIsNeitherMinimisedNorMaximised)
{
    // A copy, so that the template shared with the other tests keeps its style.
    DialogTemplate own = kOptions;
    own.style = dialog_style::AppWindow | dialog_style::ThickFrame;
    for (const bool ownWindow : {true, false}) {
        SCOPED_TRACE(ownWindow ? "its own window" : "a dialog");
        CDialog dlg(ownWindow ? own : kOptions);
        // Created without a modal loop, so no hook is needed, but the test has to process the
        // events itself after each change.
        ASSERT_TRUE(dlg.Create(nullptr));
        QWidget* window = dlg.GetWidget();
        QApplication::processEvents();
        // Read after the pending events, once the window has settled, because it is the place the
        // window must return to.
        const QRect stood = window->geometry();
        EXPECT_FALSE(window->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
        for (const Qt::WindowState state : {Qt::WindowMaximized, Qt::WindowMinimized, Qt::WindowFullScreen}) {
            SCOPED_TRACE(state);
            window->setWindowState(state);
            QApplication::processEvents();
            // The program's own window has dropped the state by now, whereas the dialog keeps the
            // one it was given.
            EXPECT_EQ(window->windowState(), ownWindow ? Qt::WindowNoState : state);
            if (ownWindow) {
                EXPECT_EQ(window->geometry(), stood);
            }
            // Puts the dialog back to normal, so that each state is entered from the same start.
            window->setWindowState(Qt::WindowNoState);
            QApplication::processEvents();
        }
        dlg.DestroyWindow();
    }
}

// A modal window without a parent opens over the program's main window, centred on it, also when no window is
// active (as between the end of one dialog and the main window's turn); without a main window on the screen it is
// centred on the screen.
TEST_F(DialogTest, ModalWindowsOpenCentredOnTheMainWindow)
{
    // Placed away from the middle of the screen, so that centring on this window can be told from
    // centring on the screen.
    QMainWindow window;
    window.setGeometry(20, 40, 320, 220);
    window.show();
    CWnd main(&window, 0);
    CWinApp& app = *CWinApp::Get();
    app.m_pMainWnd = &main;
    std::vector<QPoint> centres;
    // Shared by the second dialog and the message box: it notes where the window opened and ends
    // the run.
    const auto openAndNote = [&](CModalRun& run) {
        centres.push_back(run.GetWindow()->geometry().center());
        run.End();
    };
    // Each round opens three windows and so needs three hooks. The first dialog is there to have
    // just ended when the second opens. Round 0 has the main window; for round 1 it is hidden and
    // taken from the application, so entries 0 and 1 of centres belong to the window, 2 and 3 to
    // the screen.
    for (int i = 0; i < 2; ++i) {
        m_driver.Push([](CModalRun& run) { run.Press(IDOK); });
        m_driver.Push(openAndNote);
        m_driver.Push(openAndNote);
        CTestDlg first;
        first.DoModal();
        CTestDlg dlg;
        dlg.DoModal();
        AfxMessageBox("Next");
        if (i == 0) {
            window.hide();
            app.m_pMainWnd = nullptr;
        }
    }
    // An ASSERT, because the loop below reads four entries by index.
    ASSERT_EQ(centres.size(), 4u);
    const QPoint screen = window.screen()->availableGeometry().center();
    for (int i = 0; i < 4; ++i) {
        const QPoint expected = i < 2 ? window.geometry().center() : screen;
        // The distances across and down are added: 12 and 8 pass, 12 and 9 do not. This leaves
        // room for rounding and window frames.
        EXPECT_LE((centres[static_cast<std::size_t>(i)] - expected).manhattanLength(), 20)
            << i << ": " << centres[static_cast<std::size_t>(i)].x() << "," << centres[static_cast<std::size_t>(i)].y();
    }
    // Shows that all six hooks were used, so no window failed to open.
    EXPECT_EQ(m_driver.GetPendingCount(), 0u);
}

// Every kind of control in one dialog, to see them together.
TEST_F(DialogTest, PictureOfEveryControlKind)
{
    // The test states no expectation of its own; the saved picture is its result. The edit 13
    // stands directly before the spin button 14 because AutoBuddy pairs the spin button with the
    // control before it.
    const DialogTemplate every{
        504,
        "Every Control",
        {},
        DialogSize{300, 200},
        {
            {IDC_STATIC, ControlKind::GroupBox, "Buttons", 0, DialogRect{7, 7, 140, 58}},
            {1, ControlKind::CheckBox, "Reload", style::Group, DialogRect{14, 19, 60, 10}},
            {2, ControlKind::RadioButton, "Spec", style::Group, DialogRect{14, 33, 50, 10}},
            {3, ControlKind::RadioButton, "Full", 0, DialogRect{70, 33, 50, 10}},
            {4, ControlKind::PushButton, "Make/Model/Year", style::Group, DialogRect{14, 46, 80, 14}},
            {IDC_STATIC, ControlKind::Static, "Database:", 0, DialogRect{155, 9, 40, 8}},
            {5, ControlKind::DropList, "", style::Sorted, DialogRect{197, 7, 96, 60}},
            {IDC_STATIC, ControlKind::Static, "Test Number:", 0, DialogRect{155, 27, 42, 8}},
            {6, ControlKind::ComboBox, "", 0, DialogRect{197, 25, 96, 60}},
            {7, ControlKind::Edit, "Read only", style::ReadOnly, DialogRect{155, 44, 66, 14}},
            {8, ControlKind::MaskedEdit, "", 0, DialogRect{227, 44, 66, 14}},
            {9, ControlKind::ListBox, "", style::Sorted, DialogRect{7, 70, 70, 50}},
            {10, ControlKind::TreeCtrl, "", style::HasButtons | style::LinesAtRoot, DialogRect{82, 70, 90, 50}},
            {11, ControlKind::ListCtrl, "", 0, DialogRect{177, 70, 116, 50}},
            {12, ControlKind::Slider, "", style::AutoTicks, DialogRect{7, 126, 120, 20}},
            {13, ControlKind::Edit, "", 0, DialogRect{135, 127, 30, 14}},
            {14, ControlKind::Spin, "", style::AutoBuddy | style::SetBuddyInt, DialogRect{165, 127, 11, 14}},
            {15, ControlKind::Progress, "", 0, DialogRect{182, 129, 111, 10}},
            {16, ControlKind::Edit, "Line one\r\nLine two", style::Multiline, DialogRect{7, 150, 120, 30}},
            {17, ControlKind::Frame, "", 0, DialogRect{135, 150, 70, 30}},
            {IDOK, ControlKind::DefPushButton, "OK", 0, DialogRect{243, 160, 50, 14}},
            {IDCANCEL, ControlKind::PushButton, "Cancel", 0, DialogRect{243, 178, 50, 14}},
        },
    };
    CDialog dlg(every);
    m_driver.Push([&](CModalRun& run) {
        dlg.CheckDlgButton(1, BST_CHECKED);
        dlg.CheckRadioButton(2, 3, 2);
        // Both lists are sorted, so the order becomes Biomechanics, Component, Vehicle. Index 2 in
        // the drop list is then Vehicle, and index 1 in the list box Component.
        for (const char* text : {"Vehicle", "Biomechanics", "Component"}) {
            dlg.GetDlgItemAs<CComboBox>(5)->AddString(text);
            dlg.GetDlgItemAs<CListBox>(9)->AddString(text);
        }
        dlg.GetDlgItemAs<CComboBox>(5)->SetCurSel(2);
        dlg.SetDlgItemText(6, "12345");
        dlg.GetDlgItemAs<CListBox>(9)->SetCurSel(1);
        auto* date = dlg.GetDlgItemAs<CMaskedEdit>(8);
        // Mask and template match position by position, ten characters each: a D takes a digit,
        // and a blank in the mask falls on a slash in the template. The text set next supplies
        // four of the eight digits.
        date->EnableMask("DD DD DDDD", "__/__/____");
        date->SetWindowText("1205");
        auto* tree = dlg.GetDlgItemAs<CTreeCtrl>(10);
        const CImageList states = CImageList::CheckBoxStates();
        tree->SetImageList(&states, TVSIL_STATE);
        const HTREEITEM vehicle = tree->InsertItem("BARRIER");
        tree->SetItemState(vehicle, INDEXTOSTATEIMAGEMASK(3), TVIS_STATEIMAGEMASK);
        // With the parent's 3, these three children bring the state images 1 to 4 into one
        // picture.
        for (const UINT state : {2u, 1u, 4u}) {
            const HTREEITEM item = tree->InsertItem("Load cell", vehicle);
            tree->SetItemState(item, INDEXTOSTATEIMAGEMASK(state), TVIS_STATEIMAGEMASK);
        }
        // Done after the children are inserted, since an item without children has nothing to
        // expand.
        tree->Expand(vehicle, TVE_EXPAND);
        auto* list = dlg.GetDlgItemAs<CListCtrl>(11);
        list->SetExtendedStyle(LVS_EX_GRIDLINES);
        list->InsertColumn(0, "Code", LVCFMT_LEFT, 50);
        list->InsertColumn(1, "Description", LVCFMT_LEFT, 90);
        list->InsertItem(0, "MAKE");
        // The second column has to exist before its text can be set. The long text meets a column
        // of width 90, to show how it is cut.
        list->SetItemText(0, 1, "Vehicle make with a long description");
        list->InsertItem(1, "MODEL");
        list->SetItemText(1, 1, "Model");
        list->SetItemState(0, LVIS_SELECTED, LVIS_SELECTED);
        auto* slider = dlg.GetDlgItemAs<CSliderCtrl>(12);
        // Set before the position, because 200 has to lie within the range. A tick every 22
        // divides 220 into ten parts.
        slider->SetRange(0, 220);
        slider->SetTicFreq(22);
        slider->SetPos(200);
        auto* spin = dlg.GetDlgItemAs<CSpinButtonCtrl>(14);
        spin->SetRange(1, 3);
        // Through SetBuddyInt the position is also written into the paired edit, 13.
        spin->SetPos(2);
        auto* progress = dlg.GetDlgItemAs<CProgressCtrl>(15);
        progress->SetPos(60);
        test::SavePicture(run.GetWindow(), "EveryControl");
        run.Press(IDCANCEL);
    });
    dlg.DoModal();
}

} // namespace
