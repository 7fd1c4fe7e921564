// The VIDEOS row.
#include "yq/model/Videos.h"

namespace yq {

CVideos::CVideos() { SetMIMETYPE("video/msvideo"); }

void CVideos::Clear()
{
    CElectricMediaBase::Clear();
    // These three match the COLUMN entries of YQ_VIDEOS_COLUMNS; a new one needs its reset here.
    m_VSCFACTOR = 0.0;
    m_VIEWDESC.clear();
    m_COMMENTS.clear();
}

YQ_DEFINE_COLUMNS(CVideos, YQ_VIDEOS_COLUMNS)

} // namespace yq
