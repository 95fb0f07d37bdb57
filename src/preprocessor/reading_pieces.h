#pragma once

#include <cstddef>
#include <cstdint>

// How a file is read a piece at a time: from which size on, and in blocks of
// what size its statements' texts are kept. The same defaults serve every
// build; tests set them small to run every file that way.
struct ReadingPieces {
    // The reading keeps a block or two ahead of the pass, and the memory
    // they take stays with the heap: small blocks keep the run's memory low
    // for little time (bench/README.md).
    static constexpr size_t DEFAULT_BLOCK_BYTES = 0x10000;
    uint64_t smallestFile = uint64_t{1} << 20;
    size_t blockBytes = DEFAULT_BLOCK_BYTES;
};
