// The data and alignment directives through the real program: the bytes each
// one leaves in the object, read back both by the tests' own ELF reader and
// by "readelf -x", the alignment it records, and the lines it refuses.

#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "support/elf_reader.h"
#include "support/run_binary.h"

namespace {

using Bytes = std::vector<uint8_t>;

// Assembles `source` as a.s in the folder; the object is a.o.
RunResult assembleSource(const TempFolder& folder, const std::string& source,
                         std::vector<std::string> arguments = {}) {
    // The source and object names are fixed, so each folder holds one program at a time, and a
    // second call in the same folder would replace a.s.
    folder.write("a.s", source);
    // The input name goes behind the caller's options. The list was passed by value, so the
    // caller's own vector stays as it was.
    arguments.push_back("a.s");
    return runAssembler(arguments, folder.path());
}

// Works on whatever assembleSource left in the same folder, so it has to be called after it, and
// after a failed run only when "-keepOutput" was given.
ReadElf readObject(const TempFolder& folder) {
    const std::string bytes = folder.read("a.o");
    return readElf(Bytes(bytes.begin(), bytes.end()));
}

struct DataBytes {
    // May hold several source lines parted by "\n"; the test adds the section line before them and
    // the last line end.
    const char* lines;  // what follows ".data"
    Bytes expected;
};

const DataBytes DATA_BYTES[] = {
    {".byte 1,2,3", {0x01, 0x02, 0x03}},
    {".short -1", {0xFF, 0xFF}},
    {".hword 0x1234", {0x34, 0x12}},
    {".word 0x12345678", {0x78, 0x56, 0x34, 0x12}},
    {".int (2+3), 2", {0x05, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00}},
    {".long (2+3)", {0x05, 0x00, 0x00, 0x00}},
    {".byte 300", {0x2C}},
    {".float 1.5", {0x00, 0x00, 0xC0, 0x3F}},
    {".single 0x3FC00000", {0x00, 0x00, 0xC0, 0x3F}},
    {".float32 -2", {0x00, 0x00, 0x00, 0xC0}},
    {".float16 1.5", {0x00, 0x3E}},
    {".longlong 1", {0x01, 0, 0, 0, 0, 0, 0, 0}},
    {".longlong -1", {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}},
    {".asciiz \"abc\"", {0x61, 0x62, 0x63, 0x00}},
    {".ascii \"abc\"", {0x61, 0x62, 0x63}},
    {".string \"a\\n\\101\"", {0x61, 0x0A, 0x41, 0x00}},
    {".ascii \"ab\", \"cd\"", {0x61, 0x62, 0x63, 0x64}},
    {".fill 3,2,0x1234", {0x34, 0x12, 0x34, 0x12, 0x34, 0x12}},
    {".fill 2", {0x00, 0x00}},
    {".fill 1,1,-1", {0xFF}},
    // A line that begins with '#' is a comment: no C preprocessor reads it.
    {"  #define N 4\n.byte 1\n#if 0\n.byte 2\n#endif\n# 12 \"a.c\"", {0x01, 0x02}},
};

TEST(DirectiveData, EachDirectiveStoresItsLittleEndianBytes) {
    // A new folder for each row keeps the object of one row from being read as the result of the
    // next.
    for (const DataBytes& c : DATA_BYTES) {
        TempFolder folder;
        const RunResult run = assembleSource(folder, std::string(".data\n") + c.lines + "\n");
        // The ASSERT leaves the whole test, not just this row, so the rows after a failing one are
        // not run.
        ASSERT_EQ(run.status, 0) << c.lines << "\n" << run.output;
        EXPECT_EQ(run.output, "") << c.lines;
        const ReadElf elf = readObject(folder);
        const ReadSection* data = elf.section("S.data");
        ASSERT_NE(data, nullptr) << c.lines;
        EXPECT_EQ(data->data, c.expected) << c.lines;
    }
}

// The same bytes as a standard tool dumps them.
TEST(DirectiveData, ReadelfDumpsTheStoredBytes) {
    // The directives store 3+2+4+4+2+8+4+6 = 33 bytes with no padding between them, so the dump
    // has two full rows of 16 and a third, at 0x20, with the single last byte 12.
    TempFolder folder;
    const RunResult run = assembleSource(
        folder, ".data\n.byte 1,2,3\n.short -1\n.word 0x12345678\n.float 1.5\n.float16 1.5\n.longlong -1\n"
                ".asciiz \"abc\"\n.fill 3,2,0x1234\n");
    ASSERT_EQ(run.status, 0) << run.output;
    const RunResult dump = runCommand("readelf -x S.data a.o", folder.path());
    ASSERT_EQ(dump.status, 0) << dump.errorOutput;
    for (const char* row : {"0x00000000 010203ff ff785634 120000c0 3f003eff .....xV4....?.>.",
                            "0x00000010 ffffffff ffffff61 62630034 12341234 .......abc.4.4.4",
                            "0x00000020 12"})
        EXPECT_NE(dump.output.find(row), std::string::npos) << row << "\n" << dump.output;
}

// An invalid escape leaves the zero byte of .asciiz only, and the file fails.
TEST(DirectiveData, InvalidEscapeIsReported) {
    TempFolder folder;
    // The assembler sees \400, octal for 256, one more than a byte can hold. Without "-keepOutput"
    // the failed run would leave no a.o to look into.
    const RunResult run = assembleSource(folder, ".data\n.asciiz \"\\400\"\n", {"-keepOutput"});
    EXPECT_EQ(run.output,
              "corvAsm: ERROR: Invalid escape sequence in file <a.s> at line 2\n"
              "corvAsm: INFO: File <a.s> assembled with 1 error(s), 0 warning(s)\n");
    EXPECT_EQ(run.status, 1);
    ASSERT_TRUE(folder.exists("a.o"));
    EXPECT_EQ(readObject(folder).section("S.data")->data, Bytes{0x00});
}

TEST(DirectiveData, AlignPadsWithZerosAndRaisesTheSectionAlignment) {
    TempFolder folder;
    const RunResult run = assembleSource(folder, ".data\n.fill 20,1,0xAA\n.align 16\n.byte 7\n.align 16\n");
    ASSERT_EQ(run.status, 0) << run.output;
    Bytes expected(20, 0xAA);
    expected.resize(32, 0x00);
    expected.push_back(0x07);
    expected.resize(48, 0x00);
    const ReadElf elf = readObject(folder);
    ASSERT_NE(elf.section("S.data"), nullptr);
    EXPECT_EQ(elf.section("S.data")->data, expected);
    EXPECT_EQ(elf.section("S.data")->addralign, 16u);
}

TEST(DirectiveData, AlignAtTheBoundaryAddsNothing) {
    TempFolder folder;
    ASSERT_EQ(assembleSource(folder, ".data\n.fill 32\n.align 16\n.byte 1\n").status, 0);
    // 32 is already a multiple of 16, so the size is 32 + 1; a full extra block of padding would
    // give 49.
    EXPECT_EQ(readObject(folder).section("S.data")->data.size(), 33u);
}

// In a code section the fill is zero bytes too, and the next bundle and its
// label follow them.
TEST(DirectiveData, AlignInCodeIsFilledWithZeros) {
    TempFolder folder;
    const RunResult run = assembleSource(folder, ".code\nNOP\n.align 4\nafter:\nNOP\n");
    ASSERT_EQ(run.status, 0) << run.output;
    const ReadElf elf = readObject(folder);
    // NOP is the one byte 07, so three zeros reach offset 4. The parentheses around Bytes{...} are
    // needed because the macro would otherwise split its argument at the commas.
    EXPECT_EQ(elf.section("S.text")->data, (Bytes{0x07, 0x00, 0x00, 0x00, 0x07}));
    EXPECT_EQ(elf.section("S.text")->addralign, 4u);
    ASSERT_NE(elf.symbol("after"), nullptr);
    EXPECT_EQ(elf.symbol("after")->value, 4u);
}

// The source is a complete program here, section line included, because the section is often what
// makes the line wrong.
struct RefusedDataLine {
    const char* source;
    const char* message;
};

const RefusedDataLine REFUSED_LINES[] = {
    {".data\n.align 12\n", "corvAsm: ERROR: Symbol 12 is not a power of two in file <a.s> at line 2\n"},
    {".data\n.align\n", "corvAsm: ERROR: Invalid .align specificator in file <a.s> at line 2\n"},
    {".data\n.align sixteen\n", "corvAsm: ERROR: Invalid .align specifier in file <a.s> at line 2\n"},
    {".data\n.salign -4\n", "corvAsm: ERROR: Invalid .salign specificator in file <a.s> at line 2\n"},
    {".code\n.word 1\n", "corvAsm: ERROR: Data type directive is valid for .data sections only in file <a.s> at line 2\n"},
    {".data\n.word\n", "corvAsm: ERROR: .word expression not defined in file <a.s> at line 2\n"},
    {".section s\n.word 1\n", "corvAsm: ERROR: .word found outside .data section in file <a.s> at line 2\n"},
    {".data\n.longlong sym\n", "corvAsm: ERROR: .longlong expression not defined in file <a.s> at line 2\n"},
    {".data\n.incbin\n", "corvAsm: ERROR: Invalid syntax for .incbin - missing name file in file <a.s> at line 2\n"},
    {".code\n.incbin \"b.bin\"\n", "corvAsm: ERROR: .incbin found outside .data section in file <a.s> at line 2\n"},
    {".data\n.bss\nx:\n.incbin \"b.bin\"\n",
     "corvAsm: ERROR: .incbin found outside .data section in file <a.s> at line 4\n"},
    {".data\n.incbin \"b.bin\"\n", "corvAsm: ERROR: .incbin object name not defined in file <a.s> at line 2\n"},
    {".data\nx:\n.incbin \"none.bin\"\n", "corvAsm: ERROR: File <\"none.bin\"> not found in file <a.s> at line 3\n"},
    {".data\n.byte 1 ; one\n", "corvAsm: ERROR: Non C-Style comment used in file <a.s> at line 2\n"},
};

TEST(DirectiveData, RefusedLinesReportTheirError) {
    for (const RefusedDataLine& c : REFUSED_LINES) {
        TempFolder folder;
        const RunResult run = assembleSource(folder, c.source);
        // Searched for, not compared whole, because the output also carries the closing summary
        // line with the error count.
        EXPECT_NE(run.output.find(c.message), std::string::npos) << c.source << "\n" << run.output;
        EXPECT_EQ(run.status, 1) << c.source << "\n" << run.output;
        // With no "-keepOutput", a file with an error must leave no object behind.
        EXPECT_FALSE(folder.exists("a.o")) << c.source;
    }
}

// The file's bytes start at the next multiple of the section alignment; the
// label before .incbin names them, not the padding.
TEST(DirectiveData, IncbinIsPaddedToTheSectionAlignment) {
    TempFolder folder;
    folder.write("blob.bin", std::string("\x11\x22\x33", 3));
    // Three bytes precede the label, and five zeros fill up to offset 8, the alignment set by
    // .salign. So blob is 8, not 3, and after is 8 + 3 = 11.
    const RunResult run =
        assembleSource(folder, ".data\n.byte 1,2,3\n.salign 8\nblob:\n.incbin \"blob.bin\"\nafter:\n.byte 9\n");
    ASSERT_EQ(run.status, 0) << run.output;
    const ReadElf elf = readObject(folder);
    EXPECT_EQ(elf.section("S.data")->data, (Bytes{1, 2, 3, 0, 0, 0, 0, 0, 0x11, 0x22, 0x33, 9}));
    EXPECT_EQ(elf.section("S.data")->addralign, 8u);
    ASSERT_NE(elf.symbol("blob"), nullptr);
    EXPECT_EQ(elf.symbol("blob")->value, 8u);
    EXPECT_EQ(elf.symbol("after")->value, 11u);
}

TEST(DirectiveData, IncbinSearchesTheIncludeDirectories) {
    TempFolder folder;
    folder.write("bin/data.bin", "xyz");
    // data.bin lies only in the folder bin, so the run succeeds only if "-i:bin" is searched. The
    // name also stands without quotes here, unlike in the other tests.
    const RunResult run = assembleSource(folder, ".data\nd:\n.incbin data.bin\n", {"-i:bin"});
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(readObject(folder).section("S.data")->data, (Bytes{'x', 'y', 'z'}));
}

// Symbol words become relocations for the linker: kind 208 against a global
// symbol, or against the section symbol with the label's offset for a ".L"
// name.
TEST(DirectiveData, SymbolWordsAreRelocated) {
    TempFolder folder;
    // The two bytes put .Lhere and the first word at offset 2 and the second word at 6: a word is
    // not moved to a multiple of four.
    const RunResult run = assembleSource(folder, ".data\n.byte 1,2\n.Lhere:\n.word sym\n.word .Lhere+8\n");
    ASSERT_EQ(run.status, 0) << run.output;
    const ReadElf elf = readObject(folder);
    // Both words are stored as zeros, since the value to add is kept in the relocation entry and
    // not in the section.
    EXPECT_EQ(elf.section("S.data")->data, Bytes({1, 2, 0, 0, 0, 0, 0, 0, 0, 0}));
    const std::vector<ReadRela> relas = elf.relas(".relaS.data");
    ASSERT_EQ(relas.size(), 2u);
    EXPECT_EQ(relas[0].offset, 2u);
    EXPECT_EQ(relas[0].type, 208u);
    EXPECT_EQ(elf.symbols.at(relas[0].symbol).name, "sym");
    EXPECT_EQ(relas[0].addend, 0);
    EXPECT_EQ(relas[1].offset, 6u);
    // Type 3 is STT_SECTION in ELF: the .L name itself is not the target, so its offset has to go
    // into the addend.
    EXPECT_EQ(elf.symbols.at(relas[1].symbol).type(), 3);
    // The label's offset 2 plus the written 8 makes 10, which readelf prints in hexadecimal as the
    // "a" looked for below.
    EXPECT_EQ(relas[1].addend, 2 + 8);
    const RunResult listing = runCommand("readelf -r a.o", folder.path());
    EXPECT_NE(listing.output.find("Relocation section '.relaS.data'"), std::string::npos) << listing.output;
    EXPECT_NE(listing.output.find("sym + 0"), std::string::npos) << listing.output;
    EXPECT_NE(listing.output.find("S.data + a"), std::string::npos) << listing.output;
}

}  // namespace
