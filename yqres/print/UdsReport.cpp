/*
 * Turns one channel's signal into a printed report: a page of boxes and tables with its details
 * and, for the full kind, further pages of point values. A job copies the signal and works out its
 * page count and row texts in its constructor, so pages can then be drawn one by one by number.
 * Print takes the device through the document and calls DrawPage for each page, which puts the
 * header first and then either the specification or one page of points. The boxes stand at fixed
 * places, while the two tables below them are fitted to their texts and stacked. The report object
 * holds the current signal and kind and makes jobs from them, one of which the worker thread keeps
 * alive while it prints.
 */
#include "yqres/print/UdsReport.h"

#include "yqres/print/Page.h"
#include "yqres/print/PrintTable.h"
#include "yqres/print/PrintTableFit.h"

#include "platform/print/DC.h"
#include "platform/ui/PrintInfo.h"
#include "platform/ui/WinApp.h"
#include "yq/signal/NSignal.h"

#include <cmath>
#include <cstdio>
#include <ctime>
#include <locale>
#include <sstream>

namespace yqres {

namespace {

// PrintHeader passes these titles as the format itself, not through "%s", so a percent sign in
// them would be read as the start of a conversion.
constexpr const char* kReportTitle = "UDS File Specification Report";
constexpr const char* kFullTitle = "Full UDS File Report";

std::string Int(int value)
{
    return std::to_string(value);
}

// The output stream's defaults: six significant digits, no trailing zeros.
std::string Default(double value)
{
    std::ostringstream out;
    // Keeps the decimal point and leaves digits ungrouped, whatever global locale the program has
    // set.
    out.imbue(std::locale::classic());
    out << value;
    return out.str();
}

// Keeps trailing zeros, unlike Default: 1.5 gives "1.5000" here and "1.5" there. A result longer
// than 63 characters is cut, not written past the buffer.
std::string Fixed4(double value)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.4f", value);
    return text;
}

// A box: region, border and title; nullptr when the page cannot place it.
CPrintRegion* Box(CPage& page, const char* title, double top, double left, double bottom, double right)
{
    CPrintRegion* region = page.AddRegion(top, left, bottom, right);
    if (region == nullptr)
        return nullptr;
    region->DrawBorder();
    region->DrawTitle(title, 15, PT_BOLD | PT_FRAMED | PT_CENTER, FILL_NONE);
    return region;
}

// One field of a box; the row that follows it.
double Field(CPage& page, const CPrintRegion* region, double row, double column, const std::string& text)
{
    // A box that could not be placed loses its fields but not the page: callers pass the null
    // region on unchecked and the row stays where it was.
    if (region == nullptr)
        return row;
    return page.PrintRegionText(region, row, column, PT_SINGLELINE, 12, text);
}

// The table's columns fitted to its cells, all printed in `size` points with flags 0, on the page's width; answers
// the size the cells are printed in.
int FitToTexts(CPage& page, CPrintTableSpec& table, const std::vector<std::vector<std::string>>& cells, int size)
{
    // One style is made per column, so columnCount must be set before this call. The size answered
    // can be smaller than the one asked for, and cells have to be printed in it to fit the widths
    // found here.
    const CPrintTableFit fit = FitPrintTable(
        page, table, std::vector<CPrintTableCellStyle>(static_cast<std::size_t>(table.columnCount), {size, 0u}), cells,
        false);
    // With pages across turned off the fit keeps all columns in one band, so band 0 is the whole
    // table. This writes the fitted widths into the description and therefore has to come before
    // DrawTable.
    SetPrintTableBand(table, fit, 0);
    return fit.Size(size);
}

// The match is exact, case included. The job's constructor and CUdsReport::GetPageCount both ask
// here, so they agree on which forms have points pages.
bool HasPointList(const std::string& form)
{
    return form == "Y" || form == "X-Y";
}

} // namespace

// ---- the job

CUdsReportJob::CUdsReportJob(const std::shared_ptr<const yq::CNSignal>& signal, int kind, int rowsPerPage,
                             int valuesPerRow)
    : m_signal(signal ? std::make_shared<yq::CNSignal>(*signal) : std::make_shared<yq::CNSignal>()),
      m_kind(kind),
      m_rowsPerPage(rowsPerPage > 0 ? rowsPerPage : 38),
      m_valuesPerRow(valuesPerRow > 0 ? valuesPerRow : 5)
{
    if (m_kind == kSpecificationReport) {
        m_pageCount = 1;
    } else if (m_kind == kFullReport && HasPointList(m_signal->GetFileForm())) {
        // "Y" lists the Y values, "X-Y" the X values, one text per Y sample.
        const bool y = m_signal->GetFileForm() == "Y";
        const std::vector<double>& xs = m_signal->GetXData();
        const std::vector<double>& ys = m_signal->GetYData();
        std::vector<std::string> texts;
        texts.reserve(ys.size());
        // The Y samples set the number of texts: in the "X-Y" form a missing X value is listed as
        // 0.0 and X values beyond the last Y are left out.
        for (std::size_t i = 0; i < ys.size(); ++i)
            texts.push_back(PointText(y ? ys[i] : (i < xs.size() ? xs[i] : 0.0)));
        // Neither factor can be 0, because the constructor replaces counts of 0 or less with its
        // defaults; the division below relies on that.
        const std::size_t perPage = static_cast<std::size_t>(m_rowsPerPage) * static_cast<std::size_t>(m_valuesPerRow);
        // Rounds up: 191 texts at 190 a page give (191 + 189) / 190 = 2 pages, and no texts give
        // 0.
        const std::size_t pointPages = (texts.size() + perPage - 1) / perPage;
        // The specification page is the 1. The total stops at 65535 pages, and points past that
        // are not listed. Paginate loops up to this count, so it has to be set first.
        m_pageCount = static_cast<int>(std::min<std::size_t>(1 + pointPages, 0xFFFF));
        Paginate(texts);
    }
}

CUdsReportJob::~CUdsReportJob() = default;

void CUdsReportJob::SetDate(int month, int day, int year)
{
    m_month = month;
    m_day = day;
    m_year = year;
}

// 1.5 gives " 1.500000" and -2 gives "-2.000000". The buffer has room for the largest double,
// which has 309 digits before the point. A NaN fails the comparison and gets no blank.
std::string CUdsReportJob::PointText(double value)
{
    char text[400];
    std::snprintf(text, sizeof text, "%s%.6f", value >= 0 ? " " : "", value);
    return text;
}

// Reads up to the fifth text and fills up with empty ones: "a:b:" gives "a", "b" and three empty
// cells. The colon that ends a row adds no cell of its own.
std::vector<std::string> CUdsReportJob::SplitRow(const std::string& row)
{
    std::vector<std::string> cells;
    std::size_t start = 0;
    while (cells.size() < 5) {
        if (start >= row.size()) {
            cells.emplace_back();
            continue;
        }
        const std::size_t colon = row.find(':', start);
        const std::size_t end = colon == std::string::npos ? row.size() : colon;
        cells.push_back(row.substr(start, end - start));
        // Without a further colon this moves start past the end of the row, so the remaining
        // rounds add empty cells.
        start = end + 1;
    }
    return cells;
}

// Builds one entry for each page after the first, so m_pages[0] belongs to page 2. With the
// default counts, 191 texts fill 38 rows of five on page 2 and leave one row with a single text on
// page 3, which makes m_rowTotal 39.
void CUdsReportJob::Paginate(const std::vector<std::string>& texts)
{
    m_rowTotal = 0;
    m_pages.clear();
    std::size_t next = 0;
    for (int p = 1; p < m_pageCount; ++p) {
        std::vector<std::string> rows;
        for (int r = 0; r < m_rowsPerPage && next < texts.size(); ++r) {
            std::string row;
            for (int v = 0; v < m_valuesPerRow && next < texts.size(); ++v, ++next) {
                row += texts[next];
                row += ':';
            }
            rows.push_back(std::move(row));
            ++m_rowTotal;
        }
        m_pages.push_back(std::move(rows));
    }
}

// Another kind than these two draws nothing, not even the header.
void CUdsReportJob::DrawPage(CPage& page, int pageNumber) const
{
    if (m_kind == kSpecificationReport) {
        PrintHeader(page, 0, pageNumber);
        PrintSpecification(page);
    } else if (m_kind == kFullReport) {
        PrintHeader(page, 1, pageNumber);
        if (pageNumber <= 1)
            PrintSpecification(page);
        else
            PrintPointsPage(page, pageNumber);
    }
}

std::string CUdsReportJob::Print(platform::print::CDC& dc, const std::string& documentName) const
{
    // Adds the device's own error text, if there is one, as it stands at the moment of the
    // failure.
    auto failure = [&dc](const char* what) {
        std::string text = what;
        if (!dc.GetPrintError().empty())
            text += " " + dc.GetPrintError();
        return text;
    };
    // No document is open yet when this fails, so there is nothing to abort; the page failures
    // further down do abort.
    if (dc.StartDoc(documentName) <= 0)
        return failure("The printer did not start the report.");
    platform::ui::CPrintInfo info;
    info.m_rectDraw = platform::CRect(0, 0, dc.GetDeviceCaps(platform::print::HORZRES),
                                      dc.GetDeviceCaps(platform::print::VERTRES));
    info.SetMaxPage(static_cast<unsigned>(m_pageCount));
    for (int n = 1; n <= m_pageCount; ++n) {
        info.m_nCurPage = static_cast<unsigned>(n);
        if (dc.StartPage() <= 0) {
            dc.AbortDoc();
            return failure("The printer did not start a page of the report.");
        }
        {
            // The inner block ends the page object before EndPage, so whatever its destructor
            // still does to the device happens while the page is open.
            CPage page(&info, &dc, platform::print::MM_ANISOTROPIC);
            DrawPage(page, n);
        }
        if (dc.EndPage() <= 0) {
            dc.AbortDoc();
            return failure("The printer did not take a page of the report.");
        }
    }
    if (dc.EndDoc() <= 0)
        return failure("The report could not be printed.");
    return {};
}

// ---- the layout

void CUdsReportJob::PrintHeader(CPage& page, int titleKind, int pageNumber) const
{
    const yq::CNSignal& s = *m_signal;
    page.PrintText(0.5, 0.0, PT_BOLD | PT_CENTER, 16, "%s",
                   "Test Number: " + Int(s.GetTestNumber()) + "        Curve Number: " + Int(s.GetCurveNumber()));
    if (titleKind == 0)
        page.PrintText(0.0, 0.0, PT_BOLD | PT_CENTER, 16, kReportTitle);
    else if (titleKind == 1)
        page.PrintText(0.0, 0.0, PT_BOLD | PT_CENTER, 16, kFullTitle);
    page.PrintText(10.3, 0.0, PT_CENTER, 12, "Page: %d", pageNumber);
    int month = m_month, day = m_day, year = m_year;
    // All three at 0 stand for today. The C library counts months from 0 and years from 1900, so
    // tm_mon 2 and tm_year 124 become 3 and 2024. If the local time cannot be had, the zeros are
    // printed.
    if (month == 0 && day == 0 && year == 0) {
        const std::time_t now = std::time(nullptr);
        std::tm local{};
        // localtime_r fills a record of this call's own, which matters because a job may be drawn
        // on a worker thread.
        if (localtime_r(&now, &local) != nullptr) {
            month = local.tm_mon + 1;
            day = local.tm_mday;
            year = local.tm_year + 1900;
        }
    }
    char date[64];
    std::snprintf(date, sizeof date, "%d/%d/%d", month, day, year);
    page.PrintText(10.3, 0.0, 0u, 12, "Date: %s", date);
}

void CUdsReportJob::PrintSpecification(CPage& page) const
{
    PrintFileBox(page);
    PrintTestBox(page);
    PrintVehicleBoxes(page);
    PrintOccupantBoxes(page);
    PrintCurveBoxes(page);
}

void CUdsReportJob::PrintFileBox(CPage& page) const
{
    const yq::CNSignal& s = *m_signal;
    CPrintRegion* box = Box(page, "File", 1.0, 0.0, 2.4, 1.6);
    // Box sets no line spacing, so each layout method sets what its rows need before its first
    // field.
    page.SetLineSpacing(1.5);
    double row = 0;
    row = Field(page, box, row, 0.01, "Version:  " + s.GetFileId());
    row = Field(page, box, row, 0.01, "Form: " + s.GetFileForm());
    row = Field(page, box, row, 0.01, "Number Format: " + s.GetNumForm());
    Field(page, box, row, 0.01, "Unit System: " + s.GetDimSys());
}

void CUdsReportJob::PrintTestBox(CPage& page) const
{
    const yq::CNSignal& s = *m_signal;
    CPrintRegion* box = Box(page, "Test", 1.0, 1.8, 2.4, 8.0);
    page.SetLineSpacing(1.0);
    double row = 0;
    // Fields on one printed line are given the same row. Only the row returned by the last of them
    // is kept, and that moves on to the next line.
    Field(page, box, row, 0.01, "Source: " + s.GetTestSource());
    Field(page, box, row, 2.7, "Test Number: " + Int(s.GetTestNumber()));
    row = Field(page, box, row, 4.3, "Ref Number: " + s.GetTestReference());
    Field(page, box, row, 0.01, "Configuration: " + s.GetTestConfiguration());
    row = Field(page, box, row, 2.7, "Closing Speed: " + Default(s.GetClosingSpeed()) + "(kph)");
    page.SetLineSpacing(1.5);
    row = Field(page, box, row, 0.01, "Performer: " + s.GetTestPerformer());
    page.SetLineSpacing(0.5);
    row = Field(page, box, row, 0.01, "Title: ");
    Field(page, box, row, 0.01, s.GetTitle());
}

void CUdsReportJob::PrintVehicleBoxes(CPage& page) const
{
    const yq::CNSignal& s = *m_signal;
    // The texts are held by reference, so these records are for use within this call only.
    struct Vehicle {
        const char* title;
        double left, right;
        const std::string& make;
        int year;
        const std::string& model;
        const std::string& engine;
        const std::string& body;
        double weight, speed;
    };
    const Vehicle vehicles[] = {
        {"Vehicle One", 0.0, 3.9, s.GetMake1(), s.GetYear1(), s.GetModel1(), s.GetEngineType1(), s.GetBodyType1(),
         s.GetVehicleWeight1(), s.GetVehicleSpeed1()},
        {"Vehicle Two", 4.1, 8.0, s.GetMake2(), s.GetYear2(), s.GetModel2(), s.GetEngineType2(), s.GetBodyType2(),
         s.GetVehicleWeight2(), s.GetVehicleSpeed2()},
    };
    page.SetLineSpacing(1.5);
    for (const Vehicle& v : vehicles) {
        CPrintRegion* box = Box(page, v.title, 2.6, v.left, 4.0, v.right);
        // A year below 1 means the vehicle's numbers are not given, and blanks replace year,
        // weight and speed so that no zeros appear. The blank year is still printed, because the
        // row it returns starts the next line.
        const bool known = v.year >= 1;
        double row = 0;
        Field(page, box, row, 0.01, "Make: " + v.make);
        row = Field(page, box, row, 2.5, known ? "Year: " + Int(v.year) : " ");
        Field(page, box, row, 0.01, "Model: " + v.model);
        row = Field(page, box, row, 2.5, "Engine Type: " + v.engine);
        row = Field(page, box, row, 0.01, "Body: " + v.body);
        Field(page, box, row, 0.01, known ? "Weight: " + Default(v.weight) + "(kgs)" : " ");
        Field(page, box, row, 2.5, known ? "Speed: " + Default(v.speed) + "(kph)" : " ");
    }
}

void CUdsReportJob::PrintOccupantBoxes(CPage& page) const
{
    const yq::CNSignal& s = *m_signal;
    struct Occupant {
        const char* title;
        double left, right;
        const std::string& type;
        const std::string& sex;
        double weight;
        int age;
        const std::string& size;
        const std::string& first;
        const std::string& second;
    };
    const Occupant occupants[] = {
        {"Occupant One", 0.0, 3.9, s.GetOccupantType1(), s.GetOccupantSex1(), s.GetOccupantWeight1(),
         s.GetOccupantAge1(), s.GetOccupantSize1(), s.GetFirstRestraint1(), s.GetSecondRestraint1()},
        {"Occupant Two", 4.1, 8.0, s.GetOccupantType2(), s.GetOccupantSex2(), s.GetOccupantWeight2(),
         s.GetOccupantAge2(), s.GetOccupantSize2(), s.GetFirstRestraint2(), s.GetSecondRestraint2()},
    };
    page.SetLineSpacing(1.5);
    for (const Occupant& o : occupants) {
        // The edges are fixed numbers spread over several methods: this row runs from 4.1 to 5.5,
        // between the vehicles ending at 4.0 and the injury box starting at 5.6. A taller box
        // means moving everything below it.
        CPrintRegion* box = Box(page, o.title, 4.1, o.left, 5.5, o.right);
        // Only a type of exactly one blank counts as no occupant. Weight and age then print as
        // blanks, while sex, size and restraints are printed as they are.
        const bool none = o.type == " ";
        double row = 0;
        Field(page, box, row, 0.01, "Type: " + o.type);
        Field(page, box, row, 1.5, "Sex: " + o.sex);
        row = Field(page, box, row, 2.5, none ? std::string(" ") : "Weight: " + Default(o.weight) + "(kgs)");
        Field(page, box, row, 0.01, none ? std::string(" ") : "Age: " + Int(o.age));
        row = Field(page, box, row, 1.5, "Dummy Size: " + o.size);
        row = Field(page, box, row, 0.01, "Primary Restraint: " + o.first);
        Field(page, box, row, 0.01, "Secondary Restraint: " + o.second);
    }
    CPrintRegion* injury = Box(page, "Occupant InJury", 5.6, 0.0, 6.1, 8.0);
    Field(page, injury, 0, 0.01, "HIC: " + Default(s.GetHIC()));
    Field(page, injury, 0, 2.0, "T1: " + Default(s.GetHICT1()));
    Field(page, injury, 0, 4.0, "T2: " + Default(s.GetHICT2()) + "(msec)");
    Field(page, injury, 0, 6.0, "AIS: " + s.GetAIS());
    page.SetLineSpacing(0.5);
}

void CUdsReportJob::PrintCurveBoxes(CPage& page) const
{
    // A const method still gets a changeable signal through the shared pointer. The object reached
    // is the job's own copy, not the one the report holds.
    yq::CNSignal& s = *m_signal;
    CPrintRegion* user = Box(page, "Curve User Data", 6.2, 0.0, 7.0, 8.0);
    page.SetLineSpacing(0.5);
    const double columns[] = {0.01, 1.8, 3.3, 4.8, 6.3};
    const int ids[] = {s.GetID1(), s.GetID2(), s.GetID3(), s.GetID4(), s.GetID5()};
    const double rds[] = {s.GetRD1(), s.GetRD2(), s.GetRD3(), s.GetRD4(), s.GetRD5()};
    double row = 0;
    for (int i = 0; i < 5; ++i) {
        const double next = Field(page, user, row, columns[i], "ID" + Int(i + 1) + ": " + Int(ids[i]));
        // The five ID fields share one line, so the row moves on only after the last, and the RD
        // fields go under them in the same columns.
        if (i == 4)
            row = next;
    }
    for (int i = 0; i < 5; ++i)
        Field(page, user, row, columns[i], "RD" + Int(i + 1) + ": " + Fixed4(rds[i]));

    // Settings common to both tables. The row and column counts given here must match the cell
    // texts, since the fit and the printing loops go by both.
    auto spec = [](CPrintTableSpec& t, double top, int columnCount, int rowCount) {
        t.inches = 1;
        t.equalWidths = 0;
        t.headingFill = 0;
        t.fontSize = 15;
        t.penWidth = 1;
        t.frame = 1;
        t.left = 0.0;
        t.right = 8.0;
        t.top = top;
        t.columnCount = columnCount;
        t.rowCount = rowCount;
    };
    double start = 0, end = 0;
    s.GetTimeSpan(start, end);
    // Seven rows of four, as the counts given to spec below say; rows with a single text are
    // filled up with empty cells. The number of points counts both ends: first point -20 and last
    // point 100 give 121.
    const std::vector<std::vector<std::string>> cells = {
        {"Status: " + s.GetStatusText(), "InitVel: " + Default(s.GetInitialVelocity()) + " (kph) ",
         "Axis: " + s.GetAxis(), "Location: " + s.GetSensorLocation()},
        {"Data Type: " + s.GetYType(), "Filter Cutoff: " + Default(s.GetFCUT()) + "(Hz)   ",
         "Scale Factor: " + Default(s.GetScaleFactor()), "Form: " + s.GetChannelForm()},
        {"Time Step: " + Default(s.GetDEL()) + " (msec)", "Number of Points: " + Int(s.GetNLP() - s.GetNFP() + 1),
         "First Point: " + Int(s.GetNFP()), "Last Point: " + Int(s.GetNLP())},
        {"Time Range: " + Fixed4(start) + " to " + Fixed4(end) + "(msec)", "Data min: " + Default(s.GetYMin()),
         "Data Max: " + Default(s.GetYMax()), "TO: " + Default(s.GetStartTime())},
        {"Units: " + s.GetYUnits(), "", "", ""},
        {"SenAtt: " + s.GetSensorAttachment(), "", "", ""},
        {"Type: " + s.GetCurveType(), "", "", ""},
    };
    CPrintTableSpec curve;
    spec(curve, 7.1, 4, 7);
    // The widths asked for add up to the table's 8.0. They are where the fit starts from, and it
    // may shift them towards columns with longer texts.
    curve.columns[0] = {3.3, "Curve: " + Int(s.GetCurveNumber())};
    curve.columns[1] = {1.9, " "};
    curve.columns[2] = {1.5, " "};
    curve.columns[3] = {1.3, " "};
    const int cellSize = FitToTexts(page, curve, cells, 12);
    page.DrawTable(&curve);
    // Cells are printed only into a table that was really drawn. Their texts go through "%s", so a
    // percent sign in the channel's data is printed as it is.
    if (curve.table) {
        for (std::size_t r = 0; r < cells.size(); ++r)
            for (std::size_t c = 0; c < cells[r].size(); ++c)
                if (!cells[r][c].empty())
                    page.PrintTableCell(&curve, static_cast<int>(r), static_cast<int>(c), cellSize, 0u, "%s",
                                        cells[r][c]);
    }

    const std::vector<std::vector<std::string>> lines = {
        {"Curve Description: " + s.GetDescription()}, {"CD1: " + s.GetCD1()}, {"CD2: " + s.GetCD2()}};
    CPrintTableSpec description;
    // The second table starts where the first one ended, so curve.bottom is read only after
    // DrawTable has run. If the first table was not drawn, this one takes its place at 7.1.
    spec(description, curve.table ? curve.bottom : 7.1, 1, 3);
    // The single column is also the last one, so the fit lets it run on to the right edge at 8.0
    // although 6.0 is asked for.
    description.columns[0] = {6.0, " "};
    const int lineSize = FitToTexts(page, description, lines, 12);
    page.DrawTable(&description);
    if (description.table) {
        for (std::size_t r = 0; r < lines.size(); ++r)
            page.PrintTableCell(&description, static_cast<int>(r), 0, lineSize, 0u, "%s", lines[r][0]);
    }
}

void CUdsReportJob::PrintPointsPage(CPage& page, int pageNumber) const
{
    // Page 2 shows m_pages[0]. A number outside the list leaves the page with its header alone.
    const int k = pageNumber - 2;
    if (k < 0 || static_cast<std::size_t>(k) >= m_pages.size())
        return;
    // Five positions for the five cells SplitRow always answers.
    const double columns[] = {0.5, 2.0, 3.5, 5.0, 6.5};
    double row = 1.5;
    for (const std::string& text : m_pages[static_cast<std::size_t>(k)]) {
        const std::vector<std::string> cells = SplitRow(text);
        double next = row;
        // Empty cells are printed too, so every row makes the same five calls and the next row is
        // the one the fifth returns.
        for (std::size_t c = 0; c < 5; ++c)
            next = page.PrintText(row, columns[c], 0u, 12, "%s", cells[c]);
        row = next;
    }
}

// ---- the report

CUdsReport::CUdsReport() = default;
CUdsReport::~CUdsReport() = default;

// The signal is shared with the caller, not copied; a copy is made only when MakeJob builds a job.
void CUdsReport::SetSignal(std::shared_ptr<yq::CNSignal> signal)
{
    m_signal = std::move(signal);
}

// Works out the count without building a job, so the formula and the limit have to stay in step
// with the job's constructor. 380 points at 190 a page give 1 + (380 + 189) / 190 = 3. The
// specification kind has its page even without a signal.
int CUdsReport::GetPageCount() const
{
    if (m_kind == kSpecificationReport)
        return 1;
    if (m_kind != kFullReport || !m_signal || !HasPointList(m_signal->GetFileForm()))
        return 0;
    const long long perPage = static_cast<long long>(m_rowsPerPage) * m_valuesPerRow;
    const long long n = m_signal->GetYCount();
    return static_cast<int>(std::min<long long>(1 + (n + perPage - 1) / perPage, 0xFFFF));
}

std::unique_ptr<CUdsReportJob> CUdsReport::MakeJob() const
{
    // A report without a signal can still make a job, as the constructor puts an empty signal in
    // its place.
    return std::make_unique<CUdsReportJob>(m_signal, m_kind, m_rowsPerPage, m_valuesPerRow);
}

std::string ReportDocumentName()
{
    // The application's title, as the system names its print jobs.
    if (const platform::ui::CWinApp* app = platform::ui::AfxGetApp())
        return app->GetAppTitle();
    return "UDS Report";
}

std::shared_ptr<platform::print::CPrintThread> StartReportPrintThread(
    const CUdsReport& report, const platform::print::CPrintThread::Chooser& choose,
    platform::print::CPrintThread::Finished finished)
{
    // The job is made here, on this thread, from the report as it is now.
    std::shared_ptr<const CUdsReportJob> job = report.MakeJob();
    // The function holds the job by shared pointer, so the job lives until the worker is done with
    // it, even if the report is gone. Print's message is reduced to a code here: 0 when it is
    // empty, else 2.
    return platform::print::CPrintThread::Start(
        choose, [job](platform::print::CDC& printer) { return job->Print(printer, ReportDocumentName()).empty() ? 0 : 2; },
        std::move(finished));
}

} // namespace yqres
