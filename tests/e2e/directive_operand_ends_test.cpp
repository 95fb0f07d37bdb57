// What may follow a directive's operands. A directive that takes none
// refuses one, and .end, .endr and .exitm still end what they end, so one
// mistake is one message. A list takes one comma with nothing after it as
// its end; a data list, and an operand read as a whole, take none.

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "support/case_names.h"
#include "support/elf_reader.h"
#include "support/run_binary.h"

namespace {

using Bytes = std::vector<uint8_t>;

std::string error(const std::string& text, int line) {
    return "corvAsm: ERROR: " + text + " in file <a.s> at line " + std::to_string(line) + "\n";
}

// The warning a .cfi_endproc without .cfi_startproc draws: shows whether
// a .nowarn before it turned warning 27 off.
std::string warning27(int line) {
    return "corvAsm: WARNING 27: Invalid .cfi_endproc without .cfi_startproc in file <a.s> at line " +
           std::to_string(line) + "\n";
}

std::string summary(int errors, int warnings) {
    const std::string counts = std::to_string(warnings) + " warning(s)\n";
    if (errors > 0)
        return "corvAsm: INFO: File <a.s> assembled with " + std::to_string(errors) + " error(s), " + counts;
    return "corvAsm: INFO: File <a.s> assembled successfully with " + counts;
}

const std::string NO_PARAMETER = "This operation accepts no parameter";
constexpr uint8_t NOP_BYTE = 0x07;

struct SymbolEffect {
    const char* name;
    uint32_t size;
    uint8_t type;
    uint8_t binding;
};

struct SectionEffect {
    const char* name;
    uint32_t type;
    uint32_t flags;
};

struct EndCase {
    const char* label;
    std::string source;
    std::string output;  // all the run prints
    std::optional<Bytes> data = std::nullopt;  // S.data
    std::optional<Bytes> text = std::nullopt;  // S.text
    std::optional<SymbolEffect> symbol = std::nullopt;
    std::optional<SectionEffect> section = std::nullopt;
};

// In the .nowarn rows the line stands at line 3 and a .cfi_endproc at 4.
std::string nowarnSource(const std::string& line) { return ".data\nd:\n" + line + "\n.cfi_endproc\n"; }
// Elsewhere the line stands at line 3, and a byte 9 after it shows the run goes on.
std::string dataSource(const std::string& line) { return ".data\nd:\n" + line + "\n.byte 9\n"; }

const EndCase END_CASES[] = {
    // A delimiter with an operand is refused and still ends what it ends.
    {.label = "exitm with an operand ends the expansion",
     .source = ".macro m\n.byte 1\n.exitm junk\n.byte 2\n.endm\n.data\nd:\nm\n.byte 9\n",
     .output = error(NO_PARAMETER, 8) + summary(1, 0),
     .data = Bytes{1, 9}},
    {.label = "end with an operand ends the source",
     .source = ".data\nd:\n.byte 1\n.end junk\n.byte 2\n",
     .output = error(NO_PARAMETER, 4) + summary(1, 0),
     .data = Bytes{1}},
    {.label = "endr with an operand closes a rept",
     .source = ".code\nNOP\n.rept 2\nNOP\n.endr junk\nNOP\n",
     .output = error(NO_PARAMETER, 5) + summary(1, 0),
     .text = Bytes{NOP_BYTE, NOP_BYTE, NOP_BYTE, NOP_BYTE}},
    {.label = "endr with an operand closes an irp",
     .source = ".code\nNOP\n.irp v, 1, 2\nNOP\n.endr junk\nNOP\n",
     .output = error(NO_PARAMETER, 5) + summary(1, 0),
     .text = Bytes{NOP_BYTE, NOP_BYTE, NOP_BYTE, NOP_BYTE}},
    {.label = "endr with an operand after a bad count",
     .source = ".code\nNOP\n.rept -1\nNOP\n.endr junk\nNOP\n",
     .output = error("Invalid repeat specifier", 3) + error(NO_PARAMETER, 5) + summary(2, 0),
     .text = Bytes{NOP_BYTE, NOP_BYTE}},
    {.label = "abort with an operand aborts nothing",
     .source = dataSource(".abort x"),
     .output = error(NO_PARAMETER, 3) + summary(1, 0),
     .data = Bytes{9}},
    // A stray delimiter keeps its one message, with an operand or not.
    {.label = "stray endr with an operand",
     .source = dataSource(".endr x"),
     .output = error("Unexpected .endr directive", 3) + summary(1, 0),
     .data = Bytes{9}},
    {.label = "stray exitm with an operand",
     .source = dataSource(".exitm x"),
     .output = error("Unexpected .exitm directive", 3) + summary(1, 0),
     .data = Bytes{9}},
    {.label = "stray endm with an operand",
     .source = dataSource(".endm x"),
     .output = error("Unexpected .endm directive", 3) + summary(1, 0),
     .data = Bytes{9}},
    // ".endm X" closes no definition: the body runs on to the ".endm".
    {.label = "endm with an operand inside a definition",
     .source = ".macro m\n.byte 1\n.endm X\n.endm\n.data\nd:\nm\n.byte 9\n",
     .output = error("Unexpected .endm directive", 7) + summary(1, 0),
     .data = Bytes{1, 9}},
    {.label = "else with an operand still switches",
     .source = ".data\nd:\n.if 0\n.byte 1\n.else x\n.byte 2\n.endif\n",
     .output = error("Invalid .else syntax", 5) + summary(1, 0),
     .data = Bytes{2}},
    {.label = "endif with an operand still closes",
     .source = ".data\nd:\n.if 1\n.byte 1\n.endif x\n.byte 2\n",
     .output = error("Invalid .endif syntax", 5) + summary(1, 0),
     .data = Bytes{1, 2}},

    // A list ends at one comma with nothing after it.
    {.label = "nowarn 27 comma", .source = nowarnSource(".nowarn 27,"), .output = ""},
    {.label = "nowarn 27 blank comma", .source = nowarnSource(".nowarn 27 ,"), .output = ""},
    {.label = "nowarn 27 28 comma", .source = nowarnSource(".nowarn 27, 28,"), .output = ""},
    {.label = "nowarn 28 comma leaves 27 on",
     .source = nowarnSource(".nowarn 28,"),
     .output = warning27(4) + summary(0, 1)},
    {.label = "nowarn low comma", .source = nowarnSource(".nowarn low,"), .output = ""},
    {.label = "nowarn two commas",
     .source = nowarnSource(".nowarn 27,,28"),
     .output = error("Invalid syntax", 3) + warning27(4) + summary(1, 1)},
    {.label = "nowarn comma first",
     .source = nowarnSource(".nowarn ,27"),
     .output = error("Invalid syntax", 3) + warning27(4) + summary(1, 1)},
    {.label = "alias comma", .source = dataSource(".alias a, d,"), .output = "", .data = Bytes{9}},
    {.label = "alias two commas",
     .source = dataSource(".alias a, d,,"),
     .output = error("Invalid .alias arguments", 3) + summary(1, 0),
     .data = Bytes{9}},
    {.label = "weak comma",
     .source = dataSource(".weak a, b,"),
     .output = "",
     .data = Bytes{9},
     .symbol = SymbolEffect{"b", 0, 0, 2}},
    {.label = "size comma",
     .source = dataSource(".size d, 16,"),
     .output = "",
     .data = Bytes{9},
     .symbol = SymbolEffect{"d", 16, 1, 1}},
    {.label = "size blank comma",
     .source = dataSource(".size d, 16 ,"),
     .output = "",
     .data = Bytes{9},
     .symbol = SymbolEffect{"d", 16, 1, 1}},
    {.label = "size two commas",
     .source = dataSource(".size d, 4,,"),
     .output = error("Invalid syntax", 3) + summary(1, 0),
     .data = Bytes{9},
     .symbol = SymbolEffect{"d", 0, 1, 1}},
    {.label = "type comma",
     .source = dataSource(".type d, @function,"),
     .output = "",
     .data = Bytes{9},
     .symbol = SymbolEffect{"d", 0, 2, 1}},
    {.label = "type two commas",
     .source = dataSource(".type d,,@function"),
     .output = error("Invalid syntax", 3) + summary(1, 0),
     .data = Bytes{9},
     .symbol = SymbolEffect{"d", 0, 1, 1}},
    {.label = "section name comma",
     .source = ".section .s,\n",
     .output = "",
     .section = SectionEffect{"S.s", 0, 0}},
    {.label = "section flags comma",
     .source = ".section .s, \"aw\",\n",
     .output = "",
     .section = SectionEffect{"S.s", 0, 3}},
    {.label = "section type comma",
     .source = ".section .s, \"aw\", @progbits,\n",
     .output = "",
     .section = SectionEffect{"S.s", 1, 3}},
    {.label = "loc comma", .source = ".code\n.file 1 \"a.c\"\n.loc 1 5 0,\nNOP\n", .output = ""},
    {.label = "cfi offset comma",
     .source = ".code\n.Lfunc_begin0:\n.cfi_startproc\n.cfi_offset I1, 8,\nNOP\n.cfi_endproc\n",
     .output = ""},

    // Every comma of a data list stands between two items. (What a refused
    // list stored before the item left out is not pinned here.)
    {.label = "byte comma",
     .source = dataSource(".byte 1, 2,"),
     .output = error("Invalid expression", 3) + summary(1, 0)},
    {.label = "byte two commas",
     .source = dataSource(".byte 1,,2"),
     .output = error("Invalid expression", 3) + summary(1, 0)},
    {.label = "ascii comma",
     .source = dataSource(".ascii \"a\","),
     .output = error("Invalid expression", 3) + summary(1, 0)},
    {.label = "fill comma",
     .source = dataSource(".fill 1, 1,"),
     .output = error("Invalid expression", 3) + summary(1, 0)},
    {.label = "label comma",
     .source = dataSource(".label d,"),
     .output = error("Invalid expression", 3) + summary(1, 0)},
    // One operand read as a whole keeps a comma after it, a bad value.
    {.label = "align comma",
     .source = dataSource(".align 4,"),
     .output = error("Invalid .align specifier", 3) + summary(1, 0),
     .data = Bytes{9}},
    {.label = "cfi def cfa offset comma",
     .source = dataSource(".cfi_def_cfa_offset 8,"),
     .output = error("Invalid offset specifier", 3) + summary(1, 0),
     .data = Bytes{9}},

    // A type with a blank and more after it is one bad type; the refused
    // .section leaves no section current, so the code line after it is
    // outside any code section.
    {.label = "section type with more after a blank",
     .source = ".section .text, \"ax\", @progbits x\nNOP\n",
     .output = error("Invalid section type", 1) + error("Code lines inside a non .code section", 2) +
               summary(2, 0)},
};

void PrintTo(const EndCase& c, std::ostream* out) { *out << c.label; }

class DirectiveOperandEnds : public ::testing::TestWithParam<EndCase> {};

TEST_P(DirectiveOperandEnds, AreReadAsTheDirectiveTakesThem) {
    const EndCase& c = GetParam();
    TempFolder folder;
    folder.write("a.s", c.source);
    const RunResult run = runAssembler({"-keepOutput", "a.s"}, folder.path());
    EXPECT_EQ(run.output, c.output);
    const std::string object = folder.read("a.o");
    ASSERT_FALSE(object.empty());
    const ReadElf elf = readElf(Bytes(object.begin(), object.end()));
    if (c.data) {
        ASSERT_NE(elf.section("S.data"), nullptr);
        EXPECT_EQ(elf.section("S.data")->data, *c.data);
    }
    if (c.text) {
        ASSERT_NE(elf.section("S.text"), nullptr);
        EXPECT_EQ(elf.section("S.text")->data, *c.text);
    }
    if (c.symbol) {
        const ReadSymbol* symbol = elf.symbol(c.symbol->name);
        ASSERT_NE(symbol, nullptr);
        EXPECT_EQ(symbol->size, c.symbol->size);
        EXPECT_EQ(symbol->type(), c.symbol->type);
        EXPECT_EQ(symbol->binding(), c.symbol->binding);
    }
    if (c.section) {
        const ReadSection* section = elf.section(c.section->name);
        ASSERT_NE(section, nullptr);
        EXPECT_EQ(section->type, c.section->type);
        EXPECT_EQ(section->flags, c.section->flags);
    }
}

INSTANTIATE_TEST_SUITE_P(Lines, DirectiveOperandEnds, ::testing::ValuesIn(END_CASES),
                         [](const ::testing::TestParamInfo<EndCase>& info) { return caseNameOf(info.param.label); });

}  // namespace
