#include "common/processmemory.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

void keepFreedMemoryForReuse()
{
#if defined(__GLIBC__)
    // The heap's freed top is kept up to this size instead of being handed back after each large
    // list.
    constexpr int keptFreeMemory = 1024 * 1024 * 1024;
    mallopt(M_TRIM_THRESHOLD, keptFreeMemory);
#endif
}
