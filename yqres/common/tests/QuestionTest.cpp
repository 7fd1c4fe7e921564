// The question dialog: its texts, the refused empty answer, OK and Cancel.
#include "yqres/common/Question.h"

#include "platform/ui/ModalDriver.h"
#include "platform/ui/testing/UiTest.h"
#include "yqres/common/Resource.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace platform::ui;
using yqres::IDC_QUESTION_ANSWER;
using yqres::IDC_QUESTION_TEXT;

// Runs the question dialog through the modal driver, whose callbacks act as the user while DoModal
// blocks. The refusal of an empty answer opens a message box on top of the question, so that test
// nests one callback inside another. The answer is read from the question object after the dialog
// has closed.
class QuestionTest : public testing::Test {
protected:
    void SetUp() override { test::Application(); }
    CModalDriver m_driver;
};

TEST_F(QuestionTest, AnEmptyAnswerIsRefusedThenTheTypedOneKept)
{
    yqres::CQuestion question;
    question.SetQuestion("Please enter a file name.");
    std::string box;
    unsigned type = 0;
    m_driver.Push([&](CModalRun& run) {
        CDialog& dialog = *run.GetDialog();
        EXPECT_EQ(dialog.GetDlgItemText(IDC_QUESTION_TEXT), "Please enter a file name.");
        EXPECT_EQ(dialog.GetDlgItemText(IDC_QUESTION_ANSWER), "");
        // Pushed before OK is pressed, because the message box opens and has to be answered inside
        // that Press call.
        m_driver.Push([&](CModalRun& message) {
            box = message.GetText();
            type = message.GetType();
            message.Press(IDOK);
        });
        run.Press(IDOK);
        // The refusal leaves the question open, so the same run can type an answer and press OK
        // again.
        EXPECT_TRUE(run.IsRunning());
        test::Type(dialog.GetDlgItem(IDC_QUESTION_ANSWER), "v01234");
        test::SavePicture(run.GetWindow(), "Question");
        run.Press(IDOK);
    });
    EXPECT_EQ(question.DoModal(), IDOK);
    EXPECT_EQ(box, "Please enter and answer.");
    EXPECT_EQ(type, MB_OK | MB_ICONQUESTION);
    EXPECT_EQ(question.GetAnswer(), "v01234");
    EXPECT_TRUE(m_driver.GetUnexpectedRuns().empty());
}

TEST_F(QuestionTest, DefaultAnswerNoQuestionAndCancel)
{
    yqres::CQuestion question;
    question.SetDefaultAnswer("AVG.txt");
    m_driver.Push([&](CModalRun& run) {
        EXPECT_EQ(run.GetDialog()->GetDlgItemText(IDC_QUESTION_TEXT), "No Question:");
        EXPECT_EQ(run.GetDialog()->GetDlgItemText(IDC_QUESTION_ANSWER), "AVG.txt");
        run.Press(IDOK);
    });
    EXPECT_EQ(question.DoModal(), IDOK);
    EXPECT_EQ(question.GetAnswer(), "AVG.txt");

    // The same object runs a second time. "other" is dropped by Cancel, and the answer confirmed
    // by the first run stays.
    m_driver.Push([&](CModalRun& run) {
        run.GetDialog()->SetDlgItemText(IDC_QUESTION_ANSWER, "other");
        run.Press(IDCANCEL);
    });
    EXPECT_EQ(question.DoModal(), IDCANCEL);
    EXPECT_EQ(question.GetAnswer(), "AVG.txt");
}

} // namespace
