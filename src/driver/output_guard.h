#pragma once
// Refuses a run whose outputs would overwrite one of its own inputs, or whose
// inputs would write one output twice, before any file is touched.

#include <string>

struct AsmOptions;

// False (after reporting) when an object, listing or "-pp" dump of any input
// is an input (by name, or as the same file under another name: a hard or
// symbolic link), or when two inputs would write the same object.
bool checkOutputsSpareInputs(const AsmOptions& options);

// False (after reporting the path) when the one output is an input.
bool outputSparesInputs(const AsmOptions& options, const std::string& output);
