// Bytes the C heap holds at this moment, for benchmarks that report memory:
// glibc's allocation statistics, 0 where they are not available.
#pragma once
#include <cstddef>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

inline size_t uTasUtilise() {
#if defined(__GLIBC__)
    struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
#else
    return 0;
#endif
}
