// Printer settings (orientation, paper, resolution, where a job goes) and the application's printer choice.
#pragma once

#include "platform/print/GdiDefs.h"

#include <filesystem>
#include <string>

namespace platform::print {

// What a printer device draws in: sizes in device pixels.
struct CDeviceCaps {
    int technology{DT_RASDISPLAY};
    int horzRes{0};   // printable area
    int vertRes{0};
    int logPixelsX{96};
    int logPixelsY{96};
    int physicalWidth{0}; // whole paper
    int physicalHeight{0};
    int physicalOffsetX{0}; // from the paper's edge to the printable area
    int physicalOffsetY{0};
};

// Where a job goes: a PDF document (the suite's own printer, always there), one
// PNG picture a page (pictures of pages at a fixed resolution), or a printer of
// the system, named by dmDeviceName.
enum class EPrintFormat { Pdf, Png, Printer };

inline constexpr const char* kPdfPrinterName = "Print to PDF";

// The settings of one printer as a job uses them. The margins are the parts of
// the paper the printer cannot reach, so HORZRES and VERTRES are the paper less
// them, as on a laser printer.
struct DEVMODE {
    std::string dmDeviceName{kPdfPrinterName};
    short dmOrientation{DMORIENT_PORTRAIT};
    short dmPaperSize{DMPAPER_LETTER};
    short dmCopies{1};
    bool dmCollate{true};
    short dmPrintQuality{600}; // pixels an inch, both ways
    double marginInches{0.25};
    EPrintFormat format{EPrintFormat::Pdf};
    // The file a job writes; empty: a file named after the document in the
    // print folder. For PNG, page n is written as <stem>-<n>.png beside it.
    std::filesystem::path output;
};

// Width and height of the paper in inches, portrait; Letter for papers it does not know.
void PaperInches(short paperSize, double& width, double& height);

// The device a job with these settings draws on.
CDeviceCaps PrinterCaps(const DEVMODE& mode);

// The application's printer choice: what Print Setup chose and what a job
// without a dialog prints with. It starts as the system's default printer, or
// without one the PDF printer writing to the print folder; portrait Letter at
// 600 pixels an inch. Safe from any thread.
bool GetPrinterDeviceDefaults(DEVMODE& mode);
void SetPrinterDeviceDefaults(const DEVMODE& mode);

// Where a job without its own file name is written: the folder set here, else
// the user's documents folder. Safe from any thread.
std::filesystem::path GetPrintFolder();
void SetPrintFolder(const std::filesystem::path& folder);

// The file a job of that document writes with these settings: the settings' own
// file, or the document name made a plain file name, in the print folder.
std::filesystem::path PrintOutputFile(const DEVMODE& mode, const std::string& documentName);

} // namespace platform::print
