#pragma once
// Refuses a run whose outputs would overwrite one of its own inputs, before
// any file is touched.

struct AsmOptions;

// False (after reporting the path) when an object, listing or "-pp" dump of
// any input is the same file as an input.
bool checkOutputsSpareInputs(const AsmOptions& options);
