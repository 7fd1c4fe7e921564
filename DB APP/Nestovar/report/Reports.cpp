// The report base: section codes and paging, the page tools, and the title, cover and end pages.
#include "DB APP/Nestovar/report/Reports.h"

#include "yq/agents/GlobalConstants.h"
#include "yqres/print/Page.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

namespace nestovar {

namespace {

// Turns a report's texts and numbers into drawing calls on a page, and keeps the list that says
// what each page holds. Text goes through PrintLine, which answers the row below what it printed,
// so the page methods chain by feeding one answer into the next call. A derived report sets its
// database, counts its pages and fills the section codes first; SectionOfPage then turns a page
// number into a digit and an index and sets the label that PrintPageFooter prints. With a null
// page nothing is drawn, and rows move only by the fixed gaps.
bool IsBlank(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

// The result is a view into the caller's characters, so it must not outlive them; PrintLine copies
// it into a string at once. A text of blanks shrinks to an empty view, and the empty() tests keep
// front() and back() off it.
std::string_view Trimmed(std::string_view text)
{
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

std::string Upper(std::string text)
{
    // toupper takes only unsigned char values and EOF, so a char that may be negative is cast
    // first.
    for (char& c : text)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

// "07-JAN-2015" for a calendar date; empty for one that is no date.
std::string DateText(const std::tm& date)
{
    // The month has to be checked before it indexes MONTH_NAMES. The year range keeps the printed
    // year between 0 and 9999; the day is checked against 31, not against the length of its month.
    if (date.tm_mon < 0 || date.tm_mon > 11 || date.tm_mday < 1 || date.tm_mday > 31 || date.tm_year < -1900 ||
        date.tm_year > 9999 - 1900)
        return {};
    char text[32];
    // A tm counts months from 0 and years from 1900: tm_mday 7, tm_mon 0 and tm_year 115 give
    // "07-JAN-2015".
    std::snprintf(text, sizeof text, "%02d-%s-%04d", date.tm_mday,
                  yq::MONTH_NAMES[static_cast<std::size_t>(date.tm_mon)].c_str(), date.tm_year + 1900);
    return text;
}

constexpr unsigned kTitleFlags = PT_BOLD | PT_CENTER;  // 129
constexpr unsigned kLabelFlags = PT_BOLD;              // 1
constexpr unsigned kValueFlags = PT_UNDERLINE;         // 4

} // namespace

CReports::CReports() = default;

CReports::~CReports()
{
    m_testReference.clear();
    m_sectionCodes.clear();
    m_pageLabel.clear();
    m_testNumber.reset();
    m_database.reset();
}

void CReports::SetDatabaseByCode(int code)
{
    // A new object is made on each call, so a holder of the pointer from an earlier GetDatabase
    // keeps its own database unchanged.
    m_database = std::make_shared<yq::CDatabase>();
    m_database->SetByCode(code);
}

double CReports::PrintLine(const std::shared_ptr<CPage>& page, double row, double column, unsigned flags, int size,
                           std::string_view text)
{
    // This copy holds the page until Print returns, even if the caller's pointer is reset
    // meanwhile. Without a page the row comes back as given, so callers can go on adding to it.
    const std::shared_ptr<CPage> held = page;
    if (!held)
        return row;
    const std::string trimmed(Trimmed(text));
    // The text is an argument to "%s" and not the format itself, so a percent sign in test data
    // prints as itself.
    return held->Print(row, column, trimmed.empty() ? 0u : flags, size, "%s", trimmed);
}

double CReports::PrintDateStamp(const std::shared_ptr<CPage>& page)
{
    // Printed as it stands when the clock fails, the conversion to local time fails or DateText
    // rejects the date, so the stamp still takes its row and the title below it stays in place.
    std::string date = "Invalid DateTime";
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    if (now != static_cast<std::time_t>(-1) && localtime_r(&now, &local) != nullptr) {
        std::string text = DateText(local);
        if (!text.empty()) {
            // The stamp keeps the month in mixed case: "07-Jan-2015".
            std::transform(text.begin() + 4, text.begin() + 6, text.begin() + 4,
                           [](char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); });
            date = text;
        }
    }
    return PrintLine(page, 0.25, 6.5, kLabelFlags, 10, "DATE: " + date);
}

std::string CReports::FormatDate(const std::tm* date)
{
    // The null test comes first because the rest reads through the pointer. A zero-filled tm is
    // caught here as unset.
    if (date == nullptr || (date->tm_mday < 1 && date->tm_mon < 1 && date->tm_year < 1))
        return {};
    return Upper(DateText(*date));
}

double CReports::PrintTestLine(const std::shared_ptr<CPage>& page, double row, double column, int size)
{
    std::string line;
    // A test number of 0 counts as no number, so the reference gets its turn.
    if (m_testNumber && m_testNumber->GetTestNumber() != 0)
        line = "FOR TEST NUMBER: " + m_testNumber->GetTestNumberPadded();
    else if (!m_testReference.empty())
        line = "FOR TEST REFERENCE: " + m_testReference;
    else
        line = "FOR TEST - NO TEST NUMBER";
    return PrintLine(page, row, column, kTitleFlags, size, line);
}

void CReports::PrintPageFooter(const std::shared_ptr<CPage>& page)
{
    PrintLine(page, 10.0, 0, kTitleFlags, 10, "PAGE: " + m_pageLabel);
}

void CReports::SetPageLabel(int page) { m_pageLabel = std::to_string(page); }

int CReports::AddFixedPages()
{
    // The two are added again on every call, so a report should make this call once.
    m_pageCount += 2;
    return m_pageCount;
}

std::string CReports::DatabaseWord() const
{
    // The title ("Vehicle Database") without the word the line adds itself.
    std::string title = m_database ? m_database->GetTitle() : std::string();
    constexpr std::string_view kWord = " Database";
    // The length test must come first: size() is unsigned, and the subtraction would wrap round
    // for a shorter title. "Vehicle Database" has 16 characters and the word 9, so the comparison
    // starts at 7 and "Vehicle" is left. The match is case-sensitive, which is why Upper comes
    // after it.
    if (title.size() >= kWord.size() && title.compare(title.size() - kWord.size(), kWord.size(), kWord) == 0)
        title.resize(title.size() - kWord.size());
    return Upper(title);
}

void CReports::PrintTitlePage(const std::shared_ptr<CPage>& page)
{
    double row = PrintLine(page, 2.0, 0, kTitleFlags, 16, "ZORVA");
    // Without a database the word is empty, and PrintLine trims the line to "DATABASE".
    row = PrintLine(page, row, 0, kTitleFlags, 16, DatabaseWord() + " DATABASE");
    row = PrintLine(page, row, 0, kTitleFlags, 16, "REPORT");
    PrintTestLine(page, row, 0, 16);
    PrintPageFooter(page);
}

void CReports::PrintEndPage(const std::shared_ptr<CPage>& page)
{
    double row = 2.0;
    for (const std::string& line : {std::string("END"), std::string("of"), std::string("ZORVA"),
                                    DatabaseWord() + " DATABASE", std::string("REPORT")})
        row = PrintLine(page, row, 0, kTitleFlags, 16, line);
    PrintPageFooter(page);
}

void CReports::PrintCoverPage(const std::shared_ptr<CPage>& page, const SCoverLine* test)
{
    double row = PrintDateStamp(page) + 0.15;
    for (const char* line : {"U.S. VUX", "ZORVA", "HALVERN", "QUENDRAL"})
        row = PrintLine(page, row, 0, kTitleFlags, 14, line);
    row = PrintLine(page, row + 0.5, 0, kTitleFlags, 14, "SELECTION CRITERION");
    row = PrintLine(page, row, 0, kTitleFlags, 14, m_database ? m_database->GetSchema() : std::string());
    row = PrintLine(page, row + 0.5, 0, kTitleFlags, 14, "VERSION 4 DATA");
    row = PrintLine(page, row + 0.75, 0, kTitleFlags, 12, "TABLE OF CONTENTS");
    row += 0.15;
    PrintRule(page, row);
    row += 0.15;
    // The four heads share one row, so the lowest answer among them decides where the table goes
    // on; the same is done for the values below.
    double headsEnd = row;
    const std::pair<double, const char*> heads[] = {
        {0, "REFERENCE NUMBER"}, {2, "CONTRACT NUMBER"}, {4, "TEST PERFORMER"}, {6, "TEST TITLE"}};
    for (const auto& [column, head] : heads)
        headsEnd = std::max(headsEnd, PrintLine(page, row, column, kLabelFlags, 10, head));
    row = headsEnd + 0.15;
    // Without a test the closing rule is drawn 0.15 below the heads, so the table stays closed but
    // empty.
    if (test != nullptr) {
        double end = row;
        const std::pair<double, const std::string*> values[] = {
            {0, &test->reference}, {2, &test->contract}, {4, &test->performer}, {6, &test->title}};
        for (const auto& [column, value] : values)
            end = std::max(end, PrintLine(page, row, column, kValueFlags, 10, *value));
        row = end + 0.15;
    }
    PrintRule(page, row);
    PrintPageFooter(page);
}

std::string CReports::SectionCode(char digit, int index)
{
    char code[16];
    // The extra 0 is written only below 10: '4' with 7 gives "407", with 12 "412" and with 100
    // "4100".
    std::snprintf(code, sizeof code, index < 10 ? "%c0%d" : "%c%d", digit, index);
    return code;
}

int CReports::PagesFor(int n, int perPage)
{
    if (n <= 0 || perPage <= 0)
        return 0;
    // Nine records at four a page give 2 full pages and 1 for the remainder, 3 in all. Dividing
    // first avoids the overflow that n + perPage - 1 could meet near the top of int.
    return n / perPage + (n % perPage != 0 ? 1 : 0);
}

std::string CReports::Coded(const std::string& description, const std::string& code)
{
    // Blanks are a description: they print as blanks, which PrintLine trims to nothing.
    return description.empty() ? code : description;
}

std::string CReports::Whole(int value) { return std::to_string(value); }

std::string CReports::Real(double value)
{
    char text[64];
    // snprintf stops at the buffer's end, so a huge value is cut at 63 characters instead of
    // running past it.
    std::snprintf(text, sizeof text, "%.2f", value);
    return text;
}

void CReports::AddSectionCodes(char digit, int count)
{
    for (int i = 0; i < count; ++i)
        m_sectionCodes.push_back(SectionCode(digit, i));
}

bool CReports::SectionOfPage(int page, SSection& section)
{
    // Pages count from 1 and the list from 0. A page outside the list leaves both the section and
    // the page label as they were.
    if (page < 1 || static_cast<std::size_t>(page) > m_sectionCodes.size())
        return false;
    const std::string& code = m_sectionCodes[static_cast<std::size_t>(page) - 1];
    if (code.size() < 3)
        return false;
    section.digit = code[0];
    // The whole index after the digit, so that codes of a hundred records and
    // more ("4100") find their record as the two-digit ones do.
    int index = 0;
    for (std::size_t i = 1; i < code.size(); ++i) {
        // The limit is tested before each multiplication, so index is at most 100000 when it is
        // multiplied by 10 and cannot overflow an int. For "410" the index runs 0, 1, 10. A code
        // that fails still counts as found, with index -1, so the caller has to check the index.
        if (code[i] < '0' || code[i] > '9' || index > 100000) {
            index = -1;
            break;
        }
        index = index * 10 + (code[i] - '0');
    }
    section.index = index;
    SetPageLabel(page);
    return true;
}

double CReports::PrintPageHead(const std::shared_ptr<CPage>& page, std::string_view title, bool testLine)
{
    const double row = PrintLine(page, PrintDateStamp(page) + 0.15, 0, kTitleFlags, 14, title);
    return testLine ? PrintTestLine(page, row, 0, 14) : row;
}

void CReports::PrintRule(const std::shared_ptr<CPage>& page, double row)
{
    if (page)
        page->Line(row, 0, row, kRuleRight, 1, LINE_SOLID);
}

double CReports::PrintCell(const std::shared_ptr<CPage>& page, double row, double column, double right,
                           unsigned flags, int size, std::string_view text)
{
    // The margin belongs to the page and outlasts this call, so the value SetRightMargin answered
    // is set back once the text is printed.
    const double edge = page ? page->SetRightMargin(right) : 0;
    const double next = PrintLine(page, row, column, flags, size, text);
    if (page)
        page->SetRightMargin(edge);
    return next;
}

double CReports::PrintField(const std::shared_ptr<CPage>& page, double row, double labelColumn, std::string_view label,
                            double valueColumn, std::string_view value, int size)
{
    const double labelEnd = PrintLine(page, row, labelColumn, kLabelFlags, size, label);
    const double valueEnd = PrintLine(page, row, valueColumn, kValueFlags, size, value);
    return std::max(labelEnd, valueEnd);
}

double CReports::PrintFieldAfter(const std::shared_ptr<CPage>& page, double row, double labelColumn,
                                 std::string_view label, std::string_view value, int size)
{
    const double labelEnd = PrintLine(page, row, labelColumn, kLabelFlags, size, label);
    // The label's right end must be read before the value is printed, since it is the page's last
    // text only until then.
    const double column = page ? page->GetLastTextRight(true, false) + 0.1 : labelColumn;
    const double valueEnd = PrintLine(page, row, column, kValueFlags, size, value);
    return std::max(labelEnd, valueEnd);
}


std::string CReports::TestNumberText() const
{
    return m_testNumber && m_testNumber->GetTestNumber() != 0 ? m_testNumber->GetTestNumberPadded() : std::string();
}

double CReports::PrintInfoRows(const std::shared_ptr<CPage>& page, double row, std::span<const SInfoRow> rows,
                               double valueColumn, double label2Column, double value2Column)
{
    double end = row;
    for (const SInfoRow& r : rows) {
        end = PrintField(page, row, 0, r.label, valueColumn, r.value);
        if (r.label2 != nullptr)
            end = std::max(end, PrintField(page, row, label2Column, r.label2, value2Column, r.value2));
        // The next row starts 0.25 below the lower of the two pairs, while the answer leaves that
        // gap out, so a caller adds its own space. With no rows the starting row comes back.
        row = end + 0.25;
    }
    return end;
}

double CReports::PrintFields(const std::shared_ptr<CPage>& page, double row, std::span<const SField> fields,
                             double labelColumn, double valueColumn, int size)
{
    for (const SField& f : fields)
        row = PrintField(page, row + f.gap, labelColumn, f.label, valueColumn, f.value, size);
    return row;
}

double CReports::PrintHeadRow(const std::shared_ptr<CPage>& page, double row, std::span<const SCell> heads, int size)
{
    double next = row;
    for (const SCell& head : heads)
        next = std::max(next, PrintLine(page, row, head.column, kLabelFlags, size, head.text));
    return next;
}

double CReports::PrintTableRow(const std::shared_ptr<CPage>& page, double top, std::span<const SCell> cells,
                               double commentColumn, std::string_view comment, int size)
{
    const double at = top + 0.1;
    double bottom = at;
    for (std::size_t k = 0; k < cells.size(); ++k) {
        // A cell ends 0.05 before its right neighbour, and the last one 0.05 before the comment:
        // cells at 0.2 and 0.8 let the first run to 0.75.
        const double right = (k + 1 < cells.size() ? cells[k + 1].column : commentColumn) - 0.05;
        bottom = std::max(bottom, PrintCell(page, at, cells[k].column, right, kValueFlags, size, cells[k].text));
    }
    bottom = std::max(bottom, PrintCell(page, at, commentColumn, kFrameRight - 0.05, kValueFlags | PT_SINGLELINE,
                                        size, comment)) +
             0.1;
    // The box comes after the texts because its height is known only once the tallest cell has
    // been printed. Its bottom serves as the next row's top, so neighbouring frames share an edge.
    if (page)
        page->Box(top, 0, bottom, kFrameRight, 1, FILL_NONE, LINE_SOLID);
    return bottom;
}

double CReports::PrintPairBlock(const std::shared_ptr<CPage>& page, double top, std::span<const SPairRow> rows,
                                double leftEdge)
{
    double row = top;
    double bottom = top;
    for (const SPairRow& r : rows) {
        row += 0.5;
        // Only the left restraint is narrowed; the margin has to be back before the right one
        // prints, because that one starts beyond leftEdge.
        const double edge = page ? page->SetRightMargin(leftEdge) : 0;
        bottom = std::max(bottom, PrintFieldAfter(page, row, 0.04, r.label, r.left));
        if (page)
            page->SetRightMargin(edge);
        bottom = std::max(bottom, PrintFieldAfter(page, row, 4.0, r.label, r.right));
    }
    // Rows advance by a fixed 0.5 whatever their texts needed. Seven rows from top 1.0 print at
    // 1.5 to 4.5, and the block ends at 5.0 unless a wrapped value reached lower.
    return std::max(row + 0.5, bottom);
}

void CReports::PrintPairFrame(const std::shared_ptr<CPage>& page, double top, double bottom)
{
    if (!page)
        return;
    page->Box(top, 0, bottom, kFrameRight, 1, FILL_NONE, LINE_SOLID);
    // The divider stands 0.04 left of the right restraint's labels at 4.0.
    page->Line(top, 3.96, bottom, 3.96, 1, LINE_SOLID);
}

} // namespace nestovar
