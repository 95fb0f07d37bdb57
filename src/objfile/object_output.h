#pragma once
// The object stream of one input file: opened on a temporary name before the
// pass, written after it, and put in place of the output only when every
// byte reached the file, so that a failed write never costs the previous
// output.

#include <fstream>
#include <string>

struct ObjectFile;

// Seeds the model's tables and opens the stream for binary output on the
// path: 0 when it is open afterwards, -1 (fail state set) otherwise, also
// when it was open already.
int openObjectOutput(ObjectFile& objectFile, const std::string& path, std::ofstream& stream);
// The name under which errors show the object stream: the path it was opened
// on, unless showObjectOutputAs gave another.
const std::string& objectOutputPath(ObjectFile& objectFile);
void showObjectOutputAs(ObjectFile& objectFile, const std::string& shownPath);
// Whether writing the current object failed (reported already).
bool objectOutputFailed(ObjectFile& objectFile);
void markObjectOutputFailed(ObjectFile& objectFile);
