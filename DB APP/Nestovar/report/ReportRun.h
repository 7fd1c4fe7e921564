// The report of the test a user opened: the report of the test's database kind, its page count, and the extra comments of a biomechanics report.
#pragma once

#include "DB APP/Nestovar/report/BioReports.h"
#include "DB APP/Nestovar/report/CompReport.h"
#include "DB APP/Nestovar/report/VehicleReport.h"

#include "yq/model/BioTest.h"
#include "yq/model/ComTest.h"
#include "yq/model/Database.h"
#include "yq/model/TestNumber.h"
#include "yq/model/VehicleTest.h"

#include <memory>
#include <string>

class CPage;

namespace nestovar {

// What the document keeps of one opening. The report in use is always the one
// of the kind the database's code names (4, 16, 256); an opening replaces only
// the report of its own kind, and the others are never printed while the code
// names another kind.
class CReportRun {
public:
    enum class EOpen {
        Built,           // the report is built; its pages can be printed
        InvalidDatabase, // no report kind for the database
        NoTest,          // no loaded test of the database's kind: no report
    };
    static constexpr const char* kInvalidDatabase = "Invalid Database!";
    static constexpr const char* kNoTest = "No test was loaded: there is no report to print.";

    // Takes the chosen number, database and the loaded test of its kind, and
    // builds that kind's report; the comments are emptied. Without a test of
    // the kind the report of that kind is dropped and the page count stays 0.
    EOpen Open(const std::shared_ptr<yq::CTestNumber>& number, const std::shared_ptr<yq::CDatabase>& database,
               const std::shared_ptr<yq::CBioTest>& bio, const std::shared_ptr<yq::CComTest>& component,
               const std::shared_ptr<yq::CVehicleTest>& vehicle);
    // A new biomechanics report of the test with the comments as its extra
    // comments page, with the number of the last opening. The database given
    // (the biomechanics database) becomes the run's, so the report printed is
    // this one; empty keeps the database of the last opening.
    void AddComments(const std::string& comments, const std::shared_ptr<yq::CBioTest>& bio,
                     const std::shared_ptr<yq::CDatabase>& database = nullptr);
    // Page p (from 1) of the report in use; nothing without one.
    void PrintPage(const std::shared_ptr<CPage>& page, int p) const;
    // The loaded test of the database's kind is there.
    bool HasTest() const;

    int GetPageCount() const { return m_pageCount; }
    int GetDatabaseCode() const { return m_database ? m_database->GetDatabase() : 0; }
    std::shared_ptr<yq::CDatabase> GetDatabase() const { return m_database; }
    std::shared_ptr<yq::CTestNumber> GetTestNumber() const { return m_testNumber; }
    const std::string& GetComments() const { return m_comments; }
    std::shared_ptr<yq::CBioTest> GetBioTest() const { return m_bioTest; }
    std::shared_ptr<yq::CComTest> GetComTest() const { return m_comTest; }
    std::shared_ptr<yq::CVehicleTest> GetVehicleTest() const { return m_vehicleTest; }
    std::shared_ptr<CBioReports> GetBioReport() const { return m_bioReport; }
    std::shared_ptr<CCompReport> GetCompReport() const { return m_compReport; }
    std::shared_ptr<CVehicleReport> GetVehicleReport() const { return m_vehicleReport; }

private:
    void BuildBioReport(const std::shared_ptr<yq::CBioTest>& bio);

    std::shared_ptr<yq::CTestNumber> m_testNumber;
    std::shared_ptr<yq::CDatabase> m_database;
    std::shared_ptr<yq::CBioTest> m_bioTest;
    std::shared_ptr<yq::CComTest> m_comTest;
    std::shared_ptr<yq::CVehicleTest> m_vehicleTest;
    std::shared_ptr<CBioReports> m_bioReport;
    std::shared_ptr<CCompReport> m_compReport;
    std::shared_ptr<CVehicleReport> m_vehicleReport;
    int m_pageCount{0};
    std::string m_comments;
};

} // namespace nestovar
