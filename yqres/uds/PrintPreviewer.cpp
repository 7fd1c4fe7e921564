// The print previewer page: report and save choices, the report's print roads, and the ASCII point file.
#include "yqres/uds/PrintPreviewer.h"

#include "yqres/print/PointWriter.h"
#include "yqres/uds/Resource.h"

#include "platform/base/Cp1252.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/FrameworkIds.h"
#include "platform/print/ViewPrinting.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/PrintDialog.h"
#include "yq/signal/NSignal.h"

#include <exception>

namespace yqres {

using namespace platform::ui;

namespace {

// Runs a property page that pairs two radio choices, the report kind and the save kind, with
// buttons that act on them. The radio handlers record the choice in m_reportKind or m_saveKind,
// and the preview, print and save handlers read it, taking a negative value as no choice.
// SetSignal supplies both the report and the point file. The Preview and Print buttons call
// m_report directly, while the file print command hands it to a print thread and learns the result
// through a callback.
DialogTemplate PreviewerTemplate()
{
    // Each radio button has style::Group and so starts a group of its own. The dialog therefore
    // does not clear the other button of a pair; OnSpec, OnFull, OnXYData and OnYData do it.
    return {IDD_PRINT_PREVIEWER,
            "Print Preview",
            {},
            DialogSize{195, 127},
            {
                {IDC_PREVIEW, ControlKind::PushButton, "Preview", 0, DialogRect{13, 18, 50, 14}},
                {IDC_PRINT_REPORT, ControlKind::PushButton, "Print", 0, DialogRect{13, 37, 50, 14}},
                {IDC_REPORTS_GROUP, ControlKind::GroupBox, "Reports", 0, DialogRect{108, 10, 70, 48}},
                {IDC_SPEC_REPORT, ControlKind::RadioButton, "Spec", style::Group, DialogRect{112, 23, 40, 10}},
                {IDC_FULL_REPORT, ControlKind::RadioButton, "Full", style::Group, DialogRect{112, 38, 40, 10}},
                {IDC_SAVE_GROUP, ControlKind::GroupBox, "Save", 0, DialogRect{12, 70, 134, 47}},
                {IDC_SAVE_DATA, ControlKind::PushButton, "Save XY/Y", 0, DialogRect{18, 84, 50, 14}},
                {IDC_XY_DATA, ControlKind::RadioButton, "XY Data", style::Group, DialogRect{93, 84, 41, 10}},
                {IDC_Y_DATA, ControlKind::RadioButton, "Y Data", style::Group, DialogRect{93, 97, 37, 10}},
            }};
}

} // namespace

CPrintPreviewer::CPrintPreviewer() : CPropertyPage(PreviewerTemplate())
{
    SetHandler(Notification::Clicked, IDC_PREVIEW, [this] { OnPreview(); });
    SetHandler(Notification::Clicked, IDC_PRINT_REPORT, [this] { OnPrintButton(); });
    SetHandler(Notification::Clicked, IDC_FULL_REPORT, [this] { OnFull(); });
    SetHandler(Notification::Clicked, IDC_SPEC_REPORT, [this] { OnSpec(); });
    SetHandler(Notification::Clicked, IDC_XY_DATA, [this] { OnXYData(); });
    SetHandler(Notification::Clicked, IDC_Y_DATA, [this] { OnYData(); });
    SetHandler(Notification::Clicked, IDC_SAVE_DATA, [this] { OnSaveData(); });
    AddCommand(ID_FILE_PRINT, &CPrintPreviewer::OnFilePrint);
}

CPrintPreviewer::~CPrintPreviewer() = default;

void CPrintPreviewer::SetSignal(std::shared_ptr<yq::CNSignal> signal)
{
    // The report takes its copy of the pointer first, because the move on the next line leaves the
    // parameter empty.
    m_report.SetSignal(signal);
    m_signal = std::move(signal);
}

bool CPrintPreviewer::OnSetActive()
{
    // Checking a button from code raises no click, so the handler is called by hand to keep the
    // member in step. This runs on each activation, so returning to the page resets it to Spec and
    // Y data.
    CheckDlgButton(IDC_SPEC_REPORT, 1);
    OnSpec();
    CheckDlgButton(IDC_Y_DATA, 1);
    OnYData();
    return CPropertyPage::OnSetActive();
}

void CPrintPreviewer::OnSpec()
{
    CheckDlgButton(IDC_FULL_REPORT, 0);
    m_reportKind = kSpecificationReport;
}

void CPrintPreviewer::OnFull()
{
    CheckDlgButton(IDC_SPEC_REPORT, 0);
    m_reportKind = kFullReport;
}

void CPrintPreviewer::OnYData()
{
    CheckDlgButton(IDC_XY_DATA, 0);
    // 0 selects Y data and 1 selects XY data; OnSaveData passes the number unchanged to
    // SavePointFile.
    m_saveKind = 0;
}

void CPrintPreviewer::OnXYData()
{
    CheckDlgButton(IDC_Y_DATA, 0);
    m_saveKind = 1;
}

void CPrintPreviewer::OnPreview()
{
    if (m_reportKind < 0)
        return;
    // The kind stays set on the report afterwards, and OnFilePrint relies on it. Clicking Full
    // alone changes only m_reportKind, so a file print still uses the earlier kind until Preview
    // or Print is pressed.
    m_report.SetReportKind(m_reportKind);
    m_report.Preview();
}

void CPrintPreviewer::OnPrintButton()
{
    if (m_reportKind < 0)
        return;
    m_report.SetReportKind(m_reportKind);
    m_report.Print(this);
}

void CPrintPreviewer::OnFilePrint()
{
    // The kind last set on the report (Spec at first); the worker prints a copy
    // taken now. The dialog offers no choice the job would ignore.
    StartReportPrintThread(
        m_report,
        platform::print::PrintDialogChooser(PD_HIDEPRINTTOFILE | PD_USEDEVMODECOPIES | PD_NOPAGENUMS |
                                            PD_NOSELECTION),
        [](int exitCode, const std::string& error) {
            // The callback captures nothing, so it does not need the page to exist when the job
            // ends. Exit code 0 stays silent.
            if (exitCode != 0)
                AfxMessageBox("The UDS report was not printed.\n" + error, MB_OK | MB_ICONEXCLAMATION);
        });
}

bool CPrintPreviewer::MakeFileName(std::string& extension, std::string& name) const
{
    return MakePointFileName(m_signal, extension, name);
}

void CPrintPreviewer::OnSaveData()
{
    std::string extension;
    std::string name;
    if (!MakeFileName(extension, name))
        return;
    // The extension must bring its own dot: ".txt" gives "ASCI Files (*.txt)|*.txt|All Files
    // (*.*)|*.*||". Bars separate labels from patterns, and the double bar ends the list.
    const std::string filter = "ASCI Files (*" + extension + ")|*" + extension + "|All Files (*.*)|*.*||";
    // An existing file is replaced only when the user agrees.
    CFileDialog dialog(false, extension, name, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, filter, this);
    if (dialog.DoModal() != IDOK)
        return;
    // The choice is tested after the dialog closes but before the writer is called, so no file is
    // touched without one.
    if (m_saveKind < 0) {
        AfxMessageBox("Check Radio Button X or XY");
        return;
    }
    const std::filesystem::path path = dialog.GetPathName();
    // A std::exception from the writer ends in a message box here instead of leaving the click
    // handler.
    try {
        SavePointFile(path, *m_signal, m_saveKind);
    } catch (const std::exception& error) {
        AfxMessageBox("Failure to open file " + platform::Utf8ToCp1252(path.string()) + "\n\n" + error.what());
    }
}

} // namespace yqres
