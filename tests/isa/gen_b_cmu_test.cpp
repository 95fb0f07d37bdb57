// The generation-B CMU rows: each builder's row, mnemonic and opcode
// figures, the family totals, the rules every row keeps (word width by size
// class, each operand named once, element fields beside a register field of
// their operand), the rows the instruction set writes out in full, the
// converting copies' naming rule, and what the reduced "nn" table keeps.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "assembler/platforms.h"
#include "isa/encoding_row_queries.h"
#include "isa/gen_b_builders.h"

// A named namespace: the suite compiles test files in batches, and these
// helpers share their names with those of other row tests.
namespace gen_b_cmu_rows_test {

// Expected figures for one row builder, and the driver of the suite: the tests walk CMU_BUILDERS
// or ask for a builder by name, and get its rows from builtRows, which runs the builder on first
// use and keeps the result. A row is a mnemonic and a list of fields, each with a kind, an arg and
// a width, ending in the opcode field. The tests compare these with the figures here, with rows
// written out as text, or with codes derived from the mnemonic. The kept tables are shared but
// handed out as const, so the tests can run in any order.
struct CmuBuilder {
    const char* name;
    EncodingBuilder build;
    // At least as large as the mnemonic count, since one mnemonic may have several operand forms:
    // CmuCp has 20 rows for 5 mnemonics, four forms each.
    size_t rows;
    size_t mnemonics;
    // Its bits 6 and 7 are also the size class that rowSizeClass reads, so this figure fixes the
    // expected word width of the builder's rows as well.
    int32_t opcode;  // the last field of every row; 0: more than one
    // CmuShfl, for example, has 0 here because its single row has a VW and a VR field.
    size_t nnRows;   // rows left without the vector-register rows
};

// The values fill CmuBuilder by position: name, builder, rows, mnemonics, opcode, nnRows. Names
// must be unique, because builderNamed returns the first match and builtRows uses the name as its
// key. A builder added here also needs a place in FamilyTotals, which lists its builders
// separately and would otherwise leave the new rows out of its sum.
const CmuBuilder CMU_BUILDERS[] = {
    {"CmuVecShiftCv6312", makeEncodingsCmuVecShiftCv6312, 8, 4, 2241, 0},
    {"CmuBitOps", makeEncodingsCmuBitOps, 20, 8, 3009, 8},
    {"CmuClamp", makeEncodingsCmuClamp, 24, 12, 1985, 12},
    {"CmuClampAb", makeEncodingsCmuClampAb, 18, 9, 1729, 9},
    {"CmuCmask", makeEncodingsCmuCmask, 1, 1, 2113, 0},
    {"CmuCmii", makeEncodingsCmuCmii, 17, 17, 129, 17},
    {"CmuCmpi", makeEncodingsCmuCmpi, 1, 1, 2753, 1},
    {"CmuCmti", makeEncodingsCmuCmti, 8, 4, 2881, 8},
    {"CmuCmvv", makeEncodingsCmuCmvv, 14, 14, 641, 0},
    {"CmuCmz", makeEncodingsCmuCmz, 14, 6, 65, 8},
    {"CmuCp", makeEncodingsCmuCp, 20, 5, 3201, 5},
    {"CmuCpLong", makeEncodingsCmuCpLong, 14, 4, 961, 2},
    {"CmuCpit", makeEncodingsCmuCpit, 4, 3, 3137, 4},
    {"CmuCpReplicate", makeEncodingsCmuCpReplicate, 45, 45, 1921, 0},
    {"CmuCpti", makeEncodingsCmuCpti, 2, 1, 3393, 2},
    {"CmuCpvcr", makeEncodingsCmuCpvcr, 3, 3, 2433, 0},
    {"CmuCpvrc", makeEncodingsCmuCpvrc, 3, 3, 2177, 0},
    {"CmuCpz", makeEncodingsCmuCpz, 4, 3, 321, 3},
    {"CmuCpFloatToFloat", makeEncodingsCmuCpFloatToFloat, 56, 19, 385, 19},
    {"CmuCpFloatToSigned", makeEncodingsCmuCpFloatToSigned, 54, 18, 897, 18},
    {"CmuCpFloatToUnsigned", makeEncodingsCmuCpFloatToUnsigned, 54, 18, 1153, 18},
    {"CmuCpSignedToFloat", makeEncodingsCmuCpSignedToFloat, 55, 18, 1409, 18},
    {"CmuCpSignedToSigned", makeEncodingsCmuCpSignedToSigned, 56, 19, 1665, 19},
    {"CmuLut", makeEncodingsCmuLut, 9, 9, 2945, 9},
    {"CmuLutw", makeEncodingsCmuLutw, 3, 3, 3457, 3},
    {"CmuMax", makeEncodingsCmuMax, 18, 9, 1217, 9},
    {"CmuMin", makeEncodingsCmuMin, 18, 9, 1473, 9},
    {"CmuShfl", makeEncodingsCmuShfl, 1, 1, 3265, 0},
    {"CmuShiftIv", makeEncodingsCmuShiftIv, 6, 6, 2497, 0},
    {"CmuRot4Tp4", makeEncodingsCmuRot4Tp4, 4, 4, 3649, 0},
    {"CmuCpUnsignedToFloat", makeEncodingsCmuCpUnsignedToFloat, 55, 18, 3713, 18},
    {"CmuCpUnsignedToUnsigned", makeEncodingsCmuCpUnsignedToUnsigned, 56, 19, 3969, 19},
    {"CmuVilv", makeEncodingsCmuVilv, 6, 6, 705, 0},
    {"CmuVnz", makeEncodingsCmuVnz, 6, 6, 2689, 0},
    {"CmuVsign", makeEncodingsCmuVsign, 8, 4, 449, 4},
    {"CmuVszm", makeEncodingsCmuVszm, 3, 2, 193, 1},
};

// Linear search by name, compared as text because the argument is a std::string.
const CmuBuilder& builderNamed(const std::string& name) {
    for (const CmuBuilder& builder : CMU_BUILDERS)
        if (name == builder.name) return builder;
    // ADD_FAILURE records the failure and carries on; the fatal gtest macros return without a
    // value, so they can't be used in a function that returns a reference. The first builder is
    // then handed back only so that the caller has a valid object to work with.
    ADD_FAILURE() << "no builder " << name;
    return CMU_BUILDERS[0];
}

// Each builder is called once; the tests read the rows it returned.
const EncodingTable& builtRows(const std::string& name) {
    // Being static, the map lives across tests in the same process. References to elements of a
    // std::map stay valid when others are inserted, so a caller may hold one table while asking
    // for the next.
    static std::map<std::string, EncodingTable> built;
    auto found = built.find(name);
    // The builder runs only when the name is not yet in the map. The found iterator is replaced by
    // the one emplace returns, so both paths end at the stored table.
    if (found == built.end()) found = built.emplace(name, builderNamed(name).build()).first;
    return found->second;
}

// Takes bits 6 and 7 of the opcode, which must be the row's last field; the row must not be empty.
// For 3201, 3201 >> 6 is 50 and 50 & 3 is 2, the class of 32-bit words; for 961 the shift gives 15
// and the class is 3, for 36 bits.
int32_t rowSizeClass(const EncodingEntry& row) { return (row.fields.back().arg >> 6) & 3; }

// Compares the characters, since kind is a C string and == would compare addresses. The whole text
// has to match, so "VR" does not match "VRR" or "VRW".
bool fieldIs(const EncodingField& field, const char* kind) { return std::strcmp(field.kind, kind) == 0; }

// These fields hold no operand of their own: their arg repeats the number of the operand they
// select within, as in "VE:0:3 ... VRW:0:5", where both name operand 0.
// EveryRowNamesEachOperandOnce therefore leaves them out when it collects operands.
bool isSelectorField(const EncodingField& field) {
    return fieldIs(field, "IE") || fieldIs(field, "VE") || fieldIs(field, "VH");
}

// The register kinds that may stand beside a selector field. The plain kinds IR, IW, VR and VW are
// absent, so a selector pointing at one of them fails the test.
bool takesSelector(const EncodingField& field) {
    return fieldIs(field, "IRR") || fieldIs(field, "IRW") || fieldIs(field, "VRR") || fieldIs(field, "VRW");
}

TEST(GenBCmuRowsTest, EachBuilderHasItsRowsMnemonicsAndOpcode) {
    for (const CmuBuilder& builder : CMU_BUILDERS) {
        SCOPED_TRACE(builder.name);
        const EncodingTable& rows = builtRows(builder.name);
        EXPECT_EQ(rows.size(), builder.rows);
        EXPECT_EQ(mnemonicSetOf(rows).size(), builder.mnemonics);
        for (const EncodingEntry& row : rows) {
            // Fatal, because back() on an empty vector is undefined behaviour.
            ASSERT_FALSE(row.fields.empty());
            const EncodingField& opcode = row.fields.back();
            EXPECT_TRUE(fieldIs(opcode, "D")) << row.mnemonic;
            EXPECT_EQ(opcode.width, 12) << row.mnemonic;
            // The low six bits are 1 in every opcode, with the size class directly above them:
            // 3201 is 50 * 64 + 1.
            EXPECT_EQ(opcode.arg & 0x3F, 1) << row.mnemonic;
            EXPECT_TRUE(row.mnemonic.starts_with("CMU.")) << row.mnemonic;
            if (builder.opcode != 0) {
                EXPECT_EQ(opcode.arg, builder.opcode) << row.mnemonic;
            }
        }
    }
}

// The families as the instruction set counts them: rows and distinct
// mnemonics (a mnemonic may have rows in two builders of one family).
TEST(GenBCmuRowsTest, FamilyTotals) {
    // Mnemonics are given per family and not summed from CMU_BUILDERS, because builders may share
    // some. The copies add up to 67 builder by builder but to 63 as a family: CMU.CP.8, .16, .32
    // and .64 each have rows in both CmuCp and CmuCpLong.
    struct Family {
        const char* name;
        std::vector<const char*> builders;
        size_t rows;
        size_t mnemonics;
    };
    const Family families[] = {
        {"copies",
         {"CmuCp", "CmuCpLong", "CmuCpit", "CmuCpReplicate", "CmuCpti", "CmuCpvcr", "CmuCpvrc", "CmuCpz"},
         95,
         63},
        {"compares and masks", {"CmuCmask", "CmuCmii", "CmuCmpi", "CmuCmti", "CmuCmvv", "CmuCmz"}, 55, 43},
        {"bit operations", {"CmuBitOps"}, 20, 8},
        {"clamps", {"CmuClamp", "CmuClampAb"}, 42, 21},
        {"minimum and maximum", {"CmuMax", "CmuMin"}, 36, 18},
        {"converting copies from floats",
         {"CmuCpFloatToFloat", "CmuCpFloatToSigned", "CmuCpFloatToUnsigned"},
         164,
         55},
        {"converting copies from signed types", {"CmuCpSignedToFloat", "CmuCpSignedToSigned"}, 111, 37},
        {"converting copies from unsigned types", {"CmuCpUnsignedToFloat", "CmuCpUnsignedToUnsigned"}, 111, 37},
        {"lane permutations",
         {"CmuShfl", "CmuShiftIv", "CmuRot4Tp4", "CmuVilv", "CmuVnz", "CmuVsign", "CmuVszm"},
         34,
         29},
        {"look-up tables", {"CmuLut", "CmuLutw"}, 12, 12},
        {"vector shifts", {"CmuVecShiftCv6312"}, 8, 4},
    };
    size_t allRows = 0;
    for (const Family& family : families) {
        SCOPED_TRACE(family.name);
        // The rows are joined into a local copy first, so that mnemonicSetOf sees the whole family
        // at once and counts a shared mnemonic once. The tables in builtRows stay as they were.
        EncodingTable rows;
        for (const char* name : family.builders) {
            const EncodingTable& built = builtRows(name);
            rows.insert(rows.end(), built.begin(), built.end());
        }
        EXPECT_EQ(rows.size(), family.rows);
        EXPECT_EQ(mnemonicSetOf(rows).size(), family.mnemonics);
        allRows += rows.size();
    }
    // Each entry of CMU_BUILDERS belongs to exactly one family, so this is also the sum of their
    // row counts. Moving a builder between families leaves it unchanged; naming one twice or
    // dropping one does not.
    EXPECT_EQ(allRows, 688u);
}

// 24, 32 or 36 bits by size class; the single-bit operations and one
// converting copy's scalar row are 34 bits wide.
TEST(GenBCmuRowsTest, WordWidthFollowsTheSizeClass) {
    std::vector<std::string> narrower;
    for (const CmuBuilder& builder : CMU_BUILDERS) {
        for (const EncodingEntry& row : builtRows(builder.name)) {
            // Indexed by size class. Class 0 has no word width, so its 0 matches no real row, and
            // such a row falls through to the check for 34 bits.
            const int32_t expected[] = {0, 24, 32, 36};
            const int32_t width = wordWidth(row);
            if (width == expected[rowSizeClass(row)]) continue;
            // Any row that departs from its class must be exactly 34 bits wide. The bit operations
            // have opcode 3009, class 3, and so fall short of 36; CMU.CP.32.F32.I32S has opcode
            // 897, class 2, and exceeds 32: 9 + 3 + 5 + 5 + 12 = 34.
            EXPECT_EQ(width, 34) << row.mnemonic << " " << fieldNotation(row);
            narrower.push_back(row.mnemonic);
        }
    }
    // The 20 rows of CmuBitOps and the one converting copy. The list holds one entry per row, so a
    // mnemonic with several such rows appears several times.
    ASSERT_EQ(narrower.size(), 21u);
    const std::set<std::string> bitOperations = mnemonicSetOf(builtRows("CmuBitOps"));
    size_t bitRows = 0;
    // count on a set gives 0 or 1, so the sum is the number of listed rows, not of distinct
    // mnemonics, that belong to the bit operations.
    for (const std::string& mnemonic : narrower) bitRows += bitOperations.count(mnemonic);
    EXPECT_EQ(bitRows, 20u);
    EXPECT_EQ(std::count(narrower.begin(), narrower.end(), "CMU.CP.32.F32.I32S"), 1);
}

// Operands 0 to n-1 each have one register or number field; an element or
// half field reads an operand whose register field takes a selector, in
// the same register file.
TEST(GenBCmuRowsTest, EveryRowNamesEachOperandOnce) {
    for (const CmuBuilder& builder : CMU_BUILDERS) {
        for (const EncodingEntry& row : builtRows(builder.name)) {
            SCOPED_TRACE(row.mnemonic + " " + fieldNotation(row));
            // Keyed by operand number, which lets emplace report a repeated operand and lets the
            // loop below walk the operands in ascending order. The pointers refer to fields of the
            // kept table, which outlives the loop.
            std::map<int32_t, const EncodingField*> operandFields;
            for (const EncodingField& field : row.fields) {
                // D and X fields are left out because their arg is no operand number: in
                // "D:3201:12" it is the opcode. Selectors are left out because they repeat the
                // number of a register field, which would count as a duplicate here.
                if (fieldIs(field, "D") || fieldIs(field, "X") || isSelectorField(field)) continue;
                EXPECT_TRUE(operandFields.emplace(field.arg, &field).second) << "operand " << field.arg << " twice";
            }
            int32_t expected = 0;
            // The keys come out sorted, so comparing them with a running count finds a gap or a
            // wrong start: operands 0, 1 and 3 fail at the third step, where 2 is expected.
            for (const auto& [operand, field] : operandFields) EXPECT_EQ(operand, expected++);
            // A second pass is needed because selectors stand before the register fields they
            // refer to, as in "VE:1:2 IW:0:5 VRR:1:5", so the owner is known only once the whole
            // row has been read.
            for (const EncodingField& field : row.fields) {
                if (!isSelectorField(field)) continue;
                auto owner = operandFields.find(field.arg);
                // Fatal, because the next lines dereference the iterator.
                ASSERT_NE(owner, operandFields.end()) << field.kind << ":" << field.arg;
                EXPECT_TRUE(takesSelector(*owner->second)) << owner->second->kind;
                EXPECT_EQ(owner->second->kind[0], field.kind[0]);
            }
        }
    }
}

// Rows written out in full, at their place in their builder.
TEST(GenBCmuRowsTest, WrittenOutRows) {
    // The fields text has the form kind:arg:width, in row order, as fieldNotation writes it. In
    // "D:2:8 X:0:2 IW:0:5 IR:1:5 D:3201:12" the widths add up to 8 + 2 + 5 + 5 + 12 = 32. The
    // index counts from 0 within the builder, so inserting or reordering rows there shifts the
    // entries behind that point.
    struct WrittenRow {
        const char* builder;
        size_t index;
        const char* mnemonic;
        const char* fields;
    };
    const WrittenRow written[] = {
        {"CmuCp", 0, "CMU.CP.128", "D:2:8 X:0:2 IW:0:5 IR:1:5 D:3201:12"},
        {"CmuCp", 3, "CMU.CP.128", "D:9:5 X:0:5 VW:0:5 VR:1:5 D:3201:12"},
        {"CmuCp", 5, "CMU.CP.16", "D:3:5 X:0:1 VE:0:3 IE:1:1 VRW:0:5 IRR:1:5 D:3201:12"},
        {"CmuCp", 6, "CMU.CP.16", "D:9:4 X:0:2 IE:0:1 VE:1:3 IRW:0:5 VRR:1:5 D:3201:12"},
        {"CmuCp", 10, "CMU.CP.32", "D:7:4 X:0:4 VE:1:2 IW:0:5 VRR:1:5 D:3201:12"},
        {"CmuCp", 14, "CMU.CP.64", "D:5:4 X:0:5 VE:1:1 IW:0:5 VRR:1:5 D:3201:12"},
        {"CmuCp", 17, "CMU.CP.8", "D:3:2 VE:0:4 VE:1:4 VRW:0:5 VRR:1:5 D:3201:12"},
        {"CmuCp", 19, "CMU.CP.8", "D:11:4 IE:0:2 VE:1:4 IRW:0:5 VRR:1:5 D:3201:12"},
        {"CmuCpLong", 0, "CMU.CP.16", "D:8:4 IR:3:5 IR:2:5 IW:0:5 IR:1:5 D:961:12"},
        {"CmuCpLong", 4, "CMU.CP.32", "D:5:4 D:0:5 IR:2:5 IW:0:5 VR:1:5 D:961:12"},
        {"CmuCpLong", 8, "CMU.CP.64", "D:2:4 IR:2:5 D:0:5 VW:0:5 IR:1:5 D:961:12"},
        {"CmuCpLong", 13, "CMU.CP.8", "D:15:4 IR:3:5 IR:2:5 VW:0:5 VR:1:5 D:961:12"},
        {"CmuCpit", 0, "CMU.CPIT", "D:0:2 0x:0:5 IR:1:5 D:3137:12"},
        {"CmuCpit", 2, "CMU.CPIT.END", "D:2:2 T:0:5 IR:1:5 D:3137:12"},
        {"CmuCpit", 3, "CMU.CPIT.OR", "D:1:2 T:0:5 IR:1:5 D:3137:12"},
        {"CmuCpReplicate", 0, "CMU.CP.128.32.R", "D:0:2 D:0:2 D:0:2 D:0:2 X:0:2 VW:0:5 IR:1:5 D:1921:12"},
        {"CmuCpReplicate", 1, "CMU.CP.128.16.R", "D:1:2 D:0:2 D:1:2 D:0:2 IE:1:2 VW:0:5 IRR:1:5 D:1921:12"},
        {"CmuCpReplicate", 2, "CMU.CP.128.8.R", "D:2:2 D:0:2 D:2:2 D:0:2 IE:1:2 VW:0:5 IRR:1:5 D:1921:12"},
        {"CmuCpReplicate", 6, "CMU.CP.128.U32.F16.R", "D:1:2 D:2:2 D:0:2 D:0:2 X:0:2 VW:0:5 IR:1:5 D:1921:12"},
        {"CmuCpReplicate", 7, "CMU.CP.128.U16.U32.R",
         "D:0:2 D:0:2 D:1:2 D:0:2 X:0:1 IE:1:1 VW:0:5 IRR:1:5 D:1921:12"},
        {"CmuCpReplicate", 24, "CMU.CP.128.I8.I16.R", "D:1:2 D:1:2 D:2:2 D:1:2 IE:1:2 VW:0:5 IRR:1:5 D:1921:12"},
        {"CmuCpReplicate", 34, "CMU.CP.128.F32.U8F.R", "D:2:2 D:2:2 D:0:2 D:2:2 X:0:2 VW:0:5 IR:1:5 D:1921:12"},
        {"CmuCpReplicate", 44, "CMU.CP.128.U8F.F16.R", "D:1:2 D:2:2 D:2:2 D:2:2 IE:1:2 VW:0:5 IRR:1:5 D:1921:12"},
        {"CmuCpti", 1, "CMU.CPTI", "D:0:2 IW:0:5 T:1:5 D:3393:12"},
        {"CmuCpvcr", 1, "CMU.CPVCR.X16", "X:0:4 VE:1:3 VH:0:2 X:0:1 VRW:0:5 VRR:1:5 D:2433:12"},
        {"CmuCpvrc", 0, "CMU.CPVRC", "X:0:4 VE:0:3 D:0:2 X:0:1 VRW:0:5 VR:1:5 D:2177:12"},
        {"CmuCpvrc", 1, "CMU.CPVRC.X16", "X:0:4 VE:0:3 VH:1:2 X:0:1 VRW:0:5 VRR:1:5 D:2177:12"},
        {"CmuCpz", 0, "CMU.CPZT", "0x:1:2 0x:0:5 D:0:2 X:0:3 D:321:12"},
        {"CmuCpz", 3, "CMU.CPZV", "0x:1:2 VW:0:5 D:2:2 X:0:3 D:321:12"},
        {"CmuCmask", 0, "CMU.CMASK", "0x:2:2 VW:0:5 IR:1:5 D:2113:12"},
        {"CmuCmii", 16, "CMU.CMIIABS.U8", "X:0:4 D:0:1 D:2:2 D:0:1 D:1:1 D:0:1 IR:1:5 IR:0:5 D:129:12"},
        {"CmuCmpi", 0, "CMU.CMPI", "X:0:3 0x:1:16 IR:0:5 D:2753:12"},
        {"CmuCmti", 3, "CMU.CMTI.BITN", "D:2:2 T:1:5 IR:0:5 D:2881:12"},
        {"CmuCmti", 4, "CMU.CMTI.BITP", "D:1:2 0x:1:5 IR:0:5 D:2881:12"},
        {"CmuCmvv", 13, "CMU.CMVVABS.I8", "X:0:4 D:0:1 D:2:2 D:1:1 D:1:1 X:0:1 VR:1:5 VR:0:5 D:641:12"},
        {"CmuCmz", 8, "CMU.CMZ.I32", "D:0:1 D:0:2 X:0:2 D:3:2 0x:0:5 D:65:12"},
        {"CmuCmz", 13, "CMU.CMZ.U8F", "D:1:1 D:2:2 X:0:2 D:1:2 VR:0:5 D:65:12"},
        {"CmuBitOps", 1, "CMU.TSTB", "D:0:2 D:0:1 D:0:3 D:1:1 0x:1:5 X:0:5 IR:0:5 D:3009:12"},
        {"CmuBitOps", 6, "CMU.SETB", "D:1:2 D:0:1 D:1:3 D:0:1 IR:2:5 VW:0:5 VR:1:5 D:3009:12"},
        {"CmuBitOps", 15, "CMU.INVB", "D:3:2 D:0:1 D:1:3 D:1:1 0x:2:5 VW:0:5 VR:1:5 D:3009:12"},
        {"CmuBitOps", 16, "CMU.VTSTB", "D:0:2 D:1:1 X:0:3 D:0:1 IR:1:5 X:0:5 VR:0:5 D:3009:12"},
        {"CmuBitOps", 18, "CMU.VCLRB", "D:2:2 D:1:1 X:0:3 D:0:1 IR:2:5 VW:0:5 VR:1:5 D:3009:12"},
        {"CmuClamp", 0, "CMU.CLAMP.F16", "X:0:4 D:0:1 D:1:1 D:1:2 D:1:1 IR:2:5 IW:0:5 IR:1:5 D:1985:12"},
        {"CmuClamp", 21, "CMU.CLAMP0.I8", "X:0:4 D:1:1 D:0:1 D:2:2 D:0:1 VR:2:5 VW:0:5 VR:1:5 D:1985:12"},
        {"CmuClampAb", 6, "CMU.CLAMPAB.I32", "X:0:4 D:0:1 D:0:1 D:0:2 D:1:1 IR:2:5 IW:0:5 IR:1:5 D:1729:12"},
        {"CmuMax", 6, "CMU.MAX.I32", "X:0:3 X:0:1 D:0:1 D:0:1 D:0:2 D:1:1 IR:2:5 IW:0:5 IR:1:5 D:1217:12"},
        {"CmuMax", 17, "CMU.MAX.U8F", "X:0:3 X:0:1 D:1:1 D:1:1 D:2:2 D:0:1 VR:2:5 VW:0:5 VR:1:5 D:1217:12"},
        {"CmuMin", 1, "CMU.MIN.F16", "X:0:3 X:0:1 D:1:1 D:1:1 D:1:2 D:0:1 VR:2:5 VW:0:5 VR:1:5 D:1473:12"},
        {"CmuCpFloatToFloat", 0, "CMU.CP.128.F16.F32", "D:33:8 X:0:2 VW:0:5 IR:1:5 D:385:12"},
        {"CmuCpFloatToFloat", 40, "CMU.CP.64.U8F.F16", "D:54:8 X:0:1 VE:1:1 IW:0:5 VRR:1:5 D:385:12"},
        {"CmuCpFloatToFloat", 55, "CMU.CP.64.F16.F16", "D:415:10 IW:0:5 IR:1:5 D:385:12"},
        {"CmuCpFloatToSigned", 0, "CMU.CP.128.F16.I16S", "D:35:8 X:0:2 VW:0:5 IR:1:5 D:897:12"},
        {"CmuCpFloatToSigned", 31, "CMU.CP.32.F32.I32S", "D:50:9 X:0:3 IW:0:5 IR:1:5 D:897:12"},
        {"CmuCpFloatToSigned", 53, "CMU.CP.8.F32.I8S", "D:107:8 IE:0:2 IRW:0:5 IR:1:5 D:897:12"},
        {"CmuCpFloatToUnsigned", 5, "CMU.CP.128.F16.U32S", "D:49:8 VE:1:2 IW:0:5 VRR:1:5 D:1153:12"},
        {"CmuCpFloatToUnsigned", 6, "CMU.CP.128.F16.U32S", "D:113:8 VE:1:2 VW:0:5 VRR:1:5 D:1153:12"},
        {"CmuCpFloatToUnsigned", 28, "CMU.CP.32.F32.U32S", "D:15:5 VE:0:3 VE:1:2 VRW:0:5 VRR:1:5 D:1153:12"},
        {"CmuCpFloatToUnsigned", 29, "CMU.CP.32.F32.U32S", "D:23:7 VE:0:3 VRW:0:5 IR:1:5 D:1153:12"},
        {"CmuCpFloatToUnsigned", 30, "CMU.CP.32.F32.U32S", "D:31:7 VE:1:3 IW:0:5 VRR:1:5 D:1153:12"},
        {"CmuCpFloatToUnsigned", 38, "CMU.CP.64.F16.U8S", "D:39:8 VE:0:2 VRW:0:5 IR:1:5 D:1153:12"},
        {"CmuCpFloatToUnsigned", 40, "CMU.CP.64.F16.U8S", "D:119:8 VE:0:2 VRW:0:5 VR:1:5 D:1153:12"},
        {"CmuCpFloatToUnsigned", 42, "CMU.CP.64.F32.U16S", "D:34:8 VE:0:2 VRW:0:5 IR:1:5 D:1153:12"},
        {"CmuCpFloatToUnsigned", 45, "CMU.CP.64.F32.U16S", "D:114:8 VE:0:2 VRW:0:5 VR:1:5 D:1153:12"},
        {"CmuCpSignedToFloat", 0, "CMU.CP.128.I16.F16", "D:35:8 X:0:2 VW:0:5 IR:1:5 D:1409:12"},
        {"CmuCpSignedToFloat", 13, "CMU.CP.128.I8.F16", "D:54:8 X:0:1 VE:1:1 IW:0:5 VRR:1:5 D:1409:12"},
        {"CmuCpSignedToFloat", 36, "CMU.CP.32.I32.F32", "D:5:5 X:0:3 VE:0:2 VRW:0:5 IR:1:5 D:1409:12"},
        {"CmuCpSignedToFloat", 37, "CMU.CP.32.I32.F32", "D:7:5 X:0:3 VE:1:2 IW:0:5 VRR:1:5 D:1409:12"},
        {"CmuCpSignedToFloat", 38, "CMU.CP.32.I32.F32",
         "D:15:5 X:0:1 VE:0:2 VE:1:2 VRW:0:5 VRR:1:5 D:1409:12"},
        {"CmuCpSignedToFloat", 39, "CMU.CP.32.I32.F32", "D:50:7 X:0:3 IW:0:5 IR:1:5 D:1409:12"},
        {"CmuCpSignedToFloat", 48, "CMU.CP.64.I8.F16", "D:54:8 X:0:1 VE:1:1 IW:0:5 VRR:1:5 D:1409:12"},
        {"CmuCpSignedToFloat", 54, "CMU.CP.64.I16.F16", "D:415:10 IW:0:5 IR:1:5 D:1409:12"},
        {"CmuCpSignedToSigned", 0, "CMU.CP.128.I16.I32", "D:33:8 X:0:2 VW:0:5 IR:1:5 D:1665:12"},
        {"CmuCpSignedToSigned", 50, "CMU.CP.32.I32.I32", "D:50:7 X:0:3 IW:0:5 IR:1:5 D:1665:12"},
        {"CmuCpSignedToSigned", 55, "CMU.CP.64.I16.I16", "D:415:10 IW:0:5 IR:1:5 D:1665:12"},
        {"CmuCpUnsignedToFloat", 0, "CMU.CP.16.U16.F16", "D:1:6 VE:0:3 IE:1:1 VRW:0:5 IRR:1:5 D:3713:12"},
        {"CmuCpUnsignedToFloat", 7, "CMU.CP.16.U32.F16", "D:209:9 IE:0:1 IRR:0:5 IR:1:5 D:3713:12"},
        {"CmuCpUnsignedToFloat", 17, "CMU.CP.128.U8.F16", "D:54:8 X:0:1 VE:1:1 IW:0:5 VRR:1:5 D:3713:12"},
        {"CmuCpUnsignedToFloat", 33, "CMU.CP.32.U16.F32", "D:16:5 VE:0:2 VE:1:3 VRW:0:5 VRR:1:5 D:3713:12"},
        {"CmuCpUnsignedToFloat", 36, "CMU.CP.32.U32.F32", "D:5:5 X:0:3 VE:0:2 VRW:0:5 IR:1:5 D:3713:12"},
        {"CmuCpUnsignedToFloat", 54, "CMU.CP.64.U16.F16", "D:415:10 IW:0:5 IR:1:5 D:3713:12"},
        {"CmuCpUnsignedToUnsigned", 0, "CMU.CP.128.U16.U32", "D:33:8 X:0:2 VW:0:5 IR:1:5 D:3969:12"},
        {"CmuCpUnsignedToUnsigned", 15, "CMU.CP.16.U32.U16S", "D:209:9 IE:0:1 IRR:0:5 IR:1:5 D:3969:12"},
        {"CmuCpUnsignedToUnsigned", 21, "CMU.CP.32.U16.U32", "D:16:5 VE:0:2 VE:1:3 VRW:0:5 VRR:1:5 D:3969:12"},
        {"CmuCpUnsignedToUnsigned", 55, "CMU.CP.64.U16.U16", "D:415:10 IW:0:5 IR:1:5 D:3969:12"},
        {"CmuShfl", 0, "CMU.SHFL", "X:0:5 0xl:2:3 0xl:3:3 0xl:4:3 VW:0:5 VR:1:5 D:3265:12"},
        {"CmuShiftIv", 2, "CMU.SHLIV.X8", "X:0:6 D:0:1 D:2:2 VW:0:5 VR:1:5 IR:2:5 D:2497:12"},
        {"CmuShiftIv", 4, "CMU.SHRIV.X32", "X:0:6 D:1:1 D:0:2 VW:0:5 VR:1:5 IR:2:5 D:2497:12"},
        {"CmuRot4Tp4", 0, "CMU.ROT4L", "D:2:2 VW:0:5 VR:1:5 D:3649:12"},
        {"CmuRot4Tp4", 3, "CMU.TP4R", "D:0:2 VW:0:5 VR:1:5 D:3649:12"},
        {"CmuVilv", 3, "CMU.VILV.X16", "X:0:1 D:1:1 D:1:2 VW:1:5 VR:3:5 VW:0:5 VR:2:5 D:705:12"},
        {"CmuVnz", 2, "CMU.VNZ.X8", "X:0:4 D:0:1 D:2:2 0x:2:2 X:0:1 IW:0:5 VR:1:5 D:2689:12"},
        {"CmuVnz", 3, "CMU.VNZD.X16", "X:0:4 D:1:1 D:1:2 0x:2:2 X:0:1 IW:0:5 VR:1:5 D:2689:12"},
        {"CmuVsign", 1, "CMU.VSIGN.F16", "D:1:1 D:0:1 D:1:2 N8:2:8 X:0:2 VW:0:5 VR:1:5 D:449:12"},
        {"CmuVsign", 6, "CMU.VSIGNF.F32", "D:0:1 D:1:1 D:0:2 N1:2:8 X:0:2 IW:0:5 IR:1:5 D:449:12"},
        {"CmuVszm", 0, "CMU.VSZM.BYTE", "D:0:1 D:0:1 M:2:12 IW:0:5 IR:1:5 D:193:12"},
        {"CmuVszm", 2, "CMU.VSZM.WORD", "D:1:1 D:1:1 M:2:12 VW:0:5 VR:1:5 D:193:12"},
        {"CmuLut", 0, "CMU.LUT.I16", "X:0:4 D:1:1 D:1:2 0x:2:2 D:0:1 IW:0:5 IR:1:5 D:2945:12"},
        {"CmuLut", 5, "CMU.LUT.U8", "X:0:4 D:0:1 D:2:2 0x:2:2 D:0:1 IW:0:5 IR:1:5 D:2945:12"},
        {"CmuLut", 7, "CMU.LUTR.X32", "X:0:4 D:0:1 D:0:2 D:0:2 D:1:1 IW:0:5 IR:1:5 D:2945:12"},
        {"CmuLut", 8, "CMU.LUTR.X8", "X:0:4 D:0:1 D:2:2 IE:1:2 D:1:1 IW:0:5 IRR:1:5 D:2945:12"},
        {"CmuLutw", 2, "CMU.LUTW.X8", "X:0:4 D:0:1 D:2:2 0x:2:2 X:0:1 IR:0:5 IR:1:5 D:3457:12"},
        {"CmuVecShiftCv6312", 0, "CMU.ALIGNVEC", "X:0:1 D:0:2 D:0:1 IR:3:5 VR:2:5 VW:0:5 VR:1:5 D:2241:12"},
        {"CmuVecShiftCv6312", 1, "CMU.ALIGNVEC",
         "X:0:1 D:0:2 D:1:1 X:0:1 0x:3:4 VR:2:5 VW:0:5 VR:1:5 D:2241:12"},
        {"CmuVecShiftCv6312", 2, "CMU.SHLVEC", "X:0:1 D:1:2 D:1:1 X:0:1 0xp:2:4 X:0:5 VW:0:5 VR:1:5 D:2241:12"},
        {"CmuVecShiftCv6312", 3, "CMU.SHLVEC", "X:0:1 D:1:2 D:0:1 IR:2:5 X:0:5 VW:0:5 VR:1:5 D:2241:12"},
        {"CmuVecShiftCv6312", 6, "CMU.ROTVEC", "X:0:1 D:3:2 D:1:1 X:0:1 0x:2:4 X:0:5 VW:0:5 VR:1:5 D:2241:12"},
    };
    for (const WrittenRow& row : written) {
        SCOPED_TRACE(std::string(row.builder) + " row " + std::to_string(row.index));
        const EncodingTable& rows = builtRows(row.builder);
        // Fatal, so that an index past the end stops the test before rows is read with it.
        ASSERT_LT(row.index, rows.size());
        EXPECT_EQ(rows[row.index].mnemonic, row.mnemonic);
        EXPECT_EQ(fieldNotation(rows[row.index]), row.fields);
    }
}

// The constant fields that a mnemonic's type suffix fixes: f (float types,
// U8F included), s (size 32, 16, 8 as 0, 1, 2) and i (signed integers), and
// the register-file bit of families with an integer and a vector row.
TEST(GenBCmuRowsTest, TypeSuffixesFixTheirConstantFields) {
    struct TypeCode {
        int32_t f, s, i;
    };
    const std::map<std::string, TypeCode> codes = {
        {"F16", {1, 1, 0}}, {"F32", {1, 0, 0}}, {"I16", {0, 1, 1}}, {"I32", {0, 0, 1}}, {"I8", {0, 2, 1}},
        {"U16", {0, 1, 0}}, {"U32", {0, 0, 0}}, {"U8", {0, 2, 0}},  {"U8F", {1, 2, 0}},
    };
    // Where f, s, i and the register-file bit stand (-1: not in the row).
    struct Layout {
        // The numbers are positions in row.fields, counted from 0 and including the X fields.
        // CmuMax and CmuMin start with two X fields where CmuClampAb has one, so their positions
        // are each one higher. In CMU.MAX.I32, fields 2 to 5 are 0, 0, 0 and 1: integer registers,
        // f 0, s 0 and i 1.
        const char* builder;
        int f, s, i, file;
    };
    const Layout layouts[] = {
        {"CmuCmii", 1, 2, 3, -1}, {"CmuCmvv", 1, 2, 3, -1}, {"CmuCmz", 0, 1, -1, -1}, {"CmuClamp", 2, 3, -1, 1},
        {"CmuClampAb", 2, 3, 4, 1}, {"CmuMax", 3, 4, 5, 2}, {"CmuMin", 3, 4, 5, 2},
    };
    for (const Layout& layout : layouts) {
        for (const EncodingEntry& row : builtRows(layout.builder)) {
            SCOPED_TRACE(row.mnemonic + " " + fieldNotation(row));
            // The text after the last point is the type: "CMU.CMIIABS.U8" gives "U8". A suffix
            // missing from codes stops the test at the assertion below, before at() could throw.
            const std::string suffix = row.mnemonic.substr(row.mnemonic.rfind('.') + 1);
            ASSERT_TRUE(codes.count(suffix));
            const TypeCode& code = codes.at(suffix);
            EXPECT_EQ(row.fields[layout.f].arg, code.f);
            EXPECT_EQ(row.fields[layout.s].arg, code.s);
            // CmuCmz and CmuClamp have no field checked for signedness. Their -1 must be caught
            // here, since it would index outside the vector.
            if (layout.i >= 0) {
                EXPECT_EQ(row.fields[layout.i].arg, code.i);
            }
            if (layout.file >= 0) {
                // The field just before the opcode is a register field in the families that have a
                // file position, and its first letter gives the file. Clamps and minimum or
                // maximum rows come in a scalar and a vector form, whose bit is 0 and 1.
                const bool vector = row.fields[row.fields.size() - 2].kind[0] == 'V';
                EXPECT_EQ(row.fields[layout.file].arg, vector ? 1 : 0);
            }
        }
    }
    // Field 4 sets the two clamp forms apart: 0 for CMU.CLAMP0 and 1 for CMU.CLAMP. The point at
    // the end of the prefix keeps the match to the complete operation name. The loop after this
    // one checks field 4 of the compares in the same way, where 1 marks the ABS forms.
    for (const EncodingEntry& row : builtRows("CmuClamp"))
        EXPECT_EQ(row.fields[4].arg, row.mnemonic.starts_with("CMU.CLAMP0.") ? 0 : 1) << row.mnemonic;
    for (const char* builder : {"CmuCmii", "CmuCmvv"})
        for (const EncodingEntry& row : builtRows(builder))
            EXPECT_EQ(row.fields[4].arg, row.mnemonic.find("ABS.") != std::string::npos ? 1 : 0) << row.mnemonic;
}

// CMU.CP.128.<A>.<B>.R: B's size and class codes, then A's; the one-size
// forms CMU.CP.128.<n>.R copy U<n> to U<n>. The source is written whole at
// 32 bits and with an element number below.
TEST(GenBCmuRowsTest, ReplicatingCopiesCodeTheirTypes) {
    const std::map<std::string, std::pair<int32_t, int32_t>> codes = {
        {"U32", {0, 0}}, {"U16", {1, 0}}, {"U8", {2, 0}}, {"I32", {0, 1}}, {"I16", {1, 1}},
        {"I8", {2, 1}},  {"F32", {0, 2}}, {"F16", {1, 2}}, {"U8F", {2, 2}},
    };
    for (const EncodingEntry& row : builtRows("CmuCpReplicate")) {
        SCOPED_TRACE(row.mnemonic);
        std::string types = row.mnemonic.substr(std::strlen("CMU.CP.128."));
        // Drops the ".R" at the end, so that only the types remain: "U32.F16" from
        // CMU.CP.128.U32.F16.R, or "32" from the one-size form CMU.CP.128.32.R.
        types.resize(types.size() - std::strlen(".R"));
        const size_t point = types.find('.');
        // Without a point there is just a size, and U is put before it: "32" becomes U32 for
        // source and destination, which makes all four codes 0.
        const std::string from = point == std::string::npos ? "U" + types : types.substr(0, point);
        const std::string to = point == std::string::npos ? from : types.substr(point + 1);
        ASSERT_TRUE(codes.count(from) && codes.count(to));
        // The name gives the source first, but the row codes the destination first.
        // CMU.CP.128.U32.F16.R has F16 as 1, 2 and then U32 as 0, 0, hence "D:1:2 D:2:2 D:0:2
        // D:0:2".
        EXPECT_EQ(row.fields[0].arg, codes.at(to).first);
        EXPECT_EQ(row.fields[1].arg, codes.at(to).second);
        EXPECT_EQ(row.fields[2].arg, codes.at(from).first);
        EXPECT_EQ(row.fields[3].arg, codes.at(from).second);
        const char* source = row.fields[row.fields.size() - 2].kind;
        // Size code 0 means 32 bits, where the source fills the register and needs no selector.
        // The 16-bit and 8-bit sources use IRR, which goes with an IE field.
        EXPECT_STREQ(source, codes.at(from).first == 0 ? "IR" : "IRR");
    }
}

// CMU.CP.<size>.<a>.<b>: a destination type carries the suffix S exactly
// when it is an integer type or U8F and the source is F16, F32 or an
// integer type wider than the destination. Every mnemonic has a
// scalar-to-scalar row and at most one row per pair of register files.
TEST(GenBCmuRowsTest, ConvertingCopiesFollowTheNamingAndFormRules) {
    // Reads the digits after the type letter: "U8F" gives 8. For "F16" no other character follows,
    // so the length is npos - 1, which substr cuts down to the end of the string, giving 16. The
    // type must start with one letter followed by digits.
    auto widthOf = [](const std::string& type) { return std::stoi(type.substr(1, type.find_first_not_of("0123456789", 1) - 1)); };
    for (const char* builder : {"CmuCpFloatToFloat", "CmuCpFloatToSigned", "CmuCpFloatToUnsigned", "CmuCpSignedToFloat",
                                "CmuCpSignedToSigned", "CmuCpUnsignedToFloat", "CmuCpUnsignedToUnsigned"}) {
        // Starts afresh for each builder and collects the register-file pairs seen under each
        // mnemonic.
        std::map<std::string, std::set<std::string>> formsOf;
        for (const EncodingEntry& row : builtRows(builder)) {
            SCOPED_TRACE(row.mnemonic);
            const std::string name = row.mnemonic.substr(std::strlen("CMU.CP."));
            const size_t firstPoint = name.find('.');
            const size_t secondPoint = name.find('.', firstPoint + 1);
            // For "32.F32.I32S" the points are at 2 and 6, so the source is the three characters
            // from 3, "F32", and the destination starts at 7.
            const std::string source = name.substr(firstPoint + 1, secondPoint - firstPoint - 1);
            std::string destination = name.substr(secondPoint + 1);
            const bool saturates = destination.back() == 'S';
            // The S is removed before the type is examined; "I32S" becomes "I32".
            if (saturates) destination.pop_back();
            const bool floatSource = source == "F16" || source == "F32";
            // U8F begins with U but does not count as an integer source, and floatSource does not
            // include it either, so a copy from U8F is expected to have no S.
            const bool integerSource = source[0] == 'I' || (source[0] == 'U' && source != "U8F");
            const bool saturable = destination[0] == 'I' || destination[0] == 'U';
            const bool narrowing = integerSource && widthOf(source) > widthOf(destination);
            // Equality checks both directions: a missing S fails as well as a surplus one. U32 to
            // U16 narrows, hence CMU.CP.16.U32.U16S; U16 to U32 widens, hence CMU.CP.128.U16.U32.
            EXPECT_EQ(saturates, saturable && (floatSource || narrowing));
            // The last three fields are destination register, source register and opcode, so this
            // is the position of the destination and also the number of fields before it.
            const size_t registers = row.fields.size() - 3;
            // Two letters, destination file and then source file: VRW with IR gives "VI".
            const std::string form =
                std::string(1, row.fields[registers].kind[0]) + row.fields[registers + 1].kind[0];
            EXPECT_TRUE(formsOf[row.mnemonic].insert(form).second) << "two " << form << " rows";
            int32_t headWidth = 0;
            for (size_t field = 0; field < registers; ++field) headWidth += row.fields[field].width;
            // The two registers take 10 bits and the opcode 12, which leaves 10 bits of a 32-bit
            // word for the fields in front, or 12 in the single 34-bit row.
            EXPECT_EQ(headWidth, wordWidth(row) == 34 ? 12 : 10);
        }
        // With the check for duplicates above, this makes exactly one scalar row per mnemonic.
        // That is why nnRows equals the mnemonic count for these seven builders.
        for (const auto& [mnemonic, forms] : formsOf) EXPECT_TRUE(forms.count("II")) << mnemonic;
    }
}

// The reduced table drops every row with a whole or selected vector
// register field; what each builder keeps there.
TEST(GenBCmuRowsTest, ReducedTableKeepsTheScalarRows) {
    size_t kept = 0;
    for (const CmuBuilder& builder : CMU_BUILDERS) {
        SCOPED_TRACE(builder.name);
        const EncodingTable rows = withoutVectorRegisterRows(builtRows(builder.name));
        EXPECT_EQ(rows.size(), builder.nnRows);
        kept += rows.size();
    }
    // One term per family in the order of FamilyTotals: 16 copies, 34 compares and masks, 8 bit
    // operations, 21 clamps, 18 minimum and maximum, 129 converting copies, 5 lane permutations
    // and 12 look-up rows, 243 in all. The vector shifts keep none and have no term.
    EXPECT_EQ(kept, 16u + 34u + 8u + 21u + 18u + 129u + 5u + 12u);
}

// The copies of the long forms stand after the short ones in the sorted
// table: two operands pick a short row, three or four a long one.
TEST(GenBCmuRowsTest, ShortCopyRowsComeFirstInTheTable) {
    const EncodingTable table = makeEncodingTableCv6312();
    // Four short rows for each size, plus the long ones: four for 8 and 16 bits, three for 32 and
    // 64, and none for 128. That makes 20 short and 14 long rows, as CmuCp and CmuCpLong give
    // them.
    const std::map<std::string, size_t> expected = {
        {"CMU.CP.8", 8}, {"CMU.CP.16", 8}, {"CMU.CP.32", 7}, {"CMU.CP.64", 7}, {"CMU.CP.128", 4}};
    for (const auto& [mnemonic, count] : expected) {
        SCOPED_TRACE(mnemonic);
        const std::vector<const EncodingEntry*> rows = rowsOf(table, mnemonic);
        // Checks the count first, because the loop looks only at rows that are there: a lost long
        // row would otherwise pass unnoticed.
        ASSERT_EQ(rows.size(), count);
        for (size_t index = 0; index < rows.size(); ++index)
            EXPECT_EQ(rows[index]->fields.back().arg, index < 4 ? 3201 : 961);
    }
}

}  // namespace gen_b_cmu_rows_test
