#pragma once
// Temporary output files, made with a name of their own in the folder of the
// file they will replace, so that two runs writing the same output at once
// never share one, and a rename puts the finished file in place in one step.

#include <string>

// Creates an empty file named after `path` plus "_tmp" and six unique
// characters, with the permissions a new file of this process gets; returns
// its path, or "" when it cannot be created.
std::string createTemporaryBeside(const std::string& path);
