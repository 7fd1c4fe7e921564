// The UDS report of one channel: the one-page specification report and the full report with the channel's point values, printed on the page model.
#pragma once

#include "platform/print/PrintThread.h"

#include <memory>
#include <string>
#include <vector>

class CPage;

namespace platform::print {
class CDC;
}

namespace platform::ui {
class CWnd;
}

namespace yq {
class CNSignal;
}

namespace yqres {

// The report kinds.
inline constexpr int kSpecificationReport = 0;
inline constexpr int kFullReport = 1;

// What one print job or one preview draws: its own copy of the channel and the
// kind taken when it was made, and the texts of the points pages built once.
// It shares nothing with the report it came from, so a job on a worker thread
// goes on when the user moves the sheet to another channel or closes it.
//
// Every page is drawn by DrawPage on a page in MM_ANISOTROPIC: the printed
// pages, the worker's and the preview's are the same.
class CUdsReportJob {
public:
    // signal may be empty: a specification page of empty fields, no points.
    CUdsReportJob(const std::shared_ptr<const yq::CNSignal>& signal, int kind, int rowsPerPage = 38,
                  int valuesPerRow = 5);
    ~CUdsReportJob();
    CUdsReportJob(const CUdsReportJob&) = delete;
    CUdsReportJob& operator=(const CUdsReportJob&) = delete;

    int GetKind() const { return m_kind; }
    // Kind 0: 1. Kind 1 of the file form "Y" or "X-Y": 1 + ceil(points / 190)
    // (1 without points). Anything else: 0.
    int GetPageCount() const { return m_pageCount; }
    // Page 1 is the specification page; pages 2 and on list the points.
    void DrawPage(CPage& page, int pageNumber) const;
    // The whole job on a printing device, each page on a page of its own.
    // Stops at the first failure: empty on success, else what went wrong.
    std::string Print(platform::print::CDC& dc, const std::string& documentName) const;

    // The header's date; by default today's, read when the header is drawn.
    void SetDate(int month, int day, int year);

    // ---- the layout, by parts
    void PrintHeader(CPage& page, int titleKind, int pageNumber) const;
    void PrintSpecification(CPage& page) const;
    void PrintFileBox(CPage& page) const;
    void PrintTestBox(CPage& page) const;
    void PrintVehicleBoxes(CPage& page) const;
    void PrintOccupantBoxes(CPage& page) const;
    void PrintCurveBoxes(CPage& page) const;
    void PrintPointsPage(CPage& page, int pageNumber) const;

    // The row texts of the points pages: up to five point-value texts, each followed by ":".
    const std::vector<std::vector<std::string>>& GetPages() const { return m_pages; }
    int GetRowTotal() const { return m_rowTotal; }

    // One point-value text: six decimals, a blank in front when not negative.
    static std::string PointText(double value);
    // The texts between the colons of a row text, always five (missing ones empty).
    static std::vector<std::string> SplitRow(const std::string& row);

private:
    void Paginate(const std::vector<std::string>& texts);

    std::shared_ptr<yq::CNSignal> m_signal; // the job's own copy; never empty
    int m_kind;
    int m_rowsPerPage;
    int m_valuesPerRow;
    int m_pageCount{0};
    int m_rowTotal{0};
    std::vector<std::vector<std::string>> m_pages;
    int m_month{0}, m_day{0}, m_year{0}; // 0: today
};

// The report that the print previewer page holds for the sheet's current
// channel. The kind starts as the specification report, so a print command
// before any choice prints that.
class CUdsReport {
public:
    CUdsReport();
    ~CUdsReport();

    void SetSignal(std::shared_ptr<yq::CNSignal> signal);
    const std::shared_ptr<yq::CNSignal>& GetSignal() const { return m_signal; }
    void SetReportKind(int kind) { m_kind = kind; }
    int GetReportKind() const { return m_kind; }
    int GetRowsPerPage() const { return m_rowsPerPage; }
    int GetValuesPerRow() const { return m_valuesPerRow; }
    // Pages of the report as it stands.
    int GetPageCount() const;
    // A job over a copy of the channel and the kind as they are now.
    std::unique_ptr<CUdsReportJob> MakeJob() const;

    // Prints the report here, on the user-interface thread: the print dialog
    // (no page range, no selection, no print to file) over `parent`, then the
    // whole job on the chosen printer. A failure is shown. Answers whether it
    // printed (false too when the user cancelled).
    bool Print(platform::ui::CWnd* parent = nullptr);
    // Previews the report in place of the main window until the user closes
    // it, on the application's printer; the preview cannot print. It shows a
    // job of its own, so nothing of it stays behind when the sheet closes. A
    // preview that cannot start says so and gives the main window back.
    // Answers whether the preview ran.
    bool Preview();
    bool IsPreviewing() const { return m_previewing; }

private:
    bool m_previewing{false};
    std::shared_ptr<yq::CNSignal> m_signal;
    int m_kind{kSpecificationReport};
    int m_rowsPerPage{38};
    int m_valuesPerRow{5};
};

// Starts a print job of the report on a worker thread: `choose` (the print
// dialog) runs first, here on the user-interface thread; when the user
// confirms, the worker prints a job made now, so it prints the channel and the
// kind current at this moment to its last page. `finished` runs on the
// user-interface thread when the job has ended, with its error (empty when it
// printed). Answers null when the user cancelled.
std::shared_ptr<platform::print::CPrintThread> StartReportPrintThread(
    const CUdsReport& report, const platform::print::CPrintThread::Chooser& choose,
    platform::print::CPrintThread::Finished finished = {});

// The document name of the report's print jobs.
std::string ReportDocumentName();

} // namespace yqres
