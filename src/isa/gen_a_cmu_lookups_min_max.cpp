// Generation-A CMU rows of the look-up table family (reads, ranged reads,
// writes) and of minimum and maximum. Every opcode field is 12 bits: major opcode, size class, unit 1.

#include <span>
#include <string_view>

#include "isa/gen_a_builders.h"
#include "isa/gen_a_cmu_rows.h"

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


static void appendLutwRows(EncodingTable& table) {
    for (std::string_view suffix : kCmuXSuffixes)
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

static const std::string_view kLutSuffixes[] = {"I16", "I32", "I8", "U16", "U32", "U8"};

void appendGenACmuLookupMinMaxRows(EncodingTable& table) {
    // The CMU.LUTR rows stand between the signed and the unsigned CMU.LUT rows.
    const std::span<const std::string_view> lutSuffixes(kLutSuffixes);
    appendLutRows(table, lutSuffixes.first(3));
    appendLutrRows(table);
    appendLutRows(table, lutSuffixes.subspan(3));
    appendLutwRows(table);
    appendMinMaxRows(table);
}
