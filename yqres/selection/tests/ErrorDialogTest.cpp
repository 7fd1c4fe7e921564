// The error and warning messages dialog: its text from the messages, and how it looks.
#include "yqres/selection/ErrorDialog.h"

#include "yqres/selection/Resource.h"

#include "platform/ui/ModalDriver.h"
#include "platform/ui/testing/UiTest.h"

#include <gtest/gtest.h>

#include <QAbstractTextDocumentLayout>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>

namespace {

namespace ui = platform::ui;

// One row for ErrorDialogText: the messages handed in and the exact text expected back. It is
// compared as a plain string, so no dialog or widget is involved.
struct STextCase {
    const char* name;
    std::vector<std::string> messages;
    std::string text;
};

// Each message gets a closing CR LF, and each line feed within it becomes CR LF whatever stands
// before it. So "One\n" gives "One\r\n" plus its own "\r\n", and the "\r\n" in "One\r\nTwo" turns
// into "\r\r\n". Only an empty list gives the fixed sentence; a list holding an empty message
// gives a blank line.
const STextCase kTextCases[] = {
    {"no messages", {}, "No Error Messages:"},
    {"two words", {"One", "Two"}, "One\r\nTwo\r\n"},
    {"a line feed inside", {"One\nTwo"}, "One\r\nTwo\r\n"},
    {"a line feed at the end", {"One\n"}, "One\r\n\r\n"},
    {"an empty message", {"", "A"}, "\r\nA\r\n"},
    {"a carriage return stays", {"One\r\nTwo"}, "One\r\r\nTwo\r\n"},
};

TEST(ErrorDialogTest, EveryMessageEndsWithCrLfAndEachLineFeedBecomesOne)
{
    for (const STextCase& c : kTextCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(yqres::ErrorDialogText(c.messages), c.text);
    }
}

// The text the dialog shows, with line ends as the edit box gives them back.
std::string Shown(yqres::CErrorDialog& dialog, const std::string& picture = {})
{
    ui::test::Application();
    ui::CModalDriver driver;
    std::string shown;
    // Queued before DoModal, which doesn't return until the dialog is closed. The hook runs while
    // the dialog is open, so it can read the control, and its press of OK is what lets DoModal
    // return.
    driver.Push([&](ui::CModalRun& run) {
        EXPECT_EQ(run.GetCaption(), "Error and Warning Messages");
        shown = dialog.GetDlgItemText(yqres::IDC_ERROR_MESSAGES);
        if (!picture.empty())
            ui::test::SavePicture(run.GetWindow(), picture);
        run.Press(ui::IDOK);
    });
    EXPECT_EQ(dialog.DoModal(), ui::IDOK);
    return shown;
}

TEST(ErrorDialogTest, ShowsTheMessagesAndKeepsThemForAnEmptyList)
{
    {
        // A dialog never given messages and one given an empty list must show the same sentence.
        yqres::CErrorDialog dialog;
        EXPECT_EQ(Shown(dialog), "No Error Messages:");
        dialog.SetMessages({});
        EXPECT_EQ(Shown(dialog), "No Error Messages:");
    }
    yqres::CErrorDialog dialog;
    dialog.SetMessages({"HIC15: Head Acceleration Resultant could not be found for Test 101 at location 01.",
                        "Nij: Upper Neck Force Z was filtered at CFC 600\nwhere CFC 1000 was expected; the value may be low.",
                        "Chest Deflection: the 3 ms clip window starts at 0.0421 s and ends at 0.0451 s, which lies "
                        "after the end of the signal of the chest potentiometer."});
    // The empty list must not clear the three messages set before it, so the text expected below
    // is still theirs. The second message holds a line feed, so three messages show as four lines.
    dialog.SetMessages({});
    const std::string shown = Shown(dialog, "error-dialog-3019");
    EXPECT_EQ(shown, "HIC15: Head Acceleration Resultant could not be found for Test 101 at location 01.\r\n"
                     "Nij: Upper Neck Force Z was filtered at CFC 600\r\n"
                     "where CFC 1000 was expected; the value may be low.\r\n"
                     "Chest Deflection: the 3 ms clip window starts at 0.0421 s and ends at 0.0451 s, which lies "
                     "after the end of the signal of the chest potentiometer.\r\n");
}

// How many lines each message takes in the box, with the checks that hold for any
// messages: nothing to scroll sideways, no line wider than the box, the dialog on the screen.
std::vector<int> LinesShown(const std::vector<std::string>& messages, int* width, const std::string& picture)
{
    ui::test::Application();
    yqres::CErrorDialog dialog;
    dialog.SetMessages(messages);
    ui::CModalDriver driver;
    std::vector<int> lines;
    driver.Push([&](ui::CModalRun& run) {
        // The line counts are known only to Qt's layout, so the check goes past the dialog's own
        // control to the Qt widget beneath it.
        auto* box = qobject_cast<QPlainTextEdit*>(dialog.GetDlgItem(yqres::IDC_ERROR_MESSAGES)->GetWidget());
        EXPECT_EQ(box->horizontalScrollBar()->maximum(), 0) << "nothing to scroll sideways";
        QTextDocument* document = box->document();
        for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
            document->documentLayout()->blockBoundingRect(block); // lays the block out
            const QTextLayout* layout = block.layout();
            for (int i = 0; i < layout->lineCount(); ++i)
                EXPECT_LE(layout->lineAt(i).naturalTextWidth(), box->viewport()->width()) << block.text().toStdString();
            // One entry per block, that is per line of the text, counting the rows it wraps into:
            // 1 means it fits unwrapped.
            lines.push_back(layout->lineCount());
        }
        *width = run.GetWindow()->width();
        EXPECT_LE(run.GetWindow()->frameGeometry().width(), run.GetWindow()->screen()->availableGeometry().width());
        ui::test::SavePicture(run.GetWindow(), picture);
        run.Press(ui::IDOK);
    });
    // The hook fills lines and width through references while this call runs, so both are set once
    // it returns.
    dialog.DoModal();
    return lines;
}

TEST(ErrorDialogTest, EveryLineIsShownWholeWithoutScrollingSideways)
{
    const std::string wide = "Occupant Location: 03 in Vehicle Number: 1 of Test Number: 7001 is not rated: its HIC "
                             "or chest G was never filled";
    std::string endless;
    // 60 times 32 characters makes one line of 1920, with spaces where it can wrap.
    for (int i = 0; i < 60; ++i)
        endless += "Upper Neck Force Z of test 7001 ";
    const struct {
        const char* name;
        const char* picture;
        std::vector<std::string> messages;
        // Expected rows per block; 0 stands for any number above one, since the exact count
        // depends on the screen and font. The final 1 is the empty block after the last CR LF:
        // "One\r\nTwo\r\n" makes three blocks.
        std::vector<int> lines;
        bool wider;
    } cases[] = {
        {"short lines", "error-dialog-short", {"One", "Two"}, {1, 1, 1}, false},
        {"a line wider than the template", "error-dialog-wide", {wide, "Two"}, {1, 1, 1}, true},
        {"a line wider than the screen", "error-dialog-wrapped", {wide, endless}, {1, 0, 1}, true},
    };
    ui::test::Application();
    yqres::CErrorDialog sized;
    // The template's size in dialog units, turned into pixels so that it can be compared with the
    // window's width.
    const int templateWidth = sized.MapDialogRect({0, 0, 357, 222}).width;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        int width = 0;
        std::vector<int> lines = LinesShown(c.messages, &width, c.picture);
        // Must stop the test on a mismatch, because the loop below indexes c.lines by the
        // positions in lines.
        ASSERT_EQ(lines.size(), c.lines.size()) << "a block per line and the empty one after the last";
        for (std::size_t i = 0; i < lines.size(); ++i) {
            if (c.lines[i] == 0)
                EXPECT_GT(lines[i], 1) << "wrapped, line " << i;
            else
                EXPECT_EQ(lines[i], c.lines[i]) << "line " << i;
        }
        // The dialog widens only for a line that needs it; with short lines it keeps exactly the
        // template's width.
        if (c.wider)
            EXPECT_GT(width, templateWidth);
        else
            EXPECT_EQ(width, templateWidth);
    }
}

} // namespace
