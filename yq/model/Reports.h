// A REPORTS row: one report (a PDF document) of a test.
#pragma once

#include "yq/model/ElectricMediaBase.h"

namespace yq {

// Lists the columns of a report row once, for the class below and for YQ_DEFINE_COLUMNS in the
// source file. TOTALPAGES is the one column kept here, as m_TOTALPAGES, starting at 0. The test
// number, sequence, security and load date entries name the getter and setter they go through, and
// the media entries are marked INHERIT.
#define YQ_REPORTS_COLUMNS(X)                                                                          \
    X(ACCESSOR, Int, REPTTSTNO, GetTestNumber, SetTestNumber, "Report Test Number")                    \
    X(ALIAS, Int, REPNO, GetSequenceNumber, SetSequenceNumber, "Report Number - Sequence")             \
    YQ_MEDIA_COLUMN(X, INHERIT, ORIG_CDLABEL)                                                          \
    YQ_MEDIA_COLUMN(X, INHERIT, ORIG_FILENAME)                                                         \
    YQ_MEDIA_COLUMN(X, INHERIT, FILENAME)                                                              \
    X(COLUMN, Int, TOTALPAGES, 0, "Total Pages")                                                       \
    YQ_MEDIA_COLUMN(X, INHERIT, FILESIZE)                                                              \
    YQ_MEDIA_COLUMN(X, INHERIT, MIMETYPE)                                                              \
    X(ACCESSOR, Text, SECURITY, GetSECURITY, SetSECURITY, "Security")                                  \
    X(ALIAS, Date, ELECREPTLOADDATE, GetLoadDate, SetLoadDate, "Report Load Date")

class CReports : public CElectricMediaBase {
public:
    // MIMETYPE "application/pdf".
    CReports();

    // Runs the base's Clear first, then sets TOTALPAGES back to 0. Another COLUMN entry in the
    // list needs its own reset here, or its old value outlives the call.
    void Clear() override;

    YQ_COLUMNS(CReports, YQ_REPORTS_COLUMNS)
};

} // namespace yq
