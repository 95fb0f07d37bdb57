#pragma once
// The rows that operand resolution settled on, by the instruction's first row
// and the signature letters of its operands. A file uses few mnemonics with
// few operand shapes, so nearly every instruction finds its row here with one
// hash instead of comparing signatures row by row. The table is bounded: when
// half of it is taken it starts again empty.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "analyzer/timeline.h"
#include "common/instr_resource_record.h"

class RowChoiceMemo {
public:
    // Operand lists longer than this are not kept (their letters do not fit the key).
    static constexpr size_t MAX_OPERANDS = 8;
    static_assert(MAX_OPERANDS <= UINT8_MAX, "a choice keeps its matched length in a byte");
    static constexpr size_t CAPACITY = 1024;
    // The steps kept for all choices together: the table starts again
    // rather than hold more.
    static constexpr size_t MAX_KEPT_STEPS = 16 * CAPACITY;

    // The first row of the instruction, its operand count and, one byte per
    // operand, the signature letters and their digit forms.
    struct Key {
        uint64_t letters = 0;
        uint64_t digitForms = 0;
        int32_t row = 0;
        uint32_t operandCount = 0;

        bool operator==(const Key&) const = default;
    };
    // The row chosen, the length of the signature it matched, and what
    // resolution then does with the row's usages, which the same letters
    // decide for every instruction of the shape.
    struct Choice {
        static constexpr uint32_t NO_STEPS = UINT32_MAX;

        int32_t row = -1;
        // At most the operand count, which a key holds at most MAX_OPERANDS of.
        uint8_t matchedLength = 0;
        // The row names registers by the operands' texts: resolution has to
        // read them rather than follow registerPlacements.
        bool readsOperandTexts = false;
        // Bit i: usage i is operand-relative and operand i a register, so
        // the usage moves onto the operand's ids (i < MAX_OPERANDS).
        uint16_t registerPlacements = 0;
        // The chosen row's usages and flags, copied here from the table so
        // that an instruction finding its choice reads one entry, not the
        // entry and then the row: the table's rows lie far apart in memory.
        uint32_t usageCount = 0;
        // Where the memo keeps the placing steps of the usages (one per
        // usage, those placed on registers left to their usage), NO_STEPS
        // when resolution changes more of them than the registers' ids.
        uint32_t stepsAt = NO_STEPS;
        const ResourceUsage* usages = nullptr;
        InstrFlags flags = 0;
    };

    // Adds the letters of operand i to a key; those past MAX_OPERANDS are not kept.
    static void addLetters(Key& key, size_t i, char letter, char digitForm) {
        if (i < MAX_OPERANDS) {
            key.letters |= static_cast<uint64_t>(static_cast<unsigned char>(letter)) << (8 * i);
            key.digitForms |= static_cast<uint64_t>(static_cast<unsigned char>(digitForm)) << (8 * i);
        }
    }

    // The letters and digit forms of a key as signature texts, one letter an operand.
    static void unpackLetters(const Key& key, std::string& letters, std::string& digitForms);

    // The choice kept for the key, or null. Inline: every instruction asks.
    const Choice* find(const Key& key) const {
        const size_t mask = CAPACITY - 1;
        for (size_t position = hashOf(key) & mask;; position = (position + 1) & mask) {
            const Entry& entry = entries[position];
            if (!entry.used) {
                return nullptr;
            }
            if (entry.key == key) {
                return &entry.choice;
            }
        }
    }
    // Keeps the choice, and the placing steps of its usages when there are
    // any (one per usage).
    void insert(const Key& key, Choice choice, std::span<const PlacingStep> steps = {});
    // The placing steps kept with the choice: empty when there are none.
    std::span<const PlacingStep> stepsOf(const Choice& choice) const {
        if (choice.stepsAt == Choice::NO_STEPS) {
            return {};
        }
        return std::span<const PlacingStep>(placingSteps).subspan(choice.stepsAt, choice.usageCount);
    }
    void clear();
    size_t size() const { return usedCount; }

private:
    // One cache line an entry, so that a look-up reads one line.
    struct alignas(64) Entry {
        Key key;
        Choice choice;
        bool used = false;
    };

    static size_t hashOf(const Key& key) {
        uint64_t hash = (key.letters ^ (key.digitForms << 1)) * 0x9E3779B97F4A7C15ULL;
        hash ^= (static_cast<uint64_t>(static_cast<uint32_t>(key.row)) << 4 | key.operandCount) * 0xC2B2AE3D27D4EB4FULL;
        return static_cast<size_t>(hash ^ (hash >> 29));
    }

    static_assert(sizeof(Entry) == 64, "an entry fills one cache line");

    std::vector<Entry> entries = std::vector<Entry>(CAPACITY);
    size_t usedCount = 0;
    // The steps of the choices kept, one after another; emptied with the
    // table.
    std::vector<PlacingStep> placingSteps;
};
