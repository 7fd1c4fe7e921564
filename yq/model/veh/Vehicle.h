// The vehicle database's VEH row: one per vehicle of a test.
#pragma once

#include "yq/model/Column.h"
#include "yq/model/RecordParts.h"
#include "yq/model/TestNumber.h"

namespace yq::veh {

// BX1 to BX21, DPD1 to DPD6 and AX1 to AX21 are separate int columns.
#define YQ_VEH_VEHICLE_COLUMNS(X)                                                                   \
    X(ACCESSOR, Int, TSTNO, GetTestNumber, SetTestNumber, "Test Number")                            \
    X(COLUMN, Int, VEHNO, 1, "Test Vehicle Identification Number")                                  \
    X(COLUMN, Text, MAKE, "32", "Vehicle Make")                                                     \
    X(COLUMN, Text, MAKED, {}, "Vehicle Make Description")                                          \
    X(COLUMN, Text, MODEL, "99", "Vehicle Model")                                                   \
    X(COLUMN, Text, MODELD, {}, "Vehicle Model Description")                                        \
    X(COLUMN, Int, YEAR, 0, "Vehicle Model Year")                                                   \
    X(COLUMN, Text, ZORVANO, {}, "ZORVA Number")                                                    \
    X(COLUMN, Text, BODY, "UN", "Body Type")                                                        \
    X(COLUMN, Text, BODYD, {}, "Body Type Description")                                             \
    X(COLUMN, Text, VIN, {}, "Manufacturer Vehicle Identification Number")                          \
    X(COLUMN, Text, ENGINE, {}, "Engine Type")                                                      \
    X(COLUMN, Text, ENGINED, {}, "Engine Type Description")                                         \
    X(COLUMN, Double, ENGDSP, 0.0, "Engine Displacement")                                           \
    X(COLUMN, Text, TRANSM, {}, "Transmission Type")                                                \
    X(COLUMN, Text, TRANSMD, {}, "Transmission Type Description")                                   \
    X(COLUMN, Int, VEHTWT, 0, "Vehicle Test Weight")                                                \
    X(COLUMN, Int, CURBWT, 0, "Curb Weight")                                                        \
    X(COLUMN, Int, WHLBAS, 0, "Wheelbase")                                                          \
    X(COLUMN, Int, VEHLEN, 0, "Vehicle Length")                                                     \
    X(COLUMN, Int, VEHWID, 0, "Vehicle Width")                                                      \
    X(COLUMN, Int, VEHCG, 0, "Vehicle Center of Gravity Distance Behind Front Axle")                \
    X(COLUMN, Text, STRSEP, {}, "Steering Column Shear Capsule Separation")                         \
    X(COLUMN, Text, STRSEPD, {}, "Steering Column Shear Capsule Separation Description")            \
    X(COLUMN, Text, COLMEC, {}, "Steering Column Collapse Mechanism")                               \
    X(COLUMN, Text, COLMECD, {}, "Steering Column Collapse Mechanism Description")                  \
    X(COLUMN, Text, MODIND, "P", "Vehicle Modification Indicator")                                  \
    X(COLUMN, Text, MODINDD, {}, "Vehicle Modification Indicator Description")                      \
    X(COLUMN, Text, MODDSC, {}, "Description of Vehicle Modification")                              \
    X(COLUMN, Int, BX1, 0, "Pretest Vehicle Measurement Data - BX1")                                \
    X(COLUMN, Int, BX2, 0, "Pretest Vehicle Measurement Data - BX2")                                \
    X(COLUMN, Int, BX3, 0, "Pretest Vehicle Measurement Data - BX3")                                \
    X(COLUMN, Int, BX4, 0, "Pretest Vehicle Measurement Data - BX4")                                \
    X(COLUMN, Int, BX5, 0, "Pretest Vehicle Measurement Data - BX5")                                \
    X(COLUMN, Int, BX6, 0, "Pretest Vehicle Measurement Data - BX6")                                \
    X(COLUMN, Int, BX7, 0, "Pretest Vehicle Measurement Data - BX7")                                \
    X(COLUMN, Int, BX8, 0, "Pretest Vehicle Measurement Data - BX8")                                \
    X(COLUMN, Int, BX9, 0, "Pretest Vehicle Measurement Data - BX9")                                \
    X(COLUMN, Int, BX10, 0, "Pretest Vehicle Measurement Data - BX10")                              \
    X(COLUMN, Int, BX11, 0, "Pretest Vehicle Measurement Data - BX11")                              \
    X(COLUMN, Int, BX12, 0, "Pretest Vehicle Measurement Data - BX12")                              \
    X(COLUMN, Int, BX13, 0, "Pretest Vehicle Measurement Data - BX13")                              \
    X(COLUMN, Int, BX14, 0, "Pretest Vehicle Measurement Data - BX14")                              \
    X(COLUMN, Int, BX15, 0, "Pretest Vehicle Measurement Data - BX15")                              \
    X(COLUMN, Int, BX16, 0, "Pretest Vehicle Measurement Data - BX16")                              \
    X(COLUMN, Int, BX17, 0, "Pretest Vehicle Measurement Data - BX17")                              \
    X(COLUMN, Int, BX18, 0, "Pretest Vehicle Measurement Data - BX18")                              \
    X(COLUMN, Int, BX19, 0, "Pretest Vehicle Measurement Data - BX19")                              \
    X(COLUMN, Int, BX20, 0, "Pretest Vehicle Measurement Data - BX20")                              \
    X(COLUMN, Int, BX21, 0, "Pretest Vehicle Measurement Data - BX21")                              \
    X(COLUMN, Double, VEHSPD, 0.0, "Vehicle Speed")                                                 \
    X(COLUMN, Int, CRBANG, 0, "Crabbed Angle")                                                      \
    X(COLUMN, Int, PDOF, 0, "Principal Direction of Force")                                         \
    X(COLUMN, Text, BMPENG, "UN", "Bumper Engagement")                                              \
    X(COLUMN, Text, BMPENGD, {}, "Bumper Engagement Description")                                   \
    X(COLUMN, Text, SILENG, "UN", "Sill Engagement")                                                \
    X(COLUMN, Text, SILENGD, {}, "Sill Engagement Description")                                     \
    X(COLUMN, Text, APLENG, "UN", "A-Pillar Engagement")                                            \
    X(COLUMN, Text, APLENGD, {}, "A-Pillar Engagement Description")                                 \
    X(COLUMN, Int, DPD1, 0, "Damage Profile Distances - 1")                                         \
    X(COLUMN, Int, DPD2, 0, "Damage Profile Distances - 2")                                         \
    X(COLUMN, Int, DPD3, 0, "Damage Profile Distances - 3")                                         \
    X(COLUMN, Int, DPD4, 0, "Damage Profile Distances - 4")                                         \
    X(COLUMN, Int, DPD5, 0, "Damage Profile Distances - 5")                                         \
    X(COLUMN, Int, DPD6, 0, "Damage Profile Distances - 6")                                         \
    X(COLUMN, Text, VDI, {}, "Vehicle Damage Index")                                                \
    X(COLUMN, Int, LENCNT, 0, "Total Length of Indentation")                                        \
    X(COLUMN, Int, DAMDST, 0, "Distance Between Center of Damaged Area and Center of Gravity Axis") \
    X(COLUMN, Int, CRHDST, 0, "Maximum Crush Distance")                                             \
    X(COLUMN, Int, AX1, 0, "Post-test Vehicle Measurement Data - AX1")                              \
    X(COLUMN, Int, AX2, 0, "Post-test Vehicle Measurement Data - AX2")                              \
    X(COLUMN, Int, AX3, 0, "Post-test Vehicle Measurement Data - AX3")                              \
    X(COLUMN, Int, AX4, 0, "Post-test Vehicle Measurement Data - AX4")                              \
    X(COLUMN, Int, AX5, 0, "Post-test Vehicle Measurement Data - AX5")                              \
    X(COLUMN, Int, AX6, 0, "Post-test Vehicle Measurement Data - AX6")                              \
    X(COLUMN, Int, AX7, 0, "Post-test Vehicle Measurement Data - AX7")                              \
    X(COLUMN, Int, AX8, 0, "Post-test Vehicle Measurement Data - AX8")                              \
    X(COLUMN, Int, AX9, 0, "Post-test Vehicle Measurement Data - AX9")                              \
    X(COLUMN, Int, AX10, 0, "Post-test Vehicle Measurement Data - AX10")                            \
    X(COLUMN, Int, AX11, 0, "Post-test Vehicle Measurement Data - AX11")                            \
    X(COLUMN, Int, AX12, 0, "Post-test Vehicle Measurement Data - AX12")                            \
    X(COLUMN, Int, AX13, 0, "Post-test Vehicle Measurement Data - AX13")                            \
    X(COLUMN, Int, AX14, 0, "Post-test Vehicle Measurement Data - AX14")                            \
    X(COLUMN, Int, AX15, 0, "Post-test Vehicle Measurement Data - AX15")                            \
    X(COLUMN, Int, AX16, 0, "Post-test Vehicle Measurement Data - AX16")                            \
    X(COLUMN, Int, AX17, 0, "Post-test Vehicle Measurement Data - AX17")                            \
    X(COLUMN, Int, AX18, 0, "Post-test Vehicle Measurement Data - AX18")                            \
    X(COLUMN, Int, AX19, 0, "Post-test Vehicle Measurement Data - AX19")                            \
    X(COLUMN, Int, AX20, 0, "Post-test Vehicle Measurement Data - AX20")                            \
    X(COLUMN, Int, AX21, 0, "Post-test Vehicle Measurement Data - AX21")                            \
    X(COLUMN, Int, CARANG, 0, "Angle of Moving Test Cart")                                          \
    X(COLUMN, Int, VEHOR, 0, "Vehicle Orientation on Moving Cart")                                  \
    X(COLUMN, Text, VEHCOM, {}, "Vehicle Commentary")                                               \
    X(ACCESSOR, Text, SECURITY, GetSECURITY, SetSECURITY, "Security")

// The measurements are flat, numbered columns, not arrays, so code that needs the nth one has to
// go by column name or by place in the list. BX1 is the 30th entry and AX1 the 70th, so BXn and
// AXn, the values before and after the test, stand 40 entries apart: BX5 is the 34th and AX5 the
// 74th. An entry inserted between the two groups changes that distance, and one inserted before
// BX1 moves both. The class itself computes no differences between them, as CIntrusion does for
// its points.
class CVehicle : public CTestNumber, public CRecordDatabase, public CRecordSecurity {
public:
    // Sets only the database code, which is not a column; the remaining starting values come from
    // the list and the bases. A new row is vehicle 1 with MAKE "32", MODEL "99", BODY "UN", MODIND
    // "P" and "UN" for the bumper, sill and A-pillar engagement. ENGINE, TRANSM, STRSEP and COLMEC
    // have description columns too but start without a code. The descriptions have no text at
    // first, so a new row has MAKE "32" beside a MAKED that is still to be filled. Numbers start
    // at 0, including all the measurements.
    CVehicle();

    // Must be given the same list as YQ_DEFINE_COLUMNS in Vehicle.cpp. The types in the list
    // decide what a column can hold: only ENGDSP and VEHSPD are Double, and the other numbers,
    // weights and lengths included, are whole. The test-list row CSelection has columns with the
    // same codes but partly other types, VEHTWT and CURBWT being Double there, so the two lists
    // cannot stand in for each other.
    YQ_COLUMNS(CVehicle, YQ_VEH_VEHICLE_COLUMNS)
};

} // namespace yq::veh
