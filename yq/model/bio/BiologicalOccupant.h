// The biomechanics database's BOCC row: the cadaver or volunteer of the test.
#pragma once

#include "yq/model/Column.h"
#include "yq/model/Occupant.h"

namespace yq::bio {

// Location, sex, seat position and comment are held by the base under its own
// names. The base's vehicle number is no column of this table and keeps its default.
#define YQ_BIO_BIOLOGICAL_OCCUPANT_COLUMNS(X)                                                          \
    X(ACCESSOR, Int, TSTNO, GetTestNumber, SetTestNumber, "Test Number")                               \
    X(ALIAS, Text, BOCCLOC, GetLocation, SetLocation, "Biological Occupant Location")                  \
    X(ALIAS, Text, BOCCLOCD, GetLocationDescription, SetLocationDescription,                           \
      "Biological Occupant Location Description")                                                      \
    X(ALIAS, Text, BOCCSEX, GetSex, SetSex, "Biological Occupant Sex")                                 \
    X(ALIAS, Text, BOCCSEXD, GetSexDescription, SetSexDescription, "Biological Occupant Sex Description") \
    X(ALIAS, Text, BSEPOSN, GetSeatPosition, SetSeatPosition, "Biological Seat Position")              \
    X(ALIAS, Text, BSEPOSND, GetSeatPositionDescription, SetSeatPositionDescription,                   \
      "Biological Seat Position Description")                                                          \
    X(COLUMN, Int, OCCAGE, 0, "Occupant Age")                                                          \
    X(COLUMN, Int, OCCWT, 0, "Occupant Weight")                                                        \
    X(COLUMN, Int, BCOMPWT, 0, "Biological Component Mass")                                            \
    X(COLUMN, Int, FRCTRB, 0, "Number of Fractured Ribs")                                              \
    X(COLUMN, Int, RBFRCT, 0, "Number of Rib Fractures")                                               \
    X(COLUMN, Text, OCCREF, {}, "Occupant Reference Number")                                           \
    X(COLUMN, Int, NOTEST, 0, "Number of Tests")                                                       \
    X(COLUMN, Date, DTEDTH, {}, "Occupant Date of Death")                                              \
    X(COLUMN, Text, CSEDTH, {}, "Occupant Cause of Death")                                             \
    X(COLUMN, Text, CADAPP, {}, "Occupant Appearance")                                                 \
    X(COLUMN, Int, BEDCON, 0, "Length of Bed Confinement")                                             \
    X(COLUMN, Text, CADAN, {}, "Occupant Anomaly")                                                     \
    X(COLUMN, Text, AORPRE, {}, "Presence of Cardiovascular Pressurization")                           \
    X(COLUMN, Text, CERPRE, {}, "Presence of Head Pressurization")                                     \
    X(COLUMN, Text, PULPRE, {}, "Presence of Pulmonary Pressurization")                                \
    X(COLUMN, Double, BMC, 0.0, "Bone Mineral Content")                                                \
    X(COLUMN, Text, BMCLOC, {}, "BMC Measurement Location")                                            \
    X(COLUMN, Text, BMCUNITS, {}, "BMC Measurement Units")                                             \
    X(COLUMN, Text, BMCMETHOD, {}, "BMC Measurement Method")                                           \
    X(COLUMN, Text, BMCCOM, {}, "BMC Commentary")                                                      \
    X(ALIAS, Text, BOCCOM, GetComment, SetComment, "Occupant Commentary")                              \
    X(ACCESSOR, Text, SECURITY, GetSECURITY, SetSECURITY, "Security")

// The aliased columns have no storage of their own: SetLocation on the base changes BOCCLOC, and
// SetSex changes BOCCSEX. Code that works on a yq::COccupant can so read this row and the dummy's
// row alike, though their column names differ (BOCCLOC here, DOCCLOC there). The rest, from OCCAGE
// to BMCCOM, belongs to this class. FRCTRB counts ribs and RBFRCT counts fractures, so one rib
// broken in two places gives 1 and 2. BMC is a bare number; its unit, place and method of
// measurement are in the text columns beside it.
class CBiologicalOccupant : public yq::COccupant {
public:
    // Runs after the base's constructor, so the biomechanics code set here replaces whatever
    // database code the base started with. No column is touched: the whole-number columns of this
    // class stay at 0 and its texts stay empty until a row is filled in, so an OCCAGE or OCCWT of
    // 0 may just mean that no value was given.
    CBiologicalOccupant();

    // Expands the list a first time, inside the class; YQ_DEFINE_COLUMNS expands it again in the
    // .cpp file. An ALIAS entry needs both of its named accessors in the base, so renaming one
    // there means changing this list too.
    YQ_COLUMNS(CBiologicalOccupant, YQ_BIO_BIOLOGICAL_OCCUPANT_COLUMNS)
};

} // namespace yq::bio
