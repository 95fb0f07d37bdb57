// Generation-B CMU lane permutations and look-up tables: shuffles, shifts by
// an integer register, rotations and transpositions of four lanes,
// interleaves, non-zero scans, sign patterns, byte selects, and the table
// reads and writes. Registers are named whole, but for the element selector
// of the table read.

#include "isa/gen_b_builders.h"
#include "isa/gen_b_cmu_rows.h"

using namespace gen_b_rows;

// The element size of an .X32, .X16 or .X8 mnemonic.
struct CmuElementSize {
    const char* suffix;
    int32_t z;
};

static const CmuElementSize X_SIZES[] = {{"X16", 1}, {"X32", 0}, {"X8", 2}};

// Three lane strides, each a power of two stored as its logarithm.
EncodingTable makeEncodingsCmuShfl() {
    return oneRow("CMU.SHFL",
                  {{"X", 0, 5}, {"0xl", 2, 3}, {"0xl", 3, 3}, {"0xl", 4, 3}, {"VW", 0, 5}, {"VR", 1, 5},
                   {"D", 3265, 12}});
}

// r marks the right shift; the count register stands lowest.
EncodingTable makeEncodingsCmuShiftIv() {
    EncodingTable table;
    for (const char* operation : {"SHLIV", "SHRIV"}) {
        const int32_t r = operation[2] == 'R' ? 1 : 0;
        for (const CmuElementSize& size : X_SIZES)
            appendRow(table, genBCmuMnemonic(operation, size.suffix),
                      {{"X", 0, 6}, {"D", r, 1}, {"D", size.z, 2}, {"VW", 0, 5}, {"VR", 1, 5}, {"IR", 2, 5},
                       {"D", 2497, 12}});
    }
    return table;
}

struct CmuFourLaneOperation {
    const char* mnemonic;
    int32_t m;
};

static const CmuFourLaneOperation FOUR_LANE_OPERATIONS[] = {
    {"CMU.ROT4L", 2}, {"CMU.ROT4R", 3}, {"CMU.TP4L", 1}, {"CMU.TP4R", 0},
};

EncodingTable makeEncodingsCmuRot4Tp4() {
    EncodingTable table;
    for (const CmuFourLaneOperation& operation : FOUR_LANE_OPERATIONS)
        appendRow(table, operation.mnemonic, {{"D", operation.m, 2}, {"VW", 0, 5}, {"VR", 1, 5}, {"D", 3649, 12}});
    return table;
}

// Two registers written, two read: each written register stands directly
// above the one read with it (operand 1 over 3, operand 0 over 2).
EncodingTable makeEncodingsCmuVilv() {
    EncodingTable table;
    for (const char* operation : {"VDILV", "VILV"}) {
        const int32_t i = operation[1] == 'I' ? 1 : 0;
        for (const CmuElementSize& size : X_SIZES)
            appendRow(table, genBCmuMnemonic(operation, size.suffix),
                      {{"X", 0, 1}, {"D", i, 1}, {"D", size.z, 2}, {"VW", 1, 5}, {"VR", 3, 5}, {"VW", 0, 5},
                       {"VR", 2, 5}, {"D", 705, 12}});
    }
    return table;
}

EncodingTable makeEncodingsCmuVnz() {
    EncodingTable table;
    for (const char* operation : {"VNZ", "VNZD"}) {
        const int32_t d = operation[3] == 'D' ? 1 : 0;
        for (const CmuElementSize& size : X_SIZES)
            appendRow(table, genBCmuMnemonic(operation, size.suffix),
                      {{"X", 0, 4}, {"D", d, 1}, {"D", size.z, 2}, {"0x", 2, 2}, {"X", 0, 1}, {"IW", 0, 5},
                       {"VR", 1, 5}, {"D", 2689, 12}});
    }
    return table;
}

// The sign pattern has one letter per element of the register: one or two
// in an integer register, four or eight in a vector register.
struct CmuSignRow {
    const char* mnemonic;
    int32_t v;
    int32_t f;
    int32_t t;
    const char* patternKind;
};

static const CmuSignRow SIGN_ROWS[] = {
    {"CMU.VSIGN.F16", 0, 0, 1, "N2"},  {"CMU.VSIGN.F16", 1, 0, 1, "N8"},  {"CMU.VSIGN.F32", 0, 0, 0, "N1"},
    {"CMU.VSIGN.F32", 1, 0, 0, "N4"},  {"CMU.VSIGNF.F16", 0, 1, 1, "N2"}, {"CMU.VSIGNF.F16", 1, 1, 1, "N8"},
    {"CMU.VSIGNF.F32", 0, 1, 0, "N1"}, {"CMU.VSIGNF.F32", 1, 1, 0, "N4"},
};

static constexpr const char* WRITTEN_KIND[] = {"IW", "VW"};
static constexpr const char* READ_KIND[] = {"IR", "VR"};

EncodingTable makeEncodingsCmuVsign() {
    EncodingTable table;
    for (const CmuSignRow& row : SIGN_ROWS)
        appendRow(table, row.mnemonic,
                  {{"D", row.v, 1}, {"D", row.f, 1}, {"D", row.t, 2}, {row.patternKind, 2, 8}, {"X", 0, 2},
                   {WRITTEN_KIND[row.v], 0, 5}, {READ_KIND[row.v], 1, 5}, {"D", 449, 12}});
    return table;
}

struct CmuByteSelectRow {
    const char* mnemonic;
    int32_t v;
    int32_t w;
};

static const CmuByteSelectRow BYTE_SELECT_ROWS[] = {
    {"CMU.VSZM.BYTE", 0, 0}, {"CMU.VSZM.BYTE", 1, 0}, {"CMU.VSZM.WORD", 1, 1},
};

EncodingTable makeEncodingsCmuVszm() {
    EncodingTable table;
    for (const CmuByteSelectRow& row : BYTE_SELECT_ROWS)
        appendRow(table, row.mnemonic,
                  {{"D", row.v, 1}, {"D", row.w, 1}, {"M", 2, 12}, {WRITTEN_KIND[row.v], 0, 5},
                   {READ_KIND[row.v], 1, 5}, {"D", 193, 12}});
    return table;
}

// g marks the signed table types. A table read and a read with a selector
// share the opcode and differ in the bit above the destination.
EncodingTable makeEncodingsCmuLut() {
    EncodingTable table;
    table.reserve(9);
    for (std::string_view suffix : {"I16", "I32", "I8", "U16", "U32", "U8"}) {
        const GenBTypeCodes& type = genBTypeCodes(suffix);
        appendRow(table, genBCmuMnemonic("LUT", suffix),
                  {{"X", 0, 4}, {"D", type.signedBit, 1}, {"D", type.sizeCode, 2}, {"0x", 2, 2}, {"D", 0, 1},
                   {"IW", 0, 5}, {"IR", 1, 5}, {"D", 2945, 12}});
    }
    appendRow(table, "CMU.LUTR.X16",
              {{"X", 0, 4}, {"D", 0, 1}, {"D", 1, 2}, {"IE", 1, 2}, {"D", 1, 1}, {"IW", 0, 5}, {"IRR", 1, 5},
               {"D", 2945, 12}});
    appendRow(table, "CMU.LUTR.X32",
              {{"X", 0, 4}, {"D", 0, 1}, {"D", 0, 2}, {"D", 0, 2}, {"D", 1, 1}, {"IW", 0, 5}, {"IR", 1, 5},
               {"D", 2945, 12}});
    appendRow(table, "CMU.LUTR.X8",
              {{"X", 0, 4}, {"D", 0, 1}, {"D", 2, 2}, {"IE", 1, 2}, {"D", 1, 1}, {"IW", 0, 5}, {"IRR", 1, 5},
               {"D", 2945, 12}});
    return table;
}

// Both registers of a table write are read.
EncodingTable makeEncodingsCmuLutw() {
    EncodingTable table;
    for (const CmuElementSize& size : X_SIZES)
        appendRow(table, genBCmuMnemonic("LUTW", size.suffix),
                  {{"X", 0, 4}, {"D", 0, 1}, {"D", size.z, 2}, {"0x", 2, 2}, {"X", 0, 1}, {"IR", 0, 5}, {"IR", 1, 5},
                   {"D", 3457, 12}});
    return table;
}
