// Message boxes: buttons and answers per type, Escape, icons, default buttons, captions, the cursor over a wait.
#include "platform/ui/MessageBox.h"
#include "platform/ui/ModalDriver.h"
#include "platform/ui/WaitCursor.h"
#include "platform/ui/testing/UiTest.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace {

using namespace platform::ui;

// Opens message boxes through AfxMessageBox and MessageBox and checks what they show and return.
// Both calls block until the box closes, so a test first pushes a hook on a CModalDriver; the hook
// runs while the box is open, inspects it and answers it, and the call then returns that answer.
// What a hook records in local variables is checked after the call. The last test covers boxes
// that no hook answers.
class MessageBoxTest : public testing::Test {
protected:
    void SetUp() override { test::Application(); }
};

TEST_F(MessageBoxTest, AnswersWithTheButtonPressed)
{
    const struct {
        unsigned type;
        int press;
    } cases[] = {
        {MB_OK, IDOK},           {MB_OKCANCEL, IDCANCEL},      {MB_YESNO, IDYES},       {MB_YESNO, IDNO},
        {MB_YESNOCANCEL, IDNO},  {MB_YESNOCANCEL, IDCANCEL},   {MB_RETRYCANCEL, IDRETRY},
        {MB_ABORTRETRYIGNORE, IDABORT}, {MB_ABORTRETRYIGNORE, IDIGNORE},
    };
    // A new driver per case keeps its list of unexpected runs to that case alone.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " " + std::to_string(c.press));
        CModalDriver driver;
        std::string text;
        driver.Push([&](CModalRun& run) {
            text = run.GetText();
            run.Press(c.press);
        });
        // \xE9 is a single byte outside ASCII; the text read back from the box must hold the same
        // byte.
        EXPECT_EQ(AfxMessageBox("Delete \"Caf\xE9\"?", c.type), c.press);
        EXPECT_EQ(text, "Delete \"Caf\xE9\"?");
        EXPECT_TRUE(driver.GetUnexpectedRuns().empty());
    }
}

TEST_F(MessageBoxTest, EscapeAnswersCancelOrOkAloneAndNothingElse)
{
    const struct {
        unsigned type;
        int answer; // 0: Escape leaves the box open
    } cases[] = {{MB_OK, IDOK}, {MB_OKCANCEL, IDCANCEL}, {MB_YESNOCANCEL, IDCANCEL}, {MB_YESNO, 0}, {MB_ABORTRETRYIGNORE, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        CModalDriver driver;
        bool stillOpen = false;
        // Where Escape does nothing, closing the window is tried as well. If the box is still
        // running after that, a button it really has must end it, or the call would not return: No
        // for MB_YESNO, Abort for the other type.
        driver.Push([&](CModalRun& run) {
            QTest::keyClick(run.GetWindow(), Qt::Key_Escape);
            stillOpen = run.IsRunning();
            if (stillOpen)
                run.GetWindow()->close();
            if (run.IsRunning())
                run.Press((c.type & MB_TYPEMASK) == MB_YESNO ? IDNO : IDABORT);
        });
        const int answer = AfxMessageBox("Escape?", c.type);
        EXPECT_EQ(stillOpen, c.answer == 0);
        if (c.answer != 0) {
            EXPECT_EQ(answer, c.answer);
        }
    }
}

TEST_F(MessageBoxTest, IconDefaultButtonCaptionAndCursor)
{
    CModalDriver driver;
    // Set before the box opens: the box must show the arrow over it, and the wait cursor must be
    // back once the box has closed.
    CWaitCursor wait;
    driver.Push([&](CModalRun& run) {
        auto* box = static_cast<QMessageBox*>(run.GetWindow());
        EXPECT_EQ(run.GetCaption(), "UiTest");
        EXPECT_EQ(run.GetType(), MB_YESNOCANCEL | MB_ICONQUESTION | MB_DEFBUTTON2);
        EXPECT_EQ(box->icon(), QMessageBox::Question);
        // The '&' that marks the keyboard shortcut is part of the button's text and is removed
        // before comparing.
        EXPECT_EQ(box->defaultButton()->text().remove('&'), "No");
        EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::ArrowCursor);
        test::SavePicture(box, "MessageBox");
        // Return presses the default button, here the second one, so the call gives IDNO.
        QTest::keyClick(box, Qt::Key_Return);
    });
    EXPECT_EQ(AfxMessageBox("Save the changes?", MB_YESNOCANCEL | MB_ICONQUESTION | MB_DEFBUTTON2), IDNO);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);

    // MB_OK is zero, so an icon flag alone still means a box with a single OK button.
    const struct {
        unsigned type;
        QMessageBox::Icon icon;
    } icons[] = {{MB_ICONSTOP, QMessageBox::Critical}, {MB_ICONEXCLAMATION, QMessageBox::Warning},
                 {MB_ICONINFORMATION, QMessageBox::Information}, {MB_OK, QMessageBox::NoIcon}};
    for (const auto& c : icons) {
        driver.Push([&](CModalRun& run) {
            EXPECT_EQ(static_cast<QMessageBox*>(run.GetWindow())->icon(), c.icon);
            EXPECT_EQ(run.GetCaption(), "Own caption");
            run.Press(IDOK);
        });
        EXPECT_EQ(MessageBox(nullptr, "Icon", "Own caption", c.type), IDOK);
    }
    EXPECT_EQ(driver.GetPendingCount(), 0u);
}

TEST_F(MessageBoxTest, RunWithoutHookEndsAndIsListed)
{
    CModalDriver driver;
    // With no hook waiting, the driver ends the run itself, and the box answers IDCANCEL.
    EXPECT_EQ(AfxMessageBox("Nobody answers", MB_OKCANCEL), IDCANCEL);
    // An OK/Cancel box has no Yes button, so Press throws and the hook returns with the box
    // unanswered; it ends as Cancel too. This run had a hook, so only the first one is listed, by
    // its caption.
    driver.Push([](CModalRun& run) { EXPECT_THROW(run.Press(IDYES), std::logic_error); });
    EXPECT_EQ(AfxMessageBox("No Yes button", MB_OKCANCEL), IDCANCEL);
    EXPECT_EQ(driver.GetUnexpectedRuns(), std::vector<std::string>{"UiTest"});
}

} // namespace
