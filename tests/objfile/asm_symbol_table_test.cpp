#include <gtest/gtest.h>

#include <string>

#include "objfile/asm_symbol_table.h"
#include "support/work_growth.h"

namespace {

AsmSymbol symbolIn(const std::string& name, uint32_t section, uint32_t offset = 0) {
    AsmSymbol symbol;
    symbol.name = name;
    symbol.section = section;
    symbol.offset = offset;
    symbol.value = offset;
    symbol.flags = ASM_SYMBOL_DEFINED;
    return symbol;
}

class FunctionBeginTable : public ::testing::Test {
protected:
    void SetUp() override {
        table.add(symbolIn(".Lfunc_begin0", 1));  // 0
        table.add(symbolIn(".L1", 1));            // 1
        table.add(symbolIn(".Lfunc_begin1", 1));  // 2
        table.add(symbolIn(".Lfunc_begin2", 2));  // 3
        table.add(symbolIn(".L2", 3));            // 4
    }
    AsmSymbolTable table;
};

TEST_F(FunctionBeginTable, NamesTheLastFunctionBeginOfEachSection) {
    EXPECT_EQ(table.functionBegin(1), 2u);
    EXPECT_EQ(table.functionBegin(2), 3u);
    EXPECT_EQ(table.functionBegin(3), ASM_SYMBOL_NOT_FOUND);
    EXPECT_EQ(table.lastFunctionBegin(1), 2u);
    EXPECT_EQ(table.lastFunctionBegin(3), ASM_SYMBOL_NOT_FOUND);
}

TEST_F(FunctionBeginTable, ReplacingTheNamedRecordMovesToTheNextLowerOne) {
    table.replace(2, symbolIn(".Lother", 1));
    EXPECT_EQ(table.functionBegin(1), 0u);
    table.replace(0, symbolIn(".Lelse", 1));
    EXPECT_EQ(table.functionBegin(1), ASM_SYMBOL_NOT_FOUND);
    EXPECT_EQ(table.find(".Lfunc_begin1"), ASM_SYMBOL_NOT_FOUND);
    EXPECT_EQ(table.find(".Lother"), 2u);
}

TEST_F(FunctionBeginTable, ReplacingInASectionWithoutFunctionBeginKeepsItWithout) {
    table.replace(4, symbolIn(".L3", 3));
    EXPECT_EQ(table.functionBegin(3), ASM_SYMBOL_NOT_FOUND);
    EXPECT_EQ(table.find(".L3"), 4u);
    EXPECT_EQ(table.find(".L2"), ASM_SYMBOL_NOT_FOUND);
}

TEST_F(FunctionBeginTable, ReplacingALowerRecordByAFunctionBeginDoesNotHideTheHigherOne) {
    table.replace(1, symbolIn(".Lfunc_begin9", 1));
    EXPECT_EQ(table.functionBegin(1), 2u);
    table.replace(4, symbolIn(".Lfunc_begin7", 2));
    EXPECT_EQ(table.functionBegin(2), 4u);
    EXPECT_EQ(table.functionBegin(3), ASM_SYMBOL_NOT_FOUND);
}

// Function starts named before they are defined wait in section 0; each
// definition moves one of them to its own section and section 0 falls back
// to the highest one still waiting.
TEST_F(FunctionBeginTable, DefiningDeclaredFunctionStartsMovesThemOutOfSectionZero) {
    table.add(symbolIn(".Lfunc_begin5", 0));  // 5
    table.add(symbolIn(".Lfunc_begin6", 0));  // 6
    table.add(symbolIn(".Lfunc_begin7", 0));  // 7
    EXPECT_EQ(table.functionBegin(0), 7u);
    table.replace(7, symbolIn(".Lfunc_begin7", 3, 8));
    EXPECT_EQ(table.functionBegin(0), 6u);
    EXPECT_EQ(table.functionBegin(3), 7u);
    table.replace(5, symbolIn(".Lfunc_begin5", 3, 4));
    EXPECT_EQ(table.functionBegin(0), 6u);
    EXPECT_EQ(table.functionBegin(3), 7u);
    table.replace(6, symbolIn(".Lfunc_begin6", 1, 12));
    EXPECT_EQ(table.functionBegin(0), ASM_SYMBOL_NOT_FOUND);
    EXPECT_EQ(table.lastFunctionBegin(0), ASM_SYMBOL_NOT_FOUND);
    EXPECT_EQ(table.functionBegin(1), 6u);
    EXPECT_EQ(table.lastFunctionBegin(3), 7u);
    table.clear();
    EXPECT_EQ(table.lastFunctionBegin(1), ASM_SYMBOL_NOT_FOUND);
}

TEST(AsmSymbolTable, FindsByNameAndKeepsPositions) {
    AsmSymbolTable table;
    table.add(symbolIn(".Lb", 1));
    table.add(symbolIn(".La", 1));
    EXPECT_EQ(table.find(".La"), 1u);
    EXPECT_EQ(table.find(".Lb"), 0u);
    EXPECT_EQ(table.find(".Lc"), ASM_SYMBOL_NOT_FOUND);
    table.clear();
    EXPECT_EQ(table.size(), 0u);
    EXPECT_EQ(table.find(".La"), ASM_SYMBOL_NOT_FOUND);
}

// An expression symbol resolved is emptied of its name: that name is found
// nowhere after it, or at the symbol given the name later; a symbol
// replaced under its own name stays where it was.
TEST(AsmSymbolTable, ARenamedSymbolIsNoLongerFoundByItsOldName) {
    AsmSymbolTable table;
    table.add(symbolIn(".La", 1));
    table.add(symbolIn("x+4", 1));
    table.replace(0, symbolIn(".La", 2, 8));
    EXPECT_EQ(table.find(".La"), 0u);
    EXPECT_EQ(table.at(0).section, 2u);
    table.replace(1, AsmSymbol{});
    EXPECT_EQ(table.find("x+4"), ASM_SYMBOL_NOT_FOUND);
    EXPECT_EQ(table.find(""), 1u);
    table.add(symbolIn("x+4", 3));
    EXPECT_EQ(table.find("x+4"), 2u);
    table.replace(0, AsmSymbol{});
    EXPECT_EQ(table.find(""), 1u);
    EXPECT_EQ(table.find(".La"), ASM_SYMBOL_NOT_FOUND);
}

// A record renamed to a name another record holds is found by it once that
// other record is emptied.
TEST(AsmSymbolTable, ASymbolRenamedToAHeldNameIsFoundOnceTheHolderIsEmptied) {
    AsmSymbolTable table;
    table.add(symbolIn("X", 1));
    table.add(symbolIn("Y", 1));
    table.replace(0, symbolIn("Y", 2));
    EXPECT_EQ(table.find("Y"), 1u);
    table.replace(1, AsmSymbol{});
    EXPECT_EQ(table.find("Y"), 0u);
    EXPECT_EQ(table.find("X"), ASM_SYMBOL_NOT_FOUND);
    EXPECT_EQ(table.find(""), 1u);
}

// Every label of a file is looked up and added: thirty-two times the
// functions take about thirty-two times the probes of the name index, where
// names that all fell in one place would take a thousand times as many.
TEST(AsmSymbolTable, ManyFunctionsAreFoundInProportionToTheirCount) {
    auto stepsFor = [](uint32_t count) {
        AsmSymbolTable table;
        const WorkTally tally{WorkKind::IndexProbes};
        for (uint32_t n = 0; n < count; ++n) {
            for (const char* prefix : {".Lfunc_begin", ".Lfunc_end"}) {
                const std::string name = prefix + std::to_string(n);
                if (table.find(name) == ASM_SYMBOL_NOT_FOUND) table.add(symbolIn(name, 1, n));
            }
        }
        EXPECT_EQ(table.size(), size_t{2} * count);
        EXPECT_EQ(table.find(".Lfunc_end" + std::to_string(count - 1)), 2 * count - 1);
        return tally.steps();
    };
    EXPECT_TRUE(stepsGrowAtMost(64, 1000, 32000, stepsFor));
}

}  // namespace
