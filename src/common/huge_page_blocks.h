#pragma once
// Memory that a large input fills from end to end: regions mapped on their
// own, aligned to their size, and, where asked, backed by the system's huge
// pages. A page fault costs far more than filling a page, and a huge page
// takes one fault where small pages take 512; a small input never fills one,
// so callers ask for huge pages only once their input has shown it is large.

#include <cstddef>

namespace huge_pages {

inline constexpr size_t BLOCK_BYTES = size_t{2} << 20;

// A region of `bytes` (a power of two, at least a small page) aligned to its
// size; advised to huge pages when asked and the system allows. Throws
// std::bad_alloc when nothing can be mapped.
void* mapAlignedRegion(size_t bytes, bool hugePages);
void unmapRegion(void* region, size_t bytes) noexcept;

// Brings in the pages of a range about to be filled with one request
// instead of one fault each. Only advice: where the system cannot, each page
// comes in at its first write as before.
void populateRange(void* start, size_t bytes) noexcept;

// Advises the whole huge pages inside a range of anonymous memory to be
// backed by huge pages when first written. Only advice, as above.
void adviseHugePages(void* start, size_t bytes) noexcept;

// A huge-page block of BLOCK_BYTES. The last two given back are kept for the
// next taken, so that a run over many files does not fault new pages in for
// each of them; under the address sanitizer a kept block is poisoned whole
// until it is taken again.
void* takeBlock();
void giveBackBlock(void* block) noexcept;

}  // namespace huge_pages

// Owns one block taken from huge_pages::takeBlock().
class HugePageBlock {
public:
    HugePageBlock() : block(huge_pages::takeBlock()) {}
    ~HugePageBlock() {
        if (block != nullptr) huge_pages::giveBackBlock(block);
    }
    HugePageBlock(HugePageBlock&& other) noexcept : block(other.block) { other.block = nullptr; }
    HugePageBlock& operator=(HugePageBlock&& other) noexcept {
        if (this != &other) {
            if (block != nullptr) huge_pages::giveBackBlock(block);
            block = other.block;
            other.block = nullptr;
        }
        return *this;
    }
    HugePageBlock(const HugePageBlock&) = delete;
    HugePageBlock& operator=(const HugePageBlock&) = delete;

    char* data() const noexcept { return static_cast<char*>(block); }

private:
    void* block;
};
