// Faults found by assembling small sources as a user would and reading the
// objects back: crashes, failures reported wrongly, silent mis-encodings and
// objects that standard tools reject. Each case assembles its source with the
// real binary in a fresh folder and checks the exact bytes or lines.

#include <gtest/gtest.h>

#include <cstdint>
#include <regex>
#include <sstream>
#include <filesystem>
#include <cstdlib>
#include <string>
#include <vector>

#include "support/elf_reader.h"
#include "support/tool_complaints.h"
#include "support/run_binary.h"

namespace {

struct Assembled {
    RunResult run;
    ReadElf elf;
    bool haveObject = false;
};

// Assembles `source` as in.s (with the extra arguments first) and reads the
// object when one was written.
Assembled assemble(const std::string& source, std::vector<std::string> arguments = {}) {
    TempFolder folder;
    folder.write("in.s", source);
    arguments.push_back("in.s");
    Assembled result;
    result.run = runAssembler(arguments, folder.path());
    if (folder.exists("in.o")) {
        result.elf = readElf(readFileBytes(folder / "in.o"));
        result.haveObject = true;
    }
    return result;
}

bool mentions(const std::string& output, const std::string& text) { return output.find(text) != std::string::npos; }

// ---- .type lines ------------------------------------------------------------

// A name of thirty thousand bytes (long template names come close) once
// overflowed the stack of a recursive match.
TEST(TypeDirective, VeryLongNameIsTypedWithoutCrashing) {
    const std::string name(30000, 'a');
    const Assembled a = assemble(".code\n.type " + name + ",@function\n");
    ASSERT_EQ(a.run.status, 0) << a.run.output;
    ASSERT_TRUE(a.haveObject);
    const ReadSymbol* symbol = a.elf.symbol(name);
    ASSERT_NE(symbol, nullptr);
    EXPECT_EQ(symbol->type(), 2);
}

// The shapes a line may take are those of the pattern the directive was
// first written with, checked here against that pattern on short lines.
TEST(TypeDirective, LineShapesAreAcceptedOrRefusedAsThePatternSays) {
    static const std::regex pattern(".*type ([.]?[^[:space:],;]+),[ ]?@(function|object)");
    struct Case {
        const char* line;
        bool accepted;
    };
    static const Case cases[] = {
        {".type f,@function", true},
        {".type f, @object", true},
        {".type .f, @function", true},
        {".type f @function", false},    // no comma
        {".type f,,@function", false},
        {".type f,@functions", false},
        {".type f,@notype", false},
        {".type ,@function", false},     // no name
        {".type f,@function x", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(std::regex_match(c.line, pattern), c.accepted);
        const Assembled a = assemble(std::string(".code\n") + c.line + "\n");
        if (c.accepted) {
            EXPECT_EQ(a.run.status, 0) << a.run.output;
        } else {
            EXPECT_TRUE(mentions(a.run.output, "corvAsm: ERROR: Invalid syntax in file <in.s> at line 2"))
                << a.run.output;
        }
    }
}

// ---- command line -------------------------------------------------------------

// An empty argument (an empty shell variable) once ended the whole run with
// a file-system exception before any file was assembled. It is a missing
// input like any other: the inputs before it are assembled, and the run ends
// with status 1 where it stands.
TEST(EmptyInputArgument, IsAMissingInput) {
    struct Case {
        std::vector<std::string> arguments;
        bool objectWritten;
    };
    static const Case cases[] = {
        {{"a.s", ""}, true},
        {{"-pp", "-debug", "a.s", ""}, true},
        {{"", "a.s"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.size());
        TempFolder folder;
        folder.write("a.s", ".code\nIAU.ADD I1, I2, I3\n");
        const RunResult run = runAssembler(c.arguments, folder.path());
        EXPECT_EQ(run.status, 1) << run.output;
        EXPECT_TRUE(mentions(run.output, "corvAsm: ERROR: File <> does not exist or cannot be opened\n"))
            << run.output;
        EXPECT_FALSE(mentions(run.output, "filesystem")) << run.output;
        EXPECT_EQ(folder.exists("a.o"), c.objectWritten);
    }
}

// ---- unclosed parentheses -----------------------------------------------------

// An instruction line with a "(" that is never closed once assembled what
// stood before it and dropped the rest without a word; it is reported like
// the same mistake in a data directive.
TEST(UnclosedParenthesis, IsReportedOnInstructionAndDirectiveLines) {
    static const char* const sources[] = {
        ".code\nIAU.ADD I1, I2, I3 (2+3\n",
        ".code\nNOP (2\n",
        ".code\nIAU.ADD I1, I2, I3 || LSU0.LDIL I1, (1+(2)\n",
        ".data\n.word (1+2\n",
    };
    for (const char* source : sources) {
        SCOPED_TRACE(source);
        const Assembled a = assemble(source);
        EXPECT_EQ(a.run.status, 1) << a.run.output;
        EXPECT_EQ(a.run.output,
                  "corvAsm: ERROR: Too many open parentheses in file <in.s> at line 2\n"
                  "corvAsm: INFO: File <in.s> assembled with 1 error(s), 0 warning(s)\n");
    }
}

// ---- computed values in instruction immediates ----------------------------------

const std::string TWO_LABELS = ".code\n.La:\nIAU.ADD I1, I2, I3\n.Lb:\n";

std::vector<uint8_t> codeBytes(const Assembled& a) {
    const ReadSection* code = a.elf.section("S.text");
    return code == nullptr ? std::vector<uint8_t>{} : code->data;
}

// A difference of two labels was written over the start of its bundle, the
// header included. It now lands in the field, exactly as the same number
// written in its place, and leaves no relocation.
TEST(LabelDifferenceImmediate, IsEncodedLikeTheNumberItStandsFor) {
    struct Case {
        const char* withDifference;
        const char* withNumber;
    };
    static const Case cases[] = {
        {"LSU0.LDIL I1, .Lb-.La", "LSU0.LDIL I1, 4"},
        {"LSU1.LDIL I2, .Lb-.La", "LSU1.LDIL I2, 4"},
        {"LSU0.LDIL I1, .La-.Lb", "LSU0.LDIL I1, -4"},
        {"LSU0.LDIH I1, .Lb-.La", "LSU0.LDIH I1, 4"},
        {"LSU0.LDA.32 I1, 0, .Lb-.La", "LSU0.LDA.32 I1, 0, 4"},
        {"IAU.ADD I5, I2, I3 || LSU0.LDIL I1, .Lb-.La", "IAU.ADD I5, I2, I3 || LSU0.LDIL I1, 4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.withDifference);
        const Assembled difference = assemble(TWO_LABELS + c.withDifference + "\n");
        const Assembled number = assemble(TWO_LABELS + c.withNumber + "\n");
        ASSERT_EQ(difference.run.status, 0) << difference.run.output;
        ASSERT_EQ(number.run.status, 0) << number.run.output;
        EXPECT_EQ(codeBytes(difference), codeBytes(number));
        EXPECT_EQ(difference.elf.section(".relaS.text"), nullptr);
    }
    const Assembled a = assemble(TWO_LABELS + "LSU0.LDIL I1, .Lb-.La\n");
    EXPECT_EQ(codeBytes(a), (std::vector<uint8_t>{0xC6, 0x40, 0x84, 0x01, 0x82, 0x0A, 0x04, 0x00}));
}

TEST(LabelDifferenceImmediate, ValueThatTheFieldCannotHoldIsRefused) {
    struct Case {
        const char* line;
        const char* error;
    };
    static const Case cases[] = {
        {"LSU0.LDA.32 I1, 0, .La-.Lb", "corvAsm: ERROR: Invalid operand(exceeds 131071): .La-.Lb in file <in.s> at line 5"},
        {"BRU.BRA .Lb-.La", "corvAsm: ERROR: Expression .Lb-.La cannot be stored in the field of this instruction "
                            "in file <in.s> at line 5"},
        {"BRU.BRA .Lb+4", "corvAsm: ERROR: Expression .Lb+4 cannot be stored in the field of this instruction "
                          "in file <in.s> at line 5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        const Assembled a = assemble(TWO_LABELS + c.line + "\nNOP 5\n");
        EXPECT_EQ(a.run.status, 1) << a.run.output;
        EXPECT_TRUE(mentions(a.run.output, std::string(c.error) + "\n")) << a.run.output;
    }
}

// ---- delay-slot byte counts across section switches -------------------------------

std::vector<uint8_t> repeated(const std::vector<uint8_t>& bytes, int times) {
    std::vector<uint8_t> all;
    for (int i = 0; i < times; ++i) all.insert(all.end(), bytes.begin(), bytes.end());
    return all;
}

// A branch's byte count still running when another code section was entered
// again was ORed into that section at the branch's offset. Entering any
// section ends the count, and no section but the branch's own is touched.
TEST(DelaySlotCount, NeverReachesAnotherSection) {
    static const std::vector<uint8_t> NOP_BYTE{0x07};
    static const std::vector<uint8_t> ADD_BYTES{0xC6, 0x40, 0x84, 0x01};
    std::vector<uint8_t> nopsThenAdds = repeated(NOP_BYTE, 5);
    const std::vector<uint8_t> adds = repeated(ADD_BYTES, 5);
    nopsThenAdds.insert(nopsThenAdds.end(), adds.begin(), adds.end());
    struct Case {
        const char* opening;     // opens the other section before the branch
        const char* reentering;  // the line after the branch's first delay slot
        const char* section;
        std::vector<uint8_t> expected;
    };
    const Case cases[] = {
        {".section .t2, \"ax\", @progbits", ".section .t2, \"ax\", @progbits", "S.t2", nopsThenAdds},
        {".code t2", ".code t2", "S.t2", nopsThenAdds},
        {".section .t2, \"ax\", @progbits", ".section .t3, \"ax\", @progbits", "S.t3", adds},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reentering);
        std::string source = std::string(c.opening) + "\n";
        for (int i = 0; i < 5; ++i) source += "NOP\n";
        source += ".code\nBRU.BRA 0\nIAU.ADD I1, I2, I3\n" + std::string(c.reentering) + "\n";
        for (int i = 0; i < 5; ++i) source += "IAU.ADD I1, I2, I3\n";
        const Assembled a = assemble(source);
        ASSERT_TRUE(a.haveObject) << a.run.output;
        const ReadSection* other = a.elf.section(c.section);
        ASSERT_NE(other, nullptr);
        EXPECT_EQ(other->data, c.expected);
        EXPECT_EQ(codeBytes(a), (std::vector<uint8_t>{0xC7, 0x00, 0x00, 0x00, 0xC6, 0x40, 0x84, 0x01}));
    }
}

// ---- data items that name a symbol -------------------------------------------------

// .byte and .short of a symbol got the 32-bit data relocation, with which a
// linker writes four bytes over a one- or two-byte item and its neighbours.
// There is no relocation of their width, so the symbol is refused; values
// the assembler computes itself still fit any width.
TEST(NarrowDataItem, NamingASymbolIsRefused) {
    struct Case {
        const char* line;
        const char* error;
    };
    static const Case cases[] = {
        {".byte sym", "No relocation type for a 1-byte data item naming symbol sym"},
        {".short sym+2", "No relocation type for a 2-byte data item naming symbol sym"},
        {".short 1 sym", "No relocation type for a 2-byte data item naming symbol sym"},
        {".byte .La", "No relocation type for a 1-byte data item naming symbol .La"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        const Assembled a = assemble(std::string(".data\n.La:\n") + c.line + "\n");
        EXPECT_EQ(a.run.status, 1) << a.run.output;
        EXPECT_TRUE(mentions(a.run.output, "corvAsm: ERROR: " + std::string(c.error) + " in file <in.s> at line 3\n"))
            << a.run.output;
    }
}

TEST(NarrowDataItem, ComputedValuesAndWordsStillAssemble) {
    const Assembled a = assemble(".data\n.La:\n.byte 1\n.Lb:\n.short .Lb-.La\n.byte .Lb-.La\n.word sym\n");
    ASSERT_EQ(a.run.status, 0) << a.run.output;
    const ReadSection* data = a.elf.section("S.data");
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->data, (std::vector<uint8_t>{0x01, 0x01, 0x00, 0x01, 0x00, 0x00, 0x00, 0x00}));
    const std::vector<ReadRela> relas = a.elf.relas(".relaS.data");
    ASSERT_EQ(relas.size(), 1u);
    EXPECT_EQ(relas[0].offset, 4u);
    EXPECT_EQ(relas[0].type, 208u);
}

// ---- line rows that start a function ----------------------------------------------

// A .loc row replaced across an .align took the padded address but kept the
// function's symbol, so the set-address bytes said one address and their
// relocation another. Both must name the row's address.
TEST(FunctionStartLineRow, AddressBytesAndRelocationAgree) {
    struct Case {
        const char* label;      // an ELF label before the function start, or none
        const char* alignment;  // between the two .loc lines, or none
        uint32_t address;
    };
    static const Case cases[] = {
        {"f:\n", ".align 16\n", 0x10},
        {"", ".align 16\n", 0x10},
        {"f:\n", "", 1},
        {"", "", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.label) + c.alignment);
        const Assembled a = assemble(std::string(".file 1 \"a.c\"\n.code\nNOP\n") + c.label +
                                     ".Lfunc_begin0:\n.loc 1 3 0\n" + c.alignment +
                                     ".loc 1 4 0\nIAU.ADD I1, I2, I3\n");
        ASSERT_EQ(a.run.status, 0) << a.run.output;
        const ReadSection* lines = a.elf.section(".debug_line");
        ASSERT_NE(lines, nullptr);
        const std::vector<ReadRela> relas = a.elf.relas(".rela.debug_line");
        ASSERT_EQ(relas.size(), 1u);
        const uint32_t written = ReadElf::u32(lines->data, relas[0].offset);
        ASSERT_GE(relas[0].offset, 3u);
        EXPECT_EQ(lines->data[relas[0].offset - 1], 2);  // the set-address opcode
        EXPECT_EQ(written, c.address);
        const ReadSymbol& symbol = a.elf.symbols.at(relas[0].symbol);
        EXPECT_EQ(symbol.value + static_cast<uint32_t>(relas[0].addend), c.address) << symbol.name;
    }
}

// ---- address ranges --------------------------------------------------------------

// Zero or two code sections under -g made llvm-dwarfdump fail on the
// address ranges: padding after the unit, and a (0, 0) pair for an empty
// section, which ends the list early.
TEST(AddressRanges, AreReadWithoutComplaint) {
    if (!toolInstalled("llvm-dwarfdump")) GTEST_SKIP() << "llvm-dwarfdump is missing";
    static const char* const sources[] = {
        ".code\nIAU.ADD I1, I2, I3\n.code second\nNOP\n",
        ".data\n.word 1\n",
        ".code\n.code second\nNOP\n",
    };
    for (const char* source : sources) {
        SCOPED_TRACE(source);
        TempFolder folder;
        folder.write("in.s", source);
        ASSERT_EQ(runAssembler({"-g", "in.s"}, folder.path()).status, 0);
        EXPECT_EQ(toolComplaints("llvm-dwarfdump --verify in.o", folder.path()), std::vector<std::string>{});
        EXPECT_EQ(toolComplaints("llvm-dwarfdump --debug-aranges in.o", folder.path()), std::vector<std::string>{});
    }
}

// ---- sections given no type --------------------------------------------------------

// ".section n, \"a\"" with no type word gave a null section header that still
// held bytes. A section with bytes and no stated type is program bits.
TEST(UntypedSection, WithBytesIsProgramBits) {
    struct Case {
        const char* body;
        uint32_t type;
        uint32_t size;
    };
    static const Case cases[] = {
        {".fill 4, 1, 1\n", 1, 4},
        {".ESC_DBRK\n", 1, 1},
        {"", 0, 0},  // nothing in it: the header stays an unused one
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        TempFolder folder;
        folder.write("in.s", std::string(".section n, \"a\"\n") + c.body);
        ASSERT_EQ(runAssembler({"in.s"}, folder.path()).status, 0);
        const ReadElf elf = readElf(readFileBytes(folder / "in.o"));
        const ReadSection* section = elf.section("S.n");
        ASSERT_NE(section, nullptr);
        EXPECT_EQ(section->type, c.type);
        EXPECT_EQ(section->size, c.size);
        if (toolInstalled("readelf")) {
            EXPECT_EQ(toolComplaints("readelf -a -w in.o", folder.path()), std::vector<std::string>{});
        }
    }
}

// ---- symbol table order --------------------------------------------------------------

// An undefined local ".I" symbol landed after the symbol table's first
// non-local index, and FILE symbols were global. Every local symbol comes
// before every global one, and sh_info is the index of the first non-local.
TEST(SymbolTableOrder, LocalsComeFirstAndInfoCountsThem) {
    static const char* const sources[] = {
        ".code\ng:\nLSU0.LDIL I1, .Ifoo\n",
        ".code\n.Iloc:\nNOP\ng:\n.file \"x.c\"\nLSU0.LDIL I1, bar\nLSU0.LDIL I1, .Ifoo\n",
        ".code\ng:\n.weak w\n.file \"x.c\"\n.Ilate:\nNOP\n",
    };
    for (const char* source : sources) {
        SCOPED_TRACE(source);
        TempFolder folder;
        folder.write("in.s", source);
        ASSERT_EQ(runAssembler({"in.s"}, folder.path()).status, 0);
        const ReadElf elf = readElf(readFileBytes(folder / "in.o"));
        const ReadSection* symtab = elf.section(".symtab");
        ASSERT_NE(symtab, nullptr);
        ASSERT_LE(symtab->info, elf.symbols.size());
        for (size_t i = 0; i < elf.symbols.size(); ++i) {
            SCOPED_TRACE(elf.symbols[i].name);
            EXPECT_EQ(elf.symbols[i].binding() == 0, i < symtab->info) << i;
            if (elf.symbols[i].type() == 4) {
                EXPECT_EQ(elf.symbols[i].binding(), 0);
            }
        }
        if (toolInstalled("readelf")) {
            EXPECT_EQ(toolComplaints("readelf -a -w in.o", folder.path()), std::vector<std::string>{});
        }
    }
}

// ---- loops inside delay slots ---------------------------------------------------------

// RPL and RPS inside a pending branch's delay slots were refused with
// "Incorrect number of parameters": their label operand was only counted
// when their label field got its relocation. They are accepted with the
// field left at 0, and the branch counts their bytes.
TEST(LoopInDelaySlots, IsAcceptedWithItsLabelFieldLeftAtZero) {
    struct Case {
        const char* loop;
        std::vector<uint8_t> bytes;
    };
    const Case cases[] = {
        {"BRU.RPL I1, I2, .Lend", {0xC7, 0x00, 0x00, 0x06, 0x87, 0x8B, 0x00, 0x00, 0x30, 0x07}},
        {"BRU.RPS I1, 5, .Lend", {0xC7, 0x00, 0x00, 0x06, 0x87, 0x95, 0x00, 0x00, 0x30, 0x07}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.loop);
        const Assembled a = assemble(std::string(".code\nBRU.BRA 0\n") + c.loop + "\nNOP 4\n.Lend:\nNOP\n");
        EXPECT_EQ(a.run.status, 0) << a.run.output;
        EXPECT_FALSE(mentions(a.run.output, "ERROR")) << a.run.output;
        EXPECT_EQ(codeBytes(a), c.bytes);
    }
}

}  // namespace
