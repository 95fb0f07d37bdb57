// Every operand a directive is given is read: the directive stores or sets
// what each one says, or it refuses the whole line with one error at that
// line and stores nothing for it. Nothing written is dropped in silence.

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

Bytes textBytes(const std::string& text) { return Bytes(text.begin(), text.end()); }

// The directive stands at line 3, after a section line and a label; the
// byte 0x09 after it shows that the run goes on and what the line left.
constexpr char DATA_PROLOGUE[] = ".data\nd:\n";
constexpr char CODE_PROLOGUE[] = ".code\nNOP\n";
constexpr uint8_t AFTER_BYTE = 0x09;

struct OperandCase {
    const char* prologue;
    const char* line;
    const char* error;  // the one error at line 3; nullptr when the line is taken
    std::optional<Bytes> stored;  // what the line stores in S.data, when it is a data line
};

const OperandCase OPERAND_CASES[] = {
    // Lists store every operand, strings each with its terminator.
    {DATA_PROLOGUE, ".ascii \"Hello, \", \"world\"", nullptr, textBytes("Hello, world")},
    {DATA_PROLOGUE, ".ascii \"ab\" \"cd\"", nullptr, textBytes("abcd")},
    {DATA_PROLOGUE, ".asciiz \"ab\", \"cd\"", nullptr, textBytes(std::string("ab\0cd\0", 6))},
    {DATA_PROLOGUE, ".string \"ab\", \"cd\"", nullptr, textBytes(std::string("ab\0cd\0", 6))},
    {DATA_PROLOGUE, ".fill 3, 2, 0x1234", nullptr, Bytes{0x34, 0x12, 0x34, 0x12, 0x34, 0x12}},
    {DATA_PROLOGUE, ".word 1 2", nullptr, Bytes{1, 0, 0, 0, 2, 0, 0, 0}},
    {DATA_PROLOGUE, ".float 1.5, 2.5", nullptr, Bytes{0x00, 0x00, 0xC0, 0x3F, 0x00, 0x00, 0x20, 0x40}},
    {DATA_PROLOGUE, ".global a b", nullptr, Bytes{}},
    {DATA_PROLOGUE, ".nowarn 10, 12", nullptr, Bytes{}},
    {DATA_PROLOGUE, ".nowarn low", nullptr, Bytes{}},
    {DATA_PROLOGUE, ".alias a, d", nullptr, Bytes{}},
    // A string list holds whole quoted strings, or one unquoted text alone
    // (a macro argument whose quotes are gone); a ";" inside any of its
    // strings is text, wherever the string stands.
    {DATA_PROLOGUE, ".ascii hello", nullptr, textBytes("hello")},
    {DATA_PROLOGUE, ".ascii \"a\",\"b;c\"", nullptr, textBytes("ab;c")},
    {DATA_PROLOGUE, ".string \"ok\",\"err;retry\"", nullptr, textBytes(std::string("ok\0err;retry\0", 13))},
    {DATA_PROLOGUE, ".ascii \"b;c\",\"a\"", nullptr, textBytes("b;ca")},
    {DATA_PROLOGUE, ".ascii \"a\" , \"b\"", nullptr, textBytes("ab")},
    // Anything else is no string: its characters are never stored as one.
    {DATA_PROLOGUE, ".ascii \"line\", 10", "Strings must be enclosed by double quotes", Bytes{}},
    {DATA_PROLOGUE, ".string \"text\", 0", "Strings must be enclosed by double quotes", Bytes{}},
    {DATA_PROLOGUE, ".asciiz \"ab\" x", "Strings must be enclosed by double quotes", Bytes{}},
    {DATA_PROLOGUE, ".ascii a, b", "Strings must be enclosed by double quotes", Bytes{}},
    {DATA_PROLOGUE, ".ascii hello world", "Strings must be enclosed by double quotes", Bytes{}},
    {DATA_PROLOGUE, ".ascii \"a\" \"", "Strings must be enclosed by double quotes", Bytes{}},
    {DATA_PROLOGUE, ".ascii \"ab\"x", "Strings must be enclosed by double quotes", Bytes{}},
    {DATA_PROLOGUE, ".ascii x\"ab\"", "Strings must be enclosed by double quotes", Bytes{}},
    {DATA_PROLOGUE, ".ascii \"ab\"\"cd\"", "Strings must be enclosed by double quotes", Bytes{}},
    // An item left out stores nothing of the line either.
    {DATA_PROLOGUE, ".ascii \"a\",", "Invalid expression", Bytes{}},
    {DATA_PROLOGUE, ".asciiz \"a\", , \"b\"", "Invalid expression", Bytes{}},
    // .fill reads three operands: a fourth is a blank inside a number or an
    // expression written without parentheses.
    {DATA_PROLOGUE, ".fill 2, 1, 7 8", "Too many operands", Bytes{}},
    {DATA_PROLOGUE, ".fill 1 6, 1, 7", "Too many operands", Bytes{}},
    {DATA_PROLOGUE, ".fill 3, 1, 4 + 5", "Too many operands", Bytes{}},
    // A lone sign in a data list joins nothing, whichever sign it is.
    {DATA_PROLOGUE, ".byte 4 + 5", "Invalid expression", Bytes{}},
    {DATA_PROLOGUE, ".word 1 + 2", "Invalid expression", Bytes{}},
    {DATA_PROLOGUE, ".byte 7 - 2", "Invalid expression", Bytes{}},
    // Directives that read nothing after their word.
    {DATA_PROLOGUE, ".ESC_DBRK 5", "This operation accepts no parameter", Bytes{}},
    {DATA_PROLOGUE, ".csr 5", "This operation accepts no parameter", Bytes{}},
    {DATA_PROLOGUE, ".list 1", "This operation accepts no parameter", Bytes{}},
    {DATA_PROLOGUE, ".nolist 1", "This operation accepts no parameter", Bytes{}},
    {DATA_PROLOGUE, ".nowarnend 1", "This operation accepts no parameter", Bytes{}},
    {DATA_PROLOGUE, ".equiv X, 5", "This operation accepts no parameter", Bytes{}},
    {DATA_PROLOGUE, ".unsetall X", "This operation accepts no parameter", Bytes{}},
    {DATA_PROLOGUE, ".resetallsymbols X", "This operation accepts no parameter", Bytes{}},
    {CODE_PROLOGUE, ".128 x", "This operation accepts no parameter", std::nullopt},
    {CODE_PROLOGUE, ".64 x", "This operation accepts no parameter", std::nullopt},
    {CODE_PROLOGUE, ".endb x", "This operation accepts no parameter", std::nullopt},
    {CODE_PROLOGUE, ".cfi_startproc simple", "This operation accepts no parameter", std::nullopt},
    {CODE_PROLOGUE, ".cfi_endproc x", "This operation accepts no parameter", std::nullopt},
    // Symbols and settings: one target, a whole list of numbers, one name.
    {DATA_PROLOGUE, ".alias a d c", "Invalid .alias arguments", Bytes{}},
    {DATA_PROLOGUE, ".nowarn 10 abc", "Invalid syntax", Bytes{}},
    {DATA_PROLOGUE, ".nowarn low 5", "Invalid syntax", Bytes{}},
    {DATA_PROLOGUE, ".file 1 \"a.c\" junk", "Too many operands", Bytes{}},
    {DATA_PROLOGUE, ".file \"a.c\" \"b.c\"", "Too many operands", Bytes{}},
    {DATA_PROLOGUE, ".file 1 \"src\" \"a.c\"", "Too many operands", Bytes{}},
    // A quoted name ends at its closing quote: "dir\\" names a folder, no file.
    {DATA_PROLOGUE, ".file 1 \"dir\\\\\"", "Invalid syntax for .file - missing name file", Bytes{}},
};

void PrintTo(const OperandCase& c, std::ostream* out) { *out << c.line; }

class DirectiveOperands : public ::testing::TestWithParam<OperandCase> {};

TEST_P(DirectiveOperands, AreAllReadOrTheLineIsRefused) {
    const OperandCase& c = GetParam();
    TempFolder folder;
    folder.write("a.s", std::string(c.prologue) + c.line + "\n.data\n.byte 9\n");
    const RunResult run = runAssembler({"-keepOutput", "a.s"}, folder.path());
    if (c.error == nullptr) {
        EXPECT_EQ(run.output, "") << c.line;
        EXPECT_EQ(run.status, 0) << c.line;
    } else {
        EXPECT_EQ(run.output, std::string("corvAsm: ERROR: ") + c.error +
                                  " in file <a.s> at line 3\n"
                                  "corvAsm: INFO: File <a.s> assembled with 1 error(s), 0 warning(s)\n")
            << c.line;
        EXPECT_EQ(run.status, 1) << c.line;
    }
    if (!c.stored) return;
    const std::string object = folder.read("a.o");
    const ReadElf elf = readElf(Bytes(object.begin(), object.end()));
    const ReadSection* data = elf.section("S.data");
    ASSERT_NE(data, nullptr) << c.line;
    Bytes expected = *c.stored;
    expected.push_back(AFTER_BYTE);
    EXPECT_EQ(data->data, expected) << c.line;
}

INSTANTIATE_TEST_SUITE_P(Lines, DirectiveOperands, ::testing::ValuesIn(OPERAND_CASES),
                         [](const ::testing::TestParamInfo<OperandCase>& info) {
                             return caseNameOf(info.param.line) + "_" + std::to_string(info.index);
                         });

// A refused line sets nothing: the warnings a refused .nowarn names stay on,
// and the symbols a refused .unsetall would remove stay defined.
TEST(DirectiveOperandsRefused, SetNothing) {
    TempFolder folder;
    folder.write("a.s",
                 ".set A 5\n.data\n.unsetall A\n.byte A\n"
                 ".code\n.file 1 \"a.c\"\n.nowarn 33 abc\n.loc 1 0 0\nNOP\n");
    const RunResult run = runAssembler({"-keepOutput", "a.s"}, folder.path());
    EXPECT_EQ(run.output,
              "corvAsm: ERROR: This operation accepts no parameter in file <a.s> at line 3\n"
              "corvAsm: ERROR: Invalid syntax in file <a.s> at line 7\n"
              "corvAsm: WARNING 33: Invalid line number in .loc directive in file <a.s> at line 8\n"
              "corvAsm: INFO: File <a.s> assembled with 2 error(s), 1 warning(s)\n");
    const std::string object = folder.read("a.o");
    const ReadElf elf = readElf(Bytes(object.begin(), object.end()));
    ASSERT_NE(elf.section("S.data"), nullptr);
    EXPECT_EQ(elf.section("S.data")->data, Bytes{0x05});
}

}  // namespace

namespace {

// A macro argument loses its quotes: in a string list it is then one
// unquoted text, taken alone, or more than one item, refused. Written in
// quotes in the body, it keeps its commas and blanks.
TEST(StringListsFromMacros, AreJudgedAfterTheArgumentIsPutIn) {
    TempFolder folder;
    folder.write("a.s",
                 ".macro bare s\n.ascii \\s\n.endm\n"
                 ".macro quoted s\n.ascii \"\\s\"\n.endm\n"
                 ".data\nd:\nbare \"hello\"\nbare \"a, b\"\nquoted \"a, b\"\n");
    const RunResult run = runAssembler({"-keepOutput", "a.s"}, folder.path());
    EXPECT_EQ(run.output,
              "corvAsm: ERROR: Strings must be enclosed by double quotes in file <a.s> at line 10\n"
              "corvAsm: INFO: File <a.s> assembled with 1 error(s), 0 warning(s)\n");
    EXPECT_EQ(run.status, 1);
    const std::string object = folder.read("a.o");
    const ReadElf elf = readElf(Bytes(object.begin(), object.end()));
    ASSERT_NE(elf.section("S.data"), nullptr);
    EXPECT_EQ(elf.section("S.data")->data, textBytes("helloa, b"));
}

// A refused .file line carries the error of its file number: the .loc lines
// that name the number say nothing more, and a later .file that gives the
// number makes them count again.
TEST(RefusedFileEntry, IsReportedOnceForItsLocLines) {
    TempFolder folder;
    folder.write("a.s",
                 ".code\n.file 1 \"src\" \"a.c\"\n.loc 1 5 0\nNOP\n.loc 1 6 0\nNOP\n"
                 ".file 1 \"a.c\"\n.loc 1 7 0\nNOP\n.loc 2 8 0\nNOP\n");
    const RunResult run = runAssembler({"-keepOutput", "a.s"}, folder.path());
    EXPECT_EQ(run.output,
              "corvAsm: ERROR: Too many operands in file <a.s> at line 2\n"
              "corvAsm: ERROR: Invalid file number for .file - out of range in file <a.s> at line 10\n"
              "corvAsm: INFO: File <a.s> assembled with 2 error(s), 0 warning(s)\n");
    EXPECT_EQ(run.status, 2);
}

}  // namespace
