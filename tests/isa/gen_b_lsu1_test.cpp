// Rows of the generation-B LSU1 builders: the count and word width of every
// builder, the rows written out in full, the regularities that tie the codes
// of one family together, how each builder mirrors its LSU0 twin, and what
// the "nn" core variant keeps.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "assembler/platforms.h"
#include "isa/encoding_row_queries.h"
#include "isa/gen_b_builders.h"

namespace gen_b_lsu1_test {

// Compares the whole kind name by its characters, so "VR" does not match a "VRR" or "VRW" field.
// Callers that want every vector-register kind have to ask for each of the four names.
bool lsu1HasKind(const EncodingEntry& row, const char* kind) {
    for (const EncodingField& f : row.fields)
        if (std::strcmp(f.kind, kind) == 0) return true;
    return false;
}

// The value of the n-th field (0-based), which the caller knows to be "D".
int32_t lsu1ConstantAt(const EncodingEntry& row, size_t n) {
    // A field of another kind is recorded as a failure but does not stop the test; the function
    // still returns that field's arg, so a second mismatch may follow in the caller.
    EXPECT_STREQ(row.fields.at(n).kind, "D") << row.mnemonic;
    return row.fields.at(n).arg;
}

// One line of expectations per builder. The count test, the lookup by name and the "nn" test all
// read the same array, so a builder that gains or loses rows needs its numbers changed here and in
// the 589 total.
struct BuilderCase {
    const char* name;
    // A pointer to the builder, not its result: each call makes the rows anew, so tests may change
    // or sort what they get without affecting one another.
    EncodingBuilder builder;
    size_t rows;
    int32_t wordWidth;
    size_t keptByNn;  // rows without a vector-register field
};

// The names are lookup keys for rowsOfBuilder, and the other case tables repeat them as strings. A
// renamed entry compiles but fails at run time until those strings follow. keptByNn equals rows
// for the cache and SWZ builders, whose rows name no vector register, and is 0 for Ldcv and Stcv,
// whose single row does.
const BuilderCase BUILDERS[] = {
    {"Cp", makeEncodingsLsu1Cp, 20, 32, 5},
    {"CpLong", makeEncodingsLsu1CpLong, 34, 40, 6},
    {"Lda", makeEncodingsLsu1Lda, 10, 40, 8},
    {"Ldcv", makeEncodingsLsu1Ldcv, 1, 32, 0},
    {"Ld", makeEncodingsLsu1Ld, 27, 32, 8},
    {"LdiReg", makeEncodingsLsu1LdiReg, 9, 33, 4},
    {"LdLong", makeEncodingsLsu1LdLong, 32, 40, 4},
    {"Ldih", makeEncodingsLsu1Ldih, 1, 32, 1},
    {"Ldil", makeEncodingsLsu1Ldil, 1, 32, 1},
    {"Ldo", makeEncodingsLsu1Ldo, 7, 40, 4},
    {"LdConvert", makeEncodingsLsu1LdConvert, 60, 28, 26},
    {"LdiConvertReg", makeEncodingsLsu1LdiConvertReg, 30, 32, 13},
    {"Ldx", makeEncodingsLsu1Ldx, 18, 40, 4},
    {"LdxConvert", makeEncodingsLsu1LdxConvert, 30, 32, 13},
    {"CacheLong", makeEncodingsLsu1CacheLong, 10, 40, 10},
    {"Cache", makeEncodingsLsu1Cache, 12, 28, 12},
    {"Sta", makeEncodingsLsu1Sta, 10, 40, 8},
    {"Stcv", makeEncodingsLsu1Stcv, 1, 32, 0},
    {"St", makeEncodingsLsu1St, 27, 32, 8},
    {"StiReg", makeEncodingsLsu1StiReg, 9, 33, 4},
    {"StLong", makeEncodingsLsu1StLong, 32, 40, 4},
    {"Sto", makeEncodingsLsu1Sto, 7, 40, 4},
    {"StConvert", makeEncodingsLsu1StConvert, 84, 28, 40},
    {"StiConvertReg", makeEncodingsLsu1StiConvertReg, 42, 32, 20},
    {"Stx", makeEncodingsLsu1Stx, 18, 40, 4},
    {"StxConvert", makeEncodingsLsu1StxConvert, 42, 32, 20},
    {"Swz8", makeEncodingsLsu1Swz8, 3, 40, 3},
    {"Swzm4", makeEncodingsLsu1Swzm4, 6, 32, 6},
    {"Swzm8", makeEncodingsLsu1Swzm8, 6, 40, 6},
};

// Linear lookup that runs the builder on a match. An unknown name gives an empty table, and a loop
// over that runs no checks, so the failure recorded below is what makes a mistyped name visible.
EncodingTable rowsOfBuilder(const std::string& name) {
    for (const BuilderCase& b : BUILDERS)
        if (name == b.name) return b.builder();
    // ADD_FAILURE can be used in a function that returns a value; the fatal googletest macros
    // return without one and need a void function.
    ADD_FAILURE() << "no builder " << name;
    return {};
}

// The size class in the low byte must be the one whose LSU1 payload width
// (20, 24, 32 bits) is the narrowest that holds the word less its low byte.
int32_t expectedSizeClass(int32_t wordWidth) {
    // Worked through for the widths in use: 28 leaves 20 and gives class 1, 32 leaves 24 and gives
    // class 2, 33 leaves 25 and already needs class 3, as does 40 with 32.
    const int32_t payload = wordWidth - 8;
    return payload <= 20 ? 1 : payload <= 24 ? 2 : 3;
}

TEST(GenBLsu1Rows, EveryBuilderHasItsCountWidthAndSizeClass) {
    size_t total = 0;
    for (const BuilderCase& b : BUILDERS) {
        SCOPED_TRACE(b.name);
        const EncodingTable rows = b.builder();
        EXPECT_EQ(rows.size(), b.rows);
        total += rows.size();
        for (const EncodingEntry& row : rows) {
            // rfind with start position 0 can match at the very beginning or not at all, so this
            // is a prefix test that does not scan the rest of the name.
            EXPECT_EQ(row.mnemonic.rfind("LSU1.", 0), 0u) << row.mnemonic;
            EXPECT_EQ(wordWidth(row), b.wordWidth) << row.mnemonic;
            EXPECT_EQ(sizeClassOf(row), expectedSizeClass(b.wordWidth)) << row.mnemonic;
            // The last field is the opcode field, which ends in the low byte of the word. Its low
            // six bits are the unit: 1929 is 30 * 64 + 9. The two bits above them follow the size
            // class: 1929 has low byte 137 = 2 * 64 + 9 in a 32-bit word, and 201 = 3 * 64 + 9
            // closes a 40-bit one.
            EXPECT_EQ(row.fields.back().arg & 0x3F, 9) << row.mnemonic;  // the LSU1 unit code
        }
    }
    // The sum of the rows column. It catches an entry dropped from BUILDERS, which the checks
    // inside the loop would not notice.
    EXPECT_EQ(total, 589u);
}

// The rows of the families as the tables write them out, by builder and
// 1-based position in its result.
struct WrittenRowCase {
    const char* builder;
    // Must be 1 or more, as the test subtracts 1 to get the index.
    size_t position;
    const char* mnemonic;
    // Fields run from the top bit down, each as kind:arg:width, and the widths add up to the word:
    // "D:2:8 X:0:2 IR:1:5 IW:0:5 D:1929:12" is 8 + 2 + 5 + 5 + 12 = 32. For a "D" field arg is the
    // constant itself; for a register field it is the operand's position.
    const char* fields;
};

// Some builders are listed in full, others by a few sample rows. In the LDI, STI, LDX and STX rows
// a five-bit group gives the size by where its leading 1 stands, with the element index or unused
// bits after it: D:1:1 IE:0:4 for 8 bits, D:1:2 IE:0:3 for 16, D:1:3 VE:0:2 for 32, D:1:4 VE:0:1
// for 64 and D:0:5 for 128. D:4:5 and D:2:5 are the 32 and 64 patterns written as one constant.
const WrittenRowCase WRITTEN_ROWS[] = {
    {"Cp", 1, "LSU1.CP.128", "D:2:8 X:0:2 IR:1:5 IW:0:5 D:1929:12"},
    {"Cp", 2, "LSU1.CP.128", "D:3:8 X:0:2 IR:1:5 VW:0:5 D:1929:12"},
    {"Cp", 3, "LSU1.CP.128", "D:8:5 X:0:5 VR:1:5 IW:0:5 D:1929:12"},
    {"Cp", 4, "LSU1.CP.128", "D:9:5 X:0:5 VR:1:5 VW:0:5 D:1929:12"},
    {"Cp", 5, "LSU1.CP.16", "D:2:5 X:0:3 IE:0:1 IE:1:1 IRR:1:5 IRW:0:5 D:1929:12"},
    {"Cp", 6, "LSU1.CP.16", "D:3:5 X:0:1 VE:0:3 IE:1:1 IRR:1:5 VRW:0:5 D:1929:12"},
    {"Cp", 7, "LSU1.CP.16", "D:9:4 X:0:2 IE:0:1 VE:1:3 VRR:1:5 IRW:0:5 D:1929:12"},
    {"Cp", 8, "LSU1.CP.16", "D:10:4 VE:0:3 VE:1:3 VRR:1:5 VRW:0:5 D:1929:12"},
    {"Cp", 9, "LSU1.CP.32", "D:2:6 X:0:4 IR:1:5 IW:0:5 D:1929:12"},
    {"Cp", 10, "LSU1.CP.32", "D:3:6 X:0:2 VE:0:2 IR:1:5 VRW:0:5 D:1929:12"},
    {"Cp", 11, "LSU1.CP.32", "D:7:4 X:0:4 VE:1:2 VRR:1:5 IW:0:5 D:1929:12"},
    {"Cp", 12, "LSU1.CP.32", "D:8:4 X:0:2 VE:0:2 VE:1:2 VRR:1:5 VRW:0:5 D:1929:12"},
    {"Cp", 13, "LSU1.CP.64", "D:2:7 X:0:3 IR:1:5 IW:0:5 D:1929:12"},
    {"Cp", 14, "LSU1.CP.64", "D:3:7 X:0:2 VE:0:1 IR:1:5 VRW:0:5 D:1929:12"},
    {"Cp", 15, "LSU1.CP.64", "D:5:4 X:0:5 VE:1:1 VRR:1:5 IW:0:5 D:1929:12"},
    {"Cp", 16, "LSU1.CP.64", "D:6:4 X:0:4 VE:0:1 VE:1:1 VRR:1:5 VRW:0:5 D:1929:12"},
    {"Cp", 17, "LSU1.CP.8", "D:2:4 X:0:2 IE:0:2 IE:1:2 IRR:1:5 IRW:0:5 D:1929:12"},
    {"Cp", 18, "LSU1.CP.8", "D:3:2 VE:0:4 VE:1:4 VRR:1:5 VRW:0:5 D:1929:12"},
    {"Cp", 19, "LSU1.CP.8", "D:3:4 VE:0:4 IE:1:2 IRR:1:5 VRW:0:5 D:1929:12"},
    {"Cp", 20, "LSU1.CP.8", "D:11:4 IE:0:2 VE:1:4 VRR:1:5 IRW:0:5 D:1929:12"},
    {"LdiReg", 1, "LSU1.LDI.128", "D:0:5 D:1:1 IR:2:5 IR:1:5 VW:0:5 D:3529:12"},
    {"LdiReg", 2, "LSU1.LDI.16", "D:1:2 IE:0:3 D:0:1 IR:2:5 IR:1:5 IRW:0:5 D:3529:12"},
    {"LdiReg", 3, "LSU1.LDI.16", "D:1:2 VE:0:3 D:1:1 IR:2:5 IR:1:5 VRW:0:5 D:3529:12"},
    {"LdiReg", 4, "LSU1.LDI.32", "D:1:3 VE:0:2 D:1:1 IR:2:5 IR:1:5 VRW:0:5 D:3529:12"},
    {"LdiReg", 5, "LSU1.LDI.32", "D:4:5 D:0:1 IR:2:5 IR:1:5 IW:0:5 D:3529:12"},
    {"LdiReg", 6, "LSU1.LDI.64", "D:2:5 D:0:1 IR:2:5 IR:1:5 IW:0:5 D:3529:12"},
    {"LdiReg", 7, "LSU1.LDI.64", "D:1:4 VE:0:1 D:1:1 IR:2:5 IR:1:5 VRW:0:5 D:3529:12"},
    {"LdiReg", 8, "LSU1.LDI.8", "D:1:1 IE:0:4 D:0:1 IR:2:5 IR:1:5 IRW:0:5 D:3529:12"},
    {"LdiReg", 9, "LSU1.LDI.8", "D:1:1 VE:0:4 D:1:1 IR:2:5 IR:1:5 VRW:0:5 D:3529:12"},
    {"Lda", 1, "LSU1.LDA.16", "0x:2:17 0x:1:3 D:6:3 IE:0:0 IRW:0:5 D:201:12"},
    {"Lda", 2, "LSU1.LDA.16", "0x:2:17 E:1:3 D:6:3 IE:0:0 IRW:0:5 D:201:12"},
    {"Lda", 3, "LSU1.LDA.32", "0x:2:17 0x:1:3 D:5:3 IW:0:5 D:201:12"},
    {"Lda", 4, "LSU1.LDA.32", "0x:2:17 E:1:3 D:5:3 IW:0:5 D:201:12"},
    {"Lda", 5, "LSU1.LDA.64", "0x:2:17 0x:1:3 D:4:3 IW:0:5 D:201:12"},
    {"Lda", 6, "LSU1.LDA.64", "0x:2:17 E:1:3 D:4:3 IW:0:5 D:201:12"},
    {"Lda", 7, "LSU1.LDA.64", "0x:2:17 0x:1:3 X:0:2 VEI:0:1 VRW:0:5 D:201:12"},
    {"Lda", 8, "LSU1.LDA.64", "0x:2:17 E:1:3 X:0:2 VEI:0:1 VRW:0:5 D:201:12"},
    {"Lda", 9, "LSU1.LDA.8", "0x:2:17 0x:1:3 D:7:3 IE:0:0 IRW:0:5 D:201:12"},
    {"Lda", 10, "LSU1.LDA.8", "0x:2:17 E:1:3 D:7:3 IE:0:0 IRW:0:5 D:201:12"},
    {"Ldcv", 1, "LSU1.LDCV.X32", "0x:3:4 D:0:1 IR:2:5 IR:1:5 VW:0:5 D:393:12"},
    {"Ldih", 1, "LSU1.LDIH", "0x:1:16 IW:0:5 D:905:11"},
    {"Ldil", 1, "LSU1.LDIL", "0x:1:16 IW:0:5 D:649:11"},
    {"Ldo", 1, "LSU1.LDO.16", "0X:2:15 D:6:3 IE:0:0 IR:1:5 IRW:0:5 D:713:12"},
    {"Ldo", 2, "LSU1.LDO.32", "0X:2:15 D:5:3 IR:1:5 IW:0:5 D:713:12"},
    {"Ldo", 3, "LSU1.LDO.64", "0X:2:15 D:0:2 VEI:0:1 IR:1:5 VRW:0:5 D:713:12"},
    {"Ldo", 4, "LSU1.LDO.64", "0X:2:15 D:4:3 IR:1:5 IW:0:5 D:713:12"},
    {"Ldo", 5, "LSU1.LDO.64.H", "0X:2:15 D:0:3 IR:1:5 VW:0:5 D:713:12"},
    {"Ldo", 6, "LSU1.LDO.64.L", "0X:2:15 D:1:3 IR:1:5 VW:0:5 D:713:12"},
    {"Ldo", 7, "LSU1.LDO.8", "0X:2:15 D:7:3 IE:0:0 IR:1:5 IRW:0:5 D:713:12"},
    {"Ldx", 1, "LSU1.LDX.128", "X:0:4 D:0:1 X:0:2 D:1:1 D:0:5 IR:2:5 IR:1:5 VW:0:5 D:3017:12"},
    {"Ldx", 2, "LSU1.LDX.128", "X:0:4 D:1:1 VE:1:2 D:1:1 D:0:5 IR:2:5 VRR:1:5 VW:0:5 D:3017:12"},
    {"Ldx", 3, "LSU1.LDX.16", "X:0:4 D:0:1 X:0:2 D:0:1 D:1:2 IE:0:3 IR:2:5 IR:1:5 IRW:0:5 D:3017:12"},
    {"Ldx", 4, "LSU1.LDX.16", "X:0:4 D:0:1 X:0:2 D:1:1 D:1:2 VE:0:3 IR:2:5 IR:1:5 VRW:0:5 D:3017:12"},
    {"Ldx", 5, "LSU1.LDX.16", "X:0:4 D:1:1 VE:1:2 D:0:1 D:1:2 IE:0:3 IR:2:5 VRR:1:5 IRW:0:5 D:3017:12"},
    {"Ldx", 6, "LSU1.LDX.16", "X:0:4 D:1:1 VE:1:2 D:1:1 D:1:2 VE:0:3 IR:2:5 VRR:1:5 VRW:0:5 D:3017:12"},
    {"Ldx", 7, "LSU1.LDX.32", "X:0:4 D:0:1 X:0:2 D:0:1 D:1:3 X:0:2 IR:2:5 IR:1:5 IW:0:5 D:3017:12"},
    {"Ldx", 8, "LSU1.LDX.32", "X:0:4 D:0:1 X:0:2 D:1:1 D:1:3 VE:0:2 IR:2:5 IR:1:5 VRW:0:5 D:3017:12"},
    {"Ldx", 9, "LSU1.LDX.32", "X:0:4 D:1:1 VE:1:2 D:0:1 D:1:3 X:0:2 IR:2:5 VRR:1:5 IW:0:5 D:3017:12"},
    {"Ldx", 10, "LSU1.LDX.32", "X:0:4 D:1:1 VE:1:2 D:1:1 D:1:3 VE:0:2 IR:2:5 VRR:1:5 VRW:0:5 D:3017:12"},
    {"Ldx", 11, "LSU1.LDX.64", "X:0:4 D:0:1 X:0:2 D:0:1 D:1:4 X:0:1 IR:2:5 IR:1:5 IW:0:5 D:3017:12"},
    {"Ldx", 12, "LSU1.LDX.64", "X:0:4 D:0:1 X:0:2 D:1:1 D:1:4 VE:0:1 IR:2:5 IR:1:5 VRW:0:5 D:3017:12"},
    {"Ldx", 13, "LSU1.LDX.64", "X:0:4 D:1:1 VE:1:2 D:0:1 D:1:4 X:0:1 IR:2:5 VRR:1:5 IW:0:5 D:3017:12"},
    {"Ldx", 14, "LSU1.LDX.64", "X:0:4 D:1:1 VE:1:2 D:1:1 D:1:4 VE:0:1 IR:2:5 VRR:1:5 VRW:0:5 D:3017:12"},
    {"Ldx", 15, "LSU1.LDX.8", "X:0:4 D:0:1 X:0:2 D:0:1 D:1:1 IE:0:4 IR:2:5 IR:1:5 IRW:0:5 D:3017:12"},
    {"Ldx", 16, "LSU1.LDX.8", "X:0:4 D:0:1 X:0:2 D:1:1 D:1:1 VE:0:4 IR:2:5 IR:1:5 VRW:0:5 D:3017:12"},
    {"Ldx", 17, "LSU1.LDX.8", "X:0:4 D:1:1 VE:1:2 D:0:1 D:1:1 IE:0:4 IR:2:5 VRR:1:5 IRW:0:5 D:3017:12"},
    {"Ldx", 18, "LSU1.LDX.8", "X:0:4 D:1:1 VE:1:2 D:1:1 D:1:1 VE:0:4 IR:2:5 VRR:1:5 VRW:0:5 D:3017:12"},
    {"StiReg", 1, "LSU1.STI.128", "D:0:5 D:1:1 IR:2:5 IR:1:5 VR:0:5 D:2505:12"},
    {"StiReg", 2, "LSU1.STI.16", "D:1:2 IE:0:3 D:0:1 IR:2:5 IR:1:5 IRR:0:5 D:2505:12"},
    {"StiReg", 3, "LSU1.STI.16", "D:1:2 VE:0:3 D:1:1 IR:2:5 IR:1:5 VRR:0:5 D:2505:12"},
    {"StiReg", 4, "LSU1.STI.32", "D:1:3 VE:0:2 D:1:1 IR:2:5 IR:1:5 VRR:0:5 D:2505:12"},
    {"StiReg", 5, "LSU1.STI.32", "D:4:5 D:0:1 IR:2:5 IR:1:5 IR:0:5 D:2505:12"},
    {"StiReg", 6, "LSU1.STI.64", "D:1:4 VE:0:1 D:1:1 IR:2:5 IR:1:5 VRR:0:5 D:2505:12"},
    {"StiReg", 7, "LSU1.STI.64", "D:2:5 D:0:1 IR:2:5 IR:1:5 IR:0:5 D:2505:12"},
    {"StiReg", 8, "LSU1.STI.8", "D:1:1 IE:0:4 D:0:1 IR:2:5 IR:1:5 IRR:0:5 D:2505:12"},
    {"StiReg", 9, "LSU1.STI.8", "D:1:1 VE:0:4 D:1:1 IR:2:5 IR:1:5 VRR:0:5 D:2505:12"},
    {"Stcv", 1, "LSU1.STCV.X32", "0x:3:4 D:0:1 IR:2:5 IR:1:5 VR:0:5 D:1417:12"},
    {"Sto", 1, "LSU1.STO.16", "0X:2:15 D:6:3 IE:0:0 IR:1:5 IRR:0:5 D:1737:12"},
    {"Sto", 2, "LSU1.STO.32", "0X:2:15 D:5:3 IR:1:5 IR:0:5 D:1737:12"},
    {"Sto", 3, "LSU1.STO.64", "0X:2:15 D:0:2 VEI:0:1 IR:1:5 VRR:0:5 D:1737:12"},
    {"Sto", 4, "LSU1.STO.64", "0X:2:15 D:4:3 IR:1:5 IR:0:5 D:1737:12"},
    {"Sto", 5, "LSU1.STO.64.H", "0X:2:15 D:0:3 IR:1:5 VR:0:5 D:1737:12"},
    {"Sto", 6, "LSU1.STO.64.L", "0X:2:15 D:1:3 IR:1:5 VR:0:5 D:1737:12"},
    {"Sto", 7, "LSU1.STO.8", "0X:2:15 D:7:3 IE:0:0 IR:1:5 IRR:0:5 D:1737:12"},
    {"Stx", 1, "LSU1.STX.128", "X:0:4 D:0:1 X:0:2 D:1:1 D:0:5 IR:2:5 IR:1:5 VR:0:5 D:3273:12"},
    {"Stx", 2, "LSU1.STX.128", "X:0:4 D:1:1 VE:1:2 D:1:1 D:0:5 IR:2:5 VRR:1:5 VR:0:5 D:3273:12"},
    {"Stx", 3, "LSU1.STX.16", "X:0:4 D:0:1 X:0:2 D:0:1 D:1:2 IE:0:3 IR:2:5 IR:1:5 IRR:0:5 D:3273:12"},
    {"Stx", 4, "LSU1.STX.16", "X:0:4 D:0:1 X:0:2 D:1:1 D:1:2 VE:0:3 IR:2:5 IR:1:5 VRR:0:5 D:3273:12"},
    {"Stx", 5, "LSU1.STX.16", "X:0:4 D:1:1 VE:1:2 D:0:1 D:1:2 IE:0:3 IR:2:5 VRR:1:5 IRR:0:5 D:3273:12"},
    {"Stx", 6, "LSU1.STX.16", "X:0:4 D:1:1 VE:1:2 D:1:1 D:1:2 VE:0:3 IR:2:5 VRR:1:5 VRR:0:5 D:3273:12"},
    {"Stx", 7, "LSU1.STX.32", "X:0:4 D:0:1 X:0:2 D:0:1 D:1:3 X:0:2 IR:2:5 IR:1:5 IR:0:5 D:3273:12"},
    {"Stx", 8, "LSU1.STX.32", "X:0:4 D:0:1 X:0:2 D:1:1 D:1:3 VE:0:2 IR:2:5 IR:1:5 VRR:0:5 D:3273:12"},
    {"Stx", 9, "LSU1.STX.32", "X:0:4 D:1:1 VE:1:2 D:0:1 D:1:3 X:0:2 IR:2:5 VRR:1:5 IR:0:5 D:3273:12"},
    {"Stx", 10, "LSU1.STX.32", "X:0:4 D:1:1 VE:1:2 D:1:1 D:1:3 VE:0:2 IR:2:5 VRR:1:5 VRR:0:5 D:3273:12"},
    {"Stx", 11, "LSU1.STX.64", "X:0:4 D:0:1 X:0:2 D:0:1 D:1:4 X:0:1 IR:2:5 IR:1:5 IR:0:5 D:3273:12"},
    {"Stx", 12, "LSU1.STX.64", "X:0:4 D:0:1 X:0:2 D:1:1 D:1:4 VE:0:1 IR:2:5 IR:1:5 VRR:0:5 D:3273:12"},
    {"Stx", 13, "LSU1.STX.64", "X:0:4 D:1:1 VE:1:2 D:0:1 D:1:4 X:0:1 IR:2:5 VRR:1:5 IR:0:5 D:3273:12"},
    {"Stx", 14, "LSU1.STX.64", "X:0:4 D:1:1 VE:1:2 D:1:1 D:1:4 VE:0:1 IR:2:5 VRR:1:5 VRR:0:5 D:3273:12"},
    {"Stx", 15, "LSU1.STX.8", "X:0:4 D:0:1 X:0:2 D:0:1 D:1:1 IE:0:4 IR:2:5 IR:1:5 IRR:0:5 D:3273:12"},
    {"Stx", 16, "LSU1.STX.8", "X:0:4 D:0:1 X:0:2 D:1:1 D:1:1 VE:0:4 IR:2:5 IR:1:5 VRR:0:5 D:3273:12"},
    {"Stx", 17, "LSU1.STX.8", "X:0:4 D:1:1 VE:1:2 D:0:1 D:1:1 IE:0:4 IR:2:5 VRR:1:5 IRR:0:5 D:3273:12"},
    {"Stx", 18, "LSU1.STX.8", "X:0:4 D:1:1 VE:1:2 D:1:1 D:1:1 VE:0:4 IR:2:5 VRR:1:5 VRR:0:5 D:3273:12"},
    {"Swz8", 1, "LSU1.SWZC8", "Z:0:24 X:0:1 D:2:3 D:4041:12"},
    {"Swz8", 2, "LSU1.SWZS8", "Z:0:24 X:0:1 D:4:3 D:4041:12"},
    {"Swz8", 3, "LSU1.SWZV8", "Z:0:24 X:0:1 D:1:3 D:4041:12"},
    {"Swzm4", 1, "LSU1.SWZMC4.BYTE", "O4:1:8 W:0:8 D:1:1 D:2:3 D:3977:12"},
    {"Swzm4", 2, "LSU1.SWZMC4.WORD", "O4:1:8 W:0:8 D:0:1 D:2:3 D:3977:12"},
    {"Swzm4", 3, "LSU1.SWZMS4.BYTE", "O4:1:8 W:0:8 D:1:1 D:4:3 D:3977:12"},
    {"Swzm4", 4, "LSU1.SWZMS4.WORD", "O4:1:8 W:0:8 D:0:1 D:4:3 D:3977:12"},
    {"Swzm4", 5, "LSU1.SWZMV4.BYTE", "O4:1:8 W:0:8 D:1:1 D:1:3 D:3977:12"},
    {"Swzm4", 6, "LSU1.SWZMV4.WORD", "O4:1:8 W:0:8 D:0:1 D:1:3 D:3977:12"},
    {"Swzm8", 1, "LSU1.SWZMC8.H", "D:0:4 O4:1:8 U:0:12 D:1:1 D:2:3 D:3785:12"},
    {"Swzm8", 2, "LSU1.SWZMC8.L", "D:0:4 O4:1:8 U:0:12 D:0:1 D:2:3 D:3785:12"},
    {"Swzm8", 3, "LSU1.SWZMS8.H", "D:0:4 O4:1:8 U:0:12 D:1:1 D:4:3 D:3785:12"},
    {"Swzm8", 4, "LSU1.SWZMS8.L", "D:0:4 O4:1:8 U:0:12 D:0:1 D:4:3 D:3785:12"},
    {"Swzm8", 5, "LSU1.SWZMV8.H", "D:0:4 O4:1:8 U:0:12 D:1:1 D:1:3 D:3785:12"},
    {"Swzm8", 6, "LSU1.SWZMV8.L", "D:0:4 O4:1:8 U:0:12 D:0:1 D:1:3 D:3785:12"},
    {"Ld", 6, "LSU1.LD.16", "D:0:1 D:1:1 VE:1:2 D:1:1 D:1:2 VE:0:3 VRR:1:5 VRW:0:5 D:3465:12"},
    {"St", 2, "LSU1.ST.128", "D:0:1 D:1:1 VE:1:2 D:1:1 D:0:5 VRR:1:5 VR:0:5 D:2441:12"},
    {"St", 3, "LSU1.ST.16", "D:0:1 D:0:1 X:0:2 D:0:1 D:1:2 IE:0:3 IR:1:5 IRR:0:5 D:2441:12"},
    {"StLong", 23, "LSU1.ST.8", "D:0:1 D:0:1 D:0:1 D:1:1 D:14:4 IR:2:5 X:0:3 IE:0:2 VR:1:5 IRR:0:5 D:969:12"},
    {"StLong", 25, "LSU1.ST.8", "D:0:1 D:0:1 D:1:1 D:0:1 D:14:4 X:0:3 VE:1:2 IR:2:5 VRR:1:5 IR:0:5 D:969:12"},
    {"Sta", 1, "LSU1.STA.16", "0x:2:17 0x:1:3 D:6:3 IE:0:0 IRR:0:5 D:1225:12"},
    {"Sta", 8, "LSU1.STA.64", "0x:2:17 E:1:3 X:0:2 VEI:0:1 VRR:0:5 D:1225:12"},
    {"LdConvert", 14, "LSU1.LD.128.U8.F16", "D:0:1 D:14:5 IR:1:5 VW:0:5 D:73:12"},
    {"LdiConvertReg", 28, "LSU1.LDI.32.U8.U16", "D:6:5 IR:2:5 IR:1:5 IW:0:5 D:137:12"},
    {"CpLong", 1, "LSU1.CP.16", "X:0:2 D:0:1 D:0:1 D:8:4 IR:3:5 IR:2:5 IR:1:5 IW:0:5 D:2249:12"},
    {"CpLong", 34, "LSU1.CP.8", "X:0:2 D:1:1 D:0:1 D:15:4 X:0:1 VE:0:4 IR:2:5 VR:1:5 VRW:0:5 D:2249:12"},
    {"LdLong", 4, "LSU1.LD.16", "D:0:1 D:0:1 D:0:1 D:1:1 D:10:4 IR:2:5 X:0:4 IE:0:1 VR:1:5 IRW:0:5 D:2761:12"},
    {"LdLong", 10, "LSU1.LD.32", "D:0:1 D:0:1 D:0:1 D:1:1 D:6:4 IR:2:5 X:0:5 VR:1:5 IW:0:5 D:2761:12"},
};

TEST(GenBLsu1Rows, WrittenOutRowsAreBuiltAsWritten) {
    // Holds each builder's result after its first use, so a builder with many written rows runs
    // once and the rows above may be listed in any order.
    std::map<std::string, EncodingTable> built;
    for (const WrittenRowCase& c : WRITTEN_ROWS) {
        SCOPED_TRACE(std::string(c.builder) + " row " + std::to_string(c.position));
        // try_emplace inserts an empty table if the name is new and leaves an existing one alone;
        // added tells which happened, and so whether the builder still has to run.
        auto [at, added] = built.try_emplace(c.builder);
        if (added) at->second = rowsOfBuilder(c.builder);
        // Fatal on purpose of the next line, which indexes without a bounds check. A failed lookup
        // also ends here, because its table is empty.
        ASSERT_LE(c.position, at->second.size());
        const EncodingEntry& row = at->second[c.position - 1];
        // The left side is a string object, so the literal is compared by content and not by
        // address.
        EXPECT_EQ(row.mnemonic, c.mnemonic);
        EXPECT_EQ(fieldNotation(row), c.fields);
    }
}

// Long copies and long loads: code = base (12, 8, 4, 0 for 8, 16, 32, 64
// bits) + 2 for a vector register in the first role + 1 in the second; the
// bit before the code pair names the form.
int32_t sizeBase(const std::string& mnemonic) {
    // Takes the text after the last dot, so "LSU1.LDI.32" gives "32". The final branch answers 0
    // for 64 and for anything else, so the function suits just the mnemonics that end in one of
    // the four sizes.
    const std::string size = mnemonic.substr(mnemonic.rfind('.') + 1);
    return size == "8" ? 12 : size == "16" ? 8 : size == "32" ? 4 : 0;
}

// Meant for fields found by lsu1OperandRegister, where a leading V separates VR, VW, VRR and VRW
// from the integer kinds. VE begins with the same letter without being a register, hence the
// exclusion.
bool lsu1IsVector(const EncodingField& f) { return f.kind[0] == 'V' && std::strcmp(f.kind, "VE") != 0; }

// Finds the register field of one operand, or null if the row has none. The pointer refers into
// row.fields, so it is valid as long as the row is.
const EncodingField* lsu1OperandRegister(const EncodingEntry& row, int32_t operand) {
    for (const EncodingField& f : row.fields) {
        // As a string_view the kind compares by characters. The list of kinds is needed beside the
        // operand number because other fields carry small args too: in "X:0:2 D:0:1 ... IW:0:5" a
        // search for operand 0 by arg alone would stop at the X field.
        const std::string_view kind = f.kind;
        if (f.arg == operand && (kind == "IR" || kind == "IW" || kind == "VR" || kind == "VW" || kind == "IRR" ||
                                 kind == "IRW" || kind == "VRR" || kind == "VRW"))
            return &f;
    }
    return nullptr;
}

TEST(GenBLsu1Rows, LongFormCodesFollowSizeAndRegisterFiles) {
    struct Case {
        const char* builder;
        // Differs by family because the load and store forms have four one-bit constants ahead of
        // the code, while the copies have one X field and two bits.
        size_t codeField;      // index of the 4-bit code field
        int32_t firstOperand;  // weighs 2 in the code
        int32_t secondOperand; // weighs 1
    };
    const Case cases[] = {
        {"CpLong", 3, 0, 1},   // destination, source
        {"LdLong", 4, 1, 0},   // address, destination
        {"StLong", 4, 1, 0},   // address, datum
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.builder);
        for (const EncodingEntry& row : rowsOfBuilder(c.builder)) {
            // The table returned by rowsOfBuilder lives until the loop ends, so both pointers stay
            // valid through the body.
            const EncodingField* first = lsu1OperandRegister(row, c.firstOperand);
            const EncodingField* second = lsu1OperandRegister(row, c.secondOperand);
            // Both pointers are dereferenced below, so a row without one of the two registers has
            // to end the test here.
            ASSERT_TRUE(first && second) << row.mnemonic;
            // Confirms that codeField really points at the code, since a neighbouring one-bit
            // constant would also pass the "D" check.
            EXPECT_EQ(row.fields[c.codeField].width, 4) << row.mnemonic;
            // CpLong row 34, LSU1.CP.8 from VR to VRW, gives 12 + 2 + 1 = 15; LdLong row 4,
            // LSU1.LD.16 with a VR address and an IRW destination, gives 8 + 2 + 0 = 10. The
            // largest sum is 15, so the code fits its four bits.
            EXPECT_EQ(lsu1ConstantAt(row, c.codeField),
                      sizeBase(row.mnemonic) + 2 * lsu1IsVector(*first) + lsu1IsVector(*second))
                << row.mnemonic << " " << fieldNotation(row);
        }
    }
}

// The element-form bits of the long copies: a = destination, b = source.
TEST(GenBLsu1Rows, LongCopyFormBitsNameTheElementOperand) {
    for (const EncodingEntry& row : makeEncodingsLsu1CpLong()) {
        // The kinds that end in RW stand for a destination element and those that end in RR for a
        // source element. CpLong row 34 writes VRW and so has "D:1:1 D:0:1", while row 1 uses
        // plain IR and IW and has both bits 0.
        const bool destinationElement = lsu1HasKind(row, "IRW") || lsu1HasKind(row, "VRW");
        const bool sourceElement = lsu1HasKind(row, "IRR") || lsu1HasKind(row, "VRR");
        // The two bits exclude each other in the long form. Copies from element to element exist
        // in the short form instead, as in Cp row 8 with both VRR and VRW.
        EXPECT_FALSE(destinationElement && sourceElement) << row.mnemonic;
        EXPECT_EQ(lsu1ConstantAt(row, 1), destinationElement ? 1 : 0) << fieldNotation(row);
        EXPECT_EQ(lsu1ConstantAt(row, 2), sourceElement ? 1 : 0) << fieldNotation(row);
    }
}

// The LDI and STI bit, second from the top of the long forms and on top of
// the short forms; an STI long row has the op of the ST row of the same
// size, shape and datum.
TEST(GenBLsu1Rows, IncrementBitMarksTheIncrementingMnemonics) {
    const struct {
        const char* builder;
        // Index of the bit in the field list: 0 where it is the top field, 1 where another one-bit
        // constant stands above it.
        size_t bitField;
        const char* marker;
    } cases[] = {
        {"Ld", 0, ".LDI."}, {"LdLong", 1, ".LDI."}, {"St", 0, ".STI."}, {"StLong", 1, ".STI."},
        {"LdConvert", 0, ".LDI."}, {"StConvert", 0, ".STI."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.builder);
        // The marker has a dot on both sides, so ".LDI." is found in "LSU1.LDI.32.U8.U16" as well
        // as in "LSU1.LDI.32" and does not match a plain LD.
        for (const EncodingEntry& row : rowsOfBuilder(c.builder))
            EXPECT_EQ(lsu1ConstantAt(row, c.bitField), row.mnemonic.find(c.marker) != std::string::npos ? 1 : 0)
                << row.mnemonic;
    }
    // Keyed by size and field text with the increment bit cleared, which gives an ST row and its
    // STI counterpart the same key.
    std::map<std::string, std::string> storeOpByForm;
    for (const EncodingEntry& row : makeEncodingsLsu1StLong()) {
        // Works on a copy, because the bit has to be cleared for the key while the row itself
        // stays as built.
        EncodingEntry form = row;
        form.fields[1].arg = 0;
        const std::string size = row.mnemonic.substr(row.mnemonic.rfind('.'));
        const std::string key = size + " " + fieldNotation(form);
        // Rows are stored and looked up in a single pass, so an ST row has to come before the STI
        // row of its form in the builder's result; the other order would fail below.
        if (row.mnemonic.find(".STI.") == std::string::npos) {
            storeOpByForm[key] = row.mnemonic;
        } else {
            EXPECT_TRUE(storeOpByForm.count(key)) << row.mnemonic << " has no ST row of its form";
        }
    }
}

// A conversion suffix has one code in every builder that names it; on a
// vector register the code is the integer-register code + 16, but for
// U8.F16 (loads) and F16.U8 (stores), whose vector code is 14, not 31.
int32_t lsu1ConversionCode(const EncodingEntry& row) {
    // Width is what singles the code out: the increment bit is also a "D" but one bit wide, and
    // the opcode field is wider than five. In "D:0:1 D:14:5 IR:1:5 VW:0:5 D:73:12" this returns
    // 14.
    for (const EncodingField& f : row.fields)
        if (std::strcmp(f.kind, "D") == 0 && f.width == 5) return f.arg;
    ADD_FAILURE() << row.mnemonic << " has no code";
    // Outside the 0 to 31 range of a five-bit code, so it cannot pass for a real one in the
    // comparisons that follow.
    return -1;
}

// Returns what follows the given number of dots: with 2, "LSU1.LD.128.U8.F16" becomes
// "128.U8.F16", which drops the unit and the LD, LDI or LDX part. The name must hold at least that
// many dots, since a failed find would start the search over from position 0.
std::string suffixAfter(const std::string& mnemonic, size_t dots) {
    size_t at = 0;
    for (size_t i = 0; i < dots; ++i) at = mnemonic.find('.', at) + 1;
    return mnemonic.substr(at);
}

// Takes the codes from the LdConvert rows, then holds the two other load builders to them, so a
// code that differs in one place fails against the map and not against a second list.
TEST(GenBLsu1Rows, LoadConversionCodesAgreeAcrossBuilders) {
    std::map<std::string, int32_t> codeOf;
    for (const EncodingEntry& row : makeEncodingsLsu1LdConvert()) {
        const std::string suffix = suffixAfter(row.mnemonic, 2);
        // emplace keeps the first code seen for a suffix. The 60 rows share 30 suffixes, so a
        // later row of the same suffix is compared with the stored value.
        auto [at, added] = codeOf.emplace(suffix, lsu1ConversionCode(row));
        if (!added) {
            EXPECT_EQ(at->second, lsu1ConversionCode(row)) << row.mnemonic;
        }
        // The size in the suffix decides the destination's register file: 128 means a vector
        // register, 32 an integer one.
        EXPECT_STREQ(lsu1OperandRegister(row, 0)->kind, suffix.starts_with("128.") ? "VW" : "IW") << row.mnemonic;
    }
    ASSERT_EQ(codeOf.size(), 30u);
    for (const char* builder : {"LdiConvertReg", "LdxConvert"})
        for (const EncodingEntry& row : rowsOfBuilder(builder))
            EXPECT_EQ(lsu1ConversionCode(row), codeOf.at(suffixAfter(row.mnemonic, 2))) << row.mnemonic;
    EXPECT_EQ(codeOf.at("128.U8.F16"), 14);
    EXPECT_EQ(codeOf.at("32.U8.F16"), 15);
    // This shows why the U8.F16 pair breaks the + 16 rule: 15 + 16 would be 31, and that code
    // belongs to RAW12.U32.
    EXPECT_EQ(codeOf.at("128.RAW12.U32"), 31);
    size_t pairs = 0;
    for (const auto& [suffix, code] : codeOf) {
        if (!suffix.starts_with("32.") || suffix == "32.U8.F16") continue;
        ++pairs;
        // substr(3) removes "32.", so "32.U8.U16" with code 6 requires "128.U8.U16" to have code
        // 22.
        EXPECT_EQ(codeOf.at("128." + suffix.substr(3)), code + 16) << suffix;
    }
    // Makes sure the loop compared something. Together with the skipped U8.F16 there are 13
    // integer suffixes, which agrees with the 13 rows that LdiConvertReg and LdxConvert keep in
    // the "nn" core and the 26 of LdConvert.
    EXPECT_EQ(pairs, 12u);
}

// Works like the load test but also tracks the saturation bit and the datum's register kind, since
// store suffixes can share a code and differ in that bit alone.
TEST(GenBLsu1Rows, StoreConversionCodesAgreeAcrossBuilders) {
    struct Code {
        int32_t code;
        int32_t saturate;
        // Kept as a string so that the comparison with "IR" and "VR" below is by content.
        std::string datum;
    };
    std::map<std::string, Code> codeOf;
    // The map sorts its own keys, so the order in which suffixes first appear in the builder has
    // to be recorded separately for the is_sorted check.
    std::vector<std::string> order;
    for (const EncodingEntry& row : makeEncodingsLsu1StConvert()) {
        const std::string suffix = suffixAfter(row.mnemonic, 2);
        // The saturation bit is field 4 in the rows of all three store conversion builders, so the
        // same index is used again further down.
        const Code code{lsu1ConversionCode(row), lsu1ConstantAt(row, 4), lsu1OperandRegister(row, 0)->kind};
        auto [at, added] = codeOf.emplace(suffix, code);
        if (added) {
            order.push_back(suffix);
        } else {
            EXPECT_EQ(at->second.code, code.code) << row.mnemonic;
            EXPECT_EQ(at->second.saturate, code.saturate) << row.mnemonic;
        }
    }
    ASSERT_EQ(codeOf.size(), 42u);
    EXPECT_TRUE(std::is_sorted(order.begin(), order.end()));
    for (const char* builder : {"StiConvertReg", "StxConvert"})
        for (const EncodingEntry& row : rowsOfBuilder(builder)) {
            const Code& code = codeOf.at(suffixAfter(row.mnemonic, 2));
            EXPECT_EQ(lsu1ConversionCode(row), code.code) << row.mnemonic;
            EXPECT_EQ(lsu1ConstantAt(row, 4), code.saturate) << row.mnemonic;
        }
    for (const auto& [suffix, code] : codeOf) {
        SCOPED_TRACE(suffix);
        // The dot matters: the names start with the size of the stored datum, and 8 and 16 bits
        // come in an integer register, the larger sizes in a vector register.
        const bool narrow = suffix.starts_with("8.") || suffix.starts_with("16.");
        EXPECT_EQ(code.datum, narrow ? "IR" : "VR");
        EXPECT_EQ(code.saturate, suffix.ends_with("S") ? 1 : 0);
        // A plain S suffix shares its code with the name without the S and differs in the
        // saturation bit. FS names also set that bit but have codes of their own: 16.F16.U8FS is 7
        // while 16.F16.U8 is 15.
        if (suffix.ends_with("S") && !suffix.ends_with("FS")) {
            EXPECT_EQ(code.code, codeOf.at(suffix.substr(0, suffix.size() - 1)).code);
        }
    }
    EXPECT_EQ(codeOf.at("16.F16.U8FS").code, 7);
    EXPECT_EQ(codeOf.at("64.F16.U8FS").code, 23);
    EXPECT_EQ(codeOf.at("16.F16.U8").code, 15);
    // Here too 15 + 16 = 31 is not used; the vector form has 14. The FS pair above keeps the
    // regular distance, 7 and 23.
    EXPECT_EQ(codeOf.at("64.F16.U8").code, 14);
    // For stores the vector twin has a suffix four times as wide, 64 for 16 and 32 for 8, unlike
    // the loads, where 128 pairs with 32.
    EXPECT_EQ(codeOf.at("64.F32.F16").code, codeOf.at("16.F32.F16").code + 16);
    EXPECT_EQ(codeOf.at("32.U32.U8").code, codeOf.at("8.U32.U8").code + 16);
}

// Rows of one mnemonic are tried in builder order; the table keeps it.
TEST(GenBLsu1Rows, RowsOfOneMnemonicComeInBuilderOrder) {
    const EncodingTable table = makeEncodingTableCv6x5x();
    const struct {
        const char* mnemonic;
        // The widths show which builder a row came from. LSU1.LDI.32 has two 32-bit rows from Ld,
        // two 33-bit rows from LdiReg and one 40-bit row from LdLong, so a change in builder order
        // shows up as a changed sequence.
        std::vector<int32_t> widths;
    } cases[] = {
        {"LSU1.LDI.32", {32, 32, 33, 33, 40}},
        {"LSU1.LDI.128", {32, 33}},
        {"LSU1.LD.128", {32, 32}},
        {"LSU1.STI.8", {32, 32, 33, 33, 40, 40}},
        {"LSU1.CP.8", {32, 32, 32, 32, 40, 40, 40, 40, 40, 40, 40, 40, 40, 40, 40, 40}},
        {"LSU1.CP.128", {32, 32, 32, 32}},
        {"LSU1.CFLUSH", {40, 40, 28}},
        {"LSU1.LDI.32.U8.U16", {28, 32}},
        {"LSU1.STI.16.F16.U8FS", {28, 32}},
        {"LSU1.LDA.64", {40, 40, 40, 40}},
    };
    for (const auto& c : cases) {
        std::vector<int32_t> widths;
        for (const EncodingEntry* row : rowsOf(table, c.mnemonic)) widths.push_back(wordWidth(*row));
        EXPECT_EQ(widths, c.widths) << c.mnemonic;
    }
    const auto cflush = rowsOf(table, "LSU1.CFLUSH");
    // The two 40-bit CFLUSH rows have equal widths, so the list above cannot tell them apart.
    // Their second field does: the "0x" row has to stay ahead of the "E" row.
    ASSERT_EQ(cflush.size(), 3u);
    EXPECT_STREQ(cflush[0]->fields[1].kind, "0x");
    EXPECT_STREQ(cflush[1]->fields[1].kind, "E");
    // Both LDO.64 rows are 40 bits wide as well, and the element row has to come before the plain
    // integer one, as in Ldo rows 3 and 4.
    const auto ldo = rowsOf(table, "LSU1.LDO.64");
    ASSERT_EQ(ldo.size(), 2u);
    EXPECT_TRUE(lsu1HasKind(*ldo[0], "VEI"));
    EXPECT_TRUE(lsu1HasKind(*ldo[1], "IW"));
}

// The "nn" core drops every row that names a vector register.
TEST(GenBLsu1Rows, NnCoreKeepsTheIntegerRegisterRows) {
    // Sums keptByNn over all builders, to be compared at the end with the number of LSU1 rows in
    // the "nn" platform table.
    size_t kept = 0;
    for (const BuilderCase& b : BUILDERS) {
        EXPECT_EQ(withoutVectorRegisterRows(b.builder()).size(), b.keptByNn) << b.name;
        kept += b.keptByNn;
    }
    const struct {
        const char* builder;
        // 1-based like the written rows, and as long as the builder's keptByNn. LdiReg and StiReg
        // differ at one place, 6 against 7, because LDI.64 lists its integer row first and STI.64
        // its vector row.
        std::vector<size_t> positions;
    } cases[] = {
        {"Cp", {1, 5, 9, 13, 17}},
        {"CpLong", {1, 5, 9, 23, 27, 31}},
        {"Ld", {3, 7, 11, 15, 20, 22, 24, 26}},
        {"LdiReg", {2, 5, 6, 8}},
        {"LdLong", {1, 19, 27, 31}},
        {"Ldo", {1, 2, 4, 7}},
        {"Lda", {1, 2, 3, 4, 5, 6, 9, 10}},
        {"Ldx", {3, 7, 11, 15}},
        {"St", {3, 7, 11, 15, 20, 22, 24, 26}},
        {"StiReg", {2, 5, 7, 8}},
        {"StLong", {1, 19, 27, 31}},
        {"Sta", {1, 2, 3, 4, 5, 6, 9, 10}},
        {"Sto", {1, 2, 4, 7}},
        {"Stx", {3, 7, 11, 15}},
    };
    for (const auto& c : cases) {
        const EncodingTable rows = rowsOfBuilder(c.builder);
        std::vector<size_t> positions;
        // Filters one row at a time in a table of its own, so that a result of size 1 tells that
        // exactly this row is kept; filtering the whole table would lose the positions.
        for (size_t i = 0; i < rows.size(); ++i)
            if (withoutVectorRegisterRows({rows[i]}).size() == 1) positions.push_back(i + 1);
        EXPECT_EQ(positions, c.positions) << c.builder;
    }

    // The platform table holds exactly those rows, in the same order.
    std::vector<std::string> expected, held;
    for (const EncodingEntry& row : makeEncodingTableCv6x5x()) {
        if (row.mnemonic.rfind("LSU1.", 0) != 0) continue;
        // Decides by the four register kinds here, without calling withoutVectorRegisterRows, so
        // the table is checked against a second statement of the rule. VE and VEI need no mention,
        // as they stand beside a VRR or VRW field in the written rows.
        bool vector = false;
        for (const char* kind : {"VR", "VW", "VRR", "VRW"}) vector = vector || lsu1HasKind(row, kind);
        if (!vector) expected.push_back(row.mnemonic + " " + fieldNotation(row));
    }
    for (const EncodingEntry& row : makeEncodingTableCv6x5xNN())
        if (row.mnemonic.rfind("LSU1.", 0) == 0) held.push_back(row.mnemonic + " " + fieldNotation(row));
    // Compares contents and order together, so a row that moved fails just like one that was lost.
    EXPECT_EQ(held, expected);
    // Ties the platform table back to BUILDERS: an LSU1 builder left out of the table, or put in
    // twice, changes the count.
    EXPECT_EQ(held.size(), kept);
    // Mnemonics that have vector rows alone and so disappear entirely. The space added to the name
    // before the prefix test keeps "LSU1.LD.128" from also matching "LSU1.LD.128.U8.F16".
    for (const char* gone : {"LSU1.LD.128", "LSU1.LDI.128", "LSU1.ST.128", "LSU1.STI.128", "LSU1.LDX.128",
                             "LSU1.STX.128", "LSU1.LDO.64.H", "LSU1.STO.64.L", "LSU1.LDCV.X32", "LSU1.STCV.X32",
                             "LSU1.LD.128.U8.F16", "LSU1.ST.64.F32.F16"})
        EXPECT_EQ(std::count_if(held.begin(), held.end(),
                                [&](const std::string& row) { return row.rfind(std::string(gone) + " ", 0) == 0; }),
                  0)
            << gone;
}

// The cv6x5x table takes its own CMU vector-shift rows in the place of the
// thirteenth builder; their immediate CMU.SHLVEC row takes an amount of 0.
TEST(GenBLsu1Rows, Cv6x5xVectorShiftRowsTakeTheThirteenthBuilderPlace) {
    const EncodingTable rows = makeEncodingsCmuVecShiftCv6x5x();
    const struct {
        const char* mnemonic;
        // The second field selects the operation: 0 ALIGNVEC, 1 SHLVEC, 2 SHRVEC, 3 ROTVEC. The
        // third is 1 when the amount is a "0x" constant and 0 when it is an IR register.
        const char* fields;
    } written[] = {
        {"CMU.ALIGNVEC", "X:0:1 D:0:2 D:0:1 IR:3:5 VR:2:5 VW:0:5 VR:1:5 D:2241:12"},
        {"CMU.ALIGNVEC", "X:0:1 D:0:2 D:1:1 X:0:1 0x:3:4 VR:2:5 VW:0:5 VR:1:5 D:2241:12"},
        {"CMU.SHLVEC", "X:0:1 D:1:2 D:1:1 X:0:1 0x:2:4 X:0:5 VW:0:5 VR:1:5 D:2241:12"},
        {"CMU.SHLVEC", "X:0:1 D:1:2 D:0:1 IR:2:5 X:0:5 VW:0:5 VR:1:5 D:2241:12"},
        {"CMU.SHRVEC", "X:0:1 D:2:2 D:1:1 X:0:1 0x:2:4 X:0:5 VW:0:5 VR:1:5 D:2241:12"},
        {"CMU.SHRVEC", "X:0:1 D:2:2 D:0:1 IR:2:5 X:0:5 VW:0:5 VR:1:5 D:2241:12"},
        {"CMU.ROTVEC", "X:0:1 D:3:2 D:1:1 X:0:1 0x:2:4 X:0:5 VW:0:5 VR:1:5 D:2241:12"},
        {"CMU.ROTVEC", "X:0:1 D:3:2 D:0:1 IR:2:5 X:0:5 VW:0:5 VR:1:5 D:2241:12"},
    };
    // Fatal because the loop uses one index for both lists.
    ASSERT_EQ(rows.size(), std::size(written));
    for (size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].mnemonic, written[i].mnemonic) << "row " << i + 1;
        EXPECT_EQ(fieldNotation(rows[i]), written[i].fields) << "row " << i + 1;
        // The first written row adds up as 1 + 2 + 1 + 5 + 5 + 5 + 5 + 12 = 36, which less the low
        // byte leaves the 28 bits named below.
        EXPECT_EQ(wordWidth(rows[i]), 36);
        EXPECT_EQ(sizeClassOf(rows[i]), 3);  // a 28-bit payload fills the CMU class-3 slot
    }

    const std::span<const EncodingBuilder> order = genBBuilderOrder();
    // Becomes the table index of the first vector-shift row: 1 for the NOP at index 0, plus the
    // rows of all builders ahead of that place. It holds as long as the table is laid out in
    // genBBuilderOrder with nothing else in between.
    size_t before = 1;  // the NOP row
    for (size_t i = 0; i < GEN_B_VEC_SHIFT_POSITION; ++i) before += order[i]().size();
    const EncodingTable table = makeEncodingTableCv6x5x();
    // Stops before the loop would index past the end of a table that is too short.
    ASSERT_GE(table.size(), before + rows.size());
    for (size_t i = 0; i < rows.size(); ++i)
        EXPECT_EQ(table[before + i].mnemonic + " " + fieldNotation(table[before + i]),
                  rows[i].mnemonic + " " + fieldNotation(rows[i]));

    // The "nn" table may hold no CMU row with VEC in its name; a row of another unit with those
    // letters would pass.
    for (const EncodingEntry& row : makeEncodingTableCv6x5xNN())
        EXPECT_TRUE(row.mnemonic.find("VEC") == std::string::npos || row.mnemonic.rfind("CMU.", 0) != 0)
            << row.mnemonic;
}

// Each LSU1 builder holds its LSU0 twin's rows with the unit moved: "LSU1."
// in place of "LSU0." and an opcode field 7 higher. Two builders list the
// same rows in another order: the LSU1 long stores keep their group order at
// 8 bits, and LSU1.STO.64 has its vector-element row first.
struct UnitTwin {
    // Used as the trace label alone; the two function pointers decide what is compared, so both
    // have to name the same family.
    const char* name;
    EncodingBuilder lsu0;
    EncodingBuilder lsu1;
    // False demands a different order, not merely permits one: the test compares this flag with
    // the outcome, so bringing StLong or Sto into their twin's order means setting it to true.
    bool sameOrder;
};

// Follows BUILDERS name for name, but no code connects the two arrays, so a new builder has to be
// entered in both.
const UnitTwin UNIT_TWINS[] = {
    {"Cp", makeEncodingsLsu0Cp, makeEncodingsLsu1Cp, true},
    {"CpLong", makeEncodingsLsu0CpLong, makeEncodingsLsu1CpLong, true},
    {"Lda", makeEncodingsLsu0Lda, makeEncodingsLsu1Lda, true},
    {"Ldcv", makeEncodingsLsu0Ldcv, makeEncodingsLsu1Ldcv, true},
    {"Ld", makeEncodingsLsu0Ld, makeEncodingsLsu1Ld, true},
    {"LdiReg", makeEncodingsLsu0LdiReg, makeEncodingsLsu1LdiReg, true},
    {"LdLong", makeEncodingsLsu0LdLong, makeEncodingsLsu1LdLong, true},
    {"Ldih", makeEncodingsLsu0Ldih, makeEncodingsLsu1Ldih, true},
    {"Ldil", makeEncodingsLsu0Ldil, makeEncodingsLsu1Ldil, true},
    {"Ldo", makeEncodingsLsu0Ldo, makeEncodingsLsu1Ldo, true},
    {"LdConvert", makeEncodingsLsu0LdConvert, makeEncodingsLsu1LdConvert, true},
    {"LdiConvertReg", makeEncodingsLsu0LdiConvertReg, makeEncodingsLsu1LdiConvertReg, true},
    {"Ldx", makeEncodingsLsu0Ldx, makeEncodingsLsu1Ldx, true},
    {"LdxConvert", makeEncodingsLsu0LdxConvert, makeEncodingsLsu1LdxConvert, true},
    {"CacheLong", makeEncodingsLsu0CacheLong, makeEncodingsLsu1CacheLong, true},
    {"Cache", makeEncodingsLsu0Cache, makeEncodingsLsu1Cache, true},
    {"Sta", makeEncodingsLsu0Sta, makeEncodingsLsu1Sta, true},
    {"Stcv", makeEncodingsLsu0Stcv, makeEncodingsLsu1Stcv, true},
    {"St", makeEncodingsLsu0St, makeEncodingsLsu1St, true},
    {"StiReg", makeEncodingsLsu0StiReg, makeEncodingsLsu1StiReg, true},
    {"StLong", makeEncodingsLsu0StLong, makeEncodingsLsu1StLong, false},
    {"Sto", makeEncodingsLsu0Sto, makeEncodingsLsu1Sto, false},
    {"StConvert", makeEncodingsLsu0StConvert, makeEncodingsLsu1StConvert, true},
    {"StiConvertReg", makeEncodingsLsu0StiConvertReg, makeEncodingsLsu1StiConvertReg, true},
    {"Stx", makeEncodingsLsu0Stx, makeEncodingsLsu1Stx, true},
    {"StxConvert", makeEncodingsLsu0StxConvert, makeEncodingsLsu1StxConvert, true},
    {"Swz8", makeEncodingsLsu0Swz8, makeEncodingsLsu1Swz8, true},
    {"Swzm4", makeEncodingsLsu0Swzm4, makeEncodingsLsu1Swzm4, true},
    {"Swzm8", makeEncodingsLsu0Swzm8, makeEncodingsLsu1Swzm8, true},
};

// A LSU0 row as LSU1 would hold it.
std::string movedToLsu1(const EncodingEntry& row) {
    EncodingEntry moved = row;
    // Checked before the replacement, which overwrites four characters whatever they are and
    // leaves the dot in place.
    EXPECT_EQ(moved.mnemonic.rfind("LSU0.", 0), 0u) << moved.mnemonic;
    moved.mnemonic.replace(0, 4, "LSU1");
    // The LSU1 unit code is 9, so its twin's is 2, and adding 7 stays inside the low six bits:
    // 1922 becomes 1929 with the size class and opcode bits above unchanged.
    moved.fields.back().arg += 7;
    return moved.mnemonic + " " + fieldNotation(moved);
}

// Has to give the same layout as the text returned by movedToLsu1, because the two are compared as
// strings.
std::string rowText(const EncodingEntry& row) { return row.mnemonic + " " + fieldNotation(row); }

TEST(GenBLsu1Rows, EachBuilderHoldsItsLsu0TwinWithTheUnitMoved) {
    for (const UnitTwin& twin : UNIT_TWINS) {
        SCOPED_TRACE(twin.name);
        std::vector<std::string> expected, actual;
        for (const EncodingEntry& row : twin.lsu0()) expected.push_back(movedToLsu1(row));
        for (const EncodingEntry& row : twin.lsu1()) actual.push_back(rowText(row));
        // Two empty lists would compare equal and pass the checks below.
        ASSERT_FALSE(actual.empty());
        // Has to run before the sorting, which removes the difference in order that the flag
        // describes.
        EXPECT_EQ(actual == expected, twin.sameOrder);
        // Sorting both sides leaves a comparison of contents that still counts duplicates, so a
        // row listed twice on one side fails even where the order may differ.
        std::sort(expected.begin(), expected.end());
        std::sort(actual.begin(), actual.end());
        EXPECT_EQ(actual, expected);
    }
}

}  // namespace gen_b_lsu1_test
