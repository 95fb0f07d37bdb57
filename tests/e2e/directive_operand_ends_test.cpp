// What may follow a directive's operands. A directive that takes none
// refuses one, and .end, .endr and .exitm still end what they end, so one
// mistake is one message. A list (and a .macro parameter list) takes one
// comma with nothing after it as its end, and refuses any other item left
// out; a data list, and an operand read as a whole, take none. A quoted
// name ends at its closing quote, and nothing may follow the name of
// .include or .incbin.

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

// What a reader of the object's debugging sections shows of it.
struct DumpEffect {
    const char* command;   // run in the folder, on a.o
    std::string shows;     // a text its output holds
};

struct FileToRead {
    const char* name;
    std::string contents;
};

struct EndCase {
    const char* label;
    std::string source;
    std::string output;  // all the run prints
    std::optional<Bytes> data = std::nullopt;  // S.data
    std::optional<Bytes> text = std::nullopt;  // S.text
    std::optional<SymbolEffect> symbol = std::nullopt;
    std::optional<SectionEffect> section = std::nullopt;
    std::optional<DumpEffect> dump = std::nullopt;
    std::vector<FileToRead> files = {};  // beside a.s, for .include and .incbin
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
    // The row the line sets: line 5, isa 3, the field just before the comma.
    {.label = "loc comma",
     .source = ".code\n.file 1 \"a.c\"\n.loc 1 5 0 isa 3,\nNOP\n",
     .output = "",
     .dump = DumpEffect{"llvm-dwarfdump --debug-line a.o",
                        "0x0000000000000000      5      0      1   3             0  is_stmt\n"}},
    // The record the line sets: register I1 saved at CFA+8.
    {.label = "cfi offset comma",
     .source = ".code\n.Lfunc_begin0:\n.cfi_startproc\n.cfi_offset I1, 8,\nNOP\n.cfi_endproc\n",
     .output = "",
     .dump = DumpEffect{"readelf --debug-dump=frames a.o", "DW_CFA_offset_extended_sf: r1 at cfa+8\n"}},
    {.label = "macro parameters comma",
     .source = ".macro m a, b,\n.byte \\a, \\b\n.endm\n.data\nd:\nm 1, 2\n.byte 9\n",
     .output = "",
     .data = Bytes{1, 2, 9}},
    // A blank and a comma after the macro's name are the one separator
    // before its parameters, as ", " is.
    {.label = "macro name blank comma",
     .source = ".macro m ,a\n.byte \\a\n.endm\n.data\nd:\nm 1\n.byte 9\n",
     .output = "",
     .data = Bytes{1, 9}},

    // Any other comma stands between two items: a comma first, a second
    // comma after one, or one still last leaves an item out, and the line
    // is refused, setting nothing.
    {.label = "nowarn two commas at the end",
     .source = nowarnSource(".nowarn 27,,"),
     .output = error("Invalid syntax", 3) + warning27(4) + summary(1, 1)},
    {.label = "weak two commas",
     .source = dataSource(".weak d,,"),
     .output = error("Invalid syntax", 3) + summary(1, 0),
     .data = Bytes{9},
     .symbol = SymbolEffect{"d", 0, 1, 1}},
    {.label = "weak two commas between names",
     .source = dataSource(".weak a,,d"),
     .output = error("Invalid syntax", 3) + summary(1, 0),
     .data = Bytes{9},
     .symbol = SymbolEffect{"d", 0, 1, 1}},
    {.label = "weak comma first",
     .source = dataSource(".weak ,d"),
     .output = error("Invalid syntax", 3) + summary(1, 0),
     .data = Bytes{9},
     .symbol = SymbolEffect{"d", 0, 1, 1}},
    {.label = "size two commas after the name",
     .source = dataSource(".size d,, 16"),
     .output = error("Invalid syntax", 3) + summary(1, 0),
     .data = Bytes{9},
     .symbol = SymbolEffect{"d", 0, 1, 1}},
    {.label = "loc two commas",
     .source = ".code\n.file 1 \"a.c\"\n.loc 1 5 0,,\nNOP\n",
     .output = error("Invalid syntax", 3) + summary(1, 0)},
    {.label = "loc two commas between fields",
     .source = ".code\n.file 1 \"a.c\"\n.loc 1,,5 0\nNOP\n",
     .output = error("Invalid syntax", 3) + summary(1, 0)},
    {.label = "cfi offset two commas",
     .source = ".code\n.Lfunc_begin0:\n.cfi_startproc\n.cfi_offset I1, 8,,\nNOP\n.cfi_endproc\n",
     .output = error("Invalid syntax", 4) + summary(1, 0)},
    {.label = "cfi offset two commas before the offset",
     .source = ".code\n.Lfunc_begin0:\n.cfi_startproc\n.cfi_offset I1,, 8\nNOP\n.cfi_endproc\n",
     .output = error("Invalid syntax", 4) + summary(1, 0)},
    // A .section item left out draws the message of that item; past the
    // type, where items are not read, the line is refused all the same.
    {.label = "section comma first",
     .source = ".section ,.s\n",
     .output = error("Invalid section name", 1) + summary(1, 0)},
    {.label = "section flags left out",
     .source = ".section .s,,\"aw\"\n",
     .output = error("Invalid section flags", 1) + summary(1, 0)},
    {.label = "section type left out",
     .source = ".section .s, \"aw\",,@progbits\n",
     .output = error("Invalid section type", 1) + summary(1, 0)},
    {.label = "section two commas after the type",
     .source = ".section .s, \"aw\", @progbits,,\nNOP\n",
     .output = error("Invalid syntax", 1) + error("Code lines inside a non .code section", 2) + summary(2, 0)},
    // A .macro parameter left out refuses the definition; the one comma
    // dropped at the end leaves two parameters, and a third argument is
    // one too many.
    {.label = "macro parameters comma and an argument too many",
     .source = ".macro m a, b,\n.byte \\a, \\b\n.endm\n.data\nd:\nm 1, 2, 3\n.byte 9\n",
     .output = error("You must provide 2 parameters for the macro <m>", 6) + summary(1, 0),
     .data = Bytes{9}},
    {.label = "macro parameter left out",
     .source = ".macro m a,,b\n.byte \\a\n.endm\n.data\nd:\n.byte 9\n",
     .output = error("Invalid syntax", 1) + summary(1, 0),
     .data = Bytes{9}},
    {.label = "macro first parameter left out",
     .source = ".macro m, ,a\n.byte \\a\n.endm\n.data\nd:\n.byte 9\n",
     .output = error("Invalid syntax", 1) + summary(1, 0),
     .data = Bytes{9}},
    {.label = "macro parameters two commas at the end",
     .source = ".macro m a,,\n.byte \\a\n.endm\n.data\nd:\n.byte 9\n",
     .output = error("Invalid syntax", 1) + summary(1, 0),
     .data = Bytes{9}},

    // .code, .data and .debug read their section's name and drop what
    // follows it, a comma too.
    {.label = "data name comma",
     .source = ".data .dd,\n.byte 1\n",
     .output = "",
     .section = SectionEffect{"S.dd", 1, 3}},
    {.label = "code name comma",
     .source = ".code .tt,\nNOP\n",
     .output = "",
     .section = SectionEffect{"S.tt", 1, 6}},
    {.label = "debug name comma",
     .source = ".debug .debug_x,\n.byte 1\n",
     .output = "",
     .section = SectionEffect{".debug_x", 1, 0}},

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

    // A quoted text ends at its closing quote (a quote after an odd run of
    // backslashes is text). After the message of .print stands a name whose
    // value is printed; one that names nothing prints nothing.
    {.label = "print comma", .source = ".print \"x\",\n", .output = "x \n"},
    {.label = "print two texts", .source = ".print \"a\" \"b\"\n", .output = "a \n"},
    {.label = "print escaped quote and a name",
     .source = ".data\nd:\n.print \"a\\\"b\" __LINE_NUMBER__\n",
     .output = "a\"b 3\n"},
    // Nothing may follow the name of .include or .incbin: the line is
    // refused with one message and no file is searched.
    {.label = "include text after the name",
     .source = ".data\nd:\n.include \"inc.s\" junk\n.byte 9\n",
     .output = error("Too many operands", 3) + summary(1, 0),
     .data = Bytes{9},
     .files = {{"inc.s", ".byte 7\n"}}},
    {.label = "include comma after the name",
     .source = ".data\nd:\n.include \"inc.s\",\n.byte 9\n",
     .output = error("Too many operands", 3) + summary(1, 0),
     .data = Bytes{9},
     .files = {{"inc.s", ".byte 7\n"}}},
    {.label = "include quote not closed",
     .source = ".data\nd:\n.include \"inc.s\n.byte 9\n",
     .output = error("Invalid syntax for.include - Quotes not closed.", 3) + summary(1, 0),
     .data = Bytes{9},
     .files = {{"inc.s", ".byte 7\n"}}},
    {.label = "include last quote escaped",
     .source = ".data\nd:\n.include \"inc.s\\\"\n.byte 9\n",
     .output = error("Invalid syntax for.include - Quotes not closed.", 3) + summary(1, 0),
     .data = Bytes{9},
     .files = {{"inc.s", ".byte 7\n"}}},
    {.label = "include name",
     .source = ".data\nd:\n.include \"inc.s\"\n.byte 9\n",
     .output = "",
     .data = Bytes{7, 9},
     .files = {{"inc.s", ".byte 7\n"}}},
    // An escaped quote is part of the name, which the quote after it ends.
    {.label = "include name with an escaped quote",
     .source = ".data\nd:\n.include \"i\\\"c.s\"\n.byte 9\n",
     .output = error("File <i\\\"c.s> not found", 3) + summary(1, 0),
     .data = Bytes{9}},
    {.label = "incbin text after the name",
     .source = ".data\nd:\n.incbin \"a.bin\" junk\n.byte 9\n",
     .output = error("Too many operands", 3) + summary(1, 0),
     .data = Bytes{9},
     .files = {{"a.bin", "AB"}}},
    {.label = "incbin comma after the name",
     .source = ".data\nd:\n.incbin \"a.bin\",\n.byte 9\n",
     .output = error("Too many operands", 3) + summary(1, 0),
     .data = Bytes{9},
     .files = {{"a.bin", "AB"}}},
    {.label = "incbin name",
     .source = ".data\nd:\n.incbin \"a.bin\"\n.byte 9\n",
     .output = "",
     .data = Bytes{'A', 'B', 9},
     .files = {{"a.bin", "AB"}}},
    // A name never closed is searched as written.
    {.label = "incbin quote not closed",
     .source = ".data\nd:\n.incbin \"a.bin\n.byte 9\n",
     .output = error("File <\"a.bin> not found", 3) + summary(1, 0),
     .data = Bytes{9},
     .files = {{"a.bin", "AB"}}},
    {.label = "section flags quote escaped",
     .source = ".section .s, \"a\\\"w\"\n",
     .output = error("Invalid section flags", 1) + summary(1, 0)},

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
    for (const FileToRead& file : c.files) folder.write(file.name, file.contents);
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
    if (c.dump) {
        const RunResult dump = runCommand(c.dump->command, folder.path());
        EXPECT_NE(dump.output.find(c.dump->shows), std::string::npos) << c.dump->command << "\n" << dump.output;
    }
}

INSTANTIATE_TEST_SUITE_P(Lines, DirectiveOperandEnds, ::testing::ValuesIn(END_CASES),
                         [](const ::testing::TestParamInfo<EndCase>& info) { return caseNameOf(info.param.label); });

}  // namespace
