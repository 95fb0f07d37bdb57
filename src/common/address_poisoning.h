#pragma once
// Memory the program keeps for reuse (a block on a keep-list, the room of a
// released text) holds stale bytes until it is handed out again. Under the
// address sanitizer such memory is marked unreadable, so that a view kept
// past its text is reported where it reads instead of reading old bytes in
// silence. Without the sanitizer both helpers are empty and compile to
// nothing.
//
// The sanitizer keeps one mark per eight-byte granule, telling how many of
// its first bytes are readable. So a poisoned range may start inside a
// granule, but one that ends inside a granule leaves that granule readable
// unless the bytes after it are unreadable already; and unpoisoning a range
// that starts inside a granule makes the granule's first bytes readable too.

#include <cstddef>

#if defined(__SANITIZE_ADDRESS__)
#define CORV_POISONS_ADDRESSES 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define CORV_POISONS_ADDRESSES 1
#endif
#endif

#ifdef CORV_POISONS_ADDRESSES
#include <sanitizer/asan_interface.h>
#endif

namespace address_poisoning {

inline void poison([[maybe_unused]] const volatile void* start, [[maybe_unused]] size_t bytes) noexcept {
#ifdef CORV_POISONS_ADDRESSES
    ASAN_POISON_MEMORY_REGION(start, bytes);
#endif
}

inline void unpoison([[maybe_unused]] const volatile void* start, [[maybe_unused]] size_t bytes) noexcept {
#ifdef CORV_POISONS_ADDRESSES
    ASAN_UNPOISON_MEMORY_REGION(start, bytes);
#endif
}

}  // namespace address_poisoning
