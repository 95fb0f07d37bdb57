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
    // A data word naming the expression, as the data directives record it.
    void dataWord(const std::string& expression, uint32_t offset, uint32_t width = 32) {
        defineAsmSymbol(objectFile(), 0, expression, false, "unit.s", 4, UNDEFINED_SECTION_SYMBOL, 0, 0, UNDEFINED_SYMBOL_VALUE);
        addRelocation(objectFile(), expression, offset, 0, width, findAsmSymbol(objectFile(), expression), data, SECTION_TYPE_DATA,
                      RELOC_LOCAL_DATA_WORD, 4);
    }
    std::vector<uint8_t>& dataBytes() { return model().sections[data].bytes; }
    uint32_t text = 0;
    uint32_t data = 0;
};

TEST_F(ExpressionSymbols, LabelDifferenceBecomesAConstantWithoutRelocation) {
    dataWord(".Lend-start", 4);
    dataWord(".Lend-start+0x10", 8);
    const uint32_t number = findAsmSymbol(objectFile(), ".Lend-start");
    resolveExpressionSymbols(objectFile(), model().sections, "unit.s");
    EXPECT_EQ(dataBytes(), bytesOf({0, 0, 0, 0, 12, 0, 0, 0, 28, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(model().relocations.size(), 0u);
    EXPECT_EQ(model().asmSymbols.at(number).name, "");
    EXPECT_EQ(model().asmSymbols.at(number).value, 0u);
    EXPECT_EQ(errors(), 0) << logText();
}

// Each symbol of an expression takes its value at its own place: a symbol
// whose text also stands inside a number before it leaves that number alone.
TEST_F(ExpressionSymbols, SymbolsAreReplacedWhereTheyStandNotInsideNumbers) {
    defineLabel("a", 6, DEFINE_LABEL_DATA);
    defineLabel("b", 2, DEFINE_LABEL_DATA);
    defineLabel("b1", 9, DEFINE_LABEL_DATA);
    static const struct {
        const char* expression;
        uint32_t value;
    } cases[] = {
        {"0xa+a-b", 0xA + 6 - 2},
        {"0xb1+b1-b", 0xB1 + 9 - 2},
        {"start - .Lend", static_cast<uint32_t>(4 - 16)},
        {"b1-b+1", 9 - 2 + 1},
    };
    uint32_t offset = 0;
    for (const auto& c : cases) {
        dataWord(c.expression, offset);
        offset += 4;
    }
    resolveExpressionSymbols(objectFile(), model().sections, "unit.s");
    EXPECT_EQ(errors(), 0) << logText();
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(ReadElf::u32(dataBytes(), 4 * i), cases[i].value) << cases[i].expression;
    EXPECT_EQ(model().relocations.size(), 0u);
}

TEST_F(ExpressionSymbols, WideWordsRepeatTheSign) {
    dataWord("start-.Lend", 8, 64);
    resolveExpressionSymbols(objectFile(), model().sections, "unit.s");
    EXPECT_EQ(std::vector<uint8_t>(dataBytes().begin() + 8, dataBytes().end()),
              bytesOf({0xF4, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}));
}

TEST_F(ExpressionSymbols, NameDefinedNowhereStopsTheResolution) {
    dataWord("missing-start", 0);
    dataWord(".Lend-start", 4);
    resolveExpressionSymbols(objectFile(), model().sections, "unit.s");
    EXPECT_EQ(logText(), "corvAsm: ERROR: Local symbol missing not defined\n");
    EXPECT_EQ(model().relocations.size(), 2u);
    EXPECT_EQ(dataBytes(), std::vector<uint8_t>(16, 0));
}

TEST_F(ExpressionSymbols, UndefinedLocalLabelIsReported) {
    declareElfSymbol(objectFile(), 0, ".Lnever", "unit.s", 9);
    resolveExpressionSymbols(objectFile(), model().sections, "unit.s");
    EXPECT_EQ(logText(), "corvAsm: ERROR: Local symbol .Lnever not defined\n");
}

TEST_F(ExpressionSymbols, ValueOutsideItsSectionIsReportedNotWritten) {
    dataWord(".Lend-start", 14);
    resolveExpressionSymbols(objectFile(), model().sections, "unit.s");
    EXPECT_EQ(logText(), "corvAsm: ERROR: Value of .Lend-start cannot be stored outside its section's bytes in file "
                         "<unit.s> at line 4\n");
    EXPECT_EQ(dataBytes(), std::vector<uint8_t>(16, 0));
}

TEST_F(ExpressionSymbols, LocalDataWordIsWrittenAgainstItsSectionSymbol) {
    addRelocation(objectFile(), ".Lend", 12, 2, 32, findAsmSymbol(objectFile(), ".Lend"), data, SECTION_TYPE_DATA, RELOC_LOCAL_DATA_WORD, 5);
    dataWord(".Lend-start", 0);
    const ReadElf elf = writeAndRead();
    const std::vector<ReadRela> relas = elf.relas(".relaS.data");
    ASSERT_EQ(relas.size(), 1u);
    EXPECT_EQ(relas[0].offset, 12u);
    EXPECT_EQ(relas[0].addend, 18);
    EXPECT_EQ(elf.symbols.at(relas[0].symbol).shndx, elf.sectionIndex("S.text"));
    EXPECT_EQ(ReadElf::u32(elf.section("S.data")->data, 0), 12u);
}

}  // namespace
