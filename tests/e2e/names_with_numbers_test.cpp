// A name with numbers added or taken away, refused or stored, as the built
// assembler gives it: a refusal names what is wrong as written, at its line,
// in every place that reads the expression (data words of each size,
// .label, .size, instruction immediates); and the numbers added to a name
// sum to no more than one number may hold, checked in the relocation that
// readelf lists.

#include <gtest/gtest.h>

#include <cstdio>
#include <regex>
#include <string>

#include "support/elf_reader.h"
#include "support/in_process_run.h"
#include "support/run_binary.h"

namespace {

struct NameWithNumbersCase {
    const char* line;      // the statement, at line 5
    const char* expected;  // the run's summary (see namesWithNumbersRun)
};

// s and e are four bytes apart in either section: e-s is 4.
const char DATA_PROLOGUE[] = ".data\ns:\n.word 1\ne:\n";
const char CODE_PROLOGUE[] = ".code\ns:\nIAU.ADD I1, I2, I3\ne:\n";

bool isCodeLine(const std::string& line) { return line.find('.') != 0; }

// The part of each relocation line of "readelf -rW" after the symbol's
// value: the name and the addend with its sign ("sym - 80000000").
std::string readelfRelocations(const TempFolder& folder) {
    const RunResult listing = runCommand("readelf -rW a.o", folder.path());
    static const std::regex RELOCATION_LINE("^[0-9a-f]{8}\\s+[0-9a-f]{8}\\s.*?\\s[0-9a-f]{8}\\s+(.*)$");
    std::string relocations;
    size_t lineStart = 0;
    while (lineStart < listing.output.size()) {
        size_t lineEnd = listing.output.find('\n', lineStart);
        if (lineEnd == std::string::npos) lineEnd = listing.output.size();
        const std::string line = listing.output.substr(lineStart, lineEnd - lineStart);
        std::smatch match;
        if (std::regex_match(line, match, RELOCATION_LINE)) relocations += "rela " + match[1].str() + "\n";
        lineStart = lineEnd + 1;
    }
    return relocations;
}

// The status and every line printed; for an object, each relocation as
// readelf lists it, the bytes the line stored in S.data and the size .size
// gave f.
std::string namesWithNumbersRun(const std::string& line) {
    TempFolder folder;
    const bool code = isCodeLine(line);
    folder.write("a.s", std::string(code ? CODE_PROLOGUE : DATA_PROLOGUE) + line + (code ? "\nNOP 6\n" : "\n"));
    const RunResult run = runAssemblerInProcess({"a.s"}, folder.path());
    std::string summary = "status " + std::to_string(run.status) + "\n" + run.output + run.errorOutput;
    if (run.status != 0 || !folder.exists("a.o")) return summary;
    summary += readelfRelocations(folder);
    const ReadElf elf = readElf(readFileBytes(folder / "a.o"));
    if (const ReadSection* data = elf.section("S.data"); data != nullptr && !code) {
        summary += "data";
        char digits[4];
        for (size_t i = 4; i < data->data.size(); ++i) {
            std::snprintf(digits, sizeof digits, "%02x", data->data[i]);
            summary += digits;
        }
        summary += "\n";
    }
    for (const ReadSymbol& symbol : elf.symbols)
        if (symbol.name == "f") summary += "size f " + std::to_string(symbol.size) + "\n";
    return summary;
}

std::string refusedAtLine5(const std::string& message) {
    return "status 1\ncorvAsm: ERROR: " + message +
           " in file <a.s> at line 5\ncorvAsm: INFO: File <a.s> assembled with 1 error(s), 0 warning(s)\n";
}

// One rule for every refused name with numbers: a term that is no number
// where one belongs is named as written; a sign with no number after it is
// named with the whole item; a text that begins with a number before its
// name is no expression a data word holds. The instruction immediates
// quote their operand whole, as they did.
TEST(NamesWithNumbers, ARefusalNamesWhatIsWrongAsWritten) {
    const struct {
        const char* line;
        const char* message;
    } cases[] = {
        // A sign with no number after it.
        {".word m+", "Invalid number <m+>"},
        {".word m-", "Invalid number <m->"},
        {".int m+-", "Invalid number <m+->"},
        {".long e-s+", "Invalid number <e-s+>"},
        {".short e-s-", "Invalid number <e-s->"},
        {".hword m+++4", "Invalid number <m+++4>"},
        {".byte e-s-", "Invalid number <e-s->"},
        {".label m+", "Invalid number <m+>"},
        // A number first, then a name.
        {".word -4+m", "Invalid expression"},
        {".word 4+m", "Invalid expression"},
        {".word 4+e-s", "Invalid expression"},
        {".short 0x10+e-s", "Invalid expression"},
        {".byte -4+e-s", "Invalid expression"},
        {".label -4+m", "Invalid expression"},
        // An integer past 32 bits taken away, named as one added is.
        {".word m-4294967296", "Invalid number <4294967296>"},
        {".label e-s-99999999999", "Invalid number <99999999999>"},
        // Guard rows: refusals that named what is wrong already.
        {".word m+x", "Invalid number <x>"},
        {".word e-s-4abc", "Invalid expression"},
        {".word m+4294967296", "Invalid number <4294967296>"},
        {".word m + x", "Invalid expression"},
        {".word e-s-t", "Invalid expression"},
        {".word e--s", "Invalid expression"},
        {".size f, e-s+x", "Invalid syntax"},
        {"LSU0.LDIL I1, m+", "Expression m+ cannot be stored in the field of this instruction"},
        {"LSU0.LDIL I1, 4294967296+m", "Expression 4294967296+m cannot be stored in the field of this instruction"},
        {"IAU.ADD I1, I2, m+", "Invalid number <m+>"},
        {"IAU.ADD I1, I2, -4+m", "Expression -4+m cannot be stored in the field of this instruction"},
        // No first side to look up: no symbol of the empty name.
        {".size f, -4+e-s", "Invalid expression. Should be a difference between labels/addresses"},
        {".size f, - e - s", "Invalid expression. Should be a difference between labels/addresses"},
    };
    for (const auto& c : cases) EXPECT_EQ(namesWithNumbersRun(c.line), refusedAtLine5(c.message)) << c.line;
}

// The numbers added to and taken from a name sum to what one number may
// hold there (4294967295 in magnitude), or the text is refused as one
// number past that is, in the same words: never stored as the sum cut to
// 32 bits. A sum that fits keeps its value, whatever the sums on the way.
TEST(NamesWithNumbers, TheirNumbersSumToNoMoreThanOneNumberHolds) {
    const NameWithNumbersCase cases[] = {
        {".word sym+2147483648+2147483648", ""},
        {".word sym-2147483648-2147483649", ""},
        {".word sym+0xFFFFFFFF+1", ""},
        {".word sym+-4294967295-1", ""},
        {".word e-s+4294967295+1", ""},
        {".byte e-4294967295-s-1", ""},
        {".label sym+2147483648+2147483648", ""},
        {".word sym+2147483648 +2147483648", ""},
        // Guard row: one number past 32 bits, refused in the same words.
        {".word sym+4294967296", "Invalid number <4294967296>"},
        {".size f, e-s+4294967295+1", "Invalid syntax"},
        {".size f, e-s-2147483648-2147483648", "Invalid syntax"},
        {".size f, e-s+4294967296", "Invalid syntax"},  // guard row
        {"LSU0.LDIL I1, sym+2147483648+2147483648",
         "Expression sym+2147483648+2147483648 cannot be stored in the field of this instruction"},
        {"LSU0.LDIH I1, e-s+4294967295+1",
         "Expression e-s+4294967295+1 cannot be stored in the field of this instruction"},
        {"LSU0.LDA.32 I1, 0, sym+0xFFFFFFFF+1",
         "Expression sym+0xFFFFFFFF+1 cannot be stored in the field of this instruction"},
        {"LSU0.STA.32 I1, 0, sym-2147483648-2147483649",
         "Expression sym-2147483648-2147483649 cannot be stored in the field of this instruction"},
        // Guard row.
        {"LSU0.LDIL I1, sym+4294967296", "Expression sym+4294967296 cannot be stored in the field of this instruction"},
    };
    for (const NameWithNumbersCase& c : cases) {
        const std::string line = c.line;
        // An empty message is the data word's: the item named whole.
        const std::string message = *c.expected != '\0' ? c.expected : "Invalid number <" + line.substr(line.find(' ') + 1) + ">";
        EXPECT_EQ(namesWithNumbersRun(line), refusedAtLine5(message)) << line;
    }
}

// Guard rows: sums that fit are stored as before, the addend as readelf
// lists it, a difference's value in the data, a size on the symbol.
TEST(NamesWithNumbers, SumsThatFitKeepTheirValues) {
    const NameWithNumbersCase cases[] = {
        {".word sym+2147483647+1", "status 0\nrela sym - 80000000\ndata00000000\n"},
        {".word sym+4294967295-1", "status 0\nrela sym - 2\ndata00000000\n"},
        {".word sym-4+4", "status 0\nrela sym + 0\ndata00000000\n"},
        {".word sym+4294967295+1-2", "status 0\nrela sym - 2\ndata00000000\n"},
        {".word sym+-4294967295", "status 0\nrela sym + 1\ndata00000000\n"},
        {".label sym-2147483648-2147483647", "status 0\nrela sym + 1\ndata00000000\n"},
        {".word e-s-4294967295", "status 0\ndata05000000\n"},
        {".word e-s+4294967295-4", "status 0\ndataffffffff\n"},
        {".size f, e-s+4294967295-1", "status 0\ndata\nsize f 2\n"},
        {"LSU0.LDIL I1, sym+2147483647+1", "status 0\nrela sym - 80000000\n"},
        {"LSU0.LDA.32 I1, 0, sym+4294967295-1", "status 0\nrela sym - 2\n"},
    };
    for (const NameWithNumbersCase& c : cases) EXPECT_EQ(namesWithNumbersRun(c.line), c.expected) << c.line;
}

}  // namespace
