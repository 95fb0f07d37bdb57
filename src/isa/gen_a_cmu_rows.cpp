#include "isa/gen_a_cmu_rows.h"

#include <stdexcept>

const CmuTypeCodes& cmuTypeCodes(std::string_view suffix) {
    for (const CmuTypeCodes& codes : kCmuTypeCodes)
        if (codes.suffix == suffix) return codes;
    // Only the member tables beside the builders call this, with suffixes of
    // the table above; anything else is a slip in those tables.
    throw std::logic_error("unknown CMU type suffix " + std::string(suffix));
}

std::string cmuMnemonic(std::string_view operation, std::string_view suffix) {
    std::string mnemonic = "CMU.";
    mnemonic += operation;
    if (!suffix.empty()) {
        mnemonic += '.';
        mnemonic += suffix;
    }
    return mnemonic;
}
