#pragma once
// An allocator for list nodes: one block per node from process-wide free
// lists of equal-sized blocks carved out of large slabs. Every statement of a
// file is one node; taking nodes from a free list instead of the general heap
// makes inserting and erasing a statement a few pointer moves and keeps the
// nodes of one file close together in memory. The program has one thread.

#include <cstddef>
#include <memory>
#include <new>

template <size_t BlockSize, size_t BlockAlign>
class FixedBlockPool {
public:
    static void* allocate() {
        ++liveBlocks;
        if (freeBlocks != nullptr) {
            FreeBlock* block = freeBlocks;
            freeBlocks = block->next;
            return block;
        }
        if (unusedBegin == unusedEnd) addSlab();
        void* block = unusedBegin;
        unusedBegin += BlockSize;
        return block;
    }

    static void deallocate(void* block) noexcept {
        auto* freed = static_cast<FreeBlock*>(block);
        freed->next = freeBlocks;
        freeBlocks = freed;
        if (--liveBlocks == 0) releaseOlderSlabs();
    }

private:
    static_assert(BlockSize >= sizeof(void*) && BlockSize % BlockAlign == 0);
    struct FreeBlock {
        FreeBlock* next;
    };
    static constexpr size_t BLOCKS_PER_SLAB = 4096;
    static constexpr size_t SLAB_ALIGN = BlockAlign < alignof(void*) ? alignof(void*) : BlockAlign;

    // When no block is in use (a file's statements have all been consumed)
    // every slab but the newest goes back to the heap, where later stages can
    // use the memory; the newest is kept so that a list that empties and
    // fills again does not take a slab each time.
    static void releaseOlderSlabs() noexcept {
        if (lastSlab == nullptr) return;
        char* older = *reinterpret_cast<char**>(lastSlab);
        while (older != nullptr) {
            char* next = *reinterpret_cast<char**>(older);
            ::operator delete(older, std::align_val_t{SLAB_ALIGN});
            older = next;
        }
        *reinterpret_cast<char**>(lastSlab) = nullptr;
        freeBlocks = nullptr;
        unusedBegin = lastSlab + BlockSize;
        unusedEnd = lastSlab + BlockSize * BLOCKS_PER_SLAB;
    }

    // The first block of each slab links the previous slab.
    static void addSlab() {
        char* slab = static_cast<char*>(::operator new(BlockSize * BLOCKS_PER_SLAB, std::align_val_t{SLAB_ALIGN}));
        *reinterpret_cast<char**>(slab) = lastSlab;
        lastSlab = slab;
        unusedBegin = slab + BlockSize;
        unusedEnd = slab + BlockSize * BLOCKS_PER_SLAB;
    }

    static inline constinit FreeBlock* freeBlocks = nullptr;
    static inline constinit char* unusedBegin = nullptr;
    static inline constinit char* unusedEnd = nullptr;
    static inline constinit char* lastSlab = nullptr;
    static inline constinit size_t liveBlocks = 0;
};

template <class T>
class NodePoolAllocator {
public:
    using value_type = T;

    NodePoolAllocator() noexcept = default;
    template <class U>
    NodePoolAllocator(const NodePoolAllocator<U>&) noexcept {}

    T* allocate(size_t count) {
#ifndef __SANITIZE_ADDRESS__
        if (count == 1) return static_cast<T*>(Pool::allocate());
#endif
        return std::allocator<T>().allocate(count);
    }

    void deallocate(T* pointer, size_t count) noexcept {
#ifndef __SANITIZE_ADDRESS__
        if (count == 1) {
            Pool::deallocate(pointer);
            return;
        }
#endif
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
