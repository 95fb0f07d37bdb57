#include "analyzer/row_choice_memo.h"

RowChoiceMemo::Key RowChoiceMemo::keyOf(int32_t row, const char* letters, const char* digitForms,
                                        size_t operandCount) {
    Key key;
    key.row = row;
    key.operandCount = static_cast<uint32_t>(operandCount);
    for (size_t i = 0; i < operandCount && i < MAX_OPERANDS; ++i) {
        addLetters(key, i, letters[i], digitForms[i]);
    }
    return key;
}

size_t RowChoiceMemo::hashOf(const Key& key) {
    uint64_t hash = key.letters * 0x9E3779B97F4A7C15ULL;
    hash ^= (key.digitForms + (static_cast<uint64_t>(static_cast<uint32_t>(key.row)) << 8) + key.operandCount) *
            0xC2B2AE3D27D4EB4FULL;
    return static_cast<size_t>(hash ^ (hash >> 31));
}

const RowChoiceMemo::Choice* RowChoiceMemo::find(const Key& key) const {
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

void RowChoiceMemo::insert(const Key& key, Choice choice) {
    // At most half full, so that a free entry always ends a probe soon.
    if (2 * (usedCount + 1) > CAPACITY) {
        clear();
    }
    const size_t mask = CAPACITY - 1;
    for (size_t position = hashOf(key) & mask;; position = (position + 1) & mask) {
        Entry& entry = entries[position];
        if (!entry.used) {
            entry = Entry{key, choice, true};
            ++usedCount;
            return;
        }
        if (entry.key == key) {
            entry.choice = choice;
            return;
        }
    }
}

void RowChoiceMemo::clear() {
    for (Entry& entry : entries) {
        entry.used = false;
    }
    usedCount = 0;
}
