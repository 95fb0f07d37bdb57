#pragma once
// Memory mapped on its own, aligned to its size, whose pages can be brought
// in ahead of the writes that fill them, and advice that a range of the heap
// be backed by the system's huge pages: a page fault costs far more than
// filling a page, and a huge page takes one fault where small pages take 512.

#include <cstddef>

namespace huge_pages {

// The size of a huge page.
inline constexpr size_t BLOCK_BYTES = size_t{2} << 20;

// A region of `bytes` (a power of two, at least a small page) aligned to its
// size. Throws std::bad_alloc when nothing can be mapped.
void* mapAlignedRegion(size_t bytes);
void unmapRegion(void* region, size_t bytes) noexcept;

// Brings in the pages of a range about to be filled with one request
// instead of one fault each. Only advice: where the system cannot, each page
// comes in at its first write as before.
void populateRange(void* start, size_t bytes) noexcept;

// Advises the whole huge pages inside a range of anonymous memory to be
// backed by huge pages when first written. Only advice, as above.
void adviseHugePages(void* start, size_t bytes) noexcept;

}  // namespace huge_pages
