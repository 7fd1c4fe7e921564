// The report of an opened test: which kind, its loading order and the extra comments.
#include "DB APP/Nestovar/report/ReportRun.h"

namespace nestovar {

// Keeps the state of one opened test and builds the report that fits its database code. Open
// stores the number and database, drops the earlier tests and comments, then switches on the code;
// PrintPage and HasTest switch on the same code, so they follow the same kind. A report is built
// in a fixed order: test number, test, fixed pages, section list. AddComments rebuilds only the
// biomechanics report, through the same BuildBioReport that Open uses.
CReportRun::EOpen CReportRun::Open(const std::shared_ptr<yq::CTestNumber>& number,
                                   const std::shared_ptr<yq::CDatabase>& database,
                                   const std::shared_ptr<yq::CBioTest>& bio,
                                   const std::shared_ptr<yq::CComTest>& component,
                                   const std::shared_ptr<yq::CVehicleTest>& vehicle)
{
    m_testNumber = number;
    m_database = database;
    m_bioTest.reset();
    m_comTest.reset();
    m_vehicleTest.reset();
    m_pageCount = 0;
    m_comments.clear();
    switch (GetDatabaseCode()) {
    case yq::CDatabase::kBiomechanics:
        if (!bio) {
            m_bioReport.reset();
            return EOpen::NoTest;
        }
        BuildBioReport(bio);
        return EOpen::Built;
    case yq::CDatabase::kComponent:
        m_compReport.reset();
        if (!component)
            return EOpen::NoTest;
        m_comTest = component;
        m_compReport = std::make_shared<CCompReport>();
        m_compReport->SetTestNumber(m_testNumber);
        m_compReport->SetComponentTest(m_comTest);
        // The page count is taken only after the test is loaded, since loading adds the pages of
        // its records.
        m_pageCount = m_compReport->AddFixedPages();
        m_compReport->BuildSectionList();
        return EOpen::Built;
    case yq::CDatabase::kVehicle:
        m_vehicleReport.reset();
        if (!vehicle)
            return EOpen::NoTest;
        m_vehicleTest = vehicle;
        m_vehicleReport = std::make_shared<CVehicleReport>();
        m_vehicleReport->SetTestNumber(m_testNumber);
        m_vehicleReport->SetVehicleTest(m_vehicleTest);
        m_pageCount = m_vehicleReport->AddFixedPages();
        m_vehicleReport->BuildSectionList();
        return EOpen::Built;
    default:
        // Reports of earlier openings stay in place here, but PrintPage finds no case for the code
        // and prints nothing.
        return EOpen::InvalidDatabase;
    }
}

// Reads m_comments, so callers set or clear it first. The comments go in before the test because
// SetBioTest counts their page.
void CReportRun::BuildBioReport(const std::shared_ptr<yq::CBioTest>& bio)
{
    m_bioTest = bio;
    m_bioReport = std::make_shared<CBioReports>();
    m_bioReport->SetExtraComments(m_comments);
    m_bioReport->SetTestNumber(m_testNumber);
    m_bioReport->SetBioTest(m_bioTest);
    m_pageCount = m_bioReport->AddFixedPages();
    m_bioReport->BuildSectionList();
}

void CReportRun::AddComments(const std::string& comments, const std::shared_ptr<yq::CBioTest>& bio,
                             const std::shared_ptr<yq::CDatabase>& database)
{
    if (database)
        m_database = database;
    m_bioTest.reset();
    m_pageCount = 0;
    m_comments = comments;
    // Unlike Open, this builds a report even when bio is null; it then has no test, occupant,
    // restraint or curve pages, and HasTest answers false for the biomechanics kind.
    BuildBioReport(bio);
}

void CReportRun::PrintPage(const std::shared_ptr<CPage>& page, int p) const
{
    switch (GetDatabaseCode()) {
    case yq::CDatabase::kBiomechanics:
        // The report is null before the first opening and after one without a test. The page
        // number is checked later, in AddSection.
        if (m_bioReport)
            m_bioReport->AddSection(page, p);
        break;
    case yq::CDatabase::kComponent:
        if (m_compReport)
            m_compReport->AddSection(page, p);
        break;
    case yq::CDatabase::kVehicle:
        if (m_vehicleReport)
            m_vehicleReport->AddSection(page, p);
        break;
    default:
        break;
    }
}

// Looks at the kept test, not at the report, and only at the kind the code names.
bool CReportRun::HasTest() const
{
    switch (GetDatabaseCode()) {
    case yq::CDatabase::kBiomechanics:
        return m_bioTest != nullptr;
    case yq::CDatabase::kComponent:
        return m_comTest != nullptr;
    case yq::CDatabase::kVehicle:
        return m_vehicleTest != nullptr;
    default:
        return false;
    }
}

} // namespace nestovar
