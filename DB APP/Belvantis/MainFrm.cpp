// The Belvantis main frame: its bars, the information commands, the criterion combo and the tracking call at close.
#include "DB APP/Belvantis/MainFrm.h"

#include "DB APP/Belvantis/BelvantisDoc.h"
#include "DB APP/Belvantis/BelvantisView.h"
#include "DB APP/Belvantis/Resource.h"
#include "DB APP/Belvantis/SharedDialogs.h"
#include "criteria/auto/Belvantis.h"
#include "platform/ui/FrameworkIds.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Resources.h"
#include "platform/ui/WaitCursor.h"

#include <QImage>

namespace belvantis {

using namespace platform::ui;

CMainFrame::CMainFrame()
{
    // The View id and the Tool id of a command share one handler and one update handler, so both
    // are enabled and disabled together.
    for (const int id : {ID_VIEW_FILE_INFORMATION, ID_TOOL_FILE_INFORMATION}) {
        AddCommand(id, &CMainFrame::OnFileInformation);
        AddUpdateCommandUI(id, &CMainFrame::OnUpdateResultsCommand);
    }
    for (const int id : {ID_VIEW_INJURY_INFORMATION, ID_TOOL_INJURY_INFORMATION}) {
        AddCommand(id, &CMainFrame::OnInjuryInformation);
        AddUpdateCommandUI(id, &CMainFrame::OnUpdateResultsCommand);
    }
    AddCommand(ID_VIEW_ERROR_MESSAGES, [] {});
    AddUpdateCommandUI(ID_VIEW_ERROR_MESSAGES, [](CCmdUI* ui) { ui->Enable(false); });
    AddNotification(Notification::SelectionChanged, IDC_CRITERIA_COMBO, &CMainFrame::OnCriterionChanged);
    AddMessage(WM_FILL_CRITERIA_LIST, &CMainFrame::OnFillCriteriaList);
}

CMainFrame::~CMainFrame() = default;

bool CMainFrame::PreCreateWindow(CREATESTRUCT& cs)
{
    if (!CFrameWnd::PreCreateWindow(cs))
        return false;
    // Without this style the framework does not add the document's title to the frame's caption.
    cs.style &= ~FWS_ADDTOTITLE;
    // One unusable dimension replaces both: a request of 1200 by 0 becomes 1000 by 600.
    if (cs.cx <= 0 || cs.cy <= 0) {
        cs.cx = 1000;
        cs.cy = 600;
    }
    return true;
}

// Each failed step returns -1, which makes the creation of the window fail. The toolbar and the
// criteria bar are created before the rebar because AddBar takes them as its bands.
int CMainFrame::OnCreate(CREATESTRUCT* cs)
{
    if (CFrameWnd::OnCreate(cs) == -1)
        return -1;
    if (!m_toolBar.CreateFlat(this, IDR_MAINFRAME))
        return -1;
    if (!m_criteriaBar.Create(this, IDD_CRITERIA_BAR, CBRS_ALIGN_TOP, AFX_IDW_DIALOGBAR))
        return -1;
    const QImage background = CResources::Get().LoadBitmap(IDB_BAR_BACKGROUND);
    if (!m_reBar.Create(this) || !m_reBar.AddBar(&m_toolBar, nullptr, &background) ||
        !m_reBar.AddBar(&m_criteriaBar, nullptr, &background))
        return -1;
    if (!m_statusBar.CreateStandard(this))
        return -1;
    ShowCriteriaControls(false);
    return 0;
}

void CMainFrame::OnClose()
{
    // The tracking call runs when the program closes, not when its objects go.
    if (!m_tracked) {
        // Set before the call, so that a further close request, even one arriving while the call
        // runs, does not track a second time.
        m_tracked = true;
        TrackUsageAtClose(this);
    }
    CFrameWnd::OnClose();
}

// Null when there is no active document or it is of another type, so callers test the result.
CBelvantisDoc* CMainFrame::Document()
{
    return dynamic_cast<CBelvantisDoc*>(GetActiveDocument());
}

void CMainFrame::InitialUpdateFrame(CDocument* document, bool makeVisible)
{
    ShowCriteriaControls(false);
    CFrameWnd::InitialUpdateFrame(document, makeVisible);
}

void CMainFrame::ShowCriteriaControls(bool show)
{
    for (const int id : {IDC_CRITERIA_COMBO, IDC_CRITERIA_LABEL})
        if (CWnd* control = m_criteriaBar.GetDlgItem(id))
            control->ShowWindow(show ? SW_SHOW : SW_HIDE);
}

void CMainFrame::OnFileInformation()
{
    if (auto* view = dynamic_cast<CBelvantisView*>(GetActiveView()); view != nullptr && Document() != nullptr)
        view->ShowFileInformation();
}

void CMainFrame::OnInjuryInformation()
{
    if (auto* view = dynamic_cast<CBelvantisView*>(GetActiveView()); view != nullptr && Document() != nullptr)
        view->ShowInjuryInformation();
}

void CMainFrame::OnUpdateResultsCommand(CCmdUI* pCmdUI)
{
    // Enabled only when there are results and no computation is running, as the results may be
    // changing until it ends.
    if (CBelvantisDoc* doc = Document())
        pCmdUI->Enable(!doc->GetResults().empty() && !doc->IsComputing());
}

// Refills the combo, then settles the criterion in one of two ways. A document that has an id
// keeps it if the catalogue still contains it; otherwise the id is reset to 0 and the controls are
// hidden. A document with id 0 takes the combo's first entry. Nothing is recomputed here.
LRESULT CMainFrame::OnFillCriteriaList(WPARAM, LPARAM)
{
    CBelvantisDoc* doc = Document();
    auto* combo = m_criteriaBar.GetDlgItemAs<CComboBox>(IDC_CRITERIA_COMBO);
    if (doc == nullptr || combo == nullptr || m_criteriaBar.GetDlgItem(IDC_CRITERIA_LABEL) == nullptr)
        return 0;
    combo->ResetContent();
    for (const auto& criterion : doc->GetCatalogue())
        combo->AddString(criterion->GetCriterionName());
    const auto& catalogue = doc->GetCatalogue();
    if (doc->GetCriterionId() != 0) {
        std::shared_ptr<YqBelvantis> found;
        for (const auto& criterion : catalogue)
            if (criterion->GetCriterionId() == doc->GetCriterionId()) {
                found = criterion;
                break;
            }
        if (!found) {
            doc->SetCriterionId(0);
            ShowCriteriaControls(false);
            return 0;
        }
        combo->SetCurSel(combo->FindString(-1, found->GetCriterionName()));
        ShowCriteriaControls(true);
        return 0;
    }
    combo->SetCurSel(0);
    // The entry's text is read back and matched by name, because the combo's order need not be the
    // catalogue's. With an empty combo the text is empty and no criterion is found, which leads to
    // the reset below.
    const std::string text = combo->GetCount() > 0 ? combo->GetLBText(0) : std::string();
    for (const auto& criterion : catalogue)
        if (criterion->GetCriterionName() == text) {
            doc->SetCriterionId(criterion->GetCriterionId());
            ShowCriteriaControls(true);
            return 0;
        }
    doc->SetCriterionId(0);
    ShowCriteriaControls(false);
    return 0;
}

// Finds the criterion by the selected entry's text; no selection counts as an empty name.
void CMainFrame::OnCriterionChanged()
{
    CBelvantisDoc* doc = Document();
    auto* combo = m_criteriaBar.GetDlgItemAs<CComboBox>(IDC_CRITERIA_COMBO);
    if (doc == nullptr || combo == nullptr)
        return;
    const int selected = combo->GetCurSel();
    const std::string text = selected >= 0 ? combo->GetLBText(selected) : std::string();
    for (const auto& criterion : doc->GetCatalogue()) {
        if (criterion->GetCriterionName() == text) {
            // While a computation runs, neither the document's criterion nor its results are
            // touched.
            if (doc->IsComputing())
                return;
            CWaitCursor wait;
            // The id has to be stored first, as Recompute is not told which criterion to use.
            doc->SetCriterionId(criterion->GetCriterionId());
            doc->Recompute();
            return;
        }
    }
    // Reached when no criterion has the selected name. Id 0 means none chosen, so the next
    // OnFillCriteriaList starts from the combo's first entry.
    doc->SetCriterionId(0);
}

} // namespace belvantis
