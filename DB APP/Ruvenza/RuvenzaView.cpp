// Ruvenza's view: its first update, the channel columns of a listing, the status line and the bar's tooltips.
#include "DB APP/Ruvenza/RuvenzaView.h"

#include "DB APP/Ruvenza/ChildFrame.h"
#include "DB APP/Ruvenza/MainFrame.h"
#include "DB APP/Ruvenza/Resource.h"
#include "DB APP/Ruvenza/RuvenzaDoc.h"
#include "DB APP/Ruvenza/RuvenzaSettings.h"
#include "DB APP/Ruvenza/query/SqlCondition.h"
#include "DB APP/Ruvenza/query/TestRangeParser.h"
#include "yqres/print/Page.h"
#include "yqres/print/PrintTableFit.h"
#include "platform/print/PreviewView.h"
#include "platform/print/ViewPrinting.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/ListCtrl.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Text.h"
#include "platform/ui/WinApp.h"

#include <boost/algorithm/string/case_conv.hpp>
#include <boost/algorithm/string/trim.hpp>

#include <algorithm>
#include <charconv>

namespace ruvenza {

using namespace platform::ui;

namespace {

// Turns the choices in the child window's query bar into a channel listing. OnListInst either
// relists the loaded web test or logs on, reads the boxes, builds TestList and hands it to
// ListInst, which picks the reader by the combo's index. That index also chooses the headings, so
// columns and reader must agree on it. AllTestsMode decides whether selecting a row starts a new
// listing for that row's test. The bar is reached through the parent frame, and the helpers cope
// with a missing frame or control.
constexpr int kBarControls[] = {IDC_DBNAME,          IDC_PRODUCTION,    IDC_HOLDING,        IDC_LIST_INST,
                                IDC_TESTNUMBERS,     IDC_FOUND,         IDC_INST_CONDITION, IDC_TEST_CONDITION,
                                IDC_LIST_ALL_TESTS, IDC_STATUS_TEXT, IDC_LIST_TEST};

} // namespace

CRuvenzaView::CRuvenzaView()
{
    AddCommand(IDC_LIST_INST, &CRuvenzaView::OnListInst);
    AddCommand(IDC_LIST_ALL_TESTS, &CRuvenzaView::OnListAllTests);
    AddCommand(IDC_LIST_TEST, &CRuvenzaView::OnListTest);
    AddCommand(ID_EDIT_COPY, &CRuvenzaView::OnEditCopy);
    // The print entry points are free functions that take the view, so lambdas bind them to this
    // object.
    AddCommand(ID_FILE_PRINT, [this] { platform::print::OnFilePrint(*this); });
    AddCommand(ID_FILE_PRINT_DIRECT, [this] { platform::print::OnFilePrint(*this, true); });
    AddCommand(ID_FILE_PRINT_PREVIEW, [this] { platform::print::OnFilePrintPreview(*this); });
}

// Defined here and not in the header, because the unique_ptr members hold types that the header
// only declares. Their destruction needs the full definitions included by this file.
CRuvenzaView::~CRuvenzaView() = default;

std::string CRuvenzaView::BarText(int id) const
{
    CWnd* control = GetBarControl(id);
    // A missing control reads as an empty text, so for OnListInst a missing test box is the same
    // as an empty one.
    return control != nullptr ? control->GetWindowText() : std::string();
}

void CRuvenzaView::SetBarText(int id, const std::string& text)
{
    if (CWnd* control = GetBarControl(id))
        control->SetWindowText(text);
}

int CRuvenzaView::DatabaseIndex() const
{
    auto* combo = dynamic_cast<CComboBox*>(GetBarControl(IDC_DBNAME));
    // Without a combo the answer is -1, which ListInst treats as no database chosen.
    return combo != nullptr ? combo->GetCurSel() : -1;
}

bool CRuvenzaView::IsProduction() const
{
    auto* production = dynamic_cast<CButton*>(GetBarControl(IDC_PRODUCTION));
    // A missing check box counts as not checked.
    return production != nullptr && production->GetCheck() == BST_CHECKED;
}

void CRuvenzaView::SetMessageText(const std::string& text)
{
    // The cached pointer is set by OnInitialUpdate; before that the frame is looked up.
    if (CMainFrame* frame = m_pMainFrame != nullptr ? m_pMainFrame : CMainFrame::Get())
        frame->SetMessageText(text);
}

void CRuvenzaView::EnableFrameBarControl(CChildFrame* frame, int id, bool enable)
{
    if (frame == nullptr)
        return;
    if (CWnd* control = frame->DialogBar.GetDlgItem(id))
        control->EnableWindow(enable);
}

void CRuvenzaView::EnableBarControl(int id, bool enable)
{
    EnableFrameBarControl(GetChildFrame(), id, enable);
}

void CRuvenzaView::EnableQueryControls()
{
    const CMainFrame* frame = m_pMainFrame != nullptr ? m_pMainFrame : CMainFrame::Get();
    // Only entry mode 1 enables these controls; any other mode, or no main frame, disables them.
    // The INST condition box is not in the list, since a web listing reads it too.
    const bool win = frame != nullptr && frame->EntryMode == 1;
    for (const int id : {IDC_DBNAME, IDC_PRODUCTION, IDC_HOLDING, IDC_LIST_ALL_TESTS, IDC_TESTNUMBERS, IDC_TEST_CONDITION})
        EnableBarControl(id, win);
}

void CRuvenzaView::CleanInputText(std::string& text)
{
    boost::algorithm::trim(text);
    // Trimming deals only with the ends, so line breaks inside the text are removed here:
    // "1,\r\n2" becomes "1,2".
    std::erase_if(text, [](char c) { return c == '\n' || c == '\r'; });
}

void CRuvenzaView::OnListInst()
{
    CMainFrame* frame = m_pMainFrame != nullptr ? m_pMainFrame : CMainFrame::Get();
    if (frame == nullptr || GetChildFrame() == nullptr)
        return;
    // In the web entry nothing is queried from the database. The hint takes the same path as a
    // freshly loaded test, so the current INST condition is applied to it again.
    if (frame->EntryMode == 0) {
        OnUpdate(nullptr, kHintWebTestLoaded, nullptr);
        return;
    }
    // The result is kept in the main frame, so a later query does not ask again once a log-on has
    // succeeded. A refused log-on leaves the present rows and columns alone.
    if (!frame->LoggedOn) {
        frame->LoggedOn = frame->LogOn();
        if (!frame->LoggedOn)
            return;
    }
    // Old rows and columns go before the input is checked, so an empty test box ends with the new
    // headings over an empty list.
    SetupBarInstColumns();
    // The boxes are read whole, however long.
    TestNumberText = BarText(IDC_TESTNUMBERS);
    CleanInputText(TestNumberText);
    if (TestNumberText.empty()) {
        AfxMessageBox("Please enter test numbers and/or their ranges before querying.", MB_OK);
        SetBarText(IDC_FOUND, "");
        return;
    }
    InstCondition = BarText(IDC_INST_CONDITION);
    TestCondition = BarText(IDC_TEST_CONDITION);
    // Both conditions are cleaned and put in capitals before ListInst runs, because the statements
    // are built from these members and not from the boxes.
    for (std::string* condition : {&InstCondition, &TestCondition}) {
        CleanInputText(*condition);
        boost::algorithm::to_upper(*condition);
    }
    TestList.clear();
    BuildTestList();
    ListInst();
    // The rows are channels now, so selecting one must no longer start a query for a test.
    AllTestsMode = false;
}

void CRuvenzaView::BuildTestList()
{
    // Plain digits skip the grammar and the loading of all test numbers: "123" becomes the single
    // test 123, while "1-4" goes to the parser.
    const bool digits = !TestNumberText.empty() &&
                        std::all_of(TestNumberText.begin(), TestNumberText.end(), [](char c) { return c >= '0' && c <= '9'; });
    if (digits) {
        int number = 0;
        const auto [end, error] = std::from_chars(TestNumberText.data(), TestNumberText.data() + TestNumberText.size(), number);
        // A number too large for a test number selects nothing.
        TestList.clear();
        // For "99999999999" from_chars reports a value out of range, TestList stays empty and
        // ListInst shows 0.
        if (error == std::errc())
            TestList.push_back(number);
        return;
    }
    // The parser works on the numbers of the chosen table, so they must be loaded before it is
    // created.
    LoadAllTestNumbers();
    CTestRangeParser parser(AllTestNumbers);
    parser.Parse(TestNumberText);
    TestList = parser.GetResult();
}

void CRuvenzaView::ListInst()
{
    // With no test left, no reader runs; the count is set to 0 and the advice is shown.
    if (TestList.empty()) {
        SetBarText(IDC_FOUND, "0");
        ShowNoTestAdvice();
        return;
    }
    const bool production = IsProduction();
    ClearRowMarks();
    int count = 0;
    const int index = DatabaseIndex();
    // The order 0 BIO, 1 COM, 2 VEH must match InstColumnHeadings, or the cells would land under
    // the wrong headings. The readers raise count through the reference; with no database chosen
    // it stays 0.
    switch (index) {
    case 0:
        ListBioInstFromDb(count, production);
        break;
    case 1:
        ListComInstFromDb(count, production);
        break;
    case 2:
        ListVehInstFromDb(count, production);
        break;
    default:
        AfxMessageBox("Please select a database name from the drop-list of the combo box.", MB_OK | MB_ICONERROR);
        break;
    }
    if (index >= 0)
        if (auto* combo = dynamic_cast<CComboBox*>(GetBarControl(IDC_DBNAME)))
            combo->SetCurSel(index);
    SetBarText(IDC_FOUND, std::to_string(count));
    if (count > 0) {
        SetStatusText("All queried INST Info");
        // The test information is offered only when channels were found, since it is asked for the
        // tests in TestList.
        EnableBarControl(IDC_LIST_TEST, true);
        return;
    }
    EnableBarControl(IDC_LIST_TEST, false);
    ShowNoTestAdvice();
}

bool CRuvenzaView::OnChildNotify(CNotification& notification)
{
    // The new listing is made before the base class handles the notification. Outside the
    // all-tests listing a change of selection goes straight to the base class.
    if (notification.code == Notification::ItemChanged && AllTestsMode) {
        OnListItemChanged(notification.item);
        return CListViewExt::OnChildNotify(notification);
    }
    return CListViewExt::OnChildNotify(notification);
}

void CRuvenzaView::OnListItemChanged(int item)
{
    if (!AllTestsMode)
        return;
    CListCtrl& list = GetListCtrl();
    // An item change is also reported when a row loses its selection, so the row's present state
    // is checked.
    if (item < 0 || (list.GetItemState(item, LVIS_SELECTED) & LVIS_SELECTED) == 0)
        return;
    // The search from -1 finds the topmost selected row, which need not be the one that changed.
    const int selected = list.GetNextItem(-1, LVNI_SELECTED);
    if (selected < 0)
        return;
    const std::string text = list.GetItemText(selected, 0);
    SetBarText(IDC_TESTNUMBERS, text);
    int number = 0;
    std::from_chars(text.data(), text.data() + text.size(), number);
    TestList = {number};
    // The rows go with the columns: the rest of this notification must not reach them.
    AllTestsMode = false;
    SetupBarInstColumns();
    ListInst();
    // Replaces the status text that ListInst has written.
    SetStatusText("Instrumentation information");
}

CRuvenzaDoc* CRuvenzaView::GetDocument() const
{
    return dynamic_cast<CRuvenzaDoc*>(CListViewExt::GetDocument());
}

CChildFrame* CRuvenzaView::GetChildFrame() const
{
    return dynamic_cast<CChildFrame*>(GetParentFrame());
}

CWnd* CRuvenzaView::GetBarControl(int id) const
{
    CChildFrame* frame = GetChildFrame();
    return frame != nullptr ? frame->DialogBar.GetDlgItem(id) : nullptr;
}

void CRuvenzaView::OnInitialUpdate()
{
    CListViewExt::OnInitialUpdate();
    // The document and the main frame are cached here once the base class has done its own set-up.
    m_pDocument = GetDocument();
    m_pMainFrame = CMainFrame::Get();
    if (CWnd* listTest = GetBarControl(IDC_LIST_TEST))
        listTest->EnableWindow(false);
    if (CWnd* status = GetBarControl(IDC_STATUS_TEXT))
        status->SetWindowText("Click on button, '?', or 'Help' to get User's Guide.");
    for (const int id : kBarControls) {
        CWnd* control = GetBarControl(id);
        // The text is empty for controls without a case in ToolTipText, which leaves them without
        // a tooltip.
        if (control != nullptr && control->GetWidget() != nullptr)
            control->GetWidget()->setToolTip(ToQString(ToolTipText(id)));
    }
}

void CRuvenzaView::OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint)
{
    if (lHint == kHintWebSelectionCancelled) {
        // The close message is posted, not sent, so the window is closed after this update has
        // returned and not while the view is still running it.
        if (CFrameWnd* frame = GetParentFrame())
            frame->PostMessage(WM_CLOSE);
        return;
    }
    if (lHint == kHintWebTestLoaded) {
        ListWebTest();
        return;
    }
    CListViewExt::OnUpdate(pSender, lHint, pHint);
}

std::vector<std::string> CRuvenzaView::InstColumnHeadings(int databaseIndex)
{
    // The order here is the order of the cells in a row: three common columns, those of the
    // database, then the common end. That makes 9 columns for index 0, 11 for 1 and 13 for 2; with
    // -1 only the 5 common ones remain.
    std::vector<std::string> headings{"          Filename         ", "Tstno", "Curno"};
    switch (databaseIndex) {
    case 0:
        headings.insert(headings.end(), {"Senatt", "Axis", "Yunits", "Dastat"});
        break;
    case 1:
        headings.insert(headings.end(), {"Vehno", "Senatt", "Axis", "Yunits", "Dastat", "Chstat"});
        break;
    case 2:
        headings.insert(headings.end(), {"Vehno", "Senloc", "Senatt", "Axis", "Yunits", "Dastat", "Chstat"});
        break;
    default:
        break;
    }
    headings.insert(headings.end(), {"Sentyp", "            InsCom               "});
    if (databaseIndex == 2)
        headings.push_back("       ISO-MME name       ");
    return headings;
}

void CRuvenzaView::SetupBarInstColumns()
{
    DeleteAll();
    // The names belong to the rows just deleted; the row readers fill the list again.
    if (CRuvenzaDoc* document = GetDocument())
        document->FileNameList.clear();
    int index = -1;
    if (auto* combo = dynamic_cast<CComboBox*>(GetBarControl(IDC_DBNAME)))
        index = combo->GetCurSel();
    const std::vector<std::string> headings = InstColumnHeadings(index);
    for (std::size_t column = 0; column < headings.size(); ++column)
        AddColumn(headings[column], static_cast<int>(column));
    if (CWinApp* app = CWinApp::Get())
        app->GetProfile().WriteProfileString("Settings", "SubDbName", SchemaOfDatabaseIndex(index));
}

void CRuvenzaView::SetStatusText(const std::string& text)
{
    const CMainFrame* frame = m_pMainFrame != nullptr ? m_pMainFrame : CMainFrame::Get();
    // Without a main frame the identifier is empty and the text ends after " from ". With
    // "KWVDB.zorva.example" it ends in " from KWVDB database:".
    const std::string shown = StatusText(text, frame != nullptr ? frame->GetConnectIdentifier() : std::string());
    if (CWnd* status = GetBarControl(IDC_STATUS_TEXT))
        status->SetWindowText(shown);
}

std::string CRuvenzaView::ToolTipText(int id)
{
    switch (id) {
    case IDC_LIST_INST:
        return "Query about instrumentation data";
    case IDC_TESTNUMBERS:
        return "e.g: \"1and 3,4,between1,(and)5,1-4 3--6from90,to15,<20>8;<25>=30<=40,...\"";
    case IDC_INST_CONDITION:
        return "Inst Info. e.g: \"axis='Xg' and (sentyp='ac' OR senatt='SLeD')\"";
    case IDC_TEST_CONDITION:
        return "Test Info. e.g: \"tstcfn='sln' and (occtyp='h3' OR impang>0)\"";
    case IDC_LIST_ALL_TESTS:
        return "Query about test inforamtion of all tests";
    case IDC_LIST_TEST:
        return "Query about relative test information of the listed instrumentaion information";
    default:
        return {};
    }
}

} // namespace ruvenza
