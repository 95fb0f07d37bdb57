#pragma once
// The labels defined in a file's code, found by name and followed through
// the delay slots after their own bundle: the bytes of the bundles in those
// slots are what the RPL and RPS label fields receive.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "objfile/first_position_index.h"

struct LabelRecord {
    std::string name;
    uint32_t offset = 0;          // codeOffset of the label's bundle
    uint32_t line = 0;
    int32_t countdown = 0;        // delay-slot cycles still to be counted
    uint32_t delaySlotBytes = 0;  // bytes of the delay-slot bundles so far
};

class LabelTable {
public:
    using const_iterator = std::vector<LabelRecord>::const_iterator;

    void insert(LabelRecord record);
    // The first label of that name in name order (the first one defined),
    // or end().
    const_iterator find(const std::string& name) const;
    // Called after every emitted bundle with its byte count, the platform's
    // delay-slot count and the number of cycles the bundle stands for.
    void countBundle(uint32_t bundleBytes, uint32_t delaySlots, uint32_t cycles) {
        // Most bundles follow no label still counting.
        if (!active.empty()) countFollowingLabels(bundleBytes, delaySlots, cycles);
    }
    void clear();

    const_iterator begin() const { return records.begin(); }
    const_iterator end() const { return records.end(); }
    size_t size() const { return records.size(); }
    const LabelRecord& at(size_t position) const { return records.at(position); }

private:
    void countFollowingLabels(uint32_t bundleBytes, uint32_t delaySlots, uint32_t cycles);

    std::string_view nameAt(uint32_t position) const { return records[position].name; }

    std::vector<LabelRecord> records;
    // Each name's first definition: labels are looked up once per label and
    // symbol definition, so the look-up must not depend on the label count.
    FirstPositionIndex firstByName;
    std::vector<uint32_t> active;
};
