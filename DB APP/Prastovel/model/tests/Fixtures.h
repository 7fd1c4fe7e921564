// Intrusion rows and vehicle tests built in the tests.
#pragma once

#include "yq/model/VehicleTest.h"
#include "yq/model/veh/Intrusion.h"

#include <memory>
#include <string>

namespace prastovel::test {

// Makes intrusion rows and a vehicle test in memory for the tests. Row fills one point of one
// vehicle side with its coordinates before and after the test, and Test wraps a list of such rows
// with a record and a vehicle, ready for SetTest of a plot.
struct Coordinates {
    double x, y, z;
};

inline std::shared_ptr<yq::veh::CIntrusion> Row(int vehno, int ipno, const std::string& side, Coordinates before,
                                                Coordinates after)
{
    auto row = std::make_shared<yq::veh::CIntrusion>();
    row->SetVEHNO(vehno);
    row->SetIPNO(ipno);
    row->SetIPLOC(side);
    row->SetBIX(before.x);
    row->SetBIY(before.y);
    row->SetBIZ(before.z);
    row->SetAIX(after.x);
    row->SetAIY(after.y);
    row->SetAIZ(after.z);
    return row;
}

// A test with one vehicle (number 1, 2005 FORD TAURUS) and the given rows.
inline std::shared_ptr<yq::CVehicleTest> Test(int testNumber, const yq::CTestType::List<yq::veh::CIntrusion>& rows)
{
    auto test = std::make_shared<yq::CVehicleTest>();
    auto record = std::make_shared<yq::veh::CTest>();
    record->SetTSTREF("TP-REF-7");
    test->SetTest(record);
    // With 0 the number is left as constructed, here and on the vehicle below.
    if (testNumber != 0)
        test->SetTestNumber(testNumber);
    auto vehicle = std::make_shared<yq::veh::CVehicle>();
    vehicle->SetVEHNO(1);
    if (testNumber != 0)
        vehicle->SetTestNumber(testNumber);
    vehicle->SetYEAR(2005);
    // The codes differ from the descriptions, so a title made from the wrong field would show "24"
    // or "17".
    vehicle->SetMAKE("24");
    vehicle->SetMAKED("FORD");
    vehicle->SetMODEL("17");
    vehicle->SetMODELD("TAURUS");
    test->AddVehicle(vehicle);
    test->SetIntrusions(rows);
    return test;
}

} // namespace prastovel::test
