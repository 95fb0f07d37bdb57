#pragma once
// One source line per mnemonic, with operands made up from the field kinds of
// an encoding row, and the unit word that row gives for them; and the check
// that an assembled object holds those words. The every-mnemonic tests of
// both generations build their sources from these lines.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

#include "isa/encoding_entry.h"
#include "support/bundle_reader.h"
#include "support/elf_reader.h"

namespace generated_lines {

// Operand texts of the keyword and bracket kinds, with the value their field
// holds for that text. The special register is I_AE, 15 on every chip: a loop
// register would switch the analysis off.
struct KindOperand {
    const char* kind;
    const char* text;
    uint64_t value;
};

inline const KindOperand* keywordOperand(const char* kind) {
    static const KindOperand operands[] = {
        {"C", "[EDDE]", 0x9},         {"N1", "[N]", 0x1},         {"N2", "[PN]", 0x1},
        {"N4", "[PNPN]", 0x5},        {"N8", "[PNPNPNPN]", 0x55}, {"O4", "[UVZ1]", 0x1B},
        {"W", "[0123]", 0x1B},        {"U", "[0123]", 0x53},      {"M", "[Z1D0]", 0x14C},
        {"Z", "[01234567]", 0x53977}, {"T", "I_AE", 15},          {"E", "WINDOW_C", 2},
        {"P", "GT", 2},               {"F", "PI", 6},             {"As", "S_ACC1", 1},
        {"Av", "V_ACC1", 1},
    };
    for (const KindOperand& operand : operands)
        if (std::strcmp(operand.kind, kind) == 0) return &operand;
    return nullptr;
}

inline bool isOneOf(const char* kind, std::initializer_list<const char*> kinds) {
    for (const char* k : kinds)
        if (std::strcmp(kind, k) == 0) return true;
    return false;
}

inline bool isRegisterKind(const char* kind) {
    return isOneOf(kind, {"IR", "IW", "VR", "VW", "IRR", "IRW", "VRR", "VRW"});
}
inline bool isPairKind(const char* kind) { return isOneOf(kind, {"IRR", "IRW", "VRR", "VRW"}); }
inline bool isSubRegisterKind(const char* kind) { return isOneOf(kind, {"IE", "IH", "IHL", "VE", "VEI", "VH"}); }

inline bool labelsBranchField(const std::string& mnemonic) {
    return mnemonic.find("RPL") != std::string::npos || mnemonic.find("RPS") != std::string::npos;
}

struct GeneratedLine {
    std::string mnemonic;
    std::string text;  // the source line
    int unit = -1;
    uint64_t word = 0;  // the unit word the row gives
    bool ok = true;     // every field kind was understood
};

// The register of operand i is number i + 1. An operand read with a part is
// written with ".1" (element 1, the high half), or with ".0" when one of its
// element fields is 0 bits wide and so admits element 0 only. Every
// branch-size field ends up holding 1: the tests follow each branch with one
// one-byte NOP bundle, and the loop label's delay slots hold one as well.
inline GeneratedLine generateLine(const EncodingEntry& row) {
    GeneratedLine line;
    line.mnemonic = row.mnemonic;
    line.unit = bundleUnitOfMnemonic(row.mnemonic);
    std::map<int32_t, std::string> operands;
    std::map<int32_t, int> element;  // operand -> the element it is written with
    for (const EncodingField& field : row.fields)
        if (isPairKind(field.kind) || isSubRegisterKind(field.kind)) {
            auto [at, fresh] = element.emplace(field.arg, 1);
            if (isSubRegisterKind(field.kind) && field.width == 0) at->second = 0;
        }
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
        } else if (isRegisterKind(field.kind)) {
            operands[field.arg] = std::string(1, field.kind[0]) + std::to_string(field.arg + 1);
            value = static_cast<uint64_t>(field.arg) + 1;
        } else if (isSubRegisterKind(field.kind)) {
            const int part = element[field.arg];
            value = std::strcmp(field.kind, "VEI") == 0 ? 1 - part : static_cast<uint64_t>(part);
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
        const int32_t at = static_cast<int32_t>(i);
        if (operands.count(at) == 0) line.ok = false;
        line.text += (i == 0 ? " " : ", ") + operands[at];
        if (element.count(at)) line.text += "." + std::to_string(element[at]);
    }
    return line;
}

// The object of a source made of a loop label with one NOP bundle in its
// delay slots, then each line followed by a 16-cycle NOP: every line's
// bundle must hold the line's word in its unit's slot.
inline void expectLineWords(const std::string& objectBytes, const UnitWidthTable& widths,
                            const std::vector<GeneratedLine>& lines) {
    const ReadElf elf = readElf(std::vector<uint8_t>(objectBytes.begin(), objectBytes.end()));
    const ReadSection* code = elf.section("S.text");
    ASSERT_NE(code, nullptr);
    std::vector<DecodedBundle> bundles;
    std::string error;
    ASSERT_TRUE(decodeBundles(code->data, widths, bundles, error)) << error;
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

}  // namespace generated_lines
