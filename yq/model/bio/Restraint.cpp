// The biomechanics REST row.
#include "yq/model/bio/Restraint.h"

namespace yq {

bio::CRestraint::CRestraint() { SetDatabaseCode(CDatabase::kBiomechanics); }

YQ_DEFINE_COLUMNS(bio::CRestraint, YQ_BIO_RESTRAINT_COLUMNS)

} // namespace yq
