#pragma once
// The output streams of one input file: the listing (opened with "-debug")
// and the object file.

#include <fstream>

struct OutputFiles {
    std::ofstream listing;  // instruction lines, bundle addresses, symbol dump
    std::ofstream object;   // the ELF object, opened for binary output

    // Closes both streams; a stream whose close fails keeps its fail state.
    void close();
};
