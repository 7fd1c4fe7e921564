// The error and warning messages dialog: its text from the messages, and how it looks.
#include "yqres/selection/ErrorDialog.h"

#include "yqres/selection/Resource.h"

#include "platform/ui/ModalDriver.h"
#include "platform/ui/testing/UiTest.h"

#include <gtest/gtest.h>

namespace {

namespace ui = platform::ui;

struct STextCase {
    const char* name;
    std::vector<std::string> messages;
    std::string text;
};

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
    dialog.SetMessages({});
    const std::string shown = Shown(dialog, "error-dialog-3019");
    EXPECT_EQ(shown, "HIC15: Head Acceleration Resultant could not be found for Test 101 at location 01.\r\n"
                     "Nij: Upper Neck Force Z was filtered at CFC 600\r\n"
                     "where CFC 1000 was expected; the value may be low.\r\n"
                     "Chest Deflection: the 3 ms clip window starts at 0.0421 s and ends at 0.0451 s, which lies "
                     "after the end of the signal of the chest potentiometer.\r\n");
}

} // namespace
