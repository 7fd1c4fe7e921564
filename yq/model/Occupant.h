// The base of the occupant rows of the vehicle and biomechanics databases.
#pragma once

#include "yq/model/Column.h"
#include "yq/model/RecordParts.h"
#include "yq/model/TestNumber.h"

namespace yq {

// The fields every occupant row has; each database names their columns its own
// way (OCCLOC, DOCCLOC, BOCCLOC), and the rows' lists say which.
#define YQ_OCCUPANT_FIELDS(X)                                                                          \
    X(COLUMN, Int, VEHNO, 1, "Vehicle Number")                                                         \
    X(COLUMN, Text, Location, {}, "Occupant Location")                                                 \
    X(COLUMN, Text, LocationDescription, {}, "Occupant Location Description")                          \
    X(COLUMN, Text, Sex, {}, "Occupant Sex")                                                           \
    X(COLUMN, Text, SexDescription, {}, "Occupant Sex Description")                                   \
    X(COLUMN, Text, SeatPosition, {}, "Seat Position")                                                 \
    X(COLUMN, Text, SeatPositionDescription, {}, "Seat Position Description")                          \
    X(COLUMN, Text, Comment, {}, "Occupant Commentary")

// The injury values measured on a dummy, columns of the vehicle and the
// biomechanics dummy rows alike.
#define YQ_OCCUPANT_INJURY_COLUMNS(X)                                                                  \
    X(COLUMN, Int, HIC, 0, "Head Injury Criterion")                                                    \
    X(COLUMN, Double, T1, 0.0, "Lower Boundary of HIC Time Interval")                                  \
    X(COLUMN, Double, T2, 0.0, "Upper Boundary of HIC Time Interval")                                  \
    X(COLUMN, Double, CLIP3M, 0.0, "Thorax Region Peak Acceleration Measurement")                      \
    X(COLUMN, Int, LFEM, 0, "Left Femur Peak Load Measurement")                                        \
    X(COLUMN, Int, RFEM, 0, "Right Femur Peak Load Measurement")                                       \
    X(COLUMN, Int, CSI, 0, "Chest Severity Index")                                                     \
    X(COLUMN, Int, LBELT, 0, "Lap Belt Peak Load Measurement")                                         \
    X(COLUMN, Int, SBELT, 0, "Shoulder Belt Peak Load Measurement")                                    \
    X(COLUMN, Double, TTI, 0.0, "Thoracic Trauma Index")                                               \
    X(COLUMN, Double, PELVG, 0.0, "Pelvic G\x92" "s")

class COccupant : public CTestNumber, public CRecordDatabase, public CRecordSecurity {
public:
    COccupant() = default;

    YQ_COLUMN_ACCESSORS(YQ_OCCUPANT_FIELDS)

private:
    YQ_COLUMN_MEMBERS(YQ_OCCUPANT_FIELDS)
};

} // namespace yq
