// Edits: masked input as the user types it, the masked and the whole text, coloured edits and labels, multi-line edits and Enter.
#include "platform/ui/Colour.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/MaskedEdit.h"
#include "platform/ui/ModalDriver.h"
#include "platform/ui/testing/UiTest.h"

#include <gtest/gtest.h>

#include <QLineEdit>

namespace {

using namespace platform::ui;

constexpr int kDate = 10;
constexpr int kColoured = 11;
constexpr int kLabel = 12;
constexpr int kNumbers = 13;
constexpr int kUpper = 14;

// kNumbers has WantReturn because the dialog also has a default button: Enter must break the line
// there, not press OK.
const DialogTemplate kEdits{
    650,
    "Edits",
    {},
    DialogSize{200, 110},
    {
        {kDate, ControlKind::MaskedEdit, "", 0, DialogRect{7, 7, 80, 14}},
        {kColoured, ControlKind::Edit, "", 0, DialogRect{7, 26, 80, 14}},
        {kLabel, ControlKind::Static, "Filtered At", 0, DialogRect{95, 28, 60, 10}},
        {kNumbers, ControlKind::Edit, "", style::Multiline | style::WantReturn, DialogRect{7, 45, 120, 40}},
        {kUpper, ControlKind::Edit, "", style::UpperCase, DialogRect{135, 45, 58, 14}},
        {IDOK, ControlKind::DefPushButton, "OK", 0, DialogRect{143, 90, 50, 14}},
    },
};

class CEditsDlg : public CDialog {
public:
    CEditsDlg() : CDialog(kEdits) {}
    CMaskedEdit m_date;

protected:
    // Ties m_date to the control of the template, so the test touches it only while the dialog
    // runs.
    void DoDataExchange(CDataExchange* pDX) override { DDX_Control(pDX, kDate, m_date); }
};

TEST(Edit, MaskedColouredMultiLineAndUpperCase)
{
    test::Application();
    CModalDriver driver;
    CEditsDlg dlg;
    // Queued before DoModal, which does not return until the dialog is closed; the checks run
    // inside it, and the last step presses OK.
    driver.Push([&](CModalRun& run) {
        CMaskedEdit& date = dlg.m_date;
        // Five mask characters against a template of ten: the two do not match place for place,
        // and the mask is refused.
        EXPECT_FALSE(date.EnableMask("DD/DD", "__/__/____"));
        ASSERT_TRUE(date.EnableMask("DD DD DDDD", "__/__/____"));
        auto* edit = static_cast<QLineEdit*>(date.GetWidget());
        edit->setFocus();
        edit->home(false);
        // The 1 takes the first place, the x is dropped without using one up, and the 2 takes the
        // second.
        test::Type(&date, "1x2");       // a letter has no place here
        EXPECT_EQ(edit->displayText(), "12/__/____");
        // Typing goes on behind "12" and steps over the slashes: 05, then 2020.
        test::Type(&date, "052020");
        EXPECT_EQ(date.GetWindowText(), "12052020");
        date.EnableGetMaskedCharsOnly(false);
        EXPECT_EQ(date.GetWindowText(), "12/05/2020");
        date.EnableGetMaskedCharsOnly(true);
        date.SetWindowText("0102");
        EXPECT_EQ(edit->displayText(), "01/02/____");
        // The four empty year places come back as spaces, not as the underscores shown.
        EXPECT_EQ(date.GetWindowText(), "0102    ");
        // Only the characters allowed, and "+" places that take a sign.
        ASSERT_TRUE(date.EnableMask("+DDD", "____", '_', "0123"));
        edit->clear();
        edit->home(false);
        // The minus takes the sign's place, 1 the next, 9 is not among "0123" and is dropped, then
        // 2 and 3 fill the rest.
        test::Type(&date, "-1923");
        EXPECT_EQ(date.GetWindowText(), "-123");
        date.DisableMask();
        date.SetWindowText("free text");
        EXPECT_EQ(date.GetWindowText(), "free text");

        // Colours of one's own, and the system's back.
        auto* coloured = dlg.GetDlgItemAs<CEdit>(kColoured);
        coloured->SetBkColor(RGB(255, 255, 0));
        coloured->SetTextColor(RGB(0, 0, 0));
        EXPECT_EQ(FromQColor(coloured->GetWidget()->palette().color(QPalette::Base)), RGB(255, 255, 0));
        auto* label = dlg.GetDlgItemAs<CStatic>(kLabel);
        label->SetTextColor(RGB(255, 0, 0));
        EXPECT_EQ(FromQColor(label->GetWidget()->palette().color(QPalette::WindowText)), RGB(255, 0, 0));
        test::SavePicture(run.GetWindow(), "Edits");
        coloured->SetBkColor(CLR_DEFAULT);
        // The system's own colour depends on the style, so the test asks only that the yellow is
        // gone.
        EXPECT_NE(FromQColor(coloured->GetWidget()->palette().color(QPalette::Base)), RGB(255, 255, 0));

        // A multi-line edit that takes Enter keeps CR LF line ends at the API.
        CWnd* numbers = dlg.GetDlgItem(kNumbers);
        numbers->SetWindowText("1234\r\n5678");
        numbers->SetFocus();
        // Ctrl+End goes to the end of the whole text, so that the new line and the 9 follow 5678.
        QTest::keyClick(numbers->GetWidget(), Qt::Key_End, Qt::ControlModifier);
        QTest::keyClick(numbers->GetWidget(), Qt::Key_Return);
        test::Type(numbers, "9");
        EXPECT_EQ(numbers->GetWindowText(), "1234\r\n5678\r\n9");
        // Had Enter reached the default button, the dialog would have ended by now.
        EXPECT_TRUE(run.IsRunning());
        CWnd* upper = dlg.GetDlgItem(kUpper);
        // E9 is a small e with an acute accent in code page 1252 and C9 its capital, so upper case
        // must reach past ASCII.
        test::Type(upper, "vehdb\xE9");
        EXPECT_EQ(upper->GetWindowText(), "VEHDB\xC9");
        run.Press(IDOK);
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
}

} // namespace
