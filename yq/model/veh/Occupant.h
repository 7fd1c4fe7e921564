// The vehicle database's OCC row: one per occupant of a vehicle.
#pragma once

#include "yq/model/Column.h"
#include "yq/model/Occupant.h"

namespace yq::veh {

// Location, sex, seat position and comment are held by the base under its own
// names; GetOCCLOC and the like reach them by their column codes.
#define YQ_VEH_OCCUPANT_COLUMNS(X)                                                                  \
    X(ACCESSOR, Int, TSTNO, GetTestNumber, SetTestNumber, "Test Number")                            \
    X(ACCESSOR, Int, VEHNO, GetVEHNO, SetVEHNO, "Test Vehicle Identification Number")               \
    X(ALIAS, Text, OCCLOC, GetLocation, SetLocation, "Occupant Location")                           \
    X(ALIAS, Text, OCCLOCD, GetLocationDescription, SetLocationDescription, "Occupant Location Description")\
    X(COLUMN, Text, OCCTYP, "H3", "Occupant Type")                                                  \
    X(COLUMN, Text, OCCTYPD, {}, "Occupant Type Description")                                       \
    X(COLUMN, Int, OCCAGE, 0, "Occupant Age")                                                       \
    X(ALIAS, Text, OCCSEX, GetSex, SetSex, "Occupant Sex")                                          \
    X(ALIAS, Text, OCCSEXD, GetSexDescription, SetSexDescription, "Occupant Sex Description")       \
    X(COLUMN, Int, OCCHT, 0, "Occupant Height")                                                     \
    X(COLUMN, Int, OCCWT, 0, "Occupant Weight")                                                     \
    X(COLUMN, Text, MTHCAL, "H3", "Method of Calibration")                                          \
    X(COLUMN, Text, MTHCALD, {}, "Method of Calibration Description")                               \
    X(COLUMN, Text, DUMSIZ, "50", "Dummy Size Percentile")                                          \
    X(COLUMN, Text, DUMSIZD, {}, "Dummy Size Percentile Description")                               \
    X(COLUMN, Text, DUMMAN, {}, "Dummy Manufacturer")                                               \
    X(COLUMN, Text, DUMMOD, {}, "Dummy Modification")                                               \
    X(COLUMN, Text, DUMDSC, {}, "Description of the Dummy")                                         \
    X(COLUMN, Int, HH, 0, "Head to Windshield Header")                                              \
    X(COLUMN, Int, HW, 0, "Head to Windshield")                                                     \
    X(COLUMN, Int, HR, 0, "Head to Side Header")                                                    \
    X(COLUMN, Int, HS, 0, "Head to Side Window")                                                    \
    X(COLUMN, Int, CD, 0, "Chest to Dash")                                                          \
    X(COLUMN, Int, CS, 0, "Chest to Steering Wheel")                                                \
    X(COLUMN, Int, AD, 0, "Arm to Door")                                                            \
    X(COLUMN, Int, HD, 0, "Hip to Door")                                                            \
    X(COLUMN, Int, KD, 0, "Knees to Dash")                                                          \
    X(COLUMN, Int, HB, 0, "Head to Seatback")                                                       \
    X(COLUMN, Int, NB, 0, "Neck to Seatback")                                                       \
    X(COLUMN, Int, CB, 0, "Chest to Seatback")                                                      \
    X(COLUMN, Int, KB, 0, "Knee to Seatback")                                                       \
    X(ALIAS, Text, SEPOSN, GetSeatPosition, SetSeatPosition, "Seat Position")                       \
    X(ALIAS, Text, SEPOSND, GetSeatPositionDescription, SetSeatPositionDescription, "Seat Position Description")\
    X(COLUMN, Text, CNTRH1, {}, "First Contact Region for Head")                                    \
    X(COLUMN, Text, CNTRH1D, {}, "First Contact Region for Head Description")                       \
    X(COLUMN, Text, CNTRH2, {}, "Second Contact Region for Head")                                   \
    X(COLUMN, Text, CNTRH2D, {}, "Second Contact Region for Head Description")                      \
    X(COLUMN, Text, CNTRC1, {}, "First Contact Region for Chest or Abdomen")                        \
    X(COLUMN, Text, CNTRC1D, {}, "First Contact Region for Chest or Abdomen Description")           \
    X(COLUMN, Text, CNTRC2, {}, "Second Contact Region for Chest or Abdomen")                       \
    X(COLUMN, Text, CNTRC2D, {}, "Second Contact Region for Chest or Abdomen Description")          \
    X(COLUMN, Text, CNTRL1, {}, "First Contact Region for Legs")                                    \
    X(COLUMN, Text, CNTRL1D, {}, "First Contact Region for Legs Description")                       \
    X(COLUMN, Text, CNTRL2, {}, "Second Contact Region for Legs")                                   \
    X(COLUMN, Text, CNTRL2D, {}, "Second Contact Region for Legs Description")                      \
    YQ_OCCUPANT_INJURY_COLUMNS(X)                                                                   \
    X(ALIAS, Text, OCCCOM, GetComment, SetComment, "Occupant Commentary")                           \
    X(ACCESSOR, Text, SECURITY, GetSECURITY, SetSECURITY, "Security")

// The base has to be written yq::COccupant, because the bare name would here find the class being
// declared. COLUMN entries of the list carry a starting value of their own, while ACCESSOR and
// ALIAS entries name a getter and setter that exist already, so they add no second copy of the
// value. After SetLocation("02"), for instance, GetOCCLOC() gives "02" too: there is one location
// with two names, and nothing to keep in step. A value that the base already holds should
// therefore be listed as an ALIAS, not as a new COLUMN.
class COccupant : public yq::COccupant {
public:
    // Gives starting values to what the list cannot: location "01", sex "M" and seat position "CN"
    // are ALIAS entries, which have no place for a default, so they are set through the base's
    // setters. The base is fully constructed by then, so these values replace whatever it began
    // with. The columns with their own default, such as OCCTYP "H3" and DUMSIZ "50", do not appear
    // in the constructor. It also sets the database code to kVehicle, which is not a column of the
    // list. The matching descriptions, such as OCCLOCD, are not set here.
    COccupant();

    // Takes the same list as YQ_DEFINE_COLUMNS in Occupant.cpp, and the two must go on naming the
    // same one. The injury columns come from YQ_OCCUPANT_INJURY_COLUMNS, which is expanded between
    // CNTRL2D and OCCCOM; a change to that macro therefore changes this row as well, and moves
    // OCCCOM and SECURITY within the list. COccupant means the vehicle class here, since inside a
    // class its own name hides that of the base.
    YQ_COLUMNS(COccupant, YQ_VEH_OCCUPANT_COLUMNS)
};

} // namespace yq::veh
