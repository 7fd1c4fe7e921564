// The biomechanics BOCC row.
#include "yq/model/bio/BiologicalOccupant.h"

namespace yq {

bio::CBiologicalOccupant::CBiologicalOccupant() { SetDatabaseCode(CDatabase::kBiomechanics); }

YQ_DEFINE_COLUMNS(bio::CBiologicalOccupant, YQ_BIO_BIOLOGICAL_OCCUPANT_COLUMNS)

} // namespace yq
