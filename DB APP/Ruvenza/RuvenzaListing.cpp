// Ruvenza's direct listings: the channel statements with the compiled INST and TEST conditions, the readers and rows,
// the test listings, the error box and the advice.
#include "DB APP/Ruvenza/RuvenzaView.h"

#include "DB APP/Ruvenza/ChildFrame.h"
#include "DB APP/Ruvenza/ListDialogs.h"
#include "DB APP/Ruvenza/MainFrame.h"
#include "DB APP/Ruvenza/Resource.h"
#include "DB APP/Ruvenza/RuvenzaDoc.h"
#include "DB APP/Ruvenza/query/SqlCondition.h"
#include "platform/db/DbError.h"
#include "platform/db/SqlText.h"
#include "platform/db/Statement.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/WinApp.h"
#include "yq/agents/TestDatabaseSchema.h"

#include <boost/algorithm/string/case_conv.hpp>
#include <boost/algorithm/string/predicate.hpp>
#include <boost/algorithm/string/trim.hpp>

#include <algorithm>
#include <cstdio>
#include <iterator>

namespace ruvenza {

using namespace platform::ui;
using platform::db::CDbError;
using platform::db::CStatement;

namespace {

// Letters other than B, C and V give an empty schema name.
std::string SchemaOfLetter(char database)
{
    switch (database) {
    case 'B':
        return "BIODB";
    case 'C':
        return "COMDB";
    case 'V':
        return "VEHDB";
    default:
        return {};
    }
}

// The text ends with the schema and a dot, so the caller appends INST or H_INST directly. The
// column order is relied on elsewhere: ListInstFromDb finds the numeric columns and SIGNALNAME by
// position, and the DASTAT cell constants count along this list. A column added or moved here
// needs those changed too.
std::string InstSelect(char database)
{
    switch (database) {
    case 'B':
        return "SELECT TSTNO, CURNO, SENATT, AXIS, YUNITS, DASTAT, SENTYP, INSCOM, SIGNALNAME FROM BIODB.";
    case 'C':
        return "SELECT TSTNO, CURNO, VEHNO, SENATT, AXIS, YUNITS, DASTAT, CHSTAT, SENTYP, INSCOM, SIGNALNAME FROM COMDB.";
    case 'V':
        return "SELECT TSTNO, CURNO, VEHNO, SENLOC, SENATT, AXIS, YUNITS, DASTAT, CHSTAT, SENTYP, INSCOM, SIGNALNAME, "
               "ISO_MME_NAME FROM VEHDB.";
    default:
        return {};
    }
}

// Ends with the schema and a dot like InstSelect. Each column has one letter in TestCellKinds at
// the same position, so the two have to change together.
std::string TestSelect(char database)
{
    switch (database) {
    case 'B':
        return "SELECT TSTNO, TITLE, TSTREF, TSTDAT, TSTPRF, TSTCFN, CLSSPD, IMPANG, OCCTYP, TOTCRV, TSTCOM FROM BIODB.";
    case 'C':
        return "SELECT TSTNO, TITLE, TSTREF, TSTDAT, TSTPRF, TSTTYP, TOTCRV, TSTCOM FROM COMDB.";
    case 'V':
        return "SELECT TSTNO, TITLE, TSTREF, TSTDAT, TSTPRF, TSTCFN, CLSSPD, IMPANG, TSTTYP, TOTCRV, TSTCOM FROM VEHDB.";
    default:
        return {};
    }
}

// The index is that of the database choice: 0 biomechanics, 1 component, 2 vehicle. Another index,
// such as that of an empty choice, gives the null character, which callers test before building a
// statement.
char LetterOfIndex(int index)
{
    switch (index) {
    case 0:
        return 'B';
    case 1:
        return 'C';
    case 2:
        return 'V';
    default:
        return '\0';
    }
}

// How the test statements' columns are shown: i decimal, t text, d the date
// "%d-%d-%d", 3 "%.3f", 2 "%.2f".
const char* TestCellKinds(char database)
{
    switch (database) {
    case 'B':
    case 'V':
        return "ittdtt32tit";
    case 'C':
        return "ittdttit";
    default:
        return "";
    }
}

// Text longer than 63 characters is cut by snprintf, not written past the buffer. With "%.2f" the
// value 12.5 becomes "12.50".
std::string Formatted(const char* format, double value)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, format, value);
    return buffer;
}

// Only reading statements are run by the listings.
CStatement& CheckedQuery(CStatement& statement)
{
    // Throwing CDbError puts a refused statement on the same path as a database error: the
    // listings catch it and show the message together with the statement. Call this before the
    // first Fetch.
    if (!platform::db::CSqlText(statement.GetText()).IsQuery())
        throw CDbError(platform::db::kInvalidStatement, "Only SELECT statements are run.", statement.GetText());
    return statement;
}

} // namespace

// The tm structure counts months from 0 and years from 1900, hence the additions: month 2, day 5,
// year 99 gives "3-5-1999". Nothing is padded with zeros.
std::string TestDateText(const std::tm& date)
{
    return std::to_string(date.tm_mon + 1) + "-" + std::to_string(date.tm_mday) + "-" +
           std::to_string(date.tm_year + 1900);
}

// Reads the current row, so a Fetch must have succeeded. A null value becomes an empty cell
// instead of being left out, which keeps each cell under its own heading. An unknown database
// letter has no kinds and gives no cells.
std::vector<std::string> ReadTestCells(CStatement& statement, char database)
{
    std::vector<std::string> cells;
    const std::string kinds = TestCellKinds(database);
    for (std::size_t column = 0; column < kinds.size(); ++column) {
        const int c = static_cast<int>(column);
        std::string text;
        switch (kinds[column]) {
        case 'i':
            if (const auto n = statement.GetInt(c))
                text = std::to_string(*n);
            break;
        case 'd':
            if (const auto d = statement.GetDate(c))
                text = TestDateText(*d);
            break;
        case '3':
        case '2':
            if (const auto x = statement.GetDouble(c))
                text = Formatted(kinds[column] == '3' ? "%.3f" : "%.2f", *x);
            break;
        default:
            text = statement.GetText(c).value_or(std::string());
            break;
        }
        cells.push_back(std::move(text));
    }
    return cells;
}

void CRuvenzaView::ShowQueryError(const std::string& message, const std::string& statement)
{
    AfxMessageBox(message +
                      "\n\rPlease check the field conditions by referencing the WHERE clause of the following SQL "
                      "statement:\n\r\n\r" +
                      boost::algorithm::trim_copy(statement),
                  MB_OK);
    // Remembered so that ShowNoTestAdvice stays silent: the user has already been told why nothing
    // was listed.
    QueryErrorShown = true;
}

void CRuvenzaView::ShowOracleError(const CDbError& error)
{
    ShowQueryError(error.GetMessage(), error.GetStatement());
}

// The text depends on which of the two condition fields in the bar hold something besides blanks,
// giving four cases. The fields are read from the bar, not from InstCondition and TestCondition.
void CRuvenzaView::ShowNoTestAdvice()
{
    if (QueryErrorShown)
        return;
    const bool inst = !boost::algorithm::trim_copy(BarText(IDC_INST_CONDITION)).empty();
    const bool test = !boost::algorithm::trim_copy(BarText(IDC_TEST_CONDITION)).empty();
    std::string text = "Queried tests do not exist.\n\r";
    if (!inst && !test) {
        text += "\n\rPlease click on the button, 'List All TESTS', to check if those tests exist,"
                "\n\rand to check if the 'TEST' condition is correct.";
    } else if (inst && !test) {
        text += "\n\rPlease check if the 'INST' condition is correct, or"
                "\n\rclick on the 'List All TESTS' to check if those tests exist,"
                "\n\rand to check if the condition is correct.";
    } else if (!inst && test) {
        text += "\n\rPlease check if the 'TEST' condition is correct by "
                "\n\r1. deleting 'TEST' condition and clicking on 'List INST';"
                "\n\r    then, clicking on 'List TEST' if this button does not fade."
                "\n\r2. click on 'List All TESTS' to check if those tests exist.";
    } else {
        text += "\n\rPlease check if the 'INST' and/or 'TEST' condition are correct:"
                "\n\r1. Delete 'TEST' condition and click on 'List INST', then"
                "\n\r    click on 'List TEST' to check if the 'TEST' condition is correct"
                "\n\r    from the pop-up listing 'TEST' infomation."
                "\n\r2. Delete 'INST' condition and click on 'List INST', then"
                "\n\r    check if the 'INST' condition is correct"
                "\n\r    from the listing 'INST' infomation."
                "\n\r3. Delete both the 'INST' and 'TEST' conditions and"
                "\n\r    click on 'List INST' to check if those tests exist."
                "\n\r    If the infromation-list pene is not empty,"
                "\n\r    'INST' and/or 'TEST' condions must be wrong.";
    }
    AfxMessageBox(text, MB_OK);
}

// Lists shorter than RangeDialogThreshold pass without a dialog. From there on the user picks how
// many tests to keep, counted from the front of the list. False means nothing is left to search,
// be it through a cancel or a limit of 0.
bool CRuvenzaView::LimitTestCount()
{
    const int n = static_cast<int>(TestList.size());
    if (n < RangeDialogThreshold)
        return true;
    CRangeSelection dialog;
    dialog.m_nTotal = n;
    dialog.m_strNote = "The total number of tests to be searched is " + std::to_string(n) +
                       ".\n\rTo run faster, You might limite it by moving the slider handle.";
    // The limit is held between 0 and the present size, so resize can shorten the list but never
    // fill it up with zeros as test numbers. With 500 tests and a limit of 120, the first 120
    // stay.
    if (dialog.DoModal() == IDOK)
        TestList.resize(static_cast<std::size_t>(std::clamp(dialog.m_nLimit, 0, n)));
    else
        TestList.clear();
    return !TestList.empty();
}

// Narrows TestList to the tests that meet TestCondition. False has two meanings: nothing was to be
// done, with the list unchanged, or no test is left, with the list empty. Callers who need to tell
// them apart look at TestList, as BuildInstStatement does. After a condition or database error the
// list is emptied, so the search does not go on with unfiltered tests.
bool CRuvenzaView::ApplyTestCondition(char database, bool production)
{
    if (TestCondition.empty() || TestList.empty())
        return false;
    const std::string schema = SchemaOfLetter(database);
    const std::string table = production ? "TEST" : "H_TEST";
    const std::string head = "SELECT TSTNO FROM " + schema + "." + table + " WHERE (";
    CSqlCondition condition(*yq::FindTestTable(schema, table));
    if (!condition.Compile(TestCondition)) {
        TestList.clear();
        // No fragment exists when compiling failed, so the box shows the condition as the user
        // typed it, set into the statement it was meant for.
        ShowQueryError(condition.GetError(), head + TestCondition + ") ORDER BY TSTNO");
        return false;
    }
    QueryErrorShown = false;
    std::vector<int> met;
    try {
        // The query runs over the whole table, without the chosen numbers; the intersection below
        // brings the two together.
        CStatement statement(m_pMainFrame->Connection, head + condition.GetFragment() + ") ORDER BY TSTNO");
        CheckedQuery(statement);
        // The compiled fragment holds placeholders, so their values are bound before the first
        // Fetch.
        condition.Bind(statement);
        while (statement.Fetch())
            if (const auto n = statement.GetInt(0))
                met.push_back(*n);
    } catch (const CDbError& error) {
        TestList.clear();
        ShowOracleError(error);
        return false;
    }
    // The chosen tests that meet the condition, ascending.
    std::vector<int> chosen = TestList;
    std::sort(chosen.begin(), chosen.end());
    std::sort(met.begin(), met.end());
    std::vector<int> kept;
    // Both inputs have to be sorted for set_intersection. Chosen 7, 3, 5 and met 3, 5, 9 give 3,
    // 5.
    std::set_intersection(chosen.begin(), chosen.end(), met.begin(), met.end(), std::back_inserter(kept));
    // The intersection keeps a number twice if it stands twice on both sides; equal numbers are
    // neighbours here, so unique leaves one of each.
    kept.erase(std::unique(kept.begin(), kept.end()), kept.end());
    TestList = std::move(kept);
    return !TestList.empty();
}

// Prepares a whole INST search: compiles the INST condition, narrows TestList by the TEST
// condition, lets the user limit it, and gives the statement that is run once per test. An empty
// string means there is nothing to run. m_pInstCondition is left set exactly when the statement
// contains its fragment, and ListInstFromDb depends on that when binding.
std::string CRuvenzaView::BuildInstStatement(char database, bool production)
{
    const std::string schema = SchemaOfLetter(database);
    const std::string table = production ? "INST" : "H_INST";
    const std::string head = InstSelect(database) + table + " WHERE ";
    const std::string tail = "(TSTNO=:TSTNO<int>) ORDER BY CURNO";
    // A condition left from the previous search would otherwise be bound to a statement that has
    // no place for its values.
    m_pInstCondition.reset();
    std::string statement = head;
    if (!InstCondition.empty()) {
        const platform::db::CTableDef* definition = yq::FindTestTable(schema, table);
        if (definition == nullptr)
            return {};
        auto condition = std::make_unique<CSqlCondition>(*definition);
        if (!condition->Compile(InstCondition)) {
            ShowQueryError(condition->GetError(), head + "(" + InstCondition + ") AND " + tail);
            return {};
        }
        // The parentheses keep an OR inside the condition. Without them "A OR B AND TSTNO=..."
        // would be read as A OR (B AND TSTNO=...), and rows of other tests would come back.
        statement += "(" + condition->GetFragment() + ") AND ";
        m_pInstCondition = std::move(condition);
    }
    statement += tail;
    // The answer is not used because false also stands for "no condition given"; the list itself
    // tells whether tests remain.
    ApplyTestCondition(database, production);
    if (TestList.empty())
        return {};
    if (!LimitTestCount())
        return {};
    SetStatusText("The last searched test is " + std::to_string(TestList.back()));
    return statement;
}

// Shared by the three databases: runs the statement once for each number in TestList and passes
// the rows to addRow, which also advances count. Afterwards TestList holds just the tests that
// gave at least one row. A database error ends the loop and is shown; rows added before it stay in
// the pane.
template <class Reader>
void CRuvenzaView::ListInstFromDb(char database, int& count, bool production, Reader&& addRow)
{
    const std::string sql = BuildInstStatement(database, production);
    if (sql.empty())
        return;
    QueryErrorShown = false;
    // The columns read as numbers: TSTNO, CURNO and, but for biomechanics, VEHNO.
    const int numbers = database == 'B' ? 2 : 3;
    try {
        CStatement statement(m_pMainFrame->Connection, sql);
        CheckedQuery(statement);
        std::vector<int> found;
        for (const int test : TestList) {
            // The fragment stands before the TSTNO placeholder in the statement, so its values are
            // bound first and the test number last. Both are bound anew for each test.
            if (m_pInstCondition)
                m_pInstCondition->Bind(statement);
            statement.Bind(test);
            bool any = false;
            while (statement.Fetch()) {
                any = true;
                const int columns = statement.GetColumnCount();
                // The row: the file name (SIGNALNAME), then the other columns in SELECT order.
                const int nameColumn = database == 'V' ? columns - 2 : columns - 1;
                // SIGNALNAME is the last column, or the last but one for vehicles, where
                // ISO_MME_NAME follows: 13 columns give index 11. Moving it to the front shifts
                // the columns before it up by one, so TSTNO, column 0, becomes cells[1].
                std::vector<std::string> cells{statement.GetText(nameColumn).value_or(std::string())};
                for (int c = 0; c < columns; ++c) {
                    if (c == nameColumn)
                        continue;
                    if (c < numbers) {
                        const auto n = statement.GetInt(c);
                        cells.push_back(n ? std::to_string(*n) : std::string());
                    } else {
                        cells.push_back(statement.GetText(c).value_or(std::string()));
                    }
                }
                addRow(cells, count);
                SetMessageText("accessing test " + cells[1]);
            }
            if (any)
                found.push_back(test);
        }
        // Replaced after the loop, which is still walking over the old list.
        TestList = std::move(found);
        SetMessageText("Ready");
    } catch (const CDbError& error) {
        ShowOracleError(error);
    }
}

void CRuvenzaView::ListVehInstFromDb(int& count, bool production)
{
    ListInstFromDb('V', count, production, [this](const std::vector<std::string>& cells, int& row) { AddVehInstRow(cells, row); });
}

void CRuvenzaView::ListBioInstFromDb(int& count, bool production)
{
    ListInstFromDb('B', count, production, [this](const std::vector<std::string>& cells, int& row) { AddBioInstRow(cells, row); });
}

void CRuvenzaView::ListComInstFromDb(int& count, bool production)
{
    ListInstFromDb('C', count, production, [this](const std::vector<std::string>& cells, int& row) { AddComInstRow(cells, row); });
}

namespace {

// The cell of DASTAT in the rows of each database.
constexpr std::size_t kBioDastat = 6;
// One more than the column's place in the SELECT, as the file name was put in front: DASTAT is
// column 6 for component tests, so cell 7. In the same way it is 5 and 6 for biomechanics, 7 and 8
// for vehicles.
constexpr std::size_t kComDastat = 7;
constexpr std::size_t kVehDastat = 8;

} // namespace

// Adds a channel's mark and cells and moves row on to the next free index. Exactly one mark goes
// in per row, so that marks and rows stay aligned.
void CRuvenzaView::AddInstRow(const std::vector<std::string>& cells, std::size_t dastat, int& row)
{
    // A row is marked when DASTAT says NO, whatever its case or surrounding blanks. Too few cells
    // leave it unmarked.
    const bool marked = dastat < cells.size() &&
                        boost::algorithm::iequals(boost::algorithm::trim_copy(cells[dastat]), "NO");
    AddRowMark(marked);
    std::string name = cells.empty() ? std::string() : cells[0];
    if (name.empty())
        name = "????????????.???";
    // Save Curve Names writes this list, so channels marked as having no data are kept out of it.
    if (!marked)
        if (CRuvenzaDoc* document = GetDocument())
            document->FileNameList.push_back(name);
    // Column 0 inserts the row; the other cells can be set only once it exists.
    AddItem(row, 0, name);
    for (std::size_t column = 1; column < cells.size(); ++column)
        AddItem(row, static_cast<int>(column), cells[column]);
    ++row;
}

void CRuvenzaView::AddBioInstRow(const std::vector<std::string>& cells, int& row)
{
    AddInstRow(cells, kBioDastat, row);
}

void CRuvenzaView::AddComInstRow(const std::vector<std::string>& cells, int& row)
{
    AddInstRow(cells, kComDastat, row);
}

void CRuvenzaView::AddVehInstRow(const std::vector<std::string>& cells, int& row)
{
    AddInstRow(cells, kVehDastat, row);
}

// ---- Test listings ----

std::string CRuvenzaView::BuildTestListStatement(char database, bool production)
{
    return TestSelect(database) + (production ? "TEST" : "H_TEST") + " ORDER BY TSTNO";
}

std::string CRuvenzaView::BuildTestStatement(char database, bool production)
{
    return TestSelect(database) + (production ? "TEST" : "H_TEST") + " WHERE TSTNO=:TSTNO<int> ORDER BY TSTNO";
}

std::vector<std::string> CRuvenzaView::TestColumnHeadings(int databaseIndex)
{
    // The TEST statements read no MME column, so its heading goes too; otherwise the headings
    // after it would stand over the wrong cells.
    std::vector<std::string> headings = CRelatedTestInfo::Headings(databaseIndex);
    std::erase(headings, std::string("MME"));
    return headings;
}

void CRuvenzaView::SetupTestColumns()
{
    // The pane is emptied of rows, marks and columns, and the document's names go with them, since
    // a test listing has no channels to save.
    DeleteAll();
    if (CRuvenzaDoc* document = GetDocument())
        document->FileNameList.clear();
    const int index = DatabaseIndex();
    const std::vector<std::string> headings = TestColumnHeadings(index);
    for (std::size_t column = 0; column < headings.size(); ++column)
        AddColumn(headings[column], static_cast<int>(column));
    if (CWinApp* app = CWinApp::Get())
        app->GetProfile().WriteProfileString("Settings", "SubDbName", SchemaOfDatabaseIndex(index));
}

void CRuvenzaView::AddTestRow(const std::vector<std::string>& cells, int& row)
{
    // Here marks are stripes, not missing data. OnListAllTests starts the flag at false and it is
    // flipped before use, so rows 0, 2, 4 are marked and rows 1, 3, 5 are not.
    m_bMarkNextTest = !m_bMarkNextTest;
    AddRowMark(m_bMarkNextTest);
    for (std::size_t column = 0; column < cells.size(); ++column)
        AddItem(row, static_cast<int>(column), cells[column]);
    ++row;
}

namespace {

// Common reader of the three test listings. Each row goes to the pane as soon as it is fetched, so
// after a database error the rows read so far remain and row counts them.
template <class View>
void ReadTests(View& view, char database, int& row, bool production)
{
    const std::string sql = CRuvenzaView::BuildTestListStatement(database, production);
    view.QueryErrorShown = false;
    try {
        CStatement statement(CMainFrame::Get()->Connection, sql);
        CheckedQuery(statement);
        while (statement.Fetch()) {
            const std::vector<std::string> cells = ReadTestCells(statement, database);
            view.AddTestRow(cells, row);
            // The first cell is TSTNO in each of the three SELECTs.
            if (CMainFrame* frame = CMainFrame::Get())
                frame->SetMessageText("accessing test " + cells[0]);
        }
        if (CMainFrame* frame = CMainFrame::Get())
            frame->SetMessageText("Ready");
    } catch (const CDbError& error) {
        view.ShowOracleError(error);
    }
}

} // namespace

void CRuvenzaView::ListVehTests(int& row, bool production)
{
    ReadTests(*this, 'V', row, production);
}

void CRuvenzaView::ListBioTests(int& row, bool production)
{
    ReadTests(*this, 'B', row, production);
}

void CRuvenzaView::ListComTests(int& row, bool production)
{
    ReadTests(*this, 'C', row, production);
}

// Fills a pane whose columns SetupTestColumns has already made for the same database choice.
// Without a valid choice a message appears and the count shown is 0.
void CRuvenzaView::ListAllTests()
{
    const bool production = IsProduction();
    ClearRowMarks();
    int count = 0;
    switch (DatabaseIndex()) {
    case 0:
        ListBioTests(count, production);
        break;
    case 1:
        ListComTests(count, production);
        break;
    case 2:
        ListVehTests(count, production);
        break;
    default:
        AfxMessageBox("Please select a database name from the drop-list of the combo box.", MB_OK | MB_ICONERROR);
        break;
    }
    SetBarText(IDC_FOUND, std::to_string(count));
}

// Logs on first if need be and finds the child window before anything is cleared, so a cancelled
// log-on leaves the present listing as it was.
void CRuvenzaView::OnListAllTests()
{
    CMainFrame* frame = m_pMainFrame != nullptr ? m_pMainFrame : CMainFrame::Get();
    if (frame == nullptr)
        return;
    if (!frame->LoggedOn) {
        frame->LoggedOn = frame->LogOn();
        if (!frame->LoggedOn)
            return;
    }
    CChildFrame* child = GetChildFrame();
    if (child == nullptr)
        return;
    m_bMarkNextTest = false;
    SetupTestColumns();
    ListAllTests();
    AllTestsMode = true;
    SetStatusText("All test information");
    EnableFrameBarControl(child, IDC_LIST_TEST, false);
}

// Collects the numbers of the chosen table in ascending order, leaving out nulls. Without a valid
// database choice the former numbers stay.
void CRuvenzaView::LoadAllTestNumbers()
{
    const char database = LetterOfIndex(DatabaseIndex());
    if (database == '\0')
        return;
    AllTestNumbers.clear();
    QueryErrorShown = false;
    try {
        CStatement statement(m_pMainFrame->Connection, "SELECT TSTNO FROM " + SchemaOfLetter(database) + "." +
                                                           (IsProduction() ? "TEST" : "H_TEST") + " ORDER BY TSTNO");
        CheckedQuery(statement);
        while (statement.Fetch())
            if (const auto n = statement.GetInt(0))
                AllTestNumbers.push_back(*n);
    } catch (const CDbError& error) {
        // Drops what was read before the error, so a partial list is not mistaken for the full set
        // of tests.
        AllTestNumbers.clear();
        ShowOracleError(error);
    }
}

} // namespace ruvenza
