// Generation-B CMU clamps, minimum and maximum: three-register operations on
// an element type, each with an integer-register row and then a
// vector-register row. Operand 2's register stands above operand 0's, which
// stands above operand 1's.

#include <span>
#include <string_view>

#include "isa/gen_b_builders.h"
#include "isa/gen_b_cmu_rows.h"

using namespace gen_b_rows;

struct CmuThreeRegisterFile {
    int32_t v;
    const char* read;
    const char* write;
};

static const CmuThreeRegisterFile THREE_REGISTER_FILES[] = {{0, "IR", "IW"}, {1, "VR", "VW"}};

static constexpr std::string_view CLAMP_TYPES[] = {"F16", "F32", "I16", "I32", "I8", "U8F"};
static constexpr std::string_view ALL_TYPES[] = {"F16", "F32", "I16", "I32", "I8", "U16", "U32", "U8", "U8F"};

// k is 1 for the clamp to a range, 0 for the clamp at zero; the clamp to
// two bounds puts the type's signed flag there instead.
static void appendClampRows(EncodingTable& table, std::string_view operation, std::span<const std::string_view> types,
                            bool kIsSigned, int32_t k, int32_t opcode) {
    for (std::string_view suffix : types) {
        const GenBTypeCodes& type = genBTypeCodes(suffix);
        for (const CmuThreeRegisterFile& file : THREE_REGISTER_FILES)
            appendRow(table, genBCmuMnemonic(operation, suffix),
                      {{"X", 0, 4}, {"D", file.v, 1}, {"D", type.floatBit, 1}, {"D", type.sizeCode, 2},
                       {"D", kIsSigned ? type.signedBit : k, 1}, {file.read, 2, 5}, {file.write, 0, 5},
                       {file.read, 1, 5}, {"D", opcode, 12}});
    }
}

EncodingTable makeEncodingsCmuClamp() {
    EncodingTable table;
    table.reserve(24);
    appendClampRows(table, "CLAMP", CLAMP_TYPES, false, 1, 1985);
    appendClampRows(table, "CLAMP0", CLAMP_TYPES, false, 0, 1985);
    return table;
}

EncodingTable makeEncodingsCmuClampAb() {
    EncodingTable table;
    table.reserve(18);
    appendClampRows(table, "CLAMPAB", ALL_TYPES, true, 0, 1729);
    return table;
}

// The maximum and the minimum differ in their opcode field only.
static EncodingTable minMaxRows(std::string_view operation, int32_t opcode) {
    EncodingTable table;
    table.reserve(18);
    for (std::string_view suffix : ALL_TYPES) {
        const GenBTypeCodes& type = genBTypeCodes(suffix);
        for (const CmuThreeRegisterFile& file : THREE_REGISTER_FILES)
            appendRow(table, genBCmuMnemonic(operation, suffix),
                      {{"X", 0, 3}, {"X", 0, 1}, {"D", file.v, 1}, {"D", type.floatBit, 1}, {"D", type.sizeCode, 2},
                       {"D", type.signedBit, 1}, {file.read, 2, 5}, {file.write, 0, 5}, {file.read, 1, 5},
                       {"D", opcode, 12}});
    }
    return table;
}

EncodingTable makeEncodingsCmuMax() { return minMaxRows("MAX", 1217); }

EncodingTable makeEncodingsCmuMin() { return minMaxRows("MIN", 1473); }
