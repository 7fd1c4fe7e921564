// A PHOTOS row: one photo of a test.
#pragma once

#include "yq/model/ElectricMediaBase.h"

namespace yq {

// Lists the columns of a photo row once, for the class below and for YQ_DEFINE_COLUMNS in the
// source file. COMMENTS is the one column kept here, as m_COMMENTS. The test number, sequence,
// security and load date entries name the getter and setter they go through, and the media entries
// are marked INHERIT.
#define YQ_PHOTOS_COLUMNS(X)                                                                           \
    X(ACCESSOR, Int, PHOTOTSTNO, GetTestNumber, SetTestNumber, "Photo Test Number")                    \
    X(ALIAS, Int, PHOTONO, GetSequenceNumber, SetSequenceNumber, "Photo Number - Sequence")            \
    YQ_MEDIA_COLUMN(X, INHERIT, ORIG_FILENAME)                                                         \
    YQ_MEDIA_COLUMN(X, INHERIT, ORIG_CDLABEL)                                                          \
    X(COLUMN, Text, COMMENTS, {}, "Comments")                                                          \
    YQ_MEDIA_COLUMN(X, INHERIT, FILENAME)                                                              \
    YQ_MEDIA_COLUMN(X, INHERIT, FILESIZE)                                                              \
    YQ_MEDIA_COLUMN(X, INHERIT, MIMETYPE)                                                              \
    X(ACCESSOR, Text, SECURITY, GetSECURITY, SetSECURITY, "Security")                                  \
    X(ALIAS, Date, PHOTOLOADDATE, GetLoadDate, SetLoadDate, "Photo Load Date")

class CPhotos : public CElectricMediaBase {
public:
    // MIMETYPE "image/jpeg".
    CPhotos();

    // Runs the base's Clear first, then empties COMMENTS. Another COLUMN entry in the list needs
    // its own reset here, or its old value outlives the call.
    void Clear() override;

    YQ_COLUMNS(CPhotos, YQ_PHOTOS_COLUMNS)
};

} // namespace yq
