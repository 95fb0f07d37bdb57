// One instruction of every generation-A mnemonic, with operands made up from
// the field kinds of its first encoding row, assembled by the real binary with
// the code analyzer on: nothing may fail, the only warning allowed is the
// analyzer's "not configured" warning for the mnemonics it has no row for, and
// each unit word read back from the object must be the one the row's fields
// give for those operands.

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "analyzer/instr_resource_table.h"
#include "assembler/platforms.h"
#include "common/instr_resource_record.h"
#include "support/bundle_reader.h"
#include "support/elf_reader.h"
#include "support/run_binary.h"

// Mnemonics left out because the assembler refuses their generated line
// although the line is valid; each entry names its fault. Keep it empty.
static const std::set<std::string> knownRefusedMnemonics = {};

// Operand texts of the keyword and bracket kinds, with the value their field
// holds for that text.
struct KindOperand {
    const char* kind;
    const char* text;
    uint64_t value;
};

static const KindOperand keywordOperands[] = {
    {"C", "[EDDE]", 0x9},        {"N1", "[N]", 0x1},          {"N2", "[PN]", 0x1},
    {"N4", "[PNPN]", 0x5},       {"N8", "[PNPNPNPN]", 0x55},  {"O4", "[UVZ1]", 0x1B},
    {"W", "[0123]", 0x1B},       {"U", "[0123]", 0x53},       {"M", "[Z1D0]", 0x14C},
    {"Z", "[01234567]", 0x53977}, {"T", "T1", 1},             {"E", "WINDOW_C", 2},
    {"P", "GT", 2},              {"F", "PI", 6},              {"As", "S_ACC1", 1},
    {"Av", "V_ACC1", 1},
};

static const KindOperand* keywordOperand(const char* kind) {
    for (const KindOperand& operand : keywordOperands) {
        if (std::strcmp(operand.kind, kind) == 0) return &operand;
    }
    return nullptr;
}

static bool isOneOf(const char* kind, std::initializer_list<const char*> kinds) {
    for (const char* k : kinds) {
        if (std::strcmp(kind, k) == 0) return true;
    }
    return false;
}

static bool isRegisterKind(const char* kind) {
    return isOneOf(kind, {"IR", "IW", "VR", "VW", "IRR", "IRW", "VRR", "VRW"});
}
static bool isPairKind(const char* kind) { return isOneOf(kind, {"IRR", "IRW", "VRR", "VRW"}); }
static bool isSubRegisterKind(const char* kind) { return isOneOf(kind, {"IE", "IH", "IHL", "VE", "VEI", "VH"}); }

static bool labelsBranchField(const std::string& mnemonic) {
    return mnemonic.find("RPL") != std::string::npos || mnemonic.find("RPS") != std::string::npos;
}

// The register of operand i is number i + 1; a register read with a sub-part
// is written with ".1", which is element 1, the high half and a pair suffix.
static uint64_t registerFieldValue(const char* kind, int32_t arg) {
    if (std::strcmp(kind, "VEI") == 0) return 0;  // element 1 is "not the first"
    if (isSubRegisterKind(kind)) return 1;
    return static_cast<uint64_t>(arg) + 1;
}

struct GeneratedLine {
    std::string mnemonic;
    std::string text;  // the source line
    int unit = -1;
    uint64_t word = 0;  // the unit word the first row gives
    bool ok = true;     // every field kind was understood
};

// Every branch-size field ends up holding 1: each branch is followed by one
// one-byte NOP bundle that covers its delay slots, and the loop label's delay
// slots hold one such bundle as well.
static GeneratedLine generateLine(const EncodingEntry& row) {
    GeneratedLine line;
    line.mnemonic = row.mnemonic;
    line.unit = bundleUnitOfMnemonic(row.mnemonic);
    std::map<int32_t, std::string> operands;
    std::map<int32_t, bool> suffixed;
    for (const EncodingField& field : row.fields) {
        uint64_t value = 0;
        if (std::strcmp(field.kind, "D") == 0) {
            value = static_cast<uint64_t>(field.arg);
        } else if (std::strcmp(field.kind, "X") == 0) {
            value = 0;
        } else if (std::strcmp(field.kind, "BS") == 0) {
            value = 1;
            if (labelsBranchField(row.mnemonic)) operands[field.arg] = "loop";
        } else if (field.kind[0] == '0') {
            operands[field.arg] = "1";
            value = std::strcmp(field.kind, "0xi") == 0 || std::strcmp(field.kind, "0xl") == 0 ? 0 : 1;
        } else if (isRegisterKind(field.kind) || isSubRegisterKind(field.kind)) {
            operands[field.arg] = std::string(1, field.kind[0]) + std::to_string(field.arg + 1);
            if (isPairKind(field.kind) || isSubRegisterKind(field.kind)) suffixed[field.arg] = true;
            value = registerFieldValue(field.kind, field.arg);
        } else if (const KindOperand* keyword = keywordOperand(field.kind)) {
            operands[field.arg] = keyword->text;
            value = keyword->value;
        } else {
            line.ok = false;
        }
        const uint64_t mask = field.width >= 64 ? ~0ULL : (1ULL << field.width) - 1;
        line.word = line.word << field.width | (value & mask);
    }
    line.text = row.mnemonic;
    for (size_t i = 0; i < operands.size(); ++i) {
        if (operands.count(static_cast<int32_t>(i)) == 0) line.ok = false;
        line.text += (i == 0 ? " " : ", ") + operands[static_cast<int32_t>(i)] +
                     (suffixed[static_cast<int32_t>(i)] ? ".1" : "");
    }
    return line;
}

// A swizzle needs an instruction of its target unit with a vector-register
// input in its pipe, or it draws the swizzle warning.
static std::string swizzlePartner(const std::string& mnemonic) {
    const size_t at = mnemonic.find(".SWZ");
    if (at == std::string::npos) return "";
    size_t letter = at + 4;
    if (mnemonic[letter] == 'M') ++letter;
    switch (mnemonic[letter]) {
        case 'C': return "CMU.CPVV V1, V2 || ";
        case 'S': return "SAU.SUMC I1, V2 || ";
        case 'V': return "VAU.ADD.I32 V1, V2, V3 || ";
        default: return "";
    }
}

class AllMnemonicsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Zenthra2Platform platform;
        std::set<std::string> seen;
        for (const EncodingEntry& row : platform.encodings) {
            if (!seen.insert(row.mnemonic).second || knownRefusedMnemonics.count(row.mnemonic)) continue;
            lines.push_back(generateLine(row));
        }
        for (const InstrResourceRecord& row : makeResourceRecordsGenA()) analyzerMnemonics.insert(row.mnemonic);
    }

    // The source: a loop label with one NOP bundle in its delay slots, then
    // every line, each followed by a 16-cycle NOP that drains its delay slots
    // and latencies. Answers the source line number of every generated line.
    std::string source(std::map<uint32_t, size_t>& lineOf) const {
        std::string text = ".code\nloop:\nNOP\nNOP 16\n";
        uint32_t number = 5;
        for (size_t i = 0; i < lines.size(); ++i) {
            text += swizzlePartner(lines[i].mnemonic) + lines[i].text + "\nNOP 16\n";
            lineOf[number] = i;
            number += 2;
        }
        return text;
    }

    std::vector<GeneratedLine> lines;
    std::set<std::string> analyzerMnemonics;
};

TEST_F(AllMnemonicsTest, EveryMnemonicAssemblesToItsFirstRowsWord) {
    ASSERT_EQ(lines.size() + knownRefusedMnemonics.size(), 1118u);
    for (const GeneratedLine& line : lines) EXPECT_TRUE(line.ok) << "cannot make operands for " << line.mnemonic;

    std::map<uint32_t, size_t> lineOf;
    TempFolder folder;
    folder.write("all.s", source(lineOf));
    const RunResult run = runAssembler({"-cv:cv6392", "-keepOutput", "all.s"}, folder.path());

    // Messages: only warning 35, and exactly for the mnemonics without an
    // analyzer row.
    static const std::regex located(R"(^corvAsm: (ERROR|WARNING ([0-9]+)|INFO|NOTE): (.*) in file <[^>]*> at line ([0-9]+)$)");
    static const std::regex notConfigured(R"(^Implementation limitation: instruction (\S+) not configured in analyzer table$)");
    std::set<std::string> warned;
    std::istringstream output(run.output);
    std::smatch match, inner;
    for (std::string text; std::getline(output, text);) {
        if (text.rfind("corvAsm: INFO: File <all.s> assembled", 0) == 0) continue;
        const bool isLocated = std::regex_match(text, match, located);
        const uint32_t number = isLocated ? static_cast<uint32_t>(std::stoul(match[4])) : 0;
        const std::string where = lineOf.count(number) ? lines[lineOf[number]].text : "line " + std::to_string(number);
        const std::string message = isLocated ? std::string(match[3]) : text;
        if (isLocated && match[2] == "35" && std::regex_match(message, inner, notConfigured)) {
            warned.insert(inner[1]);
            EXPECT_EQ(analyzerMnemonics.count(inner[1]), 0u) << inner[1] << " has an analyzer row";
        } else {
            ADD_FAILURE() << where << ": " << text;
        }
    }
    for (const GeneratedLine& line : lines) {
        if (line.mnemonic != "NOP" && analyzerMnemonics.count(line.mnemonic) == 0) {
            EXPECT_EQ(warned.count(line.mnemonic), 1u) << line.mnemonic << " drew no analyzer warning";
        }
    }

    // Words: loop NOP, its NOP 16, then one bundle and one NOP 16 per line.
    ASSERT_TRUE(folder.exists("all.o")) << run.output;
    const std::string bytes = folder.read("all.o");
    const ReadElf elf = readElf(std::vector<uint8_t>(bytes.begin(), bytes.end()));
    const ReadSection* code = elf.section("S.text");
    ASSERT_NE(code, nullptr);
    std::vector<DecodedBundle> bundles;
    std::string error;
    ASSERT_TRUE(decodeBundles(code->data, generationAUnitWidths(), bundles, error)) << error;
    ASSERT_EQ(bundles.size(), 2 + 2 * lines.size());
    for (size_t i = 0; i < lines.size(); ++i) {
        const GeneratedLine& line = lines[i];
        const DecodedBundle& bundle = bundles[2 + 2 * i];
        ASSERT_GE(line.unit, 0) << line.mnemonic;
        ASSERT_TRUE(bundle.slots[line.unit].inForm) << line.text << ": no " << bundleUnitNames[line.unit] << " slot";
        EXPECT_EQ(rebuildUnitWord(line.unit, bundle.slots[line.unit]), line.word)
            << line.text << std::hex << ": got 0x" << rebuildUnitWord(line.unit, bundle.slots[line.unit])
            << ", expected 0x" << line.word;
        EXPECT_EQ(bundles[3 + 2 * i].nopCycles, 16u) << "after " << line.text;
    }
}
