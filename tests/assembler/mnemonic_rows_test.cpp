// What the build wrote beside each mnemonic of the four shipped encoding
// tables: the traits the rules give, and the first row among the analyzer
// rows of the table's generation with that row's category bits and latency,
// as the analyzer's own tables give them. And the pass reads them from the
// tables it is given: the analyzer of the file, with its load delay.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "analyzer/analyzer_tables.h"
#include "analyzer/code_analyzer.h"
#include "assembler/asm_instruction.h"
#include "assembler/bundle_state.h"
#include "assembler/mnemonic_traits.h"
#include "assembler/platforms.h"
#include "common/asm_options.h"
#include "common/chip.h"
#include "diag/logger.h"
#include "isa/field_kind.h"
#include "support/same_traits.h"

namespace {

struct ShippedTable {
    const char* name;
    std::function<std::unique_ptr<AsmPlatform>()> make;
    ChipDescriptor chip;
    RowGeneration generation;
};

const ShippedTable SHIPPED_TABLES[] = {
    {"generation A", [] { return std::make_unique<Zenthra2Platform>(); }, chipCV6392, RowGeneration::A},
    {"cv6x1x", [] { return std::make_unique<CV6312Platform>(); }, chipCV6712, RowGeneration::B},
    {"cv6x5x", [] { return std::make_unique<CV6x5xPlatform>(); }, chipCV6752, RowGeneration::B},
    {"cv6x5x nn", [] { return std::make_unique<CV6x5x_NNPlatform>(); }, chipCV6752, RowGeneration::B},
};

TEST(MnemonicRowsWritten, AreTheRulesAndTheAnalyzersRowsOfEveryMnemonic) {
    for (const ShippedTable& shipped : SHIPPED_TABLES) {
        const std::unique_ptr<AsmPlatform> platform = shipped.make();
        const AnalyzerTables tables(shipped.chip, ForceLoadDelay{});
        ASSERT_EQ(tables.instrTable.generation(), shipped.generation) << shipped.name;
        const RowGeneration other = shipped.generation == RowGeneration::A ? RowGeneration::B : RowGeneration::A;
        size_t withRow = 0;
        size_t mnemonics = 0;
        std::string previous;
        for (const EncodingRow& encodingRow : platform->rows()) {
            const std::string mnemonic(encodingRow.mnemonic);
            if (mnemonic == previous) continue;
            previous = mnemonic;
            ++mnemonics;
            const MnemonicLookup lookup = platform->findMnemonic(mnemonic);
            ASSERT_FALSE(lookup.rows.empty()) << mnemonic;
            expectTraitsOfItsText(platform->traitsAt(lookup.slot), mnemonic);

            EXPECT_EQ(platform->analyzerRowAt(lookup.slot, other), nullptr) << mnemonic;
            EXPECT_EQ(platform->analyzerRowAt(lookup.slot, RowGeneration::GIVEN), nullptr) << mnemonic;
            const MnemonicAnalyzerRow* written = platform->analyzerRowAt(lookup.slot, shipped.generation);
            ASSERT_NE(written, nullptr) << mnemonic;
            const uint32_t row = tables.instrTable.indexOf(mnemonic);
            EXPECT_EQ(written->row, row) << shipped.name << ' ' << mnemonic;
            if (row == NO_ANALYZER_ROW) continue;
            ++withRow;
            EXPECT_EQ(written->flags, tables.instrTable.flags(static_cast<int32_t>(row))) << mnemonic;
            EXPECT_EQ(written->latency, static_cast<uint32_t>(tables.instrTable.latency(static_cast<int32_t>(row))))
                << mnemonic;
        }
        // Nearly every mnemonic of a table has its analyzer row.
        EXPECT_GT(withRow, mnemonics * 9 / 10) << shipped.name;
    }
}

// The kinds written are those of the five branches of every table, and
// exactly the mnemonics whose rows have a branch-size field have one: a
// field without a kind would arm nothing. NOP alone is the NOP, not BRU.NOP.
TEST(MnemonicRowsWritten, BranchKindsAndTheNopAreTheirMnemonicsOnly) {
    const std::map<std::string, uint32_t> branches = {{"BRU.BRA", BRANCH_BRA}, {"BRU.JMP", BRANCH_JMP},
                                                      {"BRU.RPL", BRANCH_RPL}, {"BRU.RPS", BRANCH_RPS},
                                                      {"BRU.SWP", BRANCH_SWP}};
    for (const ShippedTable& shipped : SHIPPED_TABLES) {
        SCOPED_TRACE(shipped.name);
        const std::unique_ptr<AsmPlatform> platform = shipped.make();
        std::map<std::string, uint32_t> kinds;
        std::vector<std::string> nops;
        std::string previous;
        for (const EncodingRow& encodingRow : platform->rows()) {
            const std::string mnemonic(encodingRow.mnemonic);
            if (mnemonic == previous) continue;
            previous = mnemonic;
            const MnemonicLookup lookup = platform->findMnemonic(mnemonic);
            const MnemonicTraits& traits = platform->traitsAt(lookup.slot);
            if (traits.branchKind != BRANCH_NONE) kinds[mnemonic] = traits.branchKind;
            if (traits.categoryFlags & INSTR_NOP) nops.push_back(mnemonic);
            const bool branchField = std::any_of(lookup.rows.begin(), lookup.rows.end(), [](const EncodingRow& row) {
                return std::any_of(row.operandFields.begin(), row.operandFields.end(),
                                   [](const RowField& field) { return field.kind == FieldKind::BRANCH_SIZE; });
            });
            EXPECT_EQ(branchField, traits.branchKind != BRANCH_NONE) << mnemonic;
        }
        EXPECT_EQ(kinds, branches);
        EXPECT_EQ(nops, std::vector<std::string>{"NOP"});
    }
}

class MnemonicRowsClassifying : public ::testing::Test {
protected:
    void SetUp() override {
        Logger::instance().resetForTesting();
        Logger::instance().setOutput(&output);
        asmOptions() = AsmOptions{};
    }
    void TearDown() override {
        Logger::instance().setOutput(nullptr);
        Logger::instance().resetForTesting();
        asmOptions() = AsmOptions{};
    }

    std::ostringstream output;
};

// A forced load delay moves the latency of the loads: the pass takes it
// from the analyzer it is given, not from the latency written for the
// unmoved rows, and an analyzer of another delay in the same process gives
// its own.
TEST_F(MnemonicRowsClassifying, LatencyFollowsTheAnalyzersLoadDelay) {
    asmOptions().chip = chipCV6752;
    CV6x5xPlatform platform;
    const CodeAnalyzer unmoved(chipCV6752, ForceLoadDelay{});
    const CodeAnalyzer moved(chipCV6752, ForceLoadDelay{true, 11});
    const AsmInstruction plain("LSU0.LD.32 I3, I4", "t.s", 1, &platform, &unmoved);
    const AsmInstruction delayed("LSU0.LD.32 I3, I4", "t.s", 1, &platform, &moved);
    ASSERT_NE(plain.analyzerId(), NO_ANALYZER_ROW);
    EXPECT_EQ(delayed.analyzerId(), plain.analyzerId());
    EXPECT_EQ(analyzerLatency(plain), std::optional<uint32_t>(unmoved.table().latency(static_cast<int32_t>(plain.analyzerId()))));
    EXPECT_EQ(analyzerLatency(delayed), std::optional<uint32_t>(moved.table().latency(static_cast<int32_t>(plain.analyzerId()))));
    EXPECT_EQ(analyzerLatency(delayed), std::optional<uint32_t>(11u));
    EXPECT_NE(analyzerLatency(plain), analyzerLatency(delayed));
    EXPECT_EQ(output.str(), "");
}

// An analyzer over rows given at run time is searched by text: the rows the
// build wrote for the table's generation are not its rows.
TEST_F(MnemonicRowsClassifying, GivenAnalyzerRowsAreTheOnesRead) {
    Zenthra2Platform platform;
    ResourceRecords rows;
    rows.emplace_back("IAU.SUB", INSTR_SAU_ARITHMETIC, "", std::vector<ResourceUsage>{{2, 2, OCCUPY, 0, 3}});
    rows.emplace_back("IAU.ADD", INSTR_VAU_ARITHMETIC, "", std::vector<ResourceUsage>{{2, 2, OCCUPY, 0, 5}});
    const CodeAnalyzer given(InstrResourceTable(std::move(rows)), chipCV6392);
    const AsmInstruction add("IAU.ADD I1, I2, I3", "t.s", 1, &platform, &given);
    EXPECT_EQ(add.analyzerId(), 0u);
    EXPECT_EQ(add.categoryFlags(), INSTR_VAU_ARITHMETIC);
    EXPECT_EQ(analyzerLatency(add), std::optional<uint32_t>(5u));
    const AsmInstruction shift("IAU.SHL I1, I2, I3", "t.s", 2, &platform, &given);
    EXPECT_EQ(shift.analyzerId(), NO_ANALYZER_ROW);
    EXPECT_EQ(analyzerLatency(shift), std::optional<uint32_t>(5u));
    EXPECT_NE(output.str().find("WARNING 35: Implementation limitation: instruction IAU.SHL not configured"),
              std::string::npos)
        << output.str();
}

// Without an analyzer ("-a") the mnemonic alone classifies: no row, the
// mnemonic's category bits, and no latency.
TEST_F(MnemonicRowsClassifying, WithoutAnAnalyzerTheMnemonicClassifies) {
    asmOptions().analyzerDisabled = true;
    Zenthra2Platform platform;
    const AsmInstruction branch("BRU.BRA 16", "t.s", 1, &platform);
    EXPECT_EQ(branch.analyzerId(), NO_ANALYZER_ROW);
    EXPECT_EQ(branch.categoryFlags(), INSTR_JUMP);
    EXPECT_EQ(analyzerLatency(branch), std::nullopt);
    EXPECT_EQ(output.str(), "");
}

}  // namespace
