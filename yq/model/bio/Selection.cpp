// The biomechanics test-list row.
#include "yq/model/bio/Selection.h"

namespace yq {

bio::CSelection::CSelection() { SetDatabaseCode(CDatabase::kBiomechanics); }

YQ_DEFINE_COLUMNS(bio::CSelection, YQ_BIO_SELECTION_COLUMNS)

} // namespace yq
