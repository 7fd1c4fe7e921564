// The span, accelerometer and message dialogs (IDD_AHOF_DURATION, IDD_CURVE_LIST, IDD_ERRORS).
#include "DB APP/Dremholt/dialogs/DremholtDialogs.h"

#include "DB APP/Dremholt/dialogs/DialogTemplates.h"
#include "DB APP/Dremholt/dialogs/Resource.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/SliderCtrl.h"

#include <QApplication>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace dremholt {

using namespace platform::ui;

namespace {

// time / DEL cut toward zero, less NFP; false when it is no index.
bool IndexOf(float time, float del, int nfp, int& index)
{
    // With a time of 0.7 and a step of 0.25 the quotient 2.8 is cut to 2; less an nfp of -10 that
    // gives index 12.
    const float samples = time / del;
    // Tested before the cast, because converting a float that does not fit into an int is
    // undefined. Infinity and NaN are refused here too.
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
    // The reverse of IndexOf: index 12 with m_nfp -10 and a step of 0.25 shows as 0.5. It precedes
    // the base call so that the fields open with these times.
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
    // The negated comparison refuses equal times and also NaN, which a plain >= would let through.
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
    // Both indices are worked out in locals, so when either time is refused the members keep the
    // span the caller gave.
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

AnimPropDlg::AnimPropDlg(CWnd* parent) : CDialog(DremholtDialogTemplate(IDD_ANIMATION_PROPERTIES), parent)
{
}

bool AnimPropDlg::OnInitDialog()
{
    // The state is in seconds and the fields in milliseconds: 0.05 becomes 50. OnOK multiplies by
    // 0.001 to go back.
    m_startTime = m_animate.m_startTime * 1000.0;
    m_stopTime = m_animate.m_stopTime * 1000.0;
    m_timeStep = m_animate.m_timeStep * 1000.0;
    if (auto* speed = GetDlgItemAs<CSliderCtrl>(IDC_ANIMATION_SPEED))
        speed->SetRange(0, 100);
    return CDialog::OnInitDialog();
}

// View angle and speed are exchanged directly with the copied state, while the times pass through
// the millisecond members.
void AnimPropDlg::DoDataExchange(CDataExchange* pDX)
{
    DDX_Text(pDX, IDC_ANIMATION_START, m_startTime);
    DDX_Text(pDX, IDC_ANIMATION_STOP, m_stopTime);
    DDX_Text(pDX, IDC_ANIMATION_TIME_STEP, m_timeStep);
    DDX_Text(pDX, IDC_VIEW_ANGLE, m_animate.m_viewAngle);
    DDX_Slider(pDX, IDC_ANIMATION_SPEED, m_animate.m_speed);
}

// Reports and moves the focus but does not end the dialog, so the user can correct the entry.
void AnimPropDlg::Refuse(const std::string& text, int control)
{
    AfxMessageBox(text, MB_OK);
    if (CWnd* item = GetDlgItem(control))
        item->SetFocus();
}

void AnimPropDlg::OnOK()
{
    if (!UpdateData(true))
        return;
    CAnimate& a = m_animate;
    // Without a sample interval no time has an index.
    if (!(a.m_sampleInterval > 0.0)) {
        Refuse("The barrier force has no sample interval: the animation cannot be changed.", IDC_ANIMATION_START);
        return;
    }
    // The copy is changed before the checks below. A refused entry thus stays in m_animate until
    // the next OK recomputes it, and EditAnimationProperties hands the copy on after IDOK alone.
    a.m_startTime = m_startTime * 0.001;
    a.m_stopTime = m_stopTime * 0.001;
    a.m_timeStep = m_timeStep * 0.001;
    // Adding 0.5 before the cast rounds a time from zero up to the nearest sample: 0.7 at an
    // interval of 0.25 gives 3.3, so 3. The clamp keeps the cast within the range of int.
    const auto index = [&a](double time) {
        const double samples = time / a.m_sampleInterval + 0.5;
        return static_cast<int>(std::clamp(samples, -1e9, 1e9));
    };
    // Start and stop are counted from m_zeroIndex, so sample 3 with a zero index of 10 is index
    // 13. The step is a duration and gets no offset.
    a.m_startIndex = a.m_zeroIndex + index(a.m_startTime);
    a.m_stopIndex = a.m_zeroIndex + index(a.m_stopTime);
    a.m_step = index(a.m_timeStep);
    if (a.m_startIndex >= a.m_stopIndex)
        return Refuse("Start Index must be < Stop Index", IDC_ANIMATION_START);
    if (a.m_startIndex < 0)
        return Refuse("Start Index must be >= 0", IDC_ANIMATION_START);
    if (a.m_stopIndex > a.m_lastFrameIndex) {
        char text[96];
        std::snprintf(text, sizeof text, "Max Frame Number is %d, reset Stop Frame", a.m_lastFrameIndex);
        return Refuse(text, IDC_ANIMATION_STOP);
    }
    // A time step under half a sample interval rounds to 0 and is stopped here, before the
    // division below.
    if (a.m_step <= 0)
        return Refuse("The Time Step must be >= zero", IDC_ANIMATION_TIME_STEP);
    // Both ends count: from 0 to 10 in steps of 3 there are 10 / 3 + 1 = 4 frames, at 0, 3, 6 and
    // 9.
    a.m_frameCount = (a.m_stopIndex - a.m_startIndex) / a.m_step + 1;
    a.m_timerInterval = CAnimate::TimerInterval(a.m_speed);
    if (a.m_viewAngle < 0 || a.m_viewAngle > 359)
        return Refuse("View Angle must be between 0 and 359", IDC_VIEW_ANGLE);
    EndDialog(IDOK);
}

bool EditAnimationProperties(CAnimate& animate, CWnd* parent)
{
    AnimPropDlg dialog(parent);
    dialog.m_animate = animate;
    if (dialog.DoModal() != IDOK)
        return false;
    animate = dialog.m_animate;
    return true;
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
        // Entries without a record have no name or curve number to show, so they get no line.
        if (!accelerometer || !accelerometer->m_record)
            continue;
        const int curve = accelerometer->m_record->GetCURNO();
        // The list sorts itself, so the index must be taken from AddString and not from the loop.
        const int index = list->AddString(accelerometer->m_record->GetSENATT() + " - #" + std::to_string(curve));
        list->SetItemData(index, static_cast<DWORD_PTR>(curve));
        list->SetSel(index, accelerometer->m_plotted != 0);
    }
    return true;
}

void CCurveList::OnSelectAll()
{
    auto* list = GetDlgItemAs<CListBox>(IDC_CURVE_LIST);
    // An empty list would make the last index -1.
    if (list->GetCount() > 0)
        list->SelItemRange(true, 0, list->GetCount() - 1);
}

void CCurveList::OnOK()
{
    // Flags are cleared first and then set for the selection, so an accelerometer that has no line
    // in the list also ends up unplotted.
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
    // A click on a check box moves the focus to the control it unlocks: truncation to the
    // minimum-time box, and the two time boxes to their edits.
    SetHandler(Notification::Clicked, IDC_TRUNCATE_ALL, [this] { OnClicked(IDC_USE_MIN_TIME); });
    SetHandler(Notification::Clicked, IDC_USE_MIN_TIME, [this] { OnClicked(IDC_MIN_TIME); });
    SetHandler(Notification::Clicked, IDC_USE_MAX_TIME, [this] { OnClicked(IDC_MAX_TIME); });
}

bool COptionsDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    // EnableTimes reads the check boxes and not the members, so it has to follow the base class's
    // initialisation.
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
    // Without truncation both time boxes are cleared first; the last two lines read those boxes
    // again, so their edits are disabled in the same pass.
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
    // Enabling comes before the focus change because a disabled window cannot take the focus.
    EnableTimes();
    GetDlgItem(focusId)->SetFocus();
}

} // namespace dremholt
