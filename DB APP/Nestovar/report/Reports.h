// The base of Nestovar's printed test reports: the test's identity, the section codes (one a page) and the page tools every report page is drawn with.
#pragma once

#include "yq/model/Database.h"
#include "yq/model/TestNumber.h"

#include <ctime>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class CPage;

namespace nestovar {

// A report is loaded once from a test (the kind's load operation), counts its
// pages (AddFixedPages), builds its section list, and is then printed page by
// page any number of times; printing changes only the page label.
//
// A section code is the section digit ('1' to '9', which selects the page's
// builder) followed by an index counted from 0, written with at least two
// digits: "100", "401", "410", and "4100" for the hundred-and-first record.
// Positions are inches on the page: rows down from the top of the printable
// area, columns right from its left edge. Nothing here throws.
class CReports {
public:
    CReports();
    CReports(const CReports&) = delete;
    CReports& operator=(const CReports&) = delete;
    virtual ~CReports();

    // The text trimmed of white space at both ends, printed with "%s"; a text
    // that trims to nothing prints with flags 0. Answers the row below it.
    double PrintLine(const std::shared_ptr<CPage>& page, double row, double column, unsigned flags, int size,
                     std::string_view text);
    // "DATE: " and today's date ("07-Jan-2015") bold in the upper right corner.
    double PrintDateStamp(const std::shared_ptr<CPage>& page);
    // "07-JAN-2015" with English month names; empty for no date, for a date
    // whose day, month and year are all unset, and for one that is no date.
    static std::string FormatDate(const std::tm* date);
    static std::string FormatDate(const std::tm& date) { return FormatDate(&date); }
    // "FOR TEST NUMBER: 00123", else "FOR TEST REFERENCE: " and the reference,
    // else "FOR TEST - NO TEST NUMBER"; bold, centred.
    double PrintTestLine(const std::shared_ptr<CPage>& page, double row, double column, int size);
    // "PAGE: " and the page label, centred at the foot of the page.
    void PrintPageFooter(const std::shared_ptr<CPage>& page);
    void SetPageLabel(int page);
    // The report keeps the number (may be empty: no number chosen).
    void SetTestNumber(const std::shared_ptr<yq::CTestNumber>& number) { m_testNumber = number; }
    // Adds the title and end pages to the page count; answers the new count.
    int AddFixedPages();
    void PrintTitlePage(const std::shared_ptr<CPage>& page);
    void PrintEndPage(const std::shared_ptr<CPage>& page);

    // What the cover page shows of a test record (the three databases' test
    // records all have these columns).
    struct SCoverLine {
        std::string reference; // TSTREF
        std::string contract;  // CONNO
        std::string performer; // TSTPRFD, else TSTPRF
        std::string title;     // TITLE
    };
    template <class Record>
    static SCoverLine CoverLineOf(const Record& test)
    {
        return {test.GetTSTREF(), test.GetCONNO(), Coded(test.GetTSTPRFD(), test.GetTSTPRF()), test.GetTITLE()};
    }
    // The cover page with the database's schema word and the table of
    // contents; without a test record (nullptr) its row is left out.
    void PrintCoverPage(const std::shared_ptr<CPage>& page, const SCoverLine* test);

    std::shared_ptr<yq::CTestNumber> GetTestNumber() const { return m_testNumber; }
    std::shared_ptr<yq::CDatabase> GetDatabase() const { return m_database; }
    int GetPageCount() const { return m_pageCount; }
    const std::string& GetTestReference() const { return m_testReference; }
    const std::vector<std::string>& GetSectionCodes() const { return m_sectionCodes; }
    const std::string& GetPageLabel() const { return m_pageLabel; }

    // The code of a section digit and an index: "409", "410".
    static std::string SectionCode(char digit, int index);
    // Pages of n records at perPage a page: ceil(n / perPage), 0 for none.
    static int PagesFor(int n, int perPage);
    // The description, else (when it is empty) the code; a description of blanks is not empty.
    static std::string Coded(const std::string& description, const std::string& code);
    // A whole number as decimal text; a real number with two decimals.
    static std::string Whole(int value);
    static std::string Real(double value);

    // Positions shared by the pages.
    static constexpr double kRuleRight = 8.5;
    static constexpr double kFrameRight = 8.0;

protected:
    // A section of the list: its digit and index. An index of -1 stands for
    // a code whose index part is no decimal number.
    struct SSection {
        char digit{0};
        int index{-1};
    };
    // The section printed on page p (from 1), or false for a page outside the
    // list (which prints nothing). Sets the page label to p when found.
    bool SectionOfPage(int page, SSection& section);
    void ClearSections() { m_sectionCodes.clear(); }
    void AddSectionCode(const std::string& code) { m_sectionCodes.push_back(code); }
    void AddSectionCodes(char digit, int count);
    void AddPages(int pages) { m_pageCount += pages; }
    void SetTestReference(const std::string& reference) { m_testReference = reference; }

    // The date stamp, the page title 0.15 below it (bold, centred, 14 pt) and,
    // unless leaving it out, the test line in 14 pt; answers the row below.
    double PrintPageHead(const std::shared_ptr<CPage>& page, std::string_view title, bool testLine = true);
    // A rule across the page at the row, pen width 1, solid.
    static void PrintRule(const std::shared_ptr<CPage>& page, double row);
    // A text that wraps (or, on one line, is cut) at the right edge given,
    // in inches, rather than at the page's; the page's edge is kept.
    double PrintCell(const std::shared_ptr<CPage>& page, double row, double column, double right, unsigned flags,
                     int size, std::string_view text);
    // A bold label and its underlined value on one row; answers the row below
    // the lower of the two, so an empty value never lets the next row climb
    // into its label.
    double PrintField(const std::shared_ptr<CPage>& page, double row, double labelColumn, std::string_view label,
                      double valueColumn, std::string_view value, int size = 12);
    // As PrintField, the value 0.1 right of where the label ended.
    double PrintFieldAfter(const std::shared_ptr<CPage>& page, double row, double labelColumn, std::string_view label,
                           std::string_view value, int size = 12);
    // The entry of a record list, or nullptr for an index outside it.
    template <class T>
    static const T* RecordAt(const std::vector<std::shared_ptr<T>>& list, int index)
    {
        return index >= 0 && static_cast<std::size_t>(index) < list.size()
                   ? list[static_cast<std::size_t>(index)].get()
                   : nullptr;
    }

    // The report's test number as five digits ("00123"); empty without one.
    std::string TestNumberText() const;

    // A row of a test-information page: a label and its value, and perhaps a
    // second pair to the right.
    struct SInfoRow {
        const char* label;
        std::string value;
        const char* label2{nullptr};
        std::string value2{};
    };
    // The rows from row on, each 0.25 below the lower of the texts of the row
    // before; labels at 0, values at valueColumn, a second pair at the two
    // columns given. Answers the row below the last row.
    double PrintInfoRows(const std::shared_ptr<CPage>& page, double row, std::span<const SInfoRow> rows,
                         double valueColumn, double label2Column, double value2Column);

    // A label and its value on a record page; gap is the space above its row.
    struct SField {
        const char* label;
        std::string value;
        double gap{0.07};
    };
    // Each field gap below the row the one before answered; answers the row below the last.
    double PrintFields(const std::shared_ptr<CPage>& page, double row, std::span<const SField> fields,
                       double labelColumn, double valueColumn, int size = 12);

    // A text of a curve table at its column.
    struct SCell {
        double column;
        std::string text;
    };
    // One row of bold column heads; answers the row below the tallest.
    double PrintHeadRow(const std::shared_ptr<CPage>& page, double row, std::span<const SCell> heads, int size);
    // One framed row of a curve table whose frame starts at top: the cells
    // 0.1 below it, underlined, each wrapping inside its column (up to the next
    // cell's column less 0.05), then the comment on one line, cut at the frame.
    // The frame holds the tallest cell; answers its bottom.
    double PrintTableRow(const std::shared_ptr<CPage>& page, double top, std::span<const SCell> cells,
                         double commentColumn, std::string_view comment, int size);

    // A row of a restraint block: one label for both restraints and their values.
    struct SPairRow {
        const char* label;
        std::string left;
        std::string right;
    };
    // The rows 0.5 apart from top + 0.5, the label at 0.04 for the left
    // restraint and at 4 for the right one, each value 0.1 after its label;
    // the left values wrap at leftEdge, before the divider. Answers the block's
    // bottom: 0.5 below its last row, or below a value that wrapped further.
    double PrintPairBlock(const std::shared_ptr<CPage>& page, double top, std::span<const SPairRow> rows,
                          double leftEdge);
    // The frame of restraint blocks from top to bottom and the divider between the two restraints.
    static void PrintPairFrame(const std::shared_ptr<CPage>& page, double top, double bottom);

    // The words of the database that the title and end pages name: "VEHICLE".
    std::string DatabaseWord() const;

    // Set by each kind's constructor from its test-type code.
    void SetDatabaseByCode(int code);

private:
    std::shared_ptr<yq::CTestNumber> m_testNumber;
    std::shared_ptr<yq::CDatabase> m_database;
    int m_pageCount{0};
    std::string m_testReference;
    std::vector<std::string> m_sectionCodes;
    std::string m_pageLabel;
};

// The printed texts of one record's columns; each is empty without the record.
template <class R>
class CValuesOf {
public:
    explicit CValuesOf(const R* record) : m_record(record) {}
    std::string Text(const std::string& (R::*get)() const) const
    {
        return m_record ? (m_record->*get)() : std::string();
    }
    std::string Coded(const std::string& (R::*description)() const, const std::string& (R::*code)() const) const
    {
        return m_record ? CReports::Coded((m_record->*description)(), (m_record->*code)()) : std::string();
    }
    std::string Whole(int (R::*get)() const) const { return m_record ? CReports::Whole((m_record->*get)()) : ""; }
    std::string Real(double (R::*get)() const) const { return m_record ? CReports::Real((m_record->*get)()) : ""; }
    std::string Date(std::tm (R::*get)() const) const
    {
        return m_record ? CReports::FormatDate((m_record->*get)()) : std::string();
    }

private:
    const R* m_record;
};

} // namespace nestovar
