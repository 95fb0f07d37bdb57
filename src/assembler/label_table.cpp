#include "assembler/label_table.h"

#include <algorithm>
#include <climits>

void LabelTable::insert(LabelRecord record) {
    if (record.section != activeSection) followSection(record.section);
    uint32_t position = static_cast<uint32_t>(records.size());
    records.push_back(std::move(record));
    // A later label of the same name sorts after the earlier ones, so the
    // first definition stays the one found.
    firstByName.add(records.back().name, position, [this](uint32_t at) { return nameAt(at); });
    if (records.back().countdown >= 0) {
        active.push_back(position);
    }
}

LabelTable::const_iterator LabelTable::find(const std::string& name) const {
    const uint32_t found = firstByName.find(name, [this](uint32_t at) { return nameAt(at); });
    if (found == FirstPositionIndex::NOT_FOUND) {
        return records.end();
    }
    return records.begin() + found;
}

// The label's own bundle only moves the countdown from the delay-slot count
// down by one; the bundles after it add their bytes until it runs out.
void LabelTable::countFollowingLabels(uint32_t bundleBytes, uint32_t delaySlots, uint32_t cycles) {
    std::erase_if(active, [&](uint32_t position) {
        LabelRecord& label = records[position];
        if (static_cast<int64_t>(label.countdown) < static_cast<int64_t>(delaySlots)) {
            label.delaySlotBytes += bundleBytes;
            int64_t remaining = static_cast<int64_t>(label.countdown) - cycles;
            label.countdown = static_cast<int32_t>(std::max<int64_t>(remaining, INT32_MIN));
        } else {
            label.countdown -= 1;
        }
        return label.countdown < 0;
    });
}

void LabelTable::followSection(uint32_t section) {
    if (!active.empty()) parked[activeSection] = std::move(active);
    active.clear();
    activeSection = section;
    if (parked.empty()) return;
    const auto waiting = parked.find(section);
    if (waiting == parked.end()) return;
    active = std::move(waiting->second);
    parked.erase(waiting);
}

void LabelTable::clear() {
    records.clear();
    firstByName.clear();
    active.clear();
    activeSection = 0;
    parked.clear();
}
