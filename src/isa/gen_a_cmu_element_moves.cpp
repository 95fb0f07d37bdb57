// Generation-A CMU rows of the element-wise vector family: rotations and
// transpositions of four elements, element shifts, interleaves, non-zero
// scans, sign and byte-select forms. Every opcode field is 12 bits: major opcode, size class, unit 1.

#include <span>
#include <string_view>

#include "isa/gen_a_builders.h"
#include "isa/gen_a_cmu_rows.h"

// Rotations and transpositions of four elements; c selects the operation.
struct CmuQuadMember {
    const char* mnemonic;
    int32_t code;
};

static const CmuQuadMember kQuadMembers[] = {
    {"CMU.ROT4L", 2},
    {"CMU.ROT4R", 3},
    {"CMU.TP4L", 1},
    {"CMU.TP4R", 0},
};

static void appendQuadRows(EncodingTable& table, std::span<const CmuQuadMember> members) {
    for (const CmuQuadMember& member : members)
        appendRow(table, member.mnemonic, {{"D", member.code, 2}, {"VW", 0, 5}, {"VR", 1, 5}, {"D", 3649, 12}});
}

// Families whose members differ in one direction bit d and the size code of
// an X suffix.
struct CmuDirectionOperation {
    std::string_view name;
    int32_t dBit;
};

static const CmuDirectionOperation kVectorShiftOperations[] = {{"SHLIV", 0}, {"SHRIV", 1}};

static void appendVectorShiftRows(EncodingTable& table) {
    for (const CmuDirectionOperation& operation : kVectorShiftOperations)
        for (std::string_view suffix : kCmuXSuffixes)
            appendRow(table, cmuMnemonic(operation.name, suffix),
                         {{"X", 0, 6}, {"D", operation.dBit, 1}, {"D", cmuTypeCodes(suffix).size, 2}, {"VW", 0, 5},
                          {"VR", 1, 5}, {"IR", 2, 5}, {"D", 2497, 12}});
}

static const CmuDirectionOperation kInterleaveOperations[] = {{"VDILV", 0}, {"VILV", 1}};

static void appendInterleaveRows(EncodingTable& table) {
    for (const CmuDirectionOperation& operation : kInterleaveOperations)
        for (std::string_view suffix : kCmuXSuffixes)
            appendRow(table, cmuMnemonic(operation.name, suffix),
                         {{"X", 0, 1}, {"D", operation.dBit, 1}, {"D", cmuTypeCodes(suffix).size, 2}, {"VW", 1, 5},
                          {"VR", 3, 5}, {"VW", 0, 5}, {"VR", 2, 5}, {"D", 705, 12}});
}

static const CmuDirectionOperation kNonZeroOperations[] = {{"VNZD", 1}, {"VNZ", 0}};

static void appendNonZeroRows(EncodingTable& table) {
    for (const CmuDirectionOperation& operation : kNonZeroOperations)
        for (std::string_view suffix : kCmuXSuffixes)
            appendRow(table, cmuMnemonic(operation.name, suffix),
                         {{"D", operation.dBit, 1}, {"D", cmuTypeCodes(suffix).size, 2}, {"0x", 2, 2}, {"X", 0, 1},
                          {"IW", 0, 5}, {"VR", 1, 5}, {"D", 2689, 12}});
}

// The P/N bracket of CMU.VSIGN has one letter per element: an integer
// register holds two F16 or one F32, a vector register eight or four.
struct CmuSignSuffix {
    std::string_view suffix;
    const char* integerBracket;
    const char* vectorBracket;
};

static const CmuSignSuffix kSignSuffixes[] = {
    {"F16", "N2", "N8"},
    {"F32", "N1", "N4"},
};

static const CmuDirectionOperation kSignOperations[] = {{"VSIGN", 0}, {"VSIGNF", 1}};

static void appendSignRows(EncodingTable& table) {
    for (const CmuDirectionOperation& operation : kSignOperations)
        for (const CmuSignSuffix& member : kSignSuffixes) {
            const int32_t size = cmuTypeCodes(member.suffix).size;
            for (const CmuRegisterFile& file : kCmuBothFiles) {
                const char* bracket = file.fileBit == 0 ? member.integerBracket : member.vectorBracket;
                appendRow(table, cmuMnemonic(operation.name, member.suffix),
                             {{"D", file.fileBit, 1}, {"D", operation.dBit, 1}, {"D", size, 2}, {bracket, 2, 8},
                              {"X", 0, 2}, {file.write, 0, 5}, {file.read, 1, 5}, {"D", 449, 12}});
            }
        }
}

// CMU.VSZM.WORD exists for vector registers only.
struct CmuSelectRow {
    const char* mnemonic;
    CmuRegisterFile file;
    int32_t wordBit;
};

static const CmuSelectRow kSelectRows[] = {
    {"CMU.VSZM.BYTE", kCmuIntegerFile, 0},
    {"CMU.VSZM.BYTE", kCmuVectorFile, 0},
    {"CMU.VSZM.WORD", kCmuVectorFile, 1},
};

static void appendSelectRows(EncodingTable& table) {
    for (const CmuSelectRow& row : kSelectRows)
        appendRow(table, row.mnemonic,
                     {{"D", row.file.fileBit, 1}, {"D", row.wordBit, 1}, {"M", 2, 12}, {row.file.write, 0, 5},
                      {row.file.read, 1, 5}, {"D", 193, 12}});
}

void appendGenACmuElementMoveRows(EncodingTable& table) {
    // The vector shifts stand between the rotations and the transpositions.
    const std::span<const CmuQuadMember> quadMembers(kQuadMembers);
    appendQuadRows(table, quadMembers.first(2));
    appendVectorShiftRows(table);
    appendQuadRows(table, quadMembers.subspan(2));
    appendInterleaveRows(table);
    appendNonZeroRows(table);
    appendSignRows(table);
    appendSelectRows(table);
}
