/*
 * Turns frame directives into instruction bytes collected on an FdeRecord, whose lastLocation and
 * cfaOffset carry state from one call to the next. Code positions must not go backwards, as the
 * unsigned distance would wrap.
 */
#include "objfile/call_frame_info.h"

#include "objfile/byte_order.h"
#include "objfile/leb128.h"

namespace {
const uint8_t DW_CFA_ADVANCE_LOC1 = 0x02;
const uint8_t DW_CFA_ADVANCE_LOC2 = 0x03;
const uint8_t DW_CFA_ADVANCE_LOC4 = 0x04;
const uint8_t DW_CFA_OFFSET_EXTENDED_SF = 0x11;
const uint8_t DW_CFA_DEF_CFA_OFFSET_SF = 0x13;
const uint32_t FDE_FIXED_BYTES = 12;
}  // namespace

void appendCfaAdvance(FdeRecord& record, uint32_t codePosition) {
    const uint32_t distance = codePosition - record.lastLocation;
    record.lastLocation = codePosition;
    if (distance == 0) return;
    std::vector<uint8_t>& bytes = record.instructions;
    if (distance <= 0xFF) {
        bytes.push_back(DW_CFA_ADVANCE_LOC1);
        bytes.push_back(static_cast<uint8_t>(distance));
    } else if (distance <= 0xFFFF) {
        bytes.push_back(DW_CFA_ADVANCE_LOC2);
        appendU16(bytes, static_cast<uint16_t>(distance));
    } else {
        bytes.push_back(DW_CFA_ADVANCE_LOC4);
        appendU32(bytes, distance);
    }
}

void appendDefCfaOffset(FdeRecord& record, int32_t offset) {
    appendOpcodeSleb128(record.instructions, offset, DW_CFA_DEF_CFA_OFFSET_SF);
    record.cfaOffset = offset;
}

void appendRegisterOffset(FdeRecord& record, uint32_t dwarfRegister, int32_t offset) {
    record.instructions.push_back(DW_CFA_OFFSET_EXTENDED_SF);
    appendUleb128(record.instructions, dwarfRegister);
    // Uses the CFA offset set last, so appendDefCfaOffset has to come first. The sign is flipped
    // because readers multiply by the data alignment of -1: CFA offset 32 and offset 8 store -40,
    // read back as 40.
    const int64_t factored = -(static_cast<int64_t>(record.cfaOffset) + offset);
    appendSleb128(record.instructions, static_cast<int32_t>(factored));
}

void closeProcedure(FdeRecord& record, uint32_t codePosition) {
    // Until here addressRange holds the start position, so a second call would spoil it: 0x100
    // closed at 0x180 gives 0x80.
    record.addressRange = codePosition - record.addressRange;
    record.length = FDE_FIXED_BYTES + static_cast<uint32_t>(record.instructions.size());
}
