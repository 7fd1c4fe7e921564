// The biomechanics ANTH row.
#include "yq/model/bio/Anthropometric.h"

namespace yq {

bio::CAnthropometric::CAnthropometric() { SetDatabaseCode(CDatabase::kBiomechanics); }

YQ_DEFINE_COLUMNS(bio::CAnthropometric, YQ_BIO_ANTHROPOMETRIC_COLUMNS)

} // namespace yq
