// The report of a component test: title, cover and test pages, one page a vehicle, component and configuration, curves twenty a page, end page.
#pragma once

#include "DB APP/Nestovar/report/Reports.h"

#include "yq/model/ComTest.h"

#include <memory>
#include <vector>

namespace nestovar {

// Sections: "100" title, "200" cover and "300" test information (both only
// with a test record), "4nn" a vehicle, "5nn" a component, "6nn" a
// configuration, "7nn" twenty curves, "800" end.
class CCompReport : public CReports {
public:
    static constexpr int kCurvesPerPage = 20;

    CCompReport();
    ~CCompReport() override;

    // Keeps the test and copies its record lists; an empty test adds no pages.
    void SetComponentTest(const std::shared_ptr<yq::CComTest>& test);
    void BuildSectionList();
    // Prints page p (from 1); a page outside the list prints nothing.
    void AddSection(const std::shared_ptr<CPage>& page, int pageNumber);

    void PrintTestInformation(const std::shared_ptr<CPage>& page);
    // An index outside its list, or an empty entry, prints the labels with empty values.
    void PrintVehicleInformation(const std::shared_ptr<CPage>& page, int index);
    void PrintComponentInformation(const std::shared_ptr<CPage>& page, int index);
    void PrintConfigurationInformation(const std::shared_ptr<CPage>& page, int index);
    // Curves first to end - 1; empty entries take no row.
    void PrintInstrumentationInformation(const std::shared_ptr<CPage>& page, int first, int end);

    int GetVehicleCount() const { return m_vehicleCount; }
    int GetComponentCount() const { return m_componentCount; }
    int GetConfigurationCount() const { return m_configurationCount; }
    int GetCurveCount() const { return m_curveCount; }
    int GetCurvePages() const { return m_curvePages; }
    bool HasCoverPage() const { return m_cover == 1; }
    bool HasTestInformation() const { return m_testInformation == 1; }

private:
    // The title, test line and rule of a record page; answers the rule's row.
    double PrintRecordHead(const std::shared_ptr<CPage>& page, const char* title);

    std::shared_ptr<yq::CComTest> m_componentTest;
    std::shared_ptr<yq::com::CTest> m_test;
    std::vector<std::shared_ptr<yq::com::CVehicle>> m_vehicles;
    std::vector<std::shared_ptr<yq::com::CComponent>> m_components;
    std::vector<std::shared_ptr<yq::com::CConfiguration>> m_configurations;
    std::vector<std::shared_ptr<yq::com::CInstrumentation>> m_instrumentation;
    int m_cover{0};
    int m_testInformation{0};
    int m_vehicleCount{0};
    int m_componentCount{0};
    int m_configurationCount{0};
    int m_curveCount{0};
    int m_curvePages{0};
};

} // namespace nestovar
