// The base of the instrumentation rows of all three databases: one row describes one measured channel.
#pragma once

#include "yq/model/Column.h"
#include "yq/model/RecordParts.h"
#include "yq/model/TestNumber.h"

#include <memory>

namespace yq {

// The base's columns in two fragments, so that the rows of each database can put
// their own columns between them (SENLOC follows SENTYPD in the vehicle and
// biomechanics rows). OWN is COLUMN in the base's list and INHERIT in the rows'.
#define YQ_INSTRUMENTATION_CURVE_COLUMNS(X, OWN)                                                       \
    X(ACCESSOR, Int, CURNO, GetCURNO, SetCURNO, "Curve Number")                                         \
    X(OWN, Text, SENTYP, {}, "Sensor Type")                                                            \
    X(OWN, Text, SENTYPD, {}, "Sensor Type Description")

// An entry gives kind, value type, code, starting value and title; an ACCESSOR entry has a getter
// and a setter in place of the starting value. An entry added here appears in every list that
// expands the fragment. Each line but the last must end in a backslash, and a // comment inside
// would swallow the entries after it, because the lines are joined first. In Windows-1252, \x91
// and \x92 are curly single quotes; splitting the literal ends the escape, which would otherwise
// take in any hex digits that follow.
#define YQ_INSTRUMENTATION_SENSOR_COLUMNS(X, OWN)                                                      \
    X(OWN, Text, SENATT, {}, "Sensor Attachment")                                                      \
    X(OWN, Text, SENATTD, {}, "Sensor Attachment Description")                                         \
    X(OWN, Text, AXIS, {}, "Axis Direction of the Sensor")                                             \
    X(OWN, Text, AXISD, {}, "Axis Direction of the Sensor Description")                                \
    X(OWN, Text, XUNITS, {}, "Time Units or \x91" "Independent Axis\x92" " Units")                      \
    X(OWN, Text, XUNITSD, {}, "Time Units Description")                                                \
    X(OWN, Text, YUNITS, {}, "Data Measurement Units")                                                 \
    X(OWN, Text, YUNITSD, {}, "Data Measurement Units Description")                                    \
    X(OWN, Int, PREFIL, 0, "Pre-filter Frequency")                                                     \
    X(OWN, Double, PREMAX, 0.0, "Pre-Maximum")                                                         \
    X(OWN, Double, PREMIN, 0.0, "Pre-Minimum")                                                         \
    X(OWN, Text, INSMAN, {}, "Manufacturer of the Instrument")                                         \
    X(OWN, Date, CALDAT, {}, "Calibration Date")                                                       \
    X(OWN, Int, INSRAT, 0, "Instrument Rating")                                                        \
    X(OWN, Int, CHLMAX, 0, "Channel Maximum Rating")                                                   \
    X(OWN, Double, INIVEL, 0.0, "Initial Velocity")                                                    \
    X(OWN, Int, NFP, 0, "Number of First Point")                                                       \
    X(OWN, Int, NLP, 0, "Number of Last Point")                                                        \
    X(OWN, Double, DELT, 0.0, "Time Increment")                                                        \
    X(OWN, Text, DASTAT, {}, "Data Status")                                                            \
    X(OWN, Text, DASTATD, {}, "Data Status Description")                                               \
    X(OWN, Double, SCFCTR, 0.0, "Scale Factor")                                                        \
    X(OWN, Text, CHSTAT, {}, "Channel Status")                                                         \
    X(OWN, Text, CHSTATD, {}, "Channel Status Description")                                            \
    X(OWN, Text, INSCOM, {}, "Instrumentation Commentary")                                             \
    X(OWN, Text, XTYPE, {}, "X Type")                                                                  \
    X(OWN, Text, YTYPE, {}, "Y Type")                                                                  \
    X(OWN, Text, SIGNALNAME, {}, "Signal Name")                                                        \
    X(OWN, Date, SIGCREDATE, {}, "Signal Creation Date")                                               \
    X(OWN, Date, SIGREVDATE, {}, "Signal Revision Date")                                               \
    X(OWN, Double, SCALEHISTORY, 0.0, "Scale History")                                                 \
    X(OWN, Double, BIAS, 0.0, "Bias")                                                                  \
    X(OWN, Double, BIASHISTORY, 0.0, "Bias History")

// The base's full list: test number, curve columns, sensor columns, security. TSTNO, CURNO and
// SECURITY are ACCESSOR entries because their values live in the base classes, not in members made
// from this list. Writing such a column therefore runs the setter with its checks, so a test
// number out of range throws.
#define YQ_INSTRUMENTATION_COLUMNS(X)                                                                  \
    X(ACCESSOR, Int, TSTNO, GetTestNumber, SetTestNumber, "Test Number")                               \
    YQ_INSTRUMENTATION_CURVE_COLUMNS(X, COLUMN)                                                        \
    YQ_INSTRUMENTATION_SENSOR_COLUMNS(X, COLUMN)                                                       \
    X(ACCESSOR, Text, SECURITY, GetSECURITY, SetSECURITY, "Security")

// Joins the test number, curve number, database and security level from its bases with the columns
// of the list. The database has no entry in that list, so code that walks the columns does not see
// it.
class CInstrumentation : public CTestNumber,
                         public CRecordCurveNumber,
                         public CRecordDatabase,
                         public CRecordSecurity {
public:
    CInstrumentation() = default;

    // Every column of the shared record, but the two signal dates
    // (SIGCREDATE, SIGREVDATE), which stay the target's. An empty pointer, or
    // the record itself, changes nothing. The rows of the three databases have
    // the same assignment for their own class.
    CInstrumentation& operator=(const std::shared_ptr<CInstrumentation>& source);

    // Instrumentation.cpp defines the table for this declaration with YQ_DEFINE_COLUMNS; both must
    // name the same class and the same list.
    YQ_COLUMNS(CInstrumentation, YQ_INSTRUMENTATION_COLUMNS)
};

namespace detail {
// Shared by this class and the row classes. Record is deduced from both arguments, so target and
// source must be of exactly the same class: a derived row with a pointer to the base does not
// compile. Record also needs the accessors of both signal dates.
template <class Record>
Record& AssignSharedInstrumentation(Record& target, const std::shared_ptr<Record>& source)
{
    if (!source || source.get() == &target)
        return target;
    // Held by value, since the assignment below overwrites the target's own dates.
    const std::tm created = target.GetSIGCREDATE();
    const std::tm revised = target.GetSIGREVDATE();
    // The source is a record here and not a pointer, so this picks the class's ordinary copy
    // assignment and does not call back into the operator that led here. It copies whole objects,
    // base classes included, and not column by column.
    target = *source;
    // Puts the saved dates back: a target created on 1 March that takes over a record created on 5
    // May still says 1 March, while its other columns are those of the source.
    target.SetSIGCREDATE(created);
    target.SetSIGREVDATE(revised);
    return target;
}
} // namespace detail

} // namespace yq
