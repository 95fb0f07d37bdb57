// The branch and loop unit's rows of generation B. A branch-size field
// (BS, eight bits) is always the word's top byte; the assembler fills it
// later with the byte size of the branch's delay slots or, in RPL and RPS,
// with the delay-slot byte count of the loop label (operand 2).
//
// The opcode field's low byte is 7 plus the size class: 0x07 (8 bits, no
// payload), 0x47 (24-bit words, 3-bit sub-opcode), 0x87 (28-bit words, 2-bit
// sub-opcode), 0xC7 (BRA's 32-bit word).

#include "isa/gen_b_builders.h"
#include "isa/gen_b_row_helpers.h"

using namespace gen_b_rows;

EncodingTable makeEncodingsBruBra() { return oneRow("BRU.BRA", {{"BS", 1, 8}, {"0X", 0, 16}, {"D", 199, 8}}); }

EncodingTable makeEncodingsBruIncNop() {
    EncodingTable rows;
    appendRow(rows, "BRU.INC", {{"D", 7, 8}});
    appendRow(rows, "BRU.NOP", {{"D", 7, 8}});
    return rows;
}

EncodingTable makeEncodingsBruJmp() { return oneRow("BRU.JMP", {{"BS", 1, 8}, {"IR", 0, 5}, {"D", 327, 11}}); }

namespace {
struct RepeatFromBuffer {
    const char* mnemonic;
    int32_t size;  // 8 → 1, 16 → 2, 24 → 3, 32 → 0
    int32_t mode;  // I → 0, Z → 1
};
}  // namespace

static const RepeatFromBuffer REPEAT_FROM_BUFFER[] = {
    {"BRU.RFB16.I", 2, 0}, {"BRU.RFB16.Z", 2, 1}, {"BRU.RFB24.I", 3, 0}, {"BRU.RFB24.Z", 3, 1},
    {"BRU.RFB32.I", 0, 0}, {"BRU.RFB32.Z", 0, 1}, {"BRU.RFB8.I", 1, 0},  {"BRU.RFB8.Z", 1, 1},
};

// X:0:4 0x:0:5 D:s:2 D:m:1 X:0:1 D:839:11.
EncodingTable makeEncodingsBruRfb() {
    EncodingTable rows;
    for (const RepeatFromBuffer& member : REPEAT_FROM_BUFFER) {
        appendRow(rows, member.mnemonic,
                  {{"X", 0, 4}, {"0x", 0, 5}, {"D", member.size, 2}, {"D", member.mode, 1}, {"X", 0, 1}, {"D", 839, 11}});
    }
    return rows;
}

// A count, then the one-operand form with 0 in the count's place.
EncodingTable makeEncodingsBruRpi() {
    EncodingTable rows;
    appendRow(rows, "BRU.RPI", {{"X", 0, 3}, {"0x", 1, 5}, {"IR", 0, 5}, {"D", 1607, 11}});
    appendRow(rows, "BRU.RPI", {{"X", 0, 3}, {"D", 0, 5}, {"IR", 0, 5}, {"D", 1607, 11}});
    return rows;
}

EncodingTable makeEncodingsBruRpim() { return oneRow("BRU.RPIM", {{"0x", 0, 13}, {"D", 71, 11}}); }

EncodingTable makeEncodingsBruRpl() {
    return oneRow("BRU.RPL", {{"BS", 2, 8}, {"IR", 0, 5}, {"IR", 1, 5}, {"D", 903, 10}});
}

EncodingTable makeEncodingsBruRps() {
    return oneRow("BRU.RPS", {{"BS", 2, 8}, {"IR", 0, 5}, {"0x", 1, 5}, {"D", 391, 10}});
}

EncodingTable makeEncodingsBruSwic() { return oneRow("BRU.SWIC", {{"0x", 0, 13}, {"D", 1095, 11}}); }

EncodingTable makeEncodingsBruSwih() { return oneRow("BRU.SWIH", {{"0x", 0, 13}, {"D", 1351, 11}}); }

EncodingTable makeEncodingsBruSwp() { return oneRow("BRU.SWP", {{"BS", 1, 8}, {"IW", 0, 5}, {"D", 583, 11}}); }

EncodingTable makeEncodingsBruSwpReg() {
    return oneRow("BRU.SWP", {{"BS", 2, 8}, {"IW", 0, 5}, {"IR", 1, 5}, {"D", 135, 10}});
}
