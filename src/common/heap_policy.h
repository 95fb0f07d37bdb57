#pragma once
// How the process's heap keeps memory it is given back.

#include <cstddef>

// Keeps freed heap memory, and blocks of up to 32 MiB, inside the heap for
// the next allocations instead of handing them to the system at each free:
// a run over many files then reuses one file's pages for the next instead
// of mapping and faulting in new ones, and the heap no longer tunes itself
// by which blocks happen to be freed first.
void keepFreedMemoryForReuse() noexcept;

// For a file that will grow the heap by up to about `bytes`: the heap's top
// is extended by that much now, and the part of the room the file is sure to
// fill advised to huge pages, so that the heap's growth takes a fault per
// 2 MiB instead of one per page. Room never written takes no memory.
void prepareHeapGrowth(size_t bytes) noexcept;
