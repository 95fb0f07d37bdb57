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
    }

private:
    static_assert(BlockSize >= sizeof(void*) && BlockSize % BlockAlign == 0);
    struct FreeBlock {
        FreeBlock* next;
    };
    static constexpr size_t BLOCKS_PER_SLAB = 4096;

    // Slabs are never given back; the first block of each one links the
    // previous slab so that all of them stay reachable.
    static void addSlab() {
        const std::align_val_t alignment{BlockAlign < alignof(void*) ? alignof(void*) : BlockAlign};
        char* slab = static_cast<char*>(::operator new(BlockSize * BLOCKS_PER_SLAB, alignment));
        *reinterpret_cast<char**>(slab) = lastSlab;
        lastSlab = slab;
        unusedBegin = slab + BlockSize;
        unusedEnd = slab + BlockSize * BLOCKS_PER_SLAB;
    }

    static inline constinit FreeBlock* freeBlocks = nullptr;
    static inline constinit char* unusedBegin = nullptr;
    static inline constinit char* unusedEnd = nullptr;
    static inline constinit char* lastSlab = nullptr;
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
