// The comments dialog: the refused empty text, the typed text with its line breaks, blanks, and Cancel.
#include "DB APP/Nestovar/app/Comments.h"

#include "DB APP/Nestovar/app/Resource.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/ModalDriver.h"
#include "platform/ui/testing/UiTest.h"

#include <gtest/gtest.h>

namespace {

using namespace platform::ui;
using nestovar::CComments;
using nestovar::IDC_COMMENTS;

// Runs the comments dialog modally and answers it through queued handlers, which type into the
// edit and press buttons as a user would. Each handler must be queued before the call that opens
// its window, because DoModal and Press return only after that window has been dealt with. After
// the dialog ends, the tests compare its result with the text that GetComments gives back.
class CommentsTest : public testing::Test {
protected:
    void SetUp() override { test::Application(); }
    CModalDriver m_driver;
};

TEST_F(CommentsTest, AnEmptyTextIsQuestionedThenTheTypedLinesKept)
{
    CComments comments;
    std::string box;
    unsigned type = 0;
    m_driver.Push([&](CModalRun& run) {
        CDialog& dialog = *run.GetDialog();
        EXPECT_EQ(dialog.GetDlgItemText(IDC_COMMENTS), "");
        // Queued from inside the dialog's own handler, since the question box opens during the
        // next press of OK and must find its answer waiting.
        m_driver.Push([&](CModalRun& message) {
            box = message.GetText();
            type = message.GetType();
            message.Press(IDOK);
        });
        run.Press(IDOK);
        // OK on the empty text brought up the question but did not end the dialog, so the same run
        // can go on to type a text.
        EXPECT_TRUE(run.IsRunning());
        dialog.SetDlgItemText(IDC_COMMENTS, "HEAD CONTACT WITH THE STEERING WHEEL SEEN ON FILM 2, FRAMES 118 TO 131.\n"
                                            "CHEST BAND NOT FITTED.");
        test::SavePicture(run.GetWindow(), "NestovarComments");
        run.Press(IDOK);
    });
    EXPECT_EQ(comments.DoModal(), IDOK);
    EXPECT_EQ(box, "No Comments?");
    EXPECT_EQ(type, static_cast<unsigned>(MB_OK | MB_ICONQUESTION));
    // The edit gives its line breaks as CR LF, as the system's edits do.
    EXPECT_EQ(comments.GetComments(),
              "HEAD CONTACT WITH THE STEERING WHEEL SEEN ON FILM 2, FRAMES 118 TO 131.\r\nCHEST BAND NOT FITTED.");
    EXPECT_TRUE(m_driver.GetUnexpectedRuns().empty());
}

TEST_F(CommentsTest, BlanksAreCommentsAndCancelKeepsNothingNew)
{
    CComments comments;
    m_driver.Push([&](CModalRun& run) {
        test::Type(run.GetDialog()->GetDlgItem(IDC_COMMENTS), "   ");
        run.Press(IDOK);
    });
    EXPECT_EQ(comments.DoModal(), IDOK);
    EXPECT_EQ(comments.GetComments(), "   ");

    // A fresh dialog, so that the blanks accepted above cannot be mistaken for text kept after
    // Cancel.
    CComments other;
    m_driver.Push([&](CModalRun& run) {
        run.GetDialog()->SetDlgItemText(IDC_COMMENTS, "NOT TAKEN");
        run.Press(IDCANCEL);
    });
    EXPECT_EQ(other.DoModal(), IDCANCEL);
    EXPECT_EQ(other.GetComments(), "");
    EXPECT_TRUE(m_driver.GetUnexpectedRuns().empty());
}

} // namespace
