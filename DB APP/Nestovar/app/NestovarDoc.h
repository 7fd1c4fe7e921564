// Nestovar's document: the test selection it keeps, the test the user opened and its report.
#pragma once

#include "DB APP/Nestovar/report/ReportRun.h"

#include "platform/ui/Document.h"

#include <memory>
#include <string>

namespace yqres {
class CDataSelection;
}

namespace nestovar {

// File Open runs the test selection (biomechanics, component and vehicle
// databases) and builds the report of the chosen test's database; the views
// are told with HINT_NEW_REPORT, on which the view opens the preview. The
// document keeps its own copies of the chosen number and database, so a
// later selection that is cancelled leaves the report as it was.
class CNestovarDoc : public platform::ui::CDocument {
public:
    CNestovarDoc();
    ~CNestovarDoc() override;

    void OnFileOpen();
    // A new biomechanics report of the selection's biomechanics test with the
    // comments as its extra page; the views are told with HINT_NEW_REPORT.
    void AddComments(const std::string& comments);
    // The selection has a data agent and the report run holds the loaded test
    // of its database's kind.
    bool HasTest() const;
    // The test specification of the loaded test (nothing for another database).
    void ShowTestSpecification();

    yqres::CDataSelection& GetDataSelection() const { return *m_selection; }
    const CReportRun& GetReportRun() const { return m_run; }
    int GetPageCount() const { return m_run.GetPageCount(); }
    std::shared_ptr<yq::CDatabase> GetDatabase() const { return m_run.GetDatabase(); }

private:
    // A copy of the selection's number; for a test of local files, which has
    // none, the loaded test's own.
    std::shared_ptr<yq::CTestNumber> ChosenTestNumber() const;

    std::unique_ptr<yqres::CDataSelection> m_selection;
    CReportRun m_run;
};

} // namespace nestovar
