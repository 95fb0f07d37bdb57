#include "objfile/expression_symbols.h"
#include "objfile_fixture.h"

namespace {

class ExpressionSymbols : public ObjectModelTest {
protected:
    void SetUp() override {
        ObjectModelTest::SetUp();
        text = addSection(".text", SECTION_TYPE_PROGBITS, CODE_FLAGS, std::vector<uint8_t>(32, 0));
        defineLabel("start", 4);
        defineLabel(".Lend", 16);
        data = addSection(".data", SECTION_TYPE_DATA, DATA_FLAGS, std::vector<uint8_t>(16, 0));
    }
    // A data word holding the difference, as the data directives record it.
    void dataWord(std::string_view minuend, std::string_view subtrahend, uint32_t constant, uint32_t offset,
                  uint32_t width = 32) {
        RelocationRecord record =
            makeDifferenceRelocation(objectFile(), minuend, subtrahend, constant, {}, width, RELOC_LOCAL_DATA_WORD, 4);
        record.offset = offset;
        record.originalOffset = offset;
        record.section = data;
        record.sectionType = SECTION_TYPE_DATA;
        model().relocations.pushBack(std::move(record));
    }
    std::vector<uint8_t>& dataBytes() { return model().sections[data].bytes; }
    uint32_t text = 0;
    uint32_t data = 0;
};

TEST_F(ExpressionSymbols, LabelDifferenceBecomesAConstantWithoutRelocation) {
    dataWord(".Lend", "start", 0, 4);
    dataWord(".Lend", "start", 0x10, 8);
    dataWord(".Lend", "start", 0, 12);
    // The same difference written twice is one difference.
    EXPECT_EQ(model().asmSymbols.differences().size(), 2u);
    resolveExpressionSymbols(objectFile(), model().sections, "unit.s");
    EXPECT_EQ(dataBytes(), bytesOf({0, 0, 0, 0, 12, 0, 0, 0, 28, 0, 0, 0, 12, 0, 0, 0}));
    EXPECT_EQ(model().relocations.size(), 0u);
    EXPECT_EQ(errors(), 0) << logText();
}

// A difference is computed from its two symbols' values, whatever other
// symbols' names look like; a symbol declared under a name that is an
// expression needs every name in it defined, and its numbers (0xa beside a
// symbol a) are no names.
TEST_F(ExpressionSymbols, DifferencesTakeTheirSymbolsValuesAndDeclaredNamesTheirSymbols) {
    defineLabel("a", 6, DEFINE_LABEL_DATA);
    defineLabel("b", 2, DEFINE_LABEL_DATA);
    defineLabel("b1", 9, DEFINE_LABEL_DATA);
    for (const char* name : {"0xa+a-b", "0xb1+b1-b"}) declareElfSymbol(objectFile(), 0, name, "unit.s", 5);
    dataWord("start", ".Lend", 0, 0);
    dataWord("b1", "b", 1, 4);
    dataWord("a", "b", 0xFFFFFFFFu, 8);
    resolveExpressionSymbols(objectFile(), model().sections, "unit.s");
    EXPECT_EQ(errors(), 0) << logText();
    EXPECT_EQ(ReadElf::u32(dataBytes(), 0), static_cast<uint32_t>(4 - 16));
    EXPECT_EQ(ReadElf::u32(dataBytes(), 4), 9u - 2u + 1u);
    EXPECT_EQ(ReadElf::u32(dataBytes(), 8), 6u - 2u - 1u);
    EXPECT_EQ(model().relocations.size(), 0u);
    // The declared names are done with.
    EXPECT_EQ(findAsmSymbol(objectFile(), "0xa+a-b"), ASM_SYMBOL_NOT_FOUND);
    EXPECT_EQ(findAsmSymbol(objectFile(), "0xb1+b1-b"), ASM_SYMBOL_NOT_FOUND);
}

TEST_F(ExpressionSymbols, WideWordsRepeatTheSign) {
    dataWord("start", ".Lend", 0, 8, 64);
    resolveExpressionSymbols(objectFile(), model().sections, "unit.s");
    EXPECT_EQ(std::vector<uint8_t>(dataBytes().begin() + 8, dataBytes().end()),
              bytesOf({0xF4, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}));
}

// The first symbol defined nowhere is reported and ends the computation;
// no word of a difference becomes a relocation of the object, computed or
// not.
TEST_F(ExpressionSymbols, NameDefinedNowhereStopsTheResolution) {
    dataWord("missing", "start", 0, 0);
    dataWord(".Lend", "start", 0, 4);
    dataWord("start", "elsewhere", 0, 8);
    resolveExpressionSymbols(objectFile(), model().sections, "unit.s");
    EXPECT_EQ(logText(), "corvAsm: ERROR: Local symbol missing not defined\n");
    EXPECT_EQ(model().relocations.size(), 0u);
    EXPECT_EQ(dataBytes(), std::vector<uint8_t>(16, 0));
}

// Differences and names declared as expressions are computed in the order
// they were named: the first of them with a symbol defined nowhere is the
// one reported.
TEST_F(ExpressionSymbols, ExpressionsAreComputedInTheOrderTheyWereNamed) {
    dataWord("start", "first", 0, 0);
    declareElfSymbol(objectFile(), 0, "second-start", "unit.s", 5);
    resolveExpressionSymbols(objectFile(), model().sections, "unit.s");
    EXPECT_EQ(logText(), "corvAsm: ERROR: Local symbol first not defined\n");
}

TEST_F(ExpressionSymbols, ADeclaredNameNamedFirstIsComputedFirst) {
    declareElfSymbol(objectFile(), 0, "second-start", "unit.s", 5);
    dataWord("start", "first", 0, 0);
    resolveExpressionSymbols(objectFile(), model().sections, "unit.s");
    EXPECT_EQ(logText(), "corvAsm: ERROR: Local symbol second not defined\n");
}

// A difference whose only instruction was left out (its word never made)
// still needs its symbols.
TEST_F(ExpressionSymbols, ADifferenceWithoutWordsStillNeedsItsSymbols) {
    model().asmSymbols.nameDifference("start", "nowhere", 0, "start-nowhere");
    dataWord(".Lend", "start", 0, 4);
    resolveExpressionSymbols(objectFile(), model().sections, "unit.s");
    EXPECT_EQ(logText(), "corvAsm: ERROR: Local symbol nowhere not defined\n");
}

// Symbols of two sections have no distance before the linker places the
// sections: each word is refused at its line, naming the difference with
// its number.
TEST_F(ExpressionSymbols, DifferenceAcrossSectionsIsRefusedAtEachWord) {
    defineLabel("d", 4, DEFINE_LABEL_DATA);
    dataWord("d", "start", 0xFFFFFFFCu, 0);
    dataWord("d", "start", 0xFFFFFFFCu, 4);
    dataWord("d", "start", 2, 8);
    resolveExpressionSymbols(objectFile(), model().sections, "unit.s");
    EXPECT_EQ(logText(),
              "corvAsm: ERROR: Symbols from expression d-start-4 are defined in different sections in file <unit.s> at line 4\n"
              "corvAsm: ERROR: Symbols from expression d-start-4 are defined in different sections in file <unit.s> at line 4\n"
              "corvAsm: ERROR: Symbols from expression d-start+2 are defined in different sections in file <unit.s> at line 4\n");
    EXPECT_EQ(dataBytes(), std::vector<uint8_t>(16, 0));
}

TEST_F(ExpressionSymbols, UndefinedLocalLabelIsReported) {
    declareElfSymbol(objectFile(), 0, ".Lnever", "unit.s", 9);
    resolveExpressionSymbols(objectFile(), model().sections, "unit.s");
    EXPECT_EQ(logText(), "corvAsm: ERROR: Local symbol .Lnever not defined\n");
}

TEST_F(ExpressionSymbols, ValueOutsideItsSectionIsReportedNotWritten) {
    dataWord(".Lend", "start", 0, 14);
    resolveExpressionSymbols(objectFile(), model().sections, "unit.s");
    EXPECT_EQ(logText(), "corvAsm: ERROR: Value of .Lend-start cannot be stored outside its section's bytes in file "
                         "<unit.s> at line 4\n");
    EXPECT_EQ(dataBytes(), std::vector<uint8_t>(16, 0));
}

TEST_F(ExpressionSymbols, LocalDataWordIsWrittenAgainstItsSectionSymbol) {
    addRelocation(objectFile(), ".Lend", 12, 2, 32, findAsmSymbol(objectFile(), ".Lend"), data, SECTION_TYPE_DATA, RELOC_LOCAL_DATA_WORD, 5);
    dataWord(".Lend", "start", 0, 0);
    const ReadElf elf = writeAndRead();
    const std::vector<ReadRela> relas = elf.relas(".relaS.data");
    ASSERT_EQ(relas.size(), 1u);
    EXPECT_EQ(relas[0].offset, 12u);
    EXPECT_EQ(relas[0].addend, 18);
    EXPECT_EQ(elf.symbols.at(relas[0].symbol).shndx, elf.sectionIndex("S.text"));
    EXPECT_EQ(ReadElf::u32(elf.section("S.data")->data, 0), 12u);
}

}  // namespace
