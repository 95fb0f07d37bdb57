#pragma once
// How a relocation record becomes an ELF32 Rela entry: its type (the
// relocation base plus an offset chosen by kind and bit position), the symbol
// it is written against and its addend.

#include <cstdint>
#include <string>

#include "objfile/relocation_list.h"

struct ObjectFile;

struct RelaEntry {
    uint32_t offset = 0;
    uint32_t info = 0;   // symbol << 8 | type
    int32_t addend = 0;
};

// False, after reporting, when the record matches no relocation type or
// names a symbol that does not exist; false without a report when it names an
// assembler symbol that was never defined (reported when the expression
// symbols were resolved).
bool encodeRelocation(ObjectFile& objectFile, const RelocationRecord& record, uint32_t relocBase, const std::string& file, RelaEntry& entry);

// Whether a data item of this many bits that names a symbol can be relocated:
// the linker must write exactly the item's bytes, so only a data relocation
// type of the item's own width will do.
bool hasDataRelocationType(uint32_t widthBits);
