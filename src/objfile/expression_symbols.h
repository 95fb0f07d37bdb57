#pragma once
// Symbols whose names are expressions over symbol names ("sym+4", "a-b"):
// computed once every label is known and patched into the section bytes, so
// that a difference of two labels leaves a constant and no relocation.

#include <string>
#include <vector>

#include "objfile/section_record.h"

struct ObjectFile;

void resolveExpressionSymbols(ObjectFile& objectFile, std::vector<SectionRecord>& sections, const std::string& file);
