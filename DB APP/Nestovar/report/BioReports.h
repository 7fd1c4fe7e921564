// The report of a biomechanics test: title, cover and test pages, the two occupants, restraints four a page, curves twenty a page, the extra comments and the end page.
#pragma once

#include "DB APP/Nestovar/report/Reports.h"

#include "yq/model/BioTest.h"

#include <memory>
#include <string>
#include <vector>

namespace nestovar {

// Sections: "100" title, "200" cover and "300" test information (both only
// with a test record), "400" the biological and "500" the dummy occupant (each
// only with its record), "6nn" four restraints, "7nn" twenty curves, then
// "800" the extra comments and "900" the end page, or "800" the end page when
// there are no extra comments.
class CBioReports : public CReports {
public:
    static constexpr int kRestraintsPerPage = 4;
    static constexpr int kCurvesPerPage = 20;

    CBioReports();
    ~CBioReports() override;

    // Set before loading, since loading counts the comments page; an empty
    // text leaves the report without one.
    void SetExtraComments(const std::string& comments);
    // Keeps the test and copies its record lists; an empty test adds only the
    // comments page, if any.
    void SetBioTest(const std::shared_ptr<yq::CBioTest>& test);
    void BuildSectionList();
    // Prints page p (from 1); a page outside the list prints nothing.
    void AddSection(const std::shared_ptr<CPage>& page, int pageNumber);

    const std::string& GetExtraComments() const { return m_extraComments; }
    bool HasExtraComments() const { return m_hasExtraComments; }
    int GetRestraintCount() const { return m_restraintCount; }
    int GetRestraintPages() const { return m_restraintPages; }
    int GetCurveCount() const { return m_curveCount; }
    int GetCurvePages() const { return m_curvePages; }

private:
    void PrintTestInformation(const std::shared_ptr<CPage>& page);
    void PrintBiologicalOccupantInformation(const std::shared_ptr<CPage>& page);
    void PrintDummyOccupantInformation(const std::shared_ptr<CPage>& page);
    // Restraints first and first + 1, and with the second block first + 2 and first + 3.
    void PrintRestraintInformation(const std::shared_ptr<CPage>& page, int first, bool secondBlock);
    // Curves first to end - 1; empty entries take no row.
    void PrintInstrumentationInformation(const std::shared_ptr<CPage>& page, int first, int end);
    void PrintExtraComments(const std::shared_ptr<CPage>& page);
    double PrintRestraintBlock(const std::shared_ptr<CPage>& page, double top, int left);
    // The occupant type of the test record, description else code.
    std::string OccupantType() const;

    std::shared_ptr<yq::CBioTest> m_bioTest;
    std::shared_ptr<yq::bio::CTest> m_test;
    std::shared_ptr<yq::bio::CBiologicalOccupant> m_biologicalOccupant;
    std::shared_ptr<yq::bio::CDummyOccupant> m_dummyOccupant;
    std::vector<std::shared_ptr<yq::bio::CRestraint>> m_restraints;
    std::vector<std::shared_ptr<yq::bio::CInstrumentation>> m_instrumentation;
    std::string m_extraComments;
    int m_cover{0};
    int m_testInformation{0};
    int m_biological{0};
    int m_dummy{0};
    int m_restraintCount{0};
    int m_restraintPages{0};
    int m_curveCount{0};
    int m_curvePages{0};
    bool m_hasExtraComments{false};
};

} // namespace nestovar
