#pragma once
// How the process's heap keeps memory it is given back.

// Keeps freed heap memory, and blocks of up to 32 MiB, inside the heap for
// the next allocations instead of handing them to the system at each free:
// a run over many files then reuses one file's pages for the next instead
// of mapping and faulting in new ones, and the heap no longer tunes itself
// by which blocks happen to be freed first. The heap's first megabyte, which
// the instruction tables fill at every start, is brought in with one request.
void keepFreedMemoryForReuse() noexcept;
