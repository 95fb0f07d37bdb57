#pragma once
// Call-frame information of ".debug_frame": the common entry's values and one
// frame description per ".cfi_startproc" procedure, with helpers that append
// the call-frame instructions the directives produce.

#include <cstdint>
#include <string>
#include <vector>

struct FdeRecord {
    uint32_t length = 0;          // 12 + instruction bytes (+ padding of the last one)
    uint32_t ciePointer = 0;
    uint32_t initialLocation = 0; // assembler symbol number of the start symbol
    uint32_t addressRange = 0;    // start position in the code buffer, then the length
    std::vector<uint8_t> instructions;
    uint32_t lastLocation = 0;    // code position of the last advance
    int32_t cfaOffset = 0;        // offset of the last .cfi_def_cfa_offset
    // The ".cfi_startproc" line that opened the procedure: a fault found
    // when the object is written is reported there.
    std::string sourceFile;
    uint32_t sourceLine = 0;
};

struct CallFrameInfo {
    uint32_t length = 0;
    int32_t cieId = -1;
    uint8_t version = 4;
    std::string augmentation;
    uint8_t addressSize = 4;
    uint8_t segmentSize = 0;
    uint32_t codeAlign = 1;
    int32_t dataAlign = -1;
    uint8_t returnRegister = 30;
    std::vector<FdeRecord> fdes;
};

// Advance from the record's last location to the code position:
// DW_CFA_advance_loc1/2/4 with the distance, nothing for a distance of 0.
void appendCfaAdvance(FdeRecord& record, uint32_t codePosition);
// DW_CFA_def_cfa_offset_sf with the offset; remembers it as the CFA offset.
void appendDefCfaOffset(FdeRecord& record, int32_t offset);
// DW_CFA_offset_extended_sf of a DWARF register saved at the offset from the CFA.
void appendRegisterOffset(FdeRecord& record, uint32_t dwarfRegister, int32_t offset);
// Closes the procedure at the code position: the address range becomes its
// length and the record's length covers its instructions.
void closeProcedure(FdeRecord& record, uint32_t codePosition);
