#pragma once
// Conventions shared by the generation-A row builders.
//
// Every row ends in its opcode field: a constant whose low byte holds the
// unit code and the size class and whose upper bits hold the major opcode.
// A family is written as one template filled from a small member table; the
// helpers here add a row, name the two load/store units, and put the rows of
// a unit's families into the order in which the unit lists its mnemonics.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "isa/encoding_entry.h"

inline void appendRow(EncodingTable& table, std::string mnemonic,
                      std::initializer_list<EncodingField> fields) {
    table.emplace_back(std::move(mnemonic), fields);
}

// The two load/store units hold the same rows; an LSU1 opcode field is the
// LSU0 one with unit code 9 in place of 2, that is 7 higher.
struct GenALsuUnit {
    const char* name;          // "LSU0" or "LSU1"
    int32_t opcodeOffset;      // added to every LSU0 opcode field value
    bool hasDoubleHighLoad;    // LDD64.H exists on LSU1 only
};

constexpr GenALsuUnit GEN_A_LSU0 = {"LSU0", 0, false};
constexpr GenALsuUnit GEN_A_LSU1 = {"LSU1", 7, true};

inline std::string lsuMnemonic(const GenALsuUnit& unit, std::string_view operation) {
    std::string mnemonic(unit.name);
    mnemonic += '.';
    mnemonic += operation;
    return mnemonic;
}

inline EncodingField lsuOpcodeField(const GenALsuUnit& unit, int32_t lsu0Value, int32_t width) {
    return {"D", lsu0Value + unit.opcodeOffset, width};
}

// Moves the rows built family by family into `table` in the order of the
// unit's mnemonic list. The sort is stable, so the rows of one mnemonic keep
// the order in which their family made them; a mnemonic missing from the
// list keeps its rows, after the listed ones.
inline void appendInMnemonicOrder(EncodingTable& table, EncodingTable&& familyRows,
                                  std::span<const char* const> mnemonicOrder) {
    std::unordered_map<std::string_view, std::size_t> rankOf;
    for (std::size_t rank = 0; rank < mnemonicOrder.size(); ++rank)
        rankOf.emplace(mnemonicOrder[rank], rank);
    auto rank = [&](const EncodingEntry& row) {
        auto found = rankOf.find(row.mnemonic);
        return found == rankOf.end() ? mnemonicOrder.size() : found->second;
    };
    std::stable_sort(familyRows.begin(), familyRows.end(),
                     [&](const EncodingEntry& a, const EncodingEntry& b) { return rank(a) < rank(b); });
    table.reserve(table.size() + familyRows.size());
    for (EncodingEntry& row : familyRows) table.push_back(std::move(row));
}
