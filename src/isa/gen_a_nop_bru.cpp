// The NOP word and the branch unit's rows of generation A.

#include "isa/gen_a_builders.h"
#include "isa/gen_a_row_helpers.h"

static const char* const bruMnemonicOrder[] = {
    "BRU.BRA",     "BRU.INC",     "BRU.JMP",     "BRU.NOP",     "BRU.RFB16.I",
    "BRU.RFB16.Z", "BRU.RFB24.I", "BRU.RFB24.Z", "BRU.RFB32.I", "BRU.RFB32.Z",
    "BRU.RFB8.I",  "BRU.RFB8.Z",  "BRU.RPI",     "BRU.RPIM",    "BRU.RPL",
    "BRU.RPS",     "BRU.SWIC",    "BRU.SWIH",    "BRU.SWP",
};

// The 8-bit word 7 of size class 0, no payload: the platform's NOP word.
static const char* const nopWordMnemonics[] = {"BRU.INC", "BRU.NOP"};

// The leading 8-bit branch field is left 0 by the encoder and filled by the
// branch fixup: the delay-slot byte count (BRA, JMP, SWP) or the label's
// delay-slot byte count (RPL, RPS).
static void appendBranchFieldRows(EncodingTable& rows) {
    appendRow(rows, "BRU.BRA", {{"BS", 1, 8}, {"0X", 0, 14}, {"D", 199, 10}});
    appendRow(rows, "BRU.JMP", {{"BS", 1, 8}, {"IR", 0, 5}, {"D", 327, 11}});
    appendRow(rows, "BRU.SWP", {{"BS", 1, 8}, {"IW", 0, 5}, {"D", 583, 11}});
    appendRow(rows, "BRU.RPL", {{"BS", 2, 8}, {"IR", 0, 5}, {"IR", 1, 5}, {"D", 903, 10}});
    appendRow(rows, "BRU.RPS", {{"BS", 2, 8}, {"IR", 0, 5}, {"0x", 1, 5}, {"D", 391, 10}});
}

struct RegisterFileBaseMember {
    const char* mnemonic;
    int32_t widthCode;  // bits of the mnemonic's number in bytes, modulo 4
    int32_t zeroFill;   // 1 for the suffix Z, 0 for I
};

static const RegisterFileBaseMember registerFileBaseMembers[] = {
    {"BRU.RFB16.I", 2, 0}, {"BRU.RFB16.Z", 2, 1}, {"BRU.RFB24.I", 3, 0}, {"BRU.RFB24.Z", 3, 1},
    {"BRU.RFB32.I", 0, 0}, {"BRU.RFB32.Z", 0, 1}, {"BRU.RFB8.I", 1, 0},  {"BRU.RFB8.Z", 1, 1},
};

static void appendRegisterFileBaseRows(EncodingTable& rows) {
    for (const RegisterFileBaseMember& m : registerFileBaseMembers)
        appendRow(rows, m.mnemonic,
                  {{"X", 0, 8}, {"0x", 0, 5}, {"D", m.widthCode, 2}, {"D", m.zeroFill, 1},
                   {"X", 0, 2}, {"D", 135, 10}});
}

struct OneNumberMember {
    const char* mnemonic;
    int32_t opcode;
};

static const OneNumberMember oneNumberMembers[] = {
    {"BRU.RPIM", 71}, {"BRU.SWIC", 1095}, {"BRU.SWIH", 1351},
};

static void appendOneNumberRows(EncodingTable& rows) {
    for (const OneNumberMember& m : oneNumberMembers)
        appendRow(rows, m.mnemonic, {{"X", 0, 8}, {"0x", 0, 5}, {"D", m.opcode, 11}});
}

// The register-alone form comes second: it gives the first form's word with
// the count 0, and is reached only when operand 1 is absent or no number.
static void appendRepeatImmediateRows(EncodingTable& rows) {
    appendRow(rows, "BRU.RPI", {{"X", 0, 8}, {"0x", 1, 5}, {"IR", 0, 5}, {"D", 647, 10}});
    appendRow(rows, "BRU.RPI", {{"D", 0, 5}, {"X", 0, 8}, {"IR", 0, 5}, {"D", 647, 10}});
}

void appendGenANopRow(EncodingTable& table) {
    appendRow(table, "NOP", {{"D", 7, 8}});
}

void appendGenABruRows(EncodingTable& table) {
    EncodingTable rows;
    for (const char* mnemonic : nopWordMnemonics) appendRow(rows, mnemonic, {{"D", 7, 8}});
    appendBranchFieldRows(rows);
    appendRegisterFileBaseRows(rows);
    appendOneNumberRows(rows);
    appendRepeatImmediateRows(rows);
    appendInMnemonicOrder(table, std::move(rows), bruMnemonicOrder);
}
