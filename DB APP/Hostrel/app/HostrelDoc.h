// Hostrel's document: the test selection it keeps, the chosen agent and vehicle test, and the report texts of the verification.
#pragma once

#include "platform/ui/Document.h"

#include <memory>
#include <string>
#include <vector>

namespace yq {
class CDataAgent;
class CNSignal;
class CVehicleTest;
} // namespace yq

namespace yqres {
class CDataSelection;
}

namespace hostrel {

// File Open empties the report, runs the test selection over the vehicle
// database and, after a choice, builds the report of the chosen test (the
// header and the groups of CVerification); the views are told with
// HINT_REPORT_BUILT. A cancelled selection keeps the agent and test but no
// report texts, and tells no view. Closing never asks to save.
class CHostrelDoc : public platform::ui::CDocument {
public:
    CHostrelDoc();
    ~CHostrelDoc() override;

    void OnFileOpen();
    // The selection has an agent and a vehicle test.
    bool OnUpdateTestSpecification() const;
    void OnTestSpecification();
    // Hostrel keeps no signals: the UDS Specification is never enabled.
    bool HasSignals() const { return !m_signals.empty(); }
    bool SaveModified() override { return true; }

    const std::vector<std::string>& GetReportTexts() const { return m_reportTexts; }
    const std::string& GetHeaderText() const { return m_headerText; }
    std::shared_ptr<yq::CVehicleTest> GetTest() const { return m_test; }
    std::shared_ptr<yq::CDataAgent> GetDataAgent() const { return m_agent; }
    yqres::CDataSelection& GetDataSelection() const { return *m_selection; }

private:
    std::vector<std::string> m_reportTexts;
    std::vector<std::shared_ptr<yq::CNSignal>> m_signals;
    std::shared_ptr<yqres::CDataSelection> m_selection;
    std::shared_ptr<yq::CDataAgent> m_agent;
    std::shared_ptr<yq::CVehicleTest> m_test;
    std::string m_headerText;
};

} // namespace hostrel
