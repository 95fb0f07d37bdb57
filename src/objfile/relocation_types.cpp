/*
 * Turns one relocation record into the offset, info and addend of a Rela entry. The type comes
 * from one of two tables: data words are looked up by width, instruction fields by kind and bit
 * position. Where a type is found, a reference to an assembler symbol is written against its
 * section's symbol, with the label's offset moved into the addend. The symbol index is checked
 * after that step, and the entry is filled last, so a false return leaves it untouched.
 */
#include "objfile/relocation_types.h"

#include "diag/logger.h"
#include "objfile/object_file.h"
#include "objfile/objfile_extra_messages.h"

namespace {

struct RelocationTypeRow {
    uint32_t kind;       // 1 to 4; the forms 11 to 14 use the row of kind - 10
    uint32_t bitInByte;  // bit position mod 8
    uint32_t typeOffset; // added to the relocation base
};

// Instruction fields, by kind and bit position in their first byte.
static const RelocationTypeRow INSTRUCTION_RELOCATION_TYPES[] = {
    {1, 0, 0},  {1, 4, 1},              // LDIL
    {2, 0, 2},  {2, 4, 3},              // LDIH
    {3, 0, 9},  {3, 2, 4},  {3, 4, 10}, {3, 6, 5},  // BRA target
    {4, 3, 6},  {4, 7, 7},              // LDA/STA
};

struct DataRelocationTypeRow {
    uint32_t widthBits;
    uint32_t typeOffset;
};

// Data items, by width: only 32-bit words have a type of their own.
static const DataRelocationTypeRow DATA_RELOCATION_TYPES[] = {
    {32, 8},
};

bool findDataType(uint32_t widthBits, uint32_t& typeOffset) {
    for (const DataRelocationTypeRow& row : DATA_RELOCATION_TYPES) {
        if (row.widthBits == widthBits) {
            typeOffset = row.typeOffset;
            return true;
        }
    }
    return false;
}
const uint32_t NO_RELOCATION_TYPE = 0;
// r_info holds the symbol index in its upper 24 bits.
const uint32_t MAX_RELOCATION_SYMBOL = 0xFFFFFF;

// Leaves typeOffset alone when no row matches. Kind 13 at bit 2 is looked up as kind 3 and gives
// 4, the same as plain kind 3.
bool findInstructionType(uint32_t kind, uint32_t bitInByte, uint32_t& typeOffset) {
    const uint32_t baseKind = kind >= 11 && kind <= 14 ? kind - 10 : kind;
    for (const RelocationTypeRow& row : INSTRUCTION_RELOCATION_TYPES) {
        if (row.kind == baseKind && row.bitInByte == bitInByte) {
            typeOffset = row.typeOffset;
            return true;
        }
    }
    return false;
}

void reportMissingSymbol(const RelocationRecord& record, const std::string& file) {
    Logger::instance().log(Log::MSG_ASM_ERR_RELOCATION_SYMBOL_MISSING(file, record.line, record.symbol));
}

}  // namespace

bool encodeRelocation(ObjectFile& objectFile, const RelocationRecord& record, uint32_t relocBase, const std::string& file, RelaEntry& entry) {
    const ObjectFile& object = objectFile;
    const bool local = refersToAsmSymbol(record.kind);
    const AsmSymbol* target = nullptr;
    if (local) {
        if (!object.asmSymbols.contains(record.symbolIndex)) {
            reportMissingSymbol(record, file);
            return false;
        }
        target = &object.asmSymbols.at(record.symbolIndex);
        if (target->value == UNDEFINED_SYMBOL_VALUE) return false;
    }

    const uint32_t bitInByte = record.bitPos % 8;
    uint32_t type = 0;
    uint32_t symbol = record.symbolIndex;
    uint32_t addend = 0;
    uint32_t typeOffset = 0;
    // In a data word bitPos carries the addend, not a bit position, so bitInByte means nothing for
    // these two kinds.
    const bool dataWord = record.kind == RELOC_DATA_WORD || record.kind == RELOC_LOCAL_DATA_WORD;
    if (dataWord && !findDataType(record.width, typeOffset)) {
        // A type of another width would make the linker write over the
        // item's neighbours.
        Logger::instance().log(Log::MSG_ASM_ERR_NO_DATA_RELOCATION_TYPE(file, record.line, record.width / 8,
                                                                        record.symbol));
        return false;
    }
    if (record.kind == RELOC_DATA_WORD) {
        type = relocBase + typeOffset;
        addend = record.bitPos;
    } else if (record.kind == RELOC_LOCAL_DATA_WORD) {
        type = relocBase + typeOffset;
        symbol = target->sectionSymbol;
        // A label at offset 0x40 of its section, named with an addend of 4, becomes the section's
        // symbol plus 0x44.
        addend = target->offset + record.bitPos;
    } else if (findInstructionType(record.kind, bitInByte, typeOffset)) {
        type = relocBase + typeOffset;
        if (local) {
            symbol = target->sectionSymbol;
            addend = target->offset;
        }
        // The sum is unsigned and may wrap; the cast to int32_t at the end restores the sign.
        // Offset 4 with a field addend of -8 gives 0xFFFFFFFC, stored as -4.
        addend += static_cast<uint32_t>(record.fieldAddend);
    } else if (bitInByte == 1 || bitInByte == 5) {
        // No row of the instruction table has bit 1 or 5. Such a field gets type 0 without the
        // relocation base, and its addend stays 0.
        type = NO_RELOCATION_TYPE;
    } else {
        Logger::instance().log(Log::MSG_ASM_ERR_NO_RELOCATION_TYPE(file, record.line, record.kind, record.bitPos,
                                                                   record.symbol));
        return false;
    }
    // A larger index would lose its top bits in the shift by 8 and name another symbol.
    if (symbol > MAX_RELOCATION_SYMBOL) {
        Logger::instance().log(Log::MSG_ASM_ERR_RELOCATION_SYMBOL_INDEX_OVERFLOW(file, record.line, record.symbol, symbol));
        return false;
    }
    if (symbol >= object.elfSymbols.size()) {
        reportMissingSymbol(record, file);
        return false;
    }
    // An instruction field at offset 8 with bitPos 20 lies in byte 10, at bit 4 there. A data word
    // keeps its own offset, since its bitPos is no position.
    entry.offset = dataWord ? record.offset : record.offset + record.bitPos / 8;
    // Symbol 5 with type 10 gives 0x50A; the mask keeps a large type out of the symbol's bits.
    entry.info = symbol << 8 | (type & 0xFF);
    entry.addend = static_cast<int32_t>(addend);
    return true;
}

bool hasDataRelocationType(uint32_t widthBits) {
    uint32_t ignored = 0;
    return findDataType(widthBits, ignored);
}
