// The biomechanics CHBD row.
#include "yq/model/bio/ChestBandOccupant.h"

namespace yq {

bio::CChestBandOccupant::CChestBandOccupant() { SetDatabaseCode(CDatabase::kBiomechanics); }

YQ_DEFINE_COLUMNS(bio::CChestBandOccupant, YQ_BIO_CHEST_BAND_OCCUPANT_COLUMNS)

} // namespace yq
