// The object file as a linker and the standard ELF tools see it: sources
// assembled by the real binary, the object read back field by field with an
// independent reader (and by readelf), checking the header, the section
// names and file layout, the symbol order and the per-file reset.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/elf_reader.h"
#include "support/run_binary.h"

namespace {

// Every kind of section a hand-written file makes: code under the default and
// under a plain name, data, a data section turned into no-bits, two ".file"
// names (FILE symbols created between other symbols), an ".I" local label and
// symbol operands in code and data.
const char LAYOUT_SOURCE[] =
    ".file \"first.c\"\n"        // FILE symbol 1
    ".code .text\n"              // section symbol 2
    "start:\n"                   // 3
    "LSU0.LDIL I1, value\n"      // 4: declared here, defined below
    ".data\n"                    // 5
    ".Iprivate:\n"               // 6: local, written without its prefix
    ".word start\n"
    "value:\n"
    ".word 7\n"
    ".file \"second.c\"\n"       // FILE symbol 7
    ".code kernel\n"             // 8
    "entry:\n"                   // 9
    "BRU.BRA start\n"
    "NOP 6\n"
    ".data .zeros\n"             // 10
    ".bss\n"
    "buf:\n"                     // 11
    ".fill 4, 4, 0\n";           // .debug_line (from .file) gets symbol 12

std::vector<std::string> sectionNames(const ReadElf& elf) {
    std::vector<std::string> names;
    for (const ReadSection& section : elf.sections) names.push_back(section.name);
    return names;
}

// A symbol as a linker tells it apart: FILE and section symbols by what they
// name, every other symbol by its name and binding.
std::string describe(const ReadElf& elf, const ReadSymbol& symbol) {
    if (symbol.type() == 4) return "file " + symbol.name;
    if (symbol.type() == 3) return "section " + elf.sections.at(symbol.shndx).name;
    return (symbol.binding() == 0 ? "local " : "global ") + symbol.name;
}

class ObjectLayout : public ::testing::Test {
protected:
    ReadElf assemble(const std::vector<std::string>& options) {
        folder.write("layout.s", LAYOUT_SOURCE);
        std::vector<std::string> arguments = options;
        arguments.push_back("layout.s");
        const RunResult run = runAssembler(arguments, folder.path());
        EXPECT_EQ(run.status, 0) << run.output;
        objectBytes = readFileBytes(folder / "layout.o");
        return readElf(objectBytes);
    }
    TempFolder folder;
    std::vector<uint8_t> objectBytes;
};

TEST_F(ObjectLayout, HeaderOfALittleEndianRelocatableElf32File) {
    for (const bool arm : {false, true}) {
        SCOPED_TRACE(arm ? "-arm" : "default machine");
        const ReadElf elf = assemble(arm ? std::vector<std::string>{"-arm"} : std::vector<std::string>{});
        const std::vector<uint8_t> ident = {0x7F, 'E', 'L', 'F', 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0};
        EXPECT_EQ(elf.ident, ident);
        EXPECT_EQ(elf.type, 1);
        EXPECT_EQ(elf.machine, arm ? 40 : 2);
        EXPECT_EQ(elf.version, 1u);
        EXPECT_EQ(elf.entry, 0u);
        EXPECT_EQ(elf.phoff, 0u);
        EXPECT_EQ(elf.flags, 0u);
        EXPECT_EQ(elf.ehsize, 52);
        EXPECT_EQ(elf.phentsize, 0);
        EXPECT_EQ(elf.phnum, 0);
        EXPECT_EQ(elf.shentsize, 40);
        ASSERT_EQ(elf.shnum, 12);
        EXPECT_EQ(elf.shstrndx, elf.shnum - 1);
        EXPECT_EQ(elf.sections.back().name, ".shstrtab");
        // The headers follow the section-name table directly and end the file.
        const ReadSection& names = elf.sections.back();
        EXPECT_EQ(elf.shoff, names.offset + names.size);
        EXPECT_EQ(objectBytes.size(), elf.shoff + 40u * elf.shnum);
    }
}

TEST_F(ObjectLayout, SectionNamesCarryThePrefixUnlessItIsSwitchedOff) {
    const std::vector<std::string> prefixed = {"",          "S.text",      "S.data",       "S.kernel",
                                               "S.zeros",   ".debug_line", ".symtab",      ".strtab",
                                               ".relaS.text", ".relaS.data", ".relaS.kernel", ".shstrtab"};
    EXPECT_EQ(sectionNames(assemble({})), prefixed);
    const std::vector<std::string> plain = {"",          ".text",       ".data",      "kernel",
                                            ".zeros",    ".debug_line", ".symtab",    ".strtab",
                                            ".rela.text", ".rela.data", ".relakernel", ".shstrtab"};
    EXPECT_EQ(sectionNames(assemble({"-noSPrefixing"})), plain);
}

TEST_F(ObjectLayout, SectionsFollowEachOtherWithoutPaddingAndLinkToEachOther) {
    const ReadElf elf = assemble({});
    const std::vector<ReadSection>& s = elf.sections;
    EXPECT_EQ(s[1].offset, 52u);
    for (size_t i = 1; i + 1 < s.size(); ++i) {
        const uint32_t stored = s[i].type == 8 ? 0 : s[i].size;
        EXPECT_EQ(s[i + 1].offset, s[i].offset + stored) << s[i].name;
        EXPECT_EQ(s[i].addr, 0u) << s[i].name;
    }
    // Code is alloc + execinstr, data alloc + write and written as program
    // bits; the no-bits section keeps its size but takes no bytes.
    EXPECT_EQ(s[1].type, 1u);
    EXPECT_EQ(s[1].flags, 6u);
    EXPECT_EQ(s[2].type, 1u);
    EXPECT_EQ(s[2].flags, 3u);
    EXPECT_EQ(s[2].size, 8u);
    EXPECT_EQ(s[4].type, 8u);
    EXPECT_EQ(s[4].size, 16u);
    EXPECT_EQ(s[5].type, 1u);
    EXPECT_EQ(s[5].flags, 0u);

    const int symtab = elf.sectionIndex(".symtab");
    const int strtab = elf.sectionIndex(".strtab");
    ASSERT_EQ(strtab, symtab + 1);
    EXPECT_EQ(s[symtab].type, 2u);
    EXPECT_EQ(s[symtab].link, static_cast<uint32_t>(strtab));
    EXPECT_EQ(s[symtab].entsize, 16u);
    EXPECT_EQ(s[symtab].addralign, 8u);
    EXPECT_EQ(s[symtab].size, 16u * elf.symbols.size());
    uint32_t lastLocal = 0;
    for (uint32_t i = 0; i < elf.symbols.size(); ++i)
        if (elf.symbols[i].binding() == 0) lastLocal = i;
    EXPECT_EQ(s[symtab].info, lastLocal + 1);
    EXPECT_EQ(s[strtab].type, 3u);
    EXPECT_EQ(s[strtab].addralign, 8u);
    ASSERT_FALSE(s[strtab].data.empty());
    EXPECT_EQ(s[strtab].data[0], 0);
    for (const char* rela : {".relaS.text", ".relaS.data", ".relaS.kernel"}) {
        const ReadSection& r = s[elf.sectionIndex(rela)];
        EXPECT_EQ(r.type, 4u) << rela;
        EXPECT_EQ(r.link, static_cast<uint32_t>(symtab)) << rela;
        EXPECT_EQ(r.info, static_cast<uint32_t>(elf.sectionIndex(std::string(rela).substr(5)))) << rela;
        EXPECT_EQ(r.entsize, 12u) << rela;
        EXPECT_EQ(r.addralign, 4u) << rela;
        EXPECT_EQ(r.size, 12u) << rela;
    }
    EXPECT_EQ(s.back().type, 3u);
    EXPECT_EQ(s.back().addralign, 8u);
}

// Locals first (FILE symbols among them), then globals, each in creation
// order; the relocations follow their symbols.
TEST_F(ObjectLayout, SymbolsAreOrderedByBindingWithFileSymbolsAmongTheLocals) {
    const ReadElf elf = assemble({});
    std::vector<std::string> order;
    for (size_t i = 1; i < elf.symbols.size(); ++i) order.push_back(describe(elf, elf.symbols[i]));
    const std::vector<std::string> expected = {
        "file first.c",    "section S.text",  "section S.data",  "local private",  "file second.c",
        "section S.kernel", "section S.zeros", "section .debug_line", "global start", "global value",
        "global entry",    "global buf"};
    EXPECT_EQ(order, expected);

    const ReadSymbol* file = elf.symbol("first.c");
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->binding(), 0);
    EXPECT_EQ(file->shndx, 0xFFF1);
    const ReadSymbol* value = elf.symbol("value");
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value->type(), 1);  // a label in a data section is an object
    EXPECT_EQ(value->value, 4u);
    EXPECT_EQ(value->shndx, elf.sectionIndex("S.data"));
    const ReadSymbol* entry = elf.symbol("entry");
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->shndx, elf.sectionIndex("S.kernel"));

    const std::vector<std::pair<std::string, std::string>> targets = {
        {".relaS.text", "value"}, {".relaS.data", "start"}, {".relaS.kernel", "start"}};
    for (const auto& [rela, name] : targets) {
        const std::vector<ReadRela> entries = elf.relas(rela);
        ASSERT_EQ(entries.size(), 1u) << rela;
        EXPECT_EQ(elf.symbols.at(entries[0].symbol).name, name) << rela;
    }
}

TEST_F(ObjectLayout, ReadelfListsTheObjectWithoutComplaint) {
    assemble({});
    const RunResult listing = runCommand("readelf -h -S -s -r layout.o", folder.path());
    if (listing.status == 127) GTEST_SKIP() << "readelf is not installed";
    EXPECT_EQ(listing.status, 0);
    EXPECT_EQ(listing.errorOutput, "");
    EXPECT_NE(listing.output.find("REL (Relocatable file)"), std::string::npos) << listing.output;
    EXPECT_NE(listing.output.find("ELF32"), std::string::npos);
    EXPECT_NE(listing.output.find("little endian"), std::string::npos);
    EXPECT_NE(listing.output.find("FILE    LOCAL  DEFAULT  ABS first.c"), std::string::npos) << listing.output;
}

// Each input file of a run starts from an empty model: the second of two
// files gets exactly the object it gets when assembled alone.
TEST(ObjectPerFile, TheSecondInputOfARunGetsTheObjectItGetsAlone) {
    TempFolder folder;
    const std::string source = std::string(LAYOUT_SOURCE) +
                               ".code .text\n"
                               ".Lfunc_begin0:\n"
                               ".loc 1 4 0\n"
                               ".cfi_startproc\n"
                               "IAU.ADD I1, I2, I3\n"
                               ".cfi_endproc\n"
                               ".data\n"
                               ".word .Lfunc_begin0\n";
    folder.write("one/unit.s", source);
    folder.write("two/unit.s", source);
    for (const std::vector<std::string>& options : {std::vector<std::string>{}, std::vector<std::string>{"-g"}}) {
        SCOPED_TRACE(options.empty() ? "without -g" : "with -g");
        std::vector<std::string> both = options;
        both.insert(both.end(), {"one/unit.s", "two/unit.s"});
        const RunResult joint = runAssembler(both, folder.path());
        ASSERT_EQ(joint.status, 0) << joint.output;
        const std::vector<uint8_t> first = readFileBytes(folder / "one/unit.o");
        const std::vector<uint8_t> second = readFileBytes(folder / "two/unit.o");
        std::vector<std::string> alone = options;
        alone.push_back("two/unit.s");
        ASSERT_EQ(runAssembler(alone, folder.path()).status, 0);
        EXPECT_EQ(readFileBytes(folder / "two/unit.o"), second);

        // The first file's object differs at most in the file name of the
        // compile unit: the same sections, names, symbols and relocations.
        const ReadElf a = readElf(first);
        const ReadElf b = readElf(second);
        EXPECT_EQ(sectionNames(a), sectionNames(b));
        ASSERT_EQ(a.symbols.size(), b.symbols.size());
        for (size_t i = 0; i < a.symbols.size(); ++i) {
            EXPECT_EQ(a.symbols[i].nameOffset, b.symbols[i].nameOffset) << i;
            EXPECT_EQ(a.symbols[i].shndx, b.symbols[i].shndx) << i;
            EXPECT_EQ(a.symbols[i].info, b.symbols[i].info) << i;
        }
        for (size_t i = 0; i < a.sections.size(); ++i) {
            EXPECT_EQ(a.sections[i].nameOffset, b.sections[i].nameOffset) << i;
            if (a.sections[i].type == 4) {
                EXPECT_EQ(a.sections[i].data, b.sections[i].data) << a.sections[i].name;
            }
        }
        if (options.empty()) {
            EXPECT_EQ(first, second);
        }
    }
}

}  // namespace
