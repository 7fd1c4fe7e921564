// Print jobs into PDF documents or PNG pictures, written whole when the job ends.
#include "platform/print/PrinterDC.h"

#include "platform/base/Cp1252.h"
#include "platform/base/FileIO.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTransform>

#include <atomic>
#include <system_error>

namespace platform::print {

namespace {

// Turns a print job into a PDF document, PNG pictures or a job for a system printer. It runs from
// DoStartDoc through pairs of DoStartPage and DoEndPage to DoEndDoc or DoAbortDoc, and m_inDoc and
// m_inPage refuse calls out of that order. PDF and printer pages share one painter on m_paged,
// whereas a PNG page gets an image and painter of its own. PDF and PNG bytes stay in memory until
// DoEndDoc writes them, and Discard clears what the job held.
std::atomic<int> g_jobNumber{0};

QPageLayout PageLayout(const DEVMODE& mode)
{
    // Letter is the answer for a paper size not listed here.
    QPageSize::PageSizeId id = QPageSize::Letter;
    switch (mode.dmPaperSize) {
    case DMPAPER_LEGAL:
        id = QPageSize::Legal;
        break;
    case DMPAPER_A4:
        id = QPageSize::A4;
        break;
    case DMPAPER_A3:
        id = QPageSize::A3;
        break;
    case DMPAPER_TABLOID:
        id = QPageSize::Tabloid;
        break;
    default:
        break;
    }
    const double m = std::max(0.0, mode.marginInches);
    return QPageLayout(QPageSize(id),
                       mode.dmOrientation == DMORIENT_LANDSCAPE ? QPageLayout::Landscape : QPageLayout::Portrait,
                       QMarginsF(m, m, m, m), QPageLayout::Inch);
}

QString ToQ(const std::string& cp1252)
{
    return QString::fromStdString(Cp1252ToUtf8(cp1252));
}

// Page n of a PNG job: <stem>-<n>.png beside the job's file.
std::filesystem::path PngPage(const std::filesystem::path& output, int page)
{
    // The extension is cut before numbering: page 2 of out/report.png becomes out/report-2.png.
    std::filesystem::path stem = output;
    stem.replace_extension();
    return stem.parent_path() / (stem.filename().string() + "-" + std::to_string(page) + ".png");
}

} // namespace

CPrinterDC::CPrinterDC(const DEVMODE& mode) : CDC(PrinterCaps(mode)), m_mode(mode)
{
    m_bPrinting = true;
}

CPrinterDC::~CPrinterDC()
{
    Discard();
}

// Also run by the destructor, so it must work at any stage, with any of these members unset. The
// painter ends before the PDF writer or printer it paints on is deleted, and the writer goes
// before the buffer it writes to. m_files and m_pageCount are left as they are, so they outlast
// the job.
void CPrinterDC::Discard()
{
    // A job for a printer that does not end well is taken back before the painting ends, which would send it.
    if (m_printer != nullptr && m_inDoc && m_printer->printerState() == QPrinter::Active)
        m_printer->abort();
    if (m_painter != nullptr && m_painter->isActive())
        m_painter->end();
    m_painter.reset();
    m_paged = nullptr;
    m_pdf.reset();
    m_printer.reset();
    m_buffer.reset();
    m_pngs.clear();
    m_image = QImage();
    m_inDoc = m_inPage = false;
}

QPainter* CPrinterDC::OutputPainter()
{
    // Between pages there is no output, although a PDF or printer job keeps its painter active
    // from the first page on.
    if (!m_inPage || m_painter == nullptr || !m_painter->isActive())
        return nullptr;
    return m_painter.get();
}

QTransform CPrinterDC::OutputTransform() const
{
    // A PNG page is the whole paper; the printable area lies inside its margins.
    if (m_mode.format == EPrintFormat::Png)
        return QTransform::fromTranslate(GetCaps().physicalOffsetX, GetCaps().physicalOffsetY);
    // The page layout's margins already put the painter's origin at the corner of the printable
    // area.
    return QTransform();
}

int CPrinterDC::DoStartDoc(const DOCINFO& info)
{
    if (m_inDoc)
        return SP_ERROR;
    m_documentName = info.lpszDocName;
    m_files.clear();
    m_pageCount = 0;
    if (m_mode.format == EPrintFormat::Printer) {
        if (!QPrinterInfo::availablePrinterNames().contains(ToQ(m_mode.dmDeviceName))) {
            SetPrintError("The printer " + m_mode.dmDeviceName + " is not there");
            return SP_ERROR;
        }
        m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        m_printer->setOutputFormat(QPrinter::NativeFormat);
        m_printer->setPrinterName(ToQ(m_mode.dmDeviceName));
        // The resolution must match the caps, because callers measure with those and draw at this.
        m_printer->setResolution(GetCaps().logPixelsX);
        m_printer->setPageLayout(PageLayout(m_mode));
        m_printer->setDocName(ToQ(m_documentName));
        m_printer->setCopyCount(std::max<int>(1, m_mode.dmCopies));
        m_printer->setCollateCopies(m_mode.dmCollate);
        m_paged = m_printer.get();
        SetPrintError({});
        m_inDoc = true;
        // Counts up before answering, so the first job is 1; the counter is atomic because jobs
        // may start on several worker threads at once.
        return ++g_jobNumber;
    }
    m_output = !info.lpszOutput.empty() ? std::filesystem::path(Cp1252ToUtf8(info.lpszOutput))
                                        : PrintOutputFile(m_mode, info.lpszDocName);
    // The print folder is made when it is missing; a folder the job names itself must be there.
    const bool named = !info.lpszOutput.empty() || !m_mode.output.empty();
    const std::filesystem::path folder = m_output.parent_path();
    std::error_code error;
    if (!folder.empty() && !std::filesystem::is_directory(folder, error)) {
        if (named) {
            SetPrintError("The folder " + folder.string() + " does not exist");
            return SP_ERROR;
        }
        std::filesystem::create_directories(folder, error);
        if (error) {
            SetPrintError("Cannot make the folder " + folder.string() + ": " + error.message());
            return SP_ERROR;
        }
    }
    if (m_mode.format == EPrintFormat::Pdf) {
        // The document is built in memory, so a job that is aborted leaves no half-written file.
        m_buffer = std::make_unique<QBuffer>();
        m_buffer->open(QIODevice::WriteOnly);
        m_pdf = std::make_unique<QPdfWriter>(m_buffer.get());
        m_pdf->setResolution(GetCaps().logPixelsX);
        m_pdf->setPageLayout(PageLayout(m_mode));
        m_pdf->setTitle(ToQ(m_documentName));
        m_pdf->setCreator(QStringLiteral("ZORVA"));
        m_paged = m_pdf.get();
    }
    // An earlier job's error is cleared only once this one has passed the checks.
    SetPrintError({});
    m_inDoc = true;
    return ++g_jobNumber;
}

int CPrinterDC::DoStartPage()
{
    if (!m_inDoc || m_inPage)
        return SP_ERROR;
    if (m_paged != nullptr) {
        // Beginning the painter opens the first page, so newPage is for the second page on;
        // calling it at once would leave a blank sheet in front.
        if (m_painter == nullptr) {
            m_painter = std::make_unique<QPainter>();
            if (!m_painter->begin(m_paged)) {
                SetPrintError("The print job cannot be started");
                m_painter.reset();
                return SP_ERROR;
            }
        } else if (!m_paged->newPage()) {
            SetPrintError("The print job cannot take another page");
            return SP_ERROR;
        }
    } else {
        const CDeviceCaps& caps = GetCaps();
        m_image = QImage(caps.physicalWidth, caps.physicalHeight, QImage::Format_RGB32);
        m_image.fill(Qt::white);
        // PNG stores dots a metre: 600 dots an inch give 600 / 0.0254 = 23622.05, kept as 23622,
        // so the picture carries its paper size.
        const double dotsPerMeter = caps.logPixelsX / 0.0254;
        m_image.setDotsPerMeterX(static_cast<int>(dotsPerMeter + 0.5));
        m_image.setDotsPerMeterY(static_cast<int>(caps.logPixelsY / 0.0254 + 0.5));
        m_painter = std::make_unique<QPainter>(&m_image);
    }
    m_inPage = true;
    ++m_pageCount;
    return 1;
}

int CPrinterDC::DoEndPage()
{
    if (!m_inPage)
        return SP_ERROR;
    m_inPage = false;
    if (m_mode.format == EPrintFormat::Png) {
        m_painter->end();
        m_painter.reset();
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        if (!m_image.save(&buffer, "PNG")) {
            SetPrintError("The page picture cannot be made");
            return SP_ERROR;
        }
        m_pngs.push_back(std::move(png));
        m_image = QImage();
    }
    return 1;
}

int CPrinterDC::DoEndDoc()
{
    if (!m_inDoc)
        return SP_ERROR;
    // A page left open is closed for the caller; if that fails the whole job is dropped.
    if (m_inPage && DoEndPage() <= 0) {
        Discard();
        return SP_ERROR;
    }
    try {
        std::vector<std::filesystem::path> files;
        if (m_mode.format == EPrintFormat::Printer) {
            // Ending the painting sends the job to the printer.
            if (m_painter != nullptr && !m_painter->end()) {
                SetPrintError("The printer " + m_mode.dmDeviceName + " did not take the job");
                Discard();
                return SP_ERROR;
            }
        } else if (m_mode.format == EPrintFormat::Pdf) {
            // No painter means no page was started; then no file is written and the job still ends
            // well.
            if (m_painter != nullptr) {
                m_painter->end();
                const QByteArray& pdf = m_buffer->data();
                WriteFileAtomic(m_output, pdf.constData(), static_cast<std::size_t>(pdf.size()));
                files.push_back(m_output);
            }
        } else {
            for (std::size_t i = 0; i < m_pngs.size(); ++i) {
                const std::filesystem::path file = PngPage(m_output, static_cast<int>(i) + 1);
                WriteFileAtomic(file, m_pngs[i].constData(), static_cast<std::size_t>(m_pngs[i].size()));
                files.push_back(file);
            }
        }
        Discard();
        // Set only after every write has gone through; when one throws, the list stays empty as
        // DoStartDoc left it.
        m_files = std::move(files);
        return 1;
    } catch (const std::exception& e) {
        SetPrintError(e.what());
        Discard();
        return SP_ERROR;
    }
}

int CPrinterDC::DoAbortDoc()
{
    if (!m_inDoc)
        return SP_ERROR;
    Discard();
    return 1;
}

bool CPrinterDC::DoResetDC(const DEVMODE& mode)
{
    // An open page already has its size, so new settings are refused until it ends.
    if (m_inPage)
        return false;
    m_mode.dmOrientation = mode.dmOrientation;
    m_mode.dmPaperSize = mode.dmPaperSize;
    if (!m_inDoc) {
        // Between jobs everything may change; within one, the file and its resolution stay.
        m_mode = mode;
    }
    // Built from m_mode, not mode, since within a job only the orientation and paper size were
    // taken over.
    SetCaps(PrinterCaps(m_mode));
    // Outside a PDF or printer job there is no paged device; DoStartDoc then applies the layout
    // when the next one starts.
    if (m_paged != nullptr)
        m_paged->setPageLayout(PageLayout(m_mode));
    return true;
}

} // namespace platform::print
