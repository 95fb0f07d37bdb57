#include "common/huge_page_blocks.h"

#include <sys/mman.h>

#include <cstdint>
#include <new>

#include "common/address_poisoning.h"

namespace huge_pages {

namespace {

// Blocks given back, kept mapped for the next request of the process: memory
// only, their bytes are filled anew by whoever takes them. Until then they
// are poisoned, so that a view into what a block held is reported.
constexpr size_t KEPT_BLOCKS = 2;
void* keptBlocks[KEPT_BLOCKS] = {};
size_t keptCount = 0;

}  // namespace

void* mapAlignedRegion(size_t bytes, bool hugePages) {
    // Twice the size, then the ends that stand outside the aligned region
    // are given back.
    void* mapped = mmap(nullptr, 2 * bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED) throw std::bad_alloc();
    const uintptr_t start = reinterpret_cast<uintptr_t>(mapped);
    const uintptr_t aligned = (start + bytes - 1) & ~(uintptr_t{bytes} - 1);
    if (aligned != start) munmap(mapped, aligned - start);
    munmap(reinterpret_cast<void*>(aligned + bytes), start + bytes - aligned);
#ifdef MADV_HUGEPAGE
    // Only advice: without huge pages the region works on small ones.
    if (hugePages) madvise(reinterpret_cast<void*>(aligned), bytes, MADV_HUGEPAGE);
#else
    (void)hugePages;
#endif
    return reinterpret_cast<void*>(aligned);
}

// The addresses may be mapped again for any other use: they leave readable,
// as the sanitizer leaves what it unmaps itself. A view into them faults.
void unmapRegion(void* region, size_t bytes) noexcept {
    address_poisoning::unpoison(region, bytes);
    munmap(region, bytes);
}

void populateRange(void* start, size_t bytes) noexcept {
#ifdef MADV_POPULATE_WRITE
    // The range need not start on a page: its first page is taken whole.
    constexpr uintptr_t PAGE = 4096;
    const uintptr_t first = reinterpret_cast<uintptr_t>(start) & ~(PAGE - 1);
    const uintptr_t end = reinterpret_cast<uintptr_t>(start) + bytes;
    madvise(reinterpret_cast<void*>(first), end - first, MADV_POPULATE_WRITE);
#else
    (void)start;
    (void)bytes;
#endif
}

void adviseHugePages(void* start, size_t bytes) noexcept {
#ifdef MADV_HUGEPAGE
    const uintptr_t first = (reinterpret_cast<uintptr_t>(start) + BLOCK_BYTES - 1) & ~(BLOCK_BYTES - 1);
    const uintptr_t end = (reinterpret_cast<uintptr_t>(start) + bytes) & ~(BLOCK_BYTES - 1);
    if (end > first) madvise(reinterpret_cast<void*>(first), end - first, MADV_HUGEPAGE);
#else
    (void)start;
    (void)bytes;
#endif
}

void* takeBlock() {
    if (keptCount > 0) {
        void* block = keptBlocks[--keptCount];
        address_poisoning::unpoison(block, BLOCK_BYTES);
        return block;
    }
    return mapAlignedRegion(BLOCK_BYTES, true);
}

void giveBackBlock(void* block) noexcept {
    if (keptCount < KEPT_BLOCKS) {
        address_poisoning::poison(block, BLOCK_BYTES);
        keptBlocks[keptCount++] = block;
        return;
    }
    unmapRegion(block, BLOCK_BYTES);
}

}  // namespace huge_pages
