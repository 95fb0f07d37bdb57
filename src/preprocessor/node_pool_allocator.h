#pragma once
// An allocator for list nodes: one block per node from process-wide free
// lists of equal-sized blocks carved out of large slabs. Every statement of a
// file is one node; taking nodes from a free list instead of the general heap
// makes inserting and erasing a statement a few pointer moves and keeps the
// nodes of one file close together in memory. The program has one thread.
//
// Freed blocks are reused first; once no block is in use (a file's
// statements are all consumed) the slabs but one go back to the system.
//
// Under the address sanitizer every block that is not handed out (freed, or
// carved but not yet taken) is poisoned, so that a statement used after its
// node went back is reported as in the general heap.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>

#include "common/address_poisoning.h"
#include "common/huge_page_blocks.h"

template <size_t BlockSize, size_t BlockAlign>
class FixedBlockPool {
public:
    static void* allocate() {
        if (freeBlocks != nullptr) {
            FreeBlock* block = freeBlocks;
            address_poisoning::unpoison(block, BlockSize);
            freeBlocks = block->next;
            ++liveBlocks;
            return block;
        }
        if (unusedBegin == unusedEnd) carveFurther();  // may throw: nothing is counted yet
        void* block = unusedBegin;
        address_poisoning::unpoison(block, BlockSize);
        unusedBegin += BlockSize;
        ++liveBlocks;
        return block;
    }

    static void deallocate(void* block) noexcept {
        // Its link to the next free block is written before the poison.
        auto* freed = static_cast<FreeBlock*>(block);
        freed->next = freeBlocks;
        address_poisoning::poison(block, BlockSize);
        if (--liveBlocks == 0) {
            releaseOlderSlabs();
            return;
        }
        freeBlocks = freed;
    }

    // The slabs held now, for tests.
    static size_t slabCount() noexcept {
        size_t count = 0;
        for (SlabHeader* slab = newestSlab; slab != nullptr; slab = slab->older) ++count;
        return count;
    }
    static size_t blocksPerSlab() noexcept { return BLOCKS_PER_SLAB; }

private:
    static_assert(BlockSize >= sizeof(void*) && BlockSize % BlockAlign == 0);
    struct FreeBlock {
        FreeBlock* next;
    };
    // The slabs held form a list from the newest, through the header at the
    // start of each.
    struct SlabHeader {
        SlabHeader* older;
    };
    static constexpr size_t SLAB_BYTES = size_t{1} << 18;
    static constexpr size_t FIRST_BLOCK = (sizeof(SlabHeader) + BlockAlign - 1) / BlockAlign * BlockAlign;
    static constexpr size_t BLOCKS_PER_SLAB = (SLAB_BYTES - FIRST_BLOCK) / BlockSize;
    static_assert(BLOCKS_PER_SLAB >= 64);

    // When no block is in use (a file's statements have all been consumed)
    // every slab but the newest goes back, and its unused part is carved
    // again from its start; the newest is kept so that a list that empties
    // and fills again does not take a slab each time.
    static void releaseOlderSlabs() noexcept {
        freeBlocks = nullptr;
        if (newestSlab == nullptr) return;
        SlabHeader* older = newestSlab->older;
        while (older != nullptr) {
            SlabHeader* next = older->older;
            retireSlab(older);
            older = next;
        }
        newestSlab->older = nullptr;
        // Carved again from its start, up to the pages it has brought in.
        unusedBegin = reinterpret_cast<char*>(newestSlab) + FIRST_BLOCK;
    }

    // A few empty slabs are kept for the next ones taken, so that a run of
    // many small files maps no new pages for each; the rest go back.
    static void retireSlab(SlabHeader* slab) noexcept {
        --heldSlabs;
        if (sparedSlabs < MAX_SPARED_SLABS) {
            slab->older = sparedSlab;
            sparedSlab = slab;
            ++sparedSlabs;
            return;
        }
        huge_pages::unmapRegion(slab, SLAB_BYTES);
    }

    // Slabs are mapped directly: given back, their pages leave the process
    // at once instead of staying with the heap.
    static void addSlab() {
        SlabHeader* slab = sparedSlab;
        if (slab != nullptr) {
            sparedSlab = slab->older;
            --sparedSlabs;
        } else {
            slab = mapSlab();
        }
        ++heldSlabs;
        unusedBegin = reinterpret_cast<char*>(slab) + FIRST_BLOCK;
        unusedEnd = unusedBegin;
        slabEnd = unusedBegin + BlockSize * BLOCKS_PER_SLAB;
        // The header lies on the first page brought in.
        bringInMoreBlocks();
        slab->older = newestSlab;
        newestSlab = slab;
    }

    // More blocks of the newest slab, or a new slab when it has none left.
    static void carveFurther() {
        if (unusedEnd != slabEnd) {
            bringInMoreBlocks();
        } else {
            addSlab();
        }
    }

    // A slab's pages are brought in a stretch at a time, ahead of the blocks
    // carved from them: a small file's statements take a few pages of their
    // first slab, not the whole of it. The stretches double; once a file
    // has needed a second slab, each slab is brought in whole.
    static void bringInMoreBlocks() noexcept {
        const char* const slabStart = slabEnd - BlockSize * BLOCKS_PER_SLAB;
        const size_t carved = static_cast<size_t>(unusedEnd - slabStart) / BlockSize;
        size_t blocks = heldSlabs > 1 ? BLOCKS_PER_SLAB : std::max(FIRST_STRETCH_BLOCKS, carved);
        blocks = std::min(blocks, static_cast<size_t>(slabEnd - unusedEnd) / BlockSize);
        char* const newEnd = unusedEnd + blocks * BlockSize;
        huge_pages::populateRange(unusedEnd, static_cast<size_t>(newEnd - unusedEnd));
        address_poisoning::poison(unusedEnd, static_cast<size_t>(newEnd - unusedEnd));
        unusedEnd = newEnd;
    }

    // A new slab is filled from end to end, its pages brought in ahead of
    // the blocks. Once a file's statements fill two megabytes of slabs, the next
    // ones are cut from huge-page regions: one fault brings in eight slabs
    // (where the system has huge pages). A slab cut from one goes back on its
    // own as any other.
    static SlabHeader* mapSlab() {
        void* slab = nullptr;
        if (heldSlabs < SMALL_PAGE_SLABS) {
            slab = huge_pages::mapAlignedRegion(SLAB_BYTES, false);
        } else {
            if (hugeRegionLeft == hugeRegionEnd) {
                hugeRegionLeft = static_cast<char*>(huge_pages::mapAlignedRegion(huge_pages::BLOCK_BYTES, true));
                hugeRegionEnd = hugeRegionLeft + huge_pages::BLOCK_BYTES;
            }
            slab = hugeRegionLeft;
            hugeRegionLeft += SLAB_BYTES;
        }
        return static_cast<SlabHeader*>(slab);
    }

    static inline constinit FreeBlock* freeBlocks = nullptr;
    static inline constinit char* unusedBegin = nullptr;
    static inline constinit char* unusedEnd = nullptr;  // the end of the blocks brought in
    static inline constinit char* slabEnd = nullptr;    // the end of the newest slab's blocks
    static constexpr size_t FIRST_STRETCH_BLOCKS = (size_t{1} << 14) / BlockSize;
    static inline constinit SlabHeader* newestSlab = nullptr;
    static inline constinit size_t liveBlocks = 0;
    static constexpr size_t MAX_SPARED_SLABS = 16;
    // The slabs in the list, and how many of them come before huge pages.
    static inline constinit size_t heldSlabs = 0;
    static constexpr size_t SMALL_PAGE_SLABS = huge_pages::BLOCK_BYTES / SLAB_BYTES;
    // What is left to cut slabs from of the last huge-page region.
    static inline constinit char* hugeRegionLeft = nullptr;
    static inline constinit char* hugeRegionEnd = nullptr;
    static inline constinit SlabHeader* sparedSlab = nullptr;
    static inline constinit size_t sparedSlabs = 0;
};

template <class T>
class NodePoolAllocator {
public:
    using value_type = T;

    NodePoolAllocator() noexcept = default;
    template <class U>
    NodePoolAllocator(const NodePoolAllocator<U>&) noexcept {}

    T* allocate(size_t count) {
        if (count == 1) return static_cast<T*>(Pool::allocate());
        return std::allocator<T>().allocate(count);
    }

    void deallocate(T* pointer, size_t count) noexcept {
        if (count == 1) {
            Pool::deallocate(pointer);
            return;
        }
        std::allocator<T>().deallocate(pointer, count);
    }

    template <class U>
    bool operator==(const NodePoolAllocator<U>&) const noexcept {
        return true;
    }

private:
    static constexpr size_t BLOCK_ALIGN = alignof(T) < alignof(void*) ? alignof(void*) : alignof(T);
    static constexpr size_t BLOCK_SIZE = (sizeof(T) + BLOCK_ALIGN - 1) / BLOCK_ALIGN * BLOCK_ALIGN;
    using Pool = FixedBlockPool<BLOCK_SIZE < sizeof(void*) ? sizeof(void*) : BLOCK_SIZE, BLOCK_ALIGN>;
};
