// Vehicle tests for the EV5 tests: a test with every column of every record filled.
#pragma once

#include "yq/ev5/tests/RecordSample.h"
#include "yq/model/VehicleTest.h"

#include <memory>

namespace yq::test {

// A test with two vehicles, a barrier, three occupants, four restraints and
// the given number of channels, every column filled.
inline std::shared_ptr<CVehicleTest> SampleTest(int channels)
{
    auto test = std::make_shared<CVehicleTest>();
    test->SetTest(Filled<veh::CTest>(1));
    test->SetTestNumber(4711);
    test->SetVERNO("V5");
    test->SetBarrier(Filled<veh::CBarrier>(2));
    for (int n = 0; n < 2; ++n)
        test->AddVehicle(Filled<veh::CVehicle>(10 + n));
    for (int n = 0; n < 3; ++n)
        test->AddOccupant(Filled<veh::COccupant>(20 + n));
    for (int n = 0; n < 4; ++n)
        test->AddRestraint(Filled<veh::CRestraint>(30 + n));
    for (int n = 0; n < channels; ++n)
        test->AddInstrumentation(Filled<veh::CInstrumentation>(100 + n));
    return test;
}

} // namespace yq::test
