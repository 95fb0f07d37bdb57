// Sections and symbol attributes through the real program, as "readelf -S"
// and "readelf -s" list them: names, types, flags and alignments of the
// sections the section directives open, and the binding, type and size that
// .weak, .type and .size give the symbols.

#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "support/elf_reader.h"
#include "support/run_binary.h"

namespace {

// Extraction with >> skips any run of blanks, so the padding readelf puts between columns never
// yields an empty word. rowNaming relies on that when it calls back() on a word. A blank line
// gives an empty vector.
std::vector<std::string> words(const std::string& line) {
    std::vector<std::string> result;
    std::istringstream in(line);
    for (std::string word; in >> word;) result.push_back(word);
    return result;
}

// The words of the row of a readelf table that names `name`: a section
// header row ("[ N] name ...") or a symbol row ("N: ... name").
std::vector<std::string> rowNaming(const std::string& output, const std::string& name) {
    std::istringstream in(output);
    for (std::string line; std::getline(in, line);) {
        const std::vector<std::string> row = words(line);
        // Blank lines and one-word lines end here, so front() and back() below never touch an
        // empty row.
        if (row.size() < 2) continue;
        // Whole words are compared, not parts of the line: a search for "table" passes over the
        // row of "table_end".
        const bool symbolRow = row.front().back() == ':' && row.back() == name;
        bool sectionRow = false;
        // readelf pads short indexes: "[ 1] S.text" splits into "[", "1]", "S.text", but "[10]
        // S.text" into "[10]", "S.text". Looking for any word that ends in ']' right before the
        // name accepts both forms.
        for (size_t i = 0; i + 1 < row.size(); ++i)
            sectionRow = sectionRow || (row[i].back() == ']' && row[i + 1] == name);
        if (symbolRow || sectionRow) return row;
    }
    // An empty row means that no row matched. Callers must check the size before they index a
    // column.
    return {};
}

// One section as readelf shows it. The flag column is empty for sections
// without flags, so the columns are taken from the end of the row.
struct ListedSection {
    // All four stay empty when the section is not listed, so the comparison of the name fails in
    // the test that asked for it.
    std::string name, type, flags, align;
};

ListedSection listedSection(const std::string& output, const std::string& name) {
    std::vector<std::string> row = rowNaming(output, name);
    ListedSection listed;
    // Ten words is the shortest full row: "[10]" as one word, the name, and eight columns with the
    // flags left blank. A split index or a flag column only adds to that, so the offsets used
    // below stay inside the row.
    if (row.size() < 10) return listed;
    // "[", "N]" or "[N]", then name, type, addr, off, size, es, [flags], lk, inf, al.
    size_t at = 0;
    while (at < row.size() && row[at] != name) ++at;
    listed.name = row[at];
    listed.type = row[at + 1];
    // After the name stand type, addr, off, size, es, lk, inf and al, which is 8 words, or 9 with
    // flags. Only with 9 is the sixth word after the name the flags; with 8 that place holds lk.
    const size_t columnsAfterName = row.size() - at - 1;
    listed.flags = columnsAfterName == 9 ? row[at + 6] : "";
    listed.align = row.back();
    return listed;
}

// The texts are in readelf's spelling, not the directive's: a section opened with "aw" is listed
// as "WA". An empty flags text stands for the blank column.
struct SectionExpectation {
    const char* name;
    const char* type;
    const char* flags;
    const char* align;
};

TEST(DirectiveSections, ReadelfListsNamesTypesFlagsAndAlignments) {
    TempFolder folder;
    // Each section reaches its row by another route: .128 goes with alignment 16 for kernel,
    // .salign 64 gives tables its 64, and NOBITS comes from @nobits for zeros but from a .bss
    // after the contents for scratch. The .debug name is listed without the "S." the others get.
    folder.write("a.s",
                 ".code\nNOP\n"
                 ".code kernel\n.128\nNOP\n.endb\n"
                 ".data\n.byte 1\n"
                 ".data tables\n.salign 64\n.word 2\n"
                 ".section fast, \"ax\", @progbits\n"
                 ".section consts, \"a\"\n.fill 2\n"
                 ".section zeros, \"aw\", @nobits\n"
                 ".data scratch\n.align 8\n.fill 8\n.bss\n"
                 ".debug .debug_str\n.asciiz \"x\"\n");
    const RunResult run = runAssembler({"a.s"}, folder.path());
    ASSERT_EQ(run.status, 0) << run.output;
    const RunResult listing = runCommand("readelf -S a.o", folder.path());
    ASSERT_EQ(listing.status, 0) << listing.errorOutput;
    // readelf reports oddities in a file as warnings on its error output, so this is checked
    // besides the status.
    EXPECT_EQ(listing.errorOutput, "");
    const SectionExpectation expected[] = {
        {"S.text", "PROGBITS", "AX", "1"},   {"S.kernel", "PROGBITS", "AX", "16"},
        {"S.data", "PROGBITS", "WA", "0"},   {"S.tables", "PROGBITS", "WA", "64"},
        {"S.fast", "PROGBITS", "AX", "0"},   {"S.consts", "PROGBITS", "A", "0"},
        {"S.zeros", "NOBITS", "WA", "0"},    {"S.scratch", "NOBITS", "WA", "8"},
        {".debug_str", "PROGBITS", "", "1"},
    };
    for (const SectionExpectation& e : expected) {
        const ListedSection listed = listedSection(listing.output, e.name);
        EXPECT_EQ(listed.name, e.name) << listing.output;
        EXPECT_EQ(listed.type, e.type) << e.name;
        EXPECT_EQ(listed.flags, e.flags) << e.name;
        EXPECT_EQ(listed.align, e.align) << e.name;
    }
    // Every section has its own section symbol.
    const std::string bytes = folder.read("a.o");
    // The object is parsed again with the tests' own reader, because the link from a symbol to its
    // section index is easier to follow there than in readelf's text.
    const ReadElf elf = readElf(std::vector<uint8_t>(bytes.begin(), bytes.end()));
    for (const SectionExpectation& e : expected) {
        bool found = false;
        // Type 3 is STT_SECTION in ELF. The index must match as well, otherwise the symbol of one
        // section would satisfy the check for another.
        for (const ReadSymbol& symbol : elf.symbols)
            found = found || (symbol.type() == 3 && symbol.shndx == elf.sectionIndex(e.name));
        EXPECT_TRUE(found) << e.name;
    }
}

// A section entered again goes on at its end; the same name with another
// type is another section.
TEST(DirectiveSections, ReenteredSectionsContinueAtTheirEnd) {
    TempFolder folder;
    // Each NOP is the single byte 0x07. The last ".code data" reuses the name of the data section,
    // which must open a second S.data rather than add code to the first.
    folder.write("a.s", ".code\nNOP\n.data\n.byte 1\n.code\nsecond:\nNOP\n.data\nmore:\n.byte 2\n.code data\nNOP\n");
    const RunResult run = runAssembler({"a.s"}, folder.path());
    ASSERT_EQ(run.status, 0) << run.output;
    const std::string bytes = folder.read("a.o");
    const ReadElf elf = readElf(std::vector<uint8_t>(bytes.begin(), bytes.end()));
    // Two bytes in one section show that the second .code went on in the first S.text.
    EXPECT_EQ(elf.section("S.text")->data, (std::vector<uint8_t>{0x07, 0x07}));
    int named = 0;
    // The comparison adds 1 for each match: one S.data from .data and one from ".code data".
    for (const ReadSection& s : elf.sections) named += s.name == "S.data";
    EXPECT_EQ(named, 2);
    // Symbol values are offsets in their section. One byte precedes each label, a NOP for second
    // and the .byte 1 for more, so both are 1; a section started afresh would give 0.
    EXPECT_EQ(elf.symbol("second")->value, 1u);
    EXPECT_EQ(elf.symbol("more")->value, 1u);
}

struct RefusedSectionLine {
    const char* source;
    const char* message;
};

TEST(DirectiveSections, RefusedSectionLinesReportTheirError) {
    const RefusedSectionLine cases[] = {
        {".code 0x10\n", "corvAsm: ERROR: Invalid section name in file <a.s> at line 1\n"},
        {".section a b\n", "corvAsm: ERROR: Invalid section name in file <a.s> at line 1\n"},
        {".section s, ax\n", "corvAsm: ERROR: Invalid section flags in file <a.s> at line 1\n"},
        {".section s, \"a\", \"@nobits\"\n", "corvAsm: ERROR: Invalid section type in file <a.s> at line 1\n"},
        {".debug info\n", "corvAsm: ERROR: Invalid debug section name in file <a.s> at line 1\n"},
        {".code\n.bss\n", "corvAsm: ERROR: .bss may exist only inside a .data section in file <a.s> at line 2\n"},
        {".data\n.bss 1\n", "corvAsm: ERROR: Invalid .bss/.noload syntax in file <a.s> at line 2\n"},
        {".code\n.128\n.64\n", "corvAsm: ERROR: Already in a 128 Bit Block in file <a.s> at line 3\n"},
        {".code\n.endb\n", "corvAsm: ERROR: No previous start of 128 or 64 bit block in file <a.s> at line 2\n"},
        {".data\n.128\n", "corvAsm: ERROR: .128 found outside a .code section in file <a.s> at line 2\n"},
        {".code\n.lalign 4\n", "corvAsm: ERROR: Invalid alignment specificator (should be none) in file <a.s> at line 2\n"},
        {".data\n.lalign\n", "corvAsm: ERROR: .lalign is valid for .code sections only in file <a.s> at line 2\n"},
    };
    for (const RefusedSectionLine& c : cases) {
        // A new folder for each case keeps files of one run out of the next.
        TempFolder folder;
        folder.write("a.s", c.source);
        const RunResult run = runAssembler({"a.s"}, folder.path());
        // The message is searched for, not compared with the whole output, since a run with errors
        // also prints its closing INFO line.
        EXPECT_NE(run.output.find(c.message), std::string::npos) << c.source << "\n" << run.output;
        EXPECT_EQ(run.status, 1) << c.source;
    }
}

TEST(DirectiveSections, SecondBssWarns) {
    TempFolder folder;
    // .bss and .noload set the same attribute, so the second counts as a repetition even though
    // its word differs. It is only a warning: the status stays 0.
    folder.write("a.s", ".data\n.bss\n.noload\n");
    const RunResult run = runAssembler({"a.s"}, folder.path());
    EXPECT_EQ(run.output,
              "corvAsm: WARNING 6: Section attribute already specified in file <a.s> at line 3\n"
              "corvAsm: INFO: File <a.s> assembled successfully with 1 warning(s)\n");
    EXPECT_EQ(run.status, 0);
}

struct ListedSymbol {
    const char* name;
    const char* size;
    const char* type;
    const char* binding;
};

// readelf -s row: "Num:", value, size, type, binding, visibility, index, name.
TEST(DirectiveSymbols, ReadelfShowsBindingTypeAndSize) {
    TempFolder folder;
    // The expected sizes follow from these lines: main is a 4-byte IAU.ADD and a 1-byte NOP, so ".
    // - main" is 5; table holds two 4-byte words, so table_end - table is 8; (2*2) gives counter
    // 4. The .weak for helper stands before its label, the one for table after it.
    folder.write("a.s",
                 ".weak helper\n"
                 ".code\n"
                 "main:\n"
                 "IAU.ADD I1, I2, I3\n"
                 "NOP\n"
                 ".size main, . - main\n"
                 ".type main, @function\n"
                 "helper:\n"
                 "NOP\n"
                 ".size helper, 1\n"
                 ".data\n"
                 "table:\n"
                 ".word 1, 2\n"
                 "table_end:\n"
                 ".size table, table_end - table\n"
                 ".weak table, extern_a\n"
                 ".type counter, @object\n"
                 ".size counter, (2*2)\n");
    const RunResult run = runAssembler({"a.s"}, folder.path());
    ASSERT_EQ(run.status, 0) << run.output;
    const RunResult listing = runCommand("readelf -s a.o", folder.path());
    ASSERT_EQ(listing.status, 0) << listing.errorOutput;
    // Labels in .data are OBJECT without any .type line, as table and table_end show, while a code
    // label stays NOTYPE, like helper, until .type makes it FUNC, like main.
    const ListedSymbol expected[] = {
        {"main", "5", "FUNC", "GLOBAL"},     {"helper", "1", "NOTYPE", "WEAK"},
        {"table", "8", "OBJECT", "WEAK"},    {"table_end", "0", "OBJECT", "GLOBAL"},
        {"extern_a", "0", "NOTYPE", "WEAK"}, {"counter", "4", "OBJECT", "GLOBAL"},
    };
    for (const ListedSymbol& e : expected) {
        const std::vector<std::string> row = rowNaming(listing.output, e.name);
        // This must stop the test: a symbol that is not listed gives an empty row, and the lines
        // below index its columns.
        ASSERT_EQ(row.size(), 8u) << e.name << "\n" << listing.output;
        EXPECT_EQ(row[2], e.size) << e.name;
        EXPECT_EQ(row[3], e.type) << e.name;
        EXPECT_EQ(row[4], e.binding) << e.name;
    }
    // Declared but never defined: undefined.
    EXPECT_EQ(rowNaming(listing.output, "extern_a")[6], "UND");
    // A type and a size do not define a symbol: counter has both and still has no section. Column
    // 6 exists because the loop above has asserted eight words for this name.
    EXPECT_EQ(rowNaming(listing.output, "counter")[6], "UND");
}

TEST(DirectiveSymbols, RefusedSymbolLinesReportTheirError) {
    // A .size expression may subtract labels only within one section, hence the refusal of f - d.
    // The .err case shows that its operand is printed as written, with quotes and comma.
    const RefusedSectionLine cases[] = {
        {".weak a, .Lb\n", "corvAsm: ERROR: Invalid weak symbol .Lb in file <a.s> at line 1\n"},
        {".type f @function\n", "corvAsm: ERROR: Invalid syntax in file <a.s> at line 1\n"},
        {".code\nf:\n.size f\n", "corvAsm: ERROR: Invalid syntax in file <a.s> at line 3\n"},
        {".code\nf:\n.size f, . - g\n", "corvAsm: ERROR: Symbol g not defined in file <a.s> at line 3\n"},
        {".code\nf:\n.data\nd:\n.size f, f - d\n",
         "corvAsm: ERROR: Symbols from expression f - d are defined in different sections in file <a.s> at line 5\n"},
        {".alias only\n", "corvAsm: ERROR: Invalid .alias arguments in file <a.s> at line 1\n"},
        {".linkonce sometimes\n", "corvAsm: ERROR: Invalid .linkonce type specificator in file <a.s> at line 1\n"},
        {".err \"stop, here\"\n", "corvAsm: ERROR: \"stop, here\" in file <a.s> at line 1\n"},
    };
    for (const RefusedSectionLine& c : cases) {
        TempFolder folder;
        folder.write("a.s", c.source);
        const RunResult run = runAssembler({"a.s"}, folder.path());
        EXPECT_NE(run.output.find(c.message), std::string::npos) << c.source << "\n" << run.output;
        EXPECT_EQ(run.status, 1) << c.source;
    }
}

}  // namespace
