// A report list printed by pages: headings on every page, lines shared out, the columns fitted to the page.
#include "platform/print/ListPrinter.h"
#include "platform/print/PrinterDC.h"
#include "platform/print/tests/PrintTest.h"
#include "platform/print/tests/RecordingDC.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <set>

namespace {

using namespace platform::print;

class ListPrinterTest : public testing::Test {
protected:
    void SetUp() override { test::GuiApplication(); }
};

// The list printed as a job on the device; answers its page count.
int PrintJob(CListPrinter& list, CDC& dc)
{
    const int pages = list.Paginate(dc);
    EXPECT_GT(dc.StartDoc("List"), 0);
    for (int page = 1; page <= pages; ++page) {
        dc.StartPage();
        EXPECT_TRUE(list.PrintPage(dc, page));
        dc.EndPage();
    }
    EXPECT_GT(dc.EndDoc(), 0);
    return pages;
}

// The pages of the list on the device, each page's texts as drawn.
std::vector<test::DrawnPage> PrintAll(CListPrinter& list, test::CRecordingDC& dc)
{
    PrintJob(list, dc);
    return dc.Pages();
}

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
    test::SavePagePictures(dc.GetOutputFiles(), "print-list", 1);

    // An empty list still prints its headings on one page.
    CListPrinter empty;
    empty.SetColumns(columns);
    EXPECT_EQ(empty.Paginate(dc), 1);
}

TEST_F(ListPrinterTest, EveryTextIsPrintedWholeBesideItsLinesFirstCell)
{
    struct Case {
        const char* name;
        std::vector<CListPrinter::Column> columns;
        std::vector<std::vector<std::string>> lines;
        bool landscape;
        std::size_t bands; // pages across
        const char* picture; // the first pages saved as print-<picture>-<n>.png
    };
    // The rear-impact list of a barrier test: thirteen columns of 75 pixels, numbers wider than that.
    std::vector<CListPrinter::Column> rear;
    for (const char* h : {"TSTNO", "CURNO", "SENLOC", "SENATT", "FMin", "TMin", "Impulse 25%", "Start", "Finish",
                          "Impulse 35%", "Start", "Finish", "COMMENTS"})
        rear.push_back({h, 75, CListPrinter::EAlign::Centre});
    std::vector<std::vector<std::string>> rearLines;
    for (int i = 0; i < 36; ++i)
        rearLines.push_back({"401", std::to_string(i + 1), "BARRIER ROW " + std::to_string(i / 9 + 1), "LOAD CELL",
                             "-130.123" + std::to_string(i % 10), "0.0412345", "-2.34567e-05", "0.0123456",
                             "0.0876543", "-1.23456e-05", "0.0134567", "0.0765432", "CELL " + std::to_string(i)});
    // Forty columns: too wide for a page even in the smallest type.
    std::vector<CListPrinter::Column> wide;
    std::vector<std::vector<std::string>> wideLines;
    for (int c = 0; c < 40; ++c)
        wide.push_back({"Heading of column " + std::to_string(c), 60, CListPrinter::EAlign::Left});
    for (int i = 0; i < 90; ++i) {
        wideLines.emplace_back();
        for (int c = 0; c < 40; ++c)
            wideLines.back().push_back(c == 0 ? "Line " + std::to_string(i) : std::to_string(i * 1000003 + c));
    }
    // A hidden column is not printed; the others keep the list's widths where the page has room.
    const std::vector<CListPrinter::Column> hidden = {
        {"Test", 120, CListPrinter::EAlign::Left}, {"Secret", 0, CListPrinter::EAlign::Left},
        {"Value", 120, CListPrinter::EAlign::Right}};
    const Case cases[] = {
        {"rear-impact list, portrait", rear, rearLines, false, 1, "list-rear"},
        {"rear-impact list, landscape", rear, rearLines, true, 1, nullptr},
        {"forty columns, landscape", wide, wideLines, true, 0, "list-wide"},
        {"a hidden column", hidden, {{"101", "not shown", "12.5"}, {"102", "not shown", "-7"}}, false, 1, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CListPrinter list;
        list.SetTitle("Lumbrisk");
        list.SetColumns(c.columns);
        list.SetLines(c.lines);
        test::CRecordingDC dc(test::CRecordingDC::Landscape(c.landscape));
        const std::vector<test::DrawnPage> pages = PrintAll(list, dc);
        ASSERT_FALSE(pages.empty());
        // Nothing shortened, and every heading and cell of a shown column printed as it stands.
        std::multiset<std::string> drawn;
        std::set<std::string> shortened, missing, unwanted;
        for (const auto& page : pages)
            for (const auto& text : page) {
                if (text.Shortened())
                    shortened.insert(text.text);
                drawn.insert(text.text);
            }
        for (std::size_t col = 0; col < c.columns.size(); ++col) {
            std::vector<std::string> texts = {c.columns[col].heading};
            for (const auto& line : c.lines)
                texts.push_back(line[col]);
            for (const std::string& text : texts)
                if (c.columns[col].width > 0 && drawn.count(text) == 0)
                    missing.insert(text);
                else if (c.columns[col].width == 0 && drawn.count(text) > 0)
                    unwanted.insert(text);
        }
        EXPECT_THAT(shortened, testing::IsEmpty());
        EXPECT_THAT(missing, testing::IsEmpty());
        EXPECT_THAT(unwanted, testing::IsEmpty()) << "a hidden column's texts";

        // Pages across: each line's cells stand on the height of its first cell, which every band repeats.
        const std::size_t rowPages = (c.lines.size() + list.GetLinesPerPage() - 1) / list.GetLinesPerPage();
        const std::size_t bands = pages.size() / std::max<std::size_t>(rowPages, 1);
        EXPECT_EQ(pages.size(), bands * rowPages);
        if (c.bands != 0) {
            EXPECT_EQ(bands, c.bands);
        } else {
            EXPECT_GT(bands, 1u);
        }
        for (std::size_t p = 0; p < pages.size(); ++p) {
            SCOPED_TRACE(p + 1);
            std::multiset<std::string> onPage;
            std::map<std::string, double> height; // a text drawn once on the page -> its height
            for (const auto& text : pages[p]) {
                onPage.insert(text.text);
                height[text.text] = text.box.center().y();
            }
            const std::size_t first = (p % rowPages) * static_cast<std::size_t>(list.GetLinesPerPage());
            const std::size_t end = std::min(c.lines.size(), first + static_cast<std::size_t>(list.GetLinesPerPage()));
            std::multiset<std::string> firstCells;
            for (std::size_t i = first; i < end; ++i)
                firstCells.insert(c.lines[i][0]);
            for (const std::string& cell : firstCells)
                EXPECT_EQ(onPage.count(cell), firstCells.count(cell)) << cell;
            for (std::size_t i = first; i < end; ++i)
                for (const std::string& cell : c.lines[i])
                    if (onPage.count(cell) == 1 && onPage.count(c.lines[i][0]) == 1) {
                        EXPECT_DOUBLE_EQ(height[cell], height[c.lines[i][0]]) << cell;
                    }
        }
        if (c.picture != nullptr) {
            const platform::test::STempDir dir("yq-print");
            DEVMODE mode = test::CRecordingDC::Landscape(c.landscape);
            mode.format = EPrintFormat::Png;
            mode.dmPrintQuality = 100;
            mode.output = dir.path / "list.png";
            CPrinterDC png(mode);
            PrintJob(list, png);
            test::SavePagePictures(png.GetOutputFiles(), "print-" + std::string(c.picture));
        }

    }
}

} // namespace
