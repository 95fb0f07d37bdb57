#pragma once
// Makes the mnemonic index of a sorted encoding table and the traits of its
// mnemonics beside it: the build does so for the constant tables,
// AsmPlatform::useRows for rows a test gives.

#include <algorithm>
#include <bit>
#include <cstring>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "assembler/encoding_row_table.h"
#include "assembler/mnemonic_hash.h"
#include "assembler/mnemonic_traits.h"

// mnemonicOf(position) gives the mnemonic of each of the rowCount rows,
// sorted so that the rows of one mnemonic lie together.
template <typename MnemonicOf>
std::vector<MnemonicSlot> makeMnemonicSlots(size_t rowCount, MnemonicOf mnemonicOf) {
    size_t distinct = 0;
    for (size_t position = 0; position < rowCount; ++position) {
        if (position == 0 || mnemonicOf(position) != mnemonicOf(position - 1)) ++distinct;
    }
    const size_t slotCount = std::bit_ceil(std::max<size_t>(8, distinct + distinct / 4));
    std::vector<MnemonicSlot> slots(slotCount, MnemonicSlot{});
    const size_t mask = slotCount - 1;
    for (size_t position = 0; position < rowCount;) {
        size_t end = position + 1;
        while (end < rowCount && mnemonicOf(end) == mnemonicOf(position)) ++end;
        const std::string_view text = mnemonicOf(position);
        size_t slot = mnemonicHash(text) & mask;
        while (slots[slot].count != 0) slot = (slot + 1) & mask;
        // The table's mnemonics are short and have few rows each; a longer
        // one would only be compared through its row.
        if (end - position > UINT16_MAX || text.size() > UINT8_MAX) {
            throw std::length_error("mnemonic index: mnemonic too long or with too many rows");
        }
        MnemonicSlot& range = slots[slot];
        std::memcpy(range.text, text.data(), std::min(text.size(), MnemonicSlot::KEPT_BYTES));
        range.first = static_cast<uint32_t>(position);
        range.count = static_cast<uint16_t>(end - position);
        range.length = static_cast<uint8_t>(text.size());
        position = end;
    }
    return slots;
}

// Beside each slot, the traits of its mnemonic (of the row it names first);
// nothing beside a free slot. rowMnemonic(position) gives the mnemonic of a
// row.
template <typename MnemonicOf>
std::vector<MnemonicTraits> makeMnemonicTraits(const std::vector<MnemonicSlot>& slots, MnemonicOf rowMnemonic) {
    std::vector<MnemonicTraits> traits(slots.size(), MnemonicTraits{});
    for (size_t slot = 0; slot < slots.size(); ++slot) {
        if (slots[slot].count != 0) traits[slot] = traitsOfMnemonic(rowMnemonic(slots[slot].first));
    }
    return traits;
}
