#pragma once

#include <cstddef>
#include <cstdint>

// How a file is read a piece at a time: how many lines a piece holds at
// most, and in blocks of what size its statements' texts are kept. The same
// defaults serve every build; tests set them small to run every file in
// tiny pieces.
struct ReadingPieces {
    // The reading keeps a block or two ahead of the pass, and the memory
    // they take stays with the heap: small blocks keep the run's memory low
    // for little time (bench/README.md).
    static constexpr size_t DEFAULT_BLOCK_BYTES = 0x10000;
    // Few enough that a pass following the reading finds the statements'
    // texts and list nodes still in the cache.
    static constexpr size_t DEFAULT_LINES_PER_PIECE = 256;
    size_t blockBytes = DEFAULT_BLOCK_BYTES;
    size_t linesPerPiece = DEFAULT_LINES_PER_PIECE;
};
