// Sections of no bits through the real program: the object keeps only their
// size, so a line that would store a byte other than zero there, or a word
// the linker would fill, is refused at its line and adds nothing; zeros keep
// reserving space. ".bss" and ".noload" refuse a data section that already
// holds such data, which keeps its bytes. Each row is assembled with
// -keepOutput, and "readelf -S" and "readelf -r" of the object kept show what
// the section became.

#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "support/elf_reader.h"
#include "support/in_process_run.h"
#include "support/run_binary.h"

// Named, since the test files are compiled in batches.
namespace no_bits_sections {

using Bytes = std::vector<uint8_t>;

const char NO_RELOCATIONS[] = "\nThere are no relocations in this file.\n";

struct Assembled {
    RunResult run;
    std::string sectionType;  // as readelf -S names it
    uint32_t sectionSize = 0;
    std::string relocations;  // readelf -r
    ReadElf elf;
};

// The type and size readelf -S gives the section.
void readSectionRow(const std::string& listing, const std::string& name, Assembled& assembled) {
    std::istringstream lines(listing);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line.substr(line.find(']') == std::string::npos ? 0 : line.find(']') + 1));
        std::string word, type, address, offset, size;
        if (!(words >> word) || word != name || !(words >> type >> address >> offset >> size)) continue;
        assembled.sectionType = type;
        assembled.sectionSize = static_cast<uint32_t>(std::stoul(size, nullptr, 16));
        return;
    }
}

Assembled assembleKept(const TempFolder& folder, const std::string& source, const std::string& section) {
    folder.write("a.s", source);
    Assembled assembled;
    assembled.run = runAssemblerInProcess({"-keepOutput", "a.s"}, folder.path());
    const RunResult listing = runCommand("readelf -S -W a.o", folder.path());
    EXPECT_EQ(listing.status, 0) << listing.errorOutput;
    readSectionRow(listing.output, section, assembled);
    const RunResult relocations = runCommand("readelf -r -W a.o", folder.path());
    EXPECT_EQ(relocations.status, 0) << relocations.errorOutput;
    assembled.relocations = relocations.output;
    const std::string bytes = folder.read("a.o");
    assembled.elf = readElf(Bytes(bytes.begin(), bytes.end()));
    return assembled;
}

std::string errorAtLine(const std::string& message, int line, int errors = 1, int warnings = 0) {
    return "corvAsm: ERROR: " + message + " in file <a.s> at line " + std::to_string(line) +
           "\ncorvAsm: INFO: File <a.s> assembled with " + std::to_string(errors) + " error(s), " +
           std::to_string(warnings) + " warning(s)\n";
}

// The line under test is line 5, after four bytes of zeros between two
// labels, and the label "after" follows it.
std::string inNoBitsSection(const std::string& line) {
    return ".section .bss, \"aw\", @nobits\nstart:\n.word 0\nmid:\n" + line + "\nafter:\n";
}

const char NO_BITS_REFUSAL[] = "Non-zero data in no-bits section .bss";

struct RefusedLine {
    const char* line;
    const char* message;
};

// Every line refused adds nothing to the section: "after" stays at 4, and no
// relocation reaches the object, whatever refused it.
const RefusedLine REFUSED_LINES[] = {
    {".byte 1", NO_BITS_REFUSAL},
    {".short 0, 1", NO_BITS_REFUSAL},  // the zero before the refused item is not kept either
    {".hword 0x100", NO_BITS_REFUSAL},
    {".int 3", NO_BITS_REFUSAL},
    {".long 0, 0, -1", NO_BITS_REFUSAL},
    {".word 1, 2", NO_BITS_REFUSAL},
    {".word ext", NO_BITS_REFUSAL},           // a word for the linker to fill
    {".word 0, ext+4", NO_BITS_REFUSAL},
    {".word 0 ext", NO_BITS_REFUSAL},
    {".longlong 0x100000000", NO_BITS_REFUSAL},
    {".single 1.0", NO_BITS_REFUSAL},
    {".float -0.0", NO_BITS_REFUSAL},         // its sign bit is set
    {".float32 0x3FC00000", NO_BITS_REFUSAL},
    {".float abc", NO_BITS_REFUSAL},          // a symbol word in float form
    {".float16 1.5", NO_BITS_REFUSAL},
    {".ascii \"a\"", NO_BITS_REFUSAL},
    {".asciiz \"\", \"b\"", NO_BITS_REFUSAL},
    {".string \"x\"", NO_BITS_REFUSAL},
    {".fill 4, 1, 0xff", NO_BITS_REFUSAL},
    {".fill 2, 4, 1", NO_BITS_REFUSAL},
    {".label ext", NO_BITS_REFUSAL},
    {".word mid-start", NO_BITS_REFUSAL},     // a difference already known to be 4
    {".byte 0, mid - start", NO_BITS_REFUSAL},
    {".ESC_DBRK", NO_BITS_REFUSAL},
    // Refused for another reason, the line adds its zeros no more than the rest.
    {".word 0, 0 +", "Invalid expression"},
    {".word 0, sym+x", "Invalid number <x>"},
};

TEST(NoBitsSections, ALineThatWouldStoreMoreThanZerosIsRefusedAndAddsNothing) {
    for (const RefusedLine& c : REFUSED_LINES) {
        TempFolder folder;
        const Assembled kept = assembleKept(folder, inNoBitsSection(c.line), "S.bss");
        EXPECT_EQ(kept.run.output, errorAtLine(c.message, 5)) << c.line;
        EXPECT_EQ(kept.run.status, 1) << c.line;
        EXPECT_EQ(kept.sectionType, "NOBITS") << c.line;
        EXPECT_EQ(kept.sectionSize, 4u) << c.line;
        EXPECT_EQ(kept.relocations, NO_RELOCATIONS) << c.line;
        const ReadSymbol* after = kept.elf.symbol("after");
        ASSERT_NE(after, nullptr) << c.line;
        EXPECT_EQ(after->value, 4u) << c.line;
        EXPECT_EQ(kept.elf.symbol("ext"), nullptr) << c.line;
    }
}

struct ZeroLine {
    const char* line;
    uint32_t size;  // of the section, the four bytes before the line included
};

// Guard rows: zeros keep reserving space, as they did, without a message.
const ZeroLine ZERO_LINES[] = {
    {".word 0, 0", 12},
    {".fill 8", 12},
    {".fill 4, 1, 0", 8},
    {".fill 3, 2", 10},
    {".float 0.0", 8},
    {".float16 0", 6},
    {".longlong 0", 12},
    {".asciiz \"\"", 5},
    {".byte 256", 5},              // cut to its one byte, a zero
    {".word mid-start-4", 8},      // a difference known to be 0
    {".short start-start", 6},
    {".word end-later", 8},        // a difference of labels further on, 0 when computed
    {".align 16", 16},             // the padding is zeros
};

TEST(NoBitsSections, ZerosStillReserveSpace) {
    for (const ZeroLine& c : ZERO_LINES) {
        TempFolder folder;
        const Assembled kept = assembleKept(folder, inNoBitsSection(c.line) + "later:\nend:\n", "S.bss");
        EXPECT_EQ(kept.run.output, "") << c.line;
        EXPECT_EQ(kept.run.status, 0) << c.line;
        EXPECT_EQ(kept.sectionType, "NOBITS") << c.line;
        EXPECT_EQ(kept.sectionSize, c.size) << c.line;
        EXPECT_EQ(kept.relocations, NO_RELOCATIONS) << c.line;
    }
}

// A difference whose labels follow it is known only when the file ends: it
// is refused then, at its own line, rather than lost.
TEST(NoBitsSections, ADifferenceKnownOnlyAtTheEndIsRefusedAtItsLine) {
    TempFolder folder;
    folder.write("a.s", ".section .bss, \"aw\", @nobits\n.word 0\n.word end-begin\nbegin:\n.word 0\nend:\n");
    const RunResult run = runAssemblerInProcess({"a.s"}, folder.path());
    EXPECT_EQ(run.output, errorAtLine(NO_BITS_REFUSAL, 3));
    EXPECT_EQ(run.status, 1);
    EXPECT_FALSE(folder.exists("a.o"));
}

struct BssCase {
    const char* source;
    std::string output;
    int status;
    const char* type;     // of S.data in the object kept
    Bytes data;           // of S.data when it keeps its bytes
    bool relocated;       // a relocation against S.data
};

const std::string HOLDS_DATA = "Section .data already holds non-zero data: .bss/.noload would drop it";

const BssCase BSS_CASES[] = {
    // x keeps 1 and 2; the ".word 0" after the refused .bss stays data.
    {".data\nx:\n.word 1, 2\n.bss\ny:\n.word 0\n", errorAtLine(HOLDS_DATA, 4), 1, "PROGBITS",
     {1, 0, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0}, false},
    {".data\n.word ext\n.noload\n", errorAtLine(HOLDS_DATA, 3), 1, "PROGBITS", {0, 0, 0, 0}, true},
    {".data\na:\n.word 0\nb:\n.word b-a\n.bss\n", errorAtLine(HOLDS_DATA, 6), 1, "PROGBITS",
     {0, 0, 0, 0, 4, 0, 0, 0}, false},
    // The bytes stored before the section was left count too.
    {".data\n.byte 0, 7\n.code\nNOP\n.data\n.byte 0\n.bss\n", errorAtLine(HOLDS_DATA, 7), 1, "PROGBITS",
     {0, 7, 0}, false},
    // Each .bss is refused; the second warns of nothing, the section having no bits.
    {".data\n.word 1\n.bss\n.bss\n",
     "corvAsm: ERROR: " + HOLDS_DATA + " in file <a.s> at line 3\ncorvAsm: ERROR: " + HOLDS_DATA +
         " in file <a.s> at line 4\ncorvAsm: INFO: File <a.s> assembled with 2 error(s), 0 warning(s)\n",
     2, "PROGBITS", {1, 0, 0, 0}, false},
    // Guard rows: zeros, or nothing, become no bits as they did.
    {".data\n.word 0, 0\n.fill 4\n.byte 256\n.bss\n", "", 0, "NOBITS", {}, false},
    {".data\n.noload\n", "", 0, "NOBITS", {}, false},
    {".data\na:\n.word a-a\n.bss\n", "", 0, "NOBITS", {}, false},
    {".data\n.word 0\n.bss\n.noload\n",
     "corvAsm: WARNING 6: Section attribute already specified in file <a.s> at line 4\n"
     "corvAsm: INFO: File <a.s> assembled successfully with 1 warning(s)\n",
     0, "NOBITS", {}, false},
};

TEST(NoBitsSections, BssRefusesADataSectionThatHoldsNonZeroData) {
    for (const BssCase& c : BSS_CASES) {
        TempFolder folder;
        const Assembled kept = assembleKept(folder, c.source, "S.data");
        EXPECT_EQ(kept.run.output, c.output) << c.source;
        EXPECT_EQ(kept.run.status, c.status) << c.source;
        EXPECT_EQ(kept.sectionType, c.type) << c.source;
        const ReadSection* data = kept.elf.section("S.data");
        ASSERT_NE(data, nullptr) << c.source;
        EXPECT_EQ(data->data, c.data) << c.source;
        EXPECT_EQ(kept.relocations.find("Relocation section '.relaS.data'") != std::string::npos, c.relocated)
            << c.source << kept.relocations;
    }
}

}  // namespace no_bits_sections
