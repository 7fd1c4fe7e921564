// The biomechanics INST row.
#include "yq/model/bio/Instrumentation.h"

namespace yq {

bio::CInstrumentation::CInstrumentation() { SetDatabaseCode(CDatabase::kBiomechanics); }

YQ_DEFINE_COLUMNS(bio::CInstrumentation, YQ_BIO_INSTRUMENTATION_COLUMNS)

} // namespace yq
