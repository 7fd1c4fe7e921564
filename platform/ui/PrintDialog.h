// Print and print setup windows: dialogs of the layer's own (so the modal hook drives them) that choose a printer, or a PDF file as the printer, and its settings.
#pragma once

#include "platform/print/DevMode.h"
#include "platform/ui/Dialog.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

class QPrinter;

namespace platform::ui {

inline constexpr unsigned PD_ALLPAGES = 0x00000000;
inline constexpr unsigned PD_SELECTION = 0x00000001;
inline constexpr unsigned PD_PAGENUMS = 0x00000002;
inline constexpr unsigned PD_NOSELECTION = 0x00000004;
inline constexpr unsigned PD_NOPAGENUMS = 0x00000008;
inline constexpr unsigned PD_COLLATE = 0x00000010;
inline constexpr unsigned PD_PRINTSETUP = 0x00000040;
inline constexpr unsigned PD_RETURNDC = 0x00000100;
inline constexpr unsigned PD_RETURNDEFAULT = 0x00000400;
inline constexpr unsigned PD_USEDEVMODECOPIES = 0x00040000;
inline constexpr unsigned PD_HIDEPRINTTOFILE = 0x00100000;

// The ids of the print windows' controls, as the system's common dialogs have them.
inline constexpr int IDC_PRINT_PRINTER = 1139;  // the printers (cmb4)
inline constexpr int IDC_PRINT_PDFFILE = 1155;  // the PDF file printed to (edt4)
inline constexpr int IDC_PRINT_BROWSE = 1025;   // chooses the PDF file (psh2)
inline constexpr int IDC_PRINT_ALL = 1056;      // all pages (rad1); portrait in print setup
inline constexpr int IDC_PRINT_SELECTION = 1057; // the selection (rad2); landscape in print setup
inline constexpr int IDC_PRINT_PAGES = 1058;    // the pages from ... to ... (rad3)
inline constexpr int IDC_PRINT_FROM = 1152;     // edt1
inline constexpr int IDC_PRINT_TO = 1153;       // edt2
inline constexpr int IDC_PRINT_COPIES = 1154;   // edt3
inline constexpr int IDC_PRINT_COPIES_SPIN = 1170;
inline constexpr int IDC_PRINT_COLLATE = 1041;  // chx2
inline constexpr int IDC_PRINT_PAPER = 1137;    // paper sizes (cmb2)
inline constexpr int IDC_PRINT_PORTRAIT = 1056;
inline constexpr int IDC_PRINT_LANDSCAPE = 1057;

// The printer entry that prints into a PDF file; it is the only one on a machine without printers.
inline constexpr const char* kPrintToPdfFile = "Print to PDF file";

enum class EPaperSize { Letter, Legal, A4, A3, Tabloid };

// The printer and its settings, as print setup and the print window choose
// them and the print code takes them over (CreatePrinter, ApplyTo).
struct CPrinterSettings {
    std::string printerName{};            // a printer of the system; empty: the PDF file
    std::filesystem::path pdfFile{};
    bool landscape{false};
    EPaperSize paper{EPaperSize::Letter};
    int copies{1};
    bool collate{true};

    bool PrintsToPdf() const { return printerName.empty(); }
    // Printer or PDF file, orientation, paper, copies and collation.
    void ApplyTo(QPrinter& printer) const;

    friend bool operator==(const CPrinterSettings&, const CPrinterSettings&) = default;
};

// The settings as the print layer's printer device takes them, on the
// resolution and margins of `base`; and back (a PDF file of none is the
// default one).
platform::print::DEVMODE ToDevMode(const CPrinterSettings& settings, const platform::print::DEVMODE& base = {});
CPrinterSettings FromDevMode(const platform::print::DEVMODE& mode);

// The printers of the system (through CUPS); empty when it has none.
std::vector<std::string> GetPrinterNames();
// The application's printer: what print setup or a print window chose last;
// at first the system's default printer, or, without one, a PDF file named
// after the program in the user's documents folder. It is the print layer's
// printer choice (platform::print::GetPrinterDeviceDefaults), so print jobs of
// any thread print with it.
CPrinterSettings GetDefaultPrinterSettings();
void SetDefaultPrinterSettings(const CPrinterSettings& settings);

// The members of the system's PRINTDLG that callers set and read.
struct PRINTDLG {
    unsigned Flags{0};
    int nFromPage{1};
    int nToPage{1};
    int nMinPage{1};
    int nMaxPage{9999};
    int nCopies{1};
};

// The print window ("Print") or, with printSetupOnly, the print setup window
// ("Print Setup"), as MFC's CPrintDialog. Both start from the application's
// printer; OK makes the choice the application's printer. The print window
// offers the page range (all, selection, pages from ... to, as the flags allow),
// the copies and their collation; print setup the paper and the orientation.
// A PDF file named without ".pdf" gets it. Entries out of range are refused
// with a message and the window stays open.
class CPrintDialog : public CDialog {
public:
    explicit CPrintDialog(bool printSetupOnly,
                          unsigned flags = PD_ALLPAGES | PD_USEDEVMODECOPIES | PD_NOPAGENUMS | PD_HIDEPRINTTOFILE |
                                           PD_NOSELECTION,
                          CWnd* parent = nullptr);

    PRINTDLG m_pd;

    // Takes the application's printer without showing anything; true.
    bool GetDefaults();
    // The printer's name, or kPrintToPdfFile.
    std::string GetDeviceName() const;
    // "CUPS", or "PDF".
    std::string GetDriverName() const;
    // The PDF file (Windows-1252), or the printer's name.
    std::string GetPortName() const;
    int GetCopies() const;
    bool PrintCollate() const;
    bool PrintAll() const;
    bool PrintRange() const;
    bool PrintSelection() const;
    int GetFromPage() const;
    int GetToPage() const;
    const CPrinterSettings& GetSettings() const { return m_settings; }
    void SetSettings(const CPrinterSettings& settings) { m_settings = settings; }
    // A printer set up as chosen, the page range included.
    std::unique_ptr<QPrinter> CreatePrinter() const;
    // The chosen printer as the print layer's printer device takes it.
    platform::print::DEVMODE GetDevMode() const;

protected:
    bool OnInitDialog() override;
    void OnOK() override;

private:
    void PrinterChanged();
    void BrowsePdf();
    bool ReadNumber(int id, int min, int max, const std::string& message, int& value);

    bool m_setupOnly;
    CPrinterSettings m_settings;
    std::vector<std::string> m_printers;
    bool m_initialised{false};
};

} // namespace platform::ui
