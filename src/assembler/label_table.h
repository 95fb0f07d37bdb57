#pragma once
// The labels defined in a file's code, found by name and followed through
// the delay slots after their own bundle: the bytes of the bundles in those
// slots are what the RPL and RPS label fields receive. A label counts only
// the bundles of its own section: bundles emitted while another section is
// being filled lie elsewhere, so a label still counting when its section is
// left waits, parked, until the section is entered again.

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "objfile/first_position_index.h"

struct LabelRecord {
    std::string name;
    uint32_t offset = 0;          // codeOffset of the label's bundle
    uint32_t line = 0;
    int32_t countdown = 0;        // delay-slot cycles still to be counted
    uint32_t delaySlotBytes = 0;  // bytes of the delay-slot bundles so far
    uint32_t section = 0;         // position of the section the label was defined in
    bool inCode = true;           // defined in a code section, where bundles follow it
};

class LabelTable {
public:
    using const_iterator = std::vector<LabelRecord>::const_iterator;

    void insert(LabelRecord record);
    // The first label of that name in name order (the first one defined),
    // or end().
    const_iterator find(const std::string& name) const;
    // Called after every emitted bundle with its byte count, the platform's
    // delay-slot count, the number of cycles the bundle stands for and the
    // position of the section it went to.
    void countBundle(uint32_t bundleBytes, uint32_t delaySlots, uint32_t cycles, uint32_t section) {
        if (section != activeSection) followSection(section);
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
    // Parks the labels of the section left that still count, and takes up
    // those of the section entered.
    void followSection(uint32_t section);

    std::string_view nameAt(uint32_t position) const { return records[position].name; }

    std::vector<LabelRecord> records;
    // Each name's first definition: labels are looked up once per label and
    // symbol definition, so the look-up must not depend on the label count.
    FirstPositionIndex firstByName;
    // The labels of `activeSection` still counting, in definition order.
    std::vector<uint32_t> active;
    uint32_t activeSection = 0;
    // The labels of the other sections still counting, by section. Only a
    // section left inside a label's delay slots has an entry.
    std::unordered_map<uint32_t, std::vector<uint32_t>> parked;
};
