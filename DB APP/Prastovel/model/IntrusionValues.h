// Whether intrusion rows hold any measured number, or only the markers of numbers that were not measured.
#pragma once

#include "yq/model/TestType.h"
#include "yq/model/veh/Intrusion.h"

namespace prastovel {

// A number that says nothing was measured: 2147483647 (the largest int) and -1, which stand for a missing number
// in files and tables that have no other way to leave one out; 0, which the program takes for no vehicle, no point
// and a coordinate not measured; and a coordinate that is not a number.
bool IsNoValue(double number);

// Whether a row has a vehicle number, point number or coordinate that is a value.
bool HoldsValues(const yq::veh::CIntrusion& row);

// Whether any of the rows holds a value; false for no rows.
bool AnyRowHoldsValues(const yq::CTestType::List<yq::veh::CIntrusion>& rows);

} // namespace prastovel
