// The PHOTOS row.
#include "yq/model/Photos.h"

namespace yq {

CPhotos::CPhotos() { SetMIMETYPE("image/jpeg"); }

void CPhotos::Clear()
{
    CElectricMediaBase::Clear();
    m_COMMENTS.clear();
}

YQ_DEFINE_COLUMNS(CPhotos, YQ_PHOTOS_COLUMNS)

} // namespace yq
