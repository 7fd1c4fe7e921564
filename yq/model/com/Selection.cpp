// The component test-list row.
#include "yq/model/com/Selection.h"

namespace yq {

com::CSelection::CSelection() { SetDatabaseCode(CDatabase::kComponent); }

YQ_DEFINE_COLUMNS(com::CSelection, YQ_COM_SELECTION_COLUMNS)

} // namespace yq
