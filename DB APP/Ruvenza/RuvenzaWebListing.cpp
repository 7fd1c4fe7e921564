// Ruvenza's listings of a test loaded through the web data service: its channels with and without an INST condition
// of the program's own language, the "!" check, the condition messages and the test's information.
#include "DB APP/Ruvenza/RuvenzaView.h"

#include "DB APP/Ruvenza/ChildFrame.h"
#include "DB APP/Ruvenza/ListDialogs.h"
#include "DB APP/Ruvenza/MainFrame.h"
#include "DB APP/Ruvenza/Resource.h"
#include "DB APP/Ruvenza/RuvenzaDoc.h"
#include "DB APP/Ruvenza/query/FilterCondition.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/WinApp.h"
#include "yq/model/BioTest.h"
#include "yq/model/ComTest.h"
#include "yq/model/VehicleTest.h"
#include "yqres/selection/DataSelection.h"

#include <boost/algorithm/string/case_conv.hpp>
#include <boost/algorithm/string/trim.hpp>

#include <algorithm>
#include <sstream>

namespace ruvenza {

using namespace platform::ui;

namespace {

// The row cells of a channel record in the order of the direct listing, and
// its condition slots (2 CURNO, 3 VEHNO, 4 SENLOC, 5 SENATT, 6 AXIS, 7 YUNITS,
// 8 DASTAT, 9 CHSTAT, 10 SENTYP), filled where the database has the field.
std::vector<std::string> Cells(const yq::bio::CInstrumentation& r, std::vector<std::string>& slots)
{
    const std::string curno = std::to_string(r.GetCURNO());
    // The slots vector is reused for each record. Slots 3, 4 and 9 are not written for this
    // database and so keep the empty text they were created with.
    slots[2] = curno;
    slots[5] = r.GetSENATT();
    slots[6] = r.GetAXIS();
    slots[7] = r.GetYUNITS();
    slots[8] = r.GetDASTAT();
    slots[10] = r.GetSENTYP();
    // Nine cells, in the order of the nine headings that SetupInstColumns makes for code 4.
    return {r.GetSIGNALNAME(), std::to_string(r.GetTestNumber()), curno, r.GetSENATT(), r.GetAXIS(), r.GetYUNITS(),
            r.GetDASTAT(), r.GetSENTYP(), r.GetINSCOM()};
}

std::vector<std::string> Cells(const yq::com::CInstrumentation& r, std::vector<std::string>& slots)
{
    const std::string curno = std::to_string(r.GetCURNO());
    const std::string vehno = std::to_string(r.GetVEHNO());
    slots[2] = curno;
    // The vehicle number fills a slot and a cell; slot 4 stays empty because this overload sets no
    // SENLOC.
    slots[3] = vehno;
    slots[5] = r.GetSENATT();
    slots[6] = r.GetAXIS();
    slots[7] = r.GetYUNITS();
    slots[8] = r.GetDASTAT();
    slots[9] = r.GetCHSTAT();
    slots[10] = r.GetSENTYP();
    // Eleven cells for the eleven headings of code 16. A cell added here needs a heading at the
    // same place.
    return {r.GetSIGNALNAME(), std::to_string(r.GetTestNumber()), curno, vehno, r.GetSENATT(), r.GetAXIS(),
            r.GetYUNITS(), r.GetDASTAT(), r.GetCHSTAT(), r.GetSENTYP(), r.GetINSCOM()};
}

std::vector<std::string> Cells(const yq::veh::CInstrumentation& r, std::vector<std::string>& slots)
{
    const std::string curno = std::to_string(r.GetCURNO());
    const std::string vehno = std::to_string(r.GetVEHNO());
    slots[2] = curno;
    slots[3] = vehno;
    slots[4] = r.GetSENLOC();
    slots[5] = r.GetSENATT();
    slots[6] = r.GetAXIS();
    slots[7] = r.GetYUNITS();
    slots[8] = r.GetDASTAT();
    slots[9] = r.GetCHSTAT();
    slots[10] = r.GetSENTYP();
    // The empty last cell stands in the place of the ISO-MME name, the thirteenth column of the
    // direct listing. The web headings for this database end at the twelfth.
    return {r.GetSIGNALNAME(), std::to_string(r.GetTestNumber()), curno, vehno, r.GetSENLOC(), r.GetSENATT(),
            r.GetAXIS(), r.GetYUNITS(), r.GetDASTAT(), r.GetCHSTAT(), r.GetSENTYP(), r.GetINSCOM(), std::string()};
}

std::string WebDateText(const std::tm& date)
{
    // An unset date has every field below 1.
    if (date.tm_mday < 1 && date.tm_mon < 1 && date.tm_year < 1)
        return {};
    return TestDateText(date);
}

std::string StreamText(double value)
{
    std::ostringstream out;
    // The stream's default format gives six significant digits and no trailing zeros: 56.0 becomes
    // "56" and 47.123456 becomes "47.1235".
    out << value;
    return out.str();
}

} // namespace

void CRuvenzaView::SetupInstColumns()
{
    // Rows and columns are cleared first, and the file names with them, since they belong to the
    // old rows.
    DeleteAll();
    CRuvenzaDoc* document = GetDocument();
    if (document != nullptr)
        document->FileNameList.clear();
    // The code comes from the document and not from the combo, because the loaded test decides
    // which columns are needed. Without a document only the five common columns are made.
    const int code = document != nullptr ? document->DatabaseCode : 0;
    std::vector<std::string> headings{"          Filename         ", "Tstno", "Curno"};
    std::string schema;
    switch (code) {
    case 4:
        headings.insert(headings.end(), {"Senatt", "Axis", "Yunits", "Dastat"});
        schema = "BIODB";
        break;
    case 16:
        headings.insert(headings.end(), {"Vehno", "Senatt", "Axis", "Yunits", "Dastat", "Chstat"});
        schema = "COMDB";
        break;
    case 256:
        headings.insert(headings.end(), {"Vehno", "Senloc", "Senatt", "Axis", "Yunits", "Dastat", "Chstat"});
        schema = "VEHDB";
        break;
    default:
        break;
    }
    // These two close the row for each database, so they are added after the columns of the
    // switch.
    headings.insert(headings.end(), {"Sentyp", "                Inscom                            "});
    for (std::size_t column = 0; column < headings.size(); ++column)
        AddColumn(headings[column], static_cast<int>(column));
    // Stores the schema under the same entry as SetupBarInstColumns, so the latest listing of
    // either kind decides its value.
    if (CWinApp* app = CWinApp::Get())
        app->GetProfile().WriteProfileString("Settings", "SubDbName", schema);
}

namespace {

// The channel records of the loaded test, or nullptr when the selection holds none of that database.
template <class Test>
const auto* Records(const std::shared_ptr<Test>& test)
{
    // The pointer leads into the test object, so it may be used only while the caller keeps that
    // test alive.
    return test ? &test->GetInstrumentationList() : nullptr;
}

} // namespace

template <class List, class AddRow>
static int ListWebRecords(const List* records, std::string& lastListed, AddRow&& addRow)
{
    // With no records the last listed test keeps its earlier value; an empty list, in contrast,
    // clears it below.
    if (records == nullptr)
        return 0;
    // The loop runs over its own copy of the list, so changes to the document's list while rows
    // are added do not disturb it.
    const auto copy = *records;
    int row = 0;
    // One vector serves the whole loop, as Cells overwrites the same slots for each record of a
    // type. The plain listing needs only the returned cells.
    std::vector<std::string> slots(CFilterCondition::kSlots);
    for (const auto& record : copy)
        addRow(Cells(*record, slots), row);
    lastListed = copy.empty() ? std::string() : std::to_string(copy.back()->GetTestNumber());
    return row;
}

// With a condition: -1 stops the vehicle listing with no rows; the others skip the record.
template <class List, class AddRow>
static int ListWebRecordsWhere(CFilterCondition& condition, const List* records, bool stopOnError,
                               std::string& lastListed, AddRow&& addRow)
{
    if (records == nullptr)
        return 0;
    const auto copy = *records;
    int row = 0;
    std::vector<std::string> slots(CFilterCondition::kSlots);
    for (const auto& record : copy) {
        // Set before the condition is tested, so it names the last record examined even when that
        // record was not listed.
        lastListed = std::to_string(record->GetTestNumber());
        // Cells must run before SetValues, because it fills the slots that the condition is
        // evaluated on.
        const std::vector<std::string> cells = Cells(*record, slots);
        condition.SetValues(slots);
        const int met = condition.Evaluate();
        // Only 1 lists the record. A 0 passes over it, and -1 does the same unless stopOnError is
        // set.
        if (met == 1) {
            addRow(cells, row);
        } else if (met == -1 && stopOnError) {
            row = 0;
            break;
        }
    }
    return row;
}

int CRuvenzaView::ListWebVehInst()
{
    CRuvenzaDoc* document = GetDocument();
    if (document == nullptr || !document->DataSelection)
        return 0;
    // The test returned by GetVehicleTest lives until the end of this full expression, which
    // covers the whole listing that uses the pointer from Records.
    return ListWebRecords(Records(document->DataSelection->GetVehicleTest()), LastListedTest,
                          [this](const std::vector<std::string>& cells, int& row) { AddVehInstRow(cells, row); });
}

int CRuvenzaView::ListWebComInst()
{
    CRuvenzaDoc* document = GetDocument();
    if (document == nullptr || !document->DataSelection)
        return 0;
    // The row function must be the one for this database, since it has to know where DASTAT stands
    // among the cells.
    return ListWebRecords(Records(document->DataSelection->GetComTest()), LastListedTest,
                          [this](const std::vector<std::string>& cells, int& row) { AddComInstRow(cells, row); });
}

int CRuvenzaView::ListWebBioInst()
{
    CRuvenzaDoc* document = GetDocument();
    if (document == nullptr || !document->DataSelection)
        return 0;
    return ListWebRecords(Records(document->DataSelection->GetBioTest()), LastListedTest,
                          [this](const std::vector<std::string>& cells, int& row) { AddBioInstRow(cells, row); });
}

int CRuvenzaView::ListWebVehInstWhere(const std::string& text)
{
    // The text arrives trimmed and in capitals from ListWebTest, and the letter tells the
    // condition which database it is for.
    CFilterCondition condition('v', text);
    CRuvenzaDoc* document = GetDocument();
    if (document == nullptr || !document->DataSelection || !document->DataSelection->GetVehicleTest())
        return 0;
    // The true makes a failed evaluation end the vehicle listing with a count of 0.
    const int rows = ListWebRecordsWhere(condition, Records(document->DataSelection->GetVehicleTest()), true,
                                         LastListedTest,
                                         [this](const std::vector<std::string>& cells, int& row) { AddVehInstRow(cells, row); });
    // Messages gathered over all records are shown once, after the loop, and not record by record.
    ShowConditionErrors(condition);
    return rows;
}

int CRuvenzaView::ListWebComInstWhere(const std::string& text)
{
    CFilterCondition condition('c', text);
    CRuvenzaDoc* document = GetDocument();
    if (document == nullptr || !document->DataSelection || !document->DataSelection->GetComTest())
        return 0;
    // The false lets the listing go on after a record whose evaluation failed; the messages still
    // appear afterwards.
    const int rows = ListWebRecordsWhere(condition, Records(document->DataSelection->GetComTest()), false,
                                         LastListedTest,
                                         [this](const std::vector<std::string>& cells, int& row) { AddComInstRow(cells, row); });
    ShowConditionErrors(condition);
    return rows;
}

int CRuvenzaView::ListWebBioInstWhere(const std::string& text)
{
    CFilterCondition condition('b', text);
    CRuvenzaDoc* document = GetDocument();
    if (document == nullptr || !document->DataSelection || !document->DataSelection->GetBioTest())
        return 0;
    // As for COM, a record whose evaluation fails is left out and the next one is tried.
    const int rows = ListWebRecordsWhere(condition, Records(document->DataSelection->GetBioTest()), false,
                                         LastListedTest,
                                         [this](const std::vector<std::string>& cells, int& row) { AddBioInstRow(cells, row); });
    ShowConditionErrors(condition);
    return rows;
}

bool CRuvenzaView::CheckNotOperator(const std::string& condition)
{
    for (std::size_t i = 0; i < condition.size(); ++i) {
        if (condition[i] != '!')
            continue;
        // A "!" at the very end has no next character and is given '\0', so it is refused as well.
        // "AXIS!='XG'" passes, while "! (" fails because of the blank.
        const char next = i + 1 < condition.size() ? condition[i + 1] : '\0';
        if (next != '(' && next != '=') {
            AfxMessageBox("Operator '!' error: It must be used as '!(...)' or '!='.", MB_OK);
            return false;
        }
    }
    return true;
}

void CRuvenzaView::ShowConditionErrors(const CFilterCondition& condition)
{
    std::vector<std::string> messages = condition.GetMessages();
    if (messages.empty())
        return;
    // std::unique removes only neighbours that are equal, so the messages must be sorted first.
    // The same message from many records then appears once: b, a, b becomes a, b.
    std::sort(messages.begin(), messages.end());
    messages.erase(std::unique(messages.begin(), messages.end()), messages.end());
    std::string text = "Errors may be found from messages below:\n\r";
    for (const std::string& message : messages)
        text += "\n\r" + message;
    AfxMessageBox(text, MB_OK);
}

void CRuvenzaView::ListWebTest()
{
    CRuvenzaDoc* document = GetDocument();
    if (document == nullptr || GetChildFrame() == nullptr)
        return;
    // The condition is read straight from the bar, so pressing List INST in the web entry applies
    // whatever the box holds at that moment.
    std::string condition = BarText(IDC_INST_CONDITION);
    // Columns and row marks are renewed before any row is added, because the row functions count
    // from 0 again.
    SetupInstColumns();
    ClearRowMarks();
    int count = 0;
    const int code = document->DatabaseCode;
    boost::algorithm::trim(condition);
    if (condition.empty()) {
        // The combo follows the loaded test only in a listing without a condition: code 4 selects
        // entry 0, 16 entry 1 and 256 entry 2. An unknown code leaves it alone.
        int index = -1;
        if (code == 4) {
            count = ListWebBioInst();
            index = 0;
        } else if (code == 16) {
            count = ListWebComInst();
            index = 1;
        } else if (code == 256) {
            count = ListWebVehInst();
            index = 2;
        }
        if (index >= 0)
            if (auto* combo = dynamic_cast<CComboBox*>(GetBarControl(IDC_DBNAME)))
                combo->SetCurSel(index);
    } else {
        // Capitals are set before the check and the evaluation, so a condition can be typed in
        // either case, its quoted values included.
        boost::algorithm::to_upper(condition);
        // A refused condition has already shown its message; the list then stays empty under its
        // new headings.
        if (!CheckNotOperator(condition))
            return;
        if (code == 4)
            count = ListWebBioInstWhere(condition);
        else if (code == 16)
            count = ListWebComInstWhere(condition);
        else if (code == 256)
            count = ListWebVehInstWhere(condition);
    }
    if (count > 0) {
        EnableBarControl(IDC_LIST_TEST, true);
        SetBarText(IDC_FOUND, std::to_string(count));
        // Shows the number of the last record examined, which the listing functions left in
        // LastListedTest.
        SetBarText(IDC_TESTNUMBERS, LastListedTest);
        SetStatusText("Instrumentation through WEB:");
        // Drops the tests of an earlier direct query, which do not belong to the rows now shown.
        TestList.clear();
        EnableQueryControls();
        return;
    }
    // With nothing listed there is no test to give information about, so the button is switched
    // off again.
    EnableBarControl(IDC_LIST_TEST, false);
    ShowNoTestAdvice();
    SetBarText(IDC_FOUND, "0");
}

namespace {

// The three databases have test records of different types with these getters in common, so a
// template makes the first five cells for them.
template <class Record>
std::vector<std::string> CommonHead(const Record& t)
{
    return {std::to_string(t.GetTestNumber()), t.GetTITLE(), t.GetTSTREF(), WebDateText(t.GetTSTDAT()), t.GetTSTPRF()};
}

} // namespace

void CRuvenzaView::GetWebVehTestInfo(std::vector<std::string>& texts) const
{
    CRuvenzaDoc* document = GetDocument();
    if (document == nullptr || !document->DataSelection)
        return;
    const auto test = document->DataSelection->GetVehicleTest();
    // Both the test and its record must be there. Checking before the assignment keeps the
    // caller's texts whole, with no half-filled result.
    if (!test || !test->GetTest())
        return;
    const auto& t = *test->GetTest();
    texts = CommonHead(t);
    // Six cells follow the common five. The closing speed goes through StreamText, so it is not
    // padded to a fixed number of decimals.
    texts.insert(texts.end(), {t.GetTSTCFN(), StreamText(t.GetCLSSPD()), std::to_string(t.GetIMPANG()), t.GetTSTTYP(),
                               std::to_string(t.GetTOTCRV()), t.GetTSTCOM()});
}

void CRuvenzaView::GetWebBioTestInfo(std::vector<std::string>& texts) const
{
    CRuvenzaDoc* document = GetDocument();
    if (document == nullptr || !document->DataSelection)
        return;
    const auto test = document->DataSelection->GetBioTest();
    if (!test || !test->GetTest())
        return;
    const auto& t = *test->GetTest();
    texts = CommonHead(t);
    // Differs from the vehicle order in one place: the ninth cell is OCCTYP where a vehicle test
    // has TSTTYP.
    texts.insert(texts.end(), {t.GetTSTCFN(), StreamText(t.GetCLSSPD()), std::to_string(t.GetIMPANG()), t.GetOCCTYP(),
                               std::to_string(t.GetTOTCRV()), t.GetTSTCOM()});
}

void CRuvenzaView::GetWebComTestInfo(std::vector<std::string>& texts) const
{
    CRuvenzaDoc* document = GetDocument();
    if (document == nullptr || !document->DataSelection)
        return;
    const auto test = document->DataSelection->GetComTest();
    if (!test || !test->GetTest())
        return;
    const auto& t = *test->GetTest();
    texts = CommonHead(t);
    // Only three cells follow the common five, eight in all, as this database's row has no
    // configuration, speed or angle.
    texts.insert(texts.end(), {t.GetTSTTYP(), std::to_string(t.GetTOTCRV()), t.GetTSTCOM()});
}

} // namespace ruvenza
