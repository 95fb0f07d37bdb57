/*
 * Writes integers as LEB128, seven bits a byte from the lowest up, with bit 7 set on every byte
 * but the last; both signed forms share the 64-bit loop.
 */
#include "objfile/leb128.h"

int32_t appendUleb128(std::vector<uint8_t>& bytes, uint32_t value) {
    int32_t count = 0;
    do {
        uint8_t byte = value & 0x7F;
        value >>= 7;
        if (value != 0) byte |= 0x80;
        bytes.push_back(byte);
        ++count;
    } while (value != 0);
    return count;
}

int32_t appendSleb128(std::vector<uint8_t>& bytes, int32_t value) { return appendSleb128Wide(bytes, value); }

int32_t appendSleb128Wide(std::vector<uint8_t>& bytes, int64_t value) {
    int32_t count = 0;
    bool more = true;
    while (more) {
        uint8_t byte = value & 0x7F;
        value >>= 7;  // arithmetic shift keeps the sign
        const bool signBitSet = (byte & 0x40) != 0;
        // A reader extends the sign from bit 6 of the last byte: 64 leaves 0x40 with nothing above
        // it, so it needs 0xC0 0x00, while -64 ends at 0x40.
        more = !((value == 0 && !signBitSet) || (value == -1 && signBitSet));
        if (more) byte |= 0x80;
        bytes.push_back(byte);
        ++count;
    }
    return count;
}

void appendOpcodeSleb128(std::vector<uint8_t>& bytes, int32_t value, uint8_t opcode) {
    bytes.push_back(opcode);
    appendSleb128(bytes, value);
}

uint32_t uleb128Size(uint32_t value) {
    uint32_t size = 1;
    while (value >= 0x80) {
        value >>= 7;
        ++size;
    }
    return size;
}
