// The biomechanics DOCC row.
#include "yq/model/bio/DummyOccupant.h"

namespace yq {

bio::CDummyOccupant::CDummyOccupant() { SetDatabaseCode(CDatabase::kBiomechanics); }

YQ_DEFINE_COLUMNS(bio::CDummyOccupant, YQ_BIO_DUMMY_OCCUPANT_COLUMNS)

} // namespace yq
