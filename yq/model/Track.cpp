// The column table of the TRACK row.
#include "yq/model/Track.h"

namespace yq {

YQ_DEFINE_COLUMNS(CTrack, YQ_TRACK_COLUMNS)

} // namespace yq
