// Tooltips: the mark-up read into rich text, and the text window shown while the mouse rests over a tool or a part of one.
#include "platform/ui/Dialog.h"
#include "platform/ui/ModalDriver.h"
#include "platform/ui/ToolTip.h"
#include "platform/ui/testing/UiTest.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QHelpEvent>
#include <QLabel>

namespace {

using namespace platform::ui;

TEST(ToolTipHtml, MarkUpAsRichText)
{
    // Colours are written with red in the low byte and come out as #rrggbb, so 0xFF0000 turns into
    // #0000ff, blue. The mark-up is single-byte text, in which the byte E9 is an accented e; the
    // expected side is UTF-8.
    const struct {
        const char* markup;
        const char* html;
    } cases[] = {
        {"<ct=0x0000FF>Go To Biginning</ct>", "<span style=\"color:#ff0000\">Go To Biginning</span>"}, // 0x00BBGGRR: red
        {"<cb=0xFF0000><b>Bold</b></cb>", "<span style=\"background-color:#0000ff\"><b>Bold</b></span>"},
        {"User Name: \nTo login", "User Name: <br>To login"},
        {"Test Number Range: 1 - 99999", "Test Number Range: 1 - 99999"},
        {"a < b & <x> <ct=blue>", "a &lt; b &amp; &lt;x&gt; &lt;ct=blue&gt;"}, // unknown tags stand as they are
        {"<center><i>caf\xE9</i></center>", "<div align=\"center\"><i>caf\u00e9</i></div>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.markup);
        EXPECT_EQ(ToolTipHtml(c.markup), QString::fromUtf8(c.html));
    }
}

const DialogTemplate kTips{
    640,
    "Tips",
    {},
    DialogSize{160, 60},
    {
        {10, ControlKind::Edit, "", 0, DialogRect{7, 7, 146, 14}},
        {11, ControlKind::PushButton, "Animation", 0, DialogRect{7, 30, 80, 14}},
        {IDCANCEL, ControlKind::PushButton, "Close", 0, DialogRect{103, 40, 50, 14}},
    },
};

TEST(ToolTip, ShowsTheToolsTextWhereTheMouseRests)
{
    test::Application();
    CModalDriver driver;
    CDialog dlg(kTips);
    CPPToolTip tip;
    driver.Push([&](CModalRun& run) {
        ASSERT_TRUE(tip.Create(&dlg));
        // A tip that already has its window refuses to be made again.
        EXPECT_FALSE(tip.Create(&dlg));
        CWnd* edit = dlg.GetDlgItem(10);
        CWnd* button = dlg.GetDlgItem(11);
        tip.AddTool(edit, "Test Number Range: 1 - 99999");
        CRect client;
        button->GetClientRect(&client);
        // Two tools on parts of one window, as the buttons of a tool bar.
        tip.AddTool(button, "<ct=0x0000FF>Previous Frame</ct>", {0, 0, client.Width() / 2, client.bottom});
        // The halves meet at Width() / 2, so a tool is found by window and point together: two
        // pixels in from the right edge it is this one.
        tip.AddTool(button, "<ct=0x0000FF>Next Frame</ct>", {client.Width() / 2, 0, client.right, client.bottom});
        EXPECT_EQ(tip.GetToolText(button, {client.right - 2, 2}), "<ct=0x0000FF>Next Frame</ct>");

        // Qt sends this event itself once the mouse has rested for a while. Sending it by hand
        // skips the delay, and sendEvent returns after it is handled, so the result can be checked
        // at once.
        const auto rest = [&](CWnd* tool, QPoint point) {
            QHelpEvent event(QEvent::ToolTip, point, tool->GetWidget()->mapToGlobal(point));
            QApplication::sendEvent(tool->GetWidget(), &event);
        };
        rest(button, QPoint(3, 3));
        ASSERT_TRUE(tip.IsShown());
        // The same label serves both the button and the edit: this pointer is read again below
        // after the text has changed, and is good only while the dialog runs.
        auto* label = static_cast<QLabel*>(tip.GetWidget());
        EXPECT_TRUE(label->text().contains("Previous Frame"));
        EXPECT_TRUE(label->text().contains("#ff0000"));
        test::SavePicture(label, "ToolTip");
        QTest::mouseClick(button->GetWidget(), Qt::LeftButton);
        EXPECT_FALSE(tip.IsShown()); // a click takes it away
        rest(edit, QPoint(5, 5));
        EXPECT_TRUE(label->text().contains("99999"));
        tip.UpdateTipText("Other", edit);
        rest(edit, QPoint(5, 5));
        EXPECT_EQ(label->text(), "Other");
        // Switched off, the tip ignores a rest over a tool it still knows.
        tip.Activate(false);
        rest(edit, QPoint(5, 5));
        EXPECT_FALSE(tip.IsShown());
        run.Press(IDCANCEL);
    });
    dlg.DoModal();
    EXPECT_FALSE(tip.IsWindow()); // gone with the dialog, and made again for the next run
    driver.Push([&](CModalRun& run) {
        // The same call failed during the first run because the window was there; closing the
        // dialog has destroyed it, so the tip object can be used again.
        EXPECT_TRUE(tip.Create(&dlg));
        run.Press(IDCANCEL);
    });
    dlg.DoModal();
}

} // namespace
