// The component test aggregate: assignment, finders and the test number.
#include "yq/model/ComTest.h"

#include <stdexcept>

namespace yq {

namespace {

const char kInvalidTest[] = "Invalid Component Test";

} // namespace

CComTest::CComTest() { SetTestType(CDatabase::kComponent); }

// Copies member by member, since a defaulted assignment would overwrite the target's track and
// media. A new member needs a line here, or the target of an assignment keeps its old value.
CComTest& CComTest::operator=(const CComTest& other)
{
    if (this == &other)
        return *this;
    // The track and media (the CTrackAndMedia part) stay the target's own.
    CTestType::operator=(other);
    m_components = other.m_components;
    m_configurations = other.m_configurations;
    m_instrumentation = other.m_instrumentation;
    m_test = other.m_test;
    m_vehicles = other.m_vehicles;
    m_rollover = other.m_rollover;
    return *this;
}

// Const, yet the record it returns is writable: constness covers the pointer, not what it points
// to. The generated getters and setters both come through here, so one check serves them all.
com::CTest& CComTest::ForwardedRecord() const { return Require(m_test, kInvalidTest); }

std::shared_ptr<com::CVehicle> CComTest::GetVehicle(int vehicleNumber) const
{
    return FindRequired<std::range_error>(
        m_vehicles, [&](const com::CVehicle& r) { return r.GetVEHNO() == vehicleNumber; },
        [&] { return "Vehicle Number: " + std::to_string(vehicleNumber) + " was not found"; });
}

// A component number counts only together with its vehicle: with components 1 - 2 and 2 - 2 in the
// list, asking for vehicle 2, component 2 passes over the first and returns the second.
std::shared_ptr<com::CComponent> CComTest::GetComponent(int vehicleNumber, int componentNumber) const
{
    return FindRequired<std::range_error>(
        m_components,
        [&](const com::CComponent& r) { return r.GetVEHNO() == vehicleNumber && r.GetCMPNO() == componentNumber; },
        [&] {
            return "Vehicle Number - Component Number: " + std::to_string(vehicleNumber) + " - " +
                   std::to_string(componentNumber) + " was not found";
        });
}

std::shared_ptr<com::CConfiguration> CComTest::GetConfiguration(int vehicleNumber, int componentNumber,
                                                                int configurationNumber) const
{
    return FindRequired<std::range_error>(
        m_configurations,
        [&](const com::CConfiguration& r) {
            return r.GetVEHNO() == vehicleNumber && r.GetCMPNO() == componentNumber &&
                   r.GetCNFNO() == configurationNumber;
        },
        [&] {
            // The numbers follow the order of the label, so a failed search for 1, 2, 3 ends in "1
            // - 2 - 3 was not found".
            return "Vehicle Number - Component Number - Configuration Number: " + std::to_string(vehicleNumber) +
                   " - " + std::to_string(componentNumber) + " - " + std::to_string(configurationNumber) +
                   " was not found";
        });
}

std::shared_ptr<com::CInstrumentation> CComTest::GetInstrumentation(int curveNumber) const
{
    return FindRequired<std::range_error>(m_instrumentation, CurveNumberIs{curveNumber},
                                          [&] { return CurveNotFound(curveNumber); });
}

void CComTest::SetTestNumber(int n) { SetTestNumberOrKeep(ForwardedRecord(), n); }

int CComTest::GetTestNumber() const { return ForwardedRecord().GetTestNumber(); }

// The reference comes from the test record, not from this aggregate; copy the text if SetTest may
// replace that record while it is in use.
const std::string& CComTest::GetTestNumberPadded() const { return ForwardedRecord().GetTestNumberPadded(); }

} // namespace yq
