#include "platform/base/Memory.h"

#include <malloc.h>

namespace platform {

void KeepFreedMemoryForReuse()
{
    // Blocks below 32 MiB (a channel of four million samples) come from the
    // heap and are reused; the heap's top is given back only past 256 MiB.
    mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, 256 * 1024 * 1024);
}

} // namespace platform
