// Fuzz target: a row of any values in any column of a table of the component database (COMDB) of an embedded
// database, read into its records: a record or a clear error, never a crash.
#include "FuzzTempFolder.h"
#include "RecordRowsFuzz.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    return yq::fuzz::ReadTableRow("COMDB", yq::fuzz::kComdbReaders, data, size);
}
