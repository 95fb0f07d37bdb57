/*
 * Derives a mnemonic's traits by plain, case-sensitive text matching against small constant
 * tables. traitsOfMnemonic fills the record: it gets unit, relocation kind and swizzle from the
 * functions above it, and scans the remaining tables itself. How a name matches differs by trait:
 * relocation and branch names count anywhere in the mnemonic, unit names only at its start, cv6322
 * and category names only as the whole text. Nothing is kept between calls, so the result depends
 * on the text alone.
 */
#include "assembler/mnemonic_traits.h"

#include "assembler/bundle_state.h"
#include "common/chip.h"

namespace {

// A name a mnemonic may contain and what it decides.
template <typename Value>
struct ContainedName {
    const char* text;
    Value value;
};

// The names are tested in their order: the first that the mnemonic
// contains decides.
template <typename Value, size_t COUNT>
Value firstContained(const std::string& mnemonic, const ContainedName<Value> (&names)[COUNT], Value none) {
    for (const ContainedName<Value>& name : names) {
        if (mnemonic.find(name.text) != std::string::npos) {
            return name.value;
        }
    }
    return none;
}

// "BRU.BRA" fails the first four names and yields BRA. A short name here also catches a longer
// mnemonic that merely has these letters inside it.
const ContainedName<RelocatingMnemonic> RELOCATING_NAMES[] = {
    {"LDIL", RelocatingMnemonic::LDIL},
    {"LDIH", RelocatingMnemonic::LDIH},
    {"LDA", RelocatingMnemonic::LDA_STA},
    {"STA", RelocatingMnemonic::LDA_STA},
    {"BRA", RelocatingMnemonic::BRA},
};

const ContainedName<BranchKind> BRANCH_NAMES[] = {
    {"SWP", BRANCH_SWP}, {"JMP", BRANCH_JMP}, {"RPS", BRANCH_RPS}, {"RPL", BRANCH_RPL}, {"BRA", BRANCH_BRA},
};

// Mnemonics the first cv6322 silicon lacks; they still assemble.
const char* const CV6322_UNSUPPORTED_MNEMONICS[] = {
    "CMU.CPIV.X8", "PEU.PVV8", "PEU.PVV16", "CMU.LUTW.X16", "CMU.LUTW.X8", "CMU.CPVRC",
};

// Without the analyzer's table, the few category bits the pass itself needs
// come from the mnemonic.
struct MnemonicCategory {
    const char* mnemonic;
    InstrFlags flags;
};

// Compared whole, unlike BRANCH_NAMES: "BRU.JMP" with a suffix would still get BRANCH_JMP but no
// INSTR_JUMP.
const MnemonicCategory MNEMONIC_CATEGORIES[] = {
    {"NOP", INSTR_NOP},
    {"BRU.RPIM", INSTR_REPEAT_COUNT},
    {"BRU.BRA", INSTR_JUMP},
    {"BRU.RPL", INSTR_JUMP},
    {"BRU.JMP", INSTR_JUMP},
    {"BRU.SWP", INSTR_JUMP},
    {"BRU.RPS", INSTR_JUMP},
};

}  // namespace

RelocatingMnemonic relocatingMnemonicOf(const std::string& mnemonic) {
    return firstContained(mnemonic, RELOCATING_NAMES, RelocatingMnemonic::NONE);
}

uint32_t unitOfMnemonic(const std::string& mnemonic) {
    // NOP carries no unit prefix, so the loop below could not place it.
    if (mnemonic == "NOP") {
        return UNIT_BRU;
    }
    for (uint32_t unit = 0; unit < unitCount; ++unit) {
        if (mnemonic.starts_with(UnitNames[unit])) {
            return unit;
        }
    }
    return UNIT_NONE;
}

bool isSwizzleMnemonic(std::string_view text) {
    // The strict size test comes first: it keeps text[3] and substr in range, and it refuses a
    // bare "LSU0.SWZ", which has no consumer letter after the prefix.
    return text.size() > SWIZZLE_PREFIX_LENGTH && text.starts_with("LSU") && (text[3] == '0' || text[3] == '1') &&
           text.substr(4, 4) == ".SWZ";
}

MnemonicTraits traitsOfMnemonic(std::string_view text) {
    const std::string mnemonic(text);
    MnemonicTraits traits{};
    traits.unit = static_cast<uint8_t>(unitOfMnemonic(mnemonic));
    traits.relocating = static_cast<uint8_t>(relocatingMnemonicOf(mnemonic));
    traits.branchKind = static_cast<uint8_t>(firstContained(mnemonic, BRANCH_NAMES, BRANCH_NONE));
    traits.swizzle = isSwizzleMnemonic(mnemonic);
    for (const char* unsupported : CV6322_UNSUPPORTED_MNEMONICS) {
        if (mnemonic == unsupported) traits.unsupportedOnCv6322 = true;
    }
    for (const MnemonicCategory& category : MNEMONIC_CATEGORIES) {
        if (mnemonic == category.mnemonic) traits.categoryFlags = category.flags;
    }
    return traits;
}
