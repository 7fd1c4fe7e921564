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

    // HTML replaces the text: the document from <html> on, without the offsets header, and its own plain text.
    const std::string fragment = "<TABLE><TR><TD>\xE9</TD></TR></TABLE>\r\n";
    ASSERT_TRUE(CopyHtmlToClipboard(fragment));
    const QMimeData* held = clipboard->mimeData();
    ASSERT_TRUE(held->hasHtml());
    EXPECT_EQ(FromQString(held->html()), HtmlFormatDocument(fragment).substr(97));
    ASSERT_TRUE(held->hasText());
    EXPECT_EQ(GetClipboardText(), "\xE9\n");

    QImage picture(40, 20, QImage::Format_RGB32);
    picture.fill(Qt::red);
    ASSERT_TRUE(CopyPictureToClipboard(picture));
    const QImage back = clipboard->image();
    EXPECT_EQ(back.size(), picture.size());
    EXPECT_EQ(back.pixelColor(5, 5), QColor(Qt::red));
    EXPECT_FALSE(clipboard->mimeData()->hasText());
}

// An HTML copy pastes into a program that takes plain text only: a table as a line per row with its cells between
// TABs, as the copies of the grids and programs make their tables.
TEST(Clipboard, AnHtmlCopyCarriesItsPlainText)
{
    test::Application();
    const struct {
        const char* name;
        std::string fragment;
        std::string text;
    } cases[] = {
        {"a grid's rows with their headings",
         "<TABLE BORDER=1 WIDTH=90%>\r\n<TR>\r\n<TD ALIGN=CENTER bgcolor=\"#ffffff\" >TSTNO</TD>\r\n"
         "<TD ALIGN=CENTER bgcolor=\"#ffffff\" >Star</TD>\r\n</TR>\r\n<TR>\r\n<TD ALIGN=CENTER bgcolor=\"#00aa00\" >101</TD>\r\n"
         "<TD ALIGN=CENTER bgcolor=\"#00aa00\" >5</TD>\r\n</TR>\r\n</TABLE>\r\n",
         "TSTNO\tStar\n101\t5\n"},
        {"values with an empty cell and escaped texts",
         "<TABLE WIDTH=95%><TR><TD>1.000</TD><TD></TD></TR><TR><TD>A &amp; B &lt;C&gt;</TD><TD>2&nbsp;G</TD></TR></TABLE>\r\n",
         "1.000\t\nA & B <C>\t2 G\n"},
        {"a cell over two columns keeps the columns", "<table><tr><td colspan=2>wide</td><td>x</td></tr><tr><td>a</td><td>b</td><td>c</td></tr></table>",
         "wide\t\tx\na\tb\tc\n"},
        {"text outside a table, and Windows-1252", "<p>Caf\xE9 \x80</p><table><tr><td>1</td></tr></table>", "Caf\xE9 \x80\n1\n"},
        {"an empty table", "<TABLE WIDTH=95%></TABLE>", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(CopyHtmlToClipboard(c.fragment));
        ASSERT_TRUE(QGuiApplication::clipboard()->mimeData()->hasText());
        EXPECT_EQ(GetClipboardText(), c.text);
        EXPECT_EQ(FromQString(QGuiApplication::clipboard()->mimeData()->html()), HtmlFormatDocument(c.fragment).substr(97));
    }
    // A text of the caller's stands as given.
    ASSERT_TRUE(CopyTextAndHtmlToClipboard("own\t text\n", "<table><tr><td>1</td></tr></table>"));
    EXPECT_EQ(GetClipboardText(), "own\t text\n");
}

} // namespace
