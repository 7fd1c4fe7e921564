// The biomechanics RIB row.
#include "yq/model/bio/RibBending.h"

namespace yq {

bio::CRibBending::CRibBending() { SetDatabaseCode(CDatabase::kBiomechanics); }

YQ_DEFINE_COLUMNS(bio::CRibBending, YQ_BIO_RIB_BENDING_COLUMNS)

} // namespace yq
