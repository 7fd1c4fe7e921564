// The list pane of a Ruvenza child window: the query state, the channel columns, the status line and the tooltips of the query bar.
#pragma once

#include "DB APP/Ruvenza/ListViewExt.h"

#include <cstddef>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

namespace platform::db {
class CDbError;
class CStatement;
} // namespace platform::db

class CPage;
struct CPrintTableColumn;
struct CPrintTableFit;
struct CPrintTableSpec;

namespace ruvenza {

class CFilterCondition;
class CSqlCondition;
class CRelatedTestInfo;

class CChildFrame;
class CMainFrame;
class CRuvenzaDoc;

// A test date as the listings show it: month, day and year joined by "-" ("3-15-2005").
std::string TestDateText(const std::tm& date);
// The cells of the current row of a test statement (BuildTestListStatement or
// BuildTestStatement of that letter): numbers in decimal, CLSSPD "%.3f",
// IMPANG "%.2f", the date as TestDateText; a NULL column is empty.
std::vector<std::string> ReadTestCells(platform::db::CStatement& statement, char database);

class CRuvenzaView : public CListViewExt {
public:
    CRuvenzaView();
    ~CRuvenzaView() override;

    CRuvenzaDoc* GetDocument() const;
    // The query bar of the view's child window and one of its controls (nullptr when none).
    CChildFrame* GetChildFrame() const;
    platform::ui::CWnd* GetBarControl(int id) const;

    void OnInitialUpdate() override;
    // Hint 100 closes the child window; hint 1 lists the loaded web test.
    void OnUpdate(platform::ui::CView* pSender, platform::ui::LPARAM lHint, platform::ui::CObject* pHint) override;

    // Replaces every row and column by the channel columns of the database
    // chosen in the bar, empties the document's file names and writes
    // "SubDbName".
    void SetupBarInstColumns();
    // The bar's status line: the text, " from " and the database of the log-on.
    void SetStatusText(const std::string& text);
    // The tooltip of a bar control; empty for controls without one.
    static std::string ToolTipText(int id);
    // The headings of the channel columns for a combo index (-1: none chosen).
    static std::vector<std::string> InstColumnHeadings(int databaseIndex);

    // "List INST" (1004): WEB entry, the loaded test's channels; WIN entry,
    // the log-on on demand, then the channels of the tests typed in the bar.
    void OnListInst();
    // Trims the text and removes every line feed and carriage return.
    static void CleanInputText(std::string& text);
    // TestList from TestNumberText: one number when it is all digits, else
    // the grammar over every test number of the chosen table.
    void BuildTestList();
    // The channels of TestList from the database of the combo, "Found:", the
    // status line, List TEST and the advice.
    void ListInst();
    // From RangeDialogThreshold tests on, the range dialog keeps the first N
    // (cancel: none). True while TestList holds a test.
    bool LimitTestCount();

    // The channel statement of a database letter ('B', 'C', 'V') and mode;
    // empty when nothing is to be searched (no test left, a refused
    // condition, the range dialog cancelled). The INST condition's values
    // are kept for the readers to bind before the test number.
    std::string BuildInstStatement(char database, bool production);
    // Narrows TestList to its tests that meet the TEST condition; true when
    // one is left. With no condition or no test, false and nothing changes.
    bool ApplyTestCondition(char database, bool production);
    // The readers: one prepared statement run per test of TestList; rows at
    // the running count, TestList becomes the tests that have rows.
    void ListVehInstFromDb(int& count, bool production);
    void ListBioInstFromDb(int& count, bool production);
    void ListComInstFromDb(int& count, bool production);
    // One channel row at the index (then index + 1): marked when DASTAT is
    // "NO" in any case and blanks; unmarked names enter FileNameList.
    void AddBioInstRow(const std::vector<std::string>& cells, int& row);
    void AddComInstRow(const std::vector<std::string>& cells, int& row);
    void AddVehInstRow(const std::vector<std::string>& cells, int& row);
    // The error box of a database error: its message, the advice and the statement.
    void ShowOracleError(const platform::db::CDbError& error);
    void ShowQueryError(const std::string& message, const std::string& statement);
    // The advice after a listing that found nothing (silent after an error box).
    void ShowNoTestAdvice();

    // "List All TESTS" (1010): every test of the chosen table, rows marked alternately.
    void OnListAllTests();
    void SetupTestColumns();
    void ListAllTests();
    void ListVehTests(int& row, bool production);
    void ListBioTests(int& row, bool production);
    void ListComTests(int& row, bool production);
    void AddTestRow(const std::vector<std::string>& cells, int& row);
    static std::string BuildTestListStatement(char database, bool production);
    static std::string BuildTestStatement(char database, bool production);
    // The headings of the test columns of a combo index.
    static std::vector<std::string> TestColumnHeadings(int databaseIndex);
    void LoadAllTestNumbers();
    // A selected row of the all-tests listing lists that test's channels.
    void OnListItemChanged(int item);

    // "List TEST" (1023): the test information of the listed tests in dialog 140.
    void OnListTest();
    // WIN entry: one prepared statement run per test of TestList; a missing
    // test adds no row, an error keeps the rows read so far.
    void ListRelatedTests(char database, CRelatedTestInfo& dialog, bool production);
    // "Copy" (57634): column 0 of the selected unmarked rows, each followed by CR LF.
    void OnEditCopy();
    // The archive folder of a test's UDS files ("Q:\\UDS\\VEHDB\\V12300\\V12345\\"); empty for an unknown schema.
    static std::string GetArchiveFolder(const std::string& schema, const std::string& testNumber);

    // Printing: 56 rows on the first page under its title, 58 on the others. The table's columns are as wide as
    // their texts; a table too wide for the page goes over pages across, each band of columns with the file
    // names again, the pages of all rows in one band before the next band's.
    static int PrintPageCount(int rows);
    bool OnPreparePrinting(platform::ui::CPrintInfo* pInfo) override;
    void OnBeginPrinting(platform::print::CDC* pDC, platform::ui::CPrintInfo* pInfo) override;
    void OnPrint(platform::print::CDC* pDC, platform::ui::CPrintInfo* pInfo) override;
    void OnEndPrinting(platform::print::CDC* pDC, platform::ui::CPrintInfo* pInfo) override;
    // The header lines and the page's rows as one table of the combo's database.
    void PrintPage(CPage* page, int pageNumber);
    void GetPrintTitles(std::string& database, std::string& testNumbers) const;
    // Rows first .. end - 1 (end lowered to the row count) as one table at y
    // inches, the columns of the band of the database's columns fitted to
    // the list (FitPrintColumns); y comes back below the table.
    void PrintVehInstTable(CPage* page, int& first, int& end, double& y, const CPrintTableFit& fit, std::size_t band);
    void PrintComInstTable(CPage* page, int& first, int& end, double& y, const CPrintTableFit& fit, std::size_t band);
    void PrintBioInstTable(CPage* page, int& first, int& end, double& y, const CPrintTableFit& fit, std::size_t band);
    static void MakePrintTableHeader(CPrintTableSpec& header, int columns, int rows, double y);
    static void SetPrintColumn(CPrintTableColumn& column, double width, const std::string& title);

    // The loaded web test's information in the cell order of the test rows;
    // the texts stay as they are when the selection holds no such test.
    void GetWebVehTestInfo(std::vector<std::string>& texts) const;
    void GetWebBioTestInfo(std::vector<std::string>& texts) const;
    void GetWebComTestInfo(std::vector<std::string>& texts) const;

    // The channels of the loaded web test, without and with an INST
    // condition; each answers the rows appended.
    void SetupInstColumns();
    int ListWebVehInst();
    int ListWebComInst();
    int ListWebBioInst();
    int ListWebVehInstWhere(const std::string& condition);
    int ListWebComInstWhere(const std::string& condition);
    int ListWebBioInstWhere(const std::string& condition);
    // False (after its message) for a "!" followed by neither "(" nor "=".
    bool CheckNotOperator(const std::string& condition);
    void ShowConditionErrors(const CFilterCondition& condition);
    // The bar's query controls, enabled in the WIN entry only.
    void EnableQueryControls();
    void EnableBarControl(int id, bool enable);
    static void EnableFrameBarControl(CChildFrame* frame, int id, bool enable);

    std::string TestNumberText;
    std::string InstCondition;
    std::string TestCondition;
    std::string LastListedTest{"0"};
    std::vector<int> TestList;
    std::vector<int> AllTestNumbers;
    int RangeDialogThreshold{220};
    bool AllTestsMode{false};
    bool QueryErrorShown{false};

protected:
    bool OnChildNotify(platform::ui::CNotification& notification) override;
    // The channels of the web test the document has loaded (hint 1).
    virtual void ListWebTest();
    // The dialog bar's texts and choices.
    std::string BarText(int id) const;
    void SetBarText(int id, const std::string& text);
    int DatabaseIndex() const;
    bool IsProduction() const;
    // The main frame's status bar.
    void SetMessageText(const std::string& text);
    void AddInstRow(const std::vector<std::string>& cells, std::size_t dastat, int& row);
    template <class Reader>
    void ListInstFromDb(char database, int& count, bool production, Reader&& addRow);

    struct SPrintColumn {
        double width;
        const char* title;
        int listColumn;
    };
    // The printed table's columns for a combo index (-1: none, no table).
    static std::vector<SPrintColumn> PrintColumns(int databaseIndex);
    // The columns fitted to every row of the list, measured on the page's device.
    CPrintTableFit FitPrintColumns(CPage* page, const std::vector<SPrintColumn>& columns) const;
    void PrintInstTable(CPage* page, const std::vector<SPrintColumn>& columns, int& first, int& end, double& y,
                        const CPrintTableFit& fit, std::size_t band);
    // The page object of the running print job.
    std::unique_ptr<CPage> m_pPage;
    // The running print job's columns, fitted on its device when it began.
    std::unique_ptr<CPrintTableFit> m_pPrintFit;
    // The compiled INST condition of the last statement, whose values the
    // readers bind before each test number.
    std::unique_ptr<CSqlCondition> m_pInstCondition;
    bool m_bMarkNextTest{false};
    CRuvenzaDoc* m_pDocument{nullptr};
    CMainFrame* m_pMainFrame{nullptr};
};

} // namespace ruvenza
