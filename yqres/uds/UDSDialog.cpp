// The UDS file specification sheet: its pages, stepping through the channels, and the bottom strip.
#include "yqres/uds/UDSDialog.h"

#include "yqres/uds/Resource.h"

#include "platform/ui/FrameworkIds.h"
#include "platform/ui/SpinButtonCtrl.h"
#include "yq/signal/NSignal.h"

#include <stdexcept>

namespace yqres {

using namespace platform::ui;

namespace {

// Runs the modal sheet around one current channel. The constructor wires the page tree and the
// handlers, SetSignals picks the first channel, and OnInitDialog creates the pages before
// ShowSignal writes the channel into them. After that each step of the spin control replaces the
// current channel, refills the header pages and passes the channel to the previewer. SetSignals
// belongs before the dialog is opened, since the spin range and the count are set only in
// OnInitDialog.
DialogTemplate SheetTemplate()
{
    return {IDD_UDS_DIALOG,
            "UDS File Specification",
            {},
            DialogSize{395, 231},
            {
                {IDC_UDS_HELP, ControlKind::PushButton, "Help", 0, DialogRect{122, 210, 50, 14}},
                {IDC_UDS_CANCEL, ControlKind::PushButton, "Cancel", 0, DialogRect{182, 210, 50, 14}},
                {IDC_UDS_APPLY, ControlKind::PushButton, "APPLY", 0, DialogRect{242, 210, 50, 14}},
                {IDC_UDS_SPIN, ControlKind::Spin, "", style::Horizontal | style::ArrowKeys,
                 DialogRect{83, 210, 23, 14}},
                {IDC_UDS_CURRENT, ControlKind::Static, "", style::Right, DialogRect{13, 213, 20, 8}},
                {IDC_UDS_OF, ControlKind::Static, "Of", 0, DialogRect{38, 213, 10, 8}},
                {IDC_UDS_COUNT, ControlKind::Static, "", 0, DialogRect{50, 213, 25, 8}},
            }};
}

} // namespace

CUDSDialog::CUDSDialog(CWnd*, int startPage) : CChildPropertyPage(SheetTemplate(), startPage)
{
    // The order here is the index order of GetPage: 0 is Test, 3 is Occupant, 4 the previewer. The
    // pointers refer to members of this dialog, so they are valid only as long as it lives.
    m_pages = {&m_test, &m_vehicle, &m_curve, &m_occupant, &m_previewer};
    m_vehicle.AddChildPage(&m_vehicle1);
    m_vehicle.AddChildPage(&m_vehicle2);
    m_curve.AddChildPage(&m_curveData);
    m_curve.AddChildPage(&m_sensorInfo);
    m_curve.AddChildPage(&m_curveUser);
    m_occupant.AddChildPage(&m_occupant1);
    m_occupant.AddChildPage(&m_occupant2);
    m_occupant.AddChildPage(&m_injury);

    SetNotifyHandler(Notification::DeltaPos, IDC_UDS_SPIN, [this](CNotification& n) { OnDeltaPosSpin(n); });
    SetHandler(Notification::Clicked, IDC_UDS_CANCEL, [this] { OnCancelButton(); });
    // Help has no content, and nothing can be applied: both buttons do nothing.
    SetHandler(Notification::Clicked, IDC_UDS_HELP, [] {});
    SetHandler(Notification::Clicked, IDC_UDS_APPLY, [] {});
    AddCommand(ID_FILE_PRINT, &CUDSDialog::OnFilePrint);
}

CUDSDialog::~CUDSDialog() = default;

void CUDSDialog::SetSignals(std::vector<std::shared_ptr<yq::CNSignal>> signals)
{
    m_signals = std::move(signals);
    // An empty list leaves no current channel, and front() must not be called on it. A null first
    // element gives the same empty pages.
    m_signal = m_signals.empty() ? nullptr : m_signals.front();
    m_previewer.SetSignal(m_signal);
}

CPropertyPage* CUDSDialog::GetPage(int index) const
{
    if (index < 0)
        throw std::invalid_argument("Invalid argument.");
    // Any index from the page count up gives nullptr, so with five pages GetPage(5) ends a loop
    // over the tabs without a throw.
    return index < static_cast<int>(m_pages.size()) ? m_pages[static_cast<std::size_t>(index)] : nullptr;
}

bool CUDSDialog::OnInitDialog()
{
    CChildPropertyPage::OnInitDialog();
    // The dialog's own pages come first, then the children of the three containers, so that the
    // fields exist when ShowSignal fills them, even on tabs the user never opens.
    ActivateAllPages();
    m_vehicle.ActivateAllPages();
    m_curve.ActivateAllPages();
    m_occupant.ActivateAllPages();
    ShowSignal();
    const int count = static_cast<int>(m_signals.size());
    // The range is zero-based to match m_signals: three channels give 0 to 2. An empty list sets
    // no range, as its upper end would be -1.
    if (auto* spin = GetDlgItemAs<CSpinButtonCtrl>(IDC_UDS_SPIN); spin != nullptr && count > 0)
        spin->SetRange(0, static_cast<short>(count - 1));
    SetDlgItemInt(IDC_UDS_COUNT, count);
    SetDlgItemInt(IDC_UDS_CURRENT, count > 0 ? 1 : 0);
    return true;
}

void CUDSDialog::ShowSignal()
{
    m_test.FillFromSignal(m_signal);
    m_vehicle.FillFromSignal(m_signal, m_vehicle1, m_vehicle2);
    m_occupant.FillFromSignal(m_signal, m_occupant1, m_occupant2, m_injury);
    m_curve.FillFromSignal(m_signal, m_curveData, m_sensorInfo, m_curveUser);
    if (CWnd* apply = GetDlgItem(IDC_UDS_APPLY))
        apply->ShowWindow(SW_HIDE);
    if (CWnd* spin = GetDlgItem(IDC_UDS_SPIN))
        spin->ShowWindow(m_signals.size() < 2 ? SW_HIDE : SW_SHOW);
    if (m_signal && !m_signal->GetFileName().empty())
        SetWindowText(m_titlePrefix + m_signal->GetFileName());
}

void CUDSDialog::OnDeltaPosSpin(CNotification& notification)
{
    // Zero lets the spin control carry out its move; it is set first so that it holds on the early
    // returns too.
    notification.result = 0;
    if (m_signals.empty())
        return;
    // The notification comes before the move, so pos is still the old position: pos 1 with delta 1
    // selects index 2, shown as 3.
    const int index = notification.pos + notification.delta;
    if (index < 0 || index >= static_cast<int>(m_signals.size()))
        return;
    m_signal = m_signals[static_cast<std::size_t>(index)];
    ShowSignal();
    m_previewer.SetSignal(m_signal);
    SetDlgItemInt(IDC_UDS_CURRENT, index + 1);
}

void CUDSDialog::OnCancel()
{
    OnCancelButton();
}

void CUDSDialog::OnCancelButton()
{
    // The qualified call matters: OnCancel is virtual and its override here calls this method, so
    // an unqualified call would recurse without end.
    CChildPropertyPage::OnCancel();
    EndDialog(IDCANCEL);
}

void CUDSDialog::OnFilePrint()
{
    // The previewer handles the print command itself, so it is only forwarded, and only once that
    // page has a window to receive it.
    if (m_previewer.IsWindow())
        m_previewer.SendMessage(WM_COMMAND, ID_FILE_PRINT, 0);
}

} // namespace yqres
