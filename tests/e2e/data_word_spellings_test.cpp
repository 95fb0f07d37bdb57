// A name with numbers added or taken away is one word however it is
// spelled: with or without blanks around each sign, with one number or
// several. In a data list that is no one such expression as a whole, blanks
// separate words, and a signed word after a name is added to or taken from
// that name; after a number it is a number of its own. A word refused
// because a '+' is followed by no number is refused at its line, naming
// what follows the '+', or the whole word when nothing follows it.

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <ostream>
#include <string>
#include <vector>

#include "support/case_names.h"
#include "support/elf_reader.h"
#include "support/run_binary.h"

namespace {

using Bytes = std::vector<uint8_t>;

struct SpellingRelocation {
    const char* symbol;
    int32_t addend;
    uint32_t offset;
};

struct SpellingCase {
    const char* line;
    const char* error;  // the one error at line 3; nullptr when the line is taken
    Bytes stored;       // what the line stores in S.data
    std::vector<SpellingRelocation> relocations;
};

// The line stands at line 3. After it, the byte 0x09 shows that the run
// goes on and what the line left; s and e, one byte apart around it, give
// the differences a known value (e-s is 1).
constexpr char SPELLING_PROLOGUE[] = ".data\nd:\n";
constexpr char SPELLING_EPILOGUE[] = "\n.data\ns:\n.byte 9\ne:\n";
constexpr uint8_t SPELLING_AFTER_BYTE = 0x09;

const Bytes SPELLING_ZERO_WORD{0, 0, 0, 0};

Bytes spellingWords(std::initializer_list<uint32_t> values) {
    Bytes bytes;
    for (uint32_t value : values)
        for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<uint8_t>(value >> (8 * i)));
    return bytes;
}

const SpellingCase SPELLING_CASES[] = {
    // One name with several numbers, blanks or none around each sign.
    {".word sym -4 -4", nullptr, SPELLING_ZERO_WORD, {{"sym", -8, 0}}},
    {".word sym-4-4", nullptr, SPELLING_ZERO_WORD, {{"sym", -8, 0}}},
    {".word sym - 4 - 4", nullptr, SPELLING_ZERO_WORD, {{"sym", -8, 0}}},
    {".word sym +4 -4", nullptr, SPELLING_ZERO_WORD, {{"sym", 0, 0}}},
    {".word sym+4-4", nullptr, SPELLING_ZERO_WORD, {{"sym", 0, 0}}},
    {".word sym + 1 + 2", nullptr, SPELLING_ZERO_WORD, {{"sym", 3, 0}}},
    {".word sym -4 +4", nullptr, SPELLING_ZERO_WORD, {{"sym", 0, 0}}},
    {".float sym -4 -4", nullptr, SPELLING_ZERO_WORD, {{"sym", -8, 0}}},
    // A difference computed by the assembler takes its numbers the same way.
    {".word e-s -4 -4", nullptr, spellingWords({0xFFFFFFF9u}), {}},
    {".word e-s -4", nullptr, spellingWords({0xFFFFFFFDu}), {}},
    // No one expression: a signed word joins the name before it.
    {".word sym -4 5", nullptr, spellingWords({0, 5}), {{"sym", -4, 0}}},
    {".word sym+4 8", nullptr, spellingWords({0, 8}), {{"sym", 4, 0}}},
    {".word sym-4 8", nullptr, spellingWords({0, 8}), {{"sym", -4, 0}}},
    {".word 8 sym+4", nullptr, spellingWords({8, 0}), {{"sym", 4, 4}}},
    {".word sym+4 x", nullptr, spellingWords({0, 0}), {{"sym", 4, 0}, {"x", 0, 4}}},
    {".word sym -4 -4 5", nullptr, spellingWords({0, 5}), {{"sym", -8, 0}}},
    {".word x -4 sym +4", nullptr, spellingWords({0, 0}), {{"x", -4, 0}, {"sym", 4, 4}}},
    // After a number a signed word is a number of its own.
    {".word 10 -5", nullptr, spellingWords({10, 0xFFFFFFFBu}), {}},
    {".word 4 sym", nullptr, spellingWords({4, 0}), {{"sym", 0, 4}}},
    // A '+' followed by no number is named at the line; a number before
    // the name makes no word.
    {".word sym+x", "Invalid number <x>", {}, {}},
    {".label sym+x", "Invalid number <x>", {}, {}},
    {".word sym+x 4", "Invalid number <x>", {}, {}},
    {".word 4+sym", "Invalid expression", {}, {}},
    {".word sym+", "Invalid number <sym+>", {}, {}},
    // A sign alone joins nothing.
    {".word 10 - 5", "Invalid expression", {}, {}},
    {".byte 4 + 5", "Invalid expression", {}, {}},
    {".word sym + x", "Invalid expression", {}, {}},
};

void PrintTo(const SpellingCase& c, std::ostream* out) { *out << c.line; }

class DataWordSpellings : public ::testing::TestWithParam<SpellingCase> {};

TEST_P(DataWordSpellings, StoreOneWordPerNameWithItsNumbers) {
    const SpellingCase& c = GetParam();
    TempFolder folder;
    folder.write("a.s", std::string(SPELLING_PROLOGUE) + c.line + SPELLING_EPILOGUE);
    const RunResult run = runAssembler({"-keepOutput", "a.s"}, folder.path());
    if (c.error == nullptr) {
        EXPECT_EQ(run.output, "");
        EXPECT_EQ(run.status, 0);
    } else {
        EXPECT_EQ(run.output, std::string("corvAsm: ERROR: ") + c.error +
                                  " in file <a.s> at line 3\n"
                                  "corvAsm: INFO: File <a.s> assembled with 1 error(s), 0 warning(s)\n");
        EXPECT_EQ(run.status, 1);
    }
    const std::string object = folder.read("a.o");
    const ReadElf elf = readElf(Bytes(object.begin(), object.end()));
    const ReadSection* data = elf.section("S.data");
    ASSERT_NE(data, nullptr);
    Bytes expected = c.stored;
    expected.push_back(SPELLING_AFTER_BYTE);
    EXPECT_EQ(data->data, expected);
    const std::vector<ReadRela> relas = elf.relas(".relaS.data");
    ASSERT_EQ(relas.size(), c.relocations.size());
    for (size_t i = 0; i < relas.size(); ++i) {
        EXPECT_EQ(elf.symbols.at(relas[i].symbol).name, c.relocations[i].symbol) << i;
        EXPECT_EQ(relas[i].addend, c.relocations[i].addend) << i;
        EXPECT_EQ(relas[i].offset, c.relocations[i].offset) << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Lines, DataWordSpellings, ::testing::ValuesIn(SPELLING_CASES),
                         [](const ::testing::TestParamInfo<SpellingCase>& info) {
                             return caseNameOf(info.param.line) + "_" + std::to_string(info.index);
                         });

// An instruction immediate reads a name with its numbers as a data word
// does, and is relocated against the name with their sum.
TEST(ImmediateSpellings, RelocateTheNameWithTheSumOfItsNumbers) {
    const struct {
        const char* operand;
        int32_t addend;
    } cases[] = {{"sym-4-4", -8}, {"sym-4+4", 0}, {"sym+1+2+3", 6}};
    for (const auto& c : cases) {
        TempFolder folder;
        folder.write("a.s", std::string(".code\nLSU0.LDIL I1, ") + c.operand + "\nNOP 6\n");
        const RunResult run = runAssembler({"a.s"}, folder.path());
        EXPECT_EQ(run.output, "") << c.operand;
        ASSERT_EQ(run.status, 0) << c.operand;
        const std::string object = folder.read("a.o");
        const ReadElf elf = readElf(Bytes(object.begin(), object.end()));
        const std::vector<ReadRela> relas = elf.relas(".relaS.text");
        ASSERT_EQ(relas.size(), 1u) << c.operand;
        EXPECT_EQ(elf.symbols.at(relas[0].symbol).name, "sym") << c.operand;
        EXPECT_EQ(relas[0].addend, c.addend) << c.operand;
        EXPECT_EQ(relas[0].offset, 2u) << c.operand;
    }
}

}  // namespace
