/*
 * Asks glibc for heap totals and trimming; under another C library one gives nullopt, the other
 * does nothing.
 */
#include "MemoryInUse.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

std::optional<std::size_t> HeapInUse()
{
#if defined(__GLIBC__)
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
#else
    return std::nullopt;
#endif
}

void GiveBackFreedMemory()
{
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}
