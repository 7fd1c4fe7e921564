// The vehicle database's INTRUSION row: one per measured intrusion point.
#pragma once

#include "yq/model/Column.h"
#include "yq/model/RecordParts.h"
#include "yq/model/TestNumber.h"

namespace yq::veh {

#define YQ_VEH_INTRUSION_COLUMNS(X)                                                                    \
    X(ACCESSOR, Int, TSTNO, GetTestNumber, SetTestNumber, "Test Number")                               \
    X(COLUMN, Int, VEHNO, 0, "Test Vehicle Identification Number")                                     \
    X(COLUMN, Int, IPNO, 0, "Intrusion Point Number")                                                  \
    X(COLUMN, Text, IPLOC, {}, "Intrusion Point Location")                                             \
    X(COLUMN, Text, IPLOCD, {}, "Intrusion Point Location Description")                                \
    X(COLUMN, Text, IPCOM, {}, "Intrusion Point Component")                                            \
    X(COLUMN, Text, IPCOMD, {}, "Intrusion Point Component Description")                               \
    X(COLUMN, Double, BIX, 0.0, "Before Intrusion X Axis")                                             \
    X(COLUMN, Double, BIY, 0.0, "Before Intrusion Y Axis")                                             \
    X(COLUMN, Double, BIZ, 0.0, "Before Intrusion Z Axis")                                             \
    X(COLUMN, Double, AIX, 0.0, "After Intrusion X Axis")                                              \
    X(COLUMN, Double, AIY, 0.0, "After Intrusion Y Axis")                                              \
    X(COLUMN, Double, AIZ, 0.0, "After Intrusion Z Axis")                                              \
    X(COLUMN, Text, TSTREF, {}, "Test Reference")                                                      \
    X(ACCESSOR, Text, SECURITY, GetSECURITY, SetSECURITY, "Security")

class CIntrusion : public CTestNumber, public CRecordDatabase, public CRecordSecurity {
public:
    CIntrusion();

    // How far the point moved along one axis: after minus before. A coordinate
    // stored as exactly 0 counts as not measured, and the axis then gives 0.
    double GetDeltaX() const;
    double GetDeltaY() const;
    double GetDeltaZ() const;
    // The length of the movement, never negative.
    double GetResultant() const;

    YQ_COLUMNS(CIntrusion, YQ_VEH_INTRUSION_COLUMNS)
};

} // namespace yq::veh
