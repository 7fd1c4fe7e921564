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

class COccupant : public CTestNumber, public CRecordDatabase, public CRecordSecurity {
public:
    COccupant() = default;

    YQ_COLUMN_ACCESSORS(YQ_OCCUPANT_FIELDS)

private:
    YQ_COLUMN_MEMBERS(YQ_OCCUPANT_FIELDS)
};

} // namespace yq
