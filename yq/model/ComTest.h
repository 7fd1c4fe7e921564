// One loaded component test: its track, test, rollover and the lists of its other records.
#pragma once

#include "yq/model/Column.h"
#include "yq/model/TestType.h"
#include "yq/model/TrackAndMedia.h"
#include "yq/model/com/Component.h"
#include "yq/model/com/Configuration.h"
#include "yq/model/com/Instrumentation.h"
#include "yq/model/com/Rollover.h"
#include "yq/model/com/Test.h"
#include "yq/model/com/Vehicle.h"

#include <memory>
#include <string>

namespace yq {

// The aggregate shares its records with whoever else holds them. A copy holds
// the same record objects as its source, track and media included; assignment
// makes the target share the source's database and records but leaves the
// target's track and media as they were.
//
// The forwarders of the test record's columns (GetTITLE, SetTSTTYP, ...),
// GetTestNumber and SetTestNumber throw std::logic_error "Invalid Component
// Test" without a test record. Every finder throws std::range_error (a run-time
// error, not a logic error) naming what was sought.
class CComTest : public CTestType, public CTrackAndMedia {
public:
    CComTest();
    CComTest(const CComTest&) = default;
    CComTest& operator=(const CComTest& other);

    std::shared_ptr<com::CTest> GetTest() const { return m_test; }
    // An empty pointer leaves the aggregate without a test record.
    void SetTest(const std::shared_ptr<com::CTest>& test) { m_test = test; }
    std::shared_ptr<com::CRollover> GetRollover() const { return m_rollover; }
    void SetRollover(const std::shared_ptr<com::CRollover>& rollover) { m_rollover = rollover; }

    List<com::CComponent>& GetComponents() { return m_components; }
    const List<com::CComponent>& GetComponents() const { return m_components; }
    void SetComponents(const List<com::CComponent>& list) { m_components = list; }
    void AddComponent(const std::shared_ptr<com::CComponent>& record) { m_components.push_back(record); }

    List<com::CConfiguration>& GetConfigurations() { return m_configurations; }
    const List<com::CConfiguration>& GetConfigurations() const { return m_configurations; }
    void SetConfigurations(const List<com::CConfiguration>& list) { m_configurations = list; }
    void AddConfiguration(const std::shared_ptr<com::CConfiguration>& record) { m_configurations.push_back(record); }

    List<com::CInstrumentation>& GetInstrumentationList() { return m_instrumentation; }
    const List<com::CInstrumentation>& GetInstrumentationList() const { return m_instrumentation; }
    void SetInstrumentation(const List<com::CInstrumentation>& list) { m_instrumentation = list; }
    void AddInstrumentation(const std::shared_ptr<com::CInstrumentation>& record)
    {
        m_instrumentation.push_back(record);
    }

    List<com::CVehicle>& GetVehicles() { return m_vehicles; }
    const List<com::CVehicle>& GetVehicles() const { return m_vehicles; }
    void SetVehicles(const List<com::CVehicle>& list) { m_vehicles = list; }
    void AddVehicle(const std::shared_ptr<com::CVehicle>& record) { m_vehicles.push_back(record); }

    // The first record that matches, in list order.
    std::shared_ptr<com::CVehicle> GetVehicle(int vehicleNumber) const;
    std::shared_ptr<com::CComponent> GetComponent(int vehicleNumber, int componentNumber) const;
    std::shared_ptr<com::CConfiguration> GetConfiguration(int vehicleNumber, int componentNumber,
                                                          int configurationNumber) const;
    std::shared_ptr<com::CInstrumentation> GetInstrumentation(int curveNumber) const;

    // Sets the number of the test record; a number outside 1 to 99999 is
    // dropped and the record keeps its number.
    void SetTestNumber(int n);
    int GetTestNumber() const;
    const std::string& GetTestNumberPadded() const;

    YQ_COLUMN_FORWARDERS(YQ_COM_TEST_COLUMNS)

private:
    // The test record, or "Invalid Component Test".
    com::CTest& ForwardedRecord() const;

    List<com::CComponent> m_components;
    List<com::CConfiguration> m_configurations;
    List<com::CInstrumentation> m_instrumentation;
    std::shared_ptr<com::CTest> m_test;
    List<com::CVehicle> m_vehicles;
    std::shared_ptr<com::CRollover> m_rollover;
};

} // namespace yq
