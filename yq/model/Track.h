// The TRACK row: the state of a test's data in the agency's loading process.
#pragma once

#include "yq/model/Column.h"
#include "yq/model/RecordParts.h"
#include "yq/model/TestNumber.h"

namespace yq {

// Lists the columns of a tracking row once, for the class below and for YQ_DEFINE_COLUMNS in the
// source file. TSTNO has no storage of its own: it goes through GetTestNumber and SetTestNumber of
// CTestNumber, so its range check and derived texts apply. The other entries are plain columns,
// each with its type, name, starting value and caption. ELECREPTTSTNO, ELECVIDEOTSTNO and
// PHOTOTSTNO are among these, so they are separate numbers that start at 0 and do not follow
// TSTNO.
#define YQ_TRACK_COLUMNS(X)                                                                            \
    X(ACCESSOR, Int, TSTNO, GetTestNumber, SetTestNumber, "Test Number")                               \
    X(COLUMN, Text, TSTPRF, {}, "Test performer")                                                      \
    X(COLUMN, Text, TSTREF, {}, "Test Reference Number")                                               \
    X(COLUMN, Text, STATUS, {}, "Status of Loading")                                                   \
    X(COLUMN, Text, COTR, {}, "COTR for the test")                                                     \
    X(COLUMN, Text, COTRPROXY, {}, "COTR proxy for the test")                                          \
    X(COLUMN, Date, QCDATE, {}, "QC Data")                                                             \
    X(COLUMN, Date, DATALOADDATE, {}, "Data Load Date")                                                \
    X(COLUMN, Date, DATARCPTDATE, {}, "Data Received Date")                                            \
    X(COLUMN, Text, DATACOMMENT, {}, "Data Comment")                                                   \
    X(COLUMN, Text, PAPERREPORTEXISTS, {}, "Paper Report Exists")                                      \
    X(COLUMN, Text, ELECREPORTEXISTS, {}, "Electric Report Exists")                                    \
    X(COLUMN, Int, ELECREPTTSTNO, 0, "Electric Test Number")                                           \
    X(COLUMN, Text, ELECREPTCOMMENT, {}, "Electric Comment")                                           \
    X(COLUMN, Text, HARDFILMEXISTS, {}, "Hard Filem Exists")                                           \
    X(COLUMN, Text, ELECVIDEOEXISTS, {}, "Electric Video Exists")                                      \
    X(COLUMN, Int, ELECVIDEOTSTNO, 0, "Electric Video Test Number")                                    \
    X(COLUMN, Text, ELECVIDEOCOMMENT, {}, "Electric Video Comment")                                    \
    X(COLUMN, Text, PHOTOEXISTS, {}, "Photo Exists")                                                   \
    X(COLUMN, Int, PHOTOTSTNO, 0, "Photo Test Number")                                                 \
    X(COLUMN, Text, PHOTOCOMMENT, {}, "Photo Comment")

// The same class serves all three databases; the database starts as the vehicle database.
class CTrack : public CTestNumber, public CRecordDatabase {
public:
    // A new track has test number 0 and empty number texts. SetTestNumber refuses 0, so that value
    // means no number has been set yet.
    CTrack() = default;

    // Sets the track's database by test-type code; an unknown code leaves it as it is.
    using CRecordDatabase::SetDatabaseCode;

    // Must name the same list as YQ_DEFINE_COLUMNS in the source file, so that the class and its
    // column table agree.
    YQ_COLUMNS(CTrack, YQ_TRACK_COLUMNS)
};

} // namespace yq
