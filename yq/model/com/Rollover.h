// The component database's ROV row: the vehicle data of a rollover test.
#pragma once

#include "yq/model/Column.h"
#include "yq/model/RecordParts.h"
#include "yq/model/TestNumber.h"

namespace yq::com {

// Every column is a public member that readers and writers use directly; no
// table of the views shows them, so most descriptions are the codes.
// The record keeps the test number in its own TSTNO member, which the readers
// fill; the CTestNumber base stays unset. The list follows the holding table,
// whose row has VEHNO second; the production row has no VEHNO.
#define YQ_COM_ROLLOVER_COLUMNS(X)                                                                     \
    X(FIELD, Int, TSTNO, 0, "Test Number")                                                             \
    X(FIELD, Int, VEHNO, 1, "Vehicle Number")                                                          \
    X(FIELD, Text, TITYPF, {}, "TITYPF")                                                               \
    X(FIELD, Text, TISIZF, {}, "TISIZF")                                                               \
    X(FIELD, Int, TIPRSF, 0, "TIPRSF")                                                                 \
    X(FIELD, Text, TITYPR, {}, "TITYPR")                                                               \
    X(FIELD, Text, TISIZR, {}, "TISIZR")                                                               \
    X(FIELD, Int, TIPRSR, 0, "TIPRSR")                                                                 \
    X(FIELD, Double, TRACK, 0.0, "TRACK")                                                              \
    X(FIELD, Double, TRACKF, 0.0, "TRACKF")                                                            \
    X(FIELD, Double, TRACKR, 0.0, "TRACKR")                                                            \
    X(FIELD, Double, TRACKFA, 0.0, "TRACKFA")                                                          \
    X(FIELD, Double, TRACKFB, 0.0, "TRACKFB")                                                          \
    X(FIELD, Double, TRACKFC, 0.0, "TRACKFC")                                                          \
    X(FIELD, Double, TRACKFD, 0.0, "TRACKFD")                                                          \
    X(FIELD, Double, TRACKRE, 0.0, "TRACKRE")                                                          \
    X(FIELD, Double, TRACKRF, 0.0, "TRACKRF")                                                          \
    X(FIELD, Double, TRACKRG, 0.0, "TRACKRG")                                                          \
    X(FIELD, Double, TRACKRH, 0.0, "TRACKRH")                                                          \
    X(FIELD, Double, WHLBAS, 0.0, "WHLBAS")                                                            \
    X(FIELD, Double, WHLBASL, 0.0, "WHLBASL")                                                          \
    X(FIELD, Double, WHLBASR, 0.0, "WHLBASR")                                                          \
    X(FIELD, Double, ROOFHT, 0.0, "ROOFHT")                                                            \
    X(FIELD, Int, GVWR, 0, "GVWR")                                                                     \
    X(FIELD, Int, GAWRF, 0, "GAWRF")                                                                   \
    X(FIELD, Int, GAWRR, 0, "GAWRR")                                                                   \
    X(FIELD, Double, WT, 0.0, "WT")                                                                    \
    X(FIELD, Double, WTLF, 0.0, "WTLF")                                                                \
    X(FIELD, Double, WTRF, 0.0, "WTRF")                                                                \
    X(FIELD, Double, WTLR, 0.0, "WTLR")                                                                \
    X(FIELD, Double, WTRR, 0.0, "WTRR")                                                                \
    X(FIELD, Double, CGLONG, 0.0, "CGLONG")                                                            \
    X(FIELD, Double, CGLATE, 0.0, "CGLATE")                                                            \
    X(FIELD, Double, CGHT, 0.0, "CGHT")                                                                \
    X(FIELD, Double, CGWT1, 0.0, "CGWT1")                                                              \
    X(FIELD, Double, CGANGLE1, 0.0, "CGANGLE1")                                                        \
    X(FIELD, Double, CGMOTION1, 0.0, "CGMOTION1")                                                      \
    X(FIELD, Double, CGHT1, 0.0, "CGHT1")                                                              \
    X(FIELD, Double, CGWT2, 0.0, "CGWT2")                                                              \
    X(FIELD, Double, CGANGLE2, 0.0, "CGANGLE2")                                                        \
    X(FIELD, Double, CGMOTION2, 0.0, "CGMOTION2")                                                      \
    X(FIELD, Double, CGHT2, 0.0, "CGHT2")                                                              \
    X(FIELD, Double, CGWT3, 0.0, "CGWT3")                                                              \
    X(FIELD, Double, CGANGLE3, 0.0, "CGANGLE3")                                                        \
    X(FIELD, Double, CGMOTION3, 0.0, "CGMOTION3")                                                      \
    X(FIELD, Double, CGHT3, 0.0, "CGHT3")                                                              \
    X(FIELD, Double, CGWT4, 0.0, "CGWT4")                                                              \
    X(FIELD, Double, CGANGLE4, 0.0, "CGANGLE4")                                                        \
    X(FIELD, Double, CGMOTION4, 0.0, "CGMOTION4")                                                      \
    X(FIELD, Double, CGHT4, 0.0, "CGHT4")                                                              \
    X(FIELD, Double, CGWT5, 0.0, "CGWT5")                                                              \
    X(FIELD, Double, CGANGLE5, 0.0, "CGANGLE5")                                                        \
    X(FIELD, Double, CGMOTION5, 0.0, "CGMOTION5")                                                      \
    X(FIELD, Double, CGHT5, 0.0, "CGHT5")                                                              \
    X(FIELD, Double, SSF, 0.0, "SSF")                                                                  \
    X(FIELD, Double, POSS, 0.0, "POSS")                                                                \
    X(FIELD, Double, RRS, 0.0, "RRS")                                                                  \
    X(FIELD, Int, STAR, 0, "STAR")

// The test number exists twice in this record: in the TSTNO member and in the CTestNumber base,
// and nothing links the two. After the TSTNO column is set to 123456, the member holds 123456
// while GetTestNumber() still returns 0. Code that handles a CRollover must use the member or the
// column, since code that takes it as a plain CTestNumber sees 0. The security level is in a
// similar position: the CRecordSecurity base holds it, but no column shows it, so a pass over the
// columns does not carry it.
class CRollover : public CTestNumber, public CRecordDatabase, public CRecordSecurity {
public:
    // Sets only the database code, 16 in the tests. The rest comes from the defaults in the list:
    // texts empty and numbers zero, except VEHNO, which starts at 1. Since the production row has
    // no VEHNO, a record filled from that row keeps the 1 unless its reader sets another number. A
    // zero in a measurement such as WT or SSF does not tell whether the value was read as zero or
    // never filled, because both look the same in the record.
    CRollover();

    // Yields 58 columns at positions 0 to 57. The tests pin TRACK at 8 and STAR at 57, so a row
    // inserted before TRACK would move them to 9 and 58 and fail. The numbered CG columns come in
    // five groups of four, group n starting at 34 + 4 * (n - 1): CGWT1 is at 34, CGWT5 at 50 and
    // CGHT5 at 53. Code that goes by position must allow for VEHNO at 1, because without it TITYPF
    // would move from 2 to 1. Looking a column up by its code avoids that dependence.
    YQ_COLUMNS(CRollover, YQ_COM_ROLLOVER_COLUMNS)
};

} // namespace yq::com
