// The span, accelerometer and message dialogs (IDD_AHOF_DURATION, IDD_CURVE_LIST, IDD_ERRORS).
#include "DB APP/Dremholt/dialogs/DremholtDialogs.h"

#include "DB APP/Dremholt/dialogs/DialogTemplates.h"
#include "DB APP/Dremholt/dialogs/Resource.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/MessageBox.h"

#include <QApplication>

#include <cmath>
#include <cstdio>

namespace dremholt {

using namespace platform::ui;

namespace {

// time / DEL cut toward zero, less NFP; false when it is no index.
bool IndexOf(float time, float del, int nfp, int& index)
{
    const float samples = time / del;
    if (!std::isfinite(samples) || std::fabs(samples) > 1.0e9f)
        return false;
    index = static_cast<int>(samples) - nfp;
    return index >= 0;
}

} // namespace

CAhofDurationDlg::CAhofDurationDlg(CWnd* parent) : CDialog(DremholtDialogTemplate(IDD_AHOF_DURATION), parent)
{
}

bool CAhofDurationDlg::OnInitDialog()
{
    m_startTime = static_cast<float>(m_nfp + m_startIndex) * m_del;
    m_stopTime = static_cast<float>(m_nfp + m_stopIndex) * m_del;
    return CDialog::OnInitDialog();
}

void CAhofDurationDlg::DoDataExchange(CDataExchange* pDX)
{
    DDX_Text(pDX, IDC_START_TIME, m_startTime);
    DDX_Text(pDX, IDC_STOP_TIME, m_stopTime);
}

void CAhofDurationDlg::OnOK()
{
    if (!UpdateData(true))
        return;
    if (!(m_startTime < m_stopTime)) {
        AfxMessageBox("Incorrect Time Range");
        GetDlgItem(IDC_START_TIME)->SetFocus();
        return;
    }
    // A force without a time step has no sample times to turn the span into.
    if (!(m_del > 0.0f)) {
        AfxMessageBox("The barrier force has no time step (DEL): no time range can be chosen.",
                      MB_OK | MB_ICONWARNING);
        return;
    }
    int start = 0;
    int stop = 0;
    if (!IndexOf(m_startTime, m_del, m_nfp, start) || !IndexOf(m_stopTime, m_del, m_nfp, stop)) {
        QApplication::beep();
        return;
    }
    m_startIndex = start;
    m_stopIndex = stop;
    EndDialog(IDOK);
}

CCurveList::CCurveList(CWnd* parent) : CDialog(DremholtDialogTemplate(IDD_CURVE_LIST), parent)
{
    SetHandler(Notification::Clicked, IDC_SELECT_ALL, [this] { OnSelectAll(); });
}

bool CCurveList::OnInitDialog()
{
    CDialog::OnInitDialog();
    auto* list = GetDlgItemAs<CListBox>(IDC_CURVE_LIST);
    list->ResetContent();
    for (const auto& accelerometer : m_accelerometers) {
        if (!accelerometer || !accelerometer->m_record)
            continue;
        const int curve = accelerometer->m_record->GetCURNO();
        const int index = list->AddString(accelerometer->m_record->GetSENATT() + " - #" + std::to_string(curve));
        list->SetItemData(index, static_cast<DWORD_PTR>(curve));
        list->SetSel(index, accelerometer->m_plotted != 0);
    }
    return true;
}

void CCurveList::OnSelectAll()
{
    auto* list = GetDlgItemAs<CListBox>(IDC_CURVE_LIST);
    if (list->GetCount() > 0)
        list->SelItemRange(true, 0, list->GetCount() - 1);
}

void CCurveList::OnOK()
{
    for (const auto& accelerometer : m_accelerometers)
        if (accelerometer)
            accelerometer->m_plotted = 0;
    const auto* list = GetDlgItemAs<CListBox>(IDC_CURVE_LIST);
    for (const int index : list->GetSelItems()) {
        const int curve = static_cast<int>(list->GetItemData(index));
        const auto found = FindAccelerometer(m_accelerometers.begin(), m_accelerometers.end(), curve);
        if (found != m_accelerometers.end())
            (*found)->m_plotted = 1;
    }
    EndDialog(IDOK);
}

CErrorDlg::CErrorDlg(CWnd* parent) : CDialog(DremholtDialogTemplate(IDD_ERRORS), parent)
{
}

bool CErrorDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    SetDlgItemText(IDC_ERROR_TEXT, m_text);
    return true;
}

// ---- COptionsDlg

COptionsDlg::COptionsDlg(CWnd* parent) : CDialog(DremholtDialogTemplate(IDD_OPTIONS), parent)
{
    SetHandler(Notification::Clicked, IDC_TRUNCATE_ALL, [this] { OnClicked(IDC_USE_MIN_TIME); });
    SetHandler(Notification::Clicked, IDC_USE_MIN_TIME, [this] { OnClicked(IDC_MIN_TIME); });
    SetHandler(Notification::Clicked, IDC_USE_MAX_TIME, [this] { OnClicked(IDC_MAX_TIME); });
}

bool COptionsDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    EnableTimes();
    return true;
}

void COptionsDlg::DoDataExchange(CDataExchange* pDX)
{
    DDX_Radio(pDX, IDC_ALTERNATE_LINES, m_lineStyle);
    DDX_Check(pDX, IDC_EVALUATE_QUESTIONABLE, m_evaluateQuestionable);
    DDX_Check(pDX, IDC_TRUNCATE_ALL, m_truncateAll);
    DDX_Check(pDX, IDC_USE_MIN_TIME, m_useMinTime);
    DDX_Check(pDX, IDC_USE_MAX_TIME, m_useMaxTime);
    DDX_Text(pDX, IDC_MIN_TIME, m_minTime);
    DDX_Text(pDX, IDC_MAX_TIME, m_maxTime);
}

void COptionsDlg::EnableTimes()
{
    const bool truncate = IsDlgButtonChecked(IDC_TRUNCATE_ALL) == BST_CHECKED;
    if (!truncate) {
        CheckDlgButton(IDC_USE_MIN_TIME, BST_UNCHECKED);
        CheckDlgButton(IDC_USE_MAX_TIME, BST_UNCHECKED);
    }
    GetDlgItem(IDC_USE_MIN_TIME)->EnableWindow(truncate);
    GetDlgItem(IDC_USE_MAX_TIME)->EnableWindow(truncate);
    GetDlgItem(IDC_MIN_TIME)->EnableWindow(IsDlgButtonChecked(IDC_USE_MIN_TIME) == BST_CHECKED);
    GetDlgItem(IDC_MAX_TIME)->EnableWindow(IsDlgButtonChecked(IDC_USE_MAX_TIME) == BST_CHECKED);
}

void COptionsDlg::OnClicked(int focusId)
{
    EnableTimes();
    GetDlgItem(focusId)->SetFocus();
}

} // namespace dremholt
