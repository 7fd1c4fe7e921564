// The bytes the process holds on its heap, for tests of what an operation keeps or makes.
#pragma once

#include <malloc.h>

#include <cstddef>

namespace yq::test {

// Whether HeapBytes counts: a sanitizer brings a heap of its own, which glibc's count does not see.
inline bool HeapIsCounted()
{
#if defined(__SANITIZE_ADDRESS__)
    return false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(memory_sanitizer)
    return false;
#else
    return true;
#endif
#else
    return true;
#endif
}

// The heap's bytes in use, the blocks of their own pages included (glibc).
inline std::size_t HeapBytes()
{
    const struct mallinfo2 info = ::mallinfo2();
    return info.uordblks + info.hblkhd;
}

} // namespace yq::test
