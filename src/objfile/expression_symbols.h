#pragma once
// Expressions over symbols, computed once every label is known: the
// differences of two symbols that data words and instruction fields hold,
// patched into the section bytes so that they leave a constant and no
// relocation, and the symbols declared under a name that is itself such an
// expression ("end-start"), whose symbols must all be defined.

#include <cstdint>
#include <string>
#include <vector>

#include "objfile/section_record.h"

struct ObjectFile;

void resolveExpressionSymbols(ObjectFile& objectFile, std::vector<SectionRecord>& sections, const std::string& file);

// Whether a word of `width` bits that holds one symbol less another plus the
// constant is known by now to store a byte other than zero: both symbols
// are defined, in one section. A word whose symbols follow it is known
// only when the file ends.
bool differenceKnownNonZero(ObjectFile& objectFile, const std::string& minuend, const std::string& subtrahend,
                            uint32_t constant, uint32_t width);
