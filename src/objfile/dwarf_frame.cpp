/*
 * Builds the .debug_frame contents in two steps. emitCie resets the common entry's fields,
 * serializes them and creates the section; emitFdes later appends the procedure records to that
 * section's bytes, adding relocations for the words that refer to symbols. The second step needs
 * the symbol table filled, because a record holds the number of its start symbol rather than an
 * address. Problems with symbols are logged and the records are written all the same.
 */
#include "objfile/dwarf_frame.h"

#include <vector>

#include "diag/logger.h"
#include "objfile/byte_order.h"
#include "objfile/leb128.h"
#include "objfile/object_file.h"
#include "objfile/objfile_extra_messages.h"
#include "objfile/relocation_list.h"
#include "objfile/symbols.h"
#include "objfile/writer_sections.h"

namespace {

const uint8_t DW_CFA_DEF_CFA = 0x0C;
const uint8_t DW_CFA_VAL_OFFSET_SF = 0x15;
const uint8_t DW_CFA_SAME_VALUE = 0x08;
const uint32_t STACK_POINTER_REGISTER = 19;
const uint32_t RETURN_ADDRESS_REGISTER = 30;

// Registers whose value a callee keeps: 11 to 31 but the stack pointer and the
// return address, and 48 to 63.
bool isPreservedRegister(uint32_t reg) {
    // Both numbers lie within 11 to 31, so they are ruled out before the range test. The stack
    // pointer gets its own rule in buildCie.
    if (reg == STACK_POINTER_REGISTER || reg == RETURN_ADDRESS_REGISTER) return false;
    return (reg >= 11 && reg <= 31) || (reg >= 48 && reg <= 63);
}

void fillCieFields(CallFrameInfo& cfi) {
    // Written as 0xFFFFFFFF, the id that tells a common entry from a frame description in
    // .debug_frame.
    cfi.cieId = -1;
    cfi.version = 4;
    cfi.augmentation.clear();
    cfi.addressSize = 4;
    cfi.segmentSize = 0;
    cfi.codeAlign = 1;
    // Tied to appendRegisterOffset, which negates its offsets to suit this factor; changing one
    // alone would misplace saved registers.
    cfi.dataAlign = -1;
    cfi.returnRegister = static_cast<uint8_t>(RETURN_ADDRESS_REGISTER);
}

std::vector<uint8_t> buildCie(CallFrameInfo& cfi) {
    std::vector<uint8_t> bytes;
    // Placeholder for the length, patched once the entry's size is known.
    appendU32(bytes, 0);
    appendU32(bytes, static_cast<uint32_t>(cfi.cieId));
    bytes.push_back(cfi.version);
    bytes.insert(bytes.end(), cfi.augmentation.begin(), cfi.augmentation.end());
    bytes.push_back(0);
    bytes.push_back(cfi.addressSize);
    bytes.push_back(cfi.segmentSize);
    appendUleb128(bytes, cfi.codeAlign);
    appendSleb128(bytes, cfi.dataAlign);
    bytes.push_back(cfi.returnRegister);
    // The operands are LEB128 values, and a number below 128 is its own single byte. The CFA
    // starts as register 19 plus 0.
    bytes.insert(bytes.end(), {DW_CFA_DEF_CFA, static_cast<uint8_t>(STACK_POINTER_REGISTER), 0});
    // The caller's stack pointer is the CFA itself, not a value loaded from memory.
    bytes.insert(bytes.end(), {DW_CFA_VAL_OFFSET_SF, static_cast<uint8_t>(STACK_POINTER_REGISTER), 0});
    // 35 registers pass the test, at two bytes each.
    for (uint32_t reg = 0; reg <= 63; ++reg) {
        if (!isPreservedRegister(reg)) continue;
        bytes.push_back(DW_CFA_SAME_VALUE);
        appendUleb128(bytes, reg);
    }
    // The length field does not count its own four bytes: with the values from fillCieFields the
    // entry takes 91 bytes and the length is 87.
    cfi.length = static_cast<uint32_t>(bytes.size()) - 4;
    patchU32(bytes, 0, cfi.length);
    return bytes;
}

// A procedure begun where its section had no ".Lfunc_begin" symbol names the
// number the next symbol takes: a start symbol, another symbol (the
// procedure has no start), or none yet where the pass ended.
bool namesFunctionStart(ObjectFile& objectFile, uint32_t symbolNumber) {
    const AsmSymbolTable& symbols = objectFile.asmSymbols;
    return symbols.contains(symbolNumber) && isFunctionBeginName(symbols.at(symbolNumber).name);
}

void reportNoFunctionStart(ObjectFile& objectFile, const FdeRecord& fde, uint32_t procedureNumber, uint32_t passSymbols) {
    const Log::MSG_ASM_ERR_PROCEDURE_WITHOUT_START_SYMBOL message(fde.sourceFile, fde.sourceLine, procedureNumber);
    // A symbol of the file that took the number stays, whatever followed it.
    if (fde.initialLocation < passSymbols) Logger::instance().log(message);
    else reportMissingAtFileEnd(objectFile, message);
}

}  // namespace

uint32_t emitCie(ObjectFile& objectFile, const std::string& file) {
    CallFrameInfo& cfi = objectFile.cfi;
    fillCieFields(cfi);
    return appendWriterSection(objectFile, ".debug_frame", objectFile.sectionAlignment, buildCie(cfi), true, file);
}

void emitFdes(ObjectFile& objectFile, SectionRecord& frame, CallFrameInfo& cfi, uint32_t passSymbols) {
    ObjectFile& object = objectFile;
    const uint32_t sectionFrame = object.asmSymbols.find(SECTION_FRAME_SYMBOL);
    // Logged once, not per record; the loop then leaves out the relocation of the CIE pointer.
    if (sectionFrame == ASM_SYMBOL_NOT_FOUND && !cfi.fdes.empty())
        Logger::instance().log(Log::MSG_ASM_ERR_SECTION_FRAME_SYMBOL_MISSING());
    std::vector<uint8_t>& bytes = frame.bytes;
    for (size_t i = 0; i < cfi.fdes.size(); ++i) {
        FdeRecord& fde = cfi.fdes[i];
        // The length always covers what is written, also for a procedure
        // that was never closed.
        fde.length = 12 + static_cast<uint32_t>(fde.instructions.size());
        if (i + 1 == cfi.fdes.size()) {
            // Only the last record is padded, with zero bytes that read as DW_CFA_nop. The
            // record's own 4-byte length field does not alter the remainder: 50 bytes so far and
            // length 17 leave 3, so one byte is added and the section ends at 72.
            const uint32_t pad = (4 - (static_cast<uint32_t>(bytes.size()) + fde.length) % 4) % 4;
            fde.length += pad;
            fde.instructions.insert(fde.instructions.end(), pad, 0);
        }
        appendU32(bytes, fde.length);
        // The relocation takes the current buffer size as its offset, so it must be added before
        // the word it applies to is appended.
        if (sectionFrame != ASM_SYMBOL_NOT_FOUND)
            addRelocation(objectFile, SECTION_FRAME_SYMBOL, static_cast<uint32_t>(bytes.size()), 0, 32, sectionFrame, frame.index,
                          SECTION_TYPE_PROGBITS, RELOC_LOCAL_DATA_WORD, 0);
        appendU32(bytes, fde.ciePointer);
        if (namesFunctionStart(objectFile, fde.initialLocation)) {
            addRelocation(objectFile, object.asmSymbols.at(fde.initialLocation).name, static_cast<uint32_t>(bytes.size()), 0, 32,
                          fde.initialLocation, frame.index, SECTION_TYPE_PROGBITS, RELOC_LOCAL_DATA_WORD, 0);
        } else {
            // Procedures are numbered from 1 in the message. The record still goes out, with no
            // relocation on its start address.
            reportNoFunctionStart(objectFile, fde, static_cast<uint32_t>(i + 1), passSymbols);
        }
        // The symbol number has served its purpose by now; the stored word is 0 and the relocation
        // supplies the address.
        fde.initialLocation = 0;
        appendU32(bytes, 0);
        appendU32(bytes, fde.addressRange);
        bytes.insert(bytes.end(), fde.instructions.begin(), fde.instructions.end());
    }
    // The size is kept apart from the bytes, so it has to be brought up to date after appending.
    frame.size = static_cast<uint32_t>(bytes.size());
}
