// Real pages printed through the printer device, as PDF and as PNG pictures to look at: a report page in the 1000 x 1000 mapping and a listing in inches.
#include "platform/base/StringWarnings.h"
#include "yqres/print/PrintTable.h"
#include "yqres/print/tests/PageFixture.h"

#include "platform/base/FileIO.h"
#include "platform/base/PackedDib.h"
#include "platform/print/PrinterDC.h"

using namespace platform::print;
using platform::print::test::PictureFolder;

namespace {

using PrintedPages = PageFixture;

// Prints two whole pages through the printer device, first as PDF and then as PNG, mainly for a
// person to look at. The checks cover only that the job starts and ends and gives the right number
// of files and pages. One page is drawn in the 1000-unit mapping with regions, a table, line and
// fill samples and a picture; the other is a listing laid out in inches on a pixel mapping. The
// test brackets each drawing with StartPage and EndPage, inside one StartDoc and EndDoc.
void DrawReportPage(CDC& dc, const std::filesystem::path& picture)
{
    // The size comes from the device, so the same drawing fits both resolutions used below.
    CPage page(platform::CRect(0, 0, dc.GetDeviceCaps(HORZRES), dc.GetDeviceCaps(VERTRES)), &dc, MM_ANISOTROPIC);
    page.PrintText(0.2, 0.0, PT_BOLD | PT_CENTER | PT_SINGLELINE, 16, "Specification of channel %d", 5);
    CPrintRegion* test = page.AddRegion(60, 10, 260, 490);
    CPrintRegion* sensor = page.AddRegion(60, 510, 260, 990);
    // Titles come before any field, since drawing one moves the region's origin and the fields are
    // placed from there.
    for (CPrintRegion* r : {test, sensor}) {
        r->DrawBorder();
        r->DrawTitle(r == test ? "Test" : "Sensor", 15, PT_BOLD | PT_FRAMED | PT_CENTER, 0);
    }
    // Rows are inches from the region's origin. Each call returns the next free row, so the
    // comment can wrap over several lines without a fixed spacing.
    double row = 0.05;
    for (const char* field : {"Test number: 1234", "Reference: 100% frontal", "A long comment that wraps at the region's right edge inside its box"})
        row = page.PrintRegionText(test, row, 0.05, PT_LEFT, 10, field);
    page.DrawRegionCheckBox(sensor, "Filtered", true, 0.1, 0.1, 10, 1, 1, 0, PT_SINGLELINE);
    page.DrawRegionCheckBox(sensor, "Inverted", false, 0.4, 0.1, 10, 0, 1, 0, PT_SINGLELINE);
    page.DrawRegionCheckBox(sensor, "Shaded", true, 0.7, 0.1, 10, 0, 1, FILL_GRAY, PT_SINGLELINE);

    CPrintTableSpec table;
    table.inches = 1;
    table.top = 3.0;
    table.left = 0.1;
    table.right = 7.9;
    table.columnCount = 4;
    table.rowCount = 3;
    table.headingFill = FILL_DARKGRAY;
    // Columns 1 and 3 get no heading of their own and show the default text.
    table.columns[0].heading = "Channel";
    table.columns[2].heading = "Minimum";
    page.DrawTable(&table);
    const char* cells[3][4] = {{"11HEAD0000ACXA", "G", "-3.125", "58.400"},
                               {"11CHST0000ACXA", "G", "-12.500", "41.250"},
                               {"11FEMRLE00FOZA", "N", "-6500.000", "120% of limit"}};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 4; ++c)
            page.PrintTableCell(&table, r, c, 10, c >= 2 ? PT_RIGHT : PT_LEFT, cells[r][c]);

    // Top and bottom are equal, so these are level lines from 0.5 to 4 inches, one for each pen
    // style, 0.2 inch apart.
    for (unsigned i = 0; i < 5; ++i) {
        const unsigned flags[] = {LINE_SOLID, LINE_DASHED, LINE_DOTTED, LINE_DASHDOT, LINE_DASHDOTDOT};
        page.DrawLine(5.0 + i * 0.2, 0.5, 5.0 + i * 0.2, 4.0, 2, flags[i]);
    }
    // Each box is 0.6 inch wide and the step is 0.7, which leaves 0.1 between shades; the last
    // runs from 7.1 to 7.7 inches.
    for (unsigned i = 0; i < 5; ++i) {
        const unsigned fills[] = {FILL_NONE, FILL_LIGHTGRAY, FILL_GRAY, FILL_DARKGRAY, FILL_BLACK};
        page.DrawBox(5.0, 4.3 + i * 0.7, 5.6, 4.9 + i * 0.7, 1, fills[i], LINE_SOLID);
    }
    page.PrintBoxText(6.0, 0.5, 6.4, 4.0, PT_FRAMED | PT_CENTER | PT_SINGLELINE | PT_VCENTER, 12, "Framed text");
    page.DrawPicture(6.0, 4.3, 7.5, 7.5, picture.string());
    page.PrintText(9.6, 0.0, PT_CENTER | PT_SINGLELINE, 12, "Page: 1");
}

void DrawListingPage(CDC& dc)
{
    CPage page(platform::CRect(0, 0, dc.GetDeviceCaps(HORZRES), dc.GetDeviceCaps(VERTRES)), &dc, MM_TEXT);
    page.SetRightEdge(7.5);
    double row = page.Print(0.5, 0.5, PT_BOLD | PT_UNDERLINE | PT_SINGLELINE, 14, "Channel listing of test %d", 1234);
    page.Line(row + 0.05, 0.5, row + 0.05, 7.5, 1, LINE_SOLID);
    row += 0.2;
    for (int i = 0; i < 6; ++i) {
        // The next row is kept in label and not yet used, because the comment belongs on the same
        // row as its label.
        const double label = page.Print(row, 0.5, PT_SINGLELINE, 11, "Channel %03d:", i + 1);
        // The column follows from the label just printed, so no other text may be printed between
        // the two calls.
        page.Print(row, page.GetLastTextRight(true, false) + 0.1, PT_SINGLELINE | PT_ITALIC, 11, "comment with 5% noise");
        row = label;
    }
    // Narrows the page for this paragraph only, to make it wrap.
    page.SetRightMargin(4.0);
    const double wrapped = page.Print(row + 0.2, 0.5, PT_LEFT, 11,
                                      "A comment printed with a right margin of four inches wraps at word breaks and "
                                      "continues on the lines below it.");
    // This restores the full page width, not the 7.5 inches set at the start. It has to come
    // before the table, which runs to 7.5 and would be refused beyond a limit of 4.
    page.SetRightMargin(-1);
    // The frame stands 0.1 inch outside the paragraph on each side; its bottom comes from the
    // returned row, however many lines there were.
    page.Box(row + 0.1, 0.4, wrapped + 0.1, 4.1, 1, FILL_NONE, LINE_DASHED);
    CPrintTableSpec header;
    header.inches = 1;
    header.top = wrapped + 0.4;
    header.left = 0.5;
    header.right = 7.5;
    header.columnCount = 3;
    header.rowCount = 0;
    header.headingFill = FILL_LIGHTGRAY;
    // Every heading in the array becomes a space, not just the three in use, so no default text
    // lies under the titles printed into row 0.
    YQ_STRING_RESTRICT_BEGIN
    for (auto& c : header.columns)
        c.heading = " ";
    YQ_STRING_RESTRICT_END
    page.MakeTable(&header);
    const char* titles[] = {"Number", "Name", "Units %"};
    for (int c = 0; c < 3; ++c)
        page.PrintTableCell(&header, 0, c, 10, PT_BOLD | PT_CENTER, titles[c]);
}

TEST_F(PrintedPages, ReportAndListingPrintToPdfAndPng)
{
    platform::test::STempDir dir("yqres-print");
    std::vector<std::uint32_t> pixels;
    // A chequerboard of 10-pixel squares whose colour index goes up by 2 where x > 2 * y. All four
    // colours appear, as at x = 15, y = 0 with index 3, and the slanted edge would show up a
    // mirrored picture.
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 80; ++x)
            pixels.push_back(static_cast<std::uint32_t>(((x / 10 + y / 10) % 2) + (x > 2 * y ? 2 : 0)));
    const auto bmp = platform::MakeBmpFile(
        platform::EncodePackedDib(80, 40, 4, pixels, std::vector<std::uint32_t>{0x000000, 0xFFFFFF, 0x2050C0, 0xF0C020}));
    const auto picture = dir.path / "picture.bmp";
    platform::WriteFileAtomic(picture, bmp.data(), bmp.size());

    for (const EPrintFormat format : {EPrintFormat::Pdf, EPrintFormat::Png}) {
        DEVMODE mode;
        mode.dmPrintQuality = format == EPrintFormat::Png ? 150 : 600;
        mode.format = format;
        // The PNG goes to the picture folder to be looked at, the PDF to the test's temporary
        // directory.
        mode.output = format == EPrintFormat::Png ? PictureFolder() / "yqres-print-page.png" : dir.path / "pages.pdf";
        CPrinterDC printer(mode);
        ASSERT_GT(printer.StartDoc("Pages"), 0);
        printer.StartPage();
        DrawReportPage(printer, picture);
        printer.EndPage();
        printer.StartPage();
        DrawListingPage(printer);
        printer.EndPage();
        ASSERT_GT(printer.EndDoc(), 0) << printer.GetPrintError();
        // PNG output is one file a page, while the PDF holds both pages in one file, so its pages
        // are counted separately.
        ASSERT_EQ(printer.GetOutputFiles().size(), format == EPrintFormat::Png ? 2u : 1u);
        if (format == EPrintFormat::Pdf) {
            EXPECT_EQ(platform::print::test::ReadPdfPages(printer.GetOutputFiles()[0]).size(), 2u);
        }
    }
}

} // namespace
