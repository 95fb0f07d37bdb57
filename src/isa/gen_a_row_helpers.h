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
#include <vector>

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
// unit's mnemonic list. The rows of one mnemonic keep the order in which
// their family made them; a mnemonic missing from the list keeps its rows,
// after the listed ones. Each row's place in the list is looked up once, and
// the rows are dealt out by it (what a stable sort by that place gives).
inline void appendInMnemonicOrder(EncodingTable& table, EncodingTable&& familyRows,
                                  std::span<const char* const> mnemonicOrder) {
    std::unordered_map<std::string_view, std::size_t> rankOf;
    for (std::size_t rank = 0; rank < mnemonicOrder.size(); ++rank)
        rankOf.emplace(mnemonicOrder[rank], rank);
    std::vector<std::size_t> ranks(familyRows.size());
    // firstOfRank[r + 1] counts the rows of rank r, then becomes where they start.
    std::vector<std::size_t> firstOfRank(mnemonicOrder.size() + 2, 0);
    for (std::size_t row = 0; row < familyRows.size(); ++row) {
        auto found = rankOf.find(familyRows[row].mnemonic);
        ranks[row] = found == rankOf.end() ? mnemonicOrder.size() : found->second;
        ++firstOfRank[ranks[row] + 1];
    }
    for (std::size_t rank = 1; rank < firstOfRank.size(); ++rank) firstOfRank[rank] += firstOfRank[rank - 1];
    std::vector<std::size_t> order(familyRows.size());
    for (std::size_t row = 0; row < familyRows.size(); ++row) order[firstOfRank[ranks[row]]++] = row;
    table.reserve(table.size() + familyRows.size());
    for (std::size_t row : order) table.push_back(std::move(familyRows[row]));
}
