#pragma once
// Unit tests drive the pass and the writer without a file's assembly: each
// test makes a fresh, empty object model of its own, as the driver does for
// every input file, and hands it to what it builds.

#include <memory>

#include "objfile/object_file.h"

// The model of the test running now.
inline std::unique_ptr<ObjectFile>& testObjectModel() {
    static std::unique_ptr<ObjectFile> model = std::make_unique<ObjectFile>();
    return model;
}

inline ObjectFile& objectFile() { return *testObjectModel(); }

// A new, empty model; whatever was built on the previous one must be gone.
inline void resetObjectState() { testObjectModel() = std::make_unique<ObjectFile>(); }
