// The biomechanics OCCI row.
#include "yq/model/bio/OccupantInjury.h"

namespace yq {

bio::COccupantInjury::COccupantInjury() { SetDatabaseCode(CDatabase::kBiomechanics); }

YQ_DEFINE_COLUMNS(bio::COccupantInjury, YQ_BIO_OCCUPANT_INJURY_COLUMNS)

} // namespace yq
