// Ruvenza's view: its first update, the channel columns of a listing, the status line and the bar's tooltips.
#include "DB APP/Ruvenza/RuvenzaView.h"

#include "DB APP/Ruvenza/ChildFrame.h"
#include "DB APP/Ruvenza/MainFrame.h"
#include "DB APP/Ruvenza/Resource.h"
#include "DB APP/Ruvenza/RuvenzaDoc.h"
#include "DB APP/Ruvenza/RuvenzaSettings.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Text.h"
#include "platform/ui/WinApp.h"

namespace ruvenza {

using namespace platform::ui;

namespace {

constexpr int kBarControls[] = {IDC_DBNAME,          IDC_PRODUCTION,    IDC_HOLDING,        IDC_LIST_INST,
                                IDC_TESTNUMBERS,     IDC_FOUND,         IDC_INST_CONDITION, IDC_TEST_CONDITION,
                                IDC_LIST_ALL_TESTS, IDC_STATUS_TEXT, IDC_LIST_TEST};

} // namespace

CRuvenzaView::CRuvenzaView() = default;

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
    m_pDocument = GetDocument();
    m_pMainFrame = CMainFrame::Get();
    if (CWnd* listTest = GetBarControl(IDC_LIST_TEST))
        listTest->EnableWindow(false);
    if (CWnd* status = GetBarControl(IDC_STATUS_TEXT))
        status->SetWindowText("Click on button, '?', or 'Help' to get User's Guide.");
    for (const int id : kBarControls) {
        CWnd* control = GetBarControl(id);
        if (control != nullptr && control->GetWidget() != nullptr)
            control->GetWidget()->setToolTip(ToQString(ToolTipText(id)));
    }
}

void CRuvenzaView::OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint)
{
    if (lHint == kHintWebSelectionCancelled) {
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
