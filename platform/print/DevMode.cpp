// Paper sizes, the printer device of a setting, the application's printer choice and the print folder.
#include "platform/print/DevMode.h"

#include "platform/base/Cp1252.h"

#include <QPrinterInfo>
#include <QStandardPaths>

#include <cmath>
#include <mutex>

namespace platform::print {

namespace {

// Holds the application's printer choice and print folder, and works out a job's page measurements
// and output file from its settings. The choice, its "set" flag and the folder are shared by all
// threads and are touched only under this one mutex. The choice is filled in on the first read
// unless it was set before. PrintOutputFile goes through GetPrintFolder, which takes the lock
// itself, so neither may be called with the lock held.
std::mutex g_mutex;
DEVMODE g_defaults;
bool g_defaultsSet = false;

// At first the system's default printer, or the PDF printer when it has none.
void FirstDefaults()
{
    if (g_defaultsSet)
        return;
    // Set before the lookup, so the system is asked once even if it has no default printer. The
    // caller must hold g_mutex.
    g_defaultsSet = true;
    const QString printer = QPrinterInfo::defaultPrinterName();
    if (!printer.isEmpty()) {
        g_defaults.dmDeviceName = printer.toStdString();
        g_defaults.format = EPrintFormat::Printer;
    }
}
std::filesystem::path g_printFolder;

} // namespace

void PaperInches(short paperSize, double& width, double& height)
{
    switch (paperSize) {
    case DMPAPER_LEGAL:
        width = 8.5;
        height = 14.0;
        break;
    case DMPAPER_A4:
        width = 210.0 / 25.4;
        height = 297.0 / 25.4;
        break;
    case DMPAPER_A3:
        width = 297.0 / 25.4;
        height = 420.0 / 25.4;
        break;
    case DMPAPER_TABLOID:
        width = 11.0;
        height = 17.0;
        break;
    default:
        width = 8.5;
        height = 11.0;
        break;
    }
}

CDeviceCaps PrinterCaps(const DEVMODE& mode)
{
    double width = 0, height = 0;
    PaperInches(mode.dmPaperSize, width, height);
    if (mode.dmOrientation == DMORIENT_LANDSCAPE)
        std::swap(width, height);
    const int dpi = mode.dmPrintQuality > 0 ? mode.dmPrintQuality : 600;
    const double margin = std::max(0.0, mode.marginInches);
    CDeviceCaps caps;
    caps.technology = DT_RASPRINTER;
    caps.logPixelsX = caps.logPixelsY = dpi;
    // Letter upright at 600 pixels an inch with margins of 0.25 gives 5100 by 6600 pixels, an
    // offset of 150 and a printable area of 4800 by 6300.
    caps.physicalWidth = static_cast<int>(std::lround(width * dpi));
    caps.physicalHeight = static_cast<int>(std::lround(height * dpi));
    caps.physicalOffsetX = caps.physicalOffsetY = static_cast<int>(std::lround(margin * dpi));
    // Margins larger than the paper still leave one pixel, so the printable size is never 0 or
    // negative.
    caps.horzRes = std::max(1, caps.physicalWidth - 2 * caps.physicalOffsetX);
    caps.vertRes = std::max(1, caps.physicalHeight - 2 * caps.physicalOffsetY);
    return caps;
}

bool GetPrinterDeviceDefaults(DEVMODE& mode)
{
    std::lock_guard lock(g_mutex);
    FirstDefaults();
    mode = g_defaults;
    return true;
}

void SetPrinterDeviceDefaults(const DEVMODE& mode)
{
    std::lock_guard lock(g_mutex);
    g_defaults = mode;
    g_defaultsSet = true;
}

std::filesystem::path GetPrintFolder()
{
    {
        std::lock_guard lock(g_mutex);
        if (!g_printFolder.empty())
            return g_printFolder;
    }
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty())
        return std::filesystem::path(documents.toStdString());
    return std::filesystem::current_path();
}

void SetPrintFolder(const std::filesystem::path& folder)
{
    std::lock_guard lock(g_mutex);
    g_printFolder = folder;
}

std::filesystem::path PrintOutputFile(const DEVMODE& mode, const std::string& documentName)
{
    // A file named in the settings is used as it stands, with no extension added.
    if (!mode.output.empty())
        return mode.output;
    // The document's name as a plain file name: no folders, nothing a shell or another system stumbles over.
    std::string name;
    for (const char c : documentName) {
        const unsigned char u = static_cast<unsigned char>(c);
        // Tested as unsigned, so accented CP1252 letters do not count as control characters.
        // "a/b:c" becomes "a_b_c".
        const bool bad = u < 0x20 || c == '/' || c == '\\' || c == ':' || c == '*' || c == '?' || c == '"' ||
                         c == '<' || c == '>' || c == '|';
        name += bad ? '_' : c;
    }
    // Runs after the replacement: "../x" is ".._x" by now and ends as "_x".
    while (!name.empty() && (name.front() == '.' || name.front() == ' '))
        name.erase(name.begin());
    while (!name.empty() && name.back() == ' ')
        name.pop_back();
    if (name.empty())
        name = "Document";
    // Converted to UTF-8 only after the cleaning, which works on single CP1252 bytes.
    return GetPrintFolder() / (Cp1252ToUtf8(name) + (mode.format == EPrintFormat::Png ? ".png" : ".pdf"));
}

} // namespace platform::print
