#include "common/heap_policy.h"

#include <cstdlib>  // defines __GLIBC__ on the C library that has mallopt

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {
constexpr int LARGEST_HEAP_BLOCK = 32 << 20;
constexpr int KEPT_FREE_TOP = 64 << 20;
}  // namespace

void keepFreedMemoryForReuse() noexcept {
#ifdef __GLIBC__
    mallopt(M_MMAP_THRESHOLD, LARGEST_HEAP_BLOCK);
    mallopt(M_TRIM_THRESHOLD, KEPT_FREE_TOP);
#endif
}
