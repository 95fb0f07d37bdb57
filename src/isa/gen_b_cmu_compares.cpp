// Generation-B CMU compares and the mask copy. The compares write no
// register: they name their source operands only, and the element type of
// the mnemonic's last suffix is coded in the constant fields f, s and i.

#include <iterator>
#include <span>
#include <string_view>

#include "isa/gen_b_builders.h"
#include "isa/gen_b_cmu_rows.h"

using namespace gen_b_rows;

EncodingTable makeEncodingsCmuCmask() {
    return oneRow("CMU.CMASK", {{"0x", 2, 2}, {"VW", 0, 5}, {"IR", 1, 5}, {"D", 2113, 12}});
}

static constexpr std::string_view ALL_TYPES[] = {"F16", "F32", "I16", "I32", "I8", "U16", "U32", "U8", "U8F"};
// The absolute compares of integer registers have no U8F form, those of
// vector registers no unsigned and no U8F form.
static constexpr std::string_view CMIIABS_TYPES[] = {"F16", "F32", "I16", "I32", "I8", "U16", "U32", "U8"};
static constexpr std::string_view CMVVABS_TYPES[] = {"F16", "F32", "I16", "I32", "I8"};

// Operand 1's register stands above operand 0's. The bit under abs is a
// constant 0 in the integer compares and a zero field in the vector ones.
static void appendTwoRegisterCompares(EncodingTable& table, std::string_view operation, int32_t abs,
                                      std::span<const std::string_view> suffixes, const char* registerKind,
                                      const char* zeroKind, int32_t opcode) {
    for (std::string_view suffix : suffixes) {
        const GenBTypeCodes& type = genBTypeCodes(suffix);
        appendRow(table, genBCmuMnemonic(operation, suffix),
                  {{"X", 0, 4}, {"D", type.floatBit, 1}, {"D", type.sizeCode, 2}, {"D", type.signedBit, 1},
                   {"D", abs, 1}, {zeroKind, 0, 1}, {registerKind, 1, 5}, {registerKind, 0, 5}, {"D", opcode, 12}});
    }
}

EncodingTable makeEncodingsCmuCmii() {
    EncodingTable table;
    appendTwoRegisterCompares(table, "CMII", 0, ALL_TYPES, "IR", "D", 129);
    appendTwoRegisterCompares(table, "CMIIABS", 1, CMIIABS_TYPES, "IR", "D", 129);
    return table;
}

EncodingTable makeEncodingsCmuCmpi() {
    return oneRow("CMU.CMPI", {{"X", 0, 3}, {"0x", 1, 16}, {"IR", 0, 5}, {"D", 2753, 12}});
}

// Each form compares against a number first, then against a TRF
// register named by name.
struct CmuCmtiForm {
    const char* mnemonic;
    int32_t c;
};

static const CmuCmtiForm CMTI_FORMS[] = {
    {"CMU.CMTI", 0}, {"CMU.CMTI.BITN", 2}, {"CMU.CMTI.BITP", 1}, {"CMU.CMTI.C16", 3},
};

EncodingTable makeEncodingsCmuCmti() {
    EncodingTable table;
    for (const CmuCmtiForm& form : CMTI_FORMS)
        for (const char* sourceKind : {"0x", "T"})
            appendRow(table, form.mnemonic, {{"D", form.c, 2}, {sourceKind, 1, 5}, {"IR", 0, 5}, {"D", 2881, 12}});
    return table;
}

EncodingTable makeEncodingsCmuCmvv() {
    EncodingTable table;
    appendTwoRegisterCompares(table, "CMVV", 0, ALL_TYPES, "VR", "X", 641);
    appendTwoRegisterCompares(table, "CMVVABS", 1, CMVVABS_TYPES, "VR", "X", 641);
    return table;
}

// m names the kind of the single operand: 0 an integer register, 1 a vector
// register, 3 a number or a TRF register (the I32 compare only).
struct CmuCmzRow {
    std::string_view suffix;
    int32_t m;
    const char* sourceKind;
};

static const CmuCmzRow CMZ_ROWS[] = {
    {"F16", 0, "IR"}, {"F16", 1, "VR"}, {"F32", 0, "IR"}, {"F32", 1, "VR"}, {"I16", 0, "IR"},
    {"I16", 1, "VR"}, {"I32", 0, "IR"}, {"I32", 1, "VR"}, {"I32", 3, "0x"}, {"I32", 3, "T"},
    {"I8", 0, "IR"},  {"I8", 1, "VR"},  {"U8F", 0, "IR"}, {"U8F", 1, "VR"},
};

EncodingTable makeEncodingsCmuCmz() {
    EncodingTable table;
    table.reserve(std::size(CMZ_ROWS));
    for (const CmuCmzRow& row : CMZ_ROWS) {
        const GenBTypeCodes& type = genBTypeCodes(row.suffix);
        appendRow(table, genBCmuMnemonic("CMZ", row.suffix),
                  {{"D", type.floatBit, 1}, {"D", type.sizeCode, 2}, {"X", 0, 2}, {"D", row.m, 2},
                   {row.sourceKind, 0, 5}, {"D", 65, 12}});
    }
    return table;
}
