#include <gtest/gtest.h>

#include "objfile/asm_symbol_table.h"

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

}  // namespace
