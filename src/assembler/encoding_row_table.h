#pragma once
// An encoding table in the form the assembler reads it: the rows sorted by
// mnemonic (the rows of one mnemonic in build order) and the open-addressed
// index of the mnemonics. The build writes the four platforms' tables so
// (tools/table_generator.cpp); a run neither builds, sorts nor indexes
// them.

#include <cstdint>
#include <span>

#include "isa/encoding_entry.h"

// The rows of one mnemonic by position in the sorted rows; count 0 marks a
// free slot. The slot holds the mnemonic's text (its first bytes when it is
// longer), so that a probe reads the slot alone.
struct MnemonicSlot {
    static constexpr size_t KEPT_BYTES = 16;
    char text[KEPT_BYTES];
    uint32_t first;
    uint16_t count;
    uint8_t length;
};

struct EncodingRowTable {
    std::span<const EncodingRow> rows;
    // For each row in the order its builders made it, its position in rows.
    std::span<const uint32_t> buildOrder;
    // Found by mnemonicHash (assembler/mnemonic_hash.h), probing onwards; a
    // power of two long, at most four fifths full.
    std::span<const MnemonicSlot> slots;
};

extern const EncodingRowTable encodingRowsGenA;
extern const EncodingRowTable encodingRowsCv6312;
extern const EncodingRowTable encodingRowsCv6x5x;
extern const EncodingRowTable encodingRowsCv6x5xNN;
