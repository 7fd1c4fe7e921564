// The vehicle test aggregate: counts, finders and the test number.
#include "yq/model/VehicleTest.h"

#include <exception>
#include <stdexcept>

namespace yq {

namespace {

// Holds the records of one vehicle test and keeps the counts in its test record equal to the list
// lengths. Setters and adders change a list first and then pass its new length on through
// KeepCount. The finders return the first matching record or throw std::logic_error, while
// TryGetVehicle and SetTestNumber turn failures into the stored message and false. Forwarded
// getters need a test record and throw without one.
const char kInvalidTest[] = "Invalid Vehicle Test";

} // namespace

CVehicleTest::CVehicleTest() { SetTestType(CDatabase::kVehicle); }

void CVehicleTest::Assign(const std::shared_ptr<CVehicleTest>& other)
{
    // Throws for an empty pointer before anything changes, and keeps the source alive while this
    // test's members are replaced.
    const auto source = AssignSource(other);
    *this = *source;
}

// The record is reached through a pointer, so this const method can still hand out a reference
// that allows changes.
veh::CTest& CVehicleTest::ForwardedRecord() const { return Require(m_test, kInvalidTest); }

void CVehicleTest::SetBarrier(const std::shared_ptr<veh::CBarrier>& barrier)
{
    // An empty pointer is refused before the assignment, so the barrier already held stays.
    if (!barrier)
        throw std::invalid_argument("barrier is pointer is invalid");
    m_barrier = barrier;
}

// The member pointer chooses which count of the test record is written, so one function serves the
// three lists. Without a test record the list still changes and no count is written.
template <class T>
void CVehicleTest::KeepCount(void (veh::CTest::*setCount)(int), const List<T>& list)
{
    if (m_test)
        (m_test.get()->*setCount)(Count(list));
}

void CVehicleTest::SetInstrumentation(const List<veh::CInstrumentation>& list)
{
    m_instrumentation = list;
    KeepCount(&veh::CTest::SetTOTCRV, m_instrumentation);
}

void CVehicleTest::AddInstrumentation(const std::shared_ptr<veh::CInstrumentation>& record)
{
    // An empty pointer is appended and counted too, though the finders pass over it: two records
    // and one empty entry give a count of 3.
    m_instrumentation.push_back(record);
    KeepCount(&veh::CTest::SetTOTCRV, m_instrumentation);
}

void CVehicleTest::SetOccupants(const List<veh::COccupant>& list)
{
    m_occupants = list;
    KeepCount(&veh::CTest::SetOccupantCount, m_occupants);
}

void CVehicleTest::AddOccupant(const std::shared_ptr<veh::COccupant>& record)
{
    m_occupants.push_back(record);
    KeepCount(&veh::CTest::SetOccupantCount, m_occupants);
}

void CVehicleTest::SetVehicles(const List<veh::CVehicle>& list)
{
    m_vehicles = list;
    KeepCount(&veh::CTest::SetVehicleCount, m_vehicles);
}

void CVehicleTest::AddVehicle(const std::shared_ptr<veh::CVehicle>& record)
{
    m_vehicles.push_back(record);
    KeepCount(&veh::CTest::SetVehicleCount, m_vehicles);
}

// With duplicate curve numbers the record added first is returned. The result is shared with the
// list, so changes made through it show in this test.
std::shared_ptr<veh::CInstrumentation> CVehicleTest::GetInstrumentation(int curveNumber) const
{
    return FindRequired<std::logic_error>(m_instrumentation, CurveNumberIs{curveNumber}, [&] {
        return "Curve Number: " + std::to_string(curveNumber) + " could not be found in the Intrumentation.";
    });
}

std::shared_ptr<veh::CVehicle> CVehicleTest::GetVehicle(int vehicleNumber) const
{
    return FindRequired<std::logic_error>(
        m_vehicles, [&](const veh::CVehicle& r) { return r.GetVEHNO() == vehicleNumber; },
        [&] { return "Vehicle Number: " + std::to_string(vehicleNumber) + " could not be found in the Vehicle object."; });
}

std::shared_ptr<veh::COccupant> CVehicleTest::GetOccupant(int vehicleNumber, const std::string& location) const
{
    // The vehicle number alone is not enough, as one vehicle can have several occupants; the
    // location must match exactly, including case and blanks.
    return FindRequired<std::logic_error>(
        m_occupants,
        [&](const veh::COccupant& r) { return r.GetVEHNO() == vehicleNumber && r.GetOCCLOC() == location; },
        [&] {
            return "Vehicle Number: " + std::to_string(vehicleNumber) + " and Occupant Location: " + location +
                   " could not be found in the Occupant object.";
        });
}

std::shared_ptr<veh::CRestraint> CVehicleTest::GetRestraint(int vehicleNumber, const std::string& location,
                                                            int restraintNumber) const
{
    return FindRequired<std::logic_error>(
        m_restraints,
        [&](const veh::CRestraint& r) {
            // All three values must agree, since a restraint number is looked up within one
            // occupant's place in one vehicle.
            return r.GetVEHNO() == vehicleNumber && r.GetRSTNO() == restraintNumber && r.GetOCCLOC() == location;
        },
        [&] {
            return "Vehicle Number: " + std::to_string(vehicleNumber) + " and Occupant Location: " + location +
                   " and Restraint Number: " + std::to_string(restraintNumber) +
                   " could not be found in the Occupant object.";
        });
}

bool CVehicleTest::TryGetVehicle(int vehicleNumber, veh::CVehicle& vehicle)
{
    try {
        // Copies the record into the caller's object, so later changes to it do not reach the
        // list. When no vehicle matches, GetVehicle throws before the copy and the caller's object
        // stays as it was.
        vehicle = *GetVehicle(vehicleNumber);
        return true;
    } catch (const std::exception& e) {
        SetMessage(e.what());
        return false;
    }
}

bool CVehicleTest::SetTestNumber(int n)
{
    // Without a test record there is nothing to number, so the user gets a list of things to check
    // instead of an exception.
    if (!m_test) {
        SetMessage("Failure to load test number: " + std::to_string(n) +
                   "\r\nPlease check:\r\n"
                   "1. If TRACK.STATUS (PRODUCTION/HOLDING) consists with info in INST/H_INST table.\r\n"
                   "2. If UDS files exist.\r\n");
        return false;
    }
    try {
        m_test->SetTestNumber(n);
        // An earlier message is not cleared on success, so callers must go by the returned value
        // and not by whether a message is present.
        return true;
    } catch (const std::exception& e) {
        SetMessage(e.what());
        return false;
    }
}

// Throws std::logic_error with "Invalid Vehicle Test" when there is no test record, unlike
// SetTestNumber, which returns false.
int CVehicleTest::GetTestNumber() const { return ForwardedRecord().GetTestNumber(); }

const std::string& CVehicleTest::GetTestNumberPadded() const { return ForwardedRecord().GetTestNumberPadded(); }

} // namespace yq
