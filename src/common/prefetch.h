#pragma once
// A hint that a cache line will be read soon. GCC drops __builtin_prefetch
// when it sits in a branch with nothing else to do (as a hint behind a check
// that there is anything ahead does), so on x86 the instruction is written
// out.

inline void prefetchForRead(const void* address) noexcept {
#if defined(__x86_64__) || defined(__i386__)
    asm volatile("prefetcht0 (%0)" : : "r"(address));
#else
    __builtin_prefetch(address);
#endif
}
