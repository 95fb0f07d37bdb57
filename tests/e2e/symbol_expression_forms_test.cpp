// Symbol expressions as data words, instruction immediates and branch
// fields take them: every written shape (a name, a name plus or minus a
// number, a number plus a name, a difference of names, a ".L" name, and the
// forms none of them accepts) assembled by the real binary. Each case pins
// the exit status, every message, the relocation records and the section
// bytes, so that the three users keep their own answers to the same text.

#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <ostream>
#include <string>

#include "support/elf_reader.h"
#include "support/in_process_run.h"
#include "support/run_binary.h"

namespace {

// Both members point at string literals, so a row can be copied freely, and comparing the summary
// with the expected text compares characters, not addresses. Status, messages, relocations and
// bytes sit in one text, so a row fails on a change in any of them.
struct SymbolFormCase {
    // Several tables give one statement here, to be put after a prologue. The tables for operators
    // without operands and for the naming of differences put a whole source here instead, and pass
    // it to the run unchanged.
    const char* line;      // the statement under test
    const char* expected;  // what the run gives (see symbolFormRunSummary)
};

// The labels the cases name: a and b four bytes apart, .La and .Lb the
// same; "sym" is defined nowhere and left to the linker.
const char SYMBOL_FORM_DATA_PROLOGUE[] = ".data\na:\n.word 1\nb:\n.word 2\n.La:\n.word 3\n.Lb:\n.word 4\n";
const char SYMBOL_FORM_CODE_PROLOGUE[] =
    ".code\na:\nIAU.ADD I1, I2, I3\nb:\nIAU.ADD I1, I2, I3\n.La:\nIAU.ADD I1, I2, I3\n.Lb:\n";

// Gives two lowercase digits for each byte in the order of the section, with no separator. A word
// of value 4 therefore reads 04000000, low byte first, and -4 reads fcffffff. An empty section
// gives an empty text, which leaves "bytes " with nothing after it in the summary.
std::string symbolFormHex(const std::vector<uint8_t>& bytes) {
    std::string text;
    // Holds the two digits and the closing zero that snprintf writes. The byte is unsigned, so it
    // widens to int without a sign and 0xfc gives "fc", not a longer run of f digits.
    char digits[4];
    for (uint8_t byte : bytes) {
        std::snprintf(digits, sizeof digits, "%02x", byte);
        text += digits;
    }
    return text;
}

// Status, standard output and error line by line, then for each section
// of the source ("S." and its name) its relocations (offset, type, symbol,
// addend) and its bytes; with listSymbols, then every named symbol of the
// object (name, size, binding, section index), which tells the names that
// stood for expressions (kept out of the object) from those left to the
// linker, and the sizes given.
std::string symbolFormRunSummary(const std::string& fileName, const std::string& source, bool listSymbols = false,
                                 const std::vector<std::string>& options = {}) {
    // The folder belongs to this one call, so the check for an object further down looks at what
    // this run left and not at an object from another row.
    TempFolder folder;
    folder.write(fileName, source);
    // The options go before the file name on the command line. The chip tests use this to pass
    // "-cv:..." ahead of the source.
    std::vector<std::string> arguments = options;
    arguments.push_back(fileName);
    // The driver in the test's process: the tables run it hundreds of times.
    const RunResult run = runAssemblerInProcess(arguments, folder.path());
    // The two streams are joined with no mark between them, so a summary pins the messages and
    // their order but not which stream carried them. A test that has to tell the streams apart
    // reads the run's two texts itself, as the test of differences across sections does.
    std::string summary = "status " + std::to_string(run.status) + "\n" + run.output + run.errorOutput;
    // Cuts the name at its last dot, so "c.s" gives "c.o". The assembler is expected to leave the
    // object under that name in the folder, beside the source.
    const std::string objectName = fileName.substr(0, fileName.rfind('.')) + ".o";
    // A failed run ends its summary at the messages, which is why the rows with a non-zero status
    // list no section. A run with status 0 that wrote no object ends here too, and then differs
    // from a row that expects sections instead of stopping the test with an unreadable file.
    if (run.status != 0 || !folder.exists(objectName)) return summary;
    const ReadElf elf = readElf(readFileBytes(folder / objectName));
    for (const ReadSection& section : elf.sections) {
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test. It passes "S.data" and "S.text" and skips the relocation sections, whose names
        // begin with ".rela", as well as tables that belong to the object format and not to the
        // source.
        if (section.name.rfind("S.", 0) != 0) continue;
        summary += section.name + "\n";
        // The relocations of a section are looked up by its name with ".rela" in front, so
        // "S.data" leads to ".relaS.data". A section without relocations adds no "rela" line, and
        // the rows for plain numbers rely on that.
        for (const ReadRela& rela : elf.relas(".rela" + section.name)) {
            // A relocation against a symbol without a name leaves two blanks in a row. For ".word
            // .La+8" the line reads "rela 16 208  16": the label's own name is not in the record,
            // and its offset 8 is added to the written 8 to give the addend. Editing an expected
            // text so that it loses the double blank makes its row fail.
            summary += "rela " + std::to_string(rela.offset) + " " + std::to_string(rela.type) + " " +
                       elf.symbols.at(rela.symbol).name + " " + std::to_string(rela.addend) + "\n";
        }
        summary += "bytes " + symbolFormHex(section.data) + "\n";
    }
    // The tables that leave this off need no change when the set of symbols in the object changes.
    // The ones that turn it on are about which names reach the object and with what size.
    if (!listSymbols) return summary;
    for (const ReadSymbol& symbol : elf.symbols) {
        // The empty name drops the null entry that opens an ELF symbol table, along with other
        // nameless symbols. What remains is the names that the source brought in, by defining them
        // or by using them.
        if (symbol.name.empty() || symbol.type() == 3 || symbol.type() == 4) continue;  // sections, files
        // The numbers follow the ELF format: binding 1 is global and 2 is weak, and section index
        // 0 means undefined. So "symbol a+4 0 2 0" is a weak name of size 0 left to the linker,
        // while "symbol a 0 1 1" is a global label defined in section 1.
        summary += "symbol " + symbol.name + " " + std::to_string(symbol.size) + " " +
                   std::to_string(symbol.binding()) + " " + std::to_string(symbol.shndx) + "\n";
    }
    return summary;
}

std::string dataCaseSummary(const SymbolFormCase& c) {
    return symbolFormRunSummary("c.s", std::string(SYMBOL_FORM_DATA_PROLOGUE) + c.line + "\n");
}

std::string codeCaseSummary(const SymbolFormCase& c) {
    return symbolFormRunSummary("c.s", std::string(SYMBOL_FORM_CODE_PROLOGUE) + c.line + "\nNOP 6\n");
}

// A relocated word holds zeros and its record carries the addend, so "sym-2" shows -2 in the
// record and 00000000 in the bytes. A difference of two labels is stored as a number: a-b is 0 -
// 4, fcffffff. A number before a name is refused here, though instruction immediates take it.
// Blanks and commas separate items unless a sign joins them: "sym + 4" is one word, "sym 4" two.
// Items of one or two bytes take a difference but refuse a lone name, as no relocation type fits
// them.
const SymbolFormCase DATA_WORD_CASES[] = {
    {".word sym",
     "status 0\n"
         "S.data\n"
         "rela 16 208 sym 0\n"
         "bytes 0100000002000000030000000400000000000000\n"},
    {".word sym+1",
     "status 0\n"
         "S.data\n"
         "rela 16 208 sym 1\n"
         "bytes 0100000002000000030000000400000000000000\n"},
    {".word sym-2",
     "status 0\n"
         "S.data\n"
         "rela 16 208 sym -2\n"
         "bytes 0100000002000000030000000400000000000000\n"},
    {".word 1+sym",
     "status 1\n"
         "corvAsm: ERROR: Invalid expression in file <c.s> at line 10\n"
         "corvAsm: INFO: File <c.s> assembled with 1 error(s), 0 warning(s)\n"},
    {".word a-b",
     "status 0\n"
         "S.data\n"
         "bytes 01000000020000000300000004000000fcffffff\n"},
    {".word b-a+4",
     "status 0\n"
         "S.data\n"
         "bytes 0100000002000000030000000400000008000000\n"},
    {".word b-a-4",
     "status 0\n"
         "S.data\n"
         "bytes 0100000002000000030000000400000000000000\n"},
    {".word b-a+0",
     "status 0\n"
         "S.data\n"
         "bytes 0100000002000000030000000400000004000000\n"},
    {".word b-a+-4",
     "status 0\n"
         "S.data\n"
         "bytes 0100000002000000030000000400000000000000\n"},
    {".word (sym)",
     "status 1\n"
         "corvAsm: ERROR: Invalid operator sym in file <c.s> at line 10\n"
         "corvAsm: INFO: File <c.s> assembled with 1 error(s), 0 warning(s)\n"},
    {".word .La",
     "status 0\n"
         "S.data\n"
         "rela 16 208  8\n"
         "bytes 0100000002000000030000000400000000000000\n"},
    {".word .La+8",
     "status 0\n"
         "S.data\n"
         "rela 16 208  16\n"
         "bytes 0100000002000000030000000400000000000000\n"},
    {".word .Lb-.La",
     "status 0\n"
         "S.data\n"
         "bytes 0100000002000000030000000400000004000000\n"},
    {".word .Lb-a",
     "status 0\n"
         "S.data\n"
         "bytes 010000000200000003000000040000000c000000\n"},
    {".word sym+-4",
     "status 0\n"
         "S.data\n"
         "rela 16 208 sym -4\n"
         "bytes 0100000002000000030000000400000000000000\n"},
    {".word sym+0x10",
     "status 0\n"
         "S.data\n"
         "rela 16 208 sym 16\n"
         "bytes 0100000002000000030000000400000000000000\n"},
    {".word sym-0x2",
     "status 0\n"
         "S.data\n"
         "rela 16 208 sym -2\n"
         "bytes 0100000002000000030000000400000000000000\n"},
    {".word 4+5",
     "status 1\n"
         "corvAsm: ERROR: Invalid expression in file <c.s> at line 10\n"
         "corvAsm: INFO: File <c.s> assembled with 1 error(s), 0 warning(s)\n"},
    {".word 4+.5",
     "status 1\n"
         "corvAsm: ERROR: Invalid expression in file <c.s> at line 10\n"
         "corvAsm: INFO: File <c.s> assembled with 1 error(s), 0 warning(s)\n"},
    {".word sym*2",
     "status 1\n"
         "corvAsm: ERROR: Invalid expression in file <c.s> at line 10\n"
         "corvAsm: INFO: File <c.s> assembled with 1 error(s), 0 warning(s)\n"},
    {".word 2*sym",
     "status 1\n"
         "corvAsm: ERROR: Invalid expression in file <c.s> at line 10\n"
         "corvAsm: INFO: File <c.s> assembled with 1 error(s), 0 warning(s)\n"},
    {".word -sym",
     "status 1\n"
         "corvAsm: ERROR: Invalid expression in file <c.s> at line 10\n"
         "corvAsm: INFO: File <c.s> assembled with 1 error(s), 0 warning(s)\n"},
    {".word sym+",
     "status 1\n"
         "corvAsm: ERROR: Invalid number <sym+> in file <c.s> at line 10\n"
         "corvAsm: INFO: File <c.s> assembled with 1 error(s), 0 warning(s)\n"},
    {".word +4",
     "status 0\n"
         "S.data\n"
         "bytes 0100000002000000030000000400000004000000\n"},
    {".word sym-2+8",
     "status 0\n"
         "S.data\n"
         "rela 16 208 sym 6\n"
         "bytes 0100000002000000030000000400000000000000\n"},
    {".word a-b-sym",
     "status 1\n"
         "corvAsm: ERROR: Invalid expression in file <c.s> at line 10\n"
         "corvAsm: INFO: File <c.s> assembled with 1 error(s), 0 warning(s)\n"},
    {".word a^b",
     "status 0\n"
         "S.data\n"
         "rela 16 208 a^b 0\n"
         "bytes 0100000002000000030000000400000000000000\n"},
    {".word ^+4",
     "status 0\n"
         "S.data\n"
         "rela 16 208 ^ 4\n"
         "bytes 0100000002000000030000000400000000000000\n"},
    {".word 0x10+sym",
     "status 1\n"
         "corvAsm: ERROR: Invalid expression in file <c.s> at line 10\n"
         "corvAsm: INFO: File <c.s> assembled with 1 error(s), 0 warning(s)\n"},
    {".word sym+(2)",
     "status 0\n"
         "S.data\n"
         "rela 16 208 sym 2\n"
         "bytes 0100000002000000030000000400000000000000\n"},
    {".word (2)+sym",
     "status 1\n"
         "corvAsm: ERROR: Invalid expression in file <c.s> at line 10\n"
         "corvAsm: INFO: File <c.s> assembled with 1 error(s), 0 warning(s)\n"},
    {".word .5-.6",
     "status 1\n"
         "corvAsm: ERROR: Local symbol .5 not defined\n"
         "corvAsm: INFO: File <c.s> assembled with 1 error(s), 0 warning(s)\n"},
    {".word a-sym",
     "status 1\n"
         "corvAsm: ERROR: Local symbol sym not defined\n"
         "corvAsm: INFO: File <c.s> assembled with 1 error(s), 0 warning(s)\n"},
    {".word sym+4*2",
     "status 1\n"
         "corvAsm: ERROR: Invalid number <4*2> in file <c.s> at line 10\n"
         "corvAsm: INFO: File <c.s> assembled with 1 error(s), 0 warning(s)\n"},
    {".word 4-sym",
     "status 1\n"
         "corvAsm: ERROR: Invalid expression in file <c.s> at line 10\n"
         "corvAsm: INFO: File <c.s> assembled with 1 error(s), 0 warning(s)\n"},
    {".word 'q'",
     "status 1\n"
         "corvAsm: ERROR: Invalid expression in file <c.s> at line 10\n"
         "corvAsm: INFO: File <c.s> assembled with 1 error(s), 0 warning(s)\n"},
    {".word EQ+1",
     "status 0\n"
         "S.data\n"
         "rela 16 208 EQ 1\n"
         "bytes 0100000002000000030000000400000000000000\n"},
    {".word sym + 4",
     "status 0\n"
         "S.data\n"
         "rela 16 208 sym 4\n"
         "bytes 0100000002000000030000000400000000000000\n"},
    {".word 4 + sym",
     "status 1\n"
         "corvAsm: ERROR: Invalid expression in file <c.s> at line 10\n"
         "corvAsm: INFO: File <c.s> assembled with 1 error(s), 0 warning(s)\n"},
    {".word a - b",
     "status 0\n"
         "S.data\n"
         "bytes 01000000020000000300000004000000fcffffff\n"},
    {".word sym 4",
     "status 0\n"
         "S.data\n"
         "rela 16 208 sym 0\n"
         "bytes 010000000200000003000000040000000000000004000000\n"},
    {".word sym, 4",
     "status 0\n"
         "S.data\n"
         "rela 16 208 sym 0\n"
         "bytes 010000000200000003000000040000000000000004000000\n"},
    {".word 4 sym",
     "status 0\n"
         "S.data\n"
         "rela 20 208 sym 0\n"
         "bytes 010000000200000003000000040000000400000000000000\n"},
    {".word sym, a-b, sym+1",
     "status 0\n"
         "S.data\n"
         "rela 16 208 sym 0\n"
         "rela 24 208 sym 1\n"
         "bytes 0100000002000000030000000400000000000000fcffffff00000000\n"},
    {".word sym+1 2",
     "status 0\n"
         "S.data\n"
         "rela 16 208 sym 1\n"
         "bytes 010000000200000003000000040000000000000002000000\n"},
    {".word sym+1 x",
     "status 0\n"
         "S.data\n"
         "rela 16 208 sym 1\n"
         "rela 20 208 x 0\n"
         "bytes 010000000200000003000000040000000000000000000000\n"},
    {".word sym + 1 + 2",
     "status 0\n"
         "S.data\n"
         "rela 16 208 sym 3\n"
         "bytes 0100000002000000030000000400000000000000\n"},
    {".word sym-",
     "status 1\n"
         "corvAsm: ERROR: Invalid number <sym-> in file <c.s> at line 10\n"
         "corvAsm: INFO: File <c.s> assembled with 1 error(s), 0 warning(s)\n"},
    {".word -4+sym",
     "status 1\n"
         "corvAsm: ERROR: Invalid expression in file <c.s> at line 10\n"
         "corvAsm: INFO: File <c.s> assembled with 1 error(s), 0 warning(s)\n"},
    {".word sym-a",
     "status 1\n"
         "corvAsm: ERROR: Local symbol sym not defined\n"
         "corvAsm: INFO: File <c.s> assembled with 1 error(s), 0 warning(s)\n"},
    {".int sym+3",
     "status 0\n"
         "S.data\n"
         "rela 16 208 sym 3\n"
         "bytes 0100000002000000030000000400000000000000\n"},
    {".long .La+4",
     "status 0\n"
         "S.data\n"
         "rela 16 208  12\n"
         "bytes 0100000002000000030000000400000000000000\n"},
    {".short sym",
     "status 1\n"
         "corvAsm: ERROR: No relocation type for a 2-byte data item naming symbol sym in file <c.s> at line 10\n"
         "corvAsm: INFO: File <c.s> assembled with 1 error(s), 0 warning(s)\n"},
    {".short a-b",
     "status 0\n"
         "S.data\n"
         "bytes 01000000020000000300000004000000fcff\n"},
    {".byte sym+1",
     "status 1\n"
         "corvAsm: ERROR: No relocation type for a 1-byte data item naming symbol sym in file <c.s> at line 10\n"
         "corvAsm: INFO: File <c.s> assembled with 1 error(s), 0 warning(s)\n"},
    {".byte a-b",
     "status 0\n"
         "S.data\n"
         "bytes 01000000020000000300000004000000fc\n"},
    {".byte .5-.6",
     "status 1\n"
         "corvAsm: ERROR: Local symbol .5 not defined\n"
         "corvAsm: INFO: File <c.s> assembled with 1 error(s), 0 warning(s)\n"},
    {".byte a-.5",
     "status 1\n"
         "corvAsm: ERROR: Local symbol .5 not defined\n"
         "corvAsm: INFO: File <c.s> assembled with 1 error(s), 0 warning(s)\n"},
    {".hword sym",
     "status 1\n"
         "corvAsm: ERROR: No relocation type for a 2-byte data item naming symbol sym in file <c.s> at line 10\n"
         "corvAsm: INFO: File <c.s> assembled with 1 error(s), 0 warning(s)\n"},
    {".label sym+4",
     "status 0\n"
         "S.data\n"
         "rela 16 208 sym 4\n"
         "bytes 0100000002000000030000000400000000000000\n"},
    {".label 4+sym",
     "status 1\n"
         "corvAsm: ERROR: Invalid expression in file <c.s> at line 10\n"
         "corvAsm: INFO: File <c.s> assembled with 1 error(s), 0 warning(s)\n"},
    {".label a-b",
     "status 0\n"
         "S.data\n"
         "bytes 01000000020000000300000004000000fcffffff\n"},
    {".label (sym)",
     "status 1\n"
         "corvAsm: ERROR: Invalid operator sym in file <c.s> at line 10\n"
         "corvAsm: INFO: File <c.s> assembled with 1 error(s), 0 warning(s)\n"},
    {".label sym+(1)",
     "status 0\n"
         "S.data\n"
         "rela 16 208 sym 1\n"
         "bytes 0100000002000000030000000400000000000000\n"},
    {".label sym x",
     "status 1\n"
         "corvAsm: ERROR: Invalid expression in file <c.s> at line 10\n"
         "corvAsm: INFO: File <c.s> assembled with 1 error(s), 0 warning(s)\n"},
    {".longlong sym",
     "status 1\n"
         "corvAsm: ERROR: .longlong expression not defined in file <c.s> at line 10\n"
         "corvAsm: INFO: File <c.s> assembled with 1 error(s), 0 warning(s)\n"},
    {".float sym",
     "status 0\n"
         "S.data\n"
         "rela 16 208 sym 0\n"
         "bytes 0100000002000000030000000400000000000000\n"},
    {".float16 sym",
     "status 1\n"
         "corvAsm: ERROR: No relocation type for a 2-byte data item naming symbol sym in file <c.s> at line 10\n"
         "corvAsm: INFO: File <c.s> assembled with 1 error(s), 0 warning(s)\n"},
};

// LDIL stores the low 16 bits, so 0x12345678 gives 7856, and its relocation stands at 14, two
// bytes into the instruction. The offset of LDA.32 starts at bit 7 of byte 14: b-a is 4, and 4
// shifted left by 7 is 0x200, seen as 02 in the next byte. "1+sym" relocates like "sym+1" here.
// BRU.BRA takes a bare name and refuses "sym+1" and "b-a", and IAU.ADD takes numbers and no names.
const SymbolFormCase IMMEDIATE_CASES[] = {
    {"LSU0.LDIL I1, sym",
     "status 0\n"
         "S.text\n"
         "rela 14 200 sym 0\n"
         "bytes c6408401c6408401c6408401820a000050\n"},
    {"LSU0.LDIL I1, sym+1",
     "status 0\n"
         "S.text\n"
         "rela 14 200 sym 1\n"
         "bytes c6408401c6408401c6408401820a000050\n"},
    {"LSU0.LDIL I1, sym-2",
     "status 0\n"
         "S.text\n"
         "rela 14 200 sym -2\n"
         "bytes c6408401c6408401c6408401820a000050\n"},
    {"LSU0.LDIL I1, 1+sym",
     "status 0\n"
         "S.text\n"
         "rela 14 200 sym 1\n"
         "bytes c6408401c6408401c6408401820a000050\n"},
    {"LSU0.LDIL I1, a-b",
     "status 0\n"
         "S.text\n"
         "bytes c6408401c6408401c6408401820afcff50\n"},
    {"LSU0.LDIL I1, b-a+4",
     "status 0\n"
         "S.text\n"
         "bytes c6408401c6408401c6408401820a080050\n"},
    {"LSU0.LDIL I1, b-a-4",
     "status 0\n"
         "S.text\n"
         "bytes c6408401c6408401c6408401820a000050\n"},
    {"LSU0.LDIL I1, b-a+0",
     "status 0\n"
         "S.text\n"
         "bytes c6408401c6408401c6408401820a040050\n"},
    {"LSU0.LDIL I1, b-a+0x4",
     "status 0\n"
         "S.text\n"
         "bytes c6408401c6408401c6408401820a080050\n"},
    {"LSU0.LDIL I1, (sym)",
     "status 1\n"
         "corvAsm: ERROR: Invalid operator sym in file <c.s> at line 9\n"
         "corvAsm: INFO: File <c.s> assembled with 1 error(s), 0 warning(s)\n"},
    {"LSU0.LDIL I1, .La",
     "status 0\n"
         "S.text\n"
         "rela 14 200  8\n"
         "bytes c6408401c6408401c6408401820a000050\n"},
    {"LSU0.LDIL I1, .La+8",
     "status 0\n"
         "S.text\n"
         "rela 14 200  16\n"
         "bytes c6408401c6408401c6408401820a000050\n"},
    {"LSU0.LDIL I1, .Lb-.La",
     "status 0\n"
         "S.text\n"
         "bytes c6408401c6408401c6408401820a040050\n"},
    {"LSU0.LDIL I1, sym+-4",
     "status 0\n"
         "S.text\n"
         "rela 14 200 sym -4\n"
         "bytes c6408401c6408401c6408401820a000050\n"},
    {"LSU0.LDIL I1, sym+0x10",
     "status 0\n"
         "S.text\n"
         "rela 14 200 sym 16\n"
         "bytes c6408401c6408401c6408401820a000050\n"},
    {"LSU0.LDIL I1, sym-0x2",
     "status 0\n"
         "S.text\n"
         "rela 14 200 sym -2\n"
         "bytes c6408401c6408401c6408401820a000050\n"},
    {"LSU0.LDIL I1, 4+5",
     "status 0\n"
         "S.text\n"
         "bytes c6408401c6408401c6408401820a090050\n"},
    {"LSU0.LDIL I1, 4+.5",
     "status 0\n"
         "S.text\n"
         "rela 14 200 .5 4\n"
         "bytes c6408401c6408401c6408401820a000050\n"},
    {"LSU0.LDIL I1, sym*2",
     "status 1\n"
         "corvAsm: ERROR: Expression sym*2 cannot be stored in the field of this instruction in file <c.s> at line 9\n"
         "corvAsm: INFO: File <c.s> assembled with 1 error(s), 0 warning(s)\n"},
    {"LSU0.LDIL I1, 2*sym",
     "status 1\n"
         "corvAsm: ERROR: Expression 2*sym cannot be stored in the field of this instruction in file <c.s> at line 9\n"
         "corvAsm: INFO: File <c.s> assembled with 1 error(s), 0 warning(s)\n"},
    {"LSU0.LDIL I1, -sym",
     "status 1\n"
         "corvAsm: ERROR: Expression -sym cannot be stored in the field of this instruction in file <c.s> at line 9\n"
         "corvAsm: INFO: File <c.s> assembled with 1 error(s), 0 warning(s)\n"},
    {"LSU0.LDIL I1, sym+",
     "status 1\n"
         "corvAsm: ERROR: Expression sym+ cannot be stored in the field of this instruction in file <c.s> at line 9\n"
         "corvAsm: INFO: File <c.s> assembled with 1 error(s), 0 warning(s)\n"},
    {"LSU0.LDIL I1, +4",
     "status 0\n"
         "S.text\n"
         "bytes c6408401c6408401c6408401820a040050\n"},
    {"LSU0.LDIL I1, sym-2+8",
     "status 0\n"
         "S.text\n"
         "rela 14 200 sym 6\n"
         "bytes c6408401c6408401c6408401820a000050\n"},
    {"LSU0.LDIL I1, a-b-sym",
     "status 1\n"
         "corvAsm: ERROR: Expression a-b-sym cannot be stored in the field of this instruction in file <c.s> at line 9\n"
         "corvAsm: INFO: File <c.s> assembled with 1 error(s), 0 warning(s)\n"},
    {"LSU0.LDIL I1, a^b",
     "status 0\n"
         "S.text\n"
         "rela 14 200 a^b 0\n"
         "bytes c6408401c6408401c6408401820a000050\n"},
    {"LSU0.LDIL I1, ^+4",
     "status 0\n"
         "S.text\n"
         "rela 14 200 ^ 4\n"
         "bytes c6408401c6408401c6408401820a000050\n"},
    {"LSU0.LDIL I1, 0x10+sym",
     "status 0\n"
         "S.text\n"
         "rela 14 200 sym 16\n"
         "bytes c6408401c6408401c6408401820a000050\n"},
    {"LSU0.LDIL I1, sym+(2)",
     "status 0\n"
         "S.text\n"
         "rela 14 200 sym 2\n"
         "bytes c6408401c6408401c6408401820a000050\n"},
    {"LSU0.LDIL I1, (2)+sym",
     "status 0\n"
         "S.text\n"
         "rela 14 200 sym 2\n"
         "bytes c6408401c6408401c6408401820a000050\n"},
    {"LSU0.LDIL I1, .5-.6",
     "status 1\n"
         "corvAsm: ERROR: Local symbol .5 not defined\n"
         "corvAsm: INFO: File <c.s> assembled with 1 error(s), 0 warning(s)\n"},
    {"LSU0.LDIL I1, a-sym",
     "status 1\n"
         "corvAsm: ERROR: Local symbol sym not defined\n"
         "corvAsm: INFO: File <c.s> assembled with 1 error(s), 0 warning(s)\n"},
    {"LSU0.LDIL I1, sym+4*2",
     "status 1\n"
         "corvAsm: ERROR: Expression sym+4*2 cannot be stored in the field of this instruction in file <c.s> at line 9\n"
         "corvAsm: INFO: File <c.s> assembled with 1 error(s), 0 warning(s)\n"},
    {"LSU0.LDIL I1, 4-sym",
     "status 1\n"
         "corvAsm: ERROR: Expression 4-sym cannot be stored in the field of this instruction in file <c.s> at line 9\n"
         "corvAsm: INFO: File <c.s> assembled with 1 error(s), 0 warning(s)\n"},
    {"LSU0.LDIL I1, 'q'",
     "status 0\n"
         "S.text\n"
         "rela 14 200 'q' 0\n"
         "bytes c6408401c6408401c6408401820a000050\n"},
    {"LSU0.LDIL I1, EQ+1",
     "status 0\n"
         "S.text\n"
         "rela 14 200 EQ 1\n"
         "bytes c6408401c6408401c6408401820a000050\n"},
    {"LSU0.LDIL I1, EQ",
     "status 1\n"
         "corvAsm: ERROR: Invalid register name: EQ(expected format: 0x) in file <c.s> at line 9\n"
         "corvAsm: INFO: File <c.s> assembled with 1 error(s), 0 warning(s)\n"},
    {"LSU0.LDIL I1, sym+1;x",
     "status 1\n"
         "corvAsm: ERROR: Non C-Style comment used in file <c.s> at line 9\n"
         "corvAsm: INFO: File <c.s> assembled with 1 error(s), 0 warning(s)\n"},
    {"LSU0.LDIL I1, 99999999999999999999",
     "status 1\n"
         "corvAsm: ERROR: Invalid number <99999999999999999999> in file <c.s> at line 9\n"
         "corvAsm: INFO: File <c.s> assembled with 1 error(s), 0 warning(s)\n"},
    {"LSU0.LDIL I1, -99999999999999999999",
     "status 1\n"
         "corvAsm: ERROR: Invalid number <-99999999999999999999> in file <c.s> at line 9\n"
         "corvAsm: INFO: File <c.s> assembled with 1 error(s), 0 warning(s)\n"},
    {"LSU0.LDIL I1, sym + 4",
     "status 1\n"
         "corvAsm: ERROR: Incorrect number of parameters(expected 2) in file <c.s> at line 9\n"
         "corvAsm: INFO: File <c.s> assembled with 1 error(s), 0 warning(s)\n"},
    {"LSU0.LDIL I1, -4+sym",
     "status 0\n"
         "S.text\n"
         "rela 14 200 sym -4\n"
         "bytes c6408401c6408401c6408401820a000050\n"},
    {"LSU0.LDIL I1, sym-a",
     "status 1\n"
         "corvAsm: ERROR: Local symbol sym not defined\n"
         "corvAsm: INFO: File <c.s> assembled with 1 error(s), 0 warning(s)\n"},
    {"LSU0.LDIL I1, 0x10*2",
     "status 0\n"
         "S.text\n"
         "bytes c6408401c6408401c6408401820a200050\n"},
    {"LSU0.LDIL I1, 0x12345678",
     "status 0\n"
         "S.text\n"
         "bytes c6408401c6408401c6408401820a785650\n"},
    {"LSU0.LDIH I1, sym+4",
     "status 0\n"
         "S.text\n"
         "rela 14 202 sym 4\n"
         "bytes c6408401c6408401c6408401820b000050\n"},
    {"LSU0.LDIH I1, b-a",
     "status 0\n"
         "S.text\n"
         "bytes c6408401c6408401c6408401820b040050\n"},
    {"LSU0.LDIH I1, .La-2",
     "status 0\n"
         "S.text\n"
         "rela 14 202  6\n"
         "bytes c6408401c6408401c6408401820b000050\n"},
    {"LSU0.LDA.32 I1, 3, sym+4",
     "status 0\n"
         "corvAsm: WARNING 10: Unaligned target instruction might generate a stall (> 128 bits): 136. in file <c.s> at line 9\n"
         "corvAsm: INFO: File <c.s> assembled successfully with 1 warning(s)\n"
         "S.text\n"
         "rela 14 207 sym 4\n"
         "bytes c6408401c6408401c6408401c2103a000050\n"},
    {"LSU0.LDA.32 I1, 3, b-a",
     "status 0\n"
         "corvAsm: WARNING 10: Unaligned target instruction might generate a stall (> 128 bits): 136. in file <c.s> at line 9\n"
         "corvAsm: INFO: File <c.s> assembled successfully with 1 warning(s)\n"
         "S.text\n"
         "bytes c6408401c6408401c6408401c2103a020050\n"},
    {"LSU0.LDA.32 I1, 3, 4+sym",
     "status 0\n"
         "corvAsm: WARNING 10: Unaligned target instruction might generate a stall (> 128 bits): 136. in file <c.s> at line 9\n"
         "corvAsm: INFO: File <c.s> assembled successfully with 1 warning(s)\n"
         "S.text\n"
         "rela 14 207 sym 4\n"
         "bytes c6408401c6408401c6408401c2103a000050\n"},
    {"LSU0.LDA.32 I1, sym, 4",
     "status 1\n"
         "corvAsm: ERROR: Invalid memory segment parameter: SYM in file <c.s> at line 9\n"
         "corvAsm: INFO: File <c.s> assembled with 1 error(s), 0 warning(s)\n"},
    {"LSU1.STA.8 I4, WINDOW_A, .La+1",
     "status 0\n"
         "corvAsm: WARNING 10: Unaligned target instruction might generate a stall (> 128 bits): 136. in file <c.s> at line 9\n"
         "corvAsm: INFO: File <c.s> assembled successfully with 1 warning(s)\n"
         "S.text\n"
         "rela 14 207  9\n"
         "bytes c6408401c6408401c6408401c9440e000050\n"},
    {"BRU.BRA sym",
     "status 0\n"
         "corvAsm: WARNING 40: There are side effects after delay slots, remaining latency cycles: 13 in file <c.s> at line 9\n"
         "corvAsm: INFO: File <c.s> assembled successfully with 1 warning(s)\n"
         "S.text\n"
         "rela 13 204 sym 0\n"
         "bytes c6408401c6408401c6408401c704000150\n"},
    {"BRU.BRA sym+1",
     "status 1\n"
         "corvAsm: WARNING 40: There are side effects after delay slots, remaining latency cycles: 13 in file <c.s> at line 9\n"
         "corvAsm: ERROR: Expression sym+1 cannot be stored in the field of this instruction in file <c.s> at line 9\n"
         "corvAsm: INFO: File <c.s> assembled with 1 error(s), 1 warning(s)\n"},
    {"BRU.BRA 1+sym",
     "status 1\n"
         "corvAsm: WARNING 40: There are side effects after delay slots, remaining latency cycles: 13 in file <c.s> at line 9\n"
         "corvAsm: ERROR: Expression 1+sym cannot be stored in the field of this instruction in file <c.s> at line 9\n"
         "corvAsm: INFO: File <c.s> assembled with 1 error(s), 1 warning(s)\n"},
    {"BRU.BRA b-a",
     "status 1\n"
         "corvAsm: WARNING 40: There are side effects after delay slots, remaining latency cycles: 13 in file <c.s> at line 9\n"
         "corvAsm: ERROR: Expression b-a cannot be stored in the field of this instruction in file <c.s> at line 9\n"
         "corvAsm: INFO: File <c.s> assembled with 1 error(s), 1 warning(s)\n"},
    {"BRU.BRA .La",
     "status 0\n"
         "corvAsm: WARNING 40: There are side effects after delay slots, remaining latency cycles: 13 in file <c.s> at line 9\n"
         "corvAsm: INFO: File <c.s> assembled successfully with 1 warning(s)\n"
         "S.text\n"
         "rela 13 204  8\n"
         "bytes c6408401c6408401c6408401c704000150\n"},
    {"BRU.BRA (sym)",
     "status 1\n"
         "corvAsm: ERROR: Invalid operator sym in file <c.s> at line 9\n"
         "corvAsm: WARNING 40: There are side effects after delay slots, remaining latency cycles: 13 in file <c.s> at line 9\n"
         "corvAsm: INFO: File <c.s> assembled with 1 error(s), 1 warning(s)\n"},
    {"BRU.BRA sym*2",
     "status 1\n"
         "corvAsm: WARNING 40: There are side effects after delay slots, remaining latency cycles: 13 in file <c.s> at line 9\n"
         "corvAsm: ERROR: Expression sym*2 cannot be stored in the field of this instruction in file <c.s> at line 9\n"
         "corvAsm: INFO: File <c.s> assembled with 1 error(s), 1 warning(s)\n"},
    {"IAU.ADD I1, I2, sym",
     "status 1\n"
         "corvAsm: ERROR: Invalid number <sym> in file <c.s> at line 9\n"
         "corvAsm: INFO: File <c.s> assembled with 1 error(s), 0 warning(s)\n"},
    {"IAU.ADD I1, I2, sym+1",
     "status 1\n"
         "corvAsm: ERROR: Invalid number <sym+1> in file <c.s> at line 9\n"
         "corvAsm: INFO: File <c.s> assembled with 1 error(s), 0 warning(s)\n"},
    {"IAU.ADD I1, I2, 4+sym",
     "status 1\n"
         "corvAsm: ERROR: Expression 4+sym cannot be stored in the field of this instruction in file <c.s> at line 9\n"
         "corvAsm: INFO: File <c.s> assembled with 1 error(s), 0 warning(s)\n"},
    {"IAU.ADD I1, I2, 4+5",
     "status 0\n"
         "S.text\n"
         "bytes c6408401c6408401c6408401c640848450\n"},
    {"IAU.ADD I1, I2, b-a",
     "status 1\n"
         "corvAsm: ERROR: Invalid number <b-a> in file <c.s> at line 9\n"
         "corvAsm: INFO: File <c.s> assembled with 1 error(s), 0 warning(s)\n"},
    {"IAU.ADD I1, I2, (4)",
     "status 0\n"
         "S.text\n"
         "bytes c6408401c6408401c6408401c640048250\n"},
    {"IAU.ADD I1, I2, 4+.5",
     "status 1\n"
         "corvAsm: ERROR: Invalid number <4+.5> in file <c.s> at line 9\n"
         "corvAsm: INFO: File <c.s> assembled with 1 error(s), 0 warning(s)\n"},
};

// Names declared by directives: a name that stands for an expression over
// two names is computed before the object is written (an error when a name
// in it is defined nowhere, the first such name reported) and never reaches
// the object; any other name is the linker's.
const SymbolFormCase DECLARED_NAME_CASES[] = {
    {".weak b-a",
     "status 0\n"
         "S.data\n"
         "bytes 01000000020000000300000004000000\n"
         "symbol a 0 1 1\n"
         "symbol b 0 1 1\n"},
    {".weak a+4",
     "status 0\n"
         "S.data\n"
         "bytes 01000000020000000300000004000000\n"
         "symbol a 0 1 1\n"
         "symbol b 0 1 1\n"
         "symbol a+4 0 2 0\n"},
    {".size b-a, 4",
     "status 0\n"
         "S.data\n"
         "bytes 01000000020000000300000004000000\n"
         "symbol a 0 1 1\n"
         "symbol b 0 1 1\n"},
    {".weak b-nowhere",
     "status 1\n"
         "corvAsm: ERROR: Local symbol nowhere not defined\n"
         "corvAsm: INFO: File <c.s> assembled with 1 error(s), 0 warning(s)\n"},
    {".weak nowhere-b+4",
     "status 1\n"
         "corvAsm: ERROR: Local symbol nowhere not defined\n"
         "corvAsm: INFO: File <c.s> assembled with 1 error(s), 0 warning(s)\n"},
    {".type 0xa+a-nowhere, @object",
     "status 1\n"
         "corvAsm: ERROR: Local symbol nowhere not defined\n"
         "corvAsm: INFO: File <c.s> assembled with 1 error(s), 0 warning(s)\n"},
    {".weak 0xa+nowhere-b",
     "status 1\n"
         "corvAsm: ERROR: Local symbol nowhere not defined\n"
         "corvAsm: INFO: File <c.s> assembled with 1 error(s), 0 warning(s)\n"},
    {".weak nowhere-elsewhere",
     "status 1\n"
         "corvAsm: ERROR: Local symbol nowhere not defined\n"
         "corvAsm: INFO: File <c.s> assembled with 1 error(s), 0 warning(s)\n"},
    {".weak b-a, a-nowhere",
     "status 1\n"
         "corvAsm: ERROR: Local symbol nowhere not defined\n"
         "corvAsm: INFO: File <c.s> assembled with 1 error(s), 0 warning(s)\n"},
    {".size .Lnowhere+4, 4",
     "status 1\n"
         "corvAsm: ERROR: Local symbol .Lnowhere not defined\n"
         "corvAsm: INFO: File <c.s> assembled with 1 error(s), 0 warning(s)\n"},
    {".size .La+4, 4",
     "status 0\n"
         "S.data\n"
         "bytes 01000000020000000300000004000000\n"
         "symbol a 0 1 1\n"
         "symbol b 0 1 1\n"},
    // A quoted name keeps its blanks, commas and quotes: each whole text
    // between two signs is one term, and one that holds them names nothing,
    // even where its words are defined symbols.
    {".size \".La b+4\", 4",
     "status 1\n"
         "corvAsm: ERROR: Local symbol .La b not defined\n"
         "corvAsm: INFO: File <c.s> assembled with 1 error(s), 0 warning(s)\n"},
    {".size \"a, b-4\", 4",
     "status 1\n"
         "corvAsm: ERROR: Local symbol a, b not defined\n"
         "corvAsm: INFO: File <c.s> assembled with 1 error(s), 0 warning(s)\n"},
    {".weak \"b\"a",
     "status 1\n"
         "corvAsm: ERROR: Local symbol \"b\"a not defined\n"
         "corvAsm: INFO: File <c.s> assembled with 1 error(s), 0 warning(s)\n"},
    {".weak \"b\"-a",
     "status 1\n"
         "corvAsm: ERROR: Local symbol \"b\" not defined\n"
         "corvAsm: INFO: File <c.s> assembled with 1 error(s), 0 warning(s)\n"},
};

// The statements declare names and store nothing, so an accepted row keeps the sixteen bytes of
// the prologue. The rows share one test, and the check inside does not stop the loop, so one run
// reports every row that differs.
TEST(SymbolExpressionForms, DeclaredNamesAreComputedOrLeftToTheLinker) {
    for (const SymbolFormCase& c : DECLARED_NAME_CASES) {
        // The symbol list asked for by the last argument is what separates the two outcomes. After
        // ".weak b-a" the list holds a and b alone, since the name was computed. After ".weak a+4"
        // it also holds "a+4" as a weak undefined symbol. Without the list the two rows would give
        // the same summary.
        EXPECT_EQ(symbolFormRunSummary("c.s", std::string(SYMBOL_FORM_DATA_PROLOGUE) + c.line + "\n", true), c.expected)
            << c.line;
    }
}

// GoogleTest finds this function through the namespace of the type, so it has to stay in the same
// namespace as the struct. Without it a parameter is shown as its raw bytes, here two pointers
// whose values can change from one run to the next. The statement alone is enough to tell which
// row is meant.
void PrintTo(const SymbolFormCase& c, std::ostream* out) { *out << c.line; }

// Each row is a test of its own, so that the rows spread over the shards.
class DataWordForm : public testing::TestWithParam<SymbolFormCase> {};

// Compares the whole summary at once, so a row checks the exit status, the messages, the
// relocations and the bytes together. The statement is printed on failure because the test's own
// name carries nothing but the row's number.
TEST_P(DataWordForm, StoresRelocatesOrRefusesItsShape) {
    EXPECT_EQ(dataCaseSummary(GetParam()), GetParam().expected) << GetParam().line;
}

// The tests are numbered by position from 0, so a row put in the middle of the table renumbers
// those after it, and a filter written for one number then picks another row. Adding rows at the
// end keeps the earlier numbers.
INSTANTIATE_TEST_SUITE_P(Rows, DataWordForm, testing::ValuesIn(DATA_WORD_CASES));

// A fixture of its own keeps the code table apart from the data table. Parameters are attached to
// a fixture, so with a single one each test body would run over the rows of both tables.
class ImmediateOrBranchForm : public testing::TestWithParam<SymbolFormCase> {};

// Goes through the code prologue, so the same written shape can have another answer here than in a
// data word. For example, "1+sym" gives a relocation with addend 1 here and an error there.
TEST_P(ImmediateOrBranchForm, RelocatesOrRefusesItsShape) {
    EXPECT_EQ(codeCaseSummary(GetParam()), GetParam().expected) << GetParam().line;
}

// The prefix "Rows" can be used again because the full test name also holds the fixture's name,
// which keeps the two sets apart.
INSTANTIATE_TEST_SUITE_P(Rows, ImmediateOrBranchForm, testing::ValuesIn(IMMEDIATE_CASES));

// A difference of two labels with numbers added or taken away anywhere after
// its first name ("end - start - 4") is the number it computes to: the same
// bytes as that number written in its place and no relocation, in data
// words of two widths and in an instruction field, on a chip of each
// generation. e is 8 bytes after s.
struct DifferenceFormCase {
    // May name s and e only, the two labels that the source templates define. Any other name would
    // be undefined, and the run would fail.
    const char* form;
    // Written without a sign, as an unsigned 32-bit value: -1 is "0xFFFFFFFF". The test of sizes
    // reads it with std::stoul in base 0 as well, and there "-1" would become the largest unsigned
    // long, which need not be the 32-bit value that the symbol list shows.
    const char* number;      // the value, written as a number
    // Rows with blanks are kept out of the instruction because an operand like "sym + 4" is
    // refused there for its number of parameters. The test of sizes reuses this type but does not
    // read this member.
    bool inInstruction;      // an instruction operand holds no blank
};

// With s at 0 and e at 8, "e - 4 - s + 1" is 8 - 4 - 0 + 1 = 5, and "s-e+0x10" is -8 + 16 = 8.
// "e-s-9" is -1, which covers a result below zero. The twelve forms come to five different
// numbers, so many of them share a reference run.
const DifferenceFormCase DIFFERENCE_FORM_CASES[] = {
    {"e-s-4", "4", true},        {"e - s - 4", "4", false},     {"e-s-0x4", "4", true},
    {"e-4-s", "4", true},        {"e+4-s", "12", true},         {"e-s+6-2", "12", true},
    {"e - 4 - s + 1", "5", false}, {"e-s+4", "12", true},       {"e-s+-4", "4", true},
    {"e-s", "8", true},          {"e-s-9", "0xFFFFFFFF", true}, {"s-e+0x10", "8", true},
};

// Puts the operand in place of every "@" of the template, so one template can use it at several
// widths. A template can't hold an "@" of its own, such as the one in "@object", because it would
// be replaced too.
std::string withOperand(const char* text, const std::string& operand) {
    std::string source = text;
    // The search goes on after the text just put in, so an operand that itself held an "@" would
    // not be replaced again without end.
    for (size_t at = source.find('@'); at != std::string::npos; at = source.find('@', at + operand.size()))
        source.replace(at, 1, operand);
    return source;
}

// One chip per test, so that each test stays short under the sanitizers;
// a reference source shared by several forms is assembled once.
class DifferenceForms : public testing::TestWithParam<const char*> {};

// Assembles each form and the plain number in the same template and compares the two summaries.
// The assembler's own output for the number is the reference, so no bytes have to be written down
// for each chip.
TEST_P(DifferenceForms, WithNumbersAnywhereStoreTheNumberTheyComputeTo) {
    const char* chip = GetParam();
    // Two words put e at offset 8. The operand is stored once as a word and once as a short, and
    // the word after them shows that both items kept their width, since a wrong width would move
    // it.
    const char dataSource[] = ".data\ns:\n.word 1\n.word 2\ne:\n.word @\n.short @\n.word 3\n";
    // Two four-byte instructions put e at offset 8 here too, so the numbers in the table hold for
    // both templates.
    const char codeSource[] = ".code\ns:\nIAU.ADD I1, I2, I3\nIAU.ADD I1, I2, I3\ne:\nLSU0.LDIL I1, @\nNOP 6\n";
    // Keyed by the whole source text, which already contains the number, so "e-s-4" and "e-4-s"
    // meet at the same entry for 4. The chip is not part of the key because the map lives inside
    // one test, and a test runs one chip.
    std::map<std::string, std::string> references;
    // Returns a reference into the map. That stays valid while later forms add entries, because
    // inserting into a std::map does not move the elements it already holds.
    const auto reference = [&](const char* name, const std::string& source) -> const std::string& {
        auto found = references.find(source);
        // The lookup comes first so that the assembler runs only for a source not seen before.
        // Calling emplace straight away would run it each time, since its arguments are worked out
        // before the map looks for the key.
        if (found == references.end())
            found = references.emplace(source, symbolFormRunSummary(name, source, false, {chip})).first;
        return found->second;
    };
    for (const DifferenceFormCase& c : DIFFERENCE_FORM_CASES) {
        // The form and its reference are assembled under the same file name, because messages
        // quote that name and two names would make equal runs look different.
        const std::string data = symbolFormRunSummary("d.s", withOperand(dataSource, c.form), false, {chip});
        EXPECT_EQ(data, reference("d.s", withOperand(dataSource, c.number))) << c.form;
        // Equality alone would also hold if both runs failed with the same message. This asks for
        // a summary that starts with status 0, so the agreement is about stored bytes.
        EXPECT_EQ(data.rfind("status 0\n", 0), 0u) << c.form << "\n" << data;
        EXPECT_EQ(data.find("rela"), std::string::npos) << c.form;
        // Forms with blanks end here, after their check as data.
        if (!c.inInstruction) continue;
        const std::string code = symbolFormRunSummary("i.s", withOperand(codeSource, c.form), false, {chip});
        EXPECT_EQ(code, reference("i.s", withOperand(codeSource, c.number))) << c.form;
        EXPECT_EQ(code.rfind("status 0\n", 0), 0u) << c.form << "\n" << code;
        EXPECT_EQ(code.find("rela"), std::string::npos) << c.form;
    }
}

// Each option becomes one test, and its text is handed unchanged to the assembler. Another chip is
// added by another "-cv:" option in this list.
INSTANTIATE_TEST_SUITE_P(Chips, DifferenceForms, testing::Values("-cv:cv6392", "-cv:cv6752"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             // Skips the four characters "-cv:", so the test is named "cv6392".
                             // GoogleTest accepts only letters, digits and underscores in such a
                             // name, so the whole option could not serve. An option with a prefix
                             // of another length would be cut in the wrong place.
                             return std::string(info.param + 4);
                         });

// The difference of two labels of different sections has no value until
// the linker places the sections: refused at its line, the file failing
// with no object, instead of stored as the distance of two offsets that
// count from different places. Within one section it is a number.
TEST(SymbolExpressionForms, DifferencesAcrossSectionsAreRefusedAtTheirLines) {
    // Holds whole sources and the standard output alone, with no status line, because this test
    // runs the assembler directly and checks status, streams and object one by one.
    struct AcrossCase {
        const char* source;
        const char* expected;
    };
    const AcrossCase cases[] = {
        {".data\na:\n.word 0\n.data .other\n.word 0\nc:\n.word c-a\n.short c-a-4\n",
         "corvAsm: ERROR: Symbols from expression c-a are defined in different sections in file <x.s> at line 7\n"
         "corvAsm: ERROR: Symbols from expression c-a-4 are defined in different sections in file <x.s> at line 8\n"
         "corvAsm: INFO: File <x.s> assembled with 2 error(s), 0 warning(s)\n"},
        {".data\na:\n.word 0\n.code\nf:\nIAU.ADD I1, I2, I3\nLSU0.LDIL I1, a-f\nNOP 6\n",
         "corvAsm: ERROR: Symbols from expression a-f are defined in different sections in file <x.s> at line 7\n"
         "corvAsm: INFO: File <x.s> assembled with 1 error(s), 0 warning(s)\n"},
        {".code\nf:\nIAU.ADD I1, I2, I3\nLSU0.LDIL I1, .La-f-4\nNOP 6\n.data\n.word 0\n.La:\n",
         "corvAsm: ERROR: Symbols from expression .La-f-4 are defined in different sections in file <x.s> at line 4\n"
         "corvAsm: INFO: File <x.s> assembled with 1 error(s), 0 warning(s)\n"},
    };
    for (const AcrossCase& c : cases) {
        TempFolder folder;
        folder.write("x.s", c.source);
        // Stands for the object of an earlier run. Starting from an empty folder would show that
        // no object was written, but not that an old one is gone after a failure, when a later
        // build step could take it for the result.
        folder.write("x.o", "an object of an earlier run");
        const RunResult run = runAssembler({"x.s"}, folder.path());
        EXPECT_EQ(run.output, c.expected) << c.source;
        // The exit status is the number of errors. The search gives 1 for the case whose text says
        // "2 error" and 0 for the others, so the status expected is 2 or 1. A case with three
        // errors would need another way to work this out.
        EXPECT_EQ(run.status, 1 + static_cast<int>(std::string(c.expected).find("2 error") != std::string::npos))
            << c.source;
        // The messages belong on standard output. A summary would not show a change of stream,
        // because it joins the two texts.
        EXPECT_EQ(run.errorOutput, "") << c.source;
        EXPECT_FALSE(folder.exists("x.o")) << c.source;
    }
    // The accepted counterpart within one section: c is at 8 and a at 0, so the word is 08000000
    // and the short is 8 - 4 = 4, written 0400, after the eight zero bytes of the two words.
    EXPECT_EQ(symbolFormRunSummary("x.s", ".data\na:\n.word 0\n.word 0\nc:\n.word c-a\n.short c-a-4\n"),
              "status 0\nS.data\nbytes 0000000000000000080000000400\n");
}

// Whole files of the shapes, as the differential runs also assemble them:
// the accepted ones give an object, the refused ones every message in order.
TEST(SymbolExpressionForms, WholeFilesOfEveryShapeGiveTheirExpectedRuns) {
    // The path comes from a source directory fixed at build time, so the test finds its files
    // whatever folder it is started from. Each name stands for a pair, a ".s" source and an
    // ".expected" text.
    const std::filesystem::path folder = std::filesystem::path(CORVASM_SOURCE_DIR) / "tests" / "e2e" / "symbol_expressions";
    for (const char* name : {"data_words", "data_word_faults", "immediates", "immediate_faults"}) {
        const std::string source = readWholeFile(folder / (std::string(name) + ".s"));
        // Has to hold the exact text of a summary, from the "status" line to the last newline.
        // Messages in it name the file without a folder, since the source is copied under its bare
        // name into the folder of the run.
        const std::string expected = readWholeFile(folder / (std::string(name) + ".expected"));
        // An empty source would say nothing about the shapes, so it is reported as such instead of
        // as a difference in the summary. This check ends the whole test, and the names after it
        // are not tried.
        ASSERT_FALSE(source.empty()) << name;
        EXPECT_EQ(symbolFormRunSummary(std::string(name) + ".s", source), expected) << name;
    }
}

// Whole files of sizes and of names standing for expressions, with the
// symbols they leave in the object.
TEST(SymbolExpressionForms, WholeFilesOfSizesAndExpressionNamesGiveTheirExpectedRuns) {
    // Uses the same folder and the same pairs of files as the test above, but its expected texts
    // go on with the symbol lines.
    const std::filesystem::path folder = std::filesystem::path(CORVASM_SOURCE_DIR) / "tests" / "e2e" / "symbol_expressions";
    for (const char* name : {"sizes", "size_faults", "expression_symbols"}) {
        const std::string source = readWholeFile(folder / (std::string(name) + ".s"));
        const std::string expected = readWholeFile(folder / (std::string(name) + ".expected"));
        ASSERT_FALSE(source.empty()) << name;
        // The last argument adds the symbols. An accepted file's expected text then ends with
        // lines of name, size, binding and section index, where a size, or an expression name that
        // stayed in the object, can be seen.
        EXPECT_EQ(symbolFormRunSummary(std::string(name) + ".s", source, true), expected) << name;
    }
}

// The run of a source with the operand written one way put in the place of
// "@", and the operand's text in its messages put back as "@", so that the
// runs of two spellings of one value compare whole.
std::string operandRunSummary(const char* source, const std::string& written, const char* chip) {
    // The symbol list is on so that the caller can see whether the operand's text ended up as a
    // symbol in the object.
    const std::string summary = symbolFormRunSummary("u.s", withOperand(source, written), true, {chip});
    // Matches the way a message quotes an operand: a colon and a blank before it, " in file" after
    // it. With both ends fixed, the operand "1" matches ": 1 in file" but not ": 13 in file".
    const std::string quoted = ": " + written + " in file";
    std::string result;
    size_t lineStart = 0;
    while (lineStart < summary.size()) {
        size_t lineEnd = summary.find('\n', lineStart);
        // Moves past the newline so that it stays with its line and the pieces join to the same
        // text again. A last line without a newline runs to the end of the summary, which also
        // ends the loop.
        lineEnd = lineEnd == std::string::npos ? summary.size() : lineEnd + 1;
        std::string line = summary.substr(lineStart, lineEnd - lineStart);
        const size_t at = line.rfind(quoted);
        // Only error lines are changed. A warning can end in a number of its own, as in "remaining
        // latency cycles: 13 in file", and that must not be taken for an operand of 13. With "~3"
        // and "-4", an error that quotes either one becomes ": @ in file", and the two runs
        // compare equal.
        if (line.rfind("corvAsm: ERROR:", 0) == 0 && at != std::string::npos) line.replace(at, quoted.size(), ": @ in file");
        result += line;
        lineStart = lineEnd;
    }
    return result;
}

// An expression of numbers that begins with an operator ("~3", "!0") in an
// immediate that may name a symbol is the number it computes to, like one
// that begins with a number: the same bytes, or the same message, as that
// number written plainly, and never a symbol named by its text. Each line
// stands alone in its code, on a chip of each generation.
TEST(SymbolExpressionForms, UnaryConstantsInSymbolFieldsAreTheNumbersTheyComputeTo) {
    struct UnaryCase {
        const char* source;  // "@" stands for the operand
        // The expression as written, beginning with "~" or "!", the signs that could be mistaken
        // for the start of a symbol's name.
        const char* unary;
        // The value worked out by hand: ~3 is -4, !0 is 1, !7 is 0, ~0xFFFF is -65536, and
        // ~0xFFFFFFF0 is 15 in 32 bits.
        const char* plain;
    };
    // The rows cover the two halves of a constant load, the segment and the offset of a load, and
    // a branch target. The sources define no label, so any symbol in the list could come only from
    // the operand.
    const UnaryCase cases[] = {
        {".code\nLSU0.LDIL I1, @\nNOP 6\n", "~3", "-4"},
        {".code\nLSU0.LDIL I1, @\nNOP 6\n", "!0", "1"},
        {".code\nLSU0.LDIL I1, @\nNOP 6\n", "!7", "0"},
        {".code\nLSU0.LDIH I1, @\nNOP 6\n", "~0", "-1"},
        {".code\nLSU0.LDIH I1, @\nNOP 6\n", "~0xFFFF", "-65536"},
        {".code\nLSU0.LDA.32 I1, 0, @\nNOP 6\n", "~3", "-4"},
        {".code\nLSU0.LDA.32 I1, 0, @\nNOP 6\n", "~0xFFFFFFF0", "15"},
        {".code\nLSU0.LDA.32 I1, @, 5\nNOP 6\n", "~3", "-4"},
        {".code\nBRU.BRA @\nNOP 6\n", "~3", "-4"},
        {".code\nBRU.BRA @\nNOP 6\n", "!0", "1"},
    };
    for (const char* chip : {"-cv:cv6392", "-cv:cv6752"}) {
        for (const UnaryCase& c : cases) {
            // No status is asked for, since a number that does not fit its field may be refused.
            // What counts is that the unary form meets the same end as the plain one, with the
            // same message once the operand's text is masked.
            const std::string unary = operandRunSummary(c.source, c.unary, chip);
            EXPECT_EQ(unary, operandRunSummary(c.source, c.plain, chip)) << chip << " " << c.source << c.unary;
            EXPECT_EQ(unary.find("rela"), std::string::npos) << chip << " " << c.source << c.unary << "\n" << unary;
            // Looks for the lines of the symbol list, which begin with this word. It also matches
            // messages such as "Local symbol ... not defined", so a run that took the operand for
            // a name fails here whether it was accepted or refused.
            EXPECT_EQ(unary.find("symbol "), std::string::npos) << chip << " " << c.source << c.unary << "\n" << unary;
        }
    }
}

// Operators without a number to work on are refused by the evaluator, as
// the same text after a number is, instead of naming a symbol.
TEST(SymbolExpressionForms, OperatorsWithoutOperandsInSymbolFieldsAreRefused) {
    const SymbolFormCase cases[] = {
        {".code\nLSU0.LDIL I1, ~\nNOP 6\n",
         "status 1\n"
         "corvAsm: ERROR: Too many operators in file <u.s> at line 2\n"
         "corvAsm: INFO: File <u.s> assembled with 1 error(s), 0 warning(s)\n"},
        {".code\nLSU0.LDIL I1, ~~3\nNOP 6\n",
         "status 1\n"
         "corvAsm: ERROR: Invalid operator ~~ in file <u.s> at line 2\n"
         "corvAsm: INFO: File <u.s> assembled with 1 error(s), 0 warning(s)\n"},
        {".code\nBRU.BRA -~3\nNOP 6\n",
         "status 1\n"
         "corvAsm: ERROR: Invalid operator -~ in file <u.s> at line 2\n"
         "corvAsm: INFO: File <u.s> assembled with 1 error(s), 0 warning(s)\n"},
    };
    // The symbol list is asked for, but a refused run ends its summary at the messages. The list
    // would show up only if a row were accepted by mistake, and would then tell which name was
    // made of the operand.
    for (const SymbolFormCase& c : cases) EXPECT_EQ(symbolFormRunSummary("u.s", c.line, true), c.expected) << c.line;
}

// A size given as the difference of two labels with numbers added or taken
// away anywhere after the first name is the number it computes to, as the
// same difference in a data word is: the symbol's size equals that number
// written as the size. e is 8 bytes after s.
TEST(SymbolExpressionForms, SizesOfDifferencesWithNumbersAreTheNumbersTheyComputeTo) {
    // Two four-byte instructions put e at 8, and the size directive comes last, when both labels
    // are known. The size is given to s, the symbol looked up below.
    const char source[] = ".code\ns:\nIAU.ADD I1, I2, I3\nIAU.ADD I1, I2, I3\ne:\nNOP 6\n.size s, @\n";
    // A directive's operand may hold blanks, as "e - s - 0x4" does, so the flag about instructions
    // has no part here and its value is not read.
    const DifferenceFormCase cases[] = {
        {"e-s", "8", true},       {"e-s-4", "4", true},          {"e-4-s", "4", true},
        {"e-s+6-2", "12", true},  {"e+4-s", "12", true},         {"e - s - 0x4", "4", true},
        {"e-s-9", "0xFFFFFFFF", true}, {"s-e+0x10", "8", true},
    };
    for (const DifferenceFormCase& c : cases) {
        const std::string difference = symbolFormRunSummary("z.s", withOperand(source, c.form), true);
        // The same source with the plain number is the reference, so the section bytes and the
        // other symbols have to agree as well as the size.
        EXPECT_EQ(difference, symbolFormRunSummary("z.s", withOperand(source, c.number), true)) << c.form;
        // Equal summaries could also mean that both runs dropped the size, so the value itself is
        // looked for. Base 0 lets std::stoul read both "12" and "0xFFFFFFFF", the latter as
        // 4294967295. The newline in front and the blank behind keep 4 from matching inside a
        // longer name or number.
        EXPECT_NE(difference.find("\nsymbol s " + std::to_string(std::stoul(c.number, nullptr, 0)) + " "),
                  std::string::npos)
            << c.form << "\n" << difference;
    }
}

// A size of labels of two sections, or of a label defined nowhere, is
// refused as the same difference in a data word is.
TEST(SymbolExpressionForms, SizesOfDifferencesAcrossSectionsOrOfUndefinedLabelsAreRefused) {
    const char prologue[] = ".data\nd:\n.word 0\n.code\ns:\nIAU.ADD I1, I2, I3\nNOP 6\n";
    const SymbolFormCase cases[] = {
        {".size s, d-s-4",
         "status 1\n"
         "corvAsm: ERROR: Symbols from expression d-s-4 are defined in different sections in file <v.s> at line 8\n"
         "corvAsm: INFO: File <v.s> assembled with 1 error(s), 0 warning(s)\n"},
        {".data\n.word d-s-4",
         "status 1\n"
         "corvAsm: ERROR: Symbols from expression d-s-4 are defined in different sections in file <v.s> at line 9\n"
         "corvAsm: INFO: File <v.s> assembled with 1 error(s), 0 warning(s)\n"},
        {".size s, d-4-s",
         "status 1\n"
         "corvAsm: ERROR: Symbols from expression d-4-s are defined in different sections in file <v.s> at line 8\n"
         "corvAsm: INFO: File <v.s> assembled with 1 error(s), 0 warning(s)\n"},
        {".size s, s-nowhere-4",
         "status 1\n"
         "corvAsm: ERROR: Symbol nowhere not defined in file <v.s> at line 8\n"
         "corvAsm: INFO: File <v.s> assembled with 1 error(s), 0 warning(s)\n"},
        {".size s, nowhere+4-s",
         "status 1\n"
         "corvAsm: ERROR: Symbol nowhere not defined in file <v.s> at line 8\n"
         "corvAsm: INFO: File <v.s> assembled with 1 error(s), 0 warning(s)\n"},
    };
    for (const SymbolFormCase& c : cases)
        EXPECT_EQ(symbolFormRunSummary("v.s", std::string(prologue) + c.line + "\n", true), c.expected) << c.line;
}

// What a difference is, its reading alone decides: a label whose name reads
// as a difference ("b-a") neither takes the place of the difference nor
// changes it, whether it is defined before the word or after.
TEST(SymbolExpressionForms, ALabelNamedLikeADifferenceLeavesTheDifferenceItsValue) {
    // The first source defines "b-a" before the words that use the difference, and the second one
    // after them. The third has labels named .5 and .6, so ".6-.5" must be read as two names 4
    // bytes apart and not as a sum of fractions. Each difference is written with and without
    // blanks.
    const char* sources[] = {
        ".data\na:\n.word 1\nb:\n.word 2\nb-a:\n.word b-a\n.word b - a\n",
        ".data\na:\n.word 1\nb:\n.word 2\n.word b-a\n.word b - a\nb-a:\n",
        ".data\n.5:\n.word 1\n.6:\n.word 2\n.word .6-.5\n.word .6 - .5\n",
    };
    for (const char* source : sources) {
        // Every source comes to the words 1, 2, 4 and 4. Had the label "b-a" taken the place of
        // the difference, there would be a relocation line or the label's offset 8 instead of 4.
        const std::string summary = symbolFormRunSummary("w.s", source);
        EXPECT_EQ(summary, "status 0\nS.data\nbytes 01000000020000000400000004000000\n") << source;
    }
}

// Once a symbol of an expression is found defined nowhere, the words of
// the differences (computed or not) never become relocations of an object
// kept despite the error; the other relocations stay.
TEST(SymbolExpressionForms, DifferencesNeverBecomeRelocationsOfAKeptObject) {
    TempFolder folder;
    // The word list starts at offset 4, so b-a, a-nowhere, b-a+1 and sym stand at 4, 8, 12 and 16.
    // Only the last is a plain name. In the code, f-a spans two sections, yet the undefined name
    // is the single error expected.
    folder.write("k.s",
                 ".data\na:\n.word 1\nb:\n.word b-a, a-nowhere, b-a+1, sym\n.short b-a\n"
                 ".code\nf:\nIAU.ADD I1, I2, I3\nLSU0.LDIL I1, f-a\nLSU0.LDIH I1, b-a-0x10000\nNOP 6\n");
    // A failing run otherwise leaves no object, so this option is what makes the relocations of
    // such a run visible.
    const RunResult run = runAssembler({"-keepOutput", "k.s"}, folder.path());
    EXPECT_EQ(run.output,
              "corvAsm: ERROR: Local symbol nowhere not defined\n"
              "corvAsm: INFO: File <k.s> assembled with 1 error(s), 0 warning(s)\n");
    EXPECT_EQ(run.status, 1);
    // Ends the test if the object was not kept, since the reading below needs the file.
    ASSERT_TRUE(folder.exists("k.o"));
    const ReadElf elf = readElf(readFileBytes(folder / "k.o"));
    // Both instruction fields hold differences, so the code section must come out without a single
    // relocation.
    EXPECT_TRUE(elf.relas(".relaS.text").empty());
    const std::vector<ReadRela> data = elf.relas(".relaS.data");
    // The count is checked in a way that ends the test, because the lines below read the first
    // element. One record is expected, the word naming sym at offset 16. A second one would mean
    // that a difference was passed on to the linker.
    ASSERT_EQ(data.size(), 1u);
    EXPECT_EQ(data[0].offset, 16u);
    EXPECT_EQ(elf.symbols.at(data[0].symbol).name, "sym");
}

// A difference is checked when the object is written even when its
// instruction was left out for another fault, and an instruction field
// names it as written while a data word names it by its parts.
TEST(SymbolExpressionForms, DifferencesAreNamedAsWrittenInFieldsAndByTheirPartsInDataWords) {
    // In the second row e-s is 4, so both offsets come to 131076, above the limit of 131071, and
    // each message keeps its own spelling, 0x20000 or 131072. In the third, the data words are
    // named by their parts: "c - a + 0x4" becomes "c-a+4" and "c-4-a" becomes "c-a-4", while the
    // instruction keeps "c-4-a".
    const SymbolFormCase cases[] = {
        {".code\na:\nIAU.ADD I1, I2, I3\nLSU0.LDIL I1, a-nowhere || LSU0.LDIL I2, 5\nNOP 6\n",
         "status 2\n"
         "corvAsm: ERROR: LSU0 unit is used more than once in the same pipe in file <n.s> at line 4\n"
         "corvAsm: ERROR: Local symbol nowhere not defined\n"
         "corvAsm: INFO: File <n.s> assembled with 2 error(s), 0 warning(s)\n"},
        {".code\ns:\nIAU.ADD I1, I2, I3\ne:\nLSU0.LDA.32 I1, 0, e-s+0x20000\nLSU0.LDA.32 I1, 0, e-s+131072\nNOP 6\n",
         "status 2\n"
         "corvAsm: ERROR: Invalid operand(exceeds 131071): e-s+0x20000 in file <n.s> at line 5\n"
         "corvAsm: ERROR: Invalid operand(exceeds 131071): e-s+131072 in file <n.s> at line 6\n"
         "corvAsm: INFO: File <n.s> assembled with 2 error(s), 0 warning(s)\n"},
        {".data\na:\n.word 0\n.data .other\nc:\n.word c - a + 0x4\n.word c-4-a\n.code\nLSU0.LDIL I1, c-4-a\nNOP 6\n",
         "status 3\n"
         "corvAsm: ERROR: Symbols from expression c-a+4 are defined in different sections in file <n.s> at line 6\n"
         "corvAsm: ERROR: Symbols from expression c-a-4 are defined in different sections in file <n.s> at line 7\n"
         "corvAsm: ERROR: Symbols from expression c-4-a are defined in different sections in file <n.s> at line 9\n"
         "corvAsm: INFO: File <n.s> assembled with 3 error(s), 0 warning(s)\n"},
    };
    // The first member is again the whole source, passed without a prologue. The status at the
    // head of each expected text equals its number of errors, so a fault that hides another
    // changes the first line as well as the messages.
    for (const SymbolFormCase& c : cases) EXPECT_EQ(symbolFormRunSummary("n.s", c.line), c.expected) << c.line;
}

}  // namespace
