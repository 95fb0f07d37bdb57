/*
 * Packs, keeps and drops row choices in a fixed open-addressed table whose placing steps share one
 * vector. An insert probes from the key's hash just as find does, so both meet the same entry.
 * Clearing drops choices and steps together, because a choice holds only an offset into that
 * vector.
 */
#include "analyzer/row_choice_memo.h"

void RowChoiceMemo::unpackLetters(const Key& key, std::string& letters, std::string& digitForms) {
    letters.resize(key.operandCount);
    digitForms.resize(key.operandCount);
    for (size_t i = 0; i < key.operandCount && i < MAX_OPERANDS; ++i) {
        letters[i] = static_cast<char>((key.letters >> (8 * i)) & 0xFFu);
        digitForms[i] = static_cast<char>((key.digitForms >> (8 * i)) & 0xFFu);
    }
}

void RowChoiceMemo::insert(const Key& key, Choice choice, std::span<const PlacingStep> steps) {
    // At most half full, so that a free entry always ends a probe soon.
    if (2 * (usedCount + 1) > CAPACITY || placingSteps.size() + steps.size() > MAX_KEPT_STEPS) {
        // This must come before stepsAt is taken below, or the offset would point past the emptied
        // vector.
        clear();
    }
    choice.stepsAt = Choice::NO_STEPS;
    if (!steps.empty() && steps.size() == choice.usageCount) {
        choice.stepsAt = static_cast<uint32_t>(placingSteps.size());
        placingSteps.insert(placingSteps.end(), steps.begin(), steps.end());
    }
    // The mask wraps position 1023 to 0, which needs a power-of-two CAPACITY.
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
    placingSteps.clear();
}
