// The printer device: print jobs page by page into a PDF file, one PNG picture a page, or a printer of the system.
#pragma once

#include "platform/print/DC.h"

#include <QByteArray>
#include <QImage>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

class QBuffer;
class QPagedPaintDevice;
class QPdfWriter;
class QPrinter;

namespace platform::print {

// A printer device for the given settings. Jobs follow the order of the
// system's print calls: StartDoc, then pages each between StartPage and
// EndPage, then EndDoc (or AbortDoc); a call out of that order answers
// SP_ERROR and changes nothing. Pages are kept in memory until EndDoc writes
// the job's file through a temporary file renamed over the target, so an
// aborted or failed job leaves no file and no file is ever half written.
// Drawing outside a page draws nothing. A job's file goes into a folder that
// must exist, except the print folder, which is made when it is missing. A job
// for a printer of the system goes to it when EndDoc ends the job. A device may print any number of jobs,
// one after the other; one destroyed in a job aborts it. The device belongs to
// the thread that prints with it (a worker thread may have one of its own).
class CPrinterDC : public CDC {
public:
    explicit CPrinterDC(const DEVMODE& mode);
    ~CPrinterDC() override;

    // The settings of the pages to come.
    const DEVMODE& GetDevMode() const { return m_mode; }
    // The files the last finished job wrote: one PDF, or one PNG a page.
    const std::vector<std::filesystem::path>& GetOutputFiles() const { return m_files; }
    // The pages printed so far in the job in progress (or the last one).
    int GetPageCount() const { return m_pageCount; }

protected:
    QPainter* OutputPainter() override;
    QTransform OutputTransform() const override;
    int DoStartDoc(const DOCINFO& info) override;
    int DoStartPage() override;
    int DoEndPage() override;
    int DoEndDoc() override;
    int DoAbortDoc() override;
    bool DoResetDC(const DEVMODE& mode) override;

private:
    void Discard();

    DEVMODE m_mode;
    bool m_inDoc{false};
    bool m_inPage{false};
    int m_pageCount{0};
    std::filesystem::path m_output;
    std::vector<std::filesystem::path> m_files;
    std::string m_documentName;
    // PDF: one writer for the job, its pages painted in turn.
    std::unique_ptr<QBuffer> m_buffer;
    std::unique_ptr<QPdfWriter> m_pdf;
    // A printer of the system.
    std::unique_ptr<QPrinter> m_printer;
    QPagedPaintDevice* m_paged{nullptr}; // the PDF writer or the printer
    // PNG: the page being drawn, and the pictures of the finished pages.
    QImage m_image;
    std::vector<QByteArray> m_pngs;
    std::unique_ptr<QPainter> m_painter;
};

} // namespace platform::print
