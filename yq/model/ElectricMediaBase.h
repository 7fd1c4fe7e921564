// The base of the media records: one photo, report (PDF) or video of a test.
#pragma once

#include "yq/model/Column.h"
#include "yq/model/RecordParts.h"
#include "yq/model/TestNumber.h"

namespace yq {

// The columns that all three media tables have; each table puts them in its own
// order (YQ_MEDIA_COLUMN(X, INHERIT, FILENAME) in a subclass's list).
#define YQ_MEDIA_COLUMN(X, OWN, code) YQ_MEDIA_COLUMN_##code(X, OWN)
#define YQ_MEDIA_COLUMN_ORIG_FILENAME(X, OWN) X(OWN, Text, ORIG_FILENAME, {}, "Original File Name")
#define YQ_MEDIA_COLUMN_ORIG_CDLABEL(X, OWN) X(OWN, Text, ORIG_CDLABEL, {}, "Original CD Label")
#define YQ_MEDIA_COLUMN_FILENAME(X, OWN) X(OWN, Text, FILENAME, {}, "File Name")
#define YQ_MEDIA_COLUMN_FILESIZE(X, OWN) X(OWN, Int, FILESIZE, 0, "File Size")
#define YQ_MEDIA_COLUMN_MIMETYPE(X, OWN) X(OWN, Text, MIMETYPE, {}, "MimeType")

// The number of the photo, report or camera within the test (PHOTONO, REPNO,
// CAMNO) and the load date (PHOTOLOADDATE, ELECREPTLOADDATE, ELECVIDEOLOADDATE)
// are held here under their own names; the subclasses give them their codes.
#define YQ_MEDIA_FIELDS(X)                                                                             \
    X(COLUMN, Int, SequenceNumber, 0, "Sequence Number")                                               \
    YQ_MEDIA_COLUMN(X, COLUMN, ORIG_FILENAME)                                                          \
    YQ_MEDIA_COLUMN(X, COLUMN, ORIG_CDLABEL)                                                           \
    YQ_MEDIA_COLUMN(X, COLUMN, FILENAME)                                                               \
    YQ_MEDIA_COLUMN(X, COLUMN, FILESIZE)                                                               \
    YQ_MEDIA_COLUMN(X, COLUMN, MIMETYPE)                                                               \
    X(COLUMN, Date, LoadDate, {}, "Load Date")

// It holds its own test number rather than deriving from CTestNumber.
// SetTestNumber throws std::out_of_range for a number outside 1 to 99999 and
// then holds the unset number (0, empty texts).
class CElectricMediaBase : public CRecordDatabase, public CRecordSecurity {
public:
    CElectricMediaBase() = default;
    virtual ~CElectricMediaBase() = default;

    // A new database selected by the code; an unknown code gives the vehicle database.
    void SetDatabase(int code) { ReplaceDatabase(code); }

    void SetTestNumber(int n);
    int GetTestNumber() const { return m_testNumber.GetTestNumber(); }
    const std::string& GetTestNumberPadded() const { return m_testNumber.GetTestNumberPadded(); }

    YQ_COLUMN_ACCESSORS(YQ_MEDIA_FIELDS)

    // Back to a new record: vehicle database, unset test number, zero numbers,
    // empty texts (the media type too) and level 2; the load date stays.
    virtual void Clear();

private:
    CTestNumber m_testNumber;
    YQ_COLUMN_MEMBERS(YQ_MEDIA_FIELDS)
};

} // namespace yq
