#include "common/heap_policy.h"

#include "common/huge_page_blocks.h"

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

void prepareHeapGrowth(size_t bytes) noexcept {
#ifdef __GLIBC__
    // Below a few huge pages there is little to gain; above what the heap
    // keeps at its top, the room would be handed back at once.
    constexpr size_t SMALLEST_GROWTH = size_t{4} << 20;
    constexpr size_t LARGEST_GROWTH = size_t{30} << 20;
    if (bytes < SMALLEST_GROWTH) return;
    if (bytes > LARGEST_GROWTH) bytes = LARGEST_GROWTH;
    if (void* room = std::malloc(bytes)) {
        // A huge page is resident whole once any byte of it is written: the
        // last one the heap reaches would be mostly empty. A file leaves
        // between a half and the whole of its size on the heap, so its first
        // three quarters take huge pages and the rest small ones.
        huge_pages::adviseHugePages(room, bytes / 4 * 3);
        std::free(room);
    }
#else
    (void)bytes;
#endif
}
