// The UDS report: page counts, the texts of its pages, the point listing, print jobs to PDF and PNG, the worker's own copy, and the ASCII point lines.
#include "yqres/print/PointWriter.h"
#include "yqres/print/PrintTable.h"
#include "yqres/print/UdsReport.h"
#include "yqres/print/tests/PageFixture.h"

#include "platform/base/tests/TempDir.h"
#include "platform/print/PrinterDC.h"
#include "platform/print/tests/RecordingDC.h"
#include "yq/signal/NSignal.h"
#include "yq/signal/tests/HeapBytes.h"

#include <algorithm>
#include <functional>
#include <map>
#include <sstream>

using namespace yqres;
using namespace platform::print;
using platform::print::test::PictureFolder;
using platform::print::test::ReadPdfPages;

namespace {

// A page that keeps every text it is given, in order.
class CRecordingPage : public CPage {
public:
    using CPage::CPage;
    using CPage::PrintRegionRowText;
    using CPage::PrintRowText;

    // The view is copied into the list before the base class draws, since a string_view need not
    // outlive the call. The base's result is passed back, so a page under test goes on as a plain
    // CPage would.
    double PrintRowText(double row, double column, unsigned flags, int size, std::string_view text) override
    {
        texts.emplace_back(text);
        return CPage::PrintRowText(row, column, flags, size, text);
    }
    // The region variant records in the same list as the plain row text, so the list keeps the
    // order of the calls across the three overrides. Tests compare exact list sizes and index into
    // it, so a text must be recorded once and not again by another override.
    double PrintRegionRowText(const CPrintRegion* region, double row, double column, unsigned flags, int size,
                              std::string_view text) override
    {
        texts.emplace_back(text);
        return CPage::PrintRegionRowText(region, row, column, flags, size, text);
    }
    // The size comes before the flags here, the reverse of the two row functions. Both are
    // numbers, so swapping them by mistake would still compile.
    void PrintTableCellText(CPrintTableSpec* spec, int row, int column, int size, unsigned flags,
                            std::string_view text) override
    {
        texts.emplace_back(text);
        CPage::PrintTableCellText(spec, row, column, size, flags, text);
    }
    // Compares whole texts, not parts of them: an expected string must carry the exact blanks and
    // units of the printed one.
    bool Has(const std::string& text) const { return std::find(texts.begin(), texts.end(), text) != texts.end(); }

    std::vector<std::string> texts;
};

// Builds the channel that the tests share. Sample i has X = i * 0.0001 and Y = i + 1, so the last
// Y equals the number of points: 191 points end in the value 191, which makes it easy to tell on
// which page a value must stand.
std::shared_ptr<yq::CNSignal> MakeChannel(int points, const std::string& form = "Y")
{
    auto s = std::make_shared<yq::CNSignal>();
    s->SetFileId("UDS-1992");
    s->SetFileForm(form);
    s->SetNumForm("IEEE");
    s->SetDimSys("METRIC");
    s->SetTestNumber(1234);
    s->SetCurveNumber(5);
    s->SetCurveName("001");
    s->SetTestReference("100% frontal");
    s->SetClosingSpeed(56.3);
    s->SetMake1("FORD");
    s->SetModel1("TAURUS");
    // Year 0 makes vehicle 1 count as absent for the specification page, which then prints blanks
    // in place of its numbers.
    s->SetYear1(0);
    s->SetOccupantType1("H3");
    s->SetOccupantAge1(30);
    // One blank, not an empty string. The page prints it after the label and its own blank, hence
    // the expected text "Type:  " with two blanks.
    s->SetOccupantType2(" ");
    s->SetRD1(1.5);
    s->SetID1(-1);
    s->SetNFP(0);
    // The last point is counted from 0, so 2000 points run from 0 to 1999 and the last time is
    // 1999 * 0.0001 = 0.1999. With 0 points it is -1, one below the first point, which describes
    // an empty range.
    s->SetNLP(points - 1);
    s->SetDEL(0.0001);
    std::vector<double> x(static_cast<std::size_t>(points)), y(x.size());
    for (int i = 0; i < points; ++i) {
        x[static_cast<std::size_t>(i)] = i * 0.0001;
        y[static_cast<std::size_t>(i)] = i + 1;
    }
    // Without points the data is left unset, which gives a channel with header fields and no
    // samples.
    if (points > 0)
        s->SetXYData(x, y);
    return s;
}

class UdsReportTest : public PageFixture {};

// Each case is asked twice, of the report and of the job made from it, because the two must agree
// on the count.
TEST_F(UdsReportTest, PageCountsFollowTheKindTheFormAndThePoints)
{
    struct Case {
        int kind;
        const char* form;
        int points;
        int pages;
    };
    // A full report has its first page plus one page for every 190 points begun, as a page takes
    // 38 rows of 5 values. So 190 points give 1 + 1 = 2 pages, 191 give 1 + 2 = 3, and 380 still
    // give 3. The form must be "Y" or "X-Y" to the letter: "x-y" and "XY" yield no page, nor do
    // the kinds 2 and -1.
    const Case cases[] = {{0, "Y", 380, 1},  {1, "Y", 0, 1},     {1, "Y", 190, 2}, {1, "Y", 191, 3},
                          {1, "Y", 380, 3},  {1, "X-Y", 191, 3}, {1, "x-y", 10, 0}, {1, "XY", 10, 0},
                          {2, "Y", 10, 0},   {-1, "Y", 10, 0}};
    for (const Case& c : cases) {
        CUdsReport report;
        report.SetSignal(MakeChannel(c.points, c.form));
        report.SetReportKind(c.kind);
        EXPECT_EQ(report.GetPageCount(), c.pages) << c.kind << " " << c.form << " " << c.points;
        EXPECT_EQ(report.MakeJob()->GetPageCount(), c.pages) << c.kind << " " << c.form << " " << c.points;
    }
    CUdsReport empty; // no channel, no kind chosen: the specification report of empty fields
    EXPECT_EQ(empty.GetReportKind(), kSpecificationReport);
    EXPECT_EQ(empty.GetPageCount(), 1);
    // The same empty report has no pages as a full report, so the single page above belongs to the
    // specification kind and not to a missing channel.
    empty.SetReportKind(kFullReport);
    EXPECT_EQ(empty.GetPageCount(), 0);
}

// Draws page 1 straight onto a recording page, without a print job, and looks the texts up in its
// list.
TEST_F(UdsReportTest, TheSpecificationPageCarriesTheHeaderFields)
{
    auto s = MakeChannel(2000);
    // The weight is set on a vehicle whose year is 0, so that its absence further down shows that
    // the page left it out and not that there was nothing to print.
    s->SetVehicleWeight1(1500);
    CUdsReportJob job(s, kSpecificationReport);
    // A fixed date keeps the expected text independent of the day the test runs.
    job.SetDate(3, 7, 2017);
    MakePage();
    CRecordingPage page(platform::CRect(0, 0, 2400, 3000), &Dc(), MM_ANISOTROPIC);
    job.DrawPage(page, 1);
    for (const char* text :
         {"Test Number: 1234        Curve Number: 5", "UDS File Specification Report", "Page: 1", "Date: 3/7/2017",
          "Version:  UDS-1992", "Form: Y", "Ref Number: 100% frontal", "Closing Speed: 56.3(kph)", "Make: FORD",
          "Model: TAURUS", "RD1: 1.5000", "ID1: -1", "Number of Points: 2000", "Time Range: 0.0000 to 0.1999(msec)",
          "TO: 0", "Time Step: 0.0001 (msec)", "Age: 30", "Type: H3", "Type:  "})
        EXPECT_TRUE(page.Has(text)) << text;
    // Vehicle 1 without a year, occupant 2 whose type is one blank: their numbers stay out.
    EXPECT_EQ(std::count(page.texts.begin(), page.texts.end(), " "), 3 + 3 + 2);
    EXPECT_FALSE(page.Has("Weight: 1500(kgs)"));
    // The percent sign of the reference is printed, not read as a format.
    EXPECT_TRUE(page.Has("Ref Number: 100% frontal"));
}

TEST_F(UdsReportTest, PointsPagesListFiveValuesARowAndThirtyEightRowsAPage)
{
    // Values have six decimals, and one that is not negative gets a blank in the place of the
    // minus sign, so 12.5 and -3 both start with a one-character sign column.
    EXPECT_EQ(CUdsReportJob::PointText(12.5), " 12.500000");
    EXPECT_EQ(CUdsReportJob::PointText(-3), "-3.000000");
    EXPECT_EQ(CUdsReportJob::PointText(0), " 0.000000");
    // A row is cut at its colons and filled up with empty strings to five cells: three values
    // leave two empty ones.
    EXPECT_EQ(CUdsReportJob::SplitRow(" 1.000000: 2.000000:-0.500000:"),
              (std::vector<std::string>{" 1.000000", " 2.000000", "-0.500000", "", ""}));

    // GetPages holds just the pages of points. The specification page is not among them, so index
    // 0 here is what DrawPage draws as page 2.
    CUdsReportJob job(MakeChannel(191), kFullReport);
    ASSERT_EQ(job.GetPages().size(), 2u);
    EXPECT_EQ(job.GetPages()[0].size(), 38u);
    EXPECT_EQ(job.GetPages()[0][0], " 1.000000: 2.000000: 3.000000: 4.000000: 5.000000:");
    // 38 rows of 5 take 190 values, so the 191st starts the second page. Its stored row has no
    // filler; the empty cells show up when the page is drawn.
    EXPECT_EQ(job.GetPages()[1], std::vector<std::string>{" 191.000000:"});
    EXPECT_EQ(job.GetRowTotal(), 39);

    // The job has three pages, so 4 asks for one beyond the end.
    for (int n : {1, 2, 3, 4}) {
        MakePage();
        CRecordingPage page(platform::CRect(0, 0, 2400, 3000), &Dc(), MM_ANISOTROPIC);
        job.DrawPage(page, n);
        EXPECT_TRUE(page.Has("Full UDS File Report")) << n;
        EXPECT_TRUE(page.Has("Page: " + std::to_string(n))) << n;
        EXPECT_EQ(page.Has("Version:  UDS-1992"), n == 1) << n;
        // Four header texts come first, then 38 * 5 = 190 cells, the last of which holds the value
        // 190.
        if (n == 2) {
            EXPECT_EQ(page.texts.size(), 4u + 38u * 5u);
            EXPECT_TRUE(page.Has(" 190.000000"));
        }
        if (n == 3) {
            // One row: the 191st value and four empty cells.
            ASSERT_EQ(page.texts.size(), 4u + 5u);
            EXPECT_EQ(page.texts[4], " 191.000000");
            EXPECT_EQ(std::count(page.texts.begin(), page.texts.end(), ""), 4);
        }
        if (n == 4) {
            EXPECT_EQ(page.texts.size(), 4u); // beyond the last page: the header alone
        }
    }

    // "X-Y" lists the X values.
    CUdsReportJob xy(MakeChannel(3, "X-Y"), kFullReport);
    ASSERT_EQ(xy.GetPages().size(), 1u);
    // The X values of three points are 0, 0.0001 and 0.0002; the Y values would have read 1, 2 and
    // 3.
    EXPECT_EQ(xy.GetPages()[0][0], " 0.000000: 0.000100: 0.000200:");
}

// Prints through the PDF printer and counts the pages in the written file, so the count is checked
// on the output and not just on what the job announces.
TEST_F(UdsReportTest, PrintedJobsHaveTheirPageCount)
{
    platform::test::STempDir dir("udsreport");
    for (const auto& [points, pages] : std::vector<std::pair<int, int>>{{0, 1}, {190, 2}, {191, 3}, {380, 3}}) {
        CUdsReport report;
        report.SetSignal(MakeChannel(points));
        report.SetReportKind(kFullReport);
        DEVMODE mode;
        // Each case writes a file of its own, so a job that wrote nothing cannot pass on the pages
        // of the case before.
        mode.output = dir.path / ("full-" + std::to_string(points) + ".pdf");
        CPrinterDC printer(mode);
        // Print returns the text of the failure; an empty string means success.
        EXPECT_EQ(report.MakeJob()->Print(printer, "UDS"), "");
        EXPECT_EQ(ReadPdfPages(mode.output).size(), static_cast<std::size_t>(pages)) << points;
    }
    // A kind without pages prints a job without pages: no file, and no error.
    CUdsReport none;
    none.SetReportKind(7);
    DEVMODE mode;
    mode.output = dir.path / "none.pdf";
    CPrinterDC printer(mode);
    EXPECT_EQ(none.MakeJob()->Print(printer, "UDS"), "");
    EXPECT_FALSE(std::filesystem::exists(mode.output));
}

TEST_F(UdsReportTest, AJobStopsAtTheFirstFailureAndSaysSo)
{
    // A device that does not print refuses the start: nothing follows it.
    CImageDC screen(100, 100, 96, true);
    CUdsReport report;
    report.SetSignal(MakeChannel(400));
    report.SetReportKind(kFullReport);
    EXPECT_NE(report.MakeJob()->Print(screen, "UDS"), "");

    // A job whose file cannot be written is a failure, not a success.
    platform::test::STempDir dir("udsreport");
    DEVMODE mode;
    // The parent folder does not exist, so the output file cannot be created.
    mode.output = dir.path / "missing-folder" / "job.pdf";
    CPrinterDC printer(mode);
    EXPECT_NE(report.MakeJob()->Print(printer, "UDS"), "");
}

// The job must hold its own channel and kind from the moment the thread is started, because the
// report is changed while the worker may still be printing.
TEST_F(UdsReportTest, TheWorkerPrintsTheChannelAndKindOfItsStart)
{
    platform::test::STempDir dir("udsreport");
    CUdsReport report;
    report.SetSignal(MakeChannel(380));
    report.SetReportKind(kFullReport);
    const std::filesystem::path pdf = dir.path / "worker.pdf";
    std::thread::id chooserThread;
    // The chooser fills in the printer settings and returns true to go ahead. It may capture
    // locals by reference because it runs before StartReportPrintThread returns, as the thread id
    // check below confirms.
    auto thread = StartReportPrintThread(report, [&](DEVMODE& mode) {
        chooserThread = std::this_thread::get_id();
        mode.output = pdf;
        return true;
    });
    ASSERT_TRUE(thread);
    EXPECT_EQ(chooserThread, std::this_thread::get_id()); // the dialog's place: this thread
    // The sheet moves on: another channel, another kind; the job does not see it.
    report.SetSignal(MakeChannel(1));
    report.SetReportKind(kSpecificationReport);
    // Waiting comes before the file is read and before the temporary folder goes away; the worker
    // may still be writing until then.
    EXPECT_EQ(thread->Wait(), 0);
    // 380 points make 1 + 2 = 3 pages. Had the worker seen the new channel and kind, the file
    // would hold the single specification page.
    EXPECT_EQ(ReadPdfPages(pdf).size(), 3u);

    // A chooser that returns false stands for a cancelled dialog: no thread is handed back.
    EXPECT_FALSE(StartReportPrintThread(report, [](DEVMODE&) { return false; }));
}

TEST_F(UdsReportTest, PicturesOfTheReportPages)
{
    // 191 points give three pages: the specification, a full page of points and a page with a
    // single row.
    auto s = MakeChannel(191);
    s->SetTitle("Frontal barrier 56 km/h");
    s->SetTestSource("VRTC");
    s->SetTestPerformer("TRC");
    s->SetYear2(2017);
    s->SetMake2("HONDA");
    s->SetVehicleWeight2(1320.5);
    s->SetVehicleSpeed2(56.3);
    s->SetDescription("HEAD CG ACCELERATION X");
    s->SetStatus("OK");
    CUdsReport report;
    report.SetSignal(s);
    report.SetReportKind(kFullReport);
    DEVMODE mode;
    mode.format = EPrintFormat::Png;
    mode.dmPrintQuality = 100;
    mode.output = PictureFolder() / "uds-report.png";
    CPrinterDC printer(mode);
    ASSERT_EQ(report.MakeJob()->Print(printer, "UDS"), "");
    // A PNG file holds one picture, so the job writes a file for each page and the printer lists
    // them.
    ASSERT_EQ(printer.GetOutputFiles().size(), 3u);
    for (const auto& file : printer.GetOutputFiles()) {
        QImage image(QString::fromStdString(file.string()));
        // A page without a drawn pixel would give an empty ink box, so this catches pages that
        // were written but left blank.
        EXPECT_FALSE(platform::print::test::FindInk(image).Empty()) << file;
    }
}

// The curve tables of the specification page print every text whole: in the widths they are given where those
// hold them, wider where another column has room to give, and in a smaller type where the page has not room
// enough; the heading keeps its size.
TEST_F(UdsReportTest, TheCurveTablesPrintEveryValueWhole)
{
    // These values widen every column at once. The point count comes from the first and last point
    // and not from the 191 samples: 989999 - (-10000) + 1 = 1000000.
    const auto longNumbers = [](yq::CNSignal& s) {
        s.SetScaleFactor(0.000123456789);
        s.SetFCUT(1650.0);
        s.SetInitialVelocity(-56.3125);
        s.SetNFP(-10000);
        s.SetNLP(989999);
        s.SetSensorLocation("LEFT REAR");
    };
    // The plain case has to stay first, because the loop takes its cell height as the full size
    // that the later cases are measured against. It has no change function, hence the check before
    // the call.
    const struct {
        const char* name;
        std::function<void(yq::CNSignal&)> change;
        std::vector<std::string> texts; // among them, printed whole
        bool smaller;                   // the cells in a smaller type than 12 points
    } cases[] = {
        {"the widths given", {}, {"Scale Factor: 1", "Last Point: 190", "InitVel: 0 (kph) "}, false},
        {"a long scale factor",
         [](yq::CNSignal& s) { s.SetScaleFactor(0.000123456789); },
         {"Scale Factor: 0.000123457", "Data Max: 191"},
         false},
        {"long numbers in every column",
         longNumbers,
         {"Scale Factor: 0.000123457", "Number of Points: 1000000", "Last Point: 989999", "First Point: -10000",
          "InitVel: -56.3125 (kph) ", "Location: LEFT REAR"},
         true},
    };
    // Zero means not measured yet; the first case sets it.
    double fullHeight = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto s = MakeChannel(191);
        s->SetDescription("HEAD CG ACCELERATION X");
        if (c.change)
            c.change(*s);
        CUdsReportJob job(s, kSpecificationReport);
        platform::print::test::CRecordingDC dc(platform::print::test::CRecordingDC::Landscape(false));
        ASSERT_EQ(job.Print(dc, "UDS"), "");
        ASSERT_EQ(dc.Pages().size(), 1u);
        // Keyed by the text, so of texts drawn more than once the last one stays. The boxes
        // measured below are looked up by their exact text.
        std::map<std::string, platform::print::test::DrawnText> drawn;
        for (const auto& text : dc.Pages()[0]) {
            drawn[text.text] = text;
            // Checked for every text on the page, not just for the ones listed in the case.
            EXPECT_FALSE(text.Shortened()) << text.text;
        }
        for (const std::string& text : c.texts)
            EXPECT_EQ(drawn.count(text), 1u) << text;
        // These must be assertions: operator[] on the map would add an empty entry for a missing
        // text, and its box would then be measured as if it had been drawn.
        ASSERT_EQ(drawn.count("Status: "), 1u);
        ASSERT_EQ(drawn.count("Curve: 5"), 1u);
        const double height = drawn["Status: "].box.height();
        if (fullHeight == 0) {
            fullHeight = height;
            // Each column where it is given: 3.3, 1.9 and 1.5 inches wide at 300 pixels an inch.
            EXPECT_NEAR(drawn["InitVel: 0 (kph) "].box.left() - drawn["Status: "].box.left(), 990, 4);
            EXPECT_NEAR(drawn["Axis: "].box.left() - drawn["InitVel: 0 (kph) "].box.left(), 570, 4);
            EXPECT_NEAR(drawn["Location: "].box.left() - drawn["Axis: "].box.left(), 450, 4);
        }
        // In the first case the height is compared with itself, which is not smaller, as the case
        // expects.
        EXPECT_EQ(height < fullHeight, c.smaller) << height;
        EXPECT_GT(drawn["Curve: 5"].box.height(), fullHeight) << "the heading in its own size";
    }
}

// A Y line holds the value alone, an XY line has a tab between the two. Each writer ends its own
// line, so calls on the same stream simply follow one another.
TEST(PointWriter, LinesOfSixDecimalsEndWithCrLf)
{
    std::ostringstream y, xy;
    auto point = std::make_shared<yq::CPoint<double>>(0.0001, -12.345);
    WriteYPoint(y, point);
    WriteXYPoint(xy, point);
    WriteXYPoint(xy, std::make_shared<yq::CPoint<double>>(1.5, 2));
    EXPECT_EQ(y.str(), "-12.345000\r\n");
    EXPECT_EQ(xy.str(), "0.000100\t-12.345000\r\n1.500000\t2.000000\r\n");
}

} // namespace

namespace {

TEST(PointFile, DefaultNamesArePlainFileNames)
{
    struct Case {
        int testNumber;
        const char* reference;
        int curveNumber;
        const char* curveName;
        const char* extension;
        const char* name;
    };
    // The test number names the file, and with number 0 the reference does. The extension is the
    // curve name when the curve number is not 0, otherwise ".txt". Slashes become underscores
    // while dots stay, so "../../etc/x" turns into ".._.._etc_x" and the name cannot lead into
    // another folder.
    const Case cases[] = {{1234, "", 5, "001", ".001", "1234.001"},
                          {1234, "", 0, "001", ".txt", "1234.txt"},
                          {0, "ABC", 0, "", ".txt", "ABC.txt"},
                          {0, "../../etc/x", 3, "a/b", ".a_b", ".._.._etc_x.a_b"}};
    for (const Case& c : cases) {
        auto s = MakeChannel(2);
        s->SetTestNumber(c.testNumber);
        s->SetTestReference(c.reference);
        s->SetCurveNumber(c.curveNumber);
        s->SetCurveName(c.curveName);
        std::string extension, name;
        ASSERT_TRUE(MakePointFileName(s, extension, name));
        EXPECT_EQ(extension, c.extension);
        EXPECT_EQ(name, c.name);
    }
    // A null channel and one without points are refused, and both output strings must then keep
    // what they held.
    std::string extension = "keep", name = "keep";
    EXPECT_FALSE(MakePointFileName(nullptr, extension, name));
    EXPECT_FALSE(MakePointFileName(MakeChannel(0), extension, name));
    EXPECT_EQ(extension + name, "keepkeep");
}

TEST(PointFile, SavedThroughATemporaryFileOrNotAtAll)
{
    platform::test::STempDir dir("udspoints");
    auto s = MakeChannel(2);
    const auto file = dir.path / "1234.001";
    // Kind 0 writes the Y values, kind 1 below writes X and Y.
    SavePointFile(file, *s, 0);
    EXPECT_EQ(platform::ReadFileText(file), "1.000000\r\n2.000000\r\n");
    SavePointFile(file, *s, 1); // replaces the file
    EXPECT_EQ(platform::ReadFileText(file), "0.000000\t1.000000\r\n0.000100\t2.000000\r\n");
    EXPECT_THROW(SavePointFile(dir.path / "no-folder" / "x.txt", *s, 0), std::exception);
    // A single entry is left after two saves and a failed one, so no temporary file stays behind.
    // The braces stand for the end iterator.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path), {}), 1);
}

// A long channel is written from its columns: it keeps no point object
// afterwards, and the lines are those of its samples, in order.
TEST(PointFile, ALongChannelIsWrittenFromItsColumns)
{
    if (!yq::test::HeapIsCounted())
        GTEST_SKIP() << "the sanitizer's heap is not counted";
    constexpr int kPoints = 1'000'000;
    platform::test::STempDir dir("udspoints");
    auto s = MakeChannel(kPoints);
    const auto file = dir.path / "1234.001";
    for (const int kind : {0, 1}) {
        SCOPED_TRACE(kind);
        // The heap is measured around the save alone; the text of the file is read afterwards, as
        // its million lines would otherwise count.
        const std::size_t before = yq::test::HeapBytes();
        SavePointFile(file, *s, kind);
        // 4096 bytes leave room for small leftovers, while a million kept point objects would go
        // far beyond them.
        EXPECT_LT(yq::test::HeapBytes(), before + 4096);
        const std::string text = platform::ReadFileText(file);
        EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), kPoints);
        // The last sample has index 999999, so X is 999999 * 0.0001 = 99.9999 and Y is 1000000.
        const std::string last = kind == 1 ? "99.999900\t1000000.000000\r\n" : "1000000.000000\r\n";
        EXPECT_EQ(text.substr(text.size() - last.size()), last);
    }
}

} // namespace
