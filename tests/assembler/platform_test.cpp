// The four platform descriptions: their data, the table assembly and the
// one-time stable sort behind the mnemonic look-ups.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "assembler/bundle_layout.h"
#include "assembler/operand_keywords.h"
#include "assembler/platforms.h"
#include "common/asm_options.h"
#include "common/paths.h"
#include "diag/logger.h"
#include "driver/option_parser.h"
#include "isa/gen_b_builders.h"

namespace {

// The switch has no default, so a kind without a case reaches the nullptr at the end. The tests
// use the result without checking it, so a new kind needs its case here first. With the default
// for forced, the platform keeps its own number of delay slots.
std::unique_ptr<AsmPlatform> makePlatform(PlatformKind kind, ForceDelaySlots forced = {}) {
    switch (kind) {
    case PlatformKind::ZENTHRA2: return std::make_unique<Zenthra2Platform>(forced);
    case PlatformKind::CV6312: return std::make_unique<CV6312Platform>(forced);
    case PlatformKind::CV6X5X: return std::make_unique<CV6x5xPlatform>(forced);
    case PlatformKind::CV6X5X_NN: return std::make_unique<CV6x5x_NNPlatform>(forced);
    }
    return nullptr;
}

// The fixture holds no state. Each TEST_P on it runs once per kind listed in the instantiation
// below and builds its own platform from GetParam().
class EveryPlatformTest : public ::testing::TestWithParam<PlatformKind> {};

TEST_P(EveryPlatformTest, NopIsOneRowOfOneConstantField) {
    std::unique_ptr<AsmPlatform> platform = makePlatform(GetParam());
    ASSERT_FALSE(platform->rowsAsBuilt().empty());
    EXPECT_EQ(platform->rowsAsBuilt().front().mnemonic, "NOP");
    std::span<const EncodingRow> nop = platform->findMnemonic("NOP").rows;
    ASSERT_EQ(nop.size(), 1u);
    ASSERT_EQ(nop[0].fields.size(), 1u);
    EXPECT_EQ(kindText(nop[0].fields[0]), "D");
    // A constant 7 in a single 8-bit field makes the whole NOP word 7, which is the nopWord that
    // CommonConstants checks.
    EXPECT_EQ(nop[0].fields[0].arg, 7);
    EXPECT_EQ(nop[0].fields[0].width, 8);
    EXPECT_TRUE(platform->hasMnemonic("NOP"));
    EXPECT_FALSE(platform->hasMnemonic("nop"));
    EXPECT_FALSE(platform->hasMnemonic("NOP2"));
    EXPECT_TRUE(platform->findMnemonic("NO.SUCH").rows.empty());
}

TEST_P(EveryPlatformTest, DelaySlotsAreSixUnlessForced) {
    EXPECT_EQ(makePlatform(GetParam())->delaySlots, 6);
    EXPECT_EQ(makePlatform(GetParam(), ForceDelaySlots{true, 3})->delaySlots, 3);
}

TEST_P(EveryPlatformTest, CommonConstants) {
    std::unique_ptr<AsmPlatform> platform = makePlatform(GetParam());
    EXPECT_EQ(platform->nopWord, 7u);
    EXPECT_EQ(platform->elfMachine, 2u);
    EXPECT_EQ(platform->specialRegisterCount, 32u);
    EXPECT_EQ(platform->unitWidths.size(), 24u);
    EXPECT_EQ(platform->kind(), GetParam());
    uint32_t index = 0;
    ASSERT_TRUE(specialRegisterIndex("NONE", index, *platform));
    EXPECT_EQ(index, 14u);
    ASSERT_TRUE(specialRegisterIndex("B_SREPS", index, *platform));
    EXPECT_EQ(index, 20u);
    ASSERT_TRUE(specialRegisterIndex("T9", index, *platform));
    EXPECT_EQ(index, 9u);
    EXPECT_FALSE(specialRegisterIndex("T01", index, *platform));
}

// The table the build wrote for a platform is its builders' table: the same
// rows in build order, sorted by mnemonic with the rows of one mnemonic in
// build order, and every mnemonic found with exactly its rows. Rows a caller
// gives are sorted and indexed into the same table.
TEST_P(EveryPlatformTest, ConstantTableIsTheBuildersTableSortedAndIndexed) {
    std::unique_ptr<AsmPlatform> platform = makePlatform(GetParam());
    // The expected rows are made afresh by the builders, so the platform's table is compared with
    // one that came about another way. A new kind needs a case here too: without one this table
    // stays empty and the size check fails.
    EncodingTable built;
    switch (GetParam()) {
    case PlatformKind::ZENTHRA2: built = makeEncodingTableGenA(); break;
    case PlatformKind::CV6312: built = makeEncodingTableCv6312(); break;
    case PlatformKind::CV6X5X: built = makeEncodingTableCv6x5x(); break;
    case PlatformKind::CV6X5X_NN: built = makeEncodingTableCv6x5xNN(); break;
    }
    // Turns a row into one string so that rows of the two types can be compared whole; the fields
    // are taken as auto for that reason. The row of NOP becomes "NOP D:7:8".
    auto text = [](std::string_view mnemonic, const auto& fields) {
        std::string line(mnemonic);
        for (const auto& field : fields) {
            line += ' ' + std::string(kindText(field)) + ':' + std::to_string(field.arg) + ':' + std::to_string(field.width);
        }
        return line;
    };
    const std::vector<EncodingRow> asBuilt = platform->rowsAsBuilt();
    ASSERT_EQ(asBuilt.size(), built.size());
    // A std::map walks its keys in ascending order, and push_back leaves the rows of one key in
    // build order, so walking it gives the result of a stable sort without sorting. Rows B, A, B
    // come out as A, first B, second B.
    std::map<std::string, std::vector<std::string>> byMnemonic;
    for (size_t i = 0; i < built.size(); ++i) {
        EXPECT_EQ(text(asBuilt[i].mnemonic, asBuilt[i].fields), text(built[i].mnemonic, built[i].fields)) << i;
        byMnemonic[built[i].mnemonic].push_back(text(built[i].mnemonic, built[i].fields));
    }
    std::vector<std::string> sorted;
    for (const auto& [mnemonic, rows] : byMnemonic) {
        sorted.insert(sorted.end(), rows.begin(), rows.end());
        std::vector<std::string> found;
        for (const EncodingRow& row : platform->findMnemonic(mnemonic).rows) found.push_back(text(row.mnemonic, row.fields));
        EXPECT_EQ(found, rows) << mnemonic;
    }
    std::vector<std::string> tableOrder;
    for (const EncodingRow& row : platform->rows()) tableOrder.push_back(text(row.mnemonic, row.fields));
    EXPECT_EQ(tableOrder, sorted);

    // The copy already holds the platform's table, so the comparison below passes only if useRows
    // puts the given rows in place of the old ones; adding them would double the table.
    AsmPlatform given(*platform);
    given.useRows(built);
    std::vector<std::string> givenOrder;
    for (const EncodingRow& row : given.rows()) givenOrder.push_back(text(row.mnemonic, row.fields));
    EXPECT_EQ(givenOrder, sorted);
}

// The driver keeps the platform as a heap copy made through the base.
TEST_P(EveryPlatformTest, CopyThroughTheBaseKeepsIdentityAndData) {
    std::unique_ptr<AsmPlatform> platform = makePlatform(GetParam());
    // A copy made as the base loses whatever the derived class adds, overrides included. The kind
    // and the data must therefore come from the base's own members.
    AsmPlatform copy(*platform);
    EXPECT_EQ(copy.kind(), GetParam());
    EXPECT_EQ(copy.rows().size(), platform->rows().size());
    // The same address, not just equal rows: copying a platform shares the row storage instead of
    // duplicating it.
    EXPECT_EQ(copy.rows().data(), platform->rows().data());
    EXPECT_EQ(copy.unitWidths, platform->unitWidths);
    EXPECT_EQ(copy.branchFieldMask, platform->branchFieldMask);
}

// Every row ends with its major opcode, a constant of 8 to 13 bits; every
// field but a 0-bit integer element selector takes bits, every constant fits
// its field, and no row is wider than 40 bits, so a word is never shifted
// past its 64 bits nor a constant spilt into the field above.
TEST_P(EveryPlatformTest, RowsEndWithAnOpcodeAndTheirConstantsFit) {
    std::unique_ptr<AsmPlatform> platform = makePlatform(GetParam());
    for (const EncodingRow& row : platform->rowsAsBuilt()) {
        ASSERT_FALSE(row.fields.empty()) << row.mnemonic;
        const auto& opcode = row.fields.back();
        EXPECT_EQ(kindText(opcode), "D") << row.mnemonic;
        EXPECT_GE(opcode.width, 8) << row.mnemonic;
        EXPECT_LE(opcode.width, 13) << row.mnemonic;
        int32_t total = 0;
        for (const auto& field : row.fields) {
            // A 0-bit integer element field takes no bits: it only demands
            // the selector 0 of its operand (I5.0 in LSU0.LDA.8).
            if (kindText(field) == "IE") {
                EXPECT_GE(field.width, 0) << row.mnemonic;
            } else {
                EXPECT_GT(field.width, 0) << row.mnemonic;
            }
            total += field.width;
            if (kindText(field) == "D") {
                EXPECT_GE(field.arg, 0) << row.mnemonic;
                // A field of w bits holds 0 to 2^w - 1, so the 7 of NOP fits its 8 bits, where the
                // limit is 256. The shift is done in 64 bits because the row limit of 40 would let
                // a width go past what a 32-bit shift can take.
                EXPECT_LT(static_cast<int64_t>(field.arg), int64_t{1} << field.width) << row.mnemonic;
            }
        }
        EXPECT_LE(total, 40) << row.mnemonic;
    }
}

// "-forceDelaySlots:" reaches every platform through the options.
TEST_P(EveryPlatformTest, ForcedDelaySlotsFromTheCommandLine) {
    // The options are global, so they are reset first: one left by an earlier test would otherwise
    // look as if it had been parsed here.
    asmOptions() = AsmOptions{};
    std::vector<std::string> arguments = {"corvAsm", "-forceDelaySlots:3", "a.s"};
    std::vector<char*> pointers;
    for (std::string& argument : arguments) {
        pointers.push_back(argument.data());
    }
    // As in the argument array of main, the count passed below leaves out the closing null
    // pointer. The pointers lead into the strings of arguments, so that vector must not change
    // until the parse is over.
    pointers.push_back(nullptr);
    std::ostringstream printed;
    Logger::instance().setOutput(&printed);
    bool parsed = parseCommandLine(static_cast<int32_t>(arguments.size()), pointers.data());
    // The logger is shared and was given a pointer to the local stream, so it is detached before
    // the stream ends. This and the clearing of the global include paths come before the
    // assertion, since a failed ASSERT_TRUE leaves the test at once.
    Logger::instance().setOutput(nullptr);
    includePaths.clear();
    ASSERT_TRUE(parsed) << printed.str();
    EXPECT_EQ(makePlatform(GetParam(), asmOptions().forceDelaySlots)->delaySlots, 3);
    asmOptions() = AsmOptions{};
    // A platform built after the reset has 6 slots again, so the forced count lives in the options
    // and is not remembered by the platform classes.
    EXPECT_EQ(makePlatform(GetParam(), asmOptions().forceDelaySlots)->delaySlots, 6);
}

INSTANTIATE_TEST_SUITE_P(Platforms, EveryPlatformTest,
                         ::testing::Values(PlatformKind::ZENTHRA2, PlatformKind::CV6312, PlatformKind::CV6X5X,
                                           PlatformKind::CV6X5X_NN));

TEST(PlatformDataTest, GenerationsDifferInLayoutWidthsAndNames) {
    Zenthra2Platform genA;
    CV6312Platform genB;
    // In both generations the mask is 2^shift - 1: 1023 goes with shift 10 and 255 with shift 8.
    // Offset and width also add up to 16 in both, as 2 + 14 and 0 + 16.
    EXPECT_EQ(genA.branchFieldBitOffset, 2u);
    EXPECT_EQ(genA.branchFieldWidth, 14u);
    EXPECT_EQ(genA.branchFieldMask, 1023u);
    EXPECT_EQ(genA.branchFieldShift, 10u);
    EXPECT_EQ(genA.limitsLabelPadding, 1);
    EXPECT_EQ(genB.branchFieldBitOffset, 0u);
    EXPECT_EQ(genB.branchFieldWidth, 16u);
    EXPECT_EQ(genB.branchFieldMask, 255u);
    EXPECT_EQ(genB.branchFieldShift, 8u);
    EXPECT_EQ(genB.limitsLabelPadding, 0);
    // Only CMU class 2 differs between the generations.
    for (uint32_t unit = 0; unit < 8; ++unit) {
        for (uint32_t sizeClass = 1; sizeClass <= 3; ++sizeClass) {
            if (unit == 1 && sizeClass == 2) {
                EXPECT_EQ(payloadWidth(genA, unit, sizeClass), 20u);
                EXPECT_EQ(payloadWidth(genB, unit, sizeClass), 24u);
            } else {
                EXPECT_EQ(payloadWidth(genA, unit, sizeClass), payloadWidth(genB, unit, sizeClass));
            }
        }
    }
    EXPECT_EQ(payloadWidth(genB, 5, 1), 4u);
    EXPECT_EQ(payloadWidth(genB, 3, 3), 32u);
    // Size classes start at 1 and units end at 7, so class 0 and unit 8 lie outside the table and
    // have to yield a width of 0.
    EXPECT_EQ(payloadWidth(genB, 0, 0), 0u);
    EXPECT_EQ(payloadWidth(genB, 8, 1), 0u);
    uint32_t index = 0;
    ASSERT_TRUE(specialRegisterIndex("S_ACC", index, genA));
    EXPECT_EQ(index, 9u);
    EXPECT_FALSE(specialRegisterIndex("S_ACC", index, genB));
    ASSERT_TRUE(specialRegisterIndex("S_ACC1", index, genB));
    EXPECT_EQ(index, 22u);
    EXPECT_FALSE(specialRegisterIndex("P_VERS", index, genA));
}

TEST(PlatformTableTest, StableSortKeepsTheBuilderOrderOfAMnemonic) {
    CV6x5xPlatform platform;
    // The constants number the rows as given. Sorting has to turn 1, 2, 3, 4, 5 into 4, 2, 1, 3,
    // 5: CMU.Z moves to the front, while the three SAU.B rows stay in the order 1, 3, 5.
    platform.useRows({EncodingEntry("SAU.B", {{"D", 1, 8}}), EncodingEntry("SAU.A", {{"D", 2, 8}}),
                      EncodingEntry("SAU.B", {{"D", 3, 8}}), EncodingEntry("CMU.Z", {{"D", 4, 8}}),
                      EncodingEntry("SAU.B", {{"D", 5, 8}})});
    std::span<const EncodingRow> rows = platform.findMnemonic("SAU.B").rows;
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].fields[0].arg, 1);
    EXPECT_EQ(rows[1].fields[0].arg, 3);
    EXPECT_EQ(rows[2].fields[0].arg, 5);
    EXPECT_EQ(platform.rows().front().mnemonic, "CMU.Z");
    // The look-up an instruction takes hands out the same rows, in place.
    const MnemonicLookup found = platform.findMnemonic("SAU.B");
    ASSERT_EQ(found.rows.size(), 3u);
    EXPECT_EQ(&found.rows[1], &rows[1]);
}

TEST(PlatformTableTest, NnCoreDropsVauRowsAndWholeVectorRegisterRows) {
    // VAU.XOR has no vector register field, so it must go by its mnemonic alone. The next four go
    // for one field each: VR, VW, VRW and VRR. LSU0.LDA and SAU.SWZ stay, because VEI and VH
    // select a part without naming a whole register.
    EncodingTable rows = {
        EncodingEntry("VAU.XOR", {{"IR", 0, 5}, {"D", 3, 8}}),
        EncodingEntry("CMU.CP", {{"VR", 1, 5}, {"IW", 0, 5}, {"D", 1, 8}}),
        EncodingEntry("LSU0.LD", {{"IR", 1, 5}, {"VW", 0, 5}, {"D", 2, 8}}),
        EncodingEntry("LSU0.LDO", {{"IR", 1, 5}, {"VRW", 0, 5}, {"VE", 0, 3}, {"D", 2, 8}}),
        EncodingEntry("CMU.CPVI", {{"VRR", 1, 5}, {"VE", 1, 3}, {"IW", 0, 5}, {"D", 1, 8}}),
        EncodingEntry("LSU0.LDA", {{"0x", 1, 17}, {"VEI", 0, 1}, {"IW", 0, 5}, {"D", 2, 8}}),
        EncodingEntry("SAU.SWZ", {{"VH", 0, 2}, {"IW", 0, 5}, {"D", 12, 8}}),
        EncodingEntry("IAU.ADD", {{"IR", 1, 5}, {"IW", 0, 5}, {"D", 6, 8}}),
    };
    // The table is moved in, so rows is not to be read after this. The survivors keep their
    // relative order.
    EncodingTable kept = withoutVectorRegisterRows(std::move(rows));
    ASSERT_EQ(kept.size(), 3u);
    EXPECT_EQ(kept[0].mnemonic, "LSU0.LDA");
    EXPECT_EQ(kept[1].mnemonic, "SAU.SWZ");
    EXPECT_EQ(kept[2].mnemonic, "IAU.ADD");
}

// The auto parameter takes both the builders' entries and the platform's rows. A kind has to match
// in full, so selectors such as VE, VEI and VH do not count, and VRR and VRW need their own places
// in the list.
bool namesWholeVectorRegister(const auto& row) {
    for (const auto& field : row.fields) {
        for (const char* kind : {"VR", "VW", "VRR", "VRW"}) {
            if (kindText(field) == kind) {
                return true;
            }
        }
    }
    return false;
}

// The "nn" core's table is the classic cv6x5x table, in its order, without
// the vector unit's rows and without any row naming a whole vector register.
TEST(PlatformTableTest, NnCoreTableIsTheClassicTableFiltered) {
    EncodingTable classic = makeEncodingTableCv6x5x();
    CV6x5x_NNPlatform nn;
    std::vector<const EncodingEntry*> kept;
    for (const EncodingEntry& row : classic) {
        if (!row.mnemonic.starts_with("VAU") && !namesWholeVectorRegister(row)) {
            kept.push_back(&row);
        }
    }
    const std::vector<EncodingRow> nnRows = nn.rowsAsBuilt();
    ASSERT_EQ(nnRows.size(), kept.size());
    for (size_t position = 0; position < kept.size(); ++position) {
        EXPECT_EQ(nnRows[position].mnemonic, kept[position]->mnemonic);
        // This compares the number of fields, not their kinds, so the loop below examines the
        // kinds of the nn rows themselves.
        EXPECT_EQ(nnRows[position].fields.size(), kept[position]->fields.size());
    }
    for (const EncodingRow& row : nnRows) {
        EXPECT_FALSE(row.mnemonic.starts_with("VAU")) << row.mnemonic;
        EXPECT_FALSE(namesWholeVectorRegister(row)) << row.mnemonic;
    }
}

// The two generation-B tables differ only in the kind of one immediate of
// the vector-shift family: the cv6x1x table refuses 0 there.
TEST(PlatformTableTest, GenerationBTablesDifferOnlyInTheShiftImmediate) {
    EncodingTable cv6312 = makeEncodingTableCv6312();
    EncodingTable cv6x5x = makeEncodingTableCv6x5x();
    // Until the cv6x5x vector-shift rows are written, the cv6x1x ones have
    // no twin: the rest of the two tables is compared.
    if (makeEncodingsCmuVecShiftCv6x5x().empty()) {
        const EncodingTable shifts = makeEncodingsCmuVecShiftCv6312();
        // Rows go by mnemonic, so every cv6312 row under one of the shift mnemonics is taken out,
        // whichever builder it came from. Left in, they would put the pairing by position below
        // out of step.
        std::erase_if(cv6312, [&shifts](const EncodingEntry& row) {
            return std::any_of(shifts.begin(), shifts.end(),
                               [&row](const EncodingEntry& shift) { return shift.mnemonic == row.mnemonic; });
        });
    }
    ASSERT_EQ(cv6312.size(), cv6x5x.size());
    for (size_t position = 0; position < cv6312.size(); ++position) {
        const EncodingEntry& a = cv6312[position];
        const EncodingEntry& b = cv6x5x[position];
        ASSERT_EQ(a.mnemonic, b.mnemonic);
        ASSERT_EQ(a.fields.size(), b.fields.size()) << a.mnemonic;
        for (size_t field = 0; field < a.fields.size(); ++field) {
            EXPECT_EQ(a.fields[field].arg, b.fields[field].arg) << a.mnemonic;
            EXPECT_EQ(a.fields[field].width, b.fields[field].width) << a.mnemonic;
            if (std::strcmp(a.fields[field].kind, b.fields[field].kind) != 0) {
                EXPECT_EQ(a.mnemonic, "CMU.SHLVEC");
                EXPECT_EQ(kindText(a.fields[field]), "0xp");
                EXPECT_EQ(kindText(b.fields[field]), "0x");
            }
        }
    }
}

TEST(PlatformTableTest, GenerationBBuilderOrder) {
    std::span<const EncodingBuilder> order = genBBuilderOrder();
    ASSERT_EQ(order.size(), 161u);
    EXPECT_EQ(order.front(), &makeEncodingsBruBra);
    // The order is pinned by the builders' addresses. A builder added ahead of the shift slot
    // moves it by one, so GEN_B_VEC_SHIFT_POSITION has to move too, and the count of 161 changes
    // with it.
    EXPECT_EQ(order[GEN_B_VEC_SHIFT_POSITION], &makeEncodingsCmuVecShiftCv6312);
    EXPECT_EQ(order[GEN_B_VEC_SHIFT_POSITION + 1], &makeEncodingsCmuBitOps);
    EXPECT_EQ(order.back(), &makeEncodingsVau);
    for (EncodingBuilder builder : order) {
        EXPECT_NE(builder, &makeEncodingsCmuVecShiftCv6x5x);
    }
}

}  // namespace
