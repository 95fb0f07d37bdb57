// The generation-A SAU and VAU rows in table order: each unit's families
// roughly alphabetical, the families of the three groups interleaved.

#include <stdexcept>
#include <string_view>

#include "isa/gen_a_builders.h"
#include "isa/gen_a_sau_vau_rows.h"

// Builds each unit's rows by walking a fixed list of family names and offering every name to the
// three family groups until one accepts it. The two lookups ahead of that serve the row builders,
// one giving a type suffix's codes and the other the mnemonic. An unknown suffix or family throws,
// so a slip in the lists stops the table build.
const SauVauTypeCodes& sauVauTypeCodes(std::string_view suffix) {
    // The result refers into a constant array, so callers may hold on to it.
    for (const SauVauTypeCodes& codes : kSauVauTypeCodes)
        if (codes.suffix == suffix) return codes;
    // Only the member tables beside the builders call this, with suffixes of
    // the table; anything else is a slip in those tables.
    throw std::logic_error("unknown SAU/VAU type suffix " + std::string(suffix));
}

std::string sauVauMnemonic(const SauVauUnit& unit, std::string_view family, std::string_view suffix) {
    std::string mnemonic(unit.name);
    mnemonic += '.';
    mnemonic += family;
    // ROL with X16 on the VAU gives VAU.ROL.X16; ATN without a suffix gives SAU.ATN, with no
    // trailing dot.
    if (!suffix.empty()) {
        mnemonic += '.';
        mnemonic += suffix;
    }
    return mnemonic;
}

// A family left out here gets no rows and raises no error; one listed twice is appended twice.
static const std::string_view kSauFamilyOrder[] = {
    "ABS",    "ACCN",  "ACCNW", "ACCNZ", "ACCP",  "ACCPW",  "ACCPZ", "ADDCI", "ADD",   "ADIFF",
    "ALIGNBYTE", "AND", "ANDX", "ATN",   "AVG",   "BSF",    "BSFINV", "BSR",  "BSRINV", "CMB",
    "COS",    "DIV",   "EXP2",  "FRAC",  "IADDS", "ILMULH", "IMULS", "ISUBS", "LOG2",  "MACN",
    "MACNW",  "MACNZ", "MACP",  "MACPW", "MACPZ", "MOD",    "MUL",   "NOT",   "ONESX", "OR",
    "ORX",    "RCP",   "ROL",   "RQT",   "SHD",   "SHL",    "SHR",   "SIN",   "SQT",   "SUBCI",
    "SUB",    "SUMC",  "SUMX",  "SWZ",   "XOR",   "XORX",   "ZEROSX",
};

// SAU-only families such as DIV must stay out: the shift and scalar group refuses them on this
// unit.
static const std::string_view kVauFamilyOrder[] = {
    "ABS",   "ACCN",  "ACCNW", "ACCNZ", "ACCP",  "ACCPW", "ACCPZ", "ADDCI", "ADD",  "ADIFF", "ALIGNBYTE", "AND",
    "AVG",   "CMB",   "IADDS", "ILMULH", "IMULS", "ISUBS", "MACN", "MACNW", "MACNZ", "MACP", "MACPW",     "MACPZ",
    "MUL",   "NOT",   "OR",    "ROL",   "SHD",   "SHL",   "SHR",   "SUBCI", "SUB",  "XOR",
};

// The first group to return true ends the search, so later groups never see that name.
static void appendFamily(EncodingTable& table, const SauVauUnit& unit, std::string_view family) {
    if (appendSauVauAccumulateFamily(table, unit, family)) return;
    if (appendSauVauArithmeticFamily(table, unit, family)) return;
    if (appendSauVauShiftOrScalarFamily(table, unit, family)) return;
    throw std::logic_error("no " + std::string(unit.name) + " family " + std::string(family));
}

void appendGenASauRows(EncodingTable& table) {
    for (std::string_view family : kSauFamilyOrder) appendFamily(table, kSauUnit, family);
}

void appendGenAVauRows(EncodingTable& table) {
    for (std::string_view family : kVauFamilyOrder) appendFamily(table, kVauUnit, family);
}
