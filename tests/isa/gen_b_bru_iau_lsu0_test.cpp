// Generation-B rows of the BRU, IAU and LSU0 families: every builder's row
// count, word width and opcode byte, the family totals, rows written out in
// full, and the rows that the reduced "nn" table keeps.

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "assembler/platforms.h"
#include "isa/encoding_row_queries.h"
#include "isa/gen_b_builders.h"

namespace {

// Pins the generation-B builders to expected values kept in tables of cases. A case names a
// builder, which the tests call to get its rows; these are then counted and measured, compared
// with field text written out here, or passed through withoutVectorRegisterRows to see what the
// reduced table keeps. The last two tests look for the same families inside the finished platform
// tables, so a builder that is right by itself but left out of a table still shows. Many
// expectations go by row index, so changing the order in which a builder emits its rows can fail a
// test even when the set of rows stays the same.
struct BuilderCase {
    const char* name;
    EncodingBuilder builder;
    size_t rows;
    // Compared as a whole set: each listed width must occur in at least one row and no other width
    // may, but how many rows have which width is not checked.
    std::set<int32_t> wordBits;   // the widths its rows lay out
    // The upper two bits rise with the word: for BRU, 0x47 goes with 24 bits, 0x87 with 28 and
    // 0xC7 with 32. The lower six bits stay the same within a family: 7 for BRU, 6 for IAU and 2
    // for LSU0.
    std::set<int32_t> lowBytes;   // the low bytes of its opcode fields
};

// The BRU words are 8 bits longer than their payload; an LSU0 word of 33 bits
// leaves the top of its 32-bit payload zero.
const BuilderCase BUILDERS[] = {
    {"BruBra", makeEncodingsBruBra, 1, {32}, {0xC7}},
    {"BruIncNop", makeEncodingsBruIncNop, 2, {8}, {0x07}},
    {"BruJmp", makeEncodingsBruJmp, 1, {24}, {0x47}},
    {"BruRfb", makeEncodingsBruRfb, 8, {24}, {0x47}},
    {"BruRpi", makeEncodingsBruRpi, 2, {24}, {0x47}},
    {"BruRpim", makeEncodingsBruRpim, 1, {24}, {0x47}},
    {"BruRpl", makeEncodingsBruRpl, 1, {28}, {0x87}},
    {"BruRps", makeEncodingsBruRps, 1, {28}, {0x87}},
    {"BruSwic", makeEncodingsBruSwic, 1, {24}, {0x47}},
    {"BruSwih", makeEncodingsBruSwih, 1, {24}, {0x47}},
    {"BruSwp", makeEncodingsBruSwp, 1, {24}, {0x47}},
    {"BruSwpReg", makeEncodingsBruSwpReg, 1, {28}, {0x87}},
    {"Iau", makeEncodingsIau, 63, {24, 28, 32}, {0x46, 0x86, 0xC6}},
    {"Lsu0Cp", makeEncodingsLsu0Cp, 20, {32}, {0x82}},
    {"Lsu0CpLong", makeEncodingsLsu0CpLong, 34, {40}, {0xC2}},
    {"Lsu0Lda", makeEncodingsLsu0Lda, 10, {40}, {0xC2}},
    {"Lsu0Ldcv", makeEncodingsLsu0Ldcv, 1, {32}, {0x82}},
    {"Lsu0Ld", makeEncodingsLsu0Ld, 27, {32}, {0x82}},
    {"Lsu0LdiReg", makeEncodingsLsu0LdiReg, 9, {33}, {0xC2}},
    {"Lsu0LdLong", makeEncodingsLsu0LdLong, 32, {40}, {0xC2}},
    {"Lsu0Ldih", makeEncodingsLsu0Ldih, 1, {32}, {0x82}},
    {"Lsu0Ldil", makeEncodingsLsu0Ldil, 1, {32}, {0x82}},
    {"Lsu0Ldo", makeEncodingsLsu0Ldo, 7, {40}, {0xC2}},
    {"Lsu0LdConvert", makeEncodingsLsu0LdConvert, 60, {28}, {0x42}},
    {"Lsu0LdiConvertReg", makeEncodingsLsu0LdiConvertReg, 30, {32}, {0x82}},
    {"Lsu0Ldx", makeEncodingsLsu0Ldx, 18, {40}, {0xC2}},
    {"Lsu0LdxConvert", makeEncodingsLsu0LdxConvert, 30, {32}, {0x82}},
    {"Lsu0CacheLong", makeEncodingsLsu0CacheLong, 10, {40}, {0xC2}},
    {"Lsu0Cache", makeEncodingsLsu0Cache, 12, {28}, {0x42}},
    {"Lsu0Sta", makeEncodingsLsu0Sta, 10, {40}, {0xC2}},
    {"Lsu0Stcv", makeEncodingsLsu0Stcv, 1, {32}, {0x82}},
    {"Lsu0St", makeEncodingsLsu0St, 27, {32}, {0x82}},
    {"Lsu0StiReg", makeEncodingsLsu0StiReg, 9, {33}, {0xC2}},
    {"Lsu0StLong", makeEncodingsLsu0StLong, 32, {40}, {0xC2}},
    {"Lsu0Sto", makeEncodingsLsu0Sto, 7, {40}, {0xC2}},
    {"Lsu0StConvert", makeEncodingsLsu0StConvert, 84, {28}, {0x42}},
    {"Lsu0StiConvertReg", makeEncodingsLsu0StiConvertReg, 42, {32}, {0x82}},
    {"Lsu0Stx", makeEncodingsLsu0Stx, 18, {40}, {0xC2}},
    {"Lsu0StxConvert", makeEncodingsLsu0StxConvert, 42, {32}, {0x82}},
    {"Lsu0Swz8", makeEncodingsLsu0Swz8, 3, {40}, {0xC2}},
    {"Lsu0Swzm4", makeEncodingsLsu0Swzm4, 6, {32}, {0x82}},
    {"Lsu0Swzm8", makeEncodingsLsu0Swzm8, 6, {40}, {0xC2}},
};

TEST(GenBBruIauLsu0Rows, EachBuilderHasItsCountWidthsAndOpcodeBytes) {
    for (const BuilderCase& c : BUILDERS) {
        const EncodingTable rows = c.builder();
        EXPECT_EQ(rows.size(), c.rows) << c.name;
        std::set<int32_t> bits, lowBytes;
        for (const EncodingEntry& row : rows) {
            bits.insert(wordWidth(row));
            // The opcode is the last field and can be wider than a byte. For BRU.RFB32.I it is
            // 839, or 0x347, and the mask leaves 0x47, the value listed for BruRfb.
            lowBytes.insert(row.fields.back().arg & 0xFF);
            EXPECT_STREQ(row.fields.back().kind, "D") << c.name << ' ' << row.mnemonic;
        }
        EXPECT_EQ(bits, c.wordBits) << c.name;
        EXPECT_EQ(lowBytes, c.lowBytes) << c.name;
        // Fresh rows on every call, equal to the first ones.
        const EncodingTable again = c.builder();
        // A different size ends the whole test here, so that the loop below cannot index past the
        // shorter table. That loop compares the field text of the two calls and not the mnemonics.
        ASSERT_EQ(again.size(), rows.size()) << c.name;
        for (size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(fieldNotation(again[i]), fieldNotation(rows[i])) << c.name;
    }
}

// Runs every builder in the list and adds up the sizes, so a builder named twice would count
// twice.
size_t rowsOfBuilders(std::initializer_list<EncodingBuilder> builders) {
    size_t total = 0;
    for (EncodingBuilder builder : builders) total += builder().size();
    return total;
}

// The nine totals add up to the 673 rows expected of the full platform tables: 21 + 63 + 106 + 104
// + 54 + 120 + 168 + 22 + 15. A row added to one builder therefore has to be entered in BUILDERS,
// in its family here and in the platform counts.
TEST(GenBBruIauLsu0Rows, FamilyTotals) {
    struct Family {
        const char* name;
        size_t rows;
        // Computed while the array below is initialised, so all builders have run before the first
        // comparison.
        size_t counted;
    };
    const Family families[] = {
        {"BRU", 21,
         rowsOfBuilders({makeEncodingsBruBra, makeEncodingsBruIncNop, makeEncodingsBruJmp, makeEncodingsBruRfb,
                         makeEncodingsBruRpi, makeEncodingsBruRpim, makeEncodingsBruRpl, makeEncodingsBruRps,
                         makeEncodingsBruSwic, makeEncodingsBruSwih, makeEncodingsBruSwp, makeEncodingsBruSwpReg})},
        {"IAU", 63, rowsOfBuilders({makeEncodingsIau})},
        {"loads", 106,
         rowsOfBuilders({makeEncodingsLsu0Lda, makeEncodingsLsu0Ldcv, makeEncodingsLsu0Ld, makeEncodingsLsu0LdiReg,
                         makeEncodingsLsu0LdLong, makeEncodingsLsu0Ldih, makeEncodingsLsu0Ldil, makeEncodingsLsu0Ldo,
                         makeEncodingsLsu0Ldx})},
        {"stores", 104,
         rowsOfBuilders({makeEncodingsLsu0Sta, makeEncodingsLsu0Stcv, makeEncodingsLsu0St, makeEncodingsLsu0StiReg,
                         makeEncodingsLsu0StLong, makeEncodingsLsu0Sto, makeEncodingsLsu0Stx})},
        {"copies", 54, rowsOfBuilders({makeEncodingsLsu0Cp, makeEncodingsLsu0CpLong})},
        {"converting loads", 120,
         rowsOfBuilders({makeEncodingsLsu0LdConvert, makeEncodingsLsu0LdiConvertReg, makeEncodingsLsu0LdxConvert})},
        {"converting stores", 168,
         rowsOfBuilders({makeEncodingsLsu0StConvert, makeEncodingsLsu0StiConvertReg, makeEncodingsLsu0StxConvert})},
        {"cache control", 22, rowsOfBuilders({makeEncodingsLsu0CacheLong, makeEncodingsLsu0Cache})},
        {"swizzles", 15, rowsOfBuilders({makeEncodingsLsu0Swz8, makeEncodingsLsu0Swzm4, makeEncodingsLsu0Swzm8})},
    };
    for (const Family& family : families) EXPECT_EQ(family.counted, family.rows) << family.name;
}

// One row spelled out. The field text lists kind:arg:width with a space between fields, so the
// closing D:199:8 of BRU.BRA is a D field of 8 bits with the value 199, or 0xC7.
struct WrittenRow {
    EncodingBuilder builder;
    // Position in the builder's output, needed because one mnemonic can have several rows there:
    // in makeEncodingsLsu0StiReg, LSU0.STI.64 is row 5 with VRR:0 and row 6 with IR:0.
    size_t index;
    const char* mnemonic;
    const char* fields;
};

// The widths in a text add up to a word width listed in BUILDERS. LSU0.LDI.32 from
// makeEncodingsLsu0LdiReg gives 5 + 1 + 5 + 5 + 5 + 12 = 33. LSU0.LDA.16 contains IE:0:0, a field
// of width 0 that stays in the text but adds no bits: 17 + 3 + 3 + 0 + 5 + 12 = 40.
const WrittenRow WRITTEN_ROWS[] = {
    {makeEncodingsBruBra, 0, "BRU.BRA", "BS:1:8 0X:0:16 D:199:8"},
    {makeEncodingsBruRfb, 4, "BRU.RFB32.I", "X:0:4 0x:0:5 D:0:2 D:0:1 X:0:1 D:839:11"},
    {makeEncodingsBruRfb, 7, "BRU.RFB8.Z", "X:0:4 0x:0:5 D:1:2 D:1:1 X:0:1 D:839:11"},
    {makeEncodingsBruRpi, 1, "BRU.RPI", "X:0:3 D:0:5 IR:0:5 D:1607:11"},
    {makeEncodingsBruRps, 0, "BRU.RPS", "BS:2:8 IR:0:5 0x:1:5 D:391:10"},
    {makeEncodingsBruSwpReg, 0, "BRU.SWP", "BS:2:8 IW:0:5 IR:1:5 D:135:10"},
    {makeEncodingsIau, 3, "IAU.ADD", "D:1:1 0x:2:8 IW:0:5 IR:1:5 D:198:13"},
    {makeEncodingsIau, 20, "IAU.FEXTI", "0xi:3:5 0x:2:5 IW:0:5 IR:1:5 D:1222:12"},
    {makeEncodingsIau, 26, "IAU.INCS", "0X:1:14 IW:0:5 D:966:13"},
    {makeEncodingsIau, 34, "IAU.MUL", "D:1:1 0X:2:8 IW:0:5 IR:1:5 D:710:13"},
    {makeEncodingsIau, 39, "IAU.NOT", "X:0:1 IW:0:5 IR:1:5 D:4166:13"},
    {makeEncodingsIau, 45, "IAU.SHD", "D:0:1 D:1:1 X:0:1 D:1:1 IR:2:5 IW:0:5 IR:1:5 D:3782:13"},
    {makeEncodingsIau, 52, "IAU.SHR.U32", "D:1:1 D:0:1 X:0:1 D:0:1 0x:2:5 IW:0:5 IR:1:5 D:3782:13"},
    {makeEncodingsIau, 62, "IAU.ZEROS", "D:1:1 IW:0:5 IR:1:5 D:838:13"},
    {makeEncodingsLsu0Ld, 1, "LSU0.LD.128", "D:0:1 D:1:1 VE:1:2 D:1:1 D:0:5 VRR:1:5 VW:0:5 D:3458:12"},
    {makeEncodingsLsu0Ld, 15, "LSU0.LD.8", "D:0:1 D:0:1 X:0:2 D:1:1 D:1:1 VE:0:4 IR:1:5 VRW:0:5 D:3458:12"},
    {makeEncodingsLsu0Ld, 26, "LSU0.LDI.8", "D:1:1 D:0:1 X:0:2 D:1:1 D:1:1 VE:0:4 IR:1:5 VRW:0:5 D:3458:12"},
    {makeEncodingsLsu0LdiReg, 4, "LSU0.LDI.32", "D:4:5 D:0:1 IR:2:5 IR:1:5 IW:0:5 D:3522:12"},
    {makeEncodingsLsu0LdiReg, 5, "LSU0.LDI.64", "D:2:5 D:0:1 IR:2:5 IR:1:5 IW:0:5 D:3522:12"},
    {makeEncodingsLsu0LdLong, 3, "LSU0.LD.16",
     "D:0:1 D:0:1 D:0:1 D:1:1 D:10:4 IR:2:5 X:0:4 IE:0:1 VR:1:5 IRW:0:5 D:2754:12"},
    {makeEncodingsLsu0LdLong, 9, "LSU0.LD.32", "D:0:1 D:0:1 D:0:1 D:1:1 D:6:4 IR:2:5 X:0:5 VR:1:5 IW:0:5 D:2754:12"},
    {makeEncodingsLsu0LdLong, 24, "LSU0.LD.8",
     "D:0:1 D:0:1 D:0:1 D:1:1 D:15:4 IR:2:5 X:0:1 VE:0:4 VR:1:5 VRW:0:5 D:2754:12"},
    {makeEncodingsLsu0LdLong, 31, "LSU0.LDI.8", "D:0:1 D:1:1 D:1:1 D:0:1 D:13:4 X:0:5 IR:2:5 IR:1:5 VW:0:5 D:2754:12"},
    {makeEncodingsLsu0Ldx, 17, "LSU0.LDX.8",
     "X:0:4 D:1:1 VE:1:2 D:1:1 D:1:1 VE:0:4 IR:2:5 VRR:1:5 VRW:0:5 D:3010:12"},
    {makeEncodingsLsu0Lda, 0, "LSU0.LDA.16", "0x:2:17 0x:1:3 D:6:3 IE:0:0 IRW:0:5 D:194:12"},
    {makeEncodingsLsu0Lda, 7, "LSU0.LDA.64", "0x:2:17 E:1:3 X:0:2 VEI:0:1 VRW:0:5 D:194:12"},
    {makeEncodingsLsu0Ldo, 2, "LSU0.LDO.64", "0X:2:15 D:0:2 VEI:0:1 IR:1:5 VRW:0:5 D:706:12"},
    {makeEncodingsLsu0Ldo, 5, "LSU0.LDO.64.L", "0X:2:15 D:1:3 IR:1:5 VW:0:5 D:706:12"},
    {makeEncodingsLsu0Ldcv, 0, "LSU0.LDCV.X32", "0x:3:4 D:0:1 IR:2:5 IR:1:5 VW:0:5 D:386:12"},
    {makeEncodingsLsu0Ldih, 0, "LSU0.LDIH", "0x:1:16 IW:0:5 D:898:11"},
    {makeEncodingsLsu0Ldil, 0, "LSU0.LDIL", "0x:1:16 IW:0:5 D:642:11"},
    {makeEncodingsLsu0St, 8, "LSU0.ST.32", "D:0:1 D:1:1 VE:1:2 D:0:1 D:1:3 X:0:2 VRR:1:5 IR:0:5 D:2434:12"},
    {makeEncodingsLsu0StiReg, 5, "LSU0.STI.64", "D:1:4 VE:0:1 D:1:1 IR:2:5 IR:1:5 VRR:0:5 D:2498:12"},
    {makeEncodingsLsu0StiReg, 6, "LSU0.STI.64", "D:2:5 D:0:1 IR:2:5 IR:1:5 IR:0:5 D:2498:12"},
    {makeEncodingsLsu0StLong, 4, "LSU0.ST.16",
     "D:0:1 D:0:1 D:0:1 D:1:1 D:10:4 IR:2:5 X:0:4 IE:0:1 VR:1:5 IRR:0:5 D:962:12"},
    {makeEncodingsLsu0StLong, 9, "LSU0.ST.32", "D:0:1 D:0:1 D:0:1 D:0:1 D:6:4 IR:2:5 X:0:5 VR:1:5 IR:0:5 D:962:12"},
    {makeEncodingsLsu0StLong, 18, "LSU0.ST.8", "D:0:1 D:0:1 D:0:1 D:0:1 D:15:4 IR:3:5 IR:2:5 VR:1:5 VR:0:5 D:962:12"},
    {makeEncodingsLsu0StLong, 23, "LSU0.ST.8",
     "D:0:1 D:0:1 D:1:1 D:0:1 D:14:4 X:0:3 VE:1:2 IR:2:5 VRR:1:5 IR:0:5 D:962:12"},
    {makeEncodingsLsu0StLong, 25, "LSU0.ST.8", "D:0:1 D:0:1 D:0:1 D:0:1 D:12:4 X:0:5 IR:2:5 IR:1:5 IR:0:5 D:962:12"},
    {makeEncodingsLsu0Sta, 6, "LSU0.STA.64", "0x:2:17 0x:1:3 X:0:2 VEI:0:1 VRR:0:5 D:1218:12"},
    {makeEncodingsLsu0Sto, 2, "LSU0.STO.64", "0X:2:15 D:4:3 IR:1:5 IR:0:5 D:1730:12"},
    {makeEncodingsLsu0Sto, 3, "LSU0.STO.64", "0X:2:15 D:0:2 VEI:0:1 IR:1:5 VRR:0:5 D:1730:12"},
    {makeEncodingsLsu0Stx, 12, "LSU0.STX.64",
     "X:0:4 D:1:1 VE:1:2 D:0:1 D:1:4 X:0:1 IR:2:5 VRR:1:5 IR:0:5 D:3266:12"},
    {makeEncodingsLsu0Stcv, 0, "LSU0.STCV.X32", "0x:3:4 D:0:1 IR:2:5 IR:1:5 VR:0:5 D:1410:12"},
    {makeEncodingsLsu0Cp, 2, "LSU0.CP.128", "D:8:5 X:0:5 VR:1:5 IW:0:5 D:1922:12"},
    {makeEncodingsLsu0Cp, 5, "LSU0.CP.16", "D:3:5 X:0:1 VE:0:3 IE:1:1 IRR:1:5 VRW:0:5 D:1922:12"},
    {makeEncodingsLsu0Cp, 19, "LSU0.CP.8", "D:11:4 IE:0:2 VE:1:4 VRR:1:5 IRW:0:5 D:1922:12"},
    {makeEncodingsLsu0CpLong, 13, "LSU0.CP.32",
     "X:0:2 D:0:1 D:0:1 D:6:4 IR:3:5 IR:2:5 IR:1:5 VW:0:5 D:2242:12"},
    {makeEncodingsLsu0CpLong, 15, "LSU0.CP.32",
     "X:0:2 D:0:1 D:1:1 D:7:4 IR:2:5 X:0:3 VE:1:2 VRR:1:5 VW:0:5 D:2242:12"},
    {makeEncodingsLsu0CpLong, 33, "LSU0.CP.8",
     "X:0:2 D:1:1 D:0:1 D:15:4 X:0:1 VE:0:4 IR:2:5 VR:1:5 VRW:0:5 D:2242:12"},
    {makeEncodingsLsu0LdConvert, 0, "LSU0.LD.128.16.R", "D:0:1 D:28:5 IR:1:5 VW:0:5 D:66:12"},
    {makeEncodingsLsu0LdConvert, 59, "LSU0.LDI.32.U8F.F16", "D:1:1 D:7:5 IR:1:5 IW:0:5 D:66:12"},
    {makeEncodingsLsu0LdiConvertReg, 0, "LSU0.LDI.128.16.R", "D:28:5 IR:2:5 IR:1:5 VW:0:5 D:130:12"},
    {makeEncodingsLsu0LdiConvertReg, 29, "LSU0.LDI.32.U8F.F16", "D:7:5 IR:2:5 IR:1:5 IW:0:5 D:130:12"},
    {makeEncodingsLsu0LdxConvert, 0, "LSU0.LDX.128.16.R", "D:28:5 IR:2:5 IR:1:5 VW:0:5 D:2178:12"},
    {makeEncodingsLsu0LdxConvert, 29, "LSU0.LDX.32.U8F.F16", "D:7:5 IR:2:5 IR:1:5 IW:0:5 D:2178:12"},
    {makeEncodingsLsu0StConvert, 0, "LSU0.ST.16.F16.U8", "D:0:1 D:15:5 IR:1:5 IR:0:5 D:0:1 D:1090:11"},
    {makeEncodingsLsu0StConvert, 83, "LSU0.STI.8.U32.U8S", "D:1:1 D:5:5 IR:1:5 IR:0:5 D:1:1 D:1090:11"},
    {makeEncodingsLsu0StiConvertReg, 0, "LSU0.STI.16.F16.U8", "D:15:5 IR:2:5 IR:1:5 IR:0:5 D:0:1 D:1154:11"},
    {makeEncodingsLsu0StiConvertReg, 41, "LSU0.STI.8.U32.U8S", "D:5:5 IR:2:5 IR:1:5 IR:0:5 D:1:1 D:1154:11"},
    {makeEncodingsLsu0StxConvert, 0, "LSU0.STX.16.F16.U8", "D:15:5 IR:2:5 IR:1:5 IR:0:5 D:0:1 D:1666:11"},
    {makeEncodingsLsu0StxConvert, 23, "LSU0.STX.64.F16.U8FS", "D:23:5 IR:2:5 IR:1:5 VR:0:5 D:1:1 D:1666:11"},
    {makeEncodingsLsu0StxConvert, 41, "LSU0.STX.8.U32.U8S", "D:5:5 IR:2:5 IR:1:5 IR:0:5 D:1:1 D:1666:11"},
    {makeEncodingsLsu0CacheLong, 1, "LSU0.CFLUSH", "0x:1:17 E:0:3 D:4:3 X:0:5 D:1986:12"},
    {makeEncodingsLsu0Cache, 0, "LSU0.BYPASS_OFF", "X:0:7 D:13:4 X:0:5 D:1858:12"},
    {makeEncodingsLsu0Cache, 11, "LSU0.CPFL2", "0X:1:7 D:3:4 IR:0:5 D:1858:12"},
    {makeEncodingsLsu0Swz8, 1, "LSU0.SWZS8", "Z:0:24 X:0:1 D:4:3 D:4034:12"},
    {makeEncodingsLsu0Swzm4, 5, "LSU0.SWZMV4.WORD", "O4:1:8 W:0:8 D:0:1 D:1:3 D:3970:12"},
    {makeEncodingsLsu0Swzm8, 0, "LSU0.SWZMC8.H", "D:0:4 O4:1:8 U:0:12 D:1:1 D:2:3 D:3778:12"},
};

TEST(GenBBruIauLsu0Rows, RowsWrittenOutInFull) {
    for (const WrittenRow& expected : WRITTEN_ROWS) {
        const EncodingTable rows = expected.builder();
        // An index beyond the builder's rows ends the test here, before the checks below would
        // read past the end.
        ASSERT_LT(expected.index, rows.size()) << expected.mnemonic;
        EXPECT_EQ(rows[expected.index].mnemonic, expected.mnemonic) << expected.index;
        EXPECT_EQ(fieldNotation(rows[expected.index]), expected.fields) << expected.mnemonic << ' ' << expected.index;
    }
}

// The reduced table drops every row that names a vector register; of these
// families it keeps exactly these rows.
struct KeptRows {
    const char* name;
    EncodingBuilder builder;
    // Positions in the builder's full output, in rising order, because the filter is expected to
    // keep the rows in their order. An empty list, as for Lsu0Ldcv and Lsu0Stcv, is compared with
    // a reduced size of 0.
    std::vector<size_t> kept;  // empty: every row
};

// Both ends are included, so range(0, 15) gives 16 indices and range(17, 29) gives 13. A first
// above last gives an empty list.
std::vector<size_t> range(size_t first, size_t last) {
    std::vector<size_t> indices;
    for (size_t i = first; i <= last; ++i) indices.push_back(i);
    return indices;
}

// The converting stores of 8 and 16 bits, from an integer register.
std::vector<size_t> integerStoreConversions() {
    // Keeps 20 of the 42 rows that each of the two builders using this list yields. In
    // makeEncodingsLsu0StxConvert, row 23 falls in the gap because it stores from VR:0, while row
    // 41 stores from IR:0 and stays.
    std::vector<size_t> kept = range(0, 15);
    for (size_t i : range(38, 41)) kept.push_back(i);
    return kept;
}

// The rows written out above show why an index is kept or dropped. In makeEncodingsLsu0StLong, row
// 25 has IR in all three register fields and is kept, while row 18 names VR and row 23 names VRR,
// so both go.
TEST(GenBBruIauLsu0Rows, ReducedTableKeepsTheIntegerForms) {
    // The lists hold 207 indices. Adding the 84 BRU and IAU rows, 22 cache control rows, 15
    // swizzles and the single rows of LSU0.LDIH and LSU0.LDIL, which name no vector register,
    // gives the 330 expected of the reduced platform table. A change to a list here therefore
    // moves that number too.
    const KeptRows cases[] = {
        {"Lsu0Lda", makeEncodingsLsu0Lda, {0, 1, 2, 3, 4, 5, 8, 9}},
        {"Lsu0Ld", makeEncodingsLsu0Ld, {2, 6, 10, 14, 19, 21, 23, 25}},
        {"Lsu0LdiReg", makeEncodingsLsu0LdiReg, {1, 4, 5, 7}},
        {"Lsu0LdLong", makeEncodingsLsu0LdLong, {0, 18, 26, 30}},
        {"Lsu0Ldo", makeEncodingsLsu0Ldo, {0, 1, 3, 6}},
        {"Lsu0Ldx", makeEncodingsLsu0Ldx, {2, 6, 10, 14}},
        {"Lsu0Ldcv", makeEncodingsLsu0Ldcv, {}},
        {"Lsu0Sta", makeEncodingsLsu0Sta, {0, 1, 2, 3, 4, 5, 8, 9}},
        {"Lsu0St", makeEncodingsLsu0St, {2, 6, 10, 14, 19, 21, 23, 25}},
        {"Lsu0StiReg", makeEncodingsLsu0StiReg, {1, 4, 6, 7}},
        {"Lsu0StLong", makeEncodingsLsu0StLong, {0, 25, 26, 30}},
        {"Lsu0Sto", makeEncodingsLsu0Sto, {0, 1, 2, 6}},
        {"Lsu0Stx", makeEncodingsLsu0Stx, {2, 6, 10, 14}},
        {"Lsu0Stcv", makeEncodingsLsu0Stcv, {}},
        {"Lsu0Cp", makeEncodingsLsu0Cp, {0, 4, 8, 12, 16}},
        {"Lsu0CpLong", makeEncodingsLsu0CpLong, {0, 4, 8, 22, 26, 30}},
        {"Lsu0LdConvert", makeEncodingsLsu0LdConvert, [] {
             // The second range is the first moved up by 30, half of the builder's 60 rows. Row 0
             // is an LSU0.LD form and row 59 an LSU0.LDI form, and the same positions survive in
             // both halves.
             std::vector<size_t> kept = range(17, 29);
             for (size_t i : range(47, 59)) kept.push_back(i);
             return kept;
         }()},
        {"Lsu0LdiConvertReg", makeEncodingsLsu0LdiConvertReg, range(17, 29)},
        {"Lsu0LdxConvert", makeEncodingsLsu0LdxConvert, range(17, 29)},
        {"Lsu0StConvert", makeEncodingsLsu0StConvert, [] {
             // The upper half repeats the pattern of the lower one: 42 to 57 is 0 to 15 moved up
             // by 42, and 80 to 83 is 38 to 41 moved likewise. That keeps 40 of 84 rows, twice the
             // number that integerStoreConversions lists.
             std::vector<size_t> kept = range(0, 15);
             for (size_t i : {38, 39, 40, 41}) kept.push_back(i);
             for (size_t i : range(42, 57)) kept.push_back(i);
             for (size_t i : {80, 81, 82, 83}) kept.push_back(i);
             return kept;
         }()},
        {"Lsu0StiConvertReg", makeEncodingsLsu0StiConvertReg, integerStoreConversions()},
        {"Lsu0StxConvert", makeEncodingsLsu0StxConvert, integerStoreConversions()},
    };
    for (const KeptRows& c : cases) {
        const EncodingTable all = c.builder();
        const EncodingTable reduced = withoutVectorRegisterRows(all);
        // A wrong size ends the test, since the loop below uses the positions of kept to index the
        // reduced table.
        ASSERT_EQ(reduced.size(), c.kept.size()) << c.name;
        for (size_t i = 0; i < c.kept.size(); ++i) {
            // Comparing position by position checks the order as well as the choice of rows. The
            // mnemonic is compared separately because the field text does not contain it.
            EXPECT_EQ(reduced[i].mnemonic, all[c.kept[i]].mnemonic) << c.name << ' ' << c.kept[i];
            EXPECT_EQ(fieldNotation(reduced[i]), fieldNotation(all[c.kept[i]])) << c.name << ' ' << c.kept[i];
        }
    }
    // BRU, IAU, cache control and swizzles name no vector register.
    for (EncodingBuilder builder : {makeEncodingsBruBra, makeEncodingsBruSwpReg, makeEncodingsIau,
                                    makeEncodingsLsu0CacheLong, makeEncodingsLsu0Cache, makeEncodingsLsu0Swz8,
                                    makeEncodingsLsu0Swzm4, makeEncodingsLsu0Swzm8}) {
        const EncodingTable all = builder();
        // This list has no name column, so a failure is labelled with the mnemonic of the
        // builder's first row. Two of the twelve BRU builders stand for their family here; the
        // others are covered by the count of 330 in the platform test.
        EXPECT_EQ(withoutVectorRegisterRows(all).size(), all.size()) << all.front().mnemonic;
    }
}

// Mnemonics whose every row names a vector register are absent from the
// reduced table, while the integer forms of their neighbours stay.
TEST(GenBBruIauLsu0Rows, ReducedPlatformTableLacksTheVectorOnlyMnemonics) {
    const EncodingTable reduced = makeEncodingTableCv6x5xNN();
    for (const char* absent : {"LSU0.LDCV.X32", "LSU0.LD.128", "LSU0.LDI.128", "LSU0.LDX.128", "LSU0.LDO.64.H",
                               "LSU0.LDO.64.L", "LSU0.STCV.X32", "LSU0.ST.128", "LSU0.STI.128", "LSU0.STX.128",
                               "LSU0.STO.64.H", "LSU0.STO.64.L", "LSU0.LD.128.16.R", "LSU0.STX.40.U32.RAW10"})
        EXPECT_TRUE(rowsOf(reduced, absent).empty()) << absent;
    // makeEncodingsLsu0Cp also yields an LSU0.CP.128 row that names VR:1. That one is dropped, so
    // the single row left is a form without a vector register.
    EXPECT_EQ(rowsOf(reduced, "LSU0.CP.128").size(), 1u);
    EXPECT_EQ(rowsOf(reduced, "LSU0.CP.32").size(), 1u);
    EXPECT_EQ(rowsOf(reduced, "LSU0.LD.32.U8.U32").size(), 1u);
    EXPECT_EQ(rowsOf(reduced, "LSU0.SWZMV8.L").size(), 1u);
    EXPECT_EQ(rowsOf(reduced, "BRU.SWP").size(), 2u);
    // makeEncodingsIau loses no row in the reduction, so every IAU.ADD row has to be present here.
    EXPECT_EQ(rowsOf(reduced, "IAU.ADD").size(), 2u);
}

// The three generation-B tables hold these families' rows: all 673 in the
// cv6x1x and cv6x5x tables, the 330 without a vector register in the reduced
// one; the BRU rows come first, right after the NOP row.
TEST(GenBBruIauLsu0Rows, PlatformTablesHoldTheFamilies) {
    // Adds the truth value as 0 or 1 per row. The units are matched by name, so the NOP row at the
    // front stays out of the count and the result can be compared with the sum of the family
    // totals.
    auto familyRows = [](const EncodingTable& table) {
        size_t count = 0;
        for (const EncodingEntry& row : table) {
            const std::string unit = unitOf(row.mnemonic);
            count += unit == "BRU" || unit == "IAU" || unit == "LSU0";
        }
        return count;
    };
    const EncodingTable cv6312 = makeEncodingTableCv6312();
    EXPECT_EQ(familyRows(cv6312), 673u);
    EXPECT_EQ(familyRows(makeEncodingTableCv6x5x()), 673u);
    EXPECT_EQ(familyRows(makeEncodingTableCv6x5xNN()), 330u);
    // Guards the fixed positions read below, the highest of which is 21.
    ASSERT_GT(cv6312.size(), 22u);
    EXPECT_EQ(cv6312[0].mnemonic, "NOP");
    EXPECT_EQ(fieldNotation(cv6312[1]), "BS:1:8 0X:0:16 D:199:8");
    // With NOP at 0, the 21 BRU rows take positions 1 to 21, so this is the last of them. Its text
    // is that of the one row from makeEncodingsBruSwpReg, which has to stay at the end of the BRU
    // block.
    EXPECT_EQ(cv6312[21].mnemonic, "BRU.SWP");
    EXPECT_EQ(fieldNotation(cv6312[21]), "BS:2:8 IW:0:5 IR:1:5 D:135:10");
}

}  // namespace
