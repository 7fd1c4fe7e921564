// Intrusion coordinates told from the markers of numbers that were not measured: which rows hold values, how far a point moved, whether it was placed.
#pragma once

#include "yq/model/TestType.h"
#include "yq/model/veh/Intrusion.h"

namespace prastovel {

// A number that says nothing was measured: 2147483647 (the largest int) and -1, which stand for a missing number
// in files and tables that have no other way to leave one out; 0, which the program takes for a coordinate not
// measured (and an empty field or a NULL column reads as); and a coordinate that is not a finite number.
bool IsNoValue(double number);

// Whether the row places its point before the test (before) or after it: each of the three coordinates is a value.
// A point with a coordinate that is no value has no position; the toe-pan grid lacks it, as it lacks a point
// without a row, instead of placing it at 2147483647 or -1 mm.
bool IsMeasuredPoint(const yq::veh::CIntrusion& row, bool before);

// Whether one of the row's six coordinates is a value; its vehicle and point numbers do not count.
bool HoldsValues(const yq::veh::CIntrusion& row);

// Whether any of the rows holds a value; false for no rows.
bool AnyRowHoldsValues(const yq::CTestType::List<yq::veh::CIntrusion>& rows);

// How far the row's point moved, as the resultant of its three differences (after - before), in which an axis
// whose coordinate before or after the test is no value counts 0, as one of exactly 0 does: a marker is not a
// measurement. Never negative, never a number that is not one.
double MeasuredResultant(const yq::veh::CIntrusion& row);

} // namespace prastovel
