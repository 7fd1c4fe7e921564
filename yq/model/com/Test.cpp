// The component TEST row.
#include "yq/model/com/Test.h"

namespace yq {

com::CTest::CTest() { SetDatabaseCode(CDatabase::kComponent); }

YQ_DEFINE_COLUMNS(com::CTest, YQ_COM_TEST_COLUMNS)

} // namespace yq
