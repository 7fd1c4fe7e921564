// The filter class dialog: the shown signal's class and submitted class marked, a class or a cutoff frequency chosen.
#include "yqres/common/SignalDialogs.h"

#include "yqres/common/CommonTemplates.h"
#include "yqres/common/NumberConversion.h"
#include "yqres/common/Resource.h"

namespace yqres {
namespace {

// The radio button and the mark beside it of a class code.
struct SClassControls {
    int filterClass;
    int radio;
    int mark;
};

// Each row ties a class code to its radio button and its mark. Code 1001 stands for an unknown
// class and is the largest value, which the comparison in OnInitDialog relies on.
const SClassControls kClasses[] = {
    {60, IDC_CFC60, IDC_MARK_CFC60},          {180, IDC_CFC180, IDC_MARK_CFC180},
    {600, IDC_CFC600, IDC_MARK_CFC600},       {1000, IDC_CFC1000, IDC_MARK_CFC1000},
    {1001, IDC_CFC_UNKNOWN, IDC_MARK_UNKNOWN},
};

// Returns a pointer into the static table, so it stays valid, or null for a code without a row.
// MarkSubmittedClass then shows no mark.
const SClassControls* ControlsOf(int filterClass)
{
    for (const SClassControls& controls : kClasses) {
        if (controls.filterClass == filterClass)
            return &controls;
    }
    return nullptr;
}

int SubmittedClass(const yq::CNSignal& signal)
{
    return yq::CData::CfcFromFrequency(signal.GetPrefilter(), 0.0);
}

} // namespace

CFilterClass::CFilterClass(platform::ui::CWnd* parent) : CDialog(CommonDialogTemplate(IDD_FILTER_CLASS), parent)
{
    using platform::ui::Notification;
    SetHandler(Notification::Clicked, IDC_CFC60, [this] { Choose(60); });
    SetHandler(Notification::Clicked, IDC_CFC180, [this] { Choose(180); });
    SetHandler(Notification::Clicked, IDC_CFC600, [this] { Choose(600); });
    SetHandler(Notification::Clicked, IDC_CFC1000, [this] { Choose(1000); });
    // Enables the frequency field, which Choose disables again, so the field accepts input only
    // while the cutoff option is the last one clicked. The class chosen earlier stays in
    // m_chosenClass; m_isCutoff, set in OnOK, tells which of the two counts.
    SetHandler(Notification::Clicked, IDC_CUTOFF_SELECT, [this] {
        GetDlgItem(IDC_CUTOFF_FREQUENCY)->EnableWindow(true);
        GetDlgItem(IDC_CUTOFF_FREQUENCY)->SetFocus();
    });
}

int CFilterClass::DoModal(const std::vector<std::shared_ptr<yq::CNSignal>>& signals, int cutoffPreselected)
{
    // The signals and the preselection are stored before the modal loop starts, because
    // OnInitDialog and MarkCurrentClass read them from the members.
    m_signals = signals;
    m_cutoffPreselected = cutoffPreselected;
    if (m_signals.size() == 1 && m_signals.front() != nullptr)
        m_shown = m_signals.front();
    return CDialog::DoModal();
}

void CFilterClass::Choose(int filterClass)
{
    m_chosenClass = filterClass;
    GetDlgItem(IDC_CUTOFF_FREQUENCY)->EnableWindow(false);
}

bool CFilterClass::OnInitDialog()
{
    CDialog::OnInitDialog();
    if (m_signals.size() == 1) {
        m_currentClass = m_shown->GetFilterClass();
        m_submittedClass = SubmittedClass(*m_shown);
        MarkCurrentClass();
        MarkSubmittedClass();
    } else if (m_signals.size() > 1) {
        // The first signal with the highest submitted class above 60 (1001, unknown, ranks highest).
        int highest = 60;
        for (const auto& signal : m_signals) {
            if (signal == nullptr)
                continue;
            const int submitted = SubmittedClass(*signal);
            // The strict comparison keeps the earliest signal on a tie: submitted classes 180,
            // 1000, 600, 1000 select the second signal. With several signals only the current
            // class of the selected one is marked; no "As Submitted" text is set.
            if (submitted > highest) {
                highest = submitted;
                m_shown = signal;
            }
        }
        m_currentClass = m_shown->GetFilterClass();
        MarkCurrentClass();
    }
    SetDlgItemText(IDC_FILTER_FILE_NAME,
                   m_signals.size() <= 1 ? "FileName: " + m_shown->GetFileName() : std::string("Multiple Signals"));
    GetDlgItem(IDC_FILTER_FILE_NAME)->ShowWindow(platform::ui::SW_SHOW);
    return true;
}

void CFilterClass::MarkCurrentClass()
{
    const auto disable = [this](std::initializer_list<int> ids) {
        for (const int id : ids)
            GetDlgItem(id)->EnableWindow(false);
    };
    const auto check = [this](int id) { CheckRadioButton(IDC_CFC60, IDC_CFC_UNKNOWN, id); };
    const auto show = [this](int id) { GetDlgItem(id)->ShowWindow(platform::ui::SW_SHOW); };
    // Classes above the current one are disabled, so a signal can be kept at its class or filtered
    // lower. At 180, for example, 600, 1000 and unknown are disabled while 60 and 180 remain. At
    // 1001 nothing is disabled.
    switch (m_currentClass) {
    case 600:
        check(IDC_CFC600);
        disable({IDC_CFC_UNKNOWN, IDC_CFC1000});
        show(IDC_MARK_CFC600);
        break;
    case 180:
        check(IDC_CFC180);
        disable({IDC_CFC_UNKNOWN, IDC_CFC1000, IDC_CFC600});
        show(IDC_MARK_CFC180);
        break;
    case 60:
        check(IDC_CFC60);
        disable({IDC_CFC180, IDC_CFC600, IDC_CFC1000, IDC_CFC_UNKNOWN});
        show(IDC_MARK_CFC60);
        break;
    case 1000:
        disable({IDC_CFC_UNKNOWN});
        check(IDC_CFC1000);
        break;
    case 1001:
        check(IDC_CFC_UNKNOWN);
        break;
    default:
        break;
    }
    // Runs after the switch so that the cutoff option is checked last, and the field is enabled
    // here because no click handler has run yet.
    if (m_cutoffPreselected == 1) {
        check(IDC_CUTOFF_SELECT);
        GetDlgItem(IDC_CUTOFF_FREQUENCY)->EnableWindow(true);
    }
}

void CFilterClass::MarkSubmittedClass()
{
    if (const SClassControls* controls = ControlsOf(m_submittedClass)) {
        SetDlgItemText(controls->mark, "As Submitted");
        GetDlgItem(controls->mark)->ShowWindow(platform::ui::SW_SHOW);
    }
}

void CFilterClass::OnOK()
{
    if (IsDlgButtonChecked(IDC_CUTOFF_SELECT) != 0) {
        // StringToDouble gives 0 for text that is no number, so "abc" and an empty field fail the
        // same test as "0" or "-5". The negated comparison also catches NaN. On failure the dialog
        // stays open and m_isCutoff is unchanged.
        m_cutoff = StringToDouble(GetDlgItemText(IDC_CUTOFF_FREQUENCY));
        if (!(m_cutoff > 0.0)) {
            GetDlgItem(IDC_CUTOFF_SELECT)->SetFocus();
            return;
        }
        m_isCutoff = true;
    } else {
        m_isCutoff = false;
    }
    EndDialog(platform::ui::IDOK);
}

} // namespace yqres
