// The header fields of a UDS-1992 channel file.
#include "yq/signal/UDSFields.h"

namespace yq {

void CUDSFields::AssignFromShared(const std::shared_ptr<const CUDSFields>& other)
{
    if (other && other.get() != this)
        *this = *other;
}

} // namespace yq
