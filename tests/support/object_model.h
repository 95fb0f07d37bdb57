#pragma once
// Unit tests drive the pass and the writer without a file's assembly: each
// test binds a fresh, empty object model of its own, as the driver does for
// every input file.

#include <memory>
#include <optional>

#include "objfile/object_file.h"

inline void resetObjectState() {
    static std::unique_ptr<ObjectFile> model;
    static std::optional<BoundObjectFile> binding;
    binding.reset();
    model = std::make_unique<ObjectFile>();
    binding.emplace(*model);
}
