#pragma once
// The description of one class of target chips: the encoding table of its
// instruction-set generation, the payload widths of the eight units, the
// special-register names, the delay-slot count and the branch-field layout.
// The subclasses only fill data; a copy made through the base keeps the
// platform's identity in `platformKind`. The encoding table is one of the
// constant tables the build wrote (assembler/encoding_row_table.h), sorted
// and indexed from the start, with its mnemonics' traits and analyzer rows.

#include <cstdint>
#include <cstring>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "assembler/encoding_row_table.h"
#include "assembler/mnemonic_hash.h"
#include "common/short_text.h"
#include "common/work_count.h"
#include "isa/encoding_entry.h"

enum class PlatformKind : uint8_t {
    ZENTHRA2,    // generation A: cv6322 and the cv6x9x family
    CV6312,      // generation B, cv6x1x family
    CV6X5X,      // generation B, cv6x5x family, classic core
    CV6X5X_NN,   // generation B, cv6x5x family, "nn" core
};

inline constexpr int32_t DEFAULT_DELAY_SLOTS = 6;
inline constexpr uint32_t UNIT_COUNT = 8;
inline constexpr uint32_t SIZE_CLASS_COUNT = 3;

// The rows of one mnemonic and the position of its slot in the mnemonic
// index (beside which its traits lie); no rows when the table has none.
struct MnemonicLookup {
    std::span<const EncodingRow> rows;
    uint32_t slot = 0;
};

class AsmPlatform {
public:
    AsmPlatform(const AsmPlatform&) = default;
    AsmPlatform& operator=(const AsmPlatform&) = default;
    virtual ~AsmPlatform() = default;

    // Whether the table holds at least one row of exactly this mnemonic
    // (case-sensitive).
    bool hasMnemonic(std::string_view mnemonic);
    // The rows of one mnemonic in table order (empty when there are none;
    // they stay valid for the whole run) with the place of the mnemonic's
    // traits, in one look-up.
    MnemonicLookup findMnemonic(std::string_view mnemonic);
    // The same, for a mnemonic whose mnemonicHash() the caller already has.
    // Every instruction asks: the probe is inline.
    MnemonicLookup findMnemonic(std::string_view mnemonic, uint64_t hash) {
        const size_t mask = rowTable.slots.size() - 1;
        for (size_t slot = hash & mask;; slot = (slot + 1) & mask) {
            countWork(WorkKind::IndexProbes);
            const MnemonicSlot& range = rowTable.slots[slot];
            if (range.count == 0) {
                return {};
            }
            if (range.length == mnemonic.size() && holdsMnemonic(range, mnemonic)) {
                return {rowTable.rows.subspan(range.first, range.count), static_cast<uint32_t>(slot)};
            }
        }
    }
    // The traits of the mnemonic a look-up found at that slot.
    const MnemonicTraits& traitsAt(uint32_t slot) const { return rowTable.traits[slot]; }
    // The row of that mnemonic among the constant analyzer rows of a
    // generation, as the build wrote it; null when the table carries none
    // for that generation (rows given at run time, or another generation's).
    const MnemonicAnalyzerRow* analyzerRowAt(uint32_t slot, RowGeneration generation) const {
        if (generation != rowTable.analyzerGeneration || rowTable.analyzerRows.empty()) return nullptr;
        return &rowTable.analyzerRows[slot];
    }

    // Every row, sorted by mnemonic (the rows of one mnemonic in build order).
    std::span<const EncodingRow> rows() const { return rowTable.rows; }
    // Every row in the order its builders made it.
    std::vector<EncodingRow> rowsAsBuilt() const;
    // Replaces the table by these rows, sorted and indexed as the build does
    // for the constant tables: for tests and tools that try rows of their own.
    void useRows(EncodingTable rows);

    PlatformKind kind() const { return platformKind; }
    bool isGenerationA() const { return platformKind == PlatformKind::ZENTHRA2; }

    uint32_t nopWord = 7;
    uint32_t specialRegisterCount = 32;
    uint16_t elfMachine = 2;
    uint32_t branchFieldBitOffset = 0;
    uint32_t branchFieldWidth = 0;
    uint32_t branchFieldMask = 0;
    uint32_t branchFieldShift = 0;
    int32_t delaySlots = DEFAULT_DELAY_SLOTS;
    std::vector<int32_t> unitWidths;
    const char* const* specialRegisterNames = nullptr;
    uint8_t limitsLabelPadding = 0;

protected:
    AsmPlatform(PlatformKind kind, const EncodingRowTable& table, bool forceDelaySlots, int32_t forcedCount);

private:
    bool holdsMnemonic(const MnemonicSlot& range, std::string_view mnemonic) const {
        if (mnemonic.size() <= MnemonicSlot::KEPT_BYTES) {
            return short_text::sameText(std::string_view(range.text, mnemonic.size()), mnemonic);
        }
        return short_text::sameText(rowTable.rows[range.first].mnemonic, mnemonic);
    }

    // The table in use, and what keeps the rows of a table given by useRows:
    // shared by copies of the platform, which read the same rows.
    EncodingRowTable rowTable;
    std::shared_ptr<const void> ownRows;
    PlatformKind platformKind;
};
