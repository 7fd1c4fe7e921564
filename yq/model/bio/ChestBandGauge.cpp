// The biomechanics GAGE row.
#include "yq/model/bio/ChestBandGauge.h"

namespace yq {

bio::CChestBandGauge::CChestBandGauge() { SetDatabaseCode(CDatabase::kBiomechanics); }

YQ_DEFINE_COLUMNS(bio::CChestBandGauge, YQ_BIO_CHEST_BAND_GAUGE_COLUMNS)

} // namespace yq
