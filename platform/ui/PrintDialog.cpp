// Print and print setup windows: the printers and the PDF file, page range, copies, paper and orientation, and the application's printer.
#include "platform/ui/PrintDialog.h"

#include "platform/base/Cp1252.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/SpinButtonCtrl.h"
#include "platform/ui/Text.h"
#include "platform/ui/WinApp.h"

#include <QDir>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStandardPaths>

#include <algorithm>
#include <charconv>
#include <system_error>

namespace platform::ui {

namespace fs = std::filesystem;

namespace {

// Lets the user choose a printer or a PDF file together with page range, copies, paper and
// orientation, and carries that choice to Qt and to the print layer. CPrinterSettings is the
// common form: it is converted to and from DEVMODE, applied to a QPrinter, and shown and edited by
// the dialog. An empty printer name stands for the PDF file throughout. The dialog starts from the
// print layer's defaults, fills its controls when it opens, and on OK validates them before it
// stores anything. The accessors then answer from m_settings and the flags in m_pd.
const struct {
    EPaperSize size;
    const char* name;
    QPageSize::PageSizeId id;
} kPapers[] = {
    {EPaperSize::Letter, "Letter", QPageSize::Letter}, {EPaperSize::Legal, "Legal", QPageSize::Legal},
    {EPaperSize::A4, "A4", QPageSize::A4},             {EPaperSize::A3, "A3", QPageSize::A3},
    {EPaperSize::Tabloid, "Tabloid", QPageSize::Tabloid},
};

// The order of the entries carries meaning. The Group style on All starts the radio group and the
// one on the "from" label ends it after Selection. The spin control follows the copies edit
// directly because AutoBuddy pairs it with the control before it.
const DialogTemplate kPrintTemplate{
    1538,
    "Print",
    {},
    DialogSize{280, 168},
    {
        {IDC_STATIC, ControlKind::GroupBox, "Printer", 0, DialogRect{7, 7, 266, 60}},
        {IDC_STATIC, ControlKind::Static, "&Name:", 0, DialogRect{14, 22, 40, 8}},
        {IDC_PRINT_PRINTER, ControlKind::DropList, "", 0, DialogRect{56, 20, 210, 80}},
        {IDC_STATIC, ControlKind::Static, "PDF &file:", 0, DialogRect{14, 44, 40, 8}},
        {IDC_PRINT_PDFFILE, ControlKind::Edit, "", 0, DialogRect{56, 42, 186, 14}},
        {IDC_PRINT_BROWSE, ControlKind::PushButton, "...", 0, DialogRect{246, 42, 20, 14}},
        {IDC_STATIC, ControlKind::GroupBox, "Print range", 0, DialogRect{7, 72, 130, 70}},
        {IDC_PRINT_ALL, ControlKind::RadioButton, "&All", style::Group, DialogRect{14, 85, 60, 10}},
        {IDC_PRINT_PAGES, ControlKind::RadioButton, "Pa&ges", 0, DialogRect{14, 103, 36, 10}},
        {IDC_PRINT_SELECTION, ControlKind::RadioButton, "&Selection", 0, DialogRect{14, 123, 60, 10}},
        {IDC_STATIC, ControlKind::Static, "&from:", style::Group, DialogRect{50, 104, 18, 8}},
        {IDC_PRINT_FROM, ControlKind::Edit, "", style::Number, DialogRect{69, 101, 24, 14}},
        {IDC_STATIC, ControlKind::Static, "&to:", 0, DialogRect{97, 104, 12, 8}},
        {IDC_PRINT_TO, ControlKind::Edit, "", style::Number, DialogRect{109, 101, 24, 14}},
        {IDC_STATIC, ControlKind::GroupBox, "Copies", 0, DialogRect{143, 72, 130, 70}},
        {IDC_STATIC, ControlKind::Static, "Number of &copies:", 0, DialogRect{150, 88, 64, 8}},
        {IDC_PRINT_COPIES, ControlKind::Edit, "", style::Number, DialogRect{216, 86, 36, 14}},
        {IDC_PRINT_COPIES_SPIN, ControlKind::Spin, "", style::AutoBuddy | style::SetBuddyInt | style::ArrowKeys,
         DialogRect{252, 86, 11, 14}},
        {IDC_PRINT_COLLATE, ControlKind::CheckBox, "C&ollate", style::Group, DialogRect{150, 110, 60, 10}},
        {IDOK, ControlKind::DefPushButton, "OK", 0, DialogRect{169, 148, 50, 14}},
        {IDCANCEL, ControlKind::PushButton, "Cancel", 0, DialogRect{223, 148, 50, 14}},
    },
};

// Portrait and Landscape have the same id numbers as All and Selection in the print template, so
// code that touches them must first know which of the two windows is open. Group on OK ends the
// orientation radio group.
const DialogTemplate kSetupTemplate{
    1539,
    "Print Setup",
    {},
    DialogSize{280, 148},
    {
        {IDC_STATIC, ControlKind::GroupBox, "Printer", 0, DialogRect{7, 7, 266, 60}},
        {IDC_STATIC, ControlKind::Static, "&Name:", 0, DialogRect{14, 22, 40, 8}},
        {IDC_PRINT_PRINTER, ControlKind::DropList, "", 0, DialogRect{56, 20, 210, 80}},
        {IDC_STATIC, ControlKind::Static, "PDF &file:", 0, DialogRect{14, 44, 40, 8}},
        {IDC_PRINT_PDFFILE, ControlKind::Edit, "", 0, DialogRect{56, 42, 186, 14}},
        {IDC_PRINT_BROWSE, ControlKind::PushButton, "...", 0, DialogRect{246, 42, 20, 14}},
        {IDC_STATIC, ControlKind::GroupBox, "Paper", 0, DialogRect{7, 72, 160, 50}},
        {IDC_STATIC, ControlKind::Static, "Si&ze:", 0, DialogRect{14, 89, 30, 8}},
        {IDC_PRINT_PAPER, ControlKind::DropList, "", 0, DialogRect{46, 87, 114, 80}},
        {IDC_STATIC, ControlKind::GroupBox, "Orientation", 0, DialogRect{173, 72, 100, 50}},
        {IDC_PRINT_PORTRAIT, ControlKind::RadioButton, "P&ortrait", style::Group, DialogRect{180, 86, 80, 10}},
        {IDC_PRINT_LANDSCAPE, ControlKind::RadioButton, "L&andscape", 0, DialogRect{180, 102, 80, 10}},
        {IDOK, ControlKind::DefPushButton, "OK", style::Group, DialogRect{169, 128, 50, 14}},
        {IDCANCEL, ControlKind::PushButton, "Cancel", 0, DialogRect{223, 128, 50, 14}},
    },
};


// The program name is converted from Windows-1252 because the path is built from UTF-8. Without an
// application object the file is called Print.pdf.
fs::path DefaultPdfFile()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // The system can name a documents folder that does not exist; the home folder is used then.
    if (folder.isEmpty() || !QDir(folder).exists())
        folder = QDir::homePath();
    const std::string program = CWinApp::Get() != nullptr ? CWinApp::Get()->GetProgramName() : std::string("Print");
    return fs::path(folder.toStdString()) / (platform::Cp1252ToUtf8(program) + ".pdf");
}

// Gives the path in the Windows-1252 form that the controls and messages take; OnOK converts the
// other way when it reads the file name back.
std::string TextOf(const fs::path& path)
{
    return platform::Utf8ToCp1252(path.string());
}

} // namespace

void CPrinterSettings::ApplyTo(QPrinter& printer) const
{
    if (PrintsToPdf()) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QString::fromStdString(pdfFile.string()));
    } else {
        printer.setOutputFormat(QPrinter::NativeFormat);
        printer.setPrinterName(ToQString(printerName));
    }
    // The table has an entry for each EPaperSize value, so one page size is set here. A new paper
    // size needs an entry here and a case in both DEVMODE conversions.
    for (const auto& paperSize : kPapers) {
        if (paperSize.size == paper)
            printer.setPageSize(QPageSize(paperSize.id));
    }
    printer.setPageOrientation(landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    printer.setCopyCount(copies);
    printer.setCollateCopies(collate);
}

std::vector<std::string> GetPrinterNames()
{
    std::vector<std::string> names;
    // The names are kept as Windows-1252, which is what the list box shows and what ApplyTo
    // converts back for Qt.
    for (const QString& name : QPrinterInfo::availablePrinterNames())
        names.push_back(FromQString(name));
    return names;
}

platform::print::DEVMODE ToDevMode(const CPrinterSettings& settings, const platform::print::DEVMODE& base)
{
    namespace print = platform::print;
    // Starting from the base keeps the members that are not assigned below, such as resolution and
    // margins.
    print::DEVMODE mode = base;
    if (settings.PrintsToPdf()) {
        mode.dmDeviceName = print::kPdfPrinterName;
        // Only a base set to a real printer is switched to PDF; another file format in the base is
        // kept.
        if (mode.format == print::EPrintFormat::Printer)
            mode.format = print::EPrintFormat::Pdf;
    } else {
        mode.dmDeviceName = settings.printerName;
        // Must be set along with the name, since FromDevMode takes the device name only when the
        // format is Printer.
        mode.format = print::EPrintFormat::Printer;
    }
    // Stored for a real printer too, so the last PDF file is still offered when the user switches
    // back to it.
    mode.output = settings.pdfFile;
    mode.dmOrientation = settings.landscape ? print::DMORIENT_LANDSCAPE : print::DMORIENT_PORTRAIT;
    switch (settings.paper) {
    case EPaperSize::Legal:
        mode.dmPaperSize = print::DMPAPER_LEGAL;
        break;
    case EPaperSize::A4:
        mode.dmPaperSize = print::DMPAPER_A4;
        break;
    case EPaperSize::A3:
        mode.dmPaperSize = print::DMPAPER_A3;
        break;
    case EPaperSize::Tabloid:
        mode.dmPaperSize = print::DMPAPER_TABLOID;
        break;
    default:
        mode.dmPaperSize = print::DMPAPER_LETTER;
        break;
    }
    // Clamped before the cast because dmCopies is a short: 40000 copies become 9999 instead of
    // wrapping to a negative number.
    mode.dmCopies = static_cast<short>(std::clamp(settings.copies, 1, 9999));
    mode.dmCollate = settings.collate;
    return mode;
}

CPrinterSettings FromDevMode(const platform::print::DEVMODE& mode)
{
    namespace print = platform::print;
    CPrinterSettings settings;
    // For other formats the name stays empty, which makes PrintsToPdf true; the device name of the
    // PDF printer is not taken over as a printer.
    if (mode.format == print::EPrintFormat::Printer)
        settings.printerName = mode.dmDeviceName;
    settings.pdfFile = mode.output.empty() ? DefaultPdfFile() : mode.output;
    settings.landscape = mode.dmOrientation == print::DMORIENT_LANDSCAPE;
    switch (mode.dmPaperSize) {
    case print::DMPAPER_LEGAL:
        settings.paper = EPaperSize::Legal;
        break;
    case print::DMPAPER_A4:
        settings.paper = EPaperSize::A4;
        break;
    case print::DMPAPER_A3:
        settings.paper = EPaperSize::A3;
        break;
    case print::DMPAPER_TABLOID:
        settings.paper = EPaperSize::Tabloid;
        break;
    // A paper size outside the five known ones turns into Letter, and storing the settings again
    // then writes Letter back.
    default:
        settings.paper = EPaperSize::Letter;
        break;
    }
    // The explicit int is needed because dmCopies is a short and std::max wants equal types. Zero
    // or negative counts become 1.
    settings.copies = std::max<int>(1, mode.dmCopies);
    settings.collate = mode.dmCollate;
    return settings;
}

CPrinterSettings GetDefaultPrinterSettings()
{
    platform::print::DEVMODE mode;
    platform::print::GetPrinterDeviceDefaults(mode);
    return FromDevMode(mode);
}

void SetDefaultPrinterSettings(const CPrinterSettings& settings)
{
    platform::print::DEVMODE base;
    // The current defaults serve as the base, so a new printer choice leaves their resolution and
    // margins as they were.
    platform::print::GetPrinterDeviceDefaults(base);
    platform::print::SetPrinterDeviceDefaults(ToDevMode(settings, base));
}

// The page limits, the copies and the flags in m_pd may still be changed by the caller after
// construction, as OnInitDialog reads them only when the window opens. The page handlers are left
// out for print setup, whose template has no such controls.
CPrintDialog::CPrintDialog(bool printSetupOnly, unsigned flags, CWnd* parent)
    : CDialog(printSetupOnly ? kSetupTemplate : kPrintTemplate, parent), m_setupOnly(printSetupOnly),
      m_settings(GetDefaultPrinterSettings())
{
    m_pd.Flags = flags | (printSetupOnly ? PD_PRINTSETUP : 0);
    SetHandler(Notification::SelectionChanged, IDC_PRINT_PRINTER, [this] { PrinterChanged(); });
    SetHandler(Notification::Clicked, IDC_PRINT_BROWSE, [this] { BrowsePdf(); });
    if (!printSetupOnly) {
        // Typing a page number chooses the page range.
        for (const int id : {IDC_PRINT_FROM, IDC_PRINT_TO}) {
            SetHandler(Notification::Changed, id, [this] {
                // Without the m_initialised check, filling in the two page fields while the window
                // opens could move the choice from All to Pages before the user has typed
                // anything.
                if (m_initialised && GetDlgItem(IDC_PRINT_PAGES)->IsWindowEnabled())
                    CheckRadioButton(IDC_PRINT_ALL, IDC_PRINT_PAGES, IDC_PRINT_PAGES);
            });
        }
    }
}

// Replaces settings given earlier through SetSettings. The copies go into m_pd as well, so
// GetCopies gives the same number with or without PD_USEDEVMODECOPIES.
bool CPrintDialog::GetDefaults()
{
    m_settings = GetDefaultPrinterSettings();
    m_pd.nCopies = m_settings.copies;
    return true;
}

bool CPrintDialog::OnInitDialog()
{
    // Still true from an earlier showing if the same object is opened again.
    m_initialised = false;
    CDialog::OnInitDialog();
    m_printers = GetPrinterNames();
    auto* printers = GetDlgItemAs<CComboBox>(IDC_PRINT_PRINTER);
    for (const std::string& name : m_printers)
        printers->AddString(name);
    // Has to come after the printers: its index then equals m_printers.size(), which
    // PrinterChanged and OnOK rely on to tell it from a printer.
    printers->AddString(kPrintToPdfFile);
    // Starts at the PDF entry, so an empty name or a printer that is gone selects it. With two
    // printers that is index 2.
    int current = static_cast<int>(m_printers.size());
    for (std::size_t i = 0; i < m_printers.size(); ++i) {
        if (m_printers[i] == m_settings.printerName)
            current = static_cast<int>(i);
    }
    printers->SetCurSel(current);
    SetDlgItemText(IDC_PRINT_PDFFILE, TextOf(m_settings.pdfFile));
    if (m_setupOnly) {
        auto* paper = GetDlgItemAs<CComboBox>(IDC_PRINT_PAPER);
        // The entries are added in table order because OnOK uses the selected index directly as an
        // index into kPapers.
        for (const auto& size : kPapers) {
            const int index = paper->AddString(size.name);
            if (size.size == m_settings.paper)
                paper->SetCurSel(index);
        }
        CheckRadioButton(IDC_PRINT_PORTRAIT, IDC_PRINT_LANDSCAPE, m_settings.landscape ? IDC_PRINT_LANDSCAPE : IDC_PRINT_PORTRAIT);
    } else {
        // Both flags switch something off, so a clear bit means the choice is offered. The
        // constructor's default flags set both and leave only All.
        const bool pages = (m_pd.Flags & PD_NOPAGENUMS) == 0;
        const bool selection = (m_pd.Flags & PD_NOSELECTION) == 0;
        for (const int id : {IDC_PRINT_PAGES, IDC_PRINT_FROM, IDC_PRINT_TO})
            GetDlgItem(id)->EnableWindow(pages);
        GetDlgItem(IDC_PRINT_SELECTION)->EnableWindow(selection);
        // A requested range counts only if it is also offered. If both range flags are set, Pages
        // wins over Selection.
        const int range = (m_pd.Flags & PD_PAGENUMS) != 0 && pages         ? IDC_PRINT_PAGES
                          : (m_pd.Flags & PD_SELECTION) != 0 && selection ? IDC_PRINT_SELECTION
                                                                           : IDC_PRINT_ALL;
        // The first and last id span all three buttons, 1056 to 1058, with Selection in between
        // although the window shows it last.
        CheckRadioButton(IDC_PRINT_ALL, IDC_PRINT_PAGES, range);
        if (pages) {
            SetDlgItemInt(IDC_PRINT_FROM, m_pd.nFromPage);
            SetDlgItemInt(IDC_PRINT_TO, m_pd.nToPage);
        }
        // PD_USEDEVMODECOPIES decides whose count is shown, by the same rule as in GetCopies.
        const int copies = (m_pd.Flags & PD_USEDEVMODECOPIES) != 0 ? m_settings.copies : m_pd.nCopies;
        SetDlgItemInt(IDC_PRINT_COPIES, std::max(1, copies));
        auto* spin = GetDlgItemAs<CSpinButtonCtrl>(IDC_PRINT_COPIES_SPIN);
        // The range is set before the position, and its limits are the ones OnOK accepts.
        spin->SetRange32(1, 9999);
        spin->SetPos32(std::max(1, copies));
        // Either source ticks the box. Leaving out PD_COLLATE does not untick it while the
        // settings ask for collation, which they do by default.
        CheckDlgButton(IDC_PRINT_COLLATE, ((m_pd.Flags & PD_COLLATE) != 0 || m_settings.collate) ? BST_CHECKED : BST_UNCHECKED);
    }
    // Called once by hand so that the PDF fields start out enabled or disabled to match the
    // initial selection.
    PrinterChanged();
    m_initialised = true;
    return true;
}

void CPrintDialog::PrinterChanged()
{
    // With two printers, indexes 0 and 1 disable the file field and the browse button, and index
    // 2, the PDF entry, enables them.
    const bool pdf = GetDlgItemAs<CComboBox>(IDC_PRINT_PRINTER)->GetCurSel() >= static_cast<int>(m_printers.size());
    GetDlgItem(IDC_PRINT_PDFFILE)->EnableWindow(pdf);
    GetDlgItem(IDC_PRINT_BROWSE)->EnableWindow(pdf);
}

// Changes only the text in the edit field. The settings get the file when OnOK reads that field,
// so Cancel in the print window still discards it.
void CPrintDialog::BrowsePdf()
{
    CFileDialog files(false, "pdf", GetDlgItemText(IDC_PRINT_PDFFILE), OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT | OFN_PATHMUSTEXIST,
                      "PDF Files (*.pdf)|*.pdf|All Files (*.*)|*.*||", this);
    files.m_ofn.lpstrTitle = "Print to PDF File";
    if (files.DoModal() == IDOK)
        SetDlgItemText(IDC_PRINT_PDFFILE, TextOf(files.GetPathName()));
}

// On failure it shows the message, moves the focus to the field and leaves value untouched, so the
// caller only has to return to keep the window open.
bool CPrintDialog::ReadNumber(int id, int min, int max, const std::string& message, int& value)
{
    const std::string text = GetDlgItemText(id);
    int parsed = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed);
    // The whole text must be the number: "12a" stops before the end, " 12" fails because
    // from_chars skips no blanks, and a number too large for int sets the error.
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || parsed < min || parsed > max) {
        MessageBox(this, message, GetWindowText(), MB_OK | MB_ICONEXCLAMATION);
        GetDlgItem(id)->SetFocus();
        return false;
    }
    value = parsed;
    return true;
}

void CPrintDialog::OnOK()
{
    // Works on a copy, so an early return below leaves m_settings and the application's printer
    // unchanged.
    CPrinterSettings settings = m_settings;
    const int printer = GetDlgItemAs<CComboBox>(IDC_PRINT_PRINTER)->GetCurSel();
    // An index that is not a printer gives an empty name, which the next check takes as the PDF
    // file.
    settings.printerName = printer >= 0 && printer < static_cast<int>(m_printers.size())
                               ? m_printers[static_cast<std::size_t>(printer)]
                               : std::string();
    if (settings.PrintsToPdf()) {
        std::string text = GetDlgItemText(IDC_PRINT_PDFFILE);
        if (text.empty()) {
            MessageBox(this, "Enter the name of the PDF file to print to.", GetWindowText(), MB_OK | MB_ICONEXCLAMATION);
            GetDlgItem(IDC_PRINT_PDFFILE)->SetFocus();
            return;
        }
        fs::path file(platform::Cp1252ToUtf8(text));
        // Only a name without an extension is completed: "report" becomes "report.pdf", while
        // "report.ps" stays as typed.
        if (file.extension().empty())
            file += ".pdf";
        // Needed before the folder check: a bare "report.pdf" has an empty parent path, which
        // would be refused. Made absolute, it lies in the current folder.
        file = fs::absolute(file);
        std::error_code error;
        // The overload with an error code answers false for a missing or unreadable folder instead
        // of throwing, so both end in the message.
        if (!fs::is_directory(file.parent_path(), error)) {
            MessageBox(this, TextOf(file) + "\nPath does not exist.\nCheck the path and try again.", GetWindowText(),
                       MB_OK | MB_ICONEXCLAMATION);
            GetDlgItem(IDC_PRINT_PDFFILE)->SetFocus();
            return;
        }
        settings.pdfFile = file;
    }
    if (m_setupOnly) {
        const int paper = GetDlgItemAs<CComboBox>(IDC_PRINT_PAPER)->GetCurSel();
        // With nothing selected the previous paper size is kept.
        if (paper >= 0)
            settings.paper = kPapers[paper].size;
        settings.landscape = IsDlgButtonChecked(IDC_PRINT_LANDSCAPE) != 0;
    } else {
        const int range = GetCheckedRadioButton(IDC_PRINT_ALL, IDC_PRINT_PAGES);
        // Starting from the present values means that All and Selection write the same page
        // numbers back below.
        int from = m_pd.nFromPage;
        int to = m_pd.nToPage;
        if (range == IDC_PRINT_PAGES) {
            const std::string outside = "This value is not within the page range.\nEnter a number between " +
                                        std::to_string(m_pd.nMinPage) + " and " + std::to_string(m_pd.nMaxPage) + ".";
            // The second field is read only if the first is valid, so the user gets one message at
            // a time. With limits 1 and 12, a 13 in the first field stops here.
            if (!ReadNumber(IDC_PRINT_FROM, m_pd.nMinPage, m_pd.nMaxPage, outside, from) ||
                !ReadNumber(IDC_PRINT_TO, m_pd.nMinPage, m_pd.nMaxPage, outside, to))
                return;
            // Equal numbers pass and print a single page, such as 3 to 3.
            if (from > to) {
                MessageBox(this, "The 'From' page cannot come after the 'To' page.", GetWindowText(), MB_OK | MB_ICONEXCLAMATION);
                GetDlgItem(IDC_PRINT_FROM)->SetFocus();
                return;
            }
        }
        int copies = 1;
        if (!ReadNumber(IDC_PRINT_COPIES, 1, 9999, "Enter a number of copies between 1 and 9999.", copies))
            return;
        settings.copies = copies;
        settings.collate = IsDlgButtonChecked(IDC_PRINT_COLLATE) != 0;
        // The old bits are cleared first, or a range from an earlier showing would remain beside
        // the new one. For All both range bits stay clear, which is what PrintAll tests. All
        // checks have passed by now, so m_pd is never left half updated.
        m_pd.Flags &= ~(PD_PAGENUMS | PD_SELECTION | PD_COLLATE);
        m_pd.Flags |= (range == IDC_PRINT_PAGES ? PD_PAGENUMS : range == IDC_PRINT_SELECTION ? PD_SELECTION : 0) |
                      (settings.collate ? PD_COLLATE : 0);
        m_pd.nFromPage = from;
        m_pd.nToPage = to;
        // Stored here as well as in the settings, so that both sources GetCopies can read agree
        // after OK.
        m_pd.nCopies = copies;
    }
    // For print setup, the copies and collation in the settings pass through as they were. The
    // choice is stored before the dialog ends, so it is in force when DoModal returns.
    m_settings = settings;
    SetDefaultPrinterSettings(settings);
    EndDialog(IDOK);
}

std::string CPrintDialog::GetDeviceName() const
{
    return m_settings.PrintsToPdf() ? std::string(kPrintToPdfFile) : m_settings.printerName;
}

std::string CPrintDialog::GetDriverName() const
{
    return m_settings.PrintsToPdf() ? "PDF" : "CUPS";
}

std::string CPrintDialog::GetPortName() const
{
    return m_settings.PrintsToPdf() ? TextOf(m_settings.pdfFile) : m_settings.printerName;
}

// The two counts can differ until OK is pressed: with 3 in the settings and 1 in m_pd, the answer
// is 3 with PD_USEDEVMODECOPIES and 1 without.
int CPrintDialog::GetCopies() const
{
    return (m_pd.Flags & PD_USEDEVMODECOPIES) != 0 ? m_settings.copies : m_pd.nCopies;
}

// Reads the flag, not m_settings.collate; OnOK of the print window brings the two into step.
bool CPrintDialog::PrintCollate() const
{
    return (m_pd.Flags & PD_COLLATE) != 0;
}

bool CPrintDialog::PrintAll() const
{
    return (m_pd.Flags & (PD_PAGENUMS | PD_SELECTION)) == 0;
}

bool CPrintDialog::PrintRange() const
{
    return (m_pd.Flags & PD_PAGENUMS) != 0;
}

bool CPrintDialog::PrintSelection() const
{
    return (m_pd.Flags & PD_SELECTION) != 0;
}

// Answers -1 unless a page range was chosen, even though m_pd still holds page numbers then.
int CPrintDialog::GetFromPage() const
{
    return PrintRange() ? m_pd.nFromPage : -1;
}

int CPrintDialog::GetToPage() const
{
    return PrintRange() ? m_pd.nToPage : -1;
}

platform::print::DEVMODE CPrintDialog::GetDevMode() const
{
    platform::print::DEVMODE base;
    platform::print::GetPrinterDeviceDefaults(base);
    platform::print::DEVMODE mode = ToDevMode(m_settings, base);
    // ToDevMode has already entered the count from the settings; without the flag the count in
    // m_pd replaces it, clamped to fit the short in the same way.
    if ((m_pd.Flags & PD_USEDEVMODECOPIES) == 0)
        mode.dmCopies = static_cast<short>(std::clamp(m_pd.nCopies, 1, 9999));
    return mode;
}

// The caller owns the printer. The copy count comes from m_settings through ApplyTo, whatever
// PD_USEDEVMODECOPIES says. When all pages are chosen, neither branch runs and QPrinter keeps its
// default range of all pages.
std::unique_ptr<QPrinter> CPrintDialog::CreatePrinter() const
{
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    m_settings.ApplyTo(*printer);
    if (PrintRange()) {
        printer->setPrintRange(QPrinter::PageRange);
        printer->setFromTo(m_pd.nFromPage, m_pd.nToPage);
    } else if (PrintSelection()) {
        printer->setPrintRange(QPrinter::Selection);
    }
    return printer;
}

} // namespace platform::ui
