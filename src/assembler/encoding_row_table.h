#pragma once
// An encoding table in the form the assembler reads it: the rows sorted by
// mnemonic (the rows of one mnemonic in build order), the open-addressed
// index of the mnemonics and, beside each mnemonic's slot, what the pass
// takes from the mnemonic alone and its row among the analyzer rows of the
// table's generation. The build writes the four platforms' tables so
// (tools/table_generator.cpp); a run neither builds, sorts, indexes nor
// works out anything of them.

#include <cstdint>
#include <span>

#include "common/instr_resource_record.h"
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

// What the pass takes from a mnemonic alone (assembler/mnemonic_traits.h
// gives the rules).
struct MnemonicTraits {
    // The category bits of the mnemonic when no analyzer row gives them.
    InstrFlags categoryFlags;
    uint8_t unit;        // UnitId; 8 when no unit name begins the mnemonic
    uint8_t relocating;  // a RelocatingMnemonic
    uint8_t branchKind;  // a BranchKind (assembler/bundle_state.h)
    bool swizzle;        // an LSU swizzle, which names its consumer unit
    bool unsupportedOnCv6322;
};
// One sits beside every slot of the index: the small fields fill what the
// category bits leave of two words.
static_assert(sizeof(MnemonicTraits) == 16);

// The first analyzer row of a mnemonic, its category bits and its latency;
// NO_ANALYZER_ROW (bits and latency 0) when it has no row.
struct MnemonicAnalyzerRow {
    InstrFlags flags;
    uint32_t row;
    uint32_t latency;
};

struct EncodingRowTable {
    std::span<const EncodingRow> rows;
    // For each row in the order its builders made it, its position in rows.
    std::span<const uint32_t> buildOrder;
    // Found by mnemonicHash (assembler/mnemonic_hash.h), probing onwards; a
    // power of two long, at most four fifths full.
    std::span<const MnemonicSlot> slots;
    // Beside each slot, the traits of its mnemonic.
    std::span<const MnemonicTraits> traits;
    // Beside each slot, the mnemonic's row among the constant analyzer rows
    // of this generation (empty when the table carries none).
    RowGeneration analyzerGeneration = RowGeneration::GIVEN;
    std::span<const MnemonicAnalyzerRow> analyzerRows;
};

extern const EncodingRowTable encodingRowsGenA;
extern const EncodingRowTable encodingRowsCv6312;
extern const EncodingRowTable encodingRowsCv6x5x;
extern const EncodingRowTable encodingRowsCv6x5xNN;
