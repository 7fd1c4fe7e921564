// The biomechanics database's ANTH row: the body measurements of the test's occupant.
#pragma once

#include "yq/model/Column.h"
#include "yq/model/RecordParts.h"
#include "yq/model/TestNumber.h"

namespace yq::bio {

// Every entry between TSTNO and SECURITY is a whole number that starts at 0, so a measurement that
// was never filled in reads the same as a stored 0, and a fraction cannot be kept. The labels do
// not always name the dimension: SHLDHT is just "Shoulder", SCYECR "Scye" and CHSTDP "Chest",
// beside "Chest Breadth" for CHSTBD and "Chest Circumference" for CHSTCR. Tell entries apart by
// column name rather than by label. The list names no units, so a caller has to know them from
// elsewhere.
#define YQ_BIO_ANTHROPOMETRIC_COLUMNS(X)                                                               \
    X(ACCESSOR, Int, TSTNO, GetTestNumber, SetTestNumber, "Test Number")                               \
    X(COLUMN, Int, STATUR, 0, "Stature")                                                               \
    X(COLUMN, Int, SHLDHT, 0, "Shoulder")                                                              \
    X(COLUMN, Int, VRTSYM, 0, "Vertex to Symphysion Length")                                           \
    X(COLUMN, Int, WASTHT, 0, "Waist Height")                                                          \
    X(COLUMN, Int, SHLDBD, 0, "Shoulder Breadth")                                                      \
    X(COLUMN, Int, CHSTBD, 0, "Chest Breadth")                                                         \
    X(COLUMN, Int, WASTBD, 0, "Waist Breadth")                                                         \
    X(COLUMN, Int, HIPBD, 0, "Hip Breadth")                                                            \
    X(COLUMN, Int, SHLDEL, 0, "Shoulder to Elbow")                                                     \
    X(COLUMN, Int, FARMHD, 0, "Forearm - Hand Length")                                                 \
    X(COLUMN, Int, TIBLHT, 0, "Tibiale Height")                                                        \
    X(COLUMN, Int, ANKLHT, 0, "Ankle Height")                                                          \
    X(COLUMN, Int, FOOTBD, 0, "Foot Breadth")                                                          \
    X(COLUMN, Int, FOOTLN, 0, "Foot Length")                                                           \
    X(COLUMN, Int, HDTROC, 0, "Head to Trochanterion Distance")                                        \
    X(COLUMN, Int, SEATHT, 0, "Seated Height")                                                         \
    X(COLUMN, Int, KNEEHT, 0, "Knee Height, Seated")                                                   \
    X(COLUMN, Int, HEADLN, 0, "Head Length")                                                           \
    X(COLUMN, Int, HEADBD, 0, "Head Breadth")                                                          \
    X(COLUMN, Int, HEADCH, 0, "Head Height")                                                           \
    X(COLUMN, Int, BICPCR, 0, "Bicep Circumference")                                                   \
    X(COLUMN, Int, ELBWCR, 0, "Elbow Circumference")                                                   \
    X(COLUMN, Int, FARMCR, 0, "Forearm Circumference")                                                 \
    X(COLUMN, Int, WRSTCR, 0, "Wrist Circumference")                                                   \
    X(COLUMN, Int, THGHCR, 0, "Thigh Circumference")                                                   \
    X(COLUMN, Int, LTGHCR, 0, "Lower Thigh Circumference")                                             \
    X(COLUMN, Int, KNEECR, 0, "Knee Circumference")                                                    \
    X(COLUMN, Int, CALFCR, 0, "Calf Circumference")                                                    \
    X(COLUMN, Int, ANKLCR, 0, "Ankle Circumference")                                                   \
    X(COLUMN, Int, NECKCR, 0, "Neck Circumference")                                                    \
    X(COLUMN, Int, SCYECR, 0, "Scye")                                                                  \
    X(COLUMN, Int, CHSTCR, 0, "Chest Circumference")                                                   \
    X(COLUMN, Int, WASTCR, 0, "Waist Circumference")                                                   \
    X(COLUMN, Int, BUTTCR, 0, "Buttock Circumference")                                                 \
    X(COLUMN, Int, CHSTDP, 0, "Chest")                                                                 \
    X(COLUMN, Int, WASTDP, 0, "Waist Depth")                                                           \
    X(COLUMN, Int, BUTTDP, 0, "Buttock Depth")                                                         \
    X(COLUMN, Int, INSCYE, 0, "Interscye Distance")                                                    \
    X(ACCESSOR, Text, SECURITY, GetSECURITY, SetSECURITY, "Security")

// The row adds only its measurements; the test number, the database code and the security text
// come from the three bases. TSTNO and SECURITY are therefore ACCESSOR entries without a default
// in the list: setting the test number through the base is the same as setting TSTNO, and there is
// no second copy to keep in step.
class CAnthropometric : public CTestNumber, public CRecordDatabase, public CRecordSecurity {
public:
    // Marks a new row as biomechanics before any column is filled. The database code is no entry
    // of the column list, so filling the columns one by one does not supply it. The test number is
    // not set here and has to be given afterwards.
    CAnthropometric();

    // The list named here and the one given to YQ_DEFINE_COLUMNS in the .cpp file must be the
    // same, as one declares what the other defines. A new measurement is added to the list alone.
    YQ_COLUMNS(CAnthropometric, YQ_BIO_ANTHROPOMETRIC_COLUMNS)
};

} // namespace yq::bio
