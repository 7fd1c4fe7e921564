// Whether intrusion rows hold any measured coordinate, or only the markers of numbers that were not measured; how far a point moved over its measured axes.
#pragma once

#include "yq/model/TestType.h"
#include "yq/model/veh/Intrusion.h"

namespace prastovel {

// A number that says nothing was measured: 2147483647 (the largest int) and -1, which stand for a missing number
// in files and tables that have no other way to leave one out; 0, which the program takes for a coordinate not
// measured (and an empty field or a NULL column reads as); and a coordinate that is not a number.
bool IsNoValue(double number);

// Whether one of the row's six coordinates is a value; its vehicle and point numbers do not count.
bool HoldsValues(const yq::veh::CIntrusion& row);

// Whether any of the rows holds a value; false for no rows.
bool AnyRowHoldsValues(const yq::CTestType::List<yq::veh::CIntrusion>& rows);

// How far the row's point moved, as the resultant of its three differences (after - before), in which an axis
// whose coordinate before or after the test is no value counts 0, as one of exactly 0 does: a marker is not a
// measurement. Never negative, never a number that is not one.
double MeasuredResultant(const yq::veh::CIntrusion& row);

} // namespace prastovel
