#pragma once
// Refuses a run whose outputs would overwrite one of its own inputs, or one
// another, before any file is touched; and, when an output is put in place,
// one of the files the run has read (an included file is known only once
// read).

#include <string>
#include <vector>

struct AsmOptions;

// False (after reporting) when an object, listing or "-pp" dump of any input
// is an input (by name, or as the same file under another name: a hard or
// symbolic link, "/dev/stdin" when standard input is read as "-"), or when
// two outputs of the run (objects, listings, dumps) would be one file.
bool checkOutputsSpareInputs(const AsmOptions& options);

// False (after reporting the path) when the one output is an input.
bool outputSparesInputs(const AsmOptions& options, const std::string& output);

// False (after reporting) when the error file would be an object, listing or
// dump of the run.
bool errorFileSparesOutputs(const AsmOptions& options, const std::string& errorFile);

// An output the command line asks for, by the name it was given.
struct RunOutputName {
    std::string name;
    // The "-err" file, which holds the run's own messages.
    bool errorFile = false;
};

// Every output the command line asks for, as far as it was read: objects,
// listings, dumps and the error file.
std::vector<RunOutputName> runOutputNames(const AsmOptions& options);
