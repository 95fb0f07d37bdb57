// The data directives through the whole pass: the bytes each one stores in
// its section, the relocations of symbol words, and the lines they refuse.

#include "assembler/data_symbols.h"
#include "common/symbol_expression.h"
#include "preprocessor/asm_line.h"
#include "line_processor_fixture.h"

namespace {

// One parameter of the byte tests. The lines may hold several directives joined by "\n", and the
// expected bytes are the full contents of S.data, so a stray padding byte or a missing terminator
// fails the case as well.
struct DataCase {
    const char* lines;  // after ".data"
    Bytes expected;
};

std::string caseName(const DataCase& c) { return c.lines; }


// GoogleTest builds a new fixture for each parameter, so a case starts with no sections or labels
// from the case before it.
class DataBytesTest : public LineProcessorTest, public ::testing::WithParamInterface<DataCase> {};

TEST_P(DataBytesTest, StoresLittleEndianBytes) {
    const DataCase& c = GetParam();
    // The test supplies the section line and the final newline, so a case holds only directives. A
    // section entered as ".data" is looked up in the object file as "S.data".
    const Bytes bytes = sectionBytes(std::string(".data\n") + c.lines + "\n", "S.data");
    EXPECT_EQ(bytes, c.expected) << caseName(c) << "\n" << logged();
    EXPECT_EQ(errors(), 0) << logged();
}

// Values wider than the item keep their low bytes: 300 is 0x12C and stores 0x2C, and 0x123456789
// stores 0x23456789, while the decimal 4294967296 is refused further down. A .single given in
// hexadecimal is taken as the bit pattern, so 0x3FC00000 equals 1.5. An unknown escape such as \q
// stores the letter itself. The .fill value is 32 bits wide: size 8 repeats its four bytes, and
// size 12 is cut to 8. A .fill count or size of 0x80000000 stores nothing and reports no error.
INSTANTIATE_TEST_SUITE_P(
    Encodings, DataBytesTest,
    ::testing::Values(
        DataCase{".byte 1,2,3", {0x01, 0x02, 0x03}},
        DataCase{".byte 1 2 3", {0x01, 0x02, 0x03}},
        DataCase{".byte 300", {0x2C}},
        DataCase{".short -1", {0xFF, 0xFF}},
        DataCase{".hword 0x1234, 2", {0x34, 0x12, 0x02, 0x00}},
        DataCase{".word 0x12345678", {0x78, 0x56, 0x34, 0x12}},
        // Around the limits of the short-number reading: the longest numbers
        // read directly and the first ones left to the general reader.
        DataCase{".word 999999999", {0xFF, 0xC9, 0x9A, 0x3B}},
        DataCase{".word 4294967295", {0xFF, 0xFF, 0xFF, 0xFF}},
        DataCase{".word 0xFEDCBA98", {0x98, 0xBA, 0xDC, 0xFE}},
        DataCase{".word 0x123456789", {0x89, 0x67, 0x45, 0x23}},
        DataCase{".short  0XaB ,7 ", {0xAB, 0x00, 0x07, 0x00}},
        DataCase{".byte 00012", {0x0C}},
        DataCase{".word 5, +5, 0x5", {5, 0, 0, 0, 5, 0, 0, 0, 5, 0, 0, 0}},
        // One-word items beside an item of blank-separated words.
        DataCase{".word 7, 8 9, 0xA", {7, 0, 0, 0, 8, 0, 0, 0, 9, 0, 0, 0, 0x0A, 0, 0, 0}},
        DataCase{".float 9.5, -80.25", {0x00, 0x00, 0x18, 0x41, 0x00, 0x80, 0xA0, 0xC2}},
        DataCase{".int (2+3)", {0x05, 0x00, 0x00, 0x00}},
        DataCase{".long 0b101", {0x05, 0x00, 0x00, 0x00}},
        DataCase{".float 1.5", {0x00, 0x00, 0xC0, 0x3F}},
        DataCase{".single 0x3FC00000", {0x00, 0x00, 0xC0, 0x3F}},
        DataCase{".float32 -2", {0x00, 0x00, 0x00, 0xC0}},
        DataCase{".float 1e-1", {0xCD, 0xCC, 0xCC, 0x3D}},
        DataCase{".float16 1.5", {0x00, 0x3E}},
        DataCase{".float16 1.0F32", {0x00, 0x3C}},
        DataCase{".longlong 1", {0x01, 0, 0, 0, 0, 0, 0, 0}},
        DataCase{".longlong -1", {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}},
        DataCase{".longlong 0x1122334455667788", {0x88, 0x77, 0x66, 0x55, 0x44, 0x33, 0x22, 0x11}},
        DataCase{".asciiz \"abc\"", {0x61, 0x62, 0x63, 0x00}},
        DataCase{".ascii \"abc\"", {0x61, 0x62, 0x63}},
        DataCase{".string \"a\\n\\101\"", {0x61, 0x0A, 0x41, 0x00}},
        DataCase{".ascii \"\\\"\\t\\\\\\q\"", {0x22, 0x09, 0x5C, 0x71}},
        DataCase{".ascii \"\\x41\\x4a\"", {0x41, 0x4A}},
        DataCase{".ascii \"a;b, c\"", {0x61, 0x3B, 0x62, 0x2C, 0x20, 0x63}},
        // Every string of a list is stored, also where the list would read
        // as a two-name expression or a name and a number.
        DataCase{".ascii \"ab\", \"cd\"", {0x61, 0x62, 0x63, 0x64}},
        DataCase{".asciiz \"ab\" \"cd\"", {0x61, 0x62, 0x00, 0x63, 0x64, 0x00}},
        DataCase{".asciiz \"a\", \"b\", \"c\"", {0x61, 0x00, 0x62, 0x00, 0x63, 0x00}},
        DataCase{".asciiz \"\"", {0x00}},
        DataCase{".fill 3,2,0x1234", {0x34, 0x12, 0x34, 0x12, 0x34, 0x12}},
        DataCase{".fill 2", {0x00, 0x00}},
        // Count, size and value count by their magnitude.
        DataCase{".fill 1,1,-1", {0xFF}},
        DataCase{".fill 2,2,-2", {0xFE, 0xFF, 0xFE, 0xFF}},
        DataCase{".fill -2,-1,5", {0x05, 0x05}},
        DataCase{".fill 0x80000000,1,5\n.fill 2,0x80000000,5\n.byte 9", {0x09}},
        DataCase{".fill 1,8,0x11223344", {0x44, 0x33, 0x22, 0x11, 0x44, 0x33, 0x22, 0x11}},
        DataCase{".fill 1,12,1", {0x01, 0, 0, 0, 0x01, 0, 0, 0}},
        DataCase{".fill 0,4,1\n.byte 9", {0x09}}));

TEST_F(LineProcessorTest, AlignPadsWithZerosUpToTheBoundary) {
    // The fill ends at 20, the first .align 16 pads to 32, the byte takes offset 32, and the
    // second .align 16 pads from 33 to 48. The final .align 1 is met at any offset and adds
    // nothing.
    const ElfImage elf = assemble(".data\n.fill 20\n.align 16\n.byte 7\n.align 16\n.align 1\n");
    const ElfSection* data = elf.section("S.data");
    ASSERT_NE(data, nullptr);
    // These 32 zeros stand for the 20 filled bytes and the 12 bytes of padding together.
    Bytes expected(32, 0);
    expected.push_back(7);
    expected.resize(48, 0);
    EXPECT_EQ(data->data, expected);
    // The section keeps the largest alignment requested: the later .align 1 must not lower 16, or
    // a linker could place the section where its padding no longer lines up.
    EXPECT_EQ(data->addralign, 16u);
}

TEST_F(LineProcessorTest, AlignAtTheBoundaryAddsNothing) {
    // Offset 32 is already a multiple of 16, so the only addition is the single byte: 33. Padding
    // by a whole unit here would give 49.
    EXPECT_EQ(sectionBytes(".data\n.fill 32\n.align 16\n.byte 1\n", "S.data").size(), 33u);
}

TEST_F(LineProcessorTest, StringDataKeepsAnEarlierAlignment) {
    // String data needs an alignment of only 1. In S.data that must not replace the 8 asked for
    // earlier, while S.other, which holds nothing but a string, shows the 1 on its own.
    const ElfImage elf = assemble(".data\n.align 8\n.asciiz \"a\"\n.data other\n.ascii \"b\"\n");
    ASSERT_NE(elf.section("S.data"), nullptr);
    EXPECT_EQ(elf.section("S.data")->addralign, 8u);
    ASSERT_NE(elf.section("S.other"), nullptr);
    EXPECT_EQ(elf.section("S.other")->addralign, 1u);
}

// --- symbol words ---------------------------------------------------------------

class DataSymbolTest : public LineProcessorTest {
protected:
    // A relocation with its symbol index already resolved to a name, so that the tests do not
    // depend on the order of the symbol table.
    struct Reloc {
        std::string symbol;
        uint32_t offset;
        int32_t addend;
    };

    // The .rela entries of S.data with their symbols' names.
    std::vector<Reloc> dataRelocations(const ElfImage& elf) {
        // The entries keep the order of the .rela section, which lets the tests compare them by
        // index.
        std::vector<Reloc> found;
        for (const ElfRela& r : elf.relas(".relaS.data")) {
            EXPECT_EQ(r.type, 208u);
            // An EXPECT does not end the function, so a bad index still reaches the line below.
            // There at() throws, which fails the test instead of reading past the table.
            EXPECT_LT(r.symbol, elf.symbols.size());
            const ElfSymbol& s = elf.symbols.at(r.symbol);
            // Type 3 is a section symbol in ELF. It is identified by the section it refers to, so
            // the name is taken from the section header its shndx selects.
            found.push_back({s.type() == 3 ? elf.sections.at(s.shndx).name : s.name, r.offset, r.addend});
        }
        return found;
    }
};

TEST_F(DataSymbolTest, WordNamingASymbolIsRelocatedAgainstIt) {
    const ElfImage elf = assemble(".data\n.word sym\n");
    // The word itself stays zero, because a .rela entry carries the addend in its own field.
    EXPECT_EQ(elf.section("S.data")->data, Bytes(4, 0));
    const auto relocs = dataRelocations(elf);
    ASSERT_EQ(relocs.size(), 1u);
    EXPECT_EQ(relocs[0].symbol, "sym");
    EXPECT_EQ(relocs[0].offset, 0u);
    EXPECT_EQ(relocs[0].addend, 0);
    ASSERT_NE(elf.symbol("sym"), nullptr);
    // Section index 0 marks a symbol as undefined in ELF and binding 1 as global: a name used but
    // not defined here is left for the linker to find.
    EXPECT_EQ(elf.symbol("sym")->shndx, 0);
    EXPECT_EQ(elf.symbol("sym")->binding(), 1);
}

TEST_F(DataSymbolTest, LocalLabelWithOffsetIsRelocatedAgainstItsSection) {
    const ElfImage elf = assemble(".data\n.byte 1, 2\n.Lhere:\n.word 5\n.word .Lhere+8\n");
    EXPECT_EQ(elf.section("S.data")->data, (Bytes{1, 2, 5, 0, 0, 0, 0, 0, 0, 0}));
    const auto relocs = dataRelocations(elf);
    ASSERT_EQ(relocs.size(), 1u);
    EXPECT_EQ(relocs[0].symbol, "S.data");
    // Two bytes and one four-byte word come before it, 2 + 4 = 6. The words are not aligned: the
    // first one starts at offset 2, directly after the .byte values.
    EXPECT_EQ(relocs[0].offset, 6u);
    // The label lies at offset 2 of the section. As the relocation names the section instead of
    // the label, that offset moves into the addend, beside the 8 written in the source.
    EXPECT_EQ(relocs[0].addend, 2 + 8);
    // The .L label is not in the symbol table, so a relocation naming it would have nothing to
    // refer to. This is why the section stands in for it.
    EXPECT_EQ(elf.symbol(".Lhere"), nullptr);
}

// Each symbol of a list gets its own word; numbers around it stay.
TEST_F(DataSymbolTest, EverySymbolOfAListIsRelocatedAtItsOwnWord) {
    // Nine words are stored, 36 bytes. The first line takes offsets 0 and 4, the second 8 and 12,
    // the third 16, 20 and 24, and the last 28 and 32. The numbers 4, 1 and 3 land at 4, 8 and 28,
    // and the symbols take the six offsets left. The last line has only a blank between its items
    // and still gives two words.
    const ElfImage elf = assemble(".data\n.word sym, 4\n.word 1, other\n.word a, b+4, c - 4\n.word 3 sym\n");
    EXPECT_EQ(elf.section("S.data")->data, (Bytes{0, 0, 0, 0, 4, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                                  0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3, 0, 0, 0, 0, 0, 0, 0}))
        << logged();
    const auto relocs = dataRelocations(elf);
    // The loop below indexes six entries, so a shorter result has to stop the test here.
    ASSERT_EQ(relocs.size(), 6u) << logged();
    const Reloc expected[] = {{"sym", 0, 0}, {"other", 12, 0}, {"a", 16, 0}, {"b", 20, 4}, {"c", 24, -4}, {"sym", 32, 0}};
    for (size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(relocs[i].symbol, expected[i].symbol) << i;
        EXPECT_EQ(relocs[i].offset, expected[i].offset) << i;
        EXPECT_EQ(relocs[i].addend, expected[i].addend) << i;
    }
    // Guards against the whole operand text being taken as one symbol name.
    EXPECT_EQ(elf.symbol("sym, 4"), nullptr);
    EXPECT_EQ(errors(), 0) << logged();
}

TEST_F(DataSymbolTest, DifferenceOfTwoLabelsBecomesAConstant) {
    // Label a is at 0 and b at 4, after one word. So b - a is 4 and b-a+1 is 5, with or without
    // blanks around the minus.
    const ElfImage elf = assemble(".data\na:\n.word 1\nb:\n.word b - a, b-a+1\n");
    EXPECT_EQ(elf.section("S.data")->data, (Bytes{1, 0, 0, 0, 4, 0, 0, 0, 5, 0, 0, 0})) << logged();
    // Both labels lie in the same section, so their distance does not change when the linker moves
    // it, and no relocation is needed.
    EXPECT_TRUE(elf.relas(".relaS.data").empty());
    EXPECT_EQ(errors(), 0) << logged();
}

TEST_F(DataSymbolTest, LabelDirectiveStoresOneRelocatedWord) {
    // The section is not .data: .label is accepted here, where .word is refused (see the ".section
    // s" case of the refused lines). The second operand also shows that a bracketed expression
    // after the plus is evaluated, 2*3 = 6.
    const ElfImage elf = assemble(".section s\n.label target+2\n.label target+(2*3)\n");
    ASSERT_NE(elf.section("S.s"), nullptr);
    EXPECT_EQ(elf.section("S.s")->data, Bytes(8, 0));
    const std::vector<ElfRela> relas = elf.relas(".relaS.s");
    ASSERT_EQ(relas.size(), 2u) << logged();
    EXPECT_EQ(relas[0].addend, 2);
    EXPECT_EQ(relas[1].addend, 6);
    EXPECT_EQ(relas[1].offset, 4u);
    EXPECT_EQ(elf.symbols.at(relas[0].symbol).name, "target");
}

// A complete source text, section line included, and a line that must appear in the log. The
// expected text holds the file name and line number, so an error reported at the wrong line fails
// too.
struct RefusedData {
    const char* source;
    std::string message;  // the error line
};

class DataRefusedTest : public LineProcessorTest, public ::testing::WithParamInterface<RefusedData> {};

TEST_P(DataRefusedTest, ReportsTheError) {
    pass(GetParam().source);
    // The message is searched for, not compared with the whole log, and the error count below is a
    // lower bound, so a case may log other lines as well.
    EXPECT_NE(logged().find(GetParam().message), std::string::npos) << logged();
    EXPECT_GE(errors(), 1);
}

// Some limits behind these cases: 4294967296 is 2^32, the first decimal that does not fit a word.
// The octal escape \400 is 256, one more than a byte holds, and \xg has no hexadecimal digit. The
// .fill of 0x40000000 items of 8 bytes asks for 2^33 bytes and must be refused by its size. An
// .incbin needs a label before it: without one the object name is missing, and with "x:" in front
// the directive gets as far as looking for the file.
INSTANTIATE_TEST_SUITE_P(
    Errors, DataRefusedTest,
    ::testing::Values(
        RefusedData{".code\n.word 1\n", "corvAsm: ERROR: Data type directive is valid for .data sections only in file <t.s> at line 2\n"},
        RefusedData{".data\n.word\n", "corvAsm: ERROR: .word expression not defined in file <t.s> at line 2\n"},
        RefusedData{".section s\n.word 1\n", "corvAsm: ERROR: .word found outside .data section in file <t.s> at line 2\n"},
        RefusedData{".byte 1\n", "corvAsm: ERROR: .byte found outside .data section in file <t.s> at line 1\n"},
        RefusedData{".data\n.word 1,,2\n", "corvAsm: ERROR: Invalid expression in file <t.s> at line 2\n"},
        RefusedData{".data\n.word 4294967296\n", "corvAsm: ERROR: Invalid expression in file <t.s> at line 2\n"},
        RefusedData{".data\n.word sym:\n", "corvAsm: ERROR: Invalid expression in file <t.s> at line 2\n"},
        RefusedData{".data\n.byte 'a'\n", "corvAsm: ERROR: Invalid expression in file <t.s> at line 2\n"},
        // An operator would end the number early and store a part of it.
        RefusedData{".data\n.word 2+3\n", "corvAsm: ERROR: Invalid expression in file <t.s> at line 2\n"},
        RefusedData{".data\n.word 4+sym\n", "corvAsm: ERROR: Invalid expression in file <t.s> at line 2\n"},
        RefusedData{".data\n.longlong 5-1\n", "corvAsm: ERROR: .longlong expression not defined in file <t.s> at line 2\n"},
        RefusedData{".data\n.word sym+x\n", "corvAsm: ERROR: Invalid number <x> in file <t.s> at line 2\n"},
        RefusedData{".data\n.longlong sym\n", "corvAsm: ERROR: .longlong expression not defined in file <t.s> at line 2\n"},
        RefusedData{".data\n.asciiz \"\\400\"\n", "corvAsm: ERROR: Invalid escape sequence in file <t.s> at line 2\n"},
        RefusedData{".data\n.ascii \"\\xg\"\n", "corvAsm: ERROR: Invalid escape sequence in file <t.s> at line 2\n"},
        RefusedData{".data\n.fill x\n", "corvAsm: ERROR: Invalid expression in file <t.s> at line 2\n"},
        RefusedData{".data\n.fill 0x40000000, 8, 0\n",
                    "corvAsm: ERROR: .fill would take the section past 4294967294 bytes, the most its 32-bit offsets "
                    "can hold in file <t.s> at line 2\n"},
        RefusedData{".data\n.incbin\n", "corvAsm: ERROR: Invalid syntax for .incbin - missing name file in file <t.s> at line 2\n"},
        RefusedData{".code\n.incbin \"b\"\n", "corvAsm: ERROR: .incbin found outside .data section in file <t.s> at line 2\n"},
        RefusedData{".data\n.incbin \"b\"\n", "corvAsm: ERROR: .incbin object name not defined in file <t.s> at line 2\n"},
        RefusedData{".data\nx:\n.incbin \"none.bin\"\n", "corvAsm: ERROR: File <\"none.bin\"> not found in file <t.s> at line 3\n"}));

// Bytes need a section: before the first section directive nothing may be
// written into the empty record 0.
class DataWithoutSectionTest : public LineProcessorTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(DataWithoutSectionTest, IsRefusedAndStoresNothing) {
    const std::string directive = GetParam();
    pass(directive + "\n.data\n.byte 5\n");
    // The error names only the directive, so its operands are cut off at the first blank. For
    // .ESC_DBRK, which has none, find returns npos and substr keeps the whole text.
    const std::string word = directive.substr(0, directive.find(' '));
    EXPECT_NE(logged().find("corvAsm: ERROR: " + word + " found outside .data section in file <t.s> at line 1\n"),
              std::string::npos)
        << logged();
    // Exactly one error: the .data that follows opens a section as usual, and its .byte is
    // accepted.
    EXPECT_EQ(errors(), 1) << logged();
    ASSERT_FALSE(objectFile().sections.empty());
    // Record 0 exists before a section is entered. Bytes written there would belong to no section
    // of the source.
    EXPECT_TRUE(objectFile().sections[0].bytes.empty());
    const ElfImage elf = finish();
    EXPECT_EQ(elf.section("S.data")->data, Bytes{5});
    // A refused .label must not leave its relocation behind, to be attached to a section opened
    // later.
    EXPECT_TRUE(elf.relas(".relaS.data").empty());
}

// The three store their bytes in different ways: plain data, a word with a relocation, and a byte
// of code.
INSTANTIATE_TEST_SUITE_P(BeforeFirstSection, DataWithoutSectionTest,
                         ::testing::Values(".fill 4, 1, 1", ".label sym", ".ESC_DBRK"));

TEST_F(LineProcessorTest, DataAfterAFailedSectionDirectiveIsRefused) {
    // The faulty ".data 0x10" also leaves the earlier section. The .fill and .byte after it are
    // then refused one by one, which makes three errors, and S.data keeps its single byte 1
    // instead of taking on data meant for another section.
    const ElfImage elf = assemble(".data\n.byte 1\n.data 0x10\n.fill 2\n.byte 3\n");
    EXPECT_EQ(elf.section("S.data")->data, Bytes{1});
    EXPECT_EQ(errors(), 3) << logged();
}

TEST_F(LineProcessorTest, IncbinAlignsTheFileAndItsLabel) {
    writeFile("blob.bin", std::string("\xAA\xBB", 2));
    // Three bytes are padded with five zeros up to offset 8. The file's two bytes take 8 and 9, so
    // the label after them is at 10.
    const ElfImage elf = assemble(".data\n.byte 1,2,3\n.salign 8\nblob:\n.incbin \"blob.bin\"\nafter:\n");
    EXPECT_EQ(elf.section("S.data")->data, (Bytes{1, 2, 3, 0, 0, 0, 0, 0, 0xAA, 0xBB})) << logged();
    EXPECT_EQ(elf.section("S.data")->addralign, 8u);
    // The label names the file's bytes, not the padding before them.
    ASSERT_NE(elf.symbol("blob"), nullptr);
    EXPECT_EQ(elf.symbol("blob")->value, 8u);
    EXPECT_EQ(elf.symbol("after")->value, 10u);
    EXPECT_EQ(errors(), 0) << logged();
}

TEST_F(LineProcessorTest, IncbinSearchesTheIncludePaths) {
    std::filesystem::create_directories("inc");
    writeFile("inc/data.bin", "xyz");
    includePaths.push_back("inc");
    // The test writes the file into inc alone, so the bare name is found through the include path.
    // The name also works without quotes.
    EXPECT_EQ(sectionBytes(".data\nd:\n.incbin data.bin\n", "S.data"), (Bytes{'x', 'y', 'z'})) << logged();
}

TEST_F(LineProcessorTest, EscDebugBreakAppendsOneByteToTheCode) {
    const ElfImage elf = assemble(".code\nNOP\n.ESC_DBRK\nnext:\nNOP\n");
    // Each NOP bundle takes one byte, 0x07, and the break adds 0x01 between them, so the second
    // NOP starts at offset 2.
    EXPECT_EQ(elf.section("S.text")->data, (Bytes{0x07, 0x01, 0x07})) << logged();
    // The next bundle, and the label that names it, follow the byte.
    auto label = assembler->labels.find("next");
    ASSERT_NE(label, assembler->labels.end());
    // The offset is checked twice, in the assembler's own label table and in the finished symbol.
    // If the two disagreed, references resolved during the pass would differ from those left to
    // the linker.
    EXPECT_EQ(label->offset, 2u);
    EXPECT_EQ(elf.symbol("next")->value, 2u);
}

// A symbol operand: a name and the number added to it, or two names and
// the number added to their difference; a text whose part after the "+" is
// no number is reported and names nothing.
TEST_F(LineProcessorTest, DataSymbolReadsANameAndANumber) {
    struct Case {
        const char* text;
        bool ok;
        const char* name;
        const char* subtrahend;
        uint32_t addend;
    };
    // Blanks around names and numbers are dropped. In "a-4-b" the number is subtracted before the
    // second name is read: the name is a, the subtrahend b, and the addend -4, held as the
    // unsigned 0xFFFFFFFC.
    const Case cases[] = {{"sym+4", true, "sym", "", 4},     {"sym", true, "sym", "", 0},
                          {" a + 0x10 ", true, "a", "", 16}, {"a-b", true, "a", "b", 0},
                          {"a-4-b", true, "a", "b", 0xFFFFFFFCu}, {"sym+x", false, "", "", 0}};
    const AsmLine line(LineText::viewOf(".word"), 1, "data.s");
    for (const Case& c : cases) {
        // A new object for each text, so that the empty name expected after "sym+x" cannot be
        // hidden by values of the case before.
        DataSymbol symbol;
        EXPECT_EQ(parseDataSymbol(c.text, line, symbol), c.ok) << c.text;
        EXPECT_EQ(symbol.name, c.name) << c.text;
        EXPECT_EQ(symbol.subtrahend, c.subtrahend) << c.text;
        EXPECT_EQ(symbol.addend, c.addend) << c.text;
    }
    // The log is compared whole: the refused text gives one message and the accepted ones give
    // none.
    EXPECT_EQ(logged(), "corvAsm: ERROR: Invalid number <x> in file <data.s> at line 1\n");
}

TEST_F(LineProcessorTest, SymbolNamesHoldNoOperatorBlankOrQuote) {
    // A dot, an underscore and a dollar sign may be part of a name, and a name may begin with a
    // dot or an underscore. A lone dot or a leading digit, in the list below, is refused.
    for (const char* name : {"sym", ".Lfunc_begin0", "_start", "a.b$c", ".Ix"}) EXPECT_TRUE(isSymbolName(name)) << name;
    for (const char* text : {"", ".", "1abc", "a b", "a+b", "a-b", "\"a\"", "'a'", "a:", "(a)", "a,b"})
        EXPECT_FALSE(isSymbolName(text)) << text;
}

}  // namespace

namespace {

// Near the end of a section's 32-bit offsets: each directive that would carry
// the location past the last offset a label can have (0xFFFFFFFE; 0xFFFFFFFF
// is the value of a symbol not yet defined) is refused at its line; one that
// fits is stored.
struct SectionLimitCase {
    const char* line;
    // Zero is free to mark a refusal, since a line that fits leaves the location at 0xFFFFFFFC or
    // above.
    uint32_t locationAfter;  // 0: refused
    // A symbol word is refused in a section of no bits before its size counts.
    bool dataSectionOnly = false;
};

class SectionLimitTest : public LineProcessorTest, public ::testing::WithParamInterface<SectionLimitCase> {
protected:
    // Runs further lines through the pass that assembled the first ones.
    void passOn(const std::string& text) {
        writeFile("more.s", text);
        // An ASSERT in a helper returns only from the helper. On a read failure the two runs below
        // are skipped, but the calling test goes on to its own checks.
        ASSERT_EQ(readSourceFile(*sourceFile, sourceFile->lines.end(), "more.s", true), READ_OK);
        preprocessor->run();
        processor->run();
    }
};

TEST_P(SectionLimitTest, LocationStopsBeforeTheLastOffset) {
    const SectionLimitCase& c = GetParam();
    // Four bytes before 2^32. Two more bytes reach 0xFFFFFFFE, the last permitted offset, and a
    // third would reach the value kept for undefined symbols.
    const uint32_t start = 0xFFFFFFFC;
    // A section of no bits only counts its size, while .data stores bytes, so both ways of
    // advancing the location have to respect the limit.
    for (const char* section : {".section .b, \"aw\", @nobits", ".data"}) {
        if (c.dataSectionOnly && std::string(section) != ".data") continue;
        pass(std::string(section) + "\n");
        ASSERT_EQ(errors(), 0) << logged();
        // The counter is set directly, because reaching this offset with real data would take
        // almost 4 GiB. It must be set after the section line has run and before the line under
        // test.
        objectFile().locationCounter = start;
        passOn(std::string(c.line) + "\nafter:\n");
        const std::string word = std::string(c.line).substr(0, std::string(c.line).find(' '));
        const std::string refusal = "corvAsm: ERROR: " + word +
                                    " would take the section past 4294967294 bytes, the most its 32-bit offsets can "
                                    "hold in file <more.s> at line 1\n";
        if (c.locationAfter == 0) {
            EXPECT_EQ(errors(), 1) << c.line << "\n" << logged();
            EXPECT_NE(logged().find(refusal), std::string::npos) << logged();
            // Refusing is not enough: the counter must also stay in range, or the label on the
            // next line would get an offset that reads as undefined.
            EXPECT_LE(objectFile().locationCounter, 0xFFFFFFFEu) << c.line;
        } else {
            EXPECT_EQ(errors(), 0) << c.line << "\n" << logged();
            EXPECT_EQ(objectFile().locationCounter, c.locationAfter) << c.line;
            // A label at the last offset reads as defined.
            const int32_t label = findElfSymbol(objectFile(), "after");
            // A missing symbol gives a negative index, which the cast below would turn into a huge
            // one.
            ASSERT_GE(label, 0);
            EXPECT_EQ(objectFile().elfSymbols[static_cast<size_t>(label)].st_value, c.locationAfter);
        }
        // GoogleTest prepares the fixture once per parameter, but this loop needs it once per
        // section. Without the renewal the second round would start with the errors and the moved
        // counter of the first. The last SetUp is matched by the TearDown that GoogleTest runs
        // itself.
        TearDown();
        SetUp();
    }
}

// From 0xFFFFFFFC, ".short 1, 2" needs four bytes and would end at 2^32, and ".align 8" would pad
// to the same place, while ".align 4" is already met. The .fill of 0x7FFFFFFF items of 8 bytes
// checks the width of the arithmetic: the size is 0x3FFFFFFF8, and in 32 bits the sum would wrap
// to 0xFFFFFFF4, which looks as if it fitted.
INSTANTIATE_TEST_SUITE_P(
    Directives, SectionLimitTest,
    ::testing::Values(SectionLimitCase{".byte 0, 0", 0xFFFFFFFE}, SectionLimitCase{".short 0", 0xFFFFFFFE},
                      SectionLimitCase{".word 1", 0}, SectionLimitCase{".short 1, 2", 0},
                      SectionLimitCase{".asciiz \"\", \"\"", 0xFFFFFFFE}, SectionLimitCase{".ascii \"abc\"", 0},
                      SectionLimitCase{".longlong 1", 0}, SectionLimitCase{".align 4", 0xFFFFFFFC},
                      SectionLimitCase{".align 8", 0}, SectionLimitCase{".fill 2", 0xFFFFFFFE},
                      SectionLimitCase{".fill 2, 2", 0}, SectionLimitCase{".fill 0x7FFFFFFF, 8", 0},
                      SectionLimitCase{".word undefinedName", 0, true}));

}  // namespace
