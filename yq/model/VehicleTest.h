// One loaded vehicle test: its track, test, barrier and the lists of its other records.
#pragma once

#include "yq/model/Column.h"
#include "yq/model/TestType.h"
#include "yq/model/TrackAndMedia.h"
#include "yq/model/veh/Barrier.h"
#include "yq/model/veh/Instrumentation.h"
#include "yq/model/veh/Intrusion.h"
#include "yq/model/veh/Occupant.h"
#include "yq/model/veh/Restraint.h"
#include "yq/model/veh/Test.h"
#include "yq/model/veh/Vehicle.h"

#include <memory>
#include <string>

namespace yq {

// The aggregate shares its records with whoever else holds them; a copy, and an
// assigned aggregate, hold the same record objects (the track and media
// included) and the same database as the source.
//
// While a test record is held, its vehicle count, occupant count and TOTCRV equal
// the lengths of the vehicle, occupant and instrumentation lists after every add
// or replace of those lists; changing a list through the reference a getter
// returns does not update them.
//
// The forwarders of the test record's columns (GetTITLE, SetTEMP, ...) and
// GetTestNumber throw std::logic_error "Invalid Vehicle Test" without a test
// record; the finders throw std::logic_error naming what was sought; SetBarrier
// throws std::invalid_argument for an empty pointer. The aggregate is unchanged
// after each of these failures.
class CVehicleTest : public CTestType, public CTrackAndMedia {
public:
    CVehicleTest();
    // As the assignment (every part), from the test behind the pointer;
    // std::invalid_argument for an empty pointer.
    void Assign(const std::shared_ptr<CVehicleTest>& other);

    std::shared_ptr<veh::CTest> GetTest() const { return m_test; }
    // An empty pointer leaves the aggregate without a test record.
    void SetTest(const std::shared_ptr<veh::CTest>& test) { m_test = test; }
    std::shared_ptr<veh::CBarrier> GetBarrier() const { return m_barrier; }
    void SetBarrier(const std::shared_ptr<veh::CBarrier>& barrier);

    List<veh::CInstrumentation>& GetInstrumentationList() { return m_instrumentation; }
    const List<veh::CInstrumentation>& GetInstrumentationList() const { return m_instrumentation; }
    void SetInstrumentation(const List<veh::CInstrumentation>& list);
    void AddInstrumentation(const std::shared_ptr<veh::CInstrumentation>& record);

    List<veh::CIntrusion>& GetIntrusions() { return m_intrusions; }
    const List<veh::CIntrusion>& GetIntrusions() const { return m_intrusions; }
    void SetIntrusions(const List<veh::CIntrusion>& list) { m_intrusions = list; }

    List<veh::COccupant>& GetOccupants() { return m_occupants; }
    const List<veh::COccupant>& GetOccupants() const { return m_occupants; }
    void SetOccupants(const List<veh::COccupant>& list);
    void AddOccupant(const std::shared_ptr<veh::COccupant>& record);

    List<veh::CRestraint>& GetRestraints() { return m_restraints; }
    const List<veh::CRestraint>& GetRestraints() const { return m_restraints; }
    void SetRestraints(const List<veh::CRestraint>& list) { m_restraints = list; }
    void AddRestraint(const std::shared_ptr<veh::CRestraint>& record) { m_restraints.push_back(record); }

    List<veh::CVehicle>& GetVehicles() { return m_vehicles; }
    const List<veh::CVehicle>& GetVehicles() const { return m_vehicles; }
    void SetVehicles(const List<veh::CVehicle>& list);
    void AddVehicle(const std::shared_ptr<veh::CVehicle>& record);

    // The first record that matches; texts match byte for byte.
    std::shared_ptr<veh::CInstrumentation> GetInstrumentation(int curveNumber) const;
    std::shared_ptr<veh::CVehicle> GetVehicle(int vehicleNumber) const;
    std::shared_ptr<veh::COccupant> GetOccupant(int vehicleNumber, const std::string& location) const;
    std::shared_ptr<veh::CRestraint> GetRestraint(int vehicleNumber, const std::string& location,
                                                  int restraintNumber) const;
    // Copies the vehicle of that number into vehicle and answers true; otherwise
    // keeps the finder's text as the message, leaves vehicle as it was and answers false.
    bool TryGetVehicle(int vehicleNumber, veh::CVehicle& vehicle);

    // Sets the number of the test record (of no other record). Without a test
    // record, or for a number outside 1 to 99999, the message tells why and the
    // answer is false.
    bool SetTestNumber(int n);

    int GetTestNumber() const;
    const std::string& GetTestNumberPadded() const;

    YQ_COLUMN_FORWARDERS(YQ_VEH_TEST_COLUMNS)
    int GetVehicleCount() const { return ForwardedRecord().GetVehicleCount(); }
    void SetVehicleCount(int count) { ForwardedRecord().SetVehicleCount(count); }
    int GetOccupantCount() const { return ForwardedRecord().GetOccupantCount(); }
    void SetOccupantCount(int count) { ForwardedRecord().SetOccupantCount(count); }

private:
    // The test record, or "Invalid Vehicle Test".
    veh::CTest& ForwardedRecord() const;
    // Stores the list's length in the test record, when there is one.
    template <class T>
    void KeepCount(void (veh::CTest::*setCount)(int), const List<T>& list);

    std::shared_ptr<veh::CBarrier> m_barrier;
    List<veh::CInstrumentation> m_instrumentation;
    List<veh::CIntrusion> m_intrusions;
    List<veh::COccupant> m_occupants;
    List<veh::CRestraint> m_restraints;
    std::shared_ptr<veh::CTest> m_test;
    List<veh::CVehicle> m_vehicles;
};

} // namespace yq
