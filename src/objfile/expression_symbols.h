#pragma once
// Expressions over symbols, computed once every label is known: the
// differences of two symbols that data words and instruction fields hold,
// patched into the section bytes so that they leave a constant and no
// relocation, and the symbols declared under a name that is itself such an
// expression ("end-start"), whose symbols must all be defined.

#include <string>
#include <vector>

#include "objfile/section_record.h"

struct ObjectFile;

void resolveExpressionSymbols(ObjectFile& objectFile, std::vector<SectionRecord>& sections, const std::string& file);
