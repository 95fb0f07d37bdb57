// One instruction of every generation-B PEU, SAU and VAU mnemonic, with
// operands made up from the field kinds of the mnemonic's first row in the
// chip's table, assembled by the real binary on cv6712, cv6752 and the
// cv6752 "nn" core: nothing may fail, and each unit word read back from the
// object must be the one the row's fields give. On the "nn" core every
// mnemonic its table drops must be refused as an invalid operation.

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "assembler/platforms.h"
#include "support/bundle_reader.h"
#include "support/elf_reader.h"
#include "support/run_binary.h"

namespace {

// Operand texts of the word and bracket kinds, with the value their field
// holds for that text.
struct MadeUpOperand {
    const char* kind;
    const char* text;
    uint64_t value;
};

const MadeUpOperand kMadeUpOperands[] = {
    {"C", "[EDDE]", 0x9}, {"W", "[0123]", 0x1B}, {"P", "GT", 2},
    {"F", "PI", 6},       {"As", "S_ACC1", 1},   {"Av", "V_ACC1", 1},
};

bool kindIs(const char* kind, std::initializer_list<const char*> kinds) {
    for (const char* k : kinds)
        if (std::strcmp(kind, k) == 0) return true;
    return false;
}

struct MadeUpLine {
    std::string mnemonic;
    std::string text;
    int unit = -1;
    uint64_t word = 0;
    bool understood = true;
};

// Register operand i is register i + 1; an operand read with an element is
// written with ".1".
MadeUpLine makeLine(const EncodingEntry& row) {
    MadeUpLine line;
    line.mnemonic = row.mnemonic;
    line.unit = bundleUnitOfMnemonic(row.mnemonic);
    std::map<int32_t, std::string> operands;
    std::set<int32_t> withElement;
    for (const EncodingField& field : row.fields) {
        uint64_t value = 0;
        if (kindIs(field.kind, {"D"})) {
            value = static_cast<uint64_t>(field.arg);
        } else if (kindIs(field.kind, {"X"})) {
            value = 0;
        } else if (kindIs(field.kind, {"0x", "0X"})) {
            operands[field.arg] = "1";
            value = 1;
        } else if (kindIs(field.kind, {"IR", "IW", "VR", "VW", "IRR", "VRR"})) {
            operands[field.arg] = std::string(1, field.kind[0]) + std::to_string(field.arg + 1);
            if (kindIs(field.kind, {"IRR", "VRR"})) withElement.insert(field.arg);
            value = static_cast<uint64_t>(field.arg) + 1;
        } else if (kindIs(field.kind, {"IE", "VE"})) {
            withElement.insert(field.arg);
            value = 1;
        } else {
            bool known = false;
            for (const MadeUpOperand& operand : kMadeUpOperands) {
                if (std::strcmp(operand.kind, field.kind) != 0) continue;
                operands[field.arg] = operand.text;
                value = operand.value;
                known = true;
            }
            line.understood = line.understood && known;
        }
        line.word = line.word << field.width | (value & ((uint64_t{1} << field.width) - 1));
    }
    line.text = row.mnemonic;
    for (size_t i = 0; i < operands.size(); ++i) {
        const int32_t at = static_cast<int32_t>(i);
        if (operands.count(at) == 0) line.understood = false;
        line.text += (i == 0 ? " " : ", ") + operands[at] + (withElement.count(at) ? ".1" : "");
    }
    return line;
}

bool isOwnUnit(const std::string& mnemonic) {
    return mnemonic.rfind("PEU.", 0) == 0 || mnemonic.rfind("SAU.", 0) == 0 || mnemonic.rfind("VAU.", 0) == 0;
}

// One line per mnemonic, from its first row in the table.
std::vector<MadeUpLine> linesOf(const EncodingTable& table) {
    std::vector<MadeUpLine> lines;
    std::set<std::string> seen;
    for (const EncodingEntry& row : table)
        if (isOwnUnit(row.mnemonic) && seen.insert(row.mnemonic).second) lines.push_back(makeLine(row));
    return lines;
}

struct ChipCase {
    const char* chip;
    EncodingTable (*table)();
    size_t mnemonics;
};

void PrintTo(const ChipCase& chipCase, std::ostream* out) { *out << chipCase.chip; }

class GenBOwnMnemonics : public ::testing::TestWithParam<ChipCase> {};

TEST_P(GenBOwnMnemonics, EveryMnemonicAssemblesToItsFirstRowsWord) {
    const ChipCase& chip = GetParam();
    const std::vector<MadeUpLine> lines = linesOf(chip.table());
    ASSERT_EQ(lines.size(), chip.mnemonics);
    for (const MadeUpLine& line : lines) EXPECT_TRUE(line.understood) << "no operands for " << line.mnemonic;

    // Every line is followed by a NOP of 16 cycles, which keeps it alone in
    // its bundle.
    std::string source = ".code\n";
    for (const MadeUpLine& line : lines) source += line.text + "\nNOP 16\n";
    TempFolder folder;
    folder.write("own.s", source);
    const RunResult run = runAssembler({std::string("-cv:") + chip.chip, "-a", "own.s"}, folder.path());
    EXPECT_EQ(run.output, "");
    ASSERT_TRUE(folder.exists("own.o")) << run.output;

    const std::string bytes = folder.read("own.o");
    const ReadElf elf = readElf(std::vector<uint8_t>(bytes.begin(), bytes.end()));
    const ReadSection* code = elf.section("S.text");
    ASSERT_NE(code, nullptr);
    std::vector<DecodedBundle> bundles;
    std::string error;
    ASSERT_TRUE(decodeBundles(code->data, generationBUnitWidths(), bundles, error)) << error;
    ASSERT_EQ(bundles.size(), 2 * lines.size());
    for (size_t i = 0; i < lines.size(); ++i) {
        const MadeUpLine& line = lines[i];
        const DecodedBundle& bundle = bundles[2 * i];
        ASSERT_TRUE(bundle.slots[line.unit].inForm) << line.text;
        EXPECT_EQ(rebuildUnitWord(line.unit, bundle.slots[line.unit]), line.word)
            << line.text << std::hex << ": got 0x" << rebuildUnitWord(line.unit, bundle.slots[line.unit])
            << ", expected 0x" << line.word;
        EXPECT_EQ(bundles[2 * i + 1].nopCycles, 16u) << "after " << line.text;
    }
}

// PEU 53, SAU 225 and VAU 175 mnemonics; the "nn" core keeps PEU and SAU but
// for the SAU mnemonics that only read a whole vector register.
INSTANTIATE_TEST_SUITE_P(Chips, GenBOwnMnemonics,
                         ::testing::Values(ChipCase{"cv6712", makeEncodingTableCv6312, 453},
                                           ChipCase{"cv6752", makeEncodingTableCv6x5x, 453},
                                           ChipCase{"cv6752-nn", makeEncodingTableCv6x5xNN, 265}),
                         [](const auto& info) {
                             std::string name = info.param.chip;
                             for (char& c : name)
                                 if (c == '-') c = '_';
                             return name;
                         });

TEST(GenBOwnMnemonicsNn, DroppedMnemonicsAreInvalidOperations) {
    std::set<std::string> kept;
    for (const EncodingEntry& row : makeEncodingTableCv6x5xNN()) kept.insert(row.mnemonic);
    std::string source = ".code\n";
    std::string expected;
    uint32_t number = 2;
    size_t dropped = 0;
    for (const MadeUpLine& line : linesOf(makeEncodingTableCv6x5x())) {
        if (kept.count(line.mnemonic)) continue;
        source += line.text + "\n";
        expected += "corvAsm: ERROR: Invalid operation \"" + line.mnemonic + "\" in file <nn.s> at line " +
                    std::to_string(number++) + "\n";
        ++dropped;
    }
    EXPECT_EQ(dropped, 175u + 13u);
    TempFolder folder;
    folder.write("nn.s", source);
    const RunResult run = runAssembler({"-cv:cv6752-nn", "-a", "nn.s"}, folder.path());
    EXPECT_EQ(run.output, expected + "corvAsm: INFO: File <nn.s> assembled with " + std::to_string(dropped) +
                              " error(s), 0 warning(s)\n");
    EXPECT_EQ(run.status, static_cast<int>(dropped));
}

}  // namespace
