// Rich text printed in pages: half-inch margins from the paper's edges, lines kept whole, every page within its text area.
#include "platform/print/PrinterDC.h"
#include "platform/print/RichTextPrinter.h"
#include "platform/print/tests/PrintTest.h"

#include <gtest/gtest.h>

#include <QTextCursor>
#include <QTextDocument>

namespace {

using namespace platform::print;
using platform::CRect;

class RichTextPrinterTest : public testing::Test {
protected:
    void SetUp() override { test::GuiApplication(); }

    // A report as the verification program writes it: 10-point Courier New lines, a bold heading.
    static std::unique_ptr<QTextDocument> Report(int lines)
    {
        auto document = std::make_unique<QTextDocument>();
        QTextCursor cursor(document.get());
        QTextCharFormat heading;
        heading.setFontFamilies({QStringLiteral("COURIER NEW")});
        heading.setFontPointSize(14);
        heading.setFontWeight(QFont::Bold);
        cursor.insertText(QStringLiteral("VERIFICATION REPORT FOR TEST 01234\n"), heading);
        QTextCharFormat body;
        body.setFontFamilies({QStringLiteral("COURIER NEW")});
        body.setFontPointSize(10);
        for (int i = 1; i <= lines; ++i)
            cursor.insertText(QStringLiteral("%1 VEHDB.VEHICLE VEHNO 1: MAKED is empty; the rule needs a make of "
                                             "the vehicle, and the line is long enough to wrap at the margin\n")
                                  .arg(i, 3, 10, QLatin1Char('0')),
                              body);
        return document;
    }
};

TEST_F(RichTextPrinterTest, PagesKeepTheirMarginsFromThePapersEdges)
{
    const platform::test::STempDir dir("yq-print");
    DEVMODE mode;
    mode.format = EPrintFormat::Png;
    mode.dmPrintQuality = 100;
    mode.output = dir.path / "report.png";
    CPrinterDC dc(mode);
    auto document = Report(100);
    CRichTextPrinter printer(*document);
    const int pages = printer.Paginate(dc);
    EXPECT_GE(pages, 3);
    // Half an inch from each edge of the paper, which the printer's quarter-inch margins leave 25 pixels of.
    EXPECT_EQ(printer.GetTextRect(), CRect(25, 25, 775, 1025));

    ASSERT_GT(dc.StartDoc("Hostrel"), 0);
    for (int page = 1; page <= pages; ++page) {
        dc.StartPage();
        EXPECT_TRUE(printer.PrintPage(dc, page));
        dc.EndPage();
    }
    EXPECT_FALSE(printer.PrintPage(dc, pages + 1)); // no page open, and no such page
    ASSERT_GT(dc.EndDoc(), 0);
    ASSERT_EQ(dc.GetOutputFiles().size(), static_cast<std::size_t>(pages));
    for (int page = 1; page <= pages; ++page) {
        SCOPED_TRACE(page);
        const QImage image(QString::fromStdString(dc.GetOutputFiles()[page - 1].string()));
        const test::Ink ink = test::FindInk(image);
        ASSERT_FALSE(ink.Empty());
        EXPECT_GE(ink.left, 50);
        EXPECT_LE(ink.left, 54);
        EXPECT_GE(ink.top, 50);
        EXPECT_LE(ink.right, 800);
        EXPECT_LE(ink.bottom, 1050);
        // Lines are whole: no ink on the text area's last rows cut by the page's end.
        EXPECT_TRUE(test::FindInk(image, QRect(50, 1049, 750, 1)).Empty());
    }
    std::filesystem::copy_file(dc.GetOutputFiles()[0], test::PictureFolder() / "print-rich-text-1.png",
                               std::filesystem::copy_options::overwrite_existing);

    // Other margins, and an empty document still has a page.
    QTextDocument empty;
    CRichTextPrinter wide(empty, CRect(1440, 360, 1440, 360));
    EXPECT_EQ(wide.Paginate(dc), 1);
    EXPECT_EQ(wide.GetTextRect(), CRect(75, 0, 725, 1050));
}

} // namespace
