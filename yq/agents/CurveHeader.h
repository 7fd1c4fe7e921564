// The UDS-1992 header of a curve filled from the records of its loaded test, for the three test databases.
#pragma once

namespace yq {

class CBioTest;
class CComTest;
class CUDSFields;
class CVehicleTest;

// Each writes the file, test, curve, vehicle 1, component and occupant 1
// fields that the test's records and the instrumentation record of the curve
// give; every other field keeps its value. A missing vehicle, component,
// configuration, occupant or restraint gives empty texts and zeros. They throw
// what the aggregate throws for a missing test record ("Invalid Biomechanics
// Test" ...) or a curve number without an instrumentation record; the header
// is then unchanged.
void FillBioCurveHeader(const CBioTest& test, int curveNumber, CUDSFields& header);
void FillComCurveHeader(const CComTest& test, int curveNumber, CUDSFields& header);
void FillVehCurveHeader(const CVehicleTest& test, int curveNumber, CUDSFields& header);

} // namespace yq
