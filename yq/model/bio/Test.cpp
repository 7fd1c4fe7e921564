// The biomechanics TEST row.
#include "yq/model/bio/Test.h"

namespace yq {

bio::CTest::CTest() { SetDatabaseCode(CDatabase::kBiomechanics); }

YQ_DEFINE_COLUMNS(bio::CTest, YQ_BIO_TEST_COLUMNS)

} // namespace yq
