// A VIDEOS row: one camera's video of a test.
#pragma once

#include "yq/model/ElectricMediaBase.h"

namespace yq {

// A COLUMN entry is held by this class in an m_ member with the default given, such as m_VSCFACTOR
// at 0.0. An ALIAS entry only gives a base accessor pair a column name, so after
// SetSequenceNumber(3) the column CAMNO is 3. A new COLUMN entry also needs a line in Clear.
#define YQ_VIDEOS_COLUMNS(X)                                                                           \
    X(ACCESSOR, Int, VIDEOTSTNO, GetTestNumber, SetTestNumber, "Video Test Number")                    \
    X(ALIAS, Int, CAMNO, GetSequenceNumber, SetSequenceNumber, "Camera Number - Sequence")             \
    X(COLUMN, Double, VSCFACTOR, 0.0, "Video Frame Number Scale Factor")                               \
    X(COLUMN, Text, VIEWDESC, {}, "View Decription")                                                   \
    YQ_MEDIA_COLUMN(X, INHERIT, ORIG_FILENAME)                                                         \
    YQ_MEDIA_COLUMN(X, INHERIT, ORIG_CDLABEL)                                                          \
    X(COLUMN, Text, COMMENTS, {}, "Camera Commentary")                                                 \
    YQ_MEDIA_COLUMN(X, INHERIT, FILENAME)                                                              \
    YQ_MEDIA_COLUMN(X, INHERIT, FILESIZE)                                                              \
    YQ_MEDIA_COLUMN(X, INHERIT, MIMETYPE)                                                              \
    X(ACCESSOR, Text, SECURITY, GetSECURITY, SetSECURITY, "Security")                                  \
    X(ALIAS, Date, ELECVIDEOLOADDATE, GetLoadDate, SetLoadDate, "Video Load Date")

class CVideos : public CElectricMediaBase {
public:
    // MIMETYPE "video/msvideo".
    CVideos();

    // Runs the base's Clear, then sets VSCFACTOR to 0.0 and empties VIEWDESC and COMMENTS. It does
    // not repeat the constructor's SetMIMETYPE, so MIMETYPE afterwards is whatever the base's
    // Clear leaves.
    void Clear() override;

    YQ_COLUMNS(CVideos, YQ_VIDEOS_COLUMNS)
};

} // namespace yq
