// Encoder faults found by assembling small sources as a user would, checked
// where the encoding case files cannot look: the symbol table, the addends
// of instruction and data relocations side by side, and messages that name
// no line.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "support/elf_reader.h"
#include "support/run_binary.h"

namespace {

struct MendedRun {
    RunResult run;
    ReadElf elf;
    bool haveObject = false;
};

MendedRun assembleMended(const std::string& source, std::vector<std::string> arguments = {}) {
    TempFolder folder;
    folder.write("in.s", source);
    arguments.push_back("in.s");
    MendedRun result;
    result.run = runAssembler(arguments, folder.path());
    if (folder.exists("in.o")) {
        result.elf = readElf(readFileBytes(folder / "in.o"));
        result.haveObject = true;
    }
    return result;
}

struct NamedRela {
    std::string symbol;
    int32_t addend = 0;
};

std::vector<NamedRela> namedRelas(const ReadElf& elf, const std::string& relaName) {
    std::vector<NamedRela> named;
    for (const ReadRela& rela : elf.relas(relaName)) {
        const std::string name = rela.symbol < elf.symbols.size() ? elf.symbols[rela.symbol].name : "?";
        named.push_back(NamedRela{name, rela.addend});
    }
    return named;
}

// A symbol plus or minus a number in an instruction immediate once became a
// symbol named by the whole text ("lab1+4", "ext-8"), or the number alone
// ("4+lab1"). It is now relocated against the symbol with the number as
// addend, exactly as the same expression in a data word.
TEST(SymbolPlusNumberImmediate, IsRelocatedAsTheSameDataWordIs) {
    const std::string source =
        ".code\n"
        "LSU0.LDIL I1, lab1+4\n"
        "LSU0.LDA.32 I1, 3, ext-8\n"
        "LSU0.LDIH I2, 4+lab1\n"
        "lab1:\n"
        "NOP\n"
        ".data\n"
        ".word lab1+4\n"
        ".word ext-8\n"
        ".word lab1+4\n";
    for (const char* chip : {"-cv:cv6392", "-cv:cv6712", "-cv:cv6752", "-cv:cv6752-nn"}) {
        SCOPED_TRACE(chip);
        const MendedRun a = assembleMended(source, {chip, "-a"});
        ASSERT_EQ(a.run.status, 0) << a.run.output;
        ASSERT_TRUE(a.haveObject);
        for (const ReadSymbol& symbol : a.elf.symbols) {
            EXPECT_EQ(symbol.name.find_first_of("+-"), std::string::npos) << symbol.name;
        }
        ASSERT_NE(a.elf.symbol("lab1"), nullptr);
        ASSERT_NE(a.elf.symbol("ext"), nullptr);
        const std::vector<NamedRela> code = namedRelas(a.elf, ".relaS.text");
        const std::vector<NamedRela> data = namedRelas(a.elf, ".relaS.data");
        ASSERT_EQ(code.size(), 3u);
        ASSERT_EQ(data.size(), 3u);
        for (size_t i = 0; i < code.size(); ++i) {
            EXPECT_EQ(code[i].symbol, data[i].symbol) << i;
            EXPECT_EQ(code[i].addend, data[i].addend) << i;
        }
        EXPECT_EQ(code[0].symbol, "lab1");
        EXPECT_EQ(code[0].addend, 4);
        EXPECT_EQ(code[1].symbol, "ext");
        EXPECT_EQ(code[1].addend, -8);
    }
}

// The number after "+" in a data word was read up to its first operator, so
// "foo+4*2" stood for foo+4; it is no offset at all and is refused.
TEST(SymbolPlusNumberDataWord, OffsetWithAnOperatorIsRefused) {
    struct Case {
        const char* item;
        const char* error;
    };
    static const Case cases[] = {
        {"foo+4*2", "corvAsm: ERROR: Invalid number <4*2> in file <in.s> at line 2\n"},
        {"foo+4/2", "corvAsm: ERROR: Invalid number <4/2> in file <in.s> at line 2\n"},
        {"foo-4*2", "corvAsm: ERROR: Invalid expression in file <in.s> at line 2\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        const MendedRun a = assembleMended(std::string(".data\n.word ") + c.item + "\n");
        EXPECT_EQ(a.run.status, 1) << a.run.output;
        EXPECT_EQ(a.run.output,
                  std::string(c.error) + "corvAsm: INFO: File <in.s> assembled with 1 error(s), 0 warning(s)\n");
        EXPECT_FALSE(a.haveObject);
    }
}

// An element above 1 in an inverted element field was refused, which cost
// the file its object and its analysis; it is stored as element 1 is.
TEST(InvertedElementField, HigherElementKeepsTheFileAndItsAnalysis) {
    const MendedRun high = assembleMended(".code\nLSU0.LDA.64 V5.3, 2, 0x100\nLSU1.STO.64 V6.12, I2, 8\n", {"-cv:cv6712"});
    const MendedRun one = assembleMended(".code\nLSU0.LDA.64 V5.1, 2, 0x100\nLSU1.STO.64 V6.1, I2, 8\n", {"-cv:cv6712"});
    ASSERT_EQ(high.run.status, 0) << high.run.output;
    ASSERT_EQ(one.run.status, 0) << one.run.output;
    EXPECT_EQ(high.run.output, one.run.output);
    ASSERT_TRUE(high.haveObject);
    ASSERT_NE(high.elf.section("S.text"), nullptr);
    ASSERT_NE(one.elf.section("S.text"), nullptr);
    EXPECT_EQ(high.elf.section("S.text")->data, one.elf.section("S.text")->data);
}

}  // namespace
