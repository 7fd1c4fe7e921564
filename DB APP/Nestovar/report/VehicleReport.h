// The report of a vehicle test: title, cover and test pages, one page a vehicle, restraints four a page, curves twenty a page, end page.
#pragma once

#include "DB APP/Nestovar/report/Reports.h"

#include "yq/model/VehicleTest.h"

#include <memory>
#include <vector>

namespace nestovar {

// Sections: "100" title, "200" cover and "300" test information (both only
// with a test record), "4nn" a vehicle, "5nn" four restraints, "6nn" twenty
// curves, "700" end.
class CVehicleReport : public CReports {
public:
    static constexpr int kRestraintsPerPage = 4;
    static constexpr int kCurvesPerPage = 20;

    CVehicleReport();
    ~CVehicleReport() override;

    // Keeps the test and copies its record lists; an empty test adds no pages.
    void SetVehicleTest(const std::shared_ptr<yq::CVehicleTest>& test);
    void BuildSectionList();
    // Prints page p (from 1); a page outside the list prints nothing.
    void AddSection(const std::shared_ptr<CPage>& page, int pageNumber);

    void PrintTestInformation(const std::shared_ptr<CPage>& page);
    // An index outside the list prints the labels with empty values.
    void PrintVehicleInformation(const std::shared_ptr<CPage>& page, int index);
    // Restraints first and first + 1, and with the second block first + 2 and first + 3.
    void PrintRestraintInformation(const std::shared_ptr<CPage>& page, bool secondBlock, int first);
    // Curves first to end - 1; empty entries take no row.
    void PrintInstrumentationInformation(const std::shared_ptr<CPage>& page, int first, int end);

    int GetVehicleCount() const { return m_vehicleCount; }
    int GetRestraintCount() const { return m_restraintCount; }
    int GetRestraintPages() const { return m_restraintPages; }
    int GetCurveCount() const { return m_curveCount; }
    int GetCurvePages() const { return m_curvePages; }
    bool HasCoverPage() const { return m_cover == 1; }
    bool HasTestInformation() const { return m_testInformation == 1; }

private:
    double PrintRestraintBlock(const std::shared_ptr<CPage>& page, double top, int left);

    std::shared_ptr<yq::CVehicleTest> m_vehicleTest;
    std::shared_ptr<yq::veh::CTest> m_test;
    std::vector<std::shared_ptr<yq::veh::CVehicle>> m_vehicles;
    std::vector<std::shared_ptr<yq::veh::CRestraint>> m_restraints;
    std::vector<std::shared_ptr<yq::veh::CInstrumentation>> m_instrumentation;
    int m_cover{0};
    int m_testInformation{0};
    int m_vehicleCount{0};
    int m_restraintCount{0};
    int m_restraintPages{0};
    int m_curveCount{0};
    int m_curvePages{0};
};

} // namespace nestovar
