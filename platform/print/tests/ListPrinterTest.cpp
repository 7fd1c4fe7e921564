// A report list printed by pages: headings on every page, lines shared out, the columns fitted to the page.
#include "platform/print/ListPrinter.h"
#include "platform/print/PrinterDC.h"
#include "platform/print/tests/PrintTest.h"

#include <gtest/gtest.h>

namespace {

using namespace platform::print;

class ListPrinterTest : public testing::Test {
protected:
    void SetUp() override { test::GuiApplication(); }
};

// Thirteen columns of 75 pixels, as the rear-impact list shows its results.
TEST_F(ListPrinterTest, LinesGoOverPagesUnderTheHeadings)
{
    CListPrinter list;
    list.SetTitle("Lumbrisk");
    std::vector<CListPrinter::Column> columns;
    const char* headings[] = {"Test", "Curve", "Fmin", "Tmin", "Imp 0-10", "Imp 10-20", "Imp 20-30",
                              "Imp 30-40", "Inverted", "Units", "Location", "Axis", "Status"};
    for (const char* h : headings)
        columns.push_back({h, 75, CListPrinter::EAlign::Centre});
    list.SetColumns(columns);
    std::vector<std::vector<std::string>> lines;
    for (int i = 0; i < 100; ++i) {
        std::vector<std::string> line;
        for (int c = 0; c < 13; ++c)
            line.push_back(c == 0 ? std::to_string(4000 + i) : c == 12 ? "A very long status text that is cut" : std::to_string(i * 13 + c));
        lines.push_back(line);
    }
    list.SetLines(lines);

    const platform::test::STempDir dir("yq-print");
    DEVMODE mode;
    mode.format = EPrintFormat::Png;
    mode.dmPrintQuality = 100;
    mode.output = dir.path / "list.png";
    CPrinterDC dc(mode);
    const int pages = list.Paginate(dc);
    const int perPage = list.GetLinesPerPage();
    EXPECT_GT(perPage, 30);
    EXPECT_EQ(pages, (100 + perPage - 1) / perPage);
    ASSERT_GE(pages, 2);

    ASSERT_GT(dc.StartDoc("Lumbrisk"), 0);
    for (int page = 1; page <= pages; ++page) {
        dc.StartPage();
        EXPECT_TRUE(list.PrintPage(dc, page));
        dc.EndPage();
    }
    dc.StartPage();
    EXPECT_FALSE(list.PrintPage(dc, pages + 1));
    dc.EndPage();
    ASSERT_GT(dc.EndDoc(), 0);

    // Every page has ink in its heading band; the printed width stays inside the page's half-inch margins.
    std::vector<int> bands;
    for (int page = 1; page <= pages; ++page) {
        SCOPED_TRACE(page);
        const QImage image(QString::fromStdString(dc.GetOutputFiles()[page - 1].string()));
        const test::Ink ink = test::FindInk(image);
        EXPECT_GE(ink.left, 75);
        EXPECT_LE(ink.right, 775);
        // Rows of ink between the rule under the headings and the footer: one band a line.
        int count = 0;
        bool inBand = false;
        for (int y = 0; y < image.height(); ++y) {
            const bool dark = !test::FindInk(image, QRect(80, y, 40, 1)).Empty();
            if (dark && !inBand)
                ++count;
            inBand = dark;
        }
        bands.push_back(count);
    }
    // The first column's bands: title, heading, the lines of the page (the footer is centred, away from it).
    EXPECT_EQ(bands.front(), 2 + perPage);
    EXPECT_EQ(bands.back(), 2 + (100 - perPage * (pages - 1)));
    std::filesystem::copy_file(dc.GetOutputFiles()[0], test::PictureFolder() / "print-list-1.png",
                               std::filesystem::copy_options::overwrite_existing);

    // An empty list still prints its headings on one page.
    CListPrinter empty;
    empty.SetColumns(columns);
    EXPECT_EQ(empty.Paginate(dc), 1);
}

} // namespace
