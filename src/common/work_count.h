#pragma once
// Counts of the steps the program's look-ups and walks take: each index
// bumps the count of its kind for every entry it looks at. The program
// never reads them; the tests do, to check that work grows in proportion
// to its input and not with its square. A count is the same on every
// machine, under every sanitizer and at any load, where a time is not.
//
// A count is a plain increment of a global: no lock (the assembler runs on
// one thread) and no test for whether anyone reads it.

#include <cstddef>
#include <cstdint>

enum class WorkKind : uint8_t {
    IndexProbes,       // slots and candidate entries an index looks at
    FileChecks,        // files looked up in an index of files, or compared pairwise
    TokenBytes,        // bytes the tokenizer passes over, or copies as the rest of a text
    LinesScanned,      // source lines looked at to find the end of a block
    AnalyzerVisits,    // objects, slots and reservations the analyzer walks over
    PipeRepetitions,   // repetitions of a pipe committed
    KINDS
};

namespace work_count {
inline uint64_t steps[static_cast<size_t>(WorkKind::KINDS)];
}  // namespace work_count

inline void countWork(WorkKind kind, uint64_t steps = 1) {
    work_count::steps[static_cast<size_t>(kind)] += steps;
}

inline uint64_t workCount(WorkKind kind) { return work_count::steps[static_cast<size_t>(kind)]; }
