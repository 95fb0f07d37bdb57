// Generation-A CMU rows, mnemonics CMU.CPTI to CMU.VSZM: copies out of TRF
// and vector registers, look-up tables, minimum and maximum, rotations,
// vector shifts, interleaves, non-zero scans, sign and byte-select forms.
// Every opcode field is 12 bits: major opcode, size class, unit 1.

#include <span>
#include <string_view>

#include "isa/gen_a_builders.h"
#include "isa/gen_a_cmu_rows.h"

// CMU.CPTI Id, t: the TRF register by number first, then by name.
static void appendCptiRows(EncodingTable& table) {
    for (const char* trfKind : {"0x", "T"})
        appendRow(table, "CMU.CPTI", {{"D", 0, 2}, {"IW", 0, 5}, {trfKind, 1, 5}, {"D", 3393, 12}});
}

// Copies out of one element of a vector register. The X16 forms take a half
// of the destination (or, in CMU.CPVRC.X16, of the source), and the other
// forms hold 0 in that 2-bit field.
static void appendCpvcrRows(EncodingTable& table) {
    appendRow(table, "CMU.CPVCR",
                 {{"VE", 1, 3}, {"D", 0, 2}, {"X", 0, 1}, {"VW", 0, 5}, {"VRR", 1, 5}, {"D", 2433, 12}});
    appendRow(table, "CMU.CPVCR.X16",
                 {{"VE", 1, 3}, {"VH", 0, 2}, {"X", 0, 1}, {"VRW", 0, 5}, {"VRR", 1, 5}, {"D", 2433, 12}});
    appendRow(table, "CMU.CPVCR.X32",
                 {{"VE", 1, 3}, {"D", 0, 2}, {"X", 0, 1}, {"VW", 0, 5}, {"VRR", 1, 5}, {"D", 2433, 12}});
}

// d marks CMU.CPVID.
static void appendCpviRows(EncodingTable& table) {
    struct PlainMember {
        const char* mnemonic;
        int32_t dBit;
    };
    static const PlainMember kBeforeHalf[] = {{"CMU.CPVI", 0}, {"CMU.CPVID", 1}};
    for (const PlainMember& member : kBeforeHalf)
        appendRow(table, member.mnemonic,
                     {{"VE", 1, 3}, {"D", 0, 2}, {"D", member.dBit, 1}, {"IW", 0, 5}, {"VRR", 1, 5}, {"D", 3969, 12}});
    appendRow(table, "CMU.CPVI.X16",
                 {{"VE", 1, 3}, {"IHL", 0, 2}, {"D", 0, 1}, {"IRW", 0, 5}, {"VRR", 1, 5}, {"D", 3969, 12}});
    appendRow(table, "CMU.CPVI.X32",
                 {{"VE", 1, 3}, {"D", 0, 2}, {"D", 0, 1}, {"IW", 0, 5}, {"VRR", 1, 5}, {"D", 3969, 12}});
}

static void appendCpvrcRows(EncodingTable& table) {
    appendRow(table, "CMU.CPVRC",
                 {{"VE", 0, 3}, {"D", 0, 2}, {"X", 0, 1}, {"VRW", 0, 5}, {"VR", 1, 5}, {"D", 2177, 12}});
    appendRow(table, "CMU.CPVRC.X16",
                 {{"VE", 0, 3}, {"VH", 1, 2}, {"X", 0, 1}, {"VRW", 0, 5}, {"VRR", 1, 5}, {"D", 2177, 12}});
    appendRow(table, "CMU.CPVRC.X32",
                 {{"VE", 0, 3}, {"D", 0, 2}, {"X", 0, 1}, {"VRW", 0, 5}, {"VR", 1, 5}, {"D", 2177, 12}});
}

static void appendCpvvRows(EncodingTable& table) {
    for (const CmuConversion& conversion : kCmuConversions)
        appendRow(table, cmuMnemonic("CPVV", conversion.suffix),
                     {{"D", conversion.code, 5}, {"X", 0, 1}, {"VW", 0, 5}, {"VR", 1, 5}, {"D", 1665, 12}});
}

// Clears of a TRF register (by number, then by name) or of a vector
// register; z marks the vector form.
struct CmuZeroRow {
    const char* mnemonic;
    const char* targetKind;
    int32_t zBit;
};

static const CmuZeroRow kCpzRows[] = {
    {"CMU.CPZT", "0x", 0},
    {"CMU.CPZT", "T", 0},
    {"CMU.CPZV", "VW", 1},
};

static void appendCpzRows(EncodingTable& table) {
    for (const CmuZeroRow& row : kCpzRows)
        appendRow(table, row.mnemonic,
                     {{"0x", 1, 2}, {row.targetKind, 0, 5}, {"D", row.zBit, 1}, {"X", 0, 4}, {"D", 321, 12}});
}

static void appendLutRows(EncodingTable& table, std::span<const std::string_view> suffixes) {
    for (std::string_view suffix : suffixes) {
        const CmuTypeCodes& type = cmuTypeCodes(suffix);
        appendRow(table, cmuMnemonic("LUT", suffix),
                     {{"D", type.iBit, 1}, {"D", type.size, 2}, {"0x", 2, 2}, {"X", 0, 1}, {"IW", 0, 5},
                      {"IR", 1, 5}, {"D", 2945, 12}});
    }
}

// Each CMU.LUTR mnemonic first tries its source with a selector (a half in
// X16, an element in X8; X32 has none), then a plain register.
struct CmuLutrSource {
    EncodingField selector;
    EncodingField source;
};

struct CmuLutrMember {
    std::string_view suffix;
    CmuLutrSource rows[2];
};

static const CmuLutrMember kLutrMembers[] = {
    {"X16", {{{"IHL", 1, 2}, {"IRR", 1, 5}}, {{"X", 0, 2}, {"IR", 1, 5}}}},
    {"X32", {{{"D", 0, 2}, {"IR", 1, 5}}, {{"X", 0, 2}, {"IR", 1, 5}}}},
    {"X8", {{{"IE", 1, 2}, {"IRR", 1, 5}}, {{"X", 0, 2}, {"IR", 1, 5}}}},
};

static void appendLutrRows(EncodingTable& table) {
    for (const CmuLutrMember& member : kLutrMembers) {
        const int32_t size = cmuTypeCodes(member.suffix).size;
        for (const CmuLutrSource& row : member.rows)
            appendRow(table, cmuMnemonic("LUTR", member.suffix),
                         {{"D", 0, 1}, {"D", size, 2}, row.selector, {"X", 0, 1}, {"IW", 0, 5}, row.source,
                          {"D", 3201, 12}});
    }
}

static const std::string_view kXSuffixes[] = {"X16", "X32", "X8"};

static void appendLutwRows(EncodingTable& table) {
    for (std::string_view suffix : kXSuffixes)
        appendRow(table, cmuMnemonic("LUTW", suffix),
                     {{"D", 0, 1}, {"D", cmuTypeCodes(suffix).size, 2}, {"0x", 2, 2}, {"X", 0, 1}, {"IR", 0, 5},
                      {"IR", 1, 5}, {"D", 3457, 12}});
}

static const std::string_view kMinMaxSuffixes[] = {"F16", "F32", "I16", "I32", "I8", "U16", "U32", "U8", "U8F"};

static void appendMinMaxRows(EncodingTable& table) {
    struct Operation {
        std::string_view name;
        int32_t opcode;
    };
    static const Operation kOperations[] = {{"MAX", 1217}, {"MIN", 1473}};
    for (const Operation& operation : kOperations)
        for (std::string_view suffix : kMinMaxSuffixes) {
            const CmuTypeCodes& type = cmuTypeCodes(suffix);
            for (const CmuRegisterFile& file : kCmuBothFiles)
                appendRow(table, cmuMnemonic(operation.name, suffix),
                             {{"X", 0, 3}, {"X", 0, 1}, {"D", file.fileBit, 1}, {"D", type.fBit, 1},
                              {"D", type.size, 2}, {"D", type.iBit, 1}, {file.read, 2, 5}, {file.write, 0, 5},
                              {file.read, 1, 5}, {"D", operation.opcode, 12}});
        }
}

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
        for (std::string_view suffix : kXSuffixes)
            appendRow(table, cmuMnemonic(operation.name, suffix),
                         {{"X", 0, 6}, {"D", operation.dBit, 1}, {"D", cmuTypeCodes(suffix).size, 2}, {"VW", 0, 5},
                          {"VR", 1, 5}, {"IR", 2, 5}, {"D", 2497, 12}});
}

static const CmuDirectionOperation kInterleaveOperations[] = {{"VDILV", 0}, {"VILV", 1}};

static void appendInterleaveRows(EncodingTable& table) {
    for (const CmuDirectionOperation& operation : kInterleaveOperations)
        for (std::string_view suffix : kXSuffixes)
            appendRow(table, cmuMnemonic(operation.name, suffix),
                         {{"X", 0, 1}, {"D", operation.dBit, 1}, {"D", cmuTypeCodes(suffix).size, 2}, {"VW", 1, 5},
                          {"VR", 3, 5}, {"VW", 0, 5}, {"VR", 2, 5}, {"D", 705, 12}});
}

static const CmuDirectionOperation kNonZeroOperations[] = {{"VNZD", 1}, {"VNZ", 0}};

static void appendNonZeroRows(EncodingTable& table) {
    for (const CmuDirectionOperation& operation : kNonZeroOperations)
        for (std::string_view suffix : kXSuffixes)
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

static const std::string_view kLutSuffixes[] = {"I16", "I32", "I8", "U16", "U32", "U8"};

void appendGenACmuRowsCptiToVszm(EncodingTable& table) {
    appendCptiRows(table);
    appendCpvcrRows(table);
    appendCpviRows(table);
    appendCpvrcRows(table);
    appendCpvvRows(table);
    appendCpzRows(table);
    // The CMU.LUTR rows stand between the signed and the unsigned CMU.LUT rows.
    const std::span<const std::string_view> lutSuffixes(kLutSuffixes);
    appendLutRows(table, lutSuffixes.first(3));
    appendLutrRows(table);
    appendLutRows(table, lutSuffixes.subspan(3));
    appendLutwRows(table);
    appendMinMaxRows(table);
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
