// The biomechanics database's DOCC row: the dummy of the test and the injury values measured on it.
#pragma once

#include "yq/model/Column.h"
#include "yq/model/Occupant.h"

namespace yq::bio {

// Location, sex, seat position and comment are held by the base under its own
// names. The base's vehicle number is no column of this table and keeps its default.
#define YQ_BIO_DUMMY_OCCUPANT_COLUMNS(X)                                                               \
    X(ACCESSOR, Int, TSTNO, GetTestNumber, SetTestNumber, "Test Number")                               \
    X(ALIAS, Text, DOCCLOC, GetLocation, SetLocation, "Dummy Occupant Location")                       \
    X(ALIAS, Text, DOCCLOCD, GetLocationDescription, SetLocationDescription,                           \
      "Dummy Occupant Location Description")                                                           \
    X(ALIAS, Text, DOCCSEX, GetSex, SetSex, "Dummy Occupant Sex")                                      \
    X(ALIAS, Text, DOCCSEXD, GetSexDescription, SetSexDescription, "Dummy Occupant Sex Description")   \
    X(ALIAS, Text, DSEPOSN, GetSeatPosition, SetSeatPosition, "Dummy Seat Position")                   \
    X(ALIAS, Text, DSEPOSND, GetSeatPositionDescription, SetSeatPositionDescription,                   \
      "Dummy Seat Position Description")                                                               \
    YQ_OCCUPANT_INJURY_COLUMNS(X)                                                                      \
    X(COLUMN, Double, CTI, 0.0, "Combined Thoracic Index")                                             \
    X(COLUMN, Double, VC, 0.0, "Viscous Criterion")                                                    \
    X(COLUMN, Int, CMAX, 0, "Maximum Chest Compression")                                               \
    X(COLUMN, Double, NIJ, 0.0, "ZORVA Neck Injury Criterion")                                         \
    X(COLUMN, Text, MTHCAL, {}, "Method of Calibration")                                               \
    X(COLUMN, Text, MTHCALD, {}, "Method of Calibration Description")                                  \
    X(COLUMN, Text, DUMSIZ, {}, "Dummy Size")                                                          \
    X(COLUMN, Text, DUMSIZD, {}, "Dummy Size Description")                                             \
    X(COLUMN, Text, DUMMAN, {}, "Dummy Manufacturer and Serial Number")                                \
    X(COLUMN, Text, DUMMOD, {}, "Dummy Modification Description")                                      \
    X(COLUMN, Text, DUMDSC, {}, "Dummy Description")                                                   \
    X(COLUMN, Int, DCOMPWT, 0, "Dummy Component Weight")                                               \
    X(ALIAS, Text, DOCCOM, GetComment, SetComment, "Occupant Commentary")                              \
    X(ACCESSOR, Text, SECURITY, GetSECURITY, SetSECURITY, "Security")

// Shares its base with the cadaver or volunteer row, so location, sex, seat position and comment
// are reached through the same base accessors, here under names such as DOCCLOC and DOCCOM. The
// injury columns are not spelled out in this list: YQ_OCCUPANT_INJURY_COLUMNS puts them between
// DSEPOSND and CTI, and a change to that shared list changes this row as well. Of the four
// measures that follow, CTI, VC and NIJ can hold fractions, while CMAX is a whole number.
class CDummyOccupant : public yq::COccupant {
public:
    // Gives the row its biomechanics code once the base is built. The columns this class adds keep
    // their defaults, so an NIJ or CTI of 0.0 can be a measured result or a value never filled in.
    CDummyOccupant();

    // A code and its description, such as DUMSIZ and DUMSIZD or MTHCAL and MTHCALD, are two
    // independent entries in the list. Whoever changes one has to change the other.
    YQ_COLUMNS(CDummyOccupant, YQ_BIO_DUMMY_OCCUPANT_COLUMNS)
};

} // namespace yq::bio
