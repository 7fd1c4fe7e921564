// The "Print Preview" page of the UDS file specification sheet: the specification or full report of the current channel previewed or printed, and its points saved as text.
#pragma once

#include "yqres/print/UdsReport.h"

#include "platform/ui/PropertySheet.h"

#include <memory>
#include <string>

namespace yq {
class CNSignal;
}

namespace yqres {

// The report kinds ("Spec", "Full") and the save kinds ("Y Data", "XY Data")
// are reset to Spec and Y Data each time the page becomes active. The page
// holds the report; print jobs and previews work on a copy of the channel and
// kind of their start (CUdsReportJob).
class CPrintPreviewer : public platform::ui::CPropertyPage {
public:
    CPrintPreviewer();
    ~CPrintPreviewer() override;

    // The channel to report and save; it goes to the report too.
    void SetSignal(std::shared_ptr<yq::CNSignal> signal);
    const std::shared_ptr<yq::CNSignal>& GetSignal() const { return m_signal; }
    CUdsReport& GetReport() { return m_report; }
    int GetReportKind() const { return m_reportKind; }
    int GetSaveKind() const { return m_saveKind; }

    // The default extension (".CURNAM" or ".txt") and name of the channel's
    // point file appended to the two texts; false, both unchanged, without a
    // channel or points.
    bool MakeFileName(std::string& extension, std::string& name) const;

    // The handlers of the page's buttons and of File Print (57607).
    void OnPreview();
    void OnPrintButton();
    void OnFilePrint();
    void OnSpec();
    void OnFull();
    void OnYData();
    void OnXYData();
    void OnSaveData();

protected:
    bool OnSetActive() override;
    void DoDataExchange(platform::ui::CDataExchange*) override {}

private:
    int m_reportKind{-1};
    int m_saveKind{-1};
    CUdsReport m_report;
    std::shared_ptr<yq::CNSignal> m_signal;
};

} // namespace yqres
