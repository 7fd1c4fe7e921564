// The test page printed to PNG and PDF (the PNG is looked at), and a preview that measures on the printer while it draws on the screen.
#include "platform/print/ImageDC.h"
#include "platform/print/PainterDC.h"
#include "platform/print/PrinterDC.h"
#include "platform/print/tests/PrintTest.h"
#include "platform/print/tests/TestPage.h"

#include <gtest/gtest.h>

#include <QPainter>

namespace {

using namespace platform::print;
using platform::CRect;

class TestPageTest : public testing::Test {
protected:
    void SetUp() override { test::GuiApplication(); }
};

TEST_F(TestPageTest, PrintsToPngAndPdf)
{
    const std::filesystem::path folder = test::PictureFolder();
    for (const EPrintFormat format : {EPrintFormat::Png, EPrintFormat::Pdf}) {
        DEVMODE mode;
        mode.format = format;
        mode.dmPrintQuality = format == EPrintFormat::Png ? 100 : 600;
        mode.output = folder / (format == EPrintFormat::Png ? "print-test-page.png" : "print-test-page.pdf");
        CPrinterDC dc(mode);
        ASSERT_GT(dc.StartDoc("Test Page"), 0);
        ASSERT_GT(dc.StartPage(), 0);
        test::DrawTestPage(dc);
        ASSERT_GT(dc.EndPage(), 0);
        ASSERT_GT(dc.EndDoc(), 0) << dc.GetPrintError();
        ASSERT_EQ(dc.GetOutputFiles().size(), 1u);
        if (format == EPrintFormat::Pdf) {
            const auto pages = test::ReadPdfPages(dc.GetOutputFiles()[0]);
            ASSERT_EQ(pages.size(), 1u);
            EXPECT_NEAR(pages[0].width, 612, 1);
            EXPECT_NEAR(pages[0].height, 792, 1);
        } else {
            const QImage page(QString::fromStdString(dc.GetOutputFiles()[0].string()));
            EXPECT_EQ(page.size(), QSize(850, 1100));
            // Ink only inside the printable area.
            const test::Ink ink = test::FindInk(page);
            EXPECT_GE(ink.left, 25);
            EXPECT_GE(ink.top, 25);
            EXPECT_LE(ink.right, 825);
            EXPECT_LE(ink.bottom, 1075);
        }
    }
}

// A line that just fits on the printer stays one line in the preview, which
// measures on the printer; measured on the screen itself, where fonts round to
// other sizes, it would break.
TEST_F(TestPageTest, APreviewMeasuresOnThePrinter)
{
    DEVMODE mode; // 600 pixels an inch
    const CDeviceCaps printer = PrinterCaps(mode);
    const char* text = "Closing Speed: 56.3(kph)  Number of Points: 2000";
    CPrinterDC measuring(mode);
    measuring.SelectObject(test::PageFont(measuring, 9, "Arial"));
    CRect fits(0, 0, 0, 0);
    measuring.DrawText(text, &fits, DT_CALCRECT | DT_SINGLELINE);
    const int width = fits.Width();

    const double scale = 100.0 / 600.0;
    QImage screen(static_cast<int>(printer.horzRes * scale), static_cast<int>(printer.vertRes * scale),
                  QImage::Format_RGB32);
    screen.fill(Qt::white);
    {
        QPainter painter(&screen);
        CPainterDC preview(painter, printer, QTransform::fromScale(scale, scale), true);
        EXPECT_TRUE(preview.IsPrinting());
        EXPECT_EQ(preview.GetDeviceCaps(LOGPIXELSY), 600);
        preview.SelectObject(test::PageFont(preview, 9, "Arial"));
        CRect box(0, 0, width, 600);
        EXPECT_EQ(preview.DrawText(text, &box, DT_WORDBREAK | DT_NOPREFIX), fits.Height());
    }
    const test::Ink previewed = test::FindInk(screen);
    EXPECT_LE(previewed.bottom, fits.Height() * scale + 2);
    EXPECT_NEAR(previewed.right, width * scale, 3);

    CImageDC direct(screen.width(), screen.height(), 100);
    direct.SelectObject(test::PageFont(direct, 9, "Arial"));
    CRect narrow(0, 0, static_cast<int>(width * scale), 100);
    direct.DrawText(text, &narrow, DT_WORDBREAK | DT_NOPREFIX);
    TEXTMETRIC tm;
    direct.GetTextMetrics(&tm);
    EXPECT_GT(test::FindInk(direct.GetImage()).bottom, tm.tmHeight + 2);
}

} // namespace
