// The clipboard: the HTML Format document byte for byte, and text, HTML and pictures as other programs read them.
#include "platform/ui/Clipboard.h"
#include "platform/ui/testing/UiTest.h"

#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>

#include <string>

namespace {

using namespace platform::ui;

int Offset(const std::string& document, const std::string& label)
{
    const std::size_t at = document.find(label);
    return at == std::string::npos ? -1 : std::stoi(document.substr(at + label.size(), 8));
}

TEST(Clipboard, HtmlFormatDocumentByteForByte)
{
    const std::string fragment = "<TABLE BORDER=1 WIDTH=90%><TR>\r\n<TD ALIGN=CENTER bgcolor=\"#00aa00\" >1</TD>\r\n</TR></TABLE>\r\n";
    const std::string n = std::to_string(134 + fragment.size());
    const std::string end = std::to_string(170 + fragment.size());
    EXPECT_EQ(HtmlFormatDocument(fragment),
              "Version:0.9\r\nStartHTML:00000097\r\nEndHTML:00000" + end + "\r\nStartFragment:00000111\r\nEndFragment:00000" +
                  n + "\r\n<html><body>\r\n<!--StartFragment -->\r\n" + fragment +
                  "<!--EndFragment-->\r\n</body>\r\n</html>");

    // The offsets point where they say, whatever the fragment holds (its own labels too).
    for (const std::string& f : {std::string("x"), std::string("StartHTML:99<html><!--EndFragment-->"), std::string(5000, 'a')}) {
        SCOPED_TRACE(f.substr(0, 40));
        const std::string document = HtmlFormatDocument(f);
        EXPECT_EQ(Offset(document, "StartHTML:"), 97);
        EXPECT_EQ(document.compare(97, 6, "<html>"), 0);
        EXPECT_EQ(Offset(document, "StartFragment:"), 111);
        EXPECT_EQ(document.compare(111, 13, "<!--StartFrag"), 0);
        EXPECT_EQ(Offset(document, "EndFragment:"), static_cast<int>(134 + f.size()));
        EXPECT_EQ(document.compare(134 + f.size(), 11, "<!--EndFrag"), 0);
        EXPECT_EQ(Offset(document, "EndHTML:"), static_cast<int>(document.size()));
        EXPECT_EQ(document.size(), 170 + f.size());
    }
    EXPECT_EQ(HtmlFormatDocument(""), "");
}

TEST(Clipboard, TextHtmlAndPictureAsOtherProgramsReadThem)
{
    test::Application();
    QClipboard* clipboard = QGuiApplication::clipboard();

    ASSERT_TRUE(CopyTextToClipboard("1\t H3\r\nCaf\xE9 \x80"));
    EXPECT_EQ(clipboard->text(), QString::fromUtf8("1\t H3\r\nCaf\u00E9 \u20AC"));
    EXPECT_EQ(GetClipboardText(), "1\t H3\r\nCaf\xE9 \x80");

    // HTML replaces the text: the document from <html> on, without the offsets header.
    const std::string fragment = "<TABLE><TR><TD>\xE9</TD></TR></TABLE>\r\n";
    ASSERT_TRUE(CopyHtmlToClipboard(fragment));
    const QMimeData* held = clipboard->mimeData();
    ASSERT_TRUE(held->hasHtml());
    EXPECT_FALSE(held->hasText());
    EXPECT_EQ(FromQString(held->html()), HtmlFormatDocument(fragment).substr(97));

    QImage picture(40, 20, QImage::Format_RGB32);
    picture.fill(Qt::red);
    ASSERT_TRUE(CopyPictureToClipboard(picture));
    const QImage back = clipboard->image();
    EXPECT_EQ(back.size(), picture.size());
    EXPECT_EQ(back.pixelColor(5, 5), QColor(Qt::red));
    EXPECT_FALSE(clipboard->mimeData()->hasText());
}

} // namespace
